#pragma once
// The Huber energies of a point on a scale of 0 to 10: by its degree in its
// sign, in its house (in house space, every house 30 degrees) and in its
// quadrant, and the texts the energy tables show them with.
//
// House-space positions come from the one transform of the house charts
// (charts::espacio_casas): a house of size 0 or a stored house outside 1..12
// never divides by 0 or indexes outside the cusps.
#include <string>

namespace vt::energy {

// Degrees per radian of the quadrant curve and the radiation chart, rounded
// as these drawings have always used it: every angle they turn goes
// through it.
inline constexpr double grados_por_radian_energia = 57.3;

// The degree within a span of width w: w taken off while above w, so an
// exact multiple of w (not 0) gives w itself and 0 stays 0.
double en_tramo(double x, double w);

double energia_signo(double longitud);
double energia_casa(double posicion_casas);
double energia_cuadrante(double posicion_casas);

// floor(10 e) / 10 in the number form with its blanks: " 7.3 ", " 10 ", "-.1 ".
std::string texto_energia(double e);
// The plain number form without the leading blank: "7", ".2", "-.3".
std::string texto_numero(double v);

// "15 42.8R", " 5  7.0 ": whole degrees and minutes within the sign (or
// house), tenths of a minute, "R" when retrograde.
std::string texto_posicion(double posicion, bool retrograda);

// Sign (house) number of a longitude (house-space position), 1..12; 360
// counts as the end of 12.
int numero_signo(double posicion);

// House-space positions of points 1..n (into posiciones[1..n]) from their
// longitudes and stored houses, cusps 1..12 in longitudes.
void posiciones_casas(const double* longitudes, const double* casas, int n, const double* cuspides,
                      double* posiciones);

} // namespace vt::energy

#pragma once
// House cusps 1..12 of a chart. The program computes them as a value:
// cuspides_carta, which calcula_carta and calcula_cuspides
// (engine/carta.hpp) call, reads and writes no module state. calcula_casas
// finds the same cusps in the system of motor().sistema_casas and the
// zodiac of motor().zodiaco, into motor().cuspides_calculadas 1..12
// (degrees; others untouched), keeping the working arrays there; only the
// tests and benchmarks call it.
//
// Systems: KOCH (semi-arc trisection of the MC degree), KOCH1 (the same
// cusps found by iterating the time at which the MC degree rose),
// TOPOCENTRIC (poles T/3, 2T/3), PLACIDUS (semi-arc fractions, the fixed
// point by Newton's method where that lands within 0.4″ of the plain
// iteration, by the iteration elsewhere),
// ECUATORIAL (right ascensions RAMC + 30k), EQUAL (30° from the Ascendant;
// "EQUAL HOUSES" is computed as EQUAL).
//
// Near and beyond the polar circles, where a semi-arc does not exist,
// PLACIDUS and KOCH hold the semi-arc at its limit (a point that never sets
// or never rises) and the iterations are bounded, so every system returns
// finite cusps at every latitude and RAMC.
//
// Side effects of calcula_casas: `oblicuidad` becomes |ε| for every system
// but KOCH, which leaves it as passed; KOCH1 turns `hora` 0 into 1e-6.
// `ramc` is only read.

#include "engine/regla_casas.hpp"
#include "engine/zodiaco.hpp"

#include <optional>
#include <string>

namespace vt::engine {

enum class SistemaCasas;  // engine/sistema_casas.hpp

// The system a stored name stands for (exactly, upper case); none for any
// other name.
std::optional<SistemaCasas> sistema_casas_de(const std::string& nombre);
// The name it is stored and shown under.
const char* nombre_sistema_casas(SistemaCasas sistema);

// True for the names calcula_casas accepts.
bool sistema_casas_conocido(const std::string& nombre);

// True where the system's cusps are not defined and calcula_casas gives the
// held limits instead: KOCH, KOCH1 and PLACIDUS where |latitude| plus the
// obliquity pass 90 degrees (beyond the polar circles). Both in decimal
// degrees.
bool cuspides_son_limites(SistemaCasas sistema, double latitud, double oblicuidad);

// The words the listing and the chart's data panel show for it.
inline constexpr const char* aviso_cuspides_limite =
    "Cusps of this house system are not defined at this latitude: the limits are shown.";

void calcula_casas(const double& dia, const double& mes, const double& anio, double& hora,
                   const double& longitud, const double& latitud, const double& ramc,
                   double& oblicuidad, const double& tiempo_sideral_horas,
                   const double& desplazamiento_sideral);

// The cusps calcula_casas finds, for a given system and zodiac, into
// cuspides[1..12], touching no module state (the chart as a value).
// `nodo_medio` serves the draconic zodiac; `eps` in radians, either sign.
void cuspides_carta(SistemaCasas sistema_casas, Zodiaco zodiaco,
                    double nodo_medio, double dia, double mes, double anio, double hora,
                    double longitud, double latitud, double ramc, double eps,
                    double tiempo_sideral_horas, double desplazamiento_sideral,
                    double (&cuspides)[13]);

// House 1..12 of a longitude among cusps 1..12 of `tabla_cuspides` (indexed
// from 1) under the caller's rule. A house starts at its cusp (included) and
// ends before the next; anything no house 1..11 holds is house 12.
// Radix: forward, house i from cusp i to cusp i + 1. Nodal: cusps run
// backwards, house i - 1 lies from cusp i to cusp i - 1.
int casa_de_posicion(double longitud, const double* tabla_cuspides, ReglaCasas regla);

// House h (1..12) of cusps 1..12: from cusp h to the next (12 to 1), plus 360
// when negative, so that a house across 0 degrees Aries keeps its size.
double tamanio_casa(const double* cuspides, int h);

} // namespace vt::engine

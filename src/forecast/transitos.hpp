#pragma once
// The circular transit chart's computation: the eleven transiting bodies of
// a date, their aspects to the radix points and the transit aspect file
// salida-t.d, the table texts, the date steps and the time panel's shift of
// the radix birth time. Plain C++: the window and the wheel drawing call it.
#include "engine/zodiaco.hpp"
#include "agepoint/edad.hpp"
#include "agepoint/hora_pe.hpp"
#include "drawing/aspectos_archivos.hpp"

#include <array>
#include <string>
#include <vector>

namespace vt::forecast {

// Sun to Pluto and the true node, in this order, as indices 1..11.
inline constexpr int n_transitos = 11;

// Signed longitudes 1..11 (negative while retrograde), in the zodiac in
// force; index 0 unused.
using LongitudesTransito = std::array<double, n_transitos + 1>;

// A date, the clock time (universal, decimal hours) and the zodiac.
struct EntradaTransito {
    double dia = 0, mes = 0, anio = 0, hora = 0;
    engine::Zodiaco zodiaco;
};
// The bodies of the instant, with no place: body codes 0..10 of one time
// frame. The engine's shared rows are not touched.
LongitudesTransito longitudes_transito(const EntradaTransito& e);

// Hours + minutes / 60 of a record's time "hhmmss"; the seconds dropped.
double hora_de_registro(const std::string& hora_carta);

// The aspects of a transiting longitude (its absolute value is taken) to
// the radix points 1..18 of `radix`, by aspect row, then point: the contact
// search with the transit as chart 1's one point and a fixed orb. A point or
// an aspect switched off is not tested; a deviation equal to the orb counts.
std::vector<drawing::Contacto> busca_aspectos_transito(const double* radix, double longitud, double orbe,
                                                     const double (*tabla_aspectos)[4], int n_aspectos,
                                                     const double (*tabla_cuerpos)[4]);

// One line of salida-t.d: the transit (point 1), the aspect's angle, the
// radix point, Int(100 deviation), Int(10000 transit), Int(10000 radix
// point), " 1  180  3  0  1005000  2805000 ": every number with its leading
// and trailing blank, no line end.
std::string linea_salida_t(const drawing::Contacto& a);
// Rewrites the file with one line per aspect, CR LF after each.
void escribe_salida_t(const std::string& ruta, const std::vector<drawing::Contacto>& aspectos);
// The six fields of every line, read free-form; a line that does not read
// as six numbers ends the reading.
std::vector<std::array<double, 6>> lee_salida_t(const std::string& ruta);

// The table text of a longitude: degrees in its sign and minutes in two
// characters, tenths of the minute, "R" when retrograde else a blank:
// " 5  7.7 ".
std::string texto_transito(double longitud, bool retrogrado);

// The date `dias` days later (earlier when negative), a month being 30
// days and a year 365 for the panel's buttons.
agepoint::Fecha paso_fecha(const agepoint::Fecha& f, double dias);

// The radix as the time panel moves it: the universal birth moment of the
// record, the cusps 1..12 and the Sun and Moon.
struct RadixTransito {
    agepoint::MomentoPe momento;
    double cuspides[13] = {};
    double sol = 0, luna = 0;
};
// From the record's "yyyymmdd" and "hhmmss" (seconds dropped).
agepoint::MomentoPe momento_de_registro(const std::string& fecha_carta, const std::string& hora_carta);
// Shifts the birth time by `minutos`: every cusp by minutos / 4 degrees, the
// Sun by minutos / 1440, the Moon by minutos / 96, each kept in [0, 360); the
// date and time carried until they are a valid moment. False, nothing moved,
// for a shift the panel refuses (not finite, or beyond 10^6 minutes).
bool desplaza_radix(RadixTransito& r, double minutos);
// " 5/ 3/ 2004    14: 30": each number with its leading blank.
std::string rotulo_hora_transito(const agepoint::MomentoPe& m);

} // namespace vt::forecast

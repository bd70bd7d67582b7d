#pragma once
// The chart record: one fixed-column line per chart, the way every computed
// chart travels to the chart windows (datosn.tmp, datos.tmp, datos-do.tmp).
//
//   1-35 name, 36-39 year, 40-41 month, 42-43 day, 44-49 time,
//   50-56 latitude (sign, ddmmss), 57-64 longitude (sign, dddmmss; east "-"),
//   65 house-system letter, 66 zodiac letter, 67-114 cusps 1, 10, 2, 3, 11, 12
//   (sign, degrees, minutes, seconds, two characters each),
//   115 + 13(i-1) body block i (number, motion mark, sign, degrees, minutes,
//   seconds, house), 115 + 13N + 27(i-1) latitude and the two daily motions
//   of body i (9 characters each), 115 + 40N the label to the end.
//
// Every field keeps its width: a short text is padded with blanks and a
// value too wide for its columns is cut, so one odd field never moves the
// columns after it.
#include "engine/casas.hpp"

#include <string>

namespace vt::app {

// Longitude (not negative) to sign 1..12, degrees, minutes and seconds; the
// seconds are cut and then raised by 1, so they run 1..60.
void convierte_1(double gg1, int& sgg1, int& ggg1, int& mgg1, int& segg1);

// Whole degrees (or hours), minutes and seconds of a value, each cut. A
// value within 1e-7 below a whole second counts as that second, so an exact
// input such as 10.1 h gives 10 h 6 min 0 s, not 5 min 59 s.
struct PartesSexagesimales {
    int enteros = 0;
    int minutos = 0;
    int segundos = 0;
};
PartesSexagesimales partes_sexagesimales(double jkl);

// Those parts, each with a blank before a single digit: " 5 30' 0" for 5.5.
// grados() leaves the text in app().texto_formato.
std::string texto_grados(double jkl);
void grados(double jkl);

// A body value in its 9 columns: cut to five decimals toward minus
// infinity, written in the number-to-text form, padded on the left; a text
// still too wide loses decimals until it fits.
std::string valor_cuerpo(double x);

// The record line of the chart now in posiciones and cuspides_calculadas,
// without its line end. Each body's house is counted by `regla`, the rule of
// the kind of chart the caller writes: never the rule of whatever window
// was activated last.
std::string linea_carta(const std::string& nom20, const std::string& fec20,
                        const std::string& ho20, const std::string& la20,
                        const std::string& lo20, const std::string& ld, engine::ReglaCasas regla);

// Writes that line as the only record of temp_folder + nomtemp. Throws
// vt::platform::FileError when the file cannot be written; the previous
// record then stays.
void grab_tempN(const std::string& nomtemp, const std::string& nom20, const std::string& fec20,
                const std::string& ho20, const std::string& la20, const std::string& lo20,
                const std::string& ld, engine::ReglaCasas regla);

// Working-file helpers of the calculation window (names inside temp_folder).
std::string ruta_trabajo(const std::string& nombre);
// Copies datosn.tmp over datos.tmp; false (and datos.tmp untouched) when
// there is no radix record yet.
bool copia_radix();
// Appends the record of datosn.tmp to datos-do.tmp. `nombre_entero`, when
// given, is the whole name of the member its name field holds cut: the
// record stays as it is, its chart is named whole.
void agrega_a_grupo(const std::string& nombre_entero = {});

} // namespace vt::app

#pragma once
// The computed parts of the radix data and speculum tables: antiscia, the
// reference mean motions, and the speculum's display columns (the house
// sizes and their invert and low points are drawing::zonas_de_casas).
#include "forecast/direcciones.hpp"

#include <string>

namespace vt::tables {

// 180 - |longitude|, into 0..360; never retrograde.
double antiscio(double longitud);

// "[MEAN DIR]" texts of rows 1..10 ("º" in Windows-1252).
const char* movimiento_medio(int fila);

// Packed degrees.minutes-seconds of decimal degrees, the seconds rounded to
// the nearest and 60 of them carried into the minutes (and 60 minutes into
// the degree): 10°29'59.7" gives 10.3. The sign is kept.
double sexa_acarreo(double grados);

// A speculum row of the table; `definida` false for a body with no
// semi-arc (its MDO, POLE and OA/OD stay blank).
struct FilaEspeculo {
    bool definida = false;
    double col_ar = 0, col_declinacion = 0, col_mdo = 0, col_polo = 0, col_oa = 0;
    double ascension_oblicua = 0;  // degrees, 0..360
    double altura_polo = 0;        // tangent of the pole
};
struct TablaEspeculo {
    double mcra = 0;     // packed RAMC
    double latitud = 0;  // packed, as the header shows it
    FilaEspeculo filas[13];
};
TablaEspeculo tabla_especulo(double latitud, double ramc, const double (&ascension_recta)[61],
                             const double (&declinacion)[61]);

// A table number: cut toward zero to four decimals, in the number form
// (leading blank when not negative), with a trailing blank.
std::string numero_tabla(double v);

} // namespace vt::tables

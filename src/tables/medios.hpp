#pragma once
// The midpoint tables of the radix: thirteen points (Sun to the true node,
// Ascendant, Midheaven), the near and far midpoint of each of their 78
// pairs, the structures (a point on, square to or opposite a midpoint axis
// within its own orb), the pairs listed by planet and all midpoints in
// zodiacal order. Plain text in a fixed-width font: no colours, no glyphs.
#include <string>
#include <vector>

namespace vt::tables {

inline constexpr int n_puntos_medios = 13;
inline constexpr int n_pares = 78;

struct TablasMedios {
    double lon[14] = {};              // points 1..13
    double medios_lon[157] = {};      // 1..78 near, k + 78 far
    int medios_par[157] = {};         // 100 * a + b
    int medios_signo[157] = {};       // 1..12
    std::string medios_grados[157];   // two characters
    std::string medios_minutos[157];  // two digits
    int medios_orden[157] = {};       // zodiacal order (table 3)
    std::vector<std::string> estructuras[14];  // per point, in pair order

    std::vector<std::string> tabla1;  // rows with their continuation lines
    std::vector<std::string> tabla2;  // 16 lines
    std::vector<std::string> tabla3;  // 23 lines
};

// The tables from 13 longitudes (points 1..13, degrees; a minus sign is a
// retrograde mark and is dropped).
TablasMedios calcula_medios(const double (&longitudes)[14]);
// The same from the natal copies (posiciones_natal rows 1..11, cusps 1 and 10).
TablasMedios medios_natales();

// Degrees (a blank before one digit) and minutes (two digits) of a value of
// 0 or more, the minutes rounded half up; 60 minutes carry into the degree.
void grados_minutos(double v, std::string& grados, std::string& minutos);

// Screen lines in order: titles, tables, the two empty lines.
std::vector<std::string> lineas_medios(const TablasMedios& t, bool papel);

} // namespace vt::tables

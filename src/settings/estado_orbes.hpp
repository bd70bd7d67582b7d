#pragma once
// The orb tables of the orb file in use, the orb settings of the profile and
// the body weights set once by Main. Arrays are sized for the 1-based indices
// used throughout (element 0 unused unless said otherwise).
#include <string>

namespace vt::settings {

struct AjustesOrbes {
    int peso_planetas[13] = {};         // 1..11: Sun..Pluto, lunar node

    int n_aspectos = 0;                 // 15
    int n_cuerpos = 0;                  // 19
    // Row k = aspect k: [0] switch 1/0, [1] angle, [2] colour number 1..16,
    // [3] line code 1..5 (continuous, dash, dot, dot-dash, dot-dot-dash).
    double tabla_aspectos[19][4] = {};
    // Row b = point b: [0] switch 1/0, [1] point code, [2] colour number.
    double tabla_cuerpos[61][4] = {};
    // (b, k): orb in degrees of point b for aspect k; k 1..15 by angle
    // (0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180),
    // 16 declination aspects, 17 a spare column.
    double tabla_orbes[61][31] = {};
    double tabla_aspectos_sinastria[19][4] = {};
    double tabla_cuerpos_sinastria[61][4] = {};
    double tabla_orbes_sinastria[61][31] = {};
    // Column 1: symbol character(s) of point b; column 2 belongs to the
    // chart loader (motion mark).
    std::string codigos_cuerpos[61][4];
    std::string nombres_orbe[61];       // point names of the radix section

    // From the user profile, line 1.
    double factor_orbe = 0;             // 1, or 1.1 for "Good Will"
    bool orbe_fijo_si = true;           // one fixed orb; off: the synastry table
    std::string archivo_orbes;          // base name of the orb file in use
};

AjustesOrbes& ajustes_orbes();

} // namespace vt::settings

#pragma once
// The personal rays of a chart: the ray of the personality from the signs of
// the Ascendant and the Midheaven, and the rays of the Sun, Moon, Saturn,
// Uranus, Neptune and Pluto from their signs and the four axis signs; and
// the rays table as text on a surface (window or page).
#include "drawing/rueda.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::energy {

extern const char* const nombre_rayo[8];  // [0] empty, [1..7] the ray names

struct Rayos {
    int personalidad = 0;  // 0: the pair of axis signs gives none
    int cuerpo[13] = {};   // bodies 1, 2, 7, 8, 9, 10
};

// lon: bodies 1..10; all in 0 up to 360.
Rayos calcula_rayos(double ascendente, double medio_cielo, const double* lon);

// The seven rows, four lines each: an empty line, the label (11 points,
// bold), the ray label and number (9 points), a blank and the ray's name.
// On the window from where the text position stands; on paper from
// (250, 2500), each line after the first at the left edge.
void tabla_rayos(platform::Surface& s, const Rayos& r, bool papel);

// The rays' wheel of chart `c` from its own points and cusps, drawn as the
// natal chart whatever kind `c` is shown as; its years when `c` shows them
// in the Huber mode. The page leaves the zone marks out outside the Huber
// mode, the window never does. The zones go into `c`.
drawing::DatosRueda datos_rueda_rayos(drawing::EstadoCarta& c, const double* puntos, const double* cuspides,
                                      bool papel);

} // namespace vt::energy

#pragma once
// The chart wheel of a research record, from the positions and cusps the
// record keeps as text: no ephemeris and no house calculation. A row of the
// wheel composer (R = W / 2.6, scales W / 480 and H / 480) drawn on the
// surface the window passes.
#include <string>

#include "drawing/rueda_geometria.hpp"

namespace vt::platform {
class Surface;
}

namespace vt::research {

// A two-character piece of a stored text as a number; no digits read 0.
// Longitude of sign, degrees, minutes, seconds with the stored factors
// (1.66666 / 100 per minute, 1.6666 / 100 per second of a minute).
double longitud_registro(double signo, double grados, double minutos, double segundos);

// A stored position as the record panel shows it: "18\xB017'05 CN" and, for a
// point, "R" when it is retrograde and its house after the sign
// ("2\xB048'10R CN 4"). A text that holds no sign 1 to 12 (an empty field)
// is given back as it is.
std::string texto_posicion_registro(const std::string& codigo);

struct CartaRegistro {
    double carta_cuspides[13][5] = {};  // house h: [1] sign .. [4] seconds
    double cuspides[13] = {};
    double carta_cuerpos[12][6] = {};   // point i: [1] sign .. [4] seconds, [5] house
    double posiciones[12] = {};         // points 1..11
    char marcas[12] = {};               // 'd', 'r', or 0 to leave the mark as it is
};

// From the record's stored cusp codes (C1, C10, C2, C3, C11, C12) and point
// codes (SO .. TN), as kept, not as a pane shows them; the opposite cusps
// take the sign six away.
CartaRegistro carga_registro(const std::string (&cuspides)[6], const std::string (&puntos)[11]);

// The geometry of the wheel in an area of W x H pixels.
drawing::GeometriaCarta geometria_registro(const CartaRegistro& c, double W, double H);

// Draws the wheel of a chart of the record's own (a radix of eleven points,
// no motions or latitudes, `marcas` its motion marks); only the point mode
// the aspect search reads is set for it and put back afterwards, so the
// chart windows keep theirs.
void dibuja_registro(platform::Surface& s, const CartaRegistro& c, double W, double H);

} // namespace vt::research

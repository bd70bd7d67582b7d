#pragma once
// The wheel of the figure detail window: its frame (dimensiona_carta) and
// the wheel itself (grafica_W), drawn by the one wheel composer with the
// detail window's row, in the nodal direction for a nodal chart and in
// house space (signs, cusps and every point) for a house chart.
#include "drawing/rueda_geometria.hpp"

namespace vt::platform { class Surface; }

namespace vt::figures {

// Frame and rings for an inner area of W x H pixels: scales W / 580 and
// H / 400, centre (W / 1.6, H / 2), R = 0.83 H / 2, rings Int(R x the
// profile's ratios), centre circle Int(0.09 R), turned by minus cusp 1.
drawing::GeometriaCarta rueda_detalle_geometria(double W, double H);

// Every point switched on in the body table, on frame g; the window draws
// the aspects over it at the same frame.
void dibuja_rueda_detalle(platform::Surface& s, const drawing::GeometriaCarta& g);

} // namespace vt::figures

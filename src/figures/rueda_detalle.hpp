#pragma once
// The wheel of the figure detail window: its frame (dimensiona_carta) and
// the wheel itself (grafica_W), drawn by the one wheel composer with the
// detail window's row from the chart the window holds, in the nodal
// direction for a nodal chart and in house space (signs, cusps and every
// point) for a house chart.
#include "drawing/rueda_geometria.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::figures {

// Frame and rings for an inner area of W x H pixels: scales W / 580 and
// H / 400, centre (W / 1.6, H / 2), R = 0.83 H / 2, rings Int(R x the
// profile's ratios), centre circle Int(0.09 R), turned by minus c's cusp 1.
drawing::GeometriaCarta rueda_detalle_geometria(const drawing::EstadoCarta& c, double W, double H);

// Every point of chart c switched on in the body table, on frame g; the
// window draws the aspects over it at the same frame. The wheel leaves its
// glyph places and zones in c (a house chart: its points and cusps in
// house space too). `fecha_anios`: the year ring's birth date (none: the
// client's), drawn when c shows years in the Huber mode.
void dibuja_rueda_detalle(platform::Surface& s, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
                          const std::string* fecha_anios = nullptr);

} // namespace vt::figures

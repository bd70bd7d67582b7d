#pragma once
// The drawn figures of glyph codes 32 to 50: the Sun to Pluto, the four lunar
// nodes and five chart points, as circles, arcs, one ellipse and lines laid
// out around the anchor. A point (a, b) of a figure lies at
// (x + a s, y + b s) on the target (b < 0 above the anchor); radii scale by
// s too. Codes 39 and 41 to 45 have a second figure for the Huber style.
// Figures are always upright and undistorted: no angle, no vertical factor.
#include <string>

#include "platform/surface.hpp"

namespace vt::drawing {

// Draws the figure of `codigo` (32..50; others draw nothing) in `color`,
// solid, with the target's pen width; `pi` is the value angles written with
// pi are computed from. The Huber figure when `estilo` is exactly "hub".
void dibuja_figura(vt::platform::Surface& s, int codigo, double x, double y, double tam,
                   vt::platform::Color color, double pi, const std::string& estilo);

} // namespace vt::drawing

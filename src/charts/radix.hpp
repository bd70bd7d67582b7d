#pragma once
// The radix and local chart windows without their widgets: a window's
// caption, its wheel frame and the page heading of its printed pages.
#include "drawing/rueda_geometria.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

// tipo (its blanks single) + " Chart for " + name, and for a local chart
// " - Relocated on " + place.
std::string titulo_radix(const std::string& tipo, const std::string& nombre,
                         const std::string& lugar);

// The window's wheel for an inner area of SW x SH pixels: centre
// (SW / 1.57, SH / 2.05), R = SW / 2 * 0.55, scales SW / 640 and SH / 480.
drawing::GeometriaCarta marco_radix(double SW, double SH);

// Cusps and points of the chart's record into its wheel arrays.
void copia_rueda(drawing::EstadoCarta& c);

// The page heading of the radix and local pages on the print target, in
// the unit of the page's wheel: the chart's kind and header, its name whole.
// Returns the heading's bottom.
double pr_titulo_carta(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c);

} // namespace vt::charts

#pragma once
// The draconic chart: every cusp and point measured from the true lunar node
// (point 11) of the loaded record, so the node itself stands at 0 and keeps
// its aspects there; its wheel frame and page heading.
#include "drawing/rueda_geometria.hpp"

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

// lon - nodo, brought into 0..360 (a point on the node gives 0).
double longitud_draconica(double longitud, double nodo);

// The chart's wheel arrays from its carta_cuspides and carta_cuerpos,
// counted from the node.
void transforma_draconica(drawing::EstadoCarta& c);

// Centre (SW / 1.6, SH / 2.05), R = SW / 2 * 0.57, scales SW / 640, SH / 480.
drawing::GeometriaCarta marco_draconica(double SW, double SH);

// The page heading under the chart's kind and header.
// Returns the heading's bottom.
double pr_titulo_draconica(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c);

} // namespace vt::charts

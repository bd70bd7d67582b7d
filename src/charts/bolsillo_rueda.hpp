#pragma once
// The pocket wheel of a chart: circles and graduations by opciones_dibujo, sign
// boundaries and glyphs, cusp strokes with "AC" "IC" "DC" "MC" and the house
// numbers, the house-zone marks, the aspects, the planet ring over every
// point of the page that the orb file switches on, and the year ring when
// muestra_anios is on. Both run after their layout (bolsillo_disposicion)
// and draw in the frame it returned; each returns the wheel's geometry.
//   grafica_rp     the window it is given, cleared first
//   pr_grafica_rp  the page it is given
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

drawing::GeometriaCarta grafica_rp(platform::Surface& s, drawing::EstadoCarta& c, const drawing::GeometriaCarta& marco);
drawing::GeometriaCarta pr_grafica_rp(platform::Surface& s, drawing::Destino d, drawing::EstadoCarta& c,
                                      const drawing::GeometriaCarta& marco);

} // namespace vt::charts

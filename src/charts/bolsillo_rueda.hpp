#pragma once
// The pocket wheel: circles and graduations by opciones_dibujo, sign
// boundaries and glyphs, cusp strokes with "AC" "IC" "DC" "MC" and the house
// numbers, the house-zone marks, the aspects, the planet ring over every
// point of the page that the orb file switches on, and the year ring when
// muestra_anios is on. Both run after their layout (bolsillo_disposicion)
// and draw in the frame it returned.
//   grafica_rp     the window in contexto().superficie, cleared first
//   pr_grafica_rp  the page it is given
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

namespace vt::charts {

void grafica_rp(const drawing::GeometriaCarta& marco);
void pr_grafica_rp(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& marco);

} // namespace vt::charts

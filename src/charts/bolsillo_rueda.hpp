#pragma once
// The pocket wheel: circles and graduations by opciones_dibujo, sign
// boundaries and glyphs, cusp strokes with "AC" "IC" "DC" "MC" and the house
// numbers, the house-zone marks, the aspects, the planet ring over every
// point of the page that the orb file switches on, and the year ring when
// muestra_anios is "S". Both run after their layout (bolsillo_disposicion).
//   grafica_rp     the window in contexto().superficie, cleared first
//   pr_grafica_rp  the page of the print command in progress
namespace vt::charts {

void grafica_rp();
void pr_grafica_rp();

} // namespace vt::charts

#pragma once
// The single-chart wheel of the Huber manner, one routine per target:
//   grafica_radix               the window whose drawing it is handed
//   pr_grafica_radix_vertical   a portrait page (the printer or the preview canvas it is given)
//   pr_grafica_radix            a landscape page
// In order: circles and graduations by opciones_dibujo, sign boundaries and
// glyphs, cusp marks with "AC" "IC" "DC" "MC" and the house numbers, the
// house zones (Huber mode, not on a "Composite Radix Chart"), the aspects,
// the planet ring over points 1..num_puntos switched on in tabla_cuerpos,
// the positions table (window), the year ring (modo_huber and muestra_anios
// "S") and the footer (window) or the horary question (paper).
//
// The wheel draws the chart's pos_planetas and cuspides, by its kind, and
// leaves its zones and glyph places in it. Its geometry is handed to the
// routines it calls and returned (on the window also left in its drawing),
// so the window keeps the one it draws with. `titulo`: the caption of the
// window drawing or printing; a "Composite Radix Chart" has no zones.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

#include <string>

namespace vt::drawing {

struct Dibujo;
struct EstadoCarta;

// `marco`: the window's centre, outer radius R and scales; the rings and the
// rotation are filled in. Without a surface the wheel is only laid out.
GeometriaCarta grafica_radix(Dibujo& dibujo, EstadoCarta& c, const GeometriaCarta& marco);
GeometriaCarta pr_grafica_radix_vertical(platform::Surface& s, Destino d, EstadoCarta& c, const std::string& titulo);
GeometriaCarta pr_grafica_radix(platform::Surface& s, Destino d, EstadoCarta& c, const std::string& titulo);

} // namespace vt::drawing

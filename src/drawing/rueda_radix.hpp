#pragma once
// The single-chart wheel of the Huber manner, one routine per target:
//   grafica_radix               the window in form_activo (contexto().superficie)
//   pr_grafica_radix_vertical   a portrait page (the printer or the preview canvas it is given)
//   pr_grafica_radix            a landscape page
// In order: circles and graduations by opciones_dibujo, sign boundaries and
// glyphs, cusp marks with "AC" "IC" "DC" "MC" and the house numbers, the
// house zones (Huber mode, not on a "Composite Radix Chart"), the aspects,
// the planet ring over points 1..num_puntos switched on in tabla_cuerpos,
// the positions table (window), the year ring (modo_huber and muestra_anios
// "S") and the footer (window) or the horary question (paper).
//
// The wheel draws carta().pos_planetas and cuspides. Its geometry is
// installed in contexto() for the routines it calls and stays there; it is
// also returned, so the window keeps the one it draws with.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

namespace vt::drawing {

// `marco`: the window's centre, outer radius R and scales; the rings and the
// rotation are filled in.
GeometriaCarta grafica_radix(const GeometriaCarta& marco);
GeometriaCarta pr_grafica_radix_vertical(platform::Surface& s, Destino d);
GeometriaCarta pr_grafica_radix(platform::Surface& s, Destino d);

} // namespace vt::drawing

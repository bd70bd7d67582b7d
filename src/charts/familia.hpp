#pragma once
// The family model: the chart of datos.tmp with only the aspects in which
// the Sun, the Moon or Saturn take part, those three points drawn larger.
//   grafica_familia      the wheel on the window whose drawing it is handed, then its three tables
//   pr_grafica_familia   the wheel on the landscape page
//   pr_texto_familia     the page's title block
// The wheel is a row of dibuja_rueda (rueda_familia_ventana / _papel).
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"

#include <string>

namespace vt::drawing { struct Dibujo; }

namespace vt::charts {

// The window's wheel in an inner area of SW x SH pixels: centre (SW / 1.57,
// SH / 2.05), R = SW / 2 * 0.55, scales SW / 640 and SH / 480.
drawing::GeometriaCarta marco_familia(double SW, double SH);

// Cusps of the loaded chart and its points 1..num_puntos into the wheel.
void parametros_familia();

// What the family wheel shows: the Huber points switched on, the zones
// always computed from the loaded chart (the table lists them) but marked
// on the wheel only for Koch houses.
drawing::DatosRueda datos_familia();

// `marco`: the window's frame (rings and rotation are filled in). Returns
// the geometry drawn with, which the window keeps for its redraws.
drawing::GeometriaCarta grafica_familia(drawing::Dibujo& dibujo, const drawing::GeometriaCarta& marco);
drawing::GeometriaCarta pr_grafica_familia(platform::Surface& s, drawing::Destino d);
void pr_texto_familia(platform::Surface& s, const drawing::GeometriaCarta& g);

} // namespace vt::charts

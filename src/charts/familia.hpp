#pragma once
// The family model: a chart with only the aspects in which
// the Sun, the Moon or Saturn take part, those three points drawn larger.
//   grafica_familia      the wheel on the window whose drawing it is handed, then its three tables
//   pr_grafica_familia   the wheel on the landscape page
//   pr_texto_familia     the page's title block
// The wheel is a row of dibuja_rueda (rueda_familia_ventana / _papel).
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"

#include <string>

namespace vt::drawing {
struct Dibujo;
struct EstadoCarta;
}

namespace vt::charts {

// The window's wheel in an inner area of SW x SH pixels: centre (SW / 1.57,
// SH / 2.05), R = SW / 2 * 0.55, scales SW / 640 and SH / 480.
drawing::GeometriaCarta marco_familia(double SW, double SH);

// Cusps of the chart's record and its points 1..num_puntos into its wheel.
void parametros_familia(drawing::EstadoCarta& c);

// What the family wheel shows: the Huber points switched on, the zones
// always computed from the chart (the table lists them) but marked on the
// wheel only for Koch houses.
drawing::DatosRueda datos_familia(drawing::EstadoCarta& c);

// `marco`: the window's frame (rings and rotation are filled in). Returns
// the geometry drawn with, which the window keeps for its redraws.
drawing::GeometriaCarta grafica_familia(drawing::Dibujo& dibujo, drawing::EstadoCarta& c,
                                        const drawing::GeometriaCarta& marco);
drawing::GeometriaCarta pr_grafica_familia(platform::Surface& s, drawing::Destino d, drawing::EstadoCarta& c);
// Returns the heading's bottom.
double pr_texto_familia(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c);

} // namespace vt::charts

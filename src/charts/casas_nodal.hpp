#pragma once
// The house and nodal charts' use of the shared transforms on a chart: its
// record (carta_cuerpos, carta_cuspides) into its wheel arrays pos_planetas
// and cuspides, with its zones, and the title block of their pages.
#include "charts/espacio_casas.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; struct GeometriaCarta; }

namespace vt::charts {

// Points 1..n_puntos and the cusps in house space; the house zones follow
// (30 (h - 1) + 11.45898 and + 18.54102). Returns the frame for the sign
// ring and the panels.
EspacioCasas carta_en_espacio_casas(drawing::EstadoCarta& c, int n_puntos);
// The same from other zodiacal cusps 1..12 (a shifted birth time): each
// point goes into the house of the new cusps that holds it.
EspacioCasas carta_en_espacio_casas(drawing::EstadoCarta& c, int n_puntos, const double* cuspides_zodiaco);

// The nodal wheel: bodies at their longitudes (points past 11 too), point 11
// the radix Ascendant, cusps back from the node; zones measured backwards.
void carta_en_marco_nodal(drawing::EstadoCarta& c, int n_puntos);

// "House Chart" / "Nodal Chart" at (40u, 20u) in 15 points, the chart's
// header's four lines from (40u, 40u) in 10 points, its name broken short of
// the wheel `g` (u its print unit), "Good Will Aspects" below them when the
// orb factor is 1.1; leaves 9 points. Returns the heading's bottom.
double texto_pagina_carta(platform::Surface& s, const std::string& titulo, const drawing::GeometriaCarta& g,
                          const drawing::EstadoCarta& c);

} // namespace vt::charts

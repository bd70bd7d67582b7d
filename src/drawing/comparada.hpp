#pragma once
// The comparison wheel: a chart's inner ring (cuspides, pos_planetas,
// carta_lat_vel_1) around the aspect circle, its outer ring (cuspides_2,
// planetas_2, carta_lat_vel_2) around it, the zodiac band outside both, and
// the cross aspects as lines across the aspect circle; the chart's kind is
// the outer ring's (a composite has no parallels). Its rings are fixed fractions of R, not
// the profile's ratios; cusp 1 of the inner chart lies at the left.
//   grafica_comparada(orb)     the window whose drawing it is handed: clears
//                              it first, writes "Orb = " and the orb into
//                              Label3 (its rotulo_orbe) and ends with the footer
//   pr_grafica_comparada       the page it is given, its page layout
// Bodies are those switched on in tabla_cuerpos_sinastria. The geometry is
// returned (and left in the window's drawing).
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

namespace vt::drawing {

struct Dibujo;
struct EstadoCarta;

GeometriaCarta grafica_comparada(Dibujo& dibujo, EstadoCarta& c, const GeometriaCarta& marco, double orbe);
GeometriaCarta pr_grafica_comparada(platform::Surface& s, Destino d, EstadoCarta& c, double orbe);

} // namespace vt::drawing

#pragma once
// House zones: each house's size (folded to at most 180 degrees), its
// Invert Point (0.381966 of the house from its cusp) and Low Point
// (0.618034), kept in a chart's tamanio_casa, punto_inversion and
// punto_bajo, and their marks on the wheel: glyph 30 just outside the outer circle, glyph 31
// on it, each three times at shrinking sizes. All twelve houses are computed
// before the first mark, so the arrays are complete whatever the target does.
// The marks go on the surface the caller gives, at the geometry it gives;
// `varias_ruedas`: several wheels share the surface, the marks are smaller
// (not in a picture box). The marks stand by the geometry's angle unit.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct EstadoCarta;

// direccion -1: a mirrored wheel (nodal), whose house i runs backwards from
// cusp i: its points lie at cusp - 0.381966 and - 0.618034 of the house, and
// the marks stand at 180 + longitude + giro_carta, still pointing outwards.

// Each house's size (the shorter arc between its cusps) and its Invert and
// Low Points, brought into 0..360 by one turn, from cusps 1..12.
struct ZonasCasas {
    double tamanio[13] = {};
    double inversion[13] = {};
    double bajo[13] = {};
};
ZonasCasas zonas_de_casas(const double* cuspides, int direccion = 1);

// The same into c.tamanio_casa, punto_inversion and punto_bajo.
void calcula_zonas(EstadoCarta& c, const double* cuspides, int direccion = 1);

// The marks, the zones kept in `zonas_de` when given.
void zonas_casas(platform::Surface& s, Destino d, const GeometriaCarta& g, const double* cuspides,
                 bool varias_ruedas, int direccion, EstadoCarta* zonas_de);

} // namespace vt::drawing

#pragma once
// House zones: each house's size (folded to at most 180 degrees), its
// Invert Point (0.381966 of the house from its cusp) and Low Point
// (0.618034), into carta().tamanio_casa, punto_inversion and punto_bajo, and
// their marks on the wheel: glyph 30 just outside the outer circle, glyph 31
// on it, each three times at shrinking sizes. All twelve houses are computed
// before the first mark, so the arrays are complete whatever the target does.
// The marks go on the surface the caller gives, at the geometry it gives;
// `varias_ruedas`: several wheels share the surface, the marks are smaller
// (not in a picture box). The angle unit is the one the glyph routine left
// in contexto(), as for every wheel step.
//   zonas_casas      the window (contexto().superficie)
//   zonas_casas_pic  the picture box
//   pr_zonas_casas   the print target
// They read carta().cuspides.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

namespace vt::platform { class Surface; }

namespace vt::drawing {

// The computation alone, from cusps 1..12 of `cuspides`.
void calcula_zonas(const double* cuspides);

void zonas_casas(platform::Surface& s, Destino d, const GeometriaCarta& g, const double* cuspides,
                 bool varias_ruedas);

void zonas_casas();
void zonas_casas_pic();
void pr_zonas_casas();

} // namespace vt::drawing

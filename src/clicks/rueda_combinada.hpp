#pragma once
// The combined clicks wheel of the double nodal (tipo_rueda 2) and double
// house (tipo_rueda 1) clicks windows: client I's projected chart on the
// inner rings, client O's on the outer rings, the clicks between them in
// the aspect circle. A row of dibuja_rueda per window and target; the
// positions are the shared transforms' (carta_nodal / carta_casas), the
// clicks the one contact search's (aspectos_cli).
//
// The window, in order: draw its two side wheels, proyecta_combinada (both
// records, of datos-do.tmp or as the window holds them, into its chart's
// pos_planetas / planetas_2 and the two sign limit arrays), then graf_cli on
// the window or on the page, with that chart.
#include "clicks/contactos.hpp"
#include "drawing/rueda.hpp"

#include <functional>
#include <string>

namespace vt::drawing {
struct EstadoCarta;
}

namespace vt::clicks {

inline constexpr int kRuedaCasas = 1;
inline constexpr int kRuedaNodal = 2;

const drawing::ParametrosRueda& rueda_combinada(int tipo_rueda, bool papel);

// The clicks of the combined wheel: ticks and clicks in the aspect table's
// line styles; on the window 10 pixels (7 and x 0.6 when several wheels
// share it), on paper 5 print units, half-widths 0.5 ... 0.1 never reduced.
extern const FilaClicks clicks_combinada;
extern const FilaClicks clicks_combinada_papel;

// The window's message when the group folder holds one client only.
const char* mensaje_un_cliente(int tipo_rueda);

struct LimitesSignos {
    double cliente_1[13] = {};  // [1..12] wheel positions of the sign boundaries
    double cliente_2[13] = {};
};

// Loads record Val(cliente_1) of datos-do.tmp into `c` and projects it for
// client I, then record Val(cliente_2) for client O (nodal or house space by
// tipo_rueda). False, and nothing projected past the failure, when a record
// cannot be read.
bool proyecta_combinada(drawing::EstadoCarta& c, int tipo_rueda, const std::string& cliente_1,
                        const std::string& cliente_2, LimitesSignos& limites);
// The same with each client's record put into `c` by toma(c, k), k 0 for
// client I and 1 for client O (false: none).
bool proyecta_combinada(drawing::EstadoCarta& c, int tipo_rueda, LimitesSignos& limites,
                        const std::function<bool(drawing::EstadoCarta&, int)>& toma);

// What the wheel of `c` shows: the projected points 1..num_puntos
// (aspectos(), the count the clicks search uses too) switched on, both
// clients' sign limits, the clicks when `superpuesta_doble` is "N" (narrowed
// while c shares its surface with other wheels).
drawing::DatosRueda datos_combinada(drawing::EstadoCarta& c, int tipo_rueda, const LimitesSignos& limites,
                                    const std::string& superpuesta_doble, bool papel);

// The wheel of `c` on `s`, laid out in its W x H area, with the window's or
// the page's row as `d` says; the caller then writes its footer. Returns the
// geometry drawn with.
drawing::GeometriaCarta graf_cli(platform::Surface& s, drawing::EstadoCarta& c, int tipo_rueda,
                                 const LimitesSignos& limites, const std::string& superpuesta_doble,
                                 drawing::Destino d = drawing::Destino::ventana);

} // namespace vt::clicks

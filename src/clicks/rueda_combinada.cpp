/*
 * Projects two clients' records into one chart state, then draws them as a single wheel with the
 * contacts between them. proyecta_combinada writes positions, cusps and sign limits;
 * datos_combinada points the wheel's data at them and attaches the contact search as a callback;
 * graf_cli computes the geometry and draws. Projection has to succeed first, and the chart and
 * limits must stay alive until drawing ends.
 */
#include "clicks/rueda_combinada.hpp"

#include "clicks/transformas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::clicks {
namespace {

constexpr const char* kArchivoDos = "datos-do.tmp";

} // namespace

const FilaClicks clicks_combinada{Unidad::pixel, 10, 10, 0.8, Unidad::pixel, true, true, false, false};
// Lengths here count print units: at 25 surface units each, the 5-unit tick is 125 long. The
// initialisers are positional, so swapping two like-typed fields in FilaClicks would alter these
// rows without a compile error.
const FilaClicks clicks_combinada_papel{Unidad::unidad_impresion, 5, 5, 0.5, Unidad::unidad_impresion,
                                        false, false, false, false};

// A tipo_rueda other than kRuedaCasas counts as nodal.
const drawing::ParametrosRueda& rueda_combinada(int tipo_rueda, bool papel) {
    const bool casas = tipo_rueda == kRuedaCasas;
    if (papel) return casas ? drawing::rueda_combinada_casas_papel : drawing::rueda_combinada_nodal_papel;
    return casas ? drawing::rueda_combinada_casas_ventana : drawing::rueda_combinada_nodal_ventana;
}

const char* mensaje_un_cliente(int tipo_rueda) {
    return tipo_rueda == kRuedaCasas ? "It isn't possible doing a Group Analysis with just ONE Client"
                                     : "It is not possible to perform a Group Analysis with just ONE Client";
}

bool proyecta_combinada(drawing::EstadoCarta& c, int tipo_rueda, const std::string& cliente_1,
                        const std::string& cliente_2, LimitesSignos& limites) {
    const std::string* registros[2] = {&cliente_1, &cliente_2};
    return proyecta_combinada(c, tipo_rueda, limites, [&registros](drawing::EstadoCarta& e, int k) {
        const int n = int(text::val(*registros[k]));
        return drawing::carga_datos_carta(e, kArchivoDos, n) == drawing::ResultadoCarga::cargada;
    });
}

bool proyecta_combinada(drawing::EstadoCarta& c, int tipo_rueda, LimitesSignos& limites,
                        const std::function<bool(drawing::EstadoCarta&, int)>& toma) {
    const bool casas = tipo_rueda == kRuedaCasas;
    const Persona personas[2] = {{c.pos_planetas, c.cuspides, limites.cliente_1},
                                 {c.planetas_2, c.cuspides_2, limites.cliente_2}};
    // The combined wheel keeps only the sign limits; no one reads its house frame.
    EstadoTransformas marco;
    for (int k = 0; k < 2; ++k) {
        if (!toma(c, k)) return false;
        if (casas) carta_casas(c, personas[k], marco);
        else carta_nodal(c, personas[k]);
    }
    return true;
}

drawing::DatosRueda datos_combinada(drawing::EstadoCarta& c, int tipo_rueda, const LimitesSignos& limites,
                                    const std::string& superpuesta_doble, bool papel) {
    drawing::DatosRueda d =
        drawing::datos_carta(c, drawing::aspectos().num_puntos, settings::ajustes_orbes().tabla_cuerpos);
    d.inicio_signos = limites.cliente_1;
    d.inicio_signos_2 = limites.cliente_2;
    d.signos_estirados = d.signos_estirados_2 = tipo_rueda == kRuedaCasas;
    d.varias_ruedas = true;
    // Just the exact text "N" attaches the search; an empty string or "n" leaves contactos as
    // datos_carta returned it.
    if (superpuesta_doble == "N") {
        const double* uno = d.posiciones;
        const double* otro = d.posiciones_2;
        const FilaClicks& fila = papel ? clicks_combinada_papel : clicks_combinada;
        const bool multiple = c.presentacion_multiple;
        // Runs later, when the wheel drawer calls it with its geometry. The position pointers are
        // captured raw, so what they address must outlive the drawing, while multiple keeps the
        // value it has now.
        d.contactos = [uno, otro, &fila, multiple](platform::Surface& s, drawing::Destino,
                                                   const drawing::GeometriaCarta& g) {
            aspectos_cli(s, g, uno, otro, fila, multiple);
        };
    }
    return d;
}

drawing::GeometriaCarta graf_cli(platform::Surface& s, drawing::EstadoCarta& c, int tipo_rueda,
                                 const LimitesSignos& limites, const std::string& superpuesta_doble,
                                 drawing::Destino d) {
    const bool papel = drawing::en_papel(d);
    const auto& fila = rueda_combinada(tipo_rueda, papel);
    // Client I's first cusp, as projected, feeds the layout, and both clients' rings share this
    // one geometry.
    const drawing::GeometriaCarta g =
        drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), c.cuspides[1]);
    if (!papel) s.set_fore_color(platform::Color(settings::ajustes_colores().color_negro));
    drawing::dibuja_rueda(s, d, g, fila, datos_combinada(c, tipo_rueda, limites, superpuesta_doble, papel));
    return g;
}

} // namespace vt::clicks

/*
 * Prepares a chart for the pocket wheel and works out the frame it will be drawn in. Both layouts
 * first refill the chart's wheel arrays from its radix, using the point count held in one shared
 * state object. The window layout also derives house widths and house-space positions, so the
 * count must be set before either runs.
 */
#include "charts/bolsillo_disposicion.hpp"

#include "charts/espacio_casas.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "platform/surface.hpp"

#include <algorithm>

namespace vt::charts {
namespace {

void copia_arrays(drawing::EstadoCarta& c) { c.rueda_del_radix(bolsillo().n_puntos); }

drawing::GeometriaCarta marco(const drawing::ParametrosRueda& fila, double W, double H) {
    return drawing::marco_rueda(fila.marco, W, H);
}

} // namespace

// One instance lives for the whole program; its count starts at 0, which lays out no points.
EstadoBolsillo& bolsillo() {
    static EstadoBolsillo e;
    return e;
}

drawing::GeometriaCarta parametros_rp(platform::Surface& ventana, drawing::EstadoCarta& c) {
    auto& b = bolsillo();
    copia_arrays(c);
    double cusp[13];
    for (int i = 1; i <= 12; ++i) cusp[i] = c.cuspide_radix(i);
    const EspacioCasas e = espacio_casas(cusp);
    for (int i = 1; i <= 12; ++i) {
        b.tamanio_casa_cs[i] = e.tamanio_casa_cs[i];
        b.escala_casa[i] = e.escala_casa[i];
    }
    const int n = std::min(b.n_puntos, 60);
    // The house stored in the record is passed along with the longitude.
    for (int p = 1; p <= n; ++p) c.planetas_2[p] = e.posicion(c.cuerpo_radix(p), int(c.carta_cuerpos[p][5]));
    return marco(drawing::rueda_bolsillo_ventana, ventana.scale_width(), ventana.scale_height());
}

drawing::GeometriaCarta pr_parametros_rp(platform::Surface& s, drawing::EstadoCarta& c) {
    copia_arrays(c);
    return marco(drawing::rueda_bolsillo_papel, s.scale_width(), s.scale_height());
}

} // namespace vt::charts

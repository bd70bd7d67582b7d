#include "charts/bolsillo_disposicion.hpp"

#include "charts/espacio_casas.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"

#include <algorithm>

namespace vt::charts {
namespace {

void copia_arrays() {
    auto& c = drawing::carta();
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = c.carta_cuspides[i][5];
    const int n = std::min(bolsillo().n_puntos, 60);
    for (int b = 1; b <= n; ++b) c.pos_planetas[b] = c.carta_cuerpos[b][6];
}

void marco(double W, double H, double divisor_y, double factor_r) {
    auto& c = drawing::contexto();
    c.escala_x = W / 640 / 4;
    c.escala_y = H / 480;
    c.centro_x = 0.21 * W;
    c.centro_y = H / divisor_y;
    c.radio_carta = W / 4 * factor_r;
}

} // namespace

EstadoBolsillo& bolsillo() {
    static EstadoBolsillo e;
    return e;
}

void parametros_rp(platform::Surface& ventana) {
    auto& c = drawing::carta();
    auto& b = bolsillo();
    copia_arrays();
    double cusp[13];
    for (int i = 1; i <= 12; ++i) cusp[i] = c.carta_cuspides[i][5];
    const EspacioCasas e = espacio_casas(cusp);
    for (int i = 1; i <= 12; ++i) {
        b.tamanio_casa_cs[i] = e.tamanio_casa_cs[i];
        b.escala_casa[i] = e.escala_casa[i];
    }
    const int n = std::min(b.n_puntos, 60);
    for (int p = 1; p <= n; ++p) c.planetas_2[p] = e.posicion(c.carta_cuerpos[p][6], int(c.carta_cuerpos[p][5]));
    marco(ventana.scale_width(), ventana.scale_height(), 2.04, 0.54);
}

void pr_parametros_rp() {
    platform::Surface& s = platform::superficie_impresion();
    copia_arrays();
    marco(s.scale_width(), s.scale_height(), 2.05, 0.55);
    drawing::contexto().unidad_impresion = 12.5;
}

} // namespace vt::charts

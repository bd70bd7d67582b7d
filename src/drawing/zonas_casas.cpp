#include "drawing/zonas_casas.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"

#include <cmath>

namespace vt::drawing {
namespace {

using platform::Surface;

constexpr double kInversion = 0.381966;
constexpr double kBajo = 0.618034;
constexpr int kGlifoInversion = 30;
constexpr int kGlifoBajo = 31;

void marca(Surface& s, Destino d, const GeometriaCarta& g, double lon, double r, int codigo, double f) {
    const double gpr = contexto().grados_por_radian;
    const double theta = 180 - lon - g.giro_carta;
    const double x = g.centro_x + r * std::cos(theta / gpr);
    const double y = g.centro_y + r * std::sin(theta / gpr);
    const double escalas[3][2] = {{0.6, 1.2}, {0.4, 0.9}, {0.2, 0.4}};
    for (const auto& e : escalas) {
        // Fresh variables: the glyph routine writes back into its arguments.
        double gx = x, gy = y, angulo = theta + 90;
        double tam_x = e[0] * g.escala_x / f;
        dibuja_glifo(s, d, gx, gy, angulo, codigo, tam_x, e[1] * g.escala_y * f);
    }
}

} // namespace

void calcula_zonas(const double* cuspides) {
    auto& e = carta();
    for (int i = 1; i <= 12; ++i) {
        const int siguiente = i == 12 ? 1 : i + 1;
        double t = std::fabs(cuspides[siguiente] - cuspides[i]);
        if (t > 180) t = 360 - t;
        e.tamanio_casa[i] = t;
        e.punto_inversion[i] = cuspides[i] + kInversion * t;
        if (e.punto_inversion[i] > 360) e.punto_inversion[i] -= 360;
        e.punto_bajo[i] = cuspides[i] + kBajo * t;
        if (e.punto_bajo[i] > 360) e.punto_bajo[i] -= 360;
    }
}

void zonas_casas(Surface& s, Destino d, const GeometriaCarta& g, const double* cuspides, bool varias_ruedas) {
    s.set_draw_width(en_papel(d) ? 3 : 1);
    calcula_zonas(cuspides);
    const double f = d != Destino::imagen && varias_ruedas ? 0.7 : 1;
    const double fuera = en_papel(d) ? 3 * g.unidad : 3;
    const auto& e = carta();
    for (int i = 1; i <= 12; ++i) {
        marca(s, d, g, e.punto_inversion[i], g.radio_carta + fuera, kGlifoInversion, f);
        marca(s, d, g, e.punto_bajo[i], g.radio_carta, kGlifoBajo, f);
    }
    s.set_draw_width(1);
}

namespace {
bool varias() { return contexto().presentacion_multiple == "S"; }
} // namespace

void zonas_casas() {
    if (Surface* s = contexto().superficie) zonas_casas(*s, Destino::ventana, geometria_actual(), carta().cuspides, varias());
    else calcula_zonas(carta().cuspides);
}
void zonas_casas_pic() {
    if (Surface* s = contexto().superficie_pic) zonas_casas(*s, Destino::imagen, geometria_actual(), carta().cuspides, false);
    else calcula_zonas(carta().cuspides);
}
void pr_zonas_casas() {
    zonas_casas(platform::superficie_impresion(), destino_papel(), geometria_papel(), carta().cuspides, varias());
}

} // namespace vt::drawing

#include "drawing/zonas_casas.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"

#include <cmath>

namespace vt::drawing {
namespace {

constexpr double kInversion = 0.381966;
constexpr double kBajo = 0.618034;
constexpr int kGlifoInversion = 30;
constexpr int kGlifoBajo = 31;

enum class Destino { ventana, imagen, impresion };

using Glifo = void (*)(double&, double&, double&, int, double&, double);

void marca(Glifo dibuja, double lon, double r, int codigo, double f, int direccion) {
    const auto& c = contexto();
    const double theta = 180 - direccion * (lon + c.giro_carta);
    const double x = c.centro_x + r * std::cos(theta / c.grados_por_radian);
    const double y = c.centro_y + r * std::sin(theta / c.grados_por_radian);
    const double escalas[3][2] = {{0.6, 1.2}, {0.4, 0.9}, {0.2, 0.4}};
    for (const auto& e : escalas) {
        // Fresh variables: the glyph routine writes back into its arguments.
        double gx = x, gy = y, angulo = theta + 90;
        double tam_x = e[0] * contexto().escala_x / f;
        dibuja(gx, gy, angulo, codigo, tam_x, e[1] * contexto().escala_y * f);
    }
}

void zonas(Destino destino, int direccion) {
    auto& c = contexto();
    platform::Surface* s = destino == Destino::ventana  ? c.superficie
                           : destino == Destino::imagen ? c.superficie_pic
                                                        : &platform::superficie_impresion();
    if (s) s->set_draw_width(destino == Destino::impresion ? 3 : 1);
    calcula_zonas(carta().cuspides, direccion);

    const double f = destino != Destino::imagen && c.presentacion_multiple == "S" ? 0.7 : 1;
    const Glifo dibuja = destino == Destino::ventana  ? dibuja_glifo
                         : destino == Destino::imagen ? dibuja_glifo_pic
                                                      : pr_dibuja_glifo;
    const double fuera = destino == Destino::impresion ? 3 * c.unidad_impresion : 3;
    const auto& e = carta();
    for (int i = 1; i <= 12; ++i) {
        marca(dibuja, e.punto_inversion[i], c.radio_carta + fuera, kGlifoInversion, f, direccion);
        marca(dibuja, e.punto_bajo[i], c.radio_carta, kGlifoBajo, f, direccion);
    }
    if (s) s->set_draw_width(1);
}

} // namespace

void calcula_zonas(const double* cuspides, int direccion) {
    auto& e = carta();
    for (int i = 1; i <= 12; ++i) {
        const int siguiente = i == 12 ? 1 : i + 1;
        double t = std::fabs(cuspides[siguiente] - cuspides[i]);
        if (t > 180) t = 360 - t;
        e.tamanio_casa[i] = t;
        // A mirrored wheel's house runs backwards from its cusp.
        e.punto_inversion[i] = cuspides[i] + direccion * kInversion * t;
        e.punto_bajo[i] = cuspides[i] + direccion * kBajo * t;
        for (double* p : {&e.punto_inversion[i], &e.punto_bajo[i]}) {
            if (*p > 360) *p -= 360;
            if (*p < 0) *p += 360;
        }
    }
}

void zonas_casas(int direccion) { zonas(Destino::ventana, direccion); }
void zonas_casas_pic(int direccion) { zonas(Destino::imagen, direccion); }
void pr_zonas_casas(int direccion) { zonas(Destino::impresion, direccion); }

} // namespace vt::drawing

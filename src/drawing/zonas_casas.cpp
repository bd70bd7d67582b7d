/*
 * Computes the two inner points of the twelve houses from the cusps and marks them round the
 * wheel. zonas_de_casas does the arithmetic, calcula_zonas copies its result into a chart, and
 * zonas_casas draws from the same cusps through marca, filling the chart first if one is given.
 */
#include "drawing/zonas_casas.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/glifos.hpp"
#include "engine/angulos.hpp"
#include "platform/surface.hpp"

#include <cmath>

namespace vt::drawing {
namespace {

using platform::Surface;

constexpr double kInversion = 0.381966;
constexpr double kBajo = 0.618034;
constexpr int kGlifoInversion = 30;
constexpr int kGlifoBajo = 31;

void marca(Surface& s, Destino d, const GeometriaCarta& g, double lon, double r, int codigo, double f,
           int direccion) {
    const double gpr = g.grados_por_radian;
    // The two directions mirror each other about 180: with no turn, longitude 30 stands at 150
    // forwards and at 210 mirrored.
    const double theta = direccion == 1 ? 180 - lon - g.giro_carta : 180 + (lon + g.giro_carta);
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

ZonasCasas zonas_de_casas(const double* cuspides, int direccion) {
    ZonasCasas z;
    for (int i = 1; i <= 12; ++i) {
        // House 12 ends at cusp 1, so the index wraps.
        const int siguiente = i == 12 ? 1 : i + 1;
        double t = 0;
        engine::distancia_angular(cuspides[siguiente], cuspides[i], t);
        z.tamanio[i] = t;
        // A mirrored wheel's house runs backwards from its cusp.
        z.inversion[i] = cuspides[i] + direccion * kInversion * t;
        z.bajo[i] = cuspides[i] + direccion * kBajo * t;
        // One turn is enough for cusps within 0..360, as the offset stays below 180. Cusp 350 with
        // a house of 30 gives 361.46, kept as 1.46; mirrored, cusp 5 gives -6.46, kept as 353.54.
        // Exactly 360 stays 360.
        for (double* p : {&z.inversion[i], &z.bajo[i]}) {
            if (*p > 360) *p -= 360;
            if (*p < 0) *p += 360;
        }
    }
    return z;
}

void calcula_zonas(EstadoCarta& e, const double* cuspides, int direccion) {
    const ZonasCasas z = zonas_de_casas(cuspides, direccion);
    for (int i = 1; i <= 12; ++i) {
        e.tamanio_casa[i] = z.tamanio[i];
        e.punto_inversion[i] = z.inversion[i];
        e.punto_bajo[i] = z.bajo[i];
    }
}

void zonas_casas(Surface& s, Destino d, const GeometriaCarta& g, const double* cuspides, bool varias_ruedas,
                 int direccion, EstadoCarta* zonas_de) {
    s.set_draw_width(en_papel(d) ? 3 : 1);
    const ZonasCasas z = zonas_de_casas(cuspides, direccion);
    // A null chart means draw only: the marks come from the local `z`, not from the chart's
    // arrays.
    if (zonas_de) calcula_zonas(*zonas_de, cuspides, direccion);
    const double f = d != Destino::imagen && varias_ruedas ? 0.7 : 1;
    const double fuera = en_papel(d) ? 3 * g.unidad : 3;
    for (int i = 1; i <= 12; ++i) {
        marca(s, d, g, z.inversion[i], g.radio_carta + fuera, kGlifoInversion, f, direccion);
        marca(s, d, g, z.bajo[i], g.radio_carta, kGlifoBajo, f, direccion);
    }
    // Back to width 1, so that the paper width does not carry over to what is drawn next.
    s.set_draw_width(1);
}

} // namespace vt::drawing

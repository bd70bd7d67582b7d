/*
 * Draws a chart point as three ticks at its true longitude and a glyph moved clear of the earlier
 * ones. Screen and print share dibuja, which picks the surface and scale. coloca_rp leaves its
 * result in radio_glifos and long_glifos, where later points test against it, so points must be
 * placed in ascending order of m.
 */
#include "charts/bolsillo_anillo.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "settings/estado.hpp"

#include <cmath>

namespace vt::charts {
namespace {

constexpr int kMaxIntentos = 200;

int sgn(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

struct Lugar {
    double x, y;
};

Lugar lugar(double r, double lon, int sihj) {
    const auto& c = drawing::contexto();
    // With sihj 1 and giro_carta 0, longitude 0 gives 180 degrees, left of the centre.
    const double a = 180 - sihj * lon - sihj * c.giro_carta;
    return {std::floor(r * std::cos(a / c.grados_por_radian) + c.centro_x),
            std::floor(r * std::sin(a / c.grados_por_radian) + c.centro_y)};
}

void marca(platform::Surface& s, double desde, double hasta, double lon, int sihj) {
    const Lugar a = lugar(desde, lon, sihj), b = lugar(hasta, lon, sihj);
    s.line(a.x, a.y, b.x, b.y);
}

void dibuja(bool papel, double kini, double kfin, double kbas, int m, int sihj) {
    auto& c = drawing::contexto();
    auto& e = drawing::carta();
    const auto& a = settings::ajustes();
    platform::Surface* s = papel ? &platform::superficie_impresion() : c.superficie;
    const double u = papel ? c.unidad_impresion : 1;
    const double h = 2 * u, t = 5 * u;
    // Without a surface the ticks are skipped, but the point is still placed for later ones to
    // avoid.
    if (s) {
        if (papel) {
            s->set_draw_width(1);
            s->set_fore_color(platform::Color(a.color_negro));
        }
        const double lon = e.pos_planetas[m];
        marca(*s, c.radio_signos - h, c.radio_signos + h, lon, sihj);
        marca(*s, c.radio_carta - h, c.radio_carta + h, lon, sihj);
        marca(*s, c.radio_aspectos, c.radio_aspectos - t, lon, sihj);
    }
    // The larger divisor allows closer glyphs on paper: a ring 112 wide needs 35 on screen, 32 in
    // print.
    coloca_rp(kini, kfin, kbas, m, sihj, papel ? 3.5 : 3.2);

    const int codigo = int(a.tabla_cuerpos[m][1]);
    if (codigo != 13 && codigo != 14) {
        const Lugar p = lugar(e.radio_glifos[m], e.long_glifos[m], sihj);
        double x = p.x, y = p.y, giro = 0, tam_x = c.escala_x * 3;
        if (papel) drawing::pr_dibuja_glifo(x, y, giro, codigo + 31, tam_x, c.escala_y * 1.3);
        else drawing::dibuja_glifo(x, y, giro, codigo + 31, tam_x, c.escala_y * 1.3);
    }
    if (papel && s) s->set_draw_width(1);
}

} // namespace

int coloca_rp(double kini, double kfin, double kbas, int m, int sihj, double minimo_divisor) {
    auto& c = drawing::contexto();
    auto& e = drawing::carta();
    const auto& a = settings::ajustes();
    double& radio = e.radio_glifos[m];
    double& lon = e.long_glifos[m];
    radio = kbas;
    lon = e.pos_planetas[m];
    int intentos = 0;
    c.grados_por_radian = 180 / c.pi_dibujo;
    // A kfin of 500 gives steps of 10; below 50 the step is 0.
    const double paso = std::floor(kfin * 0.02);
    const double minimo = (kfin - kini) / minimo_divisor;
    const double limite = kfin - (kbas - kini) / 3;

    for (int i = 1; i < m; ++i) {
        if (a.tabla_cuerpos[i][0] == 0) continue;
        double d = std::fabs(e.long_glifos[i] - lon);
        // Takes the short way round: 350 and 10 are 20 apart, not 340.
        if (d > 180) d = 360 - d;
        const double rd = d / c.grados_por_radian;
        while (true) {
            const double dx = radio * std::cos(rd) - e.radio_glifos[i];
            const double dy = radio * std::sin(rd);
            if (std::sqrt(dx * dx + dy * dy) >= minimo) break;
            // The count runs on across restarts. Past 200, a collision is accepted where it
            // stands, which guarantees an end.
            if (++intentos > kMaxIntentos) break;
            radio += paso;
            if (radio > limite) {
                // Out of room outwards, so it moves 2 degrees away from the obstacle: 100 against
                // 101 becomes 98.
                lon -= 2 * sgn(e.long_glifos[i] - lon);
                radio = kbas;
                i = 0;  // the scan starts again from the first point
                break;
            }
            if (std::fabs(lon - e.pos_planetas[m]) > 10) {
                lon += 2 * sgn(e.long_glifos[i] - lon);
                radio = kbas;
                i = 0;
                break;
            }
        }
    }
    // Shifts can cross the start of the circle: 361 becomes 1.
    if (lon > 360) lon -= 360;
    if (lon < 0) lon += 360;
    return intentos;
}

void planetas_rp(double kini, double kfin, double kbas, int m, int sihj) {
    dibuja(false, kini, kfin, kbas, m, sihj);
}

void pr_planetas_rp(double kini, double kfin, double kbas, int m, int sihj) {
    dibuja(true, kini, kfin, kbas, m, sihj);
}

} // namespace vt::charts

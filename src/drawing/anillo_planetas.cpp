/*
 * Draws the ticks that show where each point of a wheel stands and looks for a place for its glyph
 * clear of the glyphs already there. coloca_punto strokes the ticks, searches within the bounds of
 * limites_anillo and leaves the place in LugaresGlifos, where the calls for later points read it,
 * so the order of the calls decides who gives way. The MiembroAnillo constants hold what differs
 * from wheel to wheel. The natal column of the transit graph keeps its places in the same type,
 * but finds them in a single pass without a restart.
 */
#include "drawing/anillo_planetas.hpp"

#include "drawing/glifos.hpp"
#include "drawing/glifos_codigos.hpp"
#include "engine/angulos.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>
#include <optional>

namespace vt::drawing {

// Each ring names only what it does differently from the window ring, which
// is the member's defaults.
const MiembroAnillo anillo_ventana{};
const MiembroAnillo anillo_imagen{.marca_fuera = 4, .factor_x = 1.6, .factor_y = 1.6};
const MiembroAnillo anillo_exterior{.exterior = true, .divisor = 2.5};
const MiembroAnillo anillo_doble{.marca_dentro = 7, .inicio = 1.01, .paso = 0.02, .divisor = 3.2,
    .intentos = 200, .factor_x = 4.5, .factor_y = 1.15};
const MiembroAnillo anillo_papel{};
const MiembroAnillo anillo_papel_exterior{.exterior = true, .divisor = 2.5};
const MiembroAnillo anillo_papel_doble{.marca_dentro = 7, .inicio = 1.01, .paso = 0.02, .divisor = 3.5,
    .intentos = 200, .factor_x = 4.5, .factor_y = 1.15};
const MiembroAnillo anillo_bolsillo{.marca_dentro = 5, .paso = 0.02, .divisor = 3.2, .intentos = 200,
    .factor_x = 3, .factor_y = 1.3, .marcas_enteras = true, .lado_directo = true};
const MiembroAnillo anillo_bolsillo_papel{.marca_dentro = 5, .paso = 0.02, .divisor = 3.5, .intentos = 200,
    .factor_x = 3, .factor_y = 1.3, .marcas_enteras = true, .lado_directo = true};
const MiembroAnillo anillo_clicks{.marca_fuera = 4, .paso = 0.015, .divisor = 2.8, .intentos = 200,
    .factor_x = 1.4, .factor_y = 1.6, .marcas_enteras = true, .lado_directo = true, .marca_carta = false,
    .glifo_por_punto = true};
const MiembroAnillo anillo_clicks_exterior{.exterior = true, .marca_fuera = 4, .paso = 0.015, .divisor = 2.8,
    .intentos = 200, .factor_x = 1.4, .factor_y = 1.6, .marcas_enteras = true, .lado_directo = true,
    .marca_carta = false, .glifo_por_punto = true};
const MiembroAnillo anillo_clicks_papel{.paso = 0.015, .divisor = 2.8, .intentos = 200, .factor_x = 1.4,
    .factor_y = 1.6, .marcas_enteras = true, .lado_directo = true, .marca_carta = false,
    .glifo_por_punto = true};
const MiembroAnillo anillo_clicks_papel_exterior{.exterior = true, .paso = 0.015, .divisor = 2.8,
    .intentos = 200, .factor_x = 1.4, .factor_y = 1.6, .marcas_enteras = true, .lado_directo = true,
    .marca_carta = false, .glifo_por_punto = true};
const MiembroAnillo anillo_familia{.factor_x = 1.5 * 1.05, .factor_y = 1.5 * 1.05, .glifo_de_alto = true};
const MiembroAnillo anillo_familia_resto{.glifo_de_alto = true};
const MiembroAnillo anillo_familia_papel{.factor_x = 1.5 * 1.5, .factor_y = 1.5 * 1.5, .glifo_de_alto = true};
// Copies the constant above, so it has to stay below it: initialisers within one source file run
// in order of definition.
const MiembroAnillo anillo_familia_papel_resto = anillo_familia_resto;
// The -1 pair replaces the default 13 and 14, so bodies with those codes get a glyph on this ring.
const MiembroAnillo anillo_transito{.exterior = true, .marca_dentro = 0, .divisor = 3, .factor_x = 1.3,
    .factor_y = 1.4, .marca_carta = false, .sin_glifo = {-1, -1}, .marca_unica = true};
const MiembroAnillo anillo_transito_papel{.exterior = true, .marca_dentro = 0, .paso = 0.001, .divisor = 2.8,
    .factor_x = 1.3, .factor_y = 1.3, .marca_carta = false, .sin_glifo = {-1, -1}, .marca_unica = true};
const MiembroAnillo anillo_transito_radix{.marca_fuera = 4, .divisor = 3, .factor_x = 1.4, .factor_y = 1.4,
    .sin_glifo = {15, 16}};
const MiembroAnillo anillo_transito_radix_papel{.marca_fuera = 4, .divisor = 3, .factor_x = 1.4,
    .factor_y = 1.4, .sin_glifo = {15, 16}};
namespace {
// A ring of the combined wheel: its ticks, step, gap and glyph size as
// given, tick ends on whole units, plain sideways steps, glyph by point
// number, no tick across the outer circle.
constexpr MiembroAnillo combinada(MiembroAnillo m) {
    // These settings override whatever the argument holds. glifo_por_punto also puts sin_glifo out
    // of play, since coloca_punto then draws a glyph for each point it is given.
    m.marcas_enteras = m.lado_directo = m.glifo_por_punto = true;
    m.marca_carta = false;
    return m;
}
} // namespace
const MiembroAnillo anillo_combinada = combinada(
    {.marca_fuera = 3, .marca_dentro = 5, .paso = 0.02, .divisor = 3.5, .factor_x = 4.5, .factor_y = 4.5});
const MiembroAnillo anillo_combinada_exterior = combinada({.exterior = true, .marca_fuera = 3, .marca_dentro = 5,
    .paso = 0.02, .divisor = 3.5, .factor_x = 4.5, .factor_y = 4.5});
const MiembroAnillo anillo_combinada_casas = combinada(
    {.marca_fuera = 3, .marca_dentro = 5, .paso = 0.02, .divisor = 3, .factor_x = 4.5, .factor_y = 4.5});
const MiembroAnillo anillo_combinada_casas_exterior = combinada({.exterior = true, .marca_fuera = 3,
    .marca_dentro = 5, .paso = 0.02, .divisor = 3, .factor_x = 4.5, .factor_y = 4.5});
const MiembroAnillo anillo_combinada_papel =
    combinada({.marca_dentro = 5, .paso = 0.015, .divisor = 2.8, .factor_x = 4.5, .factor_y = 4.5});
const MiembroAnillo anillo_combinada_papel_exterior = combinada(
    {.exterior = true, .marca_dentro = 5, .paso = 0.015, .divisor = 2.8, .factor_x = 4.5, .factor_y = 4.5});
const MiembroAnillo anillo_combinada_casas_papel =
    combinada({.marca_dentro = 5, .paso = 0.015, .divisor = 2.8, .factor_x = 4, .factor_y = 4});
const MiembroAnillo anillo_combinada_casas_papel_exterior = combinada(
    {.exterior = true, .marca_dentro = 5, .paso = 0.015, .divisor = 2.8, .factor_x = 4, .factor_y = 4});

namespace {

// Equal values give 0, so two glyphs on the same longitude part by radius and not by a sideways
// step.
double signo_de(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The shorter arc from `desde` to `hasta`, in -180..180.
double arco(double desde, double hasta) {
    // From 350 to 10 the plain difference is -340 and the result 20. One correction is enough
    // while both longitudes lie within a turn of each other.
    double d = hasta - desde;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void marcas(const MiembroAnillo& m, platform::Surface& s, Destino d, const GeometriaCarta& g, double lon, int dir,
            double r1) {
    const bool papel = en_papel(d);
    const double u = papel ? g.unidad : 1;
    // With dir 1 this is 180 - lon - giro_carta, with dir -1 it is 180 + lon + giro_carta, so one
    // formula serves both senses of the wheel.
    const double a = (180 - dir * lon - dir * g.giro_carta) / g.grados_por_radian;
    const double cs = std::cos(a), sn = std::sin(a);
    std::optional<platform::Color> color;
    if (papel) {
        s.set_draw_width(1);
        color = platform::Color(settings::ajustes_colores().color_negro);
        s.set_fore_color(*color);
    }
    const auto raya = [&](double desde, double hasta) {
        if (m.marcas_enteras) {
            s.line(std::floor(desde * cs + g.centro_x), std::floor(desde * sn + g.centro_y),
                   std::floor(hasta * cs + g.centro_x), std::floor(hasta * sn + g.centro_y), color);
            return;
        }
        s.line(g.centro_x + desde * cs, g.centro_y + desde * sn, g.centro_x + hasta * cs,
               g.centro_y + hasta * sn, color);
    };
    // Returns before the three usual ticks, so marca_dentro and marca_carta have no effect on such
    // a ring.
    if (m.marca_unica) {
        const double medio = m.marca_fuera * (papel ? g.escala_x : 1);
        raya(r1 - medio, r1 + medio);
        return;
    }
    raya(g.radio_signos - m.marca_fuera * u, g.radio_signos + m.marca_fuera * u);
    if (m.marca_carta) raya(g.radio_carta - m.marca_fuera * u, g.radio_carta + m.marca_fuera * u);
    raya(g.radio_aspectos, g.radio_aspectos - m.marca_dentro * u);
}

} // namespace

LimitesAnillo limites_anillo(const MiembroAnillo& m, double r1, double r2, double r3) {
    // For r1 = 200, r2 = 260, r3 = 230 and the default member: step 2, gap 18.2, limit 250. The
    // step is rounded down, so r2 must be at least 1 / paso; a step of 0 would leave a crowded
    // glyph standing still until its attempts run out.
    return {std::floor(r2 * m.paso), (r2 - r1) / m.divisor, r2 - (r3 - r1) / 3};
}

int coloca_punto(const MiembroAnillo& m, platform::Surface& s, Destino d, const GeometriaCarta& g,
                 const double* posiciones, LugaresGlifos& lugares, double r1, double r2, double r3, int k, int dir) {
    const auto& cuerpos = settings::ajustes_orbes().tabla_cuerpos;
    const double lambda = posiciones[k];
    const platform::Color negro = platform::Color(settings::ajustes_colores().color_negro);

    if (m.exterior) s.set_fore_color(negro);
    marcas(m, s, d, g, lambda, dir, r1);

    // References into the caller's store: each change in the search below is at once the recorded
    // place, and no copying back is needed at the end.
    double& rk = lugares.radio[k];
    double& lk = lugares.longitud[k];
    rk = m.inicio * r3;
    lk = lambda;
    const LimitesAnillo lim = limites_anillo(m, r1, r2, r3);
    const double paso = lim.paso, hueco = lim.hueco, limite = lim.limite;
    // The crowding and the glyph's place in the true pi's degrees.
    const double gpr = 180 / pi_glifos;
    int intentos = 0;

    for (int j = 1; j < k;) {
        // A point that is switched off was not placed on this wheel, so its entry in lugares must
        // not push others away.
        if (cuerpos[j][0] == 0) {
            ++j;
            continue;
        }
        double d = 0;
        // Measured once for each j: the inner loop changes lk only just before it breaks off, and
        // the next round measures again.
        engine::distancia_angular(lugares.longitud[j], lk, d);
        const double dr = d / gpr;
        bool de_nuevo = false;
        while (true) {
            const double rj = lugares.radio[j];
            // Distance between the two centres, with glyph j laid on the axis. With the bounds 2,
            // 18.2 and 250, both glyphs at 230 and 3 degrees apart are 12 units from each other;
            // seven steps take this one to 244, where 18.7 is enough.
            const double dist = std::hypot(rk * std::cos(dr) - rj, rk * std::sin(dr));
            if (dist >= hueco) break;
            // The count runs over all earlier points together and is what guarantees an end. Once
            // it is spent, each remaining crowded point adds one more and is passed over, and the
            // glyph keeps the place it has reached.
            if (++intentos > m.intentos) break;
            rk += paso;
            // With lk at 1 and the other glyph at 359 the arc is -2, which sends this glyph on to
            // 3; the plain difference is 358, which sends it to -1.
            const double lado =
                m.lado_directo ? signo_de(lugares.longitud[j] - lk) : signo_de(arco(lk, lugares.longitud[j]));
            if (rk > limite) {
                // The band is full here: step away from the glyph in the way.
                lk -= 2 * lado;
                rk = r3;
                de_nuevo = true;
                break;
            }
            if (std::fabs(lk - lambda) > 10) {
                // Too far from its own tick already: back towards it.
                lk += 2 * lado;
                rk = r3;
                de_nuevo = true;
                break;
            }
        }
        // A sideways move may bring the glyph near one already passed, so the check starts again
        // at point 1; after a climb alone it goes on to the next point.
        j = de_nuevo ? 1 : j + 1;
    }
    // Brought back into 0..360 only now, because the search compares lk with lambda directly: from
    // 1 to -1 is 2 degrees, but to 359 it would count as 358 and trip the 10-degree test.
    if (lk > 360) lk -= 360;
    if (lk < 0) lk += 360;

    const int codigo = int(cuerpos[k][1]);
    // A body without a glyph keeps its place in lugares all the same, so later points still make
    // room for it.
    if (m.glifo_por_punto || (codigo != m.sin_glifo[0] && codigo != m.sin_glifo[1])) {
        const double a = (180 - dir * lk - dir * g.giro_carta) / gpr;
        double x = std::floor(rk * std::cos(a) + g.centro_x), y = std::floor(rk * std::sin(a) + g.centro_y);
        double angulo = 0, tam_x = m.factor_x * (m.glifo_de_alto ? g.escala_y : g.escala_x);
        dibuja_glifo(s, d, x, y, angulo, m.glifo_por_punto ? glifo_cuerpo(k) : glifo_cuerpo(codigo), tam_x,
                     m.factor_y * g.escala_y);
    }
    if (en_papel(d)) s.set_draw_width(1);
    if (m.exterior) s.set_fore_color(negro);
    return intentos;
}

void lugar_glifo_natal(const double* posiciones, LugaresGlifos& lugares, int k) {
    lugares.radio[k] = 10;
    lugares.longitud[k] = posiciones[k];
    for (int j = 1; j < k; ++j) {
        // The plain difference suits a straight column, where 359 and 1 lie at opposite ends.
        // Points at 100, 104 and 103 go to 100, 106 and 103 at steps 10, 25 and 40: the third
        // moves to 105 because of the first and back because of the second. Entries of all points
        // before k are read, switched on or not.
        if (std::fabs(lugares.longitud[j] - lugares.longitud[k]) < 10) {
            lugares.longitud[k] -= 2 * signo_de(lugares.longitud[j] - lugares.longitud[k]);
            lugares.radio[k] += 15;
        }
    }
}

void coloca_glifo_natal(platform::Surface& caja, const double* posiciones, LugaresGlifos& lugares, int k,
                        double escala, double escala_x, double escala_y) {
    platform::Surface* s = &caja;
    s->set_draw_width(1);
    lugar_glifo_natal(posiciones, lugares, k);
    const int codigo = int(settings::ajustes_orbes().tabla_cuerpos[k][1]);
    // Leaves only after the place is recorded, so these two codes still move later points aside.
    if (codigo == 13 || codigo == 14) return;
    // Longitude grows upwards from 10 escala_y above the bottom edge: with H = 600, escala_y = 1
    // and escala = 1.5, a point at 100 stands at 600 - 10 - 150 = 440.
    const double H = s->scale_height();
    // The steps across grow with the glyphs: a glyph as wide as the scale
    // makes it stays inside the box, which is 40 times escala_x wide.
    double x = lugares.radio[k] * escala_x, y = H - 10 * escala_y - escala * lugares.longitud[k], angulo = 0;
    double tam_x = 1.3 * escala_x;
    dibuja_glifo(caja, Destino::imagen, x, y, angulo, glifo_cuerpo(codigo), tam_x, 1.3 * escala_y);
}

} // namespace vt::drawing

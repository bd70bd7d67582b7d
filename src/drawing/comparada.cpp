#include "drawing/comparada.hpp"

#include "drawing/anillo_planetas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vt::drawing {
namespace {

using platform::Color;
using platform::Surface;

constexpr int kMaxPuntos = 60;

struct Miembro {
    bool papel = false;
    double factor_signo_y = 3;      // sign glyph height, times escala_y
    double marca_signos_10 = 0;     // inner end of the ten-degree tick on the signs circle
};

const Miembro kVentana{false, 3, 0};
const Miembro kPapel{true, 1.8, -2};

double gpr() { return contexto().grados_por_radian; }

void radial(Surface& s, const GeometriaCarta& g, double angulo, double desde, double hasta,
            const std::optional<Color>& c) {
    const double a = angulo / gpr();
    s.line(g.centro_x + desde * std::cos(a), g.centro_y + desde * std::sin(a),
           g.centro_x + hasta * std::cos(a), g.centro_y + hasta * std::sin(a), c);
}

void zodiaco(const Miembro& m, Surface& s, const GeometriaCarta& g, std::optional<Color> c) {
    for (int i = 1; i <= 12; ++i) {
        radial(s, g, angulo_dibujo(g, 30.0 * (i - 3)), g.radio_signos, g.radio_carta, c);
        const double gr = 165 + 30 * i + g.giro_carta;
        const double rg = g.radio_signos + 0.09 * g.radio_carta;
        double x = g.centro_x + std::floor(rg * std::cos(gr / gpr()));
        double y = g.centro_y - std::floor(rg * std::sin(gr / gpr()));
        double giro = 90 - gr, tam_x = 3 * g.escala_x;
        s.set_draw_width(1);
        if (m.papel) pr_dibuja_glifo(x, y, giro, i, tam_x, m.factor_signo_y * g.escala_y);
        else dibuja_glifo(x, y, giro, i, tam_x, m.factor_signo_y * g.escala_y);
        s.set_draw_width(1);
    }
}

void graduacion(const Miembro& m, Surface& s, const GeometriaCarta& g, const std::optional<Color>& c) {
    const double u = g.unidad;
    for (int k = 1; k <= 360; ++k) {
        const double a = angulo_dibujo(g, k);
        const double ra = g.radio_aspectos, rs = g.radio_signos;
        if (k % 10 == 0) {
            radial(s, g, a, ra - 2 * u, ra + 4 * u, c);
            radial(s, g, a, rs + m.marca_signos_10 * u, rs + 5 * u, c);
        } else if (k % 5 == 0) {
            radial(s, g, a, ra - 1 * u, ra + 3 * u, c);
            radial(s, g, a, rs - 1 * u, rs + 4 * u, c);
        } else {
            radial(s, g, a, ra, ra + 2 * u, c);
            radial(s, g, a, rs, rs + 3 * u, c);
        }
    }
}

// One chart's house lines from `desde` to `hasta`, numbers just inside `hasta`.
void casas(Surface& s, const GeometriaCarta& g, const double* cusp, double desde, double hasta) {
    const auto& a = settings::ajustes();
    const Color fuego = Color(a.color_fuego), negro = Color(a.color_negro);
    for (int h = 1; h <= 12; ++h) {
        const double ang = angulo_dibujo(g, cusp[h]);
        radial(s, g, ang, desde, hasta, h == 1 || h == 4 || h == 7 || h == 10 ? fuego : negro);
        s.set_font_name(a.fuente_texto);
        s.set_font_size(8);
        s.set_font_bold(false);
        const double F = s.font_size();
        const double rn = hasta - g.escala_x * F;
        s.move_to(g.centro_x + rn * std::cos((ang - 4) / gpr()) - g.escala_x * F / 2,
                  g.centro_y + rn * std::sin((ang - 4) / gpr()) - g.escala_x * F / 2);
        s.set_fore_color(negro);
        s.print_continue(std::to_string(h));
    }
}

void rueda(const Miembro& m, Surface& s, const GeometriaCarta& g, double orbe) {
    const auto& a = settings::ajustes();
    auto& e = carta();
    instala(g);
    const std::optional<Color> color =
        m.papel ? std::optional<Color>(Color(a.color_negro)) : std::nullopt;

    s.set_draw_width(1);
    for (double r : {g.radio_centro, g.radio_aspectos, g.radio_medio, g.radio_signos, g.radio_carta})
        s.circle(g.centro_x, g.centro_y, r, color);
    if (!m.papel) s.set_draw_style(platform::DrawStyle::Solid);

    zodiaco(m, s, g, color);
    graduacion(m, s, g, color);
    casas(s, g, e.cuspides, g.radio_aspectos, g.radio_medio);
    casas(s, g, e.cuspides_2, g.radio_medio, g.radio_signos);

    const int n = std::min(a.n_cuerpos, kMaxPuntos);
    const auto encendido = [&](int i) { return a.tabla_cuerpos_sinastria[i][0] == 1; };
    for (int i = 1; i <= n; ++i) {
        if (!encendido(i)) continue;
        if (m.papel) pr_coloca_planetas(g.radio_aspectos, g.radio_medio, g.radio_planetas, i, 1);
        else coloca_planetas(g.radio_aspectos, g.radio_medio, g.radio_planetas, i, 1);
    }
    if (m.papel) pr_traza_aspectos_comparada(a.cadena_vacia, e.pos_planetas, e.planetas_2, orbe);
    else traza_aspectos_comparada(a.cadena_vacia, e.pos_planetas, e.planetas_2, orbe);
    for (int i = 1; i <= n; ++i) {
        if (!encendido(i)) continue;
        if (m.papel) pr_coloca_planetas_2(g.radio_medio, g.radio_signos, g.radio_planetas_2, i, 1);
        else coloca_planetas_2(g.radio_medio, g.radio_signos, g.radio_planetas_2, i, 1);
    }
}

} // namespace

GeometriaCarta grafica_comparada(const GeometriaCarta& marco, double orbe) {
    auto& c = contexto();
    const GeometriaCarta g = anillos_comparada(marco, carta().cuspides[1]);
    Surface* s = c.superficie;
    if (s) s->clear();
    c.pi_dibujo = g.pi_dibujo;
    c.grados_por_radian = g.grados_por_radian;
    if (c.rotulo_orbe) c.rotulo_orbe("Orb = " + text::str_single(orbe));
    if (!s) {
        instala(g);
        return g;
    }
    rueda(kVentana, *s, g, orbe);
    pie_pagina();
    return g;
}

GeometriaCarta pr_grafica_comparada(double orbe) {
    Surface& s = platform::superficie_impresion();
    const GeometriaCarta g = pagina_comparada(s.scale_width(), s.scale_height(), carta().cuspides[1]);
    rueda(kPapel, s, g, orbe);
    return g;
}

} // namespace vt::drawing

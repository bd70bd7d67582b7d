#include "drawing/rueda_radix.hpp"

#include "drawing/anillo_anios.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/zonas_casas.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado.hpp"

#include <cmath>
#include <exception>
#include <optional>

namespace vt::drawing {
namespace {

using platform::Color;
using platform::Surface;

const std::string kCompuesta = "Composite Radix Chart";

// What the window and the pages do differently.
struct Miembro {
    bool papel = false;
    double tam_rotulo = 12;       // font size of the cusp labels
    double rho = 1.6;             // label radius: R + rho * escala_x * S
    double kx = 0.5;              // label's left shift, times escala_x * S
    double marca_signos_10 = 0;   // inner end of the ten-degree tick on the signs circle
    double marca_cuspide = 25;    // length of the cusp mark outside R
};

const Miembro kVentana{false, 12, 1.6, 0.5, 0, 25};
const Miembro kPapel{true, 15, 1.4, 0.3, -2, 23};

// The window goes on past a failing step; on paper the failure reaches the command.
template <class F>
void paso(const Miembro& m, F&& f) {
    if (m.papel) {
        f();
        return;
    }
    try {
        f();
    } catch (const std::exception&) {
    }
}

double gpr() { return contexto().grados_por_radian; }

struct Trazo {
    Surface& s;
    std::optional<Color> color;  // none: the window's fore colour
    const GeometriaCarta& g;

    void radial(double angulo, double desde, double hasta, std::optional<Color> c) const {
        const double a = angulo / gpr();
        const double cs = std::cos(a), sn = std::sin(a);
        s.line(g.centro_x + desde * cs, g.centro_y + desde * sn, g.centro_x + hasta * cs,
               g.centro_y + hasta * sn, c);
    }
    void radial(double angulo, double desde, double hasta) const { radial(angulo, desde, hasta, color); }
};

void circulos(const Trazo& t) {
    const auto& op = settings::ajustes().opciones_dibujo;
    const auto& g = t.g;
    t.s.circle(g.centro_x, g.centro_y, g.radio_centro, t.color);
    if (op[0] == 1) t.s.circle(g.centro_x, g.centro_y, g.radio_aspectos, t.color);
    if (op[1] == 1) t.s.circle(g.centro_x, g.centro_y, g.radio_signos, t.color);
    if (op[2] == 1) t.s.circle(g.centro_x, g.centro_y, g.radio_carta, t.color);
}

void zodiaco(const Miembro& m, const Trazo& t) {
    const auto& g = t.g;
    for (int i = 1; i <= 12; ++i) {
        t.radial(270 - (30 * i + g.giro_carta), g.radio_signos, g.radio_carta);
        const double theta = 165 + 30 * i + g.giro_carta;
        const double rg = g.radio_signos + 0.12 * g.radio_carta;
        double x = g.centro_x + std::floor(rg * std::cos(theta / gpr()));
        double y = g.centro_y - std::floor(rg * std::sin(theta / gpr()));
        double giro = 90 - theta, tam_x = 3.5 * g.escala_x;
        if (m.papel) pr_dibuja_glifo(x, y, giro, i, tam_x, 2.9 * g.escala_y);
        else dibuja_glifo(x, y, giro, i, tam_x, 2.9 * g.escala_y);
        t.s.set_draw_width(1);
    }
}

void graduacion(const Miembro& m, const Trazo& t) {
    const auto& op = settings::ajustes().opciones_dibujo;
    const auto& g = t.g;
    const double u = g.unidad;
    for (int d = 1; d <= 360; ++d) {
        const double a = 180 - (d + g.giro_carta);
        const bool diez = d % 10 == 0, cinco = d % 5 == 0;
        if (op[3] == 1) {
            const double r = g.radio_aspectos;
            if (diez) t.radial(a, r - 2 * u, r + 4 * u);
            else if (cinco) t.radial(a, r - 1 * u, r + 3 * u);
            else t.radial(a, r, r + 2 * u);
        }
        if (op[4] == 1) {
            const double r = g.radio_signos;
            if (diez) t.radial(a, r + m.marca_signos_10 * u, r + 5 * u);
            else if (cinco) t.radial(a, r - 1 * u, r + 4 * u);
            else t.radial(a, r, r + 3 * u);
        }
        if (op[5] == 1) {
            const double r = g.radio_carta;
            if (diez) t.radial(a, r - 2 * u, r + 5 * u);
            else if (cinco) t.radial(a, r - 1 * u, r + 4 * u);
            else t.radial(a, r, r + 3 * u);
        }
    }
}

// The axis terminal of cusps 1, 4, 7 and 10: code, rotation from a, factors.
void terminal_eje(const Miembro& m, const GeometriaCarta& g, int h, double a, double r) {
    int codigo = 0;
    double giro = 0, fx = 0, fy = 0;
    switch (h) {
    case 1: codigo = 9; giro = a + 180; fx = 2; fy = 6; break;
    case 4: codigo = 10; giro = a - 90; fx = 5; fy = 3; break;
    case 7: codigo = 11; giro = a; fx = 2; fy = 6; break;
    case 10: codigo = 12; giro = a - 270; fx = 5; fy = 3; break;
    default: return;
    }
    double x = g.centro_x + r * std::cos(a / gpr());
    double y = g.centro_y + r * std::sin(a / gpr());
    double tam_x = fx * g.escala_x;
    if (m.papel) pr_dibuja_glifo(x, y, giro, codigo, tam_x, fy * g.escala_y);
    else dibuja_glifo(x, y, giro, codigo, tam_x, fy * g.escala_y);
}

void casas(const Miembro& m, const Trazo& t) {
    const auto& a = settings::ajustes();
    const auto& g = t.g;
    const Color fuego = Color(a.color_fuego), negro = Color(a.color_negro);
    const char* const ejes[13] = {"", "AC", "", "", "IC", "", "", "DC", "", "", "MC", "", ""};
    for (int h = 1; h <= 12; ++h) {
        const double ang = 180 - carta().cuspides[h] - g.giro_carta;
        const bool eje = h == 1 || h == 4 || h == 7 || h == 10;
        const double fin = g.radio_carta + m.marca_cuspide * g.unidad;
        t.radial(ang, g.radio_carta, fin, eje ? fuego : negro);

        t.s.set_font_name(a.fuente_texto);
        t.s.set_font_bold(false);
        t.s.set_font_size(m.tam_rotulo);
        const double S = t.s.font_size();
        const double rho = g.radio_carta + m.rho * g.escala_x * S;
        const double x = g.centro_x + rho * std::cos((ang - 4) / gpr()) - m.kx * g.escala_x * S;
        const double y = g.centro_y + rho * std::sin((ang - 4) / gpr()) - 0.5 * g.escala_x * S;
        if (eje && a.opciones_dibujo[6] == 1) terminal_eje(m, g, h, ang, fin);
        t.s.set_fore_color(eje ? fuego : negro);
        t.s.move_to(x, y);
        t.s.print_continue(eje ? std::string(ejes[h]) : std::to_string(h));
    }
}

bool con_zonas() {
    const auto& titulo = contexto().titulo_activo;
    const std::string caption = titulo ? titulo() : std::string();
    return aspectos().modo_huber == "S" && caption.substr(0, kCompuesta.size()) != kCompuesta;
}

void puntos(const Miembro& m, const GeometriaCarta& g) {
    const auto& a = settings::ajustes();
    const int n = fija_num_puntos();
    for (int i = 1; i <= n; ++i) {
        if (a.tabla_cuerpos[i][0] != 1) continue;
        if (m.papel) pr_coloca_planetas(g.radio_aspectos, g.radio_signos, g.radio_planetas, i, 1);
        else coloca_planetas(g.radio_aspectos, g.radio_signos, g.radio_planetas, i, 1);
    }
}

void pregunta_horaria(Surface& s, double u) {
    const std::string cabeza = text::to_upper(carta().encabezado_carta.substr(0, 7));
    if (cabeza != "HORARY ") return;
    std::string evento = engine::sujeto().nombre_evento;
    const auto a = evento.find_first_not_of(' ');
    evento = a == std::string::npos ? "" : evento.substr(a, evento.find_last_not_of(' ') - a + 1);
    s.set_font_size(9);
    s.move_to(10 * u, 420 * u);
    s.print("Question:");
    s.move_to(10 * u, 430 * u);
    s.print(evento);
}

// Steps 3 onwards, common to the three members.
void rueda(const Miembro& m, Surface& s, const GeometriaCarta& g) {
    const auto& a = settings::ajustes();
    instala(g);
    s.set_draw_width(1);
    s.set_draw_style(platform::DrawStyle::Solid);
    const Trazo t{s, m.papel ? std::optional<Color>(Color(a.color_negro)) : std::nullopt, g};

    paso(m, [&] { circulos(t); });
    paso(m, [&] { zodiaco(m, t); });
    paso(m, [&] { graduacion(m, t); });
    paso(m, [&] { casas(m, t); });
    if (con_zonas()) paso(m, [&] { m.papel ? pr_zonas_casas() : zonas_casas(); });
    paso(m, [&] {
        if (m.papel) pr_traza_aspectos(a.cadena_vacia, carta().pos_planetas);
        else traza_aspectos(a.cadena_vacia, carta().pos_planetas);
    });
    paso(m, [&] { puntos(m, g); });
    if (!m.papel) paso(m, [&] { tabla_posiciones(); });
    if (aspectos().modo_huber == "S" && carta().muestra_anios == "S")
        paso(m, [&] { m.papel ? pr_numeros_casas() : numeros_casas(); });
    if (m.papel) pregunta_horaria(s, g.unidad);
    else paso(m, [&] { pie_pagina(); });
}

GeometriaCarta en_papel(GeometriaCarta (*pagina)(double, double, double)) {
    Surface& s = platform::superficie_impresion();
    s.set_font_italic(false);
    const GeometriaCarta g = pagina(s.scale_width(), s.scale_height(), carta().cuspides[1]);
    rueda(kPapel, s, g);
    return g;
}

} // namespace

GeometriaCarta grafica_radix(const GeometriaCarta& marco) {
    auto& c = contexto();
    const GeometriaCarta g = anillos_radix(marco, carta().cuspides[1]);
    Surface* s = c.superficie;
    if (s && c.coloca_rotulo_orbes) c.coloca_rotulo_orbes(0.85 * s->scale_width());
    c.pi_dibujo = g.pi_dibujo;
    c.grados_por_radian = g.grados_por_radian;
    if (!s) {
        instala(g);
        return g;
    }
    s->clear();
    paso(kVentana, [] { firma_metodo(); });
    rueda(kVentana, *s, g);
    return g;
}

GeometriaCarta pr_grafica_radix_vertical() { return en_papel(pagina_vertical); }
GeometriaCarta pr_grafica_radix() { return en_papel(pagina_apaisada); }

} // namespace vt::drawing

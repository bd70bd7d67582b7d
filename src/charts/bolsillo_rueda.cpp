#include "charts/bolsillo_rueda.hpp"

#include "charts/bolsillo_anillo.hpp"
#include "charts/bolsillo_anios.hpp"
#include "charts/bolsillo_disposicion.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "drawing/zonas_casas.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "settings/estado.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vt::charts {
namespace {

using platform::Color;
using platform::Surface;

// What the print twin does differently.
struct Miembro {
    bool papel;
    double factor_planetas;  // radio_planetas = Int(R * factor * razon_planetas)
    double rho_signo;        // glyph radius: radio_signos + rho * R
    double tam_signo_x, tam_signo_y;
    double tam_rotulo;       // font of the cusp labels
    double rho_rotulo, kx_rotulo, ky_rotulo;
};

const Miembro kVentana{false, 1.01, 0.125, 6.5, 2.5, 8, 1.5, 0.6, 0.6};
const Miembro kPapel{true, 1.0, 0.12, 8, 2.0, 10, 1.2, 0.4, 0.5};

bool opcion(int i) { return settings::ajustes().opciones_dibujo[i] == 1; }

void radial(Surface& s, double angulo, double desde, double hasta, const std::optional<Color>& c = {}) {
    const auto& k = drawing::contexto();
    const double a = angulo / k.grados_por_radian;
    s.line(k.centro_x + desde * std::cos(a), k.centro_y + desde * std::sin(a),
           k.centro_x + hasta * std::cos(a), k.centro_y + hasta * std::sin(a), c);
}

void glifo(bool papel, double x, double y, double giro, int codigo, double tx, double ty) {
    if (papel) drawing::pr_dibuja_glifo(x, y, giro, codigo, tx, ty);
    else drawing::dibuja_glifo(x, y, giro, codigo, tx, ty);
}

void circulos(const Miembro& m, Surface& s) {
    const auto& k = drawing::contexto();
    const Color negro = Color(settings::ajustes().color_negro);
    const double radios[4] = {k.radio_centro, k.radio_aspectos, k.radio_signos, k.radio_carta};
    const bool si[4] = {true, opcion(0), opcion(1), opcion(2)};
    for (int j = 0; j < 4; ++j) {
        const int i = m.papel ? 3 - j : j;
        if (si[i]) s.circle(k.centro_x, k.centro_y, radios[i], negro);
    }
}

void linea_signo(Surface& s, int i) {
    const auto& k = drawing::contexto();
    radial(s, 270 - (30 * i + k.giro_carta), k.radio_signos, k.radio_carta);
}

void glifo_signo(const Miembro& m, Surface& s, int i) {
    const auto& k = drawing::contexto();
    const double phi = 165 + 30 * i + k.giro_carta;
    const double rho = k.radio_signos + m.rho_signo * k.radio_carta;
    const double gpr = k.grados_por_radian;
    const double x = k.centro_x + std::floor(rho * std::cos(phi / gpr));
    const double y = k.centro_y - std::floor(rho * std::sin(phi / gpr));
    if (!m.papel) s.set_draw_width(2);
    glifo(m.papel, x, y, 90 - phi, i, k.escala_x * m.tam_signo_x, k.escala_y * m.tam_signo_y);
    if (!m.papel) s.set_draw_width(1);
}

void signos(const Miembro& m, Surface& s) {
    if (m.papel) {
        s.set_font_name(settings::ajustes().fuente_texto);
        s.set_font_size(9);
        for (int i = 1; i <= 12; ++i) glifo_signo(m, s, i);
        for (int i = 1; i <= 12; ++i) linea_signo(s, i);
        return;
    }
    for (int i = 1; i <= 12; ++i) {
        linea_signo(s, i);
        glifo_signo(m, s, i);
    }
}

void graduacion(const Miembro& m, Surface& s) {
    const auto& k = drawing::contexto();
    const double u = m.papel ? k.unidad_impresion : 1;
    const std::optional<Color> c =
        m.papel ? std::optional<Color>(Color(settings::ajustes().color_negro)) : std::nullopt;
    for (int d = 1; d <= 360; ++d) {
        const double a = 180 - (d + k.giro_carta);
        const int clase = d % 10 == 0 ? 10 : d % 5 == 0 ? 5 : 1;
        if (opcion(3)) {
            const double r = k.radio_aspectos;
            if (clase == 10) radial(s, a, r - 2 * u, r + 4 * u, c);
            else if (clase == 5) radial(s, a, r - 1 * u, r + 3 * u, c);
            else radial(s, a, r, r + 2 * u, c);
        }
        if (opcion(4)) {
            const double r = k.radio_signos;
            if (clase == 10) radial(s, a, m.papel ? r - 2 * u : r, r + 5 * u, c);
            else if (clase == 5) radial(s, a, r - 1 * u, r + 4 * u, c);
            else radial(s, a, r, r + 3 * u, c);
        }
        if (opcion(5)) {
            const double r = k.radio_carta;
            if (clase == 10) radial(s, a, r - 2 * u, r + 5 * u, c);
            else if (clase == 5) radial(s, a, r - 1 * u, r + 4 * u, c);
            else radial(s, a, r, r + 3 * u, c);
        }
    }
}

void casas(const Miembro& m, Surface& s) {
    const auto& k = drawing::contexto();
    const auto& a = settings::ajustes();
    const Color fuego = Color(a.color_fuego), negro = Color(a.color_negro);
    const double R = k.radio_carta, gpr = k.grados_por_radian;
    const double fin = m.papel ? R + k.escala_x * 80 : R + 22;
    struct Eje {
        int codigo;
        double giro;
        double fx;
        const char* rotulo;
    };
    for (int i = 1; i <= 12; ++i) {
        const double th = 180 - drawing::carta().cuspides[i] - k.giro_carta;
        const bool eje = i == 1 || i == 4 || i == 7 || i == 10;
        radial(s, th, R, fin, eje ? fuego : negro);
        s.set_font_name(a.fuente_texto);
        s.set_font_bold(false);
        s.set_font_size(m.tam_rotulo);
        const double F = s.font_size();
        const double rho = R + k.escala_y * (F * m.rho_rotulo);
        const double x = k.centro_x + rho * std::cos((th - 4.51) / gpr) - k.escala_y * (F * m.kx_rotulo);
        const double y = k.centro_y + rho * std::sin((th - 4.51) / gpr) - k.escala_y * (F * m.ky_rotulo);
        if (eje) {
            const Eje e = i == 1   ? Eje{9, th + 180, 4, "AC"}
                          : i == 4 ? Eje{10, th - 90, 8, "IC"}
                          : i == 7 ? Eje{11, th, 4, "DC"}
                                   : Eje{12, th - 270, 8, "MC"};
            if (opcion(6)) {
                glifo(m.papel, k.centro_x + fin * std::cos(th / gpr), k.centro_y + fin * std::sin(th / gpr),
                      e.giro, e.codigo, k.escala_x * e.fx, k.escala_y * 1.8);
            }
            s.set_fore_color(fuego);
            s.move_to(x, y);
            s.print_continue(e.rotulo);
        } else {
            s.set_fore_color(0);
            s.move_to(x, y);
            s.print_continue(std::to_string(i));
        }
    }
}

void rueda(const Miembro& m, Surface& s) {
    auto& k = drawing::contexto();
    const auto& a = settings::ajustes();
    auto& e = drawing::carta();
    if (!m.papel) {
        s.clear();
        s.set_draw_style(platform::DrawStyle::Solid);
    }
    k.pi_dibujo = 3.141597;
    k.grados_por_radian = 180 / k.pi_dibujo;
    const double R = k.radio_carta;
    k.radio_centro = std::floor(R * 0.09);
    k.radio_aspectos = std::floor(R * a.razon_aspectos);
    k.radio_planetas = std::floor(R * (m.factor_planetas * a.razon_planetas));
    k.radio_signos = std::floor(R * a.razon_signos);
    k.giro_carta = -e.cuspides[1];
    s.set_draw_width(1);
    s.set_draw_style(platform::DrawStyle::Solid);

    circulos(m, s);
    signos(m, s);
    graduacion(m, s);
    casas(m, s);
    if (m.papel) drawing::pr_zonas_casas();
    else drawing::zonas_casas();
    k.presentacion_multiple.assign(1, 'S');
    if (m.papel) drawing::pr_traza_aspectos(a.cadena_vacia, e.pos_planetas);
    else drawing::traza_aspectos(a.cadena_vacia, e.pos_planetas);
    // The aspect search may cut its own count to the Huber points; the page
    // places every point it lists.
    const int n = std::min(bolsillo().n_puntos, 60);
    for (int i = 1; i <= n; ++i) {
        if (a.tabla_cuerpos[i][0] != 1) continue;
        if (m.papel) pr_planetas_rp(k.radio_aspectos, k.radio_signos, k.radio_planetas, i, 1);
        else planetas_rp(k.radio_aspectos, k.radio_signos, k.radio_planetas, i, 1);
    }
    if (e.muestra_anios == "S") {
        if (m.papel) pr_graf_anios_nat();
        else graf_anios_nat();
    }
}

} // namespace

void grafica_rp() {
    if (Surface* s = drawing::contexto().superficie) rueda(kVentana, *s);
}

void pr_grafica_rp() { rueda(kPapel, platform::superficie_impresion()); }

} // namespace vt::charts

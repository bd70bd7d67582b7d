// Glyph drawing, one routine for the three members. What the members do
// differently is gathered in Miembro; the steps are those of every call:
// prepare the target, choose the glyph colour, then draw the glyph as a
// figure (bodies), a symbol-font character (signs) or a map polyline.
#include "drawing/glifos.hpp"

#include <cmath>

#include "drawing/aspectos.hpp"
#include "drawing/glifos_codigos.hpp"
#include "drawing/glifos_figuras.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::drawing {

namespace {

using vt::platform::Color;
using vt::platform::Surface;

constexpr Color kBlancoGlifo = vt::platform::rgb(255, 255, 255);
constexpr double kPiSigno = pi_rueda;    // pi of the sign placement

struct Fallo {};

struct Miembro {
    Surface* s = nullptr;
    bool ventana = false;    // dibuja_glifo: also whitens color_trazo before a sign
    bool impresion = false;  // the print member: a failing step is skipped
    bool previa = false;     // the print member on the preview canvas
};

// Runs one step; a failure ends the call on the window members and is passed
// over on the print member.
template <class F>
void paso(const Miembro& m, F&& f) {
    try {
        f();
    } catch (const Fallo&) {
        if (!m.impresion) throw;
    }
}

Color color_de(long c) { return static_cast<Color>(c); }

Color paleta(double numero) {
    const auto& a = vt::settings::ajustes_colores();
    if (!(numero >= 0 && numero <= 60)) throw Fallo{};
    return color_de(a.paleta_colores[static_cast<int>(std::nearbyint(numero))]);
}

double fila_cuerpo(int codigo) {
    if (codigo - 31 > 60) throw Fallo{};
    return vt::settings::ajustes_orbes().tabla_cuerpos[codigo - 31][2];
}

void signo(const Miembro& m, double& x, double& y, double& angulo, int codigo, double tam_x) {
    const auto& a = vt::settings::ajustes_colores();
    const auto& perfil = vt::settings::ajustes_perfil();
    const auto& fuentes = vt::settings::ajustes_fuentes();
    Surface& s = *m.s;
    switch (codigo) {
    case 1: case 5: case 9: s.set_fore_color(color_de(a.color_fuego)); break;
    case 2: case 6: case 10: s.set_fore_color(color_de(a.color_tierra)); break;
    case 3: case 7: case 11: s.set_fore_color(color_de(a.color_aire)); break;
    case 4: case 8: case 12: s.set_fore_color(color_de(a.color_agua)); break;
    default: break;
    }
    const bool contorno = m.impresion ? perfil.contorno_impresion : perfil.contorno_pantalla;
    const int caracter = caracter_signo(codigo, contorno);

    const double G = 180 / kPiSigno;
    angulo = 360 - angulo;

    const double T = s.twips_per_pixel_y();
    const double n = m.impresion ? std::floor(tam_x / 2.2) : (T / 15) * std::floor(15 * tam_x / 2);
    const double K = m.impresion ? 0.37 : (T == 15 ? 0.35 : 0.48);
    double dx = 0, dy = 0;
    paso(m, [&] {
        // A cell of 0 has no direction (0 / 0).
        if (n == 0) throw Fallo{};
        const double d = K * std::sqrt(n * n + (0.85 * n) * (0.85 * n)) / 2;
        const double beta = angulo - G * std::atan(n / (0.85 * n));
        dx = d * std::cos(beta / G);
        dy = d * std::sin(beta / G);
    });
    if (m.impresion) {
        x = (x - 57.6 * dx) / T;
        y = (y + 57.6 * dy) / T;
    } else {
        x = x - 3.84 * dx;
        y = y + 3.84 * dy;
    }
    s.new_line();
    paso(m, [&] {
        if (caracter < 0 || caracter > 255) throw Fallo{};
        vt::platform::DeviceFont f;
        f.face = fuentes.fuente_simbolos;
        f.height = -static_cast<int>(std::nearbyint(20 * n / T));
        f.escapement = static_cast<int>(std::nearbyint(10 * angulo));
        s.text_out_pixels(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)),
                          std::string(1, static_cast<char>(caracter)), f);
    });
    s.set_fore_color(color_de(a.color_negro));
}

void glifo_de_mapa(const Miembro& m, double x, double y, double angulo, int codigo, double tam_x,
                   double tam_y, Color color) {
    MapasGlifos& g = glifos();
    Surface& s = *m.s;
    if (codigo > 100) throw Fallo{};
    const double P = g.puntos_signos[codigo];
    const double C = g.codigos_signos[codigo];
    // Past the tables every step fails: the window members end, the print
    // member skips them all, which is the same as stopping there.
    auto dentro = [&](int i, int limite) {
        if (i <= limite) return true;
        if (!m.impresion) throw Fallo{};
        return false;
    };
    for (int p = 0; p <= P && dentro(p, 100); ++p) {
        g.puntos_glifo[p][1] = g.glifos_signos[codigo][p][1] * tam_x;
        g.puntos_glifo[p][2] = g.glifos_signos[codigo][p][2] * tam_y;
    }
    const double theta = angulo / grados_por_radian_mapas;
    for (int p = 0; p <= P && dentro(p, 200); ++p) {
        const double u = g.puntos_glifo[p][1], v = g.puntos_glifo[p][2];
        g.puntos_glifo_rot[p][1] = u * std::cos(theta) + v * std::sin(theta);
        g.puntos_glifo_rot[p][2] = -u * std::sin(theta) + v * std::cos(theta);
    }

    aspectos().color_trazo = kBlancoGlifo;
    s.set_draw_width(m.impresion && !m.previa ? 5 : 1);
    const auto& r = g.puntos_glifo_rot;
    // A move without a stroke: the print member marks it with a white dot.
    auto mueve = [&](double px, double py) {
        if (m.impresion) s.pset(px, py, kBlancoGlifo);
        else s.move_to(px, py);
    };
    if (m.impresion) mueve(x, y);
    mueve(x + r[1][1] - r[0][1], y - (r[1][2] - r[0][2]));
    if (!m.impresion) s.set_fill_style(vt::platform::FillStyle::Solid);
    for (int k = 1; k <= P - 1 && dentro(k + 1, 200); ++k) {
        const double tx = s.current_x() + (r[k + 1][1] - r[k][1]);
        const double ty = s.current_y() - (r[k + 1][2] - r[k][2]);
        if (C != 0 && k == C) mueve(tx, ty);
        else s.line_to(tx, ty, color);
    }
}

void dibuja(const Miembro& m, double& x, double& y, double& angulo, int codigo, double& tam_x, double tam_y) {
    const auto& a = vt::settings::ajustes_colores();
    const auto& orbes = vt::settings::ajustes_orbes();
    const auto& fuentes = vt::settings::ajustes_fuentes();
    const auto& perfil = vt::settings::ajustes_perfil();
    Surface& s = *m.s;
    try {
        s.set_fill_style(vt::platform::FillStyle::Transparent);
        s.set_fill_color(color_de(a.color_relleno));
        s.set_draw_style(vt::platform::DrawStyle::Solid);
        if (m.impresion) {
            const bool negrita = fuentes.planetas_negrita;
            s.set_draw_width(negrita ? (m.previa ? 3 : 5) : 1);
        } else if (codigo <= 12 && perfil.contorno_pantalla) {
            s.set_draw_width(1);
        }

        Color color = 0;
        if (codigo == 30) color = color_de(a.color_ip);
        if (codigo == 31) color = color_de(a.color_lp);
        if (es_terminal(codigo)) color = color_de(a.color_fuego);
        // The markers and marks have no angle: no row reaches them.
        if (const double angulo_codigo = angulo_glifo_aspecto(codigo); angulo_codigo >= 0) {
            for (int i = 1; i <= orbes.n_aspectos && i <= 18; ++i)
                if (orbes.tabla_aspectos[i][1] == angulo_codigo)
                    paso(m, [&] { color = paleta(orbes.tabla_aspectos[i][2]); });
        }
        if (codigo > 31 && !es_terminal(codigo)) {
            paso(m, [&] { color = paleta(fila_cuerpo(codigo)); });
            tam_x = tam_x * 0.95;
        }

        if (es_figura(codigo)) {
            dibuja_figura(s, codigo, x, y, tam_x, color, pi_glifos, fuentes.estilo_glifos);
            if (m.impresion) {
                if (codigo >= 48) s.move_to(x, y);
                s.set_draw_width(1);
            }
        } else if (es_signo(codigo)) {
            if (m.ventana) aspectos().color_trazo = kBlancoGlifo;
            signo(m, x, y, angulo, codigo, tam_x);
        } else {
            paso(m, [&] { glifo_de_mapa(m, x, y, angulo, codigo, tam_x, tam_y, color); });
        }
    } catch (const Fallo&) {
        // The window members end here; the calling window goes on.
    }
}

} // namespace

void dibuja_glifo(Surface& s, Destino d, double& x, double& y, double& angulo, int codigo, double& tam_x,
                  double tam_y) {
    dibuja({&s, d == Destino::ventana, en_papel(d), d == Destino::previa}, x, y, angulo, codigo, tam_x, tam_y);
}

} // namespace vt::drawing

#include "app/rueda_calculo.hpp"

#include "drawing/anillo_anios.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "drawing/zonas_casas.hpp"
#include "platform/surface.hpp"
#include "settings/estado.hpp"

#include <cmath>
#include <exception>
#include <string>

namespace vt::app {

namespace {

constexpr double pi_rueda = 3.141597;
constexpr double grados_rad = 180 / pi_rueda;

double rad(double grados) { return grados / grados_rad; }

void glifo(double x, double y, double angulo, int codigo, double tx, double ty) {
    drawing::dibuja_glifo_pic(x, y, angulo, codigo, tx, ty);
}

} // namespace

bool grafica_W(platform::Surface& s) {
    const auto& a = settings::ajustes();
    auto& c = drawing::carta();
    auto& ctx = drawing::contexto();
    const int* op = a.opciones_dibujo;
    c.muestra_anios = op[8] == 1 ? "S" : "N";

    try {
        if (drawing::carga_datos_carta("datos.tmp", 1) != drawing::ResultadoCarga::cargada)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = c.carta_cuspides[i][5];
    for (int b = 1; b <= a.n_cuerpos && b <= 60; ++b) c.pos_planetas[b] = c.carta_cuerpos[b][6];
    ctx.superficie_pic = &s;

    const double sw = s.scale_width(), sh = s.scale_height();
    ctx.escala_x = sw / 480;
    ctx.escala_y = sh / 480;
    ctx.centro_x = sw / 2;
    ctx.centro_y = sh / 2.05;
    const double R = sw / 2.45;
    ctx.radio_carta = R;
    ctx.pi_dibujo = pi_rueda;
    ctx.grados_por_radian = grados_rad;
    s.clear();
    ctx.radio_centro = std::floor(0.09 * R);
    const double ra = std::floor(R * a.razon_aspectos);
    const double rp = std::floor(R * a.razon_planetas);
    const double rs = std::floor(R * a.razon_signos);
    // The planet ring's marks read the rings from the context.
    ctx.radio_aspectos = ra;
    ctx.radio_planetas = rp;
    ctx.radio_signos = rs;
    ctx.giro_carta = -c.cuspides[1];
    s.set_draw_width(1);
    s.set_draw_style(platform::DrawStyle::Solid);
    const double cx = ctx.centro_x, cy = ctx.centro_y, giro = ctx.giro_carta;
    auto alfa = [&](double lon) { return rad(180 - (lon + giro)); };

    s.circle(cx, cy, ctx.radio_centro);
    if (op[1] == 1) s.circle(cx, cy, rs);
    if (op[2] == 1) s.circle(cx, cy, R);
    if (op[0] == 1) s.circle(cx, cy, ra);

    for (int i = 1; i <= 12; ++i) {
        const double t = rad(270 - (30.0 * i + giro));
        s.line(cx + rs * std::cos(t), cy + rs * std::sin(t), cx + R * std::cos(t), cy + R * std::sin(t));
        const double phi = 165 + 30.0 * i + giro;
        const double r = rs + 0.12 * R;
        s.set_draw_width(1);
        glifo(cx + std::floor(r * std::cos(rad(phi))), cy - std::floor(r * std::sin(rad(phi))),
              90 - phi, i, 3.5 * ctx.escala_x, 2.9 * ctx.escala_y);
    }

    struct Marca { double dentro, fuera; };
    auto tick = [&](double t, double r, Marca m) {
        s.line(cx + (r + m.dentro) * std::cos(t), cy + (r + m.dentro) * std::sin(t),
               cx + (r + m.fuera) * std::cos(t), cy + (r + m.fuera) * std::sin(t));
    };
    for (int d = 1; d <= 360; ++d) {
        const double t = alfa(d);
        const bool diez = d % 10 == 0, cinco = d % 5 == 0;
        if (op[3] == 1) tick(t, ra, diez ? Marca{-2, 4} : cinco ? Marca{-1, 3} : Marca{0, 2});
        if (op[4] == 1) tick(t, rs, diez ? Marca{0, 5} : cinco ? Marca{-1, 4} : Marca{0, 3});
        if (op[5] == 1) tick(t, R, diez ? Marca{-2, 5} : cinco ? Marca{-1, 4} : Marca{0, 3});
    }

    const platform::Font guardada = s.font();
    for (int i = 1; i <= 12; ++i) {
        const double grados_alfa = 180 - (c.cuspides[i] + giro);
        const double t = rad(grados_alfa);
        const bool eje = i == 1 || i == 4 || i == 7 || i == 10;
        s.line(cx + R * std::cos(t), cy + R * std::sin(t), cx + (R + 25) * std::cos(t),
               cy + (R + 25) * std::sin(t),
               static_cast<platform::Color>(eje ? a.color_fuego : a.color_negro));
        s.set_font_name(a.fuente_texto);
        s.set_font_size(12);
        const double tam = 12;
        const double rl = R + ctx.escala_x * 1.8 * tam;
        const double x = cx + rl * std::cos(rad(grados_alfa - 4)) - ctx.escala_x * 0.6 * tam;
        const double y = cy + rl * std::sin(rad(grados_alfa - 4)) - ctx.escala_x * 0.6 * tam;
        std::string rotulo = std::to_string(i);
        platform::Color color = static_cast<platform::Color>(a.color_negro);
        if (eje) {
            struct Eje { const char* rotulo; int codigo; double giro, fx, fy; };
            static const Eje ejes[] = {{"AC", 9, 180, 2, 6}, {"IC", 10, -90, 5, 3},
                                       {"DC", 11, 0, 2, 6}, {"MC", 12, -270, 5, 3}};
            const Eje& e = ejes[(i - 1) / 3];
            if (op[6] == 1)
                glifo(cx + (R + 25) * std::cos(t), cy + (R + 25) * std::sin(t), grados_alfa + e.giro,
                      e.codigo, e.fx * ctx.escala_x, e.fy * ctx.escala_y);
            rotulo = e.rotulo;
            color = static_cast<platform::Color>(a.color_fuego);
        }
        const platform::Color antes = s.fore_color();
        s.set_fore_color(color);
        s.move_to(x, y);
        s.print_continue(rotulo);
        s.set_fore_color(antes);
    }
    s.set_font_name(guardada.name);
    s.set_font_size(guardada.size);

    if (drawing::aspectos().modo_huber == "S") drawing::zonas_casas_pic();
    drawing::traza_aspectos_pic(a.cadena_vacia, c.pos_planetas);
    for (int b = 1; b <= a.n_cuerpos && b <= 60; ++b)
        if (a.tabla_cuerpos[b][0] == 1) drawing::coloca_planetas_pic(ra, rs, rp, b, 1);
    if (c.muestra_anios == "S" && drawing::aspectos().modo_huber == "S") drawing::numeros_casas_pic();
    return true;
}

} // namespace vt::app

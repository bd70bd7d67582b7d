/*
 * Turns the recognised figures into one list of entries and draws each as a small wheel, in a
 * screen box or in a cell of a printed page. entradas_figuras fixes the order, and an entry's
 * place in that list gives its running number, page and cell. vista_figuras gathers the chart data
 * both drawings read; dibuja_rueda_figura is their common drawing, and each caller passes its own
 * glyph routine because rounding and size differ. texto_detalle writes and entrada_lista reads one
 * text layout, so the two must change together.
 */
#include "figures/cajas.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/carta_estado.hpp"
#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

namespace vt::figures {
namespace {

using platform::Color;
using platform::Surface;

std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Direction of a point on a small wheel, degrees.
double direccion(const VistaFiguras& v, int p, double giro) {
    // giro is minus cusp 1, so cusp 1 falls at 180 degrees. With cusp 1 at 100 and a point at 130
    // this gives 180 - 130 + 100 = 150, and 210 in a nodal chart, its mirror image.
    const double l = v.pos_planetas ? v.pos_planetas[p] : 0;
    return v.nodal ? 180 + l + giro : 180 - l - giro;
}

// The geometry of a small wheel.
drawing::GeometriaCarta geometria_caja(double cx, double cy, double radio, double radio_planetas,
                                      const VistaFiguras& v) {
    drawing::GeometriaCarta g;
    g.radio_carta = radio;
    g.radio_planetas = radio_planetas;
    g.radio_centro = 0.2 * radio;
    g.centro_x = cx;
    g.centro_y = cy;
    g.giro_carta = -v.cuspide_1;
    return g;
}

// Circles, ticks, lines and centre disc; glyphs by the target's member.
template <class Glifo>
void dibuja_rueda_figura(Surface& s, const EntradaFigura& e, const VistaFiguras& v,
                         const drawing::GeometriaCarta& r, Color trazo_circulos, int ancho_linea,
                         Glifo glifo) {
    s.set_draw_width(1);
    s.circle(r.centro_x, r.centro_y, r.radio_carta, trazo_circulos);
    s.circle(r.centro_x, r.centro_y, r.radio_centro, trazo_circulos);
    for (int t = 1; t <= 12; ++t) {
        const auto fuera = drawing::punto_en(r, 270 - 30 * t, 1.1 * r.radio_carta);
        const auto borde = drawing::punto_en(r, 270 - 30 * t, r.radio_carta);
        s.line(fuera.x, fuera.y, borde.x, borde.y, trazo_circulos);
    }
    for (int p : e.puntos) glifo(p, r);
    auto linea = [&](int a, int b) {
        const double codigo = v.matriz ? (*v.matriz)(a, b) : 0;
        const double q = 0.95 * r.radio_carta;
        const auto pa = drawing::punto_en(r, direccion(v, a, r.giro_carta), q);
        const auto pb = drawing::punto_en(r, direccion(v, b, r.giro_carta), q);
        s.set_draw_width(ancho_linea);
        s.line(pa.x, pa.y, pb.x, pb.y, color_de_codigo(v, codigo));
        s.set_draw_width(1);
    };
    const auto& p = e.puntos;
    switch (e.tipo) {
    case TipoFigura::Cuadrangular: {
        // Four sides, then the two diagonals, as indices into the entry's points. A pair with code
        // 0 has no line here, while a triangle gets its three sides whatever the codes.
        static const int pares[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
        for (const auto& k : pares)
            if (v.matriz && (*v.matriz)(p[k[0]], p[k[1]]) != 0) linea(p[k[0]], p[k[1]]);
        break;
    }
    case TipoFigura::Triangulo:
        linea(p[0], p[1]);
        linea(p[0], p[2]);
        linea(p[1], p[2]);
        break;
    case TipoFigura::Lineal:
        // Points go two per link: 0-1, 2-3 and so on, never 1-2. The test on i + 1 leaves out a
        // last point without a partner.
        for (size_t i = 0; i + 1 < p.size(); i += 2) linea(p[i], p[i + 1]);
        break;
    case TipoFigura::NoAspectado:
        // Leaves before the disc, so the centre of an unaspected point stays an open circle.
        return;
    }
    // The disc comes after the lines because it must cover those that cross the centre. The fill
    // then returns to transparent, or the circles of the next cell on a page would be filled.
    s.set_draw_width(1);
    s.set_draw_style(platform::DrawStyle::Solid);
    s.set_fill_style(platform::FillStyle::Solid);
    s.set_fill_color(v.color_trazo);
    s.circle(r.centro_x, r.centro_y, r.radio_centro, v.color_negro);
    s.set_fill_style(platform::FillStyle::Transparent);
}

std::string numero_texto(int n) { return text::str_single(n); }

} // namespace

std::vector<EntradaFigura> entradas_figuras(const Figuras& f, bool enlazadas) {
    std::vector<EntradaFigura> r;
    for (const auto& c : f.cuadrangulares) {
        EntradaFigura e{TipoFigura::Cuadrangular, {}, c.texto, c.nombre, c.nombre, false};
        for (int k = 0; k < 4; ++k) e.puntos.push_back(punto_de(c.texto, k));
        r.push_back(e);
    }
    for (const auto& t : f.triangulos) {
        EntradaFigura e{TipoFigura::Triangulo, {}, t.texto, t.nombre, t.nombre, false};
        for (int k = 0; k < 3; ++k) e.puntos.push_back(punto_de(t.texto, k));
        r.push_back(e);
    }
    if (!enlazadas) {
        for (const auto& l : f.lineales)
            r.push_back({TipoFigura::Lineal, {punto_de(l, 0), punto_de(l, 1)}, l, "LINEAR", "LINEAR", false});
    } else {
        int i = 0;
        for (const auto& c : f.cadenas_lineales) {
            ++i;
            const int n = enlaces_de(c);
            EntradaFigura e{TipoFigura::Lineal, {}, c, {}, {}, true};
            const int enlaces = n > 1 ? n : 1;
            for (int k = 0; k < 2 * enlaces; ++k) e.puntos.push_back(punto_de(c, k, 4));
            if (n > 1) {
                // The box caption carries the chain's number among the chains, the page name its
                // place among all entries: with three other figures ahead and this the second
                // chain, the caption gets 2 and the page name 5.
                e.rotulo = "LINEAR LINKED" + numero_texto(i);
                e.nombre_pagina = "LINEAR LINKED" + numero_texto(static_cast<int>(r.size()) + 1);
            } else {
                // The two trailing blanks matter: they bring the caption to 15 characters, which
                // with the two of the running number make the 17 that entrada_lista cuts from the
                // end.
                e.rotulo = e.nombre_pagina = "LINEAR SINGLE  ";
            }
            r.push_back(e);
        }
    }
    for (const auto& u : f.no_aspectados)
        r.push_back({TipoFigura::NoAspectado, {punto_de(u, 0)}, u, "NOT ASPECTED", "NOT ASPECTED", false});
    return r;
}

int paginas_figuras(int total) {
    // Rounds up: 22 figures give 1, 23 give 44 / 22 = 2. The first case also turns 0 into one
    // page, where the division would give none.
    return total <= kFigurasPorPagina ? 1 : (total + kFigurasPorPagina - 1) / kFigurasPorPagina;
}

VistaFiguras vista_figuras(const MatrizAspectos& m, const drawing::EstadoCarta& c) {
    const auto& a = settings::ajustes_colores();
    VistaFiguras v;
    // The matrix is kept as a pointer, like the positions below, so both must outlive the view;
    // cusp 1, the kind and the colours are copied now and do not follow later changes. color_trazo
    // keeps its default white.
    v.matriz = &m;
    v.pos_planetas = c.pos_planetas;
    v.cuspide_1 = c.cuspides[1];
    v.nodal = c.tipo.tipo == drawing::TipoCarta::Nodal;
    v.color_negro = static_cast<Color>(a.color_negro);
    v.color_fuego = static_cast<Color>(a.color_fuego);
    v.color_tierra = static_cast<Color>(a.color_tierra);
    v.color_agua = static_cast<Color>(a.color_agua);
    return v;
}

Color color_de_codigo(const VistaFiguras& v, double codigo) {
    if (codigo == 3 || codigo == 6) return v.color_fuego;
    if (codigo == 2 || codigo == 4) return v.color_agua;
    if (codigo == 1 || codigo == 5) return v.color_tierra;
    // The fallback is the constant 0, not the profile's color_negro.
    return 0;
}

void dibuja_caja(Surface& caja, const EntradaFigura& e, int numero, const VistaFiguras& v) {
    const double sw = caja.scale_width(), sh = caja.scale_height();
    caja.clear();
    if (e.tipo == TipoFigura::Lineal) caja.move_to(0.01 * sw, 0.01 * sh);
    else caja.move_to(0, 0);
    caja.print(numero_texto(numero));
    // Radii from the width of a box of the design's shape (a sixth of 640 by
    // a quarter of 480) that fits: a wider box would put the glyphs past its top.
    const double base = std::min(sw, sh * (640.0 / 6) / (480.0 / 4));
    // In a box of 160 by 120 the base is 120 * 0.889 = 106.7, not 160. The glyph ring is then 41.6
    // around a centre at 50.4 and stays below the top edge; with 160 it would be 62.4 and pass it.
    const drawing::GeometriaCarta r = geometria_caja(0.5 * sw, 0.42 * sh, 0.32 * base, 0.39 * base, v);
    dibuja_rueda_figura(
        caja, e, v, r, caja.fore_color(), 1, [&](int p, const drawing::GeometriaCarta& rr) {
            const auto q = drawing::punto_en(rr, direccion(v, p, rr.giro_carta), rr.radio_planetas);
            double x = std::floor(q.x), y = std::floor(q.y);
            double ang = 0, tx = 1.5;
            drawing::dibuja_glifo(caja, drawing::Destino::imagen, x, y, ang, p + 31, tx, 1.5);
        });
}

void pr_figuras(Surface& s, drawing::Destino d, const std::vector<EntradaFigura>& entradas, int pagina,
                const VistaFiguras& v) {
    s.set_font_italic(false);
    const double W = s.scale_width(), H = s.scale_height();
    const double ex = W / 640, ey = H / 480;
    const double ancho = 0.95 * W / 6, alto = 0.85 * H / 4;
    const double margen_x = 10 * drawing::unidad_papel, margen_y = 0.48 * H / 4;
    const int total = static_cast<int>(entradas.size());
    // pagina counts from 1; a page past the last one leaves the loop without a turn.
    const int desde = (pagina - 1) * kFigurasPorPagina;
    const int hasta = std::min(total, desde + kFigurasPorPagina);
    const std::string fuente = "Arial Narrow";
    for (int i = desde; i < hasta; ++i) {
        const EntradaFigura& e = entradas[i];
        // n is the place on this page, i + 1 the number over the whole list: i = 30 on page 2
        // gives n = 9, so row 1 and column 2 (from 0), and prints 31.
        const int n = i - desde + 1;
        const double cx = margen_x + ancho * ((n - 1) % 6) + ancho / 2;
        const double cy = margen_y + alto * ((n - 1) / 6) + 0.45 * alto;
        const Color negro = v.color_negro;
        s.set_draw_width(1);
        const double x1 = cx - ancho / 2, x2 = cx + ancho / 2, y1 = cy - 0.45 * alto, y2 = cy + 0.55 * alto;
        s.line(x1, y1, x2, y1, negro);
        s.line(x1, y2, x2, y2, negro);
        s.line(x1, y1, x1, y2, negro);
        s.line(x2, y1, x2, y2, negro);
        s.set_font_name(fuente);
        s.set_font_size(9);
        s.set_fore_color(negro);
        s.move_to(cx - 0.98 * ancho / 2, cy - 0.8 * alto / 2);
        s.print(numero_texto(i + 1));
        if (e.tipo == TipoFigura::Cuadrangular) {
            s.set_font_size(6);
            s.move_to(cx - 0.9 * ancho / 2, cy + 0.95 * alto / 2);
        } else {
            s.set_font_size(7);
            s.move_to(cx - 0.98 * ancho / 2, cy + 0.9 * alto / 2);
        }
        s.print(text::to_upper(e.nombre_pagina));
        const drawing::GeometriaCarta r = geometria_caja(cx, cy, 0.3 * ancho, 0.375 * ancho, v);
        dibuja_rueda_figura(s, e, v, r, negro, 2, [&](int p, const drawing::GeometriaCarta& rr) {
            const auto q = drawing::punto_en(rr, direccion(v, p, rr.giro_carta), rr.radio_planetas);
            double x = std::trunc(q.x), y = std::trunc(q.y);
            double ang = 0, tx = 0.9 * ex;
            drawing::dibuja_glifo(s, d, x, y, ang, p + 31, tx, 0.9 * ey);
        });
    }
}

void pr_titulo_figuras(Surface& s, int pagina, const std::string& encabezado) {
    const double u = drawing::unidad_papel;
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_italic(false);
    s.set_font_size(15);
    s.set_fore_color(static_cast<Color>(settings::ajustes_colores().color_negro));
    s.move_to(20 * u, 20 * u);
    s.print("Aspect Figures");
    if (pagina > 1) {
        s.move_to(20 * u, 20 * u);
        s.print("               (Part " + std::to_string(pagina) + ")");
    }
    s.set_font_size(10);
    s.move_to(250 * u, 15 * u);
    drawing::imprime_encabezado(s, encabezado, 250 * u);
}

std::string texto_detalle(const EntradaFigura& e, int k, const std::string* nombres_orbe) {
    std::string t = e.codigo;
    // Fixed layout: code in positions 0 to 15, number in 16 and 17, description from 18. A longer
    // code is not cut and moves the rest along: a chain of three links takes 3 + 6 * 3 = 21
    // characters.
    if (t.size() < 16) t.resize(16, ' ');
    const int n = k + 1;
    t += n < 10 ? " " + std::to_string(n) : std::to_string(n);
    auto nombre = [&](int p) { return nombres_orbe && p >= 0 && p <= 60 ? recorta(nombres_orbe[p]) : std::string(); };
    switch (e.tipo) {
    case TipoFigura::Cuadrangular:
    case TipoFigura::Triangulo:
        t += e.rotulo;
        break;
    case TipoFigura::Lineal:
        if (e.enlazada) t += e.rotulo;
        else t += "LINEAR " + nombre(e.puntos[0]) + "-" + nombre(e.puntos[1]);
        break;
    case TipoFigura::NoAspectado:
        t += "NOT ASPECTED " + nombre(e.puntos[0]);
        break;
    }
    return t;
}

std::string entrada_lista(const std::string& figura_detalle, bool enlazadas) {
    const std::string& f = figura_detalle;
    // A chain's code may pass 16 characters, so its number is found from the end: a tail of "
    // 3LINEAR SINGLE  " gives "  3-LINEAR SINGLE  ".
    if (enlazadas && !f.empty() && f[0] == 'L' && f.size() >= 17) {
        const std::string cola = f.substr(f.size() - 17);
        return " " + cola.substr(0, 2) + "-" + text::to_upper(cola.substr(2));
    }
    // Position 15 is the last blank of the padded code, so number 3 reads as "  3". A text under
    // 18 characters gives a bare "-".
    const std::string numero = f.size() >= 18 ? f.substr(15, 3) : std::string();
    return numero + "-" + text::to_upper(f.size() > 18 ? f.substr(18) : std::string());
}

} // namespace vt::figures

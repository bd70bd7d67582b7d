#include "forecast/grafica_horizontal.hpp"

#include <algorithm>

#include "drawing/anillo_planetas.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/escala_tiempo.hpp"
#include "drawing/glifos.hpp"
#include "drawing/glifos_codigos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "platform/color.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

namespace vt::forecast {

namespace {

using platform::Color;
using platform::Surface;

// One drawing's surface, kind, frame and radix.
struct Lienzo {
    Surface& s;
    drawing::Destino d;
    const MarcoHorizontal& f;
    drawing::EstadoCarta& c;
    double u;  // 1 on the window, 25 on paper
    bool papel() const { return drawing::en_papel(d); }
    Color negro() const { return Color(settings::ajustes_colores().color_negro); }
    // A point of the window; a line two units long on paper.
    void punto(double x, double y, std::optional<Color> c = {}) const {
        if (papel()) s.line(x, y, x + 2, y, c ? c : std::optional<Color>(negro()));
        else s.pset(x, y, c);
    }
    void linea(double x1, double y1, double x2, double y2) const {
        s.line(x1, y1, x2, y2, papel() ? std::optional<Color>(negro()) : std::nullopt);
    }
    void glifo(double x, double y, int codigo, double tx, double ty) const {
        double a = 0;
        drawing::dibuja_glifo(s, d, x, y, a, codigo, tx, ty);
    }
};

void marco(const Lienzo& l, const GraficaHorizontal& g) {
    Surface& s = l.s;
    const MarcoHorizontal& f = l.f;
    const double u = l.u, D = g.muestreo->dias_periodo;
    const Periodo& p = g.muestreo->periodo;
    const auto& a = settings::ajustes_colores();
    const auto& fuentes = settings::ajustes_fuentes();
    s.set_draw_width(1);
    l.linea(f.x_izquierda, f.y_base, f.x_izquierda, f.y_tope);
    for (int k = 0; k <= 360; k += 5) l.punto(f.x_izquierda - 2 * u, f.y(k));
    for (int k = 0; k <= 360; k += 10) l.punto(f.x_izquierda - 4 * u, f.y(k));
    drawing::EscalaTiempo e;
    e.x_izquierda = f.x_izquierda;
    e.x_derecha = f.x_derecha;
    e.escala_dia = f.escala_dia;
    e.y_base = f.y_base;
    e.y_tope = f.y_tope;
    e.escala_grado = f.escala_grado;
    e.dias = D;
    e.anio_inicio = p.anio_inicio;
    e.anio_fin = p.anio_fin();
    e.papel = l.papel();
    e.negro = a.color_negro;
    e.u = u;
    e.extension_izquierda = e.extension_derecha = 5 * u;
    e.tam_texto = l.papel() ? 8 : 7.5;
    e.umbral_meses = 800;
    e.y_meses = 1 * u;
    e.x_anios = -8 * u;
    e.y_anios = 14 * u;
    if (g.fecha_evento && g.fecha_evento->size() >= 10) {
        const std::string& ev = *g.fecha_evento;
        e.dia_evento = dias_adelante(1, 1, p.anio_inicio, text::val(ev.substr(0, 2)), text::val(ev.substr(3, 2)),
                                     text::val(ev.substr(6, 4)));
        e.tierra = a.color_tierra;
        e.y_evento = f.y(370);
        // On the page 5 bare units would shrink the circle to a dot.
        e.radio_evento = 5 * u;
    }
    drawing::ListaDibujo lista;
    lista.fuente = fuentes.fuente_texto;
    drawing::escala_tiempo(lista, e);
    drawing::reproduce(lista, s, l.d);
    for (int k = 1; k <= 12; ++k) l.linea(f.x_izquierda, f.y(30 * k), f.x_derecha, f.y(30 * k));
    l.linea(f.x_derecha, f.y_base, f.x_derecha, f.y_tope);
    for (int k = 0; k <= 360; k += 5) l.punto(f.x_derecha + 2 * u, f.y(k));
    for (int k = 0; k <= 360; k += 10) l.punto(f.x_derecha + 4 * u, f.y(k));
    s.set_draw_width(1);
    for (int k = 1; k <= 12; ++k)
        l.glifo(f.x_derecha + (l.papel() ? 14 : 17) * g.escala_x, f.y_base + 19 * g.escala_y - 32.5 * g.escala_y * k,
                k, 1.5 * g.escala_x, 3 * g.escala_y);
    for (int k = 0; k <= 360; k += 5) l.punto(f.x_izquierda - 5 * u, f.y(k));
    const auto& c = l.c;
    s.set_draw_width(2);
    for (int i = 1; i <= 11; ++i)
        s.circle(f.x_izquierda - 5 * u, f.y(c.pos_planetas[i]), l.papel() ? 1.5 * u : 3,
                 l.papel() ? std::optional<Color>(l.negro()) : std::nullopt);
    s.set_draw_width(1);
}

void lineas_cuspides(const Lienzo& l, const GraficaHorizontal& g) {
    Surface& s = l.s;
    const MarcoHorizontal& f = l.f;
    const auto& a = settings::ajustes_colores();
    const auto& c = l.c;
    auto color = [&](int h) { return Color(h == 1 || h == 4 || h == 7 || h == 10 ? a.color_fuego : 0); };
    s.set_draw_style(platform::DrawStyle::Dot);
    for (int h = 1; h <= 12; ++h)
        s.line(f.x_izquierda - 15, f.y(c.cuspides[h]), f.x_derecha, f.y(c.cuspides[h]), color(h));
    s.set_font_size(9);
    for (int h = 1; h <= 12; ++h) {
        s.set_fore_color(color(h));
        // On the window the numbers stand just right of the glyph column
        // (40 times escala_x wide), which would cover them; the text does
        // not grow with the scales. On the page they end just before the
        // natal points at the graph's edge, clear of the column, whose
        // glyphs stay within 40 times escala_x there too.
        const std::string numero = text::str_single(h);
        const double y = f.y_base - 5 - f.escala_grado * c.cuspides[h];
        s.move_to(l.papel() ? f.x_izquierda - 8 * l.u - s.text_width(numero) : 40 * g.escala_x + 2, y);
        s.print(numero);
    }
    s.set_font_size(8);
    s.set_draw_style(platform::DrawStyle::Solid);
}

// Across the natal glyph column, in units of escala_x: each step's place
// and the glyphs' size (1 the window's 1.3 times the scales).
struct PasosColumna {
    double x0 = 0, paso = 1, tam = 1;  // x = x0 + paso * radio
};

// The column holds 40 units across and the house numbers stand right of
// it; a glyph stands 5 units either side of its place. Places that fit
// stay the rule's own; a deeper step brings the steps closer, to 12 units
// (two clear between glyphs), and then shrinks steps and glyphs together,
// so that every glyph shows whole, clear of its neighbours and the numbers.
PasosColumna pasos_columna(double hondo) {
    constexpr double ancho = 39, medio = 5, margen = 1, regla = 15, junto = 12;
    if (hondo + medio <= ancho) return {0, 1, 1};
    const double huecos = (hondo - 10) / regla;  // steps beyond the first
    double tam = 1, entre = (ancho - medio - (medio + margen)) / huecos;
    if (entre < junto) {
        tam = (ancho - margen) / (2 * medio + junto * huecos);
        entre = junto * tam;
    }
    entre = std::min(entre, regla);
    const double x1 = medio * tam + margen;  // the first step's place
    return {x1 - 10 * entre / regla, entre / regla, tam};
}

// The natal glyph column, on the window's box or at the page's left edge,
// drawn with y_base at 0 degrees: the places of the window's rule, at the
// steps pasos_columna makes of them.
void columna_natal(Surface& s, drawing::Destino d, drawing::EstadoCarta& c, double y_base, double escala,
                   const GraficaHorizontal& g) {
    const auto& tabla = settings::ajustes_orbes().tabla_cuerpos;
    auto dibujado = [&](int k) {
        const int codigo = int(tabla[k][1]);
        return codigo != 13 && codigo != 14;
    };
    for (int k = 1; k <= 11; ++k) drawing::lugar_glifo_natal(c.pos_planetas, c.lugares_glifos, k);
    double hondo = 0;
    for (int k = 1; k <= 11; ++k)
        if (dibujado(k)) hondo = std::max(hondo, c.lugares_glifos.radio[k]);
    const PasosColumna p = pasos_columna(hondo);
    for (int k = 1; k <= 11; ++k) {
        if (!dibujado(k)) continue;
        double x = g.escala_x * (p.x0 + p.paso * c.lugares_glifos.radio[k]);
        double y = y_base - escala * c.lugares_glifos.longitud[k], a = 0, tx = 1.3 * p.tam * g.escala_x;
        s.set_draw_width(1);
        drawing::dibuja_glifo(s, d, x, y, a, drawing::glifo_cuerpo(int(tabla[k][1])), tx, 1.3 * p.tam * g.escala_y);
    }
}

} // namespace

long color_curva(int b, bool papel) {
    const auto& a = settings::ajustes_colores();
    switch (b) {
    case 1: return platform::rgb(200, 200, 0);
    case 2: return papel ? platform::rgb(120, 70, 90) : platform::rgb(190, 190, 190);
    case 3: return platform::rgb(0, 0, 255);
    case 4: return a.color_tierra;
    case 5: return platform::rgb(255, 0, 0);
    case 6: return a.color_agua;
    case 7: return a.color_fuego;
    case 8: return platform::rgb(126, 126, 126);
    case 9: return platform::rgb(0, 255, 255);
    case 10: return platform::rgb(255, 0, 255);
    case 11: return platform::rgb(0, 0, 0);
    default: return platform::rgb(150, 150, 0);
    }
}

void dibuja_curvas(Surface& s, drawing::Destino d, const MarcoHorizontal& f, const GraficaHorizontal& g, int cuerpo,
                   Surface* clave) {
    const Muestreo& m = *g.muestreo;
    const bool papel = drawing::en_papel(d);
    const double u = papel ? 25 : 1;
    if (clave) clave->set_draw_width(1);
    for (int b = cuerpo == 0 ? 1 : cuerpo; b <= (cuerpo == 0 ? n_cuerpos_horizontal : cuerpo); ++b) {
        s.set_draw_width(2);
        if (b < 1 || b > n_cuerpos_horizontal || !m.ofrecidos[b]) continue;
        if (g.transito_draconico && b == 11) return;
        const Color color(color_curva(b, papel));
        const CurvaHorizontal& c = g.transito_draconico ? m.curvas_draconicas[b] : m.curvas_tropicales[b];
        for (const TrazoCurva& t : trazo_curva(c, m.dias_periodo, g.transito_draconico)) {
            if (t.punto) s.pset(f.x(t.dia), f.y(t.longitud), color);
            else s.line_to(f.x(t.dia), f.y(t.longitud), color);
        }
        // The key: row 1 Sun to Jupiter, row 2 Saturn to the progressed Moon.
        const int fila = b <= 6 ? 1 : 2, lugar = b <= 6 ? b - 1 : b - 7;
        const int glifo = b == 12 ? 33 : b + 31;
        s.set_draw_width(1);
        if (!papel && !clave) continue;
        Surface& k = papel ? s : *clave;
        // The key box grows with the window: its slots and glyphs grow by the
        // smaller of the two scales, so that no glyph runs into the next bar
        // or past the box's foot on a wide window. The first bar starts half
        // its pen inside the box.
        const double e = papel ? 1 : std::min(g.escala_x, g.escala_y);
        const double x0 = papel ? 260 * u + 30 * u * lugar : std::max((1 + 32 * lugar) * e, 3.0);
        const double y = papel ? (fila == 1 ? 15 : 35) * u : (fila == 1 ? 10 : 30) * e;
        k.set_draw_width(6);
        k.line(x0, y, papel ? x0 + 10 * u : (10 + 32 * lugar) * e, y, color);
        k.set_draw_width(1);
        double gx = papel ? 280 * u + 30 * u * lugar : (20 + 32 * lugar) * e;
        double gy = papel ? (fila == 1 ? 15 : 32) * u : (fila == 1 ? 10 : 27) * e;
        double a = 0, tx = 1.5 * (papel ? g.escala_x : e);
        drawing::dibuja_glifo(k, papel ? d : drawing::Destino::imagen, gx, gy, a, glifo, tx,
                              1.5 * (papel ? g.escala_y : e));
    }
    if (papel && !(g.transito_draconico && cuerpo == 0)) s.set_draw_width(1);
}

void lineas_natal(Surface& s, drawing::Destino d, const MarcoHorizontal& f, const drawing::EstadoCarta& c,
                  const GraficaHorizontal& g, int cuerpo, Surface* leyenda) {
    if (cuerpo < 1 || cuerpo > 11) return;
    const auto& a = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    const bool papel = drawing::en_papel(d);
    const double u = papel ? 25 : 1;
    Surface* cap = papel ? &s : leyenda;
    if (cap) {
        cap->set_draw_width(2);
        if (papel) cap->move_to(470 * u, 35 * u);
        else cap->move_to(0, 10);
        cap->print(papel ? "To       Natal" : "To        Natal");
        double x = papel ? 490 * u : 30, y = papel ? 37 * u : 15, ang = 0;
        double tx = (papel ? 2 : 1.3) * g.escala_x;
        drawing::dibuja_glifo(*cap, papel ? d : drawing::Destino::imagen, x, y, ang, cuerpo + 31, tx,
                              (papel ? 2 : 1.3) * g.escala_y);
    }
    if (papel) s.set_draw_width(2);
    for (const NivelNatal& n : niveles_natales(c.pos_planetas[cuerpo], a.tabla_aspectos, a.n_aspectos)) {
        const Color color = n.color >= 0 && n.color <= 60 ? Color(colores.paleta_colores[int(n.color)]) : Color(0);
        for (double l : {n.superior, n.inferior}) {
            s.line(f.x_izquierda, f.y(l), f.x_derecha, f.y(l), color);
            if (n.glifo == 0) continue;
            double x = f.x_derecha - 20 * u, y = f.y(l), ang = 0, tx = 1.5 * g.escala_x;
            drawing::dibuja_glifo(s, d, x, y, ang, n.glifo, tx, 1.5 * g.escala_y);
        }
    }
    s.set_draw_width(1);
}

MarcoHorizontal graf_horizontal(Surface& s, drawing::Destino d, drawing::EstadoCarta& c, const GraficaHorizontal& g,
                                const CajasHorizontal& cajas) {
    const bool papel = drawing::en_papel(d);
    const MarcoHorizontal f =
        marco_horizontal(s.scale_width(), s.scale_height(), g.muestreo->dias_periodo, papel);
    const Lienzo l{s, d, f, c, papel ? 25.0 : 1.0};
    marco(l, g);
    lineas_cuspides(l, g);
    for (int e = 0; e <= n_cuerpos_horizontal; ++e)
        if (g.transitos[e]) dibuja_curvas(s, d, f, g, e, cajas.clave);
    if (g.aspectos >= 1 && g.aspectos <= 10) lineas_natal(s, d, f, c, g, g.aspectos, cajas.leyenda);
    if (papel) {
        columna_natal(s, d, c, f.y_base, f.escala_glifos, g);
    } else if (cajas.columna) {
        Surface& col = *cajas.columna;
        col.clear();
        columna_natal(col, drawing::Destino::imagen, c, col.scale_height() - 10 * g.escala_y, f.escala_glifos, g);
    }
    return f;
}

void titulo_transitos(Surface& s, const drawing::EstadoCarta& c, double u, const std::string& tipo, const Periodo& p) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_italic(false);
    s.set_font_name(a.fuente_texto);
    s.set_font_size(20);
    s.move_to(160 * u, 20 * u);
    s.print("Transits");
    s.set_font_size(9);
    s.set_current_x(160 * u);
    s.print(tipo);
    s.set_current_x(160 * u);
    s.print(texto_periodo(p));
    s.set_font_size(10);
    // The name breaks at blanks short of the title beside it; the lines end
    // above the graph's top and the year marks 4u over it, which the page's
    // height sets while the letters keep their size.
    const double ancho = 140 * u - s.text_width("  ");
    const double tope = marco_horizontal(s.scale_width(), s.scale_height(), 1, true).y_tope - 4 * u;
    const drawing::LugarCabeza l = drawing::cabeza_sobre(s, c.encabezado_carta, 20 * u, ancho, 0, tope);
    s.set_current_y(l.y);
    drawing::imprime_encabezado(s, c.encabezado_carta, 20 * u, ancho, l.lineas);
}

void copyri_arriba1(Surface& s) {
    const auto& a = settings::ajustes_perfil();
    const auto& fuentes = settings::ajustes_fuentes();
    const double W = s.scale_width(), H = s.scale_height();
    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(9);
    const double F = s.font_size();
    if (a.muestra_consejero) {
        for (int i = 1; i <= 4; ++i) {
            const std::string& t = a.lineas_consejero[i];
            for (size_t j = 1; j <= t.size(); ++j) {
                s.move_to(0.96 * W - 15 * F * double(j), 0.01 * H + 170 * (i - 1));
                s.print_continue(std::string(1, t[t.size() - j]));
            }
        }
    }
    const std::string pie = "Prepared with Vantorell " + a.version_programa;
    // 117 units a character, or further left where the face is wider: the
    // line ends clear of the page's right edge; on the page's last line,
    // below the years under the graph.
    s.move_to(std::min(W - 13 * F * double(pie.size()), 0.975 * W - s.text_width(pie)), 0.97 * H);
    s.print(pie);
}

} // namespace vt::forecast

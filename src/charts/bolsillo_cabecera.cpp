#include "charts/bolsillo_cabecera.hpp"

#include "charts/bolsillo_tablas.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "platform/recording_surface.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vt::charts {
namespace {

using platform::Color;

void lineas(platform::Surface& s, const drawing::EstadoCarta& c, double x, double y, double ancho = 0) {
    s.set_current_y(y);
    drawing::imprime_encabezado(s, c.encabezado_carta, x, ancho);
}

void letra_cabecera(platform::Surface& s) {
    s.set_fore_color(Color(settings::ajustes_colores().color_agua));
    s.set_font_bold(false);
    s.set_font_size(7.5);
}

// What the page's wheel draws round its outer circle, in the page's units:
// the cusp marks and axis ends (segments) and the cusp labels (boxes),
// those of this chart's cusps, as the wheel's own house step draws them.
struct Contorno {
    struct Caja {
        double x0, y0, x1, y1;
    };
    std::vector<Caja> segmentos;  // (x0, y0)-(x1, y1), the ends as drawn
    std::vector<Caja> rotulos;
    double cx = 0, cy = 0, radio = 0;  // the outer circle and its ticks
    double fondo = 0;                  // the lowest of it all
};

Contorno contorno_rueda(platform::Surface& s, drawing::EstadoCarta& c, const drawing::GeometriaCarta& g,
                        drawing::Destino d) {
    drawing::ParametrosRueda fila = drawing::rueda_bolsillo_papel;
    fila.pasos = {drawing::Paso::casas};
    drawing::DatosRueda datos;
    datos.cuspides = c.cuspides;
    datos.opciones = settings::ajustes_perfil().opciones_dibujo;
    platform::RecordingSurface borrador;
    borrador.set_scale(s.scale_left(), s.scale_top(), s.scale_width(), s.scale_height());
    drawing::dibuja_rueda(borrador, d, g, fila, datos);

    Contorno k;
    k.cx = g.centro_x, k.cy = g.centro_y;
    k.radio = g.radio_carta + (5 + fila.graduacion.exterior_extra) * g.unidad;
    // The labels measured on the page itself (the scratch surface's letters
    // are of a fixed pitch).
    const platform::Font antes = s.font();
    for (const platform::Primitive& p : borrador.log) {
        if (p.kind == platform::Primitive::Kind::Line) {
            k.segmentos.push_back({p.x1, p.y1, p.x2, p.y2});
        } else if (p.kind == platform::Primitive::Kind::Text) {
            s.set_font_name(p.font.name);
            s.set_font_size(p.font.size);
            s.set_font_bold(p.font.bold);
            s.set_font_italic(p.font.italic);
            k.rotulos.push_back({p.x1, p.y1, p.x1 + s.text_width(p.text), p.y1 + s.text_height(p.text)});
        }
    }
    s.set_font_name(antes.name);
    s.set_font_size(antes.size);
    s.set_font_bold(antes.bold);
    s.set_font_italic(antes.italic);
    k.fondo = k.cy + k.radio;
    for (const Contorno::Caja& t : k.segmentos) k.fondo = std::max({k.fondo, t.y0, t.y1});
    for (const Contorno::Caja& r : k.rotulos) k.fondo = std::max(k.fondo, r.y1);
    return k;
}

// The leftmost x the wheel reaches between the heights y0 and y1 (infinity:
// nowhere there).
double izquierda_en(const Contorno& k, double y0, double y1) {
    double x = std::numeric_limits<double>::infinity();
    for (const Contorno::Caja& t : k.segmentos) {
        const double ya = std::min(t.y0, t.y1), yb = std::max(t.y0, t.y1);
        if (yb < y0 || ya > y1) continue;
        if (yb - ya < 1e-9) {
            x = std::min({x, t.x0, t.x1});
            continue;
        }
        // The part of the segment inside the heights.
        for (const double y : {std::clamp(y0, ya, yb), std::clamp(y1, ya, yb)})
            x = std::min(x, t.x0 + (t.x1 - t.x0) * (y - t.y0) / (t.y1 - t.y0));
    }
    for (const Contorno::Caja& r : k.rotulos)
        if (r.y1 >= y0 && r.y0 <= y1) x = std::min(x, r.x0);
    const double dy = k.cy < y0 ? y0 - k.cy : k.cy > y1 ? k.cy - y1 : 0;
    if (dy < k.radio) x = std::min(x, k.cx - std::sqrt(k.radio * k.radio - dy * dy));
    return x;
}

} // namespace

void texto_pocket(platform::Surface& ventana, drawing::EstadoCarta& c) {
    platform::Surface* s = &ventana;
    const auto& a = settings::ajustes_colores();
    const auto& fuentes = settings::ajustes_fuentes();
    // The card on the wheel's own area of the window.
    const auto area = drawing::area_diseno(drawing::rueda_bolsillo_ventana.marco, s->scale_width(), s->scale_height());
    const double W = area.ancho, H = area.alto;
    s->set_font_name(fuentes.fuente_texto);
    letra_cabecera(*s);
    lineas(*s, c, 0.02 * W, 0.708 * H);
    s->set_fore_color(Color(a.color_negro));
    s->box(0.01 * W, 0.245 * H, 0.71 * W, 0.79 * H, Color(a.color_negro));
    e_posiciones(*s, c);
}

void pr_texto_huca(platform::Surface& s, drawing::EstadoCarta& c, const drawing::GeometriaCarta& g,
                   drawing::Destino d) {
    const double W = s.scale_width(), H = s.scale_height();
    // The printed header stands 0.02 of the page height from the left edge,
    // in the frame's corner under the wheel. Its name is printed whole,
    // broken at blanks where a line would reach the wheel's marks or labels
    // beside it, or the frame's right side; where even its widest word has
    // no room beside them, the header moves down past them. The lines after
    // the name move down with it, and the frame's foot with them.
    const double x = 0.02 * H, y0 = 0.71 * H;
    const Contorno rueda = contorno_rueda(s, c, g, d);
    const Color antes = s.fore_color();
    letra_cabecera(s);
    const double h = s.text_height(), margen = 0.25 * h;
    const double derecha = 0.67 * W - margen - x;
    const std::string nombre = drawing::nombre_de_cabecera(c.encabezado_carta);
    double palabra = 0;
    for (std::size_t i = 0; i < nombre.size();) {
        const std::size_t fin = std::min(nombre.find(' ', i), nombre.size());
        palabra = std::max(palabra, s.text_width(nombre.substr(i, fin - i)));
        i = fin + 1;
    }
    double y = y0, ancho = derecha;
    int filas = 1;
    // Down a quarter line at a time, never further than past the wheel's foot.
    for (int paso = 0; paso < 400; ++paso) {
        // The width of the name's n lines from y: the narrowest of theirs.
        const auto ancho_de = [&](int n) {
            double a = derecha;
            for (int i = 0; i < n; ++i)
                a = std::min(a, izquierda_en(rueda, y + i * h - margen, y + (i + 1) * h + margen) - margen - x);
            return std::max(a, 0.0);
        };
        ancho = ancho_de(1);
        // Narrower, the name may take more lines, which may come nearer the wheel.
        for (int vuelta = 0; vuelta < 8; ++vuelta) {
            filas = int(drawing::lineas_en_ancho(s, nombre, ancho).size());
            const double otro = ancho_de(filas);
            if (otro >= ancho) break;
            ancho = otro;
        }
        if (ancho >= palabra || y - margen > rueda.fondo) break;
        y += margen;
    }
    s.set_fore_color(antes);
    s.box(0.01 * W, 0.22 * H, 0.67 * W, 0.78 * H + (y - y0) + (filas - 1) * h);
    letra_cabecera(s);
    lineas(s, c, x, y, ancho);
    s.set_fore_color(Color(settings::ajustes_colores().color_negro));
    pr_e_posiciones(s, c);
}

} // namespace vt::charts

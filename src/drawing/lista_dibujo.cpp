/*
 * Records drawing steps as a vector of primitives and plays them back on a surface. Each recording
 * call copies the pen, dash and text size the list holds at that moment, so a later change of that
 * state affects only what is added after it. Playback goes through the vector in order, and the
 * order matters: a text flagged `sigue` starts from the line where the surface stands after the
 * steps before it. The font name is not copied but read from the list at playback, one for all its
 * texts.
 */
#include "drawing/lista_dibujo.hpp"

#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "platform/surface.hpp"

namespace vt::drawing {

namespace {

// Fields not set here keep their defaults; the caller fills in those its type needs before or just
// after adding the primitive.
Primitiva nueva(const ListaDibujo& l, Primitiva::Tipo t, double x, double y, std::optional<long> c) {
    Primitiva p;
    p.tipo = t;
    p.x1 = x;
    p.y1 = y;
    p.color = c;
    p.pluma = l.pluma;
    p.punteada = l.punteada;
    p.tam = l.tam;
    return p;
}

} // namespace

void ListaDibujo::linea(double x1, double y1, double x2, double y2, std::optional<long> c) {
    Primitiva q = nueva(*this, Primitiva::Tipo::linea, x1, y1, c);
    q.x2 = x2;
    q.y2 = y2;
    p.push_back(std::move(q));
}

void ListaDibujo::punto(double x, double y, std::optional<long> c) {
    p.push_back(nueva(*this, Primitiva::Tipo::punto, x, y, c));
}

void ListaDibujo::raya(double x, double y, std::optional<long> c) {
    Primitiva q = nueva(*this, Primitiva::Tipo::raya, x, y, c);
    q.x2 = x + 2;
    q.y2 = y;
    p.push_back(std::move(q));
}

void ListaDibujo::circulo(double x, double y, double r, std::optional<long> c) {
    Primitiva q = nueva(*this, Primitiva::Tipo::circulo, x, y, c);
    q.r = r;
    p.push_back(std::move(q));
}

void ListaDibujo::texto(double x, double y, const std::string& t, std::optional<long> c) {
    Primitiva q = nueva(*this, Primitiva::Tipo::texto, x, y, c);
    q.texto = t;
    p.push_back(std::move(q));
}

// Amends the primitive that `texto` has just added, so nothing may be added in between. With
// `ancho` at 0 or below, playback prints the text unbroken.
void ListaDibujo::texto_en_ancho(double x, double y, const std::string& t, double ancho, bool sube) {
    texto(x, y, t);
    p.back().ancho = ancho;
    p.back().sube = sube;
}

void ListaDibujo::texto_debajo(double x, const std::string& t) {
    // The 0 given as y is not read at playback, because `sigue` leaves the height to the surface.
    Primitiva q = nueva(*this, Primitiva::Tipo::texto, x, 0, std::nullopt);
    q.sigue = true;
    q.texto = t;
    p.push_back(std::move(q));
}

void ListaDibujo::glifo(double x, double y, int codigo, double ex, double ey) {
    Primitiva q = nueva(*this, Primitiva::Tipo::glifo, x, y, std::nullopt);
    q.codigo = codigo;
    q.ex = ex;
    q.ey = ey;
    p.push_back(std::move(q));
}

std::size_t ListaDibujo::cuenta(Primitiva::Tipo t) const {
    std::size_t n = 0;
    for (const auto& q : p) n += q.tipo == t;
    return n;
}

void reproduce(const ListaDibujo& l, platform::Surface& s, Destino d) {
    using T = Primitiva::Tipo;
    auto color = [](const Primitiva& q) {
        return q.color ? std::optional<platform::Color>(platform::Color(*q.color)) : std::nullopt;
    };
    for (const auto& q : l.p) {
        // Set again for each primitive, because drawing a glyph changes the surface's pen width
        // and line style.
        s.set_draw_width(q.pluma);
        s.set_draw_style(q.punteada ? platform::DrawStyle::Dot : platform::DrawStyle::Solid);
        switch (q.tipo) {
        case T::linea:
        case T::raya: s.line(q.x1, q.y1, q.x2, q.y2, color(q)); break;
        case T::punto: s.pset(q.x1, q.y1, color(q)); break;
        case T::circulo: s.circle(q.x1, q.y1, q.r, color(q)); break;
        case T::texto: {
            if (!l.fuente.empty()) s.set_font_name(l.fuente);
            s.set_font_size(q.tam);
            // Printing takes no colour argument, so the fore colour is switched and then put back;
            // otherwise later primitives without a colour would inherit this one.
            const platform::Color antes = s.fore_color();
            if (q.color) s.set_fore_color(platform::Color(*q.color));
            if (q.ancho > 0) {
                const std::vector<std::string> lineas = lineas_en_ancho(s, q.texto, q.ancho);
                // Three lines of height 12 start 2 * 12 = 24 higher, which puts the last one at
                // the given y.
                const double sobre = q.sube ? double(lineas.size() - 1) * s.text_height() : 0;
                if (q.sigue) s.set_current_y(s.current_y() - sobre);
                else s.move_to(q.x1, q.y1 - sobre);
                // Here `l` is a line of text and hides the list of the same name.
                for (const std::string& l : lineas) {
                    s.set_current_x(q.x1);
                    s.print(l);
                }
            } else {
                if (q.sigue) s.set_current_x(q.x1);
                else s.move_to(q.x1, q.y1);
                s.print(q.texto);
            }
            s.set_fore_color(antes);
            break;
        }
        case T::glifo: {
            // The glyph routine writes to its arguments (a body's width 2 comes back as 1.9), so
            // it gets copies and the list can be replayed unchanged.
            double x = q.x1, y = q.y1, a = 0, ex = q.ex;
            dibuja_glifo(s, d, x, y, a, q.codigo, ex, q.ey);
            break;
        }
        }
    }
    s.set_draw_width(1);
    s.set_draw_style(platform::DrawStyle::Solid);
}

} // namespace vt::drawing

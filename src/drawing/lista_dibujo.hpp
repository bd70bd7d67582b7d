#pragma once
// A display list: a drawing laid down once as plain primitives (lines, dots,
// two-unit dashes, circles, texts, glyph calls), each with its pen, style,
// colour and text size, then replayed on any surface (window, printer,
// preview canvas, recording surface). Computation builds it without a
// surface; tests read it directly.
#include "drawing/destino.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct Primitiva {
    enum class Tipo { linea, punto, raya, circulo, texto, glifo };
    Tipo tipo = Tipo::linea;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends; (x1, y1) for the rest
    double r = 0;                           // circle radius
    std::optional<long> color;              // none: the surface's fore colour
    int pluma = 1;
    bool punteada = false;
    bool sigue = false;  // a text on the surface's current line (below the last one), at x1
    std::string texto;   // Windows-1252
    double ancho = 0;    // a text wider than this (> 0) breaks at blanks onto the lines below
    bool sube = false;   // ... or rises by the lines it adds, its last line at y
    double tam = 8;      // text size, points
    int codigo = 0;      // glyph code
    double ex = 1, ey = 1;
};

struct ListaDibujo {
    std::vector<Primitiva> p;
    std::string fuente;  // the text font of every text
    // The state the next primitive takes.
    int pluma = 1;
    bool punteada = false;
    double tam = 8;

    void linea(double x1, double y1, double x2, double y2, std::optional<long> c = {});
    void punto(double x, double y, std::optional<long> c = {});
    // A dash from (x, y) to (x + 2, y): the page's stand-in for a dot.
    void raya(double x, double y, std::optional<long> c = {});
    // A dot on the window, a dash on paper.
    void marca(bool papel, double x, double y, std::optional<long> c = {}) {
        papel ? raya(x, y, c) : punto(x, y, c);
    }
    void circulo(double x, double y, double r, std::optional<long> c = {});
    void texto(double x, double y, const std::string& t, std::optional<long> c = {});
    // At x on the line below the text before (the surface's text metrics).
    void texto_debajo(double x, const std::string& t);
    // From (x, y), broken at blanks onto the next lines where it is wider
    // than `ancho`; a text below it follows its last line. `sube`: the lines
    // it adds stand above y, its last line at y.
    void texto_en_ancho(double x, double y, const std::string& t, double ancho, bool sube = false);
    void glifo(double x, double y, int codigo, double ex, double ey);

    std::size_t cuenta(Primitiva::Tipo t) const;
};

// Draws the list on `s` (glyphs for the kind of surface `d`); leaves pen 1
// and solid lines.
void reproduce(const ListaDibujo& l, platform::Surface& s, Destino d);

} // namespace vt::drawing

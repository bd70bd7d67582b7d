/*
 * Draws a four-row diagram of eleven points, and the page's title for it. posicion_cuadrante turns
 * a house-space position into a row and the degrees along it, elevaciones raises glyphs that would
 * collide, and dibuja_cuadrantes lays down frame, zones, labels, words, curves and finally the
 * glyphs. The layout is held in fractions of the surface's size, chosen by a FormaCuadrantes. Pen,
 * fill and font are settings of the surface that stay on from one step to the next, so the order
 * of the steps and the resets between them matter.
 */
#include "energy/cuadrantes.hpp"

#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "energy/energias.hpp"
#include "engine/angulos.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

#include <algorithm>
#include <cmath>

namespace vt::energy {
namespace {

using platform::Color;
using platform::DrawStyle;
using platform::FillStyle;
using platform::Surface;

// kLp and kCuspide add up to 30, the distance between two cusps on a row, so neither can change
// alone.
constexpr double kLp = 18.54102;   // low point after a cusp
constexpr double kCuspide = 11.45898;  // cusp after the low point before it
constexpr double kIp = 23.21796;   // the IP line after the low point

struct Fila {
    const char* izquierda;
    const char* derecha;
    const char* casas[4];
};
// Top row first: quadrant 4 down to quadrant 1.
const Fila filas[4] = {
    {"IND", "IND", {"8", "9", "10", "11"}},
    {"YOU ", "YOU", {"5", "6", "7", "8"}},
    {"COL", "COL", {"2", "3", "4", "5"}},
    {"I  ", "I  ", {"11", "12", "1", "2"}},
};

// A null en_papel keeps the window's text on paper. An empty one drops the word there, its text
// having gone into the word before: Creative and Urge become the single line Creative Urge.
struct Palabra {
    const char* texto;
    bool clave;
    const char* en_papel;  // the page's one-line form of a split word ("" : part of the one before)
};

// Unused places keep a null texto, which is how the drawing loop finds the end of a stack.
struct Pila {
    double t;  // the line it stands by
    Palabra palabras[7];
};

const Pila pilas[9] = {
    {0, {{"conservative", false, nullptr}, {"mistrusting", false, nullptr}, {"Doubt or", true, nullptr},
         {"Criticism", true, nullptr}, {"hesitating", false, nullptr}}},
    {kCuspide, {{"spontaneous", false, nullptr}, {"intuitive", false, nullptr}, {"Idea-forming", true, nullptr},
                {"observing", false, nullptr}}},
    {kIp, {{"contem-", false, nullptr}, {"plative", false, nullptr}, {"Investi-", true, nullptr},
           {"gating", true, nullptr}}},
    {30, {{"planning", false, nullptr}, {"aspiring", false, nullptr}, {"Will-forming", true, nullptr},
          {"impatient", false, nullptr}, {"efficiency", false, nullptr}}},
    {30 + kCuspide, {{"immediate", false, nullptr}, {"offensive", false, nullptr}, {"Creative", true, "Creative Urge"},
                     {"Urge", true, ""}, {"efficient", false, nullptr}, {"manic", false, nullptr}}},
    {30 + kIp, {{"long-", false, nullptr}, {"termed", false, nullptr}, {"prudent", true, nullptr},
                {"careful", false, nullptr}}},
    {60, {{"resigned", false, nullptr}, {"Stabilisa-", true, "Stabilisation"}, {"tion", true, ""},
          {"economical", false, nullptr}, {"compulsion", false, nullptr}, {"to possess", false, nullptr}}},
    {60 + kCuspide, {{"busy", false, nullptr}, {"organising", false, nullptr}, {"Realisation", true, nullptr},
                     {"useful", false, nullptr}, {"thinking", false, nullptr}}},
    {60 + kIp, {{"enjoying", false, nullptr}, {"Preser-", true, nullptr}, {"vation", true, nullptr},
                {"defensi-", false, "defensive"}, {"ve", false, ""}}},
};

Color negro_cuadrantes() { return Color(settings::ajustes_colores().color_negro); }

void texto(Surface& s, double x, double y, const std::string& t) {
    s.move_to(x, y);
    s.print(t);
}

} // namespace

const FormaCuadrantes cuadrantes_ventana{};
const FormaCuadrantes cuadrantes_papel{true, {0.125, 0.93}, {0.305, 0.78}, 2};

// Quadrant 1 starts at 318.54102 and runs on through 0, so it needs two tests. A position of 10
// gives 10 - 318.54102 + 360 = 51.45898 in quadrant 1; 50 gives 1.45898 in quadrant 2. Expects s
// within 0..360.
PosicionCuadrante posicion_cuadrante(double s) {
    PosicionCuadrante p;
    if (s >= 318.54102) p = {1, s - 318.54102};
    else if (s < 48.54102) p = {1, s - 318.54102 + 360};
    else if (s < 138.54102) p = {2, s - 48.54102};
    else if (s < 228.54102) p = {3, s - 138.54102};
    else p = {4, s - 228.54102};
    p.t = engine::reduce_circulo(p.t);
    return p;
}

// Points are placed in index order and a placed one is not moved again, so earlier points keep the
// lower places. With q = 100, a step of 0.25 and three points at the same spot, the heights come
// out as 23, 48 and 73.
void elevaciones(const PosicionCuadrante* p, int n, double q, double* e, HolguraGlifos h) {
    const double paso = h.paso * q;
    for (int i = 1; i <= n; ++i) {
        e[i] = 0.23 * q;
        // Each raise is strictly upwards, so this ends after at most i - 1 raises.
        for (bool movido = true; movido;) {
            movido = false;
            // The 1e-9 q of slack keeps rounding from taking a glyph exactly one step away as too
            // close.
            for (int j = 1; j < i; ++j)
                if (p[j].cuadrante == p[i].cuadrante && std::fabs(p[j].t - p[i].t) < h.cerca &&
                    std::fabs(e[i] - e[j]) < paso - 1e-9 * q) {
                    // The new height can meet a point this scan has already passed, so movido asks
                    // for another scan.
                    e[i] = e[j] + paso;
                    movido = true;
                }
        }
    }
}

// A cubic in units of 5 degrees. It gives 9.867 at 0 and 9.852 at 30, so the curves of
// neighbouring houses nearly meet at the cusp.
double intensidad_cuadrante(double d) {
    const double r = d / 5;
    return 9.8671 - 1.7853 * r - 0.52271 * r * r + 0.13664 * r * r * r;
}

MedidasCuadrantes dibuja_cuadrantes(Surface& s, drawing::Destino d, const FormaCuadrantes& f,
                                    const double* pos) {
    const auto& a = settings::ajustes_colores();
    const auto& fuentes = settings::ajustes_fuentes();
    const double W = s.scale_width(), H = s.scale_height();
    const double gx = f.papel ? W / 640 : double(float(W / 640));
    const double gy = f.papel ? H / 480 : double(float(H / 480));
    MedidasCuadrantes m;
    // The width of one degree: 90 degrees take 88% of the surface, which leaves 6% free on either
    // side.
    m.u = 0.88 * W / 90;
    m.x0 = 0.06 * W;
    const double yF1 = f.y_marco[0] * H, yF2 = f.y_marco[1] * H;
    m.yT = f.y_filas[0] * H;
    const double yB = f.y_filas[1] * H;
    m.q = (yB - m.yT) / 4;
    const double u = m.u, x0 = m.x0, yT = m.yT, q = m.q;
    auto X = [&](double t) { return x0 + t * u; };
    // The frame, row lines and point lines are black on paper, the fore colour on the window.
    auto borde = [&](double x1, double y1, double x2, double y2) {
        if (f.papel) s.line(x1, y1, x2, y2, negro_cuadrantes());
        else s.line(x1, y1, x2, y2);
    };

    s.set_draw_width(1);
    s.set_draw_style(DrawStyle::Solid);
    borde(X(0), yF1, X(0), yF2);
    const Color amarillo = platform::rgb(255, 255, 0), cian = platform::rgb(0, 255, 255);
    for (int k = 0; k < 3; ++k) {
        const double o = 30.0 * k;
        s.set_fill_style(FillStyle::UpwardDiagonal);
        s.set_fill_color(amarillo);
        // The two hatched bands before each cusp run from 3.82 to 7.64 and from 7.64 to 11.46
        // degrees after the low point.
        s.box(X(o + kCuspide / 3), yT, X(o + 2 * kCuspide / 3), yB, amarillo);
        s.set_fill_style(FillStyle::DownwardDiagonal);
        s.set_fill_color(cian);
        s.box(X(o + 2 * kCuspide / 3), yT, X(o + kCuspide), yB, cian);
        // Cleared so that the hatching does not stay set for what is drawn next.
        s.set_fill_style(FillStyle::Transparent);
        s.set_fill_color(0);
        s.line(X(o + kCuspide), yF1, X(o + kCuspide), yF2 + 10 * gy);
        s.line(X(o + kIp), yF1, X(o + kIp), yF2);
        s.line(X(o + 30), yF1, X(o + 30), yF2);
    }
    borde(X(0), yF2, X(90), yF2);
    borde(X(0), yF1, X(90), yF1);
    for (int n = 0; n <= 4; ++n) {
        s.set_draw_style(n == 0 || n == 4 ? DrawStyle::Solid : DrawStyle::Dot);
        borde(X(0), yT + n * q, X(90), yT + n * q);
    }
    s.set_draw_style(DrawStyle::Solid);

    // Labels: the window's font; on paper Arial, bold, italic.
    auto fuente = [&](double tam_ventana, double tam_papel, bool cursiva) {
        s.set_font_name(f.papel ? std::string("Arial") : fuentes.fuente_texto);
        s.set_font_bold(f.papel);
        s.set_font_italic(f.papel && cursiva);
        s.set_font_size(f.papel ? tam_papel : tam_ventana);
    };
    for (int r = 1; r <= 4; ++r) {
        fuente(9, 13, true);
        const Fila& fl = filas[r - 1];
        texto(s, f.papel ? X(-4) : X(-5), yT + (r - 0.5) * q, f.papel && r == 2 ? "YOU" : fl.izquierda);
        texto(s, X(90.5), yT + (r - 0.5) * q, fl.derecha);
        fuente(9, 12, true);
        const double yc = yT + (r - (f.papel ? 0.3 : 0.2)) * q;
        // The first house has its cusp before the row begins, so its number stands at the row's
        // start; the others stand one degree after their cusps.
        const double tc[4] = {1, kCuspide + 1, 30 + kCuspide + 1, 60 + kCuspide + 1};
        for (int c = 0; c < 4; ++c) texto(s, X(tc[c]), yc, fl.casas[c]);
    }
    const char* columnas[3] = {"Mutable", "Cardinal", "Fixed"};
    fuente(9, 12, true);
    for (int k = 0; k < 3; ++k) {
        const double xk = X(30.0 * k);
        // These offsets are plain surface units; unlike positions that go through X, they do not
        // grow with the width.
        const double lp = f.papel ? (k == 0 ? 55 : 15) : 5, off = f.papel ? 15 : 5;
        texto(s, xk + lp, yT - 0.2 * q, "LP");
        s.move_to(xk + off + kCuspide * u, yT - (f.papel ? 0.5 : 0.4) * q);
        s.print(columnas[k]);
        s.set_current_x(xk + off + kCuspide * u);
        s.print("Cusp");
        texto(s, xk + off + kIp * u, yT - 0.2 * q, "IP");
    }

    // Motivation words.
    s.set_font_italic(false);
    s.set_fore_color(negro_cuadrantes());
    for (const Pila& p : pilas) {
        const double x = X(p.t + 0.25);
        s.move_to(x, yF1 + (f.papel ? 0.1 : 0.05) * q);
        for (const Palabra& w : p.palabras) {
            if (!w.texto) break;
            // Skipped before anything is printed, so a merged word leaves no empty line on paper.
            if (f.papel && w.en_papel && !*w.en_papel) continue;
            fuente(w.clave ? 8 : 7.5, w.clave ? 10 : 9, false);
            s.set_fore_color(w.clave ? Color(a.color_fuego) : negro_cuadrantes());
            // Only x is set for each word; the step down to the next line is left to print.
            s.set_current_x(x);
            s.print(f.papel && w.en_papel ? w.en_papel : w.texto);
            s.set_fore_color(negro_cuadrantes());
        }
    }
    fuente(10, 10, false);
    s.set_fore_color(negro_cuadrantes());
    // 11.70898 is kCuspide + 0.25, the same quarter degree by which the word stacks stand off
    // their lines; the next two lie 30 and 60 further on.
    texto(s, X(11.70898), yF2 + 2 * gy, "Thinking (Mutable)");
    texto(s, X(41.70898), yF2 + 2 * gy, "Energy (Cardinal)");
    texto(s, X(71.70898), yF2 + 2 * gy, "Form (Fixed)");

    // The curves, in single dots, by repeated addition of their steps.
    struct Tramo {
        double desde, hasta, origen;
    };
    // dd counts degrees after a cusp, and origen is where that cusp lies on the row. The first
    // cusp lies 18.54102 before the row's start, so its piece begins at kLp; the last piece stops
    // there, at 90. Together the four cover the row, joining at 11.45898, 41.45898 and 71.45898.
    const Tramo tramos[4] = {{kLp, 30, -kLp}, {0, 30, kCuspide}, {0, 30, 30 + kCuspide}, {0, kLp, 60 + kCuspide}};
    for (const Tramo& t : tramos)
        for (double dd = t.desde; dd <= t.hasta + 1e-9; dd += 0.1)
            s.pset(X(t.origen + dd), yF2 - 6 * gy * intensidad_cuadrante(dd));
    // The cosine makes one full turn over the 90 degrees: 10 at degree 40, down to 2 at degree 85.
    // The 1e-9 lets the last dot in despite the rounding of the repeated steps.
    for (double v = -40; v <= 50 + 1e-9; v += 0.2)
        s.pset(X(40 + v), yF2 - 6 * gy * (6 + 4 * std::cos(4 * v / grados_por_radian_energia)),
               Color(a.color_tierra));

    // The points.
    for (int i = 1; i <= 11; ++i) m.puntos[i] = posicion_cuadrante(pos[i]);
    // Every body figure lies within 4 of its size units of its anchor; one unit
    // more keeps the pens of two neighbours from touching. Wide windows and
    // the page draw glyphs larger than the spacing of the rows allows for.
    const double tam = f.glifo * gx * 0.95, lado = 9 * tam;
    // The glyph size only widens the default spacing, never narrows it. On a 640 by 480 window
    // lado is 15.39, u is 6.26 and q is 60, so cerca becomes 2.46 degrees and paso 0.2565 rows.
    elevaciones(m.puntos, 11, q, m.elevacion, {std::max(2.0, lado / u), std::max(0.25, lado / q)});
    for (int i = 1; i <= 11; ++i) {
        // Rows count from the top and quadrants from the bottom, so quadrant 4 is row 1.
        const int r = 5 - m.puntos[i].cuadrante;
        double x = X(m.puntos[i].t);
        s.set_draw_style(DrawStyle::Dot);
        s.set_draw_width(1);
        borde(x, yT + (r - 1) * q, x, yT + r * q);
        s.set_draw_style(DrawStyle::Solid);
        // y grows downwards, so the elevation is subtracted from the row's lower edge.
        double y = yT + r * q - m.elevacion[i], ang = 0, tx = f.glifo * gx;
        drawing::dibuja_glifo(s, d, x, y, ang, i + 31, tx, f.glifo * gy);
    }
    s.set_draw_width(1);
    s.set_font_bold(false);
    s.set_font_italic(false);
    return m;
}

void titulo_cuadrantes(Surface& s, const std::string& tipo, const std::string& encabezado) {
    const std::string titulo = "Dynamic Quadrants for " + tipo + " Chart";
    // The name on as many lines as it takes, the header's lines above the
    // diagram's frame on the page's own height.
    drawing::TituloPagina t = drawing::titulo_cabeza_derecha(titulo.c_str(), encabezado, 0);
    // Read from the page's form, so the limit follows the frame if that is moved.
    t.fondo_cabeza = s.scale_top() + cuadrantes_papel.y_marco[0] * s.scale_height();
    drawing::titulo_pagina(s, t, drawing::unidad_papel, "", "", encabezado);
}

} // namespace vt::energy

/*
 * Fills the text panels beside the house chart: positions of the bodies, where the signs begin
 * within the houses, and the inversion and low points. The window versions write to separate
 * panels that they clear first, while the printed version stacks all three tables on one page
 * without clearing it. Each takes its values ready-made from the same data structure and colours
 * house numbers by element.
 */
#include "charts/casas_paneles.hpp"

#include "drawing/tablas_carta.hpp"
#include "engine/angulos.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>

namespace vt::charts {
namespace {

using platform::Surface;

platform::Color negro() { return platform::Color(settings::ajustes_colores().color_negro); }

// Numbers outside 1 to 12 get black, so a bad index never reaches the colour array.
platform::Color color_elemento_panel(int n) {
    const auto& a = settings::ajustes_colores();
    const long c[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    return platform::Color(n >= 1 && n <= 12 ? c[(n - 1) % 4] : a.color_negro);
}

// The marks are optional; without them a blank keeps the column width.
std::string marca_movimiento(const DatosPanelCasas& d, int i) {
    return d.marcas_movimiento && d.marcas_movimiento[i] == "r" ? "R" : " ";
}

// Prints in the element colour of n and returns to black, so callers need not reset it; fin
// decides whether the line ends.
void en_color(Surface& s, int n, const std::string& t, bool fin) {
    s.set_fore_color(color_elemento_panel(n));
    if (fin) s.print(t);
    else s.print_continue(t);
    s.set_fore_color(negro());
}

// A size above 0 stays in force after the call, so a caller that passes one must set its own size
// again.
void glifo_signo(Surface& s, int k, double tam = 0) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name(a.fuente_simbolos);
    if (tam > 0) s.set_font_size(tam);
    s.set_fore_color(color_elemento_panel(k));
    s.print_continue(std::string(1, char(239 + k)) + " ");
    s.set_font_name(a.fuente_texto);
    s.set_fore_color(negro());
}

// The house holding a sign beginning, and the place within it.
int casa_signo(double v, double& dentro) {
    // House 12 is the fallback for values of 360 and more. For 95 the first limit above it is 120,
    // so the house is 4 and the place within it 5.
    int m = 12;
    for (int k = 1; k <= 12; ++k)
        if (v < 30.0 * k) {
            m = k;
            break;
        }
    dentro = v - 30.0 * (m - 1);
    return m;
}

std::string numero(long n) { return (n >= 0 ? " " : "") + std::to_string(n) + " "; }

} // namespace

// House space has 30 degrees to a house: 95 gives floor(3.17) + 1 = 4. Exactly 360 gives 13 and
// wraps to 1, and negative values also end in 1.
int casa_espacio(double v) {
    const int n = int(std::floor(v / 30)) + 1;
    return n >= 13 ? 1 : (n < 1 ? 1 : n);
}

std::string texto_espacio(double v) { return drawing::texto_posicion(v); }

std::string texto_zona(double v, const char* marca) {
    double s = 0, g = 0, d = 0, m = 0, c = 0;
    engine::separa_grados(v, s, g, d, m, c);
    return drawing::dos_caracteres(long(d)) + marca + drawing::dos_caracteres(long(m)) + "." +
           std::to_string(long(c) / 6);
}

void posiciones_cas(Surface& p, Surface& k, const DatosPanelCasas& d, double ey) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    p.clear();
    p.set_font_name(a.fuente_texto);
    k.set_font_name(a.fuente_texto);
    p.move_to(p.scale_left(), p.scale_top());
    p.print(d.cabecera);
    int fila = 0;
    // The count is not capped here, so the position array and the marks, when given, must reach
    // n_puntos.
    for (int i = 1; i <= d.n_puntos; ++i) {
        if (orbes.tabla_cuerpos[i][0] != 1) continue;
        // Only printed bodies take a row. The first stands at 18 ey, below the heading, and the
        // rest follow every 10 ey.
        ++fila;
        const double y = ey * 8 + ey * 10 * fila;
        p.move_to(1, y);
        drawing::rotulo_cuerpo(p, i);
        p.move_to(20, y);
        p.print_continue(texto_espacio(d.pos_planetas[i]) + marca_movimiento(d, i) + " ");
        const int n = casa_espacio(d.pos_planetas[i]);
        en_color(p, n, std::to_string(n), false);
    }
    k.clear();
    k.move_to(1, 1);
    k.print(d.titulo_signos);
    for (int s = 1; s <= 12; ++s) {
        k.move_to(d.x_signos, ey * 5 + ey * 10 * s);
        glifo_signo(k, s);
        double w = 0;
        // The sign's beginning is split into the house that holds it and the degrees inside that
        // house, which are printed separately.
        const int m = casa_signo(d.signos_en_casas[s], w);
        k.print_continue(texto_espacio(w) + d.tras_signo);
        en_color(k, m, " " + std::to_string(m), true);
    }
}

void punrep_cas(Surface& s, const DatosPanelCasas& d, double ex, double ey) {
    s.clear();
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.move_to(ex * 2, ey * 3);
    s.print_continue("     INVERT P.   LOW P.");
    for (int i = 1; i <= 12; ++i) {
        s.move_to(ex, ey * 5 + ey * 10 * i);
        s.print_continue(" " + std::to_string(i));
        // Tab stops keep the two columns aligned whatever the width of the house numbers.
        s.tab(6);
        s.print_continue(texto_zona(d.punto_inversion[i], "\xBA"));
        en_color(s, casa_espacio(d.punto_inversion[i]), numero(casa_espacio(d.punto_inversion[i])), false);
        s.tab(18);
        s.print_continue(texto_zona(d.punto_bajo[i], "\xBA"));
        en_color(s, casa_espacio(d.punto_bajo[i]), numero(casa_espacio(d.punto_bajo[i])), true);
    }
}

void pr_posiciones_cas(Surface& s, const DatosPanelCasas& d, double ex, double ey, double u, double desde) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    s.set_font_size(9);
    // A heading that reaches far down pushes the tables below it by a quarter line. The height is
    // measured here, after the 9 point size is set, and the later tables hang from y0, so they
    // move together.
    const double x0 = u * 10, y0 = std::max(u * 90, desde + 0.25 * s.text_height());
    s.move_to(x0, y0);
    s.print_continue(d.cabecera);
    int fila = 0;
    for (int i = 1; i <= d.n_puntos; ++i) {
        if (orbes.tabla_cuerpos[i][0] != 1) continue;
        ++fila;
        const double y = y0 + ey * 8 * fila;
        s.move_to(x0, y);
        drawing::rotulo_cuerpo(s, i);
        s.move_to(x0 + ex * 20, y);
        s.print_continue(texto_espacio(d.pos_planetas[i]) + marca_movimiento(d, i) + "  ");
        const int n = casa_espacio(d.pos_planetas[i]);
        en_color(s, n, numero(n), true);
    }
    s.move_to(x0, y0 + u * 130);
    s.print_continue("SIGNS");
    for (int k = 1; k <= 12; ++k) {
        s.move_to(x0, y0 + u * 130 + ey * 7.5 * k);
        glifo_signo(s, k, 8);
        // The glyph was set in 8 points; the text beside it goes back to 9.
        s.set_font_size(9);
        double w = 0;
        const int m = casa_signo(d.signos_en_casas[k], w);
        s.print_continue(texto_espacio(w) + " ");
        en_color(s, m, numero(m), true);
    }
    s.move_to(x0, y0 + u * 230);
    s.print_continue("Invert Point   Low Point ");
    for (int i = 1; i <= 12; ++i) {
        const double y = y0 + u * 230 + ey * 7.5 * i;
        s.move_to(x0, y);
        s.print_continue(drawing::dos_caracteres(i) + " " + texto_zona(d.punto_inversion[i], "\xB0") + " ");
        s.set_font_size(9);
        en_color(s, casa_espacio(d.punto_inversion[i]), numero(casa_espacio(d.punto_inversion[i])), true);
        // The explicit position puts the low point back on the same row, although the number
        // before it ended the line.
        s.move_to(x0 + u * 68, y);
        s.print_continue(texto_zona(d.punto_bajo[i], "\xB0") + " ");
        s.set_font_size(9);
        en_color(s, casa_espacio(d.punto_bajo[i]), numero(casa_espacio(d.punto_bajo[i])), true);
    }
}

} // namespace vt::charts

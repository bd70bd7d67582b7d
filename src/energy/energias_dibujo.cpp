/*
 * Gathers the energy figures of points 1..11 into one AnalisisEnergia and paints them as graph,
 * tables and legend on a Surface. The analysis runs in a fixed order, because house-space
 * positions feed the house energies, and energies and aspect counts feed the strength table.
 * Drawing reads that result and a FormaEnergia row, and recomputes only the quadrant energy. The
 * Surface's font, colours, fill style, pen width and print position are state shared by all the
 * helpers, so what one leaves set affects the next. In particular the strength table must come
 * before the legend, which prints at the size the table leaves.
 */
#include "energy/energias_dibujo.hpp"

#include "drawing/glifos.hpp"
#include "energy/conteo_dinamico.hpp"
#include "energy/energias.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

namespace vt::energy {
namespace {

using platform::Color;
using platform::FillStyle;
using platform::Surface;

// Scale of the page's fixed positions: the tables' left edge is 10 * 25 = 250. The window places
// the same things through ex and ey instead.
constexpr double u_energias = 25;
// The window's energy columns, in grid units: sign and house energy, then
// the quadrant energy.
constexpr double x_energia = 85;
constexpr double x_cuadrante = 140;

Color negro_energias() { return Color(settings::ajustes_colores().color_negro); }

// The element colours of the positions, the bars and the legend alike.
Color color_elemento_energias(int n) {
    // The array order must follow the numbering of elemento_de, whose result has to be 1..4 here
    // since it is used as an index after subtracting 1.
    const auto& a = settings::ajustes_colores();
    const long c[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    return Color(c[elemento_de(n) - 1]);
}

// The pattern tells the modality while the colour tells the element, so one bar shows both.
// leyenda repeats these three patterns in its own table, so a change here has to be made there
// too.
FillStyle trama_modalidad(int n) {
    const FillStyle t[3] = {FillStyle::UpwardDiagonal, FillStyle::Solid, FillStyle::DiagonalCross};
    return t[cruz_de(n) - 1];
}

// Prints one glyph and then goes back to the text font and black, so callers can go on printing
// text without resetting anything. With fin_linea the line is ended, otherwise the next print
// follows on the same line.
void simbolo(Surface& s, int codigo, Color c, bool fin_linea) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name(a.fuente_simbolos);
    s.set_fore_color(c);
    const std::string g(1, char(codigo));
    if (fin_linea) s.print(g);
    else s.print_continue(g);
    s.set_font_name(a.fuente_texto);
    s.set_fore_color(negro_energias());
}

// The row's label: the body's symbol in its colour, or its two-character code.
void rotulo_cuerpo(Surface& s, int i, double factor_simbolo) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    const auto& perfil = settings::ajustes_perfil();
    if (perfil.texto_con_simbolos) {
        // The size is kept because the symbol may be enlarged; without putting it back, each row
        // would start from the size of the row before and grow.
        const double tam = s.font_size();
        s.set_font_name(a.fuente_simbolos);
        s.set_font_size(tam * factor_simbolo);
        // The colour number comes from the settings, so one outside the palette's 0..60 falls back
        // to black instead of indexing past it.
        const int nc = int(orbes.tabla_cuerpos[i][2]);
        s.set_fore_color(Color(nc >= 0 && nc <= 60 ? colores.paleta_colores[nc] : colores.color_negro));
        // Point 1 is character 192 and point 11 is 202. The blank is printed in the symbol font
        // too, so its width follows that font and the enlarged size.
        s.print_continue(std::string(1, char(191 + i)) + " ");
        s.set_font_name(a.fuente_texto);
        s.set_font_size(tam);
        s.set_fore_color(negro_energias());
    } else {
        s.print_continue(orbes.codigos_cuerpos[i][1] + " ");
    }
}

// Leaves its pattern and colour set on the surface; the caller goes back to a transparent fill
// before drawing anything that must not be filled.
void barra(Surface& s, double x1, double y1, double x2, double y2, int n) {
    s.set_fill_style(trama_modalidad(n));
    s.set_fill_color(color_elemento_energias(n));
    s.box(x1, y1, x2, y2, negro_energias());
}

// The two branches draw the same table, a heading row and five rows of 13 units, from different
// origins. Window positions are grid units times ex and ey, while the page adds the scaled offsets
// to a fixed corner.
void fuerza_personalidad(Surface& s, const TablaFuerza& t, bool papel, double ex, double ey) {
    const char* cabezas[3] = {"  SUN  ", " MOON  ", "SATURN "};
    const char* rotulos[5] = {"SIGN    ", "HOUSE   ", "ASPECT  ", "POSITION", "TOTAL   "};
    const char* nota = "(*) It Means that it requires an additional valuation";
    // Left padding of the text inside a cell, about 1.47 grid units, so it does not touch the
    // rule.
    const double m = 56.0 / 38;
    s.set_draw_width(1);
    if (!papel) {
        s.new_line();
        s.print("Personality Planets Strength");
        for (double x : {2, 49, 105, 161, 217}) s.line(x * ex, 380 * ey, x * ex, 458 * ey);
        for (int k = 0; k <= 6; ++k) s.line(2 * ex, (380 + 13 * k) * ey, 217 * ex, (380 + 13 * k) * ey);
        for (int c = 0; c < 3; ++c) {
            s.move_to((56 + 56 * c) * ex, 380 * ey);
            s.print_continue(cabezas[c]);
        }
        for (int f = 1; f <= 5; ++f) {
            const double y = (393 + 13 * (f - 1)) * ey;
            s.move_to((2 + m) * ex, y);
            s.print_continue(rotulos[f - 1]);
            for (int c = 1; c <= 3; ++c) {
                s.move_to((49 + 56 * (c - 1) + m) * ex, y);
                // Only the last cell ends the line, so the note that follows starts below the
                // table and not beside the cell.
                if (f == 5 && c == 3) s.print(t.celda(c, f));
                else s.print_continue(t.celda(c, f));
            }
        }
        // The size is not put back: leyenda, which dibuja_energias calls later, prints at these 7
        // points.
        s.set_font_size(7);
        s.new_line();
        s.print(nota);
        return;
    }
    const Color n = negro_energias();
    s.move_to(10 * u_energias, 330 * u_energias);
    s.print("Personality Planets Strength");
    // The window's verticals 2, 49, 105, 161 and 217 less 2, as the page measures from the table's
    // own left edge. The height of 78 is the six rows of 13.
    for (double x : {0, 47, 103, 159, 215}) s.line(10 * u_energias + x * ex, 343 * u_energias, 10 * u_energias + x * ex, 343 * u_energias + 78 * ey, n);
    for (int k = 0; k <= 6; ++k) s.line(10 * u_energias, 343 * u_energias + 13 * ey * k, 10 * u_energias + 215 * ex, 343 * u_energias + 13 * ey * k, n);
    for (int c = 0; c < 3; ++c) {
        s.move_to(10 * u_energias + (54 + 56 * c) * ex, 343 * u_energias + 8);
        s.print_continue(cabezas[c]);
    }
    for (int f = 1; f <= 5; ++f) {
        const double y = 343 * u_energias + 5 + 13 * ey * f;
        s.move_to(10 * u_energias + m * ex, y);
        s.print_continue(rotulos[f - 1]);
        for (int c = 1; c <= 3; ++c) {
            s.move_to(10 * u_energias + (47 + 56 * (c - 1) + m) * ex, y);
            if (f == 5 && c == 3) s.print(t.celda(c, f));
            else s.print_continue(t.celda(c, f));
        }
    }
    for (int k = 0; k < 2; ++k) {
        s.set_current_x(10 * u_energias);
        s.new_line();
    }
    s.set_current_x(10 * u_energias);
    s.print(nota);
}

// Everything is a fraction of the surface, so the legend keeps its proportions at any size. With a
// height of 480 a swatch is 9.6 high and rows are 11.52 apart. Modalities show their pattern in
// black, and elements their colour in a solid fill.
void leyenda(Surface& s) {
    const auto& a = settings::ajustes_colores();
    const double W = s.scale_width(), H = s.scale_height();
    const double b = 0.02 * H, w = 0.05 * W;
    struct Fila {
        const char* palabra;
        FillStyle trama;
        long color;
    };
    const Fila filas[7] = {{"Cardinal", FillStyle::UpwardDiagonal, a.color_negro},
                           {"Fixed   ", FillStyle::Solid, a.color_negro},
                           {"Mutable ", FillStyle::DiagonalCross, a.color_negro},
                           {"Fire    ", FillStyle::Solid, a.color_fuego},
                           {"Earth   ", FillStyle::Solid, a.color_tierra},
                           {"Air     ", FillStyle::Solid, a.color_aire},
                           {"Water   ", FillStyle::Solid, a.color_agua}};
    s.set_fore_color(negro_energias());
    for (int k = 0; k < 7; ++k) {
        const double y = s.scale_top() + 0.2 * H + k * 1.2 * b;
        const double x0 = s.scale_left();
        s.move_to(x0 + 0.22 * W, y);
        s.print_continue(filas[k].palabra);
        s.set_fill_style(filas[k].trama);
        s.set_fill_color(Color(filas[k].color));
        s.box(x0 + 0.3 * W, y, x0 + 0.3 * W + w, y + b, negro_energias());
    }
    s.set_fill_style(FillStyle::Transparent);
}

} // namespace

// Takes its positions as fractions of the surface's width and height. The caller's face, size,
// italic and bold are saved and restored, because the legend is printed right after it with
// whatever font is set.
void firma_huber(Surface& s, double x, double y_1, double y_2) {
    const std::string cara = s.font_name();
    const double tam = s.font_size();
    const bool it = s.font_italic(), ne = s.font_bold();
    s.set_font_name("Arial");
    s.set_font_size(13);
    s.set_font_bold(true);
    s.set_font_italic(true);
    s.move_to(x * s.scale_width(), y_1 * s.scale_height());
    s.print("Huber");
    s.move_to(x * s.scale_width(), y_2 * s.scale_height());
    s.print("Method");
    s.set_font_name(cara);
    s.set_font_size(tam);
    s.set_font_italic(it);
    s.set_font_bold(ne);
}

const FormaEnergia energia_ventana{};
// Values in field order: page flag, units per energy, top, band pen, word heights, text size. The
// top must agree with the scale, as energy 10 stands at 60 + 36 * 10 = 420 here and at 60 + 40 *
// 10 = 460 in the window.
const FormaEnergia energia_papel{true, 36, 420, 3, {410, 280, 130}, 9};
const drawing::TituloPagina titulo_energia{10, "Energy Analysis", false, 35};

// Input arrays are read from index 1 to 11 (cusps to 12), and index 0 is not used by the loops
// here.
AnalisisEnergia analiza_energia(const double* lon, const double* casas, const double* cusp,
                                const std::string* marcas, const drawing::TablasOrbes& t) {
    AnalisisEnergia a;
    for (int i = 1; i <= 11; ++i) {
        a.longitudes[i] = lon[i];
        // A null marcas is accepted and leaves every point direct; only the exact mark "r" counts
        // as retrograde.
        a.retrograda[i] = marcas && marcas[i] == "r";
    }
    // Must precede the loop below and tabla_fuerza, since both read these positions.
    posiciones_casas(lon, casas, 11, cusp, a.posiciones);
    for (int i = 1; i <= 11; ++i) {
        a.energia_signo[i] = energia_signo(a.longitudes[i]);
        a.energia_casa[i] = energia_casa(a.posiciones[i]);
    }
    a.registros = registros_energia(a.longitudes, t);
    cuenta_registros(a.registros, t, a.aspectos);
    a.fuerza = tabla_fuerza(a.energia_signo, a.energia_casa, a.aspectos, a.posiciones);
    return a;
}

bool guarda_sal_ener(const std::string& ruta, const std::vector<RegistroEnergia>& r) {
    // Building the text and writing it are both inside the try, so a standard exception from
    // either becomes false and does not stop the caller.
    try {
        text::write_file(ruta, texto_sal_ener(r));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Lays everything out on a grid of 640 by 480 units stretched to the surface. Bands and scale go
// first so that the bars are painted over them, then the two tables with their bars, and last the
// strength table, signature and legend.
void dibuja_energias(Surface& s, drawing::Destino d, const FormaEnergia& f, const AnalisisEnergia& a,
                     bool firma) {
    const auto& aj = settings::ajustes_colores();
    const auto& fuentes = settings::ajustes_fuentes();
    const double W = s.scale_width(), H = s.scale_height();
    // The window's scales pass through single precision and the page's do not, so the same grid
    // position may differ slightly from the unrounded product.
    const double ex = f.papel ? W / 640 : double(float(W / 640));
    const double ey = f.papel ? H / 480 : double(float(H / 480));
    // Energy 0 lies 60 grid units above the bottom edge and y falls as energy rises. In the window
    // 7.5 stands 60 + 40 * 7.5 = 360 units up.
    auto y_de = [&](double v) { return H - (60 + f.por_unidad * v) * ey; };
    const double x_tabla = f.papel ? 10 * u_energias : 1;

    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(f.tam_texto);
    s.set_font_bold(false);
    s.set_font_italic(false);
    s.set_fill_style(FillStyle::Transparent);

    // Bands by repeated addition, as they always were: 26 strong lines, 25 weak.
    s.set_draw_width(f.pluma_bandas);
    for (double v = 7.5; v <= 10; v += 0.1) s.line(240 * ex, y_de(v), 592 * ex, y_de(v), Color(aj.color_fuego));
    // Twenty-five additions of 0.1 come out just above 2.5, so the line at 2.5 is not drawn in
    // this band. Stepping by an integer and multiplying would add it.
    for (double v = 0; v <= 2.5; v += 0.1) s.line(240 * ex, y_de(v), 592 * ex, y_de(v), Color(aj.color_aire));
    s.set_draw_width(1);
    const double tope = H - f.tope * ey;
    s.line(228 * ex, H - 60 * ey, 228 * ex, tope, negro_energias());
    s.line(240 * ex, H - 40 * ey, 240 * ex, tope, negro_energias());
    s.set_fore_color(negro_energias());
    for (int k = 0; k <= 20; ++k) {
        const double v = k / 2.0;
        // The lines at 0, 2.5, 7.5 and 10 start further left, at the outer axis, and so part the
        // weak, normal and strong zones.
        const bool larga = k == 0 || k == 5 || k == 15 || k == 20;
        s.line((larga ? 228 : 240) * ex, y_de(v), 610 * ex, y_de(v), negro_energias());
        // The label starts 10 units above its line, as 70 stands in place of the 60 used by y_de.
        s.move_to(600 * ex, H - (70 + f.por_unidad * v) * ey);
        s.print(text::str_single_field(v));
    }
    s.set_font_bold(true);
    const char* palabras[3] = {"STRONG", "NORMAL", "WEAK "};
    for (int k = 0; k < 3; ++k) {
        s.move_to(230 * ex, H - f.y_palabras[k] * ey);
        // Writes the word downwards: each print ends its line, and x is set again before each
        // letter so that the letters stand in one column.
        for (const char* c = palabras[k]; *c; ++c) {
            s.set_current_x(230 * ex);
            s.print(std::string(1, *c));
        }
    }
    s.set_font_bold(false);

    // The sign table, then the house table: a row per point, and its bar on
    // the graph under the sign's symbol or the house's number.
    for (const bool signos : {true, false}) {
        const double* p = signos ? a.longitudes : a.posiciones;
        const double* energia = signos ? a.energia_signo : a.energia_casa;
        // Writes the sign's symbol or the house's number in the element colour. It is used both in
        // the table row and under the bar, which keeps the two in agreement.
        auto marca = [&](int n, const std::string& numero) {
            if (signos) return simbolo(s, 239 + n, color_elemento_energias(n), true);
            s.set_fore_color(color_elemento_energias(n));
            s.print(numero);
            s.set_fore_color(negro_energias());
        };
        s.set_fore_color(negro_energias());
        if (f.papel && signos) {
            s.move_to(x_tabla, 95 * u_energias);
            s.print("  Tropic         Sign    *");
            s.set_current_x(x_tabla);
            s.print("                 Energy  ");
        } else if (f.papel) {
            s.move_to(x_tabla, 215 * u_energias);
            s.print("  House          House   *   Quadrant*");
            s.set_current_x(x_tabla);
            s.print("                 Energy      Energy   ");
        } else {
            // Each heading stands at its column's x in the grid, as the
            // values do, so the columns stay under their headings at any size.
            s.move_to(x_tabla, (signos ? 50 : 200) * ey);
            s.print_continue(signos ? "  Tropic" : "  House");
            s.set_current_x(x_energia * ex);
            s.print_continue(signos ? "Sign *" : "House *");
            if (!signos) {
                s.set_current_x(x_cuadrante * ex);
                s.print_continue("Quadrant*");
            }
            s.new_line();
            s.set_current_x(x_energia * ex);
            s.print_continue("Energy");
            if (!signos) {
                s.set_current_x(x_cuadrante * ex);
                s.print_continue("Energy");
            }
            // The rule runs under every column, whatever the scale.
            const double fin = signos ? x_energia * ex + s.text_width("Sign *") : x_cuadrante * ex + s.text_width("Quadrant*");
            // Starts from a fixed length and gains one underscore at a time until it reaches the
            // right end of the last heading, measured in the current font.
            std::string raya = signos ? "_______________________" : "_____________________________________";
            while (x_tabla + s.text_width(raya) < fin) raya += '_';
            s.move_to(x_tabla, (signos ? 62 : 215) * ey);
            s.print(raya);
        }
        for (int i = 1; i <= 11; ++i) {
            const double e = energia[i];
            const int n = numero_signo(p[i]);  // the sign, or the house
            // In the window the sign rows run from 73 to 183 and the house rows from 226 to 336
            // grid units, which keeps them clear of the house heading at 200 and the strength
            // table at 380.
            const double y = signos ? (f.papel ? 105 * u_energias + 8 * i * ey : (62 + 11 * i) * ey)
                                    : (f.papel ? 225 * u_energias + 8 * i * u_energias : (215 + 11 * i) * ey);
            // Each point owns a strip 32 units wide holding two bars. For point 1 the sign bar
            // spans 242 to 253 and the house bar 256 to 267, with the separator at 272.
            const double xc = 32 * i * ex;
            s.set_fore_color(negro_energias());
            s.move_to(x_tabla, y);
            rotulo_cuerpo(s, i, f.papel ? 1 : 1.2);
            s.print_continue(texto_posicion(p[i], a.retrograda[i]));
            marca(n, text::str_single_field(n));
            if (signos) {
                s.move_to(f.papel ? 85 * u_energias : x_energia * ex, y);
                s.print(texto_energia(e));
            } else {
                s.move_to(f.papel ? 95 * u_energias : x_energia * ex, y);
                s.print_continue(texto_energia(e));
                if (f.papel) s.tab(35);
                else s.set_current_x(x_cuadrante * ex);
                // The quadrant energy is worked out here from the house-space position; it is not
                // kept in the analysis and has no bar.
                s.print(texto_energia(energia_cuadrante(p[i])));
            }
            const double xb = (signos ? 210 : 224) * ex + xc, xb_fin = (signos ? 221 : 235) * ex + xc;
            // The glyph and the separator belong to the point and not to the table, so the sign
            // pass draws them once for both bars.
            if (signos) {
                s.set_fill_style(FillStyle::Transparent);
                s.set_draw_width(1);
                double gx = 220 * ex + xc, gy = H - 38 * ey, ang = 0, tx = 2 * ex;
                drawing::dibuja_glifo(s, d, gx, gy, ang, 31 + i, tx, 2 * ey);
                s.set_draw_width(1);
                s.line(240 * ex + xc, H - 40 * ey, 240 * ex + xc, tope, negro_energias());
                barra(s, xb, H - 60 * ey, xb_fin, y_de(e), n);
            }
            // Three units below the foot of the bars, so the symbol or number stands just under
            // its own bar.
            s.move_to(xb, H - 57 * ey);
            marca(n, std::to_string(n));
            if (!signos) barra(s, xb, H - 60 * ey, xb_fin, y_de(e), n);
            // The bar leaves its pattern set; this clears it before the next row.
            s.set_fill_style(FillStyle::Transparent);
        }
    }

    s.set_fill_style(FillStyle::Transparent);
    s.set_fore_color(negro_energias());
    s.set_draw_width(1);
    // Only the window's strength table starts from this position, going down one line before its
    // title. The page branch moves to its own corner first.
    s.move_to(1, H - 130 * ey);
    fuerza_personalidad(s, a.fuerza, f.papel, ex, ey);
    if (!f.papel && firma) firma_huber(s, 0.25, 0.10, 0.13);
    s.set_fill_color(negro_energias());
    leyenda(s);
}

} // namespace vt::energy

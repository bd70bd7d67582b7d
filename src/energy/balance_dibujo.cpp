/*
 * Draws results that are already computed as tables on a window or a page; no total is worked out
 * here. The public routines set up font and position, then share the helpers for total rows, stamp
 * lines, balance lines and the Idemon table. What links the steps is the surface's own state:
 * print position, font and colour carry over from one call to the next, so the order of calls is
 * part of the layout.
 */
#include "energy/balance_dibujo.hpp"

#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::energy {
namespace {

using platform::Surface;

constexpr double u = 25;  // print unit of every page

platform::Color negro() { return platform::Color(settings::ajustes_colores().color_negro); }

platform::Color color_elemento(int n) {
    const auto& a = settings::ajustes_colores();
    const long colores[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    return platform::Color(n >= 1 && n <= 12 ? colores[elemento_de(n) - 1] : a.color_negro);
}

// Sets all four attributes together, italic included, so nothing is left over from an earlier
// font.
void fuente(Surface& s, const std::string& cara, double tam, bool negrita) {
    s.set_font_name(cara);
    s.set_font_size(tam);
    s.set_font_bold(negrita);
    s.set_font_italic(false);
}

// Text column n of the line (1 at the left edge); the fields never reach
// the next column, so no line is ever broken here.
void columna(Surface& s, int n) { s.set_current_x(s.scale_left() + (n - 1) * s.average_char_width()); }

void texto_en(Surface& s, double x, double y, const std::string& t) {
    s.move_to(x, y);
    s.print_continue(t);
}

// A sign glyph of the symbol font in its element's colour, then text and
// black again.
void glifo_signo(Surface& s, int signo, bool fin_linea) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name(a.fuente_simbolos);
    s.set_fore_color(color_elemento(signo));
    // Signs 1..12 become characters 240..251, built as a one-character string.
    const std::string g(1, char(239 + signo));
    // Ending the line belongs to the glyph itself; doing it after the font change below would take
    // a further print.
    if (fin_linea) s.print(g);
    else s.print_continue(g);
    s.set_font_name(a.fuente_texto);
    s.set_fore_color(negro());
}

// Rows 2 to 4 of the totals table: the numbers of one line by column.
void fila_totales(Surface& s, const int* t, const char* rotulo, double y,
                  double (*x_de)(int, double, double), double ex, double c) {
    // The nine columns show eight numbers: -1 stands for the middle column, which takes the row's
    // label. Column 3 therefore prints t[3], column 4 the label and column 5 t[4].
    const int orden[9] = {0, 1, 2, 3, -1, 4, 5, 6, 7};
    for (int k = 0; k <= 8; ++k) {
        const std::string txt = orden[k] < 0 ? std::string(rotulo) : numero_impreso(t[orden[k]]);
        texto_en(s, x_de(k, ex, c), y, txt);
    }
}

// The pieces of one stamp line after its indent.
void linea_sello(Surface& s, const EntradaSello& en, const PresentacionConteo& p) {
    // The indent goes in before the minus sign, so in an indented negative entry the sign stands
    // next to its first number.
    std::string t = en.sangrada ? std::string(std::size_t(p.sangria), ' ') : std::string();
    if (en.negativa) t += "-";
    t += en.col[1] + " /" + en.col[2] + "(" + en.col[3] + ")-" + en.col[4] + "(" + en.col[5] +
         p.antes_glifo;
    s.print_continue(t);
    // Column 6 holds the sign's number as text. std::stoi throws if it does not start with a
    // number, so it must be filled for each entry that gets here.
    glifo_signo(s, std::stoi(en.col[6]), false);
    // glifo_signo has already gone back to the text font and black, so this piece needs no setup
    // of its own.
    s.print_continue(p.despues_glifo + en.col[7] + " - " + en.col[8] + "\xB0" + en.col[9] + " ");
    glifo_signo(s, en.signo_cuspide, true);
}

template <class F>
void cada_entrada(const ResultadoConteo& r, F f) {
    // Positive entries come before negative ones, and both lists share one running print position.
    for (const auto& e : r.positivas) f(e);
    for (const auto& e : r.negativas) f(e);
}

// The lines of the Richard Idemon table, on the window or on paper.
void idemon(Surface& s, const ResultadoIdemon& r, const MiembroGlifo& glifo, bool papel) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    fuente(s, a.fuente_texto, 10, false);
    s.move_to(s.scale_left(), 1000);
    // A second vertical cursor for the list of isolated planets on the right, which grows while
    // the main table is being written on the left.
    double y_aislados = 3500;
    s.print(" ENERGY BALANCE - RICHARD IDEMON METHOD");
    const char* seccion = "";
    for (int c = 1; c <= n_categorias; ++c) {
        // Compares the texts, not the pointers. A heading is written when the section changes, so
        // the categories of one section must stand together in the table or its heading would
        // appear again.
        if (std::string(categorias[c].seccion) != seccion) {
            seccion = categorias[c].seccion;
            s.new_line();
            // Only the printed words differ on paper; `seccion` keeps the table's own text, so the
            // comparison for the next category still holds.
            s.print(papel && c == 11 ? "House Orientaci\xF3n" : seccion);
        }
        s.print_continue(categorias[c].rotulo);
        columna(s, 15);
        s.print(numero_impreso(r.total[c]));
        // A body's index, where 0 means that the category has no isolated planet.
        if (const int p = r.aislado[c]) {
            const int codigo = 31 + int(orbes.tabla_cuerpos[p][1]);
            // The glyph routine takes these by reference and may change them, hence named
            // variables here and fresh values before the second call.
            double x = s.current_x() + 2200, y = s.current_y() - 100, ang = 0, tx = 30;
            glifo(x, y, ang, codigo, tx, 30);
            // Kept before the list on the right moves the print position; the extra 120 leaves
            // room for the glyph beside this row.
            const double sigue_y = s.current_y() + 120;
            // The same glyph again, now in the list. The first entry has its glyph at 3770 and its
            // text at 3720, the second 270 lower, at 4040 and 3990.
            x = 5000, y = y_aislados + 270, ang = 0, tx = 30;
            glifo(x, y, ang, codigo, tx, 30);
            s.set_fore_color(negro());
            s.set_draw_width(1);
            s.move_to(5300, y_aislados + 220);
            s.print(categorias[c].rotulo_lista);
            // Returns to the table on the left; without this the next category would be written
            // below the list entry.
            s.move_to(1, sigue_y);
            y_aislados += 270;
        }
    }
    s.new_line();
    s.print("Polarity");
    s.print_continue(" Ying : ");
    columna(s, 15);
    s.print(numero_impreso(r.yin));
    s.print_continue(" Yang : ");
    columna(s, 15);
    s.print(numero_impreso(r.yang));

    // The right-hand blocks stand at fixed places, so they do not depend on how long the table on
    // the left became.
    s.move_to(4800, 1500);
    s.print("Missing Functions");
    for (int c : r.faltantes) {
        // Set again for each name, because print ends the line and leaves the column.
        s.set_current_x(5000);
        s.print(categorias[c].rotulo_lista);
    }
    // Written last, though its entries were placed during the loop above; they start below this
    // heading.
    s.move_to(4800, 3400);
    s.print("Isolated Planets");
}

void lineas(Surface& s, const std::vector<LineaBalance>& l) {
    for (const LineaBalance& x : l) {
        // A title takes the line alone: print ends it, and `continue` skips the new_line below,
        // which would add a blank line.
        if (!x.titulo.empty()) {
            s.print(x.titulo);
            continue;
        }
        if (!x.elemento.empty()) {
            columna(s, 1);
            s.print_continue(x.elemento);
            columna(s, 10);
            s.print_continue(x.total_elemento);
            // The crosses are three and the elements four, so the fourth line of a balance stops
            // after its element total.
            if (!x.cruz.empty()) {
                columna(s, 20);
                s.print_continue(x.cruz);
                columna(s, 35);
                s.print_continue(x.total_cruz);
            }
        }
        // Ends an element line, and by itself makes the blank line for an entry with no pieces.
        s.new_line();
    }
}

} // namespace

void conteo_dinamico(Surface& s, const ResultadoConteo& r) {
    const auto& a = settings::ajustes_fuentes();
    const PresentacionConteo& p = presentacion_ventana();
    s.set_fore_color(negro());
    const double SW = s.scale_width();
    // The layout is planned on a 640 x 480 grid and stretched to the surface. The ratios are
    // rounded to single precision before use.
    const double ex = float(SW / 640), ey = float(s.scale_height() / 480);
    // Nine columns of 62 from 2 reach 560, and four rows of 21 from 64 reach 148, the ends used by
    // the lines of both loops. A change of column width or row height has to be made in both.
    for (int i = 0; i <= 9; ++i) s.line(2 * ex + 62 * ex * i, 64 * ey, 2 * ex + 62 * ex * i, 148 * ey);
    for (int j = 0; j <= 4; ++j) s.line(2 * ex, 64 * ey + 21 * ey * j, 560 * ex, 64 * ey + 21 * ey * j);

    fuente(s, a.fuente_texto, 10, true);
    texto_en(s, 68 * ex, 50 * ey, "   CROSS - MOTIVATION   ");
    texto_en(s, 316 * ex, 50 * ey, "   ELEMENTS - TEMPERAMENT");
    const char* cabeza[9] = {"Total", "Cardinal", "Fixed", "Mutable", "", "Fire", "Earth", "Air", "Water"};
    const double xc[9] = {6, 68, 130, 192, 0, 316, 378, 440, 502};
    // The empty heading belongs to the label column and is skipped.
    for (int k = 0; k <= 8; ++k)
        if (*cabeza[k]) texto_en(s, xc[k] * ex, 71 * ey, cabeza[k]);
    // Captures nothing, as it must to convert to the plain function pointer that fila_totales
    // takes.
    auto x_de = [](int k, double ex_, double) { return 10 * ex_ + 62 * ex_ * k; };
    fila_totales(s, r.total_signo, "Sign", 92 * ey, x_de, ex, 0);
    fila_totales(s, r.total_casa, "House ", 113 * ey, x_de, ex, 0);
    fila_totales(s, r.diferencia, "Diff.", 134 * ey, x_de, ex, 0);

    fuente(s, a.fuente_texto, 8.5, false);
    s.move_to(1, 160 * ey);
    cada_entrada(r, [&](const EntradaSello& en) {
        // An entry marked as heading opens a band: rule, caption, rule. It is also a stamp of its
        // own, so its line is still written after the block. Band 1 starts at the fixed top of the
        // list, later bands 30 below the last line.
        if (en.encabezado) {
            if (en.banda == 1) {
                s.line(0, s.current_y(), SW, s.current_y());
                s.move_to(1, 160 * ey);
            } else {
                const double y = s.current_y() + 30;
                s.line(0, y, SW, y);
                s.set_current_x(1);
            }
            s.print(p.textos_sello[std::size_t(en.banda)]);
            s.line(0, s.current_y(), SW, s.current_y());
            // Back to the left edge after the rule, wherever that left the print position.
            s.set_current_x(1);
        }
        s.set_current_y(s.current_y() + 30);
        linea_sello(s, en, p);
    });
}

void pagina_conteo(Surface& s, const ResultadoConteo& r) {
    const auto& a = settings::ajustes_fuentes();
    const PresentacionConteo& p = presentacion_pagina();
    const double W = s.scale_width();
    const double ex = float(W / 640), ey = float(s.scale_height() / 480);
    s.set_font_name("Arial");
    s.print("  ");
    fuente(s, a.fuente_texto, 12, true);
    s.set_fore_color(negro());
    // Narrower rows than in the window: 18 grid units instead of 21, from 70 to 142. The left edge
    // is 10 print units, 250 on the surface.
    const double x0 = 10 * u, y0 = 70 * ey, c = 62 * ex, fila = 18 * ey;
    for (int i = 0; i <= 9; ++i) s.line(x0 + i * c, y0, x0 + i * c, y0 + 4 * fila);
    for (int j = 0; j <= 4; ++j) s.line(x0, y0 + j * fila, x0 + 9 * c, y0 + j * fila);

    auto x_u = [](int j, double, double c_) { return j * c_ + 20 * u; };
    auto x_ex = [](int j, double ex_, double c_) { return j * c_ + 20 * ex_; };
    // Row 0 is the line of titles above the grid, at 55. Row 1 falls at 73, 3 below the top rule,
    // and row 4 at 127, inside the last row.
    auto y_de = [&](int k) { return 55 * ey + k * fila; };
    texto_en(s, x_u(1, ex, c), y_de(0), "   CROSS - MOTIVATION   ");
    texto_en(s, x_u(5, ex, c), y_de(0), "   ELEMENTS - TEMPERAMENT");
    const char* cabeza[9] = {"Total", "Cardinal", "Fixed", "Mutable", "", "Fire", "Earth", "Air", "Water"};
    for (int j = 0; j <= 8; ++j)
        if (*cabeza[j]) texto_en(s, x_u(j, ex, c), y_de(1), cabeza[j]);
    fila_totales(s, r.total_signo, "Sign", y_de(2), x_ex, ex, c);
    fila_totales(s, r.total_casa, "House ", y_de(3), x_u, ex, c);
    fila_totales(s, r.diferencia, "Diff.", y_de(4), x_ex, ex, c);

    fuente(s, a.fuente_texto, 9, false);
    s.move_to(10 * u, 155 * ey);
    // The rules stop 1000 units short of the right side of the page.
    const double fin = W - 1000;
    cada_entrada(r, [&](const EntradaSello& en) {
        if (en.encabezado) {
            if (en.banda == 1) {
                s.line(0, s.current_y(), fin, s.current_y());
                s.move_to(10 * u, 156 * ey);
                s.print(p.textos_sello[1]);
                const double y = s.current_y() + ey;
                s.line(0, y, fin, y);
            } else {
                const double y = s.current_y() + 30;
                s.line(0, y, fin, y);
                s.move_to(10 * u, y + ey);
                s.print(p.textos_sello[std::size_t(en.banda)]);
                s.line(0, s.current_y(), fin, s.current_y());
            }
            s.set_current_x(10 * u);
        }
        // Both coordinates are set for each stamp: x goes back to the margin and y drops by one
        // more grid unit.
        s.move_to(10 * u, s.current_y() + ey);
        linea_sello(s, en, p);
    });
}

void balance_energia(Surface& s, const ResultadoBalance& r) {
    fuente(s, settings::ajustes_fuentes().fuente_texto, 9.6, false);
    s.move_to(s.scale_left(), 1000);
    lineas(s, lineas_balance(r, etiquetas_balance_ventana()));
}

void pagina_balance(Surface& s, const ResultadoBalance& r) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name("Arial");
    s.print("  ");
    fuente(s, a.fuente_texto, 9, false);
    const double ex = float(s.scale_width() / 640), ey = float(s.scale_height() / 480);
    // Replaces the 9 set above, so the table itself is written at 11.
    s.set_font_size(11);
    s.move_to(2 * ex, 90 * ey);
    lineas(s, lineas_balance(r, etiquetas_balance_pagina()));
}

// Window and page share one drawing; the flag changes a single heading.
void balance_idemon(Surface& s, const ResultadoIdemon& r, const MiembroGlifo& glifo) { idemon(s, r, glifo, false); }
void pagina_idemon(Surface& s, const ResultadoIdemon& r, const MiembroGlifo& glifo) { idemon(s, r, glifo, true); }

// `columna` is the parameter here and hides the function of that name. It arrives in surface units
// and is divided by `u` for titulo_pagina: 5000 becomes 200. The pointer to `encabezado` is good
// only as long as the caller's string lives.
void encabeza_balance(Surface& s, const std::string& titulo, double columna, const std::string& encabezado) {
    // A title longer than the space before the header pushes the header
    // right rather than running into the client's name.
    drawing::titulo_pagina(s,
                           {.x = 10,
                            .texto = titulo.c_str(),
                            .reubicada = false,
                            .y_cabeza = 10,
                            .good_will = false,
                            .y_titulo = 10,
                            .x_cabeza = columna / u,
                            .encabezado = &encabezado,
                            .cabeza_tras_titulo = true,
                            // The tables below start at a fixed line.
                            .lineas_nombre = 1},
                           u, "", "", encabezado);
}

// The text goes in as given, and the word Chart is added to it: "RADIX" gives "Dynamic Counting
// for RADIX Chart".
std::string titulo_conteo(const std::string& t) { return "Dynamic Counting for " + t + " Chart"; }
std::string titulo_balance(const std::string& t) { return "Energy Balance for " + t + " Chart"; }
std::string titulo_idemon(const std::string& t) {
    return "Energy Balance - Richard Idemon Method for " + t + " Chart";
}

// A const pointer at namespace scope is local to its file unless declared extern first, so this
// definition relies on the header's declaration being included.
const char* const texto_solo_tropical = "The balances are computed for the tropical zodiac only.";

// An exact comparison, blanks included: "SIDERAL" without them does not count.
bool es_sideral(const std::string& texto_zodiaco) { return texto_zodiaco == " SIDERAL "; }

void aviso_sideral(Surface& s, double x, double y, double tam) {
    fuente(s, settings::ajustes_fuentes().fuente_texto, tam, false);
    s.set_fore_color(negro());
    s.move_to(x, y);
    s.print(texto_solo_tropical);
}

} // namespace vt::energy

/*
 * Draws a chart report piece by piece on a surface: positions table, aspect grid with legend,
 * dynamic count and the paper title block. Each routine takes its layout from the destination,
 * scaling a 640 by 480 plan to the surface, while some paper positions are counted in print units
 * of 25. Text flows through the surface's own state, so the cell helpers set position, font and
 * colour, end the printed line and hand black back to the next cell. The full page runs the pieces
 * in a fixed order, because the grid sets no text font or colour of its own and takes what the
 * positions table leaves.
 */
#include "tables/informe_pagina.hpp"

#include <algorithm>
#include <utility>

#include "app/listado.hpp"
#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "tables/escritura.hpp"

namespace vt::tables {

namespace {

using platform::Color;
using platform::Surface;

constexpr double u = 25;  // the print length unit

Color negro() { return static_cast<Color>(settings::ajustes_colores().color_negro); }
Color de_elemento(int n) { return static_cast<Color>(app::color_elemento(n)); }

// The nodal report's point 11 is the Ascendant: labelled as point 16.
int cuerpo_rotulo(const DatosInforme& x, int b) { return es_ascendente_nodal(x.tipo, b) ? 16 : b; }

// Paper lines carry black with them; the window's take its foreground colour.
void raya(Surface& s, bool papel, double x1, double y1, double x2, double y2) {
    if (papel) s.line(x1, y1, x2, y2, negro());
    else s.line(x1, y1, x2, y2);
}

void glifo(Surface& s, drawing::Destino d, double x, double y, int codigo, double tx, double ty) {
    double a = 0;
    drawing::dibuja_glifo(s, d, x, y, a, codigo, tx, ty);
}

// The cell's end: the sign glyph, or in house space the house number.
void fin_celda(Surface& s, const DatosInforme& x, const TextoPosicion& t) {
    const auto& a = settings::ajustes_fuentes();
    // Both branches end the printed line, the first through print and the second through new_line.
    // In house space the sign field of the text serves as the house number, and it picks the
    // element colour too.
    if (x.tipo == TipoInforme::Casas) {
        s.print_continue(t.texto);
        s.set_font_name(a.fuente_texto);
        s.set_fore_color(de_elemento(t.signo));
        s.print(energy::numero_impreso(t.signo));
    } else {
        FormaEscritura f;
        f.con_casa = false;
        escribe_posicion(s, t, f);
        s.new_line();
    }
    s.set_fore_color(platform::rgb(0, 0, 0));
}

// The degree text stands 0.4 pixel higher on the window, except in house space.
void eleva(Surface& s, drawing::Destino d, const DatosInforme& x) {
    // Subtracting one pixel conversion from the other gives a pure length, so an origin offset
    // inside from_pixels_y cancels out.
    if (d == drawing::Destino::ventana && x.tipo != TipoInforme::Casas)
        s.set_current_y(s.current_y() - s.from_pixels_y(0.4) + s.from_pixels_y(0));
}

// Two numbers are in use here: r chooses the label, while b indexes the tables, the marks and the
// positions. They differ only for point 11 of the nodal report, where r is 16.
void escribe_cuerpo(Surface& s, drawing::Destino d, const DatosInforme& x, double px, double py, int b) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    const auto& perfil = settings::ajustes_perfil();
    const auto& colores = settings::ajustes_colores();
    s.move_to(px, py);
    const int r = cuerpo_rotulo(x, b);
    if (!perfil.texto_con_simbolos) {
        s.set_font_name(a.fuente_texto);
        s.print_continue(r == 16 ? std::string("AC  ") : orbes.codigos_cuerpos[b][1] + "  ");
    } else {
        s.set_font_name(a.fuente_simbolos);
        // The glyph is printed a tenth larger than the text. The size is divided by the same 1.1
        // afterwards, so the two factors must stay equal or the table's font drifts from row to
        // row.
        s.set_font_size(s.font_size() * 1.1);
        s.set_fore_color(static_cast<Color>(colores.paleta_colores[int(orbes.tabla_cuerpos[b][2])]));
        s.print_continue(std::string(1, static_cast<char>(191 + r)) + " ");
        s.set_font_name(a.fuente_texto);
        s.set_font_size(s.font_size() / 1.1);
        s.set_fore_color(negro());
    }
    // The Ascendant takes no motion mark, so whatever stands in marcas[11] is passed over when the
    // row is labelled AC.
    const char marca = (r != 16 && x.marcas[b] == "r") ? 'R' : ' ';
    const TextoPosicion t = grados_informe(x.puntos.pos_planetas[b], marca);
    // Sign 0 means a value at 360 or past it. The label is already printed by now, so the row
    // keeps it and only the line is ended.
    if (!t.signo) {
        s.new_line();
        return;
    }
    eleva(s, d, x);
    fin_celda(s, x, t);
}

void escribe_grados(Surface& s, drawing::Destino d, const DatosInforme& x, double px, double py,
                    const std::string& rotulo, double v) {
    // A negative value is shown by its size with the mark R. Unlike a body row, a value without a
    // sign leaves the cell wholly empty, row label included, because the return comes before
    // anything is printed.
    TextoPosicion t = grados_informe(v, v < 0 ? 'R' : ' ');
    if (!t.signo) return;
    s.move_to(px, py);
    eleva(s, d, x);
    // With an empty label the text still gets one leading blank, which is how the invert and low
    // point columns start.
    t.texto = rotulo + " " + t.texto;
    fin_celda(s, x, t);
}

void escribe_grados_casa(Surface& s, double px, double py, int signo, double p) {
    const auto& a = settings::ajustes_fuentes();
    s.move_to(px, py);
    s.set_font_name(a.fuente_simbolos);
    s.set_fore_color(de_elemento(signo));
    // The twelve sign glyphs lie in a row in the symbol font: sign 1 is character 240 and sign 12
    // is character 251.
    s.print_continue(std::string(1, static_cast<char>(239 + signo)) + " ");
    s.set_font_name(a.fuente_texto);
    s.set_fore_color(platform::rgb(0, 0, 0));
    const TextoPosicion t = grados_casa_informe(p);
    // Without a sign only the glyph remains in the cell. The colour is already black at this
    // point, so the early return leaves the same state as the full path.
    if (!t.signo) {
        s.new_line();
        return;
    }
    s.print_continue(t.texto);
    s.set_fore_color(de_elemento(t.casa));
    s.print(energy::numero_impreso(t.casa));
    s.set_fore_color(platform::rgb(0, 0, 0));
}

// A heading line of the legend as its two columns: what stands over the
// counts, and the proportion heading (after the last run of blanks).
std::pair<std::string, std::string> columnas_leyenda(const std::string& linea) {
    const auto fin = linea.find_last_not_of(' ');
    if (fin == std::string::npos) return {};
    const std::string t = linea.substr(0, fin + 1);
    // The last pair of blanks makes the cut. For "Count   Goal" rfind gives 6, the left part
    // "Count " is then trimmed to "Count", and the right part starts at the next letter, "Goal".
    // Single blanks inside a heading do not split it.
    const auto corte = t.rfind("  ");
    // A line without a double blank belongs wholly to the proportion column.
    if (corte == std::string::npos) return {std::string(), t};
    std::string izquierda = t.substr(0, corte);
    const auto i = izquierda.find_last_not_of(' ');
    izquierda = i == std::string::npos ? std::string() : izquierda.substr(0, i + 1);
    return {izquierda, t.substr(t.find_first_not_of(' ', corte))};
}

} // namespace

void posiciones_informe(Surface& s, drawing::Destino d, const DatosInforme& x) {
    const auto& a = settings::ajustes_fuentes();
    const bool papel = drawing::en_papel(d);
    // Only paper sets a font size here; the window keeps the size its surface comes with.
    if (papel) {
        s.set_font_name("Arial");
        s.print("  ");
        s.set_font_size(9);
    }
    s.set_font_name(a.fuente_texto);
    if (!papel) {
        s.print_continue(" Date = " + x.fecha_universal);
        s.tab(30);
        s.print("Latitude  = " + x.latitud);
        s.print_continue(" GMT  = " + x.hora_universal);
        s.tab(30);
        s.print("Longitude = " + x.longitud);
    }
    const double ex = s.scale_width() / 640, ey = s.scale_height() / 480;
    // Rows are counted on the 480-high plan. Row 12 starts at 55 + 9 * 12 = 163 on paper and at 25
    // + 11 * 12 = 157 on the window, both above the grid, which begins at 0.38 * 480 = 182.4.
    const double fila0 = papel ? 55 : 25, paso = papel ? 9 : 11;
    const bool casas = x.tipo == TipoInforme::Casas;
    struct Columna {
        std::string titulo;
        double x_titulo, x_celda;
    };
    const Columna cols[4] = {
        {"Position", 10, 10},
        casas ? Columna{"Sign Start", 110, 110} : Columna{"House  " + x.sistema_casas, 90, 100},
        casas ? Columna{"House Invert Point", 220, 220} : Columna{"Invert Point", 205, 200},
        casas ? Columna{"Low Point", 335, papel ? 320.0 : 330.0} : Columna{"Low Point", 285, 280},
    };
    for (const Columna& c : cols) {
        s.move_to(c.x_titulo * ex, fila0 * ey);
        s.print(c.titulo);
    }
    const PuntosInforme& p = x.puntos;
    for (int r = 1; r <= 12; ++r) {
        const double y = (fila0 + paso * r) * ey;
        // There are twelve cusps but eleven points, so the first column ends one row early.
        if (r <= 11) escribe_cuerpo(s, d, x, cols[0].x_celda * ex, y, r);
        // In the house report the row number means a sign in the second column and a house in the
        // next two. The house label therefore moves to the invert point column.
        if (casas) {
            escribe_grados_casa(s, cols[1].x_celda * ex, y, r, p.signos_en_casas[r]);
            escribe_grados(s, d, x, cols[2].x_celda * ex, y, rotulo_fila(r, x.tipo), p.punto_inversion[r]);
        } else {
            escribe_grados(s, d, x, cols[1].x_celda * ex, y, rotulo_fila(r, x.tipo), p.cuspides[r]);
            escribe_grados(s, d, x, cols[2].x_celda * ex, y, "", p.punto_inversion[r]);
        }
        escribe_grados(s, d, x, cols[3].x_celda * ex, y, "", p.punto_bajo[r]);
    }
    s.set_font_name(a.fuente_texto);
    s.set_fore_color(negro());
}

charts::Recuento aspectos_informe_rejilla(Surface& s, drawing::Destino d, const DatosInforme& x) {
    const bool papel = drawing::en_papel(d);
    const double W = s.scale_width(), H = s.scale_height();
    const double ex = W / 640, ey = H / 480;
    const double cw = (papel ? 0.065 : 0.059) * W, ch = 0.035 * H;
    const double x0 = (papel ? (x.tipo == TipoInforme::Casas ? 0.025 : 0.02) : 0.01) * W, y0 = 0.38 * H;
    const int n = x.rejilla.n();
    // For n points the grid has n + 1 columns and n rows: column 0 holds the row glyphs and row 1
    // the column glyphs.
    for (int i = 0; i <= n + 1; ++i) raya(s, papel, x0 + i * cw, y0, x0 + i * cw, y0 + n * ch);
    for (int i = 0; i <= n; ++i) raya(s, papel, x0, y0 + i * ch, x0 + (n + 1) * cw, y0 + i * ch);

    const double tl = papel ? 1.3 * ex : 1.6, tly = papel ? 1.3 * ey : 1.6;
    for (int p : x.rejilla.activos) {
        // The loop stops at the first number above 11, so the points to be drawn must stand before
        // any higher one in the list.
        if (p > 11) break;
        const int k = x.rejilla.ordinal[p];
        const int codigo = cuerpo_rotulo(x, p) + 31;
        glifo(s, d, x0 + 0.03 * W + k * cw, y0 + 0.015 * H, codigo, tl, tly);
        // The first point heads a column but no row, since row 1 is the heading row.
        if (k > 1) glifo(s, d, x0 + 0.025 * W, y0 - 0.015 * H + k * ch, codigo, tl, tly);
    }

    s.set_font_size(papel ? 8 : 7);
    charts::Recuento cuenta;
    for (const drawing::AspectoLista& r : x.lista) {
        charts::Celda c;
        // Records without a cell are skipped before counting, so the legend's figures agree with
        // what the grid shows.
        if (!celda_informe(x.rejilla, r, c)) continue;
        cuenta.cuenta(r.par.angulo);
        const double gy = y0 - 0.02 * H + c.fila * ch;
        glifo(s, d, x0 + (papel ? 0.012 : 0.011) * W + c.columna * cw, gy, charts::glifo_de_angulo(r.par.angulo),
              papel ? 1.4 * ex : 1.4, papel ? 1.4 * ey : 1.4);
        // On the nodal paper report the text stands 0.005 of the height above the level used in
        // the other reports; the glyph does not move.
        const double ty = papel && x.tipo == TipoInforme::Nodal ? y0 - 0.025 * H + c.fila * ch : gy;
        s.move_to(x0 + (papel ? 0.02 : 0.013) * W + c.columna * cw, ty);
        s.print(texto_celda_informe(r));
    }

    s.set_font_size(9);
    const auto textos = leyenda_informe(x.tipo, papel);
    // On the window the block keeps clear of the grid's right line, and
    // the proportion heading stands at its numbers' x: both follow the
    // window's scale, the heading's letters do not.
    const double fin_rejilla = x0 + (n + 1) * cw;
    // With 11 points on the window the grid ends at 0.01 + 12 * 0.059 = 0.718 of the width, so the
    // legend starts at 0.728 instead of 0.71. With 10 points the grid ends at 0.659 and 0.71
    // holds.
    const double lx = papel ? x0 + 0.8 * W : std::max(x0 + 0.7 * W, fin_rejilla + 0.01 * W);
    const double mx = (papel ? 0.96 : 0.9) * W;
    s.move_to(lx, y0);
    for (int i = 0; i < 3; ++i) {
        s.set_current_x(lx);
        // Paper prints the heading whole, with the blanks it carries; only the window splits it
        // into two columns.
        if (papel) {
            s.print(textos[i]);
            continue;
        }
        const auto [izquierda, derecha] = columnas_leyenda(textos[i]);
        if (!izquierda.empty()) s.print_continue(izquierda);
        s.set_current_x(mx);
        s.print(derecha);
    }
    s.set_current_x(lx);
    s.print(textos[3] + energy::numero_impreso(cuenta.amarillo));
    const int cuentas[3] = {cuenta.verde, cuenta.rojo, cuenta.azul};
    // The same index runs through the legend texts 4 to 6, the counts and these proportions, so
    // green, red and blue must keep one order in all three. Yellow has no proportion and is
    // printed apart.
    const int metas[3] = {cuenta.verde_armonico(), cuenta.rojo_armonico(), cuenta.azul_armonico()};
    for (int i = 0; i < 3; ++i) {
        s.set_current_x(lx);
        s.print_continue(textos[4 + i] + energy::numero_impreso(cuentas[i]));
        s.set_current_x(mx);
        s.print(energy::numero_impreso(metas[i]));
    }
    return cuenta;
}

void conteo_informe_tabla(Surface& s, drawing::Destino d, const DatosInforme& x) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    const bool papel = drawing::en_papel(d);
    const double ex = s.scale_width() / 640, ey = s.scale_height() / 480;
    const double w = 62 * ex, h = 16 * ey;
    const double gx = papel ? 10 * u : 2 * ex, gy = papel ? 380 * u : 390 * ey;
    if (papel) s.set_font_name(a.fuente_texto);
    s.set_fore_color(negro());
    for (int i = 0; i <= 9; ++i) raya(s, papel, gx + i * w, gy, gx + i * w, gy + 4 * h);
    for (int i = 0; i <= 4; ++i) raya(s, papel, gx, gy + i * h, gx + 9 * w, gy + i * h);

    const energy::ResultadoConteo r = conteo_informe(x.puntos, orbes.peso_planetas);
    s.set_font_size(10);
    s.set_font_bold(true);
    // Text line 0 is the titles, 1 the labels, 2..4 the number rows.
    auto en = [&](int linea, int k, const std::string& texto) {
        const double tx = papel ? 12 * ex + k * w : (linea <= 1 ? 6 : 10) * ex + k * w;
        // On the window the title line is at 375, the labels at 391 and the numbers at 407, 423
        // and 439, each just inside its 16-high row from 390 down. On paper the lines simply
        // follow each other by one row height.
        const double ty = papel ? 369 * u + linea * h : (linea == 0 ? 375 : 391 + 16 * (linea - 1)) * ey;
        s.move_to(tx, ty);
        s.print_continue(texto);
    };
    if (papel) {
        en(0, 1, "   CROSS - MOTIVATION   ");
        en(0, 5, "   ELEMENTS - TEMPERAMENT");
    } else {
        // These are the places the helper gives for columns 1 and 5 on the window: 6 + 62 = 68 and
        // 6 + 5 * 62 = 316.
        s.move_to(68 * ex, 375 * ey);
        s.print_continue("   CROSS - MOTIVATION   ");
        s.move_to(316 * ex, 375 * ey);
        s.print_continue("   ELEMENTS - TEMPERAMENT");
    }
    static const char* rotulos[9] = {"Total", "Cardinal", "Fixed", "Mutable", "", "Fire", "Earth", "Air", "Water"};
    static const char* filas[3] = {"Sign", "House", "Diff."};
    for (int k = 0; k < 9; ++k)
        if (*rotulos[k]) en(1, k, rotulos[k]);
    // Column 4 carries the row names, so the eight values close up around it: columns 0 to 3 read
    // the same index, and column 5, Fire, reads index 4.
    const int* valores[3] = {r.total_signo, r.total_casa, r.diferencia};
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 9; ++k)
            en(2 + f, k, k == 4 ? std::string(filas[f]) : energy::numero_impreso(valores[f][k < 4 ? k : k - 1]));
    // On paper the title block and the page foot follow on the same surface and would otherwise
    // come out bold.
    if (papel) s.set_font_bold(false);
}

void titulo_informe_papel(Surface& s, const DatosInforme& x) {
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(15);
    s.move_to(10 * u, 10 * u);
    s.print(titulo_informe(x.tipo));
    s.set_font_size(10);
    s.move_to(250 * u, 10 * u);
    drawing::imprime_encabezado(s, x.encabezado, 250 * u);
}

void pagina_informe(Surface& s, drawing::Destino d, const DatosInforme& x, const std::string& titulo) {
    s.set_draw_width(d == drawing::Destino::impresora ? 2 : 1);
    // This call must come before the grid, whose cell texts and legend use the text font and black
    // it leaves behind.
    posiciones_informe(s, d, x);
    aspectos_informe_rejilla(s, d, x);
    if (con_conteo(x.tipo)) conteo_informe_tabla(s, d, x);
    titulo_informe_papel(s, x);
    drawing::pie_pagina_pr_informe(s, titulo);
}

} // namespace vt::tables

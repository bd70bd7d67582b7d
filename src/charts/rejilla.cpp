/*
 * Draws the grids of aspects, on screen and on paper, for one chart or for two compared.
 * puntos_rejilla numbers the switched-on points from 1, and those ordinals fix the columns and
 * rows. Each drawing routine then rules the grid, puts glyphs and positions in the heading cells,
 * and walks the records: celda_lista or celda_comparado finds the cell or rejects the record,
 * glifo_de_angulo picks the sign, and the value is printed with its marks. The one-chart routines
 * also feed a Recuento, shown as a table in Huber mode. Font and colour live on the surface, so
 * the text helpers set them at every call.
 */
#include "charts/rejilla.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/angulos.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::charts {
namespace {

using drawing::Contacto;
using drawing::AspectoLista;
using platform::Color;
using platform::Surface;

// Pads to two characters, so 5 becomes " 5" and 12 stays "12".
std::string dos(int v) { return v < 10 ? " " + std::to_string(v) : std::to_string(v); }

// The four elements repeat along the signs: sign 1 gives 0 and fire, sign 6 gives 5 % 4 = 1 and
// earth, sign 12 gives 11 % 4 = 3 and water. The caller keeps signo in 1..12.
Color color_elemento_rejilla(int signo) {
    const auto& a = settings::ajustes_colores();
    switch ((signo - 1) % 4) {
    case 0: return static_cast<Color>(a.color_fuego);
    case 1: return static_cast<Color>(a.color_tierra);
    case 2: return static_cast<Color>(a.color_aire);
    default: return static_cast<Color>(a.color_agua);
    }
}

// Degrees, the sign (or the house of a house chart) in its element colour,
// minutes and "R" for a retrograde point; ends the line.
void escribe_posicion(Surface& s, double x, double y, double lon, const std::string& marca, bool casa,
                      double tam) {
    const auto& a = settings::ajustes_fuentes();
    double signo = 0, grados_signo = 0, grados = 0, minutos = 0, segundos = 0;
    engine::separa_grados(lon, signo, grados_signo, grados, minutos, segundos);
    // The clamp keeps the sign in 1..12, which both the element colour and the symbol code below
    // rely on.
    const int sg = std::max(1, std::min(12, static_cast<int>(signo)));
    s.set_font_name(a.fuente_texto);
    s.set_font_size(tam);
    s.set_fore_color(0);
    s.move_to(x, y);
    // print_continue leaves the line open, so each piece starts where the one before it ended;
    // only the last print closes it.
    s.print_continue(dos(static_cast<int>(grados)));
    s.set_fore_color(color_elemento_rejilla(sg));
    if (casa) {
        // Three numbers in one face: a third of a blank each side of the
        // house keeps "25 12 46" from reading as one number.
        const double hueco = s.text_width(" ") / 3;
        s.set_current_x(s.current_x() + hueco);
        s.print_continue(dos(sg));
        s.set_current_x(s.current_x() + hueco);
    } else {
        s.set_font_name(a.fuente_simbolos);
        // Signs 1 to 12 are the single bytes 240 to 251 of the symbol face. The text face has to
        // come back before the minutes are printed.
        s.print_continue(std::string(1, static_cast<char>(239 + sg)));
        s.set_font_name(a.fuente_texto);
    }
    s.set_fore_color(0);
    // The seconds are not shown and do not round the minutes up. A point without the "r" mark gets
    // a blank, so the text keeps its length.
    s.print(dos(static_cast<int>(minutos)) + (marca == "r" ? "R" : " "));
}

// Gives an empty mark when there is no array of marks or b is outside 0..60, and escribe_posicion
// then prints a blank instead of "R".
std::string marca_de(const VistaRejilla& v, int b) {
    return v.marcas_movimiento && b >= 0 && b <= 60 ? v.marcas_movimiento[b] : std::string();
}

// A code of 0 draws nothing, so callers can pass the result of glifo_de_angulo without testing it.
void glifo_en(Surface& s, drawing::Destino d, double x, double y, int codigo, double tx, double ty) {
    if (codigo <= 0) return;
    double a = 0;
    drawing::dibuja_glifo(s, d, x, y, a, codigo, tx, ty);
}

void glifo_en(Surface& s, double x, double y, int codigo, double tx, double ty) {
    glifo_en(s, drawing::Destino::imagen, x, y, codigo, tx, ty);
}

// Sets face, size and black each time, because the position and glyph calls before it may have
// left others; it does not put the old ones back.
void texto(Surface& s, double x, double y, const std::string& t, double tam) {
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(tam);
    s.set_fore_color(0);
    s.move_to(x, y);
    s.print(t);
}

// Prints the table line by line downwards from (x, y). x is set again before each line after the
// first, so that the lines start at the same place even when x is not the left edge.
void escribe_recuento(Surface& s, const Recuento& r, double x, double y, double tam, const std::string& sangria) {
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(tam);
    s.set_fore_color(0);
    s.move_to(x, y);
    auto num = [](int n) { return text::str_single_field(n); };
    // "ASPECTS" is 7 characters and 14 blanks follow it, so "APPROX." starts after 21 characters,
    // as do the two heading lines under it.
    const std::string pie = std::string(21, ' ');
    s.print(sangria + "ASPECTS" + pie.substr(0, 14) + "APPROX.");
    s.set_current_x(x);
    s.print(sangria + std::string(21, ' ') + "HARMONIC");
    s.set_current_x(x);
    s.print(sangria + std::string(21, ' ') + "PROPORTION");
    s.set_current_x(x);
    s.print(sangria + "--------------------------------");
    s.set_current_x(x);
    s.print(sangria + "Yellow    = " + num(r.amarillo));
    // Yellow is printed apart, above, because the harmonic proportion covers only these three
    // colours.
    const std::pair<const char*, std::pair<int, int>> filas[3] = {
        {"Green     = ", {r.verde, r.verde_armonico()}},
        {"Red       = ", {r.rojo, r.rojo_armonico()}},
        {"Blue      = ", {r.azul, r.azul_armonico()}}};
    for (const auto& f : filas) {
        s.set_current_x(x);
        s.print_continue(sangria + f.first + num(f.second.first));
        // Going to a fixed column keeps the harmonic figures in line however many digits the count
        // has.
        s.tab(30);
        s.print(num(f.second.second));
    }
}

} // namespace

// Walks the points in rising order. With 1, 3 and 4 on, activos is {1, 3, 4}, ordinal[3] is 2 and
// ordinal[2] stays 0. The limit of 60 matches the size of ordinal; a null table of switches gives
// an empty set.
PuntosRejilla puntos_rejilla(int n_puntos, const double (*interruptores)[4]) {
    PuntosRejilla p;
    for (int b = 1; b <= n_puntos && b <= 60; ++b)
        if (interruptores && interruptores[b][0] == 1) {
            p.activos.push_back(b);
            // Read after the push, so n() already counts this point and ordinals start at 1, while
            // activos is indexed from 0.
            p.ordinal[b] = p.n();
        }
    return p;
}

// The code is 13 plus the place in the table, so 120, at index 10, gives 23. The comparison is
// exact: an angle must be one of these whole values, and changing their order changes the glyphs.
int glifo_de_angulo(double angulo) {
    static const double angulos[17] = {15, 75, 105, 165, 0, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180, 888, 999};
    for (int i = 0; i < 17; ++i)
        if (angulo == angulos[i]) return 13 + i;
    return 0;
}

// Sorting the two ordinals puts the pair on one side of the diagonal: ordinals 2 and 5 give column
// 2 and row 4, whichever comes first in the record. The range test must precede the lookup in
// ordinal. On false, c is left as it was.
bool celda_lista(const PuntosRejilla& p, const AspectoLista& r, Celda& c) {
    const int a = r.par.punto_1, b = r.par.punto_2;
    if (a < 1 || a > 60 || b < 1 || b > 60 || !p.ordinal[a] || !p.ordinal[b]) return false;
    const int oa = p.ordinal[a], ob = p.ordinal[b];
    // A point paired with itself has no cell in the triangle.
    if (oa == ob) return false;
    c.columna = std::min(oa, ob);
    c.fila = std::max(oa, ob) - 1;
    return true;
}

// The sides are not interchangeable here, so nothing is sorted, and the same point in both charts
// is a valid cell on the diagonal. Ordinals 5 and 2 give column 5, row 2.
bool celda_comparado(const PuntosRejilla& p, const Contacto& r, Celda& c) {
    const int a = r.punto_1, b = r.punto_2;
    if (a < 1 || a > 60 || b < 1 || b > 60 || !p.ordinal[a] || !p.ordinal[b]) return false;
    c.columna = p.ordinal[a];
    c.fila = p.ordinal[b];
    return true;
}

// Any movement other than 0 or 1 gives no letter.
std::string letra_movimiento(int movimiento, bool compuesta) {
    if (compuesta) return {};
    return movimiento == 0 ? "A" : movimiento == 1 ? "S" : "";
}

// Builds up to three characters in a fixed order. Class 3, type 2 and movement 0 give "G#A"; with
// point 11 in the pair the same record gives "G A". A class or type outside those tested adds
// nothing, not even a blank.
std::string marcas_lista(const AspectoLista& r, bool compuesta) {
    if (es_declinacion(r.par.angulo)) return letra_movimiento(r.par.movimiento, compuesta);
    std::string m;
    if (r.clase == 1) m += " ";
    else if (r.clase == 3) m += "G";
    if (r.tipo == 2) m += (r.par.punto_1 == 11 || r.par.punto_2 == 11) ? " " : "#";
    else if (r.tipo == 1) m += " ";
    return m + letra_movimiento(r.par.movimiento, compuesta);
}

// The whole-number division cuts the digits before the decimal point is placed: 25399 becomes 253
// and then 2.53 here, and 25 and then 2.5 in decimas. Nothing is rounded up.
std::string centesimas(long long v) { return text::str_single(static_cast<double>(v / 100) / 100); }
std::string decimas(long long v) { return text::str_single(static_cast<double>(v / 1000) / 10); }

// Green, red and blue take 2, 4 and 6 twelfths of their joint count, cut to whole numbers; yellow
// stays out of the sum.
int Recuento::verde_armonico() const { return 2 * (verde + rojo + azul) / 12; }
int Recuento::rojo_armonico() const { return 4 * (verde + rojo + azul) / 12; }
// Blue takes one more when the cuts leave the three shares short of the total. For a total of 10
// the shares are 1, 3 and 5, which make 9, so blue becomes 6; for 12 they are 2, 4 and 6 and
// nothing is added. One is the most it adds.
int Recuento::azul_armonico() const {
    const int t = verde + rojo + azul;
    const int b = 6 * t / 12;
    return verde_armonico() + rojo_armonico() + b < t ? b + 1 : b;
}
// Angles outside these groups, such as 45, 72 or the declination codes 888 and 999, leave the
// tally unchanged.
void Recuento::cuenta(double angulo) {
    if (angulo == 0) ++amarillo;
    else if (angulo == 30 || angulo == 150) ++verde;
    else if (angulo == 90 || angulo == 180) ++rojo;
    else if (angulo == 60 || angulo == 120) ++azul;
}

// The view points into the chart's own arrays instead of copying them, so the chart must outlive
// it. The Huber switch comes from the general aspect settings, not from the chart, and is fixed at
// this moment.
VistaRejilla vista_rejilla(const drawing::EstadoCarta& c) {
    VistaRejilla v;
    v.posiciones = c.pos_planetas;
    v.posiciones_2 = c.planetas_2;
    v.marcas_movimiento = c.marcas_movimiento;
    v.tipo_carta = c.tipo;
    v.huber = drawing::aspectos().modo_huber;
    return v;
}

// v.posiciones must be set whenever a point is active, since it is read without a test; the motion
// marks may be null. The tally is returned even when ventana is null or Huber mode is off.
Recuento cuadro_asp(Surface& s, Surface* ventana, double W, double H, const PuntosRejilla& p,
                    const std::vector<AspectoLista>& lista, const VistaRejilla& v) {
    // Offsets are written for a 640 x 480 area, where both scales are 1.
    const double ex = W / 640, ey = H / 480;
    // With 15 points the 16 columns end at 0.01 W + 16 * 0.06 W = 0.97 W.
    const double ac = 0.06 * W, al = 0.049 * H;
    const int n = p.n();
    s.set_draw_width(1);
    // n + 2 uprights bound n + 1 columns, the row headings and one per point. The rows are only n:
    // the first point is never the later of a pair, so the column headings take the row it would
    // have had.
    for (int i = 0; i <= n + 1; ++i) s.line(0.01 * W + i * ac, 0.01 * H, 0.01 * W + i * ac, 0.01 * H + n * al);
    for (int i = 0; i <= n; ++i) s.line(0.01 * W, 0.01 * H + i * al, 0.01 * W + (n + 1) * ac, 0.01 * H + i * al);
    for (int k = 1; k <= n; ++k) {
        // A point's glyph code is 31 plus its number, above the codes 13 to 29 of the angles.
        glifo_en(s, 0.04 * W + k * ac, 0.025 * H, 31 + p.activos[k - 1], 1.3 * ex, 1.3 * ey);
        if (k >= 2) glifo_en(s, 0.035 * W, -0.025 * H + k * al, 31 + p.activos[k - 1], 1.3 * ex, 1.3 * ey);
    }
    const bool casa = v.tipo_carta.tipo == drawing::TipoCarta::Casas;
    for (int k = 2; k <= n; ++k) {
        const int b = p.activos[k - 1];
        escribe_posicion(s, 0.013 * W, -0.01 * H + k * al, v.posiciones[b], marca_de(v, b), casa, 8);
    }
    for (int k = 1; k <= n; ++k) {
        const int b = p.activos[k - 1];
        escribe_posicion(s, 0.01 * W + k * ac, 0.038 * H, v.posiciones[b], marca_de(v, b), casa, 8);
    }
    Recuento r;
    const bool compuesta = v.tipo_carta.tipo == drawing::TipoCarta::Compuesta;
    for (const AspectoLista& reg : lista) {
        Celda c;
        // Skipped before the tally, so a record with a switched-off point is neither drawn nor
        // counted.
        if (!celda_lista(p, reg, c)) continue;
        // fila + 1 is the later point's ordinal again, which brings the cell level with that
        // point's row heading: ordinals 2 and 5 give 2 * ac across and 5 * al down.
        const double X = 8 * ex + c.columna * ac, Y = -5 * ey + (c.fila + 1) * al;
        const int g = glifo_de_angulo(reg.par.angulo);
        r.cuenta(reg.par.angulo);
        // An aspect is written low on the left of the cell with hundredths, a declination higher
        // and further right with tenths, so that one record of each kind can share a cell.
        if (!es_declinacion(reg.par.angulo)) {
            glifo_en(s, X + 8 * ex, Y - 6.5 * ex, g, 1.4 * ex, 1.4 * ey);
            texto(s, X, Y, centesimas(reg.par.desviacion) + marcas_lista(reg, compuesta), 7);
        } else {
            glifo_en(s, X + 20 * ex, Y - 9 * ex, g, ex, ey);
            texto(s, 30 * ex + c.columna * ac, -15 * ey + (c.fila + 1) * al,
                  decimas(reg.par.desviacion) + marcas_lista(reg, compuesta), 7);
        }
    }
    if (v.huber && ventana) {
        // The counts' size follows the narrower scale, so a wide, low window
        // keeps the whole table above its bottom edge.
        escribe_recuento(*ventana, r, 0, 0.75 * H, 7 * std::min(ex, ey), "  ");
        // The font in force after the tally is kept and put back below, so that the title's bold
        // italic Arial does not stay on the window.
        const platform::Font f = ventana->font();
        ventana->set_font_name("Arial");
        ventana->set_font_size(13);
        ventana->set_font_bold(true);
        ventana->set_font_italic(true);
        ventana->move_to(0.9 * W, 0.001 * H);
        ventana->print("Huber");
        ventana->move_to(0.9 * W, 0.03 * H);
        ventana->print("Method");
        ventana->set_font_name(f.name);
        ventana->set_font_size(f.size);
        ventana->set_font_bold(f.bold);
        ventana->set_font_italic(f.italic);
    }
    return r;
}

// Takes the smaller of the usual width and an equal share of the room between the margins. For SW
// = 640 and a margin of 15 the usual width is 33.28 and the room 603.6: 17 points (18 columns)
// keep 33.28, while 20 points (21 columns) narrow to about 28.74.
double ancho_celda_pagina(double SW, double margen_izq, int n) {
    const double normal = 0.052 * SW;
    const double cabe = (SW - 2 * margen_izq - 0.01 * SW) / (n + 1);
    return std::min(normal, cabe);
}

// Follows the steps of cuadro_asp with page measures. Places in the grid add the margin m across
// and the shift baja down; a new item in the grid needs both, or it parts from the rules when the
// heading grows.
void pr_cuadro_asp(Surface& s, drawing::Destino d, const PuntosRejilla& p, const std::vector<AspectoLista>& lista,
                   const VistaRejilla& v, const std::string& encabezado) {
    const double SW = s.scale_width(), SH = s.scale_height();
    const double ex = SW / 640, ey = SH / 480;
    const double m = 15 * ex;
    const int n = p.n();
    const double ac = ancho_celda_pagina(SW, m, n), al = 0.038 * SH;
    const Color negro = static_cast<Color>(settings::ajustes_colores().color_negro);
    // The heading first: a name broken onto a second line moves the grid
    // down by that line (the tally below it keeps its place). The grid is
    // drawn in the surface's own font and colour.
    const std::string font = s.font_name();
    const double tam = s.font_size();
    const bool negrita = s.font_bold();
    const Color tinta = s.fore_color();
    s.set_fore_color(0);
    // A named string, so that a pointer to its text held in cabeza is still valid when the heading
    // is drawn.
    const std::string titulo = "Aspects Grid for " + v.tipo_carta.texto + " chart ";
    const drawing::TituloPagina cabeza = drawing::titulo_cabeza_derecha(titulo.c_str(), encabezado, 2);
    const double fondo = drawing::titulo_pagina(s, cabeza, drawing::unidad_papel, "", "", encabezado);
    // text_height() just below measures with the current size, so this must come before it.
    s.set_font_size(10);
    // The shift is what the heading takes beyond four lines of text. If the header starts at 40
    // and a line is 12 high, four lines end at 88: a bottom of 100 lowers the grid by 12, and a
    // bottom of 88 or less leaves it in place.
    const double Y = 0.12 * SH,
                 baja = std::max(0.0, fondo - (cabeza.y_cabeza * drawing::unidad_papel + 4 * s.text_height()));
    s.set_font_name(font);
    s.set_font_size(tam);
    s.set_font_bold(negrita);
    s.set_fore_color(tinta);
    s.set_font_italic(false);
    for (int i = 0; i <= n + 1; ++i)
        s.line(m + 0.01 * SW + i * ac, Y + baja, m + 0.01 * SW + i * ac, Y + baja + n * al, negro);
    for (int i = 0; i <= n; ++i)
        s.line(m + 0.01 * SW, Y + baja + i * al, m + 0.01 * SW + (n + 1) * ac, Y + baja + i * al, negro);
    for (int k = 1; k <= n; ++k) {
        glifo_en(s, d, m + 0.03 * SW + k * ac, 0.132 * SH + baja, 31 + p.activos[k - 1], ex, ey);
        if (k >= 2) glifo_en(s, d, m + 0.03 * SW, 0.092 * SH + baja + k * al, 31 + p.activos[k - 1], ex, ey);
    }
    const bool casa = v.tipo_carta.tipo == drawing::TipoCarta::Casas;
    for (int k = 2; k <= n; ++k) {
        const int b = p.activos[k - 1];
        escribe_posicion(s, m + 0.012 * SW, 0.1035 * SH + baja + k * al, v.posiciones[b], marca_de(v, b), casa, 7);
    }
    for (int k = 1; k <= n; ++k) {
        const int b = p.activos[k - 1];
        escribe_posicion(s, m + 0.012 * SW + k * ac, 0.141 * SH + baja, v.posiciones[b], marca_de(v, b), casa, 7);
    }
    Recuento r;
    const bool compuesta = v.tipo_carta.tipo == drawing::TipoCarta::Compuesta;
    for (const AspectoLista& reg : lista) {
        Celda c;
        if (!celda_lista(p, reg, c)) continue;
        // The grid's top is 0.12 SH, or 57.6 ey, so 52 ey plus whole rows lands 5.6 ey above the
        // lower rule of the record's row; the value's 50 ey lands 7.6 ey above it.
        const double X = m + 8 * ex + c.columna * ac, Yc = 52 * ey + baja + (c.fila + 1) * al;
        const int g = glifo_de_angulo(reg.par.angulo);
        r.cuenta(reg.par.angulo);
        if (!es_declinacion(reg.par.angulo)) {
            glifo_en(s, d, X + 7 * ex, Yc - 6.5 * ex, g, ex, ey);
            // Aspects get tenths on the page, where the screen grid gives hundredths: 25399 prints
            // as 2.5, not 2.53.
            texto(s, m + 7.1 * ex + c.columna * ac, 50 * ey + baja + (c.fila + 1) * al,
                  decimas(reg.par.desviacion) + marcas_lista(reg, compuesta), 7);
        } else {
            glifo_en(s, d, X + 20 * ex, Yc - 9 * ex, g, 0.8 * ex, 0.8 * ey);
            texto(s, m + 24 * ex + c.columna * ac, 40 * ey + baja + (c.fila + 1) * al,
                  decimas(reg.par.desviacion) + marcas_lista(reg, compuesta), 7);
        }
    }
    // The tally goes on the page itself and is not returned; without Huber mode it is not shown.
    if (v.huber) escribe_recuento(s, r, 0, 0.78 * SH, 12, "    ");
    s.set_fore_color(0);
}

// Columns read v.posiciones and rows v.posiciones_2, so both must be set when any point is active.
void cuadro_comp(Surface& s, double W, double H, const PuntosRejilla& p, const std::vector<Contacto>& lista,
                 const VistaRejilla& v) {
    const double ex = W / 640, ey = H / 480;
    const double ac = 0.06 * W, al = 0.05 * H;
    const int n = p.n();
    s.set_draw_width(1);
    // Every point has its own row as well as its own column, the first one included, so the grid
    // is n + 1 cells each way with the headings.
    for (int i = 0; i <= n + 1; ++i) s.line(0.01 * W + i * ac, 0.02 * H, 0.01 * W + i * ac, 0.02 * H + (n + 1) * al);
    for (int i = 0; i <= n + 1; ++i) s.line(0.01 * W, 0.02 * H + i * al, 0.01 * W + (n + 1) * ac, 0.02 * H + i * al);
    for (int k = 1; k <= n; ++k) {
        const int b = p.activos[k - 1];
        glifo_en(s, 0.04 * W + k * ac, 0.035 * H, 31 + b, 1.3 * ex, 1.3 * ey);
        // The heading row comes first, so the row of point k ends k + 1 cells below the top; hence
        // k + 1 here and in the positions.
        glifo_en(s, 0.045 * W, -0.015 * H + (k + 1) * al, 31 + b, 1.3 * ex, 1.3 * ey);
    }
    for (int k = 1; k <= n; ++k) {
        const int b = p.activos[k - 1];
        escribe_posicion(s, 0.015 * W, -0.001 * H + (k + 1) * al, v.posiciones_2[b], marca_de(v, b), false, 8.25);
    }
    for (int k = 1; k <= n; ++k) {
        const int b = p.activos[k - 1];
        escribe_posicion(s, 0.013 * W + k * ac, 0.05 * H, v.posiciones[b], marca_de(v, b), false, 8.25);
    }
    const bool compuesta = v.tipo_carta.tipo == drawing::TipoCarta::Compuesta;
    for (const Contacto& reg : lista) {
        Celda c;
        if (!celda_comparado(p, reg, c)) continue;
        const int g = glifo_de_angulo(reg.angulo);
        const std::string letra = letra_movimiento(reg.movimiento, compuesta);
        if (!es_declinacion(reg.angulo)) {
            glifo_en(s, 16 * ex + c.columna * ac, 22 * ey + c.fila * al - 5 * ex, g, 1.3 * ex, 1.3 * ey);
            // The deviation is in hundredths here, not in the ten-thousandths of the one-chart
            // list, so centesimas and decimas do not fit: 253 prints as 2.53, and for a
            // declination the division by 10 cuts it to 25 and then 2.5.
            texto(s, 8 * ex + c.columna * ac, 22 * ey + c.fila * al,
                  text::str_single(static_cast<double>(reg.desviacion) / 100) + letra, 8.25);
        } else {
            glifo_en(s, 25 * ex + c.columna * ac, 22 * ey + c.fila * al - 9 * ex, g, ex, ey);
            texto(s, 30 * ex + c.columna * ac, 8 * ey + c.fila * al,
                  text::str_single(static_cast<double>(reg.desviacion / 10) / 10) + letra, 8.25);
        }
    }
}

void pr_cuadro_comp(Surface& s, drawing::Destino d, const PuntosRejilla& p, const std::vector<Contacto>& lista,
                    const VistaRejilla& v, const std::string& rotulo_1, const std::string& rotulo_2) {
    const double W = s.scale_width(), H = s.scale_height();
    const double ex = W / 640, ey = H / 480, u = drawing::unidad_papel;
    s.set_font_italic(false);
    // The width is fixed here, not fitted as in ancho_celda_pagina: with 22 points the 23 columns
    // end at 0.01 W + 23 * 0.042 W = 0.976 W.
    const double ac = 0.042 * W, al = 0.0375 * H;
    const int n = p.n();
    const Color negro = static_cast<Color>(settings::ajustes_colores().color_negro);
    // The glyphs stand this much lower than their design places, whose tops
    // touch the cell's upper rule.
    const double baja = 0.003 * H;
    for (int i = 0; i <= n + 1; ++i) s.line(0.01 * W + i * ac, 0.12 * H, 0.01 * W + i * ac, 0.12 * H + (n + 1) * al, negro);
    for (int i = 0; i <= n + 1; ++i) s.line(0.01 * W, 0.12 * H + i * al, 0.01 * W + (n + 1) * ac, 0.12 * H + i * al, negro);
    for (int k = 1; k <= n; ++k) {
        const int b = p.activos[k - 1];
        glifo_en(s, d, 0.03 * W + k * ac, 0.132 * H + baja / 2, 31 + b, ex, ey);
        glifo_en(s, d, 0.03 * W, 0.092 * H + (k + 1) * al + baja / 2, 31 + b, ex, ey);
    }
    for (int k = 1; k <= n; ++k) {
        const int b = p.activos[k - 1];
        escribe_posicion(s, 0.012 * W, 0.1035 * H + (k + 1) * al, v.posiciones_2[b], marca_de(v, b), false, 7);
        escribe_posicion(s, 0.012 * W + k * ac, 0.141 * H, v.posiciones[b], marca_de(v, b), false, 7);
    }
    const bool compuesta = v.tipo_carta.tipo == drawing::TipoCarta::Compuesta;
    for (const Contacto& reg : lista) {
        Celda c;
        if (!celda_comparado(p, reg, c)) continue;
        // Adds the heading row, so that r * al reaches the bottom of the record's row, measured
        // from the top of the grid.
        const int r = 1 + c.fila;
        const int g = glifo_de_angulo(reg.angulo);
        const std::string valor = text::str_single(static_cast<double>(reg.desviacion / 10) / 10) +
                                  letra_movimiento(reg.movimiento, compuesta);
        if (!es_declinacion(reg.angulo)) {
            glifo_en(s, d, 15 * ex + c.columna * ac, 52 * ey + r * al - 8 * ex + baja, g, ex, ey);
            texto(s, 10 * ex + c.columna * ac, 50 * ey + r * al, valor, 7);
        } else {
            glifo_en(s, d, 27 * ex + c.columna * ac, 52 * ey + r * al - 12 * ex + baja, g, ex, ey);
            texto(s, 7.7 * ex + c.columna * ac, 50 * ey + r * al, valor, 7);
        }
    }
    s.set_fore_color(0);
    // The sides in the screen's order: the second chart's caption first,
    // where there is one.
    const bool dos = !rotulo_2.empty();
    // The named fields must keep the order in which TituloPagina declares them. The headers go in
    // by pointer to the caller's strings, which last through the call; a null second header means
    // a single side.
    drawing::titulo_pagina(s,
                           {.x = 10,
                            .texto = "Comparative Aspects Grid",
                            .reubicada = false,
                            // The headers' four lines end above the grid's top rule.
                            .y_cabeza = 10,
                            .good_will = false,
                            .x_cabeza = 200,
                            .encabezado = dos ? &rotulo_2 : &rotulo_1,
                            .encabezado_2 = dos ? &rotulo_1 : nullptr,
                            .x_cabeza_2 = 420},
                           u, "", "", rotulo_1);
}

} // namespace vt::charts

/*
 * Writes the pocket page's tables of positions for a chart. One routine serves window and paper,
 * steered by a constant set of proportions for each. It refreshes the chart's zones, then places
 * each row by coordinates and hands it to the row writers, which turn longitudes into sign,
 * degrees, minutes and seconds. The writers switch font and colour for glyphs and set them back,
 * so the next text depends on that restoring.
 */
#include "charts/bolsillo_tablas.hpp"

#include "charts/bolsillo_disposicion.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/zonas_casas.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <algorithm>
#include <cmath>

namespace vt::charts {
namespace {

using platform::Color;

// Pads 0 to 9 with a blank so columns line up: 7 becomes " 7"; negative numbers are left unpadded.
std::string dos(long n) { return n < 10 && n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

// The four colours repeat every four signs or houses, so 1, 5 and 9 share the first one.
Color color_elemento(int n) {
    const auto& a = settings::ajustes_colores();
    switch ((n - 1) % 4) {
    case 0: return Color(a.color_fuego);
    case 1: return Color(a.color_tierra);
    case 2: return Color(a.color_aire);
    default: return Color(a.color_agua);
    }
}

void texto(platform::Surface& s) {
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_fore_color(Color(settings::ajustes_colores().color_negro));
}

void simbolos(platform::Surface& s, Color c) {
    s.set_font_name(settings::ajustes_fuentes().fuente_simbolos);
    s.set_fore_color(c);
}

// What the two targets do differently.
struct Disposicion {
    // The fractions are of the area's height for y0 and of its width for the column offsets; filas
    // counts row units u between a table's heading and its first row.
    bool papel;
    double y0, columna2, filas;
    double cab[3];
    double celdas[3];
};

const Disposicion kVentana{false, 0.28, 0.16, 2.5, {0.039, 0.12, 0.23}, {-0.01, 0.12, 0.22}};
const Disposicion kPapel{true, 0.25, 0.15, 2.0, {0.038, 0.105, 0.2}, {0, 0.11, 0.2}};

void tablas(const Disposicion& d, platform::Surface& s, drawing::EstadoCarta& e) {
    const auto& a = settings::ajustes_textos();
    const auto& colores = settings::ajustes_colores();
    const auto& orbes = settings::ajustes_orbes();
    // The zones are worked out from the current cusps before the lower table prints the inversion
    // and low points.
    drawing::calcula_zonas(e, e.cuspides);
    // On the window, the card's area (the wheel's); on paper, the page.
    const auto area = d.papel ? drawing::AreaDiseno{0, 0, s.scale_width(), s.scale_height()}
                              : drawing::area_diseno(drawing::rueda_bolsillo_ventana.marco, s.scale_width(),
                                                     s.scale_height());
    const double W = area.ancho, H = area.alto;
    // All row spacing follows the area's height: at 480 high u is 8 and rows stand 1.05 u, or 8.4,
    // apart.
    const double u = 8 * H / 480;

    s.set_fore_color(Color(colores.color_negro));
    s.set_font_size(8);
    const double x0 = 0.43 * W, y0 = d.y0 * H;
    s.move_to(x0, y0);
    s.print(a.textos[70]);
    s.set_current_x(x0);
    s.print_continue("RADIX");
    s.set_current_x(x0 + d.columna2 * W);
    s.print(a.textos[208]);

    int n = -1;
    const int cuerpos = std::min(bolsillo().n_puntos, 60);
    for (int i = 1; i <= cuerpos; ++i) {
        // Bodies switched off do not advance n, so the printed rows close up without gaps.
        if (orbes.tabla_cuerpos[i][0] != 1) continue;
        ++n;
        fila_cuerpo(s, e, d.papel, x0, y0 + d.filas * u + n * 1.05 * u, i, e.pos_planetas[i]);
        celda_casa(s, x0 + d.columna2 * W, s.current_y(), e.planetas_2[i]);
    }
    // Skips a row before the two angles. They are measured from 2 u on both targets, so on the
    // window, whose bodies start at 2.5 u, the gap is 1.6 u instead of 2.1 u.
    n += 2;
    fila_cuerpo(s, e, d.papel, x0, y0 + 2 * u + n * 1.05 * u, 16, e.cuspides[1]);
    // An angle is a house cusp, so its place within the house chart is printed as zero degrees.
    celda_casa(s, x0 + d.columna2 * W, s.current_y(), 0);
    n += 1;
    fila_cuerpo(s, e, d.papel, x0, y0 + 2 * u + n * 1.05 * u, 15, e.cuspides[10]);
    celda_casa(s, x0 + d.columna2 * W, s.current_y(), 0);

    const double x1 = 0.38 * W, y1 = y0 + 0.32 * H;
    s.move_to(x1, y1);
    s.print(a.textos[208] + " " + engine::nombre_sistema_casas(e.sistema_casas));
    const int cabeceras[3] = {735, 650, 649};
    for (int j = 0; j < 3; ++j) {
        s.set_current_x(x1 + d.cab[j] * W);
        // Only the third heading ends the line; the first two keep the pen on it.
        if (j < 2) s.print_continue(a.textos[cabeceras[j]]);
        else s.print(a.textos[cabeceras[j]]);
    }
    n = -1;
    for (int i : {1, 2, 3, 11, 12}) {
        ++n;
        const double y = y1 + d.filas * u + n * 1.05 * u;
        std::string etiqueta = dos(i);
        if (d.papel) etiqueta += "  ";
        celda_signo(s, x1 + d.celdas[0] * W, y, etiqueta, e.cuspides[i]);
        celda_signo(s, x1 + d.celdas[1] * W, y, "", e.punto_inversion[i]);
        celda_signo(s, x1 + d.celdas[2] * W, y, "", e.punto_bajo[i]);
    }
}

} // namespace

// Works on the absolute value and cuts instead of rounding, so seconds never carry over. For
// 125.263 the whole degrees are 125, the minutes floor(15.78) = 15 and the seconds floor(46.8) =
// 46; 125 is below 150, so the sign is 5 and the text " 5°15'46". The caller must show a minus
// sign itself.
std::string texto_grados(double v, int& signo) {
    const double av = std::fabs(v);
    const double g = std::floor(av);
    const long m = long(std::floor(60 * (av - g)));
    const long sg = long(std::floor(3600 * (av - g - m / 60.0)));
    signo = 0;
    for (int k = 1; k <= 12; ++k) {
        if (g < 30 * k) {
            signo = k;
            break;
        }
    }
    if (signo == 0) return {};
    return dos(long(g) - 30 * (signo - 1)) + "\xB0" + dos(m) + "'" + dos(sg);
}

void fila_cuerpo(platform::Surface& s, const drawing::EstadoCarta& c, bool papel, double x, double y, int b,
                 double longitud) {
    const auto& a = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    const auto& perfil = settings::ajustes_perfil();
    const auto& fuentes = settings::ajustes_fuentes();
    s.move_to(x, y);
    if (perfil.texto_con_simbolos) {
        const double tam = s.font_size();
        // The colour index from the table is held within 0 to 60 before it picks from the palette.
        const int ci = std::clamp(int(a.tabla_cuerpos[b][2]), 0, 60);
        simbolos(s, Color(colores.paleta_colores[ci]));
        if (papel) s.set_font_size(0.9 * tam);
        // Body glyphs follow one another in the symbol font from code 192 for body 1, as the sign
        // glyphs do below from 240 for sign 1.
        s.print_continue(std::string(1, char(191 + b)) + " ");
        if (papel) s.set_font_size(tam);
        texto(s);
    } else {
        s.set_font_name(fuentes.fuente_texto);
        s.print_continue(a.codigos_cuerpos[b][1] + "  ");
    }
    int k = 0;
    const std::string t = texto_grados(longitud, k);
    // With a longitude of 360 or more the row keeps only its body label.
    if (k == 0) return;
    s.set_current_y(s.current_y() - 0.4);
    s.print_continue(t + (c.marcas_movimiento[b] == "r" ? "R" : " "));
    simbolos(s, color_elemento(k));
    s.print_continue(std::string(1, char(239 + k)) + (papel ? " " : "  "));
    texto(s);
    // The house is looked up among the chart's cusps by the rule for its kind, and its number
    // takes the colour of the sign with the same number.
    const int h = engine::casa_de_posicion(longitud, c.cuspides, drawing::regla_casas(c.tipo));
    s.set_fore_color(color_elemento(h));
    s.print_continue(dos(h));
    s.set_fore_color(Color(colores.color_negro));
}

void celda_casa(platform::Surface& s, double x, double y, double valor) {
    int k = 0;
    const std::string t = texto_grados(valor, k);
    if (k == 0) return;
    s.move_to(x, y);
    s.set_current_y(s.current_y() - 0.4);
    s.print(t);
}

void celda_signo(platform::Surface& s, double x, double y, std::string etiqueta, double valor) {
    int k = 0;
    const std::string t = texto_grados(valor, k);
    if (k == 0) return;
    // The tables here pass labels of zero, two or four characters, which this leaves whole.
    if (etiqueta.size() == 3) etiqueta.erase(0, 1);
    s.move_to(x, y);
    s.print_continue(etiqueta + " ");
    s.set_current_y(s.current_y() - 0.4);
    // The degrees drop the sign of the value, so a negative one is marked here: -95.5 prints as "
    // 5°30' 0R" with the glyph of sign 4.
    s.print_continue(t + (valor < 0 ? "R" : " "));
    simbolos(s, color_elemento(k));
    s.print(std::string(1, char(239 + k)));
    texto(s);
}

void e_posiciones(platform::Surface& s, drawing::EstadoCarta& c) { tablas(kVentana, s, c); }

void pr_e_posiciones(platform::Surface& s, drawing::EstadoCarta& c) { tablas(kPapel, s, c); }

} // namespace vt::charts

/*
 * Writes the tables that go with a wheel: body positions with their houses, house cusps, and the
 * low and inversion points. The window routines fill separate boxes, while pr_tablas sets
 * everything on one page. All of them build a line from texto_posicion followed by glifo_signo,
 * which switches font and colour and then goes back to black text, so the order of the print calls
 * matters. Listing the bodies also stores each listed body's house in the chart.
 */
#include "drawing/tablas_carta.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/dibujo.hpp"
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>


namespace vt::drawing {
namespace {

using platform::Surface;

int signo_de_lon(double lon) {
    double s = 0, g = 0, d = 0, m = 0, c = 0;
    engine::separa_grados(lon, s, g, d, m, c);
    return int(s);
}

} // namespace

// Signs and houses share this cycle of four colours: 1, 5 and 9 take fire, 2, 6 and 10 earth, and
// so on. A number outside 1 to 12 leaves the current colour as it was.
void color_elemento(Surface& s, int n) {
    const auto& a = settings::ajustes_colores();
    if (n < 1 || n > 12) return;
    const long colores[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    s.set_fore_color(platform::Color(colores[(n - 1) % 4]));
}

namespace {
// Back to the text font in black. A size of 0 keeps the size in force, including one set for a
// glyph just before.
void negro(Surface& s, double tam_texto = 0) {
    const auto& a = settings::ajustes_fuentes();
    const auto& a_colores = settings::ajustes_colores();
    s.set_font_name(a.fuente_texto);
    if (tam_texto > 0) s.set_font_size(tam_texto);
    s.set_fore_color(platform::Color(a_colores.color_negro));
}

} // namespace

// The sign glyph of a longitude in its element colour, then text in black.
void glifo_signo(Surface& s, double lon, const std::string& despues, double tam_glifo, double tam_texto) {
    const int signo = signo_de_lon(lon);
    s.set_font_name(settings::ajustes_fuentes().fuente_simbolos);
    if (tam_glifo > 0) s.set_font_size(tam_glifo);
    color_elemento(s, signo);
    // The glyph codes follow the sign number, so sign 1 is character 240 and sign 12 is 251. The
    // text in despues goes out in the same call, still in the symbol font and element colour; the
    // callers here pass only blanks or nothing.
    s.print_continue(std::string(1, char(239 + signo)) + despues);
    negro(s, tam_texto);
}

namespace {
std::string recorta_tabla(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

} // namespace

// The body's own label: its glyph or its abbreviation, at the current position.
void rotulo_cuerpo(Surface& s, int i) {
    const auto& a = settings::ajustes_orbes();
    const auto& perfil = settings::ajustes_perfil();
    const auto& fuentes = settings::ajustes_fuentes();
    const auto& a_colores = settings::ajustes_colores();
    if (perfil.texto_con_simbolos) {
        s.set_font_name(fuentes.fuente_simbolos);
        const double color = a.tabla_cuerpos[i][2];
        // The table value is a palette index, valid from 0 to 60 and cut to a whole number.
        // Outside that range the glyph takes whatever colour is current.
        if (color >= 0 && color <= 60) s.set_fore_color(platform::Color(a_colores.paleta_colores[int(color)]));
        s.print_continue(std::string(1, char(191 + i)));
        negro(s);
    } else {
        s.print_continue(a.codigos_cuerpos[i][1]);
    }
}

namespace {
std::string con_marca(const EstadoCarta& e, int i) {
    // A blank stands in when there is no "R", so both cases add one character and what follows
    // starts after the same count.
    const bool retro = e.marcas_movimiento[i] == "r";
    return texto_posicion(e.pos_planetas[i]) + (retro ? "R" : " ");
}

// Returns the house and also records it in casa_planetas, so calling this is more than a lookup.
int casa_de(EstadoCarta& e, int i, engine::ReglaCasas regla) {
    const int casa = engine::casa_de_posicion(e.pos_planetas[i], e.cuspides, regla);
    e.casa_planetas[i] = casa;
    return casa;
}

} // namespace

// Changes only the colour, so the caller must already have the text font set; after glifo_signo it
// is.
void casa_en_color(Surface& s, int casa) {
    color_elemento(s, casa);
    s.print_continue(dos_caracteres(casa));
    s.set_fore_color(platform::Color(settings::ajustes_colores().color_negro));
}


// Pads on the left and keeps the last two characters: 7 gives " 7", 12 gives "12", and 123 would
// give "23".
std::string dos_caracteres(long n) {
    const std::string t = " " + std::to_string(n);
    return t.substr(t.size() - 2);
}

// Degrees, minutes and seconds are cut, not rounded, to whole numbers: 5, 7 and 32.9 give " 5", "
// 7" and "32". The sign is left out, so callers add it with glifo_signo. The degree mark is the
// single byte B0, not a UTF-8 sequence.
std::string texto_posicion(double lon) {
    double s = 0, g = 0, d = 0, m = 0, c = 0;
    engine::separa_grados(lon, s, g, d, m, c);
    return dos_caracteres(long(d)) + "\xB0" + dos_caracteres(long(m)) + "'" + dos_caracteres(long(c));
}

namespace {
// The listing's heading: the zodiac of its positions. The draconic chart's
// are counted from the node, whatever zodiac the chart was cast in.
std::string zodiaco_listado(const EstadoCarta& e) {
    return e.tipo.tipo == TipoCarta::Draconica ? std::string("DRACONIC ") : e.texto_zodiaco;
}
} // namespace

// Takes the row scale from the drawing's geometry, which must therefore be set before this call.
void tabla_posiciones(const Dibujo& c, EstadoCarta& e) {
    tabla_posiciones(c, e, fija_num_puntos(), regla_casas(e.tipo), c.geometria.escala_y);
}

void tabla_posiciones(const Dibujo& c, EstadoCarta& e, int n, engine::ReglaCasas regla, double escala_y) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    const auto muestra = [&c](Surface& s) {
        if (c.muestra_caja) c.muestra_caja(s);
    };
    if (Surface* p = c.pic_pos) {
        Surface& s = *p;
        s.set_font_name(a.fuente_texto);
        s.clear();
        muestra(s);
        if (c.pic_cas) muestra(*c.pic_cas);
        s.move_to(1, 1);
        s.print_continue(recorta_tabla(zodiaco_listado(e)));
        int fila = 0;
        for (int i = 1; i <= n; ++i) {
            // Bodies switched off are skipped without using up a row, and their casa_planetas
            // entry keeps its earlier value.
            if (orbes.tabla_cuerpos[i][0] != 1) continue;
            ++fila;
            // With escala_y at 1 the first listed body stands at 18 and the second at 28, below
            // the heading at 1.
            const double y = escala_y * 8 + escala_y * 10 * fila;
            s.move_to(1, y);
            rotulo_cuerpo(s, i);
            s.move_to(20, y);
            s.print_continue(con_marca(e, i));
            glifo_signo(s, e.pos_planetas[i], " ");
            // The house is computed and stored inside this print call; dropping the column would
            // also stop casa_planetas being filled.
            casa_en_color(s, casa_de(e, i, regla));
        }
    } else {
        // No box to write into: the houses are still what later windows read.
        for (int i = 1; i <= n; ++i)
            if (orbes.tabla_cuerpos[i][0] == 1) casa_de(e, i, regla);
    }
    if (Surface* p = c.pic_cas) {
        Surface& s = *p;
        s.set_font_name(a.fuente_texto);
        s.clear();
        s.move_to(1, 1);
        s.print_continue(engine::nombre_sistema_casas(e.sistema_casas));
        for (int h = 1; h <= 12; ++h) {
            // The rows run from 15 for house 1 to 125 for house 12 when escala_y is 1.
            s.move_to(1, escala_y * 5 + escala_y * 10 * h);
            s.print_continue(dos_caracteres(h) + " " + texto_posicion(e.cuspides[h]) + " ");
            glifo_signo(s, e.cuspides[h], "");
        }
    }
}

// Only reads punto_inversion and punto_bajo, so the zones must already be in the chart. The
// inversion point comes first here, whereas pr_tablas puts the low point first.
void tabla_zonas_casas(const Dibujo& c, const EstadoCarta& e) {
    if (!c.pic_datos) return;
    Surface& s = *c.pic_datos;
    s.clear();
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    if (c.muestra_caja) c.muestra_caja(s);
    const double ex = c.geometria.escala_x, ey = c.geometria.escala_y;
    s.move_to(ex * 3, 1);
    s.print_continue("    INVERT P.    LOW P.");
    for (int h = 1; h <= 12; ++h) {
        s.move_to(ex * 3, ey * 5 + ey * 10 * h);
        s.print_continue(dos_caracteres(h) + " " + texto_posicion(e.punto_inversion[h]) + " ");
        glifo_signo(s, e.punto_inversion[h], "  ");
        s.print_continue(texto_posicion(e.punto_bajo[h]) + " ");
        glifo_signo(s, e.punto_bajo[h], "");
    }
}

void pr_tablas(Surface& s, const GeometriaCarta& g, EstadoCarta& e, double desde) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    const double u = g.unidad;
    const bool huber = aspectos().modo_huber;

    s.set_font_name(a.fuente_texto);
    s.set_font_size(9);
    // The font is set first because text_height depends on it. The table starts at 100 units or a
    // quarter line below desde, whichever is lower on the page: with u at 25, desde 2450 and a
    // text height of 200, y0 is 2500.
    const double x0 = 10 * u, y0 = std::max(100 * u, desde + 0.25 * s.text_height());
    s.set_font_italic(false);
    s.move_to(x0, y0);
    s.print_continue(zodiaco_listado(e));

    const int n = fija_num_puntos();
    int fila = 0;
    for (int i = 1; i <= n; ++i) {
        if (orbes.tabla_cuerpos[i][0] != 1) continue;
        ++fila;
        const double y = y0 + g.escala_y * 8 * fila;
        s.move_to(x0, y);
        rotulo_cuerpo(s, i);
        s.move_to(x0 + g.escala_x * 20, y);
        s.print_continue(con_marca(e, i));
        // Both sizes are given so that the text returns to 9 after the smaller glyph; the width
        // measurements further down rely on that size too.
        glifo_signo(s, e.pos_planetas[i], "", 8, 9);
        const int casa = casa_de(e, i, regla_casas(e.tipo));
        s.move_to(x0 + 70 * u, y);
        casa_en_color(s, casa);
    }

    // In Huber mode the cusps go under the bodies at the left margin; otherwise they form a column
    // at the right.
    double x_cusp = huber ? 10 * u : 640 * u;
    if (!huber) {
        // The design's column runs past a printer page narrower than the
        // preview canvas (A4 or Letter landscape): there the table ends at
        // the page's right edge, a sign glyph and a blank inside it.
        double ancho = s.text_width(engine::nombre_sistema_casas(e.sistema_casas));
        // The heading and all twelve lines are measured and the widest one wins; " WW" holds the
        // room for the glyph and blank.
        for (int h = 1; h <= 12; ++h)
            ancho = std::max(ancho, s.text_width(dos_caracteres(h) + " " + texto_posicion(e.cuspides[h]) + " WW"));
        // With u at 25, a page 15000 wide starting at 0 and a widest line of 2000, the column
        // moves from 16000 to 13000.
        x_cusp = std::min(x_cusp, s.scale_left() + s.scale_width() - ancho);
    }
    // Outside Huber mode the title stands 80 units above y0, which the minimum of 100 for y0 keeps
    // on the page. In Huber mode 110 units are left for the body list above it.
    const double y_titulo = huber ? y0 + 110 * u : y0 - 80 * u;
    const double y_filas = huber ? y0 + 110 * u : y0 - 70 * u;
    s.move_to(x_cusp, y_titulo);
    s.print_continue(engine::nombre_sistema_casas(e.sistema_casas));
    for (int h = 1; h <= 12; ++h) {
        s.move_to(x_cusp, y_filas + 7.5 * g.escala_y * h);
        s.print_continue(dos_caracteres(h) + " " + texto_posicion(e.cuspides[h]) + " ");
        glifo_signo(s, e.cuspides[h], "", 8, 9);
    }

    if (!huber) return;
    // When escala_y equals u, the twelfth cusp row ends up at y0 plus 200 units, which leaves 10
    // before this heading.
    const double y_zonas = y0 + 210 * u;
    s.move_to(10 * u, y_zonas);
    s.print_continue("   Low Point    Invert Point");
    for (int h = 1; h <= 12; ++h) {
        const double y = y_zonas + 7.5 * g.escala_y * h;
        s.move_to(10 * u, y);
        s.print_continue(dos_caracteres(h) + " " + texto_posicion(e.punto_bajo[h]) + " ");
        glifo_signo(s, e.punto_bajo[h], "", 8, 9);
        s.move_to(10 * u + 72 * u, y);
        s.print_continue(texto_posicion(e.punto_inversion[h]) + " ");
        glifo_signo(s, e.punto_inversion[h], "", 8, 9);
    }
}

} // namespace vt::drawing

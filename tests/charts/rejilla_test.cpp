/*
 * Checks the aspect grids, from the cell an aspect falls in to the lines and texts drawn on screen
 * and page. puntos_rejilla numbers the switched-on points, celda_lista and celda_comparado turn a
 * pair into column and row, and the drawing calls put the result on a RecordingSurface whose log
 * the tests search by exact text or by coordinates. Colours and fonts are settings shared by the
 * whole program, so the fixture resets them before each test and then sets its own.
 */
#include "charts/rejilla.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/tipo_carta.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/reinicio.hpp"

namespace vt::charts {
namespace {

using drawing::Contacto;
using drawing::AspectoLista;
using platform::Primitive;
using platform::RecordingSurface;

// The deviation counts ten-thousandths of a degree: the default 700 prints as .07. A mov of 0
// gives the mark A, 1 gives S.
AspectoLista reg(int a, double angulo, int b, long long desv = 700, int clase = 1, int tipo = 1, int mov = 0) {
    AspectoLista r;
    r.clase = clase;
    r.tipo = tipo;
    r.par = {a, angulo, b, desv, 0, 0, mov};
    return r;
}

// Line ends are sums and products of fractions, so exact equality could fail on the last bits.
bool cerca(double a, double b) { return std::abs(a - b) < 1e-6; }

class Rejilla : public ::testing::Test {
protected:
    void SetUp() override {
        auto& a = settings::ajustes_colores();
        auto& fuentes = settings::ajustes_fuentes();
        // The reset has to come before the assignments below, which are meant to outlast it.
        settings::reinicia_estado();
        fuentes.fuente_texto = "Lucida Sans Typewriter";
        fuentes.fuente_simbolos = "Zodgly";
        // Four different colours, so that the colour of a header tells which element it was drawn
        // for.
        a.color_fuego = platform::rgb(255, 0, 0);
        a.color_tierra = platform::rgb(0, 128, 0);
        a.color_aire = platform::rgb(200, 200, 0);
        a.color_agua = platform::rgb(0, 0, 255);
        // Column 0 switches a point on. Points count from 1, and entry 0 stays unused.
        for (int b = 1; b <= 19; ++b) cuerpos[b][0] = 1;
        for (int b = 1; b <= 19; ++b) pos[b] = 10 * b + 0.5;
        // The view refers to the fixture's arrays, so a test may change pos after this and still
        // see the change drawn.
        v.posiciones = pos;
        v.posiciones_2 = pos;
        v.marcas_movimiento = marcas;
        v.tipo_carta = {drawing::TipoCarta::Radix, "RADIX"};
        marcas[2] = "r";
    }
    static std::vector<std::string> textos(const RecordingSurface& s) {
        std::vector<std::string> t;
        for (const auto& p : s.of_kind(Primitive::Kind::Text)) t.push_back(p.text);
        return t;
    }
    // Points into the surface's own log, so two finds stay valid together.
    static const Primitive* texto(const RecordingSurface& s, const std::string& t) {
        // Yields the first match in drawing order, or null. The text must match in full, leading
        // blanks included. The pointer must not be used once the log grows or is cleared.
        auto it = std::find_if(s.log.begin(), s.log.end(), [&](const Primitive& p) {
            return p.kind == Primitive::Kind::Text && p.text == t;
        });
        return it == s.log.end() ? nullptr : &*it;
    }
    double cuerpos[61][4] = {};
    double pos[61] = {};
    std::string marcas[61];
    VistaRejilla v;
};

TEST_F(Rejilla, OrdinalsCountOnlyActivePoints) {
    // With point 3 off, points 1, 2 and 4 take the ordinals 1, 2 and 3.
    cuerpos[3][0] = 0;
    PuntosRejilla p = puntos_rejilla(11, cuerpos);
    EXPECT_EQ(p.n(), 10);
    EXPECT_EQ(p.ordinal[4], 3);  // point 4 heads column 3 and row 2
    Celda c;
    // The column is the ordinal of the earlier point and the row is one less than the ordinal of
    // the later: 1 with 4 gives column 1 and row 3 - 1 = 2.
    ASSERT_TRUE(celda_lista(p, reg(1, 90, 4), c));
    EXPECT_EQ(c.columna, 1);
    EXPECT_EQ(c.fila, 2);
    // Admitted by the later point's orb only: the same cell, never the header row.
    ASSERT_TRUE(celda_lista(p, reg(4, 90, 1, 700, 1, 2), c));
    EXPECT_EQ(c.columna, 1);
    EXPECT_EQ(c.fila, 2);
    EXPECT_FALSE(celda_lista(p, reg(3, 90, 5), c));
    EXPECT_FALSE(celda_lista(p, reg(12, 90, 5), c));  // beyond the points in use

    // With 1 and 3 both off, point 2 gets ordinal 1 and point 4 ordinal 2, so their cell is column
    // 1, row 2 - 1 = 1.
    cuerpos[1][0] = 0;
    p = puntos_rejilla(11, cuerpos);
    EXPECT_EQ(p.activos.front(), 2);
    ASSERT_TRUE(celda_lista(p, reg(2, 60, 4), c));
    EXPECT_EQ(c.columna, 1);
    EXPECT_EQ(c.fila, 1);

    // Between two charts the first point gives the column and the second the row, with nothing
    // subtracted: 4 has ordinal 2, 2 has ordinal 1.
    Contacto x;
    x.punto_1 = 4;
    x.punto_2 = 2;
    ASSERT_TRUE(celda_comparado(p, x, c));
    EXPECT_EQ(c.columna, 2);  // body 4 behind 1 and 3 switched off
    EXPECT_EQ(c.fila, 1);
}

TEST_F(Rejilla, GlyphsValuesMarksAndTally) {
    const double angulos[] = {15, 75, 105, 165, 0, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180, 888, 999};
    // The order of the array is the order of the glyphs: 15 gives 13, 0 gives 17 and 999 gives 29.
    // An angle outside the list gives 0.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(glifo_de_angulo(angulos[i]), 13 + i);
    EXPECT_EQ(glifo_de_angulo(37), 0);
    EXPECT_EQ(centesimas(700), " .07");
    EXPECT_EQ(centesimas(25312), " 2.53");
    EXPECT_EQ(decimas(25312), " 2.5");
    // The tenths are cut, not rounded: 700 is .07, which rounding would turn into .1.
    EXPECT_EQ(decimas(700), " 0");
    EXPECT_EQ(centesimas(30000), " 3");

    // An aspect's marks have two places, blank when unused, followed by the movement letter. The
    // flag drops the letter and keeps the places; 888 and 999 have the letter alone, so with the
    // flag nothing is left. Type 2 shows # with point 2 but not with point 11.
    EXPECT_EQ(marcas_lista(reg(1, 90, 2, 0, 3, 1, 0), false), "G A");
    EXPECT_EQ(marcas_lista(reg(1, 90, 2, 0, 1, 2, 1), false), " #S");
    EXPECT_EQ(marcas_lista(reg(1, 90, 11, 0, 1, 2, 1), false), "  S");
    EXPECT_EQ(marcas_lista(reg(1, 90, 2, 0, 1, 1, 0), true), "  ");
    EXPECT_EQ(marcas_lista(reg(1, 888, 2, 0, 0, 0, 1), false), "S");
    EXPECT_EQ(marcas_lista(reg(1, 999, 2, 0, 0, 0, 1), true), "");

    // The harmonic counts share the total in the ratio 1:2:3. A total of 12 gives 2, 4 and 6. A
    // total of 5 gives exact shares of 0.83, 1.67 and 2.5, expected as 0, 1 and 3, so they need
    // not add up to the total. An empty tally gives zeros.
    struct Caso {
        int verde, rojo, azul, hv, hr, ha;
    } casos[] = {{3, 4, 5, 2, 4, 6}, {1, 2, 2, 0, 1, 3}, {0, 0, 0, 0, 0, 0}};
    for (const auto& k : casos) {
        Recuento r;
        r.verde = k.verde;
        r.rojo = k.rojo;
        r.azul = k.azul;
        EXPECT_EQ(r.verde_armonico(), k.hv);
        EXPECT_EQ(r.rojo_armonico(), k.hr);
        EXPECT_EQ(r.azul_armonico(), k.ha);
    }
}

TEST_F(Rejilla, ScreenGridLinesCellsAndTally) {
    cuerpos[3][0] = 0;
    const PuntosRejilla p = puntos_rejilla(11, cuerpos);
    RecordingSurface lienzo(1000, 700), ventana(1000, 700);
    const double W = 1000, H = 700;
    // The first two entries share one cell. The 120 belongs to a switched-off point and the 37 has
    // no glyph, which leaves the 90 to count as red and the 60 as blue.
    const std::vector<AspectoLista> lista = {reg(1, 90, 4, 25312), reg(1, 888, 4, 25312, 0, 0, 1),
                                            reg(3, 120, 5), reg(2, 37, 5, 1500), reg(5, 60, 6)};
    v.huber = false;
    Recuento r = cuadro_asp(lienzo, &ventana, W, H, p, lista, v);
    const int n = p.n();
    const auto lineas = lienzo.of_kind(Primitive::Kind::Line);
    int verticales = 0, horizontales = 0;
    for (const auto& l : lineas) {
        if (l.x1 == l.x2 && cerca(l.y1, 0.01 * H) && cerca(l.y2, 0.01 * H + n * 0.049 * H)) ++verticales;
        if (l.y1 == l.y2 && cerca(l.x1, 0.01 * W) && cerca(l.x2, 0.01 * W + (n + 1) * 0.06 * W)) ++horizontales;
    }
    // Ten active points give eleven columns, closed by twelve lines, but ten rows, closed by
    // eleven.
    EXPECT_EQ(verticales, n + 2);
    EXPECT_EQ(horizontales, n + 1);
    // Aspect at the lower left, parallel at the upper right of one cell.
    const Primitive* aspecto = texto(lienzo, " 2.53  A");
    ASSERT_NE(aspecto, nullptr);
    // Column 1 starts at 60 and the text stands 8 design pixels, here 12.5, further in, at 72.5.
    // Vertically it sits 5 design pixels above the bottom of row 2.
    EXPECT_DOUBLE_EQ(aspecto->x1, 8 * W / 640 + 0.06 * W);
    EXPECT_DOUBLE_EQ(aspecto->y1, -5 * H / 480 + 3 * 0.049 * H);
    // The same deviation as the aspect, but a parallel is written with one decimal and without the
    // two mark places.
    const Primitive* paralelo = texto(lienzo, " 2.5S");
    ASSERT_NE(paralelo, nullptr);
    EXPECT_GT(paralelo->x1, aspecto->x1);
    EXPECT_LT(paralelo->y1, aspecto->y1);
    EXPECT_NE(texto(lienzo, " .15  A"), nullptr);  // 37 degrees: its value, no glyph
    // A switched-off point: no cell, no count.
    EXPECT_EQ(r.rojo, 1);
    EXPECT_EQ(r.azul, 1);
    EXPECT_EQ(r.verde, 0);
    EXPECT_TRUE(ventana.of_kind(Primitive::Kind::Text).empty());  // outside the Huber mode

    // Only ventana is read from here on. It was empty until now, so its texts come from this
    // second call alone.
    v.huber = true;
    cuadro_asp(lienzo, &ventana, W, H, p, lista, v);
    const auto t = textos(ventana);
    EXPECT_NE(std::find(t.begin(), t.end(), "Huber"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "  Red       =  1 "), t.end());
}

TEST_F(Rejilla, HeaderPositionsWithSignsOrHouses) {
    const PuntosRejilla p = puntos_rejilla(3, cuerpos);
    pos[2] = 275.25;  // 5 degrees 15 minutes of Capricorn, retrograde
    RecordingSurface lienzo(1000, 700);
    cuadro_asp(lienzo, nullptr, 1000, 700, p, {}, v);
    // Stays false both when the sign's glyph is missing and when it has another colour than
    // earth's. Capricorn is sign 10, as 275.25 / 30 is 9 and a bit, plus 1.
    bool signo = false;
    for (const auto& x : lienzo.of_kind(Primitive::Kind::Text))
        if (x.text == std::string(1, char(239 + 10))) signo = x.pen.color == platform::rgb(0, 128, 0);
    EXPECT_TRUE(signo);
    EXPECT_NE(texto(lienzo, "15R"), nullptr);

    v.tipo_carta = {drawing::TipoCarta::Casas, "HOUSE"};
    RecordingSurface casas(1000, 700);
    cuadro_asp(casas, nullptr, 1000, 700, p, {}, v);
    // In a house chart the number of the house stands in the text font where the sign's glyph was,
    // still in the colour of its element.
    const Primitive* diez = texto(casas, "10");
    ASSERT_NE(diez, nullptr);
    EXPECT_EQ(diez->pen.color, platform::rgb(0, 128, 0));
    EXPECT_EQ(diez->font.name, "Lucida Sans Typewriter");
    // Degrees, house and minutes stand apart: each header's three numbers
    // leave a gap between them.
    const auto t = casas.of_kind(Primitive::Kind::Text);
    int huecos = 0;
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (&t[i + 1] != diez && t[i + 1].text != diez->text) continue;
        if (t[i].y1 != t[i + 1].y1 || t[i + 1].y1 != t[i + 2].y1) continue;
        // Half the font height, with points turned into pixels at 96 to the inch: 9 points are 12
        // pixels high and 6 wide.
        const double letra = 0.5 * t[i].font.size * 96 / 72;  // the recording's character width
        for (std::size_t k = i; k < i + 2; ++k) {
            const double fin = t[k].x1 + letra * static_cast<double>(t[k].text.size());
            EXPECT_GE(t[k + 1].x1 - fin, 0.25 * letra) << "\"" << t[k].text << "\" runs into \"" << t[k + 1].text << "\"";
            ++huecos;
        }
    }
    // One header gives two gaps. Without this check the loop would pass having found no header.
    EXPECT_GE(huecos, 2);
}

TEST_F(Rejilla, PrintedGridOnThePreviewCanvas) {
    RecordingSurface hoja(1800, 1200);
    // Ten page units to the pixel; the positions below are in page units.
    hoja.set_scale(0, 0, 18000, 12000);
    const PuntosRejilla p = puntos_rejilla(11, cuerpos);
    // The caption's lines are parted by carriage returns and drawn as separate texts, so NAME can
    // be found alone.
    pr_cuadro_asp(hoja, drawing::Destino::previa, p, {reg(1, 90, 2, 25312), reg(1, 60, 3, 700)}, v, "NAME\rDATE\rPLACE\rLABEL");
    const Primitive* titulo = texto(hoja, "Aspects Grid for RADIX chart ");
    ASSERT_NE(titulo, nullptr);
    EXPECT_DOUBLE_EQ(titulo->x1, 500);
    EXPECT_DOUBLE_EQ(titulo->y1, 500);
    const Primitive* nombre = texto(hoja, "NAME");
    ASSERT_NE(nombre, nullptr);
    EXPECT_DOUBLE_EQ(nombre->x1, 7500);
    EXPECT_DOUBLE_EQ(nombre->y1, 450);
    EXPECT_NE(texto(hoja, " 2.5  A"), nullptr);
    EXPECT_NE(texto(hoja, " 0  A"), nullptr);
    const auto lineas = hoja.of_kind(Primitive::Kind::Line);
    ASSERT_FALSE(lineas.empty());
    // The margin is 15 design pixels, 421.875 on this page, and the first rule stands 180 further
    // right.
    const double m = 15 * 18000 / 640.0;
    EXPECT_DOUBLE_EQ(lineas[0].x1, m + 180);
    EXPECT_DOUBLE_EQ(lineas[0].y1, 0.12 * 12000);
    // Relies on the first two lines drawn being the left sides of neighbouring columns, 936 apart.
    EXPECT_DOUBLE_EQ(lineas[1].x1 - lineas[0].x1, 0.052 * 18000);
    EXPECT_DOUBLE_EQ(lineas[0].y2 - lineas[0].y1, 11 * 0.038 * 12000);
    // Up to 17 points the page keeps its cells; from 18 they narrow to fit.
    EXPECT_DOUBLE_EQ(ancho_celda_pagina(18000, m, 17), 0.052 * 18000);
    // A grid has one column more than points. Starting at 601.875, 18 columns of 936 end at
    // 17449.875, inside the page, while 19 would end near 18386 and 20 near 19322.
    const double ancho = ancho_celda_pagina(18000, m, 19);
    EXPECT_LT(ancho, 0.052 * 18000);
    EXPECT_LE(m + 180 + 20 * ancho, 18000);
}

TEST_F(Rejilla, ComparativeGridOnScreenAndPage) {
    cuerpos[3][0] = 0;
    const PuntosRejilla p = puntos_rejilla(10, cuerpos);
    // A contact's deviation counts hundredths of a degree, unlike the list's: 7 prints as .07 and
    // 123 as 1.2.
    Contacto a;
    a.punto_1 = 4;
    a.angulo = 165;
    a.punto_2 = 1;
    a.desviacion = 7;
    // Copied so that both contacts have the same two points and land in the same cell.
    Contacto d = a;
    d.angulo = 888;
    d.desviacion = 123;
    d.movimiento = 1;
    RecordingSurface lienzo(1000, 700);
    const double W = 1000, H = 700;
    cuadro_comp(lienzo, W, H, p, {a, d}, v);
    const int n = p.n();
    int verticales = 0, horizontales = 0;
    for (const auto& l : lienzo.of_kind(Primitive::Kind::Line)) {
        if (l.x1 == l.x2 && cerca(l.y1, 0.02 * H) && cerca(l.y2, 0.02 * H + (n + 1) * 0.05 * H)) ++verticales;
        if (l.y1 == l.y2 && cerca(l.x1, 0.01 * W) && cerca(l.x2, 0.01 * W + (n + 1) * 0.06 * W)) ++horizontales;
    }
    // Two charts need a cell for each pair both ways round, so the grid is square: nine points
    // give ten rows and ten columns.
    EXPECT_EQ(verticales, n + 2);
    EXPECT_EQ(horizontales, n + 2);
    const Primitive* valor = texto(lienzo, " .07A");
    ASSERT_NE(valor, nullptr);
    EXPECT_DOUBLE_EQ(valor->x1, 8 * W / 640 + 3 * 0.06 * W);  // body 4 in column 3
    EXPECT_NE(texto(lienzo, " 1.2S"), nullptr);

    RecordingSurface hoja(1800, 1200);
    hoja.set_scale(0, 0, 18000, 12000);
    pr_cuadro_comp(hoja, drawing::Destino::previa, p, {a, d}, v, "FIRST\rB\rC\rD", "SECOND\rB\rC\rD");
    const Primitive* titulo = texto(hoja, "Comparative Aspects Grid");
    ASSERT_NE(titulo, nullptr);
    EXPECT_DOUBLE_EQ(titulo->x1, 250);
    EXPECT_DOUBLE_EQ(titulo->y1, 500);
    // The sides as the screen heads them: the second chart's caption first.
    ASSERT_NE(texto(hoja, "SECOND"), nullptr);
    EXPECT_DOUBLE_EQ(texto(hoja, "SECOND")->x1, 5000);
    ASSERT_NE(texto(hoja, "FIRST"), nullptr);
    EXPECT_DOUBLE_EQ(texto(hoja, "FIRST")->x1, 10500);
    // The headers start higher than the title, so that their four lines end
    // above the grid's top rule at 0.12 of the height.
    EXPECT_DOUBLE_EQ(texto(hoja, "FIRST")->y1, 250);
    EXPECT_DOUBLE_EQ(texto(hoja, "SECOND")->y1, 250);
    // text_height follows the current font, so the size is set before measuring. The four lines
    // must end above 1440.
    hoja.set_font_size(10);
    EXPECT_LT(250 + 4 * hoja.text_height(), 0.12 * 12000);
    const Primitive* asp = texto(hoja, " 0A");
    const Primitive* par = texto(hoja, " 1.2S");
    ASSERT_NE(asp, nullptr);
    ASSERT_NE(par, nullptr);
    EXPECT_DOUBLE_EQ(asp->y1, par->y1);
    // On the page the two values share a line, with the aspect 2.3 design pixels, about 64.7
    // units, to the right of the parallel.
    EXPECT_NEAR(asp->x1 - par->x1, 2.3 * 18000 / 640.0, 1e-9);
    // Clearing makes titulo, asp and par unusable. With no second caption the first chart's moves
    // to the left-hand place at 5000.
    hoja.log.clear();
    pr_cuadro_comp(hoja, drawing::Destino::previa, p, {a}, v, "FIRST", "");
    EXPECT_EQ(texto(hoja, "SECOND"), nullptr);
    ASSERT_NE(texto(hoja, "FIRST"), nullptr);
    EXPECT_DOUBLE_EQ(texto(hoja, "FIRST")->x1, 5000);
}

} // namespace
} // namespace vt::charts

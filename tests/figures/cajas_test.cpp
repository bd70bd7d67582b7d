/*
 * Tests the boxes that show recognised figures, from text records to drawn primitives.
 * entradas_figuras turns a Figuras into a flat list, and an entry's index there fixes its number,
 * page and cell. dibuja_caja draws one entry and pr_figuras a page of them, both on a
 * RecordingSurface whose log the checks read back. The chart's matrix, positions and colours reach
 * the drawing through a VistaFiguras. The last test covers the texts of the detail window.
 */
#include "figures/cajas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/carta_estado.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"

namespace vt::figures {
namespace {

using platform::Primitive;
using platform::RecordingSurface;

constexpr platform::Color kFuego = platform::rgb(255, 0, 0);
constexpr platform::Color kTierra = platform::rgb(0, 128, 0);
constexpr platform::Color kAgua = platform::rgb(0, 0, 255);

// Chart fixture that owns what a view points to. vista() hands out the addresses of m and pos, so
// the Escena must outlive the view. Points count from 1, so pos[1] to pos[11] are theirs.
struct Escena {
    MatrizAspectos m;
    double pos[12] = {0, 10, 100, 130, 200, 250, 280, 300, 320, 340, 350, 5};
    VistaFiguras vista() {
        VistaFiguras v;
        v.matriz = &m;
        v.pos_planetas = pos;
        v.color_fuego = kFuego;
        v.color_tierra = kTierra;
        v.color_agua = kAgua;
        return v;
    }
};

// Writes both halves of the matrix, so (a, b) and (b, a) give the same code. Codes 1 to 6 are the
// aspect angle divided by 30: 3 is a square, 4 a trine, 6 an opposition.
void pon(MatrizAspectos& m, int a, int b, double c) { m.celda[a][b] = m.celda[b][a] = c; }

// n triangles of mutual trines: figures enough for several pages.
Figuras muchas(int n) {
    Figuras f;
    for (int i = 0; i < n; ++i) f.triangulos.push_back({"T   1  2  3", "Large Talent Triangle"});
    return f;
}

// A figure record is a letter and then point numbers; a chain record puts its link count first, so
// "L 2  8  9  9 10" holds the links 8-9 and 9-10. Entries run quadrangles, triangles, linear
// figures or chains, then unaspected points.
TEST(Cajas, EntriesInRunningOrderWithChainsOrSingles) {
    Figuras f;
    f.cuadrangulares = {{"C   1  2  3  4", "Kite"}};
    f.triangulos = {{"T   5  6  7", "Eye"}};
    f.lineales = {"L   8  9", "L   9 10"};
    f.cadenas_lineales = {"L 2  8  9  9 10", "L 1  1 11"};
    f.no_aspectados = {"I   2"};
    auto e = entradas_figuras(f, false);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].puntos, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(e[2].rotulo, "LINEAR");
    EXPECT_EQ(e[4].rotulo, "NOT ASPECTED");
    e = entradas_figuras(f, true);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[2].puntos, (std::vector<int>{8, 9, 9, 10}));
    // rotulo gives this first chain the number 1, while nombre_pagina takes the running number of
    // the entry, 3 for index 2. A chain of one link gets no number, and its label keeps two
    // trailing spaces.
    EXPECT_EQ(e[2].rotulo, "LINEAR LINKED 1");
    EXPECT_EQ(e[2].nombre_pagina, "LINEAR LINKED 3");
    EXPECT_EQ(e[3].rotulo, "LINEAR SINGLE  ");
    EXPECT_EQ(e[3].nombre_pagina, "LINEAR SINGLE  ");
    EXPECT_EQ(f.total(true), 5);
}

// A page holds 22 boxes, and an empty list still makes one page. The window cells fit a grid six
// wide with its first two cells skipped: index 21 plus 2 is 23, hence row 3, column 5. 67 figures
// fill three pages (66) and start a fourth.
TEST(Cajas, PagesOf22AndTheCellsOfTheWindowGrid) {
    EXPECT_EQ(paginas_figuras(0), 1);
    EXPECT_EQ(paginas_figuras(22), 1);
    EXPECT_EQ(paginas_figuras(23), 2);
    EXPECT_EQ(paginas_figuras(67), 4);
    EXPECT_EQ(pagina_de_caja(21), 1);
    EXPECT_EQ(fila_de_caja(0), 0);
    EXPECT_EQ(columna_de_caja(0), 2);
    EXPECT_EQ(fila_de_caja(21), 3);
    EXPECT_EQ(columna_de_caja(21), 5);
    // The 23rd figure: page 2, row 0, column 2.
    EXPECT_EQ(pagina_de_caja(22), 2);
    EXPECT_EQ(fila_de_caja(22), 0);
    EXPECT_EQ(columna_de_caja(22), 2);
    EXPECT_EQ(pagina_de_caja(50), 3);
}

TEST(Cajas, LineColoursByAspectAndMissingDiagonalLeftOut) {
    Escena sc;
    pon(sc.m, 1, 2, 3);
    pon(sc.m, 2, 3, 6);
    pon(sc.m, 3, 4, 2);
    pon(sc.m, 4, 1, 4);
    pon(sc.m, 2, 4, 1);  // (1, 3) has no aspect
    const VistaFiguras v = sc.vista();
    EXPECT_EQ(color_de_codigo(v, 5), kTierra);
    EXPECT_EQ(color_de_codigo(v, 15), 0);
    RecordingSurface caja(120, 100);
    Figuras f;
    f.cuadrangulares = {{"C   1  2  3  4", "x"}};
    dibuja_caja(caja, entradas_figuras(f, false)[0], 1, v);
    std::vector<platform::Color> colores;
    for (const auto& p : caja.of_kind(Primitive::Kind::Line))
        if (p.pen.color != 0) colores.push_back(p.pen.color);
    // Sides come first, 1-2, 2-3, 3-4 and 4-1 with codes 3, 6, 2 and 4, then the diagonal 2-4 with
    // code 1. That gives red twice, blue twice and green; the missing 1-3 adds no sixth line.
    EXPECT_EQ(colores, (std::vector<platform::Color>{kFuego, kFuego, kAgua, kAgua, kTierra}));
    const auto textos = caja.of_kind(Primitive::Kind::Text);
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos[0].text, " 1");
    EXPECT_EQ(caja.of_kind(Primitive::Kind::Clear).size(), 1u);
}

// The boxes draw the chart they are handed, whatever chart is on display.
TEST(Cajas, TheViewIsOfTheChartHanded) {
    MatrizAspectos m;
    drawing::EstadoCarta c;
    c.cuspides[1] = 45;
    c.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Nodal);
    // The shared chart gets another cusp and type than c, so a view that read it would show up as
    // 10 and not nodal.
    drawing::carta().cuspides[1] = 10;
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
    const VistaFiguras v = vista_figuras(m, c);
    EXPECT_EQ(v.matriz, &m);
    EXPECT_EQ(v.pos_planetas, c.pos_planetas);
    EXPECT_EQ(v.cuspide_1, 45);
    EXPECT_TRUE(v.nodal);
    drawing::publica_tipo_carta(drawing::TipoCarta::Nodal);
    c.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Casas);
    EXPECT_FALSE(vista_figuras(m, c).nodal);
    // Resets the shared chart, so the cusp of 10 does not reach tests that run later.
    drawing::carta() = drawing::EstadoCarta{};
}

TEST(Cajas, NodalBoxesMirrorTheFigure) {
    Escena sc;
    pon(sc.m, 1, 5, 4);
    sc.pos[1] = 30;
    sc.pos[5] = 150;
    Figuras f;
    f.lineales = {"L   1  5"};
    f.no_aspectados = {"I   7"};
    const auto e = entradas_figuras(f, false);
    // Draws the pair 1-5 and returns its trine line, found by the blue pen. Only the nodal flag
    // differs between the two drawings.
    auto linea = [&](bool nodal) {
        VistaFiguras v = sc.vista();
        v.nodal = nodal;
        RecordingSurface caja(120, 100);
        dibuja_caja(caja, e[0], 1, v);
        for (const auto& p : caja.of_kind(Primitive::Kind::Line))
            if (p.pen.color == kAgua) return p;
        return Primitive{};
    };
    const Primitive radix = linea(false), nodal = linea(true);
    // The wheel's centre lies at 42% of the box height, so 42 here. Mirroring flips the sign of
    // the distance from it and leaves x alone.
    const double cy = 0.42 * 100;
    EXPECT_NEAR(radix.y1 - cy, -(nodal.y1 - cy), 1e-3);  // pi_rueda is not quite pi
    EXPECT_NEAR(radix.x1, nodal.x1, 1e-3);
    EXPECT_GT(radix.y1, cy) << platform::describe(radix) << platform::describe(nodal);  // y grows downwards

    // An unaspected point: its glyph and the two circles, no line, no disc.
    RecordingSurface caja(120, 100);
    dibuja_caja(caja, e[1], 2, sc.vista());
    for (const auto& p : caja.of_kind(Primitive::Kind::Line)) EXPECT_EQ(p.pen.color, 0);
    for (const auto& p : caja.of_kind(Primitive::Kind::Ellipse)) EXPECT_FALSE(p.pen.fill_style == platform::FillStyle::Solid);
}

// Every stroke of a box stays inside it, whatever the window's shape made
// of the cell and wherever the figure's points stand.
TEST(Cajas, TheWheelAndItsGlyphsFitTheBox) {
    // Wide and tall cells, each tried with the unaspected point at 24 longitudes. Lines, points
    // and circles are measured, text is not.
    struct Caso {
        double ancho, alto;
    } casos[] = {{106, 120}, {120, 100}, {213, 175}, {320, 212}, {80, 160}};
    Figuras f;
    f.no_aspectados = {"I   7"};
    for (const auto& c : casos) {
        for (int lon = 0; lon < 360; lon += 15) {
            SCOPED_TRACE(testing::Message() << c.ancho << "x" << c.alto << " at " << lon);
            Escena sc;
            sc.pos[7] = lon;
            RecordingSurface caja(c.ancho, c.alto);
            dibuja_caja(caja, entradas_figuras(f, false)[0], 1, sc.vista());
            for (const auto& p : caja.log) {
                if (p.kind == Primitive::Kind::Line || p.kind == Primitive::Kind::Point) {
                    for (const double y : {p.y1, p.kind == Primitive::Kind::Line ? p.y2 : p.y1})
                        EXPECT_TRUE(y >= 0 && y <= c.alto) << platform::describe(p);
                    for (const double x : {p.x1, p.kind == Primitive::Kind::Line ? p.x2 : p.x1})
                        EXPECT_TRUE(x >= 0 && x <= c.ancho) << platform::describe(p);
                } else if (p.kind == Primitive::Kind::Ellipse) {
                    EXPECT_TRUE(p.y1 - p.r >= 0 && p.y1 + p.r <= c.alto) << platform::describe(p);
                    EXPECT_TRUE(p.x1 - p.r >= 0 && p.x1 + p.r <= c.ancho) << platform::describe(p);
                }
            }
        }
    }
}

TEST(Paginas, CellsTitleAndHeaderOnThePreviewCanvas) {
    RecordingSurface lienzo(1800, 1200);
    // 1800 by 1200 pixels become 18000 by 12000 units, so the coordinates below count 10 units to
    // a pixel.
    lienzo.set_scale(0, 0, 18000, 12000);
    Escena sc;
    pon(sc.m, 1, 2, 4);
    pon(sc.m, 2, 3, 4);
    pon(sc.m, 1, 3, 4);
    const auto entradas = entradas_figuras(muchas(23), false);
    pr_figuras(lienzo, drawing::Destino::previa, entradas, 1, sc.vista());
    pr_titulo_figuras(lienzo, 1, "NAME\rDATE\rPLACE\rLABEL");
    const auto lineas = lienzo.of_kind(Primitive::Kind::Line);
    ASSERT_GE(lineas.size(), 4u);
    // The first cell spans x 250 to 3100 and y 1440 to 3990, so cells are 2850 by 2550. Six
    // columns reach 250 + 6 * 2850 = 17350 and four rows 1440 + 4 * 2550 = 11640, the maxima
    // checked below.
    EXPECT_DOUBLE_EQ(lineas[0].x1, 250);
    EXPECT_DOUBLE_EQ(lineas[0].y1, 1440);
    EXPECT_DOUBLE_EQ(lineas[0].x2, 3100);
    EXPECT_DOUBLE_EQ(lineas[1].y1, 3990);
    double max_x = 0, max_y = 0;
    for (const auto& l : lineas) {
        max_x = std::max({max_x, l.x1, l.x2});
        max_y = std::max({max_y, l.y1, l.y2});
    }
    EXPECT_DOUBLE_EQ(max_x, 17350);  // 22 cells: the last two of the bottom row stay empty
    EXPECT_DOUBLE_EQ(max_y, 11640);
    const auto textos = lienzo.of_kind(Primitive::Kind::Text);
    auto busca = [&](const std::string& t) {
        return std::find_if(textos.begin(), textos.end(), [&](const Primitive& p) { return p.text == t; });
    };
    ASSERT_NE(busca("Aspect Figures"), textos.end());
    EXPECT_DOUBLE_EQ(busca("Aspect Figures")->x1, 500);
    EXPECT_DOUBLE_EQ(busca("Aspect Figures")->y1, 500);
    ASSERT_NE(busca("PLACE"), textos.end());
    EXPECT_DOUBLE_EQ(busca("PLACE")->x1, 6250);
    EXPECT_EQ(busca(" 23"), textos.end());
    EXPECT_EQ(busca("               (Part 2)"), textos.end());

    // Empties the log, so a " 23" found from here on can only come from page 2.
    lienzo.log.clear();
    pr_figuras(lienzo, drawing::Destino::previa, entradas, 2, sc.vista());
    pr_titulo_figuras(lienzo, 2, "NAME");
    const auto t2 = lienzo.of_kind(Primitive::Kind::Text);
    const auto n23 = std::find_if(t2.begin(), t2.end(), [](const Primitive& p) { return p.text == " 23"; });
    ASSERT_NE(n23, t2.end());
    EXPECT_LT(n23->x1, 2850);
    EXPECT_TRUE(std::any_of(t2.begin(), t2.end(), [](const Primitive& p) { return p.text == "               (Part 2)"; }));
}

TEST(Paginas, LinkedFiguresCarryTheirRunningNumber) {
    Figuras f;
    for (int i = 0; i < 6; ++i) f.triangulos.push_back({"T   1  2  3", "Eye"});
    f.cadenas_lineales = {"L 2  4  5  5  6", "L 1  8  9"};
    const auto e = entradas_figuras(f, true);
    EXPECT_EQ(e[6].nombre_pagina, "LINEAR LINKED 7");
    EXPECT_EQ(e[7].nombre_pagina, "LINEAR SINGLE  ");
}

// The detail text pads the record so that the running number, index plus one, ends at column 18,
// with the name right after it. Linear figures and unaspected points add the point names, trimmed:
// "Sun   " and " Mars" give "Sun-Mars".
TEST(Detalle, TextsForTheDetailWindowAndItsList) {
    std::string nombres[61];
    nombres[1] = "Sun   ";
    nombres[5] = " Mars";
    Figuras f;
    f.triangulos = {{"T   1  2  3", "Eye"}, {"T   4  5  6", "Search Figure"}, {"T   7  8  9", "Eye"}};
    f.lineales = {"L   1  5"};
    f.cadenas_lineales = {"L 1  1  5"};
    f.no_aspectados = {"I   5"};
    auto e = entradas_figuras(f, false);
    EXPECT_EQ(texto_detalle(e[2], 2, nombres), "T   7  8  9      3Eye");
    EXPECT_EQ(texto_detalle(e[3], 9, nombres), "L   1  5        10LINEAR Sun-Mars");
    EXPECT_EQ(texto_detalle(e[4], 4, nombres), "I   5            5NOT ASPECTED Mars");
    EXPECT_EQ(entrada_lista(texto_detalle(e[2], 2, nombres), false), "  3-EYE");
    e = entradas_figuras(f, true);
    const std::string cadena = texto_detalle(e[3], 3, nombres);
    EXPECT_EQ(cadena, "L 1  1  5        4LINEAR SINGLE  ");
    EXPECT_EQ(entrada_lista(cadena, true), "  4-LINEAR SINGLE  ");
}

} // namespace
} // namespace vt::figures

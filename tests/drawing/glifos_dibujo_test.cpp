// Glyph drawing through its three members on recording surfaces: colours,
// signs as symbol-font characters, map polylines, figures, the values written
// back to the caller and the angle values left in the drawing context.
#include <gtest/gtest.h>

#include "drawing/aspectos.hpp"
#include "drawing/glifos.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

using namespace vt::drawing;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using K = Primitive::Kind;

namespace {

// The four values differ from one another and from the palette entries, which repeat one byte
// three times, so a sign drawn in another element's colour fails its comparison.
constexpr long kFuego = 0x0000FF, kTierra = 0x00FF00, kAire = 0xFFFF00, kAgua = 0xFF0000;

class DibujoGlifo : public ::testing::Test {
protected:
    // The reset has to come before the assignments, or it could undo the values the tests compare
    // against. glifos() is shared between tests, so it gets a fresh MapasGlifos here; a glyph
    // loaded by one test would otherwise still be there for the next.
    void SetUp() override {
        auto& a = vt::settings::ajustes_colores();
        auto& fuentes = vt::settings::ajustes_fuentes();
        auto& perfil = vt::settings::ajustes_perfil();
        auto& orbes = vt::settings::ajustes_orbes();
        vt::settings::reinicia_estado();
        a.color_fuego = kFuego;
        a.color_tierra = kTierra;
        a.color_aire = kAire;
        a.color_agua = kAgua;
        a.color_negro = 0;
        a.color_ip = 0x111111;
        a.color_lp = 0x222222;
        a.color_relleno = 0x333333;
        fuentes.fuente_simbolos = "Zodgly";
        perfil.contorno_pantalla = false;
        perfil.contorno_impresion = false;
        orbes.n_aspectos = 15;
        // Entry i is the byte i repeated three times, so a drawn colour names the entry it came
        // from: 0x070707 is entry 7.
        for (int i = 1; i <= 16; ++i) a.paleta_colores[i] = 0x010101 * i;
        glifos() = MapasGlifos{};
    }

    // Glyph 20 of the sign map: points 0..6 with a pen lift after point 3.
    void glifo_de_prueba(int codigo = 20) {
        // puntos_signos holds the index of the last point, 6, not the count of seven, and
        // codigos_signos the point after which the pen is lifted. In the point table the last
        // index is 1 for x and 2 for y. Point 0 belongs to no stroke.
        auto& g = glifos();
        const double puntos[7][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {4, 0}, {4, 1}, {5, 1}};
        g.puntos_signos[codigo] = 6;
        g.codigos_signos[codigo] = 3;
        for (int p = 0; p <= 6; ++p) {
            g.glifos_signos[codigo][p][1] = puntos[p][0];
            g.glifos_signos[codigo][p][2] = puntos[p][1];
        }
    }

    // The third argument is the number of drawing units to a device pixel, so x = 240 on the
    // printer is pixel 240 / 2.4 = 100.
    RecordingSurface ventana;
    RecordingSurface caja{200, 200};
    RecordingSurface printer{4000, 2800, 2.4};
    RecordingSurface previa{1200, 800, 15};
};

TEST_F(DibujoGlifo, SignIsItsSymbolFontCharacterInItsElementColour) {
    struct Caso { int codigo; bool contorno; int caracter; long color; };
    // Plain characters are 143 + code, so sign 10 is 153. Outlined ones are 179 + code, so sign 11
    // is 190, except sign 4, which has 252 where the sum would give 183. Colours repeat every four
    // codes as fire, earth, air, water: sign 10 is the second of its group and takes earth.
    const Caso casos[] = {
        {1, false, 144, kFuego}, {4, false, 147, kAgua}, {5, false, 148, kFuego}, {10, false, 153, kTierra},
        {12, false, 155, kAgua}, {4, true, 252, kAgua},  {5, true, 184, kFuego},  {11, true, 190, kAire},
    };
    for (const Caso& c : casos) {
        vt::settings::ajustes_perfil().contorno_pantalla = c.contorno;
        // The window is shared by all cases, so without clearing it the second case would find two
        // texts instead of one.
        ventana.log.clear();
        double x = 100, y = 100, angulo = 0, tam = 3.5;
        dibuja_glifo(ventana, Destino::ventana, x, y, angulo, c.codigo, tam, 2.9);
        const auto textos = ventana.of_kind(K::TextPixels);
        ASSERT_EQ(textos.size(), 1u) << c.codigo;
        // Plain char may be signed, and character 144 would then compare as -112; the cast keeps
        // the codes in 0 to 255.
        EXPECT_EQ(static_cast<unsigned char>(textos[0].text[0]), c.caracter) << c.codigo << c.contorno;
        EXPECT_EQ(textos[0].pen.color, c.color) << c.codigo;
        EXPECT_EQ(textos[0].device_font.face, "Zodgly");
        EXPECT_EQ(ventana.fore_color(), 0) << "black again after a sign";
    }
}

// The angle comes back as 360 - 30 = 330 and the position as the shifted corner of the text, so a
// caller that draws again with the same variables starts from changed values. The text itself
// stands on the rounded position, 95.87 to 96 and 77.44 to 77. Its height follows from Int(26.25)
// = 26, and 26 * 4 / 3 = 34.67 rounds to 35.
TEST_F(DibujoGlifo, SignWritesBackItsAngleAndPosition) {
    double x = 100, y = 100, angulo = 30, tam = 3.5;
    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 2, tam, 2.9);
    EXPECT_EQ(angulo, 330);
    EXPECT_NEAR(x, 95.87430378145336, 1e-9);
    EXPECT_NEAR(y, 77.44323701963711, 1e-9);
    EXPECT_EQ(tam, 3.5);
    const auto t = ventana.of_kind(K::TextPixels).at(0);
    EXPECT_EQ(t.x1, 96);
    EXPECT_EQ(t.y1, 77);
    EXPECT_EQ(t.device_font.height, -35);      // -(4/3) Int(15 * 3.5 / 2), rounded
    EXPECT_EQ(t.device_font.escapement, 3300); // turned clockwise by 30 degrees
    EXPECT_EQ(aspectos().color_trazo, 0xFFFFFF);
}

// The position comes back in another unit than it went in: 3000 / 2.4 is pixel 1250, and the shift
// to the text's corner takes it to 1166.97. The caller must not use x and y as drawing units after
// this call.
TEST_F(DibujoGlifo, PrintedSignIsPlacedInDevicePixelsOfThePrinter) {
    double x = 3000, y = 3000, angulo = 0, tam = 50;
    dibuja_glifo(printer, Destino::impresora, x, y, angulo, 3, tam, 50);
    EXPECT_NEAR(x, 1166.971150888439, 1e-9);
    EXPECT_NEAR(y, 1152.320721751184, 1e-9);
    const auto t = printer.of_kind(K::TextPixels).at(0);
    EXPECT_EQ(t.x1, 1167);
    EXPECT_EQ(t.device_font.height, -183);
    EXPECT_EQ(t.pen.color, kAire);
}

TEST_F(DibujoGlifo, SignCellOfZeroStopsTheWindowButNotThePrinter) {
    // The cell is Int(15 * 0.1 / 2) = Int(0.75) = 0, so the window call returns before it draws or
    // moves x.
    double x = 100, y = 100, angulo = 10, tam = 0.1;
    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 1, tam, 1);
    EXPECT_TRUE(ventana.of_kind(K::TextPixels).empty());
    EXPECT_EQ(x, 100);

    // On paper the zero cell still gives a text, with no shift: 240 / 2.4 = 100 and 480 / 2.4 =
    // 200, although the angle is 10.
    x = 240, y = 480, angulo = 10, tam = 2;
    dibuja_glifo(printer, Destino::impresora, x, y, angulo, 1, tam, 1);
    const auto t = printer.of_kind(K::TextPixels).at(0);
    EXPECT_EQ(t.x1, 100);  // (x / T, y / T)
    EXPECT_EQ(t.y1, 200);
    EXPECT_EQ(t.device_font.height, 0);  // the platform's default height
}

// Rows 4 and 9 both hold angle 90, the one code 22 looks for, and the later row wins: its palette
// entry 7 gives 0x070707, not entry 3. Codes 28 and 30 skip the table and keep color_negro and
// color_ip; had row 1 matched them, they would show 0x050505. The three glyphs are loaded first
// because without points there would be no lines to check.
TEST_F(DibujoGlifo, AspectColourComesFromTheLastRowWithItsAngle) {
    auto& a = vt::settings::ajustes_orbes();
    glifo_de_prueba(22);
    glifo_de_prueba(28);
    glifo_de_prueba(30);
    a.tabla_aspectos[4][1] = 90;
    a.tabla_aspectos[4][2] = 3;
    a.tabla_aspectos[9][1] = 90;
    a.tabla_aspectos[9][2] = 7;
    a.tabla_aspectos[1][1] = 0;   // no row may reach the markers or the marks
    a.tabla_aspectos[1][2] = 5;
    struct Caso { int codigo; long color; };
    for (const Caso c : {Caso{22, 0x070707}, Caso{28, 0}, Caso{30, 0x111111}}) {
        ventana.log.clear();
        double x = 50, y = 50, angulo = 0, tam = 1;
        dibuja_glifo(ventana, Destino::ventana, x, y, angulo, c.codigo, tam, 1);
        const auto lineas = ventana.of_kind(K::Line);
        ASSERT_FALSE(lineas.empty()) << c.codigo;
        for (const auto& l : lineas) EXPECT_EQ(l.pen.color, c.color) << c.codigo;
    }
}

// Size and height scale the two axes separately, here 10 across and 20 up. Point 3 at (2, 1) lands
// on (100 + 2 * 10, 100 - 1 * 20) = (120, 80), and the current position stays on the last point,
// (150, 80).
TEST_F(DibujoGlifo, MapGlyphStrokesAroundItsPenLiftWithYUp) {
    glifo_de_prueba();
    double x = 100, y = 100, angulo = 0, tam = 10;
    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 20, tam, 20);
    const auto l = ventana.of_kind(K::Line);
    ASSERT_EQ(l.size(), 4u);  // 1-2, 2-3, then 4-5, 5-6
    EXPECT_DOUBLE_EQ(l[0].x1, 110);
    EXPECT_DOUBLE_EQ(l[0].y1, 100);
    EXPECT_DOUBLE_EQ(l[1].x2, 120);
    EXPECT_DOUBLE_EQ(l[1].y2, 80);   // glyph y 1 is 20 units up
    EXPECT_DOUBLE_EQ(l[2].x1, 140);  // no stroke from point 3 to point 4
    EXPECT_DOUBLE_EQ(l[2].y1, 100);
    EXPECT_DOUBLE_EQ(l[3].x2, 150);
    EXPECT_DOUBLE_EQ(l[3].y2, 80);
    EXPECT_DOUBLE_EQ(ventana.current_x(), 150);
    EXPECT_EQ(ventana.fill_style(), vt::platform::FillStyle::Solid);
    EXPECT_EQ(angulo, 0);
    EXPECT_EQ(tam, 10);
}

// Both scales are 10, so the turn is seen without distortion: point 1 at (1, 0) goes from (110,
// 100) to (100, 110). The comparison needs a tolerance because the coordinates pass through a
// rotation.
TEST_F(DibujoGlifo, MapGlyphTurnsClockwiseWithItsAngle) {
    glifo_de_prueba();
    double x = 100, y = 100, angulo = 90, tam = 10;
    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 20, tam, 10);
    const auto l = ventana.of_kind(K::Line);
    ASSERT_FALSE(l.empty());
    // Glyph x (to the right) now points down the target.
    EXPECT_NEAR(l[0].x1, 100, 1e-4);
    EXPECT_NEAR(l[0].y1, 110, 1e-4);
    EXPECT_NEAR(l[0].y2, 120, 1e-4);
}

// Each place where the pen is set down anew gets a white point, which does not show on white
// paper. With the lift after C = 3, the last one is point 4, at 1000 + 4 * 100 = 1400.
TEST_F(DibujoGlifo, PrintedMapGlyphMarksItsMovesWithWhitePoints) {
    glifo_de_prueba();
    vt::settings::ajustes_fuentes().planetas_negrita = true;
    double x = 1000, y = 1000, angulo = 0, tam = 100;
    dibuja_glifo(printer, Destino::impresora, x, y, angulo, 20, tam, 100);
    const auto puntos = printer.of_kind(K::Point);
    ASSERT_EQ(puntos.size(), 3u);  // anchor, point 1, point C + 1
    EXPECT_DOUBLE_EQ(puntos[0].x1, 1000);
    EXPECT_DOUBLE_EQ(puntos[1].x1, 1100);
    EXPECT_DOUBLE_EQ(puntos[2].x1, 1400);
    for (const auto& p : puntos) {
        EXPECT_EQ(p.pen.color, 0xFFFFFF);
        EXPECT_EQ(p.pen.width, 5);
    }
    EXPECT_EQ(printer.of_kind(K::Line).size(), 4u);
    EXPECT_EQ(printer.fill_style(), vt::platform::FillStyle::Transparent);
}

// Body code 36 reads row 36 - 31 = 5, whose palette entry 4 gives the colour. The size is
// multiplied by 0.95 in the caller's own variable, so the second call with the same tam shrinks it
// again, from 50 to 47.5. The height plays no part in the circle, whose radius is 2.5 * 50.
TEST_F(DibujoGlifo, BodyShrinksTheCallersSizeAndTakesItsBodyColour) {
    auto& a = vt::settings::ajustes_orbes();
    a.tabla_cuerpos[5][2] = 4;
    double x = 200, y = 200, angulo = 0, tam = 50 / 0.95, alto = 3;
    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 36, tam, alto);
    EXPECT_DOUBLE_EQ(tam, 50);
    const auto circulo = ventana.of_kind(K::Ellipse).at(0);
    EXPECT_DOUBLE_EQ(circulo.x1, 160);
    EXPECT_DOUBLE_EQ(circulo.y1, 240);
    EXPECT_DOUBLE_EQ(circulo.r, 125);
    EXPECT_EQ(circulo.pen.color, 0x040404);
    EXPECT_EQ(circulo.pen.fill_style, vt::platform::FillStyle::Transparent);

    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 32, tam, alto);
    EXPECT_DOUBLE_EQ(tam, 50 * 0.95);
    EXPECT_EQ(alto, 3);
    EXPECT_EQ(angulo, 0);
}

TEST_F(DibujoGlifo, FiguresAreDrawnWithoutAnyMapLoadedAndNeverTurn) {
    // Two size variables are needed because each call shrinks the one it is given; with a shared
    // one the second figure would be smaller and the texts would differ for that reason alone.
    double x = 10, y = 10, a0 = 0, a90 = 90, t0 = 1, t1 = 1;
    dibuja_glifo(caja, Destino::imagen, x, y, a0, 40, t0, 1);
    const std::string recto = caja.describe_all();
    caja.log.clear();
    dibuja_glifo(caja, Destino::imagen, x, y, a90, 40, t1, 0);
    EXPECT_FALSE(recto.empty());
    EXPECT_EQ(caja.describe_all(), recto);
    EXPECT_TRUE(ventana.log.empty());
}

TEST_F(DibujoGlifo, PrintMemberPenWidthsAndItsTarget) {
    auto& a = vt::settings::ajustes_fuentes();
    struct Caso { Destino destino; bool negrita; int ancho; };
    for (const Caso c : {Caso{Destino::impresora, true, 5}, Caso{Destino::previa, true, 3},
                         Caso{Destino::impresora, false, 1}}) {
        a.planetas_negrita = c.negrita;
        // The surface must match the destination, since the member draws on the surface it is
        // handed and Destino only selects how.
        RecordingSurface& usada = c.destino == Destino::previa ? previa : printer;
        usada.log.clear();
        double x = 500, y = 600, angulo = 0, tam = 30;
        dibuja_glifo(usada, c.destino, x, y, angulo, 48, tam, 1);
        ASSERT_EQ(usada.log.size(), 3u) << static_cast<int>(c.destino);
        for (const auto& p : usada.log) EXPECT_EQ(p.pen.width, c.ancho) << static_cast<int>(c.destino) << c.negrita;
        EXPECT_EQ(usada.draw_width(), 1);
        EXPECT_DOUBLE_EQ(usada.current_x(), 500);  // back on the anchor after codes 48 to 50
        EXPECT_DOUBLE_EQ(usada.current_y(), 600);
    }
}

TEST_F(DibujoGlifo, UnknownBodyRowEndsTheWindowCallButNotThePrintCall) {
    double x = 10, y = 10, angulo = 0, tam = 1;
    // The glyph is loaded so that the empty window log can only come from the body row. The window
    // call returns before shrinking tam; the print call shrinks it to 0.95 and draws the four
    // strokes.
    glifo_de_prueba(95);
    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 95, tam, 1);
    EXPECT_TRUE(ventana.log.empty());
    EXPECT_EQ(tam, 1);
    dibuja_glifo(printer, Destino::impresora, x, y, angulo, 95, tam, 1);
    EXPECT_DOUBLE_EQ(tam, 0.95);
    EXPECT_EQ(printer.of_kind(K::Line).size(), 4u);
}

TEST_F(DibujoGlifo, MapGlyphCountPastTheTablesEndsTheWindowCallAndStaysBoundedOnPaper) {
    glifo_de_prueba();
    glifos().puntos_signos[20] = 1e9;  // a damaged map
    double x = 10, y = 10, angulo = 0, tam = 1;
    dibuja_glifo(ventana, Destino::ventana, x, y, angulo, 20, tam, 1);
    EXPECT_TRUE(ventana.of_kind(K::Line).empty());
    dibuja_glifo(printer, Destino::impresora, x, y, angulo, 20, tam, 1);
    // Only the upper bound is fixed: a count of 1e9 must neither run through the tables nor flood
    // the page, but how many strokes come out is left open.
    EXPECT_LE(printer.of_kind(K::Line).size(), 200u);
}

} // namespace

// The side tables: position texts, the rows on screen and where the page
// tables stand on the preview canvas.
#include "drawing/dibujo.hpp"
#include "drawing/tablas_carta.hpp"

#include "carta_comun.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>

using namespace vt::drawing;
using vt::platform::Primitive;
using K = Primitive::Kind;

namespace {

// A longitude is written as its place within its 30-degree sign, so 60 reads as 0 degrees of the
// third sign, and every part is cut down to a whole number padded to two characters.
TEST(TextoPosicion, TruncatedDegreesMinutesSeconds) {
    // 45 degrees and a little is 15 in the second sign. The 9.9 seconds must come out as 9:
    // rounding would give 10, and an exact 9 could fall to 8 through binary error.
    EXPECT_EQ(texto_posicion(30 + 15 + 5 / 60.0 + 9.9 / 3600), "15\xB0 5' 9");
    EXPECT_EQ(texto_posicion(60), " 0\xB0 0' 0");
    // Within its sign this is 29 degrees 59' 59.96", which rounding would carry over into the next
    // sign. The literal is split because a hex escape takes in every hex digit after it, so the 59
    // would join \xB0.
    EXPECT_EQ(texto_posicion(89.99999), "29\xB0" "59'59");
    EXPECT_EQ(dos_caracteres(0), " 0");
    EXPECT_EQ(dos_caracteres(59), "59");
}

// Wires three recording surfaces into one Dibujo and fills a chart whose answers can be worked out
// by hand: cusps at 10, 40, 70 and so on, body b at 20 times b.
class Tablas : public prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& a = vt::settings::ajustes_orbes();
        auto& a_colores = vt::settings::ajustes_colores();
        auto& c = dibujo;
        c.pic_pos = &pos;
        c.pic_cas = &cas;
        c.pic_datos = &datos;
        auto& e = carta();
        for (int h = 1; h <= 12; ++h) e.cuspides[h] = 30 * (h - 1) + 10;
        for (int b = 1; b <= 19; ++b) {
            e.pos_planetas[b] = 20.0 * b;
            // A mark no real house number can equal, so a test can tell which bodies the table
            // placed in a house and which it left alone.
            e.casa_planetas[b] = -1;
            a.tabla_cuerpos[b][0] = 1;
            // Colour numbers run from 2 to 16 and then back to 1, so bodies 17 to 19 share those
            // of 1 to 3 and overwrite their palette entries. Entry 2 ends with body 17's colour,
            // so tests compare with the palette, not with a literal.
            a.tabla_cuerpos[b][2] = b % 16 + 1;
            a.codigos_cuerpos[b][1] = "b" + std::to_string(b);
            a.codigos_cuerpos[b][2] = "d";
            a_colores.paleta_colores[b % 16 + 1] = 0x010101 * b;
        }
        // Bodies 2, 3 and 4 are the exceptions: 2 shows an R after its position, 4 shows a blank
        // just as the d bodies do, and 3 is switched off to prove that no row is left empty.
        a.codigos_cuerpos[2][2] = "r";
        a.codigos_cuerpos[4][2] = "s";
        a.tabla_cuerpos[3][0] = 0;
    }
    // Picks out one column of a table by the x its texts start at, keeping the order they were
    // drawn in, so an index into the result is a row.
    static std::vector<Primitive> en_x(const vt::platform::RecordingSurface& s, double x) {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(K::Text))
            if (std::fabs(p.x1 - x) < 1e-6) v.push_back(p);
        return v;
    }
    // Declared before dibujo, which holds their addresses, so they are destroyed after it.
    vt::platform::RecordingSurface pos{200, 300}, cas{200, 300}, datos{200, 300};
    Dibujo dibujo;  // the window's boxes, its wheel's scales
};

TEST_F(Tablas, ScreenRowsOfListedBodies) {
    auto& a = vt::settings::ajustes_perfil();
    auto& colores = vt::settings::ajustes_colores();
    a.texto_con_simbolos = true;
    aspectos().modo_huber = false;
    tabla_posiciones(dibujo, vt::drawing::carta_en_vigor());
    const auto textos = pos.of_kind(K::Text);
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos[0].text, "TROPIC");
    const auto etiquetas = en_x(pos, 1);
    ASSERT_EQ(etiquetas.size(), 1u + 18u);  // heading, then 18 bodies without a gap
    EXPECT_EQ(etiquetas[1].text, std::string(1, char(192)));
    EXPECT_EQ(etiquetas[1].font.name, "Zodgly");
    EXPECT_EQ(etiquetas[1].pen.color, colores.paleta_colores[2]);
    // The character follows the body's number and not its row: 192 for body 1, 195 for body 4.
    EXPECT_EQ(etiquetas[3].text, std::string(1, char(195)));  // body 4 on the third row
    EXPECT_EQ(etiquetas[3].y1, 8 + 10 * 3);
    // The heading has no text in this column, so index 0 is body 1 here, while in the label column
    // it is the heading.
    const auto posiciones = en_x(pos, 20);
    EXPECT_EQ(posiciones[0].text, texto_posicion(20) + " ");
    EXPECT_EQ(posiciones[1].text, texto_posicion(40) + "R");
    EXPECT_EQ(posiciones[2].text, texto_posicion(80) + " ");
    // The count is the upper limit of the bodies gone through, so the unlisted body 3 does not
    // lower it.
    EXPECT_EQ(aspectos().num_puntos, 19);
    EXPECT_EQ(carta().casa_planetas[1], 1);
    // Body 2 stands at 40, exactly on cusp 2: a cusp belongs to the house it opens.
    EXPECT_EQ(carta().casa_planetas[2], 2);
    EXPECT_EQ(carta().casa_planetas[3], -1);

    const auto cusps = en_x(cas, 1);
    ASSERT_EQ(cusps.size(), 13u);
    EXPECT_EQ(cusps[0].text, "KOCH");
    EXPECT_EQ(cusps[1].text, " 1 " + texto_posicion(10) + " ");
    EXPECT_EQ(cusps[12].y1, 5 + 10 * 12);
}

TEST_F(Tablas, HuberModeAndAbbreviations) {
    auto& a = vt::settings::ajustes_perfil();
    a.texto_con_simbolos = false;
    aspectos().modo_huber = true;
    tabla_posiciones(dibujo, vt::drawing::carta_en_vigor());
    const auto etiquetas = en_x(pos, 1);
    ASSERT_EQ(etiquetas.size(), 1u + 10u);  // bodies 1..11 but 3
    EXPECT_EQ(etiquetas[1].text, "b1");
    // Body 3 is skipped, so from body 4 on the row is one less than the body's number.
    EXPECT_EQ(etiquetas[10].text, "b11");
    EXPECT_EQ(aspectos().num_puntos, 11);
    // Past the Huber limit of 11 the house keeps the mark set in SetUp.
    EXPECT_EQ(carta().casa_planetas[12], -1);
}

TEST_F(Tablas, SignGlyphsAlwaysInTheSymbolFontAndElementColour) {
    // Abbreviations for the bodies; the signs still come as symbol-font
    // characters, and the house numbers in their own element colours.
    auto& a = vt::settings::ajustes_colores();
    auto& perfil = vt::settings::ajustes_perfil();
    auto& fuentes = vt::settings::ajustes_fuentes();
    perfil.texto_con_simbolos = false;
    aspectos().modo_huber = false;
    tabla_posiciones(dibujo, vt::drawing::carta_en_vigor());
    const auto textos = pos.of_kind(K::Text);
    struct Caso {
        std::string glifo, casa;
        long color_signo, color_casa;
    } casos[] = {
        {"\xF0 ", " 1", a.color_fuego, a.color_fuego},   // body 1 at 20: Aries, house 1
        {"\xF1 ", " 2", a.color_tierra, a.color_tierra}, // body 2 at 40: Taurus, house 2
        {"\xF3 ", " 4", a.color_agua, a.color_agua},     // body 5 at 100: Cancer, house 4
    };
    // The house number is expected as the very next text after the glyph, so the drawing order
    // within a row matters here.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.casa);
        const auto g = std::find_if(textos.begin(), textos.end(), [&](auto& p) { return p.text == c.glifo; });
        ASSERT_NE(g, textos.end());
        ASSERT_NE(g + 1, textos.end());
        EXPECT_EQ(g->font.name, "Zodgly");
        EXPECT_EQ(g->pen.color, c.color_signo);
        EXPECT_EQ((g + 1)->text, c.casa);
        EXPECT_EQ((g + 1)->font.name, fuentes.fuente_texto);
        EXPECT_EQ((g + 1)->pen.color, c.color_casa);
    }
    const auto signos_cusp = prueba::textos(cas, "\xF0");  // cusp 1 at 10
    ASSERT_EQ(signos_cusp.size(), 1u);
    EXPECT_EQ(signos_cusp[0].font.name, "Zodgly");
    EXPECT_EQ(signos_cusp[0].pen.color, a.color_fuego);

    // On paper the sign glyph at 8 points, the text around it at 9.
    GeometriaCarta papel;
    papel.unidad = 25;
    pr_tablas(printer, papel, vt::drawing::carta_en_vigor());
    const auto en_papel = printer.of_kind(K::Text);
    const auto g = std::find_if(en_papel.begin(), en_papel.end(), [](auto& p) { return p.text == "\xF0"; });
    ASSERT_NE(g, en_papel.end());
    ASSERT_NE(g + 1, en_papel.end());
    EXPECT_EQ(g->font.name, "Zodgly");
    // (sizes as the surface rounds them to whole pixels)
    EXPECT_NEAR(g->font.size, 8, 0.3);
    EXPECT_EQ(g->pen.color, a.color_fuego);
    EXPECT_NEAR((g + 1)->font.size, 9, 0.3);
    EXPECT_NEAR((g - 1)->font.size, 9, 0.3);
}

TEST_F(Tablas, NoBodyListedLeavesTheHeadingAndTheCusps) {
    for (int b = 1; b <= 19; ++b) vt::settings::ajustes_orbes().tabla_cuerpos[b][0] = 0;
    tabla_posiciones(dibujo, vt::drawing::carta_en_vigor());
    const auto textos = pos.of_kind(K::Text);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].text, "TROPIC");
    EXPECT_EQ(en_x(cas, 1).size(), 13u);
}

TEST_F(Tablas, ZonesTableOnScreen) {
    auto& e = carta();
    // The zones of a house from 10 to 40: 10 + 0.381966 * 30 and 10 + 0.618034 * 30.
    e.punto_inversion[1] = 21.45898;
    e.punto_bajo[1] = 28.54102;
    dibujo.geometria.escala_x = 2;
    tabla_zonas_casas(dibujo, vt::drawing::carta());
    const auto filas = en_x(datos, 6);
    ASSERT_EQ(filas.size(), 13u);
    EXPECT_EQ(filas[0].text, "    INVERT P.    LOW P.");
    EXPECT_EQ(filas[1].text, " 1 " + texto_posicion(21.45898) + " ");
}

TEST_F(Tablas, PageTablesOnThePreviewCanvas) {
    lienzo.set_scale(0, 0, 18000, 12000);
    GeometriaCarta papel;
    papel.escala_x = 18000.0 / 640;
    papel.escala_y = 25;
    papel.unidad = 25;
    aspectos().modo_huber = true;
    pr_tablas(lienzo, papel, vt::drawing::carta_en_vigor());
    const auto col = en_x(lienzo, 250);
    ASSERT_FALSE(col.empty());
    EXPECT_EQ(col[0].text, " TROPIC  ");
    EXPECT_EQ(col[0].y1, 2500);
    EXPECT_EQ(col[1].y1, 2700);
    EXPECT_EQ(col[2].y1, 2900);
    // The screen's column 20 widened by escala_x: 250 + 20 * 28.125 = 812.5.
    const auto posiciones = en_x(lienzo, 250 + 20 * 18000.0 / 640);
    ASSERT_FALSE(posiciones.empty());
    EXPECT_EQ(posiciones[0].y1, 2700);
    EXPECT_EQ(en_x(lienzo, 2000).size(), 10u);
    const auto titulo_cusps = std::find_if(col.begin(), col.end(), [](auto& p) { return p.text == "KOCH"; });
    ASSERT_NE(titulo_cusps, col.end());
    // Heights are whole multiples of unidad: 210 * 25 here, 310 * 25 for the zones, and 8 * 25
    // between body rows.
    EXPECT_EQ(titulo_cusps->y1, 5250);
    const auto titulo_zonas = std::find_if(col.begin(), col.end(), [](auto& p) { return p.text == "   Low Point    Invert Point"; });
    ASSERT_NE(titulo_zonas, col.end());
    EXPECT_EQ(titulo_zonas->y1, 7750);
    const auto inversion = en_x(lienzo, 2050);
    ASSERT_EQ(inversion.size(), 12u);
    EXPECT_EQ(inversion[0].y1, 7750 + 7.5 * 25);

    // The surface keeps adding to its log, so the Huber page must go before the second one is
    // counted.
    lienzo.log.clear();
    aspectos().modo_huber = false;
    pr_tablas(lienzo, papel, vt::drawing::carta_en_vigor());
    // Without Huber mode the cusps move to the right of the page, at 20 * 25 from the top, and the
    // zones table is not drawn.
    const auto derecha = en_x(lienzo, 16000);
    ASSERT_EQ(derecha.size(), 13u);
    EXPECT_EQ(derecha[0].text, "KOCH");
    EXPECT_EQ(derecha[0].y1, 500);
    EXPECT_TRUE(en_x(lienzo, 2050).empty());
}

} // namespace

/*
 * Checks the text side of the clicks page: the sector position strings, the title block and body
 * lists of the printed page, the small position box and the window title. The fixture gives two
 * persons known longitudes and marks, the drawing functions write to a recording surface, and the
 * tests find each text again by its height, its wording or its place in the log. Orb, body and
 * name settings are shared program state, so a test that needs other values writes them before it
 * draws. The order of the recorded texts matters, since columns are read by index.
 */
#include "clicks/entorno.hpp"

#include "clicks/pagina_clicks.hpp"
#include "drawing/rueda.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vt::clicks::prueba {
namespace {

class PaginaClicks : public EntornoClicks {
protected:
    void SetUp() override {
        EntornoClicks::SetUp();
        auto& a = settings::ajustes_perfil();
        auto& orbes = settings::ajustes_orbes();
        a.texto_con_simbolos = false;
        // These codes are what the list rows print before the position, so a test can recognise
        // body 10 by "P10 ".
        for (int b = 1; b <= 19; ++b) orbes.codigos_cuerpos[b][1] = "P" + std::to_string(b);
        for (int i = 1; i <= 11; ++i) {
            // Body i stands at 5 degrees 3 minutes 7.5 seconds of sector i, for example 275.052
            // for body 10. The half second shows that seconds are cut and not rounded: the rows
            // must print 7.
            p1[i] = 30 * (i - 1) + 5 + 3 / 60.0 + 7.5 / 3600;
            p2[i] = 12 * i;
        }
        lienzo.set_scale(0, 0, 18000, 12000);
    }
    PersonaClicks persona_1() {
        return {"(I)-ANA PRUEBA WITH A VERY LONG NAME\r16/03/1990 12:00:00\rN 33.52/W 018.30\rZURICH", p1, m1,
                true};
    }
    PersonaClicks persona_2(bool casas) { return {"(O)-LUIS\r01/01/2000\rN 1/E 2\rX", p2, m2, casas}; }
    // The texts written at y, in order.
    static std::vector<Primitive> en(const platform::RecordingSurface& s, double y) {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(Primitive::Kind::Text))
            if (std::fabs(p.y1 - y) < 0.5) v.push_back(p);
        return v;
    }
    double p1[61] = {}, p2[61] = {};
    // Indexed by body number like the positions, with "r" for retrograde. A test changes an entry
    // before it builds the person with persona_1() or persona_2().
    std::string m1[61], m2[61];
    // The page's wheel on the preview canvas.
    const drawing::GeometriaCarta g = drawing::geometria_rueda(drawing::rueda_clicks_papel, 18000, 12000, 0);
};

TEST_F(PaginaClicks, PosicionYSector) {
    struct Caso {
        double pos;
        bool retro;
        const char* texto;
        int sector;
    };
    // A full 360 has to wrap to sector 1 and not give a sector 13. For 359.99 the remainder in
    // sector 12 is 29.99 degrees: 0.99 x 60 is 59.4 minutes and 0.4 x 60 is 24 seconds. That
    // string is split in two after the degree sign because the hex escape would otherwise swallow
    // the digits 59 that follow it.
    const Caso casos[] = {
        {360, false, " 0\xB0 0' 0 ", 1},
        {0, true, " 0\xB0 0' 0R", 1},
        {270 + 5 + 3 / 60.0 + 7.5 / 3600, true, " 5\xB0 3' 7R", 10},
        {359.99, false, "29\xB0""59'24 ", 12},
    };
    for (const Caso& c : casos) {
        int s = 0;
        EXPECT_EQ(posicion_sector(c.pos, c.retro, s), c.texto) << c.pos;
        EXPECT_EQ(s, c.sector) << c.pos;
    }
}

TEST_F(PaginaClicks, ElBloqueDelTituloEnLaPaginaPrevia) {
    m2[10] = "r";
    pr_texto(lienzo, persona_1(), persona_2(false), false, 11, g);
    ASSERT_EQ(en(lienzo, 500).size(), 1u);
    EXPECT_EQ(en(lienzo, 500)[0].text, "Clicks Chart");
    EXPECT_EQ(en(lienzo, 500)[0].x1, 250);
    ASSERT_EQ(en(lienzo, 875).size(), 1u);
    EXPECT_EQ(en(lienzo, 875)[0].text, "(I)-ANA PRUEBA WITH A VERY LONG NAME");  // whole
    EXPECT_EQ(en(lienzo, 4750)[0].text, "(O)-LUIS");
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(en(lienzo, 2000 + 200 * k).size(), 3u) << k;
        EXPECT_EQ(en(lienzo, 5750 + 200 * k).size(), 3u) << k;
    }
    // Person O's body 10 at 120: sector 5 from 0, retrograde in O's own record.
    const auto o10 = en(lienzo, 5750 + 200 * 10);
    EXPECT_EQ(o10[0].text, "P10 ");
    EXPECT_EQ(o10[0].x1, 250);
    EXPECT_EQ(o10[1].text, " 0\xB0 0' 0R  ");
    EXPECT_EQ(o10[2].text, " 5 ");
    EXPECT_EQ(o10[2].pen.color, settings::ajustes_colores().color_fuego);
    // Person I's body 10: 5° 3' 7" of sector 10, in the earth colour; not retrograde in I's record.
    const auto i10 = en(lienzo, 2000 + 200 * 10);
    EXPECT_EQ(i10[1].text, " 5\xB0 3' 7   ");
    EXPECT_EQ(i10[2].text, " 10 ");
    EXPECT_EQ(i10[2].pen.color, settings::ajustes_colores().color_tierra);
    m1[10] = "r";
    // lienzo still holds the first page's texts at the same heights, and index 1 would find the
    // old row, so the second page goes to a fresh surface.
    platform::RecordingSurface otra(1200, 800);
    otra.set_scale(0, 0, 18000, 12000);
    pr_texto(otra, persona_1(), persona_2(false), false, 11, g);
    EXPECT_EQ(en(otra, 2000 + 200 * 10)[1].text, " 5\xB0 3' 7R  ");
}

TEST_F(PaginaClicks, ClasesDeCartaYGoodWill) {
    struct Caso {
        bool casas_1, casas_2, superpuesta;
        double factor;
        std::vector<std::string> textos;  // in order, up to the first list line
    };
    // The texts are compared exactly, so the trailing blank in the last case tells person O's line
    // from person I's.
    const Caso casos[] = {
        {true, true, false, 1, {"Clicks Chart", " Radix House"}},
        {true, false, true, 1, {"Overlapping of Charts", " Radix House", " Nodal House"}},
        {false, true, false, 1.1, {"Clicks Chart", "Good Will Aspects", " Nodal House", " Radix House "}},
    };
    for (const Caso& c : casos) {
        // The 1.1 of the last case brings in the Good Will line. The factor is written in every
        // case so that none depends on the one before.
        settings::ajustes_orbes().factor_orbe = c.factor;
        platform::RecordingSurface s(1200, 800);
        s.set_scale(0, 0, 18000, 12000);
        PersonaClicks i = persona_1();
        i.casas = c.casas_1;
        pr_texto(s, i, persona_2(c.casas_2), c.superpuesta, 11, g);
        std::vector<std::string> vistos;
        for (const auto& p : s.of_kind(Primitive::Kind::Text))
            if (std::find(c.textos.begin(), c.textos.end(), p.text) != c.textos.end()) vistos.push_back(p.text);
        EXPECT_EQ(vistos, c.textos);
    }
    // Without Good Will the chart kind takes the line after the header.
    settings::ajustes_orbes().factor_orbe = 1;
    platform::RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    pr_texto(s, persona_1(), persona_2(true), false, 11, g);
    double y_cabecera = 0, y_clase = 0;
    for (const auto& p : s.of_kind(Primitive::Kind::Text)) {
        if (p.text == "ZURICH") y_cabecera = p.y1;
        if (p.text == " Radix House" && y_clase == 0) y_clase = p.y1;
    }
    EXPECT_GT(y_clase, y_cabecera);
    EXPECT_LT(y_clase - y_cabecera, 300);
}

// A long name of either person breaks at blanks short of the wheel's
// labels, and what follows it moves down by the line it adds: on a page the
// size of a printer's (11 x 7.5 inches), smaller than the preview's while
// the letters keep their size.
TEST_F(PaginaClicks, UnNombreLargoSeParteAntesDeLaRuedaYLoDemasBaja) {
    // 11 and 7.5 inches at 1440 units to the inch. The local g below hides the fixture's, which is
    // measured for a page of 18000 x 12000.
    const double W = 15840, H = 10800;
    const drawing::GeometriaCarta g = drawing::geometria_rueda(drawing::rueda_clicks_papel, W, H, 0);
    const std::string largo = "FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO\r12/07/1968\rN 47/E 8\rZURICH";
    for (const bool es_o : {false, true}) {
        SCOPED_TRACE(es_o ? "O" : "I");
        PersonaClicks i = persona_1(), o = persona_2(true);
        (es_o ? o : i).rotulo = (es_o ? "(O)-" : "(I)-") + largo;
        platform::RecordingSurface s(int(W / 15), int(H / 15));
        s.set_scale(0, 0, W, H);
        pr_texto(s, i, o, false, 11, g);
        const auto textos = s.of_kind(Primitive::Kind::Text);
        // The labels reach 40 units past the outer circle.
        const double r = g.radio_carta + 40 * g.unidad;
        double y_nombre = -1, y_clase = -1, y_fila = -1;
        for (std::size_t k = 0; k < textos.size(); ++k) {
            const Primitive& t = textos[k];
            // Half an em a character on this surface.
            const double fin = t.x1 + 0.5 * t.font.size * 20 * double(t.text.size());
            // Vertical distance of the text's lower edge from the wheel's centre. Where it is
            // below r, the circle's left edge at that height is centro_x less the root of r
            // squared minus dy squared, and the text must end before it. Lines above or below the
            // circle are not limited by this check.
            const double dy = std::fabs(g.centro_y - (t.y1 + s.text_height()));
            if (dy < r) {
                EXPECT_LT(fin, g.centro_x - std::sqrt(r * r - dy * dy)) << t.text;
            }
            if (y_nombre < 0 && t.text.find("FUENTE") != std::string::npos) {
                y_nombre = t.y1;
                // Broken at a blank: the next line ends the name.
                EXPECT_EQ(t.text.find("CONSUELO"), std::string::npos) << t.text;
                ASSERT_LT(k + 1, textos.size());
                EXPECT_TRUE(textos[k + 1].text.ends_with("CONSUELO")) << textos[k + 1].text;
            }
            // Name, chart kind and first row are looked for in that order, each after the one
            // before is found. The kind is matched by its beginning because person O's version
            // carries a trailing blank.
            if (y_nombre >= 0 && y_clase < 0 && t.text.rfind(" Radix House", 0) == 0) y_clase = t.y1;
            if (y_clase >= 0 && y_fila < 0 && t.text == "P1 ") y_fila = t.y1;
        }
        ASSERT_GE(y_nombre, 0);
        EXPECT_GT(y_clase, y_nombre);
        EXPECT_GT(y_fila, y_clase);
    }
}

TEST_F(PaginaClicks, UnCuerpoApagadoNoTieneFilaYLasDemasSeCierran) {
    // With body 3 off, ten rows are left at 30, 50, 70 and so on up to 210: body 4 moves up to 70
    // and no gap stays at the third place.
    settings::ajustes_orbes().tabla_cuerpos[3][0] = 0;
    platform::RecordingSurface caja(200, 300);
    posiciones_cli(caja, persona_1(), 11, 2);
    const auto t = caja.of_kind(Primitive::Kind::Text);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].text, " HOUSE");
    std::vector<double> ys;
    for (const auto& p : t)
        if (p.text.rfind("P", 0) == 0) ys.push_back(p.y1);
    ASSERT_EQ(ys.size(), 10u);
    for (size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(ys[k], 2 * 5 + 2 * 10 * double(k + 1));
    // Point 4 takes the third row; its sector is written trimmed, in its colour.
    for (size_t k = 0; k + 2 < t.size(); ++k) {
        if (t[k].text != "P4 ") continue;
        EXPECT_EQ(t[k].x1, 1);
        EXPECT_EQ(t[k + 1].text, " 5\xB0 3' 7  ");
        EXPECT_EQ(t[k + 2].text, "4");
        EXPECT_EQ(t[k + 2].pen.color, settings::ajustes_colores().color_agua);
    }
}

TEST_F(PaginaClicks, TituloDeLaVentana) {
    EXPECT_EQ(titulo_clicks(false, "ANA PRUEBA WITH A VERY LONG NAME", "luis"),
              "Clicks Chart for ANA PRUEBA WITH A VERY LONG NAME and LUIS");
    EXPECT_EQ(titulo_clicks(true, "ANA", "LUIS"), "Overlapping of Charts for ANA and LUIS");
}

} // namespace
} // namespace vt::clicks::prueba

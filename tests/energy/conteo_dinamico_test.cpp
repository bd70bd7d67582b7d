// Dynamic counting: sign and house rules, the stamp entries with their
// order, bands, headings and indents, and both drawings on recording
// surfaces (the window in twips, the page on the preview canvas).
#include <gtest/gtest.h>

#include "energy/balance_dibujo.hpp"
#include "energy/conteo_dinamico.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/reinicio.hpp"

#include <algorithm>
#include <cmath>

using namespace vt::energy;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using K = Primitive::Kind;

namespace {

// Weight of each point by its number, with entry 0 unused: the Sun's 12 and the node's 4 are the
// ones the expected values below start from.
const int peso[12] = {0, 12, 12, 8, 8, 8, 8, 12, 6, 6, 6, 4};

// Point p at 3 degrees of sign p (a degree that changes nothing); equal
// houses from 333, so the Ascendant's sign, Pisces, holds no point.
class Conteo : public ::testing::Test {
protected:
    // Also called again inside a test to undo what a case moved. The reset comes first so that the
    // fonts and the colour set after it remain.
    void SetUp() override {
        auto& a = vt::settings::ajustes_fuentes();
        auto& colores = vt::settings::ajustes_colores();
        vt::settings::reinicia_estado();
        a.fuente_texto = "Letter Gothic";
        a.fuente_simbolos = "Zodgly";
        colores.color_fuego = vt::platform::rgb(255, 0, 0);
        // The points stand at 3, 33, 63 and so on up to 303 for point 11, one in each sign except
        // Pisces.
        for (int p = 1; p <= 11; ++p) pos[p] = 30.0 * (p - 1) + 3;
        casas_iguales(333);
    }
    void casas_iguales(double asc) {
        // The remainder wraps houses past 360: from 333, cusp 2 is 363, which becomes 3.
        for (int c = 1; c <= 12; ++c) cusp[c] = std::fmod(asc + 30.0 * (c - 1), 360.0);
    }
    // Counts with whatever positions and cusps the test has set at that moment, so a test that
    // moves a point must call it again.
    ResultadoConteo cuenta(const PresentacionConteo& p = presentacion_ventana()) {
        return calcula_conteo(pos, cusp, peso, p);
    }
    double pos[12] = {};
    double cusp[13] = {};
};

TEST(PruebaDistancia, BoundsFallToTheTestsAsWritten) {
    // Each factor is multiplied by the size, so the zones are tested as fractions of a house and
    // not as degrees.
    const double S = 27.5;
    // From cusp to cusp the zones give tests 1, 6, 5, 4, 3, 2 and 7. A distance equal to one of
    // the first five bounds goes to the zone after it, but 0.9666666 still gives 2; 7 starts
    // beyond it.
    struct Caso { double f; int prueba; } casos[] = {
        {0.2060113, 6}, {0.41202267, 5}, {0.68470067, 4}, {0.745356, 3},
        {0.872678, 2}, {0.9666666, 2}, {0.1, 1}, {0.3, 6}, {0.5, 5}, {0.7, 4},
        {0.8, 3}, {0.9, 2}, {0.98, 7},
    };
    for (const auto& c : casos) EXPECT_EQ(prueba_distancia(c.f * S, S), c.prueba) << c.f;
}

TEST_F(Conteo, DegreeRulesAndHalvesPassedOn) {
    // Columns: point, longitude, its sign, the points left there, a neighbouring sign and what
    // that one gets. The Sun at 0.5 keeps 12 - 3 = 9 and passes on half of that, cut to 4. The
    // node keeps 4 - 3 = 1, whose half would be 0, so 1 is passed.
    struct Caso { int p; double lon; int signo, puntos, vecino, al_vecino; } casos[] = {
        {1, 0.5, 1, 9, 12, 4},     // 0 Aries: Sun 12 - 3, half to Pisces
        {1, 359.5, 12, 9, 1, 4},   // 29 Pisces: half to Aries
        {11, 30.2, 2, 1, 1, 1},    // the node: 1 point, and 1 (not 0) passed on
        {11, 59.9, 2, 1, 3, 1},
        {1, 31.5, 2, 9, 1, 0},     // degree 1: minus 3, nothing passed
        {1, 48.0, 2, 12, 1, 0},    // degree 18 unchanged
        {1, 40.0, 2, 15, 1, 0},    // 7..17 plus 3
        {1, 58.0, 2, 9, 3, 0},     // 27..29 minus 3
    };
    for (const auto& c : casos) {
        // Puts back the point moved by the case before; otherwise it would stay in its new sign.
        SetUp();
        // Must follow SetUp, which places the Ascendant in Pisces. Two cases score Pisces, and the
        // Ascendant's bonus would be added to their points.
        casas_iguales(153);  // Ascendant in Virgo, away from the signs tested
        pos[c.p] = c.lon;
        const ResultadoConteo r = cuenta();
        EXPECT_EQ(r.aporte_signo[c.p][c.signo], c.puntos) << c.lon;
        EXPECT_EQ(r.aporte_signo[c.p][c.vecino], c.al_vecino) << c.lon;
    }
}

TEST_F(Conteo, AscendantBonusFiveForOnePointThreeForMore) {
    // Degree 6 of Pisces changes nothing, so the Sun's 12 shows the bonus alone.
    pos[1] = 333 + 3;  // Sun alone in Pisces, the Ascendant's sign
    ResultadoConteo r = cuenta();
    EXPECT_EQ(r.bonus_ascendente, 5);
    EXPECT_EQ(r.aporte_signo[1][12], 12 + 5);
    // With the Moon there too, the bonus falls to 3 but goes to each of the two points.
    pos[2] = 336;
    r = cuenta();
    EXPECT_EQ(r.bonus_ascendente, 3);
    EXPECT_EQ(r.aporte_signo[1][12], 12 + 3);
    EXPECT_EQ(r.aporte_signo[2][12], 12 + 3);
}

TEST_F(Conteo, HousesByTheirTestsWithTheNextHousesBonus) {
    // Cusp h now coincides with point h, so each house from 1 to 11 starts with its own point in
    // it.
    casas_iguales(3);
    // House 3 now holds points 1 and 3, house 4 just point 4. Test 2 credits both houses, and both
    // shares carry the 5 of house 4: 12 + 5 = 17 in each.
    pos[1] = 63 + 0.9 * 30;  // house 3 at 0.9 of its size: test 2
    ResultadoConteo r = cuenta();
    EXPECT_EQ(r.datos_puntos[1][3], 3);
    EXPECT_EQ(r.aporte_casa[1][3], 12 + 5);
    EXPECT_EQ(r.aporte_casa[1][4], 12 + 5);

    // 2.5 is 29.5 past cusp 12 at 333, or 0.983 of the house. The point is still recorded in house
    // 12, though its points go entirely to house 1.
    pos[1] = 3 - 0.5;  // end of house 12: test 7, house 1 only
    r = cuenta();
    EXPECT_EQ(r.datos_puntos[1][3], 12);
    EXPECT_EQ(r.aporte_casa[1][12], 0);
    EXPECT_EQ(r.aporte_casa[1][1], 12 + 5);

    // One degree in is 0.033 of the house. Point 2 at 33 shares house 2, so the bonus is 3.
    pos[1] = 33 + 1;  // start of house 2: test 1 with its own bonus
    r = cuenta();
    EXPECT_EQ(r.aporte_casa[1][2], 12 + 3);
}

TEST_F(Conteo, TotalsAreTheGroupSumsAndTheirDifference) {
    const ResultadoConteo r = cuenta();
    int signos = 0, casas = 0;
    for (int n = 1; n <= 12; ++n) {
        signos += r.puntos_signo[n];
        casas += r.puntos_casa[n];
    }
    EXPECT_EQ(r.total_signo[0], signos);
    // Groups 4 to 7 are the elements. Each sign belongs to just one, so together they must give
    // the grand total held in 0.
    EXPECT_EQ(r.total_signo[4] + r.total_signo[5] + r.total_signo[6] + r.total_signo[7], signos);
    EXPECT_EQ(r.total_casa[0], casas);
    // Houses minus signs: a positive difference means the houses score more than the signs.
    for (int g = 0; g <= 7; ++g) EXPECT_EQ(r.diferencia[g], r.total_casa[g] - r.total_signo[g]);
}

TEST_F(Conteo, HousesIgnoreTheChartKindOnDisplay) {
    // The nodal window leaves its kind behind; natal cusps still run forwards.
    casas_iguales(3);
    const ResultadoConteo radix = cuenta();
    // Each point stands exactly on a cusp and must count in the house that begins there, not in
    // the one that ends.
    for (int p = 1; p <= 11; ++p) EXPECT_EQ(radix.datos_puntos[p][3], p) << p;
}

TEST(OrdenaPuntos, DescendingWithTheLastOfEqualValuesFirst) {
    // Entry 0 is unused. Both arrays are changed: v ends up sorted and i receives the original
    // place of each value, so 5, 7, 7 gives the order 3, 2, 1.
    double v[4] = {0, 5, 7, 7};
    int i[4] = {};
    ordena_puntos(3, v, i);
    EXPECT_EQ(i[1], 3);
    EXPECT_EQ(i[2], 2);
    EXPECT_EQ(i[3], 1);
    EXPECT_EQ(v[1], 7);
    EXPECT_EQ(v[3], 5);
}

TEST(RellenaIzquierda, PadsShortTextsOnly) {
    std::string a = " 8", b = "12345";
    // Blanks are added in front, in place, up to the width. A longer text is left whole rather
    // than cut.
    rellena_izquierda(a, 3);
    rellena_izquierda(b, 3);
    EXPECT_EQ(a, "  8");
    EXPECT_EQ(b, "12345");
    // A positive number has a blank where the minus sign would stand, and both forms end in a
    // blank.
    EXPECT_EQ(numero_impreso(17), " 17 ");
    EXPECT_EQ(numero_impreso(-3), "-3 ");
}

TEST(BandaSello, BoundsOfTheFiveBands) {
    struct Caso { int t, banda; } casos[] = {
        {36, 1}, {35, 2}, {16, 2}, {15, 3}, {6, 3}, {5, 4}, {1, 4}, {-1, 4}, {-19, 4}, {-20, 5}, {-40, 5},
    };
    // Band 1 starts at 36, band 2 at 16, band 3 at 6; band 4 reaches across zero down to -19, and
    // -20 opens band 5.
    for (const auto& c : casos) EXPECT_EQ(banda_sello(c.t), c.banda) << c.t;
}

// Stamp lists built from given differences.
class Sello : public Conteo {
protected:
    // Lets a test choose the differences directly: it runs a real count, replaces the cross and
    // element differences, and builds the lists again from them. The presentation goes to both
    // steps, since labels and widths depend on it.
    ResultadoConteo con(std::array<int, 3> cruz, std::array<int, 4> elem,
                        const PresentacionConteo& p = presentacion_ventana()) {
        ResultadoConteo r = cuenta(p);
        // The arguments count from 0 and the result's groups from 1.
        for (int c = 1; c <= 3; ++c) r.diferencia_cruz[c] = cruz[std::size_t(c - 1)];
        for (int e = 1; e <= 4; ++e) r.diferencia_elemento[e] = elem[std::size_t(e - 1)];
        // Degree and minute of cusp 1, chosen to be easy to recognise in the columns and in the
        // drawn line.
        r.datos_cuspides[1][2] = 12;
        r.datos_cuspides[1][3] = 34;
        // Has to come after the replacements; the lists made by the count still reflect the real
        // differences.
        construye_sello(r, p);
        return r;
    }
};

TEST_F(Sello, EqualTotalsGiveNoList) {
    // Each cross added to each element gives 0, and a total of 0 enters neither list.
    const ResultadoConteo r = con({0, 0, 0}, {0, 0, 0, 0});
    EXPECT_TRUE(r.positivas.empty());
    EXPECT_TRUE(r.negativas.empty());
}

TEST_F(Sello, WorkedLineColumnsOnThePage) {
    // Cardinal with fire, 8 + 7 = 15, is the one sum above zero; the next highest is 8 - 9 = -1.
    const ResultadoConteo r = con({8, -20, -20}, {7, -9, -9, -9}, presentacion_pagina());
    ASSERT_EQ(r.positivas.size(), 1u);
    const EntradaSello& e = r.positivas[0];
    EXPECT_EQ(e.total, 15);
    // The total is filled to 4 places, while the two differences it comes from take 3.
    EXPECT_EQ(e.col[1], "  15");
    EXPECT_EQ(e.col[2], " Cardinal ");
    EXPECT_EQ(e.col[3], "  8");
    EXPECT_EQ(e.col[4], " Fire   ");
    EXPECT_EQ(e.col[5], "  7");
    EXPECT_EQ(e.col[6], "  1");
    EXPECT_EQ(e.col[7], "  1");
    EXPECT_EQ(e.col[8], " 12");
    EXPECT_EQ(e.col[9], " 34");
    EXPECT_FALSE(e.sangrada);
    EXPECT_EQ(e.banda, 3);
    // The negative total's magnitude is filled to 4 on paper, 3 on screen.
    const auto cruz15 = [](const ResultadoConteo& x) {
        // Searches by total: -8 and -7 give the single -15, the other sums being 1, 13 and 29.
        return std::find_if(x.negativas.begin(), x.negativas.end(), [](const EntradaSello& n) { return n.total == -15; });
    };
    const ResultadoConteo pag = con({-8, 20, 20}, {-7, 9, 9, 9}, presentacion_pagina());
    const ResultadoConteo ven = con({-8, 20, 20}, {-7, 9, 9, 9});
    ASSERT_NE(cruz15(pag), pag.negativas.end());
    // The column shows the magnitude without its minus sign.
    EXPECT_EQ(cruz15(pag)->col[1], "  15");
    EXPECT_EQ(cruz15(ven)->col[1], " 15");
}

TEST_F(Sello, OrderHeadingsAndIndents) {
    // cardinal 20, fixed 2, mutable -30; fire 20, earth -1, air 0, water -5
    const ResultadoConteo r = con({20, 2, -30}, {20, -1, 0, -5});
    std::vector<int> pos_t, neg_t;
    for (const auto& e : r.positivas) pos_t.push_back(e.total);
    for (const auto& e : r.negativas) neg_t.push_back(e.total);
    // Three crosses by four elements give twelve sums. Cardinal contributes 40, 19, 20 and 15,
    // fixed 22, 1 and 2, and each list runs from the highest total down.
    EXPECT_EQ(pos_t, (std::vector<int>{40, 22, 20, 19, 15, 2, 1}));
    // Fixed with water gives 2 - 5 = -3; the other four come from mutable, such as -30 + 20 = -10.
    EXPECT_EQ(neg_t, (std::vector<int>{-3, -10, -30, -31, -35}));
    std::vector<int> encabezados;
    for (const auto* l : {&r.positivas, &r.negativas})
        for (const auto& e : *l)
            if (e.encabezado) encabezados.push_back(e.banda);
    // Band 4 once across both lists.
    EXPECT_EQ(encabezados, (std::vector<int>{1, 2, 3, 4, 5}));
    // Positive: indented when the element difference is the larger
    // (fixed 2 with fire 20 -> 22); equal ones are not (cardinal 20, fire 20).
    EXPECT_TRUE(r.positivas[1].sangrada);
    // Entry 0 is 20 + 20: a tie leaves it at the margin.
    EXPECT_FALSE(r.positivas[0].sangrada);
    // Negative: indented when the cross difference is the larger (fixed 2, water -5).
    EXPECT_TRUE(r.negativas[0].sangrada);
    // This is -31, mutable -30 with earth -1: the cross is the smaller of the two, so no indent.
    EXPECT_FALSE(r.negativas[3].sangrada);
}

TEST(Presentaciones, WindowAndPageLabels) {
    EXPECT_NE(presentacion_pagina().textos_sello[5].find("REPRESSION OR"), std::string::npos);
    EXPECT_NE(presentacion_ventana().textos_sello[5].find("REPRESSIoN OR"), std::string::npos);
    // The blanks are part of the labels and reach the drawn line, so they are compared too.
    EXPECT_EQ(presentacion_ventana().nombres_cruz[2], " Fixed  ");
    EXPECT_EQ(presentacion_pagina().nombres_elemento[3], "  Air   ");
}

// --- Drawings ---------------------------------------------------------------

std::vector<Primitive> textos(const RecordingSurface& s) { return s.of_kind(K::Text); }

// Looks for an exact match, blanks included, and gives the first in drawing order or null. It
// points into the log, so the tests look texts up after the drawing is done.
const Primitive* texto_conteo_dinamico(const RecordingSurface& s, const std::string& t) {
    for (const auto& p : s.log)
        if (p.kind == K::Text && p.text == t) return &p;
    return nullptr;
}

TEST_F(Sello, PageCanvasPlaces) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    // Cardinal with fire gives 60, so band 1 is present and its heading opens the list.
    ResultadoConteo r = con({40, 2, -30}, {20, -1, 0, -5}, presentacion_pagina());
    pagina_conteo(s, r);
    encabeza_balance(s, titulo_conteo("NODAL"), 10000, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\rdate\rplace\rlabel");

    const auto lineas = s.of_kind(K::Line);
    ASSERT_GE(lineas.size(), 15u);
    EXPECT_DOUBLE_EQ(lineas[0].x1, 250);
    EXPECT_DOUBLE_EQ(lineas[0].y1, 1750);
    EXPECT_DOUBLE_EQ(lineas[0].y2, 3550);
    EXPECT_DOUBLE_EQ(lineas[9].x1, 250 + 9 * 1743.75);
    EXPECT_DOUBLE_EQ(lineas[14].y1, 3550);
    EXPECT_DOUBLE_EQ(lineas[14].x2, 15943.75);
    // Band 1's upper rule at the list's start, to W - 1000.
    EXPECT_DOUBLE_EQ(lineas[15].y1, 3875);
    EXPECT_DOUBLE_EQ(lineas[15].x2, 17000);

    const Primitive* cruz = texto_conteo_dinamico(s, "   CROSS - MOTIVATION   ");
    ASSERT_TRUE(cruz);
    EXPECT_DOUBLE_EQ(cruz->x1, 1743.75 + 500);
    EXPECT_DOUBLE_EQ(cruz->y1, 1375);
    const Primitive* signo = texto_conteo_dinamico(s, "Sign");
    ASSERT_TRUE(signo);
    EXPECT_DOUBLE_EQ(signo->x1, 4 * 1743.75 + 562.5);
    // The table's rows are 450 apart: signs at 2275, houses at 2725 and the difference at 3175.
    EXPECT_DOUBLE_EQ(signo->y1, 2275);
    const Primitive* casa = texto_conteo_dinamico(s, "House ");
    ASSERT_TRUE(casa);
    EXPECT_DOUBLE_EQ(casa->x1, 4 * 1743.75 + 500);
    EXPECT_DOUBLE_EQ(casa->y1, 2725);
    EXPECT_DOUBLE_EQ(texto_conteo_dinamico(s, "Diff.")->y1, 3175);
    const Primitive* banda1 = texto_conteo_dinamico(s, presentacion_pagina().textos_sello[1]);
    ASSERT_TRUE(banda1);
    EXPECT_DOUBLE_EQ(banda1->x1, 250);
    // 25 below the band's upper rule at 3875.
    EXPECT_DOUBLE_EQ(banda1->y1, 3900);
    const Primitive* titulo = texto_conteo_dinamico(s, "Dynamic Counting for NODAL Chart");
    ASSERT_TRUE(titulo);
    EXPECT_DOUBLE_EQ(titulo->x1, 250);
    EXPECT_DOUBLE_EQ(titulo->y1, 250);
    const Primitive* nombre = texto_conteo_dinamico(s, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");  // whole
    ASSERT_TRUE(nombre);
    EXPECT_DOUBLE_EQ(nombre->x1, 10000);
    EXPECT_DOUBLE_EQ(nombre->y1, 250);
}

TEST_F(Sello, PageWorkedLinePieces) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    pagina_conteo(s, con({8, -20, -20}, {7, -9, -9, -9}, presentacion_pagina()));
    std::vector<std::string> t;
    // Collecting starts at the text that opens the entry and takes the three that follow, so the
    // check also fixes their order.
    bool en_linea = false;
    for (const auto& p : textos(s)) {
        if (p.text.find("  15 / Cardinal") == 0) en_linea = true;
        if (en_linea) t.push_back(p.text);
        if (t.size() == 4) break;
    }
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "  15 / Cardinal (  8)- Fire   (  7)/");
    // Sign glyphs are drawn as separate texts, character 239 plus the sign's number; 240 is Aries,
    // the cardinal fire sign.
    EXPECT_EQ(t[1], std::string(1, char(240)));
    // 12 and 34 are the values con put in for cusp 1; 0xB0 is the degree sign in Latin-1.
    EXPECT_EQ(t[2], " /   1 -  12\xB0 34 ");
    EXPECT_EQ(t[3], std::string(1, char(239 + 12)));  // cusp 1 at 333: Pisces
}

TEST_F(Sello, WindowListAndTable) {
    RecordingSurface s(1000, 750);
    s.set_scale_mode(vt::platform::ScaleMode::Twips);
    // 1000 by 750 pixels are 15000 by 11250 twips. The window's places are given on a 640 by 480
    // grid, so one step is 23.4375 twips both ways.
    const double ex = float(15000.0 / 640), ey = float(11250.0 / 480);
    conteo_dinamico(s, con({40, 2, -30}, {20, -1, 0, -5}));
    const auto lineas = s.of_kind(K::Line);
    EXPECT_DOUBLE_EQ(lineas[0].x1, 2 * ex);
    EXPECT_DOUBLE_EQ(lineas[0].y1, 64 * ey);
    EXPECT_DOUBLE_EQ(lineas[10].x2, 560 * ex);
    // Band 1: separator across the window at the list's start.
    EXPECT_DOUBLE_EQ(lineas[15].y1, 160 * ey);
    // Unlike the page's rule, this one runs to the full width.
    EXPECT_DOUBLE_EQ(lineas[15].x2, 15000);
    const Primitive* b1 = texto_conteo_dinamico(s, presentacion_ventana().textos_sello[1]);
    ASSERT_TRUE(b1);
    EXPECT_DOUBLE_EQ(b1->x1, 1);
    EXPECT_DOUBLE_EQ(b1->y1, 160 * ey);
    // Band 5 is reached through the mutable cross, for example -30 - 5 = -35.
    EXPECT_TRUE(texto_conteo_dinamico(s, presentacion_ventana().textos_sello[5]));
    const Primitive* tot = texto_conteo_dinamico(s, "Total");
    ASSERT_TRUE(tot);
    EXPECT_DOUBLE_EQ(tot->x1, 6 * ex);
    EXPECT_DOUBLE_EQ(tot->y1, 71 * ey);
    // An indented positive entry begins with 59 blanks; the window puts
    // ") / " before the sign glyph.
    bool sangrada = false;
    // 22 is fixed 2 with fire 20: the element is the larger, so the entry is indented. Searching
    // backwards from position 0 matches at the start of the text alone.
    for (const auto& p : textos(s))
        if (p.text.rfind(std::string(59, ' ') + "  22 /", 0) == 0) {
            sangrada = true;
            EXPECT_NE(p.text.find(") / "), std::string::npos);
        }
    EXPECT_TRUE(sangrada);
}

} // namespace

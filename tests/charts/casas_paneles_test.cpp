// The house chart's panels: house-space positions and sign beginnings, the
// Invert and Low Points of every house, and the printed listing.
#include <gtest/gtest.h>

#include "charts/casas_paneles.hpp"
#include "charts/espacio_casas.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

#include <algorithm>

using namespace vt::charts;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using K = Primitive::Kind;

namespace {

class PanelesCasas : public ::testing::Test {
protected:
    // Builds panel data by hand, with no chart record loaded. The arrays handed to d are members
    // of the fixture, so they last as long as d does.
    void SetUp() override {
        auto& a = vt::settings::ajustes_orbes();
        auto& fuentes = vt::settings::ajustes_fuentes();
        auto& perfil = vt::settings::ajustes_perfil();
        // The reset must come before the assignments that follow, which then stand on a known
        // state and not on what an earlier test left.
        vt::settings::reinicia_estado();
        fuentes.fuente_texto = "Letter Gothic";
        perfil.texto_con_simbolos = false;
        for (int i = 1; i <= 11; ++i) {
            a.tabla_cuerpos[i][0] = 1;
            // Distinct codes P1 to P11 let a test find a point's row by its text alone.
            a.codigos_cuerpos[i][1] = "P" + std::to_string(i);
        }
        const double L[13] = {0, 10, 35, 62, 95, 130, 165, 190, 215, 242, 275, 310, 345};
        e = espacio_casas(L);
        // Each point stands 7.25 degrees into the house of its own number, so point 4 is at 97.25;
        // point 3 is then moved to the limit case.
        for (int i = 1; i <= 11; ++i) pos[i] = 30.0 * (i - 1) + 7.25;
        pos[3] = 360;  // the very end of house 12
        for (int h = 1; h <= 12; ++h) {
            inv[h] = 30.0 * (h - 1) + 11.45898;
            bajo[h] = 30.0 * (h - 1) + 18.54102;
        }
        d.pos_planetas = pos;
        d.n_puntos = 11;
        d.signos_en_casas = e.signos_en_casas;
        d.punto_inversion = inv;
        d.punto_bajo = bajo;
        d.cabecera = "HOUSE TROPIC  ";
    }
    static std::vector<std::string> textos(const RecordingSurface& s) {
        std::vector<std::string> t;
        for (const auto& p : s.of_kind(K::Text)) t.push_back(p.text);
        return t;
    }
    // Whole texts are compared, so counting "P1" does not take in "P10" or "P11".
    static int cuenta(const std::vector<std::string>& v, const std::string& t) {
        return int(std::count(v.begin(), v.end(), t));
    }
    EspacioCasas e;
    double pos[12] = {}, inv[13] = {}, bajo[13] = {};
    DatosPanelCasas d;
};

TEST_F(PanelesCasas, ZoneTextsAreTheSameInEveryHouse) {
    RecordingSurface s;
    punrep_cas(s, d, 1, 1);
    const auto t = textos(s);
    // The literal is split because a hex escape takes in the hex digits after it, and \xBA27 would
    // be one escape. Minutes are cut, not rounded: 0.45898 x 60 = 27.54 reads 27.5, and below
    // 0.54102 x 60 = 32.46 reads 32.4.
    EXPECT_EQ(cuenta(t, "11\xBA" "27.5"), 12);
    EXPECT_EQ(cuenta(t, "18\xBA" "32.4"), 12);
    EXPECT_EQ(texto_zona(11.45898, "\xB0"), "11\xB0" "27.5");
}

TEST_F(PanelesCasas, PositionsRowsHousesAndSwitchedOffPoints) {
    RecordingSurface p, k;
    // A zero in column 0 switches point 2 off. It has to be set before the panel is drawn.
    vt::settings::ajustes_orbes().tabla_cuerpos[2][0] = 0;
    posiciones_cas(p, k, d, 1);
    const auto t = textos(p);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0], "HOUSE TROPIC  ");
    EXPECT_EQ(cuenta(t, "P2"), 0);
    EXPECT_EQ(cuenta(t, "P1"), 1);
    // The very end of house 12 reads 0 0 0 in house 1.
    EXPECT_EQ(cuenta(t, " 0\xB0 0' 0  "), 1);
    EXPECT_EQ(texto_espacio(360), " 0\xB0 0' 0");
    EXPECT_EQ(casa_espacio(360), 1);
    // Rows follow one another without a gap for the switched-off point.
    std::vector<double> ys;
    // Row names are picked out by a leading P and a length of at most three, which fits "P1" to
    // "P11". Eleven points less the one switched off leave ten rows.
    for (const auto& r : p.of_kind(K::Text))
        if (r.text.size() <= 3 && r.text[0] == 'P') ys.push_back(r.y1);
    ASSERT_EQ(ys.size(), 10u);
    // These are the rows of P1 and P3, one row step of 10 apart although P2 lies between them in
    // the numbering.
    EXPECT_DOUBLE_EQ(ys[1] - ys[0], 10);
    // Aries begins in house 12 at 18 degrees of its house space.
    const auto s = textos(k);
    EXPECT_EQ(s[0], "SIGN");
    // House 12 runs 25 degrees from 345 to 10, and 0 Aries lies 15 degrees into it: 15 x 30 / 25 =
    // 18.
    EXPECT_GE(cuenta(s, "18\xB0 0' 0  "), 1);
}

// The "R" of a retrograde point is its chart's mark, on the window and the
// page alike; panels given no marks mark none.
TEST_F(PanelesCasas, RetrogradeMarksAreThePanelsOwn) {
    std::string marcas[61];
    // One "r" and one "d" show that a mark as such is not enough: point 4 has a mark too, yet gets
    // no R.
    marcas[1] = "r";
    marcas[4] = "d";
    vt::settings::ajustes_orbes().codigos_cuerpos[4][2] = "r";  // another chart's, loaded since
    d.marcas_movimiento = marcas;
    RecordingSurface p, k, pagina(1200, 800);
    posiciones_cas(p, k, d, 1);
    pr_posiciones_cas(pagina, d, 28.125, 25, 25);
    for (const RecordingSurface* s : {&p, &pagina}) {
        const auto t = textos(*s);
        EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.find("R ") != std::string::npos; }),
                  1);
        // Window and page pad the R differently, with one space and with two, so the expected text
        // depends on the surface.
        EXPECT_EQ(cuenta(t, texto_espacio(pos[1]) + (s == &p ? "R " : "R  ")), 1);
    }
    // Without marks the settings still hold "r" for point 4, so a panel that fell back on them
    // would print an R here. A new surface keeps the earlier rows out of the count.
    d.marcas_movimiento = nullptr;
    RecordingSurface sin;
    posiciones_cas(sin, k, d, 1);
    const auto t = textos(sin);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.find("R ") != std::string::npos; }),
              0);
}

TEST_F(PanelesCasas, PrintedListingHasTheThreeTables) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    pr_posiciones_cas(s, d, 28.125, 25, 25);
    const auto t = textos(s);
    EXPECT_EQ(cuenta(t, "SIGNS"), 1);
    EXPECT_EQ(cuenta(t, "Invert Point   Low Point "), 1);
    EXPECT_EQ(cuenta(t, " 1 11\xB0" "27.5 "), 1);
    // cab points into the surface's own log, so nothing more may be drawn before it is read. If
    // the header were printed more than once, the last one would be checked.
    const Primitive* cab = nullptr;
    for (const auto& p : s.log)
        if (p.kind == K::Text && p.text == "HOUSE TROPIC  ") cab = &p;
    ASSERT_TRUE(cab);
    // The place is 10 by 90 steps of 25, the value passed twice above; the 28.125 (18000 / 640)
    // does not enter into it.
    EXPECT_DOUBLE_EQ(cab->x1, 250);
    EXPECT_DOUBLE_EQ(cab->y1, 2250);
}

} // namespace

// Energy balance and the Richard Idemon method: weights, cells kept empty,
// houses by the radix rule, rulers, categories, isolated planets, and the
// places of their drawings on the window and on the preview canvas.
#include <gtest/gtest.h>

#include "energy/balance_dibujo.hpp"
#include "energy/balance_energia.hpp"
#include "energy/idemon.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/reinicio.hpp"

#include <cmath>

using namespace vt::energy;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using K = Primitive::Kind;

namespace {

// Finds the first drawn text equal to t, blanks included. The pointer leads into the surface's
// log, so it should be used before more is drawn; null means no such text.
const Primitive* texto(const RecordingSurface& s, const std::string& t) {
    for (const auto& p : s.log)
        if (p.kind == K::Text && p.text == t) return &p;
    return nullptr;
}

class Balances : public ::testing::Test {
protected:
    // The reset runs before the assignments so that the font and the body table set here stand
    // when the test starts.
    void SetUp() override {
        auto& a = vt::settings::ajustes_fuentes();
        auto& orbes = vt::settings::ajustes_orbes();
        vt::settings::reinicia_estado();
        a.fuente_texto = "Letter Gothic";
        // Row b names body b itself, so the positions below can be indexed by planet number.
        for (int b = 1; b <= 11; ++b) orbes.tabla_cuerpos[b][1] = b;
        // Houses 5 from 120, 11 from 350 across 0 to 20.
        const double c[13] = {0, 50, 80, 95, 110, 120, 150, 230, 260, 275, 290, 350, 20};
        for (int i = 1; i <= 12; ++i) cusp[i] = c[i];
        pos[1] = 120;  // Leo, house 5
        pos[2] = 5;    // Aries, house 11
        for (int p = 3; p <= 10; ++p) pos[p] = 245;  // Sagittarius, house 7
    }
    double pos[12] = {};
    double cusp[13] = {};
};

// Adds the three crosses or the four elements of one balance. An empty cell holds no value and
// counts as 0 here, so the sum works whatever groups lack planets.
int suma(const ResultadoBalance& r, int balance, bool cruces) {
    int t = 0;
    for (int k = 1; k <= (cruces ? 3 : 4); ++k)
        t += (cruces ? total_cruz(r, balance, k) : total_elemento(r, balance, k)).value_or(0);
    return t;
}

TEST_F(Balances, WeightsAddUpTo36And50) {
    // The first row puts planets on sign boundaries (0, 30, 180) and just below one (359.99); a
    // planet that fell out of the signs or counted twice would break the sum.
    const double pruebas[][13] = {
        {0, 0, 30, 359.99, 61, 95, 180, 200, 222, 300, 330, 0, 0},
        {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 0},
    };
    for (const auto& p : pruebas) {
        const ResultadoBalance r = calcula_balance(p, cusp);
        // Balances 1 and 3 weigh the planets alone; 2 and 4 add 14 for Ascendant and Midheaven,
        // which gives 50.
        for (int b : {1, 3}) {
            EXPECT_EQ(suma(r, b, false), 36);
            EXPECT_EQ(suma(r, b, true), 36);
        }
        for (int b : {2, 4}) {
            EXPECT_EQ(suma(r, b, false), 50);
            EXPECT_EQ(suma(r, b, true), 50);
        }
    }
}

TEST_F(Balances, HousesFromTheirCuspsAcrossZero) {
    const ResultadoBalance r = calcula_balance(pos, cusp);
    // House balance: Sun in house 5 (fire, fixed), Moon in 11 (air, fixed),
    // the rest in 7 (air, cardinal).
    EXPECT_EQ(total_elemento(r, 3, 1), 7);
    // The Moon at 5 lies between 350 and 20, so house 11 must be tested across 0. Its 7 joins the
    // 22 of planets 3 to 10, which makes 29.
    EXPECT_EQ(total_elemento(r, 3, 3), 7 + 22);
    EXPECT_EQ(total_cruz(r, 3, 2), 14);
    EXPECT_EQ(total_cruz(r, 3, 1), 22);
    // A group without planets has no value at all, which differs from a total of 0.
    EXPECT_FALSE(total_cruz(r, 3, 3).has_value());
}

TEST_F(Balances, AscendantLeoMidheavenTaurusAddToFireEarthFixed) {
    // 130 is in Leo and 40 in Taurus. Moving these cusps also changes the houses, so the checks
    // compare each balance with its own pair and not with fixed totals.
    cusp[1] = 130;
    cusp[10] = 40;
    const ResultadoBalance r = calcula_balance(pos, cusp);
    for (int par : {1, 3}) {
        // Every sign here is fire, so the sign balance goes from 36 to 46 in fire, and in earth
        // from an empty cell to 4.
        EXPECT_EQ(total_elemento(r, par + 1, 1).value_or(0) - total_elemento(r, par, 1).value_or(0), 10);
        EXPECT_EQ(total_elemento(r, par + 1, 2).value_or(0) - total_elemento(r, par, 2).value_or(0), 4);
        // Leo and Taurus are both fixed, so that cross takes 10 + 4.
        EXPECT_EQ(total_cruz(r, par + 1, 2).value_or(0) - total_cruz(r, par, 2).value_or(0), 14);
        EXPECT_EQ(total_cruz(r, par + 1, 1).value_or(0), total_cruz(r, par, 1).value_or(0));
        EXPECT_EQ(total_cruz(r, par + 1, 3).value_or(0), total_cruz(r, par, 3).value_or(0));
    }
}

TEST_F(Balances, EmptyCellWritesNothingCombinedShowsZero) {
    // No planet in water; Ascendant Taurus, Midheaven Capricorn.
    const auto l = lineas_balance(calcula_balance(pos, cusp), etiquetas_balance_ventana());
    ASSERT_EQ(l.size(), 28u);
    EXPECT_EQ(l[5].elemento, " Water : ");
    EXPECT_EQ(l[5].total_elemento, "");
    // Cusps 50 and 275 are both in earth, so water gains nothing here either, yet the combined
    // balance prints its zero.
    EXPECT_EQ(l[12].total_elemento, " 0 ");
    EXPECT_EQ(l[2].total_elemento, " 36 ");
    EXPECT_EQ(l[0].titulo, " SIGN BALANCE");
    EXPECT_EQ(lineas_balance(calcula_balance(pos, cusp), etiquetas_balance_pagina())[7].titulo,
              " SIGN BALANCE WITH ASC Y MC");
}

TEST_F(Balances, PagePlacesTitleAndHeader) {
    RecordingSurface s(1200, 800);
    // 1200 by 800 pixels mapped to 18000 by 12000, or 15 units to the pixel; the expected places
    // are in these units.
    s.set_scale(0, 0, 18000, 12000);
    pagina_balance(s, calcula_balance(pos, cusp));
    // The client text holds several fields parted by carriage returns; the header draws the first
    // one at the x given.
    encabeza_balance(s, titulo_balance("RADIX"), 7500, "A VERY LONG NAME OF A CLIENT, SURELY\rd\rp\rl");
    const Primitive* t1 = texto(s, " SIGN BALANCE ");
    ASSERT_TRUE(t1);
    EXPECT_DOUBLE_EQ(t1->x1, 56.25);
    EXPECT_DOUBLE_EQ(t1->y1, 2250);
    EXPECT_TRUE(texto(s, " Fuego : "));
    const Primitive* t = texto(s, "Energy Balance for RADIX Chart");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->x1, 250);
    EXPECT_DOUBLE_EQ(t->y1, 250);
    const Primitive* n = texto(s, "A VERY LONG NAME OF A CLIENT, SURELY");  // whole
    ASSERT_TRUE(n);
    EXPECT_DOUBLE_EQ(n->x1, 7500);
}

// --- Richard Idemon ---------------------------------------------------------

int seccion(const ResultadoIdemon& r, int desde, int hasta) {
    // Adds cells desde to hasta, both included. Cells 1 to 3 are the crosses and 4 to 7 the
    // elements.
    int t = 0;
    for (int c = desde; c <= hasta; ++c) t += r.total[c];
    return t;
}

TEST_F(Balances, IdemonSectionsAdd12Or13ByTheAscendant) {
    // Ascendants in Leo, Cancer, Aries and Sagittarius. The four sections share out the same
    // weight by different groupings, so for one Ascendant their sums must agree.
    struct Caso { double asc; int suma; } casos[] = {{130, 12}, {100, 12}, {10, 13}, {250, 13}};
    for (const auto& c : casos) {
        cusp[1] = c.asc;
        const ResultadoIdemon r = calcula_idemon(pos, cusp);
        EXPECT_EQ(seccion(r, 1, 3), c.suma) << c.asc;
        EXPECT_EQ(seccion(r, 4, 7), c.suma) << c.asc;
        EXPECT_EQ(seccion(r, 8, 10), c.suma) << c.asc;
        EXPECT_EQ(seccion(r, 11, 13), c.suma) << c.asc;
    }
    // A degree on a boundary belongs to the sign that starts there: 60 is already the third sign.
    EXPECT_EQ(signo_de(60), 3);
    EXPECT_EQ(signo_de(0), 1);
}

TEST_F(Balances, IdemonIsolatedAndMissing) {
    // Sun alone in fire; the rest in water (Cancer) and earth (Virgo).
    pos[1] = 10;
    pos[2] = 100;
    // Odd planets go to Cancer, even ones to Virgo.
    for (int p = 3; p <= 10; ++p) pos[p] = p % 2 ? 100 : 160;
    cusp[1] = 190;  // Libra: Venus rules and weighs 2
    const ResultadoIdemon r = calcula_idemon(pos, cusp);
    EXPECT_EQ(r.total[4], 2);
    // The cell keeps the number of the lone planet, here 1. Isolation goes by planets and not by
    // weight, as the Sun's weight alone makes the total 2.
    EXPECT_EQ(r.aislado[4], 1);
    EXPECT_EQ(r.total[6], 0);
    // 0 stands for no isolated planet, whether the group is empty, as here, or has several.
    EXPECT_EQ(r.aislado[6], 0);
    EXPECT_EQ(r.yin, 2);
    EXPECT_EQ(r.yang, 11);
    // Air and (Sun in Aries, the rest Cancer/Virgo) fixed have no planet.
    EXPECT_EQ(r.faltantes, (std::vector<int>{2, 6}));
    EXPECT_EQ(r.aislado[2], 0);
}

struct Glifo { double x, y; int codigo; };
// Shared with the callback below, so it has to be emptied before each drawing.
std::vector<Glifo> glifos_dibujados;
// Takes the place of the glyph routine: it notes where each glyph was asked for, leaves the
// referenced coordinates as they were and draws nothing.
void glifo_prueba(double& x, double& y, double&, int codigo, double&, double) {
    glifos_dibujados.push_back({x, y, codigo});
}

TEST_F(Balances, IdemonIsolatedListPlaces) {
    pos[1] = 10;  // Sun alone in cardinal, in fire and in the personal signs
    for (int p = 2; p <= 10; ++p) pos[p] = 160;
    const ResultadoIdemon r = calcula_idemon(pos, cusp);
    for (bool papel : {false, true}) {
        glifos_dibujados.clear();
        RecordingSurface s(1000, 750);
        s.set_scale_mode(vt::platform::ScaleMode::Twips);
        if (papel) pagina_idemon(s, r, glifo_prueba);
        else balance_idemon(s, r, glifo_prueba);
        std::vector<double> lista;
        // The isolated list is picked out by its column, x 5000; its rows are 270 apart.
        for (const auto& g : glifos_dibujados)
            if (g.x == 5000) lista.push_back(g.y);
        ASSERT_GE(lista.size(), 2u);
        EXPECT_DOUBLE_EQ(lista[0], 3770);
        EXPECT_DOUBLE_EQ(lista[1], 3770 + 270);
        EXPECT_EQ(glifos_dibujados[0].codigo, 32);
        EXPECT_DOUBLE_EQ(glifos_dibujados[0].x, 2200);
        EXPECT_TRUE(texto(s, "Fire"));
        EXPECT_TRUE(texto(s, "Missing Functions"));
        // The page has the Spanish word and the window the English one, so each target must show
        // one and lack the other. 0xF3 is the accented o in Latin-1.
        EXPECT_EQ(texto(s, "House Orientaci\xF3n") != nullptr, papel);
        EXPECT_EQ(texto(s, "House Orientation") != nullptr, !papel);
    }
}

} // namespace

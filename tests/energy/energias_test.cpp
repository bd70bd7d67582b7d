// The energy curves, their shown texts, the strength table of the
// personality planets with its aspect tally, and where the page puts them.
#include <cstdlib>
#include <gtest/gtest.h>

#include <map>

#include "drawing/aspectos_busqueda.hpp"
#include "drawing/carta_estado.hpp"
#include "energy/energias.hpp"
#include "energy/energias_dibujo.hpp"
#include "energy/fuerza.hpp"
#include "platform/recording_surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/reinicio.hpp"

#include <cmath>
#include <filesystem>

using namespace vt::energy;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using K = Primitive::Kind;

namespace {

// The texts are cut down to tenths, not rounded: 9.9982 shows as 9.9, and -0.0025 falls to -.1. A
// null text is not compared, because values at 6 and 2 could land on either side of the cut.
TEST(Energias, CurvesAtTheirLandmarks) {
    struct Caso {
        double (*f)(double);
        double x, e, tol;
        const char* texto;
    };
    const Caso casos[] = {
        {energia_signo, 0, -0.0025, 1e-4, "-.1 "},     {energia_signo, 30, -0.0001, 1e-4, "-.1 "},
        {energia_signo, 60, -0.0001, 1e-4, "-.1 "},    {energia_signo, 11.46, 10.0037, 1e-4, " 10 "},
        {energia_casa, 0, 10, 1e-9, " 10 "},           {energia_casa, 30, 9.9982, 1e-4, " 9.9 "},
        {energia_casa, 18.54, -0.0173, 1e-4, "-.1 "},  {energia_casa, 26.16, 7.4853, 1e-4, " 7.4 "},
        {energia_cuadrante, 0, 10, 1e-9, " 10 "},      {energia_cuadrante, 22.5, 6, 1e-3, nullptr},
        {energia_cuadrante, 45, 2, 1e-3, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(c.f(c.x), c.e, c.tol);
        if (c.texto) {
            EXPECT_EQ(texto_energia(c.f(c.x)), c.texto);
        }
    }
    // Cusps 4, 7 and 10 reduce to 90: just below 10.
    for (double p : {90.0, 180.0, 270.0}) EXPECT_EQ(texto_energia(energia_cuadrante(p)), " 9.9 ");
    // The top of the range stays as it is instead of folding to 0, while 725 loses 24 spans of 30
    // and leaves 5.
    EXPECT_EQ(en_tramo(30, 30), 30);
    EXPECT_EQ(en_tramo(0, 30), 0);
    EXPECT_NEAR(en_tramo(725, 30), 5, 1e-9);
}

// Degrees are counted within the sign and minutes are cut to tenths: 135 degrees and 42.85 minutes
// show as "15 42.8". The flag puts an R where the closing blank would be.
TEST(Energias, PositionTexts) {
    EXPECT_EQ(texto_posicion(5 + 7.02 / 60, false), " 5  7.0 ");
    EXPECT_EQ(texto_posicion(5.125, false), " 5  7.5 ");
    EXPECT_EQ(texto_posicion(30 * 4 + 15 + 42.85 / 60, true), "15 42.8R");
    EXPECT_EQ(texto_numero(0.25), ".25");
    EXPECT_EQ(texto_numero(std::floor(10 * 0.25) / 10), ".2");
    EXPECT_EQ(texto_numero(std::floor(10 * -0.04) / 10), "-.1");
}

// A stored house that does not hold the body, and a house of size 0, never
// give a position outside 0..360.
TEST(Energias, HouseSpaceKeepsTheSharedMends) {
    double cusp[13] = {0, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    cusp[3] = cusp[2];  // house 2 of size 0
    // Point 1 at 45 claims house 1, which ends at 30. Point 2 claims the house of size 0, point 3
    // a house 13 outside the table, and point 4 really is in its house 12.
    double lon[12] = {0, 45, 30, 100, 359.5, 0, 0, 0, 0, 0, 0, 0};
    double casas[12] = {0, 1, 2, 13, 12, 1, 1, 1, 1, 1, 1, 1};
    double p[12] = {};
    posiciones_casas(lon, casas, 11, cusp, p);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_GE(p[i], 0);
        EXPECT_LE(p[i], 360);
    }
    // 100 lies 10 degrees into house 4, which runs from 90 to 120, so its position is 3 * 30 + 10
    // = 100.
    EXPECT_NEAR(p[3], 100, 1e-9);  // stored house 2 does not hold it
}

// Fills the caller's arrays, with every point and aspect switched on and each orb at 2, and
// returns tables that refer to them. Later changes to the arrays therefore reach the tally, and
// the arrays must outlive the result. Index 0 is unused.
vt::drawing::TablasOrbes tablas(double orbes[61][31], double cuerpos[61][4], double aspectos[19][4]) {
    const double angulos[16] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
    for (int k = 1; k <= 15; ++k) {
        aspectos[k][0] = 1;
        aspectos[k][1] = angulos[k];
    }
    for (int b = 1; b <= 60; ++b) {
        cuerpos[b][0] = 1;
        for (int k = 1; k <= 16; ++k) orbes[b][k] = 2;
    }
    return {aspectos, cuerpos, orbes, 15};
}

class Tally : public ::testing::Test {
protected:
    double orbes[61][31] = {};
    double cuerpos[61][4] = {};
    double aspectos[19][4] = {};
    // This must stay below the three arrays. Members are initialised in order, so if t came first,
    // the arrays' own = {} would wipe what tablas had filled in.
    vt::drawing::TablasOrbes t = tablas(orbes, cuerpos, aspectos);
    double lon[62] = {};
};

TEST_F(Tally, RecordsAndTheirFile) {
    for (int i = 1; i <= 11; ++i) lon[i] = 20 * i;
    lon[1] = 359.99999;
    lon[12] = 1;  // never tallied, whatever num_puntos another window left
    const auto r = registros_energia(lon, t);
    // Eleven points make 55 pairs, and each pair is held against 15 aspects: 55 * 15 = 825.
    ASSERT_EQ(r.size(), 825u);
    // Longitudes are stored in ten-thousandths of a degree and cut, so 359.99999 does not round up
    // to a full circle.
    EXPECT_EQ(r[0].li, 3599999);
    const std::string f = texto_sal_ener(r);
    const std::string primera = f.substr(0, f.find("\r\n"));
    // Fields start every 14 columns, so column 56 below is the start of the fifth.
    EXPECT_EQ(primera.substr(0, 14), " 1            ");
    EXPECT_EQ(primera.substr(56, 9), " 3599999 ");
    for (const auto& e : r) EXPECT_LE(e.j, 11);
    // A switched-off point is in no record.
    cuerpos[5][0] = 0;
    for (const auto& e : registros_energia(lon, t)) EXPECT_TRUE(e.i != 5 && e.j != 5);
}

TEST_F(Tally, OrbsAreIndependentAndTruncated) {
    // Points 1 and 2 at 8.005 beyond a conjunction; orb 8 for point 1 only.
    for (int i = 1; i <= 11; ++i) lon[i] = 100 + 7 * i;  // far from one another... mostly
    lon[1] = 0;
    lon[2] = 8.005;
    orbes[1][1] = 8;
    orbes[2][1] = 2;
    auto r = registros_energia(lon, t);
    // The deviation is kept in whole hundredths, so 8.005 becomes 800. That is why it still falls
    // within point 1's orb of 8, while point 2 with its orb of 2 gets no count.
    EXPECT_EQ(r[0].desvio, 800);
    int a[12] = {};
    std::vector<RegistroEnergia> uno = {r[0]};
    cuenta_registros(uno, t, a);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[2], 0);
    // A separation within the orbs of two rows counts twice.
    orbes[1][2] = orbes[2][2] = orbes[1][1] = orbes[2][1] = 8;
    // 7.5 is 7.5 away from both the conjunction and the 15 degree aspect, and both orbs are 8.
    lon[2] = 7.5;
    std::vector<RegistroEnergia> par;
    for (const auto& e : registros_energia(lon, t))
        if (e.i == 1 && e.j == 2) par.push_back(e);
    // The array still holds the earlier counts; expecting 2 and not 3 for point 1 shows that each
    // call starts from zero.
    cuenta_registros(par, t, a);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(a[2], 2);
}

// An angle outside the standard list is held against the orbs of its own row.
TEST_F(Tally, UnknownAngleUsesItsOwnRow) {
    // Only row 3's orb of 1 covers the deviation of 0.5; row 1's orb of 0.1 does not. A single
    // count for point 1 therefore proves which row was used.
    std::vector<RegistroEnergia> r(2);
    r[0] = {1, 2, 1, 0, 50, 0, 0};     // conjunction, deviation 0.5
    r[1] = {1, 2, 3, 33, 50, 0, 0};    // 33 degrees, written by row 3
    orbes[1][1] = 0.1;
    orbes[1][3] = 1;
    orbes[2][1] = orbes[2][3] = 0;
    int a[12] = {};
    cuenta_registros(r, t, a);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[2], 0);
}

TEST(Fuerza, PositionScores) {
    // The Sun scores best at 270 and worst at 90, Saturn the other way round, and the Moon best at
    // both 0 and 180.
    EXPECT_DOUBLE_EQ(posicion_sol(270), 10);
    EXPECT_DOUBLE_EQ(posicion_sol(90), -20);
    EXPECT_DOUBLE_EQ(posicion_luna(0), 10);
    EXPECT_DOUBLE_EQ(posicion_luna(180), 10);
    EXPECT_DOUBLE_EQ(posicion_luna(90), -20);
    EXPECT_DOUBLE_EQ(posicion_luna(270), -20);
    EXPECT_DOUBLE_EQ(posicion_luna(360), 10);
    EXPECT_DOUBLE_EQ(posicion_saturno(90), 10);
    EXPECT_DOUBLE_EQ(posicion_saturno(270), -20);
}

struct Fila {
    double s, m, t;
    int ps, pm, pt;
    const char* marcas;  // Sun, Moon, Saturn
};

// Rank 3 is the strongest. Values up to 0.5 apart are marked, so 7.5 and 7 get stars but 7.51 and
// 7 do not. Saturn wins its ties. When the Sun and Moon tie, the Moon ranks higher above Saturn
// (5, 5, 1) but the Sun does below it (1, 1, 5).
TEST(Fuerza, RanksMarksAndTies) {
    const Fila filas[] = {
        {7.36, 7.04, 2.05, 3, 2, 1, "** "}, {7.5, 7, 1, 3, 2, 1, "** "},  {7.51, 7, 1, 3, 2, 1, "   "},
        {4, 4, 4, 2, 1, 3, "***"},          {1, 1, 5, 2, 1, 3, "** "},    {5, 5, 1, 2, 3, 1, "** "},
        {1, 5, 1, 1, 3, 2, "* *"},          {5, 1, 5, 2, 1, 3, "* *"},    {5, 1, 1, 3, 1, 2, " **"},
        {1, 5, 5, 1, 2, 3, " **"},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.s * 100 + f.m * 10 + f.t);
        double es[12] = {}, ec[12] = {}, p2[12] = {};
        int asp[12] = {};
        // Points 1, 2 and 7 become rows 1, 2 and 3 of the table.
        es[1] = f.s, es[2] = f.m, es[7] = f.t;
        const TablaFuerza t = tabla_fuerza(es, ec, asp, p2);
        EXPECT_EQ(t.puntos[1][1], f.ps);
        EXPECT_EQ(t.puntos[2][1], f.pm);
        EXPECT_EQ(t.puntos[3][1], f.pt);
        EXPECT_EQ(std::string({t.marcas[1][1], t.marcas[2][1], t.marcas[3][1]}), f.marcas);
        // Each of the four columns shares out 1 + 2 + 3 = 6 even when values tie, so the totals
        // always add up to 24.
        EXPECT_EQ(t.puntos[1][5] + t.puntos[2][5] + t.puntos[3][5], 24);
    }
    double es[12] = {}, ec[12] = {}, p2[12] = {};
    int asp[12] = {};
    es[1] = 7.36, es[2] = 7.04, es[7] = 2.05;
    asp[1] = 5, asp[2] = 5, asp[7] = 3;
    TablaFuerza t = tabla_fuerza(es, ec, asp, p2);
    // A cell shows the rank, the star or a blank, and the value cut to tenths: 7.36 gives 7.3 and
    // 7.04 gives 7.
    EXPECT_EQ(t.celda(1, 1), "3*(7.3)");
    EXPECT_EQ(t.celda(2, 1), "2*(7)");
    EXPECT_EQ(t.celda(3, 1), "1 (2)");
    EXPECT_EQ(t.puntos[2][3], 3);
    EXPECT_EQ(t.puntos[1][3], 2);
    EXPECT_EQ(t.puntos[3][3], 1);
    EXPECT_EQ(std::string({t.marcas[1][3], t.marcas[2][3], t.marcas[3][3]}), "** ");
    // One aspect fewer is a gap of 1, more than the 0.5 allowed, so both stars go.
    asp[2] = 4;
    t = tabla_fuerza(es, ec, asp, p2);
    EXPECT_EQ(std::string({t.marcas[1][3], t.marcas[2][3], t.marcas[3][3]}), "   ");
}

const Primitive* texto_energias(const RecordingSurface& s, const std::string& t) {
    for (const auto& p : s.log)
        if (p.kind == K::Text && p.text == t) return &p;
    return nullptr;
}

class Pagina : public ::testing::Test {
protected:
    void SetUp() override {
        vt::settings::reinicia_estado();
        auto& a = vt::settings::ajustes_orbes();
        auto& fuentes = vt::settings::ajustes_fuentes();
        fuentes.fuente_texto = "Letter Gothic";
        for (int b = 1; b <= 11; ++b) {
            a.tabla_cuerpos[b][1] = b;
            // Points 1 and 11 both get the code "P1", so a search for it returns whichever was
            // drawn first.
            a.codigos_cuerpos[b][1] = "P" + std::to_string(b % 10);
        }
        for (int h = 1; h <= 12; ++h) cusp[h] = 30.0 * (h - 1);
        for (int i = 1; i <= 11; ++i) {
            // Longitudes run from 30 to 280, and the house computed from each agrees with the 30
            // degree cusps above.
            lon[i] = 25.0 * i + 5;
            casas[i] = int(lon[i] / 30) + 1;
        }
    }
    double orbes[61][31] = {};
    double cuerpos[61][4] = {};
    double aspectos[19][4] = {};
    vt::drawing::TablasOrbes t = tablas(orbes, cuerpos, aspectos);
    double cusp[13] = {}, lon[12] = {}, casas[12] = {};
};

TEST_F(Pagina, PreviewCanvasPlaces) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    const AnalisisEnergia a = analiza_energia(lon, casas, cusp, nullptr, t);
    dibuja_energias(s, vt::drawing::Destino::previa, energia_papel, a, false);
    const Primitive* cab = texto_energias(s, "  Tropic         Sign    *");
    ASSERT_TRUE(cab);
    EXPECT_DOUBLE_EQ(cab->y1, 2375);
    ASSERT_TRUE(texto_energias(s, "  House          House   *   Quadrant*"));
    EXPECT_DOUBLE_EQ(texto_energias(s, "  House          House   *   Quadrant*")->y1, 5375);
    ASSERT_TRUE(texto_energias(s, "P1 "));
    EXPECT_DOUBLE_EQ(texto_energias(s, "P1 ")->y1, 2625 + 200);
    ASSERT_TRUE(texto_energias(s, "Cardinal"));
    EXPECT_DOUBLE_EQ(texto_energias(s, "Cardinal")->x1, 3960);
    EXPECT_DOUBLE_EQ(texto_energias(s, "Cardinal")->y1, 2400);
    ASSERT_TRUE(texto_energias(s, "Personality Planets Strength"));
    // Axis at 228 ex from the zero line to value 10; bands of 26 and 25 lines.
    bool eje = false;
    int fuego = 0, aire = 0;
    const auto& aj = vt::settings::ajustes_colores();
    for (const auto& p : s.log) {
        if (p.kind != K::Line) continue;
        // The page is laid out on 640 columns of 18000 / 640 = 28.125 units, so column 228 falls
        // at 6412.5.
        if (p.x1 == 6412.5 && p.y1 == 10500 && p.y2 == 1500) eje = true;
        if (p.x1 == 240 * 28.125 && p.x2 == 592 * 28.125 && p.pen.width == 3)
            (p.pen.color == aj.color_fuego ? fuego : aire)++;
    }
    EXPECT_TRUE(eje);
    // Any band line that is not in the fire colour counts as air, so the two counts mean something
    // only when the colours differ.
    if (aj.color_fuego != aj.color_aire) {
        EXPECT_EQ(fuego, 26);
        EXPECT_EQ(aire, 25);
    }
}

// The bars are filled in the element colours the legend shows (the user's),
// not in colours of their own: an air bar is the legend's air colour.
TEST_F(Pagina, BarsTakeTheLegendsElementColours) {
    // The five colours are all different, and the air colour is not pure yellow, so a hard-coded
    // yellow fill would show up below.
    auto& c = vt::settings::ajustes_colores();
    c.color_negro = 0;
    c.color_fuego = vt::platform::rgb(255, 0, 0);
    c.color_tierra = vt::platform::rgb(0, 160, 0);
    c.color_aire = vt::platform::rgb(140, 140, 0);
    c.color_agua = vt::platform::rgb(0, 0, 255);
    const AnalisisEnergia a = analiza_energia(lon, casas, cusp, nullptr, t);
    for (const bool papel : {false, true}) {
        RecordingSurface s(1200, 800);
        if (papel) s.set_scale(0, 0, 18000, 12000);
        else s.set_scale_mode(vt::platform::ScaleMode::Pixels);
        dibuja_energias(s, papel ? vt::drawing::Destino::previa : vt::drawing::Destino::ventana,
                        papel ? energia_papel : energia_ventana, a, false);
        std::map<long, int> rellenos;
        for (const auto& p : s.log)
            if (p.kind == K::Box && p.pen.fill_style != vt::platform::FillStyle::Transparent) ++rellenos[p.pen.fill_color];
        for (const auto& [color, n] : rellenos)
            EXPECT_TRUE(color == c.color_negro || color == c.color_fuego || color == c.color_tierra ||
                        color == c.color_aire || color == c.color_agua)
                << "a fill of its own: " << color;
        // The legend's box and the bars of the air signs' points.
        EXPECT_GT(rellenos[c.color_aire], 1);
        EXPECT_EQ(rellenos.count(vt::platform::rgb(255, 255, 0)), 0u);
    }
}

// Every window drawing starts at 8.25 points, so a redraw is the same drawing.
TEST_F(Pagina, WindowRedrawIsTheSame) {
    const AnalisisEnergia a = analiza_energia(lon, casas, cusp, nullptr, t);
    RecordingSurface s;
    s.set_scale_mode(vt::platform::ScaleMode::Pixels);
    dibuja_energias(s, vt::drawing::Destino::ventana, energia_ventana, a, true);
    // A copy is needed, because the second drawing adds to the same log.
    const auto primera = s.log;
    dibuja_energias(s, vt::drawing::Destino::ventana, energia_ventana, a, true);
    ASSERT_EQ(s.log.size(), 2 * primera.size());
    for (size_t k = 0; k < primera.size(); ++k) {
        EXPECT_EQ(vt::platform::describe(primera[k]), vt::platform::describe(s.log[primera.size() + k]));
        // Stops at the first difference, as one early shift would make every later line fail too.
        if (testing::Test::HasFailure()) break;
    }
    const Primitive* sol = texto_energias(s, "P1 ");
    ASSERT_TRUE(sol);
    EXPECT_DOUBLE_EQ(sol->font.size, 8.25);
    EXPECT_LT(texto_energias(s, "Cardinal")->font.size, 7.5);  // 7 points, as the device rounds it
    EXPECT_TRUE(texto_energias(s, "Huber"));
}

TEST_F(Pagina, TitleBlock) {
    RecordingSurface s;
    s.set_scale(0, 0, 18000, 12000);
    vt::drawing::carta().encabezado_carta = "ANA\rdate\rplace\rlabel";
    // The factor has to be set before drawing, since the "Good Will Aspects" line is expected with
    // it.
    vt::settings::ajustes_orbes().factor_orbe = 1.1;
    vt::drawing::titulo_pagina(s, titulo_energia, 25, "RADIX", "", vt::drawing::carta().encabezado_carta);
    ASSERT_TRUE(texto_energias(s, "Energy Analysis"));
    EXPECT_DOUBLE_EQ(texto_energias(s, "Energy Analysis")->x1, 250);
    EXPECT_DOUBLE_EQ(texto_energias(s, "Energy Analysis")->y1, 500);
    EXPECT_DOUBLE_EQ(texto_energias(s, "ANA")->y1, 875);
    EXPECT_TRUE(texto_energias(s, "Good Will Aspects"));
}

TEST_F(Pagina, UnwritableFileLosesOnlyTheFile) {
    const AnalisisEnergia a = analiza_energia(lon, casas, cusp, nullptr, t);
    EXPECT_FALSE(guarda_sal_ener("/nonexistent-folder/sal-ener.d", a.registros));
    EXPECT_EQ(a.registros.size(), 825u);
    std::string carpeta = (std::filesystem::temp_directory_path() / "vt-sal-ener-XXXXXX").string();
    // mkdtemp writes the unique name into the string itself, so the folder to remove later is
    // carpeta as changed here.
    ASSERT_NE(mkdtemp(carpeta.data()), nullptr);
    EXPECT_TRUE(guarda_sal_ener(carpeta + "/sal-ener.d", a.registros));
    std::filesystem::remove_all(carpeta);
}

} // namespace

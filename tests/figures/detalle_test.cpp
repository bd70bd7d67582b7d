#include "drawing/tipo_carta.hpp"
#include "support/rutas.hpp"
#include "figures/detalle.hpp"
#include "figures/rueda_detalle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/casas_nodal.hpp"
#include "charts/espacio_casas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/glifos.hpp"
#include "engine/estado.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

namespace vt::figures {
namespace {

using drawing::AspectoLista;
using drawing::Contacto;

class AspectosFigura : public ::testing::Test {
protected:
    void SetUp() override {
        auto& a = settings::ajustes_orbes();
        settings::reinicia_estado();
        a.n_cuerpos = 19;
        a.n_aspectos = 15;
        const double angulos[16] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
        for (int k = 1; k <= 15; ++k) {
            a.tabla_aspectos[k][0] = 1;
            a.tabla_aspectos[k][1] = angulos[k];
            a.tabla_aspectos[k][2] = 2;
            a.tabla_aspectos[k][3] = 1;
        }
        for (int b = 1; b <= 19; ++b) {
            a.tabla_cuerpos[b][0] = 1;
            for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = 3;
        }
        a.factor_orbe = 1;
        drawing::aspectos() = drawing::EstadoAspectos{};
    }
    static bool hay(const std::vector<Contacto>& v, int a, double ang, int b) {
        return std::any_of(v.begin(), v.end(), [&](const Contacto& p) {
            return p.punto_1 == a && p.angulo == ang && p.punto_2 == b;
        });
    }
    double lon[61] = {};
    double lat_vel[61][4] = {};
};

TEST_F(AspectosFigura, MembersOfFiguresAndChains) {
    Miembros m = miembros_cadena("L 2  1  5  5  7        3LINEAR LINKED 1");
    for (int p = 0; p <= 11; ++p) EXPECT_EQ(m[p], p == 1 || p == 5 || p == 7) << p;
    EXPECT_EQ(miembros_cadena("L 0  1  5"), Miembros{});
    EXPECT_EQ(miembros_cadena("Lxx  1  5"), Miembros{});
    m = miembros_figura("C   1  2  3 12      1Kite");
    EXPECT_TRUE(m[1] && m[2] && m[3]);
    EXPECT_FALSE(m[11]);
    EXPECT_EQ(miembros_figura("TODOS"), Miembros{});
}

TEST_F(AspectosFigura, EveryPairOfTheMembersIsSearched) {
    lon[1] = 0;
    lon[5] = 120;
    lon[7] = 240;
    lon[3] = 90;
    const auto pares = pares_figura(miembros_cadena("L 2  1  5  5  7"), lon, lat_vel);
    EXPECT_TRUE(hay(pares, 1, 120, 7));  // no link of the chain, still a pair
    EXPECT_TRUE(hay(pares, 1, 0, 5));
    EXPECT_FALSE(hay(pares, 1, 90, 3));  // not a member
    EXPECT_EQ(std::count_if(pares.begin(), pares.end(), [](const Contacto& p) { return p.angulo == 999; }), 45);
    const auto lista = filtra_pares_figura(pares);
    EXPECT_TRUE(std::any_of(lista.begin(), lista.end(), [](const AspectoLista& r) {
        return r.par.punto_1 == 1 && r.par.punto_2 == 7 && r.par.angulo == 120 && r.clase == 1;
    }));
    for (const auto& r : lista) EXPECT_NE(r.clase, 3);  // factor 1: no Good Will line
}

TEST_F(AspectosFigura, FilterByOrbs) {
    auto& a = settings::ajustes_orbes();
    auto par = [](int x, double ang, int y, double desvio) {
        return Contacto{x, ang, y, static_cast<long long>(desvio * 10000), 0, 0, 0};
    };
    a.tabla_orbes[2][10] = 1;  // Moon's trine orb
    a.tabla_orbes[4][10] = 0;  // Venus's trine orb
    std::vector<Contacto> pares = {par(1, 120, 2, 2), par(2, 120, 3, 2), par(4, 120, 5, 0),
                                     par(4, 120, 6, 1), par(1, 37, 2, 0)};
    auto lista = filtra_pares_figura(pares);
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].tipo, 2);  // only the Sun's orb reaches it
    EXPECT_EQ(lista[0].par.punto_1, 1);
    EXPECT_EQ(lista[1].tipo, 2);  // only the second point's: written the other way round
    EXPECT_EQ(lista[1].par.punto_1, 3);
    EXPECT_EQ(lista[1].par.punto_2, 2);
    EXPECT_EQ(lista[2].par.fuerza, 100);  // an orb of 0 and an exact aspect
    EXPECT_EQ(lista[3].par.fuerza, 0);    // an orb of 0: the other point's orb admits it
    EXPECT_EQ(lista[3].par.punto_1, 6);
    // 37 degrees has no orb column: dropped.

    a.factor_orbe = 1.1;
    lista = filtra_pares_figura({par(1, 90, 2, 3.2)});
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].clase, 3);
}

TEST_F(AspectosFigura, DetailWheelFrame) {
    auto& a = settings::ajustes_perfil();
    a.razon_aspectos = 0.615;
    a.razon_planetas = 0.655;
    a.razon_signos = 0.83;
    drawing::EstadoCarta c;
    c.cuspides[1] = 33;
    const auto g = rueda_detalle_geometria(c, 580, 400);
    EXPECT_DOUBLE_EQ(g.radio_carta, 166);
    EXPECT_DOUBLE_EQ(g.centro_y, 200);
    EXPECT_DOUBLE_EQ(g.centro_x, 580 / 1.6);
    EXPECT_DOUBLE_EQ(g.radio_centro, 14);
    EXPECT_DOUBLE_EQ(g.radio_aspectos, 102);
    EXPECT_DOUBLE_EQ(g.radio_planetas, 108);
    EXPECT_DOUBLE_EQ(g.radio_signos, 137);
    EXPECT_DOUBLE_EQ(g.giro_carta, -33);
    EXPECT_DOUBLE_EQ(g.escala_x, 1);
    EXPECT_DOUBLE_EQ(g.escala_y, 1);
}

// The wheel proportions and glyphs the detail wheels are drawn with.
void prepara_rueda_detalle() {
    auto& a = settings::ajustes_perfil();
    auto& fuentes = settings::ajustes_fuentes();
    a.razon_aspectos = 0.615;
    a.razon_planetas = 0.655;
    a.razon_signos = 0.83;
    fuentes.fuente_simbolos = "Zodgly";
    drawing::carga_glifos_de((::vt::test::supplied_dir() + "/"), "std");
}

TEST_F(AspectosFigura, NodalDetailWheelTurnsWithItsPoints) {
    prepara_rueda_detalle();
    drawing::EstadoCarta c;
    c.cuspides[1] = 0;
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = 30 * (i - 1);
    // The chart on display is of the other kind: the wheel follows its own.
    auto aries = [&](drawing::TipoCarta tipo) {
        c.tipo = drawing::tipo_nombrado(tipo);
        drawing::publica_tipo_carta(tipo == drawing::TipoCarta::Nodal ? drawing::TipoCarta::Radix
                                                                      : drawing::TipoCarta::Nodal);
        platform::RecordingSurface s(580, 400);
        dibuja_rueda_detalle(s, rueda_detalle_geometria(c, 580, 400), c);
        for (const auto& p : s.log)
            if ((p.kind == platform::Primitive::Kind::Text || p.kind == platform::Primitive::Kind::TextPixels) &&
                p.text == "2")
                return p;
        return platform::Primitive{};
    };
    const auto radix = aries(drawing::TipoCarta::Radix), nodal = aries(drawing::TipoCarta::Nodal);
    ASSERT_FALSE(radix.text.empty());
    ASSERT_FALSE(nodal.text.empty());
    // House 2 below the left in a radix, above it in a nodal chart, as the
    // points are.
    EXPECT_GT(radix.y1, 200);
    EXPECT_LT(nodal.y1, 200);
}

TEST_F(AspectosFigura, HouseChartDetailWheelIsInHouseSpace) {
    prepara_rueda_detalle();
    // A chart with the Ascendant at 20 Virgo and unequal houses; the MC
    // (row 15) and the AC (row 16) are points of the record too.
    drawing::EstadoCarta c;
    const double L[13] = {0, 170, 195, 222, 255, 290, 322, 350, 15, 42, 75, 110, 142};
    for (int h = 1; h <= 12; ++h) c.carta_cuspides[h][5] = L[h];
    for (int i = 1; i <= 19; ++i) {
        c.carta_cuerpos[i][6] = std::fmod(17.0 * i + 3, 360);
        c.carta_cuerpos[i][5] = 0;
    }
    c.carta_cuerpos[15][6] = L[10];
    c.carta_cuerpos[15][5] = 10;
    c.carta_cuerpos[16][6] = L[1];
    c.carta_cuerpos[16][5] = 1;
    // The house chart as its window holds it: its own eleven points in house
    // space. The chart on display is another.
    c.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Casas);
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
    const charts::EspacioCasas e = charts::carta_en_espacio_casas(c, 11);
    for (int i = 12; i <= 19; ++i) c.pos_planetas[i] = c.cuerpo_radix(i);

    platform::RecordingSurface s(580, 400);
    const auto g = rueda_detalle_geometria(c, 580, 400);
    dibuja_rueda_detalle(s, g, c);

    // The sign boundaries are the house chart's: radial lines that end on
    // the outer circle at each sign's beginning in house space.
    const auto borde_en = [&](double x) {
        const double ang = (180 - x - g.giro_carta) / g.grados_por_radian;
        const double bx = g.centro_x + g.radio_carta * std::cos(ang), by = g.centro_y + g.radio_carta * std::sin(ang);
        for (const auto& p : s.of_kind(platform::Primitive::Kind::Line))
            if (std::hypot(p.x2 - bx, p.y2 - by) < 1e-6 || std::hypot(p.x1 - bx, p.y1 - by) < 1e-6) return true;
        return false;
    };
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(borde_en(e.signos_en_casas[k])) << "sign " << k;
    // Virgo holds the AC (house space 0): it begins before it and Libra
    // after it, where the zodiac's own ring would put Aries there.
    EXPECT_GT(e.signos_en_casas[6], 300);
    EXPECT_GT(e.signos_en_casas[7], 0);
    EXPECT_LT(e.signos_en_casas[7], 30);
    // The AC and the MC points stand at the axes, where the house chart's
    // cusps 1 and 10 are.
    EXPECT_DOUBLE_EQ(c.lugares_glifos.longitud[16], 0);
    EXPECT_DOUBLE_EQ(c.lugares_glifos.longitud[15], 270);
    EXPECT_DOUBLE_EQ(c.cuspides[1], 0);
    EXPECT_DOUBLE_EQ(c.cuspides[10], 270);
    // The figure's own points are those the house chart placed.
    for (int i = 1; i <= 11; ++i) EXPECT_DOUBLE_EQ(c.pos_planetas[i], e.posicion(c.cuerpo_radix(i))) << i;
}

TEST_F(AspectosFigura, UnaspectedPlanetMark) {
    platform::RecordingSurface s(580, 400);
    auto& a = settings::ajustes_perfil();
    auto& orbes = settings::ajustes_orbes();
    a.razon_aspectos = 0.615;
    a.razon_planetas = 0.655;
    a.razon_signos = 0.83;
    drawing::EstadoCarta c;
    const auto g = rueda_detalle_geometria(c, 580, 400);
    c.pos_planetas[1] = 90;
    planetas_cr(s, g, c, 1, 1);
    EXPECT_EQ(s.of_kind(platform::Primitive::Kind::Line).size(), 3u);
    const auto circulos = s.of_kind(platform::Primitive::Kind::Ellipse);
    ASSERT_EQ(circulos.size(), 1u);
    EXPECT_DOUBLE_EQ(c.lugares_glifos.radio[1], g.radio_planetas);  // the Sun is never pushed
    // A body drawn without a glyph: ticks only.
    orbes.tabla_cuerpos[2][1] = 13;
    s.log.clear();
    planetas_cr(s, g, c, 2, -1);
    EXPECT_TRUE(s.of_kind(platform::Primitive::Kind::Ellipse).empty());
    // The mark stands where the chart handed has the body (the Ascendant's
    // side), not where the chart on display has it.
    drawing::carta().pos_planetas[3] = 180;
    c.pos_planetas[3] = 0;
    s.log.clear();
    planetas_cr(s, g, c, 3, 1);
    const auto marca = s.of_kind(platform::Primitive::Kind::Ellipse);
    ASSERT_EQ(marca.size(), 1u);
    EXPECT_LT(marca[0].x1, g.centro_x - g.radio_aspectos);
    EXPECT_DOUBLE_EQ(c.lugares_glifos.longitud[3], 0);
}

} // namespace
} // namespace vt::figures

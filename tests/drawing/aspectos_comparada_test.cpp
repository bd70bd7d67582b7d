/*
 * Checks the search for contacts between two charts, in which a body of chart 1 is measured
 * against a body of chart 2. Each test fills a DosCartas with switches, longitudes, latitudes and
 * speeds, calls busca and compares the returned Contacto records. Rows and bodies start switched
 * off, so a test sees only what it turns on. Deviations come back in hundredths of a degree,
 * positions in ten-thousandths, and strength as a percentage with its fraction cut off.
 */
#include "drawing/aspectos_busqueda.hpp"

#include "aspectos_comun.hpp"

#include <gtest/gtest.h>

#include <tuple>

using namespace vt::drawing;
using vt::drawing::prueba::Tablas;

namespace {

constexpr int kTrigono = 10;
constexpr int kOposicion = 15;

// Chart 1 and chart 2 share the synastry tables of `t`; their own points
// and motions are set by the test.
struct DosCartas {
    Tablas t;
    double lon_1[61] = {};
    double lon_2[61] = {};
    // Column 1 is the latitude and column 2 the daily motion in longitude, both in degrees.
    double lat_vel_1[61][4] = {};
    double lat_vel_2[61][4] = {};

    // With fijo true, orbe applies to every pair; with false the orbs come from the table in t.
    std::vector<Contacto> busca(bool fijo = true, double orbe = 2) const {
        return busca_contactos(busqueda_sinastria(lon_1, lon_2, lat_vel_1, lat_vel_2, 19, fijo, orbe), t.tablas());
    }
};

} // namespace

TEST(AspectosComparada, WorkedTrineOfSunAndMoon) {
    DosCartas c;
    c.t.aspecto(kTrigono).cuerpo(1).cuerpo(2);
    c.lon_1[1] = 10.5;
    c.lon_1[2] = 300;
    c.lon_2[1] = 200;
    c.lon_2[2] = 131.25;
    c.lat_vel_1[1][2] = 1;
    c.lat_vel_2[2][2] = 13;
    const auto r = c.busca();
    ASSERT_EQ(r.size(), 1u);
    // 131.25 - 10.5 = 120.75, so the deviation is 75 and the strength (2 - 0.75) / 2 = 62.5, cut
    // to 62. Chart 2's faster body widens a separation already past 120, hence movimiento 1.
    EXPECT_EQ(r[0], (Contacto{1, 120, 2, 75, 105000, 1312500, 1, 62}));
}

TEST(AspectosComparada, OppositionJustPastTheHalfCircleStaysUnfolded) {
    struct Caso { double lon_2; long long desviacion, fuerza; };
    // The edge of the orb counts as inside: 2 off is still listed, with strength 0.
    const Caso casos[] = {{181.5, 150, 25}, {182, 200, 0}, {178, 200, 0}};
    for (const auto& k : casos) {
        DosCartas c;
        c.t.aspecto(kOposicion).cuerpo(1);
        c.lon_2[1] = k.lon_2;
        const auto r = c.busca();
        ASSERT_EQ(r.size(), 1u) << k.lon_2;
        EXPECT_EQ(r[0].desviacion, k.desviacion) << k.lon_2;
        EXPECT_EQ(r[0].fuerza, k.fuerza) << k.lon_2;
    }
}

TEST(AspectosComparada, MotionFlagOnBothSidesOfTheTrine) {
    // Chart-1 body at 0 standing still; chart-2 body at s moving so that a
    // hundredth of a day later the separation is s'.
    struct Caso { double s, s_luego; int movimiento; };
    const Caso casos[] = {{122, 122.5, 1}, {122, 121.5, 0}, {118, 119, 0}, {118, 117.5, 1}};
    for (const auto& k : casos) {
        DosCartas c;
        c.t.aspecto(kTrigono).cuerpo(1);
        c.lon_2[1] = k.s;
        // Degrees per day: going from 122 to 122.5 in 0.01 day takes a speed of 50. The flag is 0
        // while the deviation shrinks and 1 while it grows, on either side of 120.
        c.lat_vel_2[1][2] = (k.s_luego - k.s) * 100;
        const auto r = c.busca(true, 3);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].movimiento, k.movimiento) << k.s << " -> " << k.s_luego;
    }
}

TEST(AspectosComparada, SynastryOrbIsTheChartOneBodys) {
    DosCartas c;
    c.t.aspecto(kTrigono).cuerpo(1).cuerpo(2);
    c.t.orbe(1, kTrigono, 3).orbe(2, kTrigono, 1);
    c.lon_1[1] = 0;
    c.lon_2[2] = 122;  // 2 off: within the Sun's 3, not the Moon's 1
    c.lon_1[2] = 122;
    c.lon_2[1] = 0;
    const auto r = c.busca(false);
    // The reverse pair, body 2 of chart 1 with body 1 of chart 2, is also 2 off but has only an
    // orb of 1.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].punto_1, 1);
    EXPECT_EQ(r[0].punto_2, 2);
    EXPECT_EQ(r[0].fuerza, 33);
}

TEST(AspectosComparada, InactiveBodiesAndOrbZero) {
    DosCartas c;
    c.t.aspecto(1).cuerpo(1).cuerpo(3);
    c.lon_1[1] = c.lon_2[1] = 50;
    c.lon_1[2] = c.lon_2[2] = 50;  // body 2 off in both charts
    c.lon_1[3] = 80;
    c.lon_2[3] = 80.5;
    // A fixed orb of 0 keeps exact hits only, at full strength.
    const auto r = c.busca(true, 0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (Contacto{1, 0, 1, 0, 500000, 500000, 1, 100}));
}

TEST(AspectosComparada, OrderFollowsRowsNotAngles) {
    DosCartas c;
    // Row 1 gets the larger angle, so sorting by angle would show. The order is chart-1 body, then
    // row, then chart-2 body.
    c.t.aspectos[1][1] = 180;
    c.t.aspectos[2][1] = 0;
    c.t.aspecto(1).aspecto(2).cuerpo(1).cuerpo(2);
    c.lon_1[1] = 0;
    c.lon_1[2] = 180;
    c.lon_2[1] = 0;
    c.lon_2[2] = 180;
    std::vector<std::tuple<int, double, int>> orden;
    for (const auto& r : c.busca()) orden.emplace_back(r.punto_1, r.angulo, r.punto_2);
    const std::vector<std::tuple<int, double, int>> esperado{
        {1, 180, 2}, {1, 0, 1}, {2, 180, 1}, {2, 0, 2}};
    EXPECT_EQ(orden, esperado);
}

TEST(AspectosComparada, ParallelsFollowTheAspectsWhenRowTwelveIsOn) {
    DosCartas c;
    c.t.aspecto(kTrigono).cuerpo(1).cuerpo(12);
    c.lon_1[1] = 0;
    c.lon_2[1] = 120;
    c.lat_vel_1[1][1] = 1.5;
    c.lat_vel_2[1][1] = -1.25;
    c.lon_1[12] = c.lon_2[12] = 50;
    c.lat_vel_1[12][1] = c.lat_vel_2[12][1] = 1;  // only bodies 1 to 10 take part
    EXPECT_EQ(c.busca().size(), 1u);

    c.t.aspecto(12);
    const auto r = c.busca();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].angulo, 120);
    // For a latitude pair the two position fields hold latitudes: 1.5 and -1.25 differ by 0.25 in
    // size, giving 25 and (2 - 0.25) / 2 = 87.5, cut to 87.
    EXPECT_EQ(r[1], (Contacto{1, 999, 1, 25, 15000, -12500, 1, 87}));
}

TEST(AspectosComparada, ExactContactIsFullStrengthForEveryOrb) {
    // Products such as 1.1 * 3 are inexact in binary, and a strength of 99.99 would be cut to 99.
    for (double factor : {1.0, 1.1}) {
        for (double o : {0.5, 1.5, 3.0, 6.0, 9.5, 12.0}) {
            SCOPED_TRACE(testing::Message() << "orb " << o << " factor " << factor);
            DosCartas c;
            c.t.aspecto(kTrigono).cuerpo(1);
            c.lon_1[1] = 10;
            c.lon_2[1] = 130;
            const auto r = c.busca(true, factor * o);
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].fuerza, 100);
        }
    }
}

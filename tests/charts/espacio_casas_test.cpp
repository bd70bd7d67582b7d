// House space and the nodal frame: the worked cusps, equal houses, the ends
// of houses, stored houses that do not hold their point, and the nodal cusps.
#include <gtest/gtest.h>

#include "charts/espacio_casas.hpp"

#include <cmath>

using namespace vt::charts;

namespace {

// Element 0 is unused, so that the index is the house number. The houses measure 25, 27, 33, 35,
// 35 and 25 degrees, then the same again, and house 12 crosses 0.
const double L[13] = {0, 10, 35, 62, 95, 130, 165, 190, 215, 242, 275, 310, 345};

TEST(EspacioCasas, WorkedCusps) {
    const EspacioCasas e = espacio_casas(L);
    EXPECT_DOUBLE_EQ(e.tamanio_casa_cs[1], 25);
    EXPECT_DOUBLE_EQ(e.tamanio_casa_cs[12], 25);
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(e.cuspides[h], 30.0 * (h - 1));
    // A house is stretched to 30 degrees: 10 degrees into a 25-degree house is 10 x 30 / 25 = 12.
    // In house 12, 350 is 5 degrees in, so 330 + 6 = 336.
    EXPECT_DOUBLE_EQ(e.posicion(20, 1), 12);
    EXPECT_DOUBLE_EQ(e.posicion(350, 12), 336);
    EXPECT_EQ(e.casa_inicio_signo[1], 12);
    // 0 Aries lies 15 degrees past cusp 12, giving 330 + 18 = 348; 30 degrees lies 20 past cusp 1,
    // giving 24.
    EXPECT_DOUBLE_EQ(e.signos_en_casas[1], 348);
    EXPECT_DOUBLE_EQ(e.signos_en_casas[2], 24);
    double suma = 0;
    for (int h = 1; h <= 12; ++h) suma += e.tamanio_casa_cs[h];
    EXPECT_DOUBLE_EQ(suma, 360);
    // Every sign beginning inside the sector of its house.
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(int(e.signos_en_casas[k] / 30) + 1, e.casa_inicio_signo[k]) << k;
}

TEST(EspacioCasas, EqualHousesAreARotation) {
    double c[13];
    // With 30-degree houses the stretch factor is 1, which leaves a plain turn by 200: longitude
    // 199 becomes 359.
    for (int h = 1; h <= 12; ++h) c[h] = std::fmod(200 + 30.0 * (h - 1), 360.0);
    const EspacioCasas e = espacio_casas(c);
    for (double lon : {0.0, 15.5, 199.0, 200.0, 359.0})
        EXPECT_NEAR(e.posicion(lon), std::fmod(lon - 200 + 360, 360.0), 1e-9) << lon;
    // Adding 720 keeps the argument of fmod positive, as for k = 1: 520 gives 160.
    for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(e.signos_en_casas[k], std::fmod(30.0 * (k - 1) - 200 + 720, 360.0), 1e-9) << k;
}

TEST(EspacioCasas, EndsOfHousesAndStoredHouses) {
    const EspacioCasas e = espacio_casas(L);
    // A stored house is kept while the point lies in it, its far end included, which is why 10
    // reads 0 in house 1 but 360 in house 12. A point just short of its stored cusp is placed in
    // the house before, slightly under 30. With 0 or 13 the house is found from the longitude: 100
    // is 5 degrees into house 4.
    struct Caso { double lon; int guardada; double esperado; } casos[] = {
        {10, 1, 0},                  // on its cusp
        {10, 12, 360},               // the very end of house 12: 360, not 0
        {5, 12, 330 + 30 * 20 / 25.0},  // house 12 across 0
        {35 - 1 / 3600.0, 2, 30 * (25 - 1 / 3600.0) / 25},  // 1" before its stored cusp
        {100, 0, 90 + 30 * 5 / 35.0},   // no stored house
        {100, 13, 90 + 30 * 5 / 35.0},  // a stored house outside 1..12
    };
    for (const auto& c : casos) EXPECT_NEAR(e.posicion(c.lon, c.guardada), c.esperado, 1e-9) << c.lon;
}

TEST(EspacioCasas, LargeHouseKeepsItsSizeAndEmptyHouseDividesNothing) {
    // House 1 runs from 10 to 220, more than half the circle, and must not be taken for the
    // shorter arc of 150. Its middle, 115, reads 15.
    const double polar[13] = {0, 10, 220, 225, 230, 235, 240, 245, 250, 255, 260, 265, 270};
    const EspacioCasas e = espacio_casas(polar);
    EXPECT_DOUBLE_EQ(e.tamanio_casa_cs[1], 210);
    EXPECT_NEAR(e.posicion(115, 1), 15, 1e-9);
    double cero[13];
    // Cusp 3 is laid on cusp 2, so house 2 has no width and scaling by 30 / width would give an
    // infinite or undefined number.
    for (int h = 1; h <= 12; ++h) cero[h] = h == 3 ? 35 : L[h];
    const EspacioCasas z = espacio_casas(cero);
    EXPECT_DOUBLE_EQ(z.tamanio_casa_cs[2], 0);
    EXPECT_TRUE(std::isfinite(z.posicion(35, 2)));
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(std::isfinite(z.signos_en_casas[k]));
}

TEST(EspacioCasas, TwoRunsGiveTheSameArrays) {
    const EspacioCasas a = espacio_casas(L), b = espacio_casas(L);
    for (int k = 1; k <= 12; ++k) {
        // Exact equality is meant: the same cusps must give identical values, with nothing carried
        // over from the first run.
        EXPECT_EQ(a.signos_en_casas[k], b.signos_en_casas[k]);
        EXPECT_EQ(a.escala_casa[k], b.escala_casa[k]);
    }
}

TEST(MarcoNodal, CuspsRunBackFromTheNode) {
    // Cusp 2 is the node less 30 and cusp 12 the node plus 30, each brought within one turn: 0
    // gives 330, and 355 + 30 = 385 gives 25.
    struct Caso { double nodo, c2, c12; } casos[] = {{0, 330, 30}, {10, 340, 40}, {355, 325, 25}};
    double lon[61] = {};
    for (int i = 1; i <= 19; ++i) lon[i] = 17.0 * i;
    for (const auto& c : casos) {
        lon[11] = c.nodo;
        // 123.5 is no multiple of 17, so finding it in place 11 proves it came from this argument
        // and not from a longitude.
        const MarcoNodal m = marco_nodal(lon, 19, 123.5);
        EXPECT_DOUBLE_EQ(m.cuspides[1], c.nodo);
        EXPECT_DOUBLE_EQ(m.cuspides[2], c.c2);
        EXPECT_DOUBLE_EQ(m.cuspides[12], c.c12);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_GE(m.cuspides[k], 0);
            // Here 360 itself is excluded, unlike positions in house space.
            EXPECT_LT(m.cuspides[k], 360);
        }
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.pos_planetas[i], lon[i]);
        EXPECT_EQ(m.pos_planetas[11], 123.5);
        // Points past 11 take their own longitudes, never stale ones.
        EXPECT_EQ(m.pos_planetas[15], lon[15]);
    }
}

} // namespace

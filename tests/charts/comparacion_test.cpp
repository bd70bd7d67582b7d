// The midpoint composite with its equal houses, and the draconic form of a
// radix for the radix-draconic comparison.
#include <gtest/gtest.h>

#include "charts/comparacion.hpp"

using namespace vt::charts;

namespace {

TEST(Compuesta, Midpoints) {
    struct Caso {
        double a, c, interior, exterior;
    };
    const Caso casos[] = {{100, 200, 150, 330}, {0, 180, 90, 270}, {180, 0, 90, 270}, {300, 50, 355, 175},
                          {350, 10, 360, 180},  {90, 270, 180, 360}, {40, 40, 40, 220}};
    for (const auto& k : casos) {
        double i = 0, e = 0;
        punto_medio(k.a, k.c, i, e);
        EXPECT_DOUBLE_EQ(i, k.interior) << k.a << " " << k.c;
        EXPECT_DOUBLE_EQ(e, k.exterior) << k.a << " " << k.c;
    }
    EXPECT_DOUBLE_EQ(en_pantalla(360), 0);
    EXPECT_DOUBLE_EQ(en_pantalla(359.5), 359.5);
}

TEST(Compuesta, EqualHousesFromTheCompositeMidheaven) {
    CartaGuardada c1, c2;
    c1.cuspides[10] = 280;
    c2.cuspides[10] = 300;
    c1.planetas[1] = 100;
    c2.planetas[1] = 200;
    const Compuesta r = calcula_compuesta(c1, c2, 19);
    const double interior[13] = {0, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350};
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(r.cuspides_interior[k], interior[k]) << k;
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[10], 110);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[11], 140);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[12], 170);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[1], 200);
    EXPECT_DOUBLE_EQ(r.cuspides_exterior[9], 80);
    EXPECT_DOUBLE_EQ(r.planetas_interior[1], 150);
    EXPECT_DOUBLE_EQ(r.planetas_exterior[1], 330);
    double c[13] = {};
    casas_iguales(300, c);
    EXPECT_DOUBLE_EQ(c[12], 360);  // kept
    casas_iguales(270, c);
    EXPECT_DOUBLE_EQ(c[1], 0);
}

TEST(ComparacionDraconica, MeasuredFromTheNode) {
    double lon[20] = {}, cusp[13] = {};
    lon[1] = 50, lon[2] = 130, lon[11] = 100, lon[12] = 280;
    for (int k = 1; k <= 12; ++k) cusp[k] = 30.0 * (k - 1);
    cusp[4] = 100;  // on the node
    const Draconica d = calcula_draconica(lon, cusp, 19, 100);
    EXPECT_DOUBLE_EQ(d.planetas[1], 310);
    EXPECT_DOUBLE_EQ(d.planetas[2], 30);
    EXPECT_DOUBLE_EQ(d.planetas[11], 0);  // where the transform puts it, not 360 - N
    EXPECT_DOUBLE_EQ(d.planetas[12], 180);
    EXPECT_DOUBLE_EQ(d.cuspides[4], 0);
}

} // namespace

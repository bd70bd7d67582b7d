/*
 * Holds the angle helpers to literal results, from packed sexagesimal numbers through reduction to
 * the circle and arcs to the split of a longitude by sign. The tests share no state and can run in
 * any order. Exact comparisons mark edges that must not move, while a tolerance is given where
 * decimal fractions or trigonometry round.
 */
#include "engine/angulos.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace vt::engine;

// The digits after the point are read as two of minutes, then two of seconds: 23.2708 is
// 23°27′08″, or 23 + 27/60 + 8/3600 = 23.45222 degrees.
TEST(Angulos, PackedSexagesimalReading) {
    EXPECT_NEAR(sexa_a_radianes(23.2708), 23.4522222222 * grad_a_rad, 1e-12);
    EXPECT_NEAR(sexa_a_decimal(12.003), 12.0083333333, 1e-9);  // 30″, not 29″
    EXPECT_NEAR(sexa_a_decimal(256.02), 256.0333333333, 1e-9);
    EXPECT_EQ(minutos_sexa(10.3), 30);
    EXPECT_NEAR(segundos_sexa(10.3), 0, 1e-9);
    EXPECT_NEAR(segundos_sexa(10.3015), 0.15, 1e-9);
}

TEST(Angulos, PackedSexagesimalWriting) {
    struct Caso { double x, sexa, sexa4; };
    // In each row the first form is 0.00005 above the second: 10.5041667 is 10°30′15″, packed as
    // 10.3015 and as 10.30155.
    const Caso casos[] = {
        {10.5041667, 10.30155, 10.3015},
        {10.5, 10.30005, 10.3},
        {10.999999, 10.59605, 10.596},  // 10°59′60″: no carry
        {1.0166666, 1.00605, 1.006},
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(decimal_a_sexa(c.x), c.sexa, 1e-6) << c.x;
        EXPECT_NEAR(decimal_a_sexa4(c.x), c.sexa4, 1e-9) << c.x;
    }
    EXPECT_NEAR(decimal_a_grados_minutos(10.5), 10.3, 1e-12);
    EXPECT_NEAR(decimal_a_grados_minutos(10.51), 10.306, 1e-12);
}

TEST(Angulos, CircleReductionAndArcs) {
    EXPECT_EQ(reduce_circulo(720), 0);
    EXPECT_EQ(reduce_circulo(360), 0);
    EXPECT_EQ(reduce_circulo(-0.5), 359.5);
    EXPECT_EQ(reduce_circulo(-10), 350);
    // Where it stands for a one-turn wrap, the results rest on these edges: a
    // turn up from [-360, 0) (a hair below 0 rounding to 360 itself, as x + 360
    // does), a turn down from [360, 720), none in between.
    EXPECT_EQ(reduce_circulo(-360), 0);
    EXPECT_EQ(reduce_circulo(-1e-17), 360);
    EXPECT_EQ(reduce_circulo(-1e-10), -1e-10 + 360);
    EXPECT_EQ(reduce_circulo(std::nextafter(360.0, 0.0)), std::nextafter(360.0, 0.0));
    EXPECT_EQ(reduce_circulo(std::nextafter(720.0, 0.0)), std::nextafter(720.0, 0.0) - 360);
    // A cusp keeps 360 and moves one turn at most.
    for (auto [c, en_circulo] : {std::pair{360.0, 360.0}, {0.0, 0.0}, {361.5, 1.5}, {-0.5, 359.5},
                                 {730.0, 370.0}, {-400.0, -40.0}})
        EXPECT_EQ(cuspide_en_circulo(c), en_circulo) << c;
    EXPECT_NEAR(revoluciones_a_radianes(-0.3), 0.7 * dos_pi, 1e-12);

    struct Caso { double a, b, d; };
    for (const Caso& c : {Caso{350, 10, 20}, Caso{0, 180, 180}, Caso{10, 370, 0}, Caso{10, 20, 10},
                          Caso{0, 360, 0}, Caso{179.5, 0, 179.5}, Caso{0, 180.5, 179.5}}) {
        // Starts at a value no arc can have, so an output left unwritten fails.
        double d = -1;
        distancia_angular(c.a, c.b, d);
        EXPECT_EQ(d, c.d) << c.a << " " << c.b;
    }
    // The result is the rounded literal 1.5708, not π/2 to full precision.
    EXPECT_EQ(arco_coseno(0), 1.5708);
    EXPECT_NEAR(arco_seno(0.5), valor_pi / 6, 1e-12);
    EXPECT_NEAR(coseno_grados(60), 0.5, 1e-12);
    EXPECT_NEAR(seno_grados(30), 0.5, 1e-12);
}

TEST(Angulos, SplitIntoSignTruncates) {
    // Signs count from 1 and the longitude is not reduced first, so 360 gives 360/30 + 1 = 13.
    struct Caso { double lon, signo, grados, minutos, segundos; };
    const Caso casos[] = {
        {29.9999, 1, 29, 59, 59},
        {30, 2, 0, 0, 0},
        {123.5, 5, 3, 30, 0},
        {360, 13, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        double signo, en_signo, grados, minutos, segundos;
        separa_grados(c.lon, signo, en_signo, grados, minutos, segundos);
        EXPECT_EQ(signo, c.signo) << c.lon;
        EXPECT_EQ(grados, c.grados) << c.lon;
        EXPECT_EQ(minutos, c.minutos) << c.lon;
        EXPECT_EQ(segundos, c.segundos) << c.lon;
    }
    // The longitude may be one of the outputs.
    double x = 45, en_signo, grados, minutos, segundos;
    // Writing the sign into x must not disturb the degrees: 45 is sign 2 and 15 degrees.
    separa_grados(x, x, en_signo, grados, minutos, segundos);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(grados, 15);
}

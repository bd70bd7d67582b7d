/*
 * Checks the engine's time functions against fixed numbers: Julian days, the ΔT correction,
 * sidereal time, the mean node and the obliquity. Most cases build a whole frame through one
 * helper, while the calendar cases mainly call the Julian day functions directly. Exact
 * comparisons are used where a value must come out identical, tolerances where rounding is
 * expected.
 */
#include "engine/tiempo.hpp"

#include "engine/angulos.hpp"

#include <gtest/gtest.h>

using namespace vt::engine;

namespace {
// Longitude is in degrees, positive to the west. The latitude is an arbitrary argument for the
// call; no expectation here depends on it.
MarcoTiempo marco(double dia, double mes, double anio, double hora, double lon = 0) {
    MarcoTiempo f;
    double lat = 12.34;
    tiempo_sideral(dia, mes, anio, hora, lon, lat, f.oblicuidad, f.ramc, f.juliano_0h,
                   f.fraccion_efemerides, f.nodo_medio, f.oblicuidad_positiva,
                   f.tiempo_sideral_horas, f.desplazamiento_sideral);
    return f;
}
} // namespace

TEST(Tiempo, FrameOfJ2000) {
    const MarcoTiempo f = marco(1, 1, 2000, 12);
    EXPECT_EQ(f.juliano_0h, 2451544.5);
    EXPECT_EQ(dia_juliano(1, 1, 2000, 12), 2451545.0);
    // The fraction counts days from 0h and includes ΔT: noon gives 0.5, and 61.020 s / 86400 adds
    // 0.0007063.
    EXPECT_NEAR((f.fraccion_efemerides - 0.5) * 86400, 61.020, 5e-4);
    EXPECT_NEAR(f.fraccion_efemerides, 0.5007063, 1e-7);
    EXPECT_NEAR(f.ramc, 280.46102, 1e-5);
    EXPECT_NEAR(f.tiempo_sideral_horas, 18.697401, 1e-6);
    EXPECT_NEAR(f.nodo_medio, 125.04135, 1e-5);
    EXPECT_NEAR(f.oblicuidad_positiva * rad_a_grad, 23.437669, 1e-6);
    EXPECT_EQ(f.oblicuidad, -f.oblicuidad_positiva);
    EXPECT_NEAR(f.desplazamiento_sideral, 335.262418, 1e-6);
}

TEST(Tiempo, LongitudeMovesOnlySiderealTime) {
    const MarcoTiempo g = marco(1, 1, 2000, 12, 0);
    const MarcoTiempo w = marco(1, 1, 2000, 12, 30);  // 30° west
    // West longitude is subtracted: 280.46102 - 30 = 250.46102.
    EXPECT_NEAR(w.ramc, 250.46102, 1e-5);
    EXPECT_NEAR(w.tiempo_sideral_horas * 15, w.ramc, 1e-9);
    EXPECT_EQ(w.nodo_medio, g.nodo_medio);
    EXPECT_EQ(w.oblicuidad, g.oblicuidad);
    EXPECT_EQ(w.fraccion_efemerides, g.fraccion_efemerides);
}

TEST(Tiempo, CalendarSwitchOf1582) {
    // The 4th and the 15th are consecutive days, so their Julian days differ by exactly 1.
    EXPECT_EQ(dia_juliano_0h(15, 10, 1582), 2299161 - 0.5);
    EXPECT_EQ(dia_juliano_0h(4, 10, 1582), 2299160 - 0.5);
    // A date the Gregorian calendar skips is read as Julian.
    EXPECT_EQ(dia_juliano_0h(14, 10, 1582), 2299170 - 0.5);
    EXPECT_EQ(marco(15, 10, 1582, 0).juliano_0h, 2299161 - 0.5);
    EXPECT_EQ(dia_juliano_0h(31, 12, 5399), 3693368.5);
    // Zero fields count backwards: day 0 of month 0 is 30 November of the year before.
    EXPECT_EQ(dia_juliano_0h(0, 0, 0), 1721025.5);
    EXPECT_EQ(dia_juliano(24, 1, 2001, 12), 2451934.0);
}

TEST(Tiempo, DeltaTEpochAndOverflowingFields) {
    const MarcoTiempo f = marco(31, 12, 1899, 0);
    // At 0h the fraction is ΔT alone, so it can be negative and is not wrapped into the previous
    // day.
    EXPECT_NEAR(f.fraccion_efemerides * 86400, -4.98, 1e-9);
    EXPECT_EQ(f.desplazamiento_sideral, 336.65291);
    // The polynomial has no upper limit and its values are used as they come.
    const struct {
        double dia, mes, anio, delta_t;
    } casos[] = {{1, 1, 2000, 61.020}, {1, 1, 2050, -67.031}, {1, 1, 2100, -993.251}};
    for (const auto& c : casos)
        EXPECT_NEAR(marco(c.dia, c.mes, c.anio, 0).fraccion_efemerides * 86400, c.delta_t, 5e-4) << c.anio;
    EXPECT_EQ(marco(30, 12, 1899, 6).fraccion_efemerides, 0.25);  // no ΔT before

    // Hours past 24 and days past the month's end count on.
    EXPECT_EQ(dia_juliano(1, 1, 2000, 36), dia_juliano(2, 1, 2000, 12));
    // Negative hours count back from midnight.
    EXPECT_EQ(dia_juliano(1, 1, 2000, -6), dia_juliano(31, 12, 1999, 18));
    EXPECT_EQ(dia_juliano_0h(31, 2, 2001), dia_juliano_0h(3, 3, 2001));
    EXPECT_NEAR(marco(1, 1, 2000, 36).ramc, marco(2, 1, 2000, 12).ramc, 1e-9);

    double j = 0, d = 5, m = 6, a = 1990, h = 7.5;
    dia_juliano(d, m, a, h, j);
    EXPECT_EQ(j, dia_juliano(5, 6, 1990, 7.5));
    EXPECT_EQ(h, 7.5);
}

/*
 * Checks day arithmetic on calendar dates: adding, subtracting and counting days, stepping to the
 * neighbouring day, and carrying days that overrun their month. The routines take day, month and
 * year as separate doubles and answer through reference parameters, which small wrappers here turn
 * into returned values. Adding, subtracting and counting also leave the February length of one
 * year in the state shared through fechas(), and the tests fix which year that is. That state
 * outlives a test, so the fixture resets it before each one.
 */
#include "engine/fechas_aritmetica.hpp"
#include "engine/sujeto.hpp"

#include <gtest/gtest.h>

using namespace vt::engine;

namespace {
class Aritmetica : public ::testing::Test {
protected:
    void SetUp() override { fechas() = EstadoFechas{}; }
    // Months are counted from 1, so index 2 is February; slot 0 stays 0.
    int febrero() const { return fechas().dias_mes_anio[2]; }
};

// Doubles, as the routines take them; a day may carry a fraction, such as 10.5.
struct Fecha {
    double d, m, y;
};

Fecha suma(Fecha f, double n) {
    Fecha r{};
    suma_dias(f.d, f.m, f.y, n, r.d, r.m, r.y);
    return r;
}

Fecha resta(Fecha f, double n) {
    Fecha r{};
    resta_dias(f.d, f.m, f.y, n, r.d, r.m, r.y);
    return r;
}

// Days from a to b, negative when b is earlier. The start value -99 is not expected by any case,
// so a routine that left n unwritten would fail.
double diferencia(Fecha a, Fecha b) {
    double n = -99;
    diferencia_fechas(a.d, a.m, a.y, b.d, b.m, b.y, n);
    return n;
}

::testing::AssertionResult igual(Fecha r, Fecha e) {
    if (r.d == e.d && r.m == e.m && r.y == e.y) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.d << "/" << r.m << "/" << r.y << " instead of " << e.d
                                         << "/" << e.m << "/" << e.y;
}
} // namespace

TEST_F(Aritmetica, DiferenciaDeFechas) {
    struct Caso {
        Fecha a, b;
        double dias;
        int febrero;  // of the second date's year
    };
    // From 1 March 1999 to 1 March 2000 there are 366 days because 29 February 2000 lies between.
    // A century from 1 January 1900 has 36524 days: 100 x 365 plus 24 leap days, as 1900 has none.
    const Caso casos[] = {
        {{5, 6, 1990}, {5, 6, 1990}, 0, 28},       {{30, 12, 1899}, {1, 1, 1900}, 2, 28},
        {{1, 1, 1900}, {2, 1, 1900}, 1, 28},       {{31, 12, 1999}, {1, 1, 2000}, 1, 29},
        {{1, 3, 1999}, {1, 3, 2000}, 366, 29},     {{1, 3, 1900}, {1, 3, 1901}, 365, 28},
        {{1, 1, 2000}, {31, 12, 2000}, 365, 29},   {{10, 1, 2001}, {10, 3, 2001}, 59, 28},
        {{1, 1, 1900}, {1, 1, 2000}, 36524, 29},   {{1, 3, 2000}, {1, 2, 2000}, -29, 29},
        {{2, 1, 2001}, {1, 1, 2001}, -1, 28},      {{1, 1, 2000}, {1, 1, 1999}, -365, 28},
    };
    for (const Caso& c : casos) {
        // Cleared so that the 28 or 29 read afterwards must come from this call.
        fechas().dias_mes_anio[2] = 0;
        EXPECT_EQ(diferencia(c.a, c.b), c.dias) << c.a.d << "/" << c.a.m << "/" << c.a.y << " -> "
                                                << c.b.d << "/" << c.b.m << "/" << c.b.y;
        EXPECT_EQ(febrero(), c.febrero);
    }
}

TEST_F(Aritmetica, SumaDias) {
    struct Caso {
        Fecha f;
        double n;
        Fecha r;
    };
    // The Gregorian leap rule holds before 1582 too, so 28 February 1500 is followed by 1 March. A
    // negative count walks back: 10 March 2001 less 10 days is 28 February, and 28 more give 31
    // January. The zero date plus one day becomes 1 January of year 0.
    const Caso casos[] = {
        {{28, 2, 2000}, 1, {29, 2, 2000}},   {{28, 2, 1900}, 1, {1, 3, 1900}},
        {{31, 12, 1999}, 1, {1, 1, 2000}},   {{25, 1, 2001}, 10, {4, 2, 2001}},
        {{25, 1, 2001}, 0, {25, 1, 2001}},   {{28, 2, 1500}, 1, {1, 3, 1500}},
        {{10, 1, 2000}, 0.5, {10.5, 1, 2000}}, {{1, 1, 2000}, 366 + 365, {1, 1, 2002}},
        {{0, 0, 0}, 1, {1, 1, 0}},           {{10, 3, 2001}, -38, {31, 1, 2001}},
    };
    for (const Caso& c : casos)
        EXPECT_TRUE(igual(suma(c.f, c.n), c.r)) << c.f.d << "/" << c.f.m << "/" << c.f.y << " + " << c.n;
}

TEST_F(Aritmetica, RestaDias) {
    struct Caso {
        Fecha f;
        double n;
        Fecha r;
    };
    // 10 January 2001 less 340 days: 10 days lead to 31 December 2000, and the other 330 take day
    // 366 of that leap year to day 36, 5 February. A count of -7 also moves back, to 3 January.
    const Caso casos[] = {
        {{10, 3, 2001}, 10, {28, 2, 2001}},  {{10, 3, 2001}, 11, {27, 2, 2001}},
        {{10, 3, 2001}, 38, {31, 1, 2001}},  {{1, 1, 2000}, 1, {31, 12, 1999}},
        {{10, 1, 2001}, 340, {5, 2, 2000}},  {{10, 1, 2001}, -7, {3, 1, 2001}},
        {{10, 1, 2001}, 0, {10, 1, 2001}},   {{1, 3, 1900}, 1, {28, 2, 1900}},
        {{1, 1, 2002}, 366 + 365, {1, 1, 2000}},
    };
    for (const Caso& c : casos)
        EXPECT_TRUE(igual(resta(c.f, c.n), c.r)) << c.f.d << "/" << c.f.m << "/" << c.f.y << " - " << c.n;
}

TEST_F(Aritmetica, TablaDelAnioQueDejaCadaRutina) {
    // Adding leaves the year of the result: 11 days finish December, 31 January and 29 February,
    // and the last 9 reach 9 March 2000.
    suma({20, 12, 1999}, 80);  // lands in 2000
    EXPECT_EQ(febrero(), 29);
    suma({20, 12, 2000}, 80);  // lands in 2001
    EXPECT_EQ(febrero(), 28);
    resta({10, 3, 2000}, 5);  // no walk: the given year
    EXPECT_EQ(febrero(), 29);
    resta({10, 1, 2001}, 340);  // the walk ended in 2000
    EXPECT_EQ(febrero(), 29);
    // 366 days lead back to 10 March 1999 and 34 more to 4 February, so February has 28 days.
    resta({10, 3, 2000}, 400);  // the walk ended in 1999
    EXPECT_EQ(febrero(), 28);
    // Counting leaves the year of the second date, 2001.
    diferencia({1, 1, 2000}, {1, 1, 2001});
    EXPECT_EQ(febrero(), 28);
    // Only the February slot depends on the year; the months sampled here equal the fixed table.
    for (int k : {1, 3, 4, 12}) EXPECT_EQ(fechas().dias_mes_anio[k], fechas().dias_mes[k]);
    EXPECT_EQ(fechas().dias_mes_anio[0], 0);
}

TEST_F(Aritmetica, LasVariablesDelLlamadorNoCambian) {
    EstadoFechas& f = fechas();
    f.dia_interes = 10, f.mes_interes = 1, f.anio_interes = 2001;
    // The count is a variable, not a literal, so that a write to it by either routine would show.
    double cuenta = -340, d = 0, m = 0, y = 0;
    resta_dias(f.dia_interes, f.mes_interes, f.anio_interes, cuenta, d, m, y);
    suma_dias(f.dia_interes, f.mes_interes, f.anio_interes, cuenta, d, m, y);
    EXPECT_EQ(f.dia_interes, 10);
    EXPECT_EQ(f.mes_interes, 1);
    EXPECT_EQ(f.anio_interes, 2001);
    EXPECT_EQ(cuenta, -340);
    // The result may go into the same variables.
    suma_dias(f.dia_interes, f.mes_interes, f.anio_interes, 30, f.dia_interes, f.mes_interes,
              f.anio_interes);
    EXPECT_TRUE(igual({f.dia_interes, f.mes_interes, f.anio_interes}, {9, 2, 2001}));
}

TEST_F(Aritmetica, DiaSiguienteYAnteriorEnLosFinesDeMesYAnio) {
    struct Caso {
        Fecha f, siguiente, anterior;
    };
    const Caso casos[] = {
        {{28, 2, 2000}, {29, 2, 2000}, {27, 2, 2000}},  {{29, 2, 2000}, {1, 3, 2000}, {28, 2, 2000}},
        {{28, 2, 1900}, {1, 3, 1900}, {27, 2, 1900}},   {{28, 2, 2100}, {1, 3, 2100}, {27, 2, 2100}},
        {{1, 3, 2000}, {2, 3, 2000}, {29, 2, 2000}},    {{1, 3, 1999}, {2, 3, 1999}, {28, 2, 1999}},
        {{31, 12, 1999}, {1, 1, 2000}, {30, 12, 1999}}, {{1, 1, 2000}, {2, 1, 2000}, {31, 12, 1999}},
        {{30, 4, 2001}, {1, 5, 2001}, {29, 4, 2001}},   {{1, 5, 2001}, {2, 5, 2001}, {30, 4, 2001}},
        {{28, 2, 1500}, {1, 3, 1500}, {27, 2, 1500}},   {{1, 1, -4}, {2, 1, -4}, {31, 12, -5}},
    };
    for (const Caso& c : casos) {
        // No leap rule yields 0, so finding it again at the end shows that neither step touched
        // the table.
        fechas().dias_mes_anio[2] = 0;
        // Both routines step in place, so each gets its own copy of the starting date.
        Fecha s = c.f, a = c.f;
        dia_siguiente(s.d, s.m, s.y);
        dia_anterior(a.d, a.m, a.y);
        EXPECT_TRUE(igual(s, c.siguiente)) << c.f.d << "/" << c.f.m << "/" << c.f.y << " + 1";
        EXPECT_TRUE(igual(a, c.anterior)) << c.f.d << "/" << c.f.m << "/" << c.f.y << " - 1";
        EXPECT_EQ(febrero(), 0);  // no shared table is read or written
    }
}

TEST_F(Aritmetica, LlevaDiasPorMesesYAnios) {
    struct Caso {
        Fecha f;
        bool juliano;
        Fecha r;
    };
    // The flag picks the leap rule: day 30 of February 1900 becomes 2 March with 28 days but 1
    // March with the Julian 29. Day 62 of January 2001 loses 31 and then 28, leaving 3 March; day
    // -24 of March gains 28, giving 4 February. Month 0 becomes January with the day and year
    // kept.
    const Caso casos[] = {
        {{30, 2, 2000}, false, {1, 3, 2000}},  {{30, 2, 1900}, false, {2, 3, 1900}},
        {{30, 2, 1900}, true, {1, 3, 1900}},   {{29, 2, 1900}, true, {29, 2, 1900}},
        {{32, 12, 1999}, false, {1, 1, 2000}}, {{0, 1, 2000}, false, {31, 12, 1999}},
        {{0, 3, 2000}, false, {29, 2, 2000}},  {{0, 3, 1900}, true, {29, 2, 1900}},
        {{-24, 3, 2001}, false, {4, 2, 2001}}, {{62, 1, 2001}, false, {3, 3, 2001}},
        {{15, 6, 2001}, false, {15, 6, 2001}}, {{5, 0, 2001}, false, {5, 1, 2001}},
    };
    for (const Caso& c : casos) {
        Fecha r = c.f;
        lleva_dias(r.d, r.m, r.y, c.juliano);
        EXPECT_TRUE(igual(r, c.r)) << c.f.d << "/" << c.f.m << "/" << c.f.y << (c.juliano ? " J" : " G");
    }
    EXPECT_EQ(dias_del_mes(2, 1900, true), 29);
    // Without the flag the Gregorian rule applies.
    EXPECT_EQ(dias_del_mes(2, 1900), 28);
    // A month outside 1 to 12, or a fractional one, has 0 days.
    for (double fuera : {0.0, 13.0, 2.5, -1.0}) EXPECT_EQ(dias_del_mes(fuera, 2000), 0) << fuera;
}

/*
 * Checks the searches for the moment a body comes back to its radix longitude: lunar and solar
 * returns, the returns of bodies 3 to 5, the mirrored converse date and the crossing search on
 * plain functions of time. The fixture tests first call cliente() to set up the birth chart,
 * switch precession or converse on through opciones(), then run the calculation. The target is
 * read from the engine's shared natal positions, so a test that needs an odd target overwrites
 * them after cliente(). Results are judged by the returned chart's own longitudes, date, hour and
 * name, and by the count of search steps.
 */
#include "forecast/retornos.hpp"

#include "app/estado.hpp"
#include "app/registro.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/tiempo.hpp"
#include "forecast/entorno.hpp"
#include "forecast/tecnicas.hpp"
#include "settings/estado_perfil.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::forecast {
namespace {

using prueba::Entorno;

// Longitude of a body at a chart's universal moment, computed afresh.
double longitud_en(const CartaTecnica& c, int fila) { return std::fabs(c.posiciones[fila][1]); }

// Shorter arc between two longitudes, 0 to 180, so that values on either side of 0 Aries compare
// as close: 359.9 and 0.1 differ by 359.8, which gives 0.2.
double distancia(double a, double b) {
    double d = std::fabs(std::fmod(a - b, 360.0));
    return d > 180 ? 360 - d : d;
}

// Julian day rebuilt from the date and hour the chart carries, so whatever rounding those have
// shows up in the comparisons.
double juliano(const CartaTecnica& c) {
    const auto f = engine::lee_fecha(c.fecha);
    return engine::dia_juliano(f.dia, f.mes, f.anio, hora_decimal(c.hora));
}

// The days from birth to the date are counted off on the other side of the birth. From 10 May to
// 20 June 2000 is 41 days, and 41 days before 10 May is 30 March. A year on, 10 May 2001, is 365
// days, which lands on 11 May 1999 because 29 February 2000 lies between.
TEST(RuConversa, MirrorsTheDaysAboutTheBirth) {
    struct Caso { double dn, mn, yn, di, mi, yi, dc, mc, yc; } casos[] = {
        {10, 5, 2000, 10, 5, 2000, 10, 5, 2000},
        {10, 5, 2000, 10, 5, 2001, 11, 5, 1999},
        {10, 5, 2000, 20, 5, 2000, 30, 4, 2000},
        {10, 5, 2000, 20, 6, 2000, 30, 3, 2000},
        {15, 1, 2001, 15, 1, 2002, 16, 1, 2000},
        {1, 3, 1980, 1, 7, 2020, 31, 10, 1939},
        // A date before the birth mirrors forward.
        {10, 5, 2000, 30, 4, 2000, 20, 5, 2000},
    };
    for (const auto& c : casos) {
        double d = 0, m = 0, y = 0;
        std::string motivo;
        ASSERT_TRUE(ru_conversa(c.dn, c.mn, c.yn, c.di, c.mi, c.yi, d, m, y, motivo));
        EXPECT_EQ(d, c.dc) << c.di << "/" << c.mi << "/" << c.yi;
        EXPECT_EQ(m, c.mc) << c.di << "/" << c.mi << "/" << c.yi;
        EXPECT_EQ(y, c.yc) << c.di << "/" << c.mi << "/" << c.yi;
    }
    double d = 0, m = 0, y = 0;
    std::string motivo;
    // 1100 years back from the year 1000 falls before year 1. Such a date is refused, and the
    // reason must be filled in.
    EXPECT_FALSE(ru_conversa(1, 1, 1000, 1, 1, 2100, d, m, y, motivo));
    EXPECT_FALSE(motivo.empty());
}

class Lunar : public Entorno {};

TEST_F(Lunar, FindsTheMoonBackOnItsRadixLongitude) {
    cliente();
    const ResultadoRetorno r = calcula_lunar(lunar_de("10/01/2000G"));
    const CuentaBusqueda& cuenta = r.cuenta;
    ASSERT_TRUE(r.ok()) << r.motivo;
    // Truncated to the whole second: the Moon moves 0.00015 degree a second.
    EXPECT_LT(distancia(longitud_en(r.carta, 2), engine::motor().posiciones_natal[2][1]), 0.0006);
    EXPECT_EQ(r.carta.nombre, "RLD(10/01/2000G) HUBER BRUNO");
    EXPECT_EQ(r.carta.rotulo, " ");
    // The search starts on 16 December 1999.
    const double j = juliano(r.carta);
    EXPECT_GE(j, engine::dia_juliano(16, 12, 1999, 0));
    // The Moon goes round in about 27.3 days, so the first return after the start must fall inside
    // 28.
    EXPECT_LT(j, engine::dia_juliano(16, 12, 1999, 0) + 28);
    EXPECT_LE(cuenta.pasos, 40);
}

TEST_F(Lunar, PrecessionAdvancesTheTargetAndConverseKeepsTheDateReceived) {
    cliente("17/03/1950G");
    // Same request without and with precession. From 1950 to 2000 the equinox moves some 50
    // seconds of arc a year, about 0.7 degree in all, and the Moon must be found that much further
    // on.
    const ResultadoRetorno sin = calcula_lunar(lunar_de("20/03/2000G"));
    opciones().precesion = true;
    const ResultadoRetorno con = calcula_lunar(lunar_de("20/03/2000G"));
    ASSERT_TRUE(sin.ok() && con.ok());
    const double avance = longitud_en(con.carta, 2) - longitud_en(sin.carta, 2);
    EXPECT_NEAR(avance, 0.7, 0.05);

    // Precession stays on from above. The return itself now lies before the 1950 birth, yet the
    // name still shows the date asked for and not the mirrored one.
    opciones().conversa = true;
    const ResultadoRetorno c = calcula_lunar(lunar_de("20/03/2000G"));
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.carta.nombre, "RLC(20/03/2000G) HUBER BRUNO");
    EXPECT_LT(juliano(c.carta), engine::dia_juliano(17, 3, 1950, 0));
}

TEST_F(Lunar, BoundedSearchReportsAndRefusesABadConverseDate) {
    cliente();
    // No comparison with NaN holds, so the search can't settle and has to stop at its own limit.
    // The count is one over the maximum because the pass that breaks the limit is counted too.
    engine::motor().posiciones_natal[2][1] = std::nan("");
    const ResultadoRetorno r = calcula_lunar(lunar_de("10/01/2000G"));
    EXPECT_EQ(r.motivo, "no lunar return found");
    EXPECT_EQ(r.cuenta.pasos, max_pasos_lunar + 1);

    // A date 1200 years after a birth in 1000 mirrors to well before year 1, so the calculation
    // must pass the refusal on.
    cliente("01/01/1000G");
    opciones().conversa = true;
    EXPECT_FALSE(calcula_lunar(lunar_de("01/01/2200G")).ok());
}

class Solar : public Entorno {};

TEST_F(Solar, AgeZeroIsTheBirthAndAgesSettleInFewPasses) {
    cliente();
    const ResultadoRetorno r = calcula_solar(solar_de(0));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.carta.nombre, "RSD(0) HUBER BRUNO");
    // Birth: 17 March 1987 08:15 UT.
    EXPECT_NEAR(juliano(r.carta), engine::dia_juliano(17, 3, 1987, 8.25), 5.0 / 86400);
    // A negative age asks for a return before the birth: -30 gives 1957.
    for (int edad : {1, 30, 90, -30}) {
        const ResultadoRetorno x = calcula_solar(solar_de(edad));
        ASSERT_TRUE(x.ok()) << edad;
        EXPECT_LE(x.cuenta.pasos, 10) << edad;
        EXPECT_EQ(engine::lee_fecha(x.carta.fecha).anio, 1987 + edad);
        EXPECT_LT(distancia(longitud_en(x.carta, 1), engine::motor().posiciones_natal[1][1]),
                  0.0001);
    }
}

TEST_F(Solar, ConverseNameAndTheYearNearTheEquinox) {
    // With the Sun just past 0 Aries a small shift carries it to the other side, where its
    // longitude reads near 360; the year must not slip because of it.
    cliente("21/03/1987G", "12:00:00", "+00:00");  // the Sun within a degree of Aries
    ASSERT_LT(engine::motor().posiciones_natal[1][1], 1.0);
    opciones().conversa = true;
    const ResultadoRetorno r = calcula_solar(solar_de(-30));
    ASSERT_TRUE(r.ok());
    // The converse name drops the sign of the age and marks the direction with C in place of D.
    EXPECT_EQ(r.carta.nombre, "RSC(30) HUBER BRUNO");
    EXPECT_EQ(engine::lee_fecha(r.carta.fecha).anio, 1957);
    opciones().conversa = false;
    EXPECT_EQ(engine::lee_fecha(calcula_solar(solar_de(13)).carta.fecha).anio, 2000);
}

TEST_F(Solar, PrecessionMakesTheReturnAboutTwentyMinutesLaterAYear) {
    cliente();
    const double sin = juliano(calcula_solar(solar_de(30)).carta);
    opciones().precesion = true;
    const double con = juliano(calcula_solar(solar_de(30)).carta);
    // The difference in days is turned into minutes and shared over the 30 years. Some 50 seconds
    // of arc a year, at the Sun's pace of about a degree a day, take it roughly 20 minutes.
    EXPECT_NEAR((con - sin) * 24 * 60 / 30, 20.3, 1.0);
}

TEST_F(Solar, BoundedSearch) {
    cliente();
    engine::motor().posiciones_natal[1][1] = std::nan("");
    const ResultadoRetorno r = calcula_solar(solar_de(5));
    EXPECT_EQ(r.motivo, "no solar return found");
    EXPECT_EQ(r.cuenta.pasos, max_pasos_solar + 1);
}

TEST(Cruce, ClosesInOnTheCrossingTheWalkStandsNextTo) {
    // One degree a day from 100: the walk stops short, the bracket closes.
    const Cruce a = busca_cruce(130, [](double t) { return std::fmod(100 + t, 360); });
    ASSERT_TRUE(a.hallado);
    EXPECT_NEAR(a.t, 30, 1e-5);
    // Standing 5 degrees past: brought back.
    const Cruce b = busca_cruce(130, [](double t) { return 135 + 0.5 * t; });
    ASSERT_TRUE(b.hallado);
    EXPECT_NEAR(b.t, -10, 2e-5);
    // Through 0 Aries.
    const Cruce c = busca_cruce(2, [](double t) { return std::fmod(350 + 0.6 * t, 360); });
    ASSERT_TRUE(c.hallado);
    EXPECT_NEAR(c.t, 20, 2e-5);
    // A station just short of the longitude, then direct again: the later
    // crossing, found by days, not lost.
    const Cruce d = busca_cruce(100, [](double t) { return 99 + 0.01 * (t - 20) * (t - 20) - 3; });
    ASSERT_TRUE(d.hallado);
    // The assertion is on the longitude reached at d.t, not on a particular day.
    EXPECT_NEAR(99 + 0.01 * (d.t - 20) * (d.t - 20) - 3, 100, 1e-5);
}

TEST(Cruce, GivesUpAtItsBounds) {
    // Standing still 3 degrees short: bracketing ends after 400 days.
    const Cruce a = busca_cruce(100, [](double) { return 97.0; });
    EXPECT_FALSE(a.hallado);
    EXPECT_EQ(a.evaluaciones, 1 + 1 + static_cast<int>(max_dias_cruce));
    // A jump across the longitude with no crossing to close in on: the
    // refinement ends after its steps.
    const Cruce s = busca_cruce(100, [](double t) { return t < 10.5 ? 99.0 : 101.0; });
    EXPECT_FALSE(s.hallado);
    EXPECT_EQ(s.evaluaciones, 1 + 1 + 11 + max_pasos_refino);
    // Standing still far away: the walk ends after its passes.
    const Cruce b = busca_cruce(100, [](double) { return 200.0; });
    EXPECT_FALSE(b.hallado);
    EXPECT_EQ(b.pasos_camino, max_pasos_camino + 1);
}

class Revolucion : public Entorno {};

TEST_F(Revolucion, FindsTheReturnWithinTheDaysBack) {
    cliente();
    for (int m : {3, 4, 5}) {
        const ResultadoRetorno r = calcula_revolucion(revolucion_de(m, "01/06/2010G"));
        ASSERT_TRUE(r.ok()) << r.motivo;
        EXPECT_LT(distancia(longitud_en(r.carta, m), engine::motor().posiciones_natal[m][1]), 0.001) << m;
        const double j = juliano(r.carta);
        const double pedido = engine::dia_juliano(1, 6, 2010, 0);
        // Body 5 may come from as far as 600 days before the date asked for, the others from 365.
        EXPECT_GE(j, pedido - (m == 5 ? 600 : 365)) << m;
        EXPECT_LT(j, pedido + 400) << m;
        // The letter after RET follows the body: c for 3, d for 4, e for 5.
        EXPECT_EQ(r.carta.nombre.substr(0, 6), std::string("RET ") + "cde"[m - 3] + " ");
    }
}

// A negative longitude marks retrograde motion and isn't a place on the circle. The search has to
// aim at its magnitude, so the result is compared with -natal, which is positive here.
TEST_F(Revolucion, RetrogradeRadixBodyIsSoughtUnsigned) {
    cliente();
    auto& natal = engine::motor().posiciones_natal[3][1];
    natal = -std::fabs(natal);
    const ResultadoRetorno r = calcula_revolucion(revolucion_de(3, "01/06/2010G"));
    ASSERT_TRUE(r.ok());
    EXPECT_LT(distancia(longitud_en(r.carta, 3), -natal), 0.001);
}

TEST_F(Revolucion, MarsAtAStationIsFoundOrReportedNeverStale) {
    cliente();
    // Mars turning direct in the spring of 2012, found with the engine.
    double estacion = 0, dia_estacion = 0, antes_signo = 0;
    // Walks day by day from 1 January 2012, letting the day number run past 31 with the month left
    // at 1. The sign of row 5 turns from negative to positive when the motion turns direct.
    // antes_signo starts at 0, so the first day can't be taken for a station.
    for (int k = 0; k < 200 && dia_estacion == 0; ++k) {
        const double d = 1 + k;
        const auto f = engine::marco_tiempo(d, 1, 2012, 0, 0);
        auto& m = engine::motor();
        engine::calcula_cuerpo(d, 1, 2012, 0, f.juliano_0h, f.fraccion_efemerides, 4, f.nodo_medio,
                               m.ascension_recta, m.declinacion, f.oblicuidad_positiva,
                               f.desplazamiento_sideral);
        if (antes_signo < 0 && m.posiciones[5][1] > 0) {
            dia_estacion = d;
            estacion = m.posiciones[5][1];
        }
        antes_signo = m.posiciones[5][1];
    }
    ASSERT_GT(dia_estacion, 0);
    engine::motor().posiciones_natal[5][1] = estacion;
    app::copia_radix();
    const std::string antes = datos();
    const data::ResultadoTecnica r = revolucion(opciones(), 5, "01/06/2012G");
    // At a station the longitude may be touched or just missed, so both outcomes are accepted.
    // What is checked is that each is consistent: a find rewrites the data with this body's
    // return, a failure names Mars and leaves the data as they were.
    if (r.hecho) {
        EXPECT_NE(datos(), antes);
        EXPECT_EQ(datos().substr(0, 6), "RET e ");
    } else {
        EXPECT_NE(r.motivo.find("Mars"), std::string::npos);
        EXPECT_EQ(datos(), antes);
    }
}

} // namespace
} // namespace vt::forecast

// The lunation list: the phase search on a model sky and on the engine,
// the carries of the found moment, eclipse marks, the step cap, the table.
#include "tables/lunaciones.hpp"

#include "engine/estado.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "tables/pagina_tabla.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace vt::tables {
namespace {

// Days from 1 January 2000 0 h of a search moment (fields may be out of range).
double dias(double d, double m, double y, double hora) {
    using namespace std::chrono;
    // Only month and year go through the calendar, so the month must be 1 to 12. Day and hour are
    // added as plain numbers: 30 April at 50 h comes out the same as 2 May at 2 h, and 1 January
    // 2015 at 0 h is 5479.
    const sys_days base{year{int(y)} / month{unsigned(m)} / day{1}};
    const sys_days cero{year{2000} / January / day{1}};
    return double((base - cero).count()) + (d - 1) + hora / 24;
}

// A sky whose Sun and Moon move uniformly.
struct Cielo {
    // Longitudes in degrees at 1 January 2000 0 h, then degrees a day. The latitude stays the same
    // at every moment, so a test can settle the eclipse condition for a whole list at once.
    double sol0 = 280, luna0 = 200, latitud = 3;
    double sol_dia = 0.9856, luna_dia = 13.1764;
    int llamadas = 0;
    // The returned function holds a pointer to this Cielo, so the object must outlive it. Changes
    // made to the fields afterwards still count, and each evaluation raises llamadas.
    EvaluaFase evalua() {
        return [this](double d, double m, double y, double h) {
            ++llamadas;
            const double t = dias(d, m, y, h);
            // fmod keeps the sign of its first argument, so a hundred whole turns are added to
            // bring moments somewhat before the zero day into 0 to 360 as well.
            return Evaluacion{std::fmod(sol0 + sol_dia * t + 36000, 360.0),
                              std::fmod(luna0 + luna_dia * t + 36000, 360.0), latitud};
        };
    }
};

TEST(Lunaciones, MoonPassingAriesBeforeTheSunLosesNoNewMoon) {
    // 5 degrees before a new moon at the end of Pisces: the first hour step
    // takes the Moon past 0 Aries while the Sun is still short of it.
    Cielo c;
    // The start lies 5547 days after the zero day. Taking that much motion off the offsets puts
    // the Sun at 359.566 and the Moon at 354.566 exactly when the search begins.
    const double t0 = dias(10, 3, 2015, 0);
    c.sol0 = 359.566 - c.sol_dia * t0;
    c.luna0 = 354.566 - c.luna_dia * t0;
    MomentoFase t{10, 3, 2015, 0, 0, 0};
    Evaluacion e;
    int n = 0;
    // The new moon is asked for as 360, not 0. The found moment may have fields out of range,
    // hence normaliza before the day and month are compared.
    ASSERT_TRUE(busca_fase(t, 360, c.evalua(), e, n));
    normaliza(t);
    EXPECT_EQ(t.d, 10);
    EXPECT_EQ(t.m, 3);
    // The gap closes at 13.1764 - 0.9856 = 12.1908 degrees a day, so 5 degrees take about 9.84
    // hours and the day stays the 10th.
    EXPECT_NEAR(t.h + t.n / 60 + t.s / 3600, 24 * 5 / (c.luna_dia - c.sol_dia), 0.01);  // 5 degrees at 12.19 a day
}

TEST(Lunaciones, ListsStartedOnEveryDayOfAYearSkipNoPhase) {
    for (int dia = 0; dia < 365; ++dia) {
        Cielo c;
        const auto inicio = std::chrono::sys_days{std::chrono::year{2015} / std::chrono::January / 1} +
                            std::chrono::days{dia};
        const std::chrono::year_month_day f{inicio};
        const ListaFases l = lista_fases(int(unsigned(f.day())), int(unsigned(f.month())), int(f.year()), c.evalua());
        // Twelve rounds of four phases and a closing new moon make 49 lines, so index modulo 4
        // gives the phase and both ends are new moons.
        ASSERT_EQ(l.lineas.size(), 49u) << dia;
        double antes = dias(l.lineas[0].momento.d, l.lineas[0].momento.m, l.lineas[0].momento.y, 0);
        // Half a synodic month is about 14.8 days. The hour is left out of antes, which can move
        // the moment back to the midnight before and make the distance 15, still under the limit.
        EXPECT_LT(std::fabs(antes - dias(1, 1, 2015, 0) - dia), 15.5) << "the nearest new moon, day " << dia;
        for (size_t i = 1; i < l.lineas.size(); ++i) {
            const auto& m = l.lineas[i].momento;
            const double ahora = dias(m.d, m.m, m.y, m.h + m.n / 60);
            EXPECT_EQ(l.lineas[i].fase, int(i % 4));
            // At the model's speeds 90 degrees take about 7.4 days. The first gap starts from a
            // midnight and can be up to a day longer, which the upper limit of 9 allows for. A
            // skipped phase would show as nearly 15.
            EXPECT_GT(ahora - antes, 6) << dia << " line " << i;  // a quarter of a synodic month
            EXPECT_LT(ahora - antes, 9) << dia << " line " << i;
            antes = ahora;
        }
        // Far under the 500 evaluations at which a search gives up, so one that still succeeds but
        // wanders on its way is caught too.
        EXPECT_LE(l.evaluaciones_maximas, 40) << dia;
    }
}

TEST(Lunaciones, TheEngineFindsTheNearestNewMoonFromEveryDayOf2015) {
    // 2015: the new moon of 20 March falls as the Sun reaches Aries.
    for (int dia = 0; dia < 365; ++dia) {
        const std::chrono::year_month_day f{std::chrono::sys_days{std::chrono::year{2015} / 1 / 1} +
                                            std::chrono::days{dia}};
        MomentoFase t{double(unsigned(f.day())), double(unsigned(f.month())), 2015, 0, 0, 0};
        Evaluacion e;
        int n = 0;
        ASSERT_TRUE(busca_fase(t, 360, evaluacion_motor, e, n)) << dia;
        normaliza(t);
        EXPECT_LT(std::fabs(dias(t.d, t.m, t.y, t.h) - dias(1, 1, 2015, 0) - dia), 15.5) << dia;
        // remainder brings the difference into -180 to 180. Near Aries the Moon may stand at 0.001
        // and the Sun at 359.999; plain subtraction would give almost -360 for bodies 0.002 apart.
        const double elongacion = std::remainder(e.luna - e.sol, 360.0);
        EXPECT_LT(std::fabs(elongacion), 0.01) << dia;
        EXPECT_LE(n, 40) << dia;
    }
}

TEST(Lunaciones, FoundMomentsAreCarriedFully) {
    // Each pair is a raw moment and its carried form. In the fourth, -5 seconds borrow a minute to
    // give 55, the remaining 129 minutes are 2 h 9 min on top of 1 h, and day 0 of January is 31
    // December of the year before.
    const std::pair<MomentoFase, MomentoFase> casos[] = {
        {{30, 4, 2015, 50, 0, 0}, {2, 5, 2015, 2, 0, 0}},
        {{3, 6, 2015, 10, 59, 60}, {3, 6, 2015, 11, 0, 0}},
        {{1, 1, 2015, -3, 0, 0}, {31, 12, 2014, 21, 0, 0}},
        {{0, 1, 2015, 1, 130, -5}, {31, 12, 2014, 3, 9, 55}},
        {{29, 2, 2016, 0, 0, 0}, {29, 2, 2016, 0, 0, 0}},
        {{29, 2, 2015, 0, 0, 0}, {1, 3, 2015, 0, 0, 0}},
    };
    for (auto [t, esperado] : casos) {
        normaliza(t);
        // Both sides pass through the same text functions, so the moments are compared as they
        // would be written.
        EXPECT_EQ(texto_fecha_fase(t, false) + " " + texto_hora_fase(t, false),
                  texto_fecha_fase(esperado, false) + " " + texto_hora_fase(esperado, false));
    }
    // Without the flag each number gets a single blank in front, so the width follows the digits.
    // With it, day, month and the parts of the time are padded to three characters and line up
    // from row to row.
    EXPECT_EQ(texto_fecha_fase({5, 3, 1987, 14, 7, 9}, false), " 5/ 3/ 1987");
    EXPECT_EQ(texto_hora_fase({5, 3, 1987, 14, 7, 9}, false), " 14: 7: 9");
    EXPECT_EQ(texto_fecha_fase({5, 12, 1987, 4, 17, 9}, true), "  5/ 12/ 1987");
    EXPECT_EQ(texto_hora_fase({5, 12, 1987, 4, 17, 9}, true), "  4: 17:  9");
    // The century rule: 1900 is no leap year, while 2000, divisible by 400, is one.
    EXPECT_EQ(dias_del_mes(2, 1900), 28);
    EXPECT_EQ(dias_del_mes(2, 2000), 29);
}

TEST(Lunaciones, EclipseMarksOnlyNewAndFullMoonsBelowTheLimit) {
    // The limit is 1.2 degrees on either side of the ecliptic and is itself outside: 1.19 marks an
    // eclipse, 1.2 does not.
    for (auto [latitud, marca] : {std::pair{1.19, true}, {-1.19, true}, {1.2, false}, {-1.2, false}}) {
        Cielo c;
        c.latitud = latitud;
        const ListaFases l = lista_fases(1, 1, 2015, c.evalua());
        ASSERT_EQ(l.lineas.size(), 49u);
        for (const auto& f : l.lineas) EXPECT_EQ(f.eclipse, marca && (f.fase == 0 || f.fase == 2)) << latitud;
    }
}

TEST(Lunaciones, ASearchThatNeverConvergesEndsTheListWithAMessage) {
    int llamadas = 0;
    // The Moon always 30 degrees short of the Sun, wherever the search goes.
    const EvaluaFase nunca = [&](double, double, double, double) {
        ++llamadas;
        return Evaluacion{100, 70, 0};
    };
    const ListaFases l = lista_fases(1, 1, 2015, nunca);
    EXPECT_TRUE(l.lineas.empty());
    // The count is for the whole list: the first new moon uses up the cap, and no search for a
    // later phase is begun.
    EXPECT_EQ(llamadas, 500);
    EXPECT_NE(l.error.find("NEW"), std::string::npos);
    EXPECT_NE(l.error.find("was not found"), std::string::npos);
}

TEST(Lunaciones, TheEngineFindsTheEclipseOfMarch2015) {
    // The new moon nearest to 1 March is the one in February, so the eclipse is not the first line
    // and has to be looked for among the others.
    const ListaFases l = lista_fases(1, 3, 2015, evaluacion_motor);
    ASSERT_EQ(l.lineas.size(), 49u);
    EXPECT_EQ(l.lineas.front().fase, 0);
    EXPECT_EQ(l.lineas.back().fase, 0);
    // Stays false when no line matches 20 March, so the last check also fails if that new moon is
    // missing.
    bool eclipse = false;
    for (const auto& f : l.lineas)
        if (f.fase == 0 && f.momento.d == 20 && f.momento.m == 3) {
            eclipse = f.eclipse;
            EXPECT_NEAR(f.momento.h + f.momento.n / 60, 9.6, 0.2);  // 9:36 UT
        }
    EXPECT_TRUE(eclipse);
}

TEST(Lunaciones, TableColumnsOnScreenAndPaper) {
    auto& a = settings::ajustes_fuentes();
    // The font settings are shared by the whole program, so a copy is kept and put back at the
    // end. The checks in between are all EXPECT, which let the test run on to that point after a
    // failure.
    const settings::AjustesFuentes guardado = a;
    a.fuente_texto = "Texto";
    a.fuente_simbolos = "Simbolos";
    for (int i = 1; i <= 12; ++i) engine::motor().cuspides_natal[i] = 30.0 * (i - 1);
    for (bool papel : {false, true}) {
        platform::RecordingSurface s{1200, 800, 15};
        if (papel) s.set_scale_mode(platform::ScaleMode::Twips);
        s.set_font_size(papel ? 9 : 8.25);
        lunacion(s, papel, "01/03/2015G");
        const auto t = s.of_kind(platform::Primitive::Kind::Text);
        // Measured after drawing, in the font the table has left set, because the columns below
        // are expected as multiples of this width.
        const double w = s.average_char_width();
        int lineas = 0;
        for (const auto& p : t) {
            for (const char* fase : {"NEW", "CRESCENT", "FULL", "WANING"})
                if (p.text == fase) {
                    ++lineas;
                    EXPECT_DOUBLE_EQ(p.x1, papel ? 250 : 0);
                }
            if (p.text == "Solar Eclipse") {
                EXPECT_NEAR(p.x1, (papel ? 61 : 66) * w, 1e-9);
            }
            // \xB0 is the degree sign as a single byte, which picks out the position texts. Their
            // column is 46 widths on screen and 44 on paper.
            if (p.text.find('\xB0') != std::string::npos) {
                EXPECT_NEAR(p.x1, (papel ? 44 : 46) * w, 1e-9);
            }
        }
        EXPECT_EQ(lineas, 49) << papel;
        // Without this the texts of the full list would still be in the log and the check for an
        // empty page would fail.
        s.log.clear();
        lunacion(s, papel, "");  // no date typed: no list
        EXPECT_TRUE(s.of_kind(platform::Primitive::Kind::Text).empty());
    }
    a = guardado;
}

} // namespace
} // namespace vt::tables

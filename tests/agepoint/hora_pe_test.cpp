// The birth-time shift of the age-point windows and the cusps of the
// shifted moment; the date panel's steps.
#include <gtest/gtest.h>

#include "agepoint/edad.hpp"
#include "agepoint/hora_pe.hpp"
#include "app/calculo.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/sujeto.hpp"

#include <cmath>
#include <limits>

namespace vt::agepoint {
namespace {

// Each row shifts a moment by a signed number of minutes and checks that the carry runs through
// hour, day, month and year. The last row works out as 1e6 = 694 * 1440 + 640: 10 h 40 min back
// from 10:00 on 1 January 2000 is 23:20 on 31 December 1999, and 694 days before that is 5
// February 1998.
TEST(HoraPe, AcarreosCompletos) {
    struct Caso {
        MomentoPe desde;
        double minutos;
        MomentoPe hasta;
    } casos[] = {
        {{1, 1, 2000, 0, 0}, -1, {31, 12, 1999, 23, 59}},
        {{31, 12, 1999, 23, 59}, 1, {1, 1, 2000, 0, 0}},
        {{31, 12, 1999, 23, 59.5}, 1, {1, 1, 2000, 0, 0.5}},
        {{1, 3, 2024, 0, 0}, -1, {29, 2, 2024, 23, 59}},  // the leap year's own February
        {{1, 3, 1900, 0, 0}, -1, {28, 2, 1900, 23, 59}},
        {{1, 3, 2100, 0, 0}, -1, {28, 2, 2100, 23, 59}},
        {{1, 1, 2000, 10, 30}, 90, {1, 1, 2000, 12, 0}},
        {{1, 1, 2000, 10, 30}, -90, {1, 1, 2000, 9, 0}},
        {{15, 6, 1990, 10, 45}, 90, {15, 6, 1990, 12, 15}},
        {{15, 6, 1990, 0, 30}, -90, {14, 6, 1990, 23, 0}},  // the day before
        {{28, 2, 1900, 23, 59}, 1, {1, 3, 1900, 0, 0}},     // 1900 is no leap year
        {{1, 1, 2000, 10, 30}, 1.5, {1, 1, 2000, 10, 31.5}},
        {{28, 2, 2000, 23, 0}, 120, {29, 2, 2000, 1, 0}},   // a leap year
        {{28, 2, 1999, 23, 0}, 120, {1, 3, 1999, 1, 0}},
        {{1, 1, 2000, 10, 0}, 3000, {3, 1, 2000, 12, 0}},   // beyond a day: hours stay 0..23
        {{1, 1, 2000, 10, 0}, -1e6, {5, 2, 1998, 23, 20}},
    };
    for (const auto& k : casos) {
        MomentoPe m = k.desde;
        ASSERT_TRUE(desplaza_minutos(m, k.minutos)) << k.minutos;
        EXPECT_EQ(m.dia, k.hasta.dia) << k.minutos;
        EXPECT_EQ(m.mes, k.hasta.mes) << k.minutos;
        EXPECT_EQ(m.anio, k.hasta.anio) << k.minutos;
        EXPECT_EQ(m.hora, k.hasta.hora) << k.minutos;
        // Only the minute has a fraction, which holds the seconds, so it alone gets a tolerance;
        // the other fields must match exactly.
        EXPECT_NEAR(m.minuto, k.hasta.minuto, 1e-9) << k.minutos;
    }
    const double inf = std::numeric_limits<double>::infinity();
    // Shifts that are not finite or are too large must be refused. The table's -1e6 is still
    // accepted, while 1e6 + 1 is not.
    for (double n : {1e300, inf, -inf, std::nan(""), 1e6 + 1}) {
        MomentoPe m{1, 1, 2000, 10, 30};
        EXPECT_FALSE(desplaza_minutos(m, n)) << n;
        // A refused shift leaves the time of the moment as it was.
        EXPECT_EQ(m.hora, 10);
        EXPECT_EQ(m.minuto, 30);
    }
}

TEST(HoraPe, PasosDelPanelDeFechas) {
    struct Caso {
        Fecha desde;
        double paso;
        Fecha hasta;
    } casos[] = {
        {{28, 2, 2024}, 1, {29, 2, 2024}}, {{28, 2, 2023}, 1, {1, 3, 2023}},
        {{31, 1, 2023}, 30, {2, 3, 2023}}, {{31, 1, 2024}, 30, {1, 3, 2024}},
        {{1, 3, 2023}, 365, {29, 2, 2024}}, {{1, 3, 2024}, -7, {23, 2, 2024}},
    };
    // The step is the difference of the last two arguments, so 500 is just a common base that
    // cancels out. From 1 March 2023, 365 days reach 29 February 2024, because the leap day lies
    // in between.
    for (const auto& k : casos) EXPECT_EQ(fecha_progresion(k.desde, 500 + k.paso, 500), k.hasta) << k.paso;
}

TEST(HoraPe, MomentoUniversalDeUnaCopia) {
    std::string fecha = "31/12/1999G", hora = "22:00:30", gmt = "+05:00";
    // The offset is added to the clock time: 22:00:30 plus 5 hours is 03:00:30 on the next day,
    // which also turns the year. The 30 seconds become 0.5 of a minute.
    const MomentoPe m = momento_universal(fecha, hora, gmt);
    // The date rolls over only in the result; the caller's strings must keep their text.
    EXPECT_EQ(fecha, "31/12/1999G");
    EXPECT_EQ(gmt, "+05:00");
    EXPECT_EQ(m.dia, 1);
    EXPECT_EQ(m.mes, 1);
    EXPECT_EQ(m.anio, 2000);
    EXPECT_EQ(m.hora, 3);
    EXPECT_DOUBLE_EQ(m.minuto, 0.5);
    EXPECT_EQ(m.letra, 'G');
}

TEST(HoraPe, MasUnoMenosUnoDevuelveLasCuspidesDelRegistro) {
    // The engine is shared state: the house system and zodiac set here serve both the reference
    // calculation and the requests below.
    auto& motor = engine::motor();
    motor.sistema_casas = vt::engine::SistemaCasas::koch;
    motor.zodiaco = vt::engine::Zodiaco::tropical;
    const std::string lat = " 47.22.00 N", lon = "008.33.00 E";
    for (std::string fecha : {"12/06/1975G", "03/04/1700J", "20/01/1500J"}) {
        std::string hora = "14:37:20", gmt = "-01:00", fu, hu;
        const MomentoPe m0 = momento_universal(fecha, hora, gmt);
        std::string f = fecha, h = hora, z = gmt;
        engine::hora_universal(f, h, z, fu, hu);
        app::calcula_momento(fu, hu, lat, lon);  // as the calculation window computes the record
        // The reference cusps are copied out before the shifted moments are calculated, so later
        // work in the engine cannot alter them. Slot 0 is unused.
        double registro[13];
        for (int i = 1; i <= 12; ++i) registro[i] = app::cuspide_en_circulo(motor.cuspides_calculadas[i]);

        MomentoPe m = m0;
        ASSERT_TRUE(desplaza_minutos(m, 1));
        const engine::Carta c_mas = cuspides_momento({m, lat, lon, motor.sistema_casas, motor.zodiaco});
        const double* mas = c_mas.cuspides;
        // Applied to the already shifted moment, this leads back to the start: minute 37.33 goes
        // to 38.33 and returns.
        ASSERT_TRUE(desplaza_minutos(m, -1));
        const engine::Carta c_vuelta = cuspides_momento({m, lat, lon, motor.sistema_casas, motor.zodiaco});
        const double* vuelta = c_vuelta.cuspides;
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(vuelta[i], registro[i], 1e-6) << fecha << " cusp " << i;
            EXPECT_GE(vuelta[i], 0);
            EXPECT_LE(vuelta[i], 360);
        }
        // A minute moves the Midheaven by about a quarter of a degree.
        EXPECT_GT(std::fabs(mas[10] - vuelta[10]), 0.1) << fecha;
        // The two bounds also show that the shift reaches the cusps; a calculation that ignored it
        // would still pass the round trip above.
        EXPECT_LT(std::fabs(mas[10] - vuelta[10]), 0.5) << fecha;
    }
}

} // namespace
} // namespace vt::agepoint

/*
 * Checks the text and calendar helpers with fixed values, then follows a client's radix through
 * arranca_N and the techniques to the record on disk. The fixture tests compare charts returned as
 * values with the shared engine tables. arranca_N alone must leave those tables as they were,
 * while a technique run through the hooks must fill them and write the record.
 */
#include "engine/estado.hpp"
#include "forecast/carta_tecnica.hpp"
#include "forecast/tecnicas.hpp"

#include "app/calculo.hpp"
#include "app/registro.hpp"
#include "data/ganchos_tecnicas.hpp"
#include "forecast/entorno.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace vt::forecast {
namespace {

using prueba::Entorno;

TEST(FormaTextos, DatesKeepTheirPartsAndTheYearItsSign) {
    struct Caso { double d, m, y; const char* texto; } casos[] = {
        {5, 3, 1998, " 5/ 3/1998"}, {15, 10, 2001, "15/10/2001"}, {1, 1, 998, " 1/ 1/998"},
        {1, 1, -5, " 1/ 1/-5"},
    };
    for (const auto& c : casos) EXPECT_EQ(forma_fecha(c.d, c.m, c.y), c.texto) << c.texto;
}

TEST(FormaTextos, TimesCountWholeSecondsOfExactInputs) {
    struct Caso { double h; const char* hora; const char* grados; } casos[] = {
        {9.5, " 9:30: 0", " 9 30' 0"},
        {10.1, "10: 6: 0", "10  6' 0"},
        {13 + 17.0 / 60 + 5.0 / 3600, "13:17: 5", "13 17' 5"},
        {13 - 0.5 / 3600, "12:59:59", "12 59'59"},
    };
    // The last row is 12:59:59.5: the half second is dropped, so the text must not round up to
    // 13:00:00. For 10.1, which a double holds only approximately, the time must not slip to
    // 10:05:59.
    for (const auto& c : casos) {
        EXPECT_EQ(forma_hora(c.h), c.hora) << c.h;
        EXPECT_EQ(app::texto_grados(c.h), c.grados) << c.h;
    }
}

TEST(FormaTextos, FebruaryByTheGregorianRule) {
    // 1900 divides by 100 but not by 400, so its February has 28 days. 1500 gets 28 as well,
    // though it was a leap year in the Julian calendar.
    for (auto [anio, febrero] : {std::pair{2000, 29}, {1996, 29}, {1900, 28}, {1999, 28}, {1500, 28}}) {
        dia_mes(anio);
        EXPECT_EQ(engine::fechas().dias_mes_anio[2], febrero) << anio;
        EXPECT_EQ(dias_del_mes(2, anio), febrero) << anio;
    }
}

TEST(FormaTextos, CuspsComeIntoTheCircleOnce) {
    EXPECT_DOUBLE_EQ(app::cuspide_en_circulo(361.5), 1.5);
    EXPECT_DOUBLE_EQ(app::cuspide_en_circulo(-0.5), 359.5);
    // Exactly 360 stays 360 and does not become 0, so readers of a cusp must accept that value.
    EXPECT_DOUBLE_EQ(app::cuspide_en_circulo(360), 360);
}

class ArrancaN : public Entorno {
protected:
    static FormaCarta forma() { return entrada_actual(opciones()).forma; }
};

TEST_F(ArrancaN, ComputesWithoutTouchingTheEngineState) {
    cliente();
    // A copy and not a reference, since the memcmp calls below need the bytes as they were before
    // arranca_N ran.
    const engine::EstadoMotor antes = engine::motor();
    std::string fecha = "17/ 3/1987";
    const CartaTecnica c = arranca_N(forma(), fecha, " 8:15:00", " 48.13.00 N", "016.22.00 E");
    EXPECT_EQ(std::memcmp(&antes.posiciones, &engine::motor().posiciones, sizeof antes.posiciones), 0);
    EXPECT_EQ(std::memcmp(&antes.cuspides_calculadas, &engine::motor().cuspides_calculadas,
                          sizeof antes.cuspides_calculadas), 0);
    // The same moment as the radix: the same chart.
    for (int i = 1; i <= 19; ++i) EXPECT_DOUBLE_EQ(c.posiciones[i][1], antes.posiciones_natal[i][1]) << i;
    for (int i = 1; i <= 12; ++i) {
        EXPECT_DOUBLE_EQ(c.cuspides[i], antes.cuspides_natal[i]) << i;
        EXPECT_GE(c.cuspides[i], 0);
        EXPECT_LE(c.cuspides[i], 360);
    }
    EXPECT_DOUBLE_EQ(c.posiciones[15][3], antes.posiciones_natal[15][3]);  // the MC's own motion
}

TEST_F(ArrancaN, GregorianDateBeforeTheReformIsComputedJulian) {
    std::string g = "15/10/1500G";
    const CartaTecnica a = arranca_N(forma(), g, "12:00:00", " 48.13.00 N", "016.22.00 E");
    // arranca_N rewrites its date argument: the calendars differ by ten days in October 1500, so
    // Gregorian 15 October becomes Julian 5 October and the G goes.
    EXPECT_EQ(g, " 5/10/1500");
    std::string j = g;
    const CartaTecnica b = arranca_N(forma(), j, "12:00:00", " 48.13.00 N", "016.22.00 E");
    EXPECT_DOUBLE_EQ(a.posiciones[1][1], b.posiciones[1][1]);

    // 15/10/1582 is the first Gregorian day, so it is not before the reform, and a J date is
    // Julian already; both texts must come back untouched.
    for (const char* sin_cambio : {"15/10/1582G", "15/10/1500J"}) {
        std::string f = sin_cambio;
        arranca_N(forma(), f, "12:00:00", " 48.13.00 N", "016.22.00 E");
        EXPECT_EQ(f, sin_cambio);
    }
}

TEST_F(ArrancaN, FailedTechniqueLeavesTheOldRecordAndReportsWhy) {
    cliente();
    app::copia_radix();
    const std::string antes = datos();
    // A NaN longitude gives the search nothing to match, so it must fail. It is set only after the
    // record that has to survive was read.
    engine::motor().posiciones_natal[1][1] = std::nan("");
    const data::ResultadoTecnica r = solar(opciones(), 10);
    EXPECT_FALSE(r.hecho);
    EXPECT_EQ(r.motivo, "no solar return found");
    EXPECT_EQ(datos(), antes);
}

TEST_F(ArrancaN, HooksRunTheTechniquesAndWriteTheRecord) {
    cliente();
    instala_ganchos_tecnicas();
    auto& g = data::ganchos_tecnicas();
    const data::ResultadoTecnica r = g.solar(opciones(), 3);
    ASSERT_TRUE(r.hecho) << r.motivo;
    EXPECT_EQ(datos().substr(0, 18), "RSD(3) HUBER BRUNO");
    // The shared tables hold the chart written, where the windows read it.
    EXPECT_NEAR(std::fabs(engine::motor().posiciones[1][1]),
                std::fabs(engine::motor().posiciones_natal[1][1]), 0.001);
    EXPECT_TRUE(g.lunar && g.revolucion && g.secundarias && g.dire && g.diaria && g.horaria);
}

} // namespace
} // namespace vt::forecast

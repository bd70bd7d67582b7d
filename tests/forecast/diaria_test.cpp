/*
 * Tests the daily chart and the horary chart, from the small time helpers up to the written
 * record. A request's date, clock time, offset and place go through Entorno::diaria_de into the
 * calculation, which returns a chart; the _escrita functions take the raw request and also write
 * the record. Offsets are added to clock time to reach universal time, so zones east of Greenwich
 * are negative here. The horary tests build on one another: planetary hours depend on sunrise,
 * which comes from a scan over the Sun's position.
 */
#include "forecast/diaria.hpp"

#include "app/estado.hpp"
#include "charts/estado.hpp"
#include "engine/estado.hpp"
#include "forecast/entorno.hpp"
#include "settings/estado_perfil.hpp"

#include <gtest/gtest.h>

namespace vt::forecast {
namespace {

using prueba::Entorno;

class Diaria : public Entorno {
protected:
    CartaTecnica diaria_de(const std::string& fecha, const std::string& interes) {
        // The qualified name is needed because this two-argument helper hides the base class's
        // function of the same name.
        return calcula_diaria(Entorno::diaria_de(fecha, interes, "+01:00"));
    }
};

TEST_F(Diaria, CastAtTheBirthClockTimeAndTheDayBeforeWhenInterestIsEarlier) {
    cliente("17/03/1987G", "10:00:00", "+01:00");
    // The birth at 10:00 with +01:00 gives 11:00:00 in each row. An interest time of 11:00 or
    // 12:00 keeps the date, while 09:00 takes the day before, across month and year ends too:
    // 01/01/1998 becomes 31/12/1997.
    struct Caso { const char* fecha; const char* interes; const char* dia; } casos[] = {
        {"05/03/1998G", "12:00:00", " 5/ 3/1998G"},
        {"05/03/1998G", "11:00:00", " 5/ 3/1998G"},
        {"05/03/1998G", "09:00:00", " 4/ 3/1998G"},
        {"01/03/2000G", "09:00:00", "29/ 2/2000G"},  // the leap year's own February
        {"01/03/1999G", "09:00:00", "28/ 2/1999G"},
        {"01/01/1998G", "09:00:00", "31/12/1997G"},
    };
    for (const auto& c : casos) {
        const CartaTecnica d = diaria_de(c.fecha, c.interes);
        EXPECT_EQ(d.fecha, c.dia) << c.fecha << " " << c.interes;
        EXPECT_EQ(d.hora, "11:00:00");
        EXPECT_EQ(d.nombre, std::string("D(") + c.dia + ") HUBER BRUNO");
        EXPECT_EQ(d.rotulo, engine::sujeto().rotulo_natal);
    }
}

TEST_F(Diaria, PlaceByRelocationOrRadixUnlessEventAnalysisIsOn) {
    cliente("17/03/1987G", "10:00:00", "+01:00");
    app::app().lat_local = " 40.24.00 N";
    app::app().lon_local = "003.41.00 W";
    opciones().relocacion = true;
    const CartaTecnica r = calcula_diaria(Entorno::diaria_de("05/03/1998G", "12:00:00", "+01:00"));
    EXPECT_EQ(r.lat, " 40.24.00 N");
    EXPECT_EQ(r.lon, "003.41.00 W");

    // Relocation is still switched on here, so this also checks the precedence: with event
    // analysis the request's own place replaces the local one.
    settings::ajustes_perfil().analisis_eventos = true;
    const CartaTecnica e =
        calcula_diaria(Entorno::diaria_de("05/03/1998G", "12:00:00", "+01:00", " 51.30.00 N", "000.07.00 W"));
    EXPECT_EQ(e.lat, " 51.30.00 N");
}

TEST_F(Diaria, WrittenAsTheOnlyRecord) {
    cliente("17/03/1987G", "10:00:00", "+01:00");
    ASSERT_TRUE(diaria_escrita(opciones(), {"05/03/1998G", "12:00:00", "+01:00", "", ""}).hecho);
    const std::string d = datos();
    EXPECT_EQ(d.substr(0, 28), "D( 5/ 3/1998G) HUBER BRUNO  ");
    // Fixed columns without separators: year 1998, month and day padded to two characters, then
    // 11:00:00 as 110000.
    EXPECT_EQ(d.substr(35, 14), "1998 3 5110000");
    // The first line break is also the last character, so the file holds exactly one record.
    EXPECT_EQ(d.find('\n'), d.size() - 1);
}

TEST(Horaria, PlanetaryHoursAndTheirRulers) {
    double h[25];
    // The entries are clock times, with sunrise at index 7. From 6:00 to h[13] at 13:00 there are
    // six steps of 70 minutes, so h[12] is 11:50 and noon falls in hour 12.
    horas_planetarias(6.0, h);
    EXPECT_DOUBLE_EQ(h[7], 6.0);
    EXPECT_NEAR(h[12], 11 + 50.0 / 60, 1e-12);
    EXPECT_NEAR(h[13], 13.0, 1e-12);
    EXPECT_EQ(hora_planetaria(12.0, h), 12);
    EXPECT_EQ(regente_hora(1, 12), 5);  // Sunday, sixth hour after sunrise
    EXPECT_EQ(texto_regente(5), 838);
    EXPECT_EQ(regente_hora(1, 7), 1);   // the day's own planet rises with the Sun
    // Before 01:00 and from H(24): the 24th hour.
    EXPECT_EQ(hora_planetaria(0.5, h), 24);
    EXPECT_EQ(hora_planetaria(h[24], h), 24);
    // Thursday, hours 20 to 24: Saturn, Jupiter, Mars, Sun, Venus.
    const int jueves[5] = {0, 5, 3, 1, 6};
    // Rulers repeat every seven hours. Thursday's hour 7 belongs to Jupiter, so hour 21, fourteen
    // later, is Jupiter again and hour 20 is Saturn, the one before it.
    for (int i = 20; i <= 24; ++i) EXPECT_EQ(regente_hora(5, i), jueves[i - 20]) << i;
}

TEST(Horaria, WeekdaysZonesAndPaddedTexts) {
    // Weekday codes run from 0 for Saturday and are also the codes of the planets ruling those
    // days: 1 January 1800 was a Wednesday, code 4, and texto_regente turns that into Mercury's
    // text.
    EXPECT_EQ(codigo_dia(30, 12, 1899), 0);
    EXPECT_EQ(codigo_dia(1, 1, 1800), 4);
    EXPECT_EQ(texto_regente(codigo_dia(1, 1, 1800)), 835);
    EXPECT_EQ(codigo_dia(21, 6, 2020), 1);  // a Sunday
    // The sign covers the minutes too: -05:30 is -5.5, not -4.5.
    EXPECT_DOUBLE_EQ(zona_horas("-05:30"), -5.5);
    EXPECT_DOUBLE_EQ(zona_horas("+01:00"), 1.0);
    EXPECT_EQ(rellena("12345678", 20), "12345678            ");
    const struct {
        double horizonte, sol;
        bool para;
    } cruces[] = {{10.0, 10.04, true}, {10.0, 10.05, false}, {0.02, 359.99, false}, {359.99, 359.97, true}};
    // A gap of 0.04 degrees counts and 0.05 does not. The gap is not taken round the circle: 0.02
    // and 359.99 do not match.
    for (const auto& c : cruces) EXPECT_EQ(en_horizonte(c.horizonte, c.sol), c.para) << c.horizonte << " " << c.sol;
    const std::string largo(25, 'x');
    EXPECT_EQ(rellena(largo, 20), largo);
}

class HorariaCarta : public Entorno {};

TEST_F(HorariaCarta, SunriseAndSunsetAlikeInBothZodiacs) {
    // Vienna at midsummer, summer time: the Sun's centre on the horizon,
    // without refraction, near 5:00 and 20:52.
    const SalidaPuesta t = salida_puesta(21, 6, 2020, -2, " 48.13.00 N", "016.22.00 E");
    EXPECT_NEAR(t.salida, 5.0, 0.05);
    EXPECT_NEAR(t.puesta, 20.87, 0.05);
    engine::motor().zodiaco = vt::engine::Zodiaco::sideral;
    const SalidaPuesta s = salida_puesta(21, 6, 2020, -2, " 48.13.00 N", "016.22.00 E");
    // Exact equality is meant: the zodiac setting must not enter the result at all, and it must
    // still be sideral after the call.
    EXPECT_EQ(s.salida, t.salida);
    EXPECT_EQ(s.puesta, t.puesta);
    EXPECT_EQ(engine::motor().zodiaco, vt::engine::Zodiaco::sideral);
}

TEST_F(HorariaCarta, PolarNightRunsBothScansToTheirEnds) {
    const SalidaPuesta p = salida_puesta(21, 12, 2020, -1, " 80.00.00 N", "016.00.00 E");
    EXPECT_NEAR(p.salida, 14.001, 1e-9);
    EXPECT_NEAR(p.puesta, 24.001, 1e-9);
    // The counts fit steps of 0.001 hour: 3 to 14 inclusive makes 11001 trials and 12 to 24 makes
    // 12001. A scan that finds nothing leaves its time one step past the end.
    EXPECT_EQ(p.horas_probadas, 11001 + 12001);
}

TEST_F(HorariaCarta, ChartInUniversalTimeWithItsFourLines) {
    cliente();
    const Horaria h = calcula_horaria(diaria_de("21/06/2020G", "12:00:00", "-02:00"));
    EXPECT_EQ(h.carta.fecha, "21/ 6/2020G");
    EXPECT_EQ(h.carta.hora, "10:00:00");
    EXPECT_EQ(h.carta.lat, engine::sujeto().lat_cli);
    ASSERT_TRUE(horaria_escrita(opciones(), {"21/06/2020G", "12:00:00", "-02:00", "", ""}).hecho);
    EXPECT_EQ(datos().substr(0, 26), "H(21/ 6/2020G) HUBER BRUNO");
    const auto& l = charts::ventanas_carta().lineas_entra_sale;
    EXPECT_EQ(l[1].substr(0, 27), "Sunrise     (local time) : ");
    // The geometric rising and setting, near 5:00 and 20:52 summer time.
    EXPECT_EQ(l[1].substr(27, 4), " 5  ");
    // Only the tens of the minutes are fixed, so a setting from 20:50 to 20:59 passes.
    EXPECT_EQ(l[2].substr(0, 31), "Sunset      (local time) : 20 5");
    EXPECT_EQ(l[3], "Ruler of the day     : Sun");
    // Noon lies in the sixth day hour after a sunrise near 4:54: Jupiter.
    EXPECT_EQ(l[4], "Ruler of the hour    : Jupiter");
}

} // namespace
} // namespace vt::forecast

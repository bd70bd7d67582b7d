/*
 * Tests secondary progressions, solar and Naibod arcs, and primary directions. A birth and a
 * target date give a count of days, the count gives an arc, and the arc moves the radix forward
 * for the direct chart and backward for the converse one. Primary directions also pass through the
 * speculum, which can refuse a latitude and then reports why. Most expected values are worked by
 * hand or from the natal tables, so the radix must be computed before any directed chart is asked
 * for.
 */
#include "forecast/direcciones.hpp"

#include "engine/angulos.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/tiempo.hpp"
#include "forecast/entorno.hpp"
#include "settings/estado_perfil.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::forecast {
namespace {

using prueba::Entorno;

class Secundarias : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        // With a noon birth and a zero offset, clock time equals universal time, so the expected
        // dates and hours show the progression alone.
        cliente("01/01/1990G", "12:00:00", "+00:00");
    }
};

TEST_F(Secundarias, ADayForAYearProgressesFromTheUniversalBirth) {
    const FormasDirigidas f = secundarias_formas(secundarias_de(0));
    EXPECT_EQ(f.dias, 10957);
    // 10957 days divided by a year of 365.2422 days give 29.99927. As days after birth that is 30
    // days less about 63 seconds: 31 January at 11:58:57 forward, 2 December at 12:01:02 backward,
    // with fractions of a second dropped.
    EXPECT_NEAR(f.arco, 29.99927, 0.000005);
    EXPECT_EQ(f.directa.fecha, "31/ 1/1990");
    EXPECT_EQ(f.directa.hora, "11 58'57");
    EXPECT_EQ(f.directa.nombre, "DFY (01/01/2020)-D HUBER BRUNO");
    EXPECT_EQ(f.conversa.nombre, "DFY (01/01/2020)-C HUBER BRUNO");
    EXPECT_EQ(f.conversa.fecha, " 2/12/1989");
    EXPECT_EQ(f.conversa.hora, "12  1' 2");

    const FormasDirigidas r = secundarias_formas(secundarias_de(0, "01/01/1990"));
    EXPECT_EQ(r.directa.fecha, " 1/ 1/1990");
    EXPECT_EQ(r.directa.hora, "12  0' 0");
}

TEST_F(Secundarias, ArcsCountWholeDays) {
    const FormasDirigidas solar = secundarias_formas(secundarias_de(1));
    const FormasDirigidas naibod = secundarias_formas(secundarias_de(2));
    EXPECT_NEAR(solar.arco, 29.99927, 0.000005);
    // The Naibod arc is the same count of years at about 0.98565 degrees each: 29.99927 x 0.98565
    // gives 29.5687.
    EXPECT_NEAR(naibod.arco, 29.56870, 0.000005);
    EXPECT_EQ(solar.directa.nombre, "Solar ARC(01/01/2020)-D HUBER BRUNO");
    EXPECT_EQ(naibod.conversa.nombre, "Naibod ARC (01/01/2020)-C HUBER BRUNO");
    // An arc moves positions and not the moment, so the chart keeps the birth time, in the colon
    // form that progressed charts do not use.
    EXPECT_EQ(solar.directa.hora, "12:00:00");
    const auto& m = engine::motor();
    for (int i = 1; i <= 12; ++i) {
        double esperada = std::fmod(m.cuspides_natal[i] + solar.arco, 360.0);
        EXPECT_NEAR(solar.directa.cuspides[i], esperada, 1e-9) << i;
    }
    const FormasDirigidas cero = secundarias_formas(secundarias_de(2, "01/01/1990"));
    EXPECT_EQ(cero.arco, 0);
    for (int i = 1; i <= 19; ++i)
        EXPECT_DOUBLE_EQ(cero.directa.posiciones[i][1], m.posiciones_natal[i][1]) << i;
}

TEST_F(Secundarias, ConverseArcWrapsAndKeepsTheRetrogradeMark) {
    auto& m = engine::motor();
    // A negative longitude marks retrograde motion, and its size is the position. With an arc near
    // 30, the converse place is 10 - 30 + 360 = 340, and the minus sign is put back after the
    // wrap; adding the arc to the signed value would move the body the wrong way.
    m.posiciones_natal[3][1] = -10;
    m.posiciones_natal[4][1] = 10;
    const FormasDirigidas f = secundarias_formas(secundarias_de(1));
    EXPECT_NEAR(f.conversa.posiciones[3][1], -(370 - f.arco), 1e-9);
    EXPECT_NEAR(f.conversa.posiciones[4][1], 370 - f.arco, 1e-9);
    EXPECT_NEAR(f.directa.posiciones[3][1], -(10 + f.arco), 1e-9);
    // Set before secundarias_de() is called, because that helper reads the options at the moment
    // of the call.
    opciones().conversa = true;
    EXPECT_EQ(calcula_secundarias(secundarias_de(1)).carta.nombre, "Solar ARC(01/01/2020)-C HUBER BRUNO");
}

// Right ascension and declination of body k at index k - 1.
struct Cuerpo { double ar, dec; };

// Bodies not given get declination 0. Their semiarc is then 90 degrees at these latitudes, so they
// cannot cause the refusal that circumpolar bodies do.
Speculum especulo_de(double latitud, double ramc, std::initializer_list<Cuerpo> cuerpos) {
    double ar[61] = {}, dec[61] = {};
    int i = 0;
    for (const auto& c : cuerpos) {
        ar[i] = c.ar;
        dec[i] = c.dec;
        ++i;
    }
    for (; i < 12; ++i) ar[i] = 100 + 10 * i;  // harmless fillers
    return speculum(latitud, ramc, ar, dec, settings::ajustes_textos().textos);
}

TEST(SpeculumTabla, WorkedValuesAt50NorthRamc100) {
    // Body 1 traced: MD is 130 - 100 = 30, the semiarc is 90 + asin(tan 20 x tan 50) = 115.7066,
    // the pole's tangent is tan 50 x 30 / 115.7066 = 0.308994, and the oblique ascension is 130 -
    // asin(0.308994 x tan 20) = 123.5426. Body 2 lies below the horizon, so its distance is taken
    // from the lower meridian at 280, again 30.
    const Speculum s = especulo_de(50.0, 100, {{130, 20}, {250, -10}, {5, 20}});
    ASSERT_TRUE(s.ok()) << s.motivo;
    struct Caso { double h, md, sa, t, oa; } casos[] = {
        {51.7301, 30, 115.7066, 0.308994, 123.5426},
        {-42.9403, 30, 102.1305, 0.350068, 253.5389},
        {12.0848, 95, 115.7066, 0.978480, 25.8632},
    };
    for (int k = 1; k <= 3; ++k) {
        const auto& f = s.filas[k];
        const auto& c = casos[k - 1];
        EXPECT_NEAR(f.altura, c.h, 5e-5) << k;
        EXPECT_NEAR(f.distancia_meridiano, c.md, 1e-9) << k;
        EXPECT_NEAR(f.semiarco, c.sa, 5e-5) << k;
        EXPECT_NEAR(f.tangente_polo, c.t, 5e-7) << k;
        EXPECT_NEAR(f.ascension_oblicua, c.oa, 5e-5) << k;
    }
    EXPECT_NEAR(s.filas[1].polo, 17.1708, 5e-5);
    EXPECT_TRUE(s.filas[1].oriental);
    EXPECT_FALSE(s.filas[3].oriental);  // oblique descension
}

TEST(SpeculumTabla, SouthernMeridianAndCircumpolarBodies) {
    const Speculum sur = especulo_de(-50.0, 100, {{130, 20}});
    ASSERT_TRUE(sur.ok());
    EXPECT_LT(sur.filas[1].tangente_polo, 0);
    EXPECT_LT(sur.filas[1].polo, 0);

    // On the upper meridian above the horizon: MD 0, whatever the body before.
    const Speculum m = especulo_de(50.0, 100, {{130, 20}, {100, 10}});
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.filas[2].distancia_meridiano, 0);
    EXPECT_EQ(m.filas[2].tangente_polo, 0);

    // tan 70 x tan 25 is about 1.28, above 1, so the body never crosses the horizon and has no
    // semiarc.
    const Speculum polar = especulo_de(70.0, 100, {{250, 25}});
    EXPECT_EQ(polar.motivo, "primary directions are not possible for Sun at this latitude");
}

class Primarias : public Entorno {};

TEST_F(Primarias, ArcAndTheDateReform) {
    // With a birth day of 0, dividing by the daily rate gives back the Julian day of the target
    // date. 4 and 15 October 1582 must come out as consecutive days.
    EXPECT_NEAR(arco_naibod(0, "15/10/1582") / 0.00269861, 2299160.5, 1e-6);
    EXPECT_NEAR(arco_naibod(0, "04/10/1582") / 0.00269861, 2299159.5, 1e-6);
    const double je = engine::dia_juliano_0h(1, 1, 2000);
    EXPECT_NEAR(arco_naibod(je - 3652, "01/01/2000"), 9.85532372, 1e-8);
}

TEST_F(Primarias, ZeroArcGivesTheRadixAxesAndCuspsFaceTheirOpposites) {
    cliente();
    const Direcciones d = direcciones(direcciones_de("17/03/1987"));
    ASSERT_TRUE(d.ok()) << d.motivo;
    EXPECT_EQ(d.arco, 0);
    const auto& m = engine::motor();
    EXPECT_NEAR(d.directa.cuspides[10], m.cuspides_natal[10], 1.0 / 3600);
    EXPECT_NEAR(d.directa.cuspides[1], m.cuspides_natal[1], 1.0 / 3600);
    EXPECT_NEAR(d.directa.posiciones[15][1], m.cuspides_natal[10], 1.0 / 3600);
    for (int c = 1; c <= 6; ++c) {
        // Pairs cusps 1 to 3 with 7 to 9, and 10 to 12 with 4 to 6; for c = 4, cusp 10 plus 180
        // must equal cusp 4.
        double o = d.directa.cuspides[c <= 3 ? c : c + 6] + 180;
        if (o > 360) o -= 360;
        EXPECT_DOUBLE_EQ(d.directa.cuspides[c <= 3 ? c + 6 : c], o) << c;
    }
    EXPECT_NEAR(d.directa.posiciones[12][1], std::fmod(d.directa.posiciones[11][1] + 180, 360), 1e-9);
    EXPECT_EQ(d.directa.nombre, "DPD(17/03/1987) HUBER BRUNO");
    EXPECT_EQ(d.conversa.nombre, "DPC(17/03/1987) HUBER BRUNO");
    EXPECT_EQ(d.directa.hora, "09:15:00");
}

TEST_F(Primarias, DirectedMidheavenHasTheRightAscensionRamcPlusOrMinusTheArc) {
    cliente();
    const Direcciones d = direcciones(direcciones_de("16/03/1997"));  // 3652 days after the universal birth
    ASSERT_TRUE(d.ok());
    EXPECT_NEAR(d.arco, 9.85532372, 1e-8);
    const double eps = std::fabs(d.radix.oblicuidad);
    for (int forma = 0; forma < 2; ++forma) {
        const double l = (forma == 0 ? d.directa : d.conversa).cuspides[10] * engine::grad_a_rad;
        // Turns the ecliptic longitude back into right ascension. atan2 returns -180 to 180, hence
        // the 360 added to negative results.
        double ar = std::atan2(std::sin(l) * std::cos(eps), std::cos(l)) * engine::rad_a_grad;
        if (ar < 0) ar += 360;
        // The 360 is added before fmod because RAMC minus the arc can fall below 0, and fmod would
        // keep the negative sign.
        double esperada = std::fmod(d.radix.ramc + (forma == 0 ? d.arco : -d.arco) + 360, 360);
        EXPECT_NEAR(ar, esperada, 1.5 / 3600) << forma;
    }
}

TEST(DireccionDirigida, LimitsWhereTheQuotientHasNone) {
    // An oblique ascension of 0 or 180 degrees after the arc: the equinox points.
    EXPECT_NEAR(longitud_dirigida(350, 0, 10, 300, 23.44), 0, 1.0 / 3600);
    EXPECT_NEAR(longitud_dirigida(170, 0, 10, 100, 23.44), 180, 1.0 / 3600);
    // An arc a billionth of a degree short of the limit must give nearly the same longitude as the
    // limit itself, without a jump to another quadrant.
    const double cerca = longitud_dirigida(170, 0, 10 - 1e-9, 100, 23.44);
    EXPECT_NEAR(cerca, 180, 1.0 / 3600);
}

} // namespace
} // namespace vt::forecast

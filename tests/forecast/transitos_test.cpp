// The circular transit chart's computation: the transit aspect file byte for
// byte, the positions of a date, the table texts, the date steps and the
// time panel's shift of the radix.
#include "drawing/carta_comun.hpp"

#include "agepoint/rueda_pe.hpp"
#include "drawing/tablas_carta.hpp"
#include "engine/carta.hpp"
#include "engine/sistema_casas.hpp"
#include "forecast/transitos.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::forecast {
namespace {

// Checks the transit computations on worked numbers. The fixture fills the shared orb settings
// with three aspects, 0, 90 and 180 degrees; a test places natal points in radix, and busca hands
// both to the aspect search, whose contacts are checked directly or written to the aspect file and
// read back. The settings are global, so SetUp writes them again before each test and a test may
// switch entries off. The remaining tests exercise dates, table texts and the time panel's radix
// on their own.
class Transitos : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& a = settings::ajustes_orbes();
        drawing::prueba::enciende_cuerpos();
        a.n_aspectos = 3;
        const double filas[4][3] = {{0, 0, 0}, {1, 0, 1}, {1, 90, 2}, {1, 180, 3}};
        for (int i = 1; i <= 3; ++i)
            for (int k = 0; k < 3; ++k) a.tabla_aspectos[i][k] = filas[i][k];
    }
    std::vector<drawing::Contacto> busca(double transito, double orbe = 2) {
        const auto& a = settings::ajustes_orbes();
        return busca_aspectos_transito(radix, transito, orbe, a.tabla_aspectos, a.n_aspectos, a.tabla_cuerpos);
    }
    // Points a test does not set stand at 0 degrees. With the default orb of 2 they give no
    // contact for the transits at 100.5 and 20, which lie 10.5 and 20 degrees from the nearest
    // angle.
    double radix[61] = {};
};

TEST_F(Transitos, TheAspectFileHoldsSixNumbersALineInTheTextFilesForm) {
    radix[3] = 280.5;
    const auto r = busca(100.5);
    ASSERT_EQ(r.size(), 1u);
    const std::string ruta = carpeta + "salida-t.d";
    escribe_salida_t(ruta, r);
    // Longitudes go out in ten-thousandths of a degree, 100.5 as 1005000. The fourth number is the
    // deviation, 0 here since 280.5 - 100.5 is exactly 180. Each number has a blank on either
    // side.
    EXPECT_EQ(text::read_file(ruta), " 1  180  3  0  1005000  2805000 \r\n");
    const auto leidas = lee_salida_t(ruta);
    ASSERT_EQ(leidas.size(), 1u);
    EXPECT_EQ(leidas[0], (std::array<double, 6>{1, 180, 3, 0, 1005000, 2805000}));

    // A retrograde transit is written as its absolute longitude.
    EXPECT_EQ(linea_salida_t(busca(-100.5)[0]), linea_salida_t(r[0]));

    // No aspect: the file is emptied.
    escribe_salida_t(ruta, busca(20));
    EXPECT_EQ(text::read_file(ruta), "");
    EXPECT_TRUE(lee_salida_t(ruta).empty());
}

TEST_F(Transitos, SeparationsNearTheOppositionAndTheOrbsEdge) {
    struct Caso {
        double transito, punto, orbe;
        std::vector<std::pair<double, double>> esperado;  // angle, field 4
    } casos[] = {
        {10, 191, 2, {{180, 100}}},  // 181 stays 181: an opposition from above
        {10, 193, 2, {}},            // 183 becomes 177: none
        {10, 102, 2, {{90, 200}}},   // a deviation equal to the orb counts
        {10, 102.01, 2, {}},
        {10, 55, 46, {{0, 4500}, {90, 4500}}},  // one point, two angles within a wide orb
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.punto);
        // Only body 5 stays on: the others stand at 0, 10 degrees from the transit, and would
        // count as conjunctions under the orb of 46.
        for (int b = 1; b <= 19; ++b) settings::ajustes_orbes().tabla_cuerpos[b][0] = b == 5;
        radix[5] = c.punto;
        const auto r = busca(c.transito, c.orbe);
        ASSERT_EQ(r.size(), c.esperado.size());
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].punto_1, 1);
            EXPECT_EQ(r[i].punto_2, 5);
            EXPECT_EQ(r[i].angulo, c.esperado[i].first);
            // In hundredths of a degree: 10 to 191 is 181, one past the opposition, hence 100; a
            // separation of 45 is 45 from both 0 and 90, hence 4500 twice.
            EXPECT_EQ(r[i].desviacion, c.esperado[i].second);
        }
    }
}

TEST_F(Transitos, SwitchedOffPointsAndAspectsGiveNoLine) {
    radix[3] = 280.5;
    radix[19] = 280.5;  // the 19th body is never tested
    settings::ajustes_orbes().tabla_cuerpos[3][0] = 0;
    EXPECT_TRUE(busca(100.5).empty());
    settings::ajustes_orbes().tabla_cuerpos[3][0] = 1;
    settings::ajustes_orbes().tabla_aspectos[3][0] = 0;
    EXPECT_TRUE(busca(100.5).empty());
}

TEST_F(Transitos, PositionsOfADateAreTheChartsBodiesAtThatClockTime) {
    // The seconds are dropped: 14:30:59 gives 14.5.
    EXPECT_DOUBLE_EQ(hora_de_registro("143059"), 14.5);
    // 10 April 2024: Mercury retrograde.
    const auto l = longitudes_transito({10, 4, 2024, 14.5, engine::motor().zodiaco});
    engine::EntradaCarta e;
    e.dia = 10;
    e.mes = 4;
    e.anio = 2024;
    e.hora = 14.5;
    e.longitud = 77;  // no place reaches the bodies
    // The chart is asked for tropical outright while the transits took the engine's zodiac, so the
    // comparison needs the engine set to tropical.
    const engine::Carta c = engine::calcula_carta(e, vt::engine::SistemaCasas::koch, vt::engine::Zodiaco::tropical);
    for (int k = 1; k <= n_transitos; ++k) EXPECT_DOUBLE_EQ(l[size_t(k)], c.posiciones[k][1]) << k;
    EXPECT_LT(l[3], 0);
    EXPECT_GT(l[1], 0);
    EXPECT_EQ(agepoint::texto_fecha({5, 3, 2024}, '-'), "5-3-2024");
}

TEST_F(Transitos, TableTexts) {
    struct Caso {
        double grados, minutos, segundos;
        bool retro;
        const char* texto;
    } casos[] = {{5, 7, 45, false, " 5  7.7 "},
                 {12, 7, 3, false, "12  7.0 "},
                 {12, 7, 59, false, "12  7.9 "},
                 {12, 7, 59, true, "12  7.9R"}};
    // The 30 puts the point in the second sign, and only the degrees within it are printed. Tenths
    // of a minute are cut, not rounded: 7 minutes 45 seconds is 7.75 and prints 7.7. The added
    // half second keeps rounding error from dropping the value into the second below.
    for (const auto& c : casos)
        EXPECT_EQ(texto_transito(30 + c.grados + c.minutos / 60 + (c.segundos + 0.5) / 3600, c.retro), c.texto);
    EXPECT_EQ(drawing::dos_caracteres(3), " 3");
    EXPECT_EQ(drawing::dos_caracteres(10), "10");
}

TEST_F(Transitos, DateStepsCountDaysAMonthBeingThirty) {
    using agepoint::Fecha;
    EXPECT_EQ(paso_fecha({1, 3, 2024}, -1), (Fecha{29, 2, 2024}));
    EXPECT_EQ(paso_fecha({1, 3, 2023}, -1), (Fecha{28, 2, 2023}));
    // 28 days reach 28 February and two more reach 2 March, so a step of 30 does not keep the day
    // of the month.
    EXPECT_EQ(paso_fecha({31, 1, 2023}, 30), (Fecha{2, 3, 2023}));
    EXPECT_EQ(paso_fecha({1, 1, 2023}, 365), (Fecha{1, 1, 2024}));
    EXPECT_EQ(paso_fecha({1, 1, 2024}, -7), (Fecha{25, 12, 2023}));
}

agepoint::MomentoPe momento(double d, double m, double a, double h, double mi) {
    agepoint::MomentoPe r;
    r.dia = d;
    r.mes = m;
    r.anio = a;
    r.hora = h;
    r.minuto = mi;
    return r;
}

TEST_F(Transitos, TimePanelCarriesUntilTheMomentIsValid) {
    struct Caso {
        agepoint::MomentoPe desde;
        double minutos;
        agepoint::MomentoPe hasta;
    } casos[] = {
        {momento(31, 12, 2023, 23, 58), 4, momento(1, 1, 2024, 0, 2)},
        {momento(1, 1, 2024, 0, 2), -4, momento(31, 12, 2023, 23, 58)},
        {momento(5, 3, 2004, 10, 56), 4, momento(5, 3, 2004, 11, 0)},
        {momento(5, 3, 2004, 10, 4), -4, momento(5, 3, 2004, 10, 0)},
        {momento(5, 3, 2004, 10, 0), -4, momento(5, 3, 2004, 9, 56)},
        {momento(28, 2, 2023, 23, 58), 4, momento(1, 3, 2023, 0, 2)},
        {momento(28, 2, 2024, 23, 58), 4, momento(29, 2, 2024, 0, 2)},
        // A shift of days: the date stays a real one.
        {momento(30, 1, 2023, 12, 0), 3 * 1440, momento(2, 2, 2023, 12, 0)},
        {momento(1, 3, 2023, 1, 0), -2 * 1440, momento(27, 2, 2023, 1, 0)},
    };
    for (const auto& c : casos) {
        RadixTransito r;
        r.momento = c.desde;
        ASSERT_TRUE(desplaza_radix(r, c.minutos));
        EXPECT_EQ(rotulo_hora_transito(r.momento), rotulo_hora_transito(c.hasta));
    }
    // The cases above pass both sides through the label function, so its format is fixed here
    // against literals.
    EXPECT_EQ(rotulo_hora_transito(momento(5, 3, 2004, 14, 30)), " 5/ 3/ 2004    14: 30");
    EXPECT_EQ(rotulo_hora_transito(momento_de_registro("20040305", "143012")), " 5/ 3/ 2004    14: 30");
}

TEST_F(Transitos, TimePanelTurnsTheCuspsSunAndMoonWithinTheCircle) {
    RadixTransito r;
    r.momento = momento(5, 3, 2004, 10, 0);
    for (int i = 1; i <= 12; ++i) r.cuspides[i] = 30 * i - 27;  // 3, 33, ... 333
    r.sol = 100;
    r.luna = 200;
    // Sixteen minutes in all. Cusps turn one degree in 4 minutes, so 3 becomes 7; in 1440 minutes
    // the Sun moves 1 degree and the Moon 15, so the Moon gains 16 / 96.
    for (int k = 0; k < 4; ++k) desplaza_radix(r, 4);
    EXPECT_NEAR(r.cuspides[1], 7, 1e-9);
    EXPECT_NEAR(r.cuspides[12], 337, 1e-9);
    EXPECT_NEAR(r.sol, 100 + 16.0 / 1440, 1e-12);
    EXPECT_NEAR(r.luna, 200 + 1.0 / 6, 1e-12);

    RadixTransito s;
    s.cuspides[1] = 3;
    s.sol = 359.999;
    s.luna = 0.05;
    // 3 - 30 / 4 is -4.5, which wraps to 355.5; the Moon's 0.05 - 0.3125 falls below 0 and wraps
    // likewise.
    desplaza_radix(s, -30);
    EXPECT_NEAR(s.cuspides[1], 355.5, 1e-9);
    EXPECT_NEAR(s.luna, 360 + 0.05 - 30.0 / 96, 1e-9);
    // 3000 minutes turn the cusps 750 degrees, more than two circles, so taking off 360 once would
    // not do: 355.5 ends at 25.5.
    desplaza_radix(s, 3000);  // the Sun past 360 lists in Aries again, not in a sign 13
    EXPECT_LT(s.sol, 360);
    EXPECT_NEAR(s.sol, 359.999 + 2970.0 / 1440 - 360, 1e-9);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_GE(s.cuspides[i], 0);
        EXPECT_LT(s.cuspides[i], 360);
    }

    // A shift the panel refuses moves nothing.
    RadixTransito t = s;
    EXPECT_FALSE(desplaza_radix(t, std::nan("")));
    EXPECT_EQ(t.cuspides[1], s.cuspides[1]);
}

} // namespace
} // namespace vt::forecast

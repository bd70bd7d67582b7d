// The horizontal transit graph's computation: periods and their captions,
// day counts, the progressed date, the sampling rates and curve tables, the
// frame's mapping, the curves' breaks at 0/360, the natal levels and the
// draconic radix.
#include "drawing/carta_comun.hpp"

#include "engine/fechas_aritmetica.hpp"
#include "forecast/transitos.hpp"
#include "forecast/transitos_horizontales.hpp"

#include <cmath>

namespace vt::forecast {
namespace {

class Horizontales : public drawing::prueba::EntornoCarta {
protected:
    static agepoint::MomentoPe nacimiento() {
        agepoint::MomentoPe n;
        n.dia = 21;
        n.mes = 1;
        n.anio = 1980;
        n.hora = 21;
        n.minuto = 52;
        return n;
    }
};

TEST_F(Horizontales, PeriodsFromTheDialogAndTheirCaptions) {
    const auto p = periodo_de_respuestas("2005", "3", 2026);
    ASSERT_TRUE(p);
    EXPECT_EQ(texto_periodo(*p), " 2005 to  2007");
    EXPECT_EQ(rotulo_retra(*p), "<<<< 3 Years");
    EXPECT_EQ(rotulo_avan(*p), " 3 Years>>>>");
    EXPECT_EQ(texto_fecha_periodo(*p), "  1/1/2005 a  31/12/2007");
    EXPECT_EQ(texto_periodo(mueve_periodo(*p, 1)), " 2008 to  2010");
    EXPECT_EQ(texto_periodo(mueve_periodo(*p, -1)), " 2002 to  2004");
    struct Caso {
        const char *inicio, *anios;
        std::optional<Periodo> esperado;
    } casos[] = {{"999", "1", Periodo{2026, 1}}, {"3001", "2", Periodo{2026, 2}}, {"2005", "45", Periodo{2005, 30}},
                 {"2005", "-2", Periodo{2005, 1}}, {"", "3", std::nullopt},    {"2005", "", std::nullopt},
                 {"0", "3", std::nullopt}};
    for (const auto& c : casos) EXPECT_EQ(periodo_de_respuestas(c.inicio, c.anios, 2026), c.esperado) << c.inicio;
    EXPECT_EQ(periodo_de_evento("12/06/2010"), (Periodo{2009, 3}));
    EXPECT_EQ(periodo_de_evento(""), std::nullopt);
}

TEST_F(Horizontales, DayCounts) {
    EXPECT_EQ(dias_adelante(1, 1, 2023, 31, 12, 2023), 364);
    EXPECT_EQ(dias_adelante(10, 5, 2023, 20, 5, 2023), 10);
    EXPECT_EQ(dias_adelante(1, 1, 2001, 31, 12, 2002), 729);
    EXPECT_EQ(dias_adelante(1, 1, 2000, 31, 12, 2000), 365);
    EXPECT_EQ(dias_adelante(1, 1, 1900, 31, 12, 1900), 364);
    EXPECT_EQ(dias_atras(20, 5, 2023, 10, 5, 2023), -10);
}

TEST_F(Horizontales, ProgressedDateFromTheUniversalBirthMoment) {
    const auto n = nacimiento();
    const double hora = 21 + 52 / 60.0;
    auto f = fecha_progresada(n, 21, 1, 1980);
    EXPECT_EQ(f.dia, 21);
    EXPECT_EQ(f.anio, 1980);
    EXPECT_NEAR(f.hora, hora, 1e-12);
    f = fecha_progresada(n, 21, 1, 1981);  // 366 days on: 1980 is a leap year
    EXPECT_EQ(f.dias_entre, 366);
    EXPECT_EQ(f.dia, 22);
    EXPECT_NEAR(f.hora - hora, 24 * (366 / 365.2422 - 1), 1e-9);
    // 365 days on at 21:52 passes midnight: the next day, a little earlier.
    f = fecha_progresada(n, 20, 1, 1981);
    EXPECT_EQ(f.dias_entre, 365);
    EXPECT_EQ(f.dia, 22);
    EXPECT_NEAR(f.hora, hora + 24 * 365 / 365.2422 - 24, 1e-9);
    // Before birth, mirrored.
    f = fecha_progresada(n, 20, 1, 1979);
    EXPECT_EQ(f.dias_entre, -366);
    EXPECT_EQ(f.dia, 20);
    EXPECT_NEAR(hora - f.hora, 24 * (366 / 365.2422 - 1), 1e-9);
}

TEST_F(Horizontales, OneCommonYearSamplesEveryBodyAtItsRate) {
    const Muestreo m = muestrea_transitos({{2023, 1}, 12, nacimiento(), engine::motor().zodiaco});
    EXPECT_EQ(m.dias_periodo, 364);
    EXPECT_EQ(m.n_muestras, 182);
    EXPECT_EQ(m.paso_muestra, 2);
    ASSERT_EQ(m.tropicales.size(), 184u);  // samples 0..183
    EXPECT_EQ(m.tropicales[1][0], 1);
    EXPECT_EQ(m.tropicales[182][0], 363);
    EXPECT_EQ(m.tropicales[183][0], 364);
    for (int b = 1; b <= 12; ++b) EXPECT_TRUE(m.ofrecidos[b]) << b;
    auto hecho = [&](size_t s, int b) { return m.tropicales[s][size_t(b)] != sin_muestra; };
    // Sample 5: the Sun, Mercury, Jupiter; sample 10 all but Mars and the
    // progressed Moon; sample 20 all of them; the Moon at even samples.
    for (int b = 1; b <= 12; ++b) {
        EXPECT_EQ(hecho(5, b), b == 1 || b == 3 || b == 6) << b;
        EXPECT_EQ(hecho(10, b), b != 5) << b;
        EXPECT_TRUE(hecho(20, b)) << b;
        EXPECT_TRUE(hecho(0, b) && hecho(183, b)) << b;
    }
    EXPECT_TRUE(hecho(2, 2));
    EXPECT_FALSE(hecho(3, 2));
    // The positions are those of the circular chart at the same moment.
    EXPECT_DOUBLE_EQ(m.tropicales[10][6], std::fabs(longitudes_transito({20, 1, 2023, 12, engine::motor().zodiaco})[6]));

    // Curve tables: n + 1, then every kept sample, day 0 to the last day.
    const CurvaHorizontal& c = m.curvas_tropicales[3];
    EXPECT_EQ(c[0][0], 185);
    EXPECT_EQ(c[1][0], 0);
    EXPECT_EQ(c.back()[0], 364);
    EXPECT_EQ(m.curvas_tropicales[7][0][0] - 1, 20);  // 0, 18 tenths, 183
    for (const auto& k : m.curvas_draconicas[1])
        if (&k != &m.curvas_draconicas[1][0]) {
            EXPECT_GE(k[1], 0);
            EXPECT_LT(k[1], 360);
        }
    // One frame per sample with a body due, none elsewhere.
    EXPECT_GT(m.marcos, 183);
    EXPECT_LT(m.marcos, 2 * 184);
}

TEST_F(Horizontales, LongPeriodsOfferFewerBodiesAndFitTheirTables) {
    const Muestreo leap = muestrea_transitos({{2024, 1}, 12, nacimiento(), engine::motor().zodiaco});
    EXPECT_EQ(leap.dias_periodo, 365);
    EXPECT_EQ(leap.n_muestras, 182.5);
    EXPECT_EQ(leap.tropicales[182][0], 363);
    EXPECT_EQ(leap.tropicales.back()[0], 365);

    const Muestreo dos = muestrea_transitos({{2023, 2}, 12, nacimiento(), engine::motor().zodiaco});
    EXPECT_FALSE(dos.ofrecidos[2]);
    EXPECT_TRUE(dos.ofrecidos[1]);
    EXPECT_EQ(dos.curvas_tropicales[2][0][0], 3);  // the first and the last day only

    const Muestreo treinta = muestrea_transitos({{2000, 30}, 12, nacimiento(), engine::motor().zodiaco});
    EXPECT_GT(treinta.tropicales.size(), 5470u);
    for (int b = 1; b <= 5; ++b) EXPECT_FALSE(treinta.ofrecidos[b]);
    for (int b = 6; b <= 12; ++b) EXPECT_TRUE(treinta.ofrecidos[b]);
    EXPECT_EQ(treinta.curvas_tropicales[9].back()[0], treinta.dias_periodo);
}

// The sampler steps each date from the one before; over thirty years
// (1900 common, 2000 leap, birth inside the period so the age changes sign)
// every date and age is the one counted from scratch.
TEST_F(Horizontales, SteppedSampleDatesAreTheDatesCountedFromScratch) {
    agepoint::MomentoPe n = nacimiento();
    struct Caso {
        Periodo p;
        double dia, mes, anio;  // birth
        double paso;
        int dias_29_febrero;  // met when stepping day by day
    } casos[] = {{{1890, 30}, 29, 2, 1896, 1, 6}, {{1985, 30}, 31, 12, 1999, 1, 7}, {{1985, 30}, 21, 1, 1980, 2, 0},
                 {{2085, 30}, 1, 3, 2100, 2, 0}};
    for (const auto& c : casos) {
        n.dia = c.dia, n.mes = c.mes, n.anio = c.anio;
        const double D = dias_adelante(1, 1, c.p.anio_inicio, 31, 12, c.p.anio_fin());
        PasoMuestras paso(c.p, n);
        std::vector<double> dias;
        for (double t = 1; t < D; t += c.paso) dias.push_back(t);
        dias.push_back(D);
        int bisiestos = 0;
        for (const double t : dias) {
            paso.avanza(t);
            double d = 0, m = 0, a = 0;
            engine::suma_dias(1, 1, c.p.anio_inicio, t, d, m, a);
            using Fecha = std::array<double, 3>;
            ASSERT_EQ((Fecha{paso.dia, paso.mes, paso.anio}), (Fecha{d, m, a}))
                << c.p.anio_inicio << " day " << t;
            ASSERT_EQ(paso.dias_entre, dias_adelante(n.dia, n.mes, n.anio, d, m, a)) << t;
            const auto pasada = fecha_progresada_edad(n, paso.dias_entre);
            const auto contada = fecha_progresada(n, d, m, a);
            using Momento = std::array<double, 4>;
            ASSERT_EQ((Momento{pasada.dia, pasada.mes, pasada.anio, pasada.hora}),
                      (Momento{contada.dia, contada.mes, contada.anio, contada.hora}))
                << t;
            bisiestos += d == 29 && m == 2;
        }
        EXPECT_EQ(paso.dia, 31);
        EXPECT_EQ(paso.anio, c.p.anio_fin());
        if (c.paso == 1) {
            EXPECT_EQ(bisiestos, c.dias_29_febrero) << c.p.anio_inicio;
        }
    }

    // And the sampler's own samples at the far end of thirty years.
    n = nacimiento();
    const Muestreo m = muestrea_transitos({{1985, 30}, 12, n, engine::motor().zodiaco});
    const size_t s = (m.tropicales.size() - 2) / 10 * 10;
    const double t = m.tropicales[s][0];
    double d = 0, mes = 0, a = 0;
    engine::suma_dias(1, 1, 1985, t, d, mes, a);
    EXPECT_DOUBLE_EQ(m.tropicales[s][7], std::fabs(longitudes_transito({d, mes, a, 12, engine::motor().zodiaco})[7]));
    const auto f = fecha_progresada(n, d, mes, a);
    EXPECT_DOUBLE_EQ(m.tropicales[s][12], std::fabs(longitudes_transito({f.dia, f.mes, f.anio, f.hora, engine::motor().zodiaco})[2]));
}

TEST_F(Horizontales, FrameMapping) {
    const auto f = marco_horizontal(640, 480, 364, false);
    EXPECT_DOUBLE_EQ(f.x(364), 0.95 * 640);
    EXPECT_DOUBLE_EQ(f.y(360), 0.12 * 480);
    EXPECT_DOUBLE_EQ(f.y(0), 0.92 * 480);
    const auto p = marco_horizontal(18000, 12000, 729, true);
    EXPECT_DOUBLE_EQ(p.x(729), 0.93 * 18000);
    EXPECT_DOUBLE_EQ(p.y(0), 0.9 * 12000);
    EXPECT_DOUBLE_EQ(p.y(360), 0.14 * 12000);  // below the header's four lines
    EXPECT_DOUBLE_EQ(p.escala_grado, 0.76 * 12000 / 360);
}

TEST_F(Horizontales, CurvesBreakWherePassingZeroAries) {
    auto curva = [](std::vector<std::array<double, 2>> puntos) {
        CurvaHorizontal c{{double(puntos.size() + 1), 0}};
        c.insert(c.end(), puntos.begin(), puntos.end());
        return c;
    };
    // Direct through 0: up to the top edge at day 11, on from the axis.
    auto t = trazo_curva(curva({{0, 355}, {10, 359}, {12, 1}}), 20, false);
    ASSERT_EQ(t.size(), 7u);
    EXPECT_TRUE(t[0].punto);
    EXPECT_FALSE(t[3].punto);
    EXPECT_DOUBLE_EQ(t[3].dia, 11);
    EXPECT_EQ(t[3].longitud, 360);
    EXPECT_TRUE(t[4].punto);
    EXPECT_EQ(t[4].longitud, 0);
    EXPECT_DOUBLE_EQ(t[6].dia, 20);  // closed at the period's end
    // Retrograde through 0: down to the axis at day 11.
    t = trazo_curva(curva({{10, 1}, {12, 359}}), 12, false);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_DOUBLE_EQ(t[2].dia, 11);
    EXPECT_EQ(t[2].longitud, 0);
    EXPECT_EQ(t[3].longitud, 360);
    // 10 to 190: one line.
    EXPECT_EQ(trazo_curva(curva({{0, 10}, {2, 190}}), 2, false).size(), 4u);
    // A draconic value below 0 stands a turn higher: -12.5 at 347.5.
    t = trazo_curva(curva({{0, -12.5}, {2, 347.6}}), 2, true);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].longitud, 347.5);
}

TEST_F(Horizontales, NatalLevels) {
    const double tabla[19][4] = {{0}, {1, 0, 3}, {1, 60, 4}, {0, 90, 5}, {1, 90, 6}};
    auto l = niveles_natales(350, tabla, 4);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].fila, 4);
    EXPECT_EQ(l[2].superior, 80);
    EXPECT_EQ(l[2].inferior, 260);
    EXPECT_EQ(l[2].glifo, 20);
    EXPECT_EQ(l[2].color, 6);
    l = niveles_natales(270, tabla, 4);
    EXPECT_EQ(l[2].superior, 360);
    EXPECT_EQ(l[2].inferior, 180);
    l = niveles_natales(10, tabla, 4);
    EXPECT_EQ(l[1].superior, 70);
    EXPECT_EQ(l[1].inferior, 310);
    const double apagadas[19][4] = {{0}, {0, 0, 3}, {0, 60, 4}};
    EXPECT_TRUE(niveles_natales(10, apagadas, 2).empty());
    // Rows above 11: the glyph of their angle when the font has one.
    double largas[19][4] = {};
    largas[12][0] = largas[13][0] = 1;
    largas[12][1] = 165;
    largas[13][1] = 22.5;
    l = niveles_natales(10, largas, 13);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].glifo, 16);
    EXPECT_EQ(l[1].glifo, 0);
}

TEST_F(Horizontales, DraconicRadixPutsTheNodeAtZero) {
    RadixHorizontal radix;
    radix.cuerpos[11] = 20;
    radix.cuerpos[1] = 10;
    radix.cuerpos[2] = 25;
    radix.cuspides[1] = 5;
    const RadixHorizontal d = radix_horizontal(radix, true);
    EXPECT_EQ(d.cuerpos[1], 350);
    EXPECT_EQ(d.cuerpos[2], 5);
    EXPECT_EQ(d.cuerpos[11], 0);
    EXPECT_EQ(d.cuspides[1], 345);
    const RadixHorizontal t = radix_horizontal(radix, false);
    EXPECT_EQ(t.cuerpos[1], 10);
    EXPECT_EQ(t.cuerpos[11], 20);
    EXPECT_EQ(t.cuspides[1], 5);
}

} // namespace
} // namespace vt::forecast

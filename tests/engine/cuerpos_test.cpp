/*
 * Checks the positions of the chart's bodies and points, from the basic arguments and series up to
 * the finished table in the shared engine state. An Instante prepares one moment by running the
 * time frame and then the houses; its codigo() then computes one code, whose result lands in the
 * row numbered one higher. Column 1 of a row holds the longitude, negative when the motion is
 * retrograde, and column 3 the daily motion. Later codes build on earlier results: the axes come
 * from the house cusps, and codes 16 and 17 from the Ascendant and the Sun and Moon rows. Since
 * the engine is shared, a new Instante replaces what the previous one set up, so values needed
 * later are copied first.
 */
#include "engine/cuerpos.hpp"

#include "engine/angulos.hpp"
#include "engine/argumentos.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/series.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

using namespace vt::engine;

namespace {

// One chart instant as the calculation window prepares it: time frame,
// houses, then the codes asked for.
struct Instante {
    double dia, mes, anio, hora, lon = 0;
    double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;

    // Latitude is packed, so the default 47.2230 is 47°22′30″. RAMC, obliquity, mean node and
    // cusps go into the engine, not into this object, so codigo() matches its Instante only while
    // no later one has been built.
    Instante(double d, double m, double a, double h, double latitud = 47.2230)
        : dia(d), mes(m), anio(a), hora(h) {
        EstadoMotor& e = motor();
        e.latitud = latitud;
        tiempo_sideral(dia, mes, anio, hora, lon, e.latitud, e.oblicuidad, e.ramc, j0, frac,
                       e.nodo_medio, eps, tsh, desp);
        e.sistema_casas = vt::engine::SistemaCasas::placidus;
        calcula_casas(dia, mes, anio, hora, lon, e.latitud, e.ramc, e.oblicuidad, tsh, desp);
    }
    // The mean node is a parameter of its own so that a test can steer the true node's choice of
    // end without touching the engine's value.
    void codigo(int c, double nodo_medio) {
        EstadoMotor& e = motor();
        calcula_cuerpo(dia, mes, anio, hora, j0, frac, c, nodo_medio, e.ascension_recta,
                       e.declinacion, eps, desp);
    }
    void codigo(int c) { codigo(c, motor().nodo_medio); }
    void todos() {
        // Ascending order matters: codes 0 and 1 fill the Sun and Moon rows before 16 and 17 read
        // them.
        for (int c = 0; c < n_codigos_cuerpo; ++c) codigo(c);
    }
};

// Points into the live table, so the values behind it change with the next computation.
double* fila(int r) { return motor().posiciones[r]; }

} // namespace

TEST(Argumentos, EpochValuesAndNegativeRevolutions) {
    const ArgumentosInstante a = evalua_argumentos(0);
    // 0.779072 revolutions × 360 = 280.46592°.
    EXPECT_NEAR(a[L_Su] * rad_a_grad, 280.46592, 1e-9);
    EXPECT_NEAR(a[D_Mo], revoluciones_a_radianes(0.606434 - 0.779072), 1e-12);
    EXPECT_NEAR(a[N_Mo], revoluciones_a_radianes(0.606434 - 0.259091), 1e-12);
    // Before 2000 the revolutions go negative and keep their fraction.
    const ArgumentosInstante b = evalua_argumentos(-100);
    // The argument counts days: 100 days at 0.00273790931 revolutions a day take 0.273790931 off
    // the epoch value.
    EXPECT_NEAR(b[L_Su], revoluciones_a_radianes(0.779072 - 0.273790931), 1e-12);

    struct Caso { double x, y, a; };
    // The result covers the full circle from 0 up to 2π, with x as the first argument. For (-1,
    // -1) it is 5π/4, where std::atan2 would give -3π/4. The cases with x = 0 have no quotient y/x
    // to work from.
    for (const Caso& c : {Caso{1, 1, valor_pi / 4}, Caso{-1, 1, 3 * valor_pi / 4},
                          Caso{-1, -1, 5 * valor_pi / 4}, Caso{1, -1, 7 * valor_pi / 4},
                          Caso{0, 1, valor_pi / 2}, Caso{0, -1, 3 * valor_pi / 2},
                          Caso{-1, 0, valor_pi}, Caso{1, 0, 0}})
        EXPECT_NEAR(angulo_completo(c.x, c.y), c.a, 1e-12) << c.x << "," << c.y;
}

TEST(Series, SunDistanceAndPlutoCorrections) {
    ArgumentosInstante a;
    EXPECT_NEAR(serie_sol(a, 1).distancia, 0.98325, 1e-12);
    // G_Su at 0 gives the smallest distance and at π the largest, 0.01675 on either side of 1.
    a.a[G_Su] = valor_pi;
    EXPECT_NEAR(serie_sol(a, 1).distancia, 1.01675, 1e-9);

    const Vector3 c0 = correccion_pluton(0), c1 = correccion_pluton(1);
    EXPECT_NEAR(c0.x, -0.060941, 1e-6);
    EXPECT_NEAR(c0.y, -0.022116, 1e-6);
    EXPECT_NEAR(c0.z, 0.018261, 1e-6);
    EXPECT_NEAR(c1.x, -0.118134, 1e-6);
    EXPECT_NEAR(c1.y, 0.043017, 1e-6);
    EXPECT_NEAR(c1.z, 0.031441, 1e-6);
    // Applied from T = 0 to T = 1 inclusive; past either limit the periodic
    // theory takes over, and the step there is the two models' difference
    // (hundredths of an AU), not the correction (a tenth).
    struct Limite { double dentro, fuera; Vector3 c; };
    // Takes each limit itself and a point 1e-12 past it. Pluto's own movement over that interval
    // is negligible, so the step measures the change of model alone.
    for (const Limite& l : {Limite{1, 1 + 1e-12, c1}, Limite{0, -1e-12, c0}}) {
        const Vector3 dentro = posicion_pluton(l.dentro), fuera = posicion_pluton(l.fuera);
        const double paso = std::sqrt((dentro.x - fuera.x) * (dentro.x - fuera.x) +
                                      (dentro.y - fuera.y) * (dentro.y - fuera.y) +
                                      (dentro.z - fuera.z) * (dentro.z - fuera.z));
        // The correction vector is about 0.130 long at T = 1 and 0.067 at T = 0. A step below 0.02
        // shows that the correction is not simply dropped at the limit.
        EXPECT_LT(paso, 0.02) << "T = " << l.dentro;
        EXPECT_LT(paso, std::sqrt(l.c.x * l.c.x + l.c.y * l.c.y + l.c.z * l.c.z) / 3) << "T = " << l.dentro;
    }
}

TEST(Cuerpos, RetrogradeStoredNegativeWithNegativeMotion) {
    bool visto[11] = {};
    for (double dia = 1; dia <= 365; dia += 4) {
        // The month stays 1 while the day runs to 365, so day 200 is counted on from 1 January.
        // The year matters too: Venus and Mars do not turn retrograde every year, and the check
        // after the loop needs a phase of both.
        Instante t(dia, 1, 2001, 6);
        for (int c = 0; c <= 9; ++c) {
            t.codigo(c);
            const double* f = fila(c + 1);
            // Sign of longitude and sign of motion must agree, because readers of the table can
            // tell retrograde from either column.
            EXPECT_EQ(f[1] < 0, f[3] < 0) << "code " << c << " day " << dia;
            EXPECT_LT(std::fabs(f[1]), 360);
            if (f[1] < 0) visto[c] = true;
        }
    }
    // Sun and Moon have no retrograde phase as seen from the Earth.
    EXPECT_FALSE(visto[0]);
    EXPECT_FALSE(visto[1]);
    for (int c = 2; c <= 9; ++c) EXPECT_TRUE(visto[c]) << "no retrograde phase of code " << c;
}

TEST(Cuerpos, CrossingAriesKeepsTheDailyMotion) {
    // Steps of 0.1 h put at least one instant within the 0.01 day after each
    // crossing: the Sun at the March equinox of 2000, the Moon on 12 January.
    struct Caso { int codigo; double dia, mes, lento, rapido; };
    for (const Caso& c : {Caso{0, 20, 3, 0.95, 1.05}, Caso{1, 12, 1, 11, 16}}) {
        bool cruzado = false;
        double anterior = -1;
        // 0.1 h is 0.0042 day, less than half the 0.01 day window, so a crossing cannot slip
        // between two samples.
        for (double h = 0; h < 24; h += 0.1) {
            Instante t(c.dia, c.mes, 2000, h);
            t.codigo(c.codigo);
            const double lon = fila(c.codigo + 1)[1];
            EXPECT_GE(lon, 0);
            EXPECT_LT(lon, 360);
            // A difference of longitudes taken across 0° without wrapping would ruin this: 0.005 -
            // 359.995 is -359.99 instead of 0.01, or about -36,000° a day instead of 1.
            EXPECT_GT(fila(c.codigo + 1)[3], c.lento) << h;
            EXPECT_LT(fila(c.codigo + 1)[3], c.rapido) << h;
            // Confirms that the sampled day really contains the crossing. Starting anterior at -1
            // keeps the first sample from counting as one.
            if (anterior > 350 && lon < 10) cruzado = true;
            anterior = lon;
        }
        EXPECT_TRUE(cruzado) << "code " << c.codigo;
    }
}

TEST(Cuerpos, SiderealAndDraconicZodiacs) {
    EstadoMotor& m = motor();
    m.zodiaco = vt::engine::Zodiaco::tropical;
    Instante t(1, 1, 2000, 12);
    t.todos();
    double trop[20][5], ar[19], de[19];
    // Copied out because the Instante objects below overwrite the same rows.
    for (int r = 1; r <= 19; ++r) std::memcpy(trop[r], m.posiciones[r], sizeof trop[r]);
    std::memcpy(ar, m.ascension_recta, sizeof ar);
    std::memcpy(de, m.declinacion, sizeof de);
    // Ties the constant used below to this date: 360 - 335.262418 = 24.737582.
    ASSERT_NEAR(t.desp, 335.262418, 1e-6);

    m.zodiaco = vt::engine::Zodiaco::sideral;
    Instante s(1, 1, 2000, 12);
    s.todos();
    // Rows 17 and 18 are the Ascendant plus or minus the difference between Moon and Sun. The
    // shift cancels in that difference, so they too move by it just once.
    for (int r = 1; r <= 19; ++r) {
        if (r == 13 || r == 14) continue;  // mean nodes carry a fixed negative sign
        // The magnitude is shifted, not the signed value, since a minus sign marks retrograde
        // motion and is no part of the angle.
        EXPECT_NEAR(std::fabs(m.posiciones[r][1]),
                    reduce_circulo(std::fabs(trop[r][1]) - 24.737582), 1e-6)
            << r;
    }
    // Changing the zodiac moves column 1 alone; the other columns, right ascension and declination
    // must stay identical to the last bit.
    for (int r = 1; r <= 10; ++r)
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(m.posiciones[r][k], trop[r][k]) << r;
    for (int c = 0; c <= 9; ++c) {
        EXPECT_EQ(m.ascension_recta[c], ar[c]) << c;
        EXPECT_EQ(m.declinacion[c], de[c]) << c;
    }
    // The sign comes off before the shift and goes back on after it: -125.04 becomes 125.04 -
    // 24.74 = 100.30, stored as -100.30.
    EXPECT_NEAR(m.posiciones[13][1], -reduce_circulo(-trop[13][1] - 24.737582), 1e-6);

    m.zodiaco = vt::engine::Zodiaco::draconico;
    Instante d(1, 1, 2000, 12);
    d.todos();
    const double nodo = m.nodo_medio;
    for (int r = 1; r <= 10; ++r)
        EXPECT_NEAR(std::fabs(m.posiciones[r][1]), reduce_circulo(std::fabs(trop[r][1]) - nodo),
                    1e-6)
            << r;
    for (int r : {11, 12, 13, 14, 19}) EXPECT_EQ(m.posiciones[r][1], trop[r][1]) << r;  // tropical
    EXPECT_NEAR(m.posiciones[15][1], reduce_circulo(trop[15][1] - nodo), 1e-6);
    EXPECT_NEAR(m.posiciones[16][1], reduce_circulo(trop[16][1] - nodo), 1e-6);
    // The engine outlives this test, so the zodiac goes back to tropical for tests that do not set
    // it.
    m.zodiaco = vt::engine::Zodiaco::tropical;
}

TEST(Cuerpos, NodesAndAxes) {
    EstadoMotor& m = motor();
    m.zodiaco = vt::engine::Zodiaco::tropical;
    Instante t(17, 3, 1987, 9.25);
    t.todos();
    EXPECT_NEAR(m.posiciones[13][1], -m.nodo_medio, 1e-12);
    // The mean node moves backward at a steady rate, one turn in about 18.6 years, hence the fixed
    // negative motion.
    EXPECT_NEAR(m.posiciones[13][3], -0.0529921, 1e-7);
    EXPECT_NEAR(m.posiciones[14][1], -reduce_circulo(m.nodo_medio + 180), 1e-9);
    EXPECT_EQ(m.posiciones[14][3], m.posiciones[13][3]);
    EXPECT_NEAR(reduce_circulo(std::fabs(m.posiciones[12][1]) - std::fabs(m.posiciones[11][1])),
                180, 1e-9);
    EXPECT_EQ(m.posiciones[12][1] < 0, m.posiciones[11][1] < 0);
    // The axes are copied from the cusps, so this holds exactly, and the houses have to be
    // computed before codes 14 and 15.
    EXPECT_EQ(m.posiciones[15][1], m.cuspides_calculadas[10]);
    EXPECT_EQ(m.posiciones[16][1], m.cuspides_calculadas[1]);
    // The MC lies on the meridian: its right ascension is the RAMC.
    EXPECT_NEAR(m.ascension_recta[14], m.ramc, 1e-6);

    // The true node's line is turned to the end near the mean node.
    const double n = std::fabs(m.posiciones[11][1]);
    // With n = 100, a mean node of 95 is 5° from that end and keeps it. A mean node of 275 is 175°
    // away, so the other end, 280, is taken.
    t.codigo(10, reduce_circulo(n - 5));
    EXPECT_NEAR(std::fabs(m.posiciones[11][1]), n, 1e-9);
    t.codigo(10, reduce_circulo(n + 175));
    EXPECT_NEAR(std::fabs(m.posiciones[11][1]), reduce_circulo(n + 180), 1e-9);
}

TEST(Cuerpos, TrueNodeLeavesTheChartAsItWas) {
    EstadoMotor& m = motor();
    m.zodiaco = vt::engine::Zodiaco::tropical;
    Instante t(23, 6, 1975, 23.95);  // the 0.1 h offset runs into the next day
    t.codigo(0);
    t.codigo(1);
    // Saved by value, because fila() would show whatever the node computation left in the row.
    const double luna[5] = {0, fila(2)[1], fila(2)[2], fila(2)[3], fila(2)[4]};
    const double ramc = m.ramc, obl = m.oblicuidad, nodo = m.nodo_medio;
    const double ar1 = m.ascension_recta[1], de1 = m.declinacion[1];
    t.codigo(10);
    t.codigo(11);
    // Exact equality is required: the Moon's row and the chart values have to be the very same
    // numbers after codes 10 and 11, not close recalculations.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(fila(2)[k], luna[k]);
    EXPECT_EQ(m.ramc, ramc);
    EXPECT_EQ(m.oblicuidad, obl);
    EXPECT_EQ(m.nodo_medio, nodo);
    EXPECT_EQ(m.ascension_recta[1], ar1);
    EXPECT_EQ(m.declinacion[1], de1);
    EXPECT_GT(std::fabs(fila(11)[1]), 0);
    EXPECT_EQ(fila(11)[2], 0);
}

TEST(Cuerpos, TrueNodeSignFollowsItsMotion) {
    // The line six hours later shows which way the node went; over a year it
    // goes both ways, and the stored sign must agree every time it moved.
    int atras = 0, adelante = 0;
    for (double dia = 1; dia <= 360; ++dia) {
        // Called directly, without an Instante; row 11 is read before the second call replaces it.
        nodo_verdadero(dia, 1, 2001, 12.0);
        const double ahora = motor().posiciones[11][1];
        nodo_verdadero(dia, 1, 2001, 18.0);
        const double luego = motor().posiciones[11][1];
        // Magnitudes are subtracted so that the retrograde sign does not distort the movement:
        // from -100.00 to -99.95 gives -0.05, which agrees with the negative first value.
        const double movido = std::fabs(luego) - std::fabs(ahora);
        if (std::fabs(movido) < 0.01 || std::fabs(movido) > 1) continue;  // still, or across 90/270
        EXPECT_EQ(ahora < 0, movido < 0) << "day " << dia << " " << ahora << " -> " << luego;
        (movido < 0 ? atras : adelante) += 1;
    }
    // Without both directions in the sample, the sign check could pass with a constant sign.
    EXPECT_GT(atras, 0);
    EXPECT_GT(adelante, 0);
}

TEST(Cuerpos, FortuneAndSpirit) {
    EstadoMotor& m = motor();
    m.zodiaco = vt::engine::Zodiaco::tropical;
    Instante t(1, 1, 2000, 12);
    struct Caso { double asc, luna, sol, fortuna, espiritu; };
    // Fortune is Ascendant + Moon - Sun and Spirit is Ascendant + Sun - Moon. The first case gives
    // 350 + 100 - 50 = 400, or 40, and 300; the second gives 10 + 20 - 300 = -270, or 90, and 290.
    // The Sun is below the horizon in the first and above it in the second, and the same formulas
    // serve both.
    for (const Caso& c : {Caso{350, 100, 50, 40, 300}, Caso{10, -20, 300, 90, 290}}) {
        m.cuspides_calculadas[1] = c.asc;
        fila(1)[1] = c.sol;
        fila(2)[1] = c.luna;  // negative marks retrograde; the magnitude counts
        fila(2)[3] = 13.2;
        t.codigo(16);
        t.codigo(17);
        EXPECT_NEAR(fila(17)[1], c.fortuna, 1e-9) << c.asc;
        EXPECT_NEAR(fila(18)[1], c.espiritu, 1e-9) << c.asc;
        // Both points take over the Moon's daily motion from column 3.
        EXPECT_EQ(fila(17)[3], 13.2);
        EXPECT_EQ(fila(18)[3], 13.2);
    }
}

TEST(Cuerpos, VertexIsTheWesternPrimeVerticalPointInBothHemispheres) {
    const double eps = 23.44 * grad_a_rad;
    for (double lat : {40.3015, -40.3015, 7.2630, -7.2630, 62.0, -62.0})
        for (double ramc = 0; ramc < 360; ramc += 15) {
            double v = 0, v_negativa = 0;
            vertice(lat, ramc, eps, v);
            vertice(lat, ramc, -eps, v_negativa);
            // The sign of the obliquity must not matter, because the house calculation can leave
            // it negative or positive.
            EXPECT_EQ(v, v_negativa);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, 360);

            double phi = sexa_a_decimal(std::fabs(lat)) * grad_a_rad;  // 40°30′15″ exactly
            if (lat < 0) phi = -phi;
            const double th = ramc * grad_a_rad, lv = v * grad_a_rad;
            // Unit vector of the ecliptic point at longitude v, turned into equatorial axes by the
            // obliquity.
            const double p[3] = {std::cos(lv), std::sin(lv) * std::cos(eps),
                                 std::sin(lv) * std::sin(eps)};
            // Component of p toward the north point of the horizon. It is zero exactly on the
            // prime vertical, the great circle through east, zenith and west.
            const double norte = -std::sin(phi) * std::cos(th) * p[0] -
                                 std::sin(phi) * std::sin(th) * p[1] + std::cos(phi) * p[2];
            // The prime vertical meets the ecliptic at two opposite points, and both give norte =
            // 0. A positive component toward the west singles out the Vertex from the point 180°
            // away.
            const double oeste = std::sin(th) * p[0] - std::cos(th) * p[1];
            EXPECT_NEAR(norte, 0, 1e-9) << "lat " << lat << " RAMC " << ramc << " V " << v;
            EXPECT_GT(oeste, 0) << "lat " << lat << " RAMC " << ramc << " V " << v;
        }
}

TEST(Cuerpos, CodeOutsideTheTableWritesNothing) {
    EstadoMotor& m = motor();
    Instante t(1, 1, 2000, 12);
    // These are the codes just outside 0 to 18. With the row one higher than the code they would
    // land in rows 0 and 20, so those are read before and after the exception.
    for (int c : {-1, 19}) {
        const double antes_19 = m.posiciones[20][1], antes_0 = m.posiciones[0][1];
        EXPECT_THROW(t.codigo(c), std::out_of_range) << c;
        EXPECT_EQ(m.posiciones[20][1], antes_19);
        EXPECT_EQ(m.posiciones[0][1], antes_0);
    }
}

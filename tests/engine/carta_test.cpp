/*
 * Checks that calcula_carta returns in one value the chart that the separate engine calls leave in
 * motor(), and that it does so without changing motor(). One test works a known instant, one runs
 * both routes over house systems and zodiacs and compares them exactly, and one copies a chart
 * into the shared arrays. As motor() is shared by the whole program, each test starts by resetting
 * it.
 */
#include "engine/carta.hpp"

#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

using namespace vt::engine;

namespace {

// The worked instant: 1 January 2000, 12 h UT, Greenwich, 50° N.
EntradaCarta j2000() {
    EntradaCarta e;
    e.dia = 1;
    e.mes = 1;
    e.anio = 2000;
    e.hora = 12;
    e.latitud = 50;
    return e;
}

// The chart as the fixed call sequence leaves it in motor(): frame, houses,
// frame again, codes 0..18.
void secuencia_motor(const EntradaCarta& e, double ramc_casas) {
    // A negative ramc_casas means that the houses use the RAMC of the frame just computed; any
    // other value replaces it for the houses alone. The houses get a copy of the hour, so the
    // later calls still start from e.hora.
    EstadoMotor& m = motor();
    m.latitud = e.latitud;
    double j0, frac, eps, tsh, desp, hora = e.hora;
    tiempo_sideral(e.dia, e.mes, e.anio, e.hora, e.longitud, m.latitud, m.oblicuidad, m.ramc, j0,
                   frac, m.nodo_medio, eps, tsh, desp);
    calcula_casas(e.dia, e.mes, e.anio, hora, e.longitud, m.latitud, ramc_casas < 0 ? m.ramc : ramc_casas,
                  m.oblicuidad, tsh, desp);
    // Sets the frame values that the bodies read next from the input hour again, whatever the
    // houses did with them.
    tiempo_sideral(e.dia, e.mes, e.anio, e.hora, e.longitud, m.latitud, m.oblicuidad, m.ramc, j0,
                   frac, m.nodo_medio, eps, tsh, desp);
    // Ascending order matters: codes 16 and 17 read the Sun and the Moon, which must be in place
    // by then.
    for (int c = 0; c < n_codigos_cuerpo; ++c)
        calcula_cuerpo(e.dia, e.mes, e.anio, e.hora, j0, frac, c, m.nodo_medio, m.ascension_recta,
                       m.declinacion, eps, desp);
}

// Compares exactly, without tolerance. Rows of posiciones count from 1 and the equatorial arrays
// from 0, so row 10 and index 9 belong to the same code.
void expect_igual_que_motor(const Carta& c) {
    const EstadoMotor& m = motor();
    EXPECT_EQ(c.ramc, m.ramc);
    EXPECT_EQ(c.oblicuidad, m.oblicuidad);
    EXPECT_EQ(c.nodo_medio, m.nodo_medio);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(c.cuspides[i], m.cuspides_calculadas[i]) << i;
    for (int r = 1; r <= n_codigos_cuerpo; ++r)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.posiciones[r][k], m.posiciones[r][k]) << r << "," << k;
    for (int k = 0; k < n_codigos_cuerpo; ++k) {
        EXPECT_EQ(c.ascension_recta[k], m.ascension_recta[k]) << k;
        EXPECT_EQ(c.declinacion[k], m.declinacion[k]) << k;
    }
}

} // namespace

// Plants marks such as 77 and 55 in motor() and keeps a copy, so that a write to the shared state
// shows. The second chart would differ from the first if anything were carried over between calls.
TEST(Carta, WorkedInstantTwiceAndTheEngineStateUntouched) {
    motor() = EstadoMotor{};
    EstadoMotor& m = motor();
    m.sistema_casas = vt::engine::SistemaCasas::koch;
    m.posiciones[1][1] = 77;
    m.posiciones[19][1] = 66;
    m.cuspides_calculadas[1] = 55;
    m.ascension_recta[0] = 44;
    m.ramc = 33;
    m.oblicuidad = 0.25;
    m.contador_texto = "untouched";
    const EstadoMotor antes = m;

    const Carta a = calcula_carta(j2000());
    const Carta b = calcula_carta(j2000());
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);

    EXPECT_EQ(std::memcmp(m.posiciones, antes.posiciones, sizeof m.posiciones), 0);
    EXPECT_EQ(std::memcmp(m.cuspides_calculadas, antes.cuspides_calculadas, sizeof m.cuspides_calculadas), 0);
    EXPECT_EQ(std::memcmp(m.ascension_recta, antes.ascension_recta, sizeof m.ascension_recta), 0);
    EXPECT_EQ(std::memcmp(m.declinacion, antes.declinacion, sizeof m.declinacion), 0);
    EXPECT_EQ(std::memcmp(m.ascension_oblicua_rad, antes.ascension_oblicua_rad, sizeof m.ascension_oblicua_rad), 0);
    EXPECT_EQ(m.ramc, 33);
    EXPECT_EQ(m.oblicuidad, 0.25);
    EXPECT_EQ(m.nodo_medio, antes.nodo_medio);
    EXPECT_EQ(m.latitud, antes.latitud);
    EXPECT_EQ(m.contador_texto, "untouched");

    // The frame the time tests assert.
    EXPECT_NEAR(a.ramc, 280.46102, 1e-5);
    EXPECT_NEAR(a.nodo_medio, 125.04135, 1e-5);
    // This obliquity is kept with a negative sign; the frame has a positive one besides.
    EXPECT_NEAR(a.oblicuidad * rad_a_grad, -23.437669, 1e-6);
    EXPECT_NEAR(a.marco.desplazamiento_sideral, 335.262418, 1e-6);
    // The MC on the meridian, the axes in the cusp rows, the nodes opposite.
    EXPECT_NEAR(a.ascension_recta[14], a.ramc, 1e-6);
    EXPECT_EQ(a.posiciones[15][1], a.cuspides[10]);
    EXPECT_EQ(a.posiciones[16][1], a.cuspides[1]);
    EXPECT_NEAR(a.posiciones[13][1], -a.nodo_medio, 1e-12);
    // The minus sign of a longitude marks retrograde motion, so it is dropped before subtracting.
    // The reduction then makes a difference of -180 into 180.
    EXPECT_NEAR(reduce_circulo(std::fabs(a.posiciones[12][1]) - std::fabs(a.posiciones[11][1])), 180, 1e-9);
    // The Sun of J2000 at 280.37°.
    EXPECT_NEAR(a.posiciones[1][1], 280.37, 0.01);
}

TEST(Carta, SameAsTheCallSequenceForEverySystemAndZodiac) {
    // Six systems, three zodiacs and two RAMC choices make 36 cases; -1 leaves the houses the
    // chart's own RAMC.
    for (const char* sistema : {"KOCH", "KOCH1", "PLACIDUS", "TOPOCENTRIC", "EQUAL", "ECUATORIAL"})
        for (const char* zodiaco : {"T", "S", "D"})
            for (double ramc_casas : {-1.0, 350.0}) {
                SCOPED_TRACE(std::string(sistema) + " " + zodiaco + " " + std::to_string(ramc_casas));
                motor() = EstadoMotor{};
                motor().sistema_casas = *sistema_casas_de(sistema);
                motor().zodiaco = *zodiaco_de(zodiaco);
                EntradaCarta e = j2000();
                e.dia = 23;
                e.mes = 6;
                e.anio = 1975;
                e.hora = 0;  // KOCH1 moves a zero hour for its own iteration only
                e.longitud = 8.5;
                e.latitud = -33.5;
                if (ramc_casas >= 0) e.ramc_casas = ramc_casas;
                // The chart comes first, while motor() holds just the chosen settings; the call
                // sequence then fills motor() for the comparison.
                const Carta c = calcula_carta(e);
                secuencia_motor(e, ramc_casas);
                expect_igual_que_motor(c);
            }
}

TEST(Carta, PublishedIntoTheSharedArraysUpToTheRowsAsked) {
    motor() = EstadoMotor{};
    const Carta c = calcula_carta(j2000());
    // Row 12 lies just past the 11 rows asked for, so its mark must survive, while the frame, the
    // cusps and the latitude are still published.
    motor().posiciones[12][1] = 99;
    publica_carta(c, 11);
    EXPECT_EQ(motor().posiciones[11][1], c.posiciones[11][1]);
    EXPECT_EQ(motor().posiciones[12][1], 99);
    EXPECT_EQ(motor().ramc, c.ramc);
    EXPECT_EQ(motor().cuspides_calculadas[7], c.cuspides[7]);
    EXPECT_EQ(motor().latitud, 50);
}

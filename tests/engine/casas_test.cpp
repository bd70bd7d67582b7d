/*
 * Checks the house calculation by feeding it chosen latitudes and RAMC values and comparing the
 * twelve cusps with fixed numbers, with one another and across house systems. The helper casas()
 * loads the system, zodiac and mean node into the shared engine state, runs calcula_casas and
 * copies the cusps out, so charts can still be compared after a later call has overwritten the
 * engine. Settings stay in the engine between tests, so code that calls calcula_casas directly
 * sets the zodiac and system for itself. Further tests cover the stored system names and the
 * lookup from a longitude to its house, counted forward or backward.
 */
#include "engine/casas.hpp"

#include "engine/angulos.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

using namespace vt::engine;

namespace {

constexpr double eps_prueba = 23.44 * grad_a_rad;

struct Resultado {
    // Indexed by house number, 1 to 12; slot 0 stays 0.
    double c[13] = {};
    // Goes in negative and comes back with whatever sign calcula_casas leaves, which depends on
    // the system.
    double oblicuidad = 0;
};

// Cusps for a packed latitude and a RAMC with the obliquity 23.44° as the
// time frame leaves it (negative); the date only matters to KOCH1.
Resultado casas(const std::string& sistema, double latitud, double ramc,
                const std::string& zodiaco = "T", double desplazamiento = 335.262418) {
    EstadoMotor& m = motor();
    // The name has to be one sistema_casas_de accepts, because the optional is dereferenced
    // without a check.
    m.sistema_casas = *sistema_casas_de(sistema);
    m.zodiaco = *zodiaco_de(zodiaco);
    m.nodo_medio = 125.04135;
    // RAMC turns 15° an hour, so 33.5° gives tsh = 2.2333. These are variables rather than
    // literals because calcula_casas can write back to its arguments, as it does with the
    // obliquity.
    double dia = 1, mes = 1, anio = 2000, hora = 12, lon = 0, tsh = ramc / 15;
    Resultado r;
    r.oblicuidad = -eps_prueba;
    calcula_casas(dia, mes, anio, hora, lon, latitud, ramc, r.oblicuidad, tsh, desplazamiento);
    for (int i = 1; i <= 12; ++i) r.c[i] = m.cuspides_calculadas[i];
    return r;
}

void expect_opposites(const Resultado& r, const std::string& que) {
    const int pares[6][2] = {{4, 10}, {5, 11}, {6, 12}, {7, 1}, {8, 2}, {9, 3}};
    // The difference is reduced to one circle before the comparison: with cusp 10 at 297.9 and
    // cusp 4 at 117.9 it is -180, which becomes 180.
    for (const auto& p : pares)
        EXPECT_NEAR(reduce_circulo(r.c[p[0]] - r.c[p[1]]), 180, 1e-9) << que << " cusp " << p[0];
}

} // namespace

TEST(Casas, AxesAt50DegreesBothHemispheres) {
    for (const char* s : {"EQUAL", "TOPOCENTRIC", "PLACIDUS", "KOCH", "KOCH1"}) {
        const Resultado n = casas(s, 50.0, 33.5);
        EXPECT_NEAR(n.c[1], 139.6185, 1e-4) << s;
        // Equal houses count from the Ascendant, so cusp 10 is 139.6185 + 270 = 409.6185, or
        // 49.6185, and not the MC. The quadrant systems put the MC there: atan(tan 33.5° / cos
        // 23.44°) = 35.8074.
        EXPECT_NEAR(n.c[10], std::string(s) == "EQUAL" ? 49.6185 : 35.8074, 1e-4) << s;
        expect_opposites(n, s);
        EXPECT_NEAR(casas(s, -50.0, 33.5).c[1], 92.2198, 1e-4) << s;
    }
    const Resultado e = casas("EQUAL", 50.0, 33.5);
    for (int i = 1; i <= 12; ++i)
        EXPECT_NEAR(reduce_circulo(e.c[i] - e.c[1]), 30 * (i - 1), 1e-9) << i;
}

TEST(Casas, TopocentricCusps) {
    const Resultado r = casas("TOPOCENTRIC", 50.0, 33.5);
    const double esperadas[13] = {0, 139.6185, 158.5754, 183.2540, 0, 0, 0, 0, 0, 0,
                                  35.8074, 74.3119, 110.4429};
    for (int i : {1, 2, 3, 10, 11, 12}) EXPECT_NEAR(r.c[i], esperadas[i], 1e-4) << i;
    // Cusp 3 belongs to the oblique ascension RAMC + 150. At RAMC 30 that is exactly 180, where
    // the ecliptic meets the equator, so the cusp is 180 whatever the latitude.
    EXPECT_NEAR(casas("TOPOCENTRIC", 50.0, 30).c[3], 180, 1e-9);
}

// At RAMC 90 the tangent of the RAMC has no finite value, so a formula built on it needs its own
// handling there. The Ascendant must come out at 180 and the MC at 90.
TEST(Casas, RamcNinetyAndPlacidusMcBelowZero) {
    for (const char* s : {"EQUAL", "TOPOCENTRIC", "PLACIDUS", "KOCH", "KOCH1", "ECUATORIAL"}) {
        const Resultado r = casas(s, 50.0, 90);
        EXPECT_NEAR(r.c[1], 180, 1e-6) << s;
        if (std::string(s) != "EQUAL") {
            EXPECT_NEAR(r.c[10], 90, 1e-6) << s;
        }
    }
    // tan 300° / cos 23.44° has a principal arctangent of about -62.1°, which has to be brought
    // round to 297.9 and not left negative or moved to the opposite end of the meridian.
    const Resultado p = casas("PLACIDUS", 50.0, 300);
    EXPECT_NEAR(p.c[10], 297.9, 0.05);
    EXPECT_NEAR(p.c[4], 117.9, 0.05);
}

TEST(Casas, QuadrantSystemsAgreeOnTheEquator) {
    // On the equator every semi-arc is 90°: Koch (latitude 0 taken as
    // 1e-7 rad), Plácidus, Topocentric and the equatorial houses coincide.
    for (double ramc : {0.0, 33.5, 123.4, 250.0, 300.0}) {
        const Resultado ref = casas("ECUATORIAL", 0, ramc);
        for (const char* s : {"KOCH", "PLACIDUS", "TOPOCENTRIC"}) {
            const Resultado r = casas(s, 0, ramc);
            for (int i = 1; i <= 12; ++i) {
                double d = 0;
                // Compared as an angular distance because a plain difference would read nearly 360
                // when two matching cusps fall on either side of 0°.
                distancia_angular(r.c[i], reduce_circulo(ref.c[i]), d);
                EXPECT_LT(d, 1e-3) << s << " RAMC " << ramc << " cusp " << i;
            }
        }
    }
}

TEST(Casas, QuadrantCuspsRunInOrderBelowThePolarCircles) {
    // 10, 11, 12, 1, 2, 3, 4 follow each other round the ecliptic, each arc
    // under 180°, wherever every ecliptic degree rises and sets (Topocentric,
    // an approximation, already folds over a few degrees short of 66°).
    const int orden[7] = {10, 11, 12, 1, 2, 3, 4};
    struct Caso { const char* s; double hasta; };
    for (const Caso& c : {Caso{"PLACIDUS", 65}, Caso{"KOCH", 65}, Caso{"TOPOCENTRIC", 60}})
        for (double lat = -c.hasta; lat <= c.hasta; lat += 2.5)
            for (double ramc = 0; ramc < 360; ramc += 2.5) {
                const char* s = c.s;
                const Resultado r = casas(s, lat, ramc);
                double total = 0;
                for (int k = 0; k < 6; ++k) {
                    // Reduction makes the arc non-negative, so two cusps out of order by 5° show
                    // up as 355 and break the limit of 180.
                    const double arco = reduce_circulo(r.c[orden[k + 1]] - r.c[orden[k]]);
                    EXPECT_LT(arco, 180) << s << " lat " << lat << " RAMC " << ramc << " cusps "
                                         << orden[k] << "-" << orden[k + 1];
                    total += arco;
                }
                // Cusp 4 lies opposite cusp 10, so six arcs in order add up to half a circle. One
                // fold adds a whole turn and gives 540.
                EXPECT_NEAR(total, 180, 1e-6) << s << " lat " << lat << " RAMC " << ramc;
            }
}

TEST(Casas, KochByIterationMatchesKoch) {
    // Up to the polar circles, including latitudes where the Ascendant runs
    // fast enough to make the plain time step swing.
    EstadoMotor& m = motor();
    // Set here because casas() leaves its last zodiac in the shared engine.
    m.zodiaco = vt::engine::Zodiaco::tropical;
    double dia = 10, mes = 7, anio = 1995, lon = -20;
    for (double lat : {-65.0, -60.0, -30.0, 0.3, 47.2230, 60.0, 65.0})
        for (double h : {0.5, 6.25, 11.5, 14.25, 20.0}) {
            double koch[13], koch1[13];
            for (const char* s : {"KOCH", "KOCH1"}) {
                double hora = h, eps = 0, j0 = 0, frac = 0, tsh = 0, desp = 0;
                // Run again for each system: calcula_casas may change the sign of the obliquity
                // and the hour, so the second system must not start from what the first one left.
                tiempo_sideral(dia, mes, anio, hora, lon, lat, m.oblicuidad, m.ramc, j0, frac,
                               m.nodo_medio, eps, tsh, desp);
                const double ramc = m.ramc;
                m.sistema_casas = *sistema_casas_de(s);
                calcula_casas(dia, mes, anio, hora, lon, lat, m.ramc, m.oblicuidad, tsh, desp);
                EXPECT_EQ(m.ramc, ramc) << s;  // the chart's RAMC stays for the Vertex
                double* c = std::string(s) == "KOCH" ? koch : koch1;
                for (int i = 1; i <= 12; ++i) c[i] = m.cuspides_calculadas[i];
            }
            for (int i = 1; i <= 12; ++i) {
                double d = 0;
                // KOCH1 reaches its cusps by iteration, so it is held to 0.005° of KOCH and not to
                // equality.
                distancia_angular(reduce_circulo(koch[i]), reduce_circulo(koch1[i]), d);
                EXPECT_LT(d, 0.005) << "lat " << lat << " hour " << h << " cusp " << i;
            }
        }

    double hora = 0, eps = 0, j0 = 0, frac = 0, tsh = 0, desp = 0, lat = 47.2230;
    tiempo_sideral(dia, mes, anio, hora, lon, lat, m.oblicuidad, m.ramc, j0, frac, m.nodo_medio,
                   eps, tsh, desp);
    m.sistema_casas = vt::engine::SistemaCasas::koch1;
    calcula_casas(dia, mes, anio, hora, lon, lat, m.ramc, m.oblicuidad, tsh, desp);
    // An hour of exactly 0 is replaced by 1e-6 in the caller's own variable, so code that reuses
    // hora after these two calls sees the changed value.
    EXPECT_EQ(hora, 1e-6);
}

TEST(Casas, SiderealAndDraconicShifts) {
    for (const char* s : {"PLACIDUS", "EQUAL", "ECUATORIAL"}) {
        const Resultado t = casas(s, 50.0, 33.5);
        const Resultado sid = casas(s, 50.0, 33.5, "S");
        const Resultado dra = casas(s, 50.0, 33.5, "D");
        for (int i = 1; i <= 12; ++i) {
            // The sidereal shift adds desplazamiento, and 335.262418 is the same turn as
            // -24.737582. Placidus cusp 1 goes from 139.6185 to 114.8809.
            EXPECT_NEAR(sid.c[i], reduce_circulo(t.c[i] - 24.737582), 1e-9) << s << " " << i;
            // The draconic shift subtracts the mean node that casas() stored. Placidus cusp 10
            // gives 35.8074 - 125.04135 = -89.2340, which wraps to 270.7660.
            EXPECT_NEAR(dra.c[i], reduce_circulo(t.c[i] - 125.04135), 1e-9) << s << " " << i;
        }
    }
    // Only the letters "S" and "D" shift.
    const Resultado otro = casas("PLACIDUS", 50.0, 33.5, "X");
    EXPECT_EQ(otro.c[1], casas("PLACIDUS", 50.0, 33.5).c[1]);
}

TEST(Casas, ObliquitySignAndKochCounter) {
    motor().contador_texto = "untouched";
    const Resultado k = casas("KOCH", 50.0, 33.5);
    // KOCH leaves the obliquity negative as it received it, while the systems in the loop below
    // hand it back positive. Code that uses the obliquity after the houses has to cope with both
    // signs.
    EXPECT_EQ(k.oblicuidad, -eps_prueba);
    EXPECT_EQ(motor().contador_texto, "2");
    for (const char* s : {"EQUAL", "TOPOCENTRIC", "PLACIDUS", "KOCH1", "ECUATORIAL"}) {
        // Reset on each pass so that a write by one system cannot be mistaken for a write by the
        // next; KOCH has just left "2" here.
        motor().contador_texto = "untouched";
        EXPECT_EQ(casas(s, 50.0, 33.5).oblicuidad, eps_prueba) << s;
        EXPECT_EQ(motor().contador_texto, "untouched") << s;
    }
}

TEST(Casas, EqualHousesSpellingComputesAsEqual) {
    // The composite chart's name for equal houses.
    const Resultado eq = casas("EQUAL HOUSES", 50.0, 33.5);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(eq.c[i], casas("EQUAL", 50.0, 33.5).c[i]);
}

TEST(Casas, StoredNamesReadBackToTheSameBytes) {
    // Each name the files carry stands for its own system and is written
    // back exactly as read; near misses are no system at all.
    const std::pair<const char*, SistemaCasas> nombres[] = {
        {"KOCH", SistemaCasas::koch},           {"KOCH1", SistemaCasas::koch1},
        {"TOPOCENTRIC", SistemaCasas::topocentric}, {"PLACIDUS", SistemaCasas::placidus},
        {"ECUATORIAL", SistemaCasas::ecuatorial}, {"EQUAL", SistemaCasas::equal},
        {"EQUAL HOUSES", SistemaCasas::equal_houses}};
    for (const auto& [nombre, sistema] : nombres) {
        EXPECT_EQ(sistema_casas_de(nombre), sistema) << nombre;
        // nombre_sistema_casas returns a C string, so the characters are compared; EXPECT_EQ would
        // compare the pointers.
        EXPECT_STREQ(nombre_sistema_casas(sistema), nombre);
        EXPECT_TRUE(sistema_casas_conocido(nombre)) << nombre;
    }
    // Matching is exact: letter case counts, and leading or trailing blanks are not trimmed.
    for (const char* nombre : {"Koch", "koch", " KOCH", "KOCH ", "KOCH2", "EQUAL HOUSE", "", "PORPHYRY"})
        EXPECT_FALSE(sistema_casas_de(nombre).has_value()) << '"' << nombre << '"';
}

TEST(Casas, FiniteEverywhereIncludingPolesAndDegenerateRamc) {
    // Packed values: 66.3 is 66°30′, close to the polar circle, and 89.5959 is 89°59′59″, one
    // second short of the pole.
    const double latitudes[] = {0, 10, 45, 66.3, 67, 70, 80, 89.5959, 90};
    for (const char* s : {"EQUAL", "TOPOCENTRIC", "PLACIDUS", "KOCH", "KOCH1", "ECUATORIAL"})
        for (double lat : latitudes)
            for (double signo : {1.0, -1.0})
                for (double ramc = 0; ramc < 360; ramc += 7.5)
                    for (double r : {ramc, ramc + 1e-9}) {
                        const Resultado res = casas(s, signo * lat, r);
                        for (int i = 1; i <= 12; ++i)
                            ASSERT_TRUE(std::isfinite(res.c[i]) && res.c[i] >= 0 && res.c[i] <= 360)
                                << s << " lat " << signo * lat << " RAMC " << r << " cusp " << i
                                << " = " << res.c[i];
                    }
}

TEST(CasaDePosicion, ForwardCounting) {
    double regulares[13], desplazadas[13], cruzadas[13];
    for (int i = 1; i <= 12; ++i) {
        regulares[i] = 30.0 * (i - 1);
        desplazadas[i] = 10 + 30.0 * (i - 1);
        cruzadas[i] = reduce_circulo(50 + 30.0 * (i - 1));  // house 11 crosses 0°
    }
    struct Caso { const double* cuspides; double lon; int casa; };
    // A cusp belongs to the house it opens: 29.999 is in house 1 and 30 in house 2. In cruzadas,
    // house 11 runs from 350 to 20, so 355 and 5 both fall in it although 5 is less than its
    // opening cusp.
    const Caso casos[] = {
        {regulares, 0, 1},      {regulares, 29.999, 1},  {regulares, 30, 2},
        {regulares, 359.9, 12}, {desplazadas, 355, 12},  {desplazadas, 5, 12},
        {desplazadas, 10, 1},   {cruzadas, 355, 11},     {cruzadas, 5, 11},
        {cruzadas, 350, 11},    {cruzadas, 30, 12},      {cruzadas, 50, 1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(casa_de_posicion(c.lon, c.cuspides, ReglaCasas::Radix), c.casa) << c.lon;
    }
}

TEST(CasaDePosicion, NodalCountingRunsBackwards) {
    double nodales[13];
    // Cusps descend from 100 by 30°, so cusp 5 is -20, stored as 340, and cusp 12 is -230, stored
    // as 130. House 1 therefore spans 70 to 100, and 100 itself opens house 12.
    for (int i = 1; i <= 12; ++i) nodales[i] = reduce_circulo(100 - 30.0 * (i - 1));
    EXPECT_EQ(casa_de_posicion(85, nodales, ReglaCasas::Nodal), 1);    // between cusp 2 (70) and cusp 1 (100)
    EXPECT_EQ(casa_de_posicion(70, nodales, ReglaCasas::Nodal), 1);    // on cusp 2
    EXPECT_EQ(casa_de_posicion(100, nodales, ReglaCasas::Nodal), 12);  // on cusp 1
    EXPECT_EQ(casa_de_posicion(355, nodales, ReglaCasas::Nodal), 4);   // from cusp 5 (340) to cusp 4 (10)
    // Counted forward, the reversed cusps make the wide arc from cusp 2 (70)
    // on to cusp 3 (40) house 2.
    EXPECT_EQ(casa_de_posicion(85, nodales, ReglaCasas::Radix), 2);
}

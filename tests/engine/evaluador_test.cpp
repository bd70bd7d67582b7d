// The generated series code against the table-driven evaluator it replaces:
// each series on its own, then whole charts in every house system, over
// random instants and places from 1900 to 2100.
#include "engine/angulos.hpp"
#include "engine/argumentos.hpp"
#include "engine/carta.hpp"
#include "engine/casas.hpp"
#include "engine/series.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using namespace vt::engine;

namespace {

// Length of a Julian century in days. An instant d runs from -36525 to 36525, and d / 36525 + 1
// turns it into centuries from 0 to 2, with d = 0 giving 1.
constexpr double dias_siglo = 36525;

// Exponent form keeps tiny errors readable: 3.2e-13 becomes "3.20e-13", where the six fixed
// decimals of std::to_string would give 0.000000.
std::string cientifico(double x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2e", x);
    return b;
}

// Shorter way round the circle between two angles in degrees: 359.9999999 and 0.0000001 are 2e-7
// apart, not almost 360. Both angles must lie within the same turn, because a raw difference above
// 360 would give a negative result that passes any upper bound.
double diferencia_grados(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

} // namespace

TEST(SerieGenerada, AgreesWithTheTablesOverTwoCenturies) {
    // The fixed seed repeats the same instants on every run with the same library, so a failure
    // can be reproduced.
    std::mt19937_64 azar(20);
    std::uniform_real_distribution<double> dias(-dias_siglo, dias_siglo);  // 1900..2100
    double peor_longitud = 0, peor_latitud = 0, peor_distancia = 0;
    for (int i = 0; i < 10000; ++i) {
        const double d = dias(azar);
        const double t = d / dias_siglo + 1;
        const ArgumentosInstante a = evalua_argumentos(d);
        Giros g;
        // The table series take the angles themselves, the generated ones their sines and cosines,
        // so these are worked out once per instant and shared by the nine codes.
        for (int k = 0; k < n_argumentos; ++k) {
            g.s[k] = std::sin(a[k]);
            g.c[k] = std::cos(a[k]);
        }
        for (int codigo = 0; codigo <= 8; ++codigo) {
            // Codes 0 and 1 have table routines of their own; 2 to 8 share one that takes the
            // code.
            const Esfericas tabla = codigo == 0   ? serie_sol(a, t)
                                    : codigo == 1 ? serie_luna(a, t)
                                                  : serie_planeta(codigo, a, t);
            // The mean longitude goes in as an angle of its own, since the loop above stores only
            // sines and cosines.
            const Esfericas gen = serie_generada(codigo, g, a[fila_longitud_media(codigo)], t);
            // Not folded at 360 degrees, so both evaluators must agree on the turn as well as on
            // the direction.
            const double dl = std::fabs(gen.longitud - tabla.longitud) * rad_a_grad;
            const double db = std::fabs(gen.latitud - tabla.latitud) * rad_a_grad;
            const double dr = std::fabs(gen.distancia - tabla.distancia);
            // An ASSERT leaves the test at the first excess, so the worst values recorded at the
            // end appear only when all instants passed.
            ASSERT_LE(dl, 1e-9) << "code " << codigo << " d " << d;
            ASSERT_LE(db, 1e-9) << "code " << codigo << " d " << d;
            ASSERT_LE(dr, 1e-12) << "code " << codigo << " d " << d;
            peor_longitud = std::max(peor_longitud, dl);
            peor_latitud = std::max(peor_latitud, db);
            peor_distancia = std::max(peor_distancia, dr);
        }
    }
    RecordProperty("worst_longitude_deg", cientifico(peor_longitud));
    RecordProperty("worst_latitude_deg", cientifico(peor_latitud));
    RecordProperty("worst_distance_au", cientifico(peor_distancia));
}

TEST(SerieGenerada, ReadsOnlyTheRowsItDeclares) {
    // A series must not read an argument its mask leaves out: poison the
    // others and the result stays the same.
    const ArgumentosInstante a = evalua_argumentos(1234.5);
    // Must belong to the same day as the arguments above.
    const double t = 1234.5 / dias_siglo + 1;
    Giros g, envenenado;
    for (int k = 0; k < n_argumentos; ++k) {
        g.s[k] = std::sin(a[k]);
        g.c[k] = std::cos(a[k]);
    }
    for (int codigo = 0; codigo <= 8; ++codigo) {
        for (int k = 0; k < n_argumentos; ++k) {
            // Bit k of the mask stands for argument row k.
            const bool lee = (filas_serie(codigo) >> k) & 1;
            // NaN spreads through sums and products and compares unequal even to itself, so a
            // result that depends on an undeclared row fails the equality checks below.
            envenenado.s[k] = lee ? g.s[k] : NAN;
            envenenado.c[k] = lee ? g.c[k] : NAN;
        }
        // This angle is passed unpoisoned to both calls, so the test covers just the reads of
        // sines and cosines.
        const int l = fila_longitud_media(codigo);
        const Esfericas x = serie_generada(codigo, g, a[l], t);
        const Esfericas y = serie_generada(codigo, envenenado, a[l], t);
        // Exact equality is right here: the same function runs twice on the same declared inputs,
        // so there is no rounding difference to allow for.
        EXPECT_EQ(x.longitud, y.longitud) << codigo;
        EXPECT_EQ(x.latitud, y.latitud) << codigo;
        EXPECT_EQ(x.distancia, y.distancia) << codigo;
    }
}

TEST(SerieGenerada, WholeChartsMatchTheTableEvaluatorInEverySystem) {
    static const char* const sistemas[] = {"KOCH",       "KOCH1", "TOPOCENTRIC",
                                           "PLACIDUS",   "ECUATORIAL", "EQUAL"};
    static const char* const zodiacos[] = {"T", "S", "D"};
    std::mt19937_64 azar(2020);
    // Days stop at 28 so that every month accepts them. Latitudes stop at 65 degrees 59 minutes,
    // short of the polar circles, beyond which some Koch and Placidus cusps are undefined.
    std::uniform_int_distribution<int> anio(1900, 2099), mes(1, 12), dia(1, 28), grados(0, 65),
        minutos(0, 59), lado(0, 1);
    std::uniform_real_distribution<double> hora(0, 24), longitud(-180, 180);
    double peor[4] = {};  // longitude, latitude, motion, node / equatorial
    for (int i = 0; i < 10000; ++i) {
        EntradaCarta e;
        e.dia = dia(azar);
        e.mes = mes(azar);
        e.anio = anio(azar);
        e.hora = hora(azar);
        e.longitud = longitud(azar);
        // Minutes are packed as hundredths: 45 degrees 30 minutes become 45.30, not 45.5.
        e.latitud = (grados(azar) + minutos(azar) / 100.0) * (lado(azar) ? -1 : 1);
        // The system changes with each chart and the zodiac every six, so the 18 pairs come round
        // every 18 charts. The dereference needs a name the lookup knows.
        const SistemaCasas sistema = *sistema_casas_de(sistemas[i % 6]);
        const std::string zodiaco = zodiacos[(i / 6) % 3];
        const Zodiaco z = *zodiaco_de(zodiaco);
        const Carta a = calcula_carta(e, sistema, z, Evaluador::tabla);
        const Carta b = calcula_carta(e, sistema, z, Evaluador::generado);
        // Called only when an assertion fails, because the streamed message is not evaluated
        // otherwise.
        const auto donde = [&] {
            return std::to_string(e.dia) + "/" + std::to_string(e.mes) + "/" +
                   std::to_string(e.anio) + " " + std::to_string(e.hora) + " " + nombre_sistema_casas(sistema) + " " +
                   zodiaco;
        };

        for (int c = 1; c <= 12; ++c)
            ASSERT_LE(diferencia_grados(a.cuspides[c], b.cuspides[c]), 1e-9) << donde();
        for (int codigo = 0; codigo < n_codigos_cuerpo; ++codigo) {
            // Positions are stored one row further on than the code, while right ascension and
            // declination are indexed by the code itself.
            const double* x = a.posiciones[codigo + 1];
            const double* y = b.posiciones[codigo + 1];
            // Column 1 carries the retrograde sign; 3 and 4 the daily motions.
            ASSERT_EQ(std::signbit(x[1]), std::signbit(y[1])) << "code " << codigo << " " << donde();
            ASSERT_EQ(std::signbit(x[3]), std::signbit(y[3])) << "code " << codigo << " " << donde();
            const double dl = diferencia_grados(std::fabs(x[1]), std::fabs(y[1]));
            const double dv = std::max(std::fabs(x[3] - y[3]), std::fabs(x[4] - y[4]));
            const double da = std::max(diferencia_grados(a.ascension_recta[codigo],
                                                         b.ascension_recta[codigo]),
                                       std::fabs(a.declinacion[codigo] - b.declinacion[codigo]));
            // These two codes get a longitude bound of 1e-7 instead of 1e-9. Their difference is
            // recorded in peor[3], so it cannot hide the worst value of the other bodies in
            // peor[0].
            const bool nodo = codigo == 10 || codigo == 11;
            ASSERT_LE(dl, nodo ? 1e-7 : 1e-9) << "code " << codigo << " " << donde();
            ASSERT_LE(std::fabs(x[2] - y[2]), 1e-9) << "code " << codigo << " " << donde();
            ASSERT_LE(dv, 1e-8) << "code " << codigo << " " << donde();
            ASSERT_LE(da, 1e-7) << "code " << codigo << " " << donde();
            if (!nodo) peor[0] = std::max(peor[0], dl);
            peor[1] = std::max(peor[1], std::fabs(x[2] - y[2]));
            peor[2] = std::max(peor[2], dv);
            peor[3] = std::max({peor[3], da, nodo ? dl : 0.0});
        }
    }
    RecordProperty("worst_longitude_deg", cientifico(peor[0]));
    RecordProperty("worst_latitude_deg", cientifico(peor[1]));
    RecordProperty("worst_motion_deg_day", cientifico(peor[2]));
    RecordProperty("worst_node_or_equatorial_deg", cientifico(peor[3]));
}

// The age-point arithmetic: natal, temperamental and nodal points, their
// orb windows (also across 0 degrees Aries), the encounter axis and the
// progression date.
#include <gtest/gtest.h>

#include "agepoint/edad.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt::agepoint {
namespace {

// Cusps every 30 degrees from `inicio`, indexed from 1.
std::vector<double> iguales(double inicio = 0) {
    std::vector<double> c(13, 0);
    for (int h = 1; h <= 12; ++h) c[h] = std::fmod(inicio + 30 * (h - 1), 360.0);
    return c;
}

// Unequal houses: sizes 20, 40, 25, 35, ... so that each point lands in a
// house of its own size.
std::vector<double> desiguales() {
    const double tam[12] = {20, 40, 25, 35, 30, 30, 20, 40, 25, 35, 30, 30};
    std::vector<double> c(13, 0);
    c[1] = 100;
    for (int h = 2; h <= 12; ++h) c[h] = std::fmod(c[h - 1] + tam[h - 2], 360.0);
    return c;
}

TEST(PuntoEdad, NatalTemperamentalYNodalEnLasEdadesClave) {
    const auto c = desiguales();
    const double nodo = 200;
    // Age 0: on cusp 1 and on the node.
    EXPECT_DOUBLE_EQ(pe_natal(c.data(), 0), c[1]);
    EXPECT_DOUBLE_EQ(pe_temperamental(c.data(), 0), c[1]);
    EXPECT_DOUBLE_EQ(pe_nodal(nodo, 0), nodo);
    // 2191 days: f = 0.99977 of house 1, just short of cusp 2.
    EXPECT_NEAR((pe_natal(c.data(), 2191) - c[1]) / 20, 0.99977, 1e-5);
    EXPECT_GT(pe_natal(c.data(), 2192), c[2]);
    EXPECT_GT(pe_temperamental(c.data(), 2192), c[5]);
    EXPECT_LT(pe_temperamental(c.data(), 2192), c[5] + 0.01);
    // A cycle later the same point; 30000 days is 3702.
    EXPECT_DOUBLE_EQ(pe_natal(c.data(), 26298), c[1]);
    EXPECT_DOUBLE_EQ(pe_natal(c.data(), 30000), pe_natal(c.data(), 3702));
    EXPECT_GT(pe_natal(c.data(), 3702), c[2]);
    EXPECT_LT(pe_natal(c.data(), 3702), c[3]);
    // 40000 days = 13702: the seventh step of the order, house 7.
    const double t = pe_temperamental(c.data(), 40000);
    EXPECT_DOUBLE_EQ(t, pe_temperamental(c.data(), 13702));
    EXPECT_GT(t, c[7]);
    EXPECT_LT(t, c[8]);
    // One day before birth: 1/2191.5 of house 12 short of cusp 1; the
    // nodal point 0.0038 degrees above the node.
    EXPECT_NEAR(pe_natal(c.data(), -1), c[1] - 30 / 2191.5, 1e-9);
    EXPECT_NEAR(pe_nodal(nodo, -1) - nodo, 0.0038, 5e-5);
    // Node at 3 degrees, 300 days: 358.8931.
    EXPECT_NEAR(pe_nodal(3, 300), 358.8931, 5e-5);
}

TEST(PuntoEdad, OrdenTemperamentalYCasaVacia) {
    const int orden[12] = {1, 5, 9, 10, 2, 6, 7, 11, 3, 4, 8, 12};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(casa_temperamental(k), orden[k]);
    // A house of size 0 keeps the point on its cusp for its 2191.5 days.
    auto c = iguales();
    c[3] = c[2];
    for (double x : {2192.0, 3000.0, 4382.0}) EXPECT_DOUBLE_EQ(pe_natal(c.data(), x), c[2]);
}

TEST(PuntoEdad, VentanaDeOrbeCruzando0Aries) {
    // A 30-degree house across 0 Aries (cusp 12 at 345, cusp 1 at 15).
    const auto c = iguales(15);
    // The day the point sits at 0.5 degrees: house 12 from 345, 15.5 degrees in.
    const double x = 11 * 2191.5 + 15.5 / 30 * 2191.5;
    const VentanaPe v = orbe_pe_natal(c.data(), x, 165);
    EXPECT_NEAR(v.punto, 0.5, 1e-9);
    EXPECT_NEAR(v.bajo, -0.92, 0.01);
    EXPECT_NEAR(v.alto, 2.76, 0.01);
    // The day it passes 0: still about 1.42 behind and 2.26 ahead.
    for (double d : {15.0 / 30 * 2191.5, 15.0 / 30 * 2191.5 + 1}) {
        const VentanaPe w = orbe_pe_natal(c.data(), 11 * 2191.5 + std::floor(d), 165);
        EXPECT_NEAR(pliega(w.punto - w.bajo), 1.42, 0.01);
        EXPECT_NEAR(pliega(w.alto - w.punto), 2.26, 0.01);
    }
    // The nodal window: its future end is the lower one, across 0 as well.
    const VentanaPe n = orbe_pe_nodal(0.01, 2, 165);
    EXPECT_NEAR(pliega(n.punto - n.bajo), 165 * 5 / 365.24, 1e-6);
    EXPECT_NEAR(pliega(n.alto - n.punto), 0.63 * 165 * 5 / 365.24, 1e-6);
    // The temperamental window takes the natal reaches.
    const VentanaPe t = orbe_pe_temperamental(100, v);
    EXPECT_NEAR(t.punto - t.bajo, v.punto - v.bajo, 1e-12);
    EXPECT_NEAR(t.alto - t.punto, v.alto - v.punto, 1e-12);
}

TEST(PuntoEdad, EjeDeEncuentro) {
    const auto c = iguales();
    EXPECT_NEAR(eje_encuentro(c.data(), 90), 44.9966, 5e-5);
    EXPECT_NEAR(pe_nodal(90, 3287), 45.0022, 5e-5);
    // Not before day 3287.
    for (int i = 1; i < 3287; ++i)
        ASSERT_GE(std::fabs(std::fmod(90 - i * 5 / 365.24 + 360, 360) - pe_natal(c.data(), i)), 0.02) << i;
    // No whole day within 0.02 (the points pass each other in large houses
    // or across 0 Aries): the axis through cusp 1.
    const double g[13] = {0, 0, 121, 134, 138, 164, 167, 173, 270, 287, 305, 324, 333};
    EXPECT_DOUBLE_EQ(eje_encuentro(g, 42), 0);
    EXPECT_NEAR(eje_encuentro(g, 43), 34.4531143, 1e-6);  // met on day 624
}

// The encounter as the axis and the dated crossings both take it: the first
// whole day on which the natal and nodal points stand within 0.02 degrees,
// with the natal point of that day; day 26299 and cusp 1 when none.
TEST(PuntoEdad, ElEncuentroEsElPrimerDiaYSuPunto) {
    const auto c = iguales(), d = desiguales();
    const std::vector<double> g{0, 0, 121, 134, 138, 164, 167, 173, 270, 287, 305, 324, 333};
    struct Caso {
        const std::vector<double>* cuspides;
        double nodo;
        int dia;  // 26299: they never meet
    } casos[] = {{&c, 90, 3287}, {&g, 43, 624}, {&g, 42, 26299}, {&d, 300, 0}, {&d, 101, 0}};
    for (const auto& k : casos) {
        const double* cu = k.cuspides->data();
        const EncuentroPe e = encuentro_pe(cu, k.nodo);
        SCOPED_TRACE(k.nodo);
        if (k.dia) {
            EXPECT_EQ(e.dia, k.dia);
        }
        EXPECT_DOUBLE_EQ(eje_encuentro(cu, k.nodo), e.punto);
        for (int i = 1; i < std::min(e.dia, 26299); ++i)
            ASSERT_GE(std::fabs(pe_nodal(k.nodo, i) - pe_natal(cu, i)), 0.02) << i;
        if (e.dia == 26299) {
            EXPECT_DOUBLE_EQ(e.punto, cu[1]);
        } else {
            EXPECT_NEAR(e.punto, pe_natal(cu, e.dia), 1e-9);
            EXPECT_LT(std::fabs(pe_nodal(k.nodo, e.dia) - e.punto), 0.02);
        }
    }
}

// The house chart: the natal point runs evenly from cusp 1 at 0; the
// temperamental keeps the temperament order over 30-degree houses; the
// nodal window reaches by the point's speed even on the day of birth.
TEST(PuntoEdad, EspacioDeCasasYVentanaNodal) {
    const auto c = iguales();
    struct Caso {
        double dia, natal;
    } casos[] = {{0, 0}, {26298, 0.0099}, {-1, 359.9962}, {10000, 136.8963}, {3652, 49.9945}};
    for (const auto& k : casos) EXPECT_NEAR(pe_natal_casas(k.dia), k.natal, 5e-5) << k.dia;
    const VentanaPe v = orbe_pe_natal_casas(0, 165);
    EXPECT_NEAR(v.bajo, -1.4230, 5e-5);
    EXPECT_NEAR(v.alto, 2.2588, 5e-5);
    EXPECT_NEAR(pe_temperamental(c.data(), 2191.5), 120, 1e-9);
    EXPECT_NEAR(pe_temperamental(c.data(), 8766), 30, 1e-9);
    EXPECT_NEAR(pe_temperamental(c.data(), 26298), 0, 1e-9);
    EXPECT_NEAR(eje_encuentro_casas(100), 49.9945, 5e-5);
    EXPECT_NEAR(eje_encuentro_casas(250), 125, 0.01);
    EntradaPe e{c.data(), 250, 10000, 165, true, true};
    const PuntosPe p = calcula_pe(e);
    EXPECT_NEAR(p.natal.punto, 136.8963, 5e-5);
    EXPECT_NEAR(p.eje, eje_encuentro_casas(250), 1e-12);

    // Nodal window at age 0 and the day before birth.
    const VentanaPe n = orbe_pe_nodal(100, 0, 165);
    EXPECT_NEAR(n.bajo, 100 - 2.2588, 5e-5);
    EXPECT_NEAR(n.alto, 100 + 1.4230, 5e-5);
    EXPECT_NEAR(pe_nodal(100, -1), 100.0038, 5e-5);
}

TEST(PuntoEdad, FechaDeProgresionYEdad) {
    struct Caso {
        double paso;
        Fecha esperada;
    } casos[] = {{-10, {30, 4, 2010}}, {21, {31, 5, 2010}}, {22, {1, 6, 2010}}, {0, {10, 5, 2010}}};
    const Fecha interes{10, 5, 2010};
    for (const auto& k : casos) EXPECT_EQ(fecha_progresion(interes, 1000 + k.paso, 1000), k.esperada) << k.paso;

    const Fecha nac = fecha_de_registro("1950 3 5");
    EXPECT_EQ(nac, (Fecha{5, 3, 1950}));
    EXPECT_EQ(edad_en_dias(nac, {5, 3, 1950}), 0);
    EXPECT_EQ(edad_en_dias(nac, {6, 3, 1951}), 366);
    EXPECT_EQ(edad_en_dias(nac, {4, 3, 1950}), -1);
}

} // namespace
} // namespace vt::agepoint

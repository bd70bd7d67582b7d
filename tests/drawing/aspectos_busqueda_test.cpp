#include "drawing/aspectos_busqueda.hpp"

#include "aspectos_comun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

using namespace vt::drawing;
using vt::drawing::prueba::Tablas;

namespace {

constexpr int kCuadraturaBusqueda = 8;  // aspect row and orb class of 90 degrees

std::vector<AspectoLista> clasifica(const Tablas& t, int num_puntos, double factor = 1) {
    double orbe_actual = -1;
    return clasifica_pares(busca_pares(t.carta(num_puntos), t.tablas()), t.tablas(), factor,
                           orbe_actual);
}

} // namespace

TEST(AspectosBusqueda, WorkedSquareOfPointsThreeAndSeven) {
    Tablas t;
    t.aspecto(kCuadraturaBusqueda).cuerpo(3, 10).cuerpo(7, 102.5);
    t.orbe(3, kCuadraturaBusqueda, 5).orbe(7, kCuadraturaBusqueda, 5);

    const auto pares = busca_pares(t.carta(7), t.tablas());
    ASSERT_EQ(pares.size(), 2u);  // the square, then the latitude pair
    EXPECT_EQ(pares[0], (Contacto{3, 90, 7, 25000, 100000, 1025000, 1}));
    EXPECT_EQ(pares[1].angulo, 999);

    double orbe_actual = 0;
    auto lista = clasifica_pares(pares, t.tablas(), 1, orbe_actual);
    ASSERT_EQ(lista.size(), 1u);  // row 12 off: no latitude record
    EXPECT_EQ(lista[0], (AspectoLista{1, 1, con_fuerza(pares[0], 50)}));

    // Only point 7's orb reaches it: point 7 goes first with its longitude.
    t.orbe(3, kCuadraturaBusqueda, 2).orbe(7, kCuadraturaBusqueda, 3);
    lista = clasifica_pares(pares, t.tablas(), 1, orbe_actual);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0], (AspectoLista{1, 2, con_fuerza({7, 90, 3, 25000, 1025000, 100000, 1}, -25)}));
    // Row 12 off turns the latitude record away before its orb is taken: the
    // square's orb of point 3 stays; with row 12 on, its class-16 orb.
    EXPECT_EQ(orbe_actual, 2);
    t.aspecto(12).orbe(3, 16, 0.5);
    clasifica_pares(pares, t.tablas(), 1, orbe_actual);
    EXPECT_EQ(orbe_actual, 0.5);
}

TEST(AspectosBusqueda, SeparationFoldsAtHalfCircle) {
    struct Caso { double a, b, angulo; long long desviacion; };
    const Caso casos[] = {
        {0, 179.5, 180, 5000},
        {0, 180.5, 180, 5000},
        {0, 359, 0, 10000},
        {359, 0, 0, 10000},
        {350, 20, 30, 0},
        {200, 10, 180, 100000},
    };
    for (const auto& c : casos) {
        Tablas t;
        t.aspectos[1][1] = c.angulo;
        t.aspecto(1).cuerpo(1, c.a).cuerpo(2, c.b);
        const auto pares = busca_pares(t.carta(2), t.tablas());
        ASSERT_FALSE(pares.empty());
        EXPECT_EQ(pares[0].desviacion, c.desviacion) << c.a << " " << c.b;
    }
}

TEST(AspectosBusqueda, MotionFlagFollowsDistanceFromExactness) {
    // Point 1 stands at 0; point 2 at `lon` moving `v` degrees a day.
    struct Caso { double lon, v; int movimiento; };
    const Caso casos[] = {
        {92.5, 1, 1},   // wider than 90 and widening: separating
        {92.5, -1, 0},  // wider and closing in: applying
        {87.5, 1, 0},   // narrower and widening towards 90: applying
        {87.5, -1, 1},  // narrower and narrowing: separating
        {92.5, 0, 1},   // standing still counts as separating
    };
    for (const auto& c : casos) {
        Tablas t;
        t.aspecto(kCuadraturaBusqueda).cuerpo(1, 0).cuerpo(2, c.lon);
        t.lat_vel[2][2] = c.v;
        EXPECT_EQ(busca_pares(t.carta(2), t.tablas())[0].movimiento, c.movimiento)
            << c.lon << " " << c.v;
    }
}

TEST(AspectosBusqueda, ClassificationByOrbs) {
    // Point 1 at 0, point 2 at 90 + dev.
    struct Caso {
        double orbe_a, orbe_b, factor, desvio;
        std::optional<AspectoLista> esperado;  // only class, kind, first point, strength
    };
    const Caso casos[] = {
        {5, 5, 1, 5, AspectoLista{1, 1, con_fuerza({1}, 0)}},        // at the edge of both orbs
        {3, 2, 1, 2.5, AspectoLista{1, 2, con_fuerza({1}, 16)}},     // only the lower point's orb
        {2, 3, 1, 2.5, AspectoLista{1, 2, con_fuerza({2}, -25)}},    // only the higher point's: swapped
        {5, 4, 1.1, 5.25, AspectoLista{3, 1, con_fuerza({1}, -5)}},  // Good Will widens the lower point
        {5, 4, 1, 5.25, std::nullopt},
        {4, 5.1, 1.1, 5.25, std::nullopt},               // not the higher point's orb
        {0, 5, 1, 0, AspectoLista{1, 1, con_fuerza({1}, 100)}},      // orb 0: an exact hit only
        {0, 5, 1, 1, std::nullopt},
    };
    for (const auto& c : casos) {
        Tablas t;
        t.aspecto(kCuadraturaBusqueda).cuerpo(1, 0).cuerpo(2, 90 + c.desvio);
        t.orbe(1, kCuadraturaBusqueda, c.orbe_a).orbe(2, kCuadraturaBusqueda, c.orbe_b);
        const auto lista = clasifica(t, 2, c.factor);
        const std::string caso = std::to_string(c.orbe_a) + "/" + std::to_string(c.orbe_b) +
                                 " dev " + std::to_string(c.desvio);
        if (!c.esperado) {
            EXPECT_TRUE(lista.empty()) << caso;
            continue;
        }
        ASSERT_EQ(lista.size(), 1u) << caso;
        EXPECT_EQ(lista[0].clase, c.esperado->clase) << caso;
        EXPECT_EQ(lista[0].tipo, c.esperado->tipo) << caso;
        EXPECT_EQ(lista[0].par.punto_1, c.esperado->par.punto_1) << caso;
        EXPECT_EQ(lista[0].par.fuerza, c.esperado->par.fuerza) << caso;
    }
}

TEST(AspectosBusqueda, LatitudePairsAndTheirSignCodes) {
    struct Caso { double beta_1, beta_2; double codigo; };
    const Caso casos[] = {
        {1.5, -1.5, 999},        // same size, opposite signs
        {1.5, 1.2, 888},
        {0.00004, 1, 999},       // written as 0: a sign of its own
        {-0.00004, -1, 888},     // written as -1
    };
    for (const auto& c : casos) {
        Tablas t;
        t.aspecto(12).cuerpo(1, 0).cuerpo(2, 200).orbe(1, 16, 1);
        t.lat_vel[1][1] = c.beta_1;
        t.lat_vel[2][1] = c.beta_2;
        const auto lista = clasifica(t, 2);
        ASSERT_EQ(lista.size(), 1u) << c.beta_1 << " " << c.beta_2;
        EXPECT_EQ(lista[0].clase, 0);
        EXPECT_EQ(lista[0].tipo, 0);
        EXPECT_EQ(lista[0].par.angulo, c.codigo) << c.beta_1 << " " << c.beta_2;
        // The second point's latitude comes first.
        EXPECT_EQ(lista[0].par.pos_1, (long long)std::floor(10000 * c.beta_2));
    }
}

TEST(AspectosBusqueda, LatitudeRecordRepeatsTheLastStrengthComputed) {
    Tablas t;
    t.aspecto(kCuadraturaBusqueda).aspecto(12).cuerpo(3, 10).cuerpo(7, 102.5);
    t.orbe(3, kCuadraturaBusqueda, 5).orbe(7, kCuadraturaBusqueda, 5).orbe(3, 12, 5).orbe(3, 16, 1);
    t.lat_vel[3][1] = 1.5;
    t.lat_vel[7][1] = -1.2;
    const auto lista = clasifica(t, 7);
    ASSERT_EQ(lista.size(), 2u);
    // The 144-degree record is out of orb yet its strength carries over.
    EXPECT_EQ(lista[1], (AspectoLista{0, 0, con_fuerza({3, 999, 7, 3000, -12000, 15000, 1}, -930)}));
}

TEST(AspectosBusqueda, EverySwitchOffLeavesOnlyLatitudeRecords) {
    Tablas t;
    t.orbe_todos(10);
    for (int b = 1; b <= 19; ++b) t.cuerpo(b, 7.5 * b);
    const auto pares = busca_pares(t.carta(19), t.tablas());
    EXPECT_EQ(pares.size(), 45u);  // the pairs of the ten planets
    for (const auto& p : pares) {
        EXPECT_EQ(p.angulo, 999);
        EXPECT_LE(p.punto_2, 10);
    }
    EXPECT_TRUE(clasifica(t, 19).empty());
}

TEST(AspectosBusqueda, RecordsComeByPointThenAspectRowThenPoint) {
    Tablas t;
    t.aspecto(1).aspecto(15).cuerpo(1, 0).cuerpo(2, 90).cuerpo(4, 180).cuerpo(3, 5);
    t.cuerpos[3][0] = 0;  // switched off: left out on both sides
    std::vector<std::tuple<int, double, int>> orden;
    for (const auto& p : busca_pares(t.carta(4), t.tablas()))
        if (p.angulo != 999) orden.emplace_back(p.punto_1, p.angulo, p.punto_2);
    const std::vector<std::tuple<int, double, int>> esperado{
        {1, 0, 2}, {1, 0, 4}, {1, 180, 2}, {1, 180, 4}, {2, 0, 4}, {2, 180, 4}};
    EXPECT_EQ(orden, esperado);
}

TEST(AspectosBusqueda, TwoRowsWithOneAngleGiveTwoRecordsClassifiedAlike) {
    Tablas t;
    t.aspectos[9][1] = 90;  // row 9 repeats the square
    t.aspecto(kCuadraturaBusqueda).aspecto(9).cuerpo(1, 0).cuerpo(2, 91);
    t.orbe(1, kCuadraturaBusqueda, 2).orbe(2, kCuadraturaBusqueda, 2);
    const auto lista = clasifica(t, 2);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0], lista[1]);
}

TEST(AspectosBusqueda, AngleClasses) {
    EXPECT_EQ(clase_de_angulo(0), 1);
    EXPECT_EQ(clase_de_angulo(144), 12);
    EXPECT_EQ(clase_de_angulo(180), 15);
    EXPECT_EQ(clase_de_angulo(999), 16);
    EXPECT_EQ(clase_de_angulo(90.5), 0);
}

TEST(AspectosBusqueda, StrengthIsExactAtBothEndsOfTheOrb) {
    // Orb factor 1.1 makes orbs such as 1.65 and 10.45, where 100 * orb / orb
    // is a hair under 100.
    const double orbes[] = {0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 9.5, 10, 12};
    for (double factor : {1.0, 1.1}) {
        for (double o : orbes) {
            const double orbe = factor * o;
            SCOPED_TRACE(testing::Message() << "orb " << o << " factor " << factor);
            struct Caso { double desviacion; long long fuerza; };
            for (const Caso c : {Caso{0, 100}, Caso{orbe, 0}, Caso{orbe / 2, 50}, Caso{orbe / 4, 75}}) {
                long long f = -1;
                ASSERT_TRUE(fuerza_aspecto(orbe, c.desviacion, f));
                EXPECT_EQ(f, c.fuerza) << "deviation " << c.desviacion;
            }
        }
    }
}

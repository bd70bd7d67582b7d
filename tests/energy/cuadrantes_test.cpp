// The dynamic quadrants: the quadrant rule at the row boundaries, the
// glyph lifts, the curves, and where the page puts the diagram.
#include <gtest/gtest.h>

#include "energy/cuadrantes.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/reinicio.hpp"

#include <cmath>

using namespace vt::energy;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;

namespace {

TEST(Cuadrantes, RuleAtTheBoundaries) {
    struct Caso {
        double s;
        int cuadrante;
        double t;
    };
    const Caso casos[] = {{318.54102, 1, 0},     {48.54102, 2, 0},   {0, 1, 41.45898},  {138.54102, 3, 0},
                          {228.54102, 4, 0},     {360, 1, 41.45898}, {300, 4, 71.45898}, {48.54101, 1, 89.99999}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.s);
        const PosicionCuadrante p = posicion_cuadrante(c.s);
        EXPECT_EQ(p.cuadrante, c.cuadrante);
        EXPECT_NEAR(p.t, c.t, 1e-6);
    }
}

TEST(Cuadrantes, Lifts) {
    struct Caso {
        std::vector<PosicionCuadrante> p;  // points 1..n
        std::vector<double> e;             // in rows q
    };
    const Caso casos[] = {
        {{{1, 10}, {1, 11}, {1, 14}, {1, 12.5}}, {0.23, 0.48, 0.23, 0.73}},
        {{{1, 10}, {1, 11}, {1, 10.5}}, {0.23, 0.48, 0.73}},
        {{{1, 10}, {1, 11}, {1, 12.5}}, {0.23, 0.48, 0.48}},
        {{{2, 10}, {2, 12}}, {0.23, 0.23}},      // 2 degrees apart: none
        {{{2, 10}, {2, 11.99}}, {0.23, 0.48}},
        {{{2, 89.5}, {3, 0.2}, {4, 89.5}}, {0.23, 0.23, 0.23}},  // other quadrants never
    };
    for (const auto& c : casos) {
        std::vector<PosicionCuadrante> p(1);
        p.insert(p.end(), c.p.begin(), c.p.end());
        std::vector<double> e(p.size());
        elevaciones(p.data(), int(c.p.size()), 1, e.data());
        for (size_t i = 0; i < c.e.size(); ++i) EXPECT_NEAR(e[i + 1], c.e[i], 1e-12) << i + 1;
    }
}

TEST(Cuadrantes, Curves) {
    EXPECT_NEAR(intensidad_cuadrante(0), 9.8671, 1e-9);
    EXPECT_NEAR(intensidad_cuadrante(30), 9.85198, 1e-5);
    EXPECT_NEAR(intensidad_cuadrante(18.54102), 3.03, 0.01);
}

const Primitive* texto_cuadrantes(const RecordingSurface& s, const std::string& t) {
    for (const auto& p : s.log)
        if (p.kind == Primitive::Kind::Text && p.text == t) return &p;
    return nullptr;
}

TEST(Cuadrantes, PreviewCanvasPlaces) {
    vt::settings::reinicia_estado();
    auto& a = vt::settings::ajustes_colores();
    auto& fuentes = vt::settings::ajustes_fuentes();
    auto& orbes = vt::settings::ajustes_orbes();
    fuentes.fuente_texto = "Letter Gothic";
    a.color_tierra = vt::platform::rgb(0, 128, 0);
    for (int b = 1; b <= 11; ++b) orbes.tabla_cuerpos[b][1] = b;
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    double pos[12] = {};
    for (int i = 1; i <= 11; ++i) pos[i] = 33.0 * i;
    const MedidasCuadrantes m = dibuja_cuadrantes(s, vt::drawing::Destino::previa, cuadrantes_papel, pos);
    EXPECT_DOUBLE_EQ(m.u, 176);
    EXPECT_DOUBLE_EQ(m.x0, 1080);
    EXPECT_DOUBLE_EQ(m.yT, 3660);
    EXPECT_DOUBLE_EQ(m.q, 1425);
    bool cuspide = false, ip = false;
    for (const auto& p : s.of_kind(Primitive::Kind::Line)) {
        cuspide |= std::fabs(p.x1 - 3096.78) < 0.01 && p.y2 == 11410;
        ip |= std::fabs(p.x1 - 5166.36) < 0.01;
    }
    EXPECT_TRUE(cuspide);
    EXPECT_TRUE(ip);
    ASSERT_TRUE(texto_cuadrantes(s, "Thinking (Mutable)"));
    EXPECT_DOUBLE_EQ(texto_cuadrantes(s, "Thinking (Mutable)")->y1, 11210);
    EXPECT_TRUE(texto_cuadrantes(s, "Creative Urge"));
    EXPECT_FALSE(texto_cuadrantes(s, "Urge"));
    EXPECT_TRUE(texto_cuadrantes(s, "defensive"));
    // The quadrant curve peaks at 10 at X(40) and falls to 2 at X(85).
    double pico = 1e9, valle = 0;
    for (const auto& p : s.of_kind(Primitive::Kind::Point)) {
        if (p.pen.color != a.color_tierra) continue;
        if (std::fabs(p.x1 - (1080 + 40 * 176)) < 1e-6) pico = p.y1;
        if (std::fabs(p.x1 - (1080 + 85 * 176)) < 1e-6) valle = p.y1;
    }
    EXPECT_NEAR(pico, 11160 - 6 * 25 * 10, 1e-6);
    EXPECT_NEAR(valle, 11160 - 6 * 25 * 2, 1e-3);  // cosines of degrees / 57.3

    RecordingSurface t;
    t.set_scale(0, 0, 18000, 12000);
    titulo_cuadrantes(t, "RADIX", "ANA\rdate\rplace\rlabel");
    ASSERT_TRUE(texto_cuadrantes(t, "Dynamic Quadrants for RADIX Chart"));
    EXPECT_DOUBLE_EQ(texto_cuadrantes(t, "Dynamic Quadrants for RADIX Chart")->x1, 500);
    EXPECT_DOUBLE_EQ(texto_cuadrantes(t, "ANA")->x1, 7500);
    EXPECT_DOUBLE_EQ(texto_cuadrantes(t, "ANA")->y1, 450);
}

} // namespace

// The dynamic quadrants: the quadrant rule at the row boundaries, the
// glyph lifts, the curves, and where the page puts the diagram.
#include <gtest/gtest.h>

#include "energy/cuadrantes.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/reinicio.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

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

// A point takes the lowest step, 0.23, 0.48 or 0.73, that no earlier point closer than 2 degrees
// in the same quadrant already holds. In the first case 12.5 is 1.5 from both 11 (at 0.48) and 14
// (at 0.23), so it goes to 0.73. The result depends on the order of the points, since each looks
// back only at those before it.
TEST(Cuadrantes, Lifts) {
    struct Caso {
        std::vector<PosicionCuadrante> p;  // points 1..n
        std::vector<double> e;             // in rows q
    };
    const Caso casos[] = {
        {{{1, 10}, {1, 11}, {1, 14}, {1, 12.5}}, {0.23, 0.48, 0.23, 0.73}},
        {{{1, 10}, {1, 11}, {1, 10.5}}, {0.23, 0.48, 0.73}},
        // The third is close to the lifted second only: it stays low, beside the first.
        {{{1, 10}, {1, 11}, {1, 12.5}}, {0.23, 0.48, 0.23}},
        // A chain 1.5 degrees apart alternates instead of climbing onto its neighbour.
        {{{1, 10}, {1, 11.5}, {1, 13}, {1, 14.5}}, {0.23, 0.48, 0.23, 0.48}},
        // Close to both earlier ones, at two different heights: above the higher.
        {{{3, 40}, {3, 43}, {3, 41.5}}, {0.23, 0.23, 0.48}},
        {{{2, 10}, {2, 12}}, {0.23, 0.23}},      // 2 degrees apart: none
        {{{2, 10}, {2, 11.99}}, {0.23, 0.48}},
        {{{2, 89.5}, {3, 0.2}, {4, 89.5}}, {0.23, 0.23, 0.23}},  // other quadrants never
    };
    for (const auto& c : casos) {
        // Slot 0 is a placeholder: elevaciones counts points from 1, so the case's points are
        // shifted by one and its result i is read at e[i + 1].
        std::vector<PosicionCuadrante> p(1);
        p.insert(p.end(), c.p.begin(), c.p.end());
        std::vector<double> e(p.size());
        // A row height of 1 makes the lifts come back directly in rows.
        elevaciones(p.data(), int(c.p.size()), 1, e.data());
        for (size_t i = 0; i < c.e.size(); ++i) EXPECT_NEAR(e[i + 1], c.e[i], 1e-12) << i + 1;
    }
}

// The last argument replaces both the closeness limit and the step: 2.5 degrees instead of 2, and
// 0.4 rows instead of 0.25. The first lift stays at 0.23 rows. With rows of 100, the point at 11
// is close to both others, so it stands two steps up: 23 + 2 * 40 = 103.
TEST(Cuadrantes, WiderStepsWhenGlyphsNeedThem) {
    const PosicionCuadrante p[4] = {{}, {1, 10}, {1, 12.2}, {1, 11}};
    double e[4] = {};
    elevaciones(p, 3, 100, e, {2.5, 0.4});
    EXPECT_NEAR(e[1], 23, 1e-9);
    EXPECT_NEAR(e[2], 63, 1e-9);  // 2.2 degrees is close at this width
    EXPECT_NEAR(e[3], 103, 1e-9);
}

// The curve is high at both ends of a 30 degree house and lowest near 18.54102, which is 0.618 of
// it. The two ends are close but not equal, so they are held separately. The tolerances follow how
// many digits each expected value carries.
TEST(Cuadrantes, Curves) {
    EXPECT_NEAR(intensidad_cuadrante(0), 9.8671, 1e-9);
    EXPECT_NEAR(intensidad_cuadrante(30), 9.85198, 1e-5);
    EXPECT_NEAR(intensidad_cuadrante(18.54102), 3.03, 0.01);
}

// Finds the first text whose whole string matches, blanks included, or null. The pointer leads
// into the surface's own log, so it must not outlive the surface.
const Primitive* texto_cuadrantes(const RecordingSurface& s, const std::string& t) {
    for (const auto& p : s.log)
        if (p.kind == Primitive::Kind::Text && p.text == t) return &p;
    return nullptr;
}

TEST(Cuadrantes, PreviewCanvasPlaces) {
    // The settings are shared between tests, so they go back to their defaults before this test
    // sets its own values.
    vt::settings::reinicia_estado();
    auto& a = vt::settings::ajustes_colores();
    auto& fuentes = vt::settings::ajustes_fuentes();
    auto& orbes = vt::settings::ajustes_orbes();
    fuentes.fuente_texto = "Letter Gothic";
    a.color_tierra = vt::platform::rgb(0, 128, 0);
    for (int b = 1; b <= 11; ++b) orbes.tabla_cuerpos[b][1] = b;
    RecordingSurface s(1200, 800);
    // Everything below is in these logical units, not pixels: 18000 over 1200 pixels is 15 units
    // to a pixel.
    s.set_scale(0, 0, 18000, 12000);
    double pos[12] = {};
    for (int i = 1; i <= 11; ++i) pos[i] = 33.0 * i;
    const MedidasCuadrantes m = dibuja_cuadrantes(s, vt::drawing::Destino::previa, cuadrantes_papel, pos);
    // u is the width of one degree and x0 the left edge, so a point t degrees into its quadrant
    // lies at x0 + t * u.
    EXPECT_DOUBLE_EQ(m.u, 176);
    EXPECT_DOUBLE_EQ(m.x0, 1080);
    EXPECT_DOUBLE_EQ(m.yT, 3660);
    EXPECT_DOUBLE_EQ(m.q, 1425);
    bool cuspide = false, ip = false;
    for (const auto& p : s.of_kind(Primitive::Kind::Line)) {
        // House cusp 2, at 60 degrees, is 60 - 48.54102 = 11.45898 into its quadrant, so its line
        // falls at 1080 + 11.45898 * 176 = 3096.78. The flags gather over the whole log, as one
        // matching line anywhere is enough.
        cuspide |= std::fabs(p.x1 - 3096.78) < 0.01 && p.y2 == 11410;
        ip |= std::fabs(p.x1 - 5166.36) < 0.01;
    }
    EXPECT_TRUE(cuspide);
    EXPECT_TRUE(ip);
    // The lookup is asserted before it is dereferenced, because a missing text gives null.
    ASSERT_TRUE(texto_cuadrantes(s, "Thinking (Mutable)"));
    EXPECT_DOUBLE_EQ(texto_cuadrantes(s, "Thinking (Mutable)")->y1, 11210);
    EXPECT_TRUE(texto_cuadrantes(s, "Creative Urge"));
    // The label must be drawn as one string; a separate "Urge" would mean it had been split.
    EXPECT_FALSE(texto_cuadrantes(s, "Urge"));
    EXPECT_TRUE(texto_cuadrantes(s, "defensive"));
    // The quadrant curve peaks at 10 at X(40) and falls to 2 at X(85).
    double pico = 1e9, valle = 0;
    for (const auto& p : s.of_kind(Primitive::Kind::Point)) {
        // The curve's points are told from others at the same x by their colour, so color_tierra
        // has to be set before drawing. The starting values of pico and valle are far from the
        // expected 9660 and 10860, so a point that is never found fails the checks.
        if (p.pen.color != a.color_tierra) continue;
        if (std::fabs(p.x1 - (1080 + 40 * 176)) < 1e-6) pico = p.y1;
        if (std::fabs(p.x1 - (1080 + 85 * 176)) < 1e-6) valle = p.y1;
    }
    EXPECT_NEAR(pico, 11160 - 6 * 25 * 10, 1e-6);
    EXPECT_NEAR(valle, 11160 - 6 * 25 * 2, 1e-3);  // cosines of degrees / 57.3

    // The pixel size differs from the first surface but the logical scale is the same, so the
    // title is still checked in page units. The heading is cut at each \r, which is why "ANA" is
    // found as a text of its own.
    RecordingSurface t(1800, 1200);
    t.set_scale(0, 0, 18000, 12000);
    titulo_cuadrantes(t, "RADIX", "ANA\rdate\rplace\rlabel");
    ASSERT_TRUE(texto_cuadrantes(t, "Dynamic Quadrants for RADIX Chart"));
    EXPECT_DOUBLE_EQ(texto_cuadrantes(t, "Dynamic Quadrants for RADIX Chart")->x1, 500);
    EXPECT_DOUBLE_EQ(texto_cuadrantes(t, "ANA")->x1, 7500);
    EXPECT_DOUBLE_EQ(texto_cuadrantes(t, "ANA")->y1, 450);
}

// The ink box of each point's glyph: what is drawn after its dotted marker.
struct CajaGlifo {
    // The box starts inside out, so the first included point sets all four sides. A box that never
    // receives a point keeps x1 > x2, which is how a glyph that drew nothing is recognised.
    double x1 = 1e18, y1 = 1e18, x2 = -1e18, y2 = -1e18;
    void incluye(double x, double y) {
        x1 = std::min(x1, x); x2 = std::max(x2, x);
        y1 = std::min(y1, y); y2 = std::max(y2, y);
    }
};

// Cuts the log into one box per point. It relies on each glyph following its own vertical dotted
// marker, with the eleven markers last of their kind in the log and in point order. Only lines and
// ellipses count towards a box. With fewer than eleven markers it returns an empty list.
std::vector<CajaGlifo> cajas_glifos(const RecordingSurface& s) {
    std::vector<size_t> marcas;
    for (size_t k = 0; k < s.log.size(); ++k)
        if (s.log[k].kind == Primitive::Kind::Line && s.log[k].pen.style == vt::platform::DrawStyle::Dot &&
            s.log[k].x1 == s.log[k].x2)
            marcas.push_back(k);
    std::vector<CajaGlifo> cajas;
    if (marcas.size() < 11) return cajas;
    // Earlier vertical dotted lines are not point markers, so only the last eleven are kept. The
    // end of the log is then added as a twelfth limit to close the last glyph.
    marcas.erase(marcas.begin(), marcas.end() - 11);
    marcas.push_back(s.log.size());
    for (size_t g = 0; g < 11; ++g) {
        CajaGlifo c;
        for (size_t k = marcas[g] + 1; k < marcas[g + 1]; ++k) {
            const Primitive& p = s.log[k];
            // Half the pen width is added on every side, because thick strokes can touch where
            // their centre lines do not.
            const double w = p.pen.width / 2.0;
            if (p.kind == Primitive::Kind::Line) {
                // Both ends are widened in both directions, as the line may run either way.
                c.incluye(p.x1 - w, p.y1 - w);
                c.incluye(p.x2 + w, p.y2 + w);
                c.incluye(p.x1 + w, p.y1 + w);
                c.incluye(p.x2 - w, p.y2 - w);
            } else if (p.kind == Primitive::Kind::Ellipse) {
                // r is the longer radius and the aspect is height over width: r 10 with aspect 2
                // gives rx 5 and ry 10.
                const double rx = p.aspect <= 1 ? p.r : p.r / p.aspect, ry = p.aspect <= 1 ? p.r * p.aspect : p.r;
                double a0 = 0, a1 = 2 * M_PI;
                if (!p.full) {
                    // Only the size of the angles matters here. An end smaller than the start
                    // means the arc passes through zero, so a full turn is added: from 5 to 1
                    // becomes from 5 to 7.283.
                    a0 = std::fabs(p.start);
                    a1 = std::fabs(p.end);
                    if (a1 < a0) a1 += 2 * M_PI;
                }
                // The arc is sampled so that only the part really drawn widens the box. Sine is
                // subtracted because y grows downwards.
                for (int n = 0; n <= 360; ++n) {
                    const double a = a0 + (a1 - a0) * n / 360;
                    c.incluye(p.x1 + rx * std::cos(a) - w, p.y1 - ry * std::sin(a) - w);
                    c.incluye(p.x1 + rx * std::cos(a) + w, p.y1 - ry * std::sin(a) + w);
                }
            }
        }
        cajas.push_back(c);
    }
    return cajas;
}

TEST(Cuadrantes, GlyphsNeverTouch) {
    vt::settings::reinicia_estado();
    auto& orbes = vt::settings::ajustes_orbes();
    for (int b = 1; b <= 11; ++b) orbes.tabla_cuerpos[b][1] = b;
    // House-space positions of the Sun to the node: Mercury a few degrees
    // from the Sun, Venus near them or not, the rest spread out.
    struct Carta {
        const char* nombre;
        double sol, mercurio, venus;
    };
    // The last case puts the Sun and Mercury 2.3 degrees apart although their numbers are 357.7
    // apart.
    const Carta cartas[] = {
        {"Mercury 0.7 after", 100, 100.7, 140},  {"Mercury 1.5 before", 100, 98.5, 60},
        {"Mercury 2.1 after", 100, 102.1, 130},  {"Mercury 2.6 before", 250, 247.4, 210},
        {"Mercury 3.4 after", 250, 253.4, 280},  {"Mercury 4 before", 330, 326, 300},
        {"Sun, Mercury, Venus", 20, 22.3, 21.1}, {"Venus between", 180, 183, 181.4},
        {"chain", 60, 61.6, 63.2},               {"across the zero", 359.2, 1.5, 30},
    };
    struct Lugar {
        const char* nombre;
        int ancho, alto;
        vt::drawing::Destino d;
    };
    const Lugar lugares[] = {{"640x480", 640, 480, vt::drawing::Destino::ventana},
                             {"1280x700", 1280, 700, vt::drawing::Destino::ventana},
                             {"1920x990", 1920, 990, vt::drawing::Destino::ventana},
                             {"1900x600", 1900, 600, vt::drawing::Destino::ventana},
                             {"preview", 1200, 800, vt::drawing::Destino::previa},
                             {"printer", 1200, 800, vt::drawing::Destino::impresora}};
    for (const Carta& c : cartas)
        for (const Lugar& l : lugares) {
            SCOPED_TRACE(std::string(c.nombre) + " on " + l.nombre);
            RecordingSurface s(l.ancho, l.alto);
            const bool papel = vt::drawing::en_papel(l.d);
            if (papel) s.set_scale(0, 0, 18000, 12000);
            double pos[12] = {0, c.sol, 200, c.mercurio, c.venus, 5, 45, 75, 160, 290, 230, 310};
            dibuja_cuadrantes(s, l.d, papel ? cuadrantes_papel : cuadrantes_ventana, pos);
            const std::vector<CajaGlifo> g = cajas_glifos(s);
            // The boxes are indexed by point below, so the count is asserted first.
            ASSERT_EQ(g.size(), 11u);
            for (int i = 0; i < 11; ++i) {
                ASSERT_LT(g[i].x1, g[i].x2) << "point " << i + 1 << " drew nothing";
                for (int j = 0; j < i; ++j) {
                    // Edges that just meet count as touching.
                    const bool toca = g[i].x1 <= g[j].x2 && g[j].x1 <= g[i].x2 && g[i].y1 <= g[j].y2 &&
                                      g[j].y1 <= g[i].y2;
                    EXPECT_FALSE(toca) << "points " << j + 1 << " and " << i + 1;
                }
            }
        }
}

} // namespace

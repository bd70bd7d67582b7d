// The drawn body and point figures, checked as primitives on the recording
// surface.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/glifos_figuras.hpp"
#include "platform/recording_surface.hpp"

using namespace vt::drawing;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;

namespace {

// Passed to the figures as an argument; the arc angles they record are in radians.
const double kPi = 4 * std::atan(1.0);
using K = Primitive::Kind;

// Each call draws on a surface of its own and returns a copy of the log, so two figures can be
// compared without clearing anything in between.
std::vector<Primitive> figura(int codigo, double x, double y, double s, const std::string& estilo = "std",
                              vt::platform::Color c = 0x123456) {
    RecordingSurface r;
    dibuja_figura(r, codigo, x, y, s, c, kPi, estilo);
    return r.log;
}

// Every measure is a multiple of the size added to the anchor. For Mars at 50 the circle's centre
// is 0.8 * 50 = 40 to the left and below, its radius 2.5 * 50, and the shaft ends 3.3 * 50 = 165
// to the right and above, at (365, 35), because y grows downwards. The Sun's radii are 4 * 50 and
// 0.5 * 50.
TEST(FiguraGlifo, MarsAndSunAtSize50) {
    const auto marte = figura(36, 200, 200, 50);
    ASSERT_EQ(marte.size(), 4u);
    EXPECT_EQ(marte[0].kind, K::Ellipse);
    EXPECT_DOUBLE_EQ(marte[0].x1, 160);
    EXPECT_DOUBLE_EQ(marte[0].y1, 240);
    EXPECT_DOUBLE_EQ(marte[0].r, 125);
    EXPECT_EQ(marte[1].kind, K::Line);
    EXPECT_DOUBLE_EQ(marte[1].x1, 251);
    EXPECT_DOUBLE_EQ(marte[1].y1, 149);
    EXPECT_DOUBLE_EQ(marte[1].x2, 365);
    EXPECT_DOUBLE_EQ(marte[1].y2, 35);

    const auto sol = figura(32, 200, 200, 50);
    ASSERT_EQ(sol.size(), 2u);
    for (const auto& p : sol) EXPECT_TRUE(p.full && p.x1 == 200 && p.y1 == 200);
    EXPECT_DOUBLE_EQ(sol[0].r, 200);
    EXPECT_DOUBLE_EQ(sol[1].r, 25);
}

TEST(FiguraGlifo, MoonIsACrescentOpeningLeft) {
    const auto luna = figura(33, 0, 0, 1);
    ASSERT_EQ(luna.size(), 2u);
    // End points of an arc, y down: (cx + r cos a, cy - r sin a).
    auto extremo = [](const Primitive& p, double a) {
        return std::pair{p.x1 + p.r * std::cos(a), p.y1 - p.r * std::sin(a)};
    };
    // The outer arc starts at the lower tip and ends at the upper one, both 4 from the origin. The
    // inner arc, centred 3 to the left, starts at the lower tip too, within 0.02, which closes the
    // crescent there.
    const auto [x0, y0] = extremo(luna[0], luna[0].start);
    const auto [x1, y1] = extremo(luna[0], luna[0].end);
    EXPECT_NEAR(x0, -1.48, 0.01);
    EXPECT_NEAR(y0, 3.72, 0.01);
    EXPECT_NEAR(x1, -1.48, 0.01);
    EXPECT_NEAR(y1, -3.72, 0.01);
    EXPECT_GT(luna[0].start, luna[0].end);  // runs through angle 0, the right-hand side
    const auto [u0, v0] = extremo(luna[1], luna[1].start);
    EXPECT_DOUBLE_EQ(luna[1].x1, -3);
    EXPECT_NEAR(u0, -1.48, 0.01);
    EXPECT_NEAR(v0, 3.70, 0.01);
}

TEST(FiguraGlifo, EveryPrimitiveIsInTheGlyphColourWhateverTheForeColour) {
    for (int codigo = 32; codigo <= 50; ++codigo) {
        RecordingSurface r;
        // The fore colour is set to a value the glyph does not use, so a primitive drawn without
        // an explicit colour would show 0xFF.
        r.set_fore_color(0xFF);
        dibuja_figura(r, codigo, 10, 10, 2, 0x00AA00, kPi, "std");
        ASSERT_FALSE(r.log.empty()) << codigo;
        for (const auto& p : r.log) EXPECT_EQ(p.pen.color, 0x00AA00) << codigo;
    }
}

std::string texto(const std::vector<Primitive>& log) {
    std::string t;
    for (const auto& p : log) t += vt::platform::describe(p) + "\n";
    return t;
}

TEST(FiguraGlifo, HuberStyleChangesOnlyItsSixFiguresAndNeedsTheExactName) {
    for (int codigo = 32; codigo <= 50; ++codigo) {
        // Codes 39 and 41 to 45 must differ between the styles and the other thirteen must not.
        // "Hub" has to give the standard figure, since the style name is compared with regard to
        // case.
        const bool propia = codigo == 39 || (codigo >= 41 && codigo <= 45);
        const std::string estandar = texto(figura(codigo, 0, 0, 1, "std"));
        EXPECT_EQ(texto(figura(codigo, 0, 0, 1, "hub")) != estandar, propia) << codigo;
        EXPECT_EQ(texto(figura(codigo, 0, 0, 1, "Hub")), estandar) << codigo;
    }
    // The T of the true nodes in the standard style, the M of the mean ones in the Huber style.
    EXPECT_EQ(figura(42, 0, 0, 1, "std").size(), 5u);
    EXPECT_EQ(figura(42, 0, 0, 1, "hub").size(), 3u);
    EXPECT_EQ(figura(44, 0, 0, 1, "std").size(), 3u);
    EXPECT_EQ(figura(44, 0, 0, 1, "hub").size(), 7u);
}

TEST(FiguraGlifo, HuberUranusHasItsEllipse) {
    // At size 2 the radius is 3.5 * 2 = 7 and the centre lies 1.5 * 2 = 3 below the anchor.
    const auto urano = figura(39, 0, 0, 2, "hub");
    EXPECT_EQ(urano[0].kind, K::Ellipse);
    EXPECT_DOUBLE_EQ(urano[0].r, 7);
    EXPECT_DOUBLE_EQ(urano[0].aspect, 0.6);
    EXPECT_DOUBLE_EQ(urano[0].y1, 3);
}

TEST(FiguraGlifo, ChartPointsAndCodesOutsideTheTable) {
    const auto aspa = figura(49, 0, 0, 1);
    ASSERT_EQ(aspa.size(), 3u);
    // The arm ends at 2 across and 2 up or down, a distance of about 2.83, so the cross does not
    // touch the ring.
    EXPECT_NEAR(std::hypot(aspa[1].x1, aspa[1].y1), 2 * std::sqrt(2.0), 1e-12);  // inside the ring of 4
    EXPECT_EQ(figura(46, 0, 0, 1).size(), 9u);   // M and C
    EXPECT_EQ(figura(47, 0, 0, 1).size(), 8u);   // A and C
    // Codes 31 and 51 are the neighbours of the valid range 32 to 50 and draw nothing.
    EXPECT_TRUE(figura(31, 0, 0, 1).empty());
    EXPECT_TRUE(figura(51, 0, 0, 1).empty());
}

} // namespace

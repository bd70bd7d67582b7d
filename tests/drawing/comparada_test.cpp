// The comparison wheel: its fixed rings, both charts' houses in the inner
// chart's frame, the orb label and the sign-circle ticks per target.
#include "drawing/comparada.hpp"

#include "carta_comun.hpp"
#include "drawing/dibujo.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>

using namespace vt::drawing;
using vt::platform::Primitive;
using K = Primitive::Kind;

namespace {

class Comparada : public prueba::EntornoCarta {
protected:
    // The base SetUp comes first, because it replaces the chart state and resets the settings that
    // are filled here.
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& a = vt::settings::ajustes_orbes();
        auto& c = dibujo;
        // The drawing keeps a pointer to the window surface, so both are members of the fixture
        // and last equally long.
        c.superficie = &ventana;
        c.rotulo_orbe = [this](const std::string& t) { rotulo = t; };
        marco.centro_x = 400;
        marco.centro_y = 300;
        marco.radio_carta = 250;
        auto& e = carta();
        for (int h = 1; h <= 12; ++h) {
            // Folds cusps into one circle: house 10 of the inner chart is 100 + 270 = 370, so 10.
            // The outer chart starts 100 degrees further on, which keeps the two sets of houses
            // apart.
            e.cuspides[h] = std::fmod(100 + 30 * (h - 1), 360);
            e.cuspides_2[h] = std::fmod(200 + 30 * (h - 1), 360);
        }
        for (int b = 1; b <= 19; ++b) {
            e.pos_planetas[b] = 19.0 * b;
            e.planetas_2[b] = 19.0 * b + 7;
            // Bodies are switched on in two tables, this one and the one enciende_cuerpos fills.
            a.tabla_cuerpos_sinastria[b][0] = 1;
        }
        prueba::enciende_cuerpos();
    }
    // A small tolerance absorbs the rounding of sines, cosines and degrees turned into radians.
    static bool cerca(double a, double b) { return std::fabs(a - b) < 0.05; }
    vt::platform::RecordingSurface ventana{800, 600};
    GeometriaCarta marco;
    std::string rotulo;
    Dibujo dibujo;  // the window's
};

TEST_F(Comparada, RingsAndOrbLabel) {
    const GeometriaCarta g = grafica_comparada(dibujo, carta(), marco, 2);
    EXPECT_EQ(rotulo, "Orb =  2");
    EXPECT_EQ(g.radio_centro, 20);
    EXPECT_EQ(g.radio_aspectos, 130);
    EXPECT_EQ(g.radio_planetas, 142);
    EXPECT_EQ(g.radio_medio, 180);
    EXPECT_EQ(g.radio_planetas_2, 190);
    EXPECT_EQ(g.radio_signos, 220);
    // The turn is minus the inner chart's first cusp, 100, and brings that cusp to the left of the
    // wheel.
    EXPECT_EQ(dibujo.geometria.giro_carta, -100);
    // Clearing has to be the first thing recorded, or it would wipe what was drawn before it.
    EXPECT_EQ(ventana.log.front().kind, K::Clear);
    grafica_comparada(dibujo, carta(), marco, 0.5);
    // The number is written without a zero before its point, and a blank stands in front of it as
    // it does for 2.
    EXPECT_EQ(rotulo, "Orb =  .5");
    grafica_comparada(dibujo, carta(), marco, 1.5);
    EXPECT_EQ(rotulo, "Orb =  1.5");
}

TEST_F(Comparada, HousesOfBothChartsInTheInnerFrame) {
    const auto& a = vt::settings::ajustes_colores();
    const GeometriaCarta g = grafica_comparada(dibujo, carta(), marco, 2);
    const auto lineas = ventana.of_kind(K::Line);
    // The inner house 1 at the left, from the aspect circle to the middle one.
    EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [&](const Primitive& p) {
        return cerca(p.x1, 400 - 130) && cerca(p.y1, 300) && cerca(p.x2, 400 - 180) &&
               p.pen.color == a.color_fuego;
    }));
    // The outer house 1 where its own cusp falls: 80 degrees on the target.
    const double ang = 80 / g.grados_por_radian;
    EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [&](const Primitive& p) {
        return cerca(p.x1, 400 + 180 * std::cos(ang)) && cerca(p.y1, 300 + 180 * std::sin(ang)) &&
               cerca(p.x2, 400 + 220 * std::cos(ang)) && p.pen.color == a.color_fuego;
    }));
    EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(),
                            [&](const Primitive& p) { return p.pen.color == a.color_fuego; }),
              8);
    // Both charts number their houses, so "12" must appear twice; a single one would mean that one
    // chart's ring was left out.
    const auto numeros = ventana.of_kind(K::Text);
    EXPECT_EQ(std::count_if(numeros.begin(), numeros.end(), [](auto& t) { return t.text == "12"; }), 2);
}

TEST_F(Comparada, SwitchedOffBodyHasNoGlyph) {
    auto& e = carta();
    vt::settings::ajustes_orbes().tabla_cuerpos_sinastria[5][0] = 0;
    // A value no placed glyph would have. It survives only if the drawing skips body 5, which is
    // still on in the other body table, so the comparison goes by its own table.
    e.lugares_glifos.radio[5] = -1;
    grafica_comparada(dibujo, carta(), marco, 2);
    EXPECT_EQ(e.lugares_glifos.radio[5], -1);
    EXPECT_GE(e.lugares_glifos.radio[4], 190);  // the outer pass placed it last
}

TEST_F(Comparada, TenDegreeTicksAtTheSignsCircle) {
    // Longitude 0 (k = 360) on the window: on the circle, 5 units out.
    GeometriaCarta g = grafica_comparada(dibujo, carta(), marco, 2);
    // Here 180 - 360 + 100 gives -80 degrees.
    double a = (180 - 360 - g.giro_carta) / g.grados_por_radian;
    auto lineas = ventana.of_kind(K::Line);
    EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [&](const Primitive& p) {
        return cerca(p.x1, 400 + 220 * std::cos(a)) && cerca(p.x2, 400 + 225 * std::cos(a));
    }));
    // On paper it starts 50 units inside.
    lienzo.set_scale(0, 0, 18000, 12000);
    // The printed wheel takes its size from the surface's scale: a radius of 0.6 x 18000 / 2 =
    // 5400.
    g = pr_grafica_comparada(lienzo, Destino::previa, carta(), 2);
    EXPECT_DOUBLE_EQ(g.centro_x, 18000 / 1.7);
    EXPECT_DOUBLE_EQ(g.radio_carta, 0.6 * 18000 / 2);
    EXPECT_EQ(g.unidad, 25);
    // Worked out again because g now holds the geometry of the paper wheel.
    a = (180 - 360 - g.giro_carta) / g.grados_por_radian;
    lineas = lienzo.of_kind(K::Line);
    const double rs = g.radio_signos;
    EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [&](const Primitive& p) {
        // The window's 5 units become 5 x 25 = 125 on paper, which is the outer end checked here.
        return std::fabs(p.x1 - (g.centro_x + (rs - 50) * std::cos(a))) < 0.5 &&
               std::fabs(p.x2 - (g.centro_x + (rs + 125) * std::cos(a))) < 0.5 && p.pen.color == 0;
    }));
}

} // namespace

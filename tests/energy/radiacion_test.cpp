// The radiation fan and fringe: the intensity curve, the shades, the ray
// lengths and places, houses of no arc, and the page's wheel row.
#include <gtest/gtest.h>

#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "energy/radiacion.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

#include <cmath>

using namespace vt::energy;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;

namespace {

// The house is given as a fraction: strong at both cusps and weakest near 0.618. The flag of
// sombra chooses which end of the blend is red; at the last step the colours have swapped.
TEST(Radiacion, IntensityAndShades) {
    EXPECT_NEAR(intensidad_casa(0), 9.9824, 1e-4);
    EXPECT_NEAR(intensidad_casa(0.618), 2.0447, 1e-4);
    EXPECT_NEAR(intensidad_casa(1), 10.0044, 1e-4);
    EXPECT_EQ(sombra(0, 45, true), vt::platform::rgb(255, 0, 0));
    EXPECT_EQ(sombra(0, 45, false), vt::platform::rgb(0, 0, 255));
    EXPECT_EQ(sombra(45, 45, true), vt::platform::rgb(0, 0, 255));
    // 127.5 rounds to the even 128 and 127.5 to 128 on the other side too.
    EXPECT_EQ(sombra(1, 2, true), vt::platform::rgb(128, 0, 128));
}

TEST(Radiacion, FanOfEqualHouses) {
    double c[13] = {};
    // The cusps wrap, with cusp 10 at 370 - 360 = 10, so the fan is also tried across the zero.
    for (int h = 1; h <= 12; ++h) c[h] = std::fmod(100 + 30.0 * (h - 1), 360);
    const double R = 160, ex = 1;  // the window: R = W / 4, escala_x = W / 640
    const auto t = abanico(c, R, ex, radiacion_ventana);
    // Each of the 4 quadrants has two halves of 45 degrees, with a ray at each degree and both
    // ends included: 46 rays. The middle ray is therefore drawn twice, as t[45] and t[46], both at
    // 135.
    ASSERT_EQ(t.size(), 4u * 2 * 46);
    // Quadrant 1: rays 0..45 then 45..90 degrees past cusp 1, which is at 180.
    EXPECT_DOUBLE_EQ(t[0].angulo, 180);
    EXPECT_DOUBLE_EQ(t[45].angulo, 135);
    EXPECT_DOUBLE_EQ(t[46].angulo, 135);
    EXPECT_DOUBLE_EQ(t[91].angulo, 90);
    // Rays are longest at the quadrant's edge, 0.51 of the radius, and shrink to about 0.31 at its
    // middle.
    EXPECT_NEAR(t[0].hasta / R, 0.51, 1e-9);
    EXPECT_NEAR(t[45].hasta / R, 0.31, 1e-3);
    EXPECT_EQ(t[46].color, vt::platform::rgb(0, 0, 255));
    for (const auto& r : t) EXPECT_LT(r.hasta, 0.615 * R);
    const auto f = franja(c, R, ex, radiacion_ventana);
    EXPECT_EQ(f.front().color, vt::platform::rgb(255, 0, 0));
    EXPECT_DOUBLE_EQ(f.front().desde, 1.04 * R);
    EXPECT_GT(f.size(), 3500u);
}

TEST(Radiacion, HousesOfNoArcAreSkipped) {
    double c[13] = {};
    for (int h = 1; h <= 12; ++h) c[h] = 30.0 * (h - 1);
    // An arc of 0 would be a divisor of 0 if it were not skipped, and the ray ends would no longer
    // be finite.
    c[3] = c[2];  // house 2 of no arc
    c[7] = c[4];  // and quadrant 4..7 of none
    const auto f = franja(c, 160, 1, radiacion_ventana);
    const auto t = abanico(c, 160, 1, radiacion_ventana);
    for (const auto& r : f) EXPECT_TRUE(std::isfinite(r.hasta));
    // Quadrants 1 and 4 keep 2 * 46 rays each. The one from 90 to 270 has halves of 90 degrees, so
    // 2 * 91, and the empty one adds none: 366 in all.
    EXPECT_EQ(t.size(), 2u * 46 + 2 * 91 + 2 * 46);  // quadrant 7..10 now spans 180 degrees
    for (const auto& r : t) EXPECT_TRUE(std::isfinite(r.hasta));
}

TEST(Radiacion, PageWheelAndItsCentreDisc) {
    using namespace vt::drawing;
    vt::settings::reinicia_estado();
    auto& a = vt::settings::ajustes_perfil();
    a.razon_aspectos = 0.615, a.razon_planetas = 0.655, a.razon_signos = 0.83;
    const GeometriaCarta g = geometria_rueda(rueda_radiacion_papel, 18000, 12000, 0);
    EXPECT_DOUBLE_EQ(g.centro_x, 9000);
    EXPECT_DOUBLE_EQ(g.centro_y, 6000);
    EXPECT_DOUBLE_EQ(g.radio_carta, 4140);
    EXPECT_DOUBLE_EQ(g.radio_centro, 372);
    RecordingSurface s;
    s.set_scale(0, 0, 18000, 12000);
    ParametrosRueda solo_disco = rueda_radiacion_papel;
    // Keeping a single step isolates the disc, so the wheel data can stay empty.
    solo_disco.pasos = {Paso::disco_centro};
    DatosRueda d;
    dibuja_rueda(s, Destino::previa, g, solo_disco, d);
    const auto c = s.of_kind(Primitive::Kind::Ellipse);
    // back() needs at least one element, so an empty list stops the test here.
    ASSERT_FALSE(c.empty());
    EXPECT_DOUBLE_EQ(c.back().r, 369);
    EXPECT_EQ(c.back().pen.width, 4);
    EXPECT_EQ(c.back().pen.color, vt::platform::rgb(255, 255, 255));
}

// The window row: no aspect lines, the axis cusps marked black and the
// others in the air colour, labels in the air colour, the rays row's
// circles outside in on paper.
TEST(Radiacion, WheelRowsOnTheRecordingSurface) {
    using namespace vt::drawing;
    vt::settings::reinicia_estado();
    auto& a = vt::settings::ajustes_colores();
    auto& perfil = vt::settings::ajustes_perfil();
    auto& fuentes = vt::settings::ajustes_fuentes();
    perfil.razon_aspectos = 0.615, perfil.razon_planetas = 0.655, perfil.razon_signos = 0.83;
    a.color_negro = vt::platform::rgb(0, 0, 0);
    a.color_aire = vt::platform::rgb(200, 200, 0);
    a.color_fuego = vt::platform::rgb(255, 0, 0);
    fuentes.fuente_texto = "Letter Gothic";
    double cusp[13] = {}, pos[61] = {};
    for (int h = 1; h <= 12; ++h) cusp[h] = 30.0 * (h - 1);
    DatosRueda d;
    // The data refers to these arrays, so they must live until the wheel is drawn.
    d.cuspides = cusp;
    d.posiciones = pos;
    RecordingSurface s;
    s.set_scale_mode(vt::platform::ScaleMode::Pixels);
    ParametrosRueda solo_casas = rueda_radiacion_ventana;
    solo_casas.pasos = {Paso::casas};
    const GeometriaCarta g = geometria_rueda(solo_casas, 640, 480, 0);
    EXPECT_DOUBLE_EQ(g.centro_x, 400);
    EXPECT_DOUBLE_EQ(g.centro_y, 240);
    EXPECT_DOUBLE_EQ(g.radio_carta, 160);
    dibuja_rueda(s, Destino::ventana, g, solo_casas, d);
    const auto lineas = s.of_kind(Primitive::Kind::Line);
    ASSERT_EQ(lineas.size(), 12u);
    for (size_t h = 0; h < 12; ++h) {
        // Counting from 0, indices 0, 3, 6 and 9 are cusps 1, 4, 7 and 10, the axes.
        const bool eje = h % 3 == 0;
        EXPECT_EQ(lineas[h].pen.color, eje ? a.color_negro : a.color_aire) << h + 1;
    }
    for (const auto& t : s.of_kind(Primitive::Kind::Text)) EXPECT_EQ(t.pen.color, a.color_aire) << t.text;
    // The labels are drawn in the air colour, so the surface must be back to black for whatever is
    // drawn next.
    EXPECT_EQ(s.fore_color(), a.color_negro);
    // This looks at the full window row, not at the copy cut down to its houses.
    for (Paso p : rueda_radiacion_ventana.pasos) EXPECT_NE(p, Paso::aspectos);
}

} // namespace

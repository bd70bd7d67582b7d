/*
 * Runs grafica_W, the radix wheel of the calculation page, on a 480 x 480 recording surface and
 * checks the primitives and the geometry that result. The drawing needs a chart first: cliente()
 * and natal() prepare one and copia_radix() must succeed before grafica_W has something to draw.
 * The profile's ratios are set before drawing, and the test then works out the same radii by hand.
 */
#include "app/rueda_calculo.hpp"

#include "app/calculo.hpp"
#include "app/registro.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "entorno.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

namespace vt::app::prueba {

using Rueda = Entorno;

TEST_F(Rueda, NothingToDrawWithoutARecord) {
    platform::RecordingSurface s(480, 480);
    drawing::EstadoCarta c;
    EXPECT_FALSE(grafica_W(s, c));
    EXPECT_TRUE(s.log.empty());
}

TEST_F(Rueda, AxesLabelsFollowTheChart) {
    cliente();
    natal();
    ASSERT_TRUE(copia_radix());
    // The ratios and the colour are global settings read while drawing, so they have to be in
    // place before grafica_W runs.
    settings::ajustes_perfil().razon_aspectos = 0.615;
    settings::ajustes_perfil().razon_planetas = 0.655;
    settings::ajustes_perfil().razon_signos = 0.83;
    settings::ajustes_colores().color_fuego = platform::rgb(255, 0, 0);
    platform::RecordingSurface s(480, 480);
    drawing::EstadoCarta c;
    ASSERT_TRUE(grafica_W(s, c));
    const double cx = 240, cy = 480 / 2.05;
    bool ac = false, mc = false;
    for (const auto& p : s.of_kind(platform::Primitive::Kind::Text)) {
        if (p.text == "AC") {
            ac = true;
            EXPECT_LT(p.x1, cx - 150);  // the Ascendant at the left
            EXPECT_EQ(platform::rgb(255, 0, 0), p.pen.color);
        }
        if (p.text == "MC") {
            mc = true;
            EXPECT_LT(p.y1, cy);  // the Midheaven in the upper half
        }
    }
    EXPECT_TRUE(ac);
    EXPECT_TRUE(mc);
    // The row's rings from the profile's ratios.
    const auto k = drawing::geometria_rueda(drawing::rueda_calculo, s.scale_width(), s.scale_height(),
                                            c.cuspides[1]);
    // R is about 195.9, so the ratios give 120.49, 128.33 and 162.61, which are floored to 120,
    // 128 and 162.
    const double R = 480 / 2.45;
    EXPECT_EQ(std::floor(R * 0.615), k.radio_aspectos);
    EXPECT_EQ(std::floor(R * 0.655), k.radio_planetas);
    EXPECT_EQ(std::floor(R * 0.83), k.radio_signos);
    // All drawing options off: only the centre circle of the rings.
    int circulos = 0;
    for (const auto& p : s.of_kind(platform::Primitive::Kind::Ellipse))
        if (p.full && std::abs(p.x1 - cx) < 1e-9 && std::abs(p.y1 - cy) < 1e-9 &&
            std::abs(p.r - 480 / 2.45) < 1)
            ++circulos;
    // Counts full circles at the wheel's centre whose radius lies within 1 of R; with the options
    // left off, none may appear.
    EXPECT_EQ(0, circulos);
}

} // namespace vt::app::prueba

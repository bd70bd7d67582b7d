// The harmonic chart window's wheel, a row of the one wheel composer.
#include "drawing/carta_comun.hpp"

#include "drawing/rueda.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

namespace vt::drawing {
namespace {

using platform::Primitive;
using K = Primitive::Kind;

class RuedaArmonica : public prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& e = carta();
        // Cusps fall at 10, 40 and so on to 340. Cusp 1 at 10 is the source of the rotation of -10
        // expected in the geometry.
        for (int h = 1; h <= 12; ++h) e.cuspides[h] = 30 * (h - 1) + 10;
        // Body 19 comes out at 323, so the longitudes stay below 360 and need no wrap.
        for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = 17.0 * b;
        prueba::enciende_cuerpos();
        for (int i = 0; i <= 6; ++i) settings::ajustes_perfil().opciones_dibujo[i] = 1;
    }
    platform::RecordingSurface ventana{900, 600};
};

TEST_F(RuedaArmonica, FrameRingsLabelsAndNoZones) {
    const ParametrosRueda& fila = rueda_armonica_ventana;
    EXPECT_TRUE(fila.marco.escalas_simples);
    EXPECT_TRUE(fila.marco.radio_de_alto);
    const GeometriaCarta g = geometria_rueda(fila, 900, 600, carta().cuspides[1]);
    // The scales are rounded to single precision before they are widened. 900/680 is 1.3235...,
    // which has no exact binary form, so comparing with the unrounded double would fail.
    EXPECT_DOUBLE_EQ(g.escala_x, double(float(900.0 / 680)));
    EXPECT_DOUBLE_EQ(g.escala_y, double(float(600.0 / 480)));
    EXPECT_DOUBLE_EQ(g.centro_x, 450);
    EXPECT_DOUBLE_EQ(g.centro_y, 600 / 2.05);
    // The height gives the radius: 300 * 0.83 is 249. The inner circle is then 0.09 * 249 = 22.41,
    // floored to 22.
    EXPECT_DOUBLE_EQ(g.radio_carta, 600 / 2.0 * 0.83);
    EXPECT_DOUBLE_EQ(g.radio_centro, std::floor(0.09 * g.radio_carta));
    EXPECT_DOUBLE_EQ(g.giro_carta, -10);

    DatosRueda d = datos_carta(carta(), 19, settings::ajustes_orbes().tabla_cuerpos);
    d.zonas = true;  // the row has no zone step: nothing is drawn for them
    dibuja_rueda(ventana, Destino::ventana, g, fila, d);

    int circulos = 0;
    // An ellipse counts when it is full, shares the wheel's exact centre and has one of the four
    // ring radii, so other round marks do not add to the count.
    for (const auto& p : ventana.of_kind(K::Ellipse))
        if (p.full && p.x1 == g.centro_x && p.y1 == g.centro_y &&
            (p.r == g.radio_centro || p.r == g.radio_signos || p.r == g.radio_carta || p.r == g.radio_aspectos))
            ++circulos;
    EXPECT_GE(circulos, 4);

    // "AC" 4 degrees past cusp 1, back by 0.6 of its size in the horizontal scale.
    const auto ac = prueba::textos(ventana, "AC");
    ASSERT_EQ(ac.size(), 1u);
    const double s = ac[0].font.size, ex = g.escala_x, gpr = g.grados_por_radian;
    const double rho = g.radio_carta + 1.6 * s * ex;
    // Cusp 1 lies at 180 degrees, the left of the wheel, and 4 degrees past it is 176. Dividing by
    // the degrees in a radian makes it fit for cos and sin.
    const double a = (180 - 4) / gpr;
    EXPECT_NEAR(ac[0].x1, g.centro_x + rho * std::cos(a) - 0.6 * s * ex, 1e-9);
    EXPECT_NEAR(ac[0].y1, g.centro_y + rho * std::sin(a) - 0.6 * s * ex, 1e-9);
    EXPECT_EQ(ac[0].pen.color, settings::ajustes_colores().color_fuego);
    EXPECT_EQ(prueba::textos(ventana, "5").size(), 1u);  // cusp numbers, no year ring
    EXPECT_EQ(ventana.of_kind(K::Clear).size(), 0u);
}

} // namespace
} // namespace vt::drawing

/*
 * Draws the complete pocket wheel on recording surfaces and checks which circles, labels and ticks
 * appear under the drawing options. Drawing takes two steps: parametros_rp lays out the frame, and
 * grafica_rp draws with it and returns the geometry with its radii filled in. The print pair
 * pr_parametros_rp and pr_grafica_rp works the same way on the page canvas.
 */
#include "charts/entorno.hpp"

#include "charts/bolsillo_rueda.hpp"
#include "drawing/aspectos.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

namespace vt::charts {
namespace {

using platform::Primitive;

class RuedaBolsillo : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        carga(prueba::Registro{});
        marco = parametros_rp(ventana, vt::drawing::carta_en_vigor());
    }
    // The frame laid out in SetUp; grafica_rp returns its own geometry, so the tests read the
    // radii from that result.
    drawing::GeometriaCarta marco;
    size_t circulos_de(const platform::RecordingSurface& s, double r) const {
        size_t n = 0;
        for (const auto& p : s.of_kind(Primitive::Kind::Ellipse))
            if (p.full && std::fabs(p.r - r) < 1e-9) ++n;
        return n;
    }
};

TEST_F(RuedaBolsillo, WithEveryOptionOffTheWheelKeepsItsFrame) {
    const drawing::GeometriaCarta c = grafica_rp(ventana, vt::drawing::carta_en_vigor(), marco);
    EXPECT_EQ(ventana.log.front().kind, Primitive::Kind::Clear);
    EXPECT_GE(circulos_de(ventana, c.radio_centro), 1u);
    EXPECT_EQ(circulos_de(ventana, c.radio_carta), 0u);
    EXPECT_EQ(circulos_de(ventana, c.radio_signos), 0u);
    const auto t = textos(ventana);
    for (const char* r : {"AC", "IC", "DC", "MC", "2", "3", "5", "6", "8", "9", "11", "12"})
        EXPECT_TRUE(contiene(t, r)) << r;
    // House 1 is labelled AC instead of its number, as the IC, DC and MC stand for houses 4, 7 and
    // 10.
    EXPECT_FALSE(contiene(t, "1"));
    // The wheel's own way of drawing its aspects does not leak into the
    // next wheel of another window.
    EXPECT_FALSE(drawing::carta().presentacion_multiple);
    // The window widens the planet ring by 1 percent before flooring: a radio_carta of 126 gives
    // 83.36, so 83, where the plain ratio would give 82.
    EXPECT_DOUBLE_EQ(c.radio_planetas, std::floor(c.radio_carta * 1.01 * 0.655));
}

TEST_F(RuedaBolsillo, GraduationPutsThreeHundredSixtyTicksOnEachCircleSwitchedOn) {
    grafica_rp(ventana, vt::drawing::carta_en_vigor(), marco);
    // The lines drawn without graduation serve as the base. Two options set to 1 must add 2 * 360
    // = 720, and the one set to 2 nothing.
    const size_t sin = ventana.of_kind(Primitive::Kind::Line).size();
    auto& op = settings::ajustes_perfil().opciones_dibujo;
    op[3] = op[5] = 1;
    op[4] = 2;  // anything but 1 is off
    // The log keeps growing from one drawing to the next, so it is emptied to count the second
    // wheel alone.
    ventana.log.clear();
    grafica_rp(ventana, vt::drawing::carta_en_vigor(), marco);
    EXPECT_EQ(ventana.of_kind(Primitive::Kind::Line).size(), sin + 720);
}

TEST_F(RuedaBolsillo, EveryPointOfThePageIsPlacedAlsoInHuberMode) {
    drawing::aspectos().modo_huber = true;
    grafica_rp(ventana, vt::drawing::carta_en_vigor(), marco);
    EXPECT_EQ(drawing::aspectos().num_puntos, 11);  // the aspect search's own count
    const auto& e = drawing::carta();
    // Points 12 to 19 lie beyond that count of 11, so a radius above 0 shows that placing the
    // glyphs does not stop there.
    for (int i = 12; i <= 19; ++i) EXPECT_GT(e.lugares_glifos.radio[i], 0) << i;
}

TEST_F(RuedaBolsillo, PrintWheelDoesNotClearAndUsesThePlainPlanetRing) {
    lienzo.set_scale(0, 0, 18000, 12000);
    const drawing::GeometriaCarta c = pr_grafica_rp(lienzo, drawing::Destino::previa, vt::drawing::carta_en_vigor(), pr_parametros_rp(lienzo, vt::drawing::carta_en_vigor()));
    EXPECT_TRUE(lienzo.of_kind(Primitive::Kind::Clear).empty());
    EXPECT_DOUBLE_EQ(c.radio_planetas, std::floor(c.radio_carta * 0.655));
    EXPECT_FALSE(lienzo.of_kind(Primitive::Kind::Line).empty());
    // The print wheel must draw on the surface it is given; the window's log also shows that the
    // layout in SetUp draws nothing.
    EXPECT_TRUE(ventana.log.empty());
}

} // namespace
} // namespace vt::charts

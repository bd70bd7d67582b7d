/*
 * Checks the ring of years around the pocket wheel: its labels, made from the birth date and the
 * house number, and the ticks that divide each house. The fixture sets the geometry and cusps by
 * hand, with house 12 running across 0 degrees, and longitud() turns a drawn tick back into a
 * longitude. The ring is drawn by numeros_casas, in one style for the window and one for paper.
 */
#include "charts/entorno.hpp"

#include "drawing/anillo_anios.hpp"
#include "drawing/rueda_geometria.hpp"
#include "settings/estado_colores.hpp"

#include <cmath>

namespace vt::charts {
namespace {

TEST(RotuloAnioBolsillo, LastTwoDigitsOfTheYear) {
    struct Caso {
        const char* fecha;
        int casa;
        const char* esperado;
    } casos[] = {{"12/05/1996G", 1, "00"}, {"12/05/1996G", 2, "06"}, {"12/05/1996G", 12, "66"},
                 {"12/05/0001J", 1, "5"}, {"12/05/2001G", 1, "05"}};
    // Each house adds 6 years to the birth year plus 4: for 1996, house 1 gives 2000 and house 12
    // gives 1996 + 4 + 66 = 2066, hence 66. Year 5 has a single digit and is not padded, while
    // 2005 gives 05.
    for (const auto& c : casos) EXPECT_EQ(drawing::rotulo_anio_ultimas(c.fecha, c.casa), c.esperado) << c.fecha;
}

class AniosBolsillo : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        engine::sujeto().fecha_cli = "12/05/1996G";
        g.centro_x = 500;
        g.centro_y = 350;
        g.radio_carta = 200;
        g.escala_y = 1;
        auto& e = drawing::carta();
        for (int i = 1; i <= 12; ++i) e.cuspides[i] = 20 + 30 * (i - 1);
        e.cuspides[12] = 350;
        e.cuspides[11] = 300;
        // Turns the wheel by minus cusp 1, which puts longitude 20 at the left.
        g.giro_carta = -e.cuspides[1];
    }
    drawing::GeometriaCarta g;
    // Longitude of a tick from its inner end.
    double longitud(const platform::Primitive& p) const {
        const auto& c = g;
        // Undoes the drawing: a tick at the far left has an angle of 180, so its longitude is 180
        // - 180 + 20 = 20. The limits below make a value just under 360 read as about 0.
        double ang = std::atan2(p.y1 - c.centro_y, p.x1 - c.centro_x) * c.grados_por_radian;
        double lon = 180 - ang - c.giro_carta;
        while (lon >= 359.999) lon -= 360;
        while (lon < -0.001) lon += 360;
        return lon;
    }
};

TEST_F(AniosBolsillo, HouseTwelveAcrossAriesGetsTicksEveryFiveDegrees) {
    drawing::numeros_casas(ventana, g, drawing::anios_bolsillo, drawing::carta().cuspides);
    const auto lineas = ventana.of_kind(platform::Primitive::Kind::Line);
    // Five ticks for each of twelve houses, in house order, so those of house 12 start at index
    // 55. From 350 to 20 they stand every 30 / 6 = 5 degrees, and the cusps get none.
    ASSERT_EQ(lineas.size(), 60u);
    const double esperadas[5] = {355, 0, 5, 10, 15};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(longitud(lineas[55 + k]), esperadas[k], 1e-3) << k;
    EXPECT_NEAR(std::hypot(lineas[0].x1 - 500, lineas[0].y1 - 350), 204, 1e-9);
    EXPECT_EQ(lineas[0].pen.color, platform::Color(settings::ajustes_colores().color_fuego));
    const auto t = textos(ventana);
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[0], "00");
    EXPECT_EQ(t[11], "66");
}

TEST_F(AniosBolsillo, PrintLabelsStandFurtherOut) {
    lienzo.set_scale(0, 0, 18000, 12000);
    drawing::GeometriaCarta papel = g;
    papel.unidad = drawing::unidad_papel;
    drawing::numeros_casas(lienzo, papel, drawing::anios_bolsillo_papel, drawing::carta().cuspides);
    const auto t = lienzo.of_kind(platform::Primitive::Kind::Text);
    ASSERT_EQ(t.size(), 12u);
    EXPECT_DOUBLE_EQ(t[0].font.size, lienzo.font_size());  // size 7 as the canvas renders it
    EXPECT_GT(lienzo.font_size(), 6.5);
}

} // namespace
} // namespace vt::charts

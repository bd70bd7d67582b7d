#include "charts/entorno.hpp"

#include "drawing/anillo_planetas.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::charts {
namespace {

class AnilloBolsillo : public prueba::EntornoVentana {
protected:
    // Point k at `lon`, placed after the earlier ones.
    int coloca(int k, double lon, double kini, double kfin, double kbas) {
        drawing::carta().pos_planetas[k] = lon;
        return drawing::coloca_punto(drawing::anillo_bolsillo, ventana, drawing::Destino::ventana, g, drawing::carta().pos_planetas, drawing::carta().lugares_glifos, kini, kfin,
                                     kbas, k, 1);
    }
    double radio(int k) const { return drawing::carta().lugares_glifos.radio[k]; }
    drawing::GeometriaCarta g;  // the wheel set up by hand
    double lon(int k) const { return drawing::carta().lugares_glifos.longitud[k]; }
};

TEST_F(AnilloBolsillo, ClearGlyphsStayOnTheBaseCircle) {
    EXPECT_EQ(coloca(1, 50, 100, 200, 110), 0);
    EXPECT_EQ(coloca(2, 120, 100, 200, 110), 0);
    EXPECT_DOUBLE_EQ(radio(2), 110);
    EXPECT_DOUBLE_EQ(lon(2), 120);
}

TEST_F(AnilloBolsillo, SameLongitudeOnlyClimbs) {
    coloca(1, 0, 100, 200, 110);
    // step Int(4), minimum gap 100 / 3.2: eight steps up, no sideways move
    EXPECT_EQ(coloca(2, 0, 100, 200, 110), 8);
    EXPECT_DOUBLE_EQ(radio(2), 142);
    EXPECT_DOUBLE_EQ(lon(2), 0);
}

TEST_F(AnilloBolsillo, FullBandTurnsAwayAndWrapsBelowZero) {
    // The base circle already lies past the radius limit: one collision
    // turns the glyph 2 degrees away from its neighbour at 1 degree.
    coloca(1, 1, 180, 200, 199);
    EXPECT_EQ(coloca(2, 0, 180, 200, 199), 1);
    EXPECT_DOUBLE_EQ(lon(2), 358);
    EXPECT_DOUBLE_EQ(radio(2), 199);
}

TEST_F(AnilloBolsillo, CollisionsStopAfterTwoHundredTries) {
    // A signs ring under 50 units gives a step of 0: nothing ever moves.
    coloca(1, 50, 20, 40, 25);
    EXPECT_EQ(coloca(2, 50, 20, 40, 25), 201);
    EXPECT_DOUBLE_EQ(radio(2), 25);
    EXPECT_DOUBLE_EQ(lon(2), 50);
    // An earlier point that is off is no neighbour.
    settings::ajustes_orbes().tabla_cuerpos[1][0] = 0;
    EXPECT_EQ(coloca(2, 50, 20, 40, 25), 0);
}

TEST_F(AnilloBolsillo, PrintTicksAreMeasuredInPrintUnits) {
    auto& c = g;
    c.unidad = 12.5;
    c.radio_signos = 1000;
    c.radio_carta = 1200;
    c.radio_aspectos = 800;
    c.centro_x = c.centro_y = 5000;
    c.giro_carta = 0;  // longitude 0 at the left
    drawing::carta().pos_planetas[1] = 0;
    drawing::coloca_punto(drawing::anillo_bolsillo_papel, lienzo, drawing::Destino::previa, g, drawing::carta().pos_planetas, drawing::carta().lugares_glifos, 800, 1000, 850, 1, 1);
    const auto lineas = lienzo.of_kind(platform::Primitive::Kind::Line);
    ASSERT_GE(lineas.size(), 3u);
    EXPECT_DOUBLE_EQ(lineas[0].x1 - lineas[0].x2, 50);
    EXPECT_DOUBLE_EQ(lineas[1].x1 - lineas[1].x2, 50);
    EXPECT_NEAR(lineas[2].x2 - lineas[2].x1, 62.5, 1);  // ends on whole units
}

} // namespace
} // namespace vt::charts

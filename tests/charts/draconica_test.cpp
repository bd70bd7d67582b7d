/*
 * Tests the chart whose longitudes are counted from the lunar node. A plain function check covers
 * the subtraction; the fixture then loads a record with bodies at chosen distances from the node,
 * transforms the shared chart in place and reads it back. The aspect search runs on those
 * transformed places and leaves its result in a file, which the test reads. So the record must be
 * loaded before the transform, and the transform must come before the aspects. Window geometry and
 * page heading are checked apart from this path.
 */
#include "charts/entorno.hpp"

#include "charts/draconica.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::charts {
namespace {

using prueba::EntornoVentana;
using prueba::Registro;

// A negative difference gains one turn: 90 - 100 = -10 gives 350. A point on the node gives 0, not
// 360.
TEST(LongitudDraconica, MeasuresFromTheNodeWithinOneTurn) {
    struct Caso {
        double lon, nodo, esperado;
    } casos[] = {{90, 100, 350}, {100, 100, 0}, {0, 100, 260}, {250, 100, 150}, {359.5, 0, 359.5}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(longitud_draconica(c.lon, c.nodo), c.esperado) << c.lon << " " << c.nodo;
}

class Draconica : public EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        Registro r;
        // The record counts bodies from 0 and the chart from 1, so entry 10 is point 11. Signs
        // count from 1: sign 4 at 10 degrees is 3 x 30 + 10 = 100.
        r.cuerpos[10] = {'-', 4, 10, 0, 0, 4};  // node at 100
        r.cuerpos[0] = {'+', 4, 0, 0, 0, 4};    // Sun 10 behind it
        r.cuerpos[1] = {'+', 4, 10, 0, 0, 4};   // Moon on it
        r.cuerpos[2] = {'+', 10, 10, 0, 0, 10}; // Mercury opposite it
        carga(r);
    }
};

TEST_F(Draconica, TransformPutsEveryPointAndTheNodeItselfFromTheNode) {
    transforma_draconica(vt::drawing::carta_en_vigor());
    const auto& c = drawing::carta();
    EXPECT_DOUBLE_EQ(c.pos_planetas[1], 350);
    EXPECT_DOUBLE_EQ(c.pos_planetas[2], 0);
    EXPECT_DOUBLE_EQ(c.pos_planetas[11], 0);  // not 360 - node (260)
    EXPECT_NEAR(c.pos_planetas[3], 180, 1e-9);
    EXPECT_NEAR(c.cuspides[1], 270, 0.001);    // cusp 1 at 10 degrees
}

TEST_F(Draconica, NodeAspectsFollowItsDrawnPlace) {
    // Has to come first, as the aspects are drawn from the positions it leaves in the shared
    // chart.
    transforma_draconica(vt::drawing::carta_en_vigor());
    drawing::GeometriaCarta g;
    g.radio_aspectos = 100;
    drawing::traza_aspectos(ventana, drawing::Destino::ventana, g, drawing::carta().pos_planetas,
                            drawing::carta().carta_lat_vel, drawing::TipoCarta::Draconica, false);
    bool conjuncion = false, oposicion = false;
    for (const auto& r : drawing::lee_lista(carpeta + "salida.d")) {
        const auto& p = r.par;
        // The product identifies the pair in either order: with points up to 19, 22 can only be 2
        // x 11, and 33 only 3 x 11.
        if (p.punto_1 * p.punto_2 == 2 * 11 && p.angulo == 0) conjuncion = true;
        if (p.punto_1 * p.punto_2 == 3 * 11 && p.angulo == 180) oposicion = true;
    }
    EXPECT_TRUE(conjuncion);
    EXPECT_TRUE(oposicion);
}

TEST(MarcoDraconica, CentreAndRadiusOfTheWindow) {
    const auto g = marco_draconica(1280, 960);
    EXPECT_DOUBLE_EQ(g.centro_x, 800);
    // The centre is at 960 / 2.05, about 468, a little above the middle; the scales are 1280 / 640
    // and 960 / 480.
    EXPECT_DOUBLE_EQ(g.centro_y, 960 / 2.05);
    EXPECT_DOUBLE_EQ(g.radio_carta, 640 * 0.57);
    EXPECT_FLOAT_EQ(g.escala_x, 2);
    EXPECT_FLOAT_EQ(g.escala_y, 2);
}

TEST_F(Draconica, PageHeadingWithGoodWill) {
    settings::ajustes_orbes().factor_orbe = 1.1;
    drawing::GeometriaCarta papel;
    // The heading's place follows from this unit: 10 x 25 = 250 across and 20 x 25 = 500 down.
    papel.unidad = 25;
    pr_titulo_draconica(printer, papel, vt::drawing::carta_en_vigor());
    const auto t = textos(printer);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), "Draconic Chart");
    EXPECT_EQ(t.back(), "Good Will Aspects");
    const auto p = printer.of_kind(platform::Primitive::Kind::Text).front();
    EXPECT_DOUBLE_EQ(p.x1, 250);
    EXPECT_DOUBLE_EQ(p.y1, 500);
}

} // namespace
} // namespace vt::charts

/*
 * Checks the measurements that the pocket wheel's page is laid out with, before anything is drawn.
 * One test converts longitudes to house space, where every house takes 30 degrees; the others
 * compare the print and window layouts with proportions of the surface. Both layout functions also
 * fill the shared chart state, so a record has to be loaded with carga() first.
 */
#include "charts/entorno.hpp"

#include "charts/bolsillo_disposicion.hpp"
#include "charts/espacio_casas.hpp"

namespace vt::charts {
namespace {

class DisposicionBolsillo : public prueba::EntornoVentana {};
using prueba::Registro;

TEST(PosicionCasa, HouseSpaceOfAPoint) {
    double cusp[13];
    for (int i = 1; i <= 12; ++i) cusp[i] = 20 + 30 * (i - 1);  // house 12 from 350 to 20
    const EspacioCasas e = espacio_casas(cusp);
    struct Caso {
        double lon;
        int casa;
        double esperado;
    } casos[] = {{110, 4, 90}, {120, 4, 100}, {5, 12, 345}, {350, 12, 330},
                 {25, 12, 5},   // past the end of its recorded house 12: the house holding it
                 {50, 0, 30}};  // no recorded house: the house holding it
    // A point lands at 30 * (house - 1) plus its distance from the cusp, here with houses 30 wide.
    // Longitude 5 in house 12 is 15 past the cusp at 350, across 0 degrees, so it gives 330 + 15 =
    // 345.
    for (const auto& c : casos) EXPECT_NEAR(e.posicion(c.lon, c.casa), c.esperado, 1e-9) << c.lon;
}

TEST_F(DisposicionBolsillo, PreviewLayoutOfThePocketWheel) {
    lienzo.set_scale(0, 0, 18000, 12000);
    Registro r;
    carga(r);
    const drawing::GeometriaCarta c = pr_parametros_rp(lienzo, vt::drawing::carta_en_vigor());
    EXPECT_DOUBLE_EQ(c.escala_x, 18000.0 / 2560);
    EXPECT_DOUBLE_EQ(c.escala_y, 25);
    EXPECT_DOUBLE_EQ(c.centro_x, 0.21 * 18000);
    EXPECT_DOUBLE_EQ(c.centro_y, 12000 / 2.05);
    // 4500 is a quarter of the page width of 18000.
    EXPECT_DOUBLE_EQ(c.radio_carta, 4500 * 0.55);
    EXPECT_DOUBLE_EQ(c.unidad, 12.5);
    EXPECT_DOUBLE_EQ(drawing::carta().cuspides[1], drawing::carta().cuspide_radix(1));
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[19], drawing::carta().cuerpo_radix(19));
}

TEST_F(DisposicionBolsillo, WindowLayoutKeepsHouseWidthsAndHouseSpace) {
    Registro r;
    r.cuerpos[0] = {'+', 1, 10, 0, 1, 1};  // Sun on cusp 1
    carga(r);
    const drawing::GeometriaCarta c = parametros_rp(ventana, vt::drawing::carta_en_vigor());
    const double W = 700 * 4.0 / 3;  // the card's 4:3 area at the left of the 1000 x 700 window
    // W is about 933.3, which puts the centre at x = 196 and makes the radius 126.
    EXPECT_DOUBLE_EQ(c.centro_x, 0.21 * W);
    EXPECT_DOUBLE_EQ(c.centro_y, 700 / 2.04);
    EXPECT_DOUBLE_EQ(c.radio_carta, W / 4 * 0.54);
    EXPECT_DOUBLE_EQ(c.escala_x, W / 2560);
    const auto& e = drawing::carta();
    EXPECT_NEAR(bolsillo().tamanio_casa_cs[1], e.cuspide_radix(2) - e.cuspide_radix(1), 1e-9);
    // The Sun stands on cusp 1, and that is where house space begins.
    EXPECT_NEAR(e.planetas_2[1], 0, 1e-9);
}

} // namespace
} // namespace vt::charts

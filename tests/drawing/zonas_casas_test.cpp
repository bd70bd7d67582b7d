// House zones: sizes folded to 180, Invert and Low Points forward from each
// cusp, and the marks on the three targets.
#include "drawing/zonas_casas.hpp"

#include "carta_comun.hpp"

#include <cmath>

using namespace vt::drawing;

namespace {

class Zonas : public prueba::EntornoCarta {
protected:
    double cusp[21] = {};
    void en_casas(std::initializer_list<double> v) {
        int h = 1;
        for (double c : v) cusp[h++] = c;
    }
};

TEST_F(Zonas, SizesAndPoints) {
    const auto& e = carta();
    struct Caso {
        const char* que;
        double c1, c2;  // cusp i and the next cusp
        int casa;
        double tam, inversion, bajo;
    } casos[] = {
        {"over 0 Aries", 350, 10, 12, 20, 350 + 0.381966 * 20, 350 + 0.618034 * 20 - 360},
        {"exactly 180", 10, 190, 1, 180, 10 + 0.381966 * 180, 10 + 0.618034 * 180},
        {"190 folds", 10, 200, 1, 170, 10 + 0.381966 * 170, 10 + 0.618034 * 170},
        {"decreasing", 100, 80, 1, 20, 100 + 0.381966 * 20, 100 + 0.618034 * 20},
        {"equal cusps", 40, 40, 1, 0, 40, 40},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (int h = 1; h <= 12; ++h) cusp[h] = 30 * (h - 1);
        cusp[c.casa] = c.c1;
        cusp[c.casa == 12 ? 1 : c.casa + 1] = c.c2;
        calcula_zonas(cusp);
        EXPECT_NEAR(e.tamanio_casa[c.casa], c.tam, 1e-9);
        EXPECT_NEAR(e.punto_inversion[c.casa], c.inversion, 1e-9);
        EXPECT_NEAR(e.punto_bajo[c.casa], c.bajo, 1e-9);
    }
}

TEST_F(Zonas, SumOfExactly360Stays) {
    for (int h = 1; h <= 12; ++h) cusp[h] = 30 * (h - 1);
    cusp[12] = 360 - 0.618034 * 10;
    cusp[1] = 360 - 0.618034 * 10 + 10 - 360;
    calcula_zonas(cusp);
    EXPECT_NEAR(carta().punto_bajo[12], 360, 1e-9);
    EXPECT_GT(carta().punto_bajo[12], 359);
}

TEST_F(Zonas, HouseChartCusps) {
    for (int h = 1; h <= 12; ++h) cusp[h] = 30 * (h - 1);
    calcula_zonas(cusp);
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(carta().tamanio_casa[h], 30);
        EXPECT_NEAR(carta().punto_inversion[h] - cusp[h], 11.45898, 1e-9);
        EXPECT_NEAR(carta().punto_bajo[h] - cusp[h], 18.54102, 1e-9);
    }
}

TEST_F(Zonas, RoutinesComputeFromTheWheelAndResetTheWidth) {
    vt::platform::RecordingSurface ventana;
    auto& c = contexto();
    c.superficie = &ventana;
    c.radio_carta = 200;
    for (int h = 1; h <= 12; ++h) carta().cuspides[h] = 30 * (h - 1) + 5;
    zonas_casas();
    EXPECT_EQ(carta().tamanio_casa[7], 30);
    EXPECT_EQ(ventana.draw_width(), 1);

    vt::platform::impresion().destino_impresion = "P";
    carta().cuspides[2] = 50;
    pr_zonas_casas();
    EXPECT_EQ(carta().tamanio_casa[1], 45);
    EXPECT_EQ(impresora.draw_width(), 1);
}

} // namespace

// House zones: sizes folded to 180, Invert and Low Points forward from each
// cusp, and the marks on the three targets.
#include "drawing/zonas_casas.hpp"

#include "carta_comun.hpp"
#include "drawing/glifos.hpp"
#include "settings/estado_colores.hpp"

#include <cmath>

using namespace vt::drawing;
using vt::platform::Primitive;
using K = Primitive::Kind;

namespace {

// Both glyph tables and chart state outlive a single test, so TearDown empties the tables before
// the base class does its own cleaning; a test that fills them can't leak strokes into the next
// one.
class Zonas : public prueba::EntornoCarta {
protected:
    void TearDown() override {
        glifos() = MapasGlifos{};
        EntornoCarta::TearDown();
    }
    // Cusps count from 1 to 12, so entry 0 stays unused.
    double cusp[21] = {};
};

TEST_F(Zonas, SizesAndPoints) {
    // A reference, read again after each calculation. It is the same chart that calcula_zonas
    // receives below, so the results show through it without being fetched again.
    const auto& e = carta();
    struct Caso {
        const char* que;
        double c1, c2;  // cusp i and the next cusp
        int casa;
        // The two fractions add up to 1 and split the house by the golden section. From 350 to 10
        // the size is 20, so Invert falls at 357.639 and Low at 362.361, which becomes 2.361.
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
        // Each case overwrites two cusps, so the even wheel is laid again first.
        for (int h = 1; h <= 12; ++h) cusp[h] = 30 * (h - 1);
        cusp[c.casa] = c.c1;
        // House 12 ends at cusp 1: the first case sets cusp 12 to 350 and cusp 1 to 10.
        cusp[c.casa == 12 ? 1 : c.casa + 1] = c.c2;
        calcula_zonas(vt::drawing::carta(), cusp);
        EXPECT_NEAR(e.tamanio_casa[c.casa], c.tam, 1e-9);
        EXPECT_NEAR(e.punto_inversion[c.casa], c.inversion, 1e-9);
        EXPECT_NEAR(e.punto_bajo[c.casa], c.bajo, 1e-9);
    }
}

TEST_F(Zonas, SumOfExactly360Stays) {
    for (int h = 1; h <= 12; ++h) cusp[h] = 30 * (h - 1);
    // Cusp 12 is 353.81966 and cusp 1 is 3.81966, a house of 10 degrees whose Low Point lands on
    // 353.81966 + 6.18034 = 360.
    cusp[12] = 360 - 0.618034 * 10;
    cusp[1] = 360 - 0.618034 * 10 + 10 - 360;
    calcula_zonas(vt::drawing::carta(), cusp);
    EXPECT_NEAR(carta().punto_bajo[12], 360, 1e-9);
    // 360 and 0 are one place on the wheel, but the stored number differs: a turn is taken off
    // above 360, not at it.
    EXPECT_GT(carta().punto_bajo[12], 359);
}

TEST_F(Zonas, HouseChartCusps) {
    for (int h = 1; h <= 12; ++h) cusp[h] = 30 * (h - 1);
    calcula_zonas(vt::drawing::carta(), cusp);
    for (int h = 1; h <= 12; ++h) {
        // Exact comparison works because the cusps are whole degrees. House 12 runs from 330 to 0,
        // a raw difference of 330 that folds to 30.
        EXPECT_EQ(carta().tamanio_casa[h], 30);
        EXPECT_NEAR(carta().punto_inversion[h] - cusp[h], 11.45898, 1e-9);
        EXPECT_NEAR(carta().punto_bajo[h] - cusp[h], 18.54102, 1e-9);
    }
}

TEST_F(Zonas, RoutinesComputeFromTheWheelAndResetTheWidth) {
    vt::platform::RecordingSurface ventana;
    GeometriaCarta g;
    g.radio_carta = 200;
    for (int h = 1; h <= 12; ++h) carta().cuspides[h] = 30 * (h - 1) + 5;
    // No call to calcula_zonas comes first: the drawing routine must fill the sizes itself from
    // the cusps it gets.
    zonas_casas(ventana, Destino::ventana, g, carta().cuspides, false, 1, &carta());
    EXPECT_EQ(carta().tamanio_casa[7], 30);
    EXPECT_EQ(ventana.draw_width(), 1);

    // Cusp 1 stays at 5, so house 1 grows from 30 to 45. A size left over from the window call
    // would fail here.
    carta().cuspides[2] = 50;
    zonas_casas(printer, Destino::impresora, g, carta().cuspides, false, 1, &carta());
    EXPECT_EQ(carta().tamanio_casa[1], 45);
    EXPECT_EQ(printer.draw_width(), 1);
}

TEST_F(Zonas, MarksOutsideAndOnTheOuterCircleAtThreeSizes) {
    // Stand-in glyphs, one stroke from the anchor: the Invert Point's upwards
    // (its length shows the y scale), the Low Point's sideways (the x scale).
    auto& mapas = glifos();
    mapas = MapasGlifos{};
    // Two points per glyph, with the first left at the origin; index 1 of a point is its x and
    // index 2 its y.
    mapas.puntos_signos[30] = mapas.puntos_signos[31] = 2;
    mapas.glifos_signos[30][2][2] = 1;
    mapas.glifos_signos[31][2][1] = 1;
    auto& a = vt::settings::ajustes_colores();
    a.color_ip = 0x112233;
    a.color_lp = 0x445566;
    vt::platform::RecordingSurface ventana;
    GeometriaCarta g;
    g.centro_x = 320;
    g.centro_y = 240;
    g.radio_carta = 200;
    // The scales differ so that a width computed with the y scale, or the reverse, gives a wrong
    // length.
    g.escala_x = 2;
    g.escala_y = 3;
    g.giro_carta = -5;
    for (int h = 1; h <= 12; ++h) carta().cuspides[h] = 30 * (h - 1) + 5;

    for (auto [multiple, f] : {std::pair{"N", 1.0}, std::pair{"S", 0.7}}) {
        SCOPED_TRACE(multiple);
        // The surface is reused, and the indices below count from the start of the log.
        ventana.log.clear();
        zonas_casas(ventana, Destino::ventana, g, carta().cuspides, std::string(multiple) == "S", 1, &carta());
        const auto rayas = ventana.of_kind(K::Line);
        ASSERT_EQ(rayas.size(), 12u * 2 * 3);
        const double ip = 5 + 0.381966 * 30, lp = 5 + 0.618034 * 30;  // house 1
        // The turn of -5 brings cusp 1 to 180 degrees. Invert at 16.459 is then drawn at 168.541
        // and Low at 23.541 at 161.459.
        const double a_ip = (180 - ip + 5) * 3.141597 / 180, a_lp = (180 - lp + 5) * 3.141597 / 180;
        // The factor shrinks heights but divides widths: with 0.7 the largest mark goes from 3.6
        // to 2.52 high and from 1.2 to 1.714 wide.
        const double tam_y[3] = {1.2 * 3 * f, 0.9 * 3 * f, 0.4 * 3 * f};
        const double tam_x[3] = {0.6 * 2 / f, 0.4 * 2 / f, 0.2 * 2 / f};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // Each house logs three Invert strokes, largest first, then three Low strokes, hence
            // the offset of 3 below.
            const Primitive& i = rayas[size_t(k)];
            // Radius 200 plus 3: Invert stands just outside the circle, while Low sits on it at
            // 200.
            EXPECT_NEAR(i.x1, 320 + 203 * std::cos(a_ip), 0.01);
            EXPECT_NEAR(i.y1, 240 + 203 * std::sin(a_ip), 0.01);
            // Turned by the mark's angle (drawing angle + 90): the glyph's
            // up-stroke points away from the centre, its side-stroke along the
            // circle (the glyph routine turns with a pi of its own).
            EXPECT_NEAR(i.x2 - i.x1, tam_y[k] * std::cos(a_ip), 1e-4);
            EXPECT_NEAR(i.y2 - i.y1, tam_y[k] * std::sin(a_ip), 1e-4);
            EXPECT_EQ(i.pen.color, a.color_ip);
            const Primitive& l = rayas[size_t(3 + k)];
            EXPECT_NEAR(l.x1, 320 + 200 * std::cos(a_lp), 0.01);
            EXPECT_NEAR(l.y1, 240 + 200 * std::sin(a_lp), 0.01);
            EXPECT_NEAR(l.x2 - l.x1, -tam_x[k] * std::sin(a_lp), 1e-4);
            EXPECT_NEAR(l.y2 - l.y1, tam_x[k] * std::cos(a_lp), 1e-4);
            EXPECT_EQ(l.pen.color, a.color_lp);
        }
    }

    // On paper the Invert Point stands 3 print units out.
    g.unidad = 25;
    zonas_casas(printer, Destino::impresora, g, carta().cuspides, false, 1, &carta());
    const auto papel = printer.of_kind(K::Line);
    ASSERT_EQ(papel.size(), 12u * 2 * 3);
    const double a_ip = (180 - (5 + 0.381966 * 30) + 5) * 3.141597 / 180;
    // 275 is the radius 200 plus 3 units of 25.
    EXPECT_NEAR(papel[0].x1, 320 + 275 * std::cos(a_ip), 0.01);
    EXPECT_NEAR(papel[0].y1, 240 + 275 * std::sin(a_ip), 0.01);
}

} // namespace

TEST_F(Zonas, MirroredWheelMeasuresEachHouseBackFromItsCusp) {
    // The cusps run 10, 340, 310 and so on. Adding 720 keeps the dividend positive, since fmod
    // keeps its sign and house 12 would give -320.
    for (int h = 1; h <= 12; ++h) cusp[h] = std::fmod(10 - 30.0 * (h - 1) + 720, 360);
    calcula_zonas(vt::drawing::carta(), cusp, -1);
    // Backwards from 10, Invert is 10 - 11.459 = -1.459, brought up to 358.541; Low is 10 -
    // 18.541, brought up to 351.459.
    EXPECT_NEAR(carta().punto_inversion[1], 358.541, 1e-3);
    EXPECT_NEAR(carta().punto_bajo[1], 351.459, 1e-3);
    EXPECT_NEAR(carta().punto_inversion[2], 340 - 11.45898, 1e-4);
    EXPECT_DOUBLE_EQ(carta().tamanio_casa[1], 30);
    // Radix and house wheels are unchanged.
    calcula_zonas(vt::drawing::carta(), cusp);
    EXPECT_NEAR(carta().punto_inversion[2], 340 + 11.45898, 1e-4);

    vt::platform::RecordingSurface ventana;
    GeometriaCarta g;
    g.centro_x = 320;
    g.centro_y = 240;
    g.radio_carta = 200;
    g.giro_carta = -10;
    for (int h = 1; h <= 12; ++h) carta().cuspides[h] = cusp[h];
    auto& mapas = glifos();
    mapas = MapasGlifos{};
    mapas.puntos_signos[30] = mapas.puntos_signos[31] = 2;
    mapas.glifos_signos[30][2][2] = 1;
    mapas.glifos_signos[31][2][1] = 1;
    zonas_casas(ventana, Destino::ventana, g, carta().cuspides, false, -1, &carta());
    const auto rayas = ventana.of_kind(K::Line);
    ASSERT_EQ(rayas.size(), 12u * 2 * 3);
    // House 1's Invert Point at screen angle 180 + 358.541 - 10, left of the centre.
    const double a = (180 + 358.541 - 10) / g.grados_por_radian;
    // 528.541 is 168.541 after one turn, so the mark lies near x 121, y 280.
    EXPECT_NEAR(rayas[0].x1, 320 + 203 * std::cos(a), 0.05);
    EXPECT_NEAR(rayas[0].y1, 240 + 203 * std::sin(a), 0.05);
}

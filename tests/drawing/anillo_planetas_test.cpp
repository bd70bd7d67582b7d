// The planet ring's crowding rule on a wheel of R = 300 (rings 184, 196, 249).
#include "drawing/anillo_planetas.hpp"

#include "carta_comun.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

using namespace vt::drawing;
using vt::platform::Primitive;

namespace {

// Each test places points through coloca_punto, which returns how many further attempts a point
// needed and leaves its final radius and longitude in carta().lugares_glifos under the point's
// number. Later points give way to places already stored there, so the order of calls decides the
// result.
class Anillo : public prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        g = prueba::rueda_en(400, 400, 300);
        g.radio_aspectos = 184;
        g.radio_planetas = 196;
        g.radio_signos = 249;
        // With no turn, longitude L stands at screen angle 180 - L: 0 is left of the centre, 90
        // below it (y grows downwards) and 180 right of it.
        g.giro_carta = 0;
        // A body with 0 in column 0 of tabla_cuerpos pushes nobody away, so the crowding tests
        // need the bodies on.
        prueba::enciende_cuerpos();
    }
    // Places the points at these longitudes in order; the attempts of each.
    std::vector<int> coloca(const std::vector<double>& longitudes, int dir = 1) {
        std::vector<int> intentos;
        // Points count from 1. Places left by an earlier call in the same test are not cleared,
        // only overwritten as each point is placed again.
        for (size_t i = 0; i < longitudes.size(); ++i) carta().pos_planetas[i + 1] = longitudes[i];
        for (size_t i = 0; i < longitudes.size(); ++i)
            intentos.push_back(coloca_punto(anillo_ventana, ventana, Destino::ventana, g, carta().pos_planetas, carta().lugares_glifos, 184, 249, 196, int(i + 1), dir));
        return intentos;
    }
    vt::platform::RecordingSurface ventana;
    GeometriaCarta g;
};

TEST_F(Anillo, SecondPointClimbsUntilItKeepsTheGap) {
    // Each attempt goes 2 units outwards: 3 degrees away takes 9 attempts, 196 + 2 * 9 = 214. The
    // accepted places lie just over 20 units from the first glyph in a straight line; 6 degrees on
    // radius 196 already gives 20.5, so nothing moves.
    struct Caso {
        double lejos;
        double radio;
        int intentos;
    } casos[] = {{1, 216, 10}, {3, 214, 9}, {5, 206, 5}, {6, 196, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lejos);
        const auto n = coloca({100, 100 + c.lejos});
        EXPECT_EQ(n[0], 0);
        EXPECT_EQ(carta().lugares_glifos.radio[1], 196);
        EXPECT_EQ(carta().lugares_glifos.longitud[1], 100);
        EXPECT_EQ(n[1], c.intentos);
        EXPECT_EQ(carta().lugares_glifos.radio[2], c.radio);
        EXPECT_EQ(carta().lugares_glifos.longitud[2], 100 + c.lejos);
    }
}

TEST_F(Anillo, FivePointsInFiveDegrees) {
    const auto n = coloca({100, 101, 102, 103, 104});
    // Once the climb has used up the ring, the point drops back to 196 and its longitude shifts 2
    // degrees away from the crowd. A lap is 25 attempts: point 4 needs two laps, 103 + 4 = 107 on
    // 196, and point 5 one lap and 10 steps, 104 + 2 = 106 on 196 + 20 = 216.
    const double radios[5] = {196, 216, 236, 196, 216};
    const double longitudes[5] = {100, 101, 102, 107, 106};
    const int intentos[5] = {0, 10, 20, 50, 35};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(carta().lugares_glifos.radio[i + 1], radios[i]);
        EXPECT_NEAR(carta().lugares_glifos.longitud[i + 1], longitudes[i], 1e-9);
        EXPECT_EQ(n[size_t(i)], intentos[i]);
    }
}

TEST_F(Anillo, GlyphsAcrossAriesMoveAwayAndWrap) {
    // The crowd lies behind longitude 1, across 0 Aries, so the point must be pushed forwards: two
    // laps of 25 attempts, 1 + 4 = 5. A plain difference of 1 - 359 would give the wrong side.
    const auto n = coloca({358, 358.5, 359, 1});
    EXPECT_EQ(carta().lugares_glifos.radio[4], 196);
    EXPECT_NEAR(carta().lugares_glifos.longitud[4], 5, 1e-9);
    EXPECT_EQ(n[3], 50);
    // Pushed below 0: stored within the circle.
    coloca({1, 1.5, 2, 0});
    EXPECT_GE(carta().lugares_glifos.longitud[4], 0);
    EXPECT_LE(carta().lugares_glifos.longitud[4], 360);
}

TEST_F(Anillo, SameLongitudeRunsOutOfAttempts) {
    const auto n = coloca({50, 50, 50, 50});
    // The fourth point finds no room at all. The search has to end by itself, and the point then
    // stays at its own longitude on the starting radius, overlapping point 1.
    EXPECT_GT(n[3], 2000);
    EXPECT_EQ(carta().lugares_glifos.radio[4], 196);
    EXPECT_EQ(carta().lugares_glifos.longitud[4], 50);
}

TEST_F(Anillo, SwitchedOffPointIsNotTested) {
    auto& cuerpos = vt::settings::ajustes_orbes().tabla_cuerpos;
    // Point 1's place is set by hand exactly where point 2 wants to go, so 0 attempts proves that
    // the switch, not the distance, lets point 2 stay.
    carta().lugares_glifos.radio[1] = 196;
    carta().lugares_glifos.longitud[1] = 100;
    cuerpos[1][0] = 0;
    carta().pos_planetas[2] = 100;
    EXPECT_EQ(coloca_punto(anillo_ventana, ventana, Destino::ventana, g, carta().pos_planetas, carta().lugares_glifos, 184, 249, 196, 2, 1), 0);
    EXPECT_EQ(carta().lugares_glifos.radio[2], 196);
}

TEST_F(Anillo, PointWithoutGlyphKeepsTicksAndPlace) {
    auto& cuerpos = vt::settings::ajustes_orbes().tabla_cuerpos;
    cuerpos[1][1] = 13;
    carta().pos_planetas[1] = 100;
    coloca_punto(anillo_ventana, ventana, Destino::ventana, g, carta().pos_planetas, carta().lugares_glifos, 184, 249, 196, 1, 1);
    // Just the three ticks are logged, no glyph. Its place is stored all the same, so point 2
    // still climbs 10 attempts below, as it does beside a drawn glyph.
    EXPECT_EQ(ventana.log.size(), 3u) << ventana.describe_all();
    carta().pos_planetas[2] = 101;
    EXPECT_EQ(coloca_punto(anillo_ventana, ventana, Destino::ventana, g, carta().pos_planetas, carta().lugares_glifos, 184, 249, 196, 2, 1), 10);
    EXPECT_GT(ventana.log.size(), 6u);
}

TEST_F(Anillo, DirectionTurnsTheWheel) {
    // Cusp 1 at 0: a point at 90 stands below the centre counter-clockwise,
    // above it clockwise. The first tick crosses the signs circle.
    for (int dir : {1, -1}) {
        ventana.log.clear();
        carta().pos_planetas[1] = 90;
        coloca_punto(anillo_ventana, ventana, Destino::ventana, g, carta().pos_planetas, carta().lugares_glifos, 184, 249, 196, 1, dir);
        const Primitive& t = ventana.log.at(0);
        EXPECT_NEAR(t.x1, 400, 0.01);  // the wheels' pi is a little above pi
        // The tick reaches 2 units to either side of the signs circle: 249 - 2 = 247 and 249 + 2 =
        // 251.
        EXPECT_NEAR(t.y1, 400 + dir * 247, 1e-2);
        EXPECT_NEAR(t.y2, 400 + dir * 251, 1e-2);
    }
}

TEST_F(Anillo, PaperTicksInPrintUnits) {
    g.unidad = 25;
    carta().pos_planetas[1] = 180;  // straight right of the centre
    coloca_punto(anillo_papel, printer, Destino::impresora, g, carta().pos_planetas, carta().lugares_glifos, 184, 249, 196, 1, 1);
    const Primitive& t = printer.log.at(2);    // inward from the aspect circle
    // The tick is 10 print units long, 10 * 25 = 250, which is more than the radius of 184, so it
    // ends left of the centre at x = 334.
    EXPECT_NEAR(t.x1, 400 + 184, 1e-6);
    EXPECT_NEAR(t.x2, 400 + 184 - 250, 1e-6);
    EXPECT_EQ(t.pen.color, 0);
}

TEST_F(Anillo, NatalColumnSteps) {
    vt::platform::RecordingSurface caja(40, 400);
    carta().pos_planetas[1] = 100;
    carta().pos_planetas[2] = 105;
    carta().pos_planetas[3] = 108;
    for (int k = 1; k <= 3; ++k) coloca_glifo_natal(caja, carta().pos_planetas, carta().lugares_glifos, k, 1, g.escala_x, g.escala_y);
    // The radius goes up 15 a point (10, 25, 40), while 105 and 108 are stored 2 and 4 degrees
    // further on.
    EXPECT_EQ(carta().lugares_glifos.radio[1], 10);
    EXPECT_EQ(carta().lugares_glifos.radio[2], 25);
    EXPECT_EQ(carta().lugares_glifos.radio[3], 40);
    EXPECT_EQ(carta().lugares_glifos.longitud[2], 107);
    EXPECT_EQ(carta().lugares_glifos.longitud[3], 112);
}

} // namespace

TEST_F(Anillo, EveryMemberPlacesThePositionsItIsHanded) {
    // Neither the displayed chart's positions nor the outer chart's move it.
    carta().pos_planetas[1] = 10;
    carta().planetas_2[1] = 20;
    // Index 0 is a filler, since points count from 1. The 180 differs from both chart tables, so a
    // member reading either of them would miss the expected place.
    const double dadas[2] = {0, 180};
    for (const MiembroAnillo* m : {&anillo_ventana, &anillo_exterior}) {
        SCOPED_TRACE(m->exterior);
        ventana.log.clear();
        coloca_punto(*m, ventana, Destino::ventana, g, dadas, carta().lugares_glifos, 184, 249, 196, 1, 1);
        EXPECT_EQ(carta().lugares_glifos.longitud[1], 180);
        const Primitive& t = ventana.log.at(0);  // straight right of the centre
        EXPECT_NEAR(t.x1, 400 + 247, 1e-2);
        EXPECT_NEAR(t.y1, 400, 1e-2);
    }
}

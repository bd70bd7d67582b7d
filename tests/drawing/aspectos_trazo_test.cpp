/*
 * Checks how a list of aspect records becomes strokes: bands and wedges for conjunctions,
 * spindles, half-dashed lines and dash-dot lines for the others, and a filled centre disc at the
 * end. Each test adjusts a Lienzo, passes hand-made records to dibuja and compares the strokes
 * logged by its surface with points computed by lugar. No search is involved, so strength, class
 * and type are whatever the record says. Expected counts recur: 196 lines for a band or wedge, 27
 * for a spindle.
 */
#include "drawing/aspectos_trazo.hpp"

#include "aspectos_comun.hpp"
#include "platform/recording_surface.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace vt::drawing;
using vt::drawing::prueba::Tablas;
using vt::platform::DrawStyle;
using vt::platform::FillStyle;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;

namespace {

constexpr double kCx = 320, kCy = 240, kRadio = 100;
constexpr double kAnchoFuerte = 5;

// Owns the tables, the palette and the recording surface. p refers to the tables and palette of
// this same object, so changes to t after construction reach the drawing, while a copied Lienzo
// would still refer to the original's arrays.
struct Lienzo {
    Tablas t;
    long paleta[61] = {};
    RecordingSurface s;
    ParametrosTrazo p;

    Lienzo() {
        for (int b = 1; b <= 19; ++b) t.cuerpo(b);
        // Colour number n becomes 1000 + n, so the logged pen colour names the row: 1008 is row 8,
        // the square.
        for (int c = 1; c <= 16; ++c) paleta[c] = 1000 + c;
        for (int a = 1; a <= 15; ++a) t.aspectos[a][2] = a;  // colour number = row
        p.geometria = {kCx, kCy, kRadio, 8, 0, 180 / 3.141597, 3.141597, false};
        // Half-width of a spindle at full strength: 0.8 * 5 = 4.
        p.factor_ancho = 0.8 * kAnchoFuerte;
        p.ancho_discontinuo = 3;
        p.aspectos = t.aspectos;
        p.cuerpos = t.cuerpos;
        p.paleta = paleta;
    }
    std::vector<Primitive> lineas() const { return s.of_kind(Primitive::Kind::Line); }
    void dibuja(const std::vector<AspectoLista>& r) { dibuja_lista(s, r, p); }
};

// In these tests clase 0 is a latitude pair, 1 an ordinary aspect and 3 Good Will; tipo 2 means
// that only the orb of the first point reaches. Longitudes are given in degrees and stored in
// ten-thousandths; the deviation is fixed at 0 and plays no part in the expected strokes.
AspectoLista registro(int clase, int tipo, int a, double angulo, int b, double lon_a, double lon_b,
                      long long fuerza = 100) {
    return {clase, tipo, {a, angulo, b, 0, (long long)(lon_a * 10000), (long long)(lon_b * 10000), 1, fuerza}};
}

double radio(double x, double y) { return std::hypot(x - kCx, y - kCy); }

// Distance of (x, y) from the line through a and b.
double al_eje(double x, double y, Punto a, Punto b) {
    // The cross product divided by the length of a-b; the two points must differ, or the division
    // is by zero.
    return std::fabs((b.x - a.x) * (a.y - y) - (a.x - x) * (b.y - a.y)) / std::hypot(b.x - a.x, b.y - a.y);
}

// Both ends of each stroke are measured, so the result is the half-width of a spindle drawn around
// a-b.
double mayor_desvio(const std::vector<Primitive>& l, Punto a, Punto b) {
    double m = 0;
    for (const auto& p : l) m = std::max({m, al_eje(p.x1, p.y1, a, b), al_eje(p.x2, p.y2, a, b)});
    return m;
}

} // namespace

TEST(AspectosTrazo, ConjunctionsAreBandsOrWedges) {
    {
        Lienzo l;
        l.dibuja({registro(1, 1, 1, 0, 2, 0, 5)});
        const auto lin = l.lineas();
        // The lines go inward from 0.2 to 9.95 below the rim: 9.75 / 195 = 0.05 between
        // neighbours, hence 196 lines.
        ASSERT_EQ(lin.size(), 196u);
        EXPECT_NEAR(radio(lin.front().x1, lin.front().y1), kRadio - 0.2, 1e-4);
        EXPECT_NEAR(radio(lin.back().x1, lin.back().y1), kRadio - 9.95, 1e-3);
        for (const auto& p : lin) {
            // Equal radii at both ends make a band; a wedge would run to a single point.
            EXPECT_NEAR(radio(p.x1, p.y1), radio(p.x2, p.y2), 1e-3);
            EXPECT_EQ(p.pen.width, 1);
            EXPECT_EQ(p.pen.color, 1001);
        }
    }
    {
        // Only the Sun's orb reaches it: broad at the Sun, pointed at the Moon.
        Lienzo l;
        l.dibuja({registro(1, 2, 1, 0, 2, 0, 5)});
        const auto lin = l.lineas();
        ASSERT_EQ(lin.size(), 196u);
        // The wedge's tip: the place of the second point, 5 degrees, at the outermost radius. All
        // 196 lines end there, while their starts move inward.
        const Punto punta = lugar(l.p.geometria, 50000, kRadio - 0.2);
        for (const auto& p : lin) {
            EXPECT_NEAR(p.x2, punta.x, 1e-4);
            EXPECT_NEAR(p.y2, punta.y, 1e-4);
        }
        EXPECT_NEAR(radio(lin.back().x1, lin.back().y1), kRadio - 9.95, 1e-3);
    }
    // A Good Will conjunction and a one-sided one to the node are bands too.
    for (const auto& r : {registro(3, 1, 1, 0, 2, 0, 5), registro(1, 2, 1, 0, 11, 0, 5)}) {
        Lienzo l;
        l.dibuja({r});
        const auto lin = l.lineas();
        ASSERT_EQ(lin.size(), 196u);
        EXPECT_NEAR(radio(lin[0].x2, lin[0].y2), kRadio - 0.2, 1e-4);
        EXPECT_NEAR(radio(lin[195].x2, lin[195].y2), radio(lin[195].x1, lin[195].y1), 1e-3);
    }
}

TEST(AspectosTrazo, GoodWillIsOneDashDotLine) {
    Lienzo l;
    // A wide pen is left on the surface on purpose; the line must still come out with width 1.
    l.s.set_draw_width(4);
    l.dibuja({registro(3, 1, 1, 90, 2, 0, 90)});
    const auto lin = l.lineas();
    ASSERT_EQ(lin.size(), 1u);
    EXPECT_EQ(lin[0].pen.style, DrawStyle::DashDot);
    EXPECT_EQ(lin[0].pen.width, 1);
    EXPECT_EQ(lin[0].pen.color, 1008);
    EXPECT_NEAR(radio(lin[0].x1, lin[0].y1), kRadio - 10, 1e-4);
}

TEST(AspectosTrazo, OneSidedAspectIsUnbrokenAtAAndDashedAtB) {
    Lienzo l;
    // Column 3 is the line code. It is changed after construction and takes effect because p
    // refers to this table.
    l.t.aspectos[8][3] = 2;  // dash: both halves keep it
    l.dibuja({registro(1, 2, 1, 90, 2, 0, 90)});
    const auto lin = l.lineas();
    const Punto a = lugar(l.p.geometria, 0, kRadio - 10);
    const Punto b = lugar(l.p.geometria, 900000, kRadio - 10);
    const Punto m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Dash length: the wheel's diameter over 50 divisions, 200 / 50 = 4.
    const double largo = 2 * kRadio / 50;
    // |BM| = 63.6: ten dashes 1.6 dash lengths apart, the last ending past M.
    ASSERT_EQ(lin.size(), 11u);
    EXPECT_NEAR(lin[0].x1, b.x, 1e-4);
    EXPECT_NEAR(lin[0].y1, b.y, 1e-4);
    // Starts lie 1.6 * 4 = 6.4 apart, at 0, 6.4 and so on up to 57.6 from B. An eleventh would
    // start at 64, beyond the half chord of 63.64.
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(std::hypot(lin[i].x2 - lin[i].x1, lin[i].y2 - lin[i].y1), largo, 1e-3);
        EXPECT_NEAR(std::hypot(lin[i].x1 - b.x, lin[i].y1 - b.y), 1.6 * largo * i, 1e-3);
        EXPECT_LT(al_eje(lin[i].x2, lin[i].y2, a, b), 1e-3);
    }
    // The unbroken half is drawn after the dashes, from A to the midpoint.
    EXPECT_NEAR(lin[10].x1, a.x, 1e-4);
    EXPECT_NEAR(lin[10].x2, m.x, 1e-4);
    EXPECT_NEAR(lin[10].y2, m.y, 1e-4);
    for (const auto& p : lin) {
        EXPECT_EQ(p.pen.width, 3);
        EXPECT_EQ(p.pen.style, DrawStyle::Dash);
    }
    EXPECT_EQ(l.s.draw_style(), DrawStyle::Solid);  // reset by the centre disc
}

TEST(AspectosTrazo, HalfDashedLineOnAWheelOfNoSizeEnds) {
    Lienzo l;
    // The dash length becomes 2 * 0 / 50 = 0, so stepping by it would never get to the midpoint.
    // The drawing has to end after one dash.
    l.p.geometria.radio_aspectos = 0;
    l.dibuja({registro(1, 2, 1, 90, 2, 0, 90)});
    EXPECT_EQ(l.lineas().size(), 2u);  // one dash and the unbroken half
    // With no divisions there is no usable dash length either. The log still holds the first two
    // lines, so two more make 4.
    l.p.divisiones_trazo = 0;
    l.dibuja({registro(1, 2, 1, 90, 2, 0, 90)});
    EXPECT_EQ(l.lineas().size(), 4u);
}

TEST(AspectosTrazo, SpindleWidthGrowsWithStrength) {
    struct Caso { long long fuerza; double factor; };
    // Both edges of each strength band are tried. The factors are 0.8 times 1, 0.8, 0.5 and 0.2,
    // so strength 79 gives a half-width of 0.64 * 5 = 3.2.
    const Caso casos[] = {{100, 0.8}, {80, 0.8}, {79, 0.64}, {50, 0.64},
                          {49, 0.4},  {20, 0.4}, {19, 0.16}, {0, 0.16}};
    for (const auto& c : casos) {
        Lienzo l;
        l.dibuja({registro(1, 1, 1, 90, 2, 10, 100, c.fuerza)});
        const auto lin = l.lineas();
        ASSERT_EQ(lin.size(), 27u);  // nine polylines of three strokes
        const Punto a = lugar(l.p.geometria, 100000, kRadio - 10);
        const Punto b = lugar(l.p.geometria, 1000000, kRadio - 10);
        EXPECT_NEAR(mayor_desvio(lin, a, b), c.factor * kAnchoFuerte, 1e-3) << c.fuerza;
        // Each polyline runs A, shoulder, shoulder, B.
        for (size_t i = 0; i < 27; i += 3) {
            EXPECT_NEAR(lin[i].x1, a.x, 1e-4);
            EXPECT_NEAR(lin[i + 2].x2, b.x, 1e-4);
            EXPECT_NEAR(lin[i + 2].y2, b.y, 1e-4);
        }
    }
    // Outside 0..100 the half-width of the record before stays.
    Lienzo l;
    // The order of the records matters: strength -7 falls in no band, so the second spindle takes
    // over the half-width of 4 set by the first.
    l.dibuja({registro(1, 1, 1, 90, 2, 10, 100, 100), registro(1, 2, 1, 90, 11, 10, 100, -7)});
    const auto lin = l.lineas();
    ASSERT_EQ(lin.size(), 54u);  // one-sided to the node: a spindle, not half-dashed
    const std::vector<Primitive> segunda(lin.begin() + 27, lin.end());
    EXPECT_NEAR(mayor_desvio(segunda, lugar(l.p.geometria, 100000, 90),
                             lugar(l.p.geometria, 1000000, 90)),
                0.8 * kAnchoFuerte, 1e-3);
}

TEST(AspectosTrazo, VerticalChordStillMakesASpindle) {
    Lienzo l;
    // Both ends share x = 100, so a slope taken as dy / dx would divide by zero.
    dibuja_huso(l.s, l.p, {100, 50}, {100, 150}, 4, 7);
    const auto lin = l.lineas();
    ASSERT_EQ(lin.size(), 27u);
    // k = 1: the shoulders stand 4 to one side, a quarter and three quarters down.
    EXPECT_NEAR(std::fabs(lin[3].x2 - 100), 4, 1e-4);
    // The chord runs from 50 to 150, so a quarter of it is 25: shoulders at 75 and 125.
    EXPECT_NEAR(lin[3].y2, 75, 1e-4);
    EXPECT_NEAR(lin[4].y2, 125, 1e-4);
    EXPECT_NEAR(lin[5].x2, 100, 1e-6);
    EXPECT_NEAR(lin[5].y2, 150, 1e-6);
}

TEST(AspectosTrazo, LineCodesBecomePenStyles) {
    Lienzo l;
    const int filas[] = {3, 4, 5, 6, 8, 10};
    // Codes 1 to 5 select the five styles in order. The 6 on row 10 selects none, so that record
    // keeps the style before it but still takes its own colour, 1010.
    for (int i = 0; i < 6; ++i) l.t.aspectos[filas[i]][3] = i + 1;  // 6: not a code
    std::vector<AspectoLista> r;
    for (int f : filas) r.push_back(registro(1, 1, 1, prueba::kAngulos[f], 2, 0, prueba::kAngulos[f] + 1));
    // An angle found in no row leaves both style and colour as they were, which is why 1010
    // appears twice below.
    r.push_back(registro(1, 1, 1, 33, 2, 0, 34));  // no row has 33: pen of the record before
    l.dibuja(r);
    const auto lin = l.lineas();
    ASSERT_EQ(lin.size(), 7 * 27u);
    const DrawStyle esperado[] = {DrawStyle::Solid, DrawStyle::Dash,       DrawStyle::Dot,
                                  DrawStyle::DashDot, DrawStyle::DashDotDot, DrawStyle::DashDotDot,
                                  DrawStyle::DashDotDot};
    const long colores[] = {1003, 1004, 1005, 1006, 1008, 1010, 1010};
    // Each record takes 27 strokes, so 27 * i is the first stroke of record i.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(lin[27 * i].pen.style, esperado[i]) << i;
        EXPECT_EQ(lin[27 * i].pen.color, colores[i]) << i;
    }
}

TEST(AspectosTrazo, HiddenRecordsDrawNothingButTheDisc) {
    struct Caso { const char* que; AspectoLista r; bool transpersonales, nodo; };
    const Caso casos[] = {
        {"parallel", registro(0, 0, 1, 888, 2, 1, 1), false, false},
        {"contraparallel", registro(0, 0, 1, 999, 2, 1, 1), false, false},
        {"Uranus as A", registro(1, 1, 8, 90, 12, 0, 90), true, false},
        {"Pluto as B", registro(1, 1, 2, 90, 10, 0, 90), true, false},
        {"node as B", registro(1, 1, 2, 90, 11, 0, 90), false, true},
        {"switched off", registro(1, 1, 2, 90, 5, 0, 90), false, false},
    };
    for (const auto& c : casos) {
        Lienzo l;
        // Off in every case, but only the last record uses body 5, so each record has a single
        // reason to be hidden.
        l.t.cuerpos[5][0] = 0;
        l.p.oculta_transpersonales = c.transpersonales;
        l.p.oculta_nodo = c.nodo;
        l.dibuja({c.r});
        EXPECT_TRUE(l.lineas().empty()) << c.que;
    }
    // On paper a point whose conjunction orb is 0 draws no line.
    Lienzo l;
    // The single orb must come after orbe_todos, which would overwrite it with 5.
    l.t.orbe_todos(5).orbe(4, 1, 0);
    l.p.orbes_conjuncion = l.t.orbes;
    l.dibuja({registro(1, 1, 2, 90, 4, 0, 90), registro(1, 1, 2, 90, 3, 0, 90)});
    // Two records go in and one spindle comes out: point 4 is dropped, point 3 is kept.
    EXPECT_EQ(l.lineas().size(), 27u);
}

TEST(AspectosTrazo, NodalChartMirrorsTheLines) {
    Lienzo l, n;
    n.p.geometria.nodal = true;
    // A turn other than 0 shows that the mirroring covers the chart's rotation as well as the
    // longitudes.
    l.p.geometria.giro_carta = n.p.geometria.giro_carta = 25;
    const auto r = registro(1, 1, 1, 90, 2, 10, 100);
    l.dibuja({r});
    n.dibuja({r});
    const auto a = l.lineas(), b = n.lineas();
    ASSERT_EQ(a.size(), 27u);
    ASSERT_EQ(b.size(), 27u);
    // 180 - λ - g against 180 + λ + g: x kept, y reflected about the centre;
    // the mirrored offset k is the other side's -k (polyline 1 against 5).
    auto reflejo = [](const Primitive& p, const Primitive& q) {
        EXPECT_NEAR(p.x1, q.x1, 1e-3);
        EXPECT_NEAR(p.x2, q.x2, 1e-3);
        EXPECT_NEAR(p.y1 - kCy, kCy - q.y1, 1e-3);
        EXPECT_NEAR(p.y2 - kCy, kCy - q.y2, 1e-3);
    };
    for (size_t i = 0; i < 3; ++i) {
        reflejo(a[i], b[i]);
        reflejo(a[3 + i], b[15 + i]);
    }
}

TEST(AspectosTrazo, CentreDiscEndsEveryDrawing) {
    Lienzo l;
    // Unusual pen settings beforehand show that the disc sets its own pen and does not inherit
    // these.
    l.s.set_draw_style(DrawStyle::Dot);
    l.s.set_draw_width(3);
    l.p.color_trazo = 0xFFFFFF;
    l.dibuja({});
    ASSERT_EQ(l.s.log.size(), 1u);
    const auto& disco = l.s.log[0];
    EXPECT_EQ(disco.kind, Primitive::Kind::Ellipse);
    EXPECT_TRUE(disco.full);
    EXPECT_EQ(disco.x1, kCx);
    EXPECT_EQ(disco.y1, kCy);
    EXPECT_EQ(disco.r, 8);
    EXPECT_EQ(disco.pen.color, 0);
    EXPECT_EQ(disco.pen.width, 1);
    EXPECT_EQ(disco.pen.style, DrawStyle::Solid);
    EXPECT_EQ(disco.pen.fill_style, FillStyle::Solid);
    EXPECT_EQ(disco.pen.fill_color, 0xFFFFFF);
    // The surface is left with a transparent fill, though the fill colour remains, and with a
    // solid pen of width 1. Later drawing starts from that state.
    EXPECT_EQ(l.s.fill_style(), FillStyle::Transparent);
    EXPECT_EQ(l.s.fill_color(), 0xFFFFFF);
    EXPECT_EQ(l.s.draw_width(), 1);
    EXPECT_EQ(l.s.draw_style(), DrawStyle::Solid);
}

TEST(AspectosTrazo, CrossAspectsAreBandsAndSpindlesOnly) {
    Lienzo l;
    l.t.aspectos[10][3] = 2;
    // A Contacto carries no class or type, so a one-sided contact cannot be told apart, and wedges
    // and half-dashed lines do not arise.
    const std::vector<Contacto> r{
        {1, 0, 2, 0, 0, 50000, 1, 100},          // conjunction: band
        {1, 120, 2, 0, 0, 1200000, 0, 30},       // trine: spindle in the row's dash
        {1, 999, 2, 0, 15000, -12500, 1, 87},    // contraparallel: not drawn
        {8, 120, 2, 0, 0, 1200000, 0, 30},       // switched off below
    };
    l.t.cuerpos[8][0] = 0;
    dibuja_comparados(l.s, r, l.p);
    auto lin = l.lineas();
    // One band of 196 and one spindle of 27; stroke 196 is therefore the first of the trine.
    ASSERT_EQ(lin.size(), 196u + 27u);
    EXPECT_EQ(lin[196].pen.style, DrawStyle::Dash);
    EXPECT_NEAR(mayor_desvio({lin.begin() + 196, lin.end()}, lugar(l.p.geometria, 0, 90),
                             lugar(l.p.geometria, 1200000, 90)),
                0.4 * kAnchoFuerte, 1e-3);

    // On paper every line is solid.
    Lienzo papel;
    papel.t.aspectos[10][3] = 2;
    // The row still asks for dashes, but with this switch off its code is ignored.
    papel.p.estilo_por_codigo = false;
    dibuja_comparados(papel.s, {r[1]}, papel.p);
    EXPECT_EQ(papel.lineas().at(0).pen.style, DrawStyle::Solid);
}

TEST(AspectosTrazo, StrengthBands) {
    struct Caso { long long fuerza; double banda; };
    // Limits are whole numbers and belong to the upper band: 80, 50 and 20 start a band. Outside 0
    // to 100 the result is 0, the case in which a spindle keeps the previous half-width.
    const Caso casos[] = {{101, 0}, {100, 1}, {80, 1}, {79, 0.8}, {50, 0.8}, {49, 0.5},
                          {20, 0.5}, {19, 0.2}, {0, 0.2}, {-1, 0}};
    for (const auto& c : casos) EXPECT_EQ(banda_fuerza(c.fuerza), c.banda) << c.fuerza;
}

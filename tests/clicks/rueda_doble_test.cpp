// The double wheels of the double clicks and bridge windows on the
// recording surface: frame, rings, sign bands, house numbers, point rings
// and the page titles, on the window and on paper.
#include "clicks/entorno.hpp"

#include "charts/multiple.hpp"
#include "clicks/rueda_doble.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>

namespace vt::clicks::prueba {
namespace {

using drawing::GeometriaCarta;
using platform::RecordingSurface;
using K = Primitive::Kind;

// Draws one wheel of the pair at a time from the shared chart, client I's points on the inner ring
// and client O's on the outer. Both clients start with equal houses and equal signs. A test that
// wants an uneven sign changes s1 before it calls datos(), and one that draws a wheel on papel
// sets the page scale first.
class RuedaDoble : public EntornoClicks {
protected:
    void SetUp() override {
        EntornoClicks::SetUp();
        auto& c = carta_;
        for (int i = 1; i <= 11; ++i) {
            c.pos_planetas[i] = 31 * i;
            c.planetas_2[i] = 29 * i + 3;
        }
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = c.cuspides_2[h] = 30.0 * (h - 1);
        for (int k = 1; k <= 12; ++k) s1[k] = s2[k] = 30.0 * (k - 1);
        carta_.presentacion_multiple = true;
    }
    drawing::DatosRueda datos(bool estirados) {
        drawing::DatosRueda d = drawing::datos_carta(carta_, 11, settings::ajustes_orbes().tabla_cuerpos);
        d.inicio_signos = s1;
        d.inicio_signos_2 = s2;
        d.signos_estirados = d.signos_estirados_2 = estirados;
        d.varias_ruedas = true;
        return d;
    }
    static std::vector<Primitive> radiales(const RecordingSurface& s, const GeometriaCarta& g, double r1, double r2) {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(K::Line)) {
            const double a = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
            const double b = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
            if ((std::fabs(a - r1) < 0.01 && std::fabs(b - r2) < 0.01) ||
                (std::fabs(a - r2) < 0.01 && std::fabs(b - r1) < 0.01))
                v.push_back(p);
        }
        return v;
    }
    double s1[13] = {}, s2[13] = {};
    RecordingSurface ventana{960, 600};
    RecordingSurface papel{1200, 800};
};

TEST_F(RuedaDoble, FrameAndRingsOfA960By600Window) {
    const auto& fila = rueda_doble(false);
    // escala_x is 960 / 2560, and the centres lie at a quarter and three quarters of the width.
    // They are 480 apart with a radius of 228 each, so 24 units stay free between the circles.
    const GeometriaCarta a = geometria_doble(fila, 0.25, 960, 600);
    const GeometriaCarta b = geometria_doble(fila, 0.75, 960, 600);
    EXPECT_EQ(a.escala_x, 0.375);
    EXPECT_EQ(a.escala_y, 1.25);
    EXPECT_NEAR(a.radio_carta, 228, 1e-9);
    EXPECT_NEAR(a.centro_x, 240, 1e-9);
    EXPECT_NEAR(b.centro_x, 720, 1e-9);
    EXPECT_NEAR(a.centro_y, 330, 1e-9);
    // Rings are whole numbers cut from the same shares of the radius on window and page: 0.43 x
    // 228 = 98.04 gives 98, and 0.43 x 4050 = 1741.5 gives the 1741 below.
    EXPECT_EQ(a.radio_centro, 18);
    EXPECT_EQ(a.radio_aspectos, 98);
    EXPECT_EQ(a.radio_planetas, 107);
    EXPECT_EQ(a.radio_signos, 142);
    EXPECT_EQ(a.radio_planetas_2, 152);
    EXPECT_EQ(a.radio_banda_1, 183);
    EXPECT_EQ(a.radio_banda_2, 206);
    // The preview page: R 4050, centres (4680, 6666.67) and (13320, 6666.67).
    const GeometriaCarta p = geometria_doble(rueda_doble(true), 0.26, 18000, 12000);
    EXPECT_NEAR(p.radio_carta, 4050, 1e-9);
    EXPECT_NEAR(p.centro_x, 4680, 1e-9);
    EXPECT_NEAR(p.centro_y, 12000 / 1.8, 1e-9);
    EXPECT_NEAR(geometria_doble(rueda_doble(true), 0.74, 18000, 12000).centro_x, 13320, 1e-9);
    EXPECT_EQ(p.radio_aspectos, 1741);
    EXPECT_EQ(p.radio_banda_2, 3665);
    // Wider than the wheels allow: the widest area that keeps them whole, centred.
    const GeometriaCarta w = geometria_doble(fila, 0.25, 1600, 600);
    // The usable width is 1110, which is 1.85 x 600, with 245 free on each side, so the left
    // centre is 245 + 277.5 = 522.5. At the full 1600 the radius would be 380 and the circle would
    // pass the lower edge, 330 + 380 = 710.
    EXPECT_NEAR(w.centro_x, (1600 - 1110) / 2.0 + 0.25 * 1110, 1e-9);
    EXPECT_LE(w.centro_y + w.radio_carta, 600);
}

TEST_F(RuedaDoble, BandsNumbersAndPointsOnTheWindow) {
    // Client I's sign 1 10 degrees wide in house space.
    s1[2] = 10;
    const auto& fila = rueda_doble(false);
    const GeometriaCarta g = geometria_doble(fila, 0.25, 960, 600);
    drawing::dibuja_rueda(ventana, drawing::Destino::ventana, g, fila, datos(true));
    const auto signos = ventana.of_kind(K::TextPixels);
    // Twelve signs for each client, client I's first. Size 1 gives floor(7.5) = 7 and 7 x 20 / 15
    // = 9.3, so 9 pixels; size 3 gives 22 and then 29.3, so 29.
    ASSERT_EQ(signos.size(), 24u);
    // Widths 16 * 0.375 * 5 / 30 = 1 and the full 3: screen cells Int(15 w / 2) pixels.
    EXPECT_EQ(signos[0].device_font.height, -int(std::nearbyint(20 * std::floor(15 * 1.0 / 2) / 15)));
    EXPECT_EQ(signos[2].device_font.height, -int(std::nearbyint(20 * std::floor(15 * 3.0 / 2) / 15)));
    // House lines from 183 in to 98, the axes in the fire colour.
    const auto casas = radiales(ventana, g, g.radio_banda_1, g.radio_aspectos);
    ASSERT_EQ(casas.size(), 12u);
    EXPECT_EQ(casas[0].pen.color, settings::ajustes_colores().color_fuego);
    EXPECT_EQ(casas[1].pen.color, 0u);
    // House numbers: size 7 at rho 183 - 3 * 0.375 * F, 4 degrees into the house.
    const auto dos = drawing::prueba::textos(ventana, "2");
    ASSERT_EQ(dos.size(), 1u);
    // The font size is read back from the log, and the offsets are measured in it. House 2 begins
    // at 30, so its number lies at 180 - 30 - 4 = 146 degrees, left of and below the centre; the
    // text is then shifted left by 0.375 F and up by 0.75 F.
    const double F = dos[0].font.size;
    const double rho = 183 - 3 * 0.375 * F, t = (180 - 30 - 4) / (180 / 3.141597);
    EXPECT_NEAR(dos[0].x1, g.centro_x + rho * std::cos(t) - 0.375 * F, 0.01);
    EXPECT_NEAR(dos[0].y1, g.centro_y + rho * std::sin(t) - 2 * 0.375 * F, 0.01);
}

TEST_F(RuedaDoble, CrowdedGlyphsStackByWholeSteps) {
    // Client I's points 1 and 2 at one place: the second climbs 4 by 4 to 123.
    auto& c = carta_;
    c.pos_planetas[2] = c.pos_planetas[1];
    const auto& fila = rueda_doble(false);
    const GeometriaCarta g = geometria_doble(fila, 0.25, 960, 600);
    drawing::dibuja_rueda(ventana, drawing::Destino::ventana, g, fila, datos(false));
    EXPECT_EQ(c.lugares_glifos.radio[1], 152);  // client O's overwrote it: its first try
    // Client I alone.
    ventana.log.clear();
    // The numbers are client I's ring: aspect circle 98, signs circle 142, first glyph radius 107.
    // Point 1 has to go first because point 2 finds its place by looking at those already taken.
    // The gap needed is 44 / 3 = 14.67; three steps of 4 give 12, four give 16, hence 123.
    drawing::coloca_punto(anillo_doble_clicks, ventana, drawing::Destino::ventana, g, carta_.pos_planetas, carta_.lugares_glifos, 98, 142, 107, 1, 1);
    drawing::coloca_punto(anillo_doble_clicks, ventana, drawing::Destino::ventana, g, carta_.pos_planetas, carta_.lugares_glifos, 98, 142, 107, 2, 1);
    EXPECT_EQ(c.lugares_glifos.radio[1], 107);
    EXPECT_EQ(c.lugares_glifos.radio[2], 123);
}

TEST_F(RuedaDoble, PaperTicksInPrintUnits) {
    papel.set_scale(0, 0, 18000, 12000);
    const auto& fila = rueda_doble(true);
    const GeometriaCarta g = geometria_doble(fila, 0.26, 18000, 12000);
    drawing::dibuja_rueda(papel, drawing::Destino::previa, g, fila, datos(false));
    // Ten-degree ticks -50..+100 on the inner band edge and -50..+125 on the divide.
    EXPECT_EQ(radiales(papel, g, 3260 - 50, 3260 + 100).size(), 36u);
    // With 25 page units to a print unit, -50 to +125 is -2 to +5. On the inner circle the three
    // kinds of tick add up to 36 + 36 + 288 = 360, one for each degree.
    EXPECT_EQ(radiales(papel, g, 3665 - 50, 3665 + 125).size(), 36u);
    EXPECT_EQ(radiales(papel, g, 3260 - 25, 3260 + 75).size(), 36u);
    EXPECT_EQ(radiales(papel, g, 3260, 3260 + 50).size(), 288u);
}

TEST_F(RuedaDoble, RingLimitsAndStackingOnTheWindowAndOnPaper) {
    // Each ring's step, least gap and outer limit, and where a second point
    // on the first one's place ends: straight outward by whole steps.
    struct Caso {
        const drawing::MiembroAnillo* anillo;
        bool papel;
        double paso, hueco, limite, segundo;
    };
    // The gap is a third of the room between the two circles, (183 - 142) / 3 on the window's
    // outer ring. There it takes three steps of 5 to pass 13.67, so 152 ends at 167. On paper 1903
    // + 4 x 75 = 2203 and 2713 + 3 x 97 = 3004.
    const Caso casos[] = {
        {&anillo_doble_clicks, false, 4, 44.0 / 3, 139, 123},
        {&anillo_doble_clicks_exterior, false, 5, 41.0 / 3, 539.0 / 3, 167},
        {&anillo_doble_clicks_papel, true, 75, 790.0 / 3, 2477, 2203},
        {&anillo_doble_clicks_papel_exterior, true, 97, 243, 9598.0 / 3, 3004},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.segundo);
        const auto& fila = rueda_doble(k.papel);
        const GeometriaCarta g = k.papel ? geometria_doble(fila, 0.26, 18000, 12000) : geometria_doble(fila, 0.25, 960, 600);
        const bool fuera = k.anillo->exterior;
        const double r1 = fuera ? g.radio_signos : g.radio_aspectos, r2 = fuera ? g.radio_banda_1 : g.radio_signos;
        const double r3 = fuera ? g.radio_planetas_2 : g.radio_planetas;
        const drawing::LimitesAnillo l = drawing::limites_anillo(*k.anillo, r1, r2, r3);
        EXPECT_EQ(l.paso, k.paso);
        EXPECT_NEAR(l.hueco, k.hueco, 1e-9);
        EXPECT_NEAR(l.limite, k.limite, 1e-9);
        auto& c = carta_;
        c.pos_planetas[2] = c.pos_planetas[1];
        c.planetas_2[2] = c.planetas_2[1];
        RecordingSurface& s = k.papel ? papel : ventana;
        if (k.papel) s.set_scale(0, 0, 18000, 12000);
        const drawing::Destino d = k.papel ? drawing::Destino::previa : drawing::Destino::ventana;
        drawing::coloca_punto(*k.anillo, s, d, g, fuera ? c.planetas_2 : c.pos_planetas, c.lugares_glifos, r1, r2, r3, 1, 1);
        drawing::coloca_punto(*k.anillo, s, d, g, fuera ? c.planetas_2 : c.pos_planetas, c.lugares_glifos, r1, r2, r3, 2, 1);
        EXPECT_EQ(c.lugares_glifos.radio[1], r3);
        EXPECT_EQ(c.lugares_glifos.radio[2], k.segundo);
        EXPECT_EQ(c.lugares_glifos.longitud[2], c.lugares_glifos.longitud[1]);  // never sideways
    }
}

TEST_F(RuedaDoble, SignGlyphsOfTheLeftPageWheelFollowTheirSpan) {
    // A 20-degree house-chart sign: 16 * 10 / 30 = 5.33 times escala_x; a
    // nodal chart's signs always the full 8.
    papel.set_scale(0, 0, 18000, 12000);
    // Sign 1 then has a half span of 10 and sign 2, from 20 to 54, one of 17. 16 x 17 / 30 = 9.07
    // is above the full size, so sign 2 is drawn at 8 in both charts.
    s1[2] = 20;
    for (int k = 3; k <= 12; ++k) s1[k] = 20 + (k - 2) * 34;
    const auto& fila = rueda_doble(true);
    const GeometriaCarta g = geometria_doble(fila, 0.26, 18000, 12000);
    // Glyph height on the page, as a negative font height: a size of 44 gives 44 / 2.2 = 20, times
    // 20 / 15 is 26.7, so -27.
    const auto alto = [](double tam_x) { return -int(std::nearbyint(20 * std::floor(tam_x / 2.2) / 15)); };
    for (bool casas : {true, false}) {
        papel.log.clear();
        drawing::dibuja_rueda(papel, drawing::Destino::previa, g, fila, datos(casas));
        const auto signos = papel.of_kind(K::TextPixels);
        ASSERT_EQ(signos.size(), 24u);
        EXPECT_EQ(signos[0].device_font.height, alto((casas ? 16.0 * 10 / 30 : 8) * g.escala_x)) << casas;
        EXPECT_EQ(signos[1].device_font.height, alto(8 * g.escala_x)) << casas;
    }
}

TEST_F(RuedaDoble, ClicksInTheNarrowFormOfSeveralWheels) {
    // Spindle half-widths over ancho_fuerte, inset and chords: 7 pixels on the
    // window, 7 print units of 25 on paper.
    struct Caso {
        long long fuerza;
        double ventana, papel;
    };
    // The pairs 80 and 79, 50 and 49, 20 and 19 show that each limit belongs to the stronger band.
    // The widths fall as 1, 0.8, 0.5 and 0.2 in both columns, from 0.48 to 0.096 and from 7.5 to
    // 1.5.
    const Caso casos[] = {{100, 0.48, 7.5}, {80, 0.48, 7.5}, {79, 0.384, 6},  {50, 0.384, 6},
                          {49, 0.24, 3.75}, {20, 0.24, 3.75}, {19, 0.096, 1.5}, {0, 0.096, 1.5}};
    const double af = settings::ajustes_colores().ancho_fuerte;
    const auto lineas = [](const RecordingSurface& s, platform::Color c) {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(K::Line))
            if (p.pen.color == c) v.push_back(p);
        return v;
    };
    for (bool en_papel : {false, true}) {
        GeometriaCarta g;
        g.centro_x = g.centro_y = 5000;
        g.radio_aspectos = en_papel ? 1741 : 98;
        g.radio_centro = 18;
        g.unidad = en_papel ? 25 : 1;
        const FilaClicks& fila = en_papel ? clicks_doble_papel : clicks_doble;
        // n is both the inset of the chord from the aspect circle and the number of strokes of a
        // conjunction band: 7 units on the window and 7 x 25 = 175 on paper. The marks at the two
        // points are 10 long on the window but 175 on paper.
        const double n = en_papel ? 175 : 7, tic = en_papel ? 175 : 10;
        for (const Caso& c : casos) {
            RecordingSurface s;
            dibuja_clicks(s, g, {{5, 180, 6, 0, 0, 1800000, 0, c.fuerza}}, fila, true);
            const auto huso = lineas(s, 2000);
            ASSERT_EQ(huso.size(), 27u);
            double w = 0;
            for (const auto& l : huso) w = std::max({w, std::fabs(l.y1 - 5000), std::fabs(l.y2 - 5000)});
            EXPECT_NEAR(w, (en_papel ? c.papel : c.ventana) * af, en_papel ? 0.02 : 1e-3) << c.fuerza;
            // Longitude 0 is at the left: the spindle starts at 5000 - (98 - 7) = 4909 on the
            // window and at 5000 - (1741 - 175) = 3434 on paper.
            EXPECT_NEAR(huso[0].x1, 5000 - (g.radio_aspectos - n), 1e-2);
        }
        RecordingSurface s;
        dibuja_clicks(s, g, {{1, 0, 1, 0, 100000, 200000, 0, 100}}, fila, true);
        const auto banda = lineas(s, 1000);
        ASSERT_EQ(banda.size(), size_t(n));
        EXPECT_NEAR(std::hypot(banda.back().x1 - 5000, banda.back().y1 - 5000), g.radio_aspectos - n, 1e-6);
        const auto marcas = lineas(s, 0);
        ASSERT_EQ(marcas.size(), 2u);
        EXPECT_NEAR(std::hypot(marcas[0].x2 - marcas[0].x1, marcas[0].y2 - marcas[0].y1), tic, 1e-6);
    }
}

TEST_F(RuedaDoble, OneRecordForBothClientsAndTheGoodWillOrb) {
    auto& a = settings::ajustes_orbes();
    double p[61] = {}, orbe = 0;
    for (int i = 1; i <= 11; ++i) p[i] = 7 + 29.5 * i;
    // Built before the orbs are changed further down and used again afterwards: the 6.6 expected
    // there needs t to see the tables' later contents.
    const drawing::TablasOrbes t{a.tabla_aspectos, a.tabla_cuerpos, a.tabla_orbes, a.n_aspectos};
    const auto v = drawing::busca_contactos(busqueda_clicks(p, p, 11, 1), t, &orbe);
    for (int i = 1; i <= 11; ++i) {
        const auto r = std::find_if(v.begin(), v.end(),
                                    [&](const auto& x) { return x.punto_1 == i && x.punto_2 == i && x.angulo == 0; });
        ASSERT_NE(r, v.end()) << i;
        EXPECT_EQ(r->fuerza, 100);
    }
    // Orbs 5 and 6 with the Good Will factor: 6.6 for every aspect, whichever client brings the 6.
    for (int k = 1; k <= 3; ++k) a.tabla_orbes[11][k] = 6;
    double q[61] = {};
    for (int i = 1; i <= 11; ++i) q[i] = 300;
    q[1] = 10;
    // 6.5 apart, between 6, the larger orb alone, and 6.6, the orb with the factor: the contact is
    // found only if the larger orb is taken and multiplied. The smaller one, 5 x 1.1 = 5.5, would
    // miss it.
    q[11] = 16.5;
    drawing::busca_contactos(busqueda_clicks(q, q, 11, 1.1), t, &orbe);
    EXPECT_NEAR(orbe, 6.6, 1e-12);  // the last pair: 11 with 11 at the square
    const auto w = drawing::busca_contactos(busqueda_clicks(q, q, 11, 1.1), t, &orbe);
    const auto hay = [&](int i, int j) {
        return std::any_of(w.begin(), w.end(),
                           [&](const auto& x) { return x.punto_1 == i && x.punto_2 == j && x.angulo == 0; });
    };
    EXPECT_TRUE(hay(1, 11));
    EXPECT_TRUE(hay(11, 1));
}

TEST_F(RuedaDoble, OverlappingLinesEndAtTheMarkersWhateverChartKindIsLeft) {
    carta_.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Nodal);
    drawing::aspectos().modo_huber = true;  // as the window leaves it: the eleven points
    for (int b = 1; b <= 19; ++b)
        for (int k = 1; k <= 18; ++k) settings::ajustes_orbes().tabla_orbes[b][k] = 5;  // the finder's orb columns
    const auto& fila = rueda_doble(false);
    const GeometriaCarta g = geometria_doble(fila, 0.25, 960, 600);
    drawing::DatosRueda d = datos(false);
    d.aspectos_propios = true;
    drawing::dibuja_rueda(ventana, drawing::Destino::ventana, g, fila, d);
    // The squares of client I (31 i) and client O (29 i + 3).
    const auto& c = carta_;
    int n = 0;
    for (const auto& l : ventana.of_kind(K::Line)) {
        // 3000 is the colour of the squares. Client I's points 1 and 4, at 31 and 124, are 93
        // apart and so within the orb of 5; client O's, at 32 and 119, are 87 apart.
        if (l.pen.color != 3000) continue;
        // Each spindle runs from one end 7 inside the aspect circle to the other.
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            // Takes only the ends that lie 7 inside the aspect circle, give or take 1. Those are
            // the spindle tips, and each must sit at the direction of a point.
            if (std::fabs(std::hypot(x - g.centro_x, y - g.centro_y) - (g.radio_aspectos - 7)) > 1) continue;
            const double a = std::atan2(y - g.centro_y, x - g.centro_x) * 180 / 3.141597;
            bool en_un_punto = false;
            for (int i = 1; i <= 11; ++i)
                for (double lon : {c.pos_planetas[i], c.planetas_2[i]}) {
                    // Difference of the two directions taken round the circle: -179.8 against 180
                    // gives 359.8, and the smaller of that and what is left to 360 is 0.2.
                    double e = std::fmod(std::fabs(a - (180 - lon)) + 720, 360);
                    en_un_punto |= std::min(e, 360 - e) < 0.5;
                }
            EXPECT_TRUE(en_un_punto) << a;
            ++n;
        }
    }
    // Makes sure that the loop above really met spindle tips, as it would also pass with no square
    // drawn.
    EXPECT_GT(n, 4);
}

TEST_F(RuedaDoble, PageTitles) {
    settings::ajustes_orbes().factor_orbe = 1.1;
    // The last argument is the size of a print unit, and the expected places are multiples of it:
    // 250 is 10 x 25, 5000 is 200 x 25 and 1750 is 70 x 25. The factor of 1.1 set above adds the
    // Good Will line.
    pr_texto_doble(papel, doble_clicks, true, "(I)-ANNA\r21/01/1952\rS 08\r[A]", "(O)-PETER\r21/06/1987\rS 08\r[P]",
                   25);
    const auto t = drawing::prueba::textos(papel, "Double Overlapping House Chart");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].x1, 250);
    EXPECT_EQ(t[0].y1, 500);
    const auto i = drawing::prueba::textos(papel, "(I)-ANNA");
    ASSERT_EQ(i.size(), 1u);
    EXPECT_EQ(i[0].x1, 5000);
    EXPECT_EQ(i[0].y1, 500);
    EXPECT_EQ(drawing::prueba::textos(papel, "(O)-PETER")[0].x1, 9000);
    EXPECT_EQ(drawing::prueba::textos(papel, "Good Will Aspects")[0].x1, 9000);
    const auto r = drawing::prueba::textos(papel, " RADIX House");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].x1, 3750);
    EXPECT_EQ(r[0].y1, 1750);
    EXPECT_EQ(drawing::prueba::textos(papel, " NODAL House")[0].x1, 12000);
    EXPECT_EQ(charts::titulo_dos_nombres(puente.para, "Anna", "  Peter  "), "Bridge Charts for ANNA and PETER");
}

} // namespace
} // namespace vt::clicks::prueba

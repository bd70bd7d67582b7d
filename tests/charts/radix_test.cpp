/*
 * Pins the titles, the window placement and the printed heading of the radix chart. Two plain
 * tests call titulo_radix and marco_radix directly. The two window tests load a chart, set the
 * published kind and the current place, which are shared by the whole program, and then read back
 * the texts pr_titulo_carta left on the recording printer.
 */
#include "charts/entorno.hpp"

#include "charts/radix.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"

namespace vt::charts {
namespace {

class VentanaRadix : public prueba::EntornoVentana {};
using prueba::Registro;

TEST(TituloRadix, LocalChartNamesThePlace) {
    EXPECT_EQ(titulo_radix("RADIX", "ANA", "Bern"), "RADIX Chart for ANA");
    // A place is handed over with RADIX and Daily Chart too, and must not show in their titles.
    EXPECT_EQ(titulo_radix("LOCAL", "ANA", "Bern"), "LOCAL Chart for ANA - Relocated on Bern");
    // A technique named as a chart is not a chart's chart.
    EXPECT_EQ(titulo_radix("Daily Chart", "ANA", "Bern"), "Daily Chart for ANA");
    EXPECT_EQ(titulo_radix("HARMONIC 5", "ANA", ""), "HARMONIC 5 Chart for ANA");
}

TEST(MarcoRadix, CentreAndRadiusOfTheWindow) {
    // A window of the design's proportions (a wider one: rueda_test).
    const auto g = marco_radix(1000, 750);
    // 1000 by 750 has the 4:3 shape of 640 by 480, so both scales come to 1.5625.
    EXPECT_DOUBLE_EQ(g.centro_x, 1000 / 1.57);
    EXPECT_DOUBLE_EQ(g.centro_y, 750 / 2.05);
    EXPECT_DOUBLE_EQ(g.radio_carta, 0.55 * 1000 / 2);
    EXPECT_FLOAT_EQ(g.escala_x, float(1000.0 / 640));
    EXPECT_FLOAT_EQ(g.escala_y, float(750.0 / 480));
}

TEST_F(VentanaRadix, LocalPageHeadingCarriesThePlaceAndTheHeaderLines) {
    Registro r;
    carga(r);
    drawing::publica_tipo_carta("LOCAL");
    app::app().lugar_actual = "Bern";
    drawing::GeometriaCarta papel;
    papel.unidad = 25;
    pr_titulo_carta(printer, papel, vt::drawing::carta());
    const auto t = textos(printer);
    // Stops the test here when texts are lacking, since t[0] to t[2] are read next.
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "LOCAL Chart");
    EXPECT_EQ(t[1], "Relocated on Bern");
    EXPECT_EQ(t[2], "ANA PRUEBA");
    EXPECT_FALSE(contiene(t, "Good Will Aspects"));
    const auto p = printer.of_kind(platform::Primitive::Kind::Text);
    EXPECT_DOUBLE_EQ(p[0].x1, 1000);
    EXPECT_DOUBLE_EQ(p[1].y1, 800);
    EXPECT_DOUBLE_EQ(p[1].font.size, 9);
}

// The page is headed by the kind and header of the chart it is handed,
// whatever chart and kind are on display.
TEST_F(VentanaRadix, PageHeadingIsTheChartsOwn) {
    Registro r;
    carga(r);
    // A copy, taken before the displayed header is overwritten, so it keeps ANA PRUEBA.
    drawing::EstadoCarta propia = drawing::carta();
    drawing::carta().encabezado_carta = "ON DISPLAY\r\r\r";
    app::app().lugar_actual = "Bern";
    drawing::GeometriaCarta papel;
    papel.unidad = 25;
    struct Caso {
        drawing::TipoCarta suyo, en_pantalla;
        const char* titulo;
        bool reubicada;
    } casos[] = {{drawing::TipoCarta::Local, drawing::TipoCarta::Radix, "LOCAL Chart", true},
                 {drawing::TipoCarta::Radix, drawing::TipoCarta::Local, "RADIX Chart", false},
                 {drawing::TipoCarta::Draconica, drawing::TipoCarta::Nodal, "DRACONIC Chart", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Without this, t[0] would still be the first case's title.
        printer.log.clear();
        propia.tipo = drawing::tipo_nombrado(c.suyo);
        // The published kind differs from the chart's own in each case, so a heading built from
        // the display would fail.
        drawing::publica_tipo_carta(c.en_pantalla);
        pr_titulo_carta(printer, papel, propia);
        const auto t = textos(printer);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[0], c.titulo);
        EXPECT_EQ(contiene(t, "Relocated on Bern"), c.reubicada);
        EXPECT_TRUE(contiene(t, "ANA PRUEBA"));
        EXPECT_FALSE(contiene(t, "ON DISPLAY"));
    }
}

} // namespace
} // namespace vt::charts

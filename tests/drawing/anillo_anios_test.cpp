// The age-point year ring: labels by house and birth year, ticks dividing
// each house's forward arc into six.
#include "drawing/anillo_anios.hpp"

#include "carta_comun.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

#include <cmath>

using namespace vt::drawing;
using vt::platform::Primitive;
using K = Primitive::Kind;

namespace {

TEST(RotuloAnio, LastTwoDigitsOfTheYearAtTheFourthTick) {
    struct Caso {
        const char* fecha;
        int casa;
        const char* rotulo;
    } casos[] = {
        {"10/02/1984G", 1, "88"}, {"10/02/1984G", 2, "94"}, {"10/02/1984G", 12, "54"},
        {"", 1, ""},             {"", 12, ""},             {"01/01/0850J", 1, "4"},
        {"01/01/0990J", 3, "06"}, {"01/01/x990", 1, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(rotulo_anio(c.fecha, c.casa), c.rotulo) << c.fecha << " house " << c.casa;
}

class AnilloAnios : public prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        geometria_ = prueba::rueda_en(320, 240, 200);
        auto& c = geometria_;
        // Whatever unit the wheel's geometry has, the ring keeps its own.
        c.grados_por_radian = 1;
        auto& cusp = carta().cuspides;
        for (int h = 1; h <= 12; ++h) cusp[h] = std::fmod(10 + 30 * (h - 1), 360);
        cusp[12] = 350;  // house 12 runs over 0 Aries, 20 degrees
        c.giro_carta = -cusp[1];
    }
    vt::platform::RecordingSurface ventana;
    // The wheel set up by hand, as a wheel routine passes it on.
    GeometriaCarta geometria_;
    GeometriaCarta rueda() const { return geometria_; }
};

TEST_F(AnilloAnios, TicksAndLabelsOnTheWindow) {
    vt::engine::sujeto().fecha_cli = "10/02/1984G";
    numeros_casas(ventana, rueda(), anios_ventana, carta().cuspides);
    const auto rayas = ventana.of_kind(K::Line);
    ASSERT_EQ(rayas.size(), 60u);
    for (const auto& r : rayas) EXPECT_EQ(r.pen.color, vt::settings::ajustes_colores().color_fuego);
    // The ticks of house 12 every 20 / 6 degrees from 350 (within the wheels'
    // pi, which makes a turn of 360 a hair more than a full circle).
    const auto& c = geometria_;
    for (int k = 1; k <= 5; ++k) {
        const double a = (180 - (350 + k * 20.0 / 6) - c.giro_carta) / grados_por_radian_mapas;
        const Primitive& r = rayas[size_t(55 + k - 1)];
        EXPECT_NEAR(r.x1, 320 + 204 * std::cos(a), 0.01) << k;
        EXPECT_NEAR(r.y2, 240 + 208 * std::sin(a), 0.01) << k;
    }
    const auto textos = ventana.of_kind(K::Text);
    ASSERT_EQ(textos.size(), 12u);
    EXPECT_EQ(textos[0].text, "88");
    EXPECT_EQ(textos[1].text, "94");
    EXPECT_EQ(textos[11].text, "54");
    EXPECT_EQ(textos[0].font.name, vt::settings::ajustes_fuentes().fuente_texto);
    const double s = ventana.font_size();
    const double a = (180 - (10 + 4 * 5.0) - c.giro_carta) / grados_por_radian_mapas;
    const double r = 200 + 2.5 * s;
    EXPECT_NEAR(textos[0].x1, 320 + r * std::cos(a) - 0.6 * s, 1e-6);
    EXPECT_NEAR(textos[0].y1, 240 + r * std::sin(a) - 0.6 * s, 1e-6);
}

TEST_F(AnilloAnios, EmptyBirthDateDrawsTicksOnly) {
    numeros_casas(ventana, rueda(), anios_ventana, carta().cuspides);
    EXPECT_EQ(ventana.of_kind(K::Line).size(), 60u);
    EXPECT_TRUE(ventana.of_kind(K::Text).empty());
}

TEST_F(AnilloAnios, EqualCuspsPutTheHouseOnItsCusp) {
    carta().cuspides[3] = carta().cuspides[2];
    vt::engine::sujeto().fecha_cli = "10/02/1984G";
    numeros_casas(ventana, rueda(), anios_ventana, carta().cuspides);
    const auto rayas = ventana.of_kind(K::Line);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(rayas[size_t(5 + k)].x1, rayas[5].x1, 1e-9);
        EXPECT_NEAR(rayas[size_t(5 + k)].y1, rayas[5].y1, 1e-9);
    }
}

TEST_F(AnilloAnios, WideHouseIsNotFolded) {
    // House 1 from 10 to 220: 210 degrees forward, ticks every 35.
    carta().cuspides[2] = 220;
    numeros_casas(ventana, rueda(), anios_ventana, carta().cuspides);
    const auto rayas = ventana.of_kind(K::Line);
    ASSERT_EQ(rayas.size(), 60u);
    const auto& c = geometria_;
    for (int k = 1; k <= 5; ++k) {
        const double a = (180 - (10 + 35.0 * k) - c.giro_carta) / grados_por_radian_mapas;
        EXPECT_NEAR(rayas[size_t(k - 1)].x1, 320 + 204 * std::cos(a), 0.01) << k;
        EXPECT_NEAR(rayas[size_t(k - 1)].y1, 240 + 204 * std::sin(a), 0.01) << k;
    }
}

TEST_F(AnilloAnios, PaperLabelsCloser) {
    vt::engine::sujeto().fecha_cli = "10/02/1984G";
    numeros_casas(printer, rueda(), anios_papel, carta().cuspides);
    const auto textos = printer.of_kind(K::Text);
    ASSERT_EQ(textos.size(), 12u);
    const auto& c = geometria_;
    const double s = printer.font_size();
    const double a = (180 - 30 - c.giro_carta) / grados_por_radian_mapas;
    EXPECT_NEAR(textos[0].x1, 320 + (200 + 2 * s) * std::cos(a) - 0.6 * s, 1e-6);
    EXPECT_TRUE(ventana.log.empty());
}

} // namespace

TEST_F(AnilloAnios, MirroredWheelMeasuresHousesBackwards) {
    vt::engine::sujeto().fecha_cli = "01/01/1990G";
    auto& c = geometria_;
    for (double nodo : {0.0, 10.0, 355.0}) {
        ventana.log.clear();
        auto& cusp = carta().cuspides;
        for (int h = 1; h <= 12; ++h) cusp[h] = std::fmod(nodo - 30 * (h - 1) + 720, 360);
        c.giro_carta = -cusp[1];
        numeros_casas(ventana, rueda(), anios_ventana, carta().cuspides, -1);
        const auto rayas = ventana.of_kind(K::Line);
        ASSERT_EQ(rayas.size(), 60u);
        // House 1 at screen angles 175 .. 155, whatever the node.
        for (int k = 1; k <= 5; ++k) {
            const double a = (180 - 5.0 * k) / grados_por_radian_mapas;
            EXPECT_NEAR(rayas[size_t(k - 1)].x1, 320 + 204 * std::cos(a), 0.01) << nodo << " " << k;
            EXPECT_NEAR(rayas[size_t(k - 1)].y1, 240 + 204 * std::sin(a), 0.01) << nodo << " " << k;
        }
        const auto textos = ventana.of_kind(K::Text);
        ASSERT_EQ(textos.size(), 12u);
        EXPECT_EQ(textos[0].text, "94");
        EXPECT_EQ(textos[1].text, "00");
        EXPECT_EQ(textos[2].text, "06");
        EXPECT_EQ(textos[11].text, "60");
    }
}

// The multi-chart wheels' ring: labels 1.5 sizes out, each wheel's own
// birth date, and the two-client nodal window's q R rule.
TEST_F(AnilloAnios, MultiChartRingPlacesLabelsAndTakesTheWheelsDate) {
    auto& c = geometria_;
    auto& cusp = carta().cuspides;
    cusp[1] = 10;
    cusp[2] = 55;  // a 45-degree house: ticks every 7.5, its label 30 past the cusp
    for (int h = 3; h <= 12; ++h) cusp[h] = 55 + 30.5 * (h - 2);
    c.giro_carta = -10;
    GeometriaCarta g = rueda();
    g.escala_y = 1;
    vt::engine::sujeto().fecha_cli = "01/01/1900G";
    const std::string nacido = fecha_de_registro("19600704");
    EXPECT_EQ(nacido, "04/07/1960");
    numeros_casas(ventana, g, anios_multiple, cusp, 1, &nacido);
    const auto rayas = ventana.of_kind(K::Line);
    ASSERT_EQ(rayas.size(), 60u);
    for (int k = 1; k <= 5; ++k) {
        const double a = (180 - 7.5 * k) / grados_por_radian_mapas;
        EXPECT_NEAR(rayas[size_t(k - 1)].x1, 320 + 204 * std::cos(a), 1e-6) << k;
    }
    const auto textos = ventana.of_kind(K::Text);
    ASSERT_EQ(textos.size(), 12u);
    const char* anios[] = {"64", "70", "76", "82", "88", "94", "00", "06", "12", "18", "24", "30"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(textos[size_t(i)].text, anios[i]) << i;
    // escala_y 1: the point 1.5 fs outside R, the corner 0.6 fs left of and
    // above it (fs 7: 10.5 and 4.2), fs the size the surface realised.
    const double fs = textos[0].font.size;
    EXPECT_NEAR(fs, 7, 0.5);
    const double a = (180 - 30) / grados_por_radian_mapas;
    EXPECT_NEAR(textos[0].x1, 320 + (200 + 1.5 * fs) * std::cos(a) - 0.6 * fs, 1e-9);
    EXPECT_NEAR(textos[0].y1, 240 + (200 + 1.5 * fs) * std::sin(a) - 0.6 * fs, 1e-9);

    // The q R rule: q = 1.08 - 0.02 cos t, no shift.
    ventana.log.clear();
    numeros_casas(ventana, g, anios_doble_nodal, cusp, 1, &nacido);
    const auto q = ventana.of_kind(K::Text);
    ASSERT_EQ(q.size(), 12u);
    const double r = (1.08 - 0.02 * std::cos(a)) * 200;
    EXPECT_NEAR(q[0].x1, 320 + r * std::cos(a), 1e-9);
    EXPECT_NEAR(q[0].y1, 240 + r * std::sin(a), 1e-9);
    EXPECT_EQ(q[0].text, "64");
}

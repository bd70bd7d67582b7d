// One age-point drawing on a wheel: the marks, arcs and axis, on the
// window and on paper.
#include <gtest/gtest.h>

#include "agepoint/marcas_pe.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/reinicio.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vt::agepoint {
namespace {

using platform::Primitive;

class MarcasPe : public ::testing::Test {
protected:
    void SetUp() override {
        char plantilla[] = "/tmp/vt-marcas-XXXXXX";
        carpeta = std::string(mkdtemp(plantilla)) + "/";
        settings::reinicia_estado();
        auto& a = settings::ajustes_colores();
        auto& fuentes = settings::ajustes_fuentes();
        a.color_agua = 0xFF0000;
        a.color_fuego = 0x0000FF;
        a.color_tierra = 0x00FF00;
        fuentes.fuente_texto = "Letter Gothic";
        fuentes.fuente_simbolos = "Zodgly";
        for (int h = 1; h <= 12; ++h) cusp[h] = 30.0 * (h - 1);
        g.centro_x = 320;
        g.centro_y = 240;
        g.radio_carta = 160;
        g.radio_planetas = 100;
        g.radio_aspectos = 90;
        g.radio_centro = 14;
        g.escala_x = 1.5;
        d.puntos = puntos;
        d.n_puntos = 11;
        d.cuspides = cusp;
        d.tablas = tablas_ajustes();
        d.carpeta = carpeta;
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }
    static int puntos_de_ancho(const platform::RecordingSurface& s, int ancho) {
        int n = 0;
        for (const auto& p : s.of_kind(Primitive::Kind::Point)) n += p.pen.width == ancho;
        return n;
    }

    std::string carpeta;
    double cusp[13] = {}, puntos[61] = {};
    drawing::GeometriaCarta g;
    DibujoPe d;
};

TEST_F(MarcasPe, SoloElPuntoNatal) {
    d.nodal = false;
    d.aspectos = false;
    d.edad_dias = 1000;
    platform::RecordingSurface s, caja;
    const PuntosPe r = dibuja_pe(s, g, marcas_ventana, d, {&caja, 1, 1, 15});
    const auto lineas = s.of_kind(Primitive::Kind::Line);
    ASSERT_EQ(lineas.size(), 3u);  // the radial line and the cross
    EXPECT_EQ(lineas[0].pen.color, 15);
    // From the mark at the planet ring + 35 (whole pixels) out to R + 35.
    const double a = (180 - r.natal.punto) / (180 / 3.141597);
    EXPECT_DOUBLE_EQ(lineas[0].x1, std::floor(320 + 135 * std::cos(a)));
    EXPECT_NEAR(lineas[0].x2, 320 + 195 * std::cos(a), 1e-9);
    const auto circulos = s.of_kind(Primitive::Kind::Ellipse);
    ASSERT_EQ(circulos.size(), 1u);
    EXPECT_DOUBLE_EQ(circulos[0].r, 15);
    EXPECT_EQ(circulos[0].pen.color, 0xFF0000);
    EXPECT_EQ(caja.of_kind(Primitive::Kind::Text).size(), 2u);  // one line: text and sign
    EXPECT_FALSE(std::filesystem::exists(carpeta + "salida-e.d"));
}

TEST_F(MarcasPe, ArcoNodalPorElLadoQueNoCruza0Aries) {
    d.edad_dias = 25568;  // natal at 350
    d.nodo = 10 + 25568 * 5 / 365.24 - 360;  // nodal at 10
    d.aspectos = false;
    platform::RecordingSurface s;
    const PuntosPe r = dibuja_pe(s, g, marcas_ventana, d, {});
    EXPECT_NEAR(r.natal.punto, 350, 0.01);
    EXPECT_NEAR(r.nodal.punto, 10, 1e-9);
    // Drawing angles -170 .. 170 every 2 degrees: through longitude 180 on the right.
    const int n = puntos_de_ancho(s, 2);
    EXPECT_EQ(n, 171);
    bool a_la_derecha = false;
    for (const auto& p : s.of_kind(Primitive::Kind::Point))
        if (p.pen.width == 2 && p.x1 > 320 + 130) a_la_derecha = true;
    EXPECT_TRUE(a_la_derecha);
    EXPECT_EQ(s.of_kind(Primitive::Kind::Ellipse).size(), 1u + 3u);
    EXPECT_EQ(s.draw_width(), 1);
}

TEST_F(MarcasPe, TemperamentalEnLaPrimeraCasaYEjeEnElBorde) {
    d.nodal = false;
    d.temperamental = true;
    d.eje = true;
    d.aspectos = false;
    d.edad_dias = 500;
    d.nodo = 90;
    platform::RecordingSurface s;
    const PuntosPe r = dibuja_pe(s, g, marcas_ventana, d, {});
    EXPECT_DOUBLE_EQ(r.natal.punto, r.temperamental.punto);
    EXPECT_EQ(puntos_de_ancho(s, 3), 1);  // a single dot
    EXPECT_NEAR(r.eje, 44.9966, 5e-5);
    Primitive eje;
    for (const auto& p : s.of_kind(Primitive::Kind::Line))
        if (p.pen.width == 8) eje = p;
    EXPECT_NEAR(std::hypot(eje.x1 - 320, eje.y1 - 240), 160, 1e-9);
    EXPECT_NEAR(std::hypot(eje.x2 - eje.x1, eje.y2 - eje.y1), 320, 1e-6);
    EXPECT_EQ(eje.pen.color, 0x00FF00);
}

TEST_F(MarcasPe, EnPapelLasDistanciasEnUnidadesYLaRuedaDelNodal) {
    d.edad_dias = 1000;
    d.eje = true;
    d.aspectos = true;
    settings::ajustes_orbes().n_aspectos = 1;
    settings::ajustes_orbes().tabla_aspectos[1][0] = 1;
    puntos[1] = 1;  // no hit: an empty salida-e.d
    platform::RecordingSurface s(1800, 1200), pagina(1800, 1200);
    s.set_scale(0, 0, 18000, 12000);
    g.unidad = 25;
    dibuja_pe(s, g, marcas_papel, d, {&pagina, 250, 10750, 225});
    const auto l = s.of_kind(Primitive::Kind::Line);
    // The natal line from the planet ring + 25u (not rounded) to R + 25u.
    EXPECT_NEAR(std::hypot(l[0].x1 - 320, l[0].y1 - 240), 100 + 625, 1e-9);
    // Nodal dots are zero-length lines in black, width 3.
    int ceros = 0;
    for (const auto& p : l) ceros += p.x1 == p.x2 && p.y1 == p.y2 && p.pen.width == 3;
    EXPECT_GT(ceros, 0);
    // The axis spans the page's own wheel through its centre: a larger R
    // (the nodal mark's W/2 * 0.54) ran it into the age ring.
    Primitive eje;
    for (const auto& p : l)
        if (p.pen.width == 8) eje = p;
    EXPECT_NEAR(std::hypot(eje.x1 - 320, eje.y1 - 240), 160, 1e-6);
    EXPECT_NEAR(std::hypot(eje.x2 - 320, eje.y2 - 240), 160, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(carpeta + "salida-e.d"));
    const auto t = pagina.of_kind(Primitive::Kind::Text);
    ASSERT_GE(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[2].y1, 10975);  // line 2 at (430 + 9) u
}

} // namespace
} // namespace vt::agepoint

/*
 * Draws the two-person clicks wheel on a recording surface and checks it by geometry. The fixture
 * fills the shared chart with evenly spaced points, cusps and sign starts, datos() gathers them
 * for the drawing, and dibuja() works out the frame from the surface's current scale and draws;
 * the tests then pick lines out of the log by the distance of their ends from the centre. The
 * scale therefore has to be set before dibuja(), and the log cleared between two drawings that are
 * counted apart. Some tests also look at the contact files that the drawing leaves in the working
 * folder.
 */
#include "clicks/entorno.hpp"

#include "clicks/contactos.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/glifos.hpp"
#include "drawing/rueda.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::clicks::prueba {
namespace {

using drawing::Destino;

class RuedaClicks : public EntornoClicks {
protected:
    void SetUp() override {
        EntornoClicks::SetUp();
        auto& c = carta_;
        for (int i = 1; i <= 11; ++i) {
            // Steps of 31 and 29 degrees keep each person's own points apart until a test puts two
            // together.
            c.pos_planetas[i] = 31 * i;
            c.planetas_2[i] = 29 * i + 3;
        }
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = c.cuspides_2[h] = 30.0 * (h - 1);
        for (int k = 1; k <= 12; ++k) {
            s1[k] = 30.0 * (k - 1);
            // Person O's signs run backwards from 180 as in a nodal chart: sign 7 starts at 0, and
            // sign 8 gives -30, which en_circulo brings to 330.
            s2[k] = charts::en_circulo(210 - 30 * k);
        }
    }
    drawing::DatosRueda datos() {
        auto& c = carta_;
        drawing::DatosRueda d = drawing::datos_carta(carta_, 11, settings::ajustes_orbes().tabla_cuerpos);
        d.inicio_signos = s1;
        d.inicio_signos_2 = s2;
        // Only person I's signs are marked as stretched. Person O's keep the full glyph size,
        // which the sign width test relies on.
        d.signos_estirados = true;
        (void)c;
        return d;
    }
    drawing::GeometriaCarta dibuja(const drawing::ParametrosRueda& fila, const drawing::DatosRueda& d,
                                   Destino destino = Destino::ventana) {
        const drawing::GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), 0);
        drawing::dibuja_rueda(s, destino, g, fila, d);
        return g;
    }
    // Lines of the wheel whose two ends lie at radii r1 and r2 about the centre.
    std::vector<Primitive> radiales(const drawing::GeometriaCarta& g, double r1, double r2,
                                    double tolerancia = 0.01) const {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(Primitive::Kind::Line)) {
            const double a = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
            const double b = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
            if ((std::fabs(a - r1) < tolerancia && std::fabs(b - r2) < tolerancia) ||
                (std::fabs(a - r2) < tolerancia && std::fabs(b - r1) < tolerancia))
                v.push_back(p);
        }
        return v;
    }
    // Lines with both ends well inside the aspect circle (aspect lines).
    std::vector<Primitive> interiores(const drawing::GeometriaCarta& g) const {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(Primitive::Kind::Line)) {
            const double a = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
            const double b = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
            // Aspect lines stop 10 units inside the circle, so a margin of 9.5 takes them in with
            // half a unit to spare and leaves out lines that start on the circle itself.
            if (a < g.radio_aspectos - 9.5 && b < g.radio_aspectos - 9.5) v.push_back(p);
        }
        return v;
    }
    double s1[13] = {}, s2[13] = {};
    platform::RecordingSurface s{640, 480};
};

TEST_F(RuedaClicks, MarcoYAnillosEnPantallaYEnPapel) {
    // The design screen's proportions: the numbers as they stand.
    const auto v = drawing::geometria_rueda(drawing::rueda_clicks_ventana, 1000, 750, 0);
    // For 1000 x 750 this is a centre of 625, 365.85 and a radius of 310. The rings further down
    // are whole numbers cut from that radius, 0.45 x 310 = 139.5 giving 139.
    EXPECT_DOUBLE_EQ(v.centro_x, 1000 / 1.6);
    EXPECT_DOUBLE_EQ(v.centro_y, 750 / 2.05);
    EXPECT_DOUBLE_EQ(v.radio_carta, 1000 / 2.0 * 0.62);
    // A 16:9 window: the widest 4:3 area, centred, so the outer circle stays inside.
    const auto ancha = drawing::geometria_rueda(drawing::rueda_clicks_ventana, 1280, 720, 0);
    // The 4:3 area is 960 x 720 with 160 left over on each side. Taking the full width would give
    // a radius of 396.8, more than the 351.2 between the centre and the top edge.
    EXPECT_DOUBLE_EQ(ancha.radio_carta, 960 / 2.0 * 0.62);
    EXPECT_DOUBLE_EQ(ancha.centro_x, 160 + 960 / 1.6);
    EXPECT_LT(ancha.radio_carta, ancha.centro_y);
    const auto p = drawing::geometria_rueda(drawing::rueda_clicks_papel, 18000, 12000, 0);
    EXPECT_DOUBLE_EQ(p.centro_x, 18000 / 1.72);
    EXPECT_DOUBLE_EQ(p.centro_y, 12000 / 2.08);
    EXPECT_DOUBLE_EQ(p.radio_carta, 18000 / 2.0 * 0.6);
    EXPECT_DOUBLE_EQ(p.escala_x, 28.125);
    EXPECT_EQ(p.unidad, 25);
    const double R = v.radio_carta;
    EXPECT_EQ(v.radio_centro, std::floor(R * 0.08));
    EXPECT_EQ(v.radio_aspectos, std::floor(R * 0.45));
    EXPECT_EQ(v.radio_planetas, std::floor(R * 0.495));
    EXPECT_EQ(v.radio_signos, std::floor(R * 0.63));
    EXPECT_EQ(v.radio_planetas_2, std::floor(R * 0.675));
    EXPECT_EQ(v.radio_banda_1, std::floor(R * 0.8));
    EXPECT_EQ(v.radio_banda_2, std::floor(R * 0.9));
}

TEST_F(RuedaClicks, AnchoDeLosSignosPorSuTramo) {
    // Person I a house chart: sign 1 20 degrees wide, sign 2 40, the rest 30.
    s1[2] = 20;
    for (int k = 3; k <= 12; ++k) s1[k] = 30.0 * (k - 1);
    drawing::DatosRueda d = datos();
    dibuja(drawing::rueda_clicks_ventana, d);
    const auto signos = s.of_kind(Primitive::Kind::TextPixels);
    // Person I's twelve signs come first, then person O's. Sign 1: 7.5 x 11/6 = 13.75, cut to 13,
    // times 20/15 is 17.3, so 17. Sign 2 is wider than 30 degrees, but its glyph stops at the
    // widest size, 24.
    ASSERT_EQ(signos.size(), 24u);
    // Screen cells: floor(7.5 * width) pixels, drawn 20/15 as high: 11/6 -> 17, 2.5 -> 24.
    EXPECT_EQ(signos[0].device_font.height, -17);
    EXPECT_EQ(signos[1].device_font.height, -24);
    EXPECT_EQ(signos[2].device_font.height, -24);
    for (int k = 12; k < 24; ++k) EXPECT_EQ(signos[k].device_font.height, -24) << k;  // a nodal person
    // The same spans as a nodal chart: every glyph the widest.
    s.log.clear();
    d.signos_estirados = false;
    dibuja(drawing::rueda_clicks_ventana, d);
    for (const auto& g : s.of_kind(Primitive::Kind::TextPixels)) EXPECT_EQ(g.device_font.height, -24);
}

TEST_F(RuedaClicks, CuspidesDeLaPersonaIConSusNumeros) {
    const auto g = dibuja(drawing::rueda_clicks_ventana, datos());
    const auto cusp = radiales(g, g.radio_aspectos, g.radio_banda_1);
    ASSERT_EQ(cusp.size(), 12u);
    for (int h = 1; h <= 12; ++h) {
        // The axes 1, 4, 7 and 10 take the fire colour, the others plain 0. The lines are read in
        // house order, so the drawing has to record cusp 1 first.
        const bool eje = h == 1 || h == 4 || h == 7 || h == 10;
        EXPECT_EQ(cusp[h - 1].pen.color, eje ? settings::ajustes_colores().color_fuego : 0) << h;
    }
    std::vector<std::string> numeros;
    for (const auto& t : s.of_kind(Primitive::Kind::Text)) numeros.push_back(t.text);
    for (int h = 1; h <= 12; ++h)
        EXPECT_NE(std::find(numeros.begin(), numeros.end(), std::to_string(h)), numeros.end()) << h;
}

TEST_F(RuedaClicks, CadaPersonaColocaSusPuntosEnSuBanda) {
    auto& c = carta_;
    c.planetas_2[2] = c.planetas_2[1];  // two of O's points at one longitude
    const auto g = dibuja(drawing::rueda_clicks_ventana, datos());
    // After the drawing the places are person O's: point 1 unmoved on O's glyph ring.
    EXPECT_EQ(c.lugares_glifos.longitud[1], c.planetas_2[1]);
    EXPECT_EQ(c.lugares_glifos.radio[1], g.radio_planetas_2);
    // On 640 x 480 the first band, the signs circle and the glyph ring are at 158, 124 and 133, so
    // the least gap is 34 / 2.8 = 12.14 and the step 2. The glyph climbs 14, the first multiple of
    // 2 that is enough, and so ends less than one step above the gap.
    const double hueco = (g.radio_banda_1 - g.radio_signos) / 2.8;
    const double paso = std::floor(0.015 * g.radio_banda_1);
    EXPECT_EQ(c.lugares_glifos.longitud[2], c.planetas_2[1]);  // climbs, never aside
    EXPECT_GE(c.lugares_glifos.radio[2] - c.lugares_glifos.radio[1], hueco);
    EXPECT_LT(c.lugares_glifos.radio[2] - c.lugares_glifos.radio[1], hueco + paso);
    // Each point marked across the signs circle (4 either side, on whole pixels), none on the outer one.
    EXPECT_EQ(radiales(g, g.radio_signos - 4, g.radio_signos + 4, 1.5).size(), 22u);
    EXPECT_EQ(radiales(g, g.radio_carta - 4, g.radio_carta + 4, 1.5).size(), 0u);
}

TEST_F(RuedaClicks, ElPunto11LlevaElGlifoDelCuerpo11) {
    auto& a = settings::ajustes_orbes();
    a.tabla_cuerpos[11][1] = 3;  // whatever code the body table gives it
    const auto g = drawing::geometria_rueda(drawing::rueda_clicks_ventana, 640, 480, 0);
    drawing::coloca_punto(drawing::anillo_clicks, s, Destino::ventana, g, carta_.pos_planetas, carta_.lugares_glifos, g.radio_aspectos, g.radio_signos,
                          g.radio_planetas, 11, 1);
    const auto& c = carta_;
    platform::RecordingSurface otra{640, 480};
    // Longitude 0 lies at the left and longitudes run on downwards, as y grows down: 90 degrees
    // gives an angle of 90, straight below the centre.
    const double a11 = (180 - c.lugares_glifos.longitud[11]) * drawing::pi_glifos / 180;  // the glyph's place in the true pi
    double x = std::floor(c.lugares_glifos.radio[11] * std::cos(a11) + g.centro_x);
    double y = std::floor(c.lugares_glifos.radio[11] * std::sin(a11) + g.centro_y);
    double angulo = 0, tam = 1.4 * g.escala_x;
    drawing::dibuja_glifo(otra, Destino::ventana, x, y, angulo, 42, tam, 1.6 * g.escala_y);
    ASSERT_GT(s.log.size(), 2u);
    // The first two records come from the ring, ahead of the glyph, so the glyph's records are
    // compared from index 2 on.
    ASSERT_EQ(s.log.size() - 2, otra.log.size());
    for (size_t k = 0; k < otra.log.size(); ++k) EXPECT_EQ(describe(s.log[k + 2]), describe(otra.log[k]));
}

TEST_F(RuedaClicks, LosModosDecidenLasLineas) {
    // No mode: the wheel and the points only.
    auto g = dibuja(drawing::rueda_clicks_ventana, datos());
    EXPECT_TRUE(interiores(g).empty());
    EXPECT_FALSE(std::filesystem::exists(carpeta + "salida_cli.d"));
    // The clicks: the contact search's figures.
    auto& c = carta_;
    c.planetas_2[4] = c.pos_planetas[2];
    s.log.clear();
    drawing::DatosRueda d = datos();
    // Called during the drawing, with the wheel's own surface and geometry. This route writes
    // salida_cli.d, while the persons' own aspects go to salida.d, so the two files show which
    // mode ran.
    d.contactos = [&](platform::Surface& sup, Destino, const drawing::GeometriaCarta& geo) {
        aspectos_cli(sup, geo, c.pos_planetas, c.planetas_2, clicks_ventana, c.presentacion_multiple);
    };
    g = dibuja(drawing::rueda_clicks_ventana, d);
    EXPECT_TRUE(std::filesystem::exists(carpeta + "salida_cli.d"));
    EXPECT_FALSE(std::filesystem::exists(carpeta + "salida.d"));
    // Each person's own aspects, drawn unmirrored whatever chart kind was left behind.
    carta_.tipo = drawing::tipo_nombrado(drawing::TipoCarta::Nodal);
    // 31 + 90 = 121, an exact square between two of person I's points.
    c.pos_planetas[3] = c.pos_planetas[1] + 90;
    s.log.clear();
    d = datos();
    d.aspectos_propios = true;
    g = dibuja(drawing::rueda_clicks_ventana, d);
    const auto lineas = interiores(g);
    ASSERT_FALSE(lineas.empty());
    const double r = g.radio_aspectos - 10;
    // The end expected for point 1 without mirroring: longitude 31 lies at 180 - 31 = 149 degrees,
    // on a circle 10 inside the aspect circle.
    const double a = (180 - c.pos_planetas[1]) / g.grados_por_radian;
    const double ex = g.centro_x + r * std::cos(a), ey = g.centro_y + r * std::sin(a);
    bool en_el_punto = false;
    for (const auto& l : lineas)
        en_el_punto = en_el_punto || std::hypot(l.x1 - ex, l.y1 - ey) < 0.5 || std::hypot(l.x2 - ex, l.y2 - ey) < 0.5;
    EXPECT_TRUE(en_el_punto);
    EXPECT_TRUE(std::filesystem::exists(carpeta + "salida.d"));
}

TEST_F(RuedaClicks, EnPapelTodoEnNegroYElCirculoExteriorAlFinal) {
    // A black that differs from colour 0 shows that the paper drawing takes the setting and not a
    // fixed value.
    settings::ajustes_colores().color_negro = platform::rgb(1, 2, 3);
    s.set_scale(0, 0, 18000, 12000);
    const auto g = dibuja(drawing::rueda_clicks_papel, datos(), Destino::previa);
    const auto circulos = s.of_kind(Primitive::Kind::Ellipse);
    ASSERT_GE(circulos.size(), 5u);
    EXPECT_EQ(circulos.back().r, g.radio_carta);
    EXPECT_EQ(circulos.back().pen.color, platform::rgb(1, 2, 3));
    // The ten-degree ticks of both graduation circles, in print units.
    const double u = 25;
    EXPECT_EQ(radiales(g, g.radio_banda_1 - 2 * u, g.radio_banda_1 + 4 * u).size(), 36u);
    EXPECT_EQ(radiales(g, g.radio_banda_2 - 2 * u, g.radio_banda_2 + 5 * u).size(), 36u);
    for (const auto& l : radiales(g, g.radio_banda_2 - 2 * u, g.radio_banda_2 + 5 * u))
        EXPECT_EQ(l.pen.color, platform::rgb(1, 2, 3));
}

} // namespace
} // namespace vt::clicks::prueba

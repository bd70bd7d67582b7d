// The combined clicks wheel: its frame and rings, the two sign bands of the
// nodal and house windows, the paper graduation, the point-ring members,
// the clicks rows and the projections of the two clients.
#include "clicks/entorno.hpp"

#include "clicks/rueda_combinada.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_comun.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vt::clicks::prueba {
namespace {

using drawing::GeometriaCarta;
using K = Primitive::Kind;

// Both wheel kinds share one frame, so each check runs for both. On 1000 x 750 the centre is 500,
// 220 and the radius 190, which leaves 30 above the circle, and the ring radii are whole numbers.
// On the page the centre is 9000, 3600 and the radius 3375.
TEST(RuedaCombinada, FrameAndRingsOfTheWindowAndThePage) {
    for (int tipo : {kRuedaCasas, kRuedaNodal}) {
        SCOPED_TRACE(tipo);
        const GeometriaCarta g = drawing::geometria_rueda(rueda_combinada(tipo, false), 1000, 750, 0);
        EXPECT_DOUBLE_EQ(g.centro_x, 500);
        EXPECT_NEAR(g.centro_y, 750 / 3.0 * 0.88, 1e-9);
        EXPECT_DOUBLE_EQ(g.radio_carta, 190);
        const double radios[] = {g.radio_centro,  g.radio_aspectos,  g.radio_planetas, g.radio_signos,
                                 g.radio_planetas_2, g.radio_banda_1, g.radio_banda_2};
        const double esperados[] = {15, 76, 83, 115, 123, 152, 171};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(radios[k], esperados[k]) << k;
        EXPECT_FLOAT_EQ(float(g.escala_x), 1000 / 2560.0f);

        const GeometriaCarta p = drawing::geometria_rueda(rueda_combinada(tipo, true), 18000, 12000, 0);
        EXPECT_DOUBLE_EQ(p.centro_x, 9000);
        EXPECT_NEAR(p.centro_y, 12000 / 3.0 * 0.9, 1e-9);
        EXPECT_DOUBLE_EQ(p.radio_carta, 18000 / 4.0 * 0.75);
        EXPECT_EQ(p.unidad, 25);
        EXPECT_DOUBLE_EQ(p.escala_x, 18000 / 2560.0);
    }
}

// Pins the constants of the four inner point rings and the rings that two of the wheels pick. The
// trace number only tells the rows apart: divisor x 10 + glyph size gives 39.5, 34.5, 32.5 and 32.
TEST(RuedaCombinada, PointRingMembers) {
    struct Caso {
        const drawing::MiembroAnillo* m;
        double fuera, dentro, paso, divisor, glifo;
    } casos[] = {
        {&drawing::anillo_combinada, 3, 5, 0.02, 3.5, 4.5},
        {&drawing::anillo_combinada_casas, 3, 5, 0.02, 3, 4.5},
        {&drawing::anillo_combinada_papel, 2, 5, 0.015, 2.8, 4.5},
        {&drawing::anillo_combinada_casas_papel, 2, 5, 0.015, 2.8, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.divisor * 10 + c.glifo);
        for (auto [a, b] : {std::pair{c.m->marca_fuera, c.fuera}, {c.m->marca_dentro, c.dentro}, {c.m->paso, c.paso},
                            {c.m->divisor, c.divisor}, {c.m->factor_x, c.glifo}, {c.m->factor_y, c.glifo}})
            EXPECT_EQ(a, b);
        EXPECT_EQ(c.m->intentos, 2000);
        EXPECT_TRUE(c.m->lado_directo);
        EXPECT_TRUE(c.m->glifo_por_punto);
        EXPECT_FALSE(c.m->marca_carta);
        EXPECT_FALSE(c.m->exterior);
    }
    EXPECT_TRUE(drawing::anillo_combinada_exterior.exterior);
    EXPECT_TRUE(drawing::anillo_combinada_casas_papel_exterior.exterior);
    EXPECT_EQ(rueda_combinada(kRuedaCasas, false).miembros.planetas, &drawing::anillo_combinada_casas);
    EXPECT_EQ(rueda_combinada(kRuedaNodal, true).miembros.planetas_2, &drawing::anillo_combinada_papel_exterior);
}

// Draws combined wheels from a chart with equal houses and evenly spaced points. The tests that
// call graf_cli first fill limites, the sign boundaries of both clients; the projection test lets
// proyecta_combinada fill them.
class RuedaCombinadaDibujo : public EntornoClicks {
protected:
    void SetUp() override {
        EntornoClicks::SetUp();
        auto& c = carta_;
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = c.cuspides_2[h] = 30.0 * (h - 1);
        for (int i = 1; i <= 11; ++i) {
            c.pos_planetas[i] = 31.0 * i;
            c.planetas_2[i] = 29.0 * i + 3;
        }
        carta_.presentacion_multiple = true;
    }
    // The sign glyphs in the order drawn: their wheel position (from the
    // escapement) and their cell height.
    struct Glifo {
        double posicion;
        int alto;
    };
    static std::vector<Glifo> glifos(const platform::RecordingSurface& s) {
        std::vector<Glifo> v;
        // The escapement is in tenths of a degree and stands 90 degrees ahead of the wheel
        // position: 1150 gives 115 - 450 + 720 = 385, so position 25. Adding 720 keeps the value
        // positive for fmod. The recorded font height is negative, so its sign is turned.
        for (const auto& p : s.of_kind(K::TextPixels))
            v.push_back({std::fmod(p.device_font.escapement / 10.0 - 450 + 720, 360), -p.device_font.height});
        return v;
    }
    // Pixel height of a glyph of size tam: 5 gives floor(37.5) = 37, times 20 / 15 is 49.3, so 49.
    // The cut comes before the scaling, and swapping the two steps would change the result.
    static int window_height(double tam) { return int(std::nearbyint(20 * std::floor(15 * tam / 2) / 15)); }

    LimitesSignos limites;
};

TEST_F(RuedaCombinadaDibujo, HouseWindowGlyphsFollowTheirSectorsNodalWindowsAreFixed) {
    // Sectors of 10, 80 and 26 degrees, the rest even, the last one across 0.
    const double L[13] = {0, 20, 30, 110, 136, 162.75, 189.5, 216.25, 243, 269.75, 296.5, 323.25, 350};
    for (int k = 1; k <= 12; ++k) limites.cliente_1[k] = limites.cliente_2[k] = L[k];
    platform::RecordingSurface ventana(2560, 1920);  // escala_x 1
    graf_cli(ventana, carta_, kRuedaCasas, limites, "S");
    auto v = glifos(ventana);
    ASSERT_EQ(v.size(), 24u);
    // Sizes follow the width: 26 degrees gives 6 x 26 / 30 = 5.2, and 80 degrees stays at the full
    // 6. The 10-degree sector is drawn at 4.4, not at the 2 that this proportion would give.
    // Sector 12 runs from 350 over 0 to 20, so its middle is 5.
    struct Caso {
        int signo;
        double posicion, tam;
    } casos[] = {{1, 25, 4.4}, {2, 70, 6}, {3, 123, 5.2}, {12, 5, 6}};
    for (const auto& c : casos)
        for (int banda : {0, 12}) {
            SCOPED_TRACE(c.signo + banda);
            EXPECT_NEAR(v[c.signo - 1 + banda].posicion, c.posicion, 0.05);
            EXPECT_EQ(v[c.signo - 1 + banda].alto, window_height(c.tam));
        }

    // Nodal limits fall by 30: every glyph 165 past its boundary, 6 inside, 5 outside.
    for (int k = 1; k <= 12; ++k) limites.cliente_1[k] = limites.cliente_2[k] = std::fmod(360 + 180 - 30.0 * (k - 1), 360);
    ventana.log.clear();
    graf_cli(ventana, carta_, kRuedaNodal, limites, "S");
    v = glifos(ventana);
    ASSERT_EQ(v.size(), 24u);
    for (int k = 0; k < 24; ++k) {
        // Boundary 1 is 180, so its glyph belongs at 345; boundary 8 is 330, and 495 wraps to 135.
        // Both clients have the same limits here, so cliente_1 serves for all 24.
        EXPECT_NEAR(v[k].posicion, std::fmod(limites.cliente_1[k % 12 + 1] + 165, 360), 0.05) << k;
        EXPECT_EQ(v[k].alto, window_height(k < 12 ? 6 : 5)) << k;
    }
}

TEST_F(RuedaCombinadaDibujo, PageDrawsTheOuterCircleTwiceAndBothGraduations) {
    for (int k = 1; k <= 12; ++k) limites.cliente_1[k] = limites.cliente_2[k] = 30.0 * (k - 1);
    lienzo.set_scale(0, 0, 18000, 12000);
    const GeometriaCarta g = graf_cli(lienzo, carta_, kRuedaNodal, limites, "N", drawing::Destino::previa);
    int exteriores = 0;
    for (const auto& p : lienzo.of_kind(K::Ellipse))
        if (std::fabs(p.r - g.radio_carta) < 1e-3) ++exteriores;
    EXPECT_EQ(exteriores, 2);
    const double u = g.unidad;
    // Start and end of each kind of tick, in print units from its circle: ten-degree, five-degree
    // and single-degree ticks, 36 + 36 + 288 = 360 a circle. Their different lengths keep the
    // three kinds from being counted for one another.
    struct Marca {
        double r, desde, hasta;
        int n;
    } marcas[] = {{g.radio_banda_1, -2, 4, 36}, {g.radio_banda_1, -1, 3, 36}, {g.radio_banda_1, 0, 2, 288},
                  {g.radio_banda_2, -2, 5, 36}, {g.radio_banda_2, -1, 4, 36}, {g.radio_banda_2, 0, 3, 288}};
    for (const auto& m : marcas) {
        int n = 0;
        for (const auto& p : lienzo.of_kind(K::Line)) {
            const double a = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
            const double b = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
            if (std::fabs(a - (m.r + m.desde * u)) < 0.05 && std::fabs(b - (m.r + m.hasta * u)) < 0.05) ++n;
        }
        EXPECT_EQ(n, m.n) << m.r << " " << m.desde;
    }
    // Paper glyphs are 6 wide in both nodal bands.
    EXPECT_EQ(lienzo.of_kind(K::TextPixels).size(), 24u);
}

TEST_F(RuedaCombinadaDibujo, ClicksOfTheWindowAndThePage) {
    auto& a = settings::ajustes_orbes();
    auto& c = carta_;
    // The points of each client are packed within 13 degrees, around 121 to 134 and 241 to 254, so
    // that only the pair set up below comes within orb.
    for (int i = 1; i <= 11; ++i) {
        c.pos_planetas[i] = 120 + 1.3 * i;
        c.planetas_2[i] = 240 + 1.3 * i;
    }
    c.pos_planetas[1] = 350;
    c.planetas_2[1] = 60;
    c.planetas_2[2] = 1;  // 11 from client I's Sun, across 0
    a.factor_orbe = 1.1;
    a.tabla_orbes[1][1] = 8;
    a.tabla_orbes[2][1] = 10;  // the larger orb: 1.1 x 10 = 11
    for (int k = 1; k <= 12; ++k) limites.cliente_1[k] = limites.cliente_2[k] = 30.0 * (k - 1);

    platform::RecordingSurface ventana(1000, 750);
    graf_cli(ventana, carta_, kRuedaNodal, limites, "N");
    const auto lista = drawing::lee_contactos(carpeta + "salida_cli.d", drawing::FormaContactos::clicks);
    ASSERT_EQ(lista.size(), 1u);
    // Longitudes are stored in ten-thousandths of a degree, 350 as 3500000 and 1 as 10000, and the
    // distance of 11 in hundredths as 1100. The pair sits exactly at its orb of 11: it still
    // counts, with strength 0.
    EXPECT_EQ(lista[0], (drawing::Contacto{1, 0, 2, 1100, 3500000, 10000, 0, 0}));
    const std::string pantalla = drawing::prueba::bytes_de(carpeta + "salida_cli.d");
    auto trazos = [](const platform::RecordingSurface& s) {
        int n = 0;
        for (const auto& p : s.of_kind(K::Line))
            if (p.pen.width == 2 && p.pen.color == 1000) ++n;
        return n;
    };
    // Several wheels share the window: 7 strokes, not 10.
    EXPECT_EQ(trazos(ventana), 7);

    lienzo.set_scale(0, 0, 18000, 12000);
    graf_cli(lienzo, carta_, kRuedaNodal, limites, "N", drawing::Destino::previa);
    EXPECT_EQ(drawing::prueba::bytes_de(carpeta + "salida_cli.d"), pantalla);
    EXPECT_EQ(trazos(lienzo), 125);  // 5 print units, never reduced

    // Overlapping persons ("S"): no clicks are sought.
    std::filesystem::remove(carpeta + "salida_cli.d");
    // The old file is removed first, so finding none afterwards proves that this run did not write
    // one.
    graf_cli(ventana, carta_, kRuedaNodal, limites, "S");
    EXPECT_FALSE(std::filesystem::exists(carpeta + "salida_cli.d"));
}

TEST_F(RuedaCombinadaDibujo, PaperHalfWidthsByStrength) {
    // The rows' bands: 0.5, 0.4, 0.25, 0.1 of ancho_fuerte print units by strength.
    const struct {
        long long fuerza;
        double w;
    } casos[] = {{80, 0.5}, {79, 0.4}, {50, 0.4}, {49, 0.25}, {20, 0.25}, {19, 0.1}, {0, 0.1}};
    // The strengths sit on both sides of the limits 80, 50 and 20, each of which belongs to the
    // stronger band. With the 2 and the 25 units used below, 0.5 gives a half width of 25 and 0.1
    // gives 5.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fuerza);
        lienzo.log.clear();
        GeometriaCarta g;
        g.centro_x = g.centro_y = 6000;
        g.radio_aspectos = 3000;
        g.radio_centro = 100;
        g.unidad = 25;
        g.escala_x = 7;
        // An opposition from 0 to 180 degrees: its chord is level through the centre at y 6000, so
        // the half width is simply the largest distance from that height.
        drawing::Contacto r{1, 180, 1, 0, 0, 1800000, 0, c.fuerza};
        dibuja_clicks(lienzo, g, {r}, clicks_combinada_papel, true);
        // The band's widest line end, across the chord (the chord is horizontal).
        double w = 0;
        for (const auto& p : lienzo.of_kind(K::Line))
            if (p.pen.color == 1000 * 2) w = std::max({w, std::fabs(p.y1 - 6000), std::fabs(p.y2 - 6000)});
        EXPECT_NEAR(w, c.w * 2 * 25, 1e-2);
    }
}

TEST_F(RuedaCombinadaDibujo, ProjectionsOfBothClientsFromTheGroupFile) {
    // Client I: node at 0 Virgo (nodal limits 330, 300, ..., 0); client O:
    // cusp 12 at 320 and cusp 1 at 20 (house limits of Pisces and Aries 335 and 350).
    drawing::prueba::Registro uno, otro;
    uno.cuerpos[10] = {'+', 6, 0, 0, 1, 1};
    const int cusp[6][4] = {{1, 20, 0, 1}, {10, 10, 0, 1}, {2, 20, 0, 1}, {3, 20, 0, 1}, {10, 25, 0, 1}, {11, 20, 0, 1}};
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 4; ++j) otro.cuspides[k][j] = cusp[k][j];
    // Client O's node at 0 Aries exactly, its Sun on it.
    otro.cuerpos[10] = {'+', 1, 0, 0, 0, 1};
    otro.cuerpos[0] = {'+', 1, 0, 0, 0, 1};
    escribe("datos-do.tmp", {uno.linea(), otro.linea()});

    ASSERT_TRUE(proyecta_combinada(carta_, kRuedaNodal, "1", "2", limites));
    // Limit k is the node + 180 - 30 (k - 1), brought into the circle: with the node at 0, sign 1
    // gives 180 and sign 8 gives -30, so 330. Client I's node at 150 gives 330 for sign 1.
    const double aries[13] = {0, 180, 150, 120, 90, 60, 30, 0, 330, 300, 270, 240, 210};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(limites.cliente_1[k], 360 - 30.0 * k, 1e-3) << k;
        EXPECT_NEAR(limites.cliente_2[k], aries[k], 1e-9) << k;
    }
    EXPECT_EQ(carta_.planetas_2[1], 360);  // on the node: 360, not 0
    ASSERT_TRUE(proyecta_combinada(carta_, kRuedaCasas, "1-", "2", limites));
    // House 12 spans 60 degrees, from 320 to 20, and is drawn as 30. Pisces begins 10 into it,
    // which is 10 / 60 x 30 = 5 past 330; Aries begins 40 into it, 20 past 330, so 350.
    EXPECT_NEAR(limites.cliente_2[12], 335, 1e-3);
    EXPECT_NEAR(limites.cliente_2[1], 350, 1e-3);
    EXPECT_FALSE(proyecta_combinada(carta_, kRuedaCasas, "1", "3", limites));  // no third record
    EXPECT_STREQ(mensaje_un_cliente(kRuedaNodal), "It is not possible to perform a Group Analysis with just ONE Client");
    EXPECT_STREQ(mensaje_un_cliente(kRuedaCasas), "It isn't possible doing a Group Analysis with just ONE Client");
}

} // namespace
} // namespace vt::clicks::prueba

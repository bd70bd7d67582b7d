/*
 * Checks the wheel, the strokes and the printed page for a single chart, in which house positions
 * are set against nodal ones. Ring radii are compared for a window and for paper, contacts are
 * drawn through several row descriptions and counted by colour on a recording surface, and the
 * text page is read back by the position of each text. No search runs here: the contacts are
 * written out in the tests. Changes to the shared settings must come before the drawing call that
 * reads them.
 */
#include "clicks/entorno.hpp"

#include "clicks/contactos.hpp"
#include "clicks/pagina_clicks.hpp"
#include "clicks/rueda_individual.hpp"
#include "drawing/anillo_planetas.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

namespace vt::clicks::prueba {
namespace {

using drawing::Contacto;

class Individual : public EntornoClicks {
protected:
    static std::vector<Primitive> lineas(const platform::RecordingSurface& s, platform::Color c) {
        std::vector<Primitive> v;
        for (const auto& p : s.of_kind(Primitive::Kind::Line))
            if (p.pen.color == c) v.push_back(p);
        return v;
    }
    drawing::GeometriaCarta rueda(double escala = 1, double ra = 100) const {
        drawing::GeometriaCarta g;
        g.centro_x = g.centro_y = 300;
        g.radio_aspectos = ra;
        g.radio_centro = 20;
        g.escala_x = escala;
        return g;
    }
};

TEST_F(Individual, MarcoYAnillosDeLaRueda) {
    const auto v = drawing::geometria_rueda(rueda_individual(false, false), 500, 400, 0);
    EXPECT_DOUBLE_EQ(v.radio_carta, 155);
    EXPECT_EQ(v.radio_centro, 12);
    EXPECT_EQ(v.radio_aspectos, 69);
    EXPECT_EQ(v.radio_planetas, 76);
    EXPECT_EQ(v.radio_signos, 97);
    EXPECT_EQ(v.radio_planetas_2, 104);
    EXPECT_EQ(v.radio_banda_1, 124);
    // Radii are cut to whole units: this band is 0.9 of the chart radius, and 155 * 0.9 = 139.5 is
    // stored as 139. On paper the same share of 5400 gives 4860.
    EXPECT_EQ(v.radio_banda_2, 139);
    EXPECT_DOUBLE_EQ(v.centro_y, 400 / 2.03);
    const auto p = drawing::geometria_rueda(rueda_individual(true, true), 18000, 12000, 0);
    EXPECT_NEAR(p.centro_x, 10285.714, 1e-3);
    EXPECT_NEAR(p.centro_y, 5769.230, 1e-3);
    EXPECT_DOUBLE_EQ(p.radio_carta, 5400);
    EXPECT_EQ(p.radio_banda_1, 4320);
    EXPECT_EQ(p.radio_banda_2, 4860);
    // The nodal ring reads planetas_2 and the house ring pos_planetas, with
    // 200 tries in the individual clicks window and 2000 in the integration window.
    for (bool integra : {false, true})
        for (bool papel : {false, true}) {
            const auto& f = rueda_individual(integra, papel);
            EXPECT_TRUE(f.miembros.planetas->exterior);
            EXPECT_FALSE(f.miembros.planetas_2->exterior);
            EXPECT_EQ(f.miembros.planetas->intentos, integra ? 2000 : 200);
            EXPECT_EQ(f.miembros.planetas_2->intentos, integra ? 2000 : 200);
        }
    EXPECT_EQ(rueda_individual(true, true).signos.factor_y_exterior, 2.2);
    EXPECT_EQ(rueda_individual(false, true).signos.factor_y_exterior, 2.5);
}

TEST_F(Individual, LaIntegracionDibujaTodosLosAngulosYElFiltroDelEgo) {
    auto& a = settings::ajustes_orbes();
    // SetUp leaves three aspects, so the count is raised to include row 4; colour number 4 makes
    // its strokes 4000.
    a.n_aspectos = 4;
    a.tabla_aspectos[4][0] = 1;
    a.tabla_aspectos[4][1] = 120;
    a.tabla_aspectos[4][2] = 4;
    a.tabla_aspectos[2][3] = 2;  // a dashed opposition in the table: drawn solid here
    for (int b = 1; b <= 19; ++b) a.tabla_orbes[b][4] = 5;
    // The two contacts join points 1 and 6 in opposite order, so a filter that ignored which side
    // a point belongs to could not tell the pairs apart.
    const std::vector<Contacto> r = {{1, 120, 6, 0, 0, 1200000, 0, 100}, {6, 180, 1, 0, 0, 1800000, 0, 100}};
    struct Caso {
        const FilaClicks* fila;
        FiltroEgo filtro;
        size_t trigono, oposicion;
    };
    const Caso casos[] = {
        {&clicks_individual, FiltroEgo::ninguno, 0, 27},  // the trine is not a click
        {&clicks_integracion, FiltroEgo::ninguno, 27, 27},
        {&clicks_integracion, FiltroEgo::S1, 27, 0},  // house Sun - nodal Jupiter, not house Jupiter - nodal Sun
        {&clicks_integracion, FiltroEgo::S3, 0, 0},
    };
    for (const Caso& c : casos) {
        platform::RecordingSurface s;
        dibuja_clicks(s, rueda(), r, *c.fila, false, c.filtro);
        EXPECT_EQ(lineas(s, 4000).size(), c.trigono);
        const auto op = lineas(s, 2000);
        EXPECT_EQ(op.size(), c.oposicion);
        for (const auto& l : op) EXPECT_EQ(l.pen.style, platform::DrawStyle::Solid);
    }
}

TEST_F(Individual, EnPapelLasMarcasDeCadaVentana) {
    struct Caso {
        const FilaClicks* fila;
        double tic;
        size_t cuerdas;
        double w;  // half-width at strength 100, over ancho_fuerte
    };
    // Tick lengths are 10 and 7 units times the scale of 28.125, giving 281.25 and 196.875; the
    // number of chords is the whole part of the same length.
    const Caso casos[] = {{&clicks_individual_papel, 281.25, 281, 0.7 * 28.125},
                          {&clicks_integracion_papel, 196.875, 196, 0.7 * 28.125}};
    for (const Caso& c : casos) {
        platform::RecordingSurface s;
        dibuja_clicks(s, rueda(28.125, 3000), {{1, 0, 1, 0, 100000, 200000, 0, 100}}, *c.fila, false);
        EXPECT_EQ(lineas(s, 1000).size(), c.cuerdas);
        const auto marcas = lineas(s, 0);
        ASSERT_EQ(marcas.size(), 2u);
        EXPECT_NEAR(std::hypot(marcas[0].x2 - marcas[0].x1, marcas[0].y2 - marcas[0].y1), c.tic, 1e-3);
        platform::RecordingSurface h;
        dibuja_clicks(h, rueda(28.125, 3000), {{1, 180, 1, 0, 0, 1800000, 0, 50}}, *c.fila, false);
        const auto huso = lineas(h, 2000);
        ASSERT_EQ(huso.size(), 27u);
        double w = 0;
        for (const auto& l : huso) w = std::max({w, std::fabs(l.y1 - huso[0].y1), std::fabs(l.y2 - huso[0].y1)});
        EXPECT_NEAR(w, 0.8 * c.w * settings::ajustes_colores().ancho_fuerte, 0.05);
    }
}

TEST_F(Individual, PaginaConLosDatosDeCasasYNodales) {
    auto& a = settings::ajustes_orbes();
    auto& perfil = settings::ajustes_perfil();
    // Symbols are off so that the page prints the plain codes set on the next line, which the
    // checks can compare as text.
    perfil.texto_con_simbolos = false;
    for (int b = 1; b <= 19; ++b) a.codigos_cuerpos[b][1] = "P" + std::to_string(b);
    a.tabla_cuerpos[2][0] = 0;
    double casas[61] = {}, nodal[61] = {};
    for (int i = 1; i <= 11; ++i) {
        casas[i] = 15 * i;
        // Using 360 rather than 0 tests the wrap: the page must show it as the start of sign 1.
        nodal[i] = 360;
    }
    std::string marcas[61];
    platform::RecordingSurface s(1200, 800);
    // From here positions are in units of an 18000 by 12000 page, not pixels, and the checks below
    // use the same units.
    s.set_scale(0, 0, 18000, 12000);
    pr_texto_cli(s, "Integration Chart", "ANA\r01/01/2000\rN 1/E 2\rX", {"", casas, marcas, true},
                 {"", nodal, marcas, false}, 11, 25, 25);
    // Collects the texts of one row in the order they were recorded, allowing less than half a
    // unit of rounding. A negative x accepts any column.
    auto en = [&](double x, double y) {
        std::vector<std::string> t;
        for (const auto& p : s.of_kind(Primitive::Kind::Text))
            if (std::fabs(p.y1 - y) < 0.5 && (x < 0 || std::fabs(p.x1 - x) < 0.5)) t.push_back(p.text);
        return t;
    };
    EXPECT_EQ(en(250, 500), std::vector<std::string>{"Integration Chart"});
    EXPECT_EQ(en(250, 1000), std::vector<std::string>{"ANA"});
    EXPECT_EQ(en(250, 2250), std::vector<std::string>{"Radix Data"});
    EXPECT_EQ(en(250, 5250), std::vector<std::string>{"Nodal Data"});
    // Rows 200 apart from 2650; body 2 is off and leaves no gap.
    EXPECT_EQ(en(250, 2650), std::vector<std::string>{"P1 "});
    EXPECT_EQ(en(250, 2850), std::vector<std::string>{"P3 "});
    // 360 degrees: sign 1 in the fire colour, 0 0 0.
    const auto fila = en(-1, 5650);
    // The nodal rows begin 400 below their title, 5250 + 400 = 5650, as the house rows do at 2250
    // + 400 = 2650. The two texts after the first are the position and the sign.
    ASSERT_EQ(fila.size(), 3u);
    EXPECT_EQ(fila[1], " 0\xB0 0' 0   ");
    EXPECT_EQ(fila[2], " 1 ");
}

} // namespace
} // namespace vt::clicks::prueba

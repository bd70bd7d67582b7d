// The house and nodal charts on the chart record loaded: wheel arrays from
// the shared transforms, the zones that follow them, and the page's title.
#include "charts/entorno.hpp"

#include "charts/casas_nodal.hpp"
#include "charts/casas_rueda.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::charts {
namespace {

// The fixture adds nothing of its own; it names the group, and the reset state, recording surfaces
// and carga come from EntornoVentana.
class CasasNodal : public prueba::EntornoVentana {};
using prueba::Registro;
using platform::Primitive;

TEST_F(CasasNodal, HouseChartArraysFromTheRecord) {
    Registro r;
    carga(r);
    const auto& c = drawing::carta();
    // c refers to the shared chart, so the checks below read the arrays this call has just
    // rewritten, while e gives the house space to compare them with.
    const EspacioCasas e = carta_en_espacio_casas(vt::drawing::carta(), 19);
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(c.cuspides[h], 30.0 * (h - 1));
    for (int i = 1; i <= 19; ++i) {
        EXPECT_DOUBLE_EQ(c.pos_planetas[i], e.posicion(c.cuerpo_radix(i), int(c.carta_cuerpos[i][5]))) << i;
        EXPECT_GE(c.pos_planetas[i], 0);
        // The limit includes 360, because a point at the very end of house 12 keeps 360 and does
        // not wrap to 0.
        EXPECT_LE(c.pos_planetas[i], 360);
    }
    for (int h = 1; h <= 12; ++h) {
        // The two points divide a 30-degree house by the golden section: 30 x 0.381966 = 11.45898
        // and 30 x 0.618034 = 18.54102. In house 2 they stand at 41.45898 and 48.54102.
        EXPECT_NEAR(c.punto_inversion[h], 30.0 * (h - 1) + 11.45898, 1e-5);
        EXPECT_NEAR(c.punto_bajo[h], 30.0 * (h - 1) + 18.54102, 1e-5);
    }
}

TEST_F(CasasNodal, NodalArraysKeepTheBodiesAndEveryPoint) {
    Registro r;
    carga(r);
    auto& c = drawing::carta();
    for (int i = 12; i <= 19; ++i) c.pos_planetas[i] = -1;  // stale values of another wheel
    carta_en_marco_nodal(vt::drawing::carta(), 19);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(c.pos_planetas[i], c.cuerpo_radix(i));
    // The node has become cusp 1 of this frame, so its place among the points is taken by the
    // radix Ascendant.
    EXPECT_EQ(c.pos_planetas[11], c.cuspide_radix(1));
    for (int i = 12; i <= 19; ++i) EXPECT_EQ(c.pos_planetas[i], c.cuerpo_radix(i)) << i;
    const double nodo = c.cuerpo_radix(11);
    EXPECT_DOUBLE_EQ(c.cuspides[1], nodo);
    // Houses run backwards from the node; adding 360 before fmod keeps a node below 30 from giving
    // a negative cusp, as 10 gives 340.
    EXPECT_NEAR(c.cuspides[2], std::fmod(nodo - 30 + 360, 360), 1e-9);
    // With the houses reversed, the Invert Point lies behind its cusp: a node at 5 puts it at
    // 353.54102.
    double ip = nodo - 11.45898;
    if (ip < 0) ip += 360;
    EXPECT_NEAR(c.punto_inversion[1], ip, 1e-5);
}

TEST_F(CasasNodal, PageTitleBlock) {
    Registro r;
    r.nombre = "A NAME LONGER THAN TWENTY-SEVEN LETTERS";
    carga(r);
    for (double factor : {1.0, 1.1}) {
        settings::ajustes_orbes().factor_orbe = factor;
        platform::RecordingSurface s(1200, 800);
        s.set_scale(0, 0, 18000, 12000);
        texto_pagina_carta(s, "Nodal Chart", drawing::geometria_rueda(rueda_papel(true, false), 18000, 12000, 0),
                           vt::drawing::carta_en_vigor());
        const auto t = s.of_kind(Primitive::Kind::Text);
        // An assertion, not an expectation, since the fixed indexes and back() below need the
        // texts to exist.
        ASSERT_GE(t.size(), 5u);
        EXPECT_EQ(t[0].text, "Nodal Chart");
        EXPECT_DOUBLE_EQ(t[0].x1, 1000);
        EXPECT_DOUBLE_EQ(t[0].y1, 500);
        EXPECT_EQ(t[1].text, "A NAME LONGER THAN TWENTY-SEVEN LET");  // the record's 35 columns
        EXPECT_DOUBLE_EQ(t[1].x1, 1000);
        EXPECT_DOUBLE_EQ(t[1].y1, 1000);
        // Comparing two truth values tests both directions: the line closes the block at factor
        // 1.1 and must not close it at 1.0.
        EXPECT_EQ(t.back().text == "Good Will Aspects", factor == 1.1);
    }
}

} // namespace
} // namespace vt::charts

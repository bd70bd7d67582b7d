// The Nodal Report's invert and low points are those the nodal chart
// window shows for the same chart: nodal houses run backwards from their
// cusps, so both points lie before each cusp.
#include "program/ui/programa_prueba.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/tablas_carta.hpp"
#include "support/disposicion.hpp"
#include "tables/ui/informe_ventana.hpp"

#include <cmath>

namespace vt::program::prueba {
namespace {

using Zonas = ProgramaTest;

// The text is searched for inside each recorded piece of drawing, so a position counts as drawn
// even when it is part of a longer string.
bool dibujado(const test::EscuchaDibujo& e, const std::string& texto) {
    for (const auto& t : e.trazos)
        if (t.que.find(texto) != std::string::npos) return true;
    return false;
}

// Adding 360 before the remainder keeps the result in range when the arc reaches back past 0: a
// cusp at 5 with an arc of 11.45898 gives 353.54102, not -6.45898.
double antes_de(double cuspide, double arco) { return std::fmod(cuspide - arco + 360, 360); }

TEST_F(Zonas, TheNodalReportShowsTheNodalChartsInvertAndLowPoints) {
    for (const std::string& cliente : {cliente_zurich, cliente_segundo, cliente_tercero}) {
        SCOPED_TRACE(cliente);
        SetUp();
        ASSERT_TRUE(abre_calculo(cliente));
        // The listener must exist before the menu opens the chart, or the table's texts would be
        // drawn unheard.
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige({"Huber Method", "Nodal Analysis", "Nodal Chart"}));
        const auto& c = drawing::carta();
        // The points are copied because they are compared after the chart window has been closed.
        // Slot 0 stays unused, houses running from 1 to 12.
        double ip[13] = {}, lp[13] = {};
        for (int h = 1; h <= 12; ++h) {
            ip[h] = c.punto_inversion[h];
            lp[h] = c.punto_bajo[h];
            // Each house counts as 30 degrees, so the invert point lies 11.45898 before the cusp
            // and the low point 18.54102.
            EXPECT_NEAR(ip[h], antes_de(c.cuspides[h], 0.381966 * 30), 1e-9) << h;
            EXPECT_NEAR(lp[h], antes_de(c.cuspides[h], 0.618034 * 30), 1e-9) << h;
            EXPECT_TRUE(dibujado(dibujo, drawing::texto_posicion(ip[h]))) << "the chart's table lacks IP " << h;
        }
        foto("carta-nodal-" + cliente);
        ASSERT_TRUE(elige({"Quit"}));

        ASSERT_TRUE(elige({"Huber Method", "Nodal Analysis", "Nodal Report"}));
        tables::ui::VentanaInforme& r = tables::ui::reporte_no();
        ASSERT_EQ(activa(), &r);
        foto("informe-nodal-" + cliente);
        for (int h = 1; h <= 12; ++h) {
            EXPECT_NEAR(r.datos().puntos.punto_inversion[h], ip[h], 1e-9) << "IP " << h;
            EXPECT_NEAR(r.datos().puntos.punto_bajo[h], lp[h], 1e-9) << "LP " << h;
        }
    }
}

} // namespace
} // namespace vt::program::prueba

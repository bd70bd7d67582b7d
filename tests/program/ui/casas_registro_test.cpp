// A chart record's house numbers belong to the chart it records: they are
// the same whatever chart window was in front before it was written (the
// nodal window counts its houses backwards, and used to hand that rule to
// the next record written).
#include "program/ui/programa_prueba.hpp"
#include "support/disposicion.hpp"

#include "app/ui/calculo.hpp"
#include "data/ui/clientes_lista.hpp"
#include "drawing/tipo_carta.hpp"

#include <functional>
#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using CasasRegistro = ProgramaTest;

// The body blocks of a record line: number, motion, position and house each.
std::string cuerpos(const Registro& r) { return r.linea.size() > 114 ? r.linea.substr(114) : std::string(); }

platform::ui::ChildWindow* abre_nodal() {
    app::ui::frm_kalculo().show_window();
    procesa();
    if (!elige({"Huber Method", "Nodal Analysis", "Nodal Chart"})) return nullptr;
    procesa();
    return activa();
}

// What the calculation window lists while `calcula` runs.
std::vector<std::string> listado_de(const std::function<bool()>& calcula) {
    test::EscuchaDibujo dibujo;
    EXPECT_TRUE(calcula());
    procesa();
    std::vector<std::string> t;
    for (const auto& d : dibujo.trazos)
        if (d.superficie == &app::ui::frm_kalculo().listado_superficie()) t.push_back(d.que);
    return t;
}

TEST_F(CasasRegistro, ARadixComputedWithTheNodalWindowLastInFrontKeepsItsHouses) {
    const std::vector<std::string> listado = listado_de([] { return abre_calculo(); });
    const Registro radix = registro("datosn.tmp");
    ASSERT_EQ(radix.nombre, "Keller, Hans");
    ASSERT_GT(listado.size(), 20u);

    platform::ui::ChildWindow* nodal = abre_nodal();
    ASSERT_TRUE(nodal);
    ASSERT_EQ(drawing::carta_en_pantalla().tipo, drawing::TipoCarta::Nodal);
    // Back to DATA ENTRY, which puts no kind of its own in force, and Calculation again.
    data::ui::frm_datos().show_window();
    procesa();
    ASSERT_EQ(drawing::carta_en_pantalla().tipo, drawing::TipoCarta::Nodal);
    EXPECT_EQ(listado_de([] { return elige({"Calculation"}); }), listado);
    ASSERT_EQ(activa(), &app::ui::frm_kalculo());
    EXPECT_EQ(registro("datosn.tmp").linea, radix.linea);
    EXPECT_EQ(registro("datos.tmp").linea, radix.linea);
}

TEST_F(CasasRegistro, ATechniqueChartAskedWithTheNodalWindowLastInFrontKeepsItsHouses) {
    ASSERT_TRUE(abre_calculo());
    platform::ui::ChildWindow* nodal = abre_nodal();
    ASSERT_TRUE(nodal);
    ASSERT_EQ(titulo(nodal), "Nodal Chart for Keller, Hans");

    // The solar return asked from the calculation window, the request
    // confirmed at once or after the nodal window was brought in front.
    std::string registros[2];
    for (const bool nodal_delante : {false, true}) {
        SCOPED_TRACE(nodal_delante ? "nodal window in front meanwhile" : "straight");
        app::ui::frm_kalculo().show_window();
        procesa();
        ASSERT_TRUE(elige({"Forecast", "Returns", "Solar"}));
        procesa();
        platform::ui::ChildWindow* peticion = activa();
        ASSERT_EQ(titulo(peticion), "Technique: Sun");
        if (nodal_delante) {
            nodal->show_window();
            procesa();
            ASSERT_EQ(drawing::carta_en_pantalla().tipo, drawing::TipoCarta::Nodal);
            peticion->show_window();
            procesa();
            ASSERT_EQ(activa(), peticion);
        }
        ASSERT_TRUE(pulsa(peticion, "OK"));
        procesa();
        ASSERT_NE(activa(), peticion);
        registros[nodal_delante] = cuerpos(registro());
    }
    ASSERT_FALSE(registros[0].empty());
    EXPECT_EQ(registros[0], registros[1]);
}

} // namespace
} // namespace vt::program::prueba

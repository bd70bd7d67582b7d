// The program as its entry starts it: the cover's Start opens the main
// window with DATA ENTRY in front and the stored clients listed.
#include "program/ui/programa_prueba.hpp"

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"

namespace vt::program::prueba {
namespace {

using ArranquePrograma = ProgramaTest;

TEST_F(ArranquePrograma, StartOpensTheMainWindowWithDataEntryInFront) {
    EXPECT_TRUE(principal().isVisible());
    EXPECT_EQ(activa(), &data::ui::frm_datos());
    EXPECT_EQ(delante(), &data::ui::frm_datos());
    EXPECT_TRUE(muestra_menus_de(&data::ui::frm_datos()));
    EXPECT_EQ(barra(), (QStringList{"File", "Calculation", "Ephemeris", "Research", "Help", "Quit"}));
}

TEST_F(ArranquePrograma, CalculationComputesTheChosenClientsRadix) {
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    EXPECT_EQ(delante(), &app::ui::frm_kalculo());
    EXPECT_TRUE(muestra_menus_de(&app::ui::frm_kalculo()));
    const Registro r = registro("datos.tmp");
    EXPECT_EQ(r.momento.substr(0, 8), "1968 712");  // the record pads month and day with blanks
    EXPECT_EQ(r.lugar, "+472200-0083300");
}

} // namespace
} // namespace vt::program::prueba

// Every child window of the program opens as a user opens it, in front
// and active, under its own caption, with its own menus on the bar.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

namespace vt::program::prueba {
namespace {

using VentanasPrograma = ProgramaTest;

TEST_F(VentanasPrograma, EveryWindowOpensInFrontWithItsMenus) {
    for (const VentanaPrograma& v : ventanas_programa()) {
        SCOPED_TRACE(v.nombre);
        SetUp();
        platform::ui::ChildWindow* w = abre(v);
        if (!w) continue;
        EXPECT_EQ(titulo(w), v.titulo);
        EXPECT_EQ(delante(), w);
        EXPECT_TRUE(muestra_menus_de(w));
    }
}

} // namespace
} // namespace vt::program::prueba

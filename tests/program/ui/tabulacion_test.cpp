// Tab out of the grids and folders of the windows that are not data forms:
// DATA ENTRY with its group folder on show, and Planets, Aspects and Orbs
// with its orb grids, walked round with Tab and Shift+Tab.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ronda_teclado.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <string>

#include "data/clientes_estado.hpp"
#include "data/ui/clientes_lista.hpp"
#include "settings/ui/configura.hpp"

namespace vt::program::prueba {
namespace {

using Tabulacion = ProgramaTest;

// Group analysis on with two clients in its folder, on the first slot's
// tab and on the second's (the tab on is the one Tab stops at), then with
// each sort option on.
TEST_F(Tabulacion, TabGoesRoundDataEntryWithTheGroupFolderBothWays) {
    ASSERT_TRUE(pon_grupo());
    data::ui::FrmDatos& f = data::ui::frm_datos();
    f.show_window();
    procesa();
    ASSERT_TRUE(f.ssCommand1->isVisible());
    ASSERT_TRUE(f.pestana2[0]->isVisible());
    for (int pestana : {0, 1}) {
        SCOPED_TRACE("slot " + std::to_string(pestana + 1));
        QTest::mouseClick(f.pestana2[pestana], Qt::LeftButton);
        procesa();
        ASSERT_TRUE(f.pestana2[pestana]->isChecked());
        da_la_vuelta(&f, f.listtablas);
        EXPECT_TRUE(dialogos().calls.empty());
    }
    // A sort option the program turns on (as Sort By does without the
    // focus going there) is where Tab stops in the options, either of them.
    const int en_vigor = f.Option1[0]->isChecked() ? 0 : 1;
    for (int orden : {1 - en_vigor, en_vigor}) {
        SCOPED_TRACE("sort option " + std::to_string(orden));
        f.Option1[orden]->click();
        procesa();
        ASSERT_TRUE(f.Option1[orden]->isChecked());
        da_la_vuelta(&f, f.listtablas);
    }
    foto("datos-grupo-ronda");
    quita_grupo();
}

// The radix grid, the synastry grid, and the colour mixer open over them.
TEST_F(Tabulacion, TabGoesRoundThePlanetsAspectsAndOrbsWindowBothWays) {
    auto* w = dynamic_cast<settings::ui::configura*>(abre(ventana_programa("planets, aspects and orbs")));
    ASSERT_NE(w, nullptr);
    procesa();
    const std::string celda = w->Grid1()->texto_actual();
    {
        SCOPED_TRACE("radix orbs");
        ASSERT_TRUE(w->Grid1()->isVisible());
        da_la_vuelta(w, w->Grid1());
    }
    {
        SCOPED_TRACE("synastry orbs");
        QTest::mouseClick(w->Command5(), Qt::LeftButton);
        procesa();
        ASSERT_TRUE(w->grid2()->isVisible());
        da_la_vuelta(w, w->grid2());
    }
    {
        SCOPED_TRACE("colour mixer");
        QTest::mouseDClick(w->Picture2(3), Qt::LeftButton);
        procesa();
        ASSERT_TRUE(w->Frame1()->isVisible());
        da_la_vuelta(w, w->grid2());
    }
    foto("orbes-ronda");
    // Tab only moved the focus: no cell was typed into.
    EXPECT_EQ(w->Grid1()->texto_actual(), celda);
    EXPECT_TRUE(dialogos().calls.empty());
}

} // namespace
} // namespace vt::program::prueba

// The program as its entry starts it: the cover's Start opens the main
// window with DATA ENTRY in front and the stored clients listed.
#include "program/ui/programa_prueba.hpp"

#include <QApplication>
#include <QIcon>

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/textfile.hpp"
#include "support/rutas.hpp"

#include <filesystem>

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

// Without a window manager nobody else gives the main window the keyboard:
// the cover hands it over, so the first click in DATA ENTRY chooses.
TEST_F(ArranquePrograma, TheCoverHandsTheMainWindowTheFocus) {
    EXPECT_EQ(programa().activa_tras_portada, &principal());
}

// The program's icon on the main window and on every child window's frame,
// never Qt's own.
TEST_F(ArranquePrograma, EveryWindowShowsTheProgramsIcon) {
    const QIcon icono = QApplication::windowIcon();
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    EXPECT_EQ(principal().windowIcon().cacheKey(), icono.cacheKey());
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    for (platform::ui::ChildWindow* w : visibles()) {
        ASSERT_NE(w->frame(), nullptr);
        EXPECT_EQ(w->frame()->windowIcon().cacheKey(), icono.cacheKey()) << titulo(w);
    }
}

// The first start in its fresh folder: every supplied file in place as
// supplied (the atlas too, copied while the cover was up) and no side file
// of a copy left behind.
TEST_F(ArranquePrograma, FirstStartLeavesEverySuppliedFileWholeAndNoSideFile) {
    namespace fs = std::filesystem;
    const std::string supl = vt::test::supplied_dir();
    for (const auto& e : fs::recursive_directory_iterator(supl)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), supl).string();
        ASSERT_TRUE(fs::exists(programa().raiz + rel)) << rel;
        // The databases and the profile are the user's to change; the others are as supplied.
        if (e.path().extension() != ".mdb" && e.path().extension() != ".ts") {
            EXPECT_TRUE(text::read_file(programa().raiz + rel) == text::read_file(e.path())) << rel;
        }
    }
    EXPECT_EQ(platform::Database::damage(programa().raiz + "Lugar_MS.mdb"), std::nullopt);
    for (const auto& e : fs::recursive_directory_iterator(programa().raiz))
        EXPECT_EQ(e.path().filename().string().find(".vt-part"), std::string::npos) << e.path();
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

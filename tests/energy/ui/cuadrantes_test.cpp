// The Dynamic Quadrants window on the reference chart: opened from the radix
// window, its caption and labels, its pages, no chart, pictures.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/disposicion.hpp"

#include "app/estado.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/radix.hpp"
#include "drawing/aspectos.hpp"
#include "energy/ui/cuadrantes.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_perfil.hpp"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vt::energy::ui {
namespace {

using platform::Primitive;

// Opens the Dynamic Quadrants window, directly or through the radix window's entry, and checks its
// labels, measured points, preview files and printed page. SetUp puts the shared chart kind back
// to RADIX and installs the window; abre then shows it, and the chart is read at that moment.
// Anything a test wants to vary, such as the chart file, the kind or the screen size, must
// therefore be changed before abre. Printing is caught by a RecordingSurface, with the dialog
// answer queued beforehand.
class VentanaCuadrante : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = true;
        drawing::publica_tipo_carta("RADIX");
        instala_ventana_cuadrante();
    }
    // Runs after the test body, when a local papel is already gone but the printer function still
    // refers to it. The print targets are therefore installed again before the base fixture is
    // taken down.
    void TearDown() override {
        platform::ui::install_print_targets();
        EntornoUi::TearDown();
    }
    FrmCuadrante& abre() {
        app::ui::muestra_ventana("frmCuadrante");
        return frm_cuadrante();
    }
};

TEST_F(VentanaCuadrante, ActivationLabelsAndPages) {
    FrmCuadrante& w = abre();
    ASSERT_TRUE(w.cargada());
    EXPECT_EQ(w.caption(), "Dynamic Quadrant for RADIX Chart of Reference Client");
    // Only the beginning is compared, which leaves the zodiac text after the slash open.
    EXPECT_TRUE(w.Label4()->text().startsWith(QStringLiteral("RADIX / ")));
    // All eleven points must lie in the half-open range from 0 up to 90: 0 and 89.9 pass, while 90
    // itself fails.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_GE(w.medidas().puntos[i].t, 0);
        EXPECT_LT(w.medidas().puntos[i].t, 90);
    }
    // With the counter at 0, the two previews are numbered 1 and 2, giving the file names checked
    // below.
    platform::print_state().page_file_number = 0;
    w.preview_Click();
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    platform::RecordingSurface papel(1100, 850);
    papel.set_scale(0, 0, 18000, 12000);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    // Cancel is tried first on purpose: the log is then shown to be empty, so everything found on
    // papel afterwards comes from the confirmed print.
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    bool titulo = false;
    for (const auto& p : papel.of_kind(Primitive::Kind::Text)) titulo |= p.text == "Dynamic Quadrants for RADIX Chart";
    EXPECT_TRUE(titulo);
}

TEST_F(VentanaCuadrante, RadixWindowEntryOpensIt) {
    charts::ui::abre_radix();
    charts::ui::FrmHuber& h = charts::ui::frm_huber();
    // The handler called next does not look at the menu entry's state, so that is asserted first.
    ASSERT_TRUE(h.cuadra()->isEnabled());
    h.cuadra_Click();
    EXPECT_EQ(app::ui::form_activo(), &frm_cuadrante());
}

TEST_F(VentanaCuadrante, NoChart) {
    // The file has to go before the window opens, because opening is when it is read.
    std::filesystem::remove(carpeta + "datos.tmp");
    FrmCuadrante& w = abre();
    EXPECT_FALSE(w.cargada());
    // At least one message must have been shown; its wording is not checked here.
    ASSERT_FALSE(dialogos.calls.empty());
    platform::RecordingSurface papel(1100, 850);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    // The window stays usable without a chart: print may be called and simply draws nothing.
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
}

// The house system and the chart kind with its zodiac beside the header
// show whole, also for the long names of the techniques, at the sizes a
// counsellor's screen has.
TEST_F(VentanaCuadrante, TheChartKindShowsWholeForTheLongTechniqueNames) {
    vt::test::Capturas cap;
    // The settings below hold twips while the sizes are in pixels. At 96 dots per inch a pixel is
    // 1440 / 96 = 15 twips, so 1280 pixels become 19200.
    const double tpp = platform::ui::screen_twips_per_pixel();
    for (const QSize tam : {QSize(1280, 800), QSize(1024, 768), QSize(1920, 1080)}) {
        for (const char* tipo : {"RADIX", "SECONDARY DIRECTIONS (Day for a Year) Direct",
                                 "SECONDARY DIRECTIONS (Naibod Arc) Converse"}) {
            SCOPED_TRACE(std::string(tipo) + " at " + std::to_string(tam.width()));
            principal.resize(tam + QSize(0, 40));
            // Width and height come from two different shared states. Both must be set before
            // abre, which sizes the window from them.
            settings::ajustes_perfil().screen_width = tam.width() * tpp;
            app::app().window_height = tam.height() * tpp;
            drawing::publica_tipo_carta(tipo);
            FrmCuadrante& w = abre();
            // The tolerance covers the frame: for 1280 a width from 1264 to 1296 passes. The check
            // also shows that the new size really took effect, without which the label checks
            // would repeat the same layout.
            EXPECT_NEAR(w.width(), tam.width(), 16) << "the window takes the size asked, less its frame";
            // Lets the queued layout events run before any label is measured.
            for (int k = 0; k < 10; ++k) QApplication::processEvents();
            EXPECT_TRUE(w.Label4()->text().startsWith(QString::fromLatin1(tipo) + " / "));
            EXPECT_TRUE(test::textos_cortados(&w).empty()) << test::junta(test::textos_cortados(&w));
            for (const QLabel* l : {w.Label3(), w.Label4()}) {
                EXPECT_GE(l->geometry().left(), 0);
                EXPECT_LE(l->geometry().right(), w.width()) << "the label runs past the window";
                EXPECT_FALSE(l->geometry().intersects(w.Label10()->geometry())) << "over the chart's header";
            }
            // The loop compares each label with the header only, so the two labels are compared
            // with each other here.
            EXPECT_FALSE(w.Label3()->geometry().intersects(w.Label4()->geometry()));
            // The technique names have 44 and 42 characters, so both exceed 40 and RADIX does not.
            // Pictures are taken at 1280 and 1920.
            if (std::string(tipo).size() > 40 && tam.width() != 1024)
                cap.ventana("cuadrante_tecnica_" + std::to_string(tam.width()));
        }
    }
}

TEST_F(VentanaCuadrante, Pictures) {
    vt::test::Capturas cap;
    // The main window gets its size before the quadrants window opens in it, so the picture shows
    // a settled layout.
    principal.resize(1280, 800);
    FrmCuadrante& w = abre();
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    cap.ventana("cuadrante_ventana");
    w.preview_Click();
    cap.pagina("cuadrante_previa");
}

} // namespace
} // namespace vt::energy::ui

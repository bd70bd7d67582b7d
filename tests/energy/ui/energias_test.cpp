// The Energy Analysis window on the reference chart: its caption, the drawing
// it makes at every activation, the chart it will not invent, its pages.
#include "charts/ui/entorno_ui.hpp"
#include "support/disposicion.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "energy/ui/energias.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_orbes.hpp"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace vt::energy::ui {
namespace {

using platform::Primitive;

// Opens the Energy Analysis window and checks the analysis made at activation, its behaviour
// without a usable chart, and its previews and printed page. Activation reads datos.tmp from the
// test folder, fills the results that analisis() exposes and writes an output file, so a test
// changes the chart file before it opens the window. Printing asks through the scripted dialogs
// and then draws on whatever surface the shared print state hands out, which the tests replace
// with a recording one.
class VentanaEnergia : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = true;
        instala_ventana_energia();
    }
    // Replaces the printer a test may have set, since that function refers to a surface that ended
    // with the test body.
    void TearDown() override {
        platform::ui::install_print_targets();
        EntornoUi::TearDown();
    }
    FrmEnergia& abre() {
        app::ui::muestra_ventana("frmenergia");
        return frm_energia();
    }
    // Compares whole texts, so a title passes only if it was drawn as one piece with nothing
    // added.
    static bool tiene(const platform::RecordingSurface& s, const std::string& t) {
        for (const auto& p : s.of_kind(Primitive::Kind::Text))
            if (p.text == t) return true;
        return false;
    }
};

TEST_F(VentanaEnergia, ActivationDrawsRecordOne) {
    FrmEnergia& w = abre();
    EXPECT_EQ(w.caption(), "Energy Analysis for Reference Client");
    ASSERT_TRUE(w.cargada());
    EXPECT_FALSE(w.Label10()->text().trimmed().isEmpty());
    const auto& a = settings::ajustes_orbes();
    size_t filas = 0;
    // Counts the aspect rows whose first field is not 0. The expected total follows the settings:
    // 4 such rows would mean 55 * 4 = 220 records, 55 being also the number of pairs among 11
    // bodies.
    for (int k = 1; k <= a.n_aspectos; ++k) filas += a.tabla_aspectos[k][0] != 0;
    EXPECT_EQ(w.analisis().registros.size(), 55 * filas);
    EXPECT_TRUE(existe("sal-ener.d"));
    int total = 0;
    // Only the sum over the three entries is fixed at 24; how it divides among them depends on the
    // chart.
    for (int c = 1; c <= 3; ++c) total += w.analisis().fuerza.puntos[c][5];
    EXPECT_EQ(total, 24);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_GE(w.analisis().posiciones[i], 0);
        // Here the upper bound is included, so a position of exactly 360 is accepted.
        EXPECT_LE(w.analisis().posiciones[i], 360);
    }
}

TEST_F(VentanaEnergia, NoChartShowsAMessageAndPrintsNothing) {
    std::filesystem::remove(carpeta + "datos.tmp");
    FrmEnergia& w = abre();
    EXPECT_FALSE(w.cargada());
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text, aviso_sin_carta_energia);
    platform::RecordingSurface papel(1100, 850);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    // Ok is queued so that an empty log can only come from the missing chart and not from a
    // refused dialog.
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
    // A second way to have no chart: the file exists but is empty.
    escribe("datos.tmp", {});
    abre();
    // Calling the handler directly makes the load run whether or not showing an already open
    // window activates it again.
    w.Form_Activate();
    EXPECT_FALSE(w.cargada());
}

TEST_F(VentanaEnergia, PreviewsAndThePrintedPage) {
    platform::print_state().page_file_number = 0;
    FrmEnergia& w = abre();
    w.preview_Click();
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    EXPECT_EQ(platform::print_state().page_kind, "U");

    platform::RecordingSurface papel(1100, 850);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
    dialogos.answers = {platform::Answer::Ok};
    // Prints by way of the preview's client instead of the window's own command. The cancelled
    // attempt left the log empty, so the texts found next belong to this print.
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    EXPECT_TRUE(tiene(papel, "Energy Analysis"));
    EXPECT_TRUE(tiene(papel, "Personality Planets Strength"));
    EXPECT_TRUE(tiene(papel, "REFERENCE CLIENT"));
}

// Pictures of the window and its preview page for a person to look at;
// runs only when VT_CAPTURAS names a folder.
TEST_F(VentanaEnergia, Pictures) {
    vt::test::Capturas cap;
    const char* salida = cap.carpeta().c_str();
    principal.resize(1280, 800);
    FrmEnergia& w = abre();
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    cap.ventana("energia_ventana");
    w.preview_Click();
    cap.pagina("energia_previa");
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    // The printed file's name is not known here, so the folder is searched by extension.
    // Overwriting is allowed because copy_file would otherwise fail when an earlier run left its
    // copy.
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        if (f.path().extension() == ".pdf")
            if (cap.guarda()) std::filesystem::copy_file(f.path(), std::string(salida) + "/energia.pdf",
                                       std::filesystem::copy_options::overwrite_existing);
}

} // namespace
} // namespace vt::energy::ui

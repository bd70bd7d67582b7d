// The four report windows on the reference chart: what each draws, the
// subject's birth data left as they were, consecutive preview pages, the
// Printer's Cancel, and a missing chart.
#include "charts/ui/entorno_ui.hpp"

#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "tables/ui/informe_ventana.hpp"

#include <QApplication>

#include <filesystem>

namespace vt::tables::ui {
namespace {

// Gives the reference chart a local time and a zone that differ from universal time, so a report
// that converted the subject's own data in place would be noticed.
class VentanasInforme : public charts::prueba::EntornoUi {
protected:
    // The base SetUp comes first, since the birth data are written over the subject it leaves.
    void SetUp() override {
        EntornoUi::SetUp();
        auto& s = engine::sujeto();
        s.hora_cli = "22:52:00";
        s.gmt_cli = "-01:00";
        s.lat_cli = " 08.15.22 S";
        s.lon_cli = "022.51.34 W";
        instala_ventanas_informe();
    }
    // Ink in a band of the window's picture, as fractions of its height.
    static int tinta_banda(const QImage& img, double desde, double hasta) {
        // Cuts out a band across the full width and measures the ink in it. With fractions of the
        // height, the same limits serve a picture of another size.
        return tinta(img.copy(0, int(desde * img.height()), img.width(), int((hasta - desde) * img.height())));
    }
};

TEST_F(VentanasInforme, EachReportDrawsItsElementsAndLeavesTheBirthData) {
    // One row per report: the name that opens it, the function that returns its window, the
    // caption, and whether it has a count table.
    const struct {
        const char* nombre;
        VentanaInforme& (*ventana)();
        const char* caption;
        bool conteo;
    } casos[] = {{"reporte_na", reporte_na, "Radix Report for Reference Client", true},
                 {"reporte_lo", reporte_lo, "Local Report for Reference Client", true},
                 {"reporte_no", reporte_no, "Nodal Report for Reference Client", false},
                 {"reporte_ca", reporte_ca, "House Report for Reference Client", false}};
    // A copy and not a reference; a reference would change along with the subject and the
    // comparisons below would prove nothing.
    const engine::SujetoCarta antes = engine::sujeto();
    for (const auto& c : casos) {
        ASSERT_TRUE(app::ui::muestra_ventana(c.nombre)) << c.nombre;
        QApplication::processEvents();
        VentanaInforme& w = c.ventana();
        ASSERT_TRUE(w.cargado()) << c.nombre;
        EXPECT_TRUE(w.shown());
        EXPECT_EQ(w.caption(), c.caption);
        EXPECT_EQ(app::ui::form_activo(), &w);
        // Taken after the events have been processed, so that pending drawing is in the picture.
        const QImage img = w.surface().area_image();
        EXPECT_GT(tinta_banda(img, 0.05, 0.35), 3000) << c.nombre << ": positions and house table";
        EXPECT_GT(tinta_banda(img, 0.42, 0.78), 3000) << c.nombre << ": aspect grid";
        // The count table under the grid: radix and local only.
        const int conteo = tinta_banda(img, 0.80, 0.94);
        // The two limits lie far apart, above 1500 or below 100, so a few stray pixels in the band
        // do not pass for a table.
        if (c.conteo) EXPECT_GT(conteo, 1500) << c.nombre;
        else EXPECT_LT(conteo, 100) << c.nombre;
        // The header converts copies: the local birth data stay.
        EXPECT_EQ(engine::sujeto().fecha_cli, antes.fecha_cli);
        EXPECT_EQ(engine::sujeto().hora_cli, antes.hora_cli);
        EXPECT_EQ(engine::sujeto().gmt_cli, antes.gmt_cli);
        w.salir_Click();
        EXPECT_FALSE(w.shown());
    }
}

TEST_F(VentanasInforme, PreviewsAreConsecutivePagesAndCancelPrintsNothing) {
    ASSERT_TRUE(app::ui::muestra_ventana("reporte_na"));
    VentanaInforme& w = reporte_na();
    // The page number is shared by the whole program and may not start at 0, so the test counts
    // from the value found here.
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, n + 2);
    // The second preview writes its own file and leaves the first in place.
    EXPECT_TRUE(std::filesystem::exists(platform::page_file_name(carpeta, n + 1)));
    EXPECT_TRUE(std::filesystem::exists(platform::page_file_name(carpeta, n + 2)));
    EXPECT_EQ(platform::print_state().page_kind, "U");

    const std::string pdf = carpeta + "vantorell.pdf";
    // A file left by an earlier print would make both checks of its existence meaningless.
    std::filesystem::remove(pdf);
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click();
    EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
    // The printer is already the chosen target when the question is asked, and Cancel does not set
    // it back. The absence of the file is what shows that nothing was printed.
    EXPECT_EQ(platform::print_state().destino, platform::Destino::impresora);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(VentanasInforme, WithoutAChartTheReportSaysSoAndDrawsNothing) {
    // The report reads its chart from this file, so it has to go before the window is opened.
    std::filesystem::remove(carpeta + "datos.tmp");
    ASSERT_TRUE(app::ui::muestra_ventana("reporte_no"));
    VentanaInforme& w = reporte_no();
    EXPECT_FALSE(w.cargado());
    // Guards the call to back(), which is undefined on an empty list.
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text, "There is no chart to report: calculate the client's chart first.");
    EXPECT_EQ(tinta(w.surface().area_image()), 0);
    // Both counts are taken after the message from opening, so the checks below measure the
    // preview alone.
    const int n = platform::print_state().page_file_number;
    const size_t llamadas = dialogos.calls.size();
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, n);  // no page
    EXPECT_EQ(dialogos.calls.size(), llamadas + 1);  // the same message again
}

} // namespace
} // namespace vt::tables::ui

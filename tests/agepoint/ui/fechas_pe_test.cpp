// The age-point dates window on the reference chart: opening from the three
// entries, both styles and the Huber style again at the next activation,
// the nodal list that overflows a page, printing every page and previewing
// them one page file each, and a missing chart.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "agepoint/ui/fechas_pe.hpp"
#include "app/despacho.hpp"
#include "drawing/aspectos.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/preview_window.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_textos.hpp"

#include <QApplication>

#include <filesystem>

namespace vt::agepoint::ui {
namespace {

// Opens the dates window through the real menu dispatch and checks it from three sides: the form's
// own state, the text files it leaves in the working folder, and the strokes or pages it draws.
// frm_fechas() hands back the same form on every call, so a reference taken earlier sees the
// changes made by a later opening.
class VentanaFechas : public charts::prueba::EntornoUi {
protected:
    // The base environment is set up first, since the client name and labels below are written
    // over its state.
    void SetUp() override {
        EntornoUi::SetUp();
        engine::sujeto().nombre_cli = "REFERENCE CLIENT";
        drawing::publica_tipo_carta("RADIX");
        // The body labels the program sets at start.
        auto& a = settings::ajustes_textos();
        // Only the first and last of the eleven labels are set, the two whose column headings the
        // tests read.
        a.nombres_cuerpos[1] = "SUN        ";
        a.nombres_cuerpos[11] = "TNN T NOD N";
        instala_ventana_fechas();
    }
    // The form quits while the environment is still up; the base class takes that down afterwards.
    void TearDown() override {
        frm_fechas().quit();
        EntornoUi::TearDown();
    }
    // Dispatching only returns the name of the window to open; showing it is a second step. The
    // events are then processed so that the window has painted before a test looks at it.
    FrmFechas& abre(app::Menu menu, int indice) {
        const auto v = app::despacha(menu, indice);
        EXPECT_EQ(v.value_or(""), "frmfechas");
        EXPECT_TRUE(app::ui::muestra_ventana("frmfechas"));
        QApplication::processEvents();
        return frm_fechas();
    }
    std::vector<std::string> lineas(const std::string& archivo) { return text::read_lines(carpeta + archivo); }
    // Counts page objects in the raw PDF text. The line break in the search string keeps the
    // "/Type /Pages" tree node out of the count.
    static size_t paginas_pdf(const std::string& pdf) {
        const std::string b = text::read_file(pdf);
        size_t n = 0;
        for (size_t i = b.find("/Type /Page\n"); i != std::string::npos; i = b.find("/Type /Page\n", i + 1)) ++n;
        return n;
    }
};

TEST_F(VentanaFechas, RadixHuberThenPlanetThenHuberAgain) {
    // Listens from before the window opens, so the strokes of its first painting are caught.
    test::EscuchaDibujo dibujo;
    FrmFechas& w = abre(app::Menu::na46, 6);
    ASSERT_TRUE(w.cargado());
    EXPECT_FALSE(w.nodal());
    EXPECT_EQ(w.caption(), "RADIX AGE PROGRESSION DATE for REFERENCE CLIENT");
    EXPECT_EQ(app::ui::form_activo(), &w);
    EXPECT_TRUE(drawing::aspectos().modo_huber);
    EXPECT_EQ(w.Label1()->text().trimmed(), QString());
    EXPECT_FALSE(w.planetas());
    EXPECT_EQ(w.paginas(), 1);
    EXPECT_FALSE(w.siguiente()->isVisible());
    EXPECT_EQ(lineas("salida_pe.tmp").size(), 206u);
    const auto huber = lineas("sal_p1.tmp");
    // A page file has one line per printed row: 49 in the Huber style, the year banner taking a
    // row like any event.
    ASSERT_EQ(huber.size(), 49u);
    EXPECT_EQ(huber[0].substr(0, 19), "*** 1980   /  0 ***");
    EXPECT_EQ(huber[1].substr(0, 19), "21/ 1/1980   CP   1");
    // The rows stand on the window below its header.
    const QImage img = w.surface().area_image();
    // The banner and the first event are looked for in a band that starts 60 below the top edge.
    for (int k : {0, 1})
        EXPECT_TRUE(test::sin_fallos(test::texto_en(dibujo, w.surface(), img, huber[k], QRectF(0, 60, img.width(), 200))))
            << k;
    // The footer, as on every chart and report window, below the last row.
    auto pie = [&] {
        // Takes the first footer stroke on this window's surface; a null rectangle means there was
        // none.
        for (const auto& t : dibujo.trazos)
            if (t.superficie == &w.surface() && t.que.rfind("Prepared with Vantorell", 0) == 0) return t.extension;
        return QRectF();
    };
    ASSERT_FALSE(pie().isNull()) << "no footer on the window";
    int filas = 0;
    for (const auto& t : dibujo.trazos) {
        // Skips other surfaces, strokes that are not text, and the footer itself, which would fail
        // its own comparison.
        if (t.superficie != &w.surface() || !test::es_texto(t.que) || t.que.rfind("Prepared", 0) == 0) continue;
        ++filas;
        EXPECT_LE(t.extension.bottom(), pie().top()) << t.que;
    }
    // Without this count the loop would also pass if no row had been drawn.
    EXPECT_GT(filas, 40);

    w.presentacion_Click(2);
    EXPECT_TRUE(w.planetas());
    EXPECT_EQ(w.Label1()->text(), QStringLiteral("RADIX AGE PROGRESSION"));
    EXPECT_EQ(lineas("salfinal.tmp").size(), 226u);
    EXPECT_EQ(lineas("salpa_pe.tmp").size(), 50u);
    // One file per body column, all equally long so that the columns stay level with each other.
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(lineas("sal-" + std::to_string(n) + ".tmp").size(), 16u) << n;
    const auto planetas = lineas("sal_p1.tmp");
    ASSERT_EQ(planetas.size(), 48u);
    // The Planet style has no year banner here: the event that stood second in the Huber list now
    // comes first.
    EXPECT_EQ(planetas[0].substr(0, 19), "21/ 1/1980   CP   1");
    EXPECT_EQ(lineas("sal-1.tmp")[1], "SUN                  ");
    EXPECT_EQ(lineas("sal-11.tmp")[1], "TNN T NOD N          ");

    // Back from another window: the Huber style again.
    w.Form_Activate();
    EXPECT_FALSE(w.planetas());
    EXPECT_EQ(lineas("sal_p1.tmp").size(), 49u);

    // Printer and preview print the list built last.
    const int n = platform::print_state().page_file_number;
    // Each preview raises the page file number by one, and the file name is built from that
    // number.
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, n + 1);
    EXPECT_EQ(platform::print_state().page_kind, "U");
    EXPECT_TRUE(std::filesystem::exists(platform::page_file_name(carpeta, n + 1)));
    const std::string pdf = carpeta + "vantorell.pdf";
    std::filesystem::remove(pdf);
    // With the old PDF gone, a cancelled dialog must leave none behind; the same click answered
    // with Ok then writes one page.
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click();
    EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    EXPECT_EQ(paginas_pdf(pdf), 1u);

    // Opened for the nodal chart: the kind label follows the list shown.
    abre(app::Menu::no46, 6);
    EXPECT_TRUE(w.nodal());
    EXPECT_EQ(w.Label1()->text(), QStringLiteral("NODAL AGE PROGRESSION"));
    w.ksal_Click();
    EXPECT_FALSE(w.shown());
}

// The body table is filled before the window opens because opening builds the list. The 266 cells
// do not fit the 5 columns of 49 rows on one page, 245 places, so 24 go to the second.
TEST_F(VentanaFechas, NodalListOverflowsOntoASecondPage) {
    auto& a = settings::ajustes_orbes();
    for (int p = 1; p <= 15; ++p) a.tabla_cuerpos[p][0] = 1;
    FrmFechas& w = abre(app::Menu::no46, 6);
    ASSERT_TRUE(w.cargado());
    EXPECT_TRUE(w.nodal());
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "NODAL");
    EXPECT_EQ(w.caption(), "NODAL AGE PROGRESSION DATE for REFERENCE CLIENT");
    EXPECT_EQ(lineas("salida_pe.tmp").size(), 230u);
    // 230 events and 36 banners: page 1 takes 242 cells, page 2 the rest.
    ASSERT_EQ(w.paginas(), 2);
    EXPECT_TRUE(w.siguiente()->isVisible());
    const auto p2 = lineas("sal_p2.tmp");
    // The second page file still has all 49 rows, although its 24 cells do not fill even one
    // column.
    ASSERT_EQ(p2.size(), 49u);
    // Cells count from 0, so number 242 is the first one after the 242 on page 1.
    EXPECT_EQ(p2[0].substr(0, 3), lineas("sal_pe.tmp")[242].substr(0, 3));
    // Page 1 keeps its 242 cells: the last three places of column 5 stay empty.
    const auto p1 = lineas("sal_p1.tmp");
    // Column 5 starts at cell 4 * 49 = 196, so row index 45 ends with cell 241, the last on this
    // page. The row below ends in blanks.
    EXPECT_TRUE(p1[45].ends_with("    " + lineas("sal_pe.tmp")[241])) << p1[45];
    EXPECT_EQ(p1[46].substr(p1[46].size() - 4), "    ");
    w.siguiente_Click();
    EXPECT_EQ(w.pagina(), 2);
    // Going on from the last page leads back to the first.
    w.siguiente_Click();
    EXPECT_EQ(w.pagina(), 1);

    // Every page printed; each preview page its own file.
    const std::string pdf = carpeta + "vantorell.pdf";
    std::filesystem::remove(pdf);
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    EXPECT_EQ(paginas_pdf(pdf), 2u);
    const int n = platform::print_state().page_file_number;
    // The page to preview is chosen through the print state, not through the page shown in the
    // window.
    platform::print_state().preview_page = 1;
    w.preview_Click();
    auto& vp = platform::ui::preview_window();
    // isVisibleTo asks whether the button would show with its window, so the answer does not
    // depend on the preview window being on screen.
    EXPECT_TRUE(vp.next_button()->isVisibleTo(&vp));
    EXPECT_FALSE(vp.previous_button()->isVisibleTo(&vp));
    platform::print_state().preview_page = 2;
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, n + 2);
    EXPECT_FALSE(vp.next_button()->isVisibleTo(&vp));
    EXPECT_TRUE(vp.previous_button()->isVisibleTo(&vp));

    // The Planet style fits one page: the entry goes, the second page file too.
    w.presentacion_Click(2);
    EXPECT_EQ(w.Label1()->text(), QStringLiteral("NODAL AGE PROGRESSION"));
    EXPECT_EQ(w.paginas(), 1);
    EXPECT_FALSE(w.siguiente()->isVisible());
    // A second page file left from the Huber list would no longer belong to the list shown.
    EXPECT_FALSE(std::filesystem::exists(carpeta + "sal_p2.tmp"));
    // In the nodal list the eleventh column is headed by the Ascendant, where the radix list has
    // the node.
    EXPECT_EQ(lineas("sal-11.tmp")[1], "ASCENDANT            ");
    EXPECT_EQ(lineas("sal-11.tmp")[2].substr(17), "MK");
}

TEST_F(VentanaFechas, LocalCaptionAndMissingChart) {
    drawing::publica_tipo_carta("LOCAL");
    app::app().lugar_actual = "Lisbon";
    // The window is shown here without a menu entry, so the radix or nodal choice is set by hand.
    app::app().fechas_nodal = false;
    ASSERT_TRUE(app::ui::muestra_ventana("frmfechas"));
    EXPECT_EQ(frm_fechas().caption(), "LOCAL AGE PROGRESSION DATE for REFERENCE CLIENT - Relocated on Lisbon");

    std::filesystem::remove(carpeta + "datos.tmp");
    FrmFechas& w = frm_fechas();
    // Activation reads the chart again, and with its data file gone the form reports that nothing
    // is loaded.
    w.Form_Activate();
    EXPECT_FALSE(w.cargado());
    EXPECT_EQ(dialogos.calls.back().text, "There is no chart to list: calculate the client's chart first.");
    // Preview and a change of style must do nothing without a chart: the unchanged number shows
    // that no page file was started.
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    w.presentacion_Click(2);
    EXPECT_EQ(platform::print_state().page_file_number, n);
}

} // namespace
} // namespace vt::agepoint::ui

// The double charts with clicks: both clients' side wheels under their
// headers, each with its own years, on screen and in the preview; a missing
// client shows the window's own message and draws nothing.
#include "charts/ui/entorno_dos_clientes.hpp"

#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "clicks/ui/doble_clientes_clicks.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/print_target.hpp"

#include <filesystem>
#include <utility>

namespace vt::clicks::ui {
namespace {

using charts::ui::abre_ventana;

using VentanaDobleClicks = charts::prueba::EntornoDosClientes;

// Runs the same checks on both windows, first on screen and then on the page. The order matters:
// the geometry getters answer for the last drawing made, so the screen values must be read before
// the preview.
TEST_F(VentanaDobleClicks, ClicksWindowsDrawTheirSideWheelsUnderTheirHeaders) {
    // What differs between the two windows. Their third option is worded differently, and both
    // wordings have to stay as they are.
    struct Caso {
        FrmDobleClicks* w;
        const char* caption;
        int tipo_cli;
        const char* op2;
    } casos[] = {
        {&frm_doble_no_cli(), "Double Nodal Chart with Clicks for ANNA and PETER", 2, "&Moon's Node Aspects"},
        {&frm_doble_ca_cli(), "Double House Chart with Clicks for ANNA and PETER", 1, "&Moon Node Aspects"},
    };
    for (const Caso& c : casos) {
        // Adds the caption to failure messages, which would otherwise not tell which window
        // failed.
        SCOPED_TRACE(c.caption);
        abre_ventana(*c.w);
        // Stops here if the clients were not loaded, since the checks below need a drawn chart.
        ASSERT_TRUE(c.w->cargada());
        EXPECT_EQ(c.w->caption(), c.caption);
        EXPECT_EQ(c.w->tipo_carta_cli(), c.tipo_cli);
        EXPECT_EQ(c.w->modo_superpuesta(), "N");
        EXPECT_EQ(c.w->op().at(2)->text().toStdString(), c.op2);
        EXPECT_EQ(c.w->rotulo(0).substr(0, 8), "(I)-ANNA");
        EXPECT_EQ(c.w->rotulo(1).substr(0, 9), "(O)-PETER");
        EXPECT_EQ(c.w->fecha(1), "21/06/1987");
        const Area a = area_rueda(c.w->surface());
        for (int i = 0; i < 2; ++i) {
            // The side wheels stand symmetrically: 0.21 and 0.79 of the width are equally far from
            // the middle.
            EXPECT_NEAR(c.w->geometria(i).centro_x, a.x0 + (i == 0 ? 0.21 : 0.79) * a.ancho, 1e-9);
            EXPECT_NEAR(c.w->geometria(i).centro_y, a.alto / 3 * 2.075, 1e-9);
            // A quarter of the width times 0.67 is 0.1675 of the width. The left wheel so reaches
            // from 0.0425 to 0.3775 and the right one from 0.6225 to 0.9575, which keeps them
            // apart.
            EXPECT_NEAR(c.w->geometria(i).radio_carta, a.ancho / 4 * 0.67, 1e-4);
        }
        // Each header over its wheel, at 0.13 of the height.
        EXPECT_EQ(c.w->Label1()->text().left(8).toStdString(), "(I)-ANNA");
        EXPECT_EQ(c.w->Label2()->text().left(9).toStdString(), "(O)-PETER");
        EXPECT_LT(c.w->Label1()->x(), c.w->geometria(0).centro_x);
        EXPECT_GT(c.w->Label2()->x(), c.w->geometria(0).centro_x);
        // One unit of tolerance, because a widget stands on whole pixels while 0.13 of the height
        // need not be whole.
        EXPECT_NEAR(c.w->Label2()->y(), 0.13 * a.alto, 1);
        // The combined wheel between and above them.
        const drawing::GeometriaCarta& m = c.w->geometria_combinada();
        EXPECT_NEAR(m.centro_x, a.x0 + 0.5 * a.ancho, 1e-6);
        EXPECT_NEAR(m.centro_y, a.alto / 3 * 0.88, 1e-6);
        // The combined wheel is larger, with a radius of 0.19 of the width, and its centre lies at
        // about 0.29 of the height against 0.69 for the side wheels.
        EXPECT_NEAR(m.radio_carta, a.ancho / 4 * 0.76, 1e-4);
        EXPECT_LT(m.centro_y, c.w->geometria(0).centro_y);
        EXPECT_TRUE(drawing::carta().presentacion_multiple);

        const int n = platform::print_state().page_file_number;
        c.w->preview_Click();
        EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
        // The page is 18000 by 12000 units, so the centres fall at 3780 and 14220. The widths keep
        // the screen's shares.
        EXPECT_NEAR(c.w->geometria(0).centro_x, 0.21 * 18000, 1e-6);
        EXPECT_NEAR(c.w->geometria(1).centro_x, 0.79 * 18000, 1e-6);
        // The heights use factors of their own on the page: 2.02 thirds give 8080 where the screen
        // has 2.075, and the combined wheel's 0.9 gives 3600 where the screen has 0.88.
        EXPECT_NEAR(c.w->geometria(0).centro_y, 12000 / 3.0 * 2.02, 1e-6);
        EXPECT_NEAR(c.w->geometria_combinada().centro_x, 9000, 1e-6);
        EXPECT_NEAR(c.w->geometria_combinada().centro_y, 12000 / 3.0 * 0.9, 1e-6);
        // The preview's Print runs this window's Printer command.
        dialogos.answers = {platform::Answer::Cancel};
        // Counted just before printing so that only the prompt raised by Print is measured. It is
        // answered with Cancel, so no page goes out.
        const size_t antes = dialogos.calls.size();
        EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
        ASSERT_EQ(dialogos.calls.size(), antes + 1);
        EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
    }
}

TEST_F(VentanaDobleClicks, TheSynastryEntriesOpenThem) {
    // The names below can be opened only once they are registered, and this test does that itself.
    instala_dobles_clicks();
    EXPECT_TRUE(app::ui::muestra_ventana("frmdoble_ca_cli"));
    EXPECT_EQ(app::ui::form_activo(), &frm_doble_ca_cli());
    EXPECT_TRUE(app::ui::muestra_ventana("frmdoble_no_cli"));
    EXPECT_EQ(app::ui::form_activo(), &frm_doble_no_cli());
}

// Opening, preview and print must all stop at the same guard, and each of the three shows the
// message again.
TEST_F(VentanaDobleClicks, AMissingClientShowsTheWindowsOwnMessageAndDrawsNothing) {
    // Two numbers with no record behind them: 3 lies past the clients in use and 0 before the
    // first.
    for (const char* r : {"3", "0"}) {
        app::app().cliente_2 = r;
        // Each window paired with its own wording of the message; the two differ and are not
        // interchangeable.
        const std::pair<FrmDobleClicks*, const char*> clicks[] = {
            {&frm_doble_no_cli(), "It is not possible to perform a Group Analysis with just ONE Client"},
            {&frm_doble_ca_cli(), "It isn't possible doing a Group Analysis with just ONE Client"}};
        for (const auto& [w, texto] : clicks) {
            abre_ventana(*w);
            EXPECT_FALSE(w->cargada());
            EXPECT_EQ(dialogos.calls.back().text, texto);
            EXPECT_EQ(tinta(w->surface().area_image()), 0);
            // Taken after the opening has shown its message, so the preview accounts for one more
            // and print for a second.
            const size_t antes = dialogos.calls.size();
            const int n = platform::print_state().page_file_number;
            w->preview_Click();
            // No page file was started: the guard acts before the page counter moves.
            EXPECT_EQ(platform::print_state().page_file_number, n);
            ASSERT_EQ(dialogos.calls.size(), antes + 1);
            EXPECT_EQ(dialogos.calls.back().text, texto);
            w->print_Click();
            ASSERT_EQ(dialogos.calls.size(), antes + 2);
            EXPECT_EQ(dialogos.calls.back().text, texto);
        }
    }
}

TEST_F(VentanaDobleClicks, Capturas) {
    // May be empty when no pictures are wanted; the windows are still drawn and printed, but no
    // PDF is copied.
    const std::string salida = carpeta_capturas();
    for (FrmDobleClicks* w : {&frm_doble_no_cli(), &frm_doble_ca_cli()}) {
        captura(*w, salida);
        // And the printed page, as a PDF.
        dialogos.answers = {platform::Answer::Ok};
        // The prompt is answered with Ok, so this time the page really goes through the printer
        // surface.
        w->print_Click();
        const auto& printer = platform::ui::printer_surface();
        // The copy is made only if there is a folder to receive it and the printer wrote a PDF.
        // overwrite_existing lets a second run replace the earlier copy, where copy_file would
        // otherwise throw.
        if (!salida.empty() && printer.to_pdf())
            std::filesystem::copy_file(printer.pdf_file(), salida + w->diseno().nombre + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace vt::clicks::ui

/*
 * Tests the three windows that draw two clients' charts side by side: radix, nodal and house. The
 * fixture writes and selects the two records; each test then opens a window with abre_ventana and
 * reads back its caption, dates, wheel geometry and surface. The client selection, the aspect mode
 * and the page counter are shared state, so their values are set or noted before the step that
 * uses them.
 */
#include "charts/ui/entorno_dos_clientes.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/doble_clientes.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"


namespace vt::charts::ui {
namespace {

using VentanaDobleClientes = prueba::EntornoDosClientes;

TEST_F(VentanaDobleClientes, EachClientUnderItsHeaderWithItsOwnYears) {
    struct Caso {
        FrmDobleClientes* w;
        const char* caption;
    } casos[] = {
        {&frm_doble_na(), "Double Radix Chart for ANNA and PETER"},
        {&frm_doble_no(), "Double Nodal Chart for ANNA and PETER"},
        {&frm_doble_ca(), "Double House Chart for ANNA and PETER"},
    };
    // Off before the windows open, so one that switched the mode on to draw and did not restore it
    // fails the check below.
    drawing::aspectos().modo_huber = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caption);
        abre_ventana(*c.w);
        EXPECT_TRUE(c.w->cargada());
        EXPECT_EQ(c.w->caption(), c.caption);
        EXPECT_EQ(c.w->fecha(0), "21/01/1952");
        EXPECT_EQ(c.w->fecha(1), "21/06/1987");
        // On a 1000 by 800 surface the area is 1000 by 750, which puts the centres at x 248 and
        // 745, y 375.
        const Area a = area_rueda(c.w->surface());
        EXPECT_NEAR(c.w->geometria(0).centro_x, a.x0 + 0.248 * a.ancho, 1e-9);
        EXPECT_NEAR(c.w->geometria(1).centro_x, a.x0 + 0.745 * a.ancho, 1e-9);
        EXPECT_NEAR(c.w->geometria(0).centro_y, a.alto / 2, 1e-9);
        EXPECT_EQ(c.w->Label1()->text().left(4).toStdString(), "ANNA");
        EXPECT_EQ(c.w->Label2()->text().left(5).toStdString(), "PETER");
        EXPECT_LT(c.w->Label1()->x(), c.w->geometria(0).centro_x);
        EXPECT_GT(c.w->Label2()->x() + c.w->Label2()->width(), c.w->geometria(1).centro_x);
        // Drawn in the Huber mode with 11 points, the shared mode left as found.
        EXPECT_FALSE(drawing::aspectos().modo_huber);
        EXPECT_EQ(drawing::aspectos().num_puntos, 11);
    }
    EXPECT_EQ(frm_doble_no().op().at(2)->text().toStdString(), "Moon's Node Aspects");
}

TEST_F(VentanaDobleClientes, PreviewPagesAtTheirFractions) {
    FrmDobleClientes& w = frm_doble_ca();
    abre_ventana(w);
    const int n = platform::print_state().page_file_number;
    // The click leaves the page's geometry in the window: on 18000 by 12000 the centres are x 4590
    // and 13230, y about 6486.5.
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    EXPECT_NEAR(w.geometria(0).centro_x, 0.255 * 18000, 1e-6);
    EXPECT_NEAR(w.geometria(1).centro_x, 0.735 * 18000, 1e-6);
    EXPECT_NEAR(w.geometria(0).centro_y, 12000 / 1.85, 1e-6);
}

TEST_F(VentanaDobleClientes, AMissingClientShowsTheMessageAndDrawsNothing) {
    // The file holds two records, so 3 lies past the last and 0 before the first.
    for (const char* r : {"3", "0"}) {
        app::app().cliente_2 = r;
        FrmDobleClientes& w = frm_doble_na();
        const size_t antes = dialogos.calls.size();
        abre_ventana(w);
        EXPECT_FALSE(w.cargada());
        // Calls pile up over both passes, so the count is relative; ASSERT stops the test before
        // back() could read an empty list.
        ASSERT_EQ(dialogos.calls.size(), antes + 1);
        EXPECT_EQ(dialogos.calls.back().text, "It is not possible to perform a Group Analysis with just ONE Client");
        EXPECT_EQ(tinta(w.surface().area_image()), 0);
        const int n = platform::print_state().page_file_number;
        w.preview_Click();
        EXPECT_EQ(platform::print_state().page_file_number, n);
    }
    // The same record twice draws the same chart twice.
    app::app().cliente_2 = "1";
    abre_ventana(frm_doble_na());
    EXPECT_EQ(frm_doble_na().caption(), "Double Radix Chart for ANNA and ANNA");
    EXPECT_EQ(frm_doble_na().fecha(1), "21/01/1952");
}

TEST_F(VentanaDobleClientes, Capturas) {
    // Sizes the main window and the profile's screen before any window opens; the test itself
    // checks nothing.
    const std::string salida = carpeta_capturas();
    for (FrmDobleClientes* w : {&frm_doble_na(), &frm_doble_no(), &frm_doble_ca()}) captura(*w, salida);
}

} // namespace
} // namespace vt::charts::ui

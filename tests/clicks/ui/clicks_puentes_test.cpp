// The bridge and double clicks windows on two computed clients of
// datos-do.tmp: captions, labels, both modes, the missing-record guard and
// the page.
#include "clicks/ui/entorno_clicks_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "clicks/ui/clicks_puentes.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <cstdlib>

namespace vt::clicks::ui {
namespace {

// Has its own way of opening windows because the inherited abre is tied to Frmclick and also sets
// the overlapping flag, which these windows do not get from here.
class VentanaDoble : public prueba::EntornoClicksUi {
protected:
    // Shows the named window in Huber mode, then runs the event loop three times so that pending
    // layout and paint events are done before a test looks at the result.
    void muestra(const char* nombre) {
        drawing::aspectos().modo_huber = true;
        app::ui::muestra_ventana(nombre);
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
    }
};

TEST_F(VentanaDoble, BridgeAndDoubleClicksCaptionsLabelsAndModes) {
    // Left over from another window on purpose; opening the bridge window must bring it back to
    // 11.
    drawing::aspectos().num_puntos = 19;
    muestra("Frmclick_pu");
    FrmclickDoble& p = frmclick_pu();
    EXPECT_EQ(p.caption(), "Bridge Charts for REFERENCE CLIENT and SECOND CLIENT WITH A LONG NAME");
    EXPECT_EQ(p.Label2()->text().toStdString(), "RADIX/ NODAL");
    EXPECT_EQ(p.Label3()->text().toStdString(), "NODAL/RADIX");
    EXPECT_EQ(p.Label1(0)->text().toStdString().substr(0, 20), "(I)-REFERENCE CLIENT");
    EXPECT_EQ(drawing::aspectos().num_puntos, 11);
    EXPECT_TRUE(existe("salida_cli.d"));
    // The window holds two wheels, and the geometry index picks which: 0 lies under the first
    // title, 1 under the second.
    EXPECT_TRUE(test::rueda_dibujada(p.surface(), p.geometria(0)));
    EXPECT_TRUE(test::rueda_dibujada(p.surface(), p.geometria(1)));
    // Each wheel under its title.
    EXPECT_LT(p.Label2()->x(), p.geometria(0).centro_x);
    EXPECT_GT(p.Label3()->x() + p.Label3()->width(), p.geometria(1).centro_x);

    muestra("Frmclick_do");
    FrmclickDoble& d = frmclick_do();
    EXPECT_FALSE(d.modo_superpuesto());
    EXPECT_EQ(d.caption().rfind("Double Clicks Chart for REFERENCE CLIENT and ", 0), 0u);
    EXPECT_EQ(d.Label2()->text().toStdString(), "Radix House");
    // Kept as the reference picture for the return to clicks mode at the end of this test.
    const QImage clicks = d.surface().area_image();
    // Written by the openings above. It has to go first, or its absence after supe_Click would
    // prove nothing.
    std::filesystem::remove(carpeta + "salida_cli.d");
    drawing::publica_tipo_carta("NODAL");  // another window's kind does not mirror the own aspects
    d.supe_Click();
    EXPECT_EQ(d.caption().rfind("Double Overlapping House Chart for ", 0), 0u);
    EXPECT_FALSE(existe("salida_cli.d"));
    EXPECT_NE(d.surface().area_image(), clicks);
    d.clicks_Click();
    EXPECT_FALSE(d.modo_superpuesto());
    // Going to the overlapping mode and back gives the same picture to the pixel, so the switch
    // leaves no trace in the shared drawing state.
    EXPECT_EQ(d.surface().area_image(), clicks);
}

TEST_F(VentanaDoble, MissingSecondRecordShowsTheWindowsTextAndDrawsNothing) {
    app::app().cliente_2 = "3";
    // The message is counted from here, so that exactly one is shown on opening whatever came
    // before.
    const size_t antes = dialogos.calls.size();
    muestra("Frmclick_do");
    FrmclickDoble& d = frmclick_do();
    ASSERT_EQ(dialogos.calls.size(), antes + 1);
    // The two windows word this message differently, and the bridge window's text is checked at
    // the end. Joining them into one shared text would break one of the two checks.
    EXPECT_EQ(dialogos.calls.back().text, "It isn't possible doing a Group Analysis with just ONE Client");
    EXPECT_EQ(tinta(d.surface().area_image()), 0);
    const int n = platform::print_state().page_file_number;
    d.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, n);
    muestra("Frmclick_pu");
    EXPECT_EQ(dialogos.calls.back().text, "It is not possible to perform a Group Analysis with just ONE Client");
}

TEST_F(VentanaDoble, PreviewPage) {
    muestra("Frmclick_pu");
    // The page file is numbered one above the counter read before the preview.
    const int n = platform::print_state().page_file_number;
    frmclick_pu().preview_Click();
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    EXPECT_EQ(platform::print_state().page_kind, "U");
}

TEST_F(VentanaDoble, MenuEntriesAndQuit) {
    EXPECT_TRUE(app::ui::ventana_instalada("Frmclick_do"));
    EXPECT_TRUE(app::ui::ventana_instalada("Frmclick_pu"));
    // Quit hides the double clicks window and keeps its mode; it unloads the bridge window.
    muestra("Frmclick_do");
    frmclick_do().supe_Click();
    // The address is kept to show that the second opening brings back the same object, not a new
    // one in the same mode.
    FrmclickDoble* d = &frmclick_do();
    d->ksalir_Click();
    EXPECT_FALSE(d->shown());
    muestra("Frmclick_do");
    EXPECT_EQ(&frmclick_do(), d);
    EXPECT_TRUE(frmclick_do().modo_superpuesto());
    muestra("Frmclick_pu");
    // A QPointer turns null when its object is destroyed, so it can be asked afterwards; a plain
    // pointer would dangle.
    QPointer<FrmclickDoble> p = &frmclick_pu();
    p->ksalir_Click();
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    // processEvents does not deliver deferred deletions when called outside a running event loop,
    // so they are sent by hand. Without this the window would still exist at the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

// Has no expectations: it takes pictures of both windows and their pages for looking at.
TEST_F(VentanaDoble, Capturas) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    principal.resize(1280, 960);
    // Sizes are stored as pixels times 15: 1280 gives 19200 and 900 gives 13500.
    settings::ajustes_perfil().screen_width = 1280 * 15.0;
    app::app().window_height = 900 * 15.0;
    // Lets the window settle for ten event rounds, takes its picture, then opens the preview and
    // takes the page. The window has to be showing already, in the mode that is wanted.
    const auto foto = [&](FrmclickDoble& w, const std::string& nombre) {
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        cap.ventana_en(salida + nombre + ".png");
        w.preview_Click();
        cap.pagina("_pagina");
    };
    muestra("Frmclick_pu");
    foto(frmclick_pu(), "puente");
    muestra("Frmclick_do");
    foto(frmclick_do(), "doble_clicks");
    // Switches the window still open from the picture before, so the third pair shows the
    // overlapping mode.
    frmclick_do().supe_Click();
    foto(frmclick_do(), "doble_superpuesta");
}

} // namespace
} // namespace vt::clicks::ui

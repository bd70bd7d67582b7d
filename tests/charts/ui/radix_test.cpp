/*
 * Exercises the radix window and its local chart counterpart through menus, options, printing,
 * previews and closing. Opening a window draws the wheel and writes the aspect list, and the tests
 * read the result back from the surface, the geometry, the profile and the files in the working
 * folder. Printing and previewing use other surfaces, so the tests also check that a later redraw
 * returns to the window. Dialog answers are queued before the action that asks for them.
 */
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/radix.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/preview_window.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>

namespace vt::charts::ui {
namespace {

class VentanaHuber : public prueba::EntornoUi {
protected:
    // Counts the aspects in the list file that have point 8, 9 or 10 at either end. An aspect
    // between 8 and 9 counts once, and one between 3 and 7 not at all.
    int transpersonales_en_lista() const {
        int n = 0;
        for (const auto& r : drawing::lee_lista(carpeta + "salida.d"))
            if ((r.par.punto_1 >= 8 && r.par.punto_1 <= 10) || (r.par.punto_2 >= 8 && r.par.punto_2 <= 10)) ++n;
        return n;
    }
};

TEST_F(VentanaHuber, RadixTitleAndModeMenus) {
    // The mode and the chart type must be set before opening, since the window settles its menus
    // and labels from them while it opens.
    drawing::aspectos().modo_huber = true;
    drawing::publica_tipo_carta("NATAL");
    instala_ventanas_carta();  // as the program does at start
    abre_radix();
    FrmHuber& w = frm_huber();
    EXPECT_EQ(w.caption(), "RADIX Chart for Reference Client");
    EXPECT_EQ(app::ui::form_activo(), &w);
    EXPECT_TRUE(w.bk37().at(1)->isVisible());
    EXPECT_FALSE(w.bk37().at(2)->isVisible());
    EXPECT_TRUE(w.cuadra()->isVisible());
    EXPECT_TRUE(w.op().at(4)->isVisible());
    EXPECT_FALSE(w.Picture1()->isHidden());
    EXPECT_TRUE(w.aspe()->isEnabled());
    EXPECT_EQ(w.laborbe()->text().toStdString(), "Orbs = HUBER");

    // The same window is opened a second time in the other mode, so the items shown for the first
    // mode must now be hidden again.
    drawing::aspectos().modo_huber = false;
    abre_radix();
    EXPECT_TRUE(w.bk37().at(3)->isVisible());
    EXPECT_FALSE(w.cuadra()->isVisible());
    EXPECT_FALSE(w.estru()->isVisible());
    EXPECT_FALSE(w.op().at(4)->isVisible());
    EXPECT_TRUE(w.Picture1()->isHidden());
}

// A technique chart (or the local chart) written while the radix window
// stood behind does not come back under the radix caption: the window
// shows the radix again and puts it back as the chart record.
TEST_F(VentanaHuber, ComingBackItShowsTheRadixNotTheRecordWrittenSince) {
    data::peticion().tecnica = data::MenuTecnica::Solar;
    abre_radix();
    EXPECT_EQ(frm_huber().caption(), "RADIX Chart for Reference Client");
    // Overwrites the chart record behind the window's back, as another chart window would, before
    // the window is activated again.
    escribe("datos.tmp", {registro("Reference Client", "SOLAR RETURN 1990")});
    frm_huber().Form_Activate();
    EXPECT_EQ(frm_huber().caption(), "RADIX Chart for Reference Client");
    // The file must hold the natal record and nothing else, so an activation that appended to it
    // would fail.
    EXPECT_EQ(text::read_lines(carpeta + "datos.tmp"), std::vector<std::string>{natal});
    EXPECT_EQ(drawing::carta().encabezado_carta.find("SOLAR RETURN"), std::string::npos);
}

TEST_F(VentanaHuber, LocalCaptionEndsWithThePlace) {
    drawing::publica_tipo_carta("LOCAL");
    // The place has to be set before the window opens, as the caption is built with it.
    app::app().lugar_actual = "Bern";
    abre_local();
    const std::string t = frm_local().caption();
    EXPECT_EQ(t, "LOCAL Chart for Reference Client - Relocated on Bern");
}

TEST_F(VentanaHuber, WheelFrameOfTheWindow) {
    abre_radix();
    FrmHuber& w = frm_huber();
    const Area a = area_rueda(w.surface());
    // For an area 785 wide the centre lies 500 from its left edge and the radius is 215.875. For a
    // height of 615 the centre lies 300 down.
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, a.x0 + a.ancho / 1.57);
    EXPECT_DOUBLE_EQ(w.geometria().centro_y, a.alto / 2.05);
    EXPECT_DOUBLE_EQ(w.geometria().radio_carta, 0.55 * a.ancho / 2);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

TEST_F(VentanaHuber, TranspersonalSwitchTakesTheirLinesOff) {
    abre_radix();
    FrmHuber& w = frm_huber();
    const int con = tinta(w.surface().area_image());
    // Without such an aspect in the list the switch would have nothing to remove, and the ink
    // comparison below would say nothing about it.
    ASSERT_GT(transpersonales_en_lista(), 0);
    w.op_Click(1);
    EXPECT_FALSE(w.op().checked(1));
    EXPECT_FALSE(settings::ajustes_perfil().asp_transpersonales);
    EXPECT_LT(tinta(w.surface().area_image()), con);
    w.op_Click(1);
    EXPECT_TRUE(settings::ajustes_perfil().asp_transpersonales);
    // Switching back must restore the same amount of ink, so the lines return and nothing is drawn
    // twice.
    EXPECT_EQ(tinta(w.surface().area_image()), con);
}

TEST_F(VentanaHuber, ShowDataHidesTheFrameWithoutRedrawing) {
    abre_radix();
    FrmHuber& w = frm_huber();
    const QImage antes = w.surface().area_image();
    w.op_Click(3);
    EXPECT_TRUE(w.Frame1()->isHidden());
    EXPECT_EQ(settings::ajustes_perfil().opciones_dibujo[7], 0);
    // Hiding the data frame concerns a widget beside the wheel, so the surface must keep the very
    // same pixels.
    EXPECT_EQ(w.surface().area_image(), antes);
}

TEST_F(VentanaHuber, PrinterPromptsWithTheLayoutAndCancelPrintsNothing) {
    abre_radix();
    // The answers are used in order: Cancel goes to the portrait prompt and OK to the landscape
    // one.
    dialogos.answers = {platform::Answer::Cancel, platform::Answer::Ok};
    frm_huber().print_Click(1);
    ASSERT_EQ(dialogos.calls.size(), 1u);
    // The dialog text is held in code page 1252 while the device name comes as UTF-8, so the name
    // is converted before the two are compared.
    const std::string dispositivo = text::utf8_to_cp1252(platform::ui::printer_surface().device_name());
    EXPECT_EQ(dialogos.calls[0].text, "Printing Portrait in \r" + dispositivo);
    frm_huber().print_Click(2);
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[1].text, "Printing Landscape in \r" + dispositivo);
    EXPECT_EQ(platform::print_state().destino, platform::Destino::impresora);
    EXPECT_TRUE(std::filesystem::exists(platform::ui::printer_surface().pdf_file()));
}

TEST_F(VentanaHuber, PreviewPagesOpenAndPrintBack) {
    abre_radix();
    FrmHuber& w = frm_huber();
    // The two previews number their files from here: with n at 7 the portrait page is tmp_8.bmp
    // and the landscape page tmp_9.bmp.
    const int n = platform::print_state().page_file_number;
    w.preview_Click(1);
    platform::ui::preview_canvas().area_image().save(QString::fromStdString(carpeta + "vt_pagina_radix_vertical.png"));
    EXPECT_EQ(platform::print_state().page_kind, "V");
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    EXPECT_TRUE(platform::ui::preview_window().shown());
    // One answer is queued, and the first print from the preview takes it. The prompt after the
    // landscape preview finds the queue used up.
    dialogos.answers = {platform::Answer::Cancel};
    // Printing from the preview repeats the layout of the page last previewed, which is why the
    // prompt says Portrait here and Landscape further down.
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text.rfind("Printing Portrait in ", 0), 0u);

    EXPECT_FALSE(std::filesystem::exists(platform::ui::printer_surface().pdf_file()));  // cancelled
    w.preview_Click(2);
    platform::ui::preview_canvas().area_image().save(QString::fromStdString(carpeta + "vt_pagina_radix_apaisada.png"));
    EXPECT_EQ(platform::print_state().page_kind, "H");
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 2) + ".bmp"));
    platform::print_from_preview(app::ui::cliente_previa());    // answered OK
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[1].text.rfind("Printing Landscape in ", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(platform::ui::printer_surface().pdf_file()));
}

TEST_F(VentanaHuber, RedrawAfterAPageLandsInTheWindow) {
    abre_radix();
    FrmHuber& w = frm_huber();
    // The area is measured before the preview, so the figures expected below are the window's own.
    const Area a = area_rueda(w.surface());
    w.preview_Click(2);
    w.show_window();
    // This click is what forces the redraw. If the preview page were still the drawing target, the
    // centre and radius would be those of the page.
    w.op_Click(2);
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, a.x0 + a.ancho / 1.57);
    EXPECT_DOUBLE_EQ(w.geometria().radio_carta, 0.55 * a.ancho / 2);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

TEST_F(VentanaHuber, QuitKeepsTheOptionsAndTheCloseBoxStartsAfresh) {
    abre_radix();
    frm_huber().op_Click(1);
    frm_huber().salir_Click();
    EXPECT_FALSE(frm_huber().shown());
    abre_radix();
    // Quitting hides the window without destroying it, so the option keeps the state it was left
    // in.
    EXPECT_FALSE(frm_huber().op().checked(1));

    frm_huber().frame()->close();
    // A deferred deletion waits for the event loop, which does not run here, so it is carried out
    // by hand. References to the old window are invalid from this point, and the test calls
    // frm_huber() again to get the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app::ui::destino_registrado(), nullptr);  // nothing left pointing at the old window
    abre_radix();
    // A window made anew starts with the option ticked, and the profile follows it, although it
    // was switched off before the close.
    EXPECT_TRUE(frm_huber().op().checked(1));
    EXPECT_TRUE(settings::ajustes_perfil().asp_transpersonales);
}

TEST_F(VentanaHuber, ScreenshotOfTheRadixWindow) {
    drawing::aspectos().modo_huber = true;
    settings::ajustes_perfil().opciones_dibujo[8] = 1;
    abre_radix();
    principal.grab().save(QString::fromStdString(carpeta + "vt_ventana_radix.png"));
    EXPECT_TRUE(test::rueda_dibujada(frm_huber().surface(), frm_huber().geometria()));
}

} // namespace
} // namespace vt::charts::ui

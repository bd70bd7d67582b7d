/*
 * Tests the windows that show two or three wheels of one client side by side. The fixture puts the
 * horizontal fractions into the application state and opens a window, which must take them over,
 * because the next window opened overwrites the same three values. The tests then follow captions,
 * labels, options, previews and printing, and compare surface images to tell a redraw from an
 * unchanged picture. Profile and aspect settings are shared between the windows, so several tests
 * check what one of them leaves behind for the others.
 */
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/disposicion.hpp"

#include "charts/ui/presentaciones.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace vt::charts::ui {
namespace {

class VentanaPresentacion : public prueba::EntornoUi {
protected:
    // The fractions have to be stored before abre_presentacion runs. The third defaults to 0 for
    // the windows with two wheels, which also clears a value left by the window with three.
    void abre(FrmPresentacion& w, double p1, double p2, double p3 = 0) {
        auto& e = app::app();
        e.prop_carta1 = p1;
        e.prop_carta2 = p2;
        e.prop_carta3 = p3;
        abre_presentacion(w);
    }
    void abre_todas() {
        abre(frm_hu_no(), 0.745, 0.248);
        abre(frm_hu_ca(), 0.248, 0.745);
        abre(frm_ca_no(), 0.745, 0.248);
        abre(fr_hu_ca_no(), 0.79, 0.21, 0.5);
    }
};

TEST_F(VentanaPresentacion, CaptionsLabelsAndEachWheelUnderItsLabel) {
    struct Caso {
        FrmPresentacion* w;
        double p1, p2, p3;
        const char* caption;
    } casos[] = {
        {&frm_hu_no(), 0.745, 0.248, 0, "Radix Chart and Nodal Chart for Reference Client"},
        {&frm_hu_ca(), 0.248, 0.745, 0, "Radix Chart and House Chart for Reference Client"},
        {&frm_ca_no(), 0.745, 0.248, 0, "House Chart and Nodal Chart for Reference Client"},
        {&fr_hu_ca_no(), 0.79, 0.21, 0.5, "Radix Chart, Nodal Chart and House Chart for Reference Client"},
    };
    // Every opening order: each window keeps the fractions it was opened with.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        // The second round runs backwards, 3, 2, 1, 0, so a window that took its fractions from
        // whichever one was opened before it would fail in one of the rounds.
        for (int k = 0; k < 4; ++k) {
            const Caso& c = casos[vuelta == 0 ? k : 3 - k];
            abre(*c.w, c.p1, c.p2, c.p3);
            SCOPED_TRACE(c.caption);
            EXPECT_EQ(c.w->caption(), c.caption);
            EXPECT_TRUE(c.w->cargada());
            EXPECT_EQ(c.w->Label10()->isVisible(), true);
            const Presentacion& p = c.w->presentacion();
            for (int i = 0; i < p.n; ++i) {
                QLabel* l = c.w->rotulo(i);
                EXPECT_EQ(l->text().toStdString(), p.miembros[i].rotulo);
                const drawing::GeometriaCarta& g = c.w->geometria(i);
                // The middle of the label may be off the wheel's centre line by less than one
                // chart radius: with a centre at 600 and a radius of 150 it must fall between 450
                // and 750.
                EXPECT_LT(std::fabs(l->x() + l->width() / 2.0 - g.centro_x), g.radio_carta);
                if (!p.triple) {
                    EXPECT_LT(l->y(), g.centro_y - g.radio_carta);  // over it
                }
            }
        }
        // Another window's command leaves other fractions behind.
        app::app().prop_carta1 = 0.1;
        // The values 0.1 and 0.9 belong to none of the cases, so a window that kept reading the
        // shared state after opening would show up as misplaced.
        app::app().prop_carta2 = 0.9;
    }
    // Wheels as the fractions say, in the window's 4:3 area.
    FrmPresentacion& w = frm_hu_no();
    // The window is opened again because the loop has just left foreign fractions in the
    // application state.
    abre(w, 0.745, 0.248);
    const Area a = area_rueda(w.surface());
    // In an area 800 wide the first wheel is centred 596 from the left edge of the area and the
    // second 198.4, so the first one stands at the right.
    EXPECT_NEAR(w.geometria(0).centro_x, a.x0 + 0.745 * a.ancho, 1e-9);
    EXPECT_NEAR(w.geometria(1).centro_x, a.x0 + 0.248 * a.ancho, 1e-9);
    EXPECT_NEAR(w.geometria(0).centro_y, a.alto / 1.9, 1e-9);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "NODAL");
}

TEST_F(VentanaPresentacion, KeepsItsOwnHuberModeAndLeavesTheSharedOne) {
    auto& a = drawing::aspectos();
    // Both starting values are tried, since a window that simply set the shared flag to a fixed
    // value would pass with one of them.
    a.modo_huber = false;
    abre(fr_hu_ca_no(), 0.79, 0.21, 0.5);
    EXPECT_FALSE(a.modo_huber);
    EXPECT_EQ(a.num_puntos, 11);
    a.modo_huber = true;
    abre(frm_ca_no(), 0.745, 0.248);
    EXPECT_TRUE(a.modo_huber);
}

TEST_F(VentanaPresentacion, ShowYearsFollowsTheProfileAndTickingStoresIt) {
    auto& aj = settings::ajustes_perfil();
    aj.opciones_dibujo[8] = 0;
    FrmPresentacion& w = frm_hu_ca();
    abre(w, 0.248, 0.745);
    EXPECT_FALSE(w.op().checked(3));
    // This image without the year ring is the reference for the rest of the test: undoing an
    // option must bring back exactly these pixels.
    const QImage sin = w.surface().area_image();
    w.op_Click(3);
    EXPECT_TRUE(w.op().checked(3));
    EXPECT_EQ(aj.opciones_dibujo[8], 1);
    EXPECT_GT(tinta(w.surface().area_image()), tinta(sin));
    abre(frm_ca_no(), 0.745, 0.248);
    // The other window was opened after the tick was stored, so it takes the new value from the
    // profile.
    EXPECT_TRUE(frm_ca_no().op().checked(3));
    w.op_Click(3);
    EXPECT_EQ(aj.opciones_dibujo[8], 0);
    EXPECT_EQ(w.surface().area_image(), sin);
    // The aspect switches redraw both wheels, each under its own kind.
    w.op_Click(2);
    EXPECT_FALSE(aj.asp_nodo_lunar);
    EXPECT_NE(w.surface().area_image(), sin);
    w.op_Click(2);
    EXPECT_EQ(w.surface().area_image(), sin);
    EXPECT_EQ(aj.opciones_dibujo[8], 0);  // only Show Years writes it
}

TEST_F(VentanaPresentacion, PreviewPrinterAndCancel) {
    FrmPresentacion& w = frm_hu_no();
    abre(w, 0.745, 0.248);
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_kind, "U");
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    dialogos.answers = {platform::Answer::Cancel};
    // The count is taken after the preview, so the assertion measures only the prompt that
    // printing raises.
    const size_t antes = dialogos.calls.size();
    w.print_Click();
    ASSERT_EQ(dialogos.calls.size(), antes + 1);
    EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
    EXPECT_EQ(platform::print_state().destino, platform::Destino::impresora);
}

TEST_F(VentanaPresentacion, WithoutItsChartAMessageAndNothingDrawn) {
    // The chart record has to be gone before the window opens, because opening is what loads it
    // and sets cargada.
    std::filesystem::remove(carpeta + "datos.tmp");
    FrmPresentacion& w = fr_hu_ca_no();
    abre(w, 0.79, 0.21, 0.5);
    EXPECT_FALSE(w.cargada());
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text, "There is no chart to show: calculate the client's chart first");
    EXPECT_EQ(tinta(w.surface().area_image()), 0);
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    // With no chart loaded the preview must not even use up a page number, so the file that would
    // come next is absent too.
    EXPECT_EQ(platform::print_state().page_file_number, n);
    EXPECT_FALSE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
}

// Makes pictures for looking at and asserts nothing itself: four windows at two sizes, each with
// its preview page.
TEST_F(VentanaPresentacion, Capturas) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    settings::ajustes_perfil().opciones_dibujo[8] = 1;
    for (const auto& [ancho, alto, nombre] : {std::tuple{1280, 960, "4x3"}, std::tuple{1600, 900, "16x9"}}) {
        principal.resize(ancho, alto);
        // The stored sizes follow the resized main window at 15 units a pixel: 1280 by 960 gives a
        // width of 19200 and, after taking off 60 pixels, a height of 13500.
        settings::ajustes_perfil().screen_width = ancho * 15.0;
        app::app().window_height = (alto - 60) * 15.0;
        FrmPresentacion* ws[] = {&frm_hu_no(), &frm_hu_ca(), &frm_ca_no(), &fr_hu_ca_no()};
        const double p[4][3] = {{0.745, 0.248, 0}, {0.248, 0.745, 0}, {0.745, 0.248, 0}, {0.79, 0.21, 0.5}};
        for (int i = 0; i < 4; ++i) {
            abre(*ws[i], p[i][0], p[i][1], p[i][2]);
            // Lets pending layout and paint events run before the picture is taken.
            for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
            const std::string base = salida + ws[i]->presentacion().nombre + "_" + nombre;
            cap.ventana_en(base + ".png");
            ws[i]->preview_Click();
            cap.pagina("_pagina");
        }
    }
}

} // namespace
} // namespace vt::charts::ui

/*
 * Drives the pocket chart window the way a user does: open it, click its options, preview a page,
 * print and quit. The fixture sets the global drawing state first, then the tests compare images
 * and ink counts of the window surface, the numbered preview files and the scripted dialog
 * answers. The window and its option ticks outlive a single test, so a test that clicks an option
 * clicks it again before it ends.
 */
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/pocket.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::charts::ui {
namespace {

class VentanaPocket : public prueba::EntornoUi {
protected:
    // The base set-up has to run first. The Huber mode and chart type follow because the tests
    // read them through shared state when they open the window.
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = true;
        drawing::publica_tipo_carta("NATAL");
        pocket().ventana_datos = nullptr;
    }
};

TEST_F(VentanaPocket, DrawsEveryBodyOfThePage) {
    settings::ajustes_orbes().tabla_cuerpos[16][0] = 1;  // the Ascendant, beyond the Huber points
    settings::ajustes_perfil().opciones_dibujo[8] = 1;
    abre_bolsillo();
    Pocket& w = pocket();
    EXPECT_EQ(bolsillo().n_puntos, 19);
    EXPECT_EQ(drawing::aspectos().num_puntos, 11);  // the aspect search keeps to the Huber points
    EXPECT_GT(drawing::carta().lugares_glifos.radio[16], 0);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "RADIX");
    EXPECT_EQ(app::ui::form_activo(), &w);
    EXPECT_EQ(principal.windowTitle().toStdString().rfind("Vantorell 6.97E - ", 0), 0u);
    EXPECT_DOUBLE_EQ(w.geometria().centro_y, w.surface().scale_height() / 2.04);
    principal.grab().save(QString::fromStdString(carpeta + "vt_ventana_pocket.png"));
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

// Each option changes the pocket page only: the profile's aspect and year
// settings, which the other windows draw with, stay as they were, also after
// a preview.
TEST_F(VentanaPocket, ItsOptionsChangeItsOwnPageOnly) {
    auto& a = settings::ajustes_perfil();
    a.opciones_dibujo[8] = 0;
    a.asp_transpersonales = true;
    a.asp_nodo_lunar = true;
    drawing::carta().muestra_anios = false;
    abre_bolsillo();
    Pocket& w = pocket();
    // The first click in the loop must switch option 3 on, since the ink comparison after the loop
    // counts on the ring being drawn by then.
    if (w.op().checked(3)) w.op_Click(3);  // left on by an earlier test
    for (int indice : {3, 1, 2}) {
        SCOPED_TRACE(indice);
        const QImage antes = w.surface().area_image();
        const bool marcada = w.op().checked(indice);
        w.op_Click(indice);
        EXPECT_NE(w.op().checked(indice), marcada);
        EXPECT_NE(w.surface().area_image(), antes) << "the page did not change";
        w.preview_Click();
        EXPECT_EQ(a.opciones_dibujo[8], 0);
        EXPECT_TRUE(a.asp_transpersonales);
        EXPECT_TRUE(a.asp_nodo_lunar);
        EXPECT_FALSE(drawing::carta().muestra_anios);
    }
    // The year ring drawn adds ink; taken off again, the page is as before.
    const int con = tinta(w.surface().area_image());
    w.op_Click(3);
    EXPECT_LT(tinta(w.surface().area_image()), con);
    // A second click undoes the one made in the loop, so options 1 and 2 go back to the state they
    // had when the test began.
    w.op_Click(1);
    w.op_Click(2);
}

TEST_F(VentanaPocket, PreviewThenRedrawStaysInTheWindow) {
    abre_bolsillo();
    Pocket& w = pocket();
    const double W = area_rueda(w.surface(), false).ancho;  // the card's area, at the left
    // Page files are numbered on from this value: with n at 4, the two previews below must leave
    // tmp_5.bmp and tmp_6.bmp.
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    platform::ui::preview_canvas().area_image().save(QString::fromStdString(carpeta + "vt_pagina_pocket.png"));
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 2) + ".bmp"));
    EXPECT_EQ(platform::print_state().page_kind, "U");
    w.show_window();
    w.op_Click(1);
    // The geometry must be the window's again and not the page's: for a card area 800 wide the
    // centre lies at 168.
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, 0.21 * W);
    EXPECT_FALSE(w.op().checked(1));
    w.op_Click(1);

    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text.rfind("Printing in \r", 0), 0u);
}

TEST_F(VentanaPocket, QuitHidesAndKeepsTheOptions) {
    abre_bolsillo();
    pocket().op_Click(2);
    pocket().salir_Click();
    EXPECT_FALSE(pocket().shown());
    EXPECT_EQ(principal.windowTitle().toStdString(), "Vantorell 6.97E");
    abre_bolsillo();
    // The tick taken off before quitting survives the reopening, while the profile's own setting
    // stays on.
    EXPECT_FALSE(pocket().op().checked(2));
    EXPECT_TRUE(settings::ajustes_perfil().asp_nodo_lunar);
    pocket().op_Click(2);
}

} // namespace
} // namespace vt::charts::ui

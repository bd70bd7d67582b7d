// The house and nodal chart windows on the reference chart: captions, chart
// kinds, the options, panels and pages, and the nodal balance entry.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/casas_nodal.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>

namespace vt::charts::ui {
namespace {

// Opens the house and nodal windows by form name and checks what they leave in the shared chart,
// profile and print state. Both are the same window type, so the later tests run one body over the
// two of them. SetUp installs the windows before they can be shown by name and turns Huber mode
// on; a test that needs it off must change it before opening the window, which reads it while
// drawing.
class VentanasDerivadas : public prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        instala_ventanas_carta();
        drawing::aspectos().modo_huber = true;
    }
};

TEST_F(VentanasDerivadas, HouseChartKindCaptionAndArrays) {
    app::ui::muestra_ventana("frmCasas");
    FrmDerivada& w = frm_casas();
    EXPECT_EQ(w.caption(), "House Chart for Reference Client");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "HOUSE");
    // The house chart has equal houses from 0 degrees: cusp 1 is 0, cusp 4 is 90 and cusp 12 is
    // 330.
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(drawing::carta().cuspides[h], 30.0 * (h - 1));
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
    EXPECT_TRUE(w.aspe()->isEnabled());  // the aspect grid is installed
}

TEST_F(VentanasDerivadas, NodalChartKindCaptionAndBalanceEntry) {
    app::ui::muestra_ventana("frmNodal");
    FrmDerivada& w = frm_nodal();
    EXPECT_EQ(w.caption(), "Nodal Chart for Reference Client");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "NODAL");
    ASSERT_TRUE(w.bk37());
    EXPECT_FALSE(w.bk37()->at(2)->isVisible());
    // The first nodal cusp lies on the radix longitude of body 11, the node.
    EXPECT_DOUBLE_EQ(drawing::carta().cuspides[1], drawing::carta().cuerpo_radix(11));
}

TEST_F(VentanasDerivadas, HuberModeOffProjectsEveryPoint) {
    drawing::aspectos().modo_huber = false;
    app::ui::muestra_ventana("frmNodal");
    EXPECT_EQ(drawing::aspectos().num_puntos, settings::ajustes_orbes().n_cuerpos);
    // The count starts at 12 because Huber mode stops at eleven points; the higher ones must now
    // be filled too, with their radix longitudes unchanged.
    for (int i = 12; i <= settings::ajustes_orbes().n_cuerpos; ++i)
        EXPECT_EQ(drawing::carta().pos_planetas[i], drawing::carta().cuerpo_radix(i));
}

TEST_F(VentanasDerivadas, OptionsWriteTheProfileAndYears) {
    app::ui::muestra_ventana("frmCasas");
    FrmDerivada& w = frm_casas();
    // The menu index is not the slot it writes: entry 4 sets slot 8 and entry 3, below, clears
    // slot 7.
    w.op_Click(4);
    EXPECT_EQ(settings::ajustes_perfil().opciones_dibujo[8], 1);
    EXPECT_TRUE(drawing::carta().muestra_anios);
    w.op_Click(3);
    EXPECT_EQ(settings::ajustes_perfil().opciones_dibujo[7], 0);
    EXPECT_TRUE(w.Frame1()->isHidden());
}

TEST_F(VentanasDerivadas, PagesPromptsAndPreviews) {
    for (bool nodal : {false, true}) {
        app::ui::muestra_ventana(nodal ? "frmNodal" : "frmCasas");
        FrmDerivada& w = nodal ? frm_nodal() : frm_casas();
        // The page counter keeps running across previews and windows, so file names are checked
        // relative to its value here: from 4, the two previews write tmp_5.bmp and tmp_6.bmp.
        const int n = platform::print_state().page_file_number;
        w.preview_Click(1);
        w.preview_Click(2);
        EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
        EXPECT_TRUE(existe("tmp_" + std::to_string(n + 2) + ".bmp"));
        EXPECT_EQ(platform::print_state().page_kind, "H");
        // Earlier prompts are dropped so that the count below covers the print command alone; the
        // queued Cancel then answers its prompt.
        dialogos.calls.clear();
        dialogos.answers = {platform::Answer::Cancel};
        w.print_Click(1);
        ASSERT_EQ(dialogos.calls.size(), 1u);
        // Finding the text at position 0 makes this a test of the prompt's beginning, whatever
        // follows it.
        EXPECT_EQ(dialogos.calls[0].text.rfind("Printing Portrait in \r", 0), 0u);
        // The destination is the printer even though the prompt was cancelled.
        EXPECT_EQ(platform::print_state().destino, platform::Destino::impresora);
        // The window's own frame is back after the pages.
        const Area a = area_rueda(w.surface());
        EXPECT_DOUBLE_EQ(w.geometria().centro_x, a.x0 + a.ancho / 1.57);
    }
}

} // namespace
} // namespace vt::charts::ui

namespace vt::charts::ui {
namespace {

// Pictures for a person to look at; only when VT_CAPTURAS names a folder.
TEST_F(VentanasDerivadas, Capturas) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    settings::ajustes_perfil().opciones_dibujo[8] = 1;
    principal.resize(1280, 800);
    for (bool nodal : {false, true}) {
        const std::string nombre = nodal ? "nodal" : "casas";
        app::ui::muestra_ventana(nodal ? "frmNodal" : "frmCasas");
        FrmDerivada& w = nodal ? frm_nodal() : frm_casas();
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        cap.ventana("_ventana");
        for (int i : {1, 2}) {
            // Index 1 gives the portrait page and 2 the landscape one, and each must be drawn
            // before it is saved.
            w.preview_Click(i);
            cap.pagina_en(salida + nombre + (i == 1 ? "_vertical.png" : "_apaisada.png"));
        }
    }
}

} // namespace
} // namespace vt::charts::ui

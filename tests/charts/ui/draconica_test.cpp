/*
 * Tests the draconic chart window, whose wheel counts positions from the node. The tests open it
 * with abre_draconica and check its wheel, option boxes, profile settings and preview page. A
 * click on an option is stored in the shared profile, so it outlives the next opening, and a
 * second click must bring back the same pixels. The last test also opens the radix window, to
 * measure the data panels of both at several screen sizes.
 */
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/draconica.hpp"
#include "charts/ui/radix.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <string>
#include <utility>

namespace vt::charts::ui {
namespace {

class VentanaDraco : public prueba::EntornoUi {};

TEST_F(VentanaDraco, DrawsTheChartFromItsNode) {
    drawing::aspectos().modo_huber = false;
    abre_draconica();
    FrmDraco& w = frm_draco();
    EXPECT_EQ(w.caption(), "Draconic Chart for Reference Client");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "DRACONIC");
    const auto& c = drawing::carta();
    EXPECT_DOUBLE_EQ(c.pos_planetas[11], 0);
    // cuerpo_radix still gives the unshifted position. Adding 360 before fmod keeps the result
    // from going negative: a body at 10 with the node at 350 gives 20, one at 300 with the node at
    // 100 gives 560, then 200.
    const double nodo = c.cuerpo_radix(11);
    EXPECT_NEAR(c.pos_planetas[1], std::fmod(c.cuerpo_radix(1) - nodo + 360, 360), 1e-9);
    const Area a = area_rueda(w.surface());
    // In an area 1000 wide the centre is x0 + 625 and the radius 285, so the wheel spans 340 to
    // 910 from x0.
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, a.x0 + a.ancho / 1.6);
    EXPECT_DOUBLE_EQ(w.geometria().centro_y, a.alto / 2.05);
    EXPECT_DOUBLE_EQ(w.geometria().radio_carta, 0.57 * a.ancho / 2);
    EXPECT_TRUE(w.Picture1()->isHidden());
    principal.grab().save(QString::fromStdString(carpeta + "vt_ventana_draconica.png"));
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

TEST_F(VentanaDraco, OptionsRedrawTheDraconicWheelAndShowDataOnlyHides) {
    abre_draconica();
    FrmDraco& w = frm_draco();
    const QImage con = w.surface().area_image();
    w.op_Click(1);
    EXPECT_FALSE(w.op().checked(1));
    EXPECT_FALSE(settings::ajustes_perfil().asp_transpersonales);
    // Strictly less ink, so the reference chart must show at least one aspect that this option
    // removes.
    EXPECT_LT(tinta(w.surface().area_image()), tinta(con));
    w.op_Click(1);
    EXPECT_TRUE(settings::ajustes_perfil().asp_transpersonales);
    EXPECT_EQ(w.surface().area_image(), con);  // still measured from the node
    w.op_Click(2);
    EXPECT_FALSE(settings::ajustes_perfil().asp_nodo_lunar);
    // Puts the option back, so that the image comparison after the data switch starts from the
    // same wheel.
    w.op_Click(2);
    w.op_Click(3);
    EXPECT_TRUE(w.Frame1()->isHidden());
    EXPECT_EQ(settings::ajustes_perfil().opciones_dibujo[7], 0);
    EXPECT_EQ(w.surface().area_image(), con);
    // The next activation follows the profile's option.
    abre_draconica();
    EXPECT_FALSE(w.op().checked(3));
    EXPECT_TRUE(w.Frame1()->isHidden());
}

TEST_F(VentanaDraco, OneLandscapePagePrintsBackWithoutIndex) {
    abre_draconica();
    FrmDraco& w = frm_draco();
    const QImage antes = w.surface().area_image();
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_kind, "U");
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    // Its next redraws stand in its own frame, not the page's.
    w.op_Click(1);
    w.op_Click(1);
    EXPECT_TRUE(w.surface().area_image() == antes);
    // The scripted answer must be in place before the dialog opens. Cancelling still returns true,
    // and rfind from position 0 can match only at the start, so the text is tested for a prefix.
    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text.rfind("Printing in \r", 0), 0u);
}

// Every row the panel's boxes write lies inside its box, and every box inside
// the panel's view without scrolling, on the screens counsellors use; the
// panel stays inside the window.
TEST_F(VentanaDraco, DataPanelShowsEveryRowAtCommonScreenSizes) {
    drawing::aspectos().modo_huber = false;
    struct Caso {
        const char* nombre;
        void (*abre)();
        VentanaCarta& (*ventana)();
    };
    // Lambdas wrap the accessors because a pointer to a function returning a derived reference
    // does not convert to one returning VentanaCarta&.
    const Caso casos[] = {
        {"draconic", abre_draconica, [] () -> VentanaCarta& { return frm_draco(); }},
        {"radix", abre_radix, [] () -> VentanaCarta& { return frm_huber(); }},
    };
    for (const auto& [ancho, alto] : {std::pair{1024, 768}, {1280, 800}, {1366, 768}, {1600, 1000}, {1920, 1080}}) {
        principal.resize(ancho, alto);
        // Sizes are stored at 15 units a pixel, before opening: 1024 by 768 gives 15360 wide and
        // (768 - 60) * 15 = 10620 high.
        settings::ajustes_perfil().screen_width = float(ancho * 15);
        app::app().window_height = (alto - 60) * 15;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(ancho) + "x" + std::to_string(alto));
            c.abre();
            VentanaCarta& w = c.ventana();
            // Layout events can post further ones, so several rounds run before anything is
            // measured.
            for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
            auto* marco = qobject_cast<QScrollArea*>(w.Frame1());
            ASSERT_NE(marco, nullptr);
            const QRect vista = marco->viewport()->rect();
            for (platform::ui::SurfaceWidget* caja : {w.picPos(), w.piccas()}) {
                auto& s = caja->surface();
                // A row starting at the pen must still fit: in a box 200 high with text 12 high,
                // current_y may be 188 at most.
                EXPECT_LE(s.current_y() + s.text_height(), s.scale_height()) << "last row cut inside its box";
                const QRect r = caja->geometry();
                EXPECT_TRUE(vista.contains(QRect(r.topLeft(), r.size()))) << "box out of the panel's view";
            }
            EXPECT_FALSE(marco->verticalScrollBar()->isVisible());
            EXPECT_FALSE(marco->horizontalScrollBar()->isVisible());
            EXPECT_LE(marco->geometry().bottom(), w.surface().scale_height());
        }
    }
}

} // namespace
} // namespace vt::charts::ui

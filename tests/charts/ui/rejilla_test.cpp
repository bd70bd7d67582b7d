/*
 * Tests the aspect grid of a single chart and the comparative grid of two charts. The single grid
 * is opened from a wheel window's menu or shown directly, and takes its title from the chart type
 * published last. The comparative grid needs its contact file and both captions written
 * beforehand. Recorded strokes show that text reached the grid surface, and a substitute printer
 * lets two printed pages be compared. Pictures are saved when the capture folder is given in the
 * environment.
 */
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/draconica.hpp"
#include "charts/ui/radix.hpp"
#include "charts/ui/rejilla.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_orbes.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace vt::charts::ui {
namespace {

class VentanaRejillas : public prueba::EntornoUi {
protected:
    // The windows must be installed before a test triggers the grid from a menu.
    void SetUp() override {
        EntornoUi::SetUp();
        instala_ventanas_carta();
        drawing::publica_tipo_carta("RADIX");
    }
    // Does nothing unless VT_CAPTURAS is set. A widget with a parent is captured through that
    // parent, so the picture includes the frame around it.
    static void guarda(QWidget* w, const char* nombre) {
        if (const char* dir = std::getenv("VT_CAPTURAS")) {
            QWidget* marco = w->parentWidget() ? w->parentWidget() : w;
            marco->grab().save(QString::fromStdString(std::string(dir) + "/" + nombre));
        }
    }
    // Saves a copy of the page bitmap with the current page number. It therefore has to be called
    // right after the preview it is meant for, since the next preview moves the number on.
    void guarda_previa(const char* nombre) {
        if (const char* dir = std::getenv("VT_CAPTURAS"))
            QImage(QString::fromStdString(platform::page_file_name(carpeta, platform::print_state().page_file_number)))
                .save(QString::fromStdString(std::string(dir) + "/" + nombre));
    }
};

TEST_F(VentanaRejillas, OpenedFromTheRadixWindow) {
    drawing::aspectos().modo_huber = true;
    abre_radix();
    QCoreApplication::processEvents();
    // The listener has to exist before the menu is triggered, otherwise the strokes of the grid's
    // first drawing would be missed.
    test::EscuchaDibujo dibujo;
    FrmHuber& huber = frm_huber();
    ASSERT_TRUE(huber.aspe()->isEnabled());
    huber.aspe()->trigger();
    QCoreApplication::processEvents();
    frmAspecto& w = frm_aspecto();
    EXPECT_EQ(w.caption(), "Aspect Grid for RADIX Chart of Reference Client");
    EXPECT_EQ(w.laborbe()->text().toStdString(), "Orbs = HUBER");
    EXPECT_EQ(w.Label2()->text().toStdString(), "RADIX /  TROPIC  ");
    EXPECT_TRUE(w.HScroll1()->isHidden());  // at most 11 points in the Huber mode
    EXPECT_EQ(w.Pic_ex1()->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Pic_in2()->surface(), 10));
    const auto& r = w.recuento();
    // The three colour counts are summed because the test needs some aspect in the grid, whatever
    // its colour.
    EXPECT_GT(r.verde + r.rojo + r.azul, 0);
    guarda(&w, "rejilla-radix.png");

    w.preview_Click(0);
    EXPECT_EQ(platform::print_state().page_kind, "U");
    const int primera = platform::print_state().page_file_number;
    guarda_previa("rejilla-radix-previa.png");
    w.preview_Click(0);
    // A repeated preview makes a new page and does not reuse the last: after page 5 comes page 6.
    EXPECT_EQ(platform::print_state().page_file_number, primera + 1);
    // Print from the preview asks again; Cancel prints nothing.
    dialogos.answers = {platform::Answer::Cancel};
    const size_t antes = dialogos.calls.size();
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    ASSERT_EQ(dialogos.calls.size(), antes + 1);
    EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
}

TEST_F(VentanaRejillas, ScrollBarsBeyondThirteenPoints) {
    drawing::aspectos().modo_huber = false;
    auto& a = settings::ajustes_orbes();
    // Switches on points 1 to 15, enough to outgrow the grid's visible area whatever the settings
    // held before.
    for (int b = 1; b <= 15; ++b) a.tabla_cuerpos[b][0] = 1;
    abre_draconica();
    QCoreApplication::processEvents();
    int activos = 0;
    // Adds 1 for each active point, as the comparison yields true or false. Points above n_cuerpos
    // do not count, so the assertion after it confirms that at least 14 are really in play.
    for (int b = 1; b <= a.n_cuerpos; ++b) activos += a.tabla_cuerpos[b][0] == 1;
    ASSERT_GE(activos, 14);
    frm_draco().aspe()->trigger();
    QCoreApplication::processEvents();
    frmAspecto& w = frm_aspecto();
    ASSERT_FALSE(w.HScroll1()->isHidden());
    ASSERT_FALSE(w.VScroll1()->isHidden());
    w.HScroll1()->setValue(120);
    w.VScroll1()->setValue(80);
    // The inner picture moves against the bars, one pixel for each step: a value of 120 puts its
    // left edge at -120.
    EXPECT_EQ(w.Pic_in2()->x(), -120);
    EXPECT_EQ(w.Pic_in2()->y(), -80);
    guarda(&w, "rejilla-draconica.png");
}

TEST_F(VentanaRejillas, HouseChartHeadersAndComparativeGrid) {
    drawing::aspectos().modo_huber = true;
    abre_radix();
    QCoreApplication::processEvents();
    drawing::publica_tipo_carta("HOUSE");
    // The grid is shown directly here, after the type has changed to HOUSE, so it is drawn for the
    // house chart while the radix window stays open.
    frm_aspecto().show_window();
    QCoreApplication::processEvents();
    guarda(&frm_aspecto(), "rejilla-casas.png");
    frm_aspecto().preview_Click(0);
    guarda_previa("rejilla-casas-previa.png");

    // Radix against its draconic chart, cross-aspects by the chart finder.
    drawing::publica_tipo_carta("RADIX");
    auto& c = drawing::carta();
    auto& a = settings::ajustes_orbes();
    for (int b = 1; b <= 19; ++b) {
        // Measures every position from point 11, which itself becomes 0. A point at 20 with point
        // 11 at 50 gives -30, and the next line brings it to 330.
        c.planetas_2[b] = c.pos_planetas[b] - c.pos_planetas[11];
        if (c.planetas_2[b] < 0) c.planetas_2[b] += 360;
    }
    const drawing::BusquedaContactos cc =
        drawing::busqueda_sinastria(c.pos_planetas, c.planetas_2, drawing::carta().carta_lat_vel,
                                    drawing::carta().carta_lat_vel, a.n_cuerpos, true, 2);
    // The contact search takes the synastry tables, which are kept apart from those of a single
    // chart.
    const drawing::TablasOrbes t{a.tabla_aspectos_sinastria, a.tabla_cuerpos_sinastria, a.tabla_orbes_sinastria,
                                 a.n_aspectos};
    const auto cruzados = drawing::busca_contactos(cc, t);
    ASSERT_FALSE(cruzados.empty());
    // The contacts must be in the file, and the captions set, before the comparative window is
    // shown.
    drawing::escribe_contactos(carpeta + "salida1.d", cruzados, drawing::FormaContactos::comparados);
    auto& e = ventanas_carta();
    e.rotulo_carta_1 = c.encabezado_carta;
    e.rotulo_carta_2 = "OTHER PERSON\r01/01/1990\rPLACE\rLABEL";
    frmAspecto2& w = frm_aspecto2();
    test::EscuchaDibujo dibujo;
    w.muestra_rotulos(false);
    w.show_window();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Label1()->isHidden());
    EXPECT_FALSE(w.Label3()->isHidden());
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Pic_in2()->surface(), 10));
    guarda(&w, "rejilla-comparada.png");
    w.preview_Click(0);
    guarda_previa("rejilla-comparada-previa.png");
    w.muestra_rotulos(true);
    EXPECT_FALSE(w.Label1()->isHidden());
    EXPECT_TRUE(w.Label3()->isHidden());

    // Another comparison drawn since rewrites the contacts and the captions:
    // the page still prints what the screen shows.
    auto impresa = [&] {
        platform::RecordingSurface papel(1100, 850);
        // The printer refers to papel, which lives only until this lambda returns. Nothing may
        // print between two calls, and the test puts the usual print targets back at the end.
        platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click(0);
        std::vector<std::string> t;
        for (const auto& p : papel.log) t.push_back(platform::describe(p));
        return t;
    };
    const std::vector<std::string> antes = impresa();
    // Makes sure the page has real content, because two empty logs would also compare equal.
    ASSERT_TRUE(std::any_of(antes.begin(), antes.end(),
                            [](const std::string& t) { return t.find("OTHER PERSON") != std::string::npos; }));
    // Replaces the stored contacts with an empty list, so a page that read the file again would
    // lose its aspects.
    drawing::escribe_contactos(carpeta + "salida1.d", {}, drawing::FormaContactos::comparados);
    e.rotulo_carta_1 = e.rotulo_carta_2 = "A THIRD PERSON\r02/02/1991\rPLACE\rLABEL";
    EXPECT_EQ(impresa(), antes);
    platform::ui::install_print_targets();
}

} // namespace
} // namespace vt::charts::ui

/*
 * Tests the family model window: its wheel, data frame, options, aspect grid and preview page.
 * Opening it leaves the aspect list in salida.d, which the tests read back to check that its rows
 * concern family points. Options live in the shared profile and the orb factor in the shared orb
 * settings, so values set before abre_familia decide what the window shows. The grid test opens
 * the radix window first, to have a full count to compare with.
 */
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/familia.hpp"
#include "charts/ui/radix.hpp"
#include "charts/ui/rejilla.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/aspectos_comun.hpp"
#include "platform/ui/preview_window.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>

#include <cstdlib>

namespace vt::charts::ui {
namespace {

class VentanaFamilia : public prueba::EntornoUi {
protected:
    // The base set-up replaces the shared chart-window state with a fresh one, so the windows are
    // installed after it.
    void SetUp() override {
        EntornoUi::SetUp();
        instala_ventanas_carta();
        drawing::aspectos().modo_huber = true;
    }
    // Does nothing unless VT_CAPTURAS names a folder. Inside this class the name hides the base's
    // dialogs guard, which still lives as a member.
    static void guarda(QWidget* w, const char* nombre) {
        if (const char* dir = std::getenv("VT_CAPTURAS"))
            w->grab().save(QString::fromStdString(std::string(dir) + "/" + nombre));
    }
    // Copies the page numbered by the current page counter, so call it after the preview and
    // before another page is made.
    void guarda_previa(const char* nombre) {
        if (const char* dir = std::getenv("VT_CAPTURAS"))
            QImage(QString::fromStdString(platform::page_file_name(carpeta, platform::print_state().page_file_number)))
                .save(QString::fromStdString(std::string(dir) + "/" + nombre));
    }
    // A row passes when at least one of its two points is a family point. An empty list gives
    // false, so a list with no rows cannot pass as correct.
    bool solo_familia() const {
        const auto l = drawing::lee_lista(carpeta + "salida.d");
        for (const auto& r : l)
            if (!drawing::es_familia(r.par.punto_1) && !drawing::es_familia(r.par.punto_2)) return false;
        return !l.empty();
    }
};

TEST_F(VentanaFamilia, OpensWithTheDataFrameOfTheProfileAndItsWheelFrame) {
    // The listener has to exist before the window opens, or the texts drawn on opening would be
    // missed.
    test::EscuchaDibujo dibujo;
    abre_familia();
    Familia& w = familia();
    EXPECT_EQ(w.caption(), "Family's Model for Reference Client");
    EXPECT_FALSE(w.Frame1()->isHidden());
    EXPECT_TRUE(w.op().checked(3));
    EXPECT_TRUE(w.op().checked(1));
    EXPECT_TRUE(w.op().checked(2));
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "RADIX");
    EXPECT_EQ(drawing::aspectos().num_puntos, 11);
    // In an area 1000 by 750 the centre is about x0 + 636.9 and 365.9, and the radius 275.
    const Area a = area_rueda(w.surface());
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, a.x0 + a.ancho / 1.57);
    EXPECT_DOUBLE_EQ(w.geometria().centro_y, a.alto / 2.05);
    EXPECT_DOUBLE_EQ(w.geometria().radio_carta, 0.55 * a.ancho / 2);
    EXPECT_TRUE(solo_familia());
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Picture1()->surface(), 5));  // the zones table
    guarda(&principal, "familia-datos.png");

    // "Show Years" switches the frame at once, stores element 7, redraws nothing.
    const QImage antes = w.surface().area_image();
    w.op_Click(3);
    EXPECT_TRUE(w.Frame1()->isHidden());
    EXPECT_EQ(settings::ajustes_perfil().opciones_dibujo[7], 0);
    EXPECT_EQ(w.surface().area_image(), antes);
    guarda(&principal, "familia-sin-datos.png");
    w.op_Click(3);
    EXPECT_FALSE(w.Frame1()->isHidden());
    EXPECT_EQ(settings::ajustes_perfil().opciones_dibujo[7], 1);

    // Written straight to the profile, without a click, to show that opening reads the option
    // afresh.
    settings::ajustes_perfil().opciones_dibujo[7] = 0;
    abre_familia();
    EXPECT_TRUE(w.Frame1()->isHidden());
    EXPECT_FALSE(w.op().checked(3));
}

TEST_F(VentanaFamilia, TranspersonalSwitchRedrawsAndIsKeptWhileHidden) {
    abre_familia();
    Familia& w = familia();
    const int con = tinta(w.surface().area_image());
    w.op_Click(1);
    EXPECT_FALSE(settings::ajustes_perfil().asp_transpersonales);
    // Not strictly less: the family list may hold no aspect that this option removes.
    EXPECT_LE(tinta(w.surface().area_image()), con);
    w.salir_Click();
    EXPECT_FALSE(w.shown());
    abre_familia();
    EXPECT_FALSE(w.op().checked(1));
    EXPECT_FALSE(settings::ajustes_perfil().asp_transpersonales);
}

TEST_F(VentanaFamilia, GridOpenedFromTheWindowShowsOnlyTheFamilyAspects) {
    abre_radix();
    QCoreApplication::processEvents();
    frm_huber().aspe_Click();
    QCoreApplication::processEvents();
    const auto& r = frm_aspecto().recuento();
    // Summed into a plain int now, because the family grid opens in this same frm_aspecto window
    // and brings its own counts.
    const int radix = r.amarillo + r.verde + r.rojo + r.azul;

    abre_familia();
    QCoreApplication::processEvents();
    Familia& w = familia();
    // aspe_Click is called directly, not through the button, so the button's enabled state needs
    // its own check.
    ASSERT_TRUE(w.aspe()->isEnabled());
    w.aspe_Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(solo_familia());
    const auto& f = frm_aspecto().recuento();
    EXPECT_LT(f.amarillo + f.verde + f.rojo + f.azul, radix);
    EXPECT_EQ(frm_aspecto().caption(), "Aspect Grid for RADIX Chart of Reference Client");
}

TEST_F(VentanaFamilia, GoodWillLabelOnlyAtOnePointOne) {
    settings::ajustes_orbes().factor_orbe = 1.1;
    abre_familia();
    EXPECT_EQ(familia().labelgood()->text().toStdString(), "Good Will Aspects");
    settings::ajustes_orbes().factor_orbe = 1;
    abre_familia();
    // Off 1.1 the label holds blanks, not an empty text: 17 spaces, the length of "Good Will
    // Aspects".
    EXPECT_EQ(familia().labelgood()->text().toStdString(), std::string(17, ' '));
}

TEST_F(VentanaFamilia, PageWritesTheWindowsFilesAndARedrawAfterItLandsInTheWindow) {
    abre_familia();
    Familia& w = familia();
    // Kept byte for byte, to show that drawing the page leaves the same aspect list as the window.
    const std::string lista = drawing::prueba::bytes_de(carpeta + "salida.d");
    const Area a = area_rueda(w.surface());
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_kind, "U");
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    EXPECT_EQ(drawing::prueba::bytes_de(carpeta + "salida.d"), lista);
    guarda_previa("familia-previa.png");

    w.show_window();
    // Only one click, so the option stays changed and the image may differ from the first; the
    // checks compare geometry, using the area measured before the preview.
    w.op_Click(2);
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, a.x0 + a.ancho / 1.57);
    EXPECT_DOUBLE_EQ(w.geometria().radio_carta, 0.55 * a.ancho / 2);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));

    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    // One call in the whole test, so neither the preview nor the redraw opened a dialog.
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text.rfind("Printing in \r", 0), 0u);
}

} // namespace
} // namespace vt::charts::ui

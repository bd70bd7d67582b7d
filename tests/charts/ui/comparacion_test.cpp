// The comparison windows on real charts: the chart comparison with Invert
// and its own orb, the radix-draconic comparison with the draconic ring,
// their page headings, the missing second record, pictures.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/disposicion.hpp"

#include "app/despacho.hpp"
#include "charts/ui/comparacion.hpp"
#include "support/trazos.hpp"
#include "charts/ui/rejilla.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vt::charts::ui {
namespace {

using platform::Primitive;

// Checks the two-ring comparison windows through the dialogs, labels and drawing records they
// leave behind. This fixture opens the radix-draconic window for one client, and the derived one
// adds a second client and the chart comparison. A test queues dialog answers before the click
// that asks for them, and reads page output from a recording surface put in place of the preview
// canvas or printer. Orb, frame and ring order are followed across clicks and activations, since
// other windows write the same shared chart state.
class ComparacionDraconica : public prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = false;
        instala_ventanas_comparacion();
    }
    void TearDown() override {
        // Tests point the canvas or printer at a surface local to their body. It is gone by now,
        // so the normal targets must replace those callbacks before anything else prints.
        platform::ui::install_print_targets();
        EntornoUi::TearDown();
    }
    VentanaComparacion& abre() {
        app::ui::muestra_ventana("frmComTD");
        return frm_com_td();
    }
    // Returns the first text that matches in full, or null. The pointer leads into the log, so it
    // must not be used after the log is cleared or grows.
    static const Primitive* texto(const platform::RecordingSurface& s, const std::string& t) {
        for (const auto& p : s.log)
            if (p.kind == Primitive::Kind::Text && p.text == t) return &p;
        return nullptr;
    }
};

TEST_F(ComparacionDraconica, DraconicRingAndLabels) {
    drawing::publica_tipo_carta("HARMONIC");  // left by another window
    VentanaComparacion& w = abre();
    ASSERT_TRUE(w.cargada());
    EXPECT_EQ(w.caption(), "Radix - Draconic Comparison for Reference Client");
    EXPECT_EQ(w.Label1()->text(), QStringLiteral("RADIX"));
    EXPECT_EQ(w.Label3()->text(), QStringLiteral("Orb =  2"));
    const auto& c = drawing::carta();
    const double nodo = c.cuerpo_radix(11);
    // Turning the ring by the node puts radix 0 Aries at 360 minus the node. With the node at 100,
    // slot 11 holds 260, where subtracting the node from itself would give 0.
    EXPECT_DOUBLE_EQ(c.planetas_2[11], 360 - nodo);  // 0 Aries of the radix, not 0
    double esperado = c.cuerpo_radix(1) - nodo;
    // Brings a negative difference back into the circle: a body at 20 with the node at 100 gives
    // -80, then 280.
    if (esperado < 0) esperado += 360;
    EXPECT_NEAR(c.planetas_2[1], esperado, 1e-9);
    EXPECT_TRUE(existe("salida1.d"));
}

// The cross aspects of the draconic node are found where its glyph stands.
TEST_F(ComparacionDraconica, NodeAspectsFromWhereItsGlyphStands) {
    VentanaComparacion& w = abre();
    // A wide orb of 8 lets the node find contacts; the same 8 is the tolerance in the loop below.
    dialogos.inputs = {"8"};
    w.orb_Click(1);
    const auto& c = drawing::carta();
    const double nodo = c.cuerpo_radix(11);
    int del_nodo = 0;
    for (const drawing::Contacto& k : c.contactos_dibujados) {
        // The second point belongs to the draconic ring, so this keeps the contacts of the
        // draconic node and skips those of the radix node.
        if (k.punto_2 != 11) continue;
        ++del_nodo;
        // Contacts store positions in ten-thousandths of a degree: 2600000 stands for 260.
        EXPECT_NEAR(k.pos_2 / 10000.0, 360 - nodo, 1e-3) << k.punto_1 << " " << k.angulo;
        double d = std::fabs(c.pos_planetas[k.punto_1] - (360 - nodo));
        // Takes the shorter way round the circle, as 350 and 10 are 20 degrees apart and not 340.
        if (d > 180) d = 360 - d;
        EXPECT_NEAR(d, k.angulo, 8) << k.punto_1;
    }
    // Without this, an empty contact list would pass the loop with nothing checked.
    EXPECT_GT(del_nodo, 0);
}

// The typed orb is the window's own: a single-chart search elsewhere never
// changes it, and it holds across activations until the window is opened again.
TEST_F(ComparacionDraconica, ItsOwnOrb) {
    VentanaComparacion& w = abre();
    dialogos.inputs = {"2.5"};
    w.orb_Click(1);
    EXPECT_DOUBLE_EQ(w.orbe(), 2.5);
    EXPECT_EQ(w.Label3()->text(), QStringLiteral("Orb =  2.5"));
    // The shared orb is changed as another window would do it; the activation that follows must
    // not pick it up.
    drawing::aspectos().orbe_actual = 8;
    w.Form_Activate();
    EXPECT_DOUBLE_EQ(w.orbe(), 2.5);
    // Zero, text that is no number and an empty answer each bring back the default orb of 2.
    for (const char* r : {"0", "text", ""}) {
        dialogos.inputs = {r};
        w.orb_Click(1);
        EXPECT_DOUBLE_EQ(w.orbe(), 2) << r;
    }
    dialogos.inputs = {"3"};
    w.orb_Click(1);
    // The second entry switches to table mode, where the single orb label gives way to laborbe.
    w.orb_Click(2);
    EXPECT_TRUE(w.Label3()->isHidden());
    EXPECT_FALSE(w.laborbe()->isHidden());
    // Opening the window resets the orb to 2, which mere activation does not do.
    w.abre();
    EXPECT_DOUBLE_EQ(w.orbe(), 2);
    // The orb settings are shared with the other windows, so the fixed-orb flag is set again after
    // table mode.
    settings::ajustes_orbes().orbe_fijo_si = true;
}

TEST_F(ComparacionDraconica, PageHeadingAndItsOwnFrameAfterIt) {
    VentanaComparacion& w = abre();
    // The preview draws with a frame fitted to the page, so the window's own centre is noted first
    // to compare afterwards.
    const double cx = w.marco().centro_x;
    platform::RecordingSurface papel(1100, 850);
    // Positions in the log are in these 18000 by 12000 page units, not in the surface's 1100 by
    // 850 pixels.
    papel.set_scale(0, 0, 18000, 12000);
    platform::print_state().preview_canvas = [&]() -> platform::Surface& { return papel; };
    w.preview_Click();
    const Primitive* t = texto(papel, "Radix - Draconic Comparison");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->x1, 250);
    EXPECT_DOUBLE_EQ(t->y1, 500);
    const Primitive* orbe = texto(papel, "Orb =  2  Degrees");
    ASSERT_TRUE(orbe);
    // Rows are counted on a page 480 high, which makes one row 12000 / 480 = 25 units; this is row
    // 90.
    EXPECT_DOUBLE_EQ(orbe->y1, 2250);
    // The option redraws the wheel, which shows whether the window's frame came back after the
    // page.
    w.op_Click(1);
    EXPECT_FALSE(settings::ajustes_perfil().asp_transpersonales);
    EXPECT_DOUBLE_EQ(w.marco().centro_x, cx);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.marco()));
}

TEST_F(ComparacionDraconica, NothingUnderTheDraconicZodiac) {
    engine::motor().zodiaco = vt::engine::Zodiaco::draconico;
    // Under this zodiac the command must be declined, which despacha reports with an empty result.
    EXPECT_FALSE(app::despacha(app::Menu::ck6, 1).has_value());
    // The engine is shared, so the zodiac is put back for whatever runs next.
    engine::motor().zodiaco = vt::engine::Zodiaco::tropical;
}

// Adds the second birth and a data file of five records: the reference client is in 1, 3 and 4,
// the second client in 2 and 5. Records 1 and 2 start as the chosen pair, while 3 and 5 give a
// test the same two people under other numbers.
class ComparacionCartas : public ComparacionDraconica {
protected:
    void SetUp() override {
        ComparacionDraconica::SetUp();
        prueba::Momento otro;
        otro.dia = 3, otro.mes = 7, otro.anio = 1975, otro.hora = 6.5, otro.lat = 41.4, otro.lon_este = 2.17;
        otro.fecha_hora = "19750703063000";
        const std::string segundo = registro("Second Client", "[LT:08:30:00]", otro);
        escribe("datos-do.tmp", {natal, segundo, natal, natal, segundo});
        // Records are chosen by their place in the file, counted from 1 and held as text.
        app::app().cliente_1 = "1";
        app::app().cliente_2 = "2";
    }
    VentanaComparacion& compara() {
        app::ui::muestra_ventana("frmComparar");
        return frm_comparar();
    }
};

TEST_F(ComparacionCartas, InvertTwiceRestoresAndTheOrderSurvives) {
    VentanaComparacion& w = compara();
    ASSERT_TRUE(w.cargada());
    EXPECT_EQ(w.caption(), "Natal Charts Comparison for REFERENCE CLIENT and SECOND CLIENT");
    EXPECT_EQ(w.rotulo_1().rfind("(I)-REFERENCE CLIENT", 0), 0u);
    EXPECT_EQ(w.Label3()->text(), QStringLiteral("Orb =  2"));
    // Labels and one inner longitude are kept so that a double inversion can be compared with the
    // exact start.
    const std::string r1 = w.rotulo_1(), r2 = w.rotulo_2();
    const double p1 = w.planetas_internos()[1];
    w.invertir_Click();
    EXPECT_EQ(w.rotulo_1().rfind("(I)-SECOND CLIENT", 0), 0u);
    EXPECT_EQ(w.rotulo_2().rfind("(O)-REFERENCE CLIENT", 0), 0u);
    EXPECT_EQ(app::app().cliente_1, "2");
    // Inverting swaps the rings, their labels and the chosen record numbers, but the caption keeps
    // the order of opening.
    EXPECT_EQ(w.caption(), "Natal Charts Comparison for REFERENCE CLIENT and SECOND CLIENT");
    w.invertir_Click();
    EXPECT_EQ(w.rotulo_1(), r1);
    EXPECT_EQ(w.rotulo_2(), r2);
    EXPECT_DOUBLE_EQ(w.planetas_internos()[1], p1);
    EXPECT_EQ(app::app().cliente_1, "1");

    // Records 3 and 5 inverted stay so across another window and an option.
    app::app().cliente_1 = "3";
    app::app().cliente_2 = "5";
    // Activation loads the newly chosen records; after the inversion a second activation must not
    // put them back in their first order.
    w.Form_Activate();
    w.invertir_Click();
    w.Form_Activate();
    EXPECT_EQ(w.rotulo_1().rfind("(I)-SECOND CLIENT", 0), 0u);
    w.op_Click(2);
    EXPECT_EQ(w.rotulo_1().rfind("(I)-SECOND CLIENT", 0), 0u);
    // The inversion is held in the record numbers themselves, so 3 and 5 now stand as 5 and 3.
    EXPECT_EQ(app::app().cliente_1, "5");
}

TEST_F(ComparacionCartas, FixedOrbAndTableMode) {
    VentanaComparacion& w = compara();
    dialogos.inputs = {"2.5"};
    w.orb_Click(1);
    EXPECT_EQ(w.Label3()->text(), QStringLiteral("Orb =  2.5"));
    for (const char* r : {"0", "text", ""}) {
        dialogos.inputs = {r};
        w.orb_Click(1);
        EXPECT_DOUBLE_EQ(w.orbe(), 2) << r;
    }
    dialogos.inputs = {"3"};
    w.orb_Click(1);
    w.orb_Click(2);
    EXPECT_DOUBLE_EQ(w.orbe(), 3);  // table mode writes no synastry orb back
    w.Form_Activate();              // away and back: the fixed orb 2
    // Unlike the radix-draconic window, this one drops a typed orb on activation.
    EXPECT_DOUBLE_EQ(w.orbe(), 2);
    EXPECT_FALSE(w.Label3()->isHidden());
    EXPECT_TRUE(w.laborbe()->isHidden());

    platform::RecordingSurface papel(1100, 850);
    papel.set_scale(0, 0, 18000, 12000);
    platform::print_state().preview_canvas = [&]() -> platform::Surface& { return papel; };
    w.preview_Click();
    const Primitive* t = texto(papel, "Orb =  2  Degrees");
    ASSERT_TRUE(t);
    // Row 150 at 25 units a row, so 3750.
    EXPECT_DOUBLE_EQ(t->y1, 150 * 25);
    EXPECT_TRUE(texto(papel, "Superposition Charts"));
    const double cx = w.marco().centro_x;
    w.invertir_Click();
    EXPECT_DOUBLE_EQ(w.marco().centro_x, cx);  // the window's own frame after printing
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.marco()));
}

TEST_F(ComparacionCartas, OneClientOnlyShowsWhyAndDrawsNothing) {
    // The chosen numbers are still 1 and 2, but the file now ends after record 1, so the second
    // chart cannot be loaded.
    escribe("datos-do.tmp", {natal});
    VentanaComparacion& w = compara();
    EXPECT_FALSE(w.cargada());
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text, aviso_un_cliente);
    platform::RecordingSurface papel(1100, 850);
    // With the printer pointed at a recording surface, an empty log proves that printing and
    // inverting drew nothing on it.
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    w.print_Click();
    w.invertir_Click();
    EXPECT_TRUE(papel.log.empty());
    // Nor a grid: it would show whatever comparison was drawn before.
    const std::size_t avisos = dialogos.calls.size();
    w.cuadro_Click();
    EXPECT_FALSE(frm_aspecto2().shown());
    ASSERT_EQ(dialogos.calls.size(), avisos + 1);
    EXPECT_EQ(dialogos.calls.back().text, aviso_un_cliente);
    // With the file gone the load fails for another reason, and the notice must say so instead of
    // repeating the one about a single client.
    std::filesystem::remove(carpeta + "datos-do.tmp");
    w.Form_Activate();
    EXPECT_FALSE(w.cargada());
    EXPECT_NE(dialogos.calls.back().text, aviso_un_cliente);  // the file's own reason
}

// After Invert the lateral page's left wheel is the chart whose header
// stands over it; an option keeps the presentation the menu names.
TEST_F(ComparacionCartas, LateralAfterInvert) {
    VentanaComparacion& w = compara();
    w.invertir_Click();
    // This command toggles between the two presentations, and its menu text names the one a click
    // would lead to.
    w.presentacion_lateral_Click();
    ASSERT_TRUE(w.lateral());
    EXPECT_EQ(w.com36()->text(), QStringLiteral("&Superposition"));
    // Inversion, orb and grid belong to the superposed rings, so their entries are hidden in the
    // lateral view.
    for (QAction* a : {w.invertir(), w.orb36(), w.cuadro()}) EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(w.Label3()->isHidden());
    EXPECT_EQ(w.Label10()->text().left(13), QStringLiteral("SECOND CLIENT"));
    w.op_Click(1);
    EXPECT_TRUE(w.lateral());
    platform::RecordingSurface papel(1100, 850);
    papel.set_scale(0, 0, 18000, 12000);
    platform::print_state().preview_canvas = [&]() -> platform::Surface& { return papel; };
    w.preview_Click();
    const Primitive* t = texto(papel, "SECOND CLIENT");
    ASSERT_TRUE(t);
    // This heading is placed on a width of 2560, so its 500 becomes 3515.625 page units.
    EXPECT_DOUBLE_EQ(t->x1, 500 * 18000.0 / 2560);
    // Index 0 is the left wheel, centred just past a quarter of the page: 0.251 of 18000 is 4518.
    EXPECT_DOUBLE_EQ(w.rueda_lateral(0).centro_x, 0.251 * 18000);
    w.presentacion_lateral_Click();  // back: the charts again, in the inverted order
    EXPECT_FALSE(w.lateral());
    EXPECT_EQ(w.rotulo_1().rfind("(I)-SECOND CLIENT", 0), 0u);
    EXPECT_TRUE(w.invertir()->isVisible());
}

TEST_F(ComparacionCartas, Pictures) {
    vt::test::Capturas cap;
    principal.resize(1280, 800);
    VentanaComparacion& w = compara();
    // The pending layout and paint events must run before the window is grabbed, or the image
    // could show it half drawn.
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    cap.ventana("comparar_ventana");
    w.preview_Click();
    cap.pagina("comparar_previa");
}

TEST_F(ComparacionDraconica, Pictures) {
    vt::test::Capturas cap;
    principal.resize(1280, 800);
    VentanaComparacion& w = abre();
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    cap.ventana("comtd_ventana");
    w.preview_Click();
    cap.pagina("comtd_previa");
}

} // namespace
} // namespace vt::charts::ui

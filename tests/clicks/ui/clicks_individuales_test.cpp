// The individual clicks and integration windows on the reference chart of
// datos.tmp: captions, filters and their check marks, the panels, the
// missing-chart guard and the page.
#include "clicks/ui/entorno_clicks_ui.hpp"
#include "support/trazos.hpp"

#include "clicks/ui/clicks_individuales.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vt::clicks::ui {
namespace {

class VentanasIndividuales : public prueba::EntornoClicksUi {
protected:
    void SetUp() override {
        EntornoClicksUi::SetUp();
        instala_ventanas_individuales();
    }
    // Shows one of the two windows and returns it ready to inspect. Huber mode is set before
    // showing, because the captions and the first drawing depend on the settings in force then.
    // The rounds of events let that drawing finish.
    ClickInd& muestra(bool integracion) {
        drawing::aspectos().modo_huber = true;
        app::ui::muestra_ventana(integracion ? "integra" : "Click_ind");
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
        return integracion ? integra() : click_ind();
    }
};

TEST_F(VentanasIndividuales, CaptionFiltroYPaneles) {
    for (bool integracion : {false, true}) {
        // The listener must exist before the window is shown, or the strokes of its first drawing
        // would be missed.
        test::EscuchaDibujo dibujo;
        ClickInd& w = muestra(integracion);
        EXPECT_EQ(w.caption(), std::string(integracion ? "Integration Chart for " : "Individual Clicks Chart for ") +
                                   "Reference Client");
        EXPECT_EQ(w.filtro_ego(), integracion ? FiltroEgo::S3 : FiltroEgo::ninguno);
        EXPECT_EQ(w.laborbe()->text().toStdString(), "Orbs = HUBER");
        EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
        EXPECT_TRUE(test::textos_dibujados(dibujo, w.picPos1()->surface(), 5));
        EXPECT_TRUE(test::textos_dibujados(dibujo, w.picpos2()->surface(), 5));
        EXPECT_FALSE(test::trazos_de(dibujo, w.picPos1()->surface(), " HOUSE").empty());
        EXPECT_FALSE(test::trazos_de(dibujo, w.picpos2()->surface(), " NODAL").empty());
        EXPECT_TRUE(existe("salida_cli.d"));
        // House chart into pos_planetas, nodal chart into planetas_2.
        const auto& c = drawing::carta();
        EXPECT_DOUBLE_EQ(c.cuspides[1], 0);
        // Point 11 of the radix is the node, and the nodal chart puts the Ascendant in its place:
        // cusp 1 at 20 and the node at 80 give 360 + 60 = 420, less 360, so 60. A result of
        // exactly 360 is left as it is and not turned into 0.
        double asc = 360 - (c.cuspide_radix(1) - c.cuerpo_radix(11));
        if (asc > 360) asc -= 360;
        if (asc < 0) asc += 360;
        EXPECT_NEAR(c.planetas_2[11], asc, 1e-9);
    }
}

TEST_F(VentanasIndividuales, LasMarcasSiguenAlFiltroEnCadaActivacion) {
    ClickInd& w = muestra(true);
    EXPECT_TRUE(w.asp35().checked(3));
    // The menu index chooses the filter and moves the check mark with it: 2 sets S2 and clears the
    // mark at 3.
    w.aspectos_Click(2);
    EXPECT_EQ(w.filtro_ego(), FiltroEgo::S2);
    EXPECT_TRUE(w.asp35().checked(2));
    EXPECT_FALSE(w.asp35().checked(3));
    w.ksalir_Click();
    // Showing the window again activates it, which restores its own filter S3 and the matching
    // mark. The reference w still serves after closing, because the same window object is shown
    // again.
    muestra(true);
    EXPECT_EQ(w.filtro_ego(), FiltroEgo::S3);
    EXPECT_TRUE(w.asp35().checked(3));
    EXPECT_FALSE(w.asp35().checked(2));
    // The individual clicks window shows no marks.
    ClickInd& c = muestra(false);
    c.aspectos_Click(1);
    EXPECT_EQ(c.filtro_ego(), FiltroEgo::S1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(c.asp35().checked(i));
}

TEST_F(VentanasIndividuales, LaVistaPreviaConservaSuFiltroParaImprimir) {
    ClickInd& w = muestra(false);
    w.aspectos_Click(2);
    // The counter is read before the preview, since the page takes the next number: with n = 4 the
    // file is tmp_5.bmp.
    const int n = platform::print_state().page_file_number;
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_" + std::to_string(n + 1) + ".bmp"));
    EXPECT_EQ(platform::print_state().page_kind, "U");
    // A preview protects the chosen filter from one activation only. This first one keeps S2, and
    // the next, with no preview before it, returns to the window's own filter, none.
    w.Form_Activate();  // hiding the preview activates the window again
    EXPECT_EQ(w.filtro_ego(), FiltroEgo::S2);
    w.Form_Activate();
    EXPECT_EQ(w.filtro_ego(), FiltroEgo::ninguno);
}

TEST_F(VentanasIndividuales, SinCartaNoSeDibujaNada) {
    // The chart is removed before the window is shown, so the guard already meets its absence on
    // the first activation.
    std::filesystem::remove(carpeta + "datos.tmp");
    ClickInd& w = muestra(false);
    // Stops the test when no message was shown, because back() on an empty list is undefined.
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text, aviso_sin_carta);
    EXPECT_EQ(tinta(w.surface().area_image()), 0);
    const int n = platform::print_state().page_file_number;
    // With no chart the preview must not use up a page number either, so the counter stays at n.
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, n);
}

// A clicks window behind another, drawn anew, draws what it drew in front:
// its own clients' sign bands, not the borders the window in front
// projected for its clients.
TEST_F(VentanasIndividuales, DetrasDeOtraDibujaSusPropiosSignos) {
    app::app().cliente_1 = "2";
    app::app().cliente_2 = "1";
    using Trazos = std::vector<std::pair<std::string, std::string>>;
    // Gathers the strokes of one surface as text and rectangle, in drawing order, so the
    // comparison also notices a changed order. The numbers are written with six significant
    // digits, which hides tiny rounding differences: 123.45678 becomes 123.457.
    const auto trazos = [](const test::EscuchaDibujo& e, const platform::ui::PainterSurface& s) {
        Trazos v;
        for (const auto& t : e.trazos) {
            if (t.superficie != &s) continue;
            const QRectF& r = t.extension;
            v.push_back({t.que, QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString()});
        }
        return v;
    };
    // The return type is spelled out because a lambda would otherwise deduce a value, not a
    // reference to the window.
    const auto pareja = [this]() -> VentanaClicks& {
        abre("N");
        return frmclick();
    };
    const auto individual = [this]() -> VentanaClicks& { return muestra(false); };
    const auto integracion = [this]() -> VentanaClicks& { return muestra(true); };
    struct Caso {
        const char* que;
        std::function<VentanaClicks&()> detras, delante;
    };
    const Caso casos[] = {
        {"individual behind the two-client window", individual, pareja},
        {"integration behind the two-client window", integracion, pareja},
        {"two-client window behind the individual", pareja, individual},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Trazos en_frente;
        VentanaClicks* w = nullptr;
        {
            // This listener lives just for the first showing. The inner block ends it before the
            // front window opens, so en_frente holds nothing but the strokes of the rear window
            // while it was in front.
            test::EscuchaDibujo dibujo;
            w = &c.detras();
            en_frente = trazos(dibujo, w->surface());
        }
        // Two empty lists would compare equal, so the first drawing must have left some strokes.
        ASSERT_FALSE(en_frente.empty());
        VentanaClicks& otra = c.delante();
        ASSERT_TRUE(otra.shown());
        ASSERT_TRUE(w->shown());
        // A new listener starts once both windows are up, and frame_resized then makes the rear
        // one draw again. Its strokes must equal the first set even though the front window has
        // since projected other clients.
        test::EscuchaDibujo dibujo;
        w->frame_resized();
        EXPECT_EQ(trazos(dibujo, w->surface()), en_frente);
        // Both windows are closed so that the next case, which reuses them in other roles, starts
        // with neither on screen.
        w->ksalir_Click();
        otra.ksalir_Click();
    }
}

} // namespace
} // namespace vt::clicks::ui

// The ephemeris window: the prompts of an activation, the grid of the
// positions, the lunation list, the quantity rules and the Print command.
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "support/trazos.hpp"

#include "tables/ui/efemerides.hpp"
#include "tables/ui/ventana_texto.hpp"

#include <QApplication>

#include <deque>

namespace vt::tables::ui {
namespace {

class VentanaEfemerides : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        instala_ventanas_tablas();
        engine::fechas().fecha_hoy = "17/12/2026";
    }
    int preguntas(const std::string& titulo) const {
        int n = 0;
        for (const auto& c : dialogos.calls) n += c.title == titulo;
        return n;
    }
};

TEST_F(VentanaEfemerides, OneActivationAsksOnceAndFillsTheGrid) {
    dialogos.inputs = {"31/12/1999", "0:0:0", "100"};
    ASSERT_TRUE(app::ui::muestra_ventana("frmEfem"));
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    FrmEfem& w = frm_efem();
    // The input boxes over the window are no new activation.
    EXPECT_EQ(preguntas("Define Date of Interest"), 1);
    EXPECT_EQ(preguntas("Define Time of Interest"), 1);
    EXPECT_EQ(dialogos.calls[0].proposed, "17/12/2026");
    EXPECT_EQ(w.caption(), "Midnight Ephemeris  -  Zodiac  " + engine::motor().texto_zodiaco +
                               " - Starting Date 31/12/1999G");
    ASSERT_NE(w.Grid1(), nullptr);
    EXPECT_TRUE(w.Grid1()->isVisible());
    EXPECT_EQ(w.Grid1()->rowCount(), 50);
    EXPECT_EQ(w.Grid1()->columnCount(), 14);
    EXPECT_EQ(w.Grid1()->text(0, 13), "MEAN NODE");
    EXPECT_EQ(w.Grid1()->text(1, 0), "31/12/1999");
    EXPECT_EQ(w.Grid1()->text(2, 0), " 1/ 1/2000");
    EXPECT_EQ(w.Grid1()->text(2, 1).substr(0, 2), "Sa");
    EXPECT_EQ(app::ui::form_activo(), &w);

    // Not a number, then 0, then below 0: the table stays under the new caption.
    for (const char* n : {"x", "0", "-3", ""}) {
        dialogos.inputs = {"12:00:00", n};
        w.feci_Click();
        EXPECT_EQ(w.Grid1()->rowCount(), 50) << n;
        EXPECT_EQ(w.caption().rfind("Ephemeris at Noon", 0), 0u);
    }
    dialogos.inputs = {"6:30:00", "3"};
    w.feci_Click();
    EXPECT_EQ(w.Grid1()->rowCount(), 4);
    EXPECT_EQ(w.caption().rfind("Ephemeris at  6:30: 0  -  Zodiac  ", 0), 0u);
    // An empty time: nothing changes.
    dialogos.inputs = {""};
    w.feci_Click();
    EXPECT_EQ(w.hora_efemerides(), " 6:30: 0");
}

TEST_F(VentanaEfemerides, LunationsThenPrintWhatIsShown) {
    dialogos.inputs = {"1/3/2015", "0:0:0", "7"};
    ASSERT_TRUE(app::ui::muestra_ventana("frmEfem"));
    FrmEfem& w = frm_efem();
    test::EscuchaDibujo dibujo;
    w.klun_Click();
    EXPECT_EQ(w.modo_efemerides(), "LUNACIONES");
    EXPECT_FALSE(w.Grid1()->isVisible());
    EXPECT_TRUE(w.Picture1()->isVisible());
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Picture1()->surface(), 10));
    // "&Change Start Date/Time" in this mode redraws the list, asking nothing.
    const size_t antes = dialogos.calls.size();
    w.feci_Click();
    EXPECT_EQ(dialogos.calls.size(), antes);

    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_FALSE(w.Aprint_Click());
    EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
    dialogos.answers = {platform::Answer::Ok};
    EXPECT_TRUE(w.Aprint_Click());
    EXPECT_EQ(platform::print_state().destino, platform::Destino::impresora);

    dialogos.inputs = {"0:0:0", "7"};
    w.kpos_Click();
    EXPECT_FALSE(w.Picture1()->isVisible());
    EXPECT_TRUE(w.Grid1()->isVisible());
    EXPECT_EQ(w.Grid1()->rowCount(), 8);
    dialogos.answers = {platform::Answer::Ok};
    EXPECT_TRUE(w.Aprint_Click());
}

TEST_F(VentanaEfemerides, ACancelledStartDateHidesTheWindow) {
    // Cancelled at once, and a re-prompt abandoned after a wrong date.
    for (auto respuestas : {std::deque<std::string>{""}, std::deque<std::string>{"40/40/2000", ""}}) {
        dialogos.inputs = respuestas;
        app::ui::muestra_ventana("frmEfem");
        EXPECT_FALSE(frm_efem().shown());
        EXPECT_EQ(preguntas("Define Time of Interest"), 0);
    }
}

} // namespace
} // namespace vt::tables::ui

// The balance window on the reference chart: natal scores whatever chart
// kind opened it, the mode's menus and frames, the preview pages and the
// page printed from the preview, and the sidereal chart.
#include "drawing/tipo_carta.hpp"
#include "energy/ui/entorno_balance.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/radix.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "energy/balance_dibujo.hpp"
#include "energy/ui/balance.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "support/disposicion.hpp"
#include "settings/estado_orbes.hpp"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace vt::energy::ui {
namespace {

// Opens the balance window on a reference chart and checks what it shows and prints. Each test
// goes through abre, which sets the shared tipo_balance and then shows the window; chart kind and
// zodiac are shared state too, so they must be set before that call. Grids, captions, labels and
// frames are read from the live window, while printed pages go to a RecordingSurface whose texts
// are searched. Dialog answers are queued before each print, because printing asks first.
class VentanaBalance : public prueba::EntornoBalance {
protected:
    void SetUp() override {
        EntornoBalance::SetUp();
        // The blanks belong to the text: "NODAL", " / " and " TROPIC  " join to the "NODAL /
        // TROPIC  " expected of Label3, with two blanks after the slash.
        engine::motor().texto_zodiaco = " TROPIC  ";
    }

    // The mode is stored before the window is shown, since opening is when the window picks it up.
    // The same window object comes back on each call, so a reference kept from an earlier call
    // stays usable after reopening.
    FrmBalance1& abre(const char* tipo) {
        charts::ventanas_carta().tipo_balance = tipo;
        app::ui::muestra_ventana("frmBalance1");
        return frm_balance1();
    }

    // Flattens a grid row by row into 11 x 20 = 220 strings, so cell (r, c) lands at (r - 1) * 20
    // + c. Row 0 is left out because it holds the column headings, which the test checks
    // separately.
    static std::vector<std::string> celdas(const platform::ui::FixedGrid& g) {
        std::vector<std::string> v;
        for (int r = 1; r <= 11; ++r)
            for (int c = 0; c <= 19; ++c) v.push_back(g.text(r, c));
        return v;
    }
};

TEST_F(VentanaBalance, NodalKindScoresTheNatalChartLikeTheRadix) {
    FrmBalance1& w = abre("CD");
    EXPECT_EQ(w.caption(), "Dynamic Counting for RADIX Chart of Reference Client");
    const auto signos = celdas(*w.Grid1()), casas = celdas(*w.Grid2());
    // The range is half open, so this copies entries 1 to 11 and skips index 0. It has to be a
    // copy: the second opening may write the shared chart again, and comparing that with itself
    // would prove nothing.
    std::vector<int> en_casa(drawing::carta().casa_planetas + 1, drawing::carta().casa_planetas + 12);

    // Opened again from a window that shows the nodal kind.
    drawing::publica_tipo_carta("NODAL");
    abre("CD");
    EXPECT_EQ(w.caption(), "Dynamic Counting for NODAL Chart of Reference Client");
    EXPECT_EQ(celdas(*w.Grid1()), signos);
    EXPECT_EQ(celdas(*w.Grid2()), casas);
    EXPECT_EQ(std::vector<int>(drawing::carta().casa_planetas + 1, drawing::carta().casa_planetas + 12), en_casa);
    // The houses are spread, not piled into house 1 as the nodal rule would.
    int en_uno = 0;
    // Each comparison adds 0 or 1, so en_uno counts the bodies in house 1. The limit lets at most
    // 5 of the 11 stand there.
    for (int h : en_casa) en_uno += h == 1;
    EXPECT_LT(en_uno, 6);
    EXPECT_EQ(w.Grid1()->text(0, 1), "Ar");
    EXPECT_EQ(w.Grid2()->text(0, 12), "C12");
    EXPECT_EQ(w.Label3()->text().toStdString(), "NODAL /  TROPIC  ");
}

// The chart kind and zodiac above the totals show whole, also for the
// long names of the techniques, at the sizes a counsellor's screen has.
TEST_F(VentanaBalance, TheChartKindShowsWholeForTheLongTechniqueNames) {
    vt::test::Capturas cap;
    for (const QSize tam : {QSize(1280, 800), QSize(1024, 768), QSize(1920, 1080)}) {
        // The short kind is tried beside the two long ones, giving nine openings over the three
        // sizes, so a layout that suits only long texts fails as well.
        for (const char* tipo : {"RADIX", "SECONDARY DIRECTIONS (Day for a Year) Direct",
                                 "SECONDARY DIRECTIONS (Naibod Arc) Converse"}) {
            SCOPED_TRACE(std::string(tipo) + " at " + std::to_string(tam.width()));
            principal.resize(tam);
            // The kind must be published before the window opens, as the label is read from that
            // opening.
            drawing::publica_tipo_carta(tipo);
            FrmBalance1& w = abre("CD");
            // Resizing and showing leave events waiting in Qt's queue. They are worked off before
            // any geometry is measured, or the checks could see the layout of the previous size.
            for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
            const QLabel* l = w.Label3();
            EXPECT_EQ(l->text().toStdString(), std::string(tipo) + " /  TROPIC  ");
            EXPECT_TRUE(test::textos_cortados(&w).empty()) << test::junta(test::textos_cortados(&w));
            EXPECT_LE(l->geometry().right(), w.width()) << "the label runs past the window";
            EXPECT_FALSE(l->geometry().intersects(w.Label10()->geometry())) << "over the chart's header";
            EXPECT_FALSE(l->geometry().intersects(w.Label4()->geometry())) << "over the house system";
            // RADIX has 5 characters and the technique names 44 and 42, so the limit of 20 selects
            // the techniques.
            if (std::string(tipo).size() > 20 && tam.width() == 1280) cap.ventana("conteo_tecnica");
        }
    }
}

TEST_F(VentanaBalance, DetailMenuOnlyInCountingAndFramesStayAsLeft) {
    FrmBalance1& w = abre("CD");
    EXPECT_TRUE(w.det35()->isVisible());
    EXPECT_TRUE(w.Frame2()->isHidden());
    w.detalle_planetas_Click();
    w.muestra_datos_Click();
    // isHidden() tells whether the frame itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(w.Frame2()->isHidden());
    EXPECT_FALSE(w.Frame1()->isHidden());
    // The window is switched to the other modes without being closed first. Frame2 was opened by
    // the detail entry and has to stay open even though that entry is gone in these modes.
    for (const char* t : {"BE", "RI"}) {
        abre(t);
        EXPECT_FALSE(w.det35()->isVisible()) << t;
        EXPECT_FALSE(w.Frame2()->isHidden()) << t;
        EXPECT_EQ(w.caption(), "Energy Balance for RADIX Chart of Reference Client");
    }
    w.salir_Click();
    // Leaving hides the window but keeps the object, which is why w can still be asked here.
    EXPECT_FALSE(w.shown());
}

TEST_F(VentanaBalance, RadixBalanceEntriesOpenIt) {
    charts::ui::abre_radix();
    charts::ui::FrmHuber& h = charts::ui::frm_huber();
    // balance_Click is called directly below and would run even for a disabled entry, so the
    // enabled state needs its own check.
    ASSERT_TRUE(h.bk37().at(1)->isEnabled());
    h.balance_Click(2);
    EXPECT_EQ(app::ui::form_activo(), &frm_balance1());
    EXPECT_EQ(frm_balance1().caption(), "Energy Balance for RADIX Chart of Reference Client");
}

TEST_F(VentanaBalance, PreviewPagesAndPrintingTheTableItShows) {
    // Page files are numbered on from this counter: starting at 0, the two previews write
    // tmp_1.bmp and tmp_2.bmp.
    platform::print_state().page_file_number = 0;
    FrmBalance1& w = abre("CD");
    w.preview_Click();
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    EXPECT_EQ(platform::print_state().page_kind, "U");

    platform::RecordingSurface papel(1100, 850);
    // The printer function keeps a reference to papel, a local, so it may be used only while this
    // test body runs.
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    charts::ventanas_carta().tipo_balance = "RI";
    dialogos.answers = {platform::Answer::Ok};
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    // rfind with position 0 is a prefix test; whatever follows the first line of the message is
    // left open.
    EXPECT_EQ(dialogos.calls[0].text.rfind("Printing in \r", 0), 0u);
    // Another window's Balance entry set another table since: the page is
    // the one the window shows.
    bool idemon = false, conteo = false;
    for (const auto& p : papel.of_kind(platform::Primitive::Kind::Text)) {
        idemon |= p.text == "Energy Balance - Richard Idemon Method for RADIX Chart";
        conteo |= p.text.rfind("Dynamic Counting", 0) == 0;
    }
    EXPECT_FALSE(idemon);
    // Needed beside the check above it, which a blank page would also pass.
    EXPECT_TRUE(conteo);

    // The earlier print filled the log. Without clearing it, the emptiness check after Cancel
    // could not tell old drawing from new.
    papel.log.clear();
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
}

TEST_F(VentanaBalance, SiderealChartShowsTheTropicalOnlyLine) {
    // Replaces the tropical text from SetUp, and does so before the window opens.
    engine::motor().texto_zodiaco = " SIDERAL ";
    FrmBalance1& w = abre("BE");
    platform::RecordingSurface papel(1100, 850);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    bool aviso = false, tabla = false;
    for (const auto& p : papel.of_kind(platform::Primitive::Kind::Text)) {
        aviso |= p.text == texto_solo_tropical;
        // The search is case sensitive, so a title spelled "Energy Balance" does not count as the
        // table.
        tabla |= p.text.find("BALANCE") != std::string::npos;
    }
    EXPECT_TRUE(aviso);
    EXPECT_FALSE(tabla);
}

} // namespace
} // namespace vt::energy::ui

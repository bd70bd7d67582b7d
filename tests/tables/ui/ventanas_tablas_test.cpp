// The text-table windows and the harmonic chart window on the reference
// chart: show functions, Printer and Preview of the window's own table, the
// preview's Print call-back, and the harmonic chart's own state.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/comparacion.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_perfil.hpp"
#include "tables/pagina_tabla.hpp"
#include "tables/ui/carta_armonica.hpp"
#include "tables/ui/ventana_texto.hpp"

#include <QApplication>
#include <QMenu>

#include <cmath>
#include <filesystem>

namespace vt::tables::ui {
namespace {

// Shows table windows by name through app::ui::muestra_ventana, then checks what they leave
// behind: captions, recorded strokes, the shared print state and page files on disk. The fixture
// fills the shared engine and subject state and installs the windows before each test, since
// showing by name relies on both. Dialogs are scripted, so an answer has to be queued before the
// command that asks for it. Several tests alter shared state after a window is shown, to prove
// that the window works from what it took when it was shown.
class VentanasTablas : public charts::prueba::EntornoUi {
protected:
    // The base set-up runs first because the loops copy whatever positions and cusps the engine
    // holds at that moment; a later change to the computed arrays does not reach the natal ones.
    void SetUp() override {
        EntornoUi::SetUp();
        auto& m = engine::motor();
        // Bodies, columns and cusps count from 1, so index 0 is left untouched.
        for (int i = 1; i <= 19; ++i)
            for (int c = 1; c <= 4; ++c) m.posiciones_natal[i][c] = m.posiciones[i][c];
        for (int i = 1; i <= 12; ++i) m.cuspides_natal[i] = m.cuspides_calculadas[i];
        auto& s = engine::sujeto();
        s.hora_cli = "22:52:00";
        s.gmt_cli = "+01:00";
        s.lat_cli = " 08.15.22 S";
        s.lon_cli = "022.51.34 W";
        // The comparison windows are left out on purpose: the Compare Charts test installs them
        // itself, halfway through.
        charts::ui::instala_ventanas_carta();
        instala_ventanas_tablas();
    }
    // Only builds the path of page n in the test's folder; callers check whether the file exists.
    std::string pagina(int n) const { return platform::page_file_name(carpeta, n); }
    // Strokes of all surfaces pile up here until olvida(), so tests clear it before the drawing
    // they measure and filter by surface.
    test::EscuchaDibujo dibujo;
};

TEST_F(VentanasTablas, EveryTableWindowShowsItsTable) {
    // Each row holds the name used to show the window, the row that finds its VentanaTexto, and
    // the full caption expected.
    const std::tuple<const char*, const FilaVentanaTexto*, const char*> casos[] = {
        {"Valor_texto", &fila_valor_texto, " RADIX Data  TROPIC    for  Reference Client"},
        {"Especulo", &fila_especulo, "Speculum for Reference Client"},
        {"armonica", &fila_armonica, "Harmonics for Reference Client"},
        {"Puntos_med", &fila_puntos_med, "Midpoints for Reference Client"},
        {"Partes_Ar", &fila_partes_ar, "Arabic Parts for Reference Client"},
    };
    for (const auto& [nombre, fila, caption] : casos) {
        dibujo.olvida();
        // An ASSERT, because the checks below would otherwise look at a window that never opened.
        ASSERT_TRUE(app::ui::muestra_ventana(nombre)) << nombre;
        VentanaTexto& w = ventana_texto(*fila);
        EXPECT_TRUE(w.shown()) << nombre;
        EXPECT_EQ(w.caption(), caption);
        EXPECT_TRUE(test::textos_dibujados(dibujo, w.caja(0)->surface(), 10)) << nombre;
        EXPECT_EQ(app::ui::form_activo(), &w) << nombre;
    }
}

TEST_F(VentanasTablas, PreviewWritesTheNextPageAndPrintReachesTheTableWindow) {
    ASSERT_TRUE(app::ui::muestra_ventana("Partes_Ar"));
    VentanaTexto& w = ventana_texto(fila_partes_ar);
    // Pages are checked relative to the current counter, so the test does not depend on pages
    // written earlier: with 3 here, the preview must write page 4.
    const int antes = platform::print_state().page_file_number;
    w.preview_Click();
    EXPECT_EQ(platform::print_state().page_file_number, antes + 1);
    EXPECT_TRUE(std::filesystem::exists(pagina(antes + 1)));
    EXPECT_EQ(platform::print_state().page_kind, "U");

    // Quit, then the table opened again from another window's turn.
    w.quit();
    EXPECT_FALSE(w.shown());
    // Another table becomes active in between, so the print call-back has to find Partes_Ar
    // through its second showing, not the first.
    ASSERT_TRUE(app::ui::muestra_ventana("Especulo"));
    ASSERT_TRUE(app::ui::muestra_ventana("Partes_Ar"));
    dialogos.answers.push_back(platform::Answer::Cancel);
    const size_t llamadas = dialogos.calls.size();
    EXPECT_TRUE(platform::print_from_preview(app::ui::cliente_previa()));
    // Exactly one dialog is expected; the ASSERT also guards the back() call on the next line.
    ASSERT_EQ(dialogos.calls.size(), llamadas + 1);
    // rfind with position 0 tests only the start of the text, leaving what follows the carriage
    // return free.
    EXPECT_EQ(dialogos.calls.back().text.rfind("Printing in \r", 0), 0u);
    EXPECT_EQ(platform::print_state().destino, platform::Destino::impresora);  // Cancel leaves the printer
}

TEST_F(VentanasTablas, EachWindowPrintsItsOwnTableAndThePrintTitleDoesNothing) {
    ASSERT_TRUE(app::ui::muestra_ventana("Partes_Ar"));
    VentanaTexto& partes = ventana_texto(fila_partes_ar);
    ASSERT_TRUE(app::ui::muestra_ventana("Puntos_med"));  // opened last
    EXPECT_EQ(partes.codigo(), "PAR");

    const size_t llamadas = dialogos.calls.size();
    // Emits the signal Qt sends when a submenu is about to open, without a real popup; actions
    // with no submenu are passed over.
    for (QAction* a : partes.menus().actions())
        if (a->menu()) emit a->menu()->aboutToShow();
    EXPECT_EQ(dialogos.calls.size(), llamadas);  // opening "&Print" asks nothing, prints nothing
}

// A table's page keeps the header of the chart it was shown for, whatever
// chart another window put on display before it is printed.
TEST_F(VentanasTablas, PrintedPageKeepsTheHeaderOfTheTablesChart) {
    // Header lines are separated by carriage returns. It must be set before the window is shown
    // and replaced afterwards, or the test could not tell which of the two was printed.
    drawing::carta().encabezado_carta = "TABLE CLIENT\r 1/ 2/1990 10:00\rGraz\r[radix]";
    ASSERT_TRUE(app::ui::muestra_ventana("Partes_Ar"));
    VentanaTexto& w = ventana_texto(fila_partes_ar);
    drawing::carta().encabezado_carta = "OTHER CLIENT\r 5/ 6/1970 04:00\rLinz\r[other]";
    platform::RecordingSurface papel(1200, 800, 15);
    // The hook returns a local surface by reference, so it has to be removed before the test ends.
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click(0);
    platform::print_state().printer = nullptr;
    platform::ui::install_print_targets();
    // Searches for a substring in each printed text, so a header line is found whatever else
    // shares its text.
    auto impreso = [&](const std::string& t) {
        for (const auto& p : papel.of_kind(platform::Primitive::Kind::Text))
            if (p.text.find(t) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(impreso("Arabic Parts"));
    EXPECT_TRUE(impreso("TABLE CLIENT"));
    EXPECT_TRUE(impreso("Graz"));
    EXPECT_FALSE(impreso("OTHER CLIENT"));
    EXPECT_FALSE(impreso("Linz"));
}

// The midpoints box, written again for a larger window after another client
// was computed, still shows the midpoints it was shown with.
TEST_F(VentanasTablas, MidpointsWrittenAgainForANewSizeKeepTheirClient) {
    ASSERT_TRUE(app::ui::muestra_ventana("Puntos_med"));
    VentanaTexto& w = ventana_texto(fila_puntos_med);
    // Collects the texts written on this window's box alone, in drawing order, so two calls can be
    // compared one to one.
    auto escritos = [&] {
        std::vector<std::string> v;
        for (const auto& t : dibujo.trazos)
            if (t.superficie == &w.caja(0)->surface() && test::es_texto(t.que)) v.push_back(t.que);
        return v;
    };
    const auto antes = escritos();
    ASSERT_FALSE(antes.empty());
    // Moves the first body by 37 degrees and wraps at 360, so 350 becomes 27. Midpoints taken
    // afresh from the engine would then differ.
    engine::motor().posiciones_natal[1][1] = std::fmod(engine::motor().posiciones_natal[1][1] + 37, 360);
    dibujo.olvida();
    w.frame()->resize(w.frame()->size() * 3 / 2);
    // Several rounds, so that events posted while handling the resize are delivered too.
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
    // What the box shows: the table as it was written last.
    const auto despues = escritos();
    // Without this many texts, the iterator subtracted from end() below would fall before the
    // beginning.
    ASSERT_GE(despues.size(), antes.size());
    // Only the last batch counts, as the box may be written more than once: with 40 texts before
    // and 80 after, the last 40 must match.
    EXPECT_EQ(std::vector<std::string>(despues.end() - antes.size(), despues.end()), antes);
}

TEST_F(VentanasTablas, LunationAsksItsDateAndKeepsItForThePage) {
    dialogos.inputs.push_back("1/3/2015");
    dibujo.olvida();
    ASSERT_TRUE(app::ui::muestra_ventana("Lunaciones"));
    VentanaTexto& w = ventana_texto(fila_lunaciones);
    EXPECT_EQ(w.caption(), "Lunation for Reference Client");
    EXPECT_EQ(dialogos.calls.back().title, "Date for Lunation");
    EXPECT_EQ(tablas().fecha_tabla, "01/03/2015G");
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.caja(0)->surface(), 10));
    const int antes = platform::print_state().page_file_number;
    w.preview_Click();
    EXPECT_TRUE(std::filesystem::exists(pagina(antes + 1)));

    // An empty answer: the caption, an empty box, an empty date for the page.
    ASSERT_TRUE(app::ui::muestra_ventana("Lunaciones"));
    EXPECT_EQ(tablas().fecha_tabla, "");
    // No ink may remain, so the lunation table from the first showing must be gone from the box as
    // well.
    EXPECT_EQ(tinta(w.caja(0)->surface().area_image()), 0);
}

TEST_F(VentanasTablas, FixedStarsShowOneBoxEachAndAnEmptyDateEndsTheCommand) {
    if (!std::filesystem::exists(platform::folders().program_folder + "estrella.txt"))
        GTEST_SKIP() << "no star catalogue built";
    VentanaTexto& w = ventana_texto(fila_estrellas);
    dialogos.inputs.push_back("");
    // The command returns true even though the window stays hidden: the name was recognised, and
    // the empty date ended it.
    ASSERT_TRUE(app::ui::muestra_ventana("es36(1)"));
    EXPECT_EQ(dialogos.calls.back().title, "Date for Fixed Stars");
    EXPECT_FALSE(w.shown());

    dialogos.inputs.push_back("1/3/2015");
    dibujo.olvida();
    ASSERT_TRUE(app::ui::muestra_ventana("es36(1)"));
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(w.caption(), "Position of Fixed Stars in Longitude and Latitude for 01/03/2015G");
    EXPECT_EQ(w.codigo(), "SFP");
    // isVisibleTo asks whether the box is hidden within its window, regardless of whether the
    // window itself is on screen.
    EXPECT_TRUE(w.caja(0)->isVisibleTo(&w));
    EXPECT_FALSE(w.caja(1)->isVisibleTo(&w));
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.caja(0)->surface(), 10));

    dibujo.olvida();
    // Same window object as before, now with another code and its second box in place of the
    // first.
    ASSERT_TRUE(app::ui::muestra_ventana("es36(2)"));
    EXPECT_EQ(w.caption(), "Fixed Star - Aspects to Radix of Reference Client");
    EXPECT_EQ(w.codigo(), "SFA");
    EXPECT_FALSE(w.caja(0)->isVisibleTo(&w));
    EXPECT_TRUE(w.caja(1)->isVisibleTo(&w));
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.caja(1)->surface(), 10));
    EXPECT_TRUE(std::filesystem::exists(platform::folders().temp_folder + "aspe-EST.tmp"));
    EXPECT_EQ(tablas().tabla_estrellas.fecha, engine::sujeto().fecha_cli);  // carried to the birth date
    const int antes = platform::print_state().page_file_number;
    w.preview_Click();
    EXPECT_TRUE(std::filesystem::exists(pagina(antes + 1)));
}

// The harmonics window's Compare Charts follows the comparison window's
// installation at each activation, also when the harmonics window was
// built before it.
TEST_F(VentanasTablas, CompareChartsIsEnabledOnceTheComparisonWindowIsInstalled) {
    ASSERT_TRUE(app::ui::muestra_ventana("armonica"));
    VentanaTexto& w = ventana_texto(fila_armonica);
    QAction* comparar = nullptr;
    for (QAction* a : w.menus().actions())
        if (a->text() == "&Compare Charts") comparar = a;
    ASSERT_NE(comparar, nullptr);
    // Compared with the current installation state instead of a fixed false, so it holds whether
    // or not the comparison window is already there.
    EXPECT_EQ(comparar->isEnabled(), app::ui::ventana_instalada("frmComN_Ar"));
    charts::ui::instala_ventanas_comparacion();
    // The state is refreshed on activation, hence quit and show again; the action pointer found
    // earlier is used afterwards, so the menu must survive this.
    w.quit();
    ASSERT_TRUE(app::ui::muestra_ventana("armonica"));
    EXPECT_TRUE(comparar->isEnabled());
}

TEST_F(VentanasTablas, HarmonicChartKeepsTheChartDrawChartGaveIt) {
    ASSERT_TRUE(app::ui::muestra_ventana("armonica"));
    // The fraction is dropped: 4.5 gives harmonic 4 in the caption and column 4 of the table.
    dialogos.inputs.push_back("4.5");
    dibuja_carta_Click();
    FrmCarta1& c = frm_carta1();
    ASSERT_TRUE(c.shown());
    EXPECT_EQ(c.caption(), "HARMONIC 4 Chart for Reference Client");
    EXPECT_EQ(dialogos.calls.back().text, "Define Harmonic Number to Graph");
    EXPECT_EQ(dialogos.calls.back().proposed, "1");
    // The chart is expected to carry the magnitude of the table entry, whatever its sign.
    const double sol = std::fabs(tablas().tabla_armonicos[1][4]);
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[1], sol);
    EXPECT_TRUE(test::rueda_dibujada(c.surface(), c.geometria()));

    // Another chart window takes the shared chart meanwhile.
    drawing::carta().pos_planetas[1] = 0;
    drawing::carta().cuspides[1] = 0;
    drawing::publica_tipo_carta("NODAL");
    // Besides switching the transpersonal aspects off, the click must put the window's own
    // positions, cusps and chart type back into the shared chart before drawing.
    c.op_Click(1);
    EXPECT_FALSE(settings::ajustes_perfil().asp_transpersonales);
    EXPECT_DOUBLE_EQ(drawing::carta().pos_planetas[1], sol);
    EXPECT_DOUBLE_EQ(drawing::carta().cuspides[1], engine::motor().cuspides_natal[1]);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "HARMONIC  4");

    // Answers that change nothing.
    for (const char* r : {"0", "19", "-3", "x", ""}) {
        // Zero, 19 and negative numbers are refused, as are text and an empty answer; the chart
        // stays at harmonic 4.
        dialogos.inputs.push_back(r);
        dibuja_carta_Click();
        EXPECT_EQ(c.carta().numero, 4) << r;
    }

    // The shared type is changed once more, so the preview also starts from another window's
    // chart.
    drawing::publica_tipo_carta("NODAL");
    const int antes = platform::print_state().page_file_number;
    c.preview_Click();
    EXPECT_TRUE(std::filesystem::exists(pagina(antes + 1)));
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
}

} // namespace
} // namespace vt::tables::ui

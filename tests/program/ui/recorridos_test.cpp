// Walks through the program as a user does, where one window hands over to
// another: a search and its preview in the research window, a technique
// chart's aspects after another client was chosen, the age-point windows'
// prompts for a second client, About over the calculation window, the forms
// with a blank menu bar, and, as without a window manager, boxes that close
// without handing the activation back.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/ui/preview_window.hpp"
#include "research/ui/investiga.hpp"

namespace vt::program::prueba {
namespace {

using Recorridos = ProgramaTest;

::testing::AssertionResult en_frente(platform::ui::ChildWindow* w) {
    if (activa() != w) return ::testing::AssertionFailure() << "active: " << titulo(activa()) << ", expected " << titulo(w);
    if (delante() != w) return ::testing::AssertionFailure() << "in front: " << titulo(delante()) << ", expected " << titulo(w);
    if (!muestra_menus_de(w)) return ::testing::AssertionFailure() << "the bar shows " << barra().join(", ").toStdString();
    return ::testing::AssertionSuccess();
}

research::ui::Investiga* investigacion_con_busqueda() {
    const VentanaPrograma& v = ventana_programa("research");
    auto* r = dynamic_cast<research::ui::Investiga*>(abre(v));
    if (!r || !v.prepara_previa(r)) return nullptr;
    return r;
}

TEST_F(Recorridos, ResearchReopenedAfterASearchKeepsItsSearchEngineInFront) {
    research::ui::Investiga* r = investigacion_con_busqueda();
    ASSERT_TRUE(r);
    ASSERT_TRUE(elige({"Data"}));
    EXPECT_TRUE(en_frente(&data::ui::frm_datos()));
    ASSERT_TRUE(elige({"Research"}));
    EXPECT_TRUE(en_frente(r));
    ASSERT_TRUE(elige({"Search Engine"}));
    EXPECT_TRUE(en_frente(r));
    EXPECT_TRUE(r->Frame5->isVisible());
}

TEST_F(Recorridos, ResearchPreviewGoBackReturnsToTheSearchAsItWas) {
    research::ui::Investiga* r = investigacion_con_busqueda();
    ASSERT_TRUE(r);
    const QString cuenta = r->Label18->text();
    dialogos().calls.clear();
    ASSERT_TRUE(elige({"Print", "Preview"}));
    EXPECT_TRUE(en_frente(&platform::ui::preview_window()));
    ASSERT_TRUE(elige({"Go Back"}));
    EXPECT_TRUE(en_frente(r));
    EXPECT_TRUE(dialogos().calls.empty()) << "asked: " << (dialogos().calls.empty() ? "" : dialogos().calls.front().text);
    EXPECT_EQ(r->SSTab1->currentIndex(), 1);
    EXPECT_EQ(r->Label18->text(), cuenta);
    EXPECT_TRUE(entrada({"Print", "Preview"}) && entrada({"Print", "Preview"})->isVisible());
    // The research goes on from there: its search engine comes up again.
    ASSERT_TRUE(elige({"Search Engine"}));
    EXPECT_TRUE(en_frente(r));
    EXPECT_TRUE(r->Frame5->isVisible());
}

TEST_F(Recorridos, AboutOverTheCalculationWindowOpensInsideAndQuitBringsItBack) {
    ASSERT_TRUE(abre_calculo());
    auto& k = app::ui::frm_kalculo();
    ASSERT_TRUE(elige({"Help", "About Vantorell"}));
    platform::ui::ChildWindow* acerca = activa();
    ASSERT_TRUE(acerca && acerca != &k);
    EXPECT_EQ(titulo(acerca), "About Vantorell");
    EXPECT_TRUE(en_frente(acerca));
    ASSERT_TRUE(acerca->frame());
    EXPECT_TRUE(QRect(QPoint(), principal().area()->viewport()->size()).contains(acerca->frame()->geometry()));
    ASSERT_TRUE(elige({"Quit"}));
    EXPECT_FALSE(acerca->shown());
    EXPECT_TRUE(en_frente(&k));
}

bool dicho(const std::string& parte) {
    for (const auto& c : dialogos().calls)
        if (c.text.find(parte) != std::string::npos) return true;
    return false;
}

// A technique chart belongs to the client it was asked for: after another
// client is chosen, its aspects are not listed against the new radix.
TEST_F(Recorridos, AspectsToRadixListOnlyTheChosenClientsTechniqueChart) {
    ASSERT_TRUE(abre(ventana_programa("technique chart")));
    ASSERT_TRUE(elige({"Quit"}));
    const std::vector<std::string> aspectos{"Forecast", "Aspects", "Show Aspects to Radix"};
    struct Paso {
        std::string cliente;
        bool lista;
    };
    for (const Paso& p : {Paso{cliente_zurich, true}, Paso{cliente_segundo, false}, Paso{cliente_zurich, true}}) {
        SCOPED_TRACE(p.cliente);
        ASSERT_TRUE(abre_calculo(p.cliente));
        dialogos().calls.clear();
        ASSERT_TRUE(elige(aspectos));
        EXPECT_EQ(dicho("There is no technique chart for this client"), !p.lista);
        if (p.lista) {
            EXPECT_EQ(titulo(activa()), "Aspects to Radix");
            auto* texto = activa()->findChild<QPlainTextEdit*>();
            ASSERT_TRUE(texto);
            EXPECT_FALSE(texto->toPlainText().isEmpty());
        } else {
            EXPECT_TRUE(en_frente(&app::ui::frm_kalculo()));
        }
    }
}

// The list stands over the calculation window with a bar of its own (its
// Print and Quit, none of DATA ENTRY's menus), prints and previews its
// page, and its Quit closes it and brings the calculation window back: the
// program goes on.
TEST_F(Recorridos, AspectsToRadixHasItsOwnBarAndItsQuitBringsBackTheCalculationWindow) {
    auto& p = principal();
    const std::function<void()> antes = p.termina;
    int terminado = 0;
    p.termina = [&] { ++terminado; };
    const VentanaPrograma& v = ventana_programa("aspects to radix");
    platform::ui::ChildWindow* w = abre(v);
    ASSERT_TRUE(w);
    EXPECT_EQ(titulo(w), "Aspects to Radix");
    EXPECT_FALSE(w->menus().empty());
    EXPECT_TRUE(en_frente(w));
    EXPECT_EQ(barra().join(", ").toStdString(), "Print, Quit");
    EXPECT_TRUE(entrada({"Print", "Printer"}) && entrada({"Print", "Preview"}));
    ASSERT_TRUE(elige(v.previa));
    EXPECT_TRUE(en_frente(&platform::ui::preview_window()));
    ASSERT_TRUE(elige({"Go Back"}));
    EXPECT_TRUE(en_frente(w));
    ASSERT_TRUE(elige({"Quit"}));
    EXPECT_EQ(terminado, 0) << "Quit ended the program";
    EXPECT_FALSE(w->shown());
    EXPECT_TRUE(en_frente(&app::ui::frm_kalculo()));
    EXPECT_TRUE(p.isVisible());
    // The program goes on: the calculation window's own menus work.
    ASSERT_TRUE(elige(v.abre));
    EXPECT_TRUE(en_frente(w));
    ASSERT_TRUE(elige({"Quit"}));
    EXPECT_EQ(terminado, 0);
    p.termina = antes;
}

// Answers the prompts from the script, and first looks at the window the
// prompt was asked for.
class MiraAlPreguntar : public platform::ScriptedDialogs {
public:
    std::function<void()> mira;
    std::string input(const std::string& prompt, const std::string& title, const std::string& proposed) override {
        if (mira) mira();
        return ScriptedDialogs::input(prompt, title, proposed);
    }
};

TEST_F(Recorridos, AgePointAndTransitWindowsShowNothingOfThePreviousClientWhileTheyAsk) {
    for (const char* nombre : {"radix circular age progression", "radix horizontal age progression",
                               "house circular age progression", "nodal horizontal age progression",
                               "circular transit chart", "horizontal transit chart", "local circular age progression"}) {
        SCOPED_TRACE(nombre);
        SetUp();
        const VentanaPrograma& v = ventana_programa(nombre);
        ASSERT_TRUE(abre(v));
        ASSERT_TRUE(elige({"Quit"}));
        ASSERT_TRUE(abre_calculo(cliente_segundo));
        MiraAlPreguntar mirada;
        int preguntas = 0;
        mirada.mira = [&] {
            foto(std::string("pregunta-") + nombre + std::to_string(preguntas++));
            platform::ui::ChildWindow* w = activa();
            ASSERT_TRUE(w);
            EXPECT_NE(titulo(w).find("Moreno, Lucia"), std::string::npos) << titulo(w);
            // Nothing of the Zurich client's chart, nor the date or period
            // the window showed for it.
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (!l->isVisibleTo(w)) continue;
                const std::string t = l->text().toStdString();
                for (const char* viejo : {"KELLER", "Keller", "ZURICH", "12/ 7/1968", "17/12/2026", "2026 to"})
                    EXPECT_EQ(t.find(viejo), std::string::npos) << "shows \"" << t << "\"";
            }
        };
        for (const std::string& r : v.respuestas) mirada.inputs.push_back(r);
        platform::set_dialogs(&mirada);
        const bool hecho = elige(v.abre);
        platform::set_dialogs(&dialogos());
        ASSERT_TRUE(hecho);
        EXPECT_GT(preguntas, 0);
    }
}

// The texts drawn on the Data pane's surfaces, in order.
std::vector<std::string> textos_datos(const test::EscuchaDibujo& d, const charts::ui::VentanaCarta& w) {
    std::vector<std::string> r;
    for (const auto& t : d.trazos)
        if (t.superficie == &w.picPos()->surface() || t.superficie == &w.piccas()->surface()) r.push_back(t.que);
    return r;
}

// Whether the surface shows nothing but its back colour.
bool vacia(platform::ui::SurfaceWidget* c) {
    const QImage i = c->surface().area_image();
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixel(x, y) != i.pixel(0, 0)) return false;
    return true;
}

// The circular age-point windows with a Data pane: client A's window, then
// client B's; while B's date is asked the pane shows nothing of A (nothing
// left and nothing drawn), and once the date is given it shows B's tables.
TEST_F(Recorridos, CircularAgePointDataPaneShowsNothingOfThePreviousClientWhileTheDateIsAsked) {
    for (const char* nombre : {"radix circular age progression", "house circular age progression",
                               "nodal circular age progression"}) {
        SCOPED_TRACE(nombre);
        SetUp();
        const VentanaPrograma& v = ventana_programa(nombre);
        std::vector<std::string> de_a;
        {
            test::EscuchaDibujo d;
            auto* w = dynamic_cast<charts::ui::VentanaCarta*>(abre(v));
            ASSERT_TRUE(w);
            ASSERT_TRUE(w->Frame1()->isVisible());
            de_a = textos_datos(d, *w);
            ASSERT_FALSE(de_a.empty()) << "the pane drew nothing for the first client";
            ASSERT_TRUE(elige({"Quit"}));
        }
        ASSERT_TRUE(abre_calculo(cliente_segundo));
        test::EscuchaDibujo d;
        MiraAlPreguntar mirada;
        int preguntas = 0;
        mirada.mira = [&] {
            ++preguntas;
            auto* w = dynamic_cast<charts::ui::VentanaCarta*>(activa());
            ASSERT_TRUE(w);
            EXPECT_NE(titulo(w).find("Moreno, Lucia"), std::string::npos) << titulo(w);
            const std::vector<std::string> dibujados = textos_datos(d, *w);
            EXPECT_TRUE(dibujados.empty()) << "drawn on the pane: " << dibujados.front();
            EXPECT_TRUE(vacia(w->picPos())) << "the positions box shows a chart";
            EXPECT_TRUE(vacia(w->piccas())) << "the cusps box shows a chart";
        };
        for (const std::string& r : v.respuestas) mirada.inputs.push_back(r);
        platform::set_dialogs(&mirada);
        const bool hecho = elige(v.abre);
        platform::set_dialogs(&dialogos());
        ASSERT_TRUE(hecho);
        EXPECT_EQ(preguntas, 1);
        auto* w = dynamic_cast<charts::ui::VentanaCarta*>(activa());
        ASSERT_TRUE(w);
        const std::vector<std::string> de_b = textos_datos(d, *w);
        EXPECT_FALSE(de_b.empty());
        EXPECT_NE(de_b, de_a) << "the second client's pane shows the first client's tables";
        EXPECT_FALSE(vacia(w->picPos()));
    }
}

// Without a window manager a box that closes hands the activation back to
// no one: the main window stays inactive until the user clicks it again.
struct SinGestor {
    // The box: shown and active, then gone.
    static void caja_cerrada() {
        QWidget caja;
        caja.setWindowTitle(QStringLiteral("box"));
        caja.show();
        caja.activateWindow();
        procesa();
        caja.hide();
        procesa();
    }
    // The user's next click on the main window activates it.
    static void vuelve() {
        principal().activateWindow();
        procesa();
    }
};

TEST_F(Recorridos, WithoutAWindowManagerThePreviewAfterAPromptComesUpInFront) {
    const VentanaPrograma& v = ventana_programa("radix circular age progression");
    platform::ui::ChildWindow* w = abre(v);
    ASSERT_TRUE(w);
    SinGestor::caja_cerrada();
    EXPECT_NE(QApplication::activeWindow(), &principal());
    ASSERT_TRUE(elige(v.previa));
    SinGestor::vuelve();
    EXPECT_EQ(QApplication::activeWindow(), &principal());
    EXPECT_TRUE(en_frente(&platform::ui::preview_window()));
    ASSERT_TRUE(elige({"Go Back"}));
    EXPECT_TRUE(en_frente(w));
}

// The event form and the request windows stand a blank bar in place of the
// main window's menus while they wait for their buttons.
TEST_F(Recorridos, TheEventAndRequestFormsShowNoneOfTheMainWindowsMenus) {
    int formas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (v.nombre != "events" && v.nombre.rfind("request: ", 0) != 0) continue;
        SCOPED_TRACE(v.nombre);
        SetUp();
        platform::ui::ChildWindow* w = abre(v);
        if (!w) continue;
        ++formas;
        EXPECT_TRUE(muestra_menus_de(w));
        for (const QString& c : barra()) EXPECT_TRUE(c.trimmed().isEmpty()) << c.toStdString();
        ASSERT_TRUE(pulsa(w, v.salida.front()));
        EXPECT_TRUE(en_frente(&app::ui::frm_kalculo()));
    }
    EXPECT_EQ(formas, 12);
}

// A window whose blank bar stands in place of the main window's menus keeps
// the bar's height: the client area, and every window in it, stays put.
TEST_F(Recorridos, ABlankMenuBarMovesNoWindow) {
    for (const char* nombre : {"atlas for the local chart", "home place", "atlas from the home place", "request: daily chart"}) {
        SCOPED_TRACE(nombre);
        SetUp();
        const VentanaPrograma& v = ventana_programa(nombre);
        const QRect area = principal().area()->geometry();
        platform::ui::ChildWindow* w = abre(v);
        ASSERT_TRUE(w);
        platform::ui::ChildWindow* debajo = abridor_de(v);
        ASSERT_TRUE(debajo && debajo->frame());
        const QRect antes = debajo->frame()->geometry();
        ASSERT_TRUE(muestra_menus_de(w));
        procesa();
        EXPECT_EQ(principal().area()->geometry(), area);
        EXPECT_EQ(debajo->frame()->geometry(), antes);
    }
}

// Prompts and messages that close without handing the activation back.
class CajasSinGestor : public platform::ScriptedDialogs {
public:
    platform::Answer message(const std::string& text, platform::Buttons b, platform::Icon i,
                             const std::string& title) override {
        SinGestor::caja_cerrada();
        return ScriptedDialogs::message(text, b, i, title);
    }
    std::string input(const std::string& prompt, const std::string& title, const std::string& proposed) override {
        SinGestor::caja_cerrada();
        return ScriptedDialogs::input(prompt, title, proposed);
    }
};

struct ConCajas {
    CajasSinGestor cajas;
    ConCajas() { platform::set_dialogs(&cajas); }
    ~ConCajas() { platform::set_dialogs(&dialogos()); }
    int preguntas() const {
        int n = 0;
        for (const auto& c : cajas.calls) n += c.is_input;
        return n;
    }
};

// Ephemeris chosen again after its start date was cancelled asks again,
// and the table comes up once the date is given.
TEST_F(Recorridos, WithoutAWindowManagerEphemerisAfterACancelledDateAsksAgain) {
    ConCajas c;
    ASSERT_TRUE(elige({"Ephemeris"}));
    SinGestor::vuelve();
    EXPECT_EQ(c.preguntas(), 1);
    EXPECT_TRUE(en_frente(&data::ui::frm_datos()));
    for (const char* r : {"01/12/2026", "07:00:00", "7"}) c.cajas.inputs.push_back(r);
    ASSERT_TRUE(elige({"Ephemeris"}));
    SinGestor::vuelve();
    EXPECT_EQ(c.preguntas(), 4) << "the date, the time and the days asked";
    platform::ui::ChildWindow* w = activa();
    ASSERT_TRUE(w);
    EXPECT_EQ(titulo(w), ventana_programa("ephemeris").titulo);
    EXPECT_TRUE(en_frente(w));
    QWidget* tabla = w->findChild<QWidget*>("Grid1");
    ASSERT_TRUE(tabla);
    EXPECT_TRUE(tabla->isVisible());
}

// The editor closed by its close box, then Calculation: the first click opens it.
TEST_F(Recorridos, WithoutAWindowManagerCalculationAfterTheEditorOpensOnTheFirstClick) {
    ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
    platform::ui::ChildWindow* editor = activa();
    ASSERT_TRUE(editor && editor->frame());
    ConCajas c;
    c.cajas.answers = {platform::Answer::No};  // any change discarded
    editor->frame()->close();
    procesa();
    SinGestor::vuelve();
    EXPECT_TRUE(en_frente(&data::ui::frm_datos()));
    ASSERT_TRUE(elige({"Calculation"}));
    SinGestor::vuelve();
    EXPECT_TRUE(en_frente(&app::ui::frm_kalculo()));
}

// Printer and OK from a chart window, then a Preview and Quit: the chart
// window, then the preview, then the calculation window in front.
TEST_F(Recorridos, WithoutAWindowManagerPrinterOkKeepsTheChartWindowAndQuitBringsBackTheOpener) {
    const VentanaPrograma& v = ventana_programa("radix chart");
    platform::ui::ChildWindow* w = abre(v);
    ASSERT_TRUE(w);
    {
        ConCajas c;
        c.cajas.answers = {platform::Answer::Ok};
        ASSERT_TRUE(elige({"Print", "Printer - Portrait"}));
        EXPECT_EQ(c.cajas.calls.size(), 1u);
    }
    SinGestor::vuelve();
    EXPECT_TRUE(en_frente(w)) << "after Printer and OK";
    ASSERT_TRUE(elige(v.previa));
    SinGestor::vuelve();
    EXPECT_TRUE(en_frente(&platform::ui::preview_window()));
    ASSERT_TRUE(elige({"Go Back"}));
    EXPECT_TRUE(en_frente(w));
    ASSERT_TRUE(elige({"Quit"}));
    SinGestor::vuelve();
    EXPECT_TRUE(en_frente(&app::ui::frm_kalculo()));
}

} // namespace
} // namespace vt::program::prueba

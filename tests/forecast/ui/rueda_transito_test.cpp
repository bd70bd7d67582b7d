// The circular transit window: opening from the calculation window's entry,
// the radix it shows, the date and time panels, the menus, the stored
// events, printing and preview.
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "agepoint/rueda_pe.hpp"
#include "app/despacho.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_prueba.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "forecast/ui/rueda_transito.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <cmath>
#include <cstdlib>

namespace vt::forecast::ui {
namespace {

using agepoint::Fecha;

// Qt holds the label's text as Unicode; turning it into Windows-1252 bytes gives a plain string
// that compares with the literals in the tests.
std::string texto(const QLabel* l) { return text::utf8_to_cp1252(l->text().toStdString()); }

// Opens the window against scripted dialogs: a test queues its answers in `dialogos.inputs` or
// `dialogos.answers`, and what the window asked is read back from `dialogos.calls`.
class VentanaTransito : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& s = engine::sujeto();
        s.nombre_cli = "Reference Client";
        // With no event chosen and the analysis of events off, the opening has no stored date to
        // take and must ask for one.
        s.indice_evento = -1;
        drawing::publica_tipo_carta("RADIX");
        engine::fechas().fecha_hoy = "17/12/2026";
        settings::ajustes_perfil().analisis_eventos = false;
        instala_ventana_transito();
    }
    void TearDown() override {
        // The window is reached through a function, not owned by the fixture, so it is quit here
        // while the environment of the base class still stands.
        frm_transito().quit();
        EntornoUi::TearDown();
    }
    // "&Circular Transit Chart" of the calculation window, date answered.
    FrmTransito& abre(const std::string& fecha = "05/03/2004") {
        // An empty `fecha` queues nothing. A prompt then finds no answer and counts as cancelled;
        // where an event is already chosen, no prompt is expected at all.
        if (!fecha.empty()) dialogos.inputs.push_back(fecha);
        // These checks are EXPECT and not ASSERT because a fatal assertion needs a function
        // returning void, and this one returns the window.
        EXPECT_EQ(app::despacha(app::Menu::tr34, 1).value_or(""), "frmTransito");
        EXPECT_TRUE(app::ui::muestra_ventana("frmTransito"));
        return frm_transito();
    }
};

TEST_F(VentanaTransito, OpensOnTheRadixWithTheTransitsOfTheDate) {
    test::EscuchaDibujo dibujo;
    FrmTransito& w = abre();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption(), "TRANSITS for Reference Client");
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls[0].text, "Date <dd/mm/yyyy>");
    EXPECT_EQ(texto(w.Label6()), "5-3-2004");
    EXPECT_EQ(texto(w.Label5()), "Transit DATE");
    EXPECT_EQ(texto(w.Label9()), " 21/ 1/ 1980    21: 52");
    EXPECT_TRUE(w.op().checked(1) && w.op().checked(2) && w.op().checked(5));
    EXPECT_FALSE(w.op().checked(3) || w.op().checked(4));
    // The divisor is 60.0 because 52 / 60 in integers would give 0; the value expected is about
    // 21.867 hours.
    EXPECT_TRUE(w.tra5().checked(0));
    // Every transit at the radix clock time.
    EXPECT_DOUBLE_EQ(w.hora_transito(), 21 + 52 / 60.0);
    // Worked out again by the free function from the same date, clock time and zodiac, so the
    // window's stored longitudes must match it exactly.
    EXPECT_EQ(w.longitudes(), longitudes_transito({5, 3, 2004, 21 + 52 / 60.0, engine::motor().zodiaco}));
    EXPECT_TRUE(existe("salida-t.d"));
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Pictra()->surface(), 10));  // the transits' table
    const double SW = w.surface().scale_width();
    // The radius follows the tighter side of the surface, with the height widened by 4/3. A scale
    // of 12000 by 6000 would give min(12000, 8000) / 2 * 0.55 = 2200.
    EXPECT_DOUBLE_EQ(w.geometria().radio_carta, std::min(SW, w.surface().scale_height() * 4 / 3) / 2 * 0.55);

    // A technique rewrote datos.tmp: coming back still shows the client's radix.
    const auto cuspide = drawing::carta().cuspides[10];
    app::app().fecha_definida = app::EstadoFecha::definida;  // as after a preview: no new prompt
    // The record carries another name, date and place, so a window that simply read this file
    // again would move the tenth cusp and change the birth line.
    escribe("datos.tmp", {registro("Solar Return", "[SR]", {5, 3, 2004, 3, -8.2562, -22.8596, "20040305030000"})});
    w.Form_Activate();
    EXPECT_EQ(drawing::carta().cuspides[10], cuspide);
    EXPECT_EQ(texto(w.Label9()), " 21/ 1/ 1980    21: 52");
    EXPECT_EQ(w.fecha_transito(), (Fecha{5, 3, 2004}));

    w.salir_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Form_Unload());
}

TEST_F(VentanaTransito, CancelledDateHidesTheWindow) {
    abre("");
    EXPECT_FALSE(frm_transito().isVisible());
}

TEST_F(VentanaTransito, DatePanelStepsAndTheTypedDate) {
    FrmTransito& w = abre("01/03/2024");
    struct Caso {
        const char* boton;
        Fecha despues;
    } casos[] = {{"Command11", {29, 2, 2024}}, {"Command12", {1, 3, 2024}}, {"Command2", {23, 2, 2024}},
                 {"Command3", {24, 3, 2024}},  {"Command6", {25, 3, 2023}}, {"Command1", {1, 4, 2023}}};
    // The clicks build on one another, so the order of the rows matters. From 1 March 2024: one
    // day back lands on 29 February of a leap year, one forward returns, 7 back gives 23 February,
    // 30 forward 24 March, 365 back 25 March 2023 (29 February lies between), and 7 forward 1
    // April.
    for (const auto& k : casos) {
        w.boton(k.boton)->click();
        EXPECT_EQ(w.fecha_transito(), k.despues) << k.boton;
        EXPECT_EQ(w.longitudes(), longitudes_transito({k.despues.dia, k.despues.mes, k.despues.anio, w.hora_transito(), engine::motor().zodiaco}));
    }
    dialogos.inputs.push_back("31/01/2023");
    // The typed date becomes the base of the next step: 31 January 2023 plus 30 days is 2 March,
    // since February has 28 days that year.
    w.boton("Command10")->click();
    w.boton("Command3")->click();
    EXPECT_EQ(w.fecha_transito(), (Fecha{2, 3, 2023}));
    // A cancelled prompt keeps the date and the drawing.
    const QImage antes = w.surface().area_image();
    // No answer is queued for this click, which makes the prompt a cancelled one.
    w.boton("Command10")->click();
    EXPECT_EQ(w.fecha_transito(), (Fecha{2, 3, 2023}));
    EXPECT_EQ(engine::fechas().dia_interes, 2);
    EXPECT_EQ(w.surface().area_image(), antes);
}

// The steps go from the window's own date, whatever date of interest
// another window put in force since; the window's step puts its date back.
TEST_F(VentanaTransito, DateStepsStartFromItsOwnDate) {
    FrmTransito& w = abre("01/03/2024");
    struct Caso {
        const char* boton;
        Fecha despues;
    } casos[] = {{"Command12", {2, 3, 2024}}, {"Command11", {1, 3, 2024}}, {"Command3", {31, 3, 2024}}};
    // The shared date of interest is spoiled before every click, so a step that started from it
    // would land near 9 September 1999 instead of the row's date.
    for (const auto& k : casos) {
        auto& f = engine::fechas();
        f.dia_interes = 9;
        f.mes_interes = 9;
        f.anio_interes = 1999;
        w.boton(k.boton)->click();
        EXPECT_EQ(w.fecha_transito(), k.despues) << k.boton;
        // The step must also write its result to the shared fields, not just to the window.
        EXPECT_EQ((Fecha{f.dia_interes, f.mes_interes, f.anio_interes}), k.despues) << k.boton;
        EXPECT_EQ(texto(w.Label6()), agepoint::texto_fecha(k.despues, '-')) << k.boton;
    }
}

// Drawn anew behind the window in front, the window draws the radix and
// the transits it holds and leaves the chart on display as that window
// published it.
TEST_F(VentanaTransito, RedrawnBehindFromWhatItHolds) {
    FrmTransito& w = abre();
    // Keeps the texts drawn on the window's two side panels, told apart by the address of their
    // surface; strokes on other surfaces and strokes that are not text are left out.
    auto textos = [&w](const test::EscuchaDibujo& d) {
        std::vector<std::string> t;
        for (const auto& k : d.trazos)
            if ((k.superficie == &w.picPos()->surface() || k.superficie == &w.Pictra()->surface()) &&
                test::es_texto(k.que))
                t.push_back(k.que);
        return t;
    };
    std::vector<std::string> propios;
    {
        // The inner block ends this listener before the next one is made, so each list holds the
        // texts of a single redraw.
        test::EscuchaDibujo d;
        w.frame_resized();
        propios = textos(d);
    }
    // Without this check two empty lists would compare equal and the test would prove nothing.
    ASSERT_FALSE(propios.empty());
    const auto transitos = w.longitudes();
    drawing::EstadoCarta otra = drawing::carta();
    otra.encabezado_carta = "OTRO CLIENTE\r1/1/2000\rBERN\r[LT]";
    // Each body moves on by 40 degrees and wraps within the circle, so 350 becomes 30. The window
    // would show different texts if it drew from the published chart.
    for (int b = 1; b <= 19; ++b) otra.pos_planetas[b] = std::fmod(otra.pos_planetas[b] + 40, 360);
    drawing::carta() = otra;
    test::EscuchaDibujo d;
    w.frame_resized();
    EXPECT_EQ(textos(d), propios);
    EXPECT_EQ(w.longitudes(), transitos);
    EXPECT_EQ(texto(w.Label10()).substr(0, 16), "REFERENCE CLIENT");
    // The redraw must leave the other window's heading and positions in the shared chart, even if
    // it needed its own radix while drawing.
    EXPECT_EQ(drawing::carta().encabezado_carta, otra.encabezado_carta);
    EXPECT_EQ(drawing::carta().pos_planetas[1], otra.pos_planetas[1]);
}

TEST_F(VentanaTransito, OrbAndTransitingPlanetMenus) {
    FrmTransito& w = abre();
    dialogos.inputs.push_back("5");
    w.orb_Click();
    EXPECT_EQ(w.orbe_transito(), 5);
    EXPECT_EQ(texto(w.Labeltra()), "Orb for Transit =  5");
    w.orb_Click();  // Cancel
    // Cancelling does not keep the 5 typed before; it puts the orb at 2.
    EXPECT_EQ(w.orbe_transito(), 2);

    // "Sun" twice draws it twice and leaves its mark as it was.
    const auto posiciones = w.longitudes();
    w.planeta_transito_Click(1);
    EXPECT_TRUE(w.Labeltra()->isVisible());
    w.planeta_transito_Click(1);
    EXPECT_FALSE(w.tra5().checked(1));
    EXPECT_TRUE(w.tra5().checked(0));
    // "All" off with no body on: the heading and the date still show.
    w.planeta_transito_Click(0);
    EXPECT_FALSE(w.tra5().checked(0));
    // The listener starts after the menu clicks, so the texts counted below come from
    // `aclear_Click` alone.
    test::EscuchaDibujo dibujo;
    w.aclear_Click();
    EXPECT_EQ(texto(w.Label5()), "Transit DATE");
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Pictra()->surface(), 1));
    EXPECT_EQ(w.longitudes(), posiciones);
    w.planeta_transito_Click(0);
}

TEST_F(VentanaTransito, TimePanelMovesTheRadixNotTheTransits) {
    FrmTransito& w = abre();
    // `c` is a reference and shows the chart as the clicks change it, so the values to compare
    // with are copied out first.
    const auto& c = drawing::carta();
    const auto transitos = w.longitudes();
    // Thirteen places let the index be the house number, 1 to 12; place 0 is not used.
    double antes[13];
    for (int h = 1; h <= 12; ++h) antes[h] = c.cuspides[h];
    const double sol = c.pos_planetas[1], luna = c.pos_planetas[2];
    // Four clicks take the clock from 21:52 to 22:08, which is 4 minutes a click.
    for (int k = 0; k < 4; ++k) w.boton("Command8")->click();
    // Adding 360 before the remainder keeps a cusp that crosses 0 degrees right: from 358 to 2
    // gives 2 - 358 + 360 = 4. Sixteen minutes at one degree per 4 minutes make the 4 expected.
    for (int h = 1; h <= 12; ++h) EXPECT_NEAR(std::fmod(c.cuspides[h] - antes[h] + 360, 360), 4, 1e-9) << h;
    // Sixteen minutes are 16/1440 of a day. The Sun is moved at 1 degree a day, and the Moon's 1/6
    // degree below corresponds to 15 degrees a day.
    EXPECT_NEAR(c.pos_planetas[1] - sol, 16.0 / 1440, 1e-9);
    EXPECT_NEAR(c.pos_planetas[2] - luna, 1.0 / 6, 1e-9);
    EXPECT_EQ(texto(w.Label9()), " 21/ 1/ 1980    22: 8");
    EXPECT_EQ(w.longitudes(), transitos);
    // The first answer is empty and must change nothing; the second is a signed number of minutes,
    // and -16 undoes the four clicks.
    dialogos.inputs = {"", "-16"};
    w.boton("Command7")->click();  // nothing moves
    EXPECT_EQ(texto(w.Label9()), " 21/ 1/ 1980    22: 8");
    w.boton("Command7")->click();
    EXPECT_EQ(texto(w.Label9()), " 21/ 1/ 1980    21: 52");
    EXPECT_FALSE(w.Label9()->isHidden());
}

TEST_F(VentanaTransito, PreviewAndPrinter) {
    FrmTransito& w = abre();
    // A copy, taken before the previews, to show afterwards that drawing a page has left the
    // window's own geometry in place.
    const auto marco = w.geometria();
    app::app().fecha_definida = app::EstadoFecha::pendiente;
    w.preview_Click(0);
    w.preview_Click(0);
    // Listening begins before the third preview, so the strokes checked belong to `tmp_3.bmp` and
    // not to the two pages before it.
    test::EscuchaDibujo dibujo;
    w.preview_Click(0);
    EXPECT_TRUE(existe("tmp_3.bmp"));
    EXPECT_EQ(platform::print_state().page_kind, "U");
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    EXPECT_TRUE(test::pagina_dibujada(dibujo, carpeta + "tmp_3.bmp", 20));
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, marco.centro_x);
    // The cancelled answer stops at the printing question, and the count of calls shows that
    // exactly one dialog was raised.
    dialogos.answers = {platform::Answer::Cancel};
    const size_t antes = dialogos.calls.size();
    w.print_Click(0);
    ASSERT_EQ(dialogos.calls.size(), antes + 1);
    EXPECT_EQ(dialogos.calls.back().text.substr(0, 13), "Printing in \r");
}

class VentanaTransitoEventos : public VentanaTransito {
protected:
    void SetUp() override {
        VentanaTransito::SetUp();
        platform::folders().program_folder = carpeta;
        platform::folders().program_folder = carpeta;
        // The rows are stored out of order on purpose of the lookup: "boda" comes first here, yet
        // both its number and its date put it last, at position 2 of the window's list.
        data::prueba::crea_eventos(carpeta + "eventos.mdb", "Familia",
                                   {{3, "boda", "12/06/1999", 0.5, 2451342.5},
                                    {1, "mudanza", "01/02/1985", 0.25, 2446097.5},
                                    {2, "nacimiento hijo", "30/09/1990", 0, 2448164.5}});
        data::eventos().grupo_eventos = "Familia";
        // Set after the base set-up, which turns it off, and before the window is opened by the
        // test.
        settings::ajustes_perfil().analisis_eventos = true;
    }
};

TEST_F(VentanaTransitoEventos, UntilAnEventIsChosenTheDateIsAsked) {
    FrmTransito& w = abre();
    EXPECT_EQ(w.fecha_transito(), (Fecha{5, 3, 2004}));
    ASSERT_EQ(w.Combo1()->count(), 3);
    EXPECT_TRUE(w.Combo1()->isVisible());
    w.evento_Click(2);
    // The name is stored in lower case in the table and reaches the subject in capitals.
    EXPECT_EQ(engine::sujeto().nombre_evento, "BODA");
    EXPECT_EQ(w.fecha_transito(), (Fecha{12, 6, 1999}));
    EXPECT_EQ(w.longitudes(), longitudes_transito({12, 6, 1999, w.hora_transito(), engine::motor().zodiaco}));
    // With an event chosen a new opening asks nothing.
    const size_t preguntas = dialogos.calls.size();
    // Nothing is queued, so a prompt here would be cancelled; the unchanged count of calls shows
    // that none appeared.
    abre("");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogos.calls.size(), preguntas);
    EXPECT_EQ(w.fecha_transito(), (Fecha{12, 6, 1999}));
    // Quit keeps the window with the date it showed last; the next opening
    // takes the chosen event's date again.
    w.boton("Command12")->click();
    EXPECT_EQ(w.fecha_transito(), (Fecha{13, 6, 1999}));
    w.salir_Click();
    abre("");
    EXPECT_EQ(w.fecha_transito(), (Fecha{12, 6, 1999}));
    EXPECT_EQ(dialogos.calls.size(), preguntas);
}

TEST_F(VentanaTransitoEventos, Capturas) {
    vt::test::Capturas cap;
    const char* salida_env = cap.carpeta().c_str();
    const std::string salida = std::string(salida_env) + "/";
    // A fixed size for the main window keeps the captured pictures comparable between runs.
    principal.resize(1280, 800);
    FrmTransito& w = abre("05/03/2004");
    w.Combo1()->setCurrentIndex(2);
    w.evento_Click(2);
    w.op_Click(3);
    w.op_Click(4);
    // Pending layout and paint events must run before the capture. Handling one event can post
    // others, hence several passes.
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("transito_ventana");
    w.preview_Click(0);
    cap.pagina("transito_previa");
}

} // namespace
} // namespace vt::forecast::ui

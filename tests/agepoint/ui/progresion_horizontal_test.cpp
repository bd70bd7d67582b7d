// The horizontal age-point windows: opening from the calculation window's
// entries, the period prompts and their rules, the orb, the Rectification
// Tool's minute shift and cusps, the stored events, printing and preview.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "agepoint/ui/progresion_horizontal.hpp"
#include "app/despacho.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_prueba.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace vt::agepoint::ui {
namespace {

std::string texto_progresion_horizontal(const QLabel* l) { return text::utf8_to_cp1252(l->text().toStdString()); }

// Common ground for the radix and nodal horizontal windows. Each opening answers two prompts in
// turn, the start year and the number of years, and the period label shows what the window made of
// them.
class VentanaHorizontal : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& s = engine::sujeto();
        s.hora_cli = "22:52:00";
        s.gmt_cli = "-01:00";
        // -1 means that no event has been chosen.
        s.indice_evento = -1;
        // Today's date matters here: a start year outside the accepted range is replaced by its
        // year, 2026.
        engine::fechas().fecha_hoy = "17/12/2026";
        settings::ajustes_perfil().analisis_eventos = false;
        // The chart type is shared state, so it is set to radix for each test instead of being
        // taken over from an earlier one.
        drawing::publica_tipo_carta("RADIX");
        instala_ventanas_horizontales();
    }
    void TearDown() override {
        frm_pedadhor().quit();
        frm_penodhor().quit();
        EntornoUi::TearDown();
    }
    FrmPeHorizontal& abre(app::Menu menu, int indice, std::vector<std::string> respuestas) {
        // Answers are used up in the order queued, the start year before the number of years.
        for (auto& r : respuestas) dialogos.inputs.push_back(r);
        const std::string nombre = app::despacha(menu, indice).value_or("");
        EXPECT_TRUE(app::ui::muestra_ventana(nombre)) << nombre;
        // Both forms are handled through their common base. The name returned by the menu decides
        // which one the test gets.
        return nombre == "frmPeNodhor" ? frm_penodhor() : frm_pedadhor();
    }
    FrmPeHorizontal& radix(std::vector<std::string> r = {"2024", "1"}) { return abre(app::Menu::na46, 5, r); }
    FrmPeHorizontal& nodal(std::vector<std::string> r = {"2024", "1"}) { return abre(app::Menu::no46, 5, r); }
};

TEST_F(VentanaHorizontal, PeriodPromptsAndTheirRules) {
    struct Caso {
        std::vector<std::string> respuestas;
        const char* periodo;
    } casos[] = {
        {{"999", "1"}, " 2026 to  2026"},   {{"3001", "1"}, " 2026 to  2026"}, {{"1000", "1"}, " 1980 to  1980"},
        {{"3000", "1"}, " 3000 to  3000"},  {{"2024x", "1"}, " 2024 to  2024"}, {{"2024", "2"}, " 2024 to  2025"},
        {{"2024", "-2"}, " 2024 to  2024"}, {{"2024", "31"}, " 2024 to  2053"}, {{"2024", "45"}, " 2024 to  2053"},
    };
    // 999 and 3001 lie outside 1000 to 3000 and give today's 2026. "2024x" is read as 2024. The
    // count includes the first year, so 2 ends at 2024 + 2 - 1 = 2025. -2 gives a single year, and
    // 31 and 45 are cut to 30, ending at 2024 + 29 = 2053.
    for (const auto& c : casos) {
        FrmPeHorizontal& w = radix(c.respuestas);
        EXPECT_EQ(texto_progresion_horizontal(w.Label2()), c.periodo) << c.respuestas[0] << " " << c.respuestas[1];
        // Quitting between the cases makes each one go through a full opening with its own two
        // prompts.
        w.quit();
    }
    // "1000": raised to the birth year 1980, the end with it.
    FrmPeHorizontal& w = radix({"1000", "1"});
    EXPECT_EQ(w.anio_inicio(), 1980);
    EXPECT_EQ(w.anio_fin(), 1980);
    // The radix window words this prompt with "Years", the nodal one below with "YEARS"; the two
    // captions are checked separately for that reason.
    EXPECT_EQ(dialogos.calls.back().text, "Quantity of Years (Maximum 30)");

    // A cancelled Period command keeps the period; a cancelled opening hides.
    dialogos.inputs = {"2010", ""};
    // The start year is answered but the count comes back empty. Nothing may be half applied: 2010
    // is dropped and 1980 stays at both ends.
    w.peri_Click();
    EXPECT_EQ(texto_progresion_horizontal(w.Label2()), " 1980 to  1980");
    w.quit();
    FrmPeHorizontal& n = nodal({""});
    // The empty start year cancels the opening, so the form hides itself although the menu had it
    // shown.
    EXPECT_FALSE(n.isVisible());
    FrmPeHorizontal& m = nodal({"2024", "3"});
    // n and m are the same form, so this also shows that a cancelled opening does not keep the
    // next one from appearing.
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.caption(), "HORIZONTAL NODAL AGE POINT PROGRESSION for Reference Client");
    EXPECT_EQ(dialogos.calls.back().text, "Quantity of YEARS (Maximum 30)");
    EXPECT_EQ(texto_progresion_horizontal(m.Label2()), " 2024 to  2026");
    EXPECT_EQ(texto_progresion_horizontal(m.Labelped()), "AP Orb (Days):  165");
    // The graph's frame where its mapping puts it.
    const auto& g = m.grafica();
    // The lower and the upper edge of the graph are followed over its full width in the window's
    // own image, using the coordinates the window reports.
    for (double y : {g.y_base, g.y_tope})
        EXPECT_TRUE(test::sin_fallos(test::linea_sin_tinta(m.surface().area_image(), m.surface(), g.x_izquierda, y,
                                                            g.x_derecha, y)))
            << y;
}

TEST_F(VentanaHorizontal, OrbAndTheCaptionsOfBothWindows) {
    FrmPeHorizontal& w = radix();
    EXPECT_EQ(w.caption(), "HORIZONTAL RADIX AGE PROGRESSION for Reference Client");
    // The radix label writes "A.P." and the nodal one "AP". The difference is kept and checked in
    // both windows.
    EXPECT_EQ(texto_progresion_horizontal(w.Labelped()), "A.P. Orb (Days):  165");
    dialogos.inputs = {"0"};
    w.orb_Click();
    // Zero is not accepted as an orb; the window falls back to 165 days.
    EXPECT_EQ(w.orbe_dias(), 165);
    EXPECT_EQ(dialogos.calls.back().text, "Age Point ORB");
    dialogos.inputs = {"30"};
    w.orb_Click();
    EXPECT_EQ(texto_progresion_horizontal(w.Labelped()), "A.P. Orb (Days):  30");
    // The orb command must leave the date marked as defined, since the activation that follows is
    // expected to ask nothing.
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    // Activated again: no prompt, the orb stays.
    const size_t antes = dialogos.calls.size();
    w.Form_Activate();
    EXPECT_EQ(dialogos.calls.size(), antes);
    EXPECT_EQ(w.orbe_dias(), 30);

    FrmPeHorizontal& n = nodal();
    dialogos.inputs = {"30"};
    n.orb_Click();
    EXPECT_EQ(texto_progresion_horizontal(n.Labelped()), "AP Orb (Days):  30");
    EXPECT_EQ(dialogos.calls.back().text, "Age Point ORB in Days");
}

TEST_F(VentanaHorizontal, RectificationToolMovesTheWindowsOwnCusps) {
    auto& s = engine::sujeto();
    // One minute before midnight on 28 February of a leap year, so a single step has to reach the
    // 29th. The subject is changed before the opening, which is when the window reads it.
    s.fecha_cli = "28/02/2000G";
    s.hora_cli = "23:59:00";
    s.gmt_cli = "00:00";
    FrmPeHorizontal& w = radix({"2024", "1"});
    EXPECT_FALSE(w.Label9()->isVisible());
    w.rectificacion_Click();
    EXPECT_TRUE(w.panel_rectificacion());
    EXPECT_TRUE(w.Label9()->isVisible());
    // A copy of the window's own first cusp, to be compared after the step.
    const double cuspide = w.cuspides()[1];
    w.minuto_mas_Click();
    EXPECT_EQ(w.rectificacion().dia, 29);
    EXPECT_EQ(w.rectificacion().mes, 2);
    // Each number has a blank before it and no leading zeros, so midnight reads " 0: 0".
    EXPECT_EQ(texto_progresion_horizontal(w.Label9()), " 29/ 2/ 2000\n 0: 0");
    EXPECT_NE(w.cuspides()[1], cuspide);
    // The shared cusps of another window do not move this window's.
    drawing::carta().cuspides[1] = 0;
    // The shared first cusp has just been set to 0. A window that read its cusps from the shared
    // chart would pick up that 0 on activation.
    w.Form_Activate();
    EXPECT_NE(w.cuspides()[1], 0);
    // Typed minutes: -90 from 0:00 on 29 February is 22:30 on the 28th.
    dialogos.inputs = {"-90"};
    // Typed minutes are added to the shifted moment now shown, not to the record's 23:59.
    w.otros_minutos_Click();
    EXPECT_EQ(w.rectificacion().dia, 28);
    EXPECT_EQ(w.rectificacion().hora, 22);
    EXPECT_EQ(w.rectificacion().minuto, 30);
    // The same command that opened the tool closes it, and its label goes with it.
    w.rectificacion_Click();
    EXPECT_FALSE(w.Label9()->isVisible());

    s.fecha_cli = "01/01/2000G";
    s.hora_cli = "00:00:00";
    // The subject was changed after the last opening, so the window is opened again to start from
    // midnight on 1 January 2000.
    FrmPeHorizontal& v = radix({"2024", "1"});
    // One minute back crosses hour, day, month and year together, to 23:59 on 31 December 1999.
    v.minuto_menos_Click();
    EXPECT_EQ(v.rectificacion().anio, 1999);
    EXPECT_EQ(v.rectificacion().dia, 31);
    EXPECT_EQ(v.rectificacion().hora, 23);
    EXPECT_EQ(v.rectificacion().minuto, 59);
}

TEST_F(VentanaHorizontal, PreviewDrawsThePageAndKeepsTheWindow) {
    FrmPeHorizontal& w = radix({"2024", "2"});
    const double yb = w.grafica().y_base;
    // The first preview runs before the listener exists, so only the drawing of the second page is
    // recorded and compared with tmp_2.bmp.
    w.preview_Click(0);
    test::EscuchaDibujo dibujo;
    w.preview_Click(0);
    // Each preview writes its own numbered picture; the second must not replace the first.
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    EXPECT_TRUE(test::pagina_dibujada(dibujo, carpeta + "tmp_2.bmp", 20));
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    w.Form_Activate();
    // The page has a frame of its own. After the preview and a re-activation, the window's base
    // line must be exactly where it was.
    EXPECT_DOUBLE_EQ(w.grafica().y_base, yb);
    dialogos.answers = {platform::Answer::Cancel};
    const size_t antes = dialogos.calls.size();
    w.print_Click(0);
    // Cancel must end the command after a single dialog. The assertion also makes sure there is a
    // new entry before its text is read.
    ASSERT_EQ(dialogos.calls.size(), antes + 1);
    // Thirteen characters take in the carriage return after "Printing in ", so the line break is
    // checked as well.
    EXPECT_EQ(dialogos.calls.back().text.substr(0, 13), "Printing in \r");
}

// Adds a stored group with two events to the horizontal fixture and switches event analysis on.
class VentanaHorizontalEventos : public VentanaHorizontal {
protected:
    void SetUp() override {
        // The base set-up comes first because it switches event analysis off; in the other order
        // the setting made below would be lost.
        VentanaHorizontal::SetUp();
        platform::folders().program_folder = carpeta;
        platform::folders().program_folder = carpeta;
        data::prueba::crea_eventos(carpeta + "eventos.mdb", "Familia",
                                   {{1, "mudanza", "15/06/1990", 0.25, 2448057.5},
                                    {2, "boda", "12/06/2010", 0.5, 2455359.5}});
        // These windows take their group from data::eventos(), not from the function the circular
        // windows' tests replace.
        data::eventos().grupo_eventos = "Familia";
        settings::ajustes_perfil().analisis_eventos = true;
    }
};

TEST_F(VentanaHorizontalEventos, AnEventSetsThePeriodWithoutAPrompt) {
    FrmPeHorizontal& w = radix({"2005", "1"});  // none chosen yet: asked
    // Under event analysis the Period command is hidden, because the chosen event sets the period.
    EXPECT_FALSE(w.peri()->isVisible());
    EXPECT_TRUE(w.menu_rectificacion()->isVisible());
    // Stops the test here if the list is not filled, since the first entry is selected next.
    ASSERT_EQ(w.Combo1()->count(), 2);
    const size_t antes = dialogos.calls.size();
    w.Combo1()->setCurrentIndex(0);
    w.evento_Click(0);
    EXPECT_EQ(dialogos.calls.size(), antes);
    // The event of 15 June 1990 gives a period from the year before to the year after, 1989 to
    // 1991.
    EXPECT_EQ(texto_progresion_horizontal(w.Label2()), " 1989 to  1991");
    EXPECT_EQ(w.Combo1()->currentText().toStdString(), "MUDANZA");
}

// The event list lies at the window's top edge, above the method title
// ("Huber" from 0.05 of the height, "Method" from 0.08), in both windows.
TEST_F(VentanaHorizontalEventos, TheEventListLeavesTheMethodTitleFree) {
    // The two forms are separate objects, so the place of the list is checked in each.
    for (int cual = 0; cual < 2; ++cual) {
        FrmPeHorizontal& w = cual == 0 ? radix({"2005", "1"}) : nodal({"2005", "1"});
        ASSERT_TRUE(w.Combo1()->isVisible()) << cual;
        const QRect r = w.Combo1()->geometry();
        EXPECT_EQ(r.top(), 0) << cual;
        const QWidget* area = w.Combo1()->parentWidget();
        // For an area 600 high the limit is 30. QRect's bottom is the last row inside, so a list
        // 30 high from the top edge ends at 29 and still fits.
        EXPECT_LT(r.bottom(), static_cast<int>(0.05 * area->height())) << cual;
        EXPECT_LE(r.right(), area->width()) << cual;
    }
}

TEST_F(VentanaHorizontalEventos, AMissingGroupIsSaidOnceAndTheGraphDrawn) {
    // A group that was not created, named before the opening so that the window meets it on its
    // first activation.
    data::eventos().grupo_eventos = "Nadie";
    FrmPeHorizontal& w = nodal({"2024", "1"});
    int avisos = 0;
    // Only messages with this wording are counted, because the two period prompts are in the same
    // log.
    for (const auto& c : dialogos.calls) avisos += c.text.find("cannot be read") != std::string::npos;
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Combo1()->isVisible());
    // Without a readable group the window goes back to its plain form: no event list, the Period
    // command visible, and the period taken from the answers.
    EXPECT_TRUE(w.peri()->isVisible());
    EXPECT_EQ(texto_progresion_horizontal(w.Label2()), " 2024 to  2024");
}

TEST_F(VentanaHorizontalEventos, Capturas) {
    vt::test::Capturas cap;
    cap.dibujo_abierto("the graph's first wide mark reaches two pixels left of the graph");
    const char* salida_env = cap.carpeta().c_str();
    const std::string salida = std::string(salida_env) + "/";
    principal.resize(1280, 800);
    auto guarda = [&](const char* nombre) {
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        cap.ventana_en(salida + nombre);
    };
    auto previa = [&](const char* nombre) {
        cap.pagina_en(salida + nombre);
    };
    auto imprime = [&](FrmPeHorizontal& v, const char* nombre) {
        dialogos.answers = {platform::Answer::Ok};
        v.print_Click(0);
        const std::string pdf = platform::ui::printer_surface().pdf_file();
        if (std::filesystem::exists(pdf))
            if (cap.guarda()) std::filesystem::copy_file(pdf, salida + nombre, std::filesystem::copy_options::overwrite_existing);
    };
    // The fixture switches event analysis on. It goes off here so that the first captures show the
    // plain window with a typed period.
    settings::ajustes_perfil().analisis_eventos = false;
    FrmPeHorizontal& w = radix({"2024", "1"});
    guarda("pedadhor_un_anio.png");
    imprime(w, "pedadhor_impresa.pdf");
    w.preview_Click(0);
    previa("pedadhor_un_anio_previa.png");
    dialogos.inputs = {"1995", "30"};
    w.peri_Click();
    guarda("pedadhor_treinta.png");
    w.preview_Click(0);
    previa("pedadhor_treinta_previa.png");
    settings::ajustes_perfil().analisis_eventos = true;
    // Switching the setting alone does not touch the open window; the activation lets it take up
    // the event list before an entry is chosen.
    w.Form_Activate();
    w.Combo1()->setCurrentIndex(0);
    w.evento_Click(0);
    w.rectificacion_Click();
    w.minuto_mas_Click();
    guarda("pedadhor_evento.png");
    w.preview_Click(0);
    previa("pedadhor_evento_previa.png");
    w.quit();
    // Off again before the nodal window opens, so that it starts on the answered period and not on
    // the event chosen above.
    settings::ajustes_perfil().analisis_eventos = false;
    FrmPeHorizontal& n = nodal({"2024", "1"});
    guarda("penodhor_un_anio.png");
    n.preview_Click(0);
    previa("penodhor_un_anio_previa.png");
    dialogos.inputs = {"1995", "30"};
    n.peri_Click();
    guarda("penodhor_treinta.png");
    settings::ajustes_perfil().analisis_eventos = true;
    n.Form_Activate();
    n.Combo1()->setCurrentIndex(0);
    n.evento_Click(0);
    guarda("penodhor_evento.png");
    imprime(n, "penodhor_impresa.pdf");
    n.preview_Click(0);
    previa("penodhor_evento_previa.png");
}

} // namespace
} // namespace vt::agepoint::ui

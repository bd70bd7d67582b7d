// The radix age-point window: opening, captions and ticks, orb, the Date
// and Time panels, the event list, printing and preview.
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "agepoint/edad.hpp"
#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/progresion_radix.hpp"
#include "app/despacho.hpp"
#include "data/eventos_prueba.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/preview_window.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <filesystem>

namespace vt::agepoint::ui {
namespace {

std::string texto_progresion_radix(const QLabel* l) { return text::utf8_to_cp1252(l->text().toStdString()); }

// Sets up a known subject, a radix chart and a fixed event group for the one radix window. The
// chart type and the group function are shared state that some tests change, so SetUp fixes both
// and TearDown restores the group.
class VentanaPe : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& s = engine::sujeto();
        s.nombre_cli = "REFERENCE CLIENT";
        s.hora_cli = "21:52:00";
        s.gmt_cli = "+00:00";
        s.lat_cli = " 08.15.22 S";
        s.lon_cli = "022.51.34 W";
        drawing::publica_tipo_carta("RADIX");
        engine::fechas().fecha_hoy = "17/12/2026";
        drawing::aspectos().modo_huber = true;
        settings::ajustes_perfil().analisis_eventos = false;
        // Kept so that TearDown can hand back the function that was in place before the fixture's
        // fixed "Familia".
        grupo_original = grupo_eventos_pe();
        grupo_eventos_pe() = [] { return std::string("Familia"); };
        instala_ventanas_pe();
    }
    void TearDown() override {
        frm_pedad1().quit();
        grupo_eventos_pe() = grupo_original;
        EntornoUi::TearDown();
    }
    std::function<std::string()> grupo_original;
    // The calculation window's "Radix &Circular Age Progression", date answered.
    FrmPedad1& abre(const std::string& fecha = "05/03/2004") {
        // The date is queued before the window is shown, because the prompt appears during the
        // opening itself.
        dialogos.inputs.push_back(fecha);
        // Choosing the entry only returns the window's name; the window is shown by a separate
        // call.
        const auto v = app::despacha(app::Menu::na46, 4);
        EXPECT_EQ(v.value_or(""), "frmpedad1");
        EXPECT_TRUE(app::ui::muestra_ventana("frmpedad1"));
        return frm_pedad1();
    }
    static double diferencia(double a, double b) { return std::fabs(pliega(a - b)); }
};

TEST_F(VentanaPe, AperturaTituloMarcasYFecha) {
    drawing::publica_tipo_carta("LOCAL");  // left by an earlier relocated chart
    // Created before the window opens, so that the position lines drawn during the opening are
    // recorded.
    test::EscuchaDibujo dibujo;
    FrmPedad1& w = abre();
    // Opening through this menu entry makes the chart radix again, whatever type was published
    // before.
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "RADIX");
    EXPECT_EQ(w.caption(), "RADIX AGE POINT PROGRESSION for REFERENCE CLIENT");
    // Option 4, the Time panel, is available for the radix chart; for a relocated one it is
    // disabled.
    EXPECT_TRUE(w.op().at(4)->isEnabled());
    EXPECT_TRUE(w.op().checked(1) && w.op().checked(2) && w.op().checked(5));
    EXPECT_FALSE(w.op().checked(3) || w.op().checked(4));
    EXPECT_TRUE(w.pe35().checked(1));
    EXPECT_FALSE(w.pe35().checked(2) || w.pe35().checked(3));
    // The opening label is spelled out. After the orb command the same label reads "AP Orb
    // (Days):" instead.
    EXPECT_EQ(texto_progresion_radix(w.Labelped()), "Age Point ORB (Days):  165");
    EXPECT_EQ(texto_progresion_radix(w.Label6()), "5/3/2004");
    // Days and months are written without leading zeros, and the separator is the caller's choice:
    // the window uses a slash, the printed pages a hyphen.
    EXPECT_EQ(texto_fecha({5, 3, 2004}, '-'), "5-3-2004");
    EXPECT_EQ(texto_fecha({1, 1, 2010}, '/'), "1/1/2010");
    EXPECT_EQ(texto_fecha({31, 12, 1999}, '/'), "31/12/1999");
    EXPECT_EQ(w.progresion(), (Fecha{5, 3, 2004}));
    // The first entry is read next, so an empty log has to stop the test here.
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls[0].text, "Date <dd/mm/yyyy>");
    EXPECT_EQ(dialogos.calls[0].title, "Define Date of Interest");
    // The age on display: days from 21 January 1980.
    EXPECT_EQ(w.edad_dias(), edad_en_dias({21, 1, 1980}, {5, 3, 2004}));
    const auto& c = drawing::carta();
    // Slot 13 carries the natal age point, worked out from the cusps on display and the age in
    // days.
    EXPECT_NEAR(c.planetas_2[13], pe_natal(c.cuspides, w.edad_dias()), 1e-9);
    EXPECT_TRUE(std::filesystem::exists(carpeta + "salida-e.d"));
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Picture1()->surface(), 2));  // the position lines
    // The wheel frame of the window: on the widest 4:3 area inside it, centred.
    const double SW = w.surface().scale_width(), SH = w.surface().scale_height();
    // For a surface of 1200 by 600 the usable width is min(1200, 800) = 800. The centre then lies
    // at x = 200 + 800 / 1.6 = 700 and y = 600 / 2.03, about 295.6, with a radius of 400 * 0.53 =
    // 212.
    const double ancho = std::min(SW, SH * 4 / 3);
    EXPECT_NEAR(w.geometria().centro_x, (SW - ancho) / 2 + ancho / 1.6, 1e-9);
    EXPECT_NEAR(w.geometria().centro_y, SH / 2.03, 1e-9);
    EXPECT_NEAR(w.geometria().radio_carta, ancho / 2 * 0.53, 1e-9);

    // Quit and the close box hide it; a new opening asks again.
    w.salir_Click();
    EXPECT_FALSE(w.isVisible());
    // A second opening of the same form must ask for the date again and not keep the 5th.
    abre("06/03/2004");
    EXPECT_EQ(w.progresion(), (Fecha{6, 3, 2004}));
    EXPECT_FALSE(w.Form_Unload());
}

TEST_F(VentanaPe, SinFechaSeEsconde) {
    // Pending makes the window ask for its date when it is shown; the empty answer queue then acts
    // as Cancel.
    app::app().fecha_definida = app::EstadoFecha::pendiente;
    app::despacha(app::Menu::pe34, 1);
    app::ui::muestra_ventana("frmpedad1");  // no answer queued: Cancel
    EXPECT_FALSE(frm_pedad1().isVisible());
}

TEST_F(VentanaPe, CartaLocal) {
    app::app().lugar_actual = "Bern";
    drawing::publica_tipo_carta("LOCAL");
    // The window is shown directly here, since the usual menu entry would turn the chart back to
    // radix. The date is therefore marked as pending by hand, to get the prompt.
    app::app().fecha_definida = app::EstadoFecha::pendiente;
    dialogos.inputs.push_back("05/03/2004");
    app::ui::muestra_ventana("frmpedad1");
    FrmPedad1& w = frm_pedad1();
    EXPECT_EQ(w.caption(), "LOCAL AGE POINT PROGRESSION for REFERENCE CLIENT - Relocated on Bern");
    EXPECT_FALSE(w.op().at(4)->isEnabled());
    w.preview_Click(0);
    EXPECT_EQ(platform::print_state().page_file_number, 1);
}

TEST_F(VentanaPe, OrbeYOpcionesSinRedibujar) {
    FrmPedad1& w = abre();
    struct Caso {
        const char* respuesta;
        double orbe;
        const char* rotulo;
    } casos[] = {{"20", 20, "AP Orb (Days):  20"}, {"abc", 165, "AP Orb (Days):  165"}, {"", 165, "AP Orb (Days):  165"}};
    // "abc" follows an accepted 20 and gives 165, so an unreadable answer returns to the default
    // and not to the previous orb. An empty answer ends at 165 too.
    for (const auto& k : casos) {
        dialogos.inputs.push_back(k.respuesta);
        w.orbe_pe_Click();
        EXPECT_EQ(w.orbe_dias(), k.orbe) << k.respuesta;
        EXPECT_EQ(texto_progresion_radix(w.Labelped()), k.rotulo);
    }
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    // Returning after the orb command keeps it.
    dialogos.inputs.push_back("20");
    w.orbe_pe_Click();
    // The activation must neither ask for the date again nor reset the orb to 165.
    w.Form_Activate();
    EXPECT_EQ(w.orbe_dias(), 20);

    // The wheel's image before the three options are clicked. They show or hide panels only, so
    // the picture has to stay identical, pixel for pixel.
    const QImage antes = w.surface().area_image();
    w.op_Click(3);
    EXPECT_TRUE(w.Frame2()->isVisible());
    w.op_Click(4);
    EXPECT_TRUE(w.Frame3()->isVisible());
    w.op_Click(5);
    EXPECT_FALSE(w.Frame1()->isVisible());
    // Hiding the data panel is also written to the profile's drawing options, where the choice
    // outlasts the click.
    EXPECT_EQ(settings::ajustes_perfil().opciones_dibujo[7], 0);
    EXPECT_EQ(w.surface().area_image(), antes);
}

TEST_F(VentanaPe, PanelDeFechas) {
    FrmPedad1& w = abre("28/02/2004");
    struct Caso {
        const char* boton;
        Fecha despues;
    } casos[] = {{"Command12", {29, 2, 2004}}, {"Command11", {28, 2, 2004}}, {"Command1", {6, 3, 2004}},
                 {"Command4", {5, 2, 2004}},   {"Command5", {4, 2, 2005}}};
    // The steps are chained from 28 February 2004: one day on, one back, seven on to 6 March,
    // thirty back to 5 February. Then 365 days on give 4 February 2005, a day short of the
    // anniversary, because 29 February 2004 is passed.
    for (const auto& k : casos) {
        w.boton(k.boton)->click();
        EXPECT_EQ(w.progresion(), k.despues) << k.boton;
        // The age must follow the date at each step, not only at the opening.
        EXPECT_EQ(w.edad_dias(), edad_en_dias({21, 1, 1980}, k.despues));
    }
    // A typed date; an empty answer keeps the date on display.
    dialogos.inputs.push_back("10/05/2010");
    w.boton("Command10")->click();
    EXPECT_EQ(w.progresion(), (Fecha{10, 5, 2010}));
    // The queue is empty this time, so the prompt returns nothing and 10 May stays.
    w.boton("Command10")->click();
    EXPECT_EQ(w.progresion(), (Fecha{10, 5, 2010}));
    // The new date also reaches the shared date of interest, which lies outside this window.
    EXPECT_EQ(engine::fechas().dia_interes, 10);
    EXPECT_EQ(texto_progresion_radix(w.Label6()), "10/5/2010");
}

TEST_F(VentanaPe, PanelDeHoraDevuelveLasCuspidesDelRegistro) {
    FrmPedad1& w = abre();
    const auto& c = drawing::carta();
    EXPECT_EQ(w.nacimiento().hora, 21);
    EXPECT_EQ(w.nacimiento().minuto, 52);
    w.boton("Command8")->click();
    EXPECT_EQ(w.nacimiento().minuto, 53);
    // The sky turns about 0.25 degrees in a minute, so cusp 10 must move more than 0.1 away from
    // the record's.
    EXPECT_GT(diferencia(c.cuspides[10], c.cuspide_radix(10)), 0.1);
    w.boton("Command9")->click();
    // One minute back has to restore all twelve cusps. The small tolerance allows for values
    // worked out from the time, compared with those kept in the record.
    for (int h = 1; h <= 12; ++h) EXPECT_LT(diferencia(c.cuspides[h], c.cuspide_radix(h)), 0.002) << h;
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);

    // Four answers for four clicks of Command7, one each: a long step back, a fraction, a number
    // far out of range and a text.
    dialogos.inputs = {"-90", "1.5", "1e300", "x"};
    w.boton("Command7")->click();
    EXPECT_EQ(dialogos.calls.back().title, "Change Time");  // this window's own title
    // 21:52 less 90 minutes is 20:22, so the hour has to change along with the minutes.
    EXPECT_EQ(w.nacimiento().hora, 20);
    EXPECT_EQ(w.nacimiento().minuto, 22);
    w.boton("Command7")->click();
    // Fractions of a minute are kept: 22 + 1.5 = 23.5.
    EXPECT_DOUBLE_EQ(w.nacimiento().minuto, 23.5);
    const size_t avisos = dialogos.calls.size();
    w.boton("Command7")->click();  // refused, with a message
    EXPECT_DOUBLE_EQ(w.nacimiento().minuto, 23.5);
    // Two new entries, the prompt for 1e300 and the message refusing it. The time stays at
    // 20:23.5.
    EXPECT_EQ(dialogos.calls.size(), avisos + 2);
    EXPECT_FALSE(dialogos.calls.back().is_input);
    w.boton("Command7")->click();  // not a number: no shift
    EXPECT_DOUBLE_EQ(w.nacimiento().minuto, 23.5);
    EXPECT_NE(texto_progresion_radix(w.Label9()).find("20:"), std::string::npos);
}

// Adds a group of three stored events and switches event analysis on, after the base set-up has
// switched it off.
class VentanaPeEventos : public VentanaPe {
protected:
    void SetUp() override {
        VentanaPe::SetUp();
        platform::folders().program_folder = carpeta;
        platform::folders().program_folder = carpeta;
        // The rows are given out of order on purpose: "boda" comes first here, yet the test
        // expects it as the third entry of the window's list.
        data::prueba::crea_eventos(carpeta + "eventos.mdb", "Familia",
                                   {{3, "boda", "12/06/1999", 0.5, 2451342.5},
                                    {1, "mudanza", "01/02/1985", 0.25, 2446097.5},
                                    {2, "nacimiento hijo", "30/09/1990", 0, 2448164.5}});
        settings::ajustes_perfil().analisis_eventos = true;
    }
};

TEST_F(VentanaPeEventos, PrimeraAperturaYEleccionDelTercerEvento) {
    engine::sujeto().indice_evento = -1;
    FrmPedad1& w = abre();  // none chosen yet: the prompt
    EXPECT_EQ(w.orbe_dias(), 165);
    EXPECT_EQ(w.progresion(), (Fecha{5, 3, 2004}));
    const auto& c = drawing::carta();
    // With no time shift the cusps on display are exactly the record's, so no tolerance is given.
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(c.cuspides[h], c.cuspide_radix(h));
    // Entry 2 is read and chosen below, so the list must hold all three events before going on.
    ASSERT_EQ(w.Combo1()->count(), 3);
    EXPECT_TRUE(w.Combo1()->isVisible());
    EXPECT_EQ(w.Combo1()->itemText(2).toStdString(), "BODA");
    w.evento_Click(2);
    EXPECT_EQ(w.progresion(), (Fecha{12, 6, 1999}));
    EXPECT_EQ(engine::sujeto().nombre_evento, "BODA");
    EXPECT_EQ(engine::sujeto().lat_evento, " 47.22.00 N");
    // Chosen through the one event selector: the date as every window
    // leaves it, the position kept.
    EXPECT_EQ(engine::sujeto().fecha_evento.substr(0, 10), "12/06/1999");
    EXPECT_EQ(engine::sujeto().indice_evento, 2);
    // Valid positions are 0 to 2. A position past the end must leave both the date and the chosen
    // index alone.
    w.evento_Click(7);  // beyond the list: nothing changes
    EXPECT_EQ(w.progresion(), (Fecha{12, 6, 1999}));
    EXPECT_EQ(engine::sujeto().indice_evento, 2);

    // A new opening with an event chosen takes its date, no prompt.
    const size_t preguntas = dialogos.calls.size();
    engine::sujeto().indice_evento = 0;
    engine::sujeto().fecha_evento = "01/02/1985";
    // Opened without abre(), because that would queue a date; here nothing may be asked, and the
    // log is compared with its earlier length.
    app::despacha(app::Menu::na46, 4);
    app::ui::muestra_ventana("frmpedad1");
    EXPECT_EQ(w.progresion(), (Fecha{1, 2, 1985}));
    EXPECT_EQ(dialogos.calls.size(), preguntas);
}

TEST_F(VentanaPeEventos, GrupoIlegibleUnaVezPorActivacion) {
    // This replaces the fixture's function before the opening. The group "Trabajo" was never
    // created in the test file.
    grupo_eventos_pe() = [] { return std::string("Trabajo"); };
    FrmPedad1& w = abre();
    int avisos = 0;
    // Counts plain messages only, because the date prompt is in the log as well.
    for (const auto& k : dialogos.calls) avisos += !k.is_input;
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(w.Combo1()->count(), 0);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

TEST_F(VentanaPe, VistasPreviasConsecutivasEImpresora) {
    FrmPedad1& w = abre();
    // A copy of the window's frame, as the page is drawn with a frame of its own.
    const auto marco = w.geometria();
    w.preview_Click(0);
    // Listening starts after the first preview, so the recorded drawing belongs to tmp_2.bmp
    // alone.
    test::EscuchaDibujo dibujo;
    w.preview_Click(0);
    EXPECT_EQ(platform::print_state().page_file_number, 2);
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    EXPECT_EQ(platform::print_state().page_kind, "U");
    EXPECT_TRUE(test::pagina_dibujada(dibujo, carpeta + "tmp_2.bmp", 20));
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, marco.centro_x);  // the page leaves the window's frame
    // Printer: the prompt; Cancel prints nothing.
    dialogos.answers = {platform::Answer::Cancel};
    const size_t antes = dialogos.calls.size();
    w.print_Click(0);
    // Exactly one dialog: after Cancel neither a second question nor a notice may follow.
    ASSERT_EQ(dialogos.calls.size(), antes + 1);
    EXPECT_EQ(dialogos.calls.back().text.substr(0, 12), "Printing in ");
}

TEST_F(VentanaPe, Capturas) {
    vt::test::Capturas cap;
    const char* salida_env = cap.carpeta().c_str();
    const std::string salida = std::string(salida_env) + "/";
    platform::folders().program_folder = carpeta;
    platform::folders().program_folder = carpeta;
    // This test uses the plain fixture, which has no event file, so it creates its own before the
    // window is opened.
    data::prueba::crea_eventos(carpeta + "eventos.mdb", "Familia",
                               {{1, "mudanza", "01/02/1985", 0.25, 2446097.5},
                                {2, "nacimiento hijo", "30/09/1990", 0, 2448164.5},
                                {3, "boda", "12/06/1999", 0.5, 2451342.5}});
    settings::ajustes_perfil().analisis_eventos = true;
    principal.resize(1280, 800);
    FrmPedad1& w = abre("05/03/2004");
    w.puntos_edad_Click(2);
    w.puntos_edad_Click(3);
    w.op_Click(3);
    w.op_Click(4);
    w.Combo1()->setCurrentIndex(2);
    // Setting the list's position from code is followed by the event command itself, so that the
    // capture shows the window after the choice has been applied.
    w.evento_Click(2);
    // Gives the pending layout and paint events time to finish before the window is captured.
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("pedad1_ventana");
    w.preview_Click(0);
    cap.pagina("pedad1_previa");
}

} // namespace
} // namespace vt::agepoint::ui

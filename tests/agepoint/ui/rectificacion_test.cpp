// The rectification window: events in date order, their age points and
// list, the Time panel, the orb, the scrolling list and the page.
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/progresion_radix.hpp"
#include "agepoint/ui/rectificacion.hpp"
#include "app/despacho.hpp"
#include "data/eventos_prueba.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vt::agepoint::ui {
namespace {

// Converts the label text from Qt's UTF-8 to code page 1252, so the tests compare it with plain
// byte strings.
std::string texto_rectificacion(const QLabel* l) { return text::utf8_to_cp1252(l->text().toStdString()); }

// Sets up one client and an events file for the rectification window. A test writes its events
// with eventos(), then opens the window with abre(), because the list is filled on opening.
class VentanaPedre : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& s = engine::sujeto();
        // The subject is shared engine state. The 21:52 below is the start of the minute counts in
        // the Time panel test: 53 after one step forward, 52 again on a fresh opening.
        s.nombre_cli = "REFERENCE CLIENT";
        s.hora_cli = "21:52:00";
        s.gmt_cli = "+00:00";
        s.lat_cli = " 08.15.22 S";
        s.lon_cli = "022.51.34 W";
        drawing::aspectos().modo_huber = true;
        platform::folders().program_folder = carpeta;
        platform::folders().program_folder = carpeta;
        settings::ajustes_perfil().analisis_eventos = true;
        // grupo_eventos_pe() hands out a replaceable function, so the one in place is kept here
        // and TearDown puts it back; otherwise the test's group would leak into later tests.
        grupo_original = grupo_eventos_pe();
        // Must be the same group name that eventos() passes to crea_eventos, or the window finds
        // none of the test's events.
        grupo_eventos_pe() = [] { return std::string("Familia"); };
        instala_ventanas_pe();
    }
    void TearDown() override {
        // Closed first, while the test's group function and the base environment are still in
        // place.
        frm_pedre().quit();
        grupo_eventos_pe() = grupo_original;
        EntornoUi::TearDown();
    }
    std::function<std::string()> grupo_original;
    void eventos(const std::vector<data::prueba::EventoPrueba>& e) {
        // Removing a file that does not exist is no error. Starting from a new file keeps out
        // events written earlier under the same name.
        std::filesystem::remove(carpeta + "eventos.mdb");
        data::prueba::crea_eventos(carpeta + "eventos.mdb", "Familia", e);
    }
    FrmPedre& abre() {
        // EXPECT rather than ASSERT, because the fatal macros cannot be used in a function that
        // returns a value. With value_or(""), a dispatch that yields no window name fails the
        // comparison instead of reading an empty optional.
        EXPECT_EQ(app::despacha(app::Menu::pe34, 3).value_or(""), "frmPedre");
        EXPECT_TRUE(app::ui::muestra_ventana("frmPedre"));
        return frm_pedre();
    }
    // Smallest angle between two positions on the circle. The remainder lies between -180 and 180,
    // so 359.9 against 0.1 gives |-0.2| = 0.2 and not 359.8.
    static double diferencia(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }
};

TEST_F(VentanaPedre, EventosEnOrdenDeFechaConSusPuntos) {
    // Given out of order on purpose of the check: 1990, 1970, 1985 must come out as 1970, 1985,
    // 1990.
    eventos({{1, "boda", "12/06/1990", 0.5, 2448055.5},
             {2, "mudanza", "01/02/1970", 0.25, 2440618.5},
             {3, "viaje", "30/09/1985", 0, 2446338.5}});
    // Must exist before abre(), so that it hears the list being drawn while the window opens.
    test::EscuchaDibujo dibujo;
    FrmPedre& w = abre();
    EXPECT_EQ(w.caption(), "AGE POINT PROGRESSION for REFERENCE CLIENT");
    EXPECT_EQ(texto_rectificacion(w.Labelped()), "AP Orb (Days):  165");
    EXPECT_TRUE(w.Frame3()->isVisible());
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "RADIX");
    // Three events and one blank row at the end. Fatal on failure, since the lines below
    // dereference the items.
    ASSERT_EQ(w.Grid1()->rowCount(), 4);
    EXPECT_EQ(w.Grid1()->item(0, 1)->text().toStdString(), "mudanza");
    EXPECT_EQ(w.Grid1()->item(1, 1)->text().toStdString(), "viaje");
    EXPECT_EQ(w.Grid1()->item(2, 1)->text().toStdString(), "boda");
    // The number is the place in date order, not the stored one: "mudanza" was stored as 2 and
    // shows as 1.
    EXPECT_EQ(w.Grid1()->item(0, 0)->text().toStdString(), " 1");
    EXPECT_EQ(w.Grid1()->item(3, 0), nullptr);
    // An event before birth counts back; the last one is in planetas_2(13).
    EXPECT_LT(w.edades()[0], 0);
    const auto& c = drawing::carta();
    // Index 2 is the last of the three events by date, "boda". Its age point is worked out again
    // from the chart's own cusps and must agree.
    EXPECT_NEAR(c.planetas_2[13], pe_natal(c.cuspides, w.edades()[2]), 1e-9);
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.lista()->surface(), 3));  // a line for each event
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

// The grid shows each event's number, date, time, zone and coordinates whole.
TEST_F(VentanaPedre, ElGridMuestraEnterasLasFechas) {
    eventos({{1, "boda", "12/06/1990", 0.5, 2448055.5}, {2, "mudanza", "28/12/1970", 0.25, 2440949.5}});
    FrmPedre& w = abre();
    QTableWidget* g = w.Grid1();
    ASSERT_EQ(g->rowCount(), 3);
    // Measured with the grid's own font, since the widths compared below are in pixels of that
    // font.
    const QFontMetrics fm(g->font());
    for (int fila = 0; fila < 2; ++fila)
        for (int col : {0, 2, 3, 4, 5, 6}) {
            ASSERT_NE(g->item(fila, col), nullptr) << fila << "," << col;
            const QString t = g->item(fila, col)->text();
            // The 6 pixels stand for the cell's margins; a column exactly as wide as its text
            // would still cut it.
            EXPECT_LE(fm.horizontalAdvance(t) + 6, g->columnWidth(col)) << t.toStdString();
        }
    // Row 1 is the 1990 event, as the 1970 one sorts first. Ten characters are the whole of
    // dd/mm/yyyy.
    EXPECT_EQ(g->item(1, 2)->text().left(10).toStdString(), "12/06/1990");
    // The dates stand in the grid's view, beside the numbers and names.
    EXPECT_LE(g->columnViewportPosition(2) + g->columnWidth(2), g->viewport()->width());
}

// Stored names carry their padding to 25 characters, and a name may fill
// them: every number and date still shows whole in the grid's view (times
// and zones whole, across), a short name whole, a long one whole in its tip.
TEST_F(VentanaPedre, StoredNamesLeaveEveryDateWholeInView) {
    // The first two names are filled with blanks to 25 characters and the third has 25 of its own,
    // so losing its final X would show in the comparisons below. By date the rows become 1970,
    // 1990, 2001.
    eventos({{1, "boda                     ", "12/06/1990", 0.5, 2448055.5},
             {2, "mudanza                  ", "24/01/2001", 0.25, 2451933.5},
             {3, "PRIMER TRABAJO EN MADRIDX", "28/12/1970", 0.25, 2440949.5}});
    for (const QSize tam : {QSize(1280, 800), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(tam.width());
        // Resized before opening, so the window is laid out for this size; abre() runs again for
        // each size in the loop.
        principal.resize(tam);
        FrmPedre& w = abre();
        // Lets queued resize and layout events run, including those that earlier ones post, before
        // any width is measured.
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        QTableWidget* g = w.Grid1();
        ASSERT_EQ(g->rowCount(), 4);
        const QFontMetrics fm(g->font());
        for (int fila = 0; fila < 3; ++fila)
            for (int col : {0, 2, 3, 4}) {
                ASSERT_NE(g->item(fila, col), nullptr) << fila << "," << col;
                const QString t = g->item(fila, col)->text();
                EXPECT_LE(fm.horizontalAdvance(t) + 6, g->columnWidth(col)) << t.toStdString();
                // Number and date must lie inside the view. Time and zone, columns 3 and 4, need
                // only be wide enough, as they may be reached by scrolling.
                if (col <= 2) {
                    EXPECT_LE(g->columnViewportPosition(col) + g->columnWidth(col), g->viewport()->width())
                        << "column " << col << " runs out of the grid's view";
                }
            }
        EXPECT_EQ(g->item(2, 2)->text().toStdString(), "24/01/2001");
        // The stored padding is not shown; a short name shows whole.
        EXPECT_EQ(g->item(2, 1)->text().toStdString(), "mudanza");
        EXPECT_EQ(g->item(0, 1)->text().toStdString(), "PRIMER TRABAJO EN MADRIDX");
        EXPECT_EQ(g->item(0, 1)->toolTip().toStdString(), "PRIMER TRABAJO EN MADRIDX");
        // The name column may cut a 25 character name, which the tip then gives whole, but it must
        // keep room for a short one.
        EXPECT_LE(fm.horizontalAdvance(QStringLiteral("mudanza")) + 6, g->columnWidth(1));
    }
}

TEST_F(VentanaPedre, PanelDeHoraOrbeYClear) {
    eventos({{1, "boda", "12/06/1990", 0.5, 2448055.5}});
    FrmPedre& w = abre();
    // A reference to the live chart, so the checks below see the cusps as they stand after each
    // click.
    const auto& c = drawing::carta();
    w.findChild<QPushButton*>("Command8")->click();
    EXPECT_EQ(w.nacimiento().minuto, 53);
    // The sky turns 360 degrees in 1440 minutes, about 0.25 a minute, so one step must move the
    // tenth cusp by more than 0.1. cuspide_radix() still gives the unmoved cusp.
    EXPECT_GT(diferencia(c.cuspides[10], c.cuspide_radix(10)), 0.1);
    w.findChild<QPushButton*>("Command9")->click();
    // The cusps are allowed a small rounding difference from the record. A minute left over would
    // be about 0.25 degrees, over a hundred times this tolerance.
    for (int h = 1; h <= 12; ++h) EXPECT_LT(diferencia(c.cuspides[h], c.cuspide_radix(h)), 0.002) << h;
    for (int i = 1; i <= 10; ++i) EXPECT_DOUBLE_EQ(c.pos_planetas[i], c.cuerpo_radix(i));  // bodies stay

    // "&OTHER" asks in a box of the rectification window's own title.
    dialogos.inputs.push_back("2");
    // The answer is queued before the click, because the click handler asks for it and applies it
    // before returning. The minutes are relative: 52 + 2 = 54, and later 54 - 2 = 52.
    w.findChild<QPushButton*>("Command7")->click();
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_TRUE(dialogos.calls.back().is_input);
    EXPECT_EQ(dialogos.calls.back().text, "Define MINUTES <Forward + ; Backward -");
    EXPECT_EQ(dialogos.calls.back().title, "Modify Time");
    EXPECT_EQ(w.nacimiento().minuto, 54);
    dialogos.inputs.push_back("-2");
    w.findChild<QPushButton*>("Command7")->click();
    EXPECT_EQ(w.nacimiento().minuto, 52);

    // Zero and an empty answer give 165, the orb shown on opening; a negative number is kept; text
    // after the number is ignored. The last case leaves 100, which the check after aclear_Click()
    // counts on.
    struct Caso {
        const char* respuesta;
        double orbe;
    } casos[] = {{"0", 165}, {"", 165}, {"-30", -30}, {"100 days", 100}};
    for (const auto& k : casos) {
        dialogos.inputs.push_back(k.respuesta);
        w.orbe_pe_Click();
        EXPECT_EQ(w.orbe_pe(), k.orbe) << k.respuesta;
    }
    w.findChild<QPushButton*>("Command8")->click();
    w.aclear_Click();
    // Clearing touches neither the orb of 100 nor the minute just moved from 52 to 53.
    EXPECT_EQ(w.orbe_pe(), 100);
    EXPECT_EQ(w.nacimiento().minuto, 53);
    // A return with the date set keeps the shift; a fresh opening does not.
    w.Form_Activate();
    EXPECT_EQ(w.nacimiento().minuto, 53);
    // Opening through the menu starts again from the client's recorded time and the default orb,
    // unlike Form_Activate() above.
    abre();
    EXPECT_EQ(w.nacimiento().minuto, 52);
    EXPECT_EQ(w.orbe_pe(), 165);
    EXPECT_NE(texto_rectificacion(w.Label9()).find("21: 52"), std::string::npos);
}

TEST_F(VentanaPedre, ListaLargaSeDesplazaEnteraYPaginaDe26) {
    std::vector<data::prueba::EventoPrueba> muchos;
    static std::vector<std::string> fechas;
    // The vector is static and outlives the test body, so a repeated run in the same process must
    // empty it first.
    fechas.clear();
    // All the dates are stored before the next loop takes c_str() from them. Adding strings while
    // pointers were being taken could move the short ones and leave earlier pointers dangling.
    for (int i = 0; i < 30; ++i) fechas.push_back("01/01/" + std::to_string(1981 + i));
    for (int i = 0; i < 30; ++i) muchos.push_back({i + 1, "evento", fechas[size_t(i)].c_str(), 0, 2444606.5 + 365.25 * i});
    eventos(muchos);
    FrmPedre& w = abre();
    EXPECT_EQ(w.Grid1()->rowCount(), 31);
    QScrollBar* barra = w.Pic_ex1()->verticalScrollBar();
    // The furthest scroll position is the list's height less the visible part, so the last line
    // can be reached and no blank space follows it.
    EXPECT_EQ(barra->maximum(), w.lista()->height() - w.Pic_ex1()->viewport()->height());
    EXPECT_GE(w.lista()->height(), 30 * 11);
    // Thirty events do not fit on one page, so the second click goes on to page 2 and writes it as
    // tmp_2.bmp.
    w.preview_Click(0);
    w.preview_Click(0);
    EXPECT_EQ(platform::print_state().page_file_number, 2);
    EXPECT_TRUE(existe("tmp_2.bmp"));
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
}

// The printed page: Show Data off leaves the title, header, orb line and
// "AGE POINT" of the texts; the axis lines end 20 units (500) beyond R; and
// the window draws in its own frame right after printing.
TEST_F(VentanaPedre, PaginaImpresaSinDatosYMasUnoTrasImprimir) {
    eventos({{1, "boda", "12/06/1990", 0.5, 2448055.5}, {2, "viaje", "30/09/1995", 0, 2449990.5}});
    FrmPedre& w = abre();
    // A copy, not a reference: it keeps the screen frame from before printing for the comparison
    // at the end.
    const auto marco = w.geometria();
    platform::RecordingSurface papel(1200, 800);
    // The printer function returns a local surface by reference, so it must be cleared before this
    // test ends.
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    // Reads the whole log at the time of the call, which is why the log is emptied between the two
    // printings.
    auto textos = [&] {
        std::vector<std::string> t;
        for (const auto& p : papel.of_kind(platform::Primitive::Kind::Text)) t.push_back(p.text);
        return t;
    };
    auto hay = [](const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    };
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click(0);
    const auto con_datos = textos();
    EXPECT_TRUE(hay(con_datos, "RADIX"));
    EXPECT_TRUE(hay(con_datos, engine::nombre_sistema_casas(engine::motor().sistema_casas)));

    // Axis lines of the page wheel: from R out to R + 500.
    const auto g = drawing::geometria_rueda(rueda_pe_papel, papel.scale_width(), papel.scale_height(),
                                            drawing::carta().cuspides[1]);
    int ejes = 0;
    for (const auto& p : papel.of_kind(platform::Primitive::Kind::Line)) {
        const double r1 = std::hypot(p.x1 - g.centro_x, p.y1 - g.centro_y);
        const double r2 = std::hypot(p.x2 - g.centro_x, p.y2 - g.centro_y);
        // Counts a line when it starts on the radius and ends 500 further out, each within one
        // unit. One drawn inwards would not count.
        if (std::fabs(r1 - g.radio_carta) < 1 && std::fabs(r2 - (g.radio_carta + 500)) < 1) ++ejes;
    }
    // Two axes with two ends each make four lines.
    EXPECT_GE(ejes, 4);

    papel.log.clear();
    w.op_Click(5);
    // op_Click(5) toggles the option, so its state is checked before the printed page is judged by
    // it.
    ASSERT_FALSE(w.op().checked(5));
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click(0);
    const auto sin_datos = textos();
    EXPECT_TRUE(hay(sin_datos, "Radix Chart with Age Progression"));
    EXPECT_TRUE(hay(sin_datos, "AP ORB (Days) :  165"));
    EXPECT_TRUE(hay(sin_datos, "AGE POINT"));
    // hay() compares whole strings with their case, so the title "Radix Chart with Age
    // Progression" does not count as "RADIX".
    EXPECT_FALSE(hay(sin_datos, "RADIX"));
    EXPECT_FALSE(hay(sin_datos, engine::nombre_sistema_casas(engine::motor().sistema_casas)));
    bool linea_evento = false;
    // Searched for inside the text, because the event's name is part of a longer line, and in
    // capitals, though it was stored as "boda".
    for (const auto& t : sin_datos) linea_evento |= t.find("BODA") != std::string::npos;
    EXPECT_TRUE(linea_evento);  // the events stay on the page
    platform::print_state().printer = nullptr;
    // Puts the usual print targets back in place of the recording paper.
    platform::ui::install_print_targets();

    // Emptied so that the wheel found below can only come from the redraw after the click.
    w.surface().clear();
    w.findChild<QPushButton*>("Command8")->click();
    EXPECT_DOUBLE_EQ(w.geometria().centro_x, marco.centro_x);
    EXPECT_DOUBLE_EQ(w.geometria().radio_carta, marco.radio_carta);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

// The radix age-point window brought forward again after the rectification
// window moved its birth time draws its own chart: the record's cusps and
// its own progression date, not the cusps the rectification window moved
// nor the date of its last event it left as the date of interest.
TEST_F(VentanaPedre, TheRadixAgePointWindowBroughtForwardDrawsItsOwnChart) {
    settings::ajustes_perfil().analisis_eventos = false;
    eventos({{1, "boda", "12/06/1990", 0.5, 2448055.5}});
    // Answers the date question asked on opening, day first: 5 March 2004.
    dialogos.inputs.push_back("05/03/2004");
    ASSERT_EQ(app::despacha(app::Menu::na46, 4).value_or(""), "frmpedad1");
    ASSERT_TRUE(app::ui::muestra_ventana("frmpedad1"));
    FrmPedad1& radix = frm_pedad1();
    dialogos.inputs.push_back("20");
    radix.orbe_pe_Click();  // the date is set: coming forward again asks none

    FrmPedre& w = abre();
    w.findChild<QPushButton*>("Command8")->click();
    // Both windows draw from the same chart. Unless the shift is really there, the checks after
    // Form_Activate() would prove nothing.
    ASSERT_GT(diferencia(drawing::carta().cuspides[10], drawing::carta().cuspide_radix(10)), 0.1);

    radix.Form_Activate();
    const auto& c = drawing::carta();
    // Far tighter than the 0.002 of the Time panel test: here the cusps must match the record
    // itself.
    for (int h = 1; h <= 12; ++h) EXPECT_LT(diferencia(c.cuspides[h], c.cuspide_radix(h)), 1e-9) << h;
    EXPECT_EQ(radix.progresion(), (Fecha{5, 3, 2004}));
    EXPECT_EQ(texto_rectificacion(radix.Label6()), "5/3/2004");
    // The age runs from the birth date, 21 January 1980, to this window's own date and not to the
    // 1990 event.
    EXPECT_EQ(radix.edad_dias(), edad_en_dias({21, 1, 1980}, {5, 3, 2004}));
    EXPECT_NEAR(c.planetas_2[13], pe_natal(c.cuspides, radix.edad_dias()), 1e-9);
    // TearDown closes only the rectification window, so this one is closed here.
    radix.quit();
}

TEST_F(VentanaPedre, GrupoIlegible) {
    // Replaces the fixture's group before opening, with one for which no events were written.
    grupo_eventos_pe() = [] { return std::string("Trabajo"); };
    FrmPedre& w = abre();
    int avisos = 0;
    // Adds one for each call that is not an input box, so questions do not count as warnings.
    for (const auto& k : dialogos.calls) avisos += !k.is_input;
    EXPECT_EQ(avisos, 1);
    // Just the blank row that also ends a filled list; the wheel is drawn even without events.
    EXPECT_EQ(w.Grid1()->rowCount(), 1);
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
}

// Goes through opening, one step forward, preview and printing to make pictures for looking at;
// the checks are those inside abre().
TEST_F(VentanaPedre, Capturas) {
    vt::test::Capturas cap;
    const char* salida_env = cap.carpeta().c_str();
    const std::string salida = std::string(salida_env) + "/";
    // The names as the events store keeps them, padded to 25.
    eventos({{1, "primer colegio           ", "01/09/1986", 0.4, 2446674.5},
             {2, "mudanza                  ", "15/03/1991", 0.3, 2448330.5},
             {3, "bachillerato             ", "20/06/1998", 0.5, 2450984.5},
             {4, "primer trabajo           ", "01/10/2002", 0.4, 2452548.5},
             {5, "boda                     ", "12/06/2005", 0.7, 2453533.5},
             {6, "hija                     ", "03/02/2008", 0.1, 2454499.5},
             {7, "duelo                    ", "28/11/2012", 0.6, 2456259.5},
             {8, "viaje largo              ", "05/05/2018", 0.5, 2458243.5}});
    principal.resize(1280, 800);
    FrmPedre& w = abre();
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("pedre_ventana");
    w.findChild<QPushButton*>("Command8")->click();
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("pedre_mas_uno");
    w.preview_Click(0);
    cap.pagina("pedre_previa");
    // Printed pages (a PDF without a printer), with and without the data, then "+1" at once.
    auto imprime = [&](const std::string& nombre) {
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click(0);
        const std::string pdf = platform::ui::printer_surface().pdf_file();
        // Copying a missing file would throw, so the page is looked for first. Overwriting lets a
        // later run replace its copy.
        if (std::filesystem::exists(pdf))
            if (cap.guarda()) std::filesystem::copy_file(pdf, salida + nombre, std::filesystem::copy_options::overwrite_existing);
    };
    imprime("pedre_impresa.pdf");
    // Switches the data off for the second printed page.
    w.op_Click(5);
    imprime("pedre_impresa_sin_datos.pdf");
    w.findChild<QPushButton*>("Command8")->click();
    for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    cap.ventana("pedre_tras_imprimir");
}

} // namespace
} // namespace vt::agepoint::ui

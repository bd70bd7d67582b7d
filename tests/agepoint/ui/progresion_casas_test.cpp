// The house-chart and nodal age-point windows: opening, the house space or
// nodal frame of their points, the time shift and what a re-activation
// keeps of it, the first opening under event analysis, and their pages.
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/trazos.hpp"
#include "support/disposicion.hpp"

#include "agepoint/edad.hpp"
#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/progresion_casas.hpp"
#include "agepoint/ui/progresion_nodal.hpp"
#include "agepoint/ui/progresion_radix.hpp"
#include "app/despacho.hpp"
#include "data/eventos_prueba.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vt::agepoint::ui {
namespace {

// Qt labels hold Unicode, while the expected strings are compared as code page 1252 bytes, so the
// text passes through UTF-8 on its way there.
std::string texto(const QLabel* l) { return text::utf8_to_cp1252(l->text().toStdString()); }

// Both windows share one subject, one "today" and one event group. The forms are reached through
// accessors that hand back the same object at each opening, so what a test leaves in them must be
// undone in TearDown.
class VentanasCasasNodal : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        auto& s = engine::sujeto();
        // The birth date is not set here. The tests count ages from 21 January 1980, which is the
        // date the base environment's subject has to carry.
        s.nombre_cli = "REFERENCE CLIENT";
        s.hora_cli = "21:52:00";
        s.gmt_cli = "+00:00";
        s.lat_cli = " 08.15.22 S";
        s.lon_cli = "022.51.34 W";
        engine::fechas().fecha_hoy = "17/12/2026";
        settings::ajustes_perfil().analisis_eventos = false;
        // grupo_eventos_pe() gives access to a shared function object. The previous one is kept
        // here because SetUp replaces it with a fixed "Familia" and TearDown has to put it back.
        grupo_original = grupo_eventos_pe();
        grupo_eventos_pe() = [] { return std::string("Familia"); };
        instala_ventanas_pe();
    }
    void TearDown() override {
        // The forms are quit while the environment still stands; EntornoUi::TearDown() comes last.
        frm_pecas1().quit();
        frm_penod1().quit();
        // pagina() installs a printer that refers to one of its local surfaces. Clearing it again
        // here covers a test that leaves pagina() before its own reset.
        platform::print_state().printer = nullptr;
        grupo_eventos_pe() = grupo_original;
        EntornoUi::TearDown();
    }
    std::function<std::string()> grupo_original;
    // "House &Circular Age Progression" or "Nodal &Circular Age Progression", date answered.
    void abre(app::Menu menu, const char* ventana, const std::string& fecha) {
        // An empty date queues no answer. The event test relies on this: there the window must
        // take the event's date without asking.
        if (!fecha.empty()) dialogos.inputs.push_back(fecha);
        // Entry 4 of either menu opens the circular window. value_or("") turns a missing result
        // into an ordinary mismatch instead of an exception.
        EXPECT_EQ(app::despacha(menu, 4).value_or(""), ventana);
        EXPECT_TRUE(app::ui::muestra_ventana(ventana));
    }
    FrmPecas1& casas(const std::string& fecha = "05/03/2024") {
        abre(app::Menu::ca46, "frmpecas1", fecha);
        return frm_pecas1();
    }
    FrmPenod1& nodal(const std::string& fecha = "05/03/2024") {
        abre(app::Menu::no46, "frmpenod1", fecha);
        return frm_penod1();
    }
    // The texts of a page printed on a recording surface.
    std::vector<std::string> pagina(VentanaProgresion& w) {
        // The surface lives only for this call, so the texts are copied out before it goes, and
        // the printer that refers to it is cleared first.
        platform::RecordingSurface papel(1200, 800);
        platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
        // Printing asks first, and the Ok must be waiting before print_Click(0) runs.
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click(0);
        platform::print_state().printer = nullptr;
        std::vector<std::string> t;
        for (const auto& p : papel.of_kind(platform::Primitive::Kind::Text)) t.push_back(p.text);
        return t;
    }
    // Compares whole strings, so "SIGN" is not found inside a longer text, and spaces and capitals
    // count in the expected wording.
    static bool hay(const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    // The nodal cusps are compared with nodo - 30 * (h - 1), which is negative for h = 12 whenever
    // the node is below 330. The subtraction therefore goes through pliega before its size is
    // taken.
    static double diferencia(double a, double b) { return std::fabs(pliega(a - b)); }
};

TEST_F(VentanasCasasNodal, CasasAbreEnElEspacioDeCasas) {
    // A copy taken before the opening, so that the later comparison shows whether the window wrote
    // to the subject's date.
    const std::string fecha_cli = engine::sujeto().fecha_cli;
    // The listener has to exist before the window opens, or the position lines drawn during the
    // opening would be missed.
    test::EscuchaDibujo dibujo;
    FrmPecas1& w = casas();
    // A reference to the shared chart, not a copy: after each click or activation c shows the new
    // values.
    const auto& c = drawing::carta();
    EXPECT_EQ(w.caption(), "AGE POINT PROGRESSION IN HOUSE CHART for REFERENCE CLIENT");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "HOUSE");
    EXPECT_EQ(texto(w.Labelped()), "AP Orb (Days):  165");
    EXPECT_EQ(texto(w.Label6()), "5/3/2024");
    EXPECT_EQ(engine::sujeto().fecha_cli, fecha_cli);  // the subject is read, not rewritten
    // In house space the cusps are fixed multiples of 30, from 0 for house 1 to 330 for house 12,
    // whatever the real house sizes are.
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(c.cuspides[h], 30 * (h - 1));
    // Each body at its place within its 30-degree house.
    double L[13];
    // The array is used from 1 to 12 like the chart's own, so element 0 stays unset. These are the
    // record's unequal cusps, from which the expected positions are worked out.
    for (int h = 1; h <= 12; ++h) L[h] = c.cuspide_radix(h);
    const charts::EspacioCasas e = charts::espacio_casas(L);
    for (int i = 1; i <= 11; ++i)
        EXPECT_NEAR(c.pos_planetas[i], e.posicion(c.cuerpo_radix(i), int(c.carta_cuerpos[i][5])), 1e-9) << i;
    EXPECT_EQ(w.edad_dias(), edad_en_dias({21, 1, 1980}, {5, 3, 2024}));
    // In this window slot 13 holds the age point of the house chart and slot 14 the nodal one. The
    // nodal one starts from slot 11 as already placed in house space, not from its radix
    // longitude.
    EXPECT_NEAR(c.planetas_2[13], pe_natal_casas(w.edad_dias()), 1e-9);
    EXPECT_NEAR(c.planetas_2[14], pe_nodal(c.pos_planetas[11], w.edad_dias()), 1e-9);
    EXPECT_FALSE(w.op().checked(4));  // opened afresh: no time panel
    EXPECT_TRUE(test::rueda_dibujada(w.surface(), w.geometria()));
    EXPECT_TRUE(test::textos_dibujados(dibujo, w.Picture1()->surface(), 2));  // the position lines

    // The date panel: thirty days for a month, 365 for a year.
    struct Caso {
        const char* boton;
        Fecha despues;
    } pasos[] = {{"Command3", {4, 4, 2024}}, {"Command6", {5, 4, 2023}}};
    // The steps build on each other. From 5 March 2024, thirty days lead to 4 April. Going back
    // 365 days from there gives 5 April 2023, not the 4th, because 29 February 2024 lies in
    // between.
    for (const auto& k : pasos) {
        w.boton(k.boton)->click();
        EXPECT_EQ(w.progresion(), k.despues) << k.boton;
    }
}

TEST_F(VentanasCasasNodal, CasasDesplazamientoYReactivacion) {
    FrmPecas1& w = casas();
    const auto& c = drawing::carta();
    // Copied as a number, because c is a live view and the next click overwrites the position.
    const double antes = c.pos_planetas[1];
    // Command8 moves the birth time one minute forward, from 21:52 to 21:53.
    w.boton("Command8")->click();
    EXPECT_EQ(w.nacimiento().minuto, 53);
    EXPECT_EQ(app::app().fecha_definida, app::EstadoFecha::definida);
    // The shift must not show in the cusps, since house space keeps them at multiples of 30. It
    // shows in the bodies, whose place within the moved houses changes.
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(c.cuspides[h], 30 * (h - 1));
    const double desplazado = c.pos_planetas[1];
    EXPECT_GT(std::fabs(desplazado - antes), 1e-4);  // the Sun re-projected into the moved houses
    // A return keeps the houses of the shifted moment the panel shows.
    w.Form_Activate();
    EXPECT_EQ(w.nacimiento().minuto, 53);
    EXPECT_NEAR(c.pos_planetas[1], desplazado, 1e-9);
    // The time panel's tick survives a re-activation, whereas a fresh opening starts without it.
    EXPECT_TRUE(w.op().checked(4));
    w.boton("Command9")->click();
    // Going one minute back only has to match to 1e-3. The fresh opening below has to match to
    // 1e-9, as it starts from the record and not from a shifted time.
    EXPECT_NEAR(c.pos_planetas[1], antes, 1e-3);
    // A fresh opening starts from the record again.
    casas();
    // w still refers to the form that was just opened again, so this reads the state after the new
    // opening.
    EXPECT_FALSE(w.desplazado());
    EXPECT_NEAR(c.pos_planetas[1], antes, 1e-9);
}

TEST_F(VentanasCasasNodal, PaginasConYSinDatos) {
    FrmPecas1& w = casas();
    const auto con = pagina(w);
    EXPECT_TRUE(hay(con, "Age Point Progression in House Chart"));
    EXPECT_TRUE(hay(con, "AGE POINT for 5-3-2024"));
    EXPECT_TRUE(hay(con, "SIGN"));
    // Option 5 switches the data tables. With it off the page must lose the table headings but
    // keep the age-point lines.
    w.op_Click(5);
    const auto sin = pagina(w);
    // The page writes a space before the colon, unlike the window's own label "AP Orb (Days):
    // 165". The nodal page has its own capitals as well, "AP ORB".
    EXPECT_TRUE(hay(sin, "AP Orb (Days) :  165"));
    EXPECT_TRUE(hay(sin, "AGE POINT for 5-3-2024"));
    EXPECT_FALSE(hay(sin, "SIGN"));
    EXPECT_FALSE(hay(sin, "HOUSE" + engine::motor().texto_zodiaco));
    // A second click undoes the first before the nodal window is opened and printed.
    w.op_Click(5);

    FrmPenod1& n = nodal();
    // The centre is noted before printing. The page is laid out on a 1200 by 800 surface, and that
    // frame must not stay behind in the window.
    const double centro = n.geometria().centro_x;
    const auto nod = pagina(n);
    EXPECT_TRUE(hay(nod, "Nodal Chart with Age Point Progression"));
    EXPECT_TRUE(hay(nod, "NODAL AGE POINT for 5-3-2024"));
    EXPECT_TRUE(hay(nod, "AP ORB (Days) :  165"));
    // The window's own frame after the page.
    EXPECT_DOUBLE_EQ(n.geometria().centro_x, centro);
}

TEST_F(VentanasCasasNodal, NodalCuspidesDesdeElNodoYSoloSeMueveElAscendente) {
    FrmPenod1& w = nodal();
    const auto& c = drawing::carta();
    // The node's radix longitude is read separately because slot 11 of the positions does not hold
    // the node in this frame; it holds the Ascendant.
    const double nodo = c.cuerpo_radix(11);
    EXPECT_EQ(w.caption(), "NODAL AGE POINT PROGRESSION for REFERENCE CLIENT");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "NODAL");
    // The cusps run backwards from the node in steps of 30: cusp 4 lies at nodo - 90 and cusp 10
    // at nodo - 270.
    for (int h = 1; h <= 12; ++h) EXPECT_NEAR(diferencia(c.cuspides[h], nodo - 30 * (h - 1)), 0, 1e-9) << h;
    EXPECT_DOUBLE_EQ(c.pos_planetas[11], c.cuspide_radix(1));
    EXPECT_NEAR(c.planetas_2[13], pe_nodal(nodo, w.edad_dias()), 1e-9);
    // Cusps 1, 4, 7 and 10 at the left, bottom, right and top.
    const auto g = w.geometria();
    // Gives the point of cusp h on the chart circle, through the same angle and frame functions
    // the drawing code offers. y grows downwards, so the bottom cusp has the larger y.
    auto en = [&](int h) { return drawing::punto_en(g, drawing::angulo_dibujo(g, c.cuspides[h]), g.radio_carta); };
    // A cusp exactly at the left has x = centro_x - radio_carta. The allowance of one unit admits
    // only points at, or very near, that extreme; the next three checks work the same way.
    EXPECT_LT(en(1).x, g.centro_x - g.radio_carta + 1);
    EXPECT_GT(en(4).y, g.centro_y + g.radio_carta - 1);
    EXPECT_GT(en(7).x, g.centro_x + g.radio_carta - 1);
    EXPECT_LT(en(10).y, g.centro_y - g.radio_carta + 1);

    double cuerpos[11], cuspides[13];
    // Bodies 1 to 10 are kept and slot 11 is left out on purpose, since the Ascendant there is the
    // one value expected to move. The copies start at index 0, the chart's arrays at 1.
    std::copy(c.pos_planetas + 1, c.pos_planetas + 11, cuerpos);
    std::copy(c.cuspides + 1, c.cuspides + 13, cuspides);
    w.boton("Command8")->click();
    // The sky turns about 360 / 1440 = 0.25 degrees in a minute, so one minute must carry the
    // Ascendant clearly more than 0.1 away from the record's.
    EXPECT_GT(diferencia(c.pos_planetas[11], c.cuspide_radix(1)), 0.1);
    // Exact equality is meant: a time shift must leave the bodies and the node-based cusps
    // untouched, not merely close.
    EXPECT_TRUE(std::equal(cuerpos, cuerpos + 10, c.pos_planetas + 1));
    EXPECT_TRUE(std::equal(cuspides, cuspides + 12, c.cuspides + 1));
    // A return keeps the Ascendant of the shifted moment.
    const double asc = c.pos_planetas[11];
    w.Form_Activate();
    EXPECT_DOUBLE_EQ(c.pos_planetas[11], asc);
    // An empty "O&THER" date changes nothing.
    const Fecha antes = w.progresion();
    // No answer is queued, so the date prompt comes back empty.
    w.boton("Command10")->click();
    EXPECT_EQ(w.progresion(), antes);
}

TEST_F(VentanasCasasNodal, PrimeraAperturaConEventosTomaElEventoYElOrbe) {
    platform::folders().program_folder = carpeta;
    platform::folders().program_folder = carpeta;
    data::prueba::crea_eventos(carpeta + "eventos.mdb", "Familia",
                               {{1, "mudanza", "01/02/1985", 0.25, 2446097.5},
                                {2, "boda", "12/06/1999", 0.5, 2451342.5}});
    settings::ajustes_perfil().analisis_eventos = true;
    // The index counts from 0, so 1 is the second event, the wedding. Its date is set by hand as
    // well, to agree with the stored row.
    engine::sujeto().indice_evento = 1;
    engine::sujeto().fecha_evento = "12/06/1999";
    // Both windows are opened with no date queued. One that asked would get no answer and could
    // not show 12 June 1999.
    for (int k = 0; k < 2; ++k) {
        // The casts give both branches of the conditional one common type. Only the chosen branch
        // is evaluated, so each round opens a single window.
        VentanaProgresion& w = k == 0 ? static_cast<VentanaProgresion&>(casas(""))
                                      : static_cast<VentanaProgresion&>(nodal(""));
        EXPECT_EQ(w.orbe_dias(), 165) << k;
        EXPECT_EQ(texto(w.Labelped()), "AP Orb (Days):  165");
        EXPECT_EQ(w.progresion(), (Fecha{12, 6, 1999}));
        // The event supplies the date of progression only; the birth time stays at the subject's
        // 21 hours.
        EXPECT_EQ(w.nacimiento().hora, 21);
        EXPECT_EQ(w.Combo1()->count(), 2);
        EXPECT_EQ(w.Combo1()->currentText().toStdString(), "BODA");
    }
    // A group that cannot be read: said once, the window works on as
    // without event analysis (the date is asked).
    grupo_eventos_pe() = [] { return std::string("Trabajo"); };
    // Earlier openings have already logged dialogs, so the count of notices starts from here.
    const size_t antes = dialogos.calls.size();
    FrmPenod1& n = nodal("05/03/2024");
    int avisos = 0;
    // The date prompt is an input call and is left out; only plain messages are counted.
    for (size_t k = antes; k < dialogos.calls.size(); ++k) avisos += !dialogos.calls[k].is_input;
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(n.progresion(), (Fecha{5, 3, 2024}));
    EXPECT_EQ(n.Combo1()->count(), 0);
    EXPECT_TRUE(test::rueda_dibujada(n.surface(), n.geometria()));
}

// The Data panel holds both tables whole: no scroll bar, the cusp table's
// last row inside the panel, at the sizes the main window takes.
TEST_F(VentanasCasasNodal, ElPanelDeDatosContieneLasDosTablas) {
    for (const QSize tam : {QSize(1280, 800), QSize(1920, 1080), QSize(1024, 768)}) {
        principal.resize(tam);
        // The braced list is built before the loop body runs, so at each size both windows are
        // already open when the first one is measured.
        for (VentanaProgresion* w : {static_cast<VentanaProgresion*>(&casas()), static_cast<VentanaProgresion*>(&nodal())}) {
            SCOPED_TRACE(testing::Message() << tam.width() << "x" << tam.height() << " " << w->objectName().toStdString());
            // Resizing and showing are settled through the event queue. A few rounds let the
            // layout reach its final sizes before it is measured.
            for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
            auto* panel = qobject_cast<QScrollArea*>(w->Frame1());
            ASSERT_NE(panel, nullptr);
            // A scroll bar inside a hidden panel also counts as not visible, so without this the
            // next two checks would pass for a panel that is not shown at all.
            ASSERT_TRUE(panel->isVisible());
            EXPECT_FALSE(panel->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(panel->verticalScrollBar()->isVisible());
            // The table's rectangle is converted to the panel's coordinates, because its own
            // position is relative to its direct parent.
            const QRect cuspides(w->piccas()->mapTo(panel, QPoint(0, 0)), w->piccas()->size());
            EXPECT_TRUE(panel->rect().contains(cuspides)) << cuspides.bottom() << " " << panel->height();
        }
    }
}

TEST_F(VentanasCasasNodal, Capturas) {
    vt::test::Capturas cap;
    const char* salida_env = cap.carpeta().c_str();
    const std::string salida = std::string(salida_env) + "/";
    principal.resize(1280, 800);
    // Takes the window, then the preview page, then the printed file. The events are run first so
    // that the picture shows the finished layout.
    auto guarda = [&](VentanaProgresion& w, const std::string& nombre) {
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        cap.ventana("_ventana");
        w.preview_Click(0);
        cap.pagina("_previa");
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click(0);
        const std::string pdf = platform::ui::printer_surface().pdf_file();
        // A printed file is copied only if printing produced one and the run is set to keep its
        // captures; an older copy is overwritten.
        if (std::filesystem::exists(pdf))
            if (cap.guarda()) std::filesystem::copy_file(pdf, salida + nombre + "_impresa.pdf",
                                       std::filesystem::copy_options::overwrite_existing);
    };
    FrmPecas1& c = casas("05/03/2024");
    c.puntos_edad_Click(2);
    c.puntos_edad_Click(3);
    // Options 3 and 4 bring up the Date and Time panels, so that the capture shows them too.
    c.op_Click(3);
    c.op_Click(4);
    guarda(c, "pecas1");
    FrmPenod1& n = nodal("05/03/2024");
    n.op_Click(3);
    n.op_Click(4);
    guarda(n, "penod1");
}

} // namespace
} // namespace vt::agepoint::ui

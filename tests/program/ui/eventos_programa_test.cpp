// Event analysis through the real main window: every dated technique takes
// the chosen event's moment and place while it is on, and the request's
// while it is off; the technique chart lists the stored events and
// recomputes for another; the switch's marks, the chart-pair menu, a radix
// window coming back behind the local chart, group analysis surviving the
// calculation window's close box, and the event form after a deletion.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QtTest/QTest>

#include <cmath>
#include <fstream>

#include "app/calculo.hpp"
#include "app/ui/calculo.hpp"
#include "charts/ui/radix.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/eventos.hpp"
#include "data/eventos_lectura.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/peticion.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "platform/folders.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

using V = std::vector<std::string>;

// The places of the chart records (latitude, then longitude, east "-").
const std::string lugar_zurich = "+472200-0083300";
const std::string lugar_madrid = "+402400+0034100";

bool eventos_activos() { return settings::ajustes_perfil().analisis_eventos; }

std::string recorta(const QString& t) { return t.trimmed().toStdString(); }

int anio_de(const Registro& r) { return std::atoi(r.momento.substr(0, 4).c_str()); }

// The calculation window in front again, as the user's click on it does
// (the window that comes back after the event form is not ours to test).
void vuelve_al_calculo() {
    if (activa() != &app::ui::frm_kalculo()) app::ui::frm_kalculo().show_window();
    procesa();
}

// The event list of a window: a combo on show that lists the stored
// events, or the rectification's grid of them.
struct ListaEventos {
    bool hay = false;
    std::string elegido;  // the combo's entry; the grid has none
};
ListaEventos lista_eventos(QWidget* w) {
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (c->isVisibleTo(w) && c->findText(QStringLiteral("MUDANZA"), Qt::MatchStartsWith) >= 0)
            return {true, recorta(c->currentText())};
    for (QTableWidget* g : w->findChildren<QTableWidget*>())
        if (g->isVisibleTo(w) && !g->findItems(QStringLiteral("Mudanza"), Qt::MatchContains).isEmpty())
            return {true, "MUDANZA"};
    return {};
}

enum class Lugar { Pedido, Natal };  // where the technique casts its chart

struct Tecnica {
    const char* nombre;
    V menu;                   // under the calculation window's bar
    bool peticion;            // through the request window and its Calculate
    Lugar lugar = Lugar::Pedido;
    int con_evento[2] = {0, 0};   // years the chart's moment may fall in, event analysis on
    int sin_evento[2] = {0, 0};   // and off (the request's date, today 17/12/2026)
    bool por_fecha_prog = false;  // the directions: the target date is what moves
    V respuestas = {};            // the window's prompts with event analysis off
};

const std::vector<Tecnica>& tecnicas() {
    static const std::vector<Tecnica> t = {
        {"daily chart", {"Forecast", "Daily Chart"}, true, Lugar::Pedido, {2001, 2001}, {2026, 2026}},
        {"horary chart", {"Forecast", "Horary Chart"}, true, Lugar::Pedido, {2001, 2001}, {2026, 2026}},
        {"solar return", {"Forecast", "Returns", "Solar"}, true, Lugar::Pedido, {2000, 2000}, {2026, 2026}},
        {"lunar return", {"Forecast", "Returns", "Lunar"}, true, Lugar::Pedido, {2000, 2001}, {2026, 2027}},
        {"mercury return", {"Forecast", "Returns", "Mercury"}, true, Lugar::Pedido, {1999, 2001}, {2025, 2027}},
        {"venus return", {"Forecast", "Returns", "Venus"}, true, Lugar::Pedido, {1999, 2001}, {2025, 2027}},
        {"mars return", {"Forecast", "Returns", "Mars"}, true, Lugar::Pedido, {1998, 2001}, {2024, 2027}},
        {"a day for a year", {"Forecast", "Secondary Directions", "A Day for a Year"}, true, Lugar::Natal, {}, {}, true},
        {"solar arc", {"Forecast", "Secondary Directions", "Solar Arc"}, true, Lugar::Natal, {}, {}, true},
        {"naibod arc", {"Forecast", "Secondary Directions", "Naibod Arc"}, true, Lugar::Natal, {}, {}, true},
        {"primary directions", {"Forecast", "Primary Directions"}, true, Lugar::Natal, {}, {}, true},
        {"circular transits", {"Forecast", "Transits", "Circular Transit Chart"}, false, Lugar::Natal, {2001, 2001}, {2026, 2026}, false, {"17/12/2026"}},
        {"horizontal transits", {"Forecast", "Transits", "Horizontal Transit Chart"}, false, Lugar::Natal, {}, {}, false, {"2026", "1"}},
        {"circular radix age point", {"Forecast", "Age Progression (Huber Method)", "Circular Radix"}, false, Lugar::Natal, {2001, 2001}, {2026, 2026}, false, {"17/12/2026"}},
        {"horizontal radix age point", {"Forecast", "Age Progression (Huber Method)", "Horizontal Radix"}, false, Lugar::Natal, {}, {}, false, {"2026", "1"}},
        {"circular nodal age point", {"Forecast", "Age Progression (Huber Method)", "Circular Nodal"}, false, Lugar::Natal, {2001, 2001}, {2026, 2026}, false, {"17/12/2026"}},
        {"horizontal nodal age point", {"Forecast", "Age Progression (Huber Method)", "Horizontal Nodal"}, false, Lugar::Natal, {}, {}, false, {"2026", "1"}},
        {"circular house age point", {"Forecast", "Age Progression (Huber Method)", "Circular House"}, false, Lugar::Natal, {2001, 2001}, {2026, 2026}, false, {"17/12/2026"}},
        {"rectification", {"Forecast", "Age Progression (Huber Method)", "Circular Radix for Rectification"}, false, Lugar::Natal, {2001, 2001}, {}, false, {}},
    };
    return t;
}

class EventosPrograma : public ProgramaTest {};

// The technique run from the calculation window with event analysis as it
// stands: through the request's Calculate, or the window opened with the
// answers to its prompts.
platform::ui::ChildWindow* corre(const Tecnica& t, bool con_evento) {
    if (!con_evento)
        for (const std::string& r : t.respuestas) dialogos().inputs.push_back(r);
    if (!elige(t.menu)) return nullptr;
    if (t.peticion) {
        data::ui::DataPar& p = data::ui::data_par();
        EXPECT_EQ(activa(), &p);
        p.Command34->click();
        procesa();
    }
    dialogos().inputs.clear();
    return activa();
}

TEST_F(EventosPrograma, EveryDatedTechniqueTakesTheEventWhileAnalysisIsOn) {
    for (const Tecnica& t : tecnicas()) {
        for (const bool con_evento : {true, false}) {
            SCOPED_TRACE(std::string(t.nombre) + (con_evento ? ", event analysis on" : ", event analysis off"));
            SetUp();
            ASSERT_TRUE(abre_calculo());
            if (con_evento) {
                ASSERT_TRUE(activa_evento(evento_mudanza));
            } else if (t.menu.back() == "Circular Radix for Rectification") {
                // Offered only while event analysis is on.
                QAction* a = entrada(t.menu);
                ASSERT_NE(a, nullptr);
                EXPECT_FALSE(a->isEnabled());
                continue;
            }
            platform::ui::ChildWindow* w = corre(t, con_evento);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(eventos_activos(), con_evento) << "the switch changed under the technique";
            const ListaEventos lista = lista_eventos(w);
            if (con_evento) {
                ASSERT_TRUE(lista.hay) << titulo(w) << " shows no stored events";
                EXPECT_EQ(lista.elegido, "MUDANZA");
            } else {
                EXPECT_FALSE(lista.hay) << titulo(w) << " lists stored events with event analysis off";
            }
            const int* anios = con_evento ? t.con_evento : t.sin_evento;
            if (t.peticion) {
                EXPECT_EQ(w, &forecast::ui::carta_h());
                const Registro r = registro();
                const bool en_evento = con_evento && t.lugar == Lugar::Pedido;
                EXPECT_EQ(r.lugar, en_evento ? lugar_madrid : lugar_zurich) << r.nombre;
                if (t.por_fecha_prog) {
                    // The chart's name carries the target date.
                    EXPECT_NE(r.nombre.find(con_evento ? "24/01/2001" : "17/12/2026"), std::string::npos) << r.nombre;
                } else {
                    EXPECT_GE(anio_de(r), anios[0]) << r.nombre << " " << r.momento;
                    EXPECT_LE(anio_de(r), anios[1]) << r.nombre << " " << r.momento;
                }
                if (con_evento && t.menu.back() == "Daily Chart") {
                    EXPECT_EQ(r.momento.substr(0, 8), "2001 124");
                }
            } else if (anios[0] != 0) {
                const engine::EstadoFechas& s = engine::fechas();
                EXPECT_EQ(s.anio_interes, anios[0]);
                if (con_evento) {
                    EXPECT_EQ(s.dia_interes, 24);
                    EXPECT_EQ(s.mes_interes, 1);
                }
            }
        }
    }
}

// The daily chart for the Madrid event of the Zurich client: the record
// holds the event's moment and place, the technique chart lists the stored
// events and recomputes for another; Deactivate gives the request's own
// date and place again.
TEST_F(EventosPrograma, DailyChartOfAnEventThenAnotherEventThenWithoutEvents) {
    ASSERT_TRUE(abre_calculo());
    app::ui::FRMKalculo& k = app::ui::frm_kalculo();
    ASSERT_TRUE(activa_evento(evento_mudanza));
    EXPECT_TRUE(k.Label2()->isVisible());
    ASSERT_TRUE(elige({"Forecast", "Daily Chart"}));
    data::ui::DataPar& p = data::ui::data_par();
    EXPECT_EQ(p.texto(10).substr(0, 10), "24/01/2001");
    p.Command34->click();
    procesa();
    forecast::ui::CartaH& h = forecast::ui::carta_h();
    ASSERT_EQ(activa(), &h);
    EXPECT_TRUE(eventos_activos());
    Registro r = registro();
    EXPECT_EQ(r.lugar, lugar_madrid);
    // The birth time 08:15 of zone -01:00 on the event's day, in universal time.
    EXPECT_EQ(r.momento, "2001 124 71500");
    EXPECT_EQ(r.nombre.substr(0, 2), "D(");

    // The stored events, the chosen one shown; another recomputes the chart.
    ASSERT_TRUE(h.Combo1->isVisibleTo(&h));
    ASSERT_EQ(h.Combo1->count(), 2);
    EXPECT_EQ(recorta(h.Combo1->currentText()), "MUDANZA");
    const int boda = h.Combo1->findText(QStringLiteral("BODA"), Qt::MatchStartsWith);
    ASSERT_GE(boda, 0);
    h.Combo1->setCurrentIndex(boda);
    emit h.Combo1->activated(boda);
    procesa();
    r = registro();
    EXPECT_EQ(r.lugar, lugar_zurich);
    EXPECT_EQ(r.momento.substr(0, 8), "1995 615") << r.momento;
    EXPECT_EQ(h.registro(), r.linea);  // the window's own chart is the new one
    EXPECT_EQ(recorta(QString::fromStdString(engine::sujeto().nombre_evento)), "BODA");

    // Deactivate: the request's own date (today) and the natal place.
    vuelve_al_calculo();
    ASSERT_TRUE(elige({"Forecast", "Events Analysis", "Deactivate"}));
    EXPECT_FALSE(eventos_activos());
    EXPECT_FALSE(k.Label2()->isVisible());
    ASSERT_TRUE(elige({"Forecast", "Daily Chart"}));
    EXPECT_FALSE(p.Combo2->isVisibleTo(&p));
    p.Command34->click();
    procesa();
    ASSERT_EQ(activa(), &h);
    r = registro();
    EXPECT_EQ(r.lugar, lugar_zurich);
    EXPECT_EQ(r.momento.substr(0, 8), "20261217") << r.momento;
    EXPECT_FALSE(h.Combo1->isVisibleTo(&h));
}

// Under Forecast > Events Analysis the entry of the state in force is
// marked: before any choice, after each, and after a client choice
// switched event analysis off.
TEST_F(EventosPrograma, TheSwitchMarksTheStateInForce) {
    const V activar{"Forecast", "Events Analysis", "Activate"};
    const V desactivar{"Forecast", "Events Analysis", "Deactivate"};
    ASSERT_TRUE(abre_calculo());
    EXPECT_FALSE(marcada(activar));
    EXPECT_TRUE(marcada(desactivar));
    ASSERT_TRUE(activa_evento(evento_mudanza));
    EXPECT_TRUE(marcada(activar));
    EXPECT_FALSE(marcada(desactivar));
    ASSERT_TRUE(elige(desactivar));
    EXPECT_FALSE(marcada(activar));
    EXPECT_TRUE(marcada(desactivar));
    ASSERT_TRUE(elige(activar));  // the event form opens; the switch is on
    vuelve_al_calculo();
    EXPECT_TRUE(marcada(activar));
    EXPECT_FALSE(marcada(desactivar));
    // Another client: its events are not the last client's.
    ASSERT_TRUE(abre_calculo(cliente_segundo));
    EXPECT_FALSE(eventos_activos());
    EXPECT_FALSE(marcada(activar));
    EXPECT_TRUE(marcada(desactivar));
    EXPECT_FALSE(app::ui::frm_kalculo().Label2()->isVisible());
}

// Forecast > Charts offers each pair whose two charts were made, and
// keeps the others off: the converse solar and lunar returns were not made.
TEST_F(EventosPrograma, ChartPairsAreOfferedOnceBothChartsWereMade) {
    ASSERT_TRUE(abre_calculo());
    for (const V& menu : {V{"Forecast", "Daily Chart"}, V{"Forecast", "Horary Chart"}, V{"Forecast", "Returns", "Solar"},
                          V{"Forecast", "Returns", "Lunar"}, V{"Forecast", "Returns", "Mercury"}}) {
        SCOPED_TRACE(menu.back());
        vuelve_al_calculo();
        ASSERT_TRUE(elige(menu));
        data::ui::data_par().Command34->click();
        procesa();
        ASSERT_EQ(activa(), &forecast::ui::carta_h());
        ASSERT_TRUE(elige({"Quit"}));
    }
    // A look at DATA ENTRY and back, the same client still chosen: the
    // calculation window computes the same radix again at most.
    data::ui::frm_datos().show_window();
    procesa();
    vuelve_al_calculo();
    const struct {
        const char* par;
        bool ofrecido;
    } pares[] = {
        {"Radix-SolarD", true},   {"Radix-SolarC", false},  {"Radix-LunarD", true},   {"Radix-LunarC", false},
        {"Radix-Daily", true},    {"Radix-Horary", true},   {"Radix-Return", true},   {"SolarD-LunarD", true},
        {"SolarD-LunarC", false}, {"SolarD-Daily", true},   {"SolarC-LunarD", false}, {"SolarC-LunarC", false},
        {"SolarC-Daily", false},  {"LunarD-Daily", true},   {"LunarC-Daily", false},
    };
    QAction* menu = entrada({"Forecast", "Charts"});
    ASSERT_TRUE(menu && menu->menu());
    emit menu->menu()->aboutToShow();
    for (const auto& c : pares) {
        QAction* a = entrada({"Forecast", "Charts", c.par});
        ASSERT_NE(a, nullptr) << c.par;
        EXPECT_EQ(a->isEnabled(), c.ofrecido) << c.par;
    }
    ASSERT_TRUE(elige({"Forecast", "Charts", "Radix-Daily"}));
    EXPECT_NE(activa(), &app::ui::frm_kalculo());
    EXPECT_EQ(registro("datos-do.tmp").linea, registro("datosn.tmp").linea);
}

// A radix-based window left open behind the local chart draws the radix
// when it comes back, not the relocated record the local chart wrote.
TEST_F(EventosPrograma, ARadixWindowComingBackDrawsTheRadix) {
    const struct {
        const char* nombre;
        V menu;
        std::string titulo;  // how its caption begins
    } ventanas[] = {
        {"radix chart", {"Huber Method", "Radix Analysis", "Radix Chart"}, "RADIX Chart for "},
        {"house chart", {"Huber Method", "House Analysis", "House Chart"}, ""},
        {"nodal chart", {"Huber Method", "Nodal Analysis", "Nodal Chart"}, ""},
        {"family's model", {"Huber Method", "Family's Model"}, ""},
        {"draconic chart", {"Other Techniques", "Draconic Chart"}, ""},
    };
    for (const auto& v : ventanas) {
        SCOPED_TRACE(v.nombre);
        SetUp();
        ASSERT_TRUE(abre_calculo());
        ASSERT_TRUE(elige(v.menu));
        platform::ui::ChildWindow* w = activa();
        ASSERT_NE(w, &app::ui::frm_kalculo());
        const std::string natal = registro().linea;
        ASSERT_EQ(natal, registro("datosn.tmp").linea);

        vuelve_al_calculo();
        app::elige_lugar_local("MADRID", " 40.24.00 N", "003.41.00 W");  // as the atlas leaves it
        ASSERT_TRUE(elige({"Huber Method", "Local Analysis", "Local Chart"}));
        ASSERT_EQ(activa(), &charts::ui::frm_local());
        const double ac_local = drawing::carta().cuspide_radix(1);
        ASSERT_NE(registro().linea, natal);
        ASSERT_TRUE(elige({"Quit"}));

        w->show_window();  // the user brings it forward
        procesa();
        ASSERT_EQ(activa(), w);
        EXPECT_EQ(registro().linea, natal);
        EXPECT_NE(drawing::carta().cuspide_radix(1), ac_local);
        if (!v.titulo.empty()) {
            EXPECT_EQ(titulo(w).rfind(v.titulo, 0), 0u) << titulo(w);
        }
    }
}

// Group analysis with two clients: the calculation window closed by its
// close box and chosen again computes the group again on its own picture.
TEST_F(EventosPrograma, GroupAnalysisSurvivesClosingTheCalculationWindow) {
    ASSERT_TRUE(pon_grupo());
    ASSERT_TRUE(elige({"Calculation"}));
    app::ui::FRMKalculo* k = &app::ui::frm_kalculo();
    ASSERT_EQ(activa(), k);
    ASSERT_EQ(k->Combo2()->count(), 2);
    k->frame()->close();
    procesa();
    ASSERT_TRUE(elige({"Calculation"}));
    k = &app::ui::frm_kalculo();
    ASSERT_EQ(activa(), k);
    EXPECT_EQ(k->Combo2()->count(), 2);
    std::ifstream f(platform::folders().temp_folder + "datos-do.tmp", std::ios::binary);
    int lineas = 0;
    for (std::string l; std::getline(f, l);) ++lineas;
    EXPECT_EQ(lineas, 2);
    EXPECT_TRUE(k->sina()->isVisible());
    quita_grupo();
}

// Deleting the event shown in the event form leaves no summary of it.
TEST_F(EventosPrograma, DeletingAnEventEmptiesItsSummary) {
    const std::string ev = data::archivo_eventos(programa().raiz);
    data::agrega_evento(ev, grupo_eventos,
                        {"Viaje", "02/03/2010", "G", "09:00:00", "-01:00", "47.22.00 N", "008.33.00 E", "ZURICH",
                         "CH-Switzerland", data::juliano_registro("02/03/2010", "09:00:00")});
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(elige({"Forecast", "Events Analysis", "Activate"}));
    data::ui::DataEve& e = data::ui::data_eve();
    ASSERT_EQ(activa(), &e);
    QListWidgetItem* viaje = nullptr;
    for (int i = 0; i < e.List1->count(); ++i)
        if (recorta(e.List1->item(i)->text()) == "Viaje") viaje = e.List1->item(i);
    ASSERT_NE(viaje, nullptr);
    QTest::mouseClick(e.List1->viewport(), Qt::LeftButton, {}, e.List1->visualItemRect(viaje).center());
    procesa();
    ASSERT_TRUE(e.labeldato->text().startsWith(QStringLiteral("Viaje")));
    dialogos().answers.push_back(platform::Answer::Yes);
    e.Command7->click();
    procesa();
    EXPECT_EQ(e.List1->count(), 2);
    EXPECT_TRUE(e.labeldato->text().isEmpty()) << e.labeldato->text().toStdString();
    e.Command10->click();
    procesa();
}

} // namespace
} // namespace vt::program::prueba

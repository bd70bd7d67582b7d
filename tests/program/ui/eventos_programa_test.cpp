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

#include "app/ui/frmkalculo.hpp"
#include "charts/ui/frm_huber.hpp"
#include "data/clientes_estado.hpp"
#include "data/ui/data_eve.hpp"
#include "data/ui/data_par.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "forecast/ui/carta_h.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

using V = std::vector<std::string>;

// The places of the chart records (latitude, then longitude, east "-").
const std::string lugar_zurich = "+472200-0083300";
const std::string lugar_madrid = "+402400+0034100";

bool eventos_activos() { return settings::ajustes_perfil().analisis_eventos == "S"; }

std::string recorta(const QString& t) { return t.trimmed().toStdString(); }

int anio_de(const Registro& r) { return std::atoi(r.momento.substr(0, 4).c_str()); }

// The calculation window in front again, as the user's click on it does
// (the window that comes back after the event form is not ours to test).
void vuelve_al_calculo() {
    if (activa() != &app::ui::frm_kalculo()) app::ui::frm_kalculo().show_window();
    procesa();
}

// Forecast > Events Analysis > Activate, the event clicked in the event
// form's list, then "Select and Exit".
bool activa_evento(const std::string& evento) {
    if (!elige({"Forecast", "Events Analysis", "Activate"})) return false;
    data::ui::DataEve& e = data::ui::data_eve();
    for (int i = 0; i < e.List1->count(); ++i) {
        QListWidgetItem* it = e.List1->item(i);
        if (recorta(it->text()) != evento) continue;
        QTest::mouseClick(e.List1->viewport(), Qt::LeftButton, {}, e.List1->visualItemRect(it).center());
        procesa();
        e.Command21->click();
        procesa();
        vuelve_al_calculo();
        return eventos_activos() && QString::fromStdString(engine::sujeto().nombre_evento)
                                            .trimmed()
                                            .compare(QString::fromStdString(evento), Qt::CaseInsensitive) == 0;
    }
    ADD_FAILURE() << "the event form lists no event " << evento;
    return false;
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
                    EXPECT_EQ(settings::ajustes_perfil().fecha_prog.substr(0, 10), con_evento ? "24/01/2001" : "17/12/2026");
                } else {
                    EXPECT_GE(anio_de(r), anios[0]) << r.nombre << " " << r.momento;
                    EXPECT_LE(anio_de(r), anios[1]) << r.nombre << " " << r.momento;
                }
                if (con_evento && t.menu.back() == "Daily Chart") EXPECT_EQ(r.momento.substr(0, 8), "2001 124");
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

} // namespace
} // namespace vt::program::prueba

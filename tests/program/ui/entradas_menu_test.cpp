// Every menu entry of the main window and of the calculation window does
// what it stands for: the window it opens (the window table's rows), the
// question or message it asks, the dialog it shows, or nothing but its
// effect. Each menu bar's table must name every entry the bar shows, so an
// entry added later is not left out.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include <QtTest/QTest>

#include <set>

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"
#include "settings/ui/acerca.hpp"

namespace vt::program::prueba {
namespace {

using V = std::vector<std::string>;

enum class Hace {
    Ventana,    // opens the window of the table row `texto`
    Pregunta,   // asks a question (input or file box) whose prompt or title holds `texto`
    Mensaje,    // tells a message holding `texto`
    Dialogo,    // shows a modal dialog (answered with Cancel)
    Acerca,     // shows the About window
    Queda,      // opens nothing: the window it was chosen from stays in front
    Datos,      // leaves for DATA ENTRY, the calculation window hidden
    Inactiva,   // disabled in this state
    Fuera,      // not chosen by this test (`texto` says why)
};

struct Entrada {
    V ruta;
    Hace hace;
    std::string texto;
};

std::string junta(const V& ruta) {
    std::string s;
    for (const auto& c : ruta) s += (s.empty() ? "" : " > ") + c;
    return s;
}

// The leaf entries the bar shows now (every menu opened first, as a user does).
std::set<std::string> entradas_mostradas() {
    std::set<std::string> r;
    std::function<void(const QList<QAction*>&, V)> recorre = [&](const QList<QAction*>& l, V ruta) {
        for (QAction* a : l) {
            if (a->isSeparator() || !a->isVisible()) continue;
            V r2 = ruta;
            r2.push_back(sin_acceso(a->text()).toStdString());
            if (a->menu()) {
                emit a->menu()->aboutToShow();
                recorre(a->menu()->actions(), r2);
            } else {
                r.insert(junta(r2));
            }
        }
    };
    recorre(principal().menuBar()->actions(), {});
    return r;
}

settings::ui::acerca* acerca_mostrada() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* a = dynamic_cast<settings::ui::acerca*>(w); a && a->shown()) return a;
    return nullptr;
}

// Chooses the entry from `desde` in front and checks what it does.
void comprueba(const Entrada& e, platform::ui::ChildWindow* desde) {
    SCOPED_TRACE(junta(e.ruta));
    if (e.hace == Hace::Fuera) return;
    if (e.hace == Hace::Ventana) {
        const VentanaPrograma& v = ventana_programa(e.texto);
        EXPECT_EQ(v.abre, e.ruta) << "the window table opens " << v.nombre << " otherwise";
        platform::ui::ChildWindow* w = abre(v);
        ASSERT_TRUE(w);
        EXPECT_EQ(titulo(w), v.titulo);
        EXPECT_EQ(delante(), w);
        EXPECT_TRUE(muestra_menus_de(w));
        return;
    }
    QAction* a = entrada(e.ruta);
    ASSERT_TRUE(a) << "no such entry";
    if (e.hace == Hace::Inactiva) {
        EXPECT_FALSE(a->isEnabled());
        return;
    }
    dialogos().calls.clear();
    if (e.hace == Hace::Dialogo) responde_modal(false);
    const bool modal_antes = QApplication::activeModalWidget() != nullptr;
    ASSERT_TRUE(elige(e.ruta));
    const auto& llamadas = dialogos().calls;
    auto hay = [&](bool pregunta) {
        for (const auto& c : llamadas)
            if ((c.is_input || c.is_file) == pregunta &&
                (c.text.find(e.texto) != std::string::npos || c.title.find(e.texto) != std::string::npos))
                return true;
        return false;
    };
    switch (e.hace) {
    case Hace::Pregunta: EXPECT_TRUE(hay(true)) << "no question holding \"" << e.texto << "\""; break;
    case Hace::Mensaje: EXPECT_TRUE(hay(false)) << "no message holding \"" << e.texto << "\""; break;
    case Hace::Dialogo:
        EXPECT_FALSE(modal_antes);
        EXPECT_TRUE(QApplication::activeModalWidget() == nullptr) << "the dialog was not answered";
        EXPECT_EQ(activa(), desde);
        break;
    case Hace::Acerca: {
        settings::ui::acerca* w = acerca_mostrada();
        ASSERT_TRUE(w) << "the About window did not show";
        EXPECT_EQ(activa(), w);
        w->quit();
        break;
    }
    case Hace::Queda:
        EXPECT_EQ(activa(), desde);
        EXPECT_EQ(delante(), desde);
        EXPECT_TRUE(llamadas.empty()) << "told: " << (llamadas.empty() ? "" : llamadas.front().text);
        break;
    case Hace::Datos:
        EXPECT_EQ(activa(), &data::ui::frm_datos());
        EXPECT_FALSE(app::ui::frm_kalculo().shown());
        break;
    default: break;
    }
    if (e.hace != Hace::Queda) {
        EXPECT_TRUE(muestra_menus_de(activa()));
    }
}

void comprueba_tabla(const std::vector<Entrada>& tabla, const std::function<platform::ui::ChildWindow*()>& reinicia,
                     const std::function<platform::ui::ChildWindow*()>& prepara, int& elegidas) {
    std::set<std::string> en_tabla;
    for (const Entrada& e : tabla) en_tabla.insert(junta(e.ruta));
    {
        prepara();
        for (const std::string& m : entradas_mostradas())
            EXPECT_TRUE(en_tabla.count(m)) << "the bar shows " << m << ", which the table does not name";
    }
    for (const Entrada& e : tabla) {
        // A window row opens its window from the start, as the window table says.
        platform::ui::ChildWindow* desde = e.hace == Hace::Ventana ? reinicia() : prepara();
        ASSERT_TRUE(desde);
        comprueba(e, desde);
        if (e.hace != Hace::Fuera && e.hace != Hace::Inactiva) ++elegidas;
    }
}

class EntradasMenu : public ProgramaTest {
protected:
    platform::ui::ChildWindow* en_datos() {
        SetUp();
        return &data::ui::frm_datos();
    }
    platform::ui::ChildWindow* en_calculo() {
        SetUp();
        return abre_calculo() ? &app::ui::frm_kalculo() : nullptr;
    }
};

TEST_F(EntradasMenu, TheMainWindowsEntries) {
    const std::vector<Entrada> tabla = {
        // Its Cancel leaves DATA ENTRY without clients until a restart, which
        // would take the clients from every test after it.
        {{"File", "New Database"}, Hace::Fuera, "empties the client list"},
        {{"File", "Open Database"}, Hace::Pregunta, "Name of File to Open"},
        {{"File", "Save Database As..."}, Hace::Pregunta, "Save Database As"},
        {{"File", "New Table"}, Hace::Pregunta, "Define Name for Client Table"},
        {{"File", "Eliminate Table"}, Hace::Pregunta, "Define Name of Client Table to Eliminate"},
        {{"File", "Rename Table"}, Hace::Pregunta, "Define Name for Client Table to Rename"},
        {{"File", "Export AAF"}, Hace::Pregunta, "Define Name of AAF File to EXPORT"},
        {{"File", "Import AAF"}, Hace::Pregunta, "Define a Name for the Table to Import"},
        {{"File", "Import Ternivox"}, Hace::Pregunta, "Define a Name for the Table to Import"},
        {{"File", "Preferences", "Good Will"}, Hace::Queda, ""},
        {{"File", "Preferences", "Orbs File Selection"}, Hace::Ventana, "orbs file selection"},
        {{"File", "Preferences", "Planets, Aspects and Orbs"}, Hace::Ventana, "planets, aspects and orbs"},
        {{"File", "Preferences", "Colors and Graphic Details"}, Hace::Ventana, "colors and graphic details"},
        // The settings end as they began: Tropic, Koch, Huber.
        {{"File", "Preferences", "Zodiac", "Sideral"}, Hace::Queda, ""},
        {{"File", "Preferences", "Zodiac", "Draconic"}, Hace::Queda, ""},
        {{"File", "Preferences", "Zodiac", "Tropic"}, Hace::Queda, ""},
        {{"File", "Preferences", "House System", "Topocentric"}, Hace::Queda, ""},
        {{"File", "Preferences", "House System", "Placidus"}, Hace::Queda, ""},
        {{"File", "Preferences", "House System", "Equatorial"}, Hace::Queda, ""},
        {{"File", "Preferences", "House System", "Equal"}, Hace::Queda, ""},
        {{"File", "Preferences", "House System", "Koch"}, Hace::Queda, ""},
        {{"File", "Preferences", "Glyph Style", "Standard"}, Hace::Queda, ""},
        {{"File", "Preferences", "Glyph Style", "Huber"}, Hace::Queda, ""},
        {{"File", "Preferences", "Home"}, Hace::Ventana, "home place"},
        {{"File", "Counsellor Information", "Show Counsellor Information"}, Hace::Queda, ""},
        {{"File", "Counsellor Information", "Define Counsellor Information"}, Hace::Ventana, "counsellor information"},
        {{"File", "Define User Profile"}, Hace::Fuera, "the profile window does not show yet"},
        {{"File", "Printer Configuration"}, Hace::Dialogo, ""},
        {{"File", "Quit"}, Hace::Fuera, "ends the program"},
        {{"Calculation"}, Hace::Fuera, "the calculation window's own test"},
        {{"Ephemeris"}, Hace::Ventana, "ephemeris"},
        {{"Research"}, Hace::Ventana, "research"},
        {{"Help", "Topics Help of Vantorell"}, Hace::Mensaje, "help guide could not be opened"},
        {{"Help", "About Vantorell"}, Hace::Acerca, ""},
        {{"Help", "Tutorial - 11 Lessons for New Users"}, Hace::Mensaje, "Tutorial for Vantorell is not properly installed"},
        {{"Quit"}, Hace::Fuera, "ends the program"},
    };
    int elegidas = 0;
    comprueba_tabla(tabla, [this] { return en_datos(); }, [this] { return en_datos(); }, elegidas);
    std::printf("main window: %zu entries, %d chosen\n", tabla.size(), elegidas);
}

TEST_F(EntradasMenu, CalculationWithoutAClientSaysSo) {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    // None chosen; and none chosen either when the list takes the focus (as
    // after a start), which makes its first row current, not selected.
    for (const bool foco : {false, true}) {
        SCOPED_TRACE(foco ? "the list has the focus" : "no row current");
        f.DBList1->setCurrentRow(-1);
        f.DBList1->clearSelection();
        if (foco) {
            f.DBList1->clearFocus();
            f.DBList1->setFocus(Qt::TabFocusReason);
            procesa();
        }
        dialogos().calls.clear();
        ASSERT_TRUE(elige({"Calculation"}));
        ASSERT_EQ(dialogos().calls.size(), 1u);
        EXPECT_EQ(dialogos().calls[0].text, "You MUST Define a Client");
        EXPECT_EQ(activa(), &f);
        EXPECT_FALSE(app::ui::frm_kalculo().shown());
    }
    // With a client chosen it opens the calculation window on that client.
    ASSERT_TRUE(elige_cliente(cliente_segundo));
    ASSERT_TRUE(elige({"Calculation"}));
    EXPECT_EQ(activa(), &app::ui::frm_kalculo());
    EXPECT_EQ(titulo(activa()), "Moreno, Lucia");
    // A client chosen with the keys is the one computed.
    cierra_ventanas();
    ASSERT_TRUE(elige_cliente(cliente_zurich));
    f.DBList1->setFocus();
    QTest::keyClick(f.DBList1, Qt::Key_Down);
    procesa();
    ASSERT_EQ(f.DBList1->currentItem()->text().toStdString(), cliente_segundo);
    ASSERT_TRUE(elige({"Calculation"}));
    EXPECT_EQ(titulo(activa()), "Moreno, Lucia");
}

TEST_F(EntradasMenu, TheCalculationWindowsEntries) {
    std::vector<Entrada> tabla;
    // Each window the calculation window opens, from the window table.
    for (const VentanaPrograma& v : ventanas_programa())
        if (v.desde == Desde::Calculo) tabla.push_back({v.abre, Hace::Ventana, v.nombre});
    const std::vector<Entrada> otras = {
        {{"Huber Method", "Local Analysis", "Actual: NATAL LOCATION"}, Hace::Inactiva, ""},
        {{"Forecast", "Events Analysis", "Deactivate"}, Hace::Queda, ""},
        {{"Forecast", "Aspects", "Show Aspects to Radix"}, Hace::Mensaje, "Show a technique chart first"},
        {{"Forecast", "Aspects", "Orb"}, Hace::Pregunta, "Orb in arc minutes"},
        {{"Other Techniques", "Sabian Symbols", "Degree"}, Hace::Pregunta, "Define Degree of Interest"},
        {{"Forecast", "Age Progression (Huber Method)", "Circular Radix for Rectification"}, Hace::Inactiva, ""},
        {{"Chart Time", "Modify"}, Hace::Pregunta, "Define NEW Time"},
        {{"Help", "Topic Help of Vantorell"}, Hace::Mensaje, "help guide could not be opened"},
        {{"Help", "About Vantorell"}, Hace::Acerca, ""},
        {{"Data"}, Hace::Datos, ""},
    };
    tabla.insert(tabla.end(), otras.begin(), otras.end());
    // No technique chart has been made: no pair of charts to compare.
    for (const char* par : {"Radix-SolarD", "Radix-SolarC", "Radix-LunarD", "Radix-LunarC", "Radix-Daily",
                            "Radix-Horary", "Radix-Return", "SolarD-LunarD", "SolarD-LunarC", "SolarD-Daily",
                            "SolarC-LunarD", "SolarC-LunarC", "SolarC-Daily", "LunarD-Daily", "LunarC-Daily"})
        tabla.push_back({{"Forecast", "Charts", par}, Hace::Fuera, "enabled by the techniques' charts"});
    int elegidas = 0;
    comprueba_tabla(tabla, [this] { return en_datos(); }, [this] { return en_calculo(); }, elegidas);
    std::printf("calculation window: %zu entries, %d chosen\n", tabla.size(), elegidas);
}

TEST_F(EntradasMenu, TheSynastryEntriesShowWithTwoClientsInTheGroup) {
    ASSERT_TRUE(abre_calculo());
    EXPECT_FALSE(barra().contains("Synastry")) << "without group analysis";
    SetUp();
    ASSERT_TRUE(pon_grupo());
    ASSERT_TRUE(elige({"Calculation"}));
    ASSERT_TRUE(barra().contains("Synastry"));
    int elegidas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (v.desde != Desde::Grupo) continue;
        SCOPED_TRACE(v.nombre);
        SetUp();
        platform::ui::ChildWindow* w = abre(v);
        ASSERT_TRUE(w);
        EXPECT_EQ(titulo(w), v.titulo);
        ++elegidas;
    }
    // Define Clients shows the group frame inside the calculation window.
    SetUp();
    ASSERT_TRUE(pon_grupo());
    ASSERT_TRUE(elige({"Calculation"}));
    ASSERT_TRUE(elige({"Synastry", "Define Clients"}));
    EXPECT_EQ(activa(), &app::ui::frm_kalculo());
    bool marco = false;
    for (QLabel* l : app::ui::frm_kalculo().findChildren<QLabel*>())
        if (l->text() == "Multiple Client Selection" && l->isVisible()) marco = true;
    EXPECT_TRUE(marco);
    std::printf("synastry: %d windows\n", elegidas + 1);
}

} // namespace
} // namespace vt::program::prueba

// Chart windows opened side by side and brought forward in turn, in one
// order and the other: each shows its own chart kind again whatever window
// was in front before it — its caption, its house numbering and the title
// of the page it prints.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include "app/ui/calculo.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "data/ui/clientes_lista.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/casas.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/printer_surface.hpp"
#include "platform/ui/surface_window.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "support/disposicion.hpp"

#include <QPushButton>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using engine::ReglaCasas;

struct Caso {
    const char* ventana;                // its row in the window table
    const char* tipo;                   // the kind in force while it is in front; none: it puts none
    std::optional<ReglaCasas> regla;    // the rule its positions table numbers houses by
    const char* pagina;                 // a line of its landscape page's title; none: not printed here
    const char* no_en_pagina;           // a line that page must not show
};

const Caso casos[] = {
    {"local chart", "LOCAL", ReglaCasas::Radix, "LOCAL Chart", nullptr},
    {"radix chart", "RADIX", ReglaCasas::Radix, "RADIX Chart", "Relocated on"},
    {"nodal chart", "NODAL", ReglaCasas::Nodal, "Nodal Chart", nullptr},
    {"house chart", "HOUSE", std::nullopt, "House Chart", nullptr},
    {"radix circular age progression", "RADIX", std::nullopt, nullptr, nullptr},
    {"local horizontal age progression", "LOCAL", std::nullopt, nullptr, nullptr},
    {"local age progression date", nullptr, std::nullopt, nullptr, nullptr},
};

// The texts drawn on the printer's page while `imprime` runs.
std::vector<std::string> pagina_impresa(const std::vector<std::string>& entrada) {
    std::vector<std::string> t;
    for (const auto& d : trazos_impresos(entrada)) t.push_back(d.que);
    return t;
}

bool contiene(const std::vector<std::string>& textos, const std::string& t) {
    for (const std::string& x : textos)
        if (x.find(t) != std::string::npos) return true;
    return false;
}

// The houses the positions table wrote for the bodies on, against `regla`;
// `distinta`: some body falls in another house under the other rule.
void mira_casas(ReglaCasas regla, bool& distinta) {
    const auto& c = drawing::carta();
    const auto& orbes = settings::ajustes_orbes();
    const ReglaCasas otra = regla == ReglaCasas::Nodal ? ReglaCasas::Radix : ReglaCasas::Nodal;
    for (int i = 1; i <= 10; ++i) {
        if (orbes.tabla_cuerpos[i][0] != 1) continue;
        EXPECT_EQ(c.casa_planetas[i], engine::casa_de_posicion(c.pos_planetas[i], c.cuspides, regla)) << "body " << i;
        if (engine::casa_de_posicion(c.pos_planetas[i], c.cuspides, otra) != c.casa_planetas[i]) distinta = true;
    }
}

TEST_F(ProgramaTest, ChartWindowsBroughtForwardInEitherOrderShowTheirOwnKind) {
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    std::vector<platform::ui::ChildWindow*> abiertas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        const VentanaPrograma& v = ventana_programa(c.ventana);
        if (activa() != &app::ui::frm_kalculo()) app::ui::frm_kalculo().show_window();
        procesa();
        for (const std::string& r : v.respuestas) dialogos().inputs.push_back(r);
        ASSERT_TRUE(elige(v.abre));
        dialogos().inputs.clear();
        procesa();
        ASSERT_NE(activa(), &app::ui::frm_kalculo());
        ASSERT_EQ(titulo(activa()), v.titulo);
        abiertas.push_back(activa());
    }

    bool nodal_distinta = false;
    const int n = int(std::size(casos));
    for (const bool al_reves : {false, true}) {
        for (int k = 0; k < n; ++k) {
            const int i = al_reves ? n - 1 - k : k;
            const Caso& c = casos[i];
            platform::ui::ChildWindow* w = abiertas[size_t(i)];
            SCOPED_TRACE(std::string(c.ventana) + (al_reves ? ", backwards" : ", forwards"));
            // An age-point window asks its date again whenever it comes forward.
            for (const std::string& r : ventana_programa(c.ventana).respuestas) dialogos().inputs.push_back(r);
            w->show_window();
            procesa();
            dialogos().inputs.clear();
            ASSERT_EQ(activa(), w);
            EXPECT_EQ(titulo(w), ventana_programa(c.ventana).titulo);
            if (c.tipo) {
                EXPECT_EQ(drawing::carta_en_pantalla().texto, c.tipo);
            }
            if (c.regla) {
                bool distinta = false;
                mira_casas(*c.regla, distinta);
                if (*c.regla == ReglaCasas::Nodal && distinta) nodal_distinta = true;
            }
            if (c.pagina) {
                const std::vector<std::string> t = pagina_impresa({"Print", "Printer - Landscape"});
                EXPECT_TRUE(contiene(t, c.pagina)) << "the page has no \"" << c.pagina << "\"";
                if (c.no_en_pagina) {
                    EXPECT_FALSE(contiene(t, c.no_en_pagina)) << "the page shows \"" << c.no_en_pagina << "\"";
                }
                // The page leaves the window as it was.
                EXPECT_EQ(activa(), w);
                EXPECT_EQ(titulo(w), ventana_programa(c.ventana).titulo);
            }
        }
    }
    // The nodal numbering is told from the forward one on this chart.
    EXPECT_TRUE(nodal_distinta);
    cierra_ventanas();
}

// The texts drawn on a chart window's positions box.
std::vector<std::string> posiciones_escritas(const test::EscuchaDibujo& dibujo, const platform::ui::ChildWindow* w) {
    const auto* carta = dynamic_cast<const charts::ui::VentanaCarta*>(w);
    EXPECT_NE(carta, nullptr);
    std::vector<std::string> t;
    if (carta)
        for (const auto& d : dibujo.trazos)
            if (d.superficie == &carta->picPos()->surface()) t.push_back(d.que);
    return t;
}

// The circular transit window draws the client's radix: brought in front
// after the nodal window, its positions box still counts the houses
// forwards and its page names the radix (it used to take the nodal
// window's kind).
TEST_F(ProgramaTest, TheCircularTransitWindowKeepsTheRadixWhateverWasInFront) {
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    const VentanaPrograma& v = ventana_programa("circular transit chart");
    platform::ui::ChildWindow* transito = nullptr;
    std::vector<std::string> en_frente;
    {
        test::EscuchaDibujo dibujo;
        for (const std::string& r : v.respuestas) dialogos().inputs.push_back(r);
        ASSERT_TRUE(elige(v.abre));
        procesa();
        dialogos().inputs.clear();
        transito = activa();
        ASSERT_EQ(titulo(transito), v.titulo);
        en_frente = posiciones_escritas(dibujo, transito);
    }
    ASSERT_FALSE(en_frente.empty());
    const std::vector<std::string> pagina = pagina_impresa({"Print", "Printer"});
    ASSERT_TRUE(contiene(pagina, "RADIX"));

    app::ui::frm_kalculo().show_window();
    procesa();
    ASSERT_TRUE(elige(ventana_programa("nodal chart").abre));
    procesa();
    ASSERT_EQ(drawing::carta_en_pantalla().texto, "NODAL");

    test::EscuchaDibujo dibujo;
    // It asks its date again as it comes in front.
    for (const std::string& r : v.respuestas) dialogos().inputs.push_back(r);
    transito->show_window();
    procesa();
    dialogos().inputs.clear();
    ASSERT_EQ(activa(), transito);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "RADIX");
    EXPECT_EQ(posiciones_escritas(dibujo, transito), en_frente);
    const std::vector<std::string> otra = pagina_impresa({"Print", "Printer"});
    EXPECT_TRUE(contiene(otra, "RADIX"));
    EXPECT_FALSE(contiene(otra, "NODAL"));
    cierra_ventanas();
}

class VentanaDetras : public ProgramaTest {
protected:
    void SetUp() override {
        programa();
        pon_pantalla({1600, 1000});
        ProgramaTest::SetUp();
    }
    void TearDown() override {
        cierra_ventanas();
        pon_pantalla({1600, 1000});
    }
};

// The nodal window behind the radix one, drawn anew for a smaller main
// window: its positions box numbers the houses backwards as it did in front.
TEST_F(VentanaDetras, RedrawnForANewSizeUnderItsOwnKind) {
    pon_principal({1280, 800});
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    platform::ui::ChildWindow* nodal = nullptr;
    std::vector<std::string> en_frente;
    {
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige(ventana_programa("nodal chart").abre));
        procesa();
        nodal = activa();
        en_frente = posiciones_escritas(dibujo, nodal);
    }
    ASSERT_NE(nodal, nullptr);
    ASSERT_FALSE(en_frente.empty());

    app::ui::frm_kalculo().show_window();
    procesa();
    ASSERT_TRUE(elige(ventana_programa("radix chart").abre));
    procesa();
    platform::ui::ChildWindow* radix = activa();
    ASSERT_NE(radix, nodal);

    test::EscuchaDibujo dibujo;
    pon_principal({1024, 640});
    procesa();
    EXPECT_EQ(posiciones_escritas(dibujo, nodal), en_frente);
    // The window in front keeps its own kind.
    EXPECT_EQ(activa(), radix);
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "RADIX");
}

// A radix window behind the composite chart, drawn anew for a smaller main
// window: its positions box marks retrograde the bodies of its own chart,
// not those of the charts the composite loaded after it (whose marks it
// clears, the composite having no motions).
TEST_F(VentanaDetras, RedrawnWithItsOwnMotionMarks) {
    pon_principal({1280, 800});
    platform::ui::ChildWindow* radix = nullptr;
    std::vector<std::string> en_frente;
    {
        test::EscuchaDibujo dibujo;
        radix = abre(ventana_programa("radix chart"));
        ASSERT_NE(radix, nullptr);
        procesa();
        en_frente = posiciones_escritas(dibujo, radix);
    }
    ASSERT_FALSE(en_frente.empty());
    // The chart has a retrograde body, so the marks are told apart.
    ASSERT_TRUE(contiene(en_frente, "R"));

    platform::ui::ChildWindow* compuesta = abre(ventana_programa("composite chart"));
    ASSERT_NE(compuesta, nullptr);
    ASSERT_NE(compuesta, radix);
    ASSERT_TRUE(radix->shown());

    // The chart on display is the composite's, and stays so.
    const drawing::EstadoCarta antes = drawing::carta();
    test::EscuchaDibujo dibujo;
    pon_principal({1024, 640});
    procesa();
    EXPECT_EQ(posiciones_escritas(dibujo, radix), en_frente);
    EXPECT_EQ(activa(), compuesta);
    const drawing::EstadoCarta& despues = drawing::carta();
    EXPECT_EQ(despues.tipo.texto, "COMPOSITE");
    EXPECT_EQ(despues.encabezado_carta, antes.encabezado_carta);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(despues.cuspides[i], antes.cuspides[i]) << "cusp " << i;
    for (int i = 1; i <= 19; ++i) {
        EXPECT_EQ(despues.pos_planetas[i], antes.pos_planetas[i]) << "body " << i;
        EXPECT_EQ(settings::ajustes_orbes().codigos_cuerpos[i][2], " ") << "body " << i;
    }
}

// Sorted, without the line primitives.
std::vector<std::string> sin_lineas(std::vector<std::string> v) {
    v.erase(std::remove(v.begin(), v.end(), std::string("line")), v.end());
    std::sort(v.begin(), v.end());
    return v;
}

// A chart window behind another, drawn anew for a new size, draws what its
// menus last made of it: its year ring switched on after its activation
// stays on.
TEST_F(VentanaDetras, RedrawnAsItsMenusLeftIt) {
    pon_principal({1280, 800});
    settings::ajustes_perfil().opciones_dibujo[8] = 0;
    platform::ui::ChildWindow* radix = abre(ventana_programa("radix chart"));
    ASSERT_NE(radix, nullptr);
    std::vector<std::string> sin_anios, con_anios;
    {
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige({"Options", "Show Years"}));
        procesa();
        con_anios = textos_de(dibujo, radix);
    }
    {
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige({"Options", "Show Years"}));
        procesa();
        sin_anios = textos_de(dibujo, radix);
    }
    ASSERT_GT(sin_lineas(con_anios).size(), sin_lineas(sin_anios).size());  // the year ring's texts
    ASSERT_TRUE(elige({"Options", "Show Years"}));
    procesa();

    app::ui::frm_kalculo().show_window();
    procesa();
    ASSERT_TRUE(elige(ventana_programa("nodal chart").abre));
    procesa();
    ASSERT_NE(activa(), radix);

    test::EscuchaDibujo dibujo;
    pon_principal({1024, 640});
    procesa();
    // The same texts as in front (the glyphs' crowding may cost a tick line
    // at the new size).
    EXPECT_EQ(sin_lineas(textos_de(dibujo, radix)), sin_lineas(con_anios));
}

// A two-client window behind another, drawn anew for a new size, still
// shows the two clients it was opened for, though the two-client file holds
// another pair since (it used to read the file again and turn into the
// chart of the new pair).
TEST_F(VentanaDetras, TwoClientWindowKeepsItsClients) {
    pon_principal({1280, 800});
    platform::ui::ChildWindow* doble = abre(ventana_programa("double radix chart"));
    ASSERT_NE(doble, nullptr);
    const std::string antes = titulo(doble);
    ASSERT_NE(antes.find("MORENO"), std::string::npos);

    quita_grupo();
    data::ui::FrmDatos& f = data::ui::frm_datos();
    f.Command2->click();
    procesa();
    for (const std::string& c : {cliente_zurich, cliente_tercero}) {
        ASSERT_TRUE(elige_cliente(c));
        f.ssCommand1->click();
        procesa();
    }
    ASSERT_TRUE(elige({"Calculation"}));
    procesa();
    ASSERT_TRUE(elige({"Synastry", "Double Nodal Chart"}));
    procesa();
    ASSERT_NE(titulo(activa()).find("WEBER"), std::string::npos);
    ASSERT_NE(activa(), doble);

    test::EscuchaDibujo dibujo;
    pon_principal({1024, 640});
    procesa();
    ASSERT_FALSE(textos_de(dibujo, doble).empty());
    EXPECT_EQ(titulo(doble), antes);
    quita_grupo();
}

// Windows behind another, drawn anew for a new size, leave the date of
// interest as the window in front left it (the rectification wrote each of
// its events' dates there as it drew, behind too).
TEST_F(VentanaDetras, LeaveTheDateOfInterestOfTheWindowInFront) {
    pon_principal({1280, 800});
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(activa_evento(evento_mudanza));
    ASSERT_TRUE(elige({"Forecast", "Age Progression (Huber Method)", "Circular Radix for Rectification"}));
    procesa();
    platform::ui::ChildWindow* detras = activa();
    platform::ui::ChildWindow* frente = abre(ventana_programa("radix chart"));
    ASSERT_NE(frente, nullptr);
    ASSERT_NE(frente, detras);

    // What the window in front left, unlike any event's date.
    auto& fe = engine::fechas();
    fe.dia_interes = 3;
    fe.mes_interes = 4;
    fe.anio_interes = 1905;

    test::EscuchaDibujo dibujo;
    pon_principal({1024, 640});
    procesa();
    ASSERT_FALSE(textos_de(dibujo, detras).empty());
    EXPECT_EQ(activa(), frente);
    EXPECT_EQ(fe.dia_interes, 3);
    EXPECT_EQ(fe.mes_interes, 4);
    EXPECT_EQ(fe.anio_interes, 1905);
    ASSERT_TRUE(abre_calculo());
    elige({"Forecast", "Events Analysis", "Deactivate"});
    procesa();
}

} // namespace
} // namespace vt::program::prueba

// The windows a chart window opens (the aspect grid, the aspect figures,
// the comparative grid of a comparison window) show and print the chart of
// the window that opened them, with the aspects its drawing found, whatever
// chart window is drawn anew behind them or brought forward since: the
// working aspect lists every wheel drawing rewrites are not read back by
// them later.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include "app/ui/calculo.hpp"
#include "charts/ui/rejilla.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "figures/ui/estructuras.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/printer_surface.hpp"
#include "support/disposicion.hpp"

#include <QLabel>

#include <fstream>
#include <functional>
#include <ostream>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

std::string lee_trabajo(const char* archivo) {
    std::ifstream f(platform::folders().temp_folder + archivo, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

std::string lista_aspectos() { return lee_trabajo(drawing::kArchivoLista); }

// Every primitive the printer's page received while `entrada` ran: what and where.
std::vector<std::string> pagina_impresa(const std::vector<std::string>& entrada) {
    std::vector<std::string> t;
    for (const auto& d : trazos_impresos(entrada)) {
        const QRectF& r = d.extension;
        t.push_back(d.que + " @" + std::to_string(int(r.x())) + "," + std::to_string(int(r.y())) + " " +
                    std::to_string(int(r.width())) + "x" + std::to_string(int(r.height())));
    }
    return t;
}

bool en(const std::vector<std::string>& v, const std::string& t) {
    for (const std::string& x : v)
        if (x.find(t) != std::string::npos) return true;
    return false;
}

// The texts drawn on one of a window's drawing surfaces.
std::vector<std::string> textos_en(const test::EscuchaDibujo& dibujo, const platform::ui::PainterSurface& s) {
    std::vector<std::string> t;
    for (const auto& d : dibujo.trazos)
        if (d.superficie == &s && !d.que.empty()) t.push_back(d.que);
    return t;
}

std::vector<std::string> rotulos(const figures::ui::ESTRUCTURAS& w) {
    std::vector<std::string> r;
    for (const auto& e : w.entradas()) r.push_back(e.rotulo);
    return r;
}

// What the comparative grid shows: its four captions ("(hidden)" for one
// hidden) and the texts of its cells.
struct Vista {
    std::vector<std::string> rotulos, celdas;
    bool operator==(const Vista&) const = default;
};

void PrintTo(const Vista& v, std::ostream* o) {
    for (const std::string& t : v.rotulos) *o << '[' << t << "] ";
    for (const std::string& t : v.celdas) *o << t << ' ';
}

class SubVentanas : public ProgramaTest {
protected:
    void SetUp() override {
        programa();
        pon_pantalla({1600, 1000});
        ProgramaTest::SetUp();
        pon_principal({1280, 800});
        ASSERT_TRUE(abre_calculo(cliente_zurich));
    }
    void TearDown() override {
        cierra_ventanas();
        pon_pantalla({1600, 1000});
    }
    // A chart window opened from the calculation window, in front.
    static platform::ui::ChildWindow* carta(const char* fila) {
        if (activa() != &app::ui::frm_kalculo()) app::ui::frm_kalculo().show_window();
        procesa();
        EXPECT_TRUE(elige(ventana_programa(fila).abre));
        procesa();
        EXPECT_EQ(titulo(activa()), ventana_programa(fila).titulo);
        return activa();
    }
};

TEST_F(SubVentanas, TheAspectGridShowsAndPrintsTheAspectsOfTheWindowThatOpenedIt) {
    platform::ui::ChildWindow* casas = carta("house chart");
    const std::string de_casas = lista_aspectos();
    carta("radix chart");
    const std::string del_radix = lista_aspectos();
    ASSERT_NE(del_radix, de_casas) << "the two charts must differ in their aspects";

    auto& rejilla = charts::ui::frm_aspecto();
    std::vector<std::string> en_pantalla;
    {
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige({"Aspects Grid"}));
        procesa();
        en_pantalla = textos_en(dibujo, rejilla.Pic_in2()->surface());
    }
    ASSERT_EQ(activa(), &rejilla);
    const std::string caption = "Aspect Grid for RADIX Chart of Keller, Hans";
    ASSERT_EQ(titulo(&rejilla), caption);
    ASSERT_FALSE(en_pantalla.empty());
    foto("rejilla-del-radix");
    const charts::Recuento cuenta = rejilla.recuento();
    ASSERT_GT(cuenta.verde + cuenta.rojo + cuenta.azul, 0);
    const std::vector<std::string> pagina = pagina_impresa({"Print", "Printer"});
    // The Huber mode's tally, as the screen counted it.
    for (const auto& [color, n] : {std::pair{"Yellow    = ", cuenta.amarillo}, std::pair{"Green     = ", cuenta.verde},
                                   std::pair{"Red       = ", cuenta.rojo}, std::pair{"Blue      = ", cuenta.azul}})
        EXPECT_TRUE(en(pagina, color + text::str_single_field(n))) << color << n;

    // A smaller main window: the chart windows behind the grid are drawn
    // anew, the house chart last, and their wheels rewrite the aspect list.
    pon_principal({1024, 640});
    casas->frame_resized();
    procesa();
    ASSERT_EQ(lista_aspectos(), de_casas);
    ASSERT_EQ(activa(), &rejilla);
    EXPECT_EQ(pagina_impresa({"Print", "Printer"}), pagina);
    EXPECT_EQ(titulo(&rejilla), caption);

    // Brought back to the front after the house chart was: still the radix's grid.
    carta("house chart");
    test::EscuchaDibujo dibujo;
    rejilla.show_window();
    procesa();
    ASSERT_EQ(activa(), &rejilla);
    EXPECT_EQ(titulo(&rejilla), caption);
    EXPECT_EQ(textos_en(dibujo, rejilla.Pic_in2()->surface()), en_pantalla);
    EXPECT_EQ(rejilla.recuento().verde, cuenta.verde);
    EXPECT_EQ(rejilla.recuento().rojo, cuenta.rojo);
    EXPECT_EQ(rejilla.recuento().azul, cuenta.azul);
    EXPECT_EQ(pagina_impresa({"Print", "Printer"}), pagina);
    ASSERT_TRUE(elige({"Print", "Preview"}));
    procesa();
    foto("rejilla-del-radix-previa");
}

TEST_F(SubVentanas, TheFigureWindowKeepsItsChartBroughtBackAndRecomputed) {
    carta("radix chart");
    const std::string del_radix = lista_aspectos();
    ASSERT_TRUE(elige({"Aspect Figures"}));
    procesa();
    auto& figuras = figures::ui::estructuras();
    ASSERT_EQ(activa(), &figuras);
    const std::string caption = "ASPECT FIGURES for RADIX Chart of Keller, Hans";
    ASSERT_EQ(titulo(&figuras), caption);
    foto("figuras-del-radix");
    const std::vector<std::string> del_radix_figuras = rotulos(figuras);
    ASSERT_FALSE(del_radix_figuras.empty());
    const std::vector<std::string> pagina = pagina_impresa({"Print", "Printer"});

    carta("house chart");
    ASSERT_NE(lista_aspectos(), del_radix);
    figuras.show_window();
    procesa();
    ASSERT_EQ(activa(), &figuras);
    EXPECT_EQ(titulo(&figuras), caption);
    EXPECT_EQ(figuras.carta_dibujada().tipo.texto, "RADIX");
    EXPECT_EQ(rotulos(figuras), del_radix_figuras);
    // An option switched on and off again recognises the figures anew: from
    // the radix's aspects still.
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(elige({"Options", "Include Incomplete Four Cornered Figures"}));
    procesa();
    EXPECT_EQ(rotulos(figuras), del_radix_figuras);
    EXPECT_EQ(pagina_impresa({"Print", "Printer"}), pagina);
    foto("figuras-de-vuelta");
    ASSERT_TRUE(elige({"Print", "Preview"}));
    procesa();
    foto("figuras-del-radix-previa");
}

// The energy windows of the radix window, brought back to the front after
// the house chart was drawn in front: their own chart's caption and page.
TEST_F(SubVentanas, TheEnergyWindowsKeepTheirChartBroughtBack) {
    const struct {
        const char* fila;
        std::vector<std::string> imprime;
    } casos[] = {
        {"dynamic quadrants", {"Print", "Printer"}},
        {"dynamic counting", {"Print", "Printer"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        const VentanaPrograma& v = ventana_programa(c.fila);
        carta("radix chart");
        ASSERT_TRUE(elige(v.abre));
        procesa();
        platform::ui::ChildWindow* w = activa();
        ASSERT_EQ(titulo(w), v.titulo);
        const std::vector<std::string> pagina = pagina_impresa(c.imprime);
        ASSERT_TRUE(en(pagina, "KELLER, HANS"));

        carta("house chart");
        w->show_window();
        procesa();
        ASSERT_EQ(activa(), w);
        EXPECT_EQ(titulo(w), v.titulo);
        EXPECT_EQ(pagina_impresa(c.imprime), pagina);
        w->quit();
        procesa();
    }
}

// The comparative grid of the harmonic comparison, brought back to the front
// after the radix-draconic comparison was, and opened again after that
// comparison was drawn anew behind for a new size (both rewrite the cross
// contacts and the captions in force): the harmonic comparison's captions,
// cells and page.
TEST_F(SubVentanas, TheComparativeGridKeepsTheComparisonThatOpenedIt) {
    platform::ui::ChildWindow* draconica = abre(ventana_programa("radix-draconic comparison"));
    ASSERT_NE(draconica, nullptr);
    const std::string de_la_draconica = lee_trabajo(drawing::kArchivoComparado);
    platform::ui::ChildWindow* armonica = abre(ventana_programa("harmonic comparison"));
    ASSERT_NE(armonica, nullptr);
    ASSERT_NE(lee_trabajo(drawing::kArchivoComparado), de_la_draconica) << "the two comparisons must differ";

    auto& rejilla = charts::ui::frm_aspecto2();
    const auto abre_rejilla = [&](std::function<void()> como) {
        test::EscuchaDibujo dibujo;
        como();
        procesa();
        EXPECT_EQ(activa(), &rejilla);
        Vista v;
        for (const QLabel* l : {rejilla.Label10(), rejilla.Label1(), rejilla.Label2(), rejilla.Label3()})
            v.rotulos.push_back(l->isVisibleTo(&rejilla) ? l->text().toStdString() : "(hidden)");
        v.celdas = textos_en(dibujo, rejilla.Pic_in2()->surface());
        return v;
    };
    const std::string de_la_armonica = lee_trabajo(drawing::kArchivoComparado);
    const Vista vista = abre_rejilla([] { ASSERT_TRUE(elige({"Aspects Grid"})); });
    ASSERT_EQ(vista.rotulos[0], "Keller, Hans");
    ASSERT_EQ(vista.rotulos[1], "Harmonic 2") << "the harmonic ring's caption";
    ASSERT_FALSE(vista.celdas.empty());
    foto("rejilla-comparada");
    const std::vector<std::string> pagina = pagina_impresa({"Print", "Printer"});
    ASSERT_TRUE(en(pagina, "Comparative Aspects Grid"));
    // Captions of one line are printed too: each names its chart.
    EXPECT_TRUE(en(pagina, "Keller, Hans"));
    EXPECT_TRUE(en(pagina, "Harmonic 2"));

    // Brought back after the radix-draconic comparison was in front.
    draconica->show_window();
    procesa();
    ASSERT_EQ(activa(), draconica);
    ASSERT_NE(lee_trabajo(drawing::kArchivoComparado), de_la_armonica);
    EXPECT_EQ(abre_rejilla([&] { rejilla.show_window(); }), vista);
    EXPECT_EQ(pagina_impresa({"Print", "Printer"}), pagina);
    foto("rejilla-comparada-de-vuelta");

    // The harmonic comparison in front, the radix-draconic one drawn anew
    // behind it for a smaller main window: its grid opened again.
    armonica->show_window();
    procesa();
    pon_principal({1024, 640});
    draconica->frame_resized();
    procesa();
    ASSERT_EQ(activa(), armonica);
    ASSERT_NE(lee_trabajo(drawing::kArchivoComparado), de_la_armonica);
    EXPECT_EQ(abre_rejilla([] { ASSERT_TRUE(elige({"Aspects Grid"})); }), vista);
    EXPECT_EQ(pagina_impresa({"Print", "Printer"}), pagina);
}

} // namespace
} // namespace vt::program::prueba

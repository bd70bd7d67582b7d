// The check marks of every window's menus, walked in the started program:
// a click moves the mark and the option it shows, a second click (or the
// choice made before) puts both back.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <set>
#include <sstream>

#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"
#include "engine/estado.hpp"
#include "figures/ui/estructuras.hpp"
#include "platform/folders.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/perfil.hpp"

namespace vt::program::prueba {
namespace {

// What an option can change that a user sees or keeps: the settings the
// profile stores, and the screen. An option that changes neither has no
// effect to show.
struct Efecto {
    std::string perfil;
    QImage pantalla;
    bool operator==(const Efecto& o) const { return perfil == o.perfil && pantalla == o.pantalla; }
};

Efecto efecto() {
    procesa();
    Efecto e;
    const std::string nombre = "marcas-prueba.ts";
    settings::graba_perfil(nombre);
    std::ifstream f(platform::folders().program_folder + nombre, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    e.perfil = s.str();
    e.pantalla = principal().grab().toImage();
    return e;
}

struct Marca {
    std::string ruta;             // captions from the bar, for the messages
    std::vector<QMenu*> menus;    // the menus a click opens on the way
    QAction* entrada;
};

void recoge(const QList<QAction*>& lista, const std::string& ruta, std::vector<QMenu*> menus,
            std::vector<Marca>& out) {
    for (QAction* a : lista) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const std::string r = ruta + (ruta.empty() ? "" : " > ") + sin_acceso(a->text()).toStdString();
        if (QMenu* m = a->menu()) {
            std::vector<QMenu*> dentro = menus;
            dentro.push_back(m);
            emit m->aboutToShow();
            recoge(m->actions(), r, dentro, out);
        } else if (a->isCheckable()) {
            out.push_back({r, menus, a});
        }
    }
}

// The checkable entries of the menus the bar shows now.
std::vector<Marca> marcas_de_la_barra() {
    std::vector<Marca> r;
    recoge(principal().menuBar()->actions(), "", {}, r);
    return r;
}

std::vector<bool> marcas(const std::vector<Marca>& m) {
    std::vector<bool> r;
    for (const Marca& x : m) r.push_back(x.entrada->isChecked());
    return r;
}

// A click as the user makes it: the menus on the way open first.
void pulsa_marca(const Marca& m) {
    for (QMenu* menu : m.menus) emit menu->aboutToShow();
    if (!m.entrada->isEnabled()) {
        ADD_FAILURE() << m.ruta << " is disabled";
        return;
    }
    m.entrada->trigger();
    procesa();
}

// Windows that draw an option's change over the picture on display, so
// that switching an option back does not take its lines off until the next
// full drawing: for them only the marks and the stored settings must come
// back, and a change that draws nothing new passes on its mark.
bool dibuja_encima(const std::string& ventana) {
    for (const char* v : {"radix circular age progression", "house circular age progression",
                          "nodal circular age progression", "circular transit chart", "horizontal transit chart"})
        if (ventana == v) return true;
    return false;
}

// Entries whose option shows only when the window is next drawn anew (the
// composite's wheel stays until its next activation when its mark is taken
// away): their first click must move the mark alone.
// So too the composite's Compare entries, whose rings go to the chart the
// comparison windows draw, and the research window's house systems, which
// recompute the stored cusps of the research database (the same when its
// records are in that system already).
bool surte_al_volver(const std::string& entrada) {
    for (const char* p : {"composite chart: Composite > ", "composite chart: Compare > ", "research: House System > "})
        if (entrada.rfind(p, 0) == 0) return true;
    return false;
}

// Walks every checkable entry of the window `w` (its menus on the bar).
// Returns how many entries it walked.
int recorre(platform::ui::ChildWindow* w, const std::string& ventana) {
    const bool encima = dibuja_encima(ventana);
    auto igual = [encima](const Efecto& a, const Efecto& b) {
        return encima ? a.perfil == b.perfil : a == b;
    };
    auto vuelve = [w] {
        if (activa() != w) {
            w->show_window();
            procesa();
        }
    };
    vuelve();
    const std::vector<Marca> todas = marcas_de_la_barra();
    for (std::size_t i = 0; i < todas.size(); ++i) {
        const Marca& e = todas[i];
        SCOPED_TRACE(ventana + ": " + e.ruta);
        vuelve();
        const std::vector<bool> m0 = marcas(todas);
        const Efecto s0 = efecto();
        pulsa_marca(e);
        vuelve();
        const std::vector<bool> m1 = marcas(todas);
        const Efecto s1 = efecto();
        if (m1 == m0) {
            // Nothing moved: the entry in force of a choice, chosen again,
            // or a dead entry. A choice gives its mark up to another entry
            // of its menu and takes it back.
            EXPECT_TRUE(m0[i]) << "the click set no mark";
            EXPECT_TRUE(igual(s1, s0)) << "choosing the entry in force changed the option";
            std::size_t otra = todas.size();
            for (std::size_t k = 0; k < todas.size(); ++k)
                if (k != i && !m0[k] && todas[k].menus == e.menus && todas[k].entrada->isEnabled()) otra = k;
            if (otra == todas.size()) {
                ADD_FAILURE() << "a checked entry that is no choice and does not switch";
                continue;
            }
            pulsa_marca(todas[otra]);
            vuelve();
            EXPECT_FALSE(e.entrada->isChecked()) << "the entry kept its mark when " << todas[otra].ruta
                                                 << " was chosen: it neither switches nor is a choice";
            pulsa_marca(e);
            vuelve();
        } else {
            EXPECT_NE(m1[i], m0[i]) << "another entry's mark moved, not this one's";
            if (!encima && !surte_al_volver(ventana + ": " + e.ruta)) {
                EXPECT_FALSE(s1 == s0) << "the mark moved but nothing the option stands for changed";
            }
            // A choice moved another mark off: choosing that one again
            // restores; an on/off entry is clicked again.
            std::size_t antes = i;
            for (std::size_t k = 0; k < todas.size(); ++k)
                if (k != i && m0[k] && !m1[k]) antes = k;
            pulsa_marca(todas[antes]);
            vuelve();
            if (antes == i && marcas(todas) == m1) {
                // A choice that had no mark before: chosen again, nothing
                // moves, and there is no earlier choice to go back to.
                EXPECT_TRUE(m1[i]);
                EXPECT_TRUE(igual(efecto(), s1)) << "choosing the entry in force changed the option";
                continue;
            }
        }
        EXPECT_EQ(marcas(todas), m0) << "the marks did not come back";
        EXPECT_TRUE(igual(efecto(), s0)) << "the option did not come back";
    }
    return static_cast<int>(todas.size());
}

using MarcasPrograma = ProgramaTest;

TEST_F(MarcasPrograma, EveryCheckableEntryOfEveryWindowSwitchesItsOption) {
    const auto comienzo = std::chrono::steady_clock::now();
    int entradas = recorre(&data::ui::frm_datos(), "main window");
    std::set<const platform::ui::ChildWindow*> ventanas;
    for (const VentanaPrograma& v : ventanas_programa()) {
        SCOPED_TRACE(v.nombre);
        SetUp();
        platform::ui::ChildWindow* w = abre(v);
        if (!w || w->menus().empty()) continue;  // the main window's menus, walked above
        if (!ventanas.insert(w).second) continue;
        entradas += recorre(w, v.nombre);
        quita_grupo();
    }
    const auto s = std::chrono::duration<double>(std::chrono::steady_clock::now() - comienzo).count();
    std::cout << "walked " << entradas << " checkable entries of " << ventanas.size() + 1 << " windows in " << s
              << " s\n";
    EXPECT_GT(entradas, 0);
}

TEST_F(MarcasPrograma, LinearFiguresLinkedDrawsTheLinkedChains) {
    platform::ui::ChildWindow* w = abre(ventana_programa("aspect figures of the radix chart"));
    ASSERT_NE(w, nullptr);
    auto& f = dynamic_cast<figures::ui::ESTRUCTURAS&>(*w);
    auto enlazadas = [&f] {
        int n = 0;
        for (const figures::EntradaFigura& e : f.entradas()) n += e.enlazada;
        return n;
    };
    const bool antes = marcada({"Options", "Linear Figures Linked"});
    const int cajas_antes = enlazadas();
    EXPECT_EQ(cajas_antes > 0, antes);
    for (bool esperado : {!antes, antes}) {
        ASSERT_TRUE(elige({"Options", "Linear Figures Linked"}));
        EXPECT_EQ(marcada({"Options", "Linear Figures Linked"}), esperado);
        EXPECT_EQ(enlazadas() > 0, esperado) << "the boxes show linked chains exactly when the entry is checked";
        if (esperado) {
            if (const char* carpeta = std::getenv("VT_CAPTURAS"))
                principal().grab().save(QString(carpeta) + "/figuras-enlazadas.png");
            // Each chain has its own box, captioned with its number.
            for (std::size_t k = 0; k < f.entradas().size() && k < 22; ++k)
                if (f.entradas()[k].enlazada && f.Label1(int(k))) {
                    EXPECT_EQ(f.Label1(int(k))->text().toStdString(), f.entradas()[k].rotulo);
                }
        }
    }
}

TEST_F(MarcasPrograma, TheZodiacAndHouseSystemInForceStayCheckedWhenChosenAgain) {
    struct Caso {
        std::vector<std::string> menu;
        std::vector<std::string> entradas;
        std::string elegida;
    };
    const Caso casos[] = {
        {{"File", "Preferences", "Zodiac"}, {"Tropic", "Sideral", "Draconic"}, "Tropic"},
        {{"File", "Preferences", "Zodiac"}, {"Tropic", "Sideral", "Draconic"}, "Sideral"},
        {{"File", "Preferences", "House System"}, {"Koch", "Topocentric", "Pl\xE1" "cidus", "Equatorial", "Equal"}, "Equal"},
        {{"File", "Preferences", "House System"}, {"Koch", "Topocentric", "Pl\xE1" "cidus", "Equatorial", "Equal"}, "Koch"},
    };
    std::vector<std::vector<std::string>> en_vigor;
    for (const Caso& c : casos)
        for (const std::string& e : c.entradas) {
            std::vector<std::string> r = c.menu;
            r.push_back(e);
            if (marcada(r)) en_vigor.push_back(r);
        }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elegida);
        auto ruta = [&c](const std::string& e) {
            std::vector<std::string> r = c.menu;
            r.push_back(e);
            return r;
        };
        for (int vez = 0; vez < 2; ++vez) {
            ASSERT_TRUE(elige(ruta(c.elegida)));
            for (const std::string& e : c.entradas) EXPECT_EQ(marcada(ruta(e)), e == c.elegida) << e << ", click " << vez;
        }
    }
    // Back to the zodiac and houses the other tests expect.
    for (const auto& r : en_vigor) EXPECT_TRUE(elige(r));
}

// A test that switched the Preferences leaves them switched for the tests
// after it unless the fixture puts them back: each test starts with the
// marks, orb factor, zodiac, houses and glyphs the start set.
TEST_F(MarcasPrograma, EachTestStartsWithThePreferencesTheStartSet) {
    const std::vector<std::vector<std::string>> entradas = {
        {"File", "Preferences", "Good Will"},
        {"File", "Counsellor Information", "Show Counsellor Information"},
        {"File", "Preferences", "Zodiac", "Tropic"},
        {"File", "Preferences", "Zodiac", "Sideral"},
        {"File", "Preferences", "House System", "Koch"},
        {"File", "Preferences", "House System", "Equal"},
        {"File", "Preferences", "Glyph Style", "Standard"},
        {"File", "Preferences", "Glyph Style", "Huber"},
    };
    std::vector<bool> antes;
    for (const auto& e : entradas) antes.push_back(marcada(e));
    const double factor = settings::ajustes_orbes().factor_orbe;
    const std::string zodiaco = engine::motor().texto_zodiaco;
    const auto sistema = engine::motor().sistema_casas;
    const std::string glifos = settings::ajustes_fuentes().estilo_glifos;
    // Every toggle switched, and a choice other than the one in force.
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}}) ASSERT_TRUE(elige(entradas[i]));
    for (const std::size_t i : {std::size_t{2}, std::size_t{4}, std::size_t{6}})
        ASSERT_TRUE(elige(antes[i] ? entradas[i + 1] : entradas[i]));
    ASSERT_NE(settings::ajustes_orbes().factor_orbe, factor);
    ProgramaTest::SetUp();
    for (std::size_t i = 0; i < entradas.size(); ++i)
        EXPECT_EQ(marcada(entradas[i]), antes[i]) << entradas[i].back();
    EXPECT_EQ(settings::ajustes_orbes().factor_orbe, factor);
    EXPECT_EQ(engine::motor().texto_zodiaco, zodiaco);
    EXPECT_EQ(engine::motor().sistema_casas, sistema);
    EXPECT_EQ(settings::ajustes_fuentes().estilo_glifos, glifos);
}

} // namespace
} // namespace vt::program::prueba

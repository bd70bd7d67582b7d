// No two entries of one menu, nor two menus of one bar, share an access key:
// the key a user presses reaches the one entry it names. Checked on the
// main window's bar and on the bar of every child window the program opens.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>

#include "app/ui/ventana_principal.hpp"
#include "platform/ui/preview_window.hpp"

namespace vt::program::prueba {
namespace {

// The access key of a caption ("&&" is a plain "&"); 0 when it has none.
QChar acceso(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

// Every clash among the entries shown, "menu > menu: 'G' Entry / Other".
std::vector<std::string> choques(const QList<QAction*>& lista, const std::string& donde) {
    std::vector<std::string> r;
    std::map<QChar, QString> vistos;
    for (QAction* a : lista) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar k = acceso(a->text());
        if (!k.isNull()) {
            auto [it, nuevo] = vistos.emplace(k, a->text());
            if (!nuevo)
                r.push_back(donde + ": '" + QString(k).toStdString() + "' " + it->second.toStdString() + " / " +
                            a->text().toStdString());
        }
        if (QMenu* m = a->menu()) {
            emit m->aboutToShow();
            const std::string sub = (donde.empty() ? "" : donde + " > ") + sin_acceso(a->text()).toStdString();
            for (std::string& c : choques(m->actions(), sub)) r.push_back(std::move(c));
        }
    }
    return r;
}

std::vector<std::string> choques_barra() { return choques(principal().menuBar()->actions(), "bar"); }

TEST(AccesoMenu, FindsTheKeyAUserPresses) {
    struct Caso {
        const char* caption;
        QChar tecla;
    };
    for (const Caso& c : {Caso{"&Good Will", 'G'}, Caso{"Gliph &Style", 'S'}, Caso{"Save && &Quit", 'Q'},
                          Caso{"Plain", QChar()}, Caso{"Trailing&", QChar()}, Caso{"&go", 'G'}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(acceso(QString::fromUtf8(c.caption)), c.tecla);
    }
}

using AccesosMenu = ProgramaTest;

TEST_F(AccesosMenu, DataEntryBarHasNoClash) {
    for (const std::string& c : choques_barra()) ADD_FAILURE() << c;
}

TEST_F(AccesosMenu, TheCalculationWindowBarHasNoClash) {
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(muestra_menus_de(activa()));
    for (const std::string& c : choques_barra()) ADD_FAILURE() << c;
}

TEST_F(AccesosMenu, EveryChildWindowBarHasNoClash) {
    for (const VentanaPrograma& v : ventanas_programa()) {
        SCOPED_TRACE(v.nombre);
        SetUp();
        if (!abre(v)) continue;
        for (const std::string& c : choques_barra()) ADD_FAILURE() << c;
    }
}

// Every preview is the one preview window with its own bar.
TEST_F(AccesosMenu, ThePreviewBarHasNoClash) {
    const VentanaPrograma& v = ventana_programa("radix chart");
    ASSERT_TRUE(abre(v));
    ASSERT_TRUE(elige(v.previa));
    ASSERT_TRUE(muestra_menus_de(&platform::ui::preview_window()));
    for (const std::string& c : choques_barra()) ADD_FAILURE() << c;
    EXPECT_TRUE(elige({"Go Back"}));
}

} // namespace
} // namespace vt::program::prueba

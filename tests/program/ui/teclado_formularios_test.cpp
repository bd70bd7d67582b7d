// The data forms left as a keyboard or mouse user leaves them: the client
// editor, the request and the Events windows walked round with Tab and
// Shift+Tab, the request window given up with its Cancel whatever its date
// box holds.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ronda_teclado.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/peticion.hpp"
#include "platform/ui/child_window.hpp"

namespace vt::program::prueba {
namespace {

using TecladoFormularios = ProgramaTest;

// From the surname to Close with Tab, and back with Shift+Tab, through the
// Comments box: no tab is typed into it, the comment stays as loaded and
// the client is not taken as changed.
TEST_F(TecladoFormularios, TabWalksTheClientEditorThroughCommentsBothWays) {
    auto* w = dynamic_cast<data::ui::Data*>(abre(ventana_programa("client editor")));
    ASSERT_NE(w, nullptr);
    procesa();
    const QString comentario = w->comentarios->toPlainText();
    ASSERT_FALSE(w->cambios_sin_guardar());
    w->cajas[0]->setFocus();
    procesa();
    ASSERT_EQ(QApplication::focusWidget(), w->cajas[0]);

    const std::vector<QWidget*> adelante = recorre(w->cajas[0], w->Command10, false);
    EXPECT_EQ(adelante.back(), w->Command10) << "Tab did not reach Close; stopped at "
                                             << adelante.back()->metaObject()->className();
    EXPECT_TRUE(visita(adelante, w->comentarios));
    EXPECT_TRUE(visita(adelante, w->cajas[1]));
    EXPECT_EQ(w->comentarios->toPlainText(), comentario);
    EXPECT_FALSE(w->cambios_sin_guardar()) << "Tab alone changed the client";

    const std::vector<QWidget*> atras = recorre(w->Command10, w->cajas[0], true);
    EXPECT_EQ(atras.back(), w->cajas[0]) << "Shift+Tab did not reach the surname; stopped at "
                                          << atras.back()->metaObject()->className();
    EXPECT_TRUE(visita(atras, w->comentarios));
    EXPECT_EQ(w->comentarios->toPlainText(), comentario);
    EXPECT_FALSE(w->comentarios->toPlainText().contains('\t'));
    EXPECT_FALSE(w->cambios_sin_guardar()) << "Shift+Tab alone changed the client";
    foto("editor-tab");
}

// Round each form with the keyboard: the client editor on its entry page
// and on its time table, the request window, the Events window.
TEST_F(TecladoFormularios, TabGoesRoundEveryButtonOfTheFormsBothWays) {
    {
        SCOPED_TRACE("client editor");
        auto* w = dynamic_cast<data::ui::Data*>(abre(ventana_programa("client editor")));
        ASSERT_NE(w, nullptr);
        procesa();
        da_la_vuelta(w, w->SSTab1->tabBar());
        foto("editor-ronda");

        // The client's city chosen in the list shows its time table on the second page.
        ASSERT_TRUE(escoge(w->list3, "Z\u00fcrich"));
        procesa();
        QTest::mouseClick(w->SSTab1->tabBar(), Qt::LeftButton, {}, w->SSTab1->tabBar()->tabRect(1).center());
        procesa();
        ASSERT_EQ(w->SSTab1->currentIndex(), 1);
        ASSERT_TRUE(w->DBGrid2->isVisible());
        SCOPED_TRACE("time table");
        da_la_vuelta(w, w->SSTab1->tabBar());
        EXPECT_TRUE(dialogos().calls.empty());
    }
    struct Caso {
        const char* ventana;
        const char* captura;
        std::function<platform::ui::ChildWindow*()> abre;
    };
    const Caso casos[] = {
        {"request window", "peticion-ronda", [] { return abre(ventana_programa("request: daily chart")); }},
        // The stored event's list shows at the top of the options.
        {"request window on a stored event", "peticion-evento-ronda",
         []() -> platform::ui::ChildWindow* {
             if (!abre_calculo() || !activa_evento(evento_mudanza) || !elige({"Forecast", "Daily Chart"}))
                 return nullptr;
             procesa();
             auto* w = dynamic_cast<data::ui::DataPar*>(activa());
             EXPECT_TRUE(w && w->Combo2->isVisible());
             return w;
         }},
        {"Events window", "eventos-ronda", [] { return abre(ventana_programa("events")); }},
    };
    for (const Caso& c : casos) {
        SetUp();
        SCOPED_TRACE(c.ventana);
        platform::ui::ChildWindow* w = c.abre();
        ASSERT_NE(w, nullptr);
        procesa();
        auto* pestanas = w->findChild<QTabWidget*>();
        ASSERT_NE(pestanas, nullptr);
        da_la_vuelta(w, pestanas->tabBar());
        foto(c.captura);
        EXPECT_TRUE(dialogos().calls.empty());
    }
}

// Cancel clicked with the mouse, or pressed from the keyboard, while the
// date box holds what is no date: the window goes, nothing is asked and
// nothing computed. Leaving the box for another control still checks it.
TEST_F(TecladoFormularios, RequestCancelGoesWhateverTheDateBoxHolds) {
    struct Caso {
        const char* como;
        const char* fecha;
    };
    for (const Caso& c : {Caso{"mouse", "31/02/19x9"}, Caso{"mouse", ""}, Caso{"keyboard", "45/13/2001"}}) {
        SCOPED_TRACE(std::string(c.como) + " \"" + c.fecha + "\"");
        SetUp();
        auto* w = dynamic_cast<data::ui::DataPar*>(abre(ventana_programa("request: daily chart")));
        ASSERT_NE(w, nullptr);
        procesa();
        w->cajas[10]->setFocus();
        procesa();
        ASSERT_EQ(QApplication::focusWidget(), w->cajas[10]);
        w->cajas[10]->setText(c.fecha);
        dialogos().calls.clear();
        if (std::string(c.como) == "mouse") {
            QTest::mouseClick(w->Command10, Qt::LeftButton);
        } else {
            w->Command10->setFocus(Qt::TabFocusReason);
            procesa();
            QTest::keyClick(w->Command10, Qt::Key_Space);
        }
        procesa();
        EXPECT_FALSE(w->shown()) << "the request window stayed";
        for (const auto& d : dialogos().calls) ADD_FAILURE() << "asked: " << d.text;
    }

    // The date is still checked when the focus goes on from the box, or from
    // Cancel, to another control.
    SetUp();
    auto* w = dynamic_cast<data::ui::DataPar*>(abre(ventana_programa("request: daily chart")));
    ASSERT_NE(w, nullptr);
    procesa();
    for (QWidget* por : {static_cast<QWidget*>(w->Command10), static_cast<QWidget*>(w->cajas[10])}) {
        w->cajas[10]->setFocus();
        procesa();
        w->cajas[10]->setText("");
        dialogos().calls.clear();
        if (por == w->Command10) {
            w->Command10->setFocus(Qt::TabFocusReason);
            procesa();
            EXPECT_TRUE(dialogos().calls.empty()) << "checked on the way to Cancel";
        }
        w->mehora->setFocus(Qt::TabFocusReason);
        procesa();
        EXPECT_EQ(dialogos().calls.size(), 1u) << "an empty date box is told once on leaving";
        EXPECT_TRUE(w->shown());
    }
}

} // namespace
} // namespace vt::program::prueba

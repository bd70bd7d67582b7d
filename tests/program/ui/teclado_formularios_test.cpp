// The data forms left as a keyboard or mouse user leaves them: the client
// editor walked through with Tab and Shift+Tab, the request window given up
// with its Cancel whatever its date box holds.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/peticion.hpp"

namespace vt::program::prueba {
namespace {

using TecladoFormularios = ProgramaTest;

// The widgets the focus visits from `desde`, one key press at a time, up to
// `hasta` (included) or until it comes round again; at most 100 presses.
std::vector<QWidget*> recorre(QWidget* desde, QWidget* hasta, bool atras) {
    std::vector<QWidget*> visitados{desde};
    for (int i = 0; i < 100 && visitados.back() != hasta; ++i) {
        QWidget* ahora = QApplication::focusWidget();
        if (!ahora) break;
        if (atras) QTest::keyClick(ahora, Qt::Key_Backtab, Qt::ShiftModifier);
        else QTest::keyClick(ahora, Qt::Key_Tab);
        procesa();
        QWidget* siguiente = QApplication::focusWidget();
        // The editable lists pass the focus on from their inner line box.
        while (siguiente && siguiente->focusProxy()) siguiente = siguiente->focusProxy();
        if (siguiente && siguiente->parentWidget() && siguiente->parentWidget()->focusProxy() == siguiente)
            siguiente = siguiente->parentWidget();
        if (!siguiente || siguiente == visitados.back()) break;  // stuck
        visitados.push_back(siguiente);
        if (siguiente == desde) break;  // round again without reaching `hasta`
    }
    return visitados;
}

bool visita(const std::vector<QWidget*>& v, const QWidget* w) { return std::find(v.begin(), v.end(), w) != v.end(); }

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

// The data forms left as a keyboard or mouse user leaves them: the client
// editor, the request and the Events windows walked round with Tab and
// Shift+Tab, the request window given up with its Cancel whatever its date
// box holds.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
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

// The control a focused widget belongs to: the editable lists pass the
// focus on from their inner line box.
QWidget* control_de(QWidget* w) {
    while (w && w->focusProxy()) w = w->focusProxy();
    if (auto* c = w ? qobject_cast<QComboBox*>(w->parentWidget()) : nullptr; c && c->lineEdit() == w) return c;
    return w;
}

// The widgets the focus visits from `desde`, one key press at a time, up to
// `hasta` (included; none: the whole round) or until it comes round again;
// at most 100 presses.
std::vector<QWidget*> recorre(QWidget* desde, QWidget* hasta, bool atras) {
    std::vector<QWidget*> visitados{desde};
    for (int i = 0; i < 100 && visitados.back() != hasta; ++i) {
        QWidget* ahora = QApplication::focusWidget();
        if (!ahora) break;
        if (atras) QTest::keyClick(ahora, Qt::Key_Backtab, Qt::ShiftModifier);
        else QTest::keyClick(ahora, Qt::Key_Tab);
        procesa();
        QWidget* siguiente = control_de(QApplication::focusWidget());
        if (!siguiente || siguiente == visitados.back()) break;  // stuck
        visitados.push_back(siguiente);
        if (siguiente == desde) break;  // round again without reaching `hasta`
    }
    return visitados;
}

bool visita(const std::vector<QWidget*>& v, const QWidget* w) { return std::find(v.begin(), v.end(), w) != v.end(); }

std::string nombre(const QWidget* w) {
    std::string n = w->metaObject()->className();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) n += " \"" + sin_acceso(b->text()).toStdString() + "\"";
    return n;
}

// What a user can press in the window as it shows now: on show, enabled,
// taken by the keyboard; of a group of options the one on (the arrow keys
// go on within the group).
std::vector<QWidget*> pulsables(QWidget* ventana) {
    std::vector<QWidget*> r;
    for (QWidget* x : ventana->findChildren<QWidget*>()) {
        if (!x->isVisible() || !x->isEnabled() || !(x->focusPolicy() & Qt::TabFocus)) continue;
        if (auto* o = qobject_cast<QRadioButton*>(x); o && !o->isChecked() && (o->group() || o->autoExclusive()))
            continue;
        QWidget* c = control_de(x);
        if (!visita(r, c)) r.push_back(c);
    }
    return r;
}

// The first pair of the round that goes against the window as it reads, top
// to bottom and left to right: a control reached after one below it in its
// column, or after one to its right in its row. Empty when none does.
std::string contra_la_lectura(const std::vector<QWidget*>& ronda, QWidget* ventana) {
    struct Marco {
        int izq, der, arriba, abajo;
        int centro() const { return (arriba + abajo) / 2; }
    };
    const auto marco = [ventana](const QWidget* w) {
        const QPoint p = w->mapTo(ventana, QPoint(0, 0));
        return Marco{p.x(), p.x() + w->width(), p.y(), p.y() + w->height()};
    };
    for (std::size_t i = 0; i < ronda.size(); ++i)
        for (std::size_t j = i + 1; j < ronda.size(); ++j) {
            const Marco a = marco(ronda[i]), b = marco(ronda[j]);
            const bool columna = a.izq < b.der && b.izq < a.der;
            const bool fila = (a.centro() >= b.arriba && a.centro() < b.abajo) ||
                              (b.centro() >= a.arriba && b.centro() < a.abajo);
            if ((columna && b.abajo <= a.arriba) || (fila && b.der <= a.izq))
                return nombre(ronda[j]) + " (" + std::to_string(j) + ") comes after " + nombre(ronda[i]) + " (" +
                       std::to_string(i) + ")";
        }
    return {};
}

std::string nombres(const std::vector<QWidget*>& v) {
    std::string r;
    for (const QWidget* w : v) r += nombre(w) + ", ";
    return r;
}

// Tab from the tab bar round the window back to it reaches every control
// the window shows that can be pressed, each once and nothing else, in the
// order the window reads; Shift+Tab goes the same round backwards.
void da_la_vuelta(platform::ui::ChildWindow* ventana, QTabBar* pestanas) {
    pestanas->setFocus(Qt::TabFocusReason);
    procesa();
    ASSERT_EQ(QApplication::focusWidget(), pestanas);
    std::vector<QWidget*> ida = recorre(pestanas, nullptr, false);
    ASSERT_EQ(ida.back(), pestanas) << "Tab did not come round to the tabs: " << nombres(ida);
    ida.pop_back();
    for (QWidget* p : pulsables(ventana))
        EXPECT_EQ(std::count(ida.begin(), ida.end(), p), 1) << nombre(p) << " in the round " << nombres(ida);
    for (QWidget* x : ida) EXPECT_TRUE(visita(pulsables(ventana), x)) << nombre(x) << " is not on show";
    EXPECT_EQ(contra_la_lectura(ida, ventana), "") << nombres(ida);

    std::vector<QWidget*> vuelta = recorre(pestanas, nullptr, true);
    ASSERT_EQ(vuelta.back(), pestanas) << "Shift+Tab did not come round to the tabs: " << nombres(vuelta);
    vuelta.pop_back();
    std::reverse(vuelta.begin() + 1, vuelta.end());
    EXPECT_EQ(vuelta, ida) << "Shift+Tab: " << nombres(vuelta) << "\nTab: " << nombres(ida);
}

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

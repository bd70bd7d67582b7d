#pragma once
// A window walked round with the keyboard, one Tab or Shift+Tab at a time,
// and what the round should be: every control on show that can be pressed,
// once, in the order the window reads.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/child_window.hpp"
#include "program/ui/programa_prueba.hpp"

namespace vt::program::prueba {

// The control a focused widget belongs to: the editable lists pass the
// focus on from their inner line box.
inline QWidget* control_de(QWidget* w) {
    while (w && w->focusProxy()) w = w->focusProxy();
    if (auto* c = w ? qobject_cast<QComboBox*>(w->parentWidget()) : nullptr; c && c->lineEdit() == w) return c;
    return w;
}

// The widgets the focus visits from `desde`, one key press at a time, up to
// `hasta` (included; none: the whole round) or until it comes round again;
// at most 100 presses.
inline std::vector<QWidget*> recorre(QWidget* desde, QWidget* hasta, bool atras) {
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

inline bool visita(const std::vector<QWidget*>& v, const QWidget* w) { return std::find(v.begin(), v.end(), w) != v.end(); }

inline std::string nombre(const QWidget* w) {
    std::string n = w->metaObject()->className();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) n += " \"" + sin_acceso(b->text()).toStdString() + "\"";
    return n;
}

// Whether another button of the exclusive group `b` belongs to (a button
// group, or the auto-exclusive buttons of its parent) is on.
inline bool otro_del_grupo_marcado(const QAbstractButton* b) {
    if (b->group()) return b->group()->exclusive() && b->group()->checkedButton() && !b->isChecked();
    if (!b->autoExclusive() || !b->parentWidget()) return false;
    for (const QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (o != b && !o->group() && o->autoExclusive() && o->isCheckable() && o->isChecked()) return true;
    return false;
}

// What a user can press in the window as it shows now: on show, enabled,
// taken by the keyboard; of a group of options or of tabs that are buttons
// the one on, or with none on the one the focus went to (the arrow keys go
// on within the group; the others no longer take Tab).
inline std::vector<QWidget*> pulsables(QWidget* ventana) {
    std::vector<QWidget*> r;
    for (QWidget* x : ventana->findChildren<QWidget*>()) {
        if (!x->isVisible() || !x->isEnabled() || !(x->focusPolicy() & Qt::TabFocus)) continue;
        if (auto* o = qobject_cast<QAbstractButton*>(x); o && o->isCheckable() && otro_del_grupo_marcado(o)) continue;
        QWidget* c = control_de(x);
        if (!visita(r, c)) r.push_back(c);
    }
    return r;
}

// The first pair of the round that goes against the window as it reads, top
// to bottom and left to right: a control reached after one below it in its
// column, or after one to its right in its row. Empty when none does.
inline std::string contra_la_lectura(const std::vector<QWidget*>& ronda, QWidget* ventana) {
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

inline std::string nombres(const std::vector<QWidget*>& v) {
    std::string r;
    for (const QWidget* w : v) r += nombre(w) + ", ";
    return r;
}

// Tab from `desde` round the window back to it reaches every control the
// window shows that can be pressed, each once and nothing else, in the
// order the window reads; Shift+Tab goes the same round backwards.
inline void da_la_vuelta(platform::ui::ChildWindow* ventana, QWidget* desde) {
    desde->setFocus(Qt::TabFocusReason);
    procesa();
    ASSERT_EQ(control_de(QApplication::focusWidget()), desde);
    std::vector<QWidget*> ida = recorre(desde, nullptr, false);
    ASSERT_GT(ida.size(), 1u) << "Tab stayed on " << nombre(desde);
    ASSERT_EQ(ida.back(), desde) << "Tab did not come round to " << nombre(desde) << ": " << nombres(ida);
    ida.pop_back();
    for (QWidget* p : pulsables(ventana))
        EXPECT_EQ(std::count(ida.begin(), ida.end(), p), 1) << nombre(p) << " in the round " << nombres(ida);
    for (QWidget* x : ida) EXPECT_TRUE(visita(pulsables(ventana), x)) << nombre(x) << " is not on show";
    EXPECT_EQ(contra_la_lectura(ida, ventana), "") << nombres(ida);

    std::vector<QWidget*> vuelta = recorre(desde, nullptr, true);
    ASSERT_GT(vuelta.size(), 1u) << "Shift+Tab stayed on " << nombre(desde);
    ASSERT_EQ(vuelta.back(), desde) << "Shift+Tab did not come round to " << nombre(desde) << ": " << nombres(vuelta);
    vuelta.pop_back();
    std::reverse(vuelta.begin() + 1, vuelta.end());
    EXPECT_EQ(vuelta, ida) << "Shift+Tab: " << nombres(vuelta) << "\nTab: " << nombres(ida);
}

} // namespace vt::program::prueba

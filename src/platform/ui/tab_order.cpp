/*
 * Links the given widgets into one Tab chain and leaves a group of exclusive options a single Tab
 * stop, moved by a toggled connection to whichever option comes on.
 */
#include "platform/ui/tab_order.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QObject>
#include <QWidget>

namespace vt::platform::ui {

namespace {

// The other options of the exclusive group `b` belongs to.
QList<QAbstractButton*> exclusive_group(QAbstractButton* b) {
    // A button group decides alone; without one, the auto-exclusive siblings under the same parent
    // count. The list holds `b` itself, and is empty where nothing is exclusive.
    if (b->group()) return b->group()->exclusive() ? b->group()->buttons() : QList<QAbstractButton*>{};
    QList<QAbstractButton*> r;
    if (!b->autoExclusive() || !b->parentWidget()) return r;
    for (QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (o->autoExclusive() && o->isCheckable() && !o->group()) r.push_back(o);
    return r;
}

void tab_to_checked(QAbstractButton* b) {
    // An option going off changes nothing, as the one coming on moves the stop.
    if (!b->isChecked()) return;
    for (QAbstractButton* o : exclusive_group(b))
        o->setFocusPolicy(o == b ? Qt::FocusPolicy(o->focusPolicy() | Qt::TabFocus)
                                 : Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus));
}

} // namespace

void chain_tab_order(std::initializer_list<std::vector<QWidget*>> blocks) {
    QWidget* before = nullptr;
    for (const std::vector<QWidget*>& block : blocks)
        for (QWidget* w : block) {
            if (auto* v = qobject_cast<QAbstractItemView*>(w)) v->setTabKeyNavigation(false);
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable() && !exclusive_group(b).isEmpty()) {
                tab_to_checked(b);
                QObject::connect(b, &QAbstractButton::toggled, b, [b](bool) { tab_to_checked(b); });
            }
            // `before` carries over between blocks, joining the last widget of one to the first of
            // the next.
            if (before) QWidget::setTabOrder(before, w);
            before = w;
        }
}

} // namespace vt::platform::ui

#include "platform/ui/tab_order.hpp"

#include <QAbstractItemView>
#include <QWidget>

namespace vt::platform::ui {

void chain_tab_order(std::initializer_list<std::vector<QWidget*>> blocks) {
    QWidget* before = nullptr;
    for (const std::vector<QWidget*>& block : blocks)
        for (QWidget* w : block) {
            if (auto* v = qobject_cast<QAbstractItemView*>(w)) v->setTabKeyNavigation(false);
            if (before) QWidget::setTabOrder(before, w);
            before = w;
        }
}

} // namespace vt::platform::ui

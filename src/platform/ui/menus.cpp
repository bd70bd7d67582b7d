/*
 * Builds Qt menu entries from Windows-1252 captions and routes their clicks to plain callbacks.
 * Entries that carry a handler pass through on_click, which undoes Qt's own change of the mark
 * before it calls the handler. MenuBar lists its actions in the order they were added, while
 * MenuArray maps an index to its action, and its setters do nothing for an index it does not hold.
 */
#include "platform/ui/menus.hpp"

#include "platform/text.hpp"

namespace vt::platform::ui {

QString caption_text(const std::string& cp1252) {
    return QString::fromStdString(vt::text::cp1252_to_utf8(cp1252));
}

namespace {

// Qt moves a checkable entry's mark before `triggered`: it is put back, so
// that the handler finds the mark as the user saw it.
void on_click(QAction* a, std::function<void()> handler) {
    QObject::connect(a, &QAction::triggered, a, [a, h = std::move(handler)] {
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        if (h) h();
    });
}

} // namespace

QAction* add_entry(QMenu* menu, const std::string& caption, std::function<void()> handler) {
    QAction* a = menu->addAction(caption_text(caption));
    on_click(a, std::move(handler));
    return a;
}

bool toggle(QAction* entry) {
    // A mark shows only on a checkable entry, so this comes first. An entry never marked before
    // goes from off to on and the call returns true.
    entry->setCheckable(true);
    entry->setChecked(!entry->isChecked());
    return entry->isChecked();
}

QAction* add_separator(QMenu* menu) { return menu->addSeparator(); }

QMenu* MenuBar::add_menu(const std::string& caption) {
    auto* m = new QMenu(caption_text(caption));
    // The menu has no parent widget, so the owner's end deletes it. With m as context the
    // connection goes when the menu dies first, and it is not deleted twice.
    QObject::connect(owner_, &QObject::destroyed, m, [m] { delete m; });
    actions_.append(m->menuAction());
    return m;
}

QAction* MenuBar::add_command(const std::string& caption, std::function<void()> handler) {
    auto* a = new QAction(caption_text(caption), owner_);
    on_click(a, std::move(handler));
    actions_.append(a);
    return a;
}

QAction* MenuArray::add(QMenu* menu, int index, const std::string& caption) {
    QAction* a = menu->addAction(caption_text(caption));
    // The click reads handler_ through `this`, so the array must stay at its address for as long
    // as its entries can be clicked.
    on_click(a, [this, index] { if (handler_) handler_(index); });
    // Adding an index twice leaves both entries in the menu, but the map then reaches only the
    // later one.
    entries_[index] = a;
    return a;
}

QMenu* MenuArray::add_submenu(QMenu* menu, int index, const std::string& caption) {
    QMenu* sub = menu->addMenu(caption_text(caption));
    entries_[index] = sub->menuAction();
    return sub;
}

QAction* MenuArray::at(int index) const {
    auto it = entries_.find(index);
    return it == entries_.end() ? nullptr : it->second;
}

void MenuArray::set_checked(int index, bool on) {
    if (QAction* a = at(index)) {
        a->setCheckable(true);
        a->setChecked(on);
    }
}

bool MenuArray::toggle(int index) {
    QAction* a = at(index);
    return a && ui::toggle(a);
}

bool MenuArray::checked(int index) const {
    QAction* a = at(index);
    return a && a->isChecked();
}

void MenuArray::set_enabled(int index, bool on) {
    if (QAction* a = at(index)) a->setEnabled(on);
}

void MenuArray::set_visible(int index, bool on) {
    if (QAction* a = at(index)) a->setVisible(on);
}

void MenuArray::set_caption(int index, const std::string& caption) {
    if (QAction* a = at(index)) a->setText(caption_text(caption));
}

} // namespace vt::platform::ui

#pragma once
// Menus as the windows declare them: a menu bar of menus and menu-bar
// commands, and menu arrays whose entries share one handler that receives the
// entry's index. Captions are Windows-1252 and may carry "&" access keys;
// check marks, enabled and visible states and captions change at run time
// through the entries' QActions.
//
// Check marks: a click never moves a mark by itself. A mark shows the
// option it stands for, and the entry's handler sets it: an on/off entry
// flips it with `toggle` and reads the state `toggle` returns; an entry of a
// choice marks the chosen one. So a handler never reads a mark Qt has or has
// not moved yet.
#include <QAction>
#include <QList>
#include <QMenu>

#include <functional>
#include <map>
#include <string>

namespace vt::platform::ui {

QString caption_text(const std::string& cp1252);

// An entry of a menu with its own handler.
QAction* add_entry(QMenu* menu, const std::string& caption, std::function<void()> handler);
// Flips the check mark of an on/off entry; returns the new state.
bool toggle(QAction* entry);
// A separator line ("-").
QAction* add_separator(QMenu* menu);

class MenuBar {
public:
    // owner: the window the menus and actions belong to (and die with).
    explicit MenuBar(QObject* owner) : owner_(owner) {}
    QMenu* add_menu(const std::string& caption);
    // A menu-bar entry without a submenu.
    QAction* add_command(const std::string& caption, std::function<void()> handler);
    const QList<QAction*>& actions() const { return actions_; }
    bool empty() const { return actions_.isEmpty(); }

private:
    QObject* owner_;
    QList<QAction*> actions_;
};

class MenuArray {
public:
    explicit MenuArray(std::function<void(int)> handler) : handler_(std::move(handler)) {}
    // Adds entry `index` at the end of `menu`.
    QAction* add(QMenu* menu, int index, const std::string& caption);
    // Entry `index` as a submenu (no handler of its own).
    QMenu* add_submenu(QMenu* menu, int index, const std::string& caption);
    QAction* at(int index) const;  // nullptr when there is no such entry

    void set_checked(int index, bool on);
    bool checked(int index) const;
    bool toggle(int index);  // see `toggle` above; false when there is no such entry
    void set_enabled(int index, bool on);
    void set_visible(int index, bool on);
    void set_caption(int index, const std::string& caption);

private:
    std::function<void(int)> handler_;
    std::map<int, QAction*> entries_;
};

} // namespace vt::platform::ui

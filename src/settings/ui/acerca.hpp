#pragma once
// The About window: name, version, display and printing advice and the
// support contact, drawn once when the window loads; "Quit" hides it. A
// child window of the main window, with "Quit" as its menu bar.
#include <QLabel>

#include "platform/ui/child_window.hpp"

namespace vt::settings::ui {

class acerca : public platform::ui::ChildWindow {
public:
    acerca();
    QLabel* Picture1() { return imagen_; }
    QAction* sa35() { return salir_; }

private:
    QLabel* imagen_;
    QAction* salir_;
};

} // namespace vt::settings::ui

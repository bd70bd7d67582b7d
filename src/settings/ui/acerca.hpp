#pragma once
// The About window: name, version, display and printing advice and the
// support contact, drawn once when the window loads; "Quit" hides it.
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

namespace vt::settings::ui {

class acerca : public QWidget {
public:
    explicit acerca(QWidget* parent = nullptr);
    QLabel* Picture1() { return imagen_; }
    QAction* sa35() { return salir_; }

private:
    QLabel* imagen_;
    QAction* salir_;
};

} // namespace vt::settings::ui

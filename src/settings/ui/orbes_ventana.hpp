#pragma once
// The orb file selection window "ORBS": the orb files of the program folder
// (pattern "*.ORB", any letter case); "&Select and Quit" makes the chosen
// one the orb file in use, "&Cancel" changes nothing.
#include <QAction>
#include <QLabel>
#include <QListWidget>

#include <string>

#include "platform/ui/child_window.hpp"

namespace vt::settings::ui {

class ORBES : public platform::ui::ChildWindow {
public:
    // Loading places the window and shows it.
    ORBES();

    QAction* sel35() { return seleccionar_; }
    QAction* can35() { return cancelar_; }
    QListWidget* fileorbe() { return lista_; }
    QLabel* Label1() { return etiqueta_; }

    // Reads the folder again (the list's pattern stays "*.ORB").
    void refresca();

private:
    void selecciona();
    void descarga();

    QAction* seleccionar_;
    QAction* cancelar_;
    QListWidget* lista_;
    QLabel* etiqueta_;
    std::string elegido_;  // Windows-1252 name of the chosen file
};

} // namespace vt::settings::ui

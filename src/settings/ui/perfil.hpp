// perfil_u: the user profile window
#pragma once
// The user profile window: the profiles of the program folder (pattern
// "*.ts"); "&Aceptar" makes the chosen one the profile in use and reads it,
// "Crear &Perfil" saves the current settings as a new profile in use,
// "&Cancelar" hides the window.
//
// The chosen profile is kept apart from the label that shows it, so the
// name read never depends on the length of the label's prefix.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <string>

#include "platform/ui/child_window.hpp"

namespace vt::settings::ui {

class perfil_u : public platform::ui::ChildWindow {
public:
    perfil_u();
    void Form_Activate() override;

    // What the main window does before showing the window: the list on the
    // program folder, the label naming the profile in use.
    void prepara();

    QListWidget* File1() { return lista_; }
    QPushButton* Command12() { return aceptar_; }
    QPushButton* Command13() { return cancelar_; }
    QPushButton* Command14() { return crear_; }
    QLabel* Label5() { return etiqueta_; }

private:
    void refresca();
    void acepta();
    void crea();

    QListWidget* lista_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
    QPushButton* crear_;
    QLabel* etiqueta_;
    std::string elegido_;  // Windows-1252 file name of the chosen profile
};

} // namespace vt::settings::ui

#pragma once
// The counsellor window: four lines of at most 25 characters. "&Aceptar"
// writes them to nombre.nom (through nombre.tmp) and reads them back into
// lineas_consejero; both buttons hide the window, which keeps its boxes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <string>

#include "platform/ui/child_window.hpp"

namespace vt::settings::ui {

class astrologo : public platform::ui::ChildWindow {
public:
    astrologo();
    void Form_Activate() override;

    // What the main window's "&Define Counsellor Information" does: the
    // first four lines of nombre.nom into the boxes, then the window shown.
    void define();
    void pon_lineas(const std::array<std::string, 4>& lineas);

    QLineEdit* Text1(int i) { return lineas_[static_cast<std::size_t>(i)]; }
    QLabel* Label7(int i) { return etiquetas_[static_cast<std::size_t>(i)]; }
    QPushButton* Command3() { return aceptar_; }
    QPushButton* Command6() { return cancelar_; }

private:
    void acepta();

    std::array<QLineEdit*, 4> lineas_{};
    std::array<QLabel*, 4> etiquetas_{};
    std::array<QString, 4> anteriores_;  // each box's text before the last edit
    QPushButton* aceptar_;
    QPushButton* cancelar_;
};

} // namespace vt::settings::ui

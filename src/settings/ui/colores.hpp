// confi_1: the colours and graphic details window
#pragma once
// The colours and graphic details window: the element, Invert Point and Low
// Point colours (changed in the colour mixer on a single click), the aspect
// line width factors, the three ring ratios and sixteen drawing options.
// "Save and Quit" stores them into the settings when every value box is in
// range; "Cancel" drops every change. The window writes no file.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

#include "platform/ui/child_window.hpp"
#include "settings/ui/controles_color.hpp"
#include "settings/ventanas_colores.hpp"

namespace vt::settings::ui {

class confi_1 : public platform::ui::ChildWindow {
public:
    confi_1();
    void Form_Activate() override;

    QAction* gra35() { return guardar_; }
    QAction* can35() { return cancelar_; }
    QCheckBox* Check1(int i) { return casillas_[static_cast<std::size_t>(i)]; }
    CajaColor* Picture4(int i) { return colores_[static_cast<std::size_t>(i)]; }
    QLabel* Label2(int i) { return etiquetas_[static_cast<std::size_t>(i)]; }
    // Text4..Text8 as 0..4.
    QLineEdit* Text(int i) { return cajas_[static_cast<std::size_t>(i)]; }
    MezcladorColor* Frame1() { return mezclador_; }

private:
    void guarda();
    void descarga();

    QAction* guardar_;
    QAction* cancelar_;
    std::array<QCheckBox*, kCasillas> casillas_{};
    std::array<CajaColor*, 6> colores_{};
    std::array<QLabel*, 6> etiquetas_{};
    std::array<QLineEdit*, kCajasValor> cajas_{};
    MezcladorColor* mezclador_;
    // The mixer's window values.
    bool editando_ = false;
    int caja_editada_ = 0;
};

} // namespace vt::settings::ui

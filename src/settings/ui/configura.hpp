#pragma once
// The planets, aspects and orbs window: the radix and synastry sections of
// the orb file in use as two editable grids, the sixteen palette colours
// (changed in the colour mixer on a double click) and the line-code legend.
// "&Save and Quit" writes everything under a typed name as the orb file in
// use; "&Cancel" drops every change.
//
// The grids and the palette are loaded when the window first becomes active
// and kept while it lives: activating another window and coming back keeps
// the unsaved edits.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "platform/ui/child_window.hpp"
#include "settings/ui/configura_rejilla.hpp"
#include "settings/ui/controles_color.hpp"
#include "settings/ventanas_orbes.hpp"

namespace vt::settings::ui {

class configura : public platform::ui::ChildWindow {
public:
    configura();
    void Form_Activate() override;
    bool Form_Unload() override;

    QAction* gra35() { return guardar_; }
    QAction* can35() { return cancelar_; }
    RejillaOrbesVista* Grid1() { return radix_; }
    RejillaOrbesVista* grid2() { return sinastria_; }
    QPushButton* Command3() { return ver_radix_; }
    QPushButton* Command5() { return ver_sinastria_; }
    QLabel* Label2() { return titulo_rejilla_; }
    CajaColor* Picture2(int i) { return paleta_[static_cast<std::size_t>(i)]; }
    QLabel* Label1(int i) { return numeros_[static_cast<std::size_t>(i)]; }
    QLabel* Picture1() { return leyenda_; }
    MezcladorColor* Frame1() { return mezclador_; }

    // The window values of the cell being edited.
    const EdicionCelda& edicion() const { return edicion_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void carga_rejillas();
    void muestra_rejilla(bool radix);
    RejillaOrbesVista* rejilla_visible();
    void teclea(char tecla);
    void guarda();
    void descarga();
    void dispone();

    QAction* guardar_;
    QAction* cancelar_;
    QGroupBox* marco_;  // Frame2 "Colours and Lines"
    std::array<QLabel*, 16> numeros_{};
    std::array<CajaColor*, 16> paleta_{};
    QLabel* leyenda_;
    QLabel* titulo_rejilla_;
    RejillaOrbesVista* radix_;
    RejillaOrbesVista* sinastria_;
    QPushButton* ver_radix_;
    QPushButton* ver_sinastria_;
    MezcladorColor* mezclador_;
    EdicionCelda edicion_;
    int caja_editada_ = 0;
    bool cargada_ = false;
};

} // namespace vt::settings::ui

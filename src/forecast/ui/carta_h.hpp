#pragma once
// The technique chart window Carta_h: the radix window's wheel, panels,
// options, sub-windows and pages for the chart a dated technique wrote,
// with the group's stored events in Combo1 (a choice recomputes the
// technique for that event) and "&Compare to Natal".
//
// The window keeps the record line its technique wrote and puts it back as
// record 1 of datos.tmp at each activation, so a chart another window wrote
// in between never shows under the technique's title.
#include <QComboBox>

#include <string>

#include "charts/ui/frm_huber.hpp"

namespace vt::forecast::ui {

class CartaH : public charts::ui::FrmHuber {
public:
    CartaH();

    void Form_Activate() override;
    void Combo1_Click();
    void con36_Click();

    // Record 1 of datos.tmp taken as the chart this window shows.
    void toma_registro();
    const std::string& registro() const { return registro_; }

    QComboBox* Combo1;
    QAction* con36 = nullptr;

private:
    void restaura_registro();
    // Label10: the header cut before its first "[", then rotulo_fecha.
    void cabecera_tecnica();

    std::string registro_;
    bool balance_oculto_ = false;
};

CartaH& carta_h();

// Installs "Carta_h" and the request's hook that shows it.
void instala_carta_h();

} // namespace vt::forecast::ui

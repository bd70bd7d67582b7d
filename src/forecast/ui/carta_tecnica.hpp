// Carta_h: the technique chart window
#pragma once
// The technique chart window Carta_h: the radix window's wheel, panels,
// options, sub-windows and pages for the chart a dated technique wrote,
// with the group's stored events in Combo1 (a choice recomputes the
// technique for that event) and "&Compare to Natal".
//
// The window keeps the record line its technique wrote (toma_registro, by
// the request and by a stored-event choice) and shows it at each activation.
#include <QComboBox>

#include <string>

#include "charts/ui/radix.hpp"

namespace vt::forecast::ui {

class CartaH : public charts::ui::FrmHuber {
public:
    CartaH();

    void Form_Activate() override;
    void evento_Click();
    void compara_natal_Click();

    QComboBox* Combo1;
    QAction* con36 = nullptr;

    // The key of the client the request computed the chart for (a chart
    // belongs to its client; empty before the first request).
    const std::string& cliente() const { return cliente_; }
    void toma_cliente(const std::string& clave) { cliente_ = clave; }

protected:
    // The technique's title is the kind it shows, and its caption.
    drawing::CartaEnPantalla tipo_mostrado() const override;
    std::string titulo_activo() const override;

private:
    // Label10: the header cut before its first "[", then rotulo_fecha.
    void cabecera_tecnica();

    bool balance_oculto_ = false;
    std::string cliente_;
};

CartaH& carta_h();

// Installs "Carta_h" and the request's hook that shows it.
void instala_carta_h();

} // namespace vt::forecast::ui

// frmdoble_no_cli, frmdoble_ca_cli: the double charts with clicks
#pragma once
// The double charts with clicks (frmdoble_no_cli, frmdoble_ca_cli): the
// two-client window with both clients' nodal or house charts as side wheels
// and, between them, the combined clicks wheel of both.
#include "charts/ui/doble_clientes.hpp"
#include "clicks/rueda_combinada.hpp"

namespace vt::clicks::ui {

class FrmDobleClicks : public charts::ui::FrmDobleClientes {
public:
    explicit FrmDobleClicks(const charts::DobleClientes& d) : FrmDobleClientes(d) {}

    // The combined wheel as last drawn.
    const drawing::GeometriaCarta& geometria_combinada() const { return combinada_; }

protected:
    std::string aviso() const override;
    void rueda_combinada(platform::Surface& s, drawing::Destino d) override;
    const drawing::GeometriaCarta* rueda_entre() const override { return &combinada_; }

private:
    LimitesSignos limites_;
    drawing::GeometriaCarta combinada_;
};

FrmDobleClicks& frm_doble_no_cli();
FrmDobleClicks& frm_doble_ca_cli();

// Registers both windows, which enables "Double House Chart W/Click" and
// "Double Nodal Chart W/Click".
void instala_dobles_clicks();

} // namespace vt::clicks::ui

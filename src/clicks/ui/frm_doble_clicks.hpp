#pragma once
// The double charts with clicks (frmdoble_no_cli, frmdoble_ca_cli): the
// two-client window with both clients' nodal or house charts as side wheels
// and, between them, the combined clicks wheel of both.
#include "charts/ui/frm_doble_clientes.hpp"

namespace vt::clicks::ui {

class FrmDobleClicks : public charts::ui::FrmDobleClientes {
public:
    explicit FrmDobleClicks(const charts::DobleClientes& d) : FrmDobleClientes(d) {}

protected:
    void rueda_combinada(platform::Surface& s, bool papel) override;
};

FrmDobleClicks& frm_doble_no_cli();
FrmDobleClicks& frm_doble_ca_cli();

} // namespace vt::clicks::ui

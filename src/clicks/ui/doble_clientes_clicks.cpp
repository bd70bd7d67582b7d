/*
 * Supplies the middle wheel of the two-client window, for a nodal and a house variant. Each
 * drawing projects both clients again into the chart being drawn, fills limites_ on the way, and
 * hands both to the wheel routine, whose frame is kept for rueda_entre().
 */
#include "clicks/ui/doble_clientes_clicks.hpp"

#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/carta_estado.hpp"

#include <QPointer>

namespace vt::clicks::ui {

std::string FrmDobleClicks::aviso() const { return mensaje_un_cliente(diseno().tipo_cli); }

void FrmDobleClicks::rueda_combinada(platform::Surface& s, drawing::Destino d) {
    // Both clients once more, as the activation loaded them: the side wheels
    // left the second one's arrays.
    const int tipo = diseno().tipo_cli;
    drawing::EstadoCarta& c = carta_dibujada();
    const auto toma = [this](drawing::EstadoCarta& e, int k) {
        toma_cliente(e, k);
        return true;
    };
    // If the projection fails nothing is drawn and combinada_ keeps its former frame.
    if (!proyecta_combinada(c, tipo, limites_, toma)) return;
    combinada_ = graf_cli(s, c, tipo, limites_, modo_superpuesta(), d);
}

namespace {

QPointer<FrmDobleClicks> no_cli, ca_cli;

} // namespace

FrmDobleClicks& frm_doble_no_cli() { return platform::ui::load_window(no_cli, charts::doble_nodal_clicks); }
FrmDobleClicks& frm_doble_ca_cli() { return platform::ui::load_window(ca_cli, charts::doble_casas_clicks); }

void instala_dobles_clicks() {
    // The window is created when the lambda runs, not at registration.
    app::ui::instala_ventana("frmdoble_ca_cli", [] { charts::ui::abre_ventana(frm_doble_ca_cli()); });
    app::ui::instala_ventana("frmdoble_no_cli", [] { charts::ui::abre_ventana(frm_doble_no_cli()); });
}

} // namespace vt::clicks::ui

/*
 * Keeps one nodal and one house double-chart window, each created on first request.
 */
#include "clicks/ui/frm_doble_clicks.hpp"

#include <QPointer>

namespace vt::clicks::ui {

void FrmDobleClicks::rueda_combinada(platform::Surface&, bool) {}

namespace {

QPointer<FrmDobleClicks> no_cli, ca_cli;

FrmDobleClicks& ventana(QPointer<FrmDobleClicks>& w, const charts::DobleClientes& d) {
    // QPointer turns null once its window is destroyed, so the next request makes a new one.
    if (!w) w = new FrmDobleClicks(d);
    return *w;
}

} // namespace

FrmDobleClicks& frm_doble_no_cli() { return ventana(no_cli, charts::doble_nodal_clicks); }
FrmDobleClicks& frm_doble_ca_cli() { return ventana(ca_cli, charts::doble_casas_clicks); }

} // namespace vt::clicks::ui

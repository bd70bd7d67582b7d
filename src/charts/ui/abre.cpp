/*
 * Opens the chart windows and registers the openings by name with app::ui. An opening first
 * prepares what its window needs, such as its kind, its record or a callback, and then passes it
 * to muestra, which shows it. A few registered names use openers from other modules or show their
 * window directly.
 */
#include "charts/ui/abre.hpp"
#include "charts/ui/doble_clientes.hpp"
#include "charts/ui/presentaciones.hpp"

#include "charts/ui/rejilla.hpp"

#include "app/ui/ventanas.hpp"
#include "charts/ui/casas_nodal.hpp"
#include "charts/ui/draconica.hpp"
#include "charts/ui/familia.hpp"
#include "charts/ui/pocket.hpp"
#include "charts/ui/radix.hpp"
#include "data/ui/clientes_lista.hpp"

namespace vt::charts::ui {
namespace {

// Every opening is an activation, also of the window already in front.
void muestra(platform::ui::ChildWindow& w) {
    auto* principal = platform::ui::main_window();
    // Has to be read before show_window, which can itself bring the window to the front and make
    // the answer true.
    const bool al_frente = w.shown() && principal && principal->active_child() == &w;
    w.show_window();
    if (al_frente) w.Form_Activate();
}

} // namespace

void abre_ventana(platform::ui::ChildWindow& w) { muestra(w); }

void abre_con_su_tipo(VentanaCarta& w) {
    // The kind is taken before showing, so the window's activation already finds it.
    w.toma_tipo_abierto();
    muestra(w);
}

void abre_radix() { muestra(frm_huber()); }
void abre_local() {
    // The relocated chart Carta_Local has just written is the one this window shows.
    FrmHuber& w = frm_local();
    w.toma_registro();
    muestra(w);
}
void abre_draconica() { muestra(frm_draco()); }
void abre_casas() { muestra(frm_casas()); }
void abre_nodal() { muestra(frm_nodal()); }

void abre_bolsillo() {
    Pocket& p = pocket();
    // Set only while empty, so a callback installed earlier stays. The data window is not asked
    // for until the callback runs.
    if (!p.ventana_datos) p.ventana_datos = []() -> platform::ui::ChildWindow* { return &data::ui::frm_datos(); };
    muestra(p);
}

void instala_ventanas_carta() {
    app::ui::instala_ventana("frmHuber", abre_radix);
    app::ui::instala_ventana("frmLocal", abre_local);
    app::ui::instala_ventana("frmDraco", abre_draconica);
    app::ui::instala_ventana("frmCasas", abre_casas);
    app::ui::instala_ventana("frmNodal", abre_nodal);
    app::ui::instala_ventana("Pocket", abre_bolsillo);
    app::ui::instala_ventana("familia", abre_familia);
    app::ui::instala_ventana("frmAspecto", [] { abre_con_carta(frm_aspecto()); });
    // Shown without muestra, so opening it again while in front does not call Form_Activate from
    // here.
    app::ui::instala_ventana("frmAspecto2", [] { frm_aspecto2().show_window(); });
    instala_presentaciones();
    instala_dobles_clientes();
}

} // namespace vt::charts::ui

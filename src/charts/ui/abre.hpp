#pragma once
// Opening the single-chart windows, for the calculation window's entries
// (each entry writes datos.tmp and sets modo_huber / tipo_carta first):
//   abre_radix      "&Radix Chart", "Radix &Chart" and the listing's double click
//   abre_local      "Local &Chart", after the relocated record is written
//   abre_draconica  "&Draconic Chart"
//   abre_bolsillo   "P&ocket Chart"
//   abre_casas      "House &Chart"
//   abre_nodal      "Nodal &Chart"
//   abre_familia    "&Family's Model" (charts/ui/familia.hpp)
// instala_ventanas_carta registers them under the names the calculation
// window opens by ("frmHuber", "frmLocal", "frmDraco", "Pocket", "frmCasas",
// "frmNodal", "familia").
#include "charts/ui/ventana_carta.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/ui/child_window.hpp"

namespace vt::charts::ui {

// Shows a child window; one already in front is activated again, as every
// opening redraws it.
void abre_ventana(platform::ui::ChildWindow& w);
// The same for a window that shows the kind its opener put in force (the
// radix or the relocated chart): it keeps that kind while it stays open.
void abre_con_su_tipo(VentanaCarta& w);
// A sub-window of the chart window in front (aspect grid, comparative grid,
// figures, energy): it receives that window's chart as a value (by default
// the chart on display, which the opener put there with the aspects of its
// last drawing) and keeps it until it is opened again; brought back to the
// front it shows that chart.
template <class Ventana>
void abre_con_carta(Ventana& w, const drawing::EstadoCarta& c = drawing::carta()) {
    w.recibe_carta(c);
    abre_ventana(w);
}

void abre_radix();
void abre_local();
void abre_draconica();
void abre_casas();
void abre_nodal();
void abre_bolsillo();

void instala_ventanas_carta();

} // namespace vt::charts::ui

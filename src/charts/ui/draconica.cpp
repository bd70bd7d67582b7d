/*
 * Shows a single chart converted to its draconic form, on screen and on one page. Activation loads
 * the chart, and dibuja_para_tamano converts it in place and lays out the wheel, labels and panels
 * for the present size. pagina does no conversion of its own: it prints the chart as the screen
 * drawing left it.
 */
#include "charts/ui/draconica.hpp"

#include "app/estado.hpp"
#include "charts/draconica.hpp"
#include "charts/estado.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tablas_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/print_protocol.hpp"

#include <QPointer>

namespace vt::charts::ui {
namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

} // namespace

FrmDraco::FrmDraco() : VentanaCarta("Draconic Chart") {
    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    agrega_opciones(*op_, m.add_menu("&Options"));

    aspe_ = m.add_command("&Aspects Grid", [this] { aspe_Click(); });
    bal_ = std::make_unique<MenuArray>([this](int i) { bal_Click(i); });
    QMenu* balance = m.add_menu("&Balance");
    // The indices matter: bal_Click ignores anything but 1 and 2, and prepara_sub_ventanas walks
    // the same two.
    bal_->add(balance, 1, "&Dynamic Counting");
    bal_->add(balance, 2, "Energy Balance");

    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });

    // The data frame keeps its design place.
    coloca_twips(Frame1(), 1215, 0, 2400, 6330);
    coloca_twips(picPos(), 240, 120, 2055, 3135);
    coloca_twips(piccas(), 3300, 120, 2055, 2940);
    Picture1()->hide();
}

void FrmDraco::opciones_activacion() { sigue_opcion_datos(*op_); }

drawing::CartaEnPantalla FrmDraco::tipo_mostrado() const {
    return {drawing::TipoCarta::Draconica, drawing::texto_tipo(drawing::TipoCarta::Draconica)};
}

std::string FrmDraco::titulo_activo() const { return "Draconic Chart for " + engine::sujeto().nombre_cli; }

bool FrmDraco::carga_activacion() {
    carga_carta(*op_);
    return true;
}

void FrmDraco::prepara_sub_ventanas() {
    prepara_sub_ventana(aspe_, "frmAspecto");
    for (int i = 1; i <= 2; ++i)
        if (QAction* b = bal_->at(i)) prepara_sub_ventana(b, "frmBalance1");
}

void FrmDraco::dibuja_para_tamano() {
    // Goes first because it converts the chart and sets marco_ for the present size, before the
    // steps that write and draw.
    transforma();
    apila_datos();  // before the boxes are written, so no row is drawn clipped
    cabecera();
    registra();
    rotulo_orbes();
    redibuja();
    Picture1()->hide();
}

void FrmDraco::transforma() {
    transforma_draconica(carta_dibujada());
    marco_ = marco_draconica(SW(), SH());
    // Vertical values scale with SH and horizontal ones with SW: for SW 1000 and SH 800 the
    // arguments are 0.8, 10, 253 and 80.8.
    coloca(Label10(), 0.001 * SH(), 0.01 * SW(), 0.253 * SW(), 0.101 * SH());
    coloca(labelgood(), 0.001 * SH(), 0.3 * SW(), 0.2 * SW(), 0.023 * SH());
}

void FrmDraco::op_Click(int indice) {
    // Toggled first so that opcion_comun finds the new check state.
    op_->toggle(indice);
    opcion_comun(*op_, indice);
    guarda_estado();
}

void FrmDraco::bal_Click(int indice) {
    if (indice != 1 && indice != 2) return;
    // Both entries open the same window, so the kind has to be set before it is shown: 1 gives
    // "CD", 2 gives "BE".
    ventanas_carta().tipo_balance = indice == 1 ? "CD" : "BE";
    muestra_sub_ventana("frmBalance1");
}

void FrmDraco::aspe_Click() { muestra_sub_ventana("frmAspecto"); }
void FrmDraco::salir_Click() { quit(); }

bool FrmDraco::Form_Unload() {
    salir_Click();
    return true;
}

void FrmDraco::pagina(platform::Surface& s, drawing::Destino d) {
    drawing::EstadoCarta& c = carta_dibujada();
    const drawing::GeometriaCarta g = drawing::pr_grafica_radix(s, d, c, caption());
    // The title needs the wheel's geometry, and its result is handed on to the tables, which fixes
    // the order of these calls. The tables are printed only while option 3 is checked.
    const double fondo = pr_titulo_draconica(s, g, c);
    if (op_->checked(3)) drawing::pr_tablas(s, g, c, fondo);
    drawing::pie_pagina_pr(s, caption());
}

void FrmDraco::print_Click(int) {
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void FrmDraco::preview_Click(int) {
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

FrmDraco& frm_draco() {
    static QPointer<FrmDraco> w;
    // sigue_radix runs only when the window is created; a window still alive is returned
    // unchanged. Once it is destroyed the pointer is null and the next call builds a new one.
    if (!w) platform::ui::load_window(w).sigue_radix();
    return *w;
}

} // namespace vt::charts::ui

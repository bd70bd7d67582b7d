/*
 * Runs the house and the nodal chart windows from one class, with nodal_ choosing captions, menus,
 * geometry, panels and page titles. Activation loads the record through carga_activacion;
 * parametros then carries the chart into house space or the nodal frame and lays out the widgets,
 * and grafica draws the wheel and the panels. The printed page draws from the same chart and the
 * same espacio_, so parametros must have run before either drawing. Option clicks write to the
 * profile settings, redraw what they affect and, where the wheel changed, keep the state again.
 */
#include "charts/ui/casas_nodal.hpp"

#include "app/estado.hpp"
#include "charts/casas_nodal.hpp"
#include "charts/casas_paneles.hpp"
#include "charts/casas_rueda.hpp"
#include "charts/estado.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_perfil.hpp"

#include <QPointer>

namespace vt::charts::ui {
namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

} // namespace

// The numbers given to add are the ones op_Click and balance_Click switch on: 4 is added here, 1
// to 3 are left to agrega_opciones. menu_balance_ is created for the nodal window alone, so bk37()
// returns null for the house window.
FrmDerivada::FrmDerivada(bool nodal)
    : VentanaCarta(nodal ? "Nodal Chart" : "House Chart"), nodal_(nodal) {
    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    agrega_opciones(*op_, opciones);
    op_->add(opciones, 4, "Show &Years");
    op_->set_checked(4, false);

    aspe_ = m.add_command(nodal_ ? "&Aspect Grid" : "&Aspects Grid", [this] { aspe_Click(); });
    if (nodal_) {
        menu_balance_ = std::make_unique<MenuArray>([this](int i) { balance_Click(i); });
        QMenu* balance = m.add_menu("&Balance");
        menu_balance_->add(balance, 1, "&Dynamic Counting");
        menu_balance_->add(balance, 2, "&Energy Balance");
        menu_balance_->set_visible(2, false);
    }
    estru_ = m.add_command("Aspect &Figures", [this] { estru_Click(); });

    QMenu* imprimir = m.add_menu("&Print");
    agrega_impresion(imprimir);
    m.add_command("&Quit", [this] { salir_Click(); });
}

// opciones_dibujo[8] stores Show Years as 1 or another value. Copying it both to the check mark
// and to the chart's flag keeps menu and wheel in agreement; op_Click(4) writes it back.
void FrmDerivada::opciones_activacion() {
    sigue_opcion_datos(*op_);
    const bool anios = settings::ajustes_perfil().opciones_dibujo[8] == 1;
    op_->set_checked(4, anios);
    carta_dibujada().muestra_anios = anios;
    Picture1()->show();
}

drawing::CartaEnPantalla FrmDerivada::tipo_mostrado() const {
    const drawing::TipoCarta t = nodal_ ? drawing::TipoCarta::Nodal : drawing::TipoCarta::Casas;
    return {t, drawing::texto_tipo(t)};
}

std::string FrmDerivada::titulo_activo() const {
    return (nodal_ ? "Nodal Chart for " : "House Chart for ") + engine::sujeto().nombre_cli;
}

bool FrmDerivada::carga_activacion() {
    carga_carta(*op_);
    return true;
}

// The null tests matter: the house window has no balance menu, and at() may give no action for an
// index.
void FrmDerivada::prepara_sub_ventanas() {
    prepara_sub_ventana(aspe_, "frmAspecto");
    prepara_sub_ventana(estru_, "ESTRUCTURAS");
    if (menu_balance_)
        for (int i = 1; i <= 2; ++i)
            if (QAction* b = menu_balance_->at(i)) prepara_sub_ventana(b, "frmBalance1");
}

// fija_num_puntos goes first because parametros passes num_puntos to the conversion. The footer
// goes after grafica, which clears the surface and would wipe it.
void FrmDerivada::dibuja_para_tamano() {
    drawing::fija_num_puntos();
    parametros();
    cabecera();
    rotulo_orbes();
    grafica();
    drawing::pie_pagina(surface());
}

void FrmDerivada::parametros() {
    const int n = drawing::aspectos().num_puntos;
    // The nodal call keeps no result, so its work stays in the chart itself. The house call also
    // yields espacio_, which the wheel data, the panels and the printed page take later.
    if (nodal_) carta_en_marco_nodal(carta_dibujada(), n);
    else espacio_ = carta_en_espacio_casas(carta_dibujada(), n);
    marco_ = drawing::marco_rueda(rueda_ventana(nodal_).marco, SW(), SH());
    const double sw = SW(), sh = SH(), w = W(), h = H();
    // The four numbers are top, left, width and height. With SW 1000 and SH 800, Frame1 starts at
    // 88 and is 712 high, so it ends at the bottom edge. The boxes stack without overlap: picPos
    // ends at 0.29 of H where piccas begins, and piccas ends at 0.565, just above Picture1 at
    // 0.57.
    coloca(Label10(), 0.001 * sh, 0.01 * sw, (nodal_ ? 0.25 : 0.253) * sw, 0.101 * sh);
    coloca(labelgood(), 0.001 * sh, 0.3 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Frame1(), 0.11 * sh, 0.001 * sw, 0.28 * sw, 0.89 * sh);
    coloca_twips(picPos(), 0.02 * h, 0.01 * w, 0.2 * w, 0.27 * h);
    coloca_twips(piccas(), 0.29 * h, 0.01 * w, 0.2 * w, 0.275 * h);
    coloca_twips(Picture1(), 0.57 * h, 0.01 * w, 0.26 * w, 0.27 * h);
    apila_datos();
}

void FrmDerivada::grafica() {
    const drawing::ParametrosRueda& fila = rueda_ventana(nodal_);
    auto& s = surface();
    s.clear();
    drawing::firma_metodo(s, caption());
    drawing::EstadoCarta& c = carta_dibujada();
    // An option click comes here without parametros, so anillos_rueda is then given the geometry
    // of the last drawing. The result must reach dibujo_.geometria and marco_ before paneles uses
    // them.
    marco_ = drawing::anillos_rueda(fila.anillos, marco_, c.cuspides[1]);
    dibujo_.geometria = marco_;
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, fila, datos_rueda(c, nodal_, espacio_));
    paneles();
}

void FrmDerivada::paneles() {
    const auto& c = dibujo_;
    if (nodal_) {
        drawing::tabla_posiciones(c, carta_dibujada());
        drawing::tabla_zonas_casas(c, carta_dibujada());
        return;
    }
    // muestra_caja is an optional hook, tested because calling an empty std::function throws.
    if (c.muestra_caja) {
        c.muestra_caja(picPos()->surface());
        c.muestra_caja(piccas()->surface());
    }
    const DatosPanelCasas d = datos_panel(carta_dibujada(), espacio_);
    posiciones_cas(picPos()->surface(), piccas()->surface(), d, marco_.escala_y);
    punrep_cas(Picture1()->surface(), d, marco_.escala_x, marco_.escala_y);
}

// The toggle comes first, so each branch reads the new check state. Entry 3 only shows or hides
// Frame1 and returns without a redraw; entries 1, 2 and 4 change the wheel, so they redraw it with
// its footer before keeping the state.
void FrmDerivada::op_Click(int indice) {
    op_->toggle(indice);
    if (indice == 4) {
        const bool si = op_->checked(4);
        settings::ajustes_perfil().opciones_dibujo[8] = si ? 1 : 0;
        carta_dibujada().muestra_anios = si;
        grafica();
        drawing::pie_pagina(surface());
        guarda_estado();
        return;
    }
    auto& a = settings::ajustes_perfil();
    switch (indice) {
    case 1: a.asp_transpersonales = op_->checked(1); break;
    case 2: a.asp_nodo_lunar = op_->checked(2); break;
    case 3:
        a.opciones_dibujo[7] = op_->checked(3) ? 1 : 0;
        Frame1()->setVisible(op_->checked(3));
        return;
    default: return;
    }
    grafica();
    drawing::pie_pagina(surface());
    guarda_estado();
}

// Both entries open the same window, so tipo_balance has to be set before it is shown: "CD" for
// entry 1, "BE" for entry 2.
void FrmDerivada::balance_Click(int indice) {
    if (indice == 1) ventanas_carta().tipo_balance = "CD";
    if (indice == 2) ventanas_carta().tipo_balance = "BE";
    muestra_sub_ventana("frmBalance1");
}

void FrmDerivada::aspe_Click() { muestra_sub_ventana("frmAspecto"); }

void FrmDerivada::estru_Click() {
    muestra_sub_ventana("ESTRUCTURAS");
}

void FrmDerivada::salir_Click() { quit(); }

bool FrmDerivada::Form_Unload() {
    salir_Click();
    return true;
}

// The geometry is computed afresh from the page's own scale, leaving marco_ to the window. The
// tables go only on page 2, and only while option 3 is checked; they receive fondo, so the page
// text has to be written before them.
void FrmDerivada::pagina(platform::Surface& s, drawing::Destino d, int indice) {
    s.set_font_italic(false);
    const drawing::ParametrosRueda& fila = rueda_papel(nodal_, indice == 1);
    drawing::EstadoCarta& c = carta_dibujada();
    const drawing::GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), c.cuspides[1]);
    drawing::dibuja_rueda(s, d, g, fila, datos_rueda(c, nodal_, espacio_));
    const double fondo = texto_pagina_carta(s, nodal_ ? "Nodal Chart" : "House Chart", g, c);
    if (indice == 2 && op_->checked(3)) {
        if (nodal_) drawing::pr_tablas(s, g, c, fondo);
        else pr_posiciones_cas(s, datos_panel(c, espacio_), g.escala_x, g.escala_y, g.unidad, fondo);
    }
    drawing::pie_pagina_pr(s, caption());
}

// QPointer turns null when the window is destroyed, so the next call builds a new one; sigue_radix
// runs once for each window built.
FrmDerivada& frm_casas() {
    static QPointer<FrmDerivada> w;
    if (!w) platform::ui::load_window(w, false).sigue_radix();
    return *w;
}

FrmDerivada& frm_nodal() {
    static QPointer<FrmDerivada> w;
    if (!w) platform::ui::load_window(w, true).sigue_radix();
    return *w;
}

} // namespace vt::charts::ui

/*
 * Builds the family chart's window, from its menus and layout to the screen drawing and the
 * printed page, all on the one chart that carta_dibujada() returns. Sizing sets the frame marco_,
 * and redibuja() draws from it and stores the frame it gets back. Printing and preview share
 * pagina(), which keeps its geometry in a local and leaves marco_ alone. The checks in op_ are
 * shared state: clicks toggle them, and the page reads option 3.
 */
#include "charts/ui/familia.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/familia.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/rejilla.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_perfil.hpp"

#include <QPointer>

namespace vt::charts::ui {
namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

} // namespace

Familia::Familia() : VentanaCarta("Family's Model") {
    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transpersonal Planets Aspects");
    op_->add(opciones, 2, "&Moon's Node Aspects");
    op_->add(opciones, 3, "Show &Years");
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    op_->set_checked(3, false);
    aspe_ = m.add_command("&Aspects Grid", [this] { aspe_Click(); });
    estru_ = m.add_command("Aspect &Figures", [this] { estru_Click(); });

    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

void Familia::opciones_activacion() {
    // "Show Years" is this window's data switch, kept in the profile's
    // "Show Planets / Houses Data".
    sigue_opcion_datos(*op_);
    drawing::fija_num_puntos();
}

drawing::CartaEnPantalla Familia::tipo_mostrado() const {
    return {drawing::TipoCarta::Radix, drawing::texto_tipo(drawing::TipoCarta::Radix)};
}

std::string Familia::titulo_activo() const { return "Family's Model for " + engine::sujeto().nombre_cli; }

bool Familia::carga_activacion() {
    carga_carta(*op_);
    return true;
}

// The names must match those passed to muestra_sub_ventana in the click handlers.
void Familia::prepara_sub_ventanas() {
    prepara_sub_ventana(aspe_, "frmAspecto");
    prepara_sub_ventana(estru_, "ESTRUCTURAS");
}

// parametros_familia() has to come before redibuja(), which draws from the marco_ set there.
void Familia::dibuja_para_tamano() {
    rotulo_orbes();
    parametros_familia();
    cabecera();
    redibuja();
}

void Familia::parametros_familia() {
    // The namespace is needed: the member of the same name hides the free function and takes no
    // argument.
    charts::parametros_familia(carta_dibujada());
    marco_ = marco_familia(SW(), SH());
    const double sw = SW(), sh = SH(), w = W(), h = H();
    // Arguments run top, left, width, height. Frame1 starts at 0.11 and is 0.89 high, so it ends
    // at the bottom edge; picPos ends at 0.02 + 0.27 = 0.29, where piccas begins.
    coloca(Label10(), 0.001 * sh, 0.01 * sw, 0.253 * sw, 0.101 * sh);
    coloca(labelgood(), 0.001 * sh, 0.3 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Frame1(), 0.11 * sh, 0.001 * sw, 0.28 * sw, 0.89 * sh);
    coloca_twips(picPos(), 0.02 * h, 0.01 * w, 0.2 * w, 0.27 * h);
    coloca_twips(piccas(), 0.29 * h, 0.01 * w, 0.2 * w, 0.27 * h);
    coloca_twips(Picture1(), 0.57 * h, 0.01 * w, 0.26 * w, 0.27 * h);
    Picture1()->show();
    apila_datos();
}

// Always in the window's own frame: a page printed since then left its
// centre, radius and scales in the drawing context.
void Familia::redibuja() { marco_ = grafica_familia(dibujo_, carta_dibujada(), marco_); }

void Familia::op_Click(int indice) {
    if (indice < 1 || indice > 3) return;
    op_->toggle(indice);
    // Runs after the toggle, so it finds the new check state in the array.
    opcion_comun(*op_, indice);
    guarda_estado();
}

void Familia::aspe_Click() {
    // Leaves before frm_aspecto() is reached when no such window is installed.
    if (!app::ui::ventana_instalada("frmAspecto")) return;
    frm_aspecto().Label2()->setText(QString::fromStdString(carta_dibujada().tipo.texto));
    muestra_sub_ventana("frmAspecto");
}

void Familia::estru_Click() {
    muestra_sub_ventana("ESTRUCTURAS");
}

void Familia::salir_Click() { quit(); }

bool Familia::Form_Unload() {
    salir_Click();
    return true;
}

void Familia::pagina(platform::Surface& s, drawing::Destino d) {
    drawing::EstadoCarta& c = carta_dibujada();
    const drawing::GeometriaCarta g = pr_grafica_familia(s, d, c);
    // The text step needs the wheel's geometry, and its result goes on to the tables, so the three
    // calls cannot change places.
    const double fondo = pr_texto_familia(s, g, c);
    if (op_->checked(3)) drawing::pr_tablas(s, g, c, fondo);
    drawing::pie_pagina_pr(s, caption());
}

void Familia::print_Click(int) {
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void Familia::preview_Click(int) {
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

Familia& familia() {
    static QPointer<Familia> w;
    // QPointer turns null when the window is destroyed, so the next call builds a new one;
    // sigue_radix() runs once per window built.
    if (!w) platform::ui::load_window(w).sigue_radix();
    return *w;
}

void abre_familia() { abre_ventana(familia()); }

} // namespace vt::charts::ui

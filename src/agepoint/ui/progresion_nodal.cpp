/*
 * Draws the age-point progression on the nodal chart, in a window and on a printed page. The
 * VentanaProgresion base supplies the controls, the date and the orb. prepara converts the shared
 * carta_dibujada to the nodal frame, and grafica_pe and pagina_pe then draw from it. Both take the
 * orb and the aspects choice from the same members, so screen and paper agree.
 */
#include "agepoint/ui/progresion_nodal.hpp"

#include "agepoint/marcas_pe.hpp"
#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/panel_hora.hpp"
#include "charts/casas_nodal.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"


#include <exception>

namespace vt::agepoint::ui {

namespace {

DisenoPe diseno_nodal() {
    DisenoPe d;
    d.titulo = "NODAL AGE POINT PROGRESSION";
    d.puntos = false;
    return d;
}

// Keeps the address of marcas, not a copy, so the marks passed in must outlive the returned
// options.
OpcionesPe opciones(double orbe, bool aspectos, const ParametrosMarcasPe& marcas) {
    OpcionesPe o;
    o.orbe_dias = orbe;
    o.aspectos = aspectos;
    o.solo_nodal = true;
    o.marcas = &marcas;
    return o;
}

} // namespace

FrmPenod1::FrmPenod1() : VentanaProgresion(diseno_nodal()) {
}

std::string FrmPenod1::titulo_activo() const {
    return "NODAL AGE POINT PROGRESSION for " + engine::sujeto().nombre_cli;
}

drawing::CartaEnPantalla FrmPenod1::tipo_mostrado() const {
    return {drawing::TipoCarta::Nodal, drawing::texto_tipo(drawing::TipoCarta::Nodal)};
}

void FrmPenod1::marca_opciones(bool) {
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    op_->set_checked(3, false);
    op_->set_checked(4, false);
    op_->set_checked(5, settings::ajustes_perfil().opciones_dibujo[7] == 1);
}

// The shift goes in after the nodal conversion, so that its value for point 11 is the one that
// stands.
void FrmPenod1::prepara(bool) {
    charts::carta_en_marco_nodal(carta_dibujada(), drawing::aspectos().num_puntos);
    // While a shift is in force point 11 is the Ascendant of the panel's moment.
    if (desplazado_) cuspides_hora();
}

void FrmPenod1::coloca_pe() {
    marco_ = drawing::marco_rueda(rueda_pe_nodal_ventana.marco, SW(), SH());
    coloca_controles();
}

// Works out the houses of the panel's moment in a scratch array and takes over element 1 alone;
// the nodal chart's own cusps stay as they are.
void FrmPenod1::cuspides_hora() {
    double zodiaco[21] = {};
    cuspides_nacimiento(nacimiento_, zodiaco);
    carta_dibujada().pos_planetas[11] = zodiaco[1];
}

void FrmPenod1::grafica_pe() {
    const drawing::GeometriaCarta g = rueda_ventana(rueda_pe_nodal_ventana, -1);
    intenta([this] { drawing::tabla_posiciones(dibujo_, carta_dibujada()); });
    Label5_->setText(QStringLiteral(" Progression DATE"));
    puntos_ventana(g, opciones(orbe_dias_, op_->checked(1), marcas_nodal_ventana), {nullptr, 1, 1, 15});
}

// Positions are multiples of the wheel's unit u, so the layout scales with the page. The nullptr
// stands where the radix page passes the current place.
void FrmPenod1::pagina_pe(platform::Surface& s, drawing::Destino d) {
    const drawing::GeometriaCarta g = rueda_pagina(s, d, rueda_pe_nodal_papel, 9, -1);
    copia_interes();
    const double u = g.unidad;
    edades_pe(s, g, carta_dibujada(), opciones(orbe_dias_, op_->checked(1), marcas_papel), progresion_, {&s, 10 * u, 430 * u, 9 * u});
    if (op_->checked(5)) drawing::pr_tablas(s, g, carta_dibujada());
    TextosEncabezadoPe t;
    t.titulo = "Nodal Chart with Age Point Progression";
    t.fecha = "NODAL AGE POINT for ";
    std::string evento;
    encabezado_pe(s, u, t, carta_dibujada().encabezado_carta, nullptr, orbe_dias_, progresion_, evento_pagina(evento));
    drawing::pie_pagina_pr(s, caption());
}

// A QPointer turns null when Qt destroys the window, so no dangling pointer reaches load_window.
FrmPenod1& frm_penod1() {
    static QPointer<FrmPenod1> w;
    return platform::ui::load_window(w);
}

} // namespace vt::agepoint::ui

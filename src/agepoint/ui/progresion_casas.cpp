/*
 * Supplies the house-space side of an age-point progression window by overriding the hooks of its
 * base class. The shared result is espacio_, the chart converted to house space: prepara or
 * cuspides_hora fills it, and both the window drawing and the page read it, so one of them has to
 * run first. Window and page use their own wheel layouts and marks but the same house space and
 * progression, which keeps the two in step.
 */
#include "agepoint/ui/progresion_casas.hpp"

#include "agepoint/marcas_pe.hpp"
#include "agepoint/pagina_casas_pe.hpp"
#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/panel_hora.hpp"
#include "app/estado.hpp"
#include "charts/casas_nodal.hpp"
#include "charts/casas_rueda.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_fuentes.hpp"


#include <exception>

namespace vt::agepoint::ui {

namespace {

// Only the title is set; the other fields keep the defaults of DisenoPe.
DisenoPe diseno() {
    DisenoPe d;
    d.titulo = "AGE POINT PROGRESSION IN HOUSE CHART";
    return d;
}

} // namespace

FrmPecas1::FrmPecas1() : VentanaProgresion(diseno()) {
}

std::string FrmPecas1::titulo_activo() const {
    return "AGE POINT PROGRESSION IN HOUSE CHART for " + engine::sujeto().nombre_cli;
}

drawing::CartaEnPantalla FrmPecas1::tipo_mostrado() const {
    return {drawing::TipoCarta::Casas, drawing::texto_tipo(drawing::TipoCarta::Casas)};
}

void FrmPecas1::marca_opciones(bool fecha_definida) {
    marca_puntos();
    op_->set_checked(4, fecha_definida);
}

void FrmPecas1::prepara(bool) {
    // While a shift is in force the houses are those of the panel's moment,
    // so that the chart shown is the one a page prints.
    if (desplazado_) cuspides_hora();
    else espacio_ = charts::carta_en_espacio_casas(carta_dibujada(), drawing::aspectos().num_puntos);
}

// The frame is worked out from the present window size on each call, so a resize has to come
// through here before the wheel is drawn again.
void FrmPecas1::coloca_pe() {
    marco_ = drawing::marco_rueda(rueda_pe_casas_ventana.marco, SW(), SH());
    coloca_controles();
}

// The cusps of the shifted moment are handed over as the third argument, which makes the house
// space follow nacimiento_. Only slots 1 to 12 of the array are filled; the rest stay zero.
void FrmPecas1::cuspides_hora() {
    double zodiaco[21] = {};
    cuspides_nacimiento(nacimiento_, zodiaco);
    espacio_ = charts::carta_en_espacio_casas(carta_dibujada(), drawing::aspectos().num_puntos, zodiaco);
}

// The wheel geometry is computed first because the house listings need its vertical scale.
void FrmPecas1::grafica_pe() {
    const drawing::GeometriaCarta g = rueda_ventana(rueda_pe_casas_ventana, 1, espacio_.signos_en_casas);
    charts::DatosPanelCasas t = charts::datos_panel(carta_dibujada(), espacio_);
    t.titulo_signos = "SIGNS";
    t.x_signos = 1;
    t.tras_signo = " ";
    charts::posiciones_cas(picPos()->surface(), piccas()->surface(), t, g.escala_y);
    picPos()->update();
    piccas()->update();
    Label5_->setText(QStringLiteral(" Progression Date"));
    OpcionesPe o = opciones_pe();
    o.espacio_casas = true;
    o.marcas = &marcas_casas_ventana;
    LineasPe lineas{nullptr, 1, 1, 15};
    lineas.casa = true;
    puntos_ventana(g, o, lineas);
}

// The header is printed in each case; the house tables follow only while menu entry 5 is checked.
void FrmPecas1::pr_texto_pe_casas(platform::Surface& s, double ex, double ey, double u) {
    TextosEncabezadoPe t;
    t.titulo = "Age Point Progression in House Chart";
    t.orbe = "AP Orb (Days) : ";
    t.y_fecha = 405;
    std::string evento;
    encabezado_pe(s, u, t, carta_dibujada().encabezado_carta, nullptr, orbe_dias_, progresion_, evento_pagina(evento));
    if (!op_->checked(5)) return;
    datos_pagina_casas(s, charts::datos_panel(carta_dibujada(), espacio_), carta_dibujada().cuspides,
                       drawing::regla_casas(carta_dibujada().tipo), ex, ey, u,
                       carta_dibujada().casa_planetas);
}

void FrmPecas1::pagina_pe(platform::Surface& s, drawing::Destino d) {
    const drawing::GeometriaCarta g = rueda_pagina(s, d, rueda_pe_casas_papel, 10, 1, espacio_.signos_en_casas);
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(10);
    const double u = g.unidad;
    copia_interes();
    pr_texto_pe_casas(s, g.escala_x, g.escala_y, u);
    OpcionesPe o = opciones_pe();
    o.espacio_casas = true;
    o.marcas = &marcas_casas_papel;
    // The three lengths are scaled by the page unit, where the window passes plain 1, 1 and 15:
    // with u at 2 they become 20, 840 and 18.
    LineasPe lineas{&s, 10 * u, 420 * u, 9 * u};
    lineas.casa = true;
    edades_pe(s, g, carta_dibujada(), o, progresion_, lineas);
    // The house chart's own listing is its Radix Data: the radix tables
    // printed over it would make both unreadable.
    pr_texto_pe_casas(s, g.escala_x, g.escala_y, u);
    drawing::pie_pagina_pr(s, caption());
}

FrmPecas1& frm_pecas1() {
    // Qt sets this pointer to null when the window is deleted, so a later call never meets a
    // dangling one.
    static QPointer<FrmPecas1> w;
    return platform::ui::load_window(w);
}

} // namespace vt::agepoint::ui

/*
 * Draws the age points on the radix or relocated chart, in a window and on a page, and registers
 * the four age-point windows. prepara refreshes the shared carta_dibujada, and grafica_pe and
 * pagina_pe read it with the same opciones_pe, so both show the same choices. The chart kind from
 * tipo_mostrado decides the title, the page heading and whether option 4 can be used.
 */
#include "agepoint/ui/progresion_radix.hpp"

#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/panel_hora.hpp"
#include "agepoint/ui/progresion_casas.hpp"
#include "agepoint/ui/progresion_nodal.hpp"
#include "agepoint/ui/rectificacion.hpp"
#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"


#include <exception>

namespace vt::agepoint::ui {

namespace {

DisenoPe diseno_radix() {
    DisenoPe d;
    d.titulo = "Age Point Progression";
    d.limpiar = false;
    d.rotulo_orbe_inicial = "Age Point ORB (Days): ";
    return d;
}

} // namespace

FrmPedad1::FrmPedad1() : VentanaProgresion(diseno_radix()) {
}

std::string FrmPedad1::titulo_activo() const {
    const drawing::CartaEnPantalla tipo = tipo_mostrado();
    const std::string titulo = tipo.texto + " AGE POINT PROGRESSION for " + engine::sujeto().nombre_cli;
    return tipo.tipo == drawing::TipoCarta::Local ? titulo + " - Relocated on " + app::app().lugar_actual : titulo;
}

// Option 4 is cleared last, so it starts off whatever marca_puntos has set, and it cannot be
// switched on for a relocated chart.
void FrmPedad1::marca_opciones(bool) {
    op_->set_enabled(4, tipo_mostrado().tipo != drawing::TipoCarta::Local);
    marca_puntos();
    op_->set_checked(4, false);
}

// Positions are copied anew on each call, from index 1 and up to 60 at most. The cusps are copied
// on the first call alone, so cusps changed afterwards in carta_dibujada are not overwritten here.
void FrmPedad1::prepara(bool primera) {
    auto& c = carta_dibujada();
    const int n = drawing::aspectos().num_puntos;
    for (int i = 1; i <= n && i <= 60; ++i) c.pos_planetas[i] = c.cuerpo_radix(i);
    if (primera)
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = c.cuspide_radix(h);
}

void FrmPedad1::coloca_pe() {
    marco_ = drawing::marco_rueda(rueda_pe_ventana.marco, SW(), SH());
    coloca_controles();
}

void FrmPedad1::grafica_pe() {
    const drawing::GeometriaCarta g = rueda_ventana(rueda_pe_ventana);
    intenta([this] { drawing::tabla_posiciones(dibujo_, carta_dibujada()); });
    Label5_->setText(QStringLiteral(" Progression Date"));
    puntos_ventana(g, opciones_pe(), {nullptr, 1, 1, 15});
}

// Lengths are multiples of the wheel's unit u: the age text gets 10u, 430u and 9u, which keeps its
// place on the page at any resolution.
void FrmPedad1::pagina_pe(platform::Surface& s, drawing::Destino d) {
    const drawing::GeometriaCarta g = rueda_pagina(s, d, rueda_pe_papel, 9);
    copia_interes();
    const double u = g.unidad;
    edades_pe(s, g, carta_dibujada(), opciones_pe(), progresion_, {&s, 10 * u, 430 * u, 9 * u});
    if (op_->checked(5)) drawing::pr_tablas(s, g, carta_dibujada());
    std::string evento;
    encabezado_pe(s, u, tipo_mostrado().texto, carta_dibujada().encabezado_carta, app::app().lugar_actual, orbe_dias_, progresion_,
                  evento_pagina(evento));
    drawing::pie_pagina_pr(s, caption());
}

FrmPedad1& frm_pedad1() {
    static QPointer<FrmPedad1> w;
    return platform::ui::load_window(w);
}

// Each lambda asks for its window when it runs, not at installation, so registering builds none of
// them. The names are the keys the windows are opened by. The radix window alone opens through
// abre_con_su_tipo, as it can show two chart kinds.
void instala_ventanas_pe() {
    app::ui::instala_ventana("frmpedad1", [] { charts::ui::abre_con_su_tipo(frm_pedad1()); });
    app::ui::instala_ventana("frmPedre", [] { charts::ui::abre_ventana(frm_pedre()); });
    app::ui::instala_ventana("frmpecas1", [] { charts::ui::abre_ventana(frm_pecas1()); });
    app::ui::instala_ventana("frmpenod1", [] { charts::ui::abre_ventana(frm_penod1()); });
}

} // namespace vt::agepoint::ui

/*
 * Draws a chart wheel on top of a radiation fan, in the window and on a printed or previewed page.
 * Activation copies the radix cusps and points 1 to 11 out of carta_ into cusp_ and pos_, and both
 * drawings read those two arrays, so an activation that found a chart has to come before a resize
 * or a page. The screen drawing stores its frame in marco_, while the page works with a local one.
 */
#include "energy/ui/radiacion.hpp"

#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "energy/radiacion.hpp"
#include "engine/sujeto.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <QPointer>

namespace vt::energy::ui {
namespace {

// The window always draws points 1 to 11, whatever num_puntos holds, from
// its own cusps and points; the zones go into the window's chart.
drawing::DatosRueda datos(drawing::EstadoCarta& c, const double* pos, const double* cusp) {
    // The assignments come after datos_carta so that the window's own arrays replace the positions
    // and cusps it set for the chart.
    drawing::DatosRueda d = drawing::datos_carta(c, 11, settings::ajustes_orbes().tabla_cuerpos);
    d.posiciones = pos;
    d.cuspides = cusp;
    d.zonas = true;
    d.anios = false;
    return d;
}

} // namespace

FrmRadiacion::FrmRadiacion() : VentanaEnergia("Energy Radiation") {}

void FrmRadiacion::Form_Activate() {
    auto& orbes = settings::ajustes_orbes();
    auto& asp = drawing::aspectos();
    // Set before activa, so the shared point count changes even when no chart is found and the
    // method returns early.
    asp.num_puntos = asp.modo_huber ? 11 : orbes.n_cuerpos;
    // On false, activa has already shown the message and restored the pointer, so nothing is left
    // to undo here.
    if (!activa("Energy Radiation for " + engine::sujeto().nombre_cli)) return;
    const auto& c = carta_;
    // Cusps and points count from 1; element 0 of both arrays stays at zero.
    for (int h = 1; h <= 12; ++h) cusp_[h] = c.cuspide_radix(h);
    for (int b = 1; b <= 11; ++b) pos_[b] = c.cuerpo_radix(b);
    dibuja_para_tamano();
    // Comes after the drawing because it keeps the state that the drawing read. The hourglass set
    // by activa ends on the next line.
    guarda_estado();
    set_pointer(platform::ui::Pointer::Default);
}

void FrmRadiacion::frame_resized() {
    // The fill colour the wheel sets is every window's: left as it was.
    auto& a = settings::ajustes_colores();
    const auto relleno = a.color_relleno;
    // The base method redraws through dibuja_para_tamano, which sets color_relleno to yellow, so
    // the old value has to be read before this call.
    VentanaEnergia::frame_resized();
    a.color_relleno = relleno;
}

void FrmRadiacion::dibuja_para_tamano() {
    auto& a = settings::ajustes_colores();
    muestra_cabecera();
    auto& s = surface();
    const auto& fila = drawing::rueda_radiacion_ventana;
    marco_ = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), cusp_[1]);
    s.set_fore_color(platform::Color(a.color_negro));
    // The fan is painted before the wheel; the other way round it would cover the wheel's lines.
    dibuja_radiacion(s, drawing::Destino::ventana, marco_, cusp_, radiacion_ventana);
    s.set_fill_style(platform::FillStyle::Transparent);
    drawing::firma_metodo(s, caption());
    a.color_relleno = platform::rgb(255, 255, 0);
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, fila, datos(carta_, pos_, cusp_));
    drawing::pie_pagina(s);
}

void FrmRadiacion::pagina(platform::Surface& s, drawing::Destino d) {
    const auto& fila = drawing::rueda_radiacion_papel;
    // A local frame sized to the page leaves marco_ describing the window, whose size differs.
    const drawing::GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), cusp_[1]);
    dibuja_radiacion(s, d, g, cusp_, radiacion_papel);
    drawing::dibuja_rueda(s, d, g, fila, datos(carta_, pos_, cusp_));
    s.set_fore_color(platform::Color(settings::ajustes_colores().color_negro));
    drawing::titulo_pagina(s, fila.titulo, g.unidad, carta_.tipo.texto, "", carta_.encabezado_carta);
    drawing::pie_pagina_pr(s, caption());
}

FrmRadiacion& frm_radiacion() {
    // QPointer becomes null by itself when the window is deleted, so a later opening does not find
    // a dangling pointer.
    static QPointer<FrmRadiacion> w;
    return platform::ui::load_window(w);
}

void instala_ventana_radiacion() {
    // The window is built when the command first runs, not at registration, because frm_radiacion
    // is called inside the lambda.
    app::ui::instala_ventana("frmenergiaT", [] { charts::ui::abre_ventana(frm_radiacion()); });
}

} // namespace vt::energy::ui

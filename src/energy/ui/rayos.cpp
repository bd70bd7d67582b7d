/*
 * Shows a table of personal rays beside the radix wheel, in the window and on one page. Activation
 * fills the cusps and points from carta_ through parametros, computes the rays from them, then
 * draws and keeps the state. The wheel data for both outputs comes from datos, and the page
 * computes its rays again from the same arrays, so window and page agree as long as the arrays
 * change only at activation.
 */
#include "energy/ui/rayos.hpp"

#include "app/estado.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <iterator>

namespace vt::energy::ui {
namespace {

using platform::ui::Pointer;

} // namespace

// The wheel is drawn from the window's own cusps, points and birth date.
drawing::DatosRueda FrmRayos::datos(bool papel) {
    drawing::DatosRueda d = datos_rueda_rayos(carta_, puntos_, cusp_, papel);
    // Passes the address of the member, not of a local string, so the date is still there when the
    // wheel reads it after this method returns.
    d.fecha_anios = &fecha_anios_;
    return d;
}

// The base constructor creates Label10_; this window does not fill it with the chart header, so it
// stays hidden.
FrmRayos::FrmRayos() : VentanaEnergia("Personal Rays") { Label10_->hide(); }

void FrmRayos::Form_Activate() {
    if (!activa("Personal Rays for " + engine::sujeto().nombre_cli)) return;
    // Has to run before calcula_rayos, which takes cusps 1 and 10 and the points that parametros
    // copies.
    parametros();
    rayos_ = calcula_rayos(cusp_[1], cusp_[10], pos_);
    // A copy of the date, so a later change of subject does not alter the year ring when the
    // window is redrawn or printed.
    fecha_anios_ = engine::sujeto().fecha_cli;
    // Written to the window's own chart before the drawing; guarda_estado then passes it on to the
    // shared chart.
    carta_.muestra_anios = settings::ajustes_perfil().opciones_dibujo[8] == 1;
    dibuja_para_tamano();
    guarda_estado();
    set_pointer(platform::ui::Pointer::Default);
}

void FrmRayos::dibuja_para_tamano() {
    const auto& colores = settings::ajustes_colores();
    auto& s = surface();
    s.set_font_size(8);
    s.set_font_bold(false);
    tabla_rayos(s, rayos_, false);
    marco_ = drawing::geometria_rueda(drawing::rueda_rayos_ventana, s.scale_width(), s.scale_height(), cusp_[1]);
    drawing::firma_metodo(s, caption());
    s.set_fore_color(platform::Color(colores.color_negro));
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, drawing::rueda_rayos_ventana, datos(false));
    drawing::pie_pagina(s);
}

void FrmRayos::parametros() {
    const auto& c = carta_;
    for (int h = 1; h <= 12; ++h) cusp_[h] = c.cuspide_radix(h);
    for (int b = 1; b <= 11; ++b) pos_[b] = c.cuerpo_radix(b);
    // Copies the chart's whole point table first, then overwrites 1 to 11 with the radix values;
    // in the reverse order the radix values would be lost. std::copy checks no bounds, so
    // pos_planetas may hold at most the 61 elements of puntos_.
    std::copy(std::begin(c.pos_planetas), std::end(c.pos_planetas), std::begin(puntos_));
    for (int b = 1; b <= 11; ++b) puntos_[b] = pos_[b];
}

void FrmRayos::pagina(platform::Surface& s, drawing::Destino d) {
    s.set_font_italic(false);
    const auto& fila = drawing::rueda_rayos_papel;
    // The page gets its own frame, so marco_ still fits the window after printing.
    const drawing::GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), cusp_[1]);
    drawing::dibuja_rueda(s, d, g, fila, datos(true));
    tabla_rayos(s, calcula_rayos(cusp_[1], cusp_[10], pos_), true);
    drawing::titulo_pagina(s, fila.titulo, g.unidad, "NATAL", "", carta_.encabezado_carta);
    // The printed page carries the report frame, the preview the chart frame;
    // the report frame's signature stands right of the wheel, not over it.
    if (d == drawing::Destino::impresora) drawing::pie_pagina_pr_informe(s, caption(), 0.88);
    else drawing::pie_pagina_pr(s, caption());
}

// Quit also brings the calculation window forward.
void FrmRayos::salir_Click() {
    // The calculation window is shown after quit, so that it is the last one brought up.
    quit();
    app::ui::frm_kalculo().show_window();
}

bool FrmRayos::Form_Unload() {
    app::ui::frm_kalculo().show_window();
    return true;
}

FrmRayos& frm_rayos() {
    // Deleting the window sets this pointer to null, which lets load_window tell a closed window
    // from an open one.
    static QPointer<FrmRayos> w;
    return platform::ui::load_window(w);
}

void instala_ventana_rayos() {
    app::ui::instala_ventana("rayos", [] { charts::ui::abre_ventana(frm_rayos()); });
}

} // namespace vt::energy::ui

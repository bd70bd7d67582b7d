/*
 * Shows several wheels of one chart side by side, on screen and on a page, with a row of data
 * deciding which wheels, labels and captions a window has. The opening command's centre fractions
 * go into prop_ first, and then the window is opened. Both grafica() and pagina() walk the row's
 * members in order, draw each with its fraction and collect the wheels' frames for the labels or
 * the page text. Four windows are built from four rows, and registration ties each to a name.
 */
#include "charts/ui/presentaciones.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"

#include <QPointer>

#include <exception>

namespace vt::charts::ui {

// The row is held by reference and must outlive the window. Its n may not exceed 3, the size of
// the member arrays.
FrmPresentacion::FrmPresentacion(const Presentacion& p) : VentanaMultiple(p.caption), p_(p) {
    for (int i = 0; i < p_.n; ++i) {
        prop_[i] = p_.miembros[i].prop;
        rotulos_[i] = etiqueta(true, true);
        rotulos_[i]->setText(QStringLiteral(" "));
    }
}

void FrmPresentacion::fija_fracciones(const double* prop) {
    // A fraction counts if it lies strictly between 0 and 1: 0.25 is taken, while 0, 1 or 1.2
    // gives the member's own value. The pointer must offer at least n values.
    for (int i = 0; i < p_.n; ++i) prop_[i] = prop[i] > 0 && prop[i] < 1 ? prop[i] : p_.miembros[i].prop;
}

std::string FrmPresentacion::titulo() const { return p_.para + engine::sujeto().nombre_cli; }

std::string FrmPresentacion::aviso() const { return "There is no chart to show: calculate the client's chart first"; }

bool FrmPresentacion::carga() {
    return drawing::carga_carta_si_hay(carta_dibujada(), "datos.tmp", 1);
}

void FrmPresentacion::grafica() {
    auto& s = surface();
    // Cleared once, before the loop, because the wheels are then added one after another to the
    // same surface.
    s.clear();
    s.set_draw_style(platform::DrawStyle::Solid);
    if (!p_.triple) drawing::firma_metodo(s, caption());
    OpcionesMiembro o;
    o.anios = anios();
    for (int i = 0; i < p_.n; ++i) {
        const MiembroPresentacion& m = p_.miembros[i];
        // The false asks for the window placing of the wheel; pagina() passes true for the page.
        marcos_[i] = dibuja_miembro(s, drawing::Destino::ventana, carta_dibujada(), m.tipo, rueda_multiple(m.fila, false),
                                    prop_[i], o);
    }
    // Labels follow the wheels: each over (or under) its own.
    const double ancho = p_.triple ? 0.1 : 0.2;
    for (int i = 0; i < p_.n; ++i) {
        const MiembroPresentacion& m = p_.miembros[i];
        // In a double the side follows the fraction: 0.25 puts the label at 0.15, and 0.5 or more
        // puts it at 0.65. The triple takes x from its row.
        const double x = p_.triple ? m.rotulo_x : (prop_[i] < 0.5 ? 0.15 : 0.65);
        coloca_en_area(rotulos_[i], x, m.rotulo_y, ancho, 0.025);
        rotulos_[i]->setText(m.rotulo);
    }
    if (p_.triple) {
        // Arguments here run x, y, width, height as fractions of the area.
        coloca_en_area(Label10(), 0.4, 0.005, 0.253, 0.101);
        coloca_en_area(labelgood(), 0.001, 0.001, 0.15, 0.0253);
        coloca_en_area(laborbe(), 0.4, 0.12, 0.2, 0.025);
        laborbe()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The method stamp, once, between the upper wheels.
        const VentanaMultiple::Area a = area_de(SW(), SH());
        s.set_font_bold(true);
        s.set_font_name("Arial");
        s.set_font_size(13);
        s.set_font_italic(true);
        s.move_to(a.x + 0.45 * a.ancho, 0.15 * a.alto);
        s.print("Huber");
        s.move_to(a.x + 0.45 * a.ancho, 0.18 * a.alto);
        s.print("Method");
        // Italic is taken off again so that text printed later on this surface does not inherit
        // it.
        s.set_font_italic(false);
    } else {
        coloca_en_area(Label10(), 0.01, 0.001, 0.253, 0.101);
        coloca_en_area(labelgood(), 0.3, 0.001, 0.15, 0.03);
    }
    cabecera(carta_dibujada().encabezado_carta);
}

void FrmPresentacion::pagina(platform::Surface& s, drawing::Destino d) {
    // Clears any italic left on the surface before the first wheel is drawn.
    s.set_font_italic(false);
    OpcionesMiembro o;
    o.anios = anios();
    drawing::GeometriaCarta ruedas[3];
    for (int i = 0; i < p_.n; ++i) {
        const MiembroPresentacion& m = p_.miembros[i];
        ruedas[i] = dibuja_miembro(s, d, carta_dibujada(), m.tipo, rueda_multiple(m.fila, true), prop_[i], o);
    }
    // The span covers the n frames filled above; with two members the third entry stays out.
    texto_presentacion(s, p_, 25, carta_dibujada(), std::span(ruedas, std::size_t(p_.n)));
    if (p_.triple) {
        // The header carries the page's only method stamp.
        auto& a = drawing::aspectos();
        // The flag is shared with other drawing code, so it is off just for the footer and then
        // gets its earlier value back.
        const bool modo = a.modo_huber;
        a.modo_huber = false;
        drawing::pie_pagina_pr(s, caption());
        a.modo_huber = modo;
    } else {
        drawing::pie_pagina_pr(s, caption());
    }
}

namespace {

// Each pointer goes null when its window is destroyed, and the next opening builds the window
// anew.
QPointer<FrmPresentacion> hu_no, hu_ca, ca_no, hu_ca_no;

} // namespace

void abre_presentacion(FrmPresentacion& w) {
    const auto& e = app::app();
    // Member by member: the doubles' first and second wheel; the triple's
    // house, nodal and radix wheels.
    const double prop[3] = {e.prop_carta1, e.prop_carta2, e.prop_carta3};
    // Must precede the opening, because the wheels are drawn with these fractions.
    w.fija_fracciones(prop);
    abre_ventana(w);
}

FrmPresentacion& frm_hu_no() { return platform::ui::load_window(hu_no, radix_nodal); }
FrmPresentacion& frm_hu_ca() { return platform::ui::load_window(hu_ca, radix_casas); }
FrmPresentacion& frm_ca_no() { return platform::ui::load_window(ca_no, casas_nodal); }
FrmPresentacion& fr_hu_ca_no() { return platform::ui::load_window(hu_ca_no, triple); }

void instala_presentaciones() {
    // The fractions are read when the window is opened, not when it is registered, so each opening
    // uses the values then in force.
    app::ui::instala_ventana("frmHuNo", [] { abre_presentacion(frm_hu_no()); });
    app::ui::instala_ventana("frmHuCa", [] { abre_presentacion(frm_hu_ca()); });
    app::ui::instala_ventana("frmCaNo", [] { abre_presentacion(frm_ca_no()); });
    app::ui::instala_ventana("frHuCaNo", [] { abre_presentacion(fr_hu_ca_no()); });
}

} // namespace vt::charts::ui

/*
 * Draws two clients' wheels side by side from records kept inside the window. carga copies both
 * records out of the data file; grafica for the screen and pagina for paper then both go through
 * dibuja, which puts each kept record back into the one shared chart just before drawing its
 * wheel. A layout row with a nonzero tipo_cli adds a combined wheel through the virtual
 * rueda_combinada. Drawing reads only what carga stored, so it must have succeeded first.
 */
#include "charts/ui/doble_clientes.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/anillo_anios.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"

#include <QPointer>

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>

namespace vt::charts::ui {
namespace {

constexpr const char* kArchivoDosClientes = "datos-do.tmp";

} // namespace

// Only a reference to the row is kept, so d must outlive the window.
FrmDobleClientes::FrmDobleClientes(const DobleClientes& d) : VentanaMultiple(d.caption), d_(d) {
    Label1_ = etiqueta(true, true);
    Label2_ = etiqueta(true, true);
    if (QAction* a = op().at(2)) a->setText(platform::ui::caption_text(d_.op2));
}

std::string FrmDobleClientes::titulo() const { return d_.caption; }

std::string FrmDobleClientes::aviso() const {
    return "It is not possible to perform a Group Analysis with just ONE Client";
}

bool FrmDobleClientes::carga_cliente(int i) {
    // A reference to the chart that the load below fills, so the copies taken after it see the new
    // record. A failed load returns before the kept data of client i is touched.
    const drawing::EstadoCarta& c = carta_dibujada();
    if (!drawing::carga_carta_si_hay(carta_dibujada(), kArchivoDosClientes, registros_[i])) return false;
    clientes_[i] = c;
    rotulos_[i] = d_.disposicion->marca[i] + c.encabezado_carta;
    fechas_[i] = drawing::fecha_de_registro(c.fecha_carta);
    nombres_[i] = c.nombre_carta;
    return true;
}

void FrmDobleClientes::toma_cliente(drawing::EstadoCarta& c, int i) const {
    // What a load of client i leaves in a chart, from the record taken at
    // the load: the file may hold other clients since, and nothing is put
    // in force for the window in front.
    const drawing::EstadoCarta& r = clientes_[i];
    // Copied field by field so that the rest of c survives, such as presentacion_multiple, which
    // dibuja sets before its loop. A field missing from this list keeps whatever the chart held
    // before.
    c.nombre_carta = r.nombre_carta;
    c.fecha_carta = r.fecha_carta;
    c.hora_carta = r.hora_carta;
    c.lugar_texto = r.lugar_texto;
    c.encabezado_carta = r.encabezado_carta;
    // sizeof covers the whole table only while these members are true arrays; with pointers it
    // would copy a few bytes.
    std::memcpy(c.carta_cuspides, r.carta_cuspides, sizeof c.carta_cuspides);
    std::memcpy(c.carta_cuerpos, r.carta_cuerpos, sizeof c.carta_cuerpos);
    std::memcpy(c.carta_lat_vel, r.carta_lat_vel, sizeof c.carta_lat_vel);
    std::copy(std::begin(r.marcas_movimiento), std::end(r.marcas_movimiento), std::begin(c.marcas_movimiento));
    c.sistema_casas = r.sistema_casas;
    c.zodiaco = r.zodiaco;
    c.texto_zodiaco = r.texto_zodiaco;
    c.dias_febrero = r.dias_febrero;
}

bool FrmDobleClientes::carga() {
    const auto& e = app::app();
    registros_[0] = int(text::val(e.cliente_1));
    registros_[1] = int(text::val(e.cliente_2));
    if (!hay_registros(kArchivoDosClientes, registros_[0], registros_[1])) {
        Label1_->clear();
        Label2_->clear();
        return false;
    }
    // Client 1 is not tried when client 0 fails. After success the shared chart holds client 1,
    // the last one loaded.
    return carga_cliente(0) && carga_cliente(1);
}

void FrmDobleClientes::dibuja(platform::Surface& s, drawing::Destino d, bool papel, const double* prop) {
    const drawing::ParametrosRueda& fila = rueda_multiple(d_.fila, papel);
    // Left so for the next window, as the other multi-chart windows leave it.
    drawing::carta().presentacion_multiple = carta_dibujada().presentacion_multiple = true;
    for (int i = 0; i < 2; ++i) {
        // Both wheels are drawn from the same chart, so each pass must restore its own client
        // first.
        toma_cliente(carta_dibujada(), i);
        // The stamp with each wheel, at the same place.
        if (!papel) drawing::firma_metodo(surface(), caption());
        OpcionesMiembro o;
        o.anios = anios();
        o.fecha = &fechas_[i];
        // Overwritten by every drawing, paper included, so geometria(i) describes the latest one
        // on whatever surface.
        marcos_[i] = dibuja_miembro(s, d, carta_dibujada(), d_.tipo, fila, prop[i], o);
    }
    // Rows with tipo_cli 0 end here, and tipo_carta_cli_ keeps its initial 0.
    if (d_.tipo_cli == 0) return;
    tipo_carta_cli_ = d_.tipo_cli;
    // Printer and preview draw the clicks as the last activation left them.
    if (!papel) modo_superpuesta_.assign(1, 'N');
    rueda_combinada(s, d);
}

void FrmDobleClientes::rueda_combinada(platform::Surface&, drawing::Destino) {}

void FrmDobleClientes::grafica() {
    auto& s = surface();
    s.clear();
    s.set_draw_style(platform::DrawStyle::Solid);
    const DisposicionClientes& dis = *d_.disposicion;
    dibuja(s, drawing::Destino::ventana, false, dis.prop);
    set_caption(titulo_clientes(d_, nombres_[0], nombres_[1]));
    QLabel* const etiquetas[2] = {Label1_, Label2_};
    for (int i = 0; i < 2; ++i) {
        const double* e = dis.etiqueta[i];
        etiquetas[i]->setText(texto_etiqueta(rotulos_[i]));
        coloca_en_area(etiquetas[i], e[0], e[1], e[2], e[3]);
        // A long name (a technique chart's) breaks within its box rather than run past its sides.
        ajusta_rotulo(etiquetas[i]);
    }
    coloca_en_area(labelgood(), 0.001, 0.001, 0.15, 0.023);
    // The Good Will label's white box never covers a header's first letters.
    for (QLabel* l : etiquetas) l->raise();
}

void FrmDobleClientes::pagina(platform::Surface& s, drawing::Destino d) {
    const DisposicionClientes& dis = *d_.disposicion;
    // The preview has its own proportions, while the printer shares the screen's.
    dibuja(s, d, true, d == drawing::Destino::previa ? dis.prop_previa : dis.prop);
    // Must follow dibuja: rueda_entre() is asked here for the combined wheel just drawn on this
    // page.
    texto_clientes(s, d_, rotulos_[0], rotulos_[1], 25, rueda_entre());
    if (d_.tipo_cli != 0) drawing::pie_pagina_pr_doble(s, caption());
    else drawing::pie_pagina_pr(s, caption());
}

namespace {

// A QPointer turns null when its window is destroyed, so none of these can dangle.
QPointer<FrmDobleClientes> na, no, ca;

} // namespace

FrmDobleClientes& frm_doble_na() { return platform::ui::load_window(na, doble_radix_clientes); }
FrmDobleClientes& frm_doble_no() { return platform::ui::load_window(no, doble_nodal_clientes); }
FrmDobleClientes& frm_doble_ca() { return platform::ui::load_window(ca, doble_casas_clientes); }

void instala_dobles_clientes() {
    app::ui::instala_ventana("frmdoble_na", [] { abre_ventana(frm_doble_na()); });
    app::ui::instala_ventana("frmdoble_no", [] { abre_ventana(frm_doble_no()); });
    app::ui::instala_ventana("frmdoble_ca", [] { abre_ventana(frm_doble_ca()); });
}

} // namespace vt::charts::ui

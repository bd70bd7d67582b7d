/*
 * Gives the energy windows their common course: activa places and clears the window, registers its
 * surface and finds a chart, after which the derived class draws and calls guarda_estado. A resize
 * repeats that drawing through dibuja_para_tamano, and the Print and Preview commands pass the
 * derived pagina to the print protocol. These paths depend on cargada_, which tells whether carta_
 * holds a chart, and on recibida_, which tells whether that chart was handed over by an opener or
 * has to be read from datos.tmp.
 */
#include "energy/ui/ventana_energia.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPalette>

#include <algorithm>
#include <exception>
#include <utility>

namespace vt::energy::ui {

using platform::ui::Pointer;

// The parent widget owns the label and deletes it. Mouse events pass through to whatever lies
// beneath, so the label does not block clicks on the drawing.
QLabel* etiqueta_energia(QWidget* padre, Qt::Alignment al) {
    auto* l = new QLabel(QStringLiteral(" "), padre);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(al | Qt::AlignTop);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void ensancha_a_su_texto(QLabel* l, const QWidget* cabecera, int ancho_ventana) {
    const int necesita = l->sizeHint().width();
    if (necesita <= l->width()) return;
    const int izquierda = cabecera->geometry().right() + 8, derecha = ancho_ventana - 4;
    QRect r = l->geometry();
    const int centro = r.center().x();
    // With a header ending at 200 and a window 600 wide, the limits are 208 and 596. A label
    // centred on 300 that needs 240 would start at 180, so it is moved to 208. Capping the width
    // first also keeps the upper bound of the clamp from falling below the lower one.
    r.setWidth(std::min(necesita, derecha - izquierda));
    r.moveLeft(std::clamp(centro - r.width() / 2, izquierda, derecha - r.width()));
    l->setGeometry(r);
}

VentanaEnergia::VentanaEnergia(const char* caption) {
    set_fixed_frame(true);
    set_caption(caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    Label10_ = etiqueta_energia(this, Qt::AlignLeft);
    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

VentanaEnergia::~VentanaEnergia() {
    // Undoes registra while the surface still exists, since the base class parts are destroyed
    // only after this body has run.
    app::ui::suelta_destino(surface());
}

void VentanaEnergia::registra() {
    app::ui::registra_destino(this, surface());
}

bool VentanaEnergia::activa(const std::string& titulo) {
    const auto& a = settings::ajustes_perfil();
    const auto& fuentes = settings::ajustes_fuentes();
    if (a.screen_width > 0 && app::app().window_height > 0)
        place_twips(0, 0, a.screen_width, app::app().window_height);
    // Delivers pending layout requests now, so that rect() below already has its final size when
    // the canvas takes it over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    auto& s = surface();
    s.set_scale_mode(platform::ScaleMode::Pixels);
    s.clear();
    set_caption(titulo);
    set_pointer(Pointer::Hourglass);
    registra();
    s.set_font_name(fuentes.fuente_texto);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    // A received chart was loaded, or failed to load, in recibe_carta, so the record is not read
    // again here; a failed one falls through to the message.
    if (recibida_) {
        if (cargada_) return true;
    } else {
        // Loads into a copy of the chart on display, so a failed load leaves carta_ as it was, and
        // fields the load does not write keep the displayed chart's values.
        drawing::EstadoCarta c = drawing::carta();
        cargada_ = drawing::carga_carta_si_hay(c, "datos.tmp", 1);
        if (cargada_) {
            carta_ = std::move(c);
            return true;
        }
    }
    // Blanks the header so that the one from an earlier chart does not remain above an empty
    // window.
    Label10_->setText(QStringLiteral(" "));
    drawing::pie_pagina(s);
    set_pointer(Pointer::Default);
    avisa();
    return false;
}

void VentanaEnergia::recibe_carta(const drawing::EstadoCarta& c) {
    // A dias_febrero above zero is taken as the sign of a loaded record; otherwise the || below
    // goes on to read datos.tmp into this same chart.
    carta_ = c;
    recibida_ = true;
    // The opener's own record; an opener that loaded none leaves the one of datos.tmp.
    cargada_ = carta_.dias_febrero > 0 || drawing::carga_carta_si_hay(carta_, "datos.tmp", 1);
}

std::string VentanaEnergia::titulo_de(const std::string& que) const {
    // A received chart without a client name still gives its own kind, but the name then comes
    // from the current subject.
    const bool propia = recibida_ && !carta_.nombre_cliente.empty();
    const std::string& tipo = recibida_ ? carta_.tipo.texto : drawing::carta_en_pantalla().texto;
    return que + " for " + tipo + " Chart of " + (propia ? carta_.nombre_cliente : engine::sujeto().nombre_cli);
}

bool VentanaEnergia::huber() const { return recibida_ ? carta_.modo_huber : drawing::aspectos().modo_huber; }

void VentanaEnergia::guarda_estado() {
    drawing::carta() = carta_;
    propio_.guarda();
}

void VentanaEnergia::frame_resized() {
    if (!cargada_) return;
    // The callback registers and clears before drawing, because dibuja_para_tamano expects an
    // empty surface.
    propio_.dibuja_detras(*this, [this] {
        registra();
        surface().clear();
        dibuja_para_tamano();
    });
}

void VentanaEnergia::muestra_cabecera(double ancho) {
    std::string cabeza = carta_.encabezado_carta;
    // Carriage returns become line feeds, which the label shows as line breaks: "A\rB" takes two
    // lines.
    for (char& ch : cabeza)
        if (ch == '\r') ch = '\n';
    Label10_->setText(platform::ui::caption_text(cabeza));
    const double sw = canvas()->width(), sh = canvas()->height();
    // The fractions are cut to whole pixels: a canvas of 800 by 600 gives left 8, top 0, width 202
    // and height 60.
    Label10_->setGeometry(int(0.01 * sw), int(0.001 * sh), int(ancho * sw), int(0.101 * sh));
    platform::ui::fit_header(Label10_);
    Label10_->raise();
}

void VentanaEnergia::avisa() {
    platform::dialogs().message(aviso_sin_carta_energia, platform::Buttons::Ok, platform::Icon::Exclamation,
                                caption());
}

void VentanaEnergia::print_Click(int) {
    if (!cargada_) return avisa();
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void VentanaEnergia::preview_Click(int) {
    if (!cargada_) return avisa();
    // Set before the preview starts, so it already holds while the page is drawn; print_Click
    // leaves it alone.
    if (define_fecha_) app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

} // namespace vt::energy::ui

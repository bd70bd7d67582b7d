/*
 * Gives the windows that show several wheels their shared sequence, while a derived class supplies
 * the loading, the drawing and the printed page. Activation places the window, moves the check
 * marks into the shared settings, loads, draws, publishes the chart and then keeps the state the
 * drawing read. Redraws after a menu option or a resize go through the same redibuja, and printing
 * runs pagina under the same Huber wrapper as the screen. cargada_ gates all of this: while it is
 * false, options, resizes, printer and preview draw no wheels.
 */
#include "charts/ui/ventana_multiple.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/ventana_carta.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace vt::charts::ui {
namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

constexpr double kPantalla = 640.0 / 480.0;

QString q_multiple(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

} // namespace

// Works on the code page bytes before conversion and replaces one for one, so each carriage return
// gives exactly one line break in the label.
QString texto_etiqueta(std::string t) {
    for (char& c : t)
        if (c == '\r') c = '\n';
    return q_multiple(t);
}

// The room is measured on the parent, less 2 pixels of width; a label without a parent is fitted
// with the default room.
void ajusta_rotulo(QLabel* l, std::initializer_list<const QWidget*> debajo) {
    const QWidget* w = l->parentWidget();
    platform::ui::HeaderRoom sitio;
    if (w) sitio = {w->width() - 2, w->height(), debajo};
    platform::ui::fit_header(l, sitio);
}

// Qt's bottom() is the last row inside the box, hence the + 1: with a header at y 10 and 30 high,
// bottom() is 39 and a label at y 25 moves to 40. A label at y 10 or at y 40 stays, and only the
// vertical position is compared.
void pon_debajo(const QLabel* arriba, QLabel* l) {
    if (l->y() > arriba->y() && l->y() <= arriba->geometry().bottom()) l->move(l->x(), arriba->geometry().bottom() + 1);
}

VentanaMultiple::VentanaMultiple(const char* caption) {
    set_fixed_frame(true);
    set_caption(caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));

    laborbe_ = etiqueta(true, false);
    laborbe_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labelgood_ = etiqueta(false, false);
    labelgood_->setText(QStringLiteral(" "));
    Label10_ = etiqueta(true, false);
    Label10_->hide();

    auto& m = menus();
    // The callback holds this, so the menu array must not outlive the window; op_ owns it for that
    // reason.
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transpersonal Planets Aspects");
    op_->add(opciones, 2, "&Moon's Node Aspects");
    op_->add(opciones, 3, "Show &Years");
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    op_->set_checked(3, false);
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// The good-will callback set by registra captures this window, so it has to go before the label
// does. It is cleared only when suelta_destino answers true for this surface, which leaves another
// window's callback in place.
VentanaMultiple::~VentanaMultiple() {
    if (app::ui::suelta_destino(surface())) {
        drawing::aspectos().rotulo_good_will = nullptr;
    }
}

QLabel* VentanaMultiple::etiqueta(bool negrita, bool centrada) {
    auto* l = new QLabel(this);
    QFont f = l->font();
    f.setBold(negrita);
    l->setFont(f);
    l->setAlignment(centrada ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    // Mouse events pass through the labels to the window under them, so a label never blocks a
    // click on the drawing.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(QStringLiteral("background: white"));
    return l;
}

double VentanaMultiple::SW() { return surface().scale_width(); }
double VentanaMultiple::SH() { return surface().scale_height(); }

// Takes the widest 4:3 area that fits, centred across and kept at the top. 1920 x 1080 gives 1440
// x 1080 at x 240; 800 x 1000 gives 800 x 600 at x 0, y 0. Zero, negative or NaN sizes come back
// as they are, before any arithmetic on them.
VentanaMultiple::Area VentanaMultiple::area_de(double W, double H) {
    if (!(W > 0) || !(H > 0)) return {0, 0, W, H};
    const double ancho = std::min(W, H * kPantalla);
    return {(W - ancho) / 2, 0, ancho, ancho / kPantalla};
}

// Sizes are fractions too, and all four values scale with the area, not the window: in a 1920 x
// 1080 window, x 0.25 lands at 240 + 0.25 * 1440 = 600.
void VentanaMultiple::coloca_en_area(QLabel* l, double x, double y, double ancho, double alto) {
    const Area a = area_de(SW(), SH());
    l->setGeometry(int(std::lround(a.x + x * a.ancho)), int(std::lround(a.y + y * a.alto)),
                   int(std::lround(ancho * a.ancho)), int(std::lround(alto * a.alto)));
    l->show();
    l->raise();
}

void VentanaMultiple::cabecera(const std::string& encabezado) {
    Label10_->setText(texto_etiqueta(encabezado));
    // A long name breaks within the box rather than run past its sides.
    ajusta_rotulo(Label10_);
    Label10_->show();
    Label10_->raise();
}

bool VentanaMultiple::anios() const { return op_->checked(3); }

drawing::EstadoCarta& VentanaMultiple::carta_dibujada() {
    return carta_;
}

// This is a copy, so a later change to carta_ reaches the chart on display only at the next call.
void VentanaMultiple::publica_carta() {
    drawing::carta() = carta_;
}

// The previous mode is put back on both ways out, and an exception from the drawing still reaches
// the caller. num_puntos is not put back: it stays at 11 after the call.
void VentanaMultiple::en_modo_huber(const std::function<void()>& dibuja) {
    auto& a = drawing::aspectos();
    const bool antes = a.modo_huber;
    a.modo_huber = true;
    a.num_puntos = 11;
    try {
        dibuja();
    } catch (...) {
        a.modo_huber = antes;
        throw;
    }
    a.modo_huber = antes;
}

void VentanaMultiple::Form_Activate() {
    auto& aj = settings::ajustes_perfil();
    auto& orbes = settings::ajustes_orbes();
    const double ancho = aj.screen_width, alto = app::app().window_height;
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // Pending layout requests are delivered now, so that rect() on the next line already reflects
    // the new placement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());

    // Show Years follows the profile at each activation, while the two aspect switches below go
    // the other way, from the check marks into the profile. This must come before muestra_anios is
    // read from the mark.
    op_->set_checked(3, aj.opciones_dibujo[8] == 1);
    set_caption(titulo());
    set_pointer(Pointer::Hourglass);
    registra();
    aj.asp_transpersonales = op_->checked(1);
    aj.asp_nodo_lunar = op_->checked(2);
    carta_dibujada().muestra_anios = op_->checked(3);
    // Several wheels sharing a surface is the menu's choice, not the record's.
    carta_.presentacion_multiple = drawing::carta().presentacion_multiple;
    laborbe_->setText(q_multiple("Orbs = " + text::to_upper(orbes.archivo_orbes)));
    coloca_rotulo_orbes();
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);

    cargada_ = carga();
    // Clearing removes wheels left by an earlier activation. Returning here skips publica_carta
    // and guarda, so the chart on display is not replaced by one that failed to load. The pointer
    // is restored before the message, which would otherwise show under the hourglass.
    if (!cargada_) {
        surface().clear();
        Label10_->hide();
        set_pointer(Pointer::Default);
        platform::dialogs().message(aviso(), platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    carta_dibujada().fecha_anios = engine::sujeto().fecha_cli;
    redibuja();
    publica_carta();
    propio_.guarda();
    set_pointer(Pointer::Default);
}

// The orbs label is placed again first, since its position is a share of the window's width.
void VentanaMultiple::frame_resized() {
    if (!cargada_) return;
    propio_.dibuja_detras(*this, [this] {
        coloca_rotulo_orbes();
        redibuja();
    });
}

void VentanaMultiple::coloca_rotulo_orbes() {
    // In a window 1000 pixels wide the label starts at 850 and is 140 wide, which leaves 10 pixels
    // at the right edge.
    laborbe_->setGeometry(int(0.85 * SW()), 2, int(0.14 * SW()), laborbe_->sizeHint().height());
}

void VentanaMultiple::registra() {
    app::ui::registra_destino(this, surface());
    drawing::aspectos().rotulo_good_will = [this](const std::string& t) { labelgood_->setText(q_multiple(t)); };
}

void VentanaMultiple::redibuja() {
    // The title, footer and good-will label of this window, whichever drew last.
    registra();
    // grafica clears the surface first, so the footer has to follow it.
    en_modo_huber([this] { grafica(); });
    drawing::pie_pagina(surface());
}

// The settings are written even when no chart is loaded, so the choice holds for the next drawing;
// only the redraw depends on cargada_.
void VentanaMultiple::op_Click(int indice) {
    if (indice < 1 || indice > 3) return;
    op_->toggle(indice);
    auto& aj = settings::ajustes_perfil();
    const bool si = op_->checked(indice);
    if (indice == 1) aj.asp_transpersonales = si;
    if (indice == 2) aj.asp_nodo_lunar = si;
    if (indice == 3) {
        carta_dibujada().muestra_anios = si;
        aj.opciones_dibujo[8] = si ? 1 : 0;
    }
    if (cargada_) redibuja();
    publica_carta();
    propio_.guarda();
}

void VentanaMultiple::print_Click(int) {
    if (!cargada_) {
        platform::ui::comando_sin_pagina(drawing::Destino::impresora);
        platform::dialogs().message(aviso(), platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    // pagina does not pass through redibuja, so each page sets the Huber mode for itself, around
    // the drawing alone.
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { en_modo_huber([&] { pagina(s, d); }); });
}

void VentanaMultiple::preview_Click(int) {
    if (!cargada_) {
        platform::ui::comando_sin_pagina(drawing::Destino::previa);
        platform::dialogs().message(aviso(), platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0,
                                       [this](auto& s, auto d) { en_modo_huber([&] { pagina(s, d); }); });
}

void VentanaMultiple::salir_Click() { quit(); }

bool VentanaMultiple::Form_Unload() {
    salir_Click();
    return true;
}

} // namespace vt::charts::ui

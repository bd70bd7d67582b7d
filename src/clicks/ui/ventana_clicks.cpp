/*
 * Gives a family of chart windows their common drawing, labels and commands, leaving page content
 * and loading to derived classes. Everything hinges on cargada_, which nothing here sets: while it
 * is false, dibuja_ventana and frame_resized return at once, and print and preview warn instead.
 * Once it is true, a resize registers the window as drawing target and redraws through the
 * dibuja_para_tamano hook, while print and preview hand the pagina hook to the platform commands.
 * The label and box methods use pointers that crea_controles sets, so it must run first.
 */
#include "clicks/ui/ventana_clicks.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPalette>

#include <cmath>

namespace vt::clicks::ui {
namespace {

using platform::ui::Pointer;
using platform::ui::SurfaceWidget;

QString q_clicks(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

SurfaceWidget* caja(QWidget* padre) {
    auto* c = new SurfaceWidget(padre);
    c->set_back_color(platform::rgb(255, 255, 255));
    c->surface().set_font_size(9);
    return c;
}

} // namespace

QLabel* etiqueta(QWidget* padre, bool negrita) {
    auto* l = new QLabel(padre);
    QFont f = l->font();
    f.setBold(negrita);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this the label would take clicks and moves meant for the widget beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Works on its own copy, so the caller's text is unchanged. "A\rB" gives two lines, while "A\r\nB"
// would give an empty line between them.
QString lineas(std::string t) {
    for (char& c : t)
        if (c == '\r') c = '\n';
    return q_clicks(t);
}

// aviso_ keeps only the pointer, so the warning text must outlive the window, as a string literal
// does.
VentanaClicks::VentanaClicks(const char* caption, const char* aviso) : aviso_(aviso) {
    set_fixed_frame(true);
    set_caption(caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
}

VentanaClicks::~VentanaClicks() {
    // The label callback captures this window, so it must not outlive it. It is cleared only when
    // suelta_destino returns true, because another window may have installed its own since.
    if (app::ui::suelta_destino(surface())) {
        drawing::aspectos().rotulo_good_will = nullptr;
    }
}

void VentanaClicks::crea_controles() {
    picPos1_ = caja(this);
    picpos2_ = caja(this);
    laborbe_ = etiqueta(this, true);
    laborbe_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labelgood_ = etiqueta(this, false);
    labelgood_->setText(QStringLiteral(" "));
}

void VentanaClicks::anade_imprimir() {
    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { ksalir_Click(); });
}

double VentanaClicks::SW() { return surface().scale_width(); }
double VentanaClicks::SH() { return surface().scale_height(); }

void VentanaClicks::ajusta_ventana() {
    const double ancho = settings::ajustes_perfil().screen_width, alto = app::app().window_height;
    // A width or height of zero or less leaves the window's present place and size alone.
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // Delivers the pending layout requests of all objects now, so that none arrives later and
    // moves the canvas placed next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
}

void VentanaClicks::frame_resized() {
    if (!cargada_) return;
    // registra goes first, so that the redraw finds this window as the target.
    propio_.dibuja_detras(*this, [this] {
        registra();
        dibuja_para_tamano();
    });
}

void VentanaClicks::publica_carta() {
    auto& en_pantalla = drawing::carta();
    // Both values are copied before the whole chart is overwritten, since en_pantalla is a
    // reference to the shared one.
    const drawing::CartaEnPantalla tipo = en_pantalla.tipo;
    const bool anios = en_pantalla.muestra_anios;
    en_pantalla = carta_;
    en_pantalla.tipo = tipo;
    en_pantalla.muestra_anios = anios;
}

void VentanaClicks::guarda_estado() {
    publica_carta();
    propio_.guarda();
}

void VentanaClicks::registra() {
    app::ui::registra_destino(this, surface());
    // There is one shared callback, so the window registered last receives the good-will text.
    drawing::aspectos().rotulo_good_will = [this](const std::string& t) { labelgood_->setText(q_clicks(t)); };
}

void VentanaClicks::rotulo_orbes() {
    laborbe_->setText(q_clicks("Orbs = " + text::to_upper(settings::ajustes_orbes().archivo_orbes)));
    // The text is set first because sizeHint depends on it. With a scale width of 1000 the label
    // runs from 850 to 990.
    laborbe_->setGeometry(int(0.85 * SW()), 2, int(0.14 * SW()), laborbe_->sizeHint().height());
}

void VentanaClicks::avisa() {
    platform::dialogs().message(aviso_, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
}

// Clears the window's own wheel surface too, not just the two boxes.
void VentanaClicks::vacia_cajas() {
    surface().clear();
    picPos1_->surface().clear();
    picpos2_->surface().clear();
}

// Takes top before left, the reverse of setGeometry, and rounds to the nearest pixel: 10.6 becomes
// 11.
void VentanaClicks::coloca(QWidget* c, double top, double left, double ancho, double alto) {
    c->setGeometry(int(std::lround(left)), int(std::lround(top)), int(std::lround(ancho)), int(std::lround(alto)));
    c->show();
    c->raise();
}

namespace {

// Shared by drawing and measuring, so that the height alto_posiciones computes matches the font
// the rows are drawn in.
void letra_posiciones(SurfaceWidget* box) {
    box->surface().set_font_name(settings::ajustes_fuentes().fuente_texto);
    box->surface().set_font_size(9);
}

} // namespace

void VentanaClicks::muestra_posiciones(SurfaceWidget* box, const PersonaClicks& p, int n, double ey,
                                       const char* titulo) {
    letra_posiciones(box);
    clicks::posiciones_cli(box->surface(), p, n, ey, titulo);
    box->update();
}

int VentanaClicks::alto_posiciones(SurfaceWidget* box, int n, double ey) {
    // Its rows start 5 and stand 10 of the window's 480ths apart, each a line high.
    letra_posiciones(box);
    // With ey 1.5, 12 points and text 14 high: 1.5 * 125 is 187.5, plus 14 is 201.5, rounded up to
    // 202.
    return int(std::ceil(ey * (5 + 10 * n) + box->surface().text_height()));
}

void VentanaClicks::dibuja_ventana(const drawing::ParametrosRueda& fila, double cuspide,
                                   const std::function<drawing::DatosRueda()>& datos) {
    if (!cargada_) return;
    set_pointer(Pointer::Hourglass);
    auto& s = surface();
    // The surface keeps its settings between drawings, so style and font are set afresh each time.
    s.set_draw_style(platform::DrawStyle::Solid);
    s.clear();
    drawing::firma_metodo(s, caption());
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(8);
    s.set_font_bold(false);
    s.set_font_italic(false);
    marco_ = drawing::geometria_rueda(fila, SW(), SH(), cuspide);
    // marco_ is already the new frame when datos() runs, so the callback may read geometria().
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, fila, datos());
    drawing::pie_pagina(s);
    set_pointer(Pointer::Default);
}

drawing::GeometriaCarta VentanaClicks::dibuja_papel(platform::Surface& s, drawing::Destino d,
                                                    const drawing::ParametrosRueda& fila, double cuspide,
                                                    const std::function<drawing::DatosRueda()>& datos) {
    // Measured from the given surface, not SW() and SH(), so the wheel fits the page and marco_
    // still describes the one on the window.
    const drawing::GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), cuspide);
    drawing::dibuja_rueda(s, d, g, fila, datos());
    return g;
}

void VentanaClicks::ksalir_Click() { quit(); }

bool VentanaClicks::Form_Unload() {
    // Goes through the virtual method, so a derived window's own quitting steps run here as well
    // as from the menu.
    ksalir_Click();
    return true;
}

void VentanaClicks::print_Click(int) {
    if (!cargada_) {
        platform::ui::comando_sin_pagina(drawing::Destino::impresora);
        avisa();
        return;
    }
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void VentanaClicks::preview_Click(int) {
    if (!cargada_) {
        platform::ui::comando_sin_pagina(drawing::Destino::previa);
        avisa();
        return;
    }
    // Printing has neither of these two steps. The flag is set before the hook, so the hook sees
    // it and may still change it.
    app::app().fecha_definida = app::EstadoFecha::definida;
    antes_de_vista_previa();
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

} // namespace vt::clicks::ui

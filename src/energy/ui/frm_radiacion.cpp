/*
 * Draws a chart wheel over its radiation pattern, in a window and on paper. An activation loads
 * the chart, copies its cusps and points into cusp_ and pos_, works out the wheel frame marco_
 * from them and paints the radiation first, the wheel on top. The shared drawing state can be
 * changed by other windows, so a page first writes the private copies back, and the print commands
 * reinstall marco_ when they return.
 */
#include "energy/ui/frm_radiacion.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "energy/radiacion.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <exception>

namespace vt::energy::ui {
namespace {

using platform::ui::Pointer;

constexpr const char* aviso = "There is no chart to show: calculate the client's chart first";

// The window always draws points 1 to 11, whatever num_puntos holds.
drawing::DatosRueda datos() {
    drawing::DatosRueda d = drawing::datos_carta(11, settings::ajustes().tabla_cuerpos);
    // Set after datos_carta, so zone marks are on and years off whatever it filled in.
    d.zonas = true;
    d.anios = false;
    return d;
}

} // namespace

FrmRadiacion::FrmRadiacion() {
    set_fixed_frame(true);
    set_caption("Energy Radiation");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    Label10_ = new QLabel(QStringLiteral(" "), this);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    Label10_->setFont(f);
    Label10_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label10_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// The context is cleared just if this surface is still the registered one; a window that took over
// later keeps its entry. Leaving titulo_activo behind would leave a callback on a destroyed
// object.
FrmRadiacion::~FrmRadiacion() {
    auto& c = drawing::contexto();
    if (c.superficie == &surface()) {
        c.superficie = nullptr;
        c.titulo_activo = nullptr;
    }
}

// Takes over the shared context. Panes and orb label hooks are set to null because this window has
// none, and those of an earlier window must not be used for its drawing.
void FrmRadiacion::registra() {
    app::ui::registra_activa(this);
    auto& c = drawing::contexto();
    c.superficie = &surface();
    c.pic_pos = c.pic_cas = c.pic_datos = nullptr;
    c.muestra_caja = nullptr;
    c.coloca_rotulo_orbes = nullptr;
    c.rotulo_orbe = nullptr;
    c.titulo_activo = [this] { return caption(); };
}

void FrmRadiacion::avisa() {
    platform::dialogs().message(aviso, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
}

// Loads and paints anew on each activation. Without a chart it blanks the heading, draws the
// footer, warns and returns before marco_, cusp_ and pos_ are touched.
void FrmRadiacion::Form_Activate() {
    // Not const, because the fill colour is written into the shared settings just before the wheel
    // is drawn.
    auto& a = settings::ajustes();
    if (a.ancho_pantalla > 0 && app::app().alto_ventana > 0)
        place_twips(0, 0, a.ancho_pantalla, app::app().alto_ventana);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    auto& asp = drawing::aspectos();
    // Sets the shared point count for other drawing code; the wheel here takes its own 11 from
    // datos().
    asp.num_puntos = asp.modo_huber == "S" ? 11 : a.n_cuerpos;
    auto& s = surface();
    s.set_scale_mode(platform::ScaleMode::Pixels);
    s.clear();
    set_caption("Energy Radiation for " + engine::sujeto().nombre_cli);
    set_pointer(Pointer::Hourglass);
    registra();
    asp.color_trazo = platform::rgb(255, 255, 255);
    // Lowered first, so that an exception swallowed below counts as no chart.
    cargada_ = false;
    try {
        cargada_ = drawing::carga_datos_carta("datos.tmp", 1) == drawing::ResultadoCarga::cargada;
    } catch (const std::exception&) {
    }
    if (!cargada_) {
        Label10_->setText(QStringLiteral(" "));
        drawing::pie_pagina(s);
        set_pointer(Pointer::Default);
        return avisa();
    }
    // Fills cusp_, which the frame and the radiation need, so it must precede both.
    prepara_radiacion();
    std::string cabeza = drawing::carta().encabezado_carta;
    for (char& ch : cabeza)
        if (ch == '\r') ch = '\n';
    Label10_->setText(platform::ui::caption_text(cabeza));

    // The same layout row goes to the frame calculation and to the wheel; mixing two rows would
    // draw the wheel with a frame that was worked out for another layout.
    const auto& fila = drawing::rueda_radiacion_ventana;
    marco_ = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), cusp_[1]);
    s.clear();
    s.set_fore_color(platform::Color(a.color_negro));
    // Painted before the wheel, which would otherwise be covered by it.
    dibuja_radiacion(s, drawing::Destino::ventana, marco_, cusp_, radiacion_ventana);
    // Makes this frame the shared one, so that code relying on the installed frame matches the
    // wheel on display.
    drawing::instala(marco_);
    s.set_fill_style(platform::FillStyle::Transparent);
    drawing::firma_metodo(s);
    a.color_relleno = platform::rgb(255, 255, 0);
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, fila, datos());
    set_pointer(Pointer::Default);
    drawing::pie_pagina(s);
}

// Takes the private copies from the freshly loaded chart, cusps 1 to 12 from column 5 and points 1
// to 11 from column 6, then publishes them through pone_puntos(). Index 0 is unused in both
// arrays.
void FrmRadiacion::prepara_radiacion() {
    auto& c = drawing::carta();
    for (int h = 1; h <= 12; ++h) cusp_[h] = c.carta_cuspides[h][5];
    for (int b = 1; b <= 11; ++b) pos_[b] = c.carta_cuerpos[b][6];
    pone_puntos();
    const double sw = canvas()->width(), sh = canvas()->height();
    Label10_->setGeometry(int(0.01 * sw), int(0.001 * sh), int(0.253 * sw), int(0.101 * sh));
    Label10_->raise();
}

// Writes the private copies into the shared chart. It is separate from the loading so that a page
// can restore them after another window has loaded its own chart.
void FrmRadiacion::pone_puntos() {
    auto& c = drawing::carta();
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = cusp_[h];
    for (int b = 1; b <= 11; ++b) c.pos_planetas[b] = pos_[b];
}

// Restores the points before datos() gathers the wheel data. The paper frame is a local, since the
// print surface has its own size and marco_ must keep fitting the window.
void FrmRadiacion::pagina() {
    platform::Surface& s = platform::superficie_impresion();
    pone_puntos();
    const auto& fila = drawing::rueda_radiacion_papel;
    const drawing::GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), cusp_[1]);
    dibuja_radiacion(s, drawing::destino_papel(), g, cusp_, radiacion_papel);
    drawing::dibuja_rueda(s, drawing::destino_papel(), g, fila, datos());
    s.set_fore_color(platform::Color(settings::ajustes().color_negro));
    drawing::titulo_pagina(s, fila.titulo, g.unidad, engine::motor().tipo_carta, "");
    drawing::pie_pagina_pr(s);
}

// The page is passed as a callback for the print protocol to run. Afterwards the window's frame is
// installed again, whatever frame the page drawing left behind.
void FrmRadiacion::ap37_Click(int) {
    if (!cargada_) return avisa();
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

// Differs from printing by setting fecha_definida to "S" first; the frame is put back in the same
// way.
void FrmRadiacion::vp36_Click(int) {
    if (!cargada_) return avisa();
    app::app().fecha_definida.assign(1, 'S');
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

void FrmRadiacion::salir_Click() { quit(); }

// Creates the window on demand, and again after a deletion, which the QPointer reports as null.
FrmRadiacion& frm_radiacion() {
    static QPointer<FrmRadiacion> w;
    if (!w) w = new FrmRadiacion();
    return *w;
}

// Registered under "frmenergiaT", which differs from the class name; opening the window depends on
// this exact key.
void instala_ventana_radiacion() {
    app::ui::instala_ventana("frmenergiaT", [] { charts::ui::abre_ventana(frm_radiacion()); });
}

} // namespace vt::energy::ui

/*
 * Drives the four report windows, which differ only in their TipoInforme. An activation places the
 * window, has parametros turn the stored chart into datos_, and has dibuja paint it. Resizing,
 * printing and previewing reuse datos_ without loading again, so all of them first test cargado_.
 * The chart on display is shared with other windows: parametros replaces it, and propio_ keeps the
 * state needed for later redraws of this window.
 */
#include "tables/ui/informe_ventana.hpp"

#include "engine/casas.hpp"
#include "app/estado.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <exception>

namespace vt::tables::ui {
namespace {

using platform::ui::Pointer;

// Shown by sin_carta, both after an activation that found no chart and after a print or preview
// command with nothing loaded.
constexpr const char* kSinCarta = "There is no chart to report: calculate the client's chart first.";

// Gives the start of the caption, which parametros completes with the client's name. The final
// empty string covers a value outside the four kinds.
const char* prefijo(TipoInforme t) {
    switch (t) {
    case TipoInforme::Radix: return "Radix Report for ";
    case TipoInforme::Local: return "Local Report for ";
    case TipoInforme::Nodal: return "Nodal Report for ";
    case TipoInforme::Casas: return "House Report for ";
    }
    return "";
}

} // namespace

VentanaInforme::VentanaInforme(TipoInforme tipo) : tipo_(tipo) {
    set_fixed_frame(true);
    set_caption(titulo_informe(tipo));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// Undoes the registration made in Form_Activate, so that no destination refers to a surface that
// is gone. The surface belongs to the base class and still exists while this body runs.
VentanaInforme::~VentanaInforme() { app::ui::suelta_destino(surface()); }

bool VentanaInforme::parametros() {
    // A copy of the chart on display, whose rest goes back on display with
    // the record and the report's points.
    drawing::EstadoCarta c = drawing::carta();
    // All loading is done on the copy, so a failure here leaves the displayed chart, datos_ and
    // the caption as they were.
    if (!drawing::carga_carta_si_hay(c, "datos.tmp", 1)) return false;
    auto& a = settings::ajustes_orbes();
    // Bodies count from 1 to 11 and houses from 1 to 12, hence 12 and 13 elements; element 0 is
    // unused and stays zero.
    double lon[12] = {}, cusp[13] = {};
    int casa[12] = {};
    for (int i = 1; i <= 11; ++i) {
        lon[i] = c.cuerpo_radix(i);
        casa[i] = int(c.carta_cuerpos[i][5]);
    }
    for (int h = 1; h <= 12; ++h) cusp[h] = c.cuspide_radix(h);
    DatosInforme d;
    d.tipo = tipo_;
    d.puntos = puntos_informe(tipo_, lon, casa, cusp);
    d.encabezado = c.encabezado_carta;
    d.sistema_casas = engine::nombre_sistema_casas(c.sistema_casas);
    for (int b = 1; b <= 11; ++b) d.marcas[b] = c.marcas_movimiento[b];
    d.rejilla = charts::puntos_rejilla(11, a.tabla_cuerpos);

    // The header converts copies: the subject's local birth data stay as they are.
    auto& s = engine::sujeto();
    std::string fecha = s.fecha_cli, hora = s.hora_cli, zona = s.gmt_cli;
    engine::hora_universal(fecha, hora, zona, d.fecha_universal, d.hora_universal);
    d.latitud = s.lat_cli;
    d.longitud = s.lon_cli;

    // The point set and house values, for the windows opened after it.
    for (int i = 1; i <= 11; ++i) c.pos_planetas[i] = d.puntos.pos_planetas[i];
    for (int h = 1; h <= 12; ++h) {
        c.cuspides[h] = d.puntos.cuspides[h];
        c.tamanio_casa[h] = d.puntos.tamanio_casa[h];
        c.punto_inversion[h] = d.puntos.punto_inversion[h];
        c.punto_bajo[h] = d.puntos.punto_bajo[h];
    }
    // The shared chart is replaced in one assignment, once the copy holds the record and the
    // report's own points and house values.
    drawing::carta() = c;

    EntradaAspectos e;
    e.puntos = d.puntos.pos_planetas;
    e.cuerpos = a.tabla_cuerpos;
    e.orbes = a.tabla_orbes;
    e.aspectos = a.tabla_aspectos;
    e.lat_vel = c.carta_lat_vel;
    e.n_aspectos = 15;
    e.factor_orbe = a.factor_orbe;
    ListaInforme l = aspectos_informe(e);
    drawing::aspectos().orbe_actual = l.orbe_actual;
    // The file must be written before the next line moves the list out of l, since a moved-from
    // list can no longer be relied on.
    escribe_aspectos_informe(platform::folders().temp_folder, l);
    d.lista = std::move(l.lista);
    // Stored last, so datos_ changes from one complete report to the next and never holds a
    // half-built one. d must not be read after this.
    datos_ = std::move(d);
    set_caption(prefijo(tipo_) + s.nombre_cli);
    return true;
}

// Its result is always false; the callers here use it only for the message.
bool VentanaInforme::sin_carta() {
    platform::dialogs().message(kSinCarta, platform::Buttons::Ok, platform::Icon::Information,
                                titulo_informe(tipo_));
    return false;
}

void VentanaInforme::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    const double ancho = a.screen_width, alto = app::app().window_height;
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // Layout requests still waiting in the event queue are delivered now, so that rect() on the
    // next line has the settled size and the canvas fills the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    app::ui::registra_destino(this, surface());
    set_pointer(Pointer::Hourglass);
    // The order matters: dibuja needs the data and the caption from parametros, and guarda keeps
    // the state only after a successful load and its drawing. The message for a missing chart
    // waits until the pointer is back to normal.
    cargado_ = parametros();
    dibuja();
    set_pointer(Pointer::Default);
    if (cargado_) propio_.guarda();
    else sin_carta();
}

// Resets position, font, colour and line width first, because the surface keeps whatever the
// previous drawing left. Without a chart it stops there, with the surface cleared.
void VentanaInforme::dibuja() {
    auto& s = surface();
    s.clear();
    s.move_to(0, 0);
    s.set_font_size(8);
    s.set_font_bold(false);
    s.set_font_italic(false);
    s.set_fore_color(platform::rgb(0, 0, 0));
    s.set_draw_width(1);
    if (!cargado_) return;
    posiciones_informe(s, drawing::Destino::ventana, datos_);
    aspectos_informe_rejilla(s, drawing::Destino::ventana, datos_);
    if (con_conteo(tipo_)) conteo_informe_tabla(s, drawing::Destino::ventana, datos_);
    drawing::firma_metodo(s, caption());
    drawing::pie_pagina(s);
    canvas()->update();
}

void VentanaInforme::frame_resized() {
    if (!shown() || !cargado_) return;
    // The redraw runs inside propio_ because other windows may have changed the shared drawing
    // state since this one was activated. The canvas takes its new size before anything is drawn
    // on it.
    propio_.dibuja_en_el_suyo([this] {
        canvas()->setGeometry(rect());
        dibuja();
    });
}

void VentanaInforme::pagina(platform::Surface& s, drawing::Destino d) {
    pagina_informe(s, d, datos_, caption());
}

// With no chart loaded, the print protocol is told that the command yields no page before the
// message appears. Otherwise pagina draws from datos_, without reading the record again.
void VentanaInforme::print_Click(int) {
    if (!cargado_) {
        platform::ui::comando_sin_pagina(drawing::Destino::impresora);
        sin_carta();
        return;
    }
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void VentanaInforme::preview_Click(int) {
    if (!cargado_) {
        platform::ui::comando_sin_pagina(drawing::Destino::previa);
        sin_carta();
        return;
    }
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void VentanaInforme::salir_Click() {
    quit();
    app::ui::frm_kalculo().show_window();
}

bool VentanaInforme::Form_Unload() {
    app::ui::frm_kalculo().show_window();
    return true;
}

// Each of these four functions has its own static pointer, so the four kinds can be loaded side by
// side, with one window for each kind.
VentanaInforme& reporte_na() {
    static QPointer<VentanaInforme> w;
    return platform::ui::load_window(w, TipoInforme::Radix);
}
VentanaInforme& reporte_lo() {
    static QPointer<VentanaInforme> w;
    return platform::ui::load_window(w, TipoInforme::Local);
}
VentanaInforme& reporte_no() {
    static QPointer<VentanaInforme> w;
    return platform::ui::load_window(w, TipoInforme::Nodal);
}
VentanaInforme& reporte_ca() {
    static QPointer<VentanaInforme> w;
    return platform::ui::load_window(w, TipoInforme::Casas);
}

void instala_ventanas_informe() {
    app::ui::instala_ventana("reporte_na", [] { charts::ui::abre_ventana(reporte_na()); });
    app::ui::instala_ventana("reporte_lo", [] { charts::ui::abre_ventana(reporte_lo()); });
    app::ui::instala_ventana("reporte_no", [] { charts::ui::abre_ventana(reporte_no()); });
    app::ui::instala_ventana("reporte_ca", [] { charts::ui::abre_ventana(reporte_ca()); });
}

} // namespace vt::tables::ui

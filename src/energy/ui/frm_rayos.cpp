/*
 * Works out the personal rays of one stored chart and shows them as a table beside its wheel, in a
 * window and on paper. An activation loads the chart, keeps private copies of cusps and points,
 * and derives from them both the rays and the wheel frame. A page writes those copies back to the
 * shared chart and computes the rays again from the same input. Leaving the window brings the
 * calculation window back.
 */
#include "energy/ui/frm_rayos.hpp"

#include "app/estado.hpp"
#include "app/ui/frmkalculo.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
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

// Gathers the wheel data for window or paper, with the point count that fija_num_puntos() returns.
// It reads muestra_anios from the shared chart, so that value must be set before the call.
drawing::DatosRueda datos(bool papel) {
    const bool huber = drawing::aspectos().modo_huber == "S";
    drawing::DatosRueda d = drawing::datos_carta(drawing::fija_num_puntos(), settings::ajustes().tabla_cuerpos);
    // The page leaves the zone marks out outside the Huber mode; the window never does.
    d.zonas = !papel || huber;
    // Years need both conditions: mode "S" with muestra_anios "N" shows none, and neither does
    // another mode with "S".
    d.anios = huber && drawing::carta().muestra_anios == "S";
    return d;
}

} // namespace

FrmRayos::FrmRayos() {
    set_fixed_frame(true);
    set_caption("Personal Rays");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(); });
    m.add_command("&Quit", [this] { sa35_Click(); });
}

// Another window may own the context by now, so it is cleared just when the surface is still this
// one. The title callback captures this and must not survive it.
FrmRayos::~FrmRayos() {
    auto& c = drawing::contexto();
    if (c.superficie == &surface()) {
        c.superficie = nullptr;
        c.titulo_activo = nullptr;
    }
}

// Registers the surface and caption as current and empties the pane and orb label entries, which
// would otherwise still refer to the window active before.
void FrmRayos::registra() {
    app::ui::registra_activa(this);
    auto& c = drawing::contexto();
    c.superficie = &surface();
    c.pic_pos = c.pic_cas = c.pic_datos = nullptr;
    c.muestra_caja = nullptr;
    c.coloca_rotulo_orbes = nullptr;
    c.rotulo_orbe = nullptr;
    c.titulo_activo = [this] { return caption(); };
}

void FrmRayos::avisa() {
    platform::dialogs().message(aviso, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
}

// Reloads and redraws on each activation. If no chart can be loaded, the footer and a warning are
// all that appears, and cargada_ stays false so that the print entries refuse too.
void FrmRayos::Form_Activate() {
    const auto& a = settings::ajustes();
    if (a.ancho_pantalla > 0 && app::app().alto_ventana > 0)
        place_twips(0, 0, a.ancho_pantalla, app::app().alto_ventana);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    registra();
    auto& s = surface();
    s.set_scale_mode(platform::ScaleMode::Pixels);
    s.set_font_name(a.fuente_texto);
    set_caption("Personal Rays for " + engine::sujeto().nombre_cli);
    s.clear();
    set_pointer(Pointer::Hourglass);
    // Anything but a clear success, an exception included, leaves this false.
    cargada_ = false;
    try {
        cargada_ = drawing::carga_datos_carta("datos.tmp", 1) == drawing::ResultadoCarga::cargada;
    } catch (const std::exception&) {
    }
    if (!cargada_) {
        drawing::pie_pagina(s);
        set_pointer(Pointer::Default);
        return avisa();
    }
    s.set_font_size(8);
    s.set_font_bold(false);
    // Fills cusp_ and pos_, on which the rays and the wheel frame below depend.
    parametros();
    rayos_ = calcula_rayos(cusp_[1], cusp_[10], pos_);
    tabla_rayos(s, rayos_, false);

    auto& c = drawing::carta();
    // Option 8 decides whether years may be shown: 1 gives "S", any other value "N". This has to
    // be settled before datos(false) reads it.
    c.muestra_anios = a.opciones_dibujo[8] == 1 ? "S" : "N";
    // Changes the chart kind in the shared engine state, from which the page title takes it later.
    engine::motor().tipo_carta = "NATAL";
    marco_ = drawing::geometria_rueda(drawing::rueda_rayos_ventana, s.scale_width(), s.scale_height(), cusp_[1]);
    drawing::instala(marco_);
    drawing::firma_metodo(s);
    s.set_fore_color(platform::Color(a.color_negro));
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, drawing::rueda_rayos_ventana, datos(false));
    drawing::pie_pagina(s);
    set_pointer(Pointer::Default);
}

// Reads cusps 1 to 12 and points 1 to 11 from the loaded record, leaving element 0 unused, and
// publishes them at once.
void FrmRayos::parametros() {
    auto& c = drawing::carta();
    for (int h = 1; h <= 12; ++h) cusp_[h] = c.carta_cuspides[h][5];
    for (int b = 1; b <= 11; ++b) pos_[b] = c.carta_cuerpos[b][6];
    pone_puntos();
}

// Puts this window's cusps and points back into the shared chart, so that a page shows them even
// if another window has changed the chart meanwhile.
void FrmRayos::pone_puntos() {
    auto& c = drawing::carta();
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = cusp_[h];
    for (int b = 1; b <= 11; ++b) c.pos_planetas[b] = pos_[b];
}

// Needs pone_puntos() first, because datos(true) collects its data from shared state. The frame is
// a local sized for the print surface, so marco_ still fits the window.
void FrmRayos::pagina() {
    platform::Surface& s = platform::superficie_impresion();
    pone_puntos();
    s.set_font_italic(false);
    const auto& fila = drawing::rueda_rayos_papel;
    const drawing::GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), cusp_[1]);
    drawing::dibuja_rueda(s, drawing::destino_papel(), g, fila, datos(true));
    tabla_rayos(s, calcula_rayos(cusp_[1], cusp_[10], pos_), true);
    drawing::titulo_pagina(s, fila.titulo, g.unidad, engine::motor().tipo_carta, "");
    // Printer and preview share one frame, so a page printed from the preview is the page shown.
    drawing::pie_pagina_pr(s);
}

// Reinstalls the window's frame once the command returns, since drawing the page may have left
// another in force.
void FrmRayos::ap37_Click(int) {
    if (!cargada_) return avisa();
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

// Marks fecha_definida with "S" before the preview, which printing does not do.
void FrmRayos::vp36_Click(int) {
    if (!cargada_) return avisa();
    app::app().fecha_definida.assign(1, 'S');
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

void FrmRayos::sa35_Click() {
    quit();
    app::ui::frm_kalculo().show_window();
}

// Shows the calculation window on unloading as well, so the way back does not depend on the Quit
// entry.
bool FrmRayos::Form_Unload() {
    app::ui::frm_kalculo().show_window();
    return true;
}

// Holds the single window; after a deletion the QPointer is null and a new one is built.
FrmRayos& frm_rayos() {
    static QPointer<FrmRayos> w;
    if (!w) w = new FrmRayos();
    return *w;
}

// Ties the key "rayos" to a function that opens the window, so nothing is built until it is asked
// for.
void instala_ventana_rayos() {
    app::ui::instala_ventana("rayos", [] { charts::ui::abre_ventana(frm_rayos()); });
}

} // namespace vt::energy::ui

/*
 * Analyses the energies of one stored chart, shows the result in a window and draws it on paper.
 * An activation loads the chart into drawing::carta(), copies the body positions to pos_planetas,
 * runs the analysis, saves its records to a file and paints. The page repeats the analysis from
 * that shared chart instead of using the stored result, so both paths go through analiza().
 * Printing and preview are refused until a load has succeeded.
 */
#include "energy/ui/frm_energia.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <cmath>
#include <exception>

namespace vt::energy::ui {
namespace {

using platform::ui::Pointer;

// Bundles the configured orb tables for the analysis and caps the aspect count at 18: a setting of
// 25 gives 18, a setting of 7 stays 7.
drawing::TablasOrbes tablas() {
    const auto& a = settings::ajustes();
    return {a.tabla_aspectos, a.tabla_cuerpos, a.tabla_orbes, std::min(a.n_aspectos, 18)};
}

} // namespace

FrmEnergia::FrmEnergia() {
    set_fixed_frame(true);
    set_caption("Energy Analysis");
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

// Withdraws from the shared context unless another window has taken it over since. The title
// callback holds this, so it must go together with the surface.
FrmEnergia::~FrmEnergia() {
    auto& c = drawing::contexto();
    if (c.superficie == &surface()) {
        c.superficie = nullptr;
        c.titulo_activo = nullptr;
    }
}

// Points the shared context at this window and drops the pane pointers and orb label hooks a
// previous window may have set, since this one has no such parts.
void FrmEnergia::registra() {
    app::ui::registra_activa(this);
    auto& c = drawing::contexto();
    c.superficie = &surface();
    c.pic_pos = c.pic_cas = c.pic_datos = nullptr;
    c.muestra_caja = nullptr;
    c.coloca_rotulo_orbes = nullptr;
    c.rotulo_orbe = nullptr;
    c.titulo_activo = [this] { return caption(); };
}

// Runs in a fixed order: size, context, load, positions, analysis, drawing. A failed load leaves
// after the footer and a warning, with the label blank and cargada_ false; analisis_ then keeps
// its earlier values.
void FrmEnergia::Form_Activate() {
    const auto& a = settings::ajustes();
    // Both sizes must be known; otherwise the window keeps the size it has.
    if (a.ancho_pantalla > 0 && app::app().alto_ventana > 0)
        place_twips(0, 0, a.ancho_pantalla, app::app().alto_ventana);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    auto& asp = drawing::aspectos();
    // The count lives in shared state: mode "S" fixes it at 11, any other mode takes the
    // configured number of bodies.
    asp.num_puntos = asp.modo_huber == "S" ? 11 : a.n_cuerpos;
    auto& s = surface();
    s.set_scale_mode(platform::ScaleMode::Pixels);
    s.clear();
    set_caption("Energy Analysis for " + engine::sujeto().nombre_cli);
    set_pointer(Pointer::Hourglass);
    registra();
    s.set_font_name(a.fuente_texto);
    asp.color_trazo = platform::rgb(255, 255, 255);

    // A load that throws and one that returns another result end alike, with the flag false.
    cargada_ = false;
    try {
        cargada_ = drawing::carga_datos_carta("datos.tmp", 1) == drawing::ResultadoCarga::cargada;
    } catch (const std::exception&) {
    }
    if (!cargada_) {
        Label10_->setText(QStringLiteral(" "));
        set_pointer(Pointer::Default);
        drawing::pie_pagina(s);
        return avisa();
    }
    // Must run before analiza(), which reads the pos_planetas values written here.
    prepara_energia();
    std::string cabeza = drawing::carta().encabezado_carta;
    for (char& ch : cabeza)
        if (ch == '\r') ch = '\n';
    Label10_->setText(platform::ui::caption_text(cabeza));
    analisis_ = analiza();
    // The folder and file name are joined as they are, so ruta_temp has to end with its own
    // separator.
    guarda_sal_ener(a.ruta_temp + "sal-ener.d", analisis_.registros);
    // The last argument is true just for the window in mode "S"; the page passes false in every
    // mode.
    dibuja_energias(s, drawing::Destino::ventana, energia_ventana, analisis_, asp.modo_huber == "S");
    set_pointer(Pointer::Default);
    drawing::pie_pagina(s);
}

// Copies column 6 of bodies 1 to 11 into the shared pos_planetas, then places the heading by
// fractions of the canvas: 1000 by 800 pixels gives a label of 253 by 80 at 10, 0.
void FrmEnergia::prepara_energia() {
    auto& c = drawing::carta();
    for (int i = 1; i <= 11; ++i) c.pos_planetas[i] = c.carta_cuerpos[i][6];
    const double sw = canvas()->width(), sh = canvas()->height();
    Label10_->setGeometry(int(0.01 * sw), int(0.001 * sh), int(0.253 * sw), int(0.101 * sh));
    Label10_->raise();
}

// From the chart the last activation of any window left, as the page always was.
AnalisisEnergia FrmEnergia::analiza() const {
    const auto& c = drawing::carta();
    double lon[12] = {}, casas[12] = {}, cusp[13] = {};
    std::string marcas[12];
    // Index 0 stays empty, as bodies and houses count from 1. Positions come from pos_planetas,
    // not from carta_cuerpos, so a change made there reaches the analysis.
    for (int i = 1; i <= 11; ++i) {
        lon[i] = c.pos_planetas[i];
        casas[i] = c.carta_cuerpos[i][5];
        marcas[i] = settings::ajustes().codigos_cuerpos[i][2];
    }
    for (int h = 1; h <= 12; ++h) cusp[h] = c.carta_cuspides[h][5];
    return analiza_energia(lon, casas, cusp, marcas, tablas());
}

// Analyses afresh into a local value, leaving analisis_ to describe the window, and writes the
// records file again so that it matches the page.
void FrmEnergia::pagina() {
    platform::Surface& s = platform::superficie_impresion();
    const AnalisisEnergia a = analiza();
    guarda_sal_ener(settings::ajustes().ruta_temp + "sal-ener.d", a.registros);
    dibuja_energias(s, drawing::destino_papel(), energia_papel, a, false);
    drawing::titulo_pagina(s, titulo_energia, 25, engine::motor().tipo_carta, "");
    drawing::pie_pagina_pr_informe(s);
}

void FrmEnergia::avisa() {
    platform::dialogs().message(aviso_sin_carta_energia, platform::Buttons::Ok, platform::Icon::Exclamation,
                                caption());
}

void FrmEnergia::ap37_Click(int) {
    if (!cargada_) return avisa();
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
}

// Sets fecha_definida to the single letter "S" before the preview starts; the printer entry leaves
// it alone.
void FrmEnergia::vp36_Click(int) {
    if (!cargada_) return avisa();
    app::app().fecha_definida.assign(1, 'S');
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
}

void FrmEnergia::salir_Click() { quit(); }

// One window serves all callers. If it has been deleted, the QPointer reads null and the next call
// builds another.
FrmEnergia& frm_energia() {
    static QPointer<FrmEnergia> w;
    if (!w) w = new FrmEnergia();
    return *w;
}

// The name is the key under which the window is opened; the lambda puts off its construction until
// then.
void instala_ventana_energia() {
    app::ui::instala_ventana("frmenergia", [] { charts::ui::abre_ventana(frm_energia()); });
}

} // namespace vt::energy::ui

/*
 * Shows the dynamic quadrants of one stored chart in a window and draws the same diagram on paper.
 * An activation loads the chart into the state shared through drawing::carta(), turns it into
 * house-space positions kept in pos_, and paints from those. The Printer and Preview entries draw
 * from the same pos_, so they refuse to run until a load has succeeded. While in use the window is
 * also entered in drawing::contexto() as the current surface, and it withdraws from there when
 * destroyed.
 */
#include "energy/ui/frm_cuadrante.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "energy/energias.hpp"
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

// The label belongs to its Qt parent, which deletes it. Mouse events pass through to whatever lies
// beneath, so the text does not block the drawing.
QLabel* etiqueta(QWidget* padre, Qt::Alignment al) {
    auto* l = new QLabel(QStringLiteral(" "), padre);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(al | Qt::AlignTop);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

FrmCuadrante::FrmCuadrante() {
    set_fixed_frame(true);
    set_caption("Dynamic Quadrants");
    setAutoFillBackground(true);
    // White is set twice: the palette covers the widget's own background, set_back_color the
    // surface that is drawn on.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    Label10_ = etiqueta(this, Qt::AlignLeft);
    Label3_ = etiqueta(this, Qt::AlignHCenter);
    Label4_ = etiqueta(this, Qt::AlignHCenter);
    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// Clears the context just when it still points at this surface, because a window activated later
// has put its own there. titulo_activo captures this and would dangle if it outlived the window.
FrmCuadrante::~FrmCuadrante() {
    auto& c = drawing::contexto();
    if (c.superficie == &surface()) {
        c.superficie = nullptr;
        c.titulo_activo = nullptr;
    }
}

// Makes this window the current drawing target. The pane pointers and orb label hooks are emptied
// so that shared drawing code cannot reach into widgets of the window that was active before.
void FrmCuadrante::registra() {
    app::ui::registra_activa(this);
    auto& c = drawing::contexto();
    c.superficie = &surface();
    c.pic_pos = c.pic_cas = c.pic_datos = nullptr;
    c.muestra_caja = nullptr;
    c.coloca_rotulo_orbes = nullptr;
    c.rotulo_orbe = nullptr;
    c.titulo_activo = [this] { return caption(); };
}

void FrmCuadrante::avisa() {
    platform::dialogs().message(aviso, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
}

// Rebuilds size, context, data, labels and drawing on each activation. When the load fails it
// blanks the labels, restores the pointer, draws the footer and warns; cargada_ then stays false,
// which also blocks printing.
void FrmCuadrante::Form_Activate() {
    const auto& a = settings::ajustes();
    if (a.ancho_pantalla > 0 && app::app().alto_ventana > 0)
        place_twips(0, 0, a.ancho_pantalla, app::app().alto_ventana);
    // Delivers pending layout requests at once, so that rect() is up to date before the canvas
    // takes its size from it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    set_pointer(Pointer::Hourglass);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    auto& s = surface();
    s.set_scale_mode(platform::ScaleMode::Pixels);
    registra();
    s.set_font_name(a.fuente_texto);
    const auto& m = engine::motor();
    // Reset before the load, so an exception leaves it false and ends in the same warning as any
    // result other than cargada.
    cargada_ = false;
    try {
        cargada_ = drawing::carga_datos_carta("datos.tmp", 1) == drawing::ResultadoCarga::cargada;
    } catch (const std::exception&) {
    }
    set_caption("Dynamic Quadrant for " + m.tipo_carta + " Chart of " + engine::sujeto().nombre_cli);
    s.clear();
    if (!cargada_) {
        for (QLabel* l : {Label10_, Label3_, Label4_}) l->setText(QStringLiteral(" "));
        set_pointer(Pointer::Default);
        drawing::pie_pagina(s);
        return avisa();
    }
    // Has to come after the load, whose data it reads, and before dibuja_cuadrantes, which needs
    // pos_ filled.
    espacio_casas_cuadrante();
    // Works on a copy: the label needs line feeds to break lines, while the page passes the shared
    // heading on unchanged.
    std::string cabeza = drawing::carta().encabezado_carta;
    for (char& ch : cabeza)
        if (ch == '\r') ch = '\n';
    Label10_->setText(platform::ui::caption_text(cabeza));
    Label3_->setText(platform::ui::caption_text(m.sistema_casas));
    Label4_->setText(platform::ui::caption_text(m.tipo_carta + " / " + m.texto_zodiaco));

    s.set_fore_color(platform::Color(a.color_negro));
    medidas_ = dibuja_cuadrantes(s, drawing::Destino::ventana, cuadrantes_ventana, pos_);
    // The mark sits at fractions of the surface: at 1000 by 800 pixels the two words start at x
    // 900, y 16 and y 40. Face, size and style are saved first and put back, so later text does
    // not inherit them.
    if (drawing::aspectos().modo_huber == "S") {
        const std::string cara = s.font_name();
        const double tam = s.font_size();
        const bool it = s.font_italic(), ne = s.font_bold();
        s.set_font_name("Arial");
        s.set_font_size(13);
        s.set_font_bold(true);
        s.set_font_italic(true);
        s.move_to(0.9 * s.scale_width(), 0.02 * s.scale_height());
        s.print("Huber");
        s.move_to(0.9 * s.scale_width(), 0.05 * s.scale_height());
        s.print("Method");
        s.set_font_name(cara);
        s.set_font_size(tam);
        s.set_font_italic(it);
        s.set_font_bold(ne);
    }
    set_pointer(Pointer::Default);
    drawing::pie_pagina(s);
}

// Copies bodies 1 to 11 and cusps 1 to 12 into arrays whose element 0 is unused and stays zero,
// then has posiciones_casas write the result to pos_. The labels are placed as fractions of the
// canvas, cut to whole pixels: at 1000 by 800, Label10_ starts at 10, 0 and measures 300 by 80.
void FrmCuadrante::espacio_casas_cuadrante() {
    const auto& c = drawing::carta();
    double lon[12] = {}, casas[12] = {}, cusp[13] = {};
    for (int i = 1; i <= 11; ++i) {
        lon[i] = c.carta_cuerpos[i][6];
        casas[i] = c.carta_cuerpos[i][5];
    }
    for (int h = 1; h <= 12; ++h) cusp[h] = c.carta_cuspides[h][5];
    posiciones_casas(lon, casas, 11, cusp, pos_);
    const double W = canvas()->width(), H = canvas()->height();
    Label10_->setGeometry(int(0.01 * W), int(0.001 * H), int(0.3 * W), int(0.101 * H));
    Label3_->setGeometry(int(0.45 * W), int(0.01 * H), int(0.25 * W), int(0.03 * H));
    Label4_->setGeometry(int(0.45 * W), int(0.04 * H), int(0.25 * W), int(0.03 * H));
    // The labels share their parent with the canvas, so they are raised to stay above it.
    for (QLabel* l : {Label10_, Label3_, Label4_}) l->raise();
}

// Draws on the print surface with the paper layout. The measures returned are dropped, so medidas_
// goes on describing the drawing in the window.
void FrmCuadrante::pagina() {
    platform::Surface& s = platform::superficie_impresion();
    s.set_fore_color(platform::Color(settings::ajustes().color_negro));
    dibuja_cuadrantes(s, drawing::destino_papel(), cuadrantes_papel, pos_);
    titulo_cuadrantes(s, engine::motor().tipo_carta, drawing::carta().encabezado_carta);
    drawing::pie_pagina_pr_informe(s);
}

void FrmCuadrante::ap37_Click(int) {
    if (!cargada_) return avisa();
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
}

void FrmCuadrante::vp36_Click(int) {
    if (!cargada_) return avisa();
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
}

void FrmCuadrante::salir_Click() { quit(); }

// Built on first use. The QPointer turns null when the window is deleted, so the next call makes a
// new one instead of returning a dead reference.
FrmCuadrante& frm_cuadrante() {
    static QPointer<FrmCuadrante> w;
    if (!w) w = new FrmCuadrante();
    return *w;
}

// The window is created when the entry is opened, not at registration.
void instala_ventana_cuadrante() {
    app::ui::instala_ventana("frmCuadrante", [] { charts::ui::abre_ventana(frm_cuadrante()); });
}

} // namespace vt::energy::ui

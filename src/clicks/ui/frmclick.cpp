/*
 * Shows two clients on one wheel with a header and a positions box for each, and sends the same
 * content to printer or preview. Activation does all the loading: it sizes the window, installs
 * its surface in the shared drawing context, then loads and projects both records into the one
 * shared chart. The boxes, the wheel and the page all read that chart afterwards, so they depend
 * on activation having set cargada_. Changing the chart type runs the activation again.
 */
#include "clicks/ui/frmclick.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "clicks/contactos.hpp"
#include "clicks/transformas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <cmath>
#include <exception>

namespace vt::clicks::ui {
namespace {

using platform::ui::Pointer;
using platform::ui::SurfaceWidget;

constexpr int kPuntos = 11;
constexpr const char* kArchivoDos = "datos-do.tmp";

QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

QLabel* etiqueta(QWidget* padre, bool negrita) {
    auto* l = new QLabel(padre);
    QFont f = l->font();
    f.setBold(negrita);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse events pass through the label to the widget beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

SurfaceWidget* caja(QWidget* padre) {
    auto* c = new SurfaceWidget(padre);
    c->set_back_color(platform::rgb(255, 255, 255));
    c->surface().set_font_size(9);
    return c;
}

// The header's lines one under another.
QString lineas(std::string t) {
    // Carriage returns separate the header's lines, while the label breaks at line feeds: "A\rB"
    // shows A above B.
    for (char& c : t)
        if (c == '\r') c = '\n';
    return q(t);
}

// Both records are there: the two clients the user chose, never another chart under their names.
bool hay_registros(int r1, int r2) {
    // Record n is line n of the file, counted from 1. With clients 1 and 3 and a file of two
    // lines, the larger number 3 exceeds 2 and the result is false. An unreadable file counts as
    // missing records.
    if (r1 < 1 || r2 < 1) return false;
    try {
        const auto l = text::read_lines(platform::file_in_folder(platform::folders().ruta_temp, kArchivoDos));
        return int(l.size()) >= std::max(r1, r2);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

Frmclick::Frmclick() {
    set_fixed_frame(true);
    set_caption("Clicks Chart");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));

    Label2_ = etiqueta(this, true);
    Label1_0_ = etiqueta(this, true);
    Label3_ = etiqueta(this, true);
    Label1_2_ = etiqueta(this, true);
    picPos1_ = caja(this);
    picpos2_ = caja(this);
    laborbe_ = etiqueta(this, true);
    laborbe_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labelgood_ = etiqueta(this, false);
    labelgood_->setText(QStringLiteral(" "));

    auto& m = menus();
    // The entry numbers matter: tf2_Click stores the number plus one as the chart type, from which
    // casas_1() and casas_2() are decided.
    tf2_ = std::make_unique<platform::ui::MenuArray>([this](int i) { tf2_Click(i); });
    QMenu* tipo = m.add_menu("&Chart Type");
    tf2_->add(tipo, 0, "Radix Chart - Radix Chart");
    tf2_->add(tipo, 1, "Radix Chart - Nodal Chart");
    tf2_->add(tipo, 2, "Nodal Chart - Radix Chart");
    tf2_->add(tipo, 3, "Nodal Chart - Nodal Chart");
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(); });
    m.add_command("&Quit", [this] { ksalir_Click(); });
}

Frmclick::~Frmclick() {
    auto& c = drawing::contexto();
    // The shared context is cleared only while it still points to this window's surface, since
    // another window may have registered after it. The callbacks capture this window and must not
    // outlive it.
    if (c.superficie == &surface()) {
        c.superficie = nullptr;
        c.titulo_activo = nullptr;
        drawing::aspectos().rotulo_good_will = nullptr;
    }
}

double Frmclick::SW() { return surface().scale_width(); }
double Frmclick::SH() { return surface().scale_height(); }

// Takes over the shared drawing context. The entries this window does not use are set to null, so
// that nothing of the previously active window is drawn on or called.
void Frmclick::registra() {
    app::ui::registra_activa(this);
    auto& c = drawing::contexto();
    c.superficie = &surface();
    c.pic_pos = c.pic_cas = c.pic_datos = nullptr;
    c.muestra_caja = nullptr;
    c.coloca_rotulo_orbes = nullptr;
    c.rotulo_orbe = nullptr;
    c.titulo_activo = [this] { return caption(); };
    drawing::aspectos().rotulo_good_will = [this](const std::string& t) { labelgood_->setText(q(t)); };
}

void Frmclick::Form_Activate() {
    auto& a = settings::ajustes();
    auto& c = drawing::carta();
    auto& app = app::app();
    const double ancho = a.ancho_pantalla, alto = app.alto_ventana;
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // Pending layout requests are delivered now, so that the canvas is sized and the scales are
    // measured after them and not before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    registra();
    auto& ctx = drawing::contexto();
    // The scales are relative to a 640 by 480 layout: a surface of 1280 by 960 gives 2 and 2.
    ctx.escala_x = SW() / 640;
    ctx.escala_y = SH() / 480;
    // Always the eleven points the transforms fill, whatever the last window left.
    drawing::aspectos().num_puntos = kPuntos;
    ctx.presentacion_multiple = "N";
    drawing::aspectos().modo_huber = "S";
    // Zero means no type has been chosen yet; the first opening shows both clients as house
    // charts.
    if (tipo_cartas_ == 0) tipo_cartas_ = 1;
    set_pointer(Pointer::Hourglass);

    laborbe_->setText(q("Orbs = " + text::to_upper(a.archivo_orbes)));
    laborbe_->setGeometry(int(0.85 * SW()), 2, int(0.14 * SW()), laborbe_->sizeHint().height());
    const double tpp = platform::ui::screen_twips_per_pixel();
    // At 15 twips per pixel, 2783 gives 185 pixels, the fraction being cut.
    labelgood_->setGeometry(int(2783 / tpp), 0, int(0.2 * SW()), labelgood_->sizeHint().height());
    coloca_controles();

    const int r1 = int(text::val(app.cliente_1)), r2 = int(text::val(app.cliente_2));
    cargada_ = false;
    // Without both records everything of an earlier pair is cleared, boxes and headers included.
    // The caption is reset first because the message uses it as its title, and the pointer is
    // restored before the dialog waits for the user.
    if (!hay_registros(r1, r2)) {
        surface().clear();
        picPos1_->surface().clear();
        picpos2_->surface().clear();
        for (QLabel* l : {Label2_, Label3_, Label1_0_, Label1_2_}) l->clear();
        set_caption("Clicks Chart");
        set_pointer(Pointer::Default);
        platform::dialogs().message(aviso_un_cliente, platform::Buttons::Ok, platform::Icon::Exclamation,
                                    caption());
        return;
    }

    const bool superpuesta = app.superpuesta == "S";
    try {
        if (drawing::carga_datos_carta(kArchivoDos, r1) != drawing::ResultadoCarga::cargada) throw std::exception();
        if (casas_1()) carta_casas_1();
        else carta_nodal_1();
        Label2_->setText(q(casas_1() ? "Radix House" : "Nodal House"));
        // Index 0 is unused; the marks run from 1 to 60.
        for (int i = 1; i <= 60; ++i) marcas_1_[i] = a.codigos_cuerpos[i][2];
        rotulo_cli_1_ = "(I)-" + c.encabezado_carta;
        // A copy, since c refers to the shared chart, which holds the other client's name by the
        // time the caption is built.
        const std::string nombre_1 = c.nombre_carta;
        Label1_0_->setText(lineas(rotulo_cli_1_));

        if (drawing::carga_datos_carta(kArchivoDos, r2) != drawing::ResultadoCarga::cargada) throw std::exception();
        if (casas_2()) carta_casas_2();
        else carta_nodal_2();
        Label3_->setText(q(casas_2() ? "Radix House" : "Nodal House"));
        for (int i = 1; i <= 60; ++i) marcas_2_[i] = a.codigos_cuerpos[i][2];
        rotulo_cli_2_ = "(O)-" + c.encabezado_carta;
        Label1_2_->setText(lineas(rotulo_cli_2_));
        set_caption(titulo_clicks(superpuesta, nombre_1, c.nombre_carta));
        // Set last, so that an exception at any earlier step leaves it false.
        cargada_ = true;
    } catch (const std::exception&) {
        // A record that cannot be read leaves the window empty rather than wrong.
    }
    if (cargada_) {
        posiciones_cli();
        graf_cli();
    } else {
        surface().clear();
    }
    set_pointer(Pointer::Default);
}

void Frmclick::coloca_controles() {
    const double w = SW(), h = SH();
    auto en = [](QWidget* c, double top, double left, double ancho, double alto) {
        c->setGeometry(int(std::lround(left)), int(std::lround(top)), int(std::lround(ancho)), int(std::lround(alto)));
        c->show();
        c->raise();
    };
    en(Label2_, 0.01 * h, 0.01 * w, 0.15 * w, 0.03 * h);
    en(Label1_0_, 0.05 * h, 0.01 * w, 0.25 * w, 0.1 * h);
    en(picPos1_, 0.15 * h, 0.01 * w, 0.2 * w, 0.33 * h);
    en(Label3_, 0.51 * h, 0.01 * w, 0.15 * w, 0.03 * h);
    en(Label1_2_, 0.55 * h, 0.01 * w, 0.25 * w, 0.1 * h);
    en(picpos2_, 0.65 * h, 0.01 * w, 0.2 * w, 0.33 * h);
    // Raised last, because each control placed above was itself raised and could cover these two
    // labels.
    laborbe_->raise();
    labelgood_->raise();
}

PersonaClicks Frmclick::persona(int n) const {
    const auto& c = drawing::carta();
    // Person I's positions are in pos_planetas and person O's in planetas_2, the same two arrays
    // the clicks are drawn from. Any n other than 1 gives person O.
    if (n == 1) return {rotulo_cli_1_, c.pos_planetas, marcas_1_, casas_1()};
    return {rotulo_cli_2_, c.planetas_2, marcas_2_, casas_2()};
}

void Frmclick::posiciones_cli() {
    // The vertical scale is the one activation stored in the shared context, so activation must
    // have run first.
    const double ey = drawing::contexto().escala_y;
    for (auto [box, n] : {std::pair{picPos1_, 1}, std::pair{picpos2_, 2}}) {
        box->surface().set_font_name(settings::ajustes().fuente_texto);
        box->surface().set_font_size(9);
        clicks::posiciones_cli(box->surface(), persona(n), kPuntos, ey);
        box->update();
    }
}

drawing::DatosRueda Frmclick::datos(const FilaClicks& fila) const {
    auto& c = drawing::carta();
    auto& t = transformas();
    const std::string& sp = app::app().superpuesta;
    drawing::DatosRueda d = drawing::datos_carta(kPuntos, settings::ajustes().tabla_cuerpos);
    d.inicio_signos = t.signos_en_casas_1;
    d.inicio_signos_2 = t.signos_en_casas_2;
    d.signos_estirados = casas_1();
    d.signos_estirados_2 = casas_2();
    d.varias_ruedas = false;
    d.aspectos_propios = sp == "S";
    // "S" draws each person's own aspects and "N" the clicks between them; another value draws
    // neither. The callback holds references to the shared chart and to fila, which must last
    // until the wheel is drawn.
    if (sp == "N") {
        d.contactos = [&c, &fila](platform::Surface& s, drawing::Destino, const drawing::GeometriaCarta& g) {
            aspectos_cli(s, g, c.pos_planetas, c.planetas_2, fila);
        };
    }
    return d;
}

void Frmclick::graf_cli() {
    // Leaves before the pointer changes, so there is no hourglass to undo.
    if (!cargada_) return;
    set_pointer(Pointer::Hourglass);
    auto& s = surface();
    s.set_draw_style(platform::DrawStyle::Solid);
    s.clear();
    drawing::firma_metodo();
    s.set_font_name(settings::ajustes().fuente_texto);
    s.set_font_size(8);
    s.set_font_bold(false);
    s.set_font_italic(false);
    const drawing::ParametrosRueda& fila = drawing::rueda_clicks_ventana;
    // The frame follows the chart's first cusp and the surface size. It is kept in marco_ because
    // printing puts it back afterwards.
    marco_ = drawing::geometria_rueda(fila, SW(), SH(), drawing::carta().cuspides[1]);
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, fila, datos(clicks_ventana));
    drawing::pie_pagina();
    set_pointer(Pointer::Default);
}

void Frmclick::pr_graf_cli() {
    platform::Surface& s = platform::superficie_impresion();
    const drawing::ParametrosRueda& fila = drawing::rueda_clicks_papel;
    // The page's frame stays local, so marco_ still describes the wheel on the window.
    const drawing::GeometriaCarta g =
        drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), drawing::carta().cuspides[1]);
    drawing::dibuja_rueda(s, drawing::destino_papel(), g, fila, datos(clicks_papel));
}

void Frmclick::pagina() {
    // The wheel comes first: the frame read next gives pr_texto its vertical scale.
    pr_graf_cli();
    const drawing::GeometriaCarta g = drawing::geometria_actual();
    platform::Surface& s = platform::superficie_impresion();
    pr_texto(s, persona(1), persona(2), app::app().superpuesta == "S", kPuntos, 25, g.escala_y);
    drawing::pie_pagina_pr();
}

void Frmclick::tf2_Click(int indice) {
    if (indice < 0 || indice > 3) return;
    // Entry 2 becomes type 3, a nodal chart inside and a house chart outside. Both records are
    // then loaded again, because the shared chart holds only the projected positions of the former
    // type.
    tipo_cartas_ = indice + 1;
    Form_Activate();
}

void Frmclick::ksalir_Click() { quit(); }

bool Frmclick::Form_Unload() {
    ksalir_Click();
    return true;
}

void Frmclick::ap37_Click(int) {
    if (!cargada_) {
        // The destination is recorded even when there is nothing to print and only the message
        // appears.
        platform::impresion().destino_impresion = "P";
        platform::dialogs().message(aviso_un_cliente, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
    // Puts the window's frame back as the current one, since the page was drawn with a frame of
    // its own.
    drawing::instala(marco_);
}

void Frmclick::vp36_Click(int) {
    if (!cargada_) {
        platform::impresion().destino_impresion = "S";
        platform::dialogs().message(aviso_un_cliente, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    // Set only once a chart is known to be loaded, and before the preview command runs.
    app::app().fecha_definida = "S";
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

Frmclick& frmclick() {
    // The pointer turns null if the window is destroyed, and the next call then creates a new one,
    // with the chart type back at its default.
    static QPointer<Frmclick> w;
    if (!w) w = new Frmclick();
    return *w;
}

void instala_ventana_clicks() {
    // The lambda delays creating the window until it is opened.
    app::ui::instala_ventana("Frmclick", [] { charts::ui::abre_ventana(frmclick()); });
}

} // namespace vt::clicks::ui

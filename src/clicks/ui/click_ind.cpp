/*
 * Shows one client's nodal chart inside the house chart on a single wheel, with the positions of
 * both beside it, on screen and on paper. Activation loads the record, transforms it twice, into
 * the slots of person 1 and person 2, and then draws the wheel and the two boxes; the menu
 * handlers only change the ego filter or start a print. The chart, the transforms and the drawing
 * context are shared state, so the window registers itself in the context before it draws and
 * unhooks itself when destroyed. Two variants of the same class serve as two separate windows.
 */
#include "clicks/ui/click_ind.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "clicks/pagina_clicks.hpp"
#include "clicks/rueda_individual.hpp"
#include "clicks/transformas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <cmath>
#include <exception>
#include <tuple>

namespace vt::clicks::ui {
namespace {

using platform::ui::Pointer;
using platform::ui::SurfaceWidget;

constexpr int kPuntos = 11;

QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

// Labels let mouse events through, so a click on one reaches the widget beneath it.
QLabel* etiqueta(QWidget* padre, bool negrita) {
    auto* l = new QLabel(padre);
    QFont f = l->font();
    f.setBold(negrita);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

SurfaceWidget* caja(QWidget* padre) {
    auto* c = new SurfaceWidget(padre);
    c->set_back_color(platform::rgb(255, 255, 255));
    c->surface().set_font_size(9);
    return c;
}

// Indexed by the entry of the Aspects menu, so the order here must match the order in which the
// constructor adds the entries.
constexpr FiltroEgo kFiltros[4] = {FiltroEgo::ninguno, FiltroEgo::S1, FiltroEgo::S2, FiltroEgo::S3};

} // namespace

const VarianteIndividual variante_click_ind{"Individual Clicks Chart", "All Planets", FiltroEgo::ninguno, false,
                                            false};
// Starts with S3, which is menu entry 3, and shows check marks; the variant above starts
// unfiltered, on entry 0, and shows none.
const VarianteIndividual variante_integra{"Integration Chart", "&All Planets", FiltroEgo::S3, true, true};

ClickInd::ClickInd(const VarianteIndividual& v) : v_(v), filtro_(v.filtro_inicial) {
    set_fixed_frame(true);
    set_caption(v_.caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));

    Label1_ = etiqueta(this, true);
    picPos1_ = caja(this);
    picpos2_ = caja(this);
    laborbe_ = etiqueta(this, true);
    laborbe_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labelgood_ = etiqueta(this, false);
    labelgood_->setText(QStringLiteral(" "));
    const double tpp = platform::ui::screen_twips_per_pixel();
    // The position is given in twips and cut to whole pixels: at 15 twips per pixel this is left
    // 253, top 5, width 142 and height 20.
    labelgood_->setGeometry(int(3795 / tpp), int(75 / tpp), int(2130 / tpp), int(300 / tpp));

    auto& m = menus();
    asp35_ = std::make_unique<platform::ui::MenuArray>([this](int i) { asp35_Click(i); });
    QMenu* aspectos = m.add_menu("&Aspects");
    asp35_->add(aspectos, 0, v_.todos);
    asp35_->add(aspectos, 1, "Ego Planets of Radix- All Planets of Nodal Chart");
    asp35_->add(aspectos, 2, "Only Ego Planets ");
    asp35_->add(aspectos, 3, "Only Ego Planets with Moon's Node");
    pon_marcas();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(); });
    m.add_command("&Quit", [this] { ksalir_Click(); });
}

// The context is cleared only while it still points at this window's surface. If another window
// has registered since, its hooks must stay; if not, the two callbacks would go on holding a dead
// this.
ClickInd::~ClickInd() {
    auto& c = drawing::contexto();
    if (c.superficie == &surface()) {
        c.superficie = nullptr;
        c.titulo_activo = nullptr;
        drawing::aspectos().rotulo_good_will = nullptr;
    }
}

double ClickInd::SW() { return surface().scale_width(); }
double ClickInd::SH() { return surface().scale_height(); }

void ClickInd::pon_marcas() {
    if (!v_.marcas) return;
    // Exactly one entry ends up checked, since the four filters differ: with S2 active, entry 2 is
    // set and the other three are cleared.
    for (int i = 0; i < 4; ++i) asp35_->set_checked(i, kFiltros[i] == filtro_);
}

// Takes over the shared drawing context. The boxes and orb label hooks are set to null because
// this window has none to offer, and whatever an earlier window put there must not be used while
// this one draws.
void ClickInd::registra() {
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

// The order matters: the size is settled first because all positions are fractions of it, the
// context is registered before anything draws, and both transforms run before the wheel and the
// boxes read their results.
void ClickInd::Form_Activate() {
    auto& a = settings::ajustes();
    auto& c = drawing::carta();
    const double ancho = a.ancho_pantalla, alto = app::app().alto_ventana;
    // Without a known screen width and window height the window keeps its present size.
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // Delivers pending layout requests at once, so that rect() below gives the final size and the
    // canvas and the fractions taken from it agree.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    drawing::contexto().presentacion_multiple = "N";
    drawing::aspectos().modo_huber = "S";
    drawing::aspectos().num_puntos = kPuntos;
    // Back from the preview the page just shown is the one to print.
    if (!conserva_filtro_) filtro_ = v_.filtro_inicial;
    // The flag is good for one activation; the next one falls back to the variant's initial filter
    // unless another preview sets it again.
    conserva_filtro_ = false;
    pon_marcas();
    registra();
    set_pointer(Pointer::Hourglass);
    laborbe_->setText(q("Orbs = " + text::to_upper(a.archivo_orbes)));
    // Right-aligned in a strip from 85% to 99% of the width, as tall as its text needs.
    laborbe_->setGeometry(int(0.85 * SW()), 2, int(0.14 * SW()), laborbe_->sizeHint().height());
    laborbe_->raise();
    labelgood_->raise();

    // Cleared before the attempt, so a load that throws ends like one that finds no chart: the
    // window is emptied below and the message shown.
    cargada_ = false;
    try {
        cargada_ = drawing::carga_datos_carta("datos.tmp", 1) == drawing::ResultadoCarga::cargada;
    } catch (const std::exception&) {
    }
    set_caption(std::string(v_.caption) + " for " + engine::sujeto().nombre_cli);
    acomoda_cli();
    if (!cargada_) {
        surface().clear();
        picPos1_->surface().clear();
        picpos2_->surface().clear();
        Label1_->clear();
        set_pointer(Pointer::Default);
        platform::dialogs().message(aviso_sin_carta, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    // The house chart goes to person 1 and the nodal chart to person 2; the boxes, the wheel and
    // the printed page all rely on this assignment.
    carta_casas_1();
    encabezado_cli_ = c.encabezado_carta;
    // Only the label gets line feeds in place of carriage returns; encabezado_cli_ keeps the text
    // as loaded for the boxes and the page.
    std::string t = encabezado_cli_;
    for (char& ch : t)
        if (ch == '\r') ch = '\n';
    Label1_->setText(q(t));
    carta_nodal_2();
    // Copies column 2 of the body table, entries 1 to 60; the boxes and the printed page read this
    // copy, not the table.
    for (int i = 1; i <= 60; ++i) marcas_[i] = a.codigos_cuerpos[i][2];
    graf_cli();
    posiciones_cli();
    set_pointer(Pointer::Default);
}

void ClickInd::acomoda_cli() {
    const double w = SW(), h = SH();
    // Takes top before left, the reverse of setGeometry. On a 640 by 480 surface picPos1_ lands at
    // left 6, top 72, with width 128 and height 158.
    auto en = [](QWidget* c, double top, double left, double ancho, double alto) {
        c->setGeometry(int(std::lround(left)), int(std::lround(top)), int(std::lround(ancho)), int(std::lround(alto)));
        c->show();
        c->raise();
    };
    en(Label1_, 0.01 * h, 0.01 * w, 0.25 * w, 0.101 * h);
    en(picPos1_, 0.15 * h, 0.01 * w, 0.2 * w, 0.33 * h);
    en(picpos2_, 0.65 * h, 0.01 * w, 0.2 * w, 0.33 * h);
}

void ClickInd::posiciones_cli() {
    const auto& c = drawing::carta();
    // Row scale relative to a height of 480: 1 at 480, 1.5 at 720.
    const double ey = SH() / 480;
    const PersonaClicks casas{encabezado_cli_, c.pos_planetas, marcas_, true};
    const PersonaClicks nodal{encabezado_cli_, c.planetas_2, marcas_, false};
    for (auto [box, p, titulo] : {std::tuple{picPos1_, &casas, " HOUSE"}, std::tuple{picpos2_, &nodal, " NODAL"}}) {
        box->surface().set_font_name(settings::ajustes().fuente_texto);
        clicks::posiciones_cli(box->surface(), *p, kPuntos, ey, titulo);
        box->update();
    }
}

drawing::DatosRueda ClickInd::datos(bool papel) const {
    auto& c = drawing::carta();
    auto& t = transformas();
    drawing::DatosRueda d = drawing::datos_carta(kPuntos, settings::ajustes().tabla_cuerpos);
    // The nodal chart inside, the house chart outside; both turn about cusp 1 at 0.
    d.cuspides = c.cuspides;
    d.cuspides_2 = c.cuspides;
    // The indexes cross over here: the inner ring takes the sign borders of person 2, the nodal
    // chart, and the outer ring those of person 1, the house chart. The stretched flags below
    // follow the same assignment.
    d.inicio_signos = t.signos_en_casas_2;
    d.inicio_signos_2 = t.signos_en_casas_1;
    d.signos_estirados = false;
    d.signos_estirados_2 = true;
    d.varias_ruedas = false;
    const FilaClicks& fila = v_.integracion ? (papel ? clicks_integracion_papel : clicks_integracion)
                                            : (papel ? clicks_individual_papel : clicks_individual);
    const FiltroEgo filtro = filtro_;
    // The filter is copied, so the contacts use the one in force when the data was built; the
    // chart and the row are held by reference and must still exist when the wheel is drawn.
    d.contactos = [&c, &fila, filtro](platform::Surface& s, drawing::Destino, const drawing::GeometriaCarta& g) {
        aspectos_cli(s, g, c.pos_planetas, c.planetas_2, fila, filtro);
    };
    return d;
}

// Does nothing without a chart, so picking a menu entry in an empty window is harmless. The frame
// it computes is kept in marco_, to be installed again after a page has been printed or previewed.
void ClickInd::graf_cli() {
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
    const drawing::ParametrosRueda& fila = rueda_individual(v_.integracion, false);
    marco_ = drawing::geometria_rueda(fila, SW(), SH(), drawing::carta().cuspides_2[1]);
    drawing::dibuja_rueda(s, drawing::Destino::ventana, marco_, fila, datos(false));
    drawing::pie_pagina();
    set_pointer(Pointer::Default);
}

// Works with a local frame for the paper's size and leaves marco_ alone. It passes cusp 1 of the
// house chart where the window passes that of the nodal one; both are 0 in wheel degrees.
void ClickInd::pagina() {
    platform::Surface& s = platform::superficie_impresion();
    const drawing::ParametrosRueda& fila = rueda_individual(v_.integracion, true);
    const drawing::GeometriaCarta g =
        drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), drawing::carta().cuspides[1]);
    drawing::dibuja_rueda(s, drawing::destino_papel(), g, fila, datos(true));
    const auto& c = drawing::carta();
    pr_texto_cli(s, v_.caption, encabezado_cli_, {encabezado_cli_, c.pos_planetas, marcas_, true},
                 {encabezado_cli_, c.planetas_2, marcas_, false}, kPuntos, g.unidad, g.escala_y);
    drawing::pie_pagina_pr();
}

// An index outside 0 to 3 is ignored, as it would read past kFiltros. Only the wheel is redrawn,
// because the position boxes do not depend on the filter.
void ClickInd::asp35_Click(int indice) {
    if (indice < 0 || indice > 3) return;
    filtro_ = kFiltros[indice];
    pon_marcas();
    graf_cli();
}

void ClickInd::ksalir_Click() { quit(); }

bool ClickInd::Form_Unload() {
    ksalir_Click();
    return true;
}

void ClickInd::ap37_Click(int) {
    // The print destination is set even when there is no chart and only the message appears.
    if (!cargada_) {
        platform::impresion().destino_impresion = "P";
        platform::dialogs().message(aviso_sin_carta, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
    // Puts the window's frame back in force after the page was laid out with the paper's.
    drawing::instala(marco_);
}

void ClickInd::vp36_Click(int) {
    if (!cargada_) {
        platform::impresion().destino_impresion = "S";
        platform::dialogs().message(aviso_sin_carta, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    app::app().fecha_definida = "S";
    // Set before the preview opens, so that the activation following it keeps the filter of the
    // page just shown.
    conserva_filtro_ = true;
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

ClickInd& click_ind() {
    static QPointer<ClickInd> w;
    // A QPointer turns null when its window is destroyed, so the next call builds a new one, which
    // starts with the variant's initial filter.
    if (!w) w = new ClickInd(variante_click_ind);
    return *w;
}

ClickInd& integra() {
    static QPointer<ClickInd> w;
    if (!w) w = new ClickInd(variante_integra);
    return *w;
}

void instala_ventanas_individuales() {
    // The window is built when it is first opened, not on registration.
    app::ui::instala_ventana("Click_ind", [] { charts::ui::abre_ventana(click_ind()); });
    app::ui::instala_ventana("integra", [] { charts::ui::abre_ventana(integra()); });
}

} // namespace vt::clicks::ui

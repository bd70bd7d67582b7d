/*
 * Shows the aspects of one chart, or the contacts between two, as a grid of cells on a canvas
 * larger than the frame that clips it. A shared base builds the frame, the scroll bars and the
 * menu, sizes the canvas and sends printing and preview to the page routine of the window in
 * question. An activation sizes the window first, takes the chart in force if no opener handed one
 * over, then prepares the canvas, fills the labels and draws. Screen and page both read that kept
 * chart, and a later resize repeats only the placing and the drawing.
 */
#include "charts/ui/rejilla.hpp"

#include "engine/casas.hpp"
#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/estado.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/text.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

namespace vt::charts::ui {
namespace {

// Carriage returns become line feeds because a QLabel breaks its text at line feeds.
QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252).replace(QChar('\r'), QChar('\n')); }

// Without the autofill flag a plain child widget would let its parent's background show through
// instead of painting the white set here.
void blanco(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

} // namespace

VentanaRejilla::VentanaRejilla(const std::string& caption) {
    set_fixed_frame(true);
    set_caption(caption);
    blanco(this);
    surface().set_back_color(platform::rgb(255, 255, 255));
    Pic_ex1_ = new QFrame(this);
    blanco(Pic_ex1_);
    // A child of the frame, so the frame clips it: scrolling is nothing more than moving this
    // widget to negative coordinates.
    Pic_in2_ = new platform::ui::SurfaceWidget(Pic_ex1_);
    Pic_in2_->set_back_color(platform::rgb(255, 255, 255));
    Pic_in2_->surface().set_font_name("Arial");
    Pic_in2_->surface().set_font_size(8.25);
    HScroll1_ = new QScrollBar(Qt::Horizontal, this);
    VScroll1_ = new QScrollBar(Qt::Vertical, this);
    // The page step given here lasts until prepara_lienzo makes it a quarter of the range. The
    // bars stay hidden until that method has counted the active points.
    for (QScrollBar* b : {HScroll1_, VScroll1_}) {
        b->setSingleStep(10);
        b->setPageStep(50);
        b->hide();
    }
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this] { desplazamiento_horizontal_Change(); });
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this] { desplazamiento_vertical_Change(); });
    auto& m = menus();
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(0); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(0); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// Each activation registers this surface as a drawing destination, so it is withdrawn here, while
// the surface still exists.
VentanaRejilla::~VentanaRejilla() { app::ui::suelta_destino(surface()); }

QLabel* VentanaRejilla::rotulo(QWidget* padre, bool borde) {
    auto* l = new QLabel(QStringLiteral(" "), padre);
    QFont f(QStringLiteral("MS Sans Serif"), 8);
    f.setBold(true);
    l->setFont(f);
    blanco(l);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (borde) l->setFrameShape(QFrame::Box);
    return l;
}

// Takes fractions of the canvas, not pixels, and cuts the results to whole pixels. On a canvas of
// 1024 by 768, the values 0.01, 0.01, 0.2, 0.03 give x 10, y 7, width 204 and height 23. The
// canvas must already have its final size.
void VentanaRejilla::coloca(QWidget* w, double left, double top, double width, double height) {
    const double W = canvas()->width(), H = canvas()->height();
    w->setGeometry(int(left * W), int(top * H), int(width * W), int(height * H));
}

void VentanaRejilla::registra() {
    app::ui::registra_destino(this, surface());
}

// Needs the frame in place first, because the canvas is the frame's size plus a fixed extra. At 15
// twips per pixel the extra is 1333 by 1000 pixels, so a frame of 800 by 450 gets a canvas of 2133
// by 1450.
void VentanaRejilla::prepara_lienzo(int activos) {
    const double tpp = platform::ui::screen_twips_per_pixel();
    const int w = Pic_ex1_->width(), h = Pic_ex1_->height();
    Pic_in2_->setGeometry(0, 0, w + int(20000 / tpp), h + int(15000 / tpp));
    HScroll1_->setMaximum(Pic_in2_->width());
    VScroll1_->setMaximum(Pic_in2_->height());
    HScroll1_->setPageStep(HScroll1_->maximum() / 4);
    VScroll1_->setPageStep(VScroll1_->maximum() / 4);
    // Thirteen active points still go without bars; the fourteenth brings both of them and the box
    // around the frame.
    const bool barras = activos > 13;
    Pic_ex1_->setFrameShape(barras ? QFrame::Box : QFrame::NoFrame);
    HScroll1_->setVisible(barras);
    VScroll1_->setVisible(barras);
    // Hidden bars give the user no way to scroll back, so an offset left over from a larger grid
    // is cleared.
    if (!barras) {
        HScroll1_->setValue(0);
        VScroll1_->setValue(0);
    }
    // setValue signals only when the value changes, and setGeometry above has just put the canvas
    // back at (0, 0). These direct calls bring it in line with the bars again when they keep an
    // offset.
    desplazamiento_horizontal_Change();
    desplazamiento_vertical_Change();
}

// Each handler changes one coordinate and passes the other on as it is, so the two bars do not
// disturb each other.
void VentanaRejilla::desplazamiento_horizontal_Change() { Pic_in2_->move(-HScroll1_->value(), Pic_in2_->y()); }
void VentanaRejilla::desplazamiento_vertical_Change() { Pic_in2_->move(Pic_in2_->x(), -VScroll1_->value()); }

// The index is ignored, as there is one page layout. The pen is widened to 2 for the printed page
// and put back to 1 afterwards; the preview draws with the pen it is given.
void VentanaRejilla::print_Click(int) {
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) {
        s.set_draw_width(2);
        pagina(s, d);
        s.set_draw_width(1);
    });
}

void VentanaRejilla::preview_Click(int) {
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

// --- frmAspecto -----------------------------------------------------------------

frmAspecto::frmAspecto() : VentanaRejilla("Aspects Grid") {
    // Design places in twips: at 15 twips per pixel laborbe_ starts at x 552, y 8. Its y and size
    // stay as set here, while coloca_rotulos may shift its x and coloca_marco moves the bars.
    const double tpp = platform::ui::screen_twips_per_pixel();
    laborbe_ = rotulo(this, false);
    laborbe_->setGeometry(int(8280 / tpp), int(120 / tpp), int(2052 / tpp), int(252 / tpp));
    Label2_ = rotulo(this, false);
    Label10_ = rotulo(this, false);
    HScroll1_->setGeometry(int(165 / tpp), int(6840 / tpp), int(11400 / tpp), int(240 / tpp));
    VScroll1_->setGeometry(int(11610 / tpp), int(765 / tpp), int(255 / tpp), int(6075 / tpp));
}

// Setting recibida_ stops Form_Activate from taking the chart in force. A further call replaces
// the kept chart, which is how a new opening changes what the grid shows.
void frmAspecto::recibe_carta(const drawing::EstadoCarta& c) {
    carta_ = c;
    recibida_ = true;
    // A chart window's drawing searched its points; a chart never drawn, the mode's.
    if (carta_.num_puntos <= 0) carta_.num_puntos = drawing::puntos_del_modo(carta_.modo_huber);
}

// Only the count comes from the kept chart. The table of bodies is read at each call, whereas
// activos_ holds the number found at the last activation.
PuntosRejilla frmAspecto::puntos() const { return puntos_rejilla(carta_.num_puntos, settings::ajustes_orbes().tabla_cuerpos); }

VistaRejilla frmAspecto::vista() const {
    VistaRejilla v = vista_rejilla(carta_);
    v.huber = carta_.modo_huber;
    return v;
}

// The order matters: window size, canvas, frame, chart, scroll range, labels, cells. Each step
// measures or reads what the one before it has set.
void frmAspecto::Form_Activate() {
    auto& a = settings::ajustes_orbes();
    auto& perfil = settings::ajustes_perfil();
    const double alto = app::app().window_height;
    if (perfil.screen_width > 0 && alto > 0) place_twips(0, 0, perfil.screen_width, alto);
    // Delivers the pending layout requests now; otherwise the fractions used below could be taken
    // from the size before the move.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    coloca_marco(0.01, 0.1, 0.9, 0.65);
    // Shown without an opening: the chart on display, once.
    if (!recibida_) {
        // The aspect list is added to the copy before it is handed over. recibe_carta then sets
        // the flag, so later activations keep this chart even if another is on display by then.
        drawing::EstadoCarta c = drawing::carta_en_vigor();
        drawing::toma_aspectos_dibujados(c);
        recibe_carta(c);
    }
    // The chart's own name comes first; a chart kept without one is captioned with the engine's
    // current subject.
    const std::string& cliente = carta_.nombre_cliente.empty() ? engine::sujeto().nombre_cli : carta_.nombre_cliente;
    set_caption("Aspect Grid for " + carta_.tipo.texto + " Chart of " + cliente);
    auto& asp = drawing::aspectos();
    activos_ = puntos().n();
    prepara_lienzo(activos_);
    surface().clear();
    Pic_in2_->surface().clear();
    registra();
    Label10_->setText(q(carta_.encabezado_carta));
    Label2_->setText(q(carta_.tipo.texto + " / " + carta_.texto_zodiaco));
    laborbe_->setText(q("Orbs = " + text::to_upper(a.archivo_orbes)));
    // The count in the shared aspect state may come from another window, so it is set to this
    // chart's before drawing.
    asp.num_puntos = carta_.num_puntos;
    coloca_rotulos();
    dibuja_rejilla();
    // Comes last, so that the state kept for redrawing behind another window is the one this
    // activation ended with.
    propio_.guarda();
}

void VentanaRejilla::coloca_marco(double left, double top, double width, double height) {
    coloca(Pic_ex1_, left, top, width, height);
    // The scroll bars border the frame wherever the window puts it: at their
    // design places a larger frame would show its cells beyond them.
    const QRect f = Pic_ex1_->geometry();
    // QRect::bottom() and right() name the last pixel inside, hence the added 1. A frame with top
    // 100 and height 500 has bottom 599, and the bar starts at 600.
    HScroll1_->setGeometry(f.left(), f.bottom() + 1, f.width(), HScroll1_->sizeHint().height());
    VScroll1_->setGeometry(f.right() + 1, f.top(), VScroll1_->sizeHint().width(), f.height());
}

// The label texts must be set before this call, since both the fitting and the header's measured
// width depend on them.
void frmAspecto::coloca_rotulos() {
    coloca(Label2_, 0.01, 0.01, 0.2, 0.03);
    coloca(Label10_, 0.2, 0.001, 0.3, 0.101);
    // The kind and the header break at blanks within their boxes (a long
    // technique's kind, a long name), cut with "…" where the frame below
    // leaves no room.
    platform::ui::fit_header(Label2_);
    platform::ui::fit_header(Label10_);
    // The orb caption keeps its design place unless the header's centred
    // lines reach it on a wide window: then it stands just right of them.
    const QRect cabecera = Label10_->fontMetrics().boundingRect(Label10_->contentsRect(),
                                                               static_cast<int>(Label10_->alignment()),
                                                               Label10_->text()).translated(Label10_->pos());
    const int x_diseno = static_cast<int>(8280 / platform::ui::screen_twips_per_pixel());
    // With a design place of 552, header lines ending at 500 leave the caption at 552, while lines
    // ending at 600 push it to 606.
    const int x = cabecera.right() + 6 > x_diseno ? cabecera.right() + 6 : x_diseno;
    laborbe_->move(x, laborbe_->y());
    // Moved over the header's box, it must not stand behind it.
    laborbe_->raise();
}

// The cells go to the canvas inside the frame. The window's own surface is passed along too and
// takes the footer, so its font is set first. The count returned is what recuento() hands out.
void frmAspecto::dibuja_rejilla() {
    surface().set_font_name(settings::ajustes_fuentes().fuente_texto);
    recuento_ = cuadro_asp(Pic_in2_->surface(), &surface(), canvas()->width(), canvas()->height(), puntos(),
                           carta_.aspectos_dibujados, vista());
    drawing::pie_pagina(surface());
}

// Repeats the part of an activation that depends on size. The label texts, the chart and activos_
// stay as the last activation left them.
void frmAspecto::dibuja_para_tamano() {
    coloca_marco(0.01, 0.1, 0.9, 0.65);
    prepara_lienzo(activos_);
    surface().clear();
    Pic_in2_->surface().clear();
    coloca_rotulos();
    dibuja_rejilla();
}

void VentanaRejilla::frame_resized() {
    propio_.dibuja_detras(*this, [this] { dibuja_para_tamano(); });
}

void frmAspecto::pagina(platform::Surface& s, drawing::Destino d) {
    // What the screen shows: the working file may hold another window's aspects by now.
    pr_cuadro_asp(s, d, puntos(), carta_.aspectos_dibujados, vista(), carta_.encabezado_carta);
    // The footer prints the window caption, so the page names the same chart and client as the
    // title bar.
    drawing::pie_pagina_pr_informe(s, caption());
}

// --- frmAspecto2 ----------------------------------------------------------------

frmAspecto2::frmAspecto2() : VentanaRejilla("Comparative Aspects Grid ") {
    // These design places hold until the first activation, when coloca_marco_comparado places the
    // frame and both bars by the window's size.
    const double tpp = platform::ui::screen_twips_per_pixel();
    Pic_ex1_->setGeometry(int(150 / tpp), int(900 / tpp), int(11400 / tpp), int(6675 / tpp));
    HScroll1_->setGeometry(int(150 / tpp), int(7590 / tpp), int(11400 / tpp), int(240 / tpp));
    VScroll1_->setGeometry(int(11550 / tpp), int(900 / tpp), int(255 / tpp), int(6675 / tpp));
    Label1_ = rotulo(this, false);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->hide();
    Label10_ = rotulo(this, false);
    Label10_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2_ = rotulo(this, true);
    Label3_ = rotulo(this, true);
}

// Label3_ shows exactly when the other two do not. The choice also reaches paper, because pagina
// prints the second caption only while Label1_ is switched on.
void frmAspecto2::muestra_rotulos(bool segunda_carta) {
    Label1_->setVisible(segunda_carta);
    Label2_->setVisible(segunda_carta);
    Label3_->setVisible(!segunda_carta);
}

void frmAspecto2::recibe_carta(const drawing::EstadoCarta& c) {
    carta_ = c;
    recibida_ = true;
}

PuntosRejilla frmAspecto2::puntos() const {
    return puntos_rejilla(carta_.num_puntos, settings::ajustes_orbes().tabla_cuerpos);
}

// Keeps the order of the single chart's grid, but leaves the window caption alone. All four labels
// get their text whatever is visible, since muestra_rotulos decides separately which are seen.
void frmAspecto2::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    const double alto = app::app().window_height;
    if (a.screen_width > 0 && alto > 0) place_twips(0, 0, a.screen_width, alto);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    coloca_marco_comparado();
    // Shown without an opening: the chart on display, the contacts in the
    // working folder and the captions in force, once.
    if (!recibida_) {
        drawing::EstadoCarta c = drawing::carta_en_vigor();
        drawing::toma_contactos_dibujados(c);
        c.rotulo_carta_1 = ventanas_carta().rotulo_carta_1;
        c.rotulo_carta_2 = ventanas_carta().rotulo_carta_2;
        recibe_carta(c);
    }
    activos_ = puntos().n();
    prepara_lienzo(activos_);
    Pic_in2_->surface().clear();
    surface().clear();
    registra();
    Label10_->setText(q(carta_.rotulo_carta_1));
    Label1_->setText(q(carta_.rotulo_carta_2));
    Label3_->setText(q(engine::nombre_sistema_casas(carta_.sistema_casas)));
    Label2_->setText(q(carta_.tipo.texto + " / " + carta_.texto_zodiaco));
    coloca_rotulos();
    dibuja_rejilla();
    propio_.guarda();
}

void frmAspecto2::coloca_marco_comparado() {
    // The frame follows the window, below the captions, so that a grid of 13
    // bodies fits it on any screen.
    coloca_marco(0.01, 0.11, 0.95, 0.8);
}

// The first chart's caption stands in the middle and the second's at the left edge. These two can
// run over several lines, so they alone are fitted to their boxes.
void frmAspecto2::coloca_rotulos() {
    coloca(Label1_, 0.01, 0.005, 0.35, 0.101);
    coloca(Label2_, 0.65, 0.005, 0.35, 0.03);
    coloca(Label3_, 0.74, 0.04, 0.25, 0.03);
    coloca(Label10_, 0.375, 0.005, 0.253, 0.101);
    for (QLabel* l : {Label1_, Label10_}) platform::ui::fit_header(l);
}

void frmAspecto2::dibuja_rejilla() {
    cuadro_comp(Pic_in2_->surface(), canvas()->width(), canvas()->height(), puntos(), carta_.contactos_dibujados,
                vista_rejilla(carta_));
    drawing::pie_pagina(surface());
}

void frmAspecto2::dibuja_para_tamano() {
    coloca_marco_comparado();
    prepara_lienzo(activos_);
    Pic_in2_->surface().clear();
    surface().clear();
    coloca_rotulos();
    dibuja_rejilla();
}


// isVisibleTo(this) asks whether the label would show if this window did, so the answer holds even
// while the window itself is hidden.
void frmAspecto2::pagina(platform::Surface& s, drawing::Destino d) {
    // The contacts and captions the screen shows: a comparison drawn since
    // rewrites their file and the captions in force. The second block only
    // while the second chart's caption is shown: the radix-draconic
    // comparison never sets it.
    pr_cuadro_comp(s, d, puntos(), carta_.contactos_dibujados, vista_rejilla(carta_), carta_.rotulo_carta_1,
                   Label1_->isVisibleTo(this) ? carta_.rotulo_carta_2 : std::string());
    drawing::pie_pagina_pr(s, caption());
}

// The QPointer turns null by itself when Qt destroys the window, so the static never keeps a
// dangling pointer to a closed one.
frmAspecto& frm_aspecto() {
    static QPointer<frmAspecto> w;
    return platform::ui::load_window(w);
}

frmAspecto2& frm_aspecto2() {
    static QPointer<frmAspecto2> w;
    return platform::ui::load_window(w);
}

} // namespace vt::charts::ui

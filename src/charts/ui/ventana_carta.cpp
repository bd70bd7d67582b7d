/*
 * Carries a chart window from construction through activation, drawing and printing, and leaves
 * the chart's specifics to routines its derived windows supply. Form_Activate is the backbone: it
 * places the window, publishes the kind shown, points the drawing record at this window's
 * surfaces, loads, draws and finally keeps the result. The chart is held in carta_ and copied to
 * the shared drawing state, from which sub-windows take it. A resize behind another window
 * registers the surfaces again and redraws without loading.
 */
#include "charts/ui/ventana_carta.hpp"

#include "app/estado.hpp"
#include "app/registro.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/rueda_radix.hpp"
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/text.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt::charts::ui {
namespace {

using platform::ui::SurfaceWidget;

// Line ends pass through as they come; cabecera turns its carriage returns into line feeds before
// calling this.
QString q_carta(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

void blanco_carta(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

SurfaceWidget* caja(QWidget* padre) {
    auto* c = new SurfaceWidget(padre);
    c->set_back_color(platform::rgb(255, 255, 255));
    c->surface().set_font_name("Times New Roman");
    c->surface().set_font_size(8.25);
    return c;
}

} // namespace

// dibujo_ is a reference into the object that dibujo_propio_ owns, so the owner has to be
// initialised first.
VentanaCarta::VentanaCarta(const std::string& caption_diseno)
    : dibujo_propio_(std::make_unique<drawing::Dibujo>()), dibujo_(*dibujo_propio_) {
    set_fixed_frame(true);
    set_caption(caption_diseno);
    blanco_carta(this);
    surface().set_back_color(platform::rgb(255, 255, 255));

    Frame1_ = new QScrollArea(this);
    Frame1_->setFrameShape(QFrame::Box);
    // The scroll area must not size its content by itself: ajusta_contenido works out that size
    // from the boxes.
    Frame1_->setWidgetResizable(false);
    blanco_carta(Frame1_);
    blanco_carta(Frame1_->viewport());
    // Created without a parent because setWidget below hands its ownership to the scroll area.
    contenido_ = new QWidget;
    blanco_carta(contenido_);
    Frame1_->setWidget(contenido_);
    auto* titulo = new QLabel(QStringLiteral("Data"), contenido_);
    titulo->move(6, 0);
    picPos_ = caja(contenido_);
    piccas_ = caja(contenido_);
    Picture1_ = caja(contenido_);
    // Watched so that the content is measured again when a box is moved, resized, shown or hidden,
    // or when the viewport changes its size.
    for (QWidget* w : {static_cast<QWidget*>(picPos_), static_cast<QWidget*>(piccas_),
                       static_cast<QWidget*>(Picture1_), Frame1_->viewport()})
        w->installEventFilter(this);
    // Beside the frame's title, where no box of the panel lies.
    aviso_casas_ = new QLabel(QStringLiteral("Cusps not defined at this latitude: limits shown"), contenido_);
    aviso_casas_->setToolTip(q_carta(engine::aviso_cuspides_limite));
    QFont chica = aviso_casas_->font();
    chica.setPointSizeF(7.5);
    aviso_casas_->setFont(chica);
    QPalette rojo = aviso_casas_->palette();
    rojo.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
    aviso_casas_->setPalette(rojo);
    aviso_casas_->hide();

    laborbe_ = new QLabel(this);
    QFont negrita = laborbe_->font();
    negrita.setBold(true);
    laborbe_->setFont(negrita);
    laborbe_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labelgood_ = new QLabel(QStringLiteral(" "), this);
    Label10_ = new QLabel(this);
    Label10_->setFont(negrita);
    Label10_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label10_->hide();
    // These labels lie over the drawing, so mouse events have to pass through them to the window
    // beneath.
    for (QWidget* w : {static_cast<QWidget*>(laborbe_), static_cast<QWidget*>(labelgood_),
                       static_cast<QWidget*>(Label10_)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The hook set in registra captures this window and must not outlive it. It is cleared only when
// suelta_destino returns true, since another window may have put its own hook there meanwhile.
VentanaCarta::~VentanaCarta() {
    // A window unloaded by its close box leaves no label hook behind it.
    if (app::ui::suelta_destino(surface())) drawing::aspectos().rotulo_good_will = nullptr;
}

// The events are only observed: each one still goes on to the base class, whose answer is
// returned.
bool VentanaCarta::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: ajusta_contenido(); break;
    default: break;
    }
    return platform::ui::SurfaceWindow::eventFilter(o, e);
}

// Makes the content as large as its boxes need, and at least as large as the visible area. Scroll
// bars therefore appear only when the boxes really exceed the panel.
void VentanaCarta::ajusta_contenido() {
    int ancho = 0, alto = 0;
    for (QWidget* w : {static_cast<QWidget*>(picPos_), static_cast<QWidget*>(piccas_),
                       static_cast<QWidget*>(Picture1_)}) {
        // isHidden() is true only for a box hidden on purpose, unlike !isVisible(), which would
        // also skip the boxes of a window not yet shown.
        if (w->isHidden() || w->parentWidget() != contenido_) continue;  // moved out of the panel
        // right() is the last pixel inside the box, so adding 3 leaves a margin of two: a box at x
        // 10 with width 190 has right() 199 and asks for 202.
        ancho = std::max(ancho, w->geometry().right() + 3);
        alto = std::max(alto, w->geometry().bottom() + 3);
    }
    // This is the viewport's size as it would be without scroll bars, so the result does not
    // depend on whether bars are showing now.
    QSize vista = Frame1_->maximumViewportSize();
    // Taller than the panel, the content shares its width with the vertical
    // bar: stretched to the bar-less width it would bring a horizontal one.
    if (alto > vista.height()) vista.rwidth() -= Frame1_->verticalScrollBar()->sizeHint().width();
    const QSize nuevo(std::max(ancho, vista.width()), std::max(alto, vista.height()));
    // Resizing can bring or remove a bar, which resizes the viewport and leads back here through
    // the event filter. Skipping an equal size ends that loop.
    if (contenido_->size() != nuevo) contenido_->resize(nuevo);
}

// Stacks the data boxes so that none covers another and each has room for its rows, then fits the
// panel around them. Rows for the positions are counted among the bodies switched on, looking at
// 11 in Huber mode and otherwise at n_cuerpos, up to 60.
void VentanaCarta::apila_datos() {
    const auto& a = settings::ajustes_orbes();
    const int puntos = drawing::aspectos().modo_huber ? 11 : std::min(a.n_cuerpos, 60);
    int filas_pos = 0;
    for (int i = 1; i <= puntos; ++i)
        if (a.tabla_cuerpos[i][0] == 1) ++filas_pos;
    // Rows stand escala_y * 10 apart below a first row at escala_y * 8 (the
    // positions) or * 5 (the others), plus one line of their font.
    const double ey = marco_.escala_y > 0 ? marco_.escala_y : SH() / 480;
    const int linea = picPos_->fontMetrics().height() + 4;
    // With a scale of 1.2 and ten positions, 1.2 * (8 + 100) is 129.6, rounded up to 130, plus one
    // line of text.
    auto alto_para = [&](int filas, double primera) { return int(std::ceil(ey * (primera + 10 * filas))) + linea; };
    // The order of this list is the stacking order from top to bottom.
    const struct { SurfaceWidget* caja; int alto; } cajas[] = {
        {picPos_, alto_para(filas_pos, 8)}, {piccas_, alto_para(12, 5)}, {Picture1_, alto_para(12, 5)}};
    int bajo = 0, derecha = 0;
    for (const auto& c : cajas) {
        // The zones box of the Huber mode, or a box a window moved out of the panel.
        if ((c.caja == Picture1_ && c.caja->isHidden()) || c.caja->parentWidget() != contenido_) continue;
        QRect r = c.caja->geometry();
        // Boxes are only pushed down or made taller, never the reverse. If the box above ends with
        // bajo at 150, one at 120 moves to 150 and one at 200 stays.
        if (r.top() < bajo) r.moveTop(bajo);
        if (r.height() < c.alto) r.setHeight(c.alto);
        if (r != c.caja->geometry()) c.caja->setGeometry(r);
        // bottom() is the last pixel inside, so adding 2 leaves one free pixel before the next
        // box.
        bajo = r.bottom() + 2;
        derecha = std::max(derecha, r.right() + 3);
    }
    // The panel takes the height its boxes need as far as the window reaches
    // below it, and scrolls only past that; with a vertical bar it widens by
    // the bar so the rows need no horizontal one.
    const int borde = 2 * Frame1_->frameWidth();
    // At least 60 pixels remain for the panel even when it starts near the window's lower edge.
    const int cabe = std::max(60, int(SH()) - Frame1_->y() - 2);
    const int alto = std::min(bajo + 1 + borde, cabe);
    const int barra = bajo + 1 + borde > cabe ? Frame1_->verticalScrollBar()->sizeHint().width() : 0;
    // The width only grows, so a panel placed wider than its boxes keeps its size.
    const int ancho = std::max(Frame1_->width(), derecha + borde + barra);
    if (Frame1_->height() != alto || Frame1_->width() != ancho) Frame1_->resize(ancho, alto);
    // Called directly because the filter may have seen nothing: sizes may be unchanged, and Qt
    // holds back move and resize events for hidden widgets.
    ajusta_contenido();
}

// Subject texts, redrawing and header go through this accessor, whereas loading, publishing and
// keeping state work on carta_ itself.
drawing::EstadoCarta& VentanaCarta::carta_dibujada() { return carta_; }

// The kind is written both to the kept chart and to the shared state. carga_carta later relies on
// the kept one when there is no record to load.
void VentanaCarta::pon_tipo_mostrado() {
    const drawing::CartaEnPantalla t = tipo_mostrado();
    carta_.tipo = t;
    drawing::publica_tipo_carta(t);
}

void VentanaCarta::publica_carta() {
    drawing::carta() = carta_;
}

void VentanaCarta::guarda_estado() {
    // Right after the window's own drawing: the aspects it found are its own.
    drawing::toma_aspectos_dibujados(carta_);
    // Published after the aspects are taken, so the shared copy carries the list this window has
    // just drawn.
    publica_carta();
    // cabecera needs this value when the window is redrawn behind another, as the engine may have
    // computed a different chart by then.
    oblicuidad_ = engine::motor().oblicuidad;
    propio_.guarda();
}

// Called on activation and after a load, but not by frame_resized, which therefore leaves the
// texts taken earlier in place.
void VentanaCarta::toma_sujeto() {
    drawing::EstadoCarta& c = carta_dibujada();
    const auto& s = engine::sujeto();
    c.fecha_anios = s.fecha_cli;
    c.pregunta_horaria = s.nombre_evento;
    c.nombre_cliente = s.nombre_cli;
}

void VentanaCarta::Form_Activate() {
    antes_de_colocar();
    coloca_ventana();
    opciones_activacion();
    pon_tipo_mostrado();
    registra();
    set_caption(titulo_activo());
    set_pointer(platform::ui::Pointer::Hourglass);
    // When loading fails the window is already placed, registered and captioned, but nothing is
    // drawn or kept. The pointer has to be restored on this exit as well.
    if (!carga_activacion()) {
        set_pointer(platform::ui::Pointer::Default);
        return;
    }
    // Loading may have replaced the whole chart, so the subject's texts are filled in after it and
    // before the drawing that reads them.
    toma_sujeto();
    dibuja_para_tamano();
    completa_dibujo();
    prepara_sub_ventanas();
    guarda_estado();
    set_pointer(platform::ui::Pointer::Default);
}

void VentanaCarta::coloca_ventana() {
    const double ancho = settings::ajustes_perfil().screen_width;
    const double alto = app::app().window_height;
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // The drawing area follows the new size before anything is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Without this the canvas could still have its former size when SW() and SH() are read.
    canvas()->setGeometry(rect());
}

// Has to run before any drawing, since it ties the drawing record to this window's surfaces and
// labels.
void VentanaCarta::registra() {
    app::ui::registra_destino(this, surface());
    auto& c = dibujo_;
    c.superficie = &surface();
    c.pic_pos = &picPos_->surface();
    c.pic_cas = &piccas_->surface();
    c.pic_datos = &Picture1_->surface();
    // The drawing code knows only surfaces, so the box to show is found by comparing addresses; a
    // surface that belongs to none of the three shows nothing.
    c.muestra_caja = [this](platform::Surface& s) {
        for (SurfaceWidget* w : {picPos_, piccas_, Picture1_})
            if (&w->surface() == &s) w->show();
    };
    c.coloca_rotulo_orbes = [this](double x) { laborbe_->move(int(x), laborbe_->y()); };
    c.rotulo_orbe = nullptr;
    c.titulo = [this] { return caption(); };
    // This hook sits in the shared aspect state, not in the window's own record, which is why the
    // destructor has to deal with it.
    drawing::aspectos().rotulo_good_will = [this](const std::string& t) { labelgood_->setText(q_carta(t)); };
}

void VentanaCarta::frame_resized() {
    propio_.dibuja_detras(*this, [this] {
        detras_ = true;
        // detras_ must fall back to false on failure too, or the next activation would read the
        // kept obliquity instead of the engine's. The exception is then passed on.
        try {
            registra();
            dibuja_para_tamano();
        } catch (...) {
            detras_ = false;
            throw;
        }
        detras_ = false;
    });
}

// The frame returned replaces the one passed in, and apila_datos reads its vertical scale from
// there.
void VentanaCarta::redibuja() { marco_ = drawing::grafica_radix(dibujo_, carta_dibujada(), marco_); }

// The numbers 1 for portrait and 2 for landscape travel unchanged through the click handlers to
// pagina. The menu arrays are members, so they live on after this call.
void VentanaCarta::agrega_impresion(QMenu* imprimir) {
    using platform::ui::MenuArray;
    menu_impresora_ = std::make_unique<MenuArray>([this](int i) { print_Click(i); });
    menu_previa_ = std::make_unique<MenuArray>([this](int i) { preview_Click(i); });
    menu_impresora_->add(imprimir, 1, "Printer - &Portrait");
    menu_impresora_->add(imprimir, 2, "Printer - &Landscape");
    platform::ui::add_separator(imprimir);
    menu_previa_->add(imprimir, 1, "Preview - P&ortrait");
    menu_previa_->add(imprimir, 2, "Preview - L&andscape");
}

// Only the two layouts exist; any other index is dropped before a print job begins. preview_Click
// keeps the same rule.
void VentanaCarta::print_Click(int indice) {
    if (indice != 1 && indice != 2) return;
    platform::ui::print_command(*this, indice, [&](auto& s, auto d) { pagina(s, d, indice); });
}

void VentanaCarta::preview_Click(int indice) {
    if (indice != 1 && indice != 2) return;
    platform::ui::preview_command(*this, indice, [&](auto& s, auto d) { pagina(s, d, indice); });
}

// surface() is not const, so the cast lets const methods read the scale; nothing is modified.
double VentanaCarta::SW() const { return const_cast<VentanaCarta*>(this)->surface().scale_width(); }
double VentanaCarta::SH() const { return const_cast<VentanaCarta*>(this)->surface().scale_height(); }

// Measures the outer frame if there is one, otherwise the widget itself, and answers in twips: 800
// pixels at 15 twips per pixel give 12000.
double VentanaCarta::W() const {
    const double tpp = platform::ui::screen_twips_per_pixel();
    return (frame() ? frame()->width() : width()) * tpp;
}

double VentanaCarta::H() const {
    const double tpp = platform::ui::screen_twips_per_pixel();
    return (frame() ? frame()->height() : height()) * tpp;
}

// Top comes before left here, the reverse of setGeometry. The values are pixels and are rounded,
// not cut: top 2 and left 10.6 place the widget at x 11, y 2.
void VentanaCarta::coloca(QWidget* w, double top, double left, double width, double height) {
    w->setGeometry(int(std::lround(left)), int(std::lround(top)), int(std::lround(width)),
                   int(std::lround(height)));
}

void VentanaCarta::coloca_twips(QWidget* w, double top, double left, double width, double height) {
    const double tpp = platform::ui::screen_twips_per_pixel();
    coloca(w, top / tpp, left / tpp, width / tpp, height / tpp);
}

void VentanaCarta::agrega_opciones(platform::ui::MenuArray& op, QMenu* menu) {
    op.add(menu, 1, "&Transpersonal Planets Aspects");
    op.add(menu, 2, "&Moon's Node Aspects");
    op.add(menu, 3, "Show &Data");
    // All three entries start ticked. carga_carta copies the first two into the settings, while
    // sigue_opcion_datos sets the third from them.
    for (int i = 1; i <= 3; ++i) op.set_checked(i, true);
}

// Works from the setting to the menu, the opposite way to the aspect entries, so a choice made in
// another window is followed here.
void VentanaCarta::sigue_opcion_datos(platform::ui::MenuArray& op) {
    const bool datos = settings::ajustes_perfil().opciones_dibujo[7] == 1;
    Frame1_->setVisible(datos);
    op.set_checked(3, datos);
}

// The settings are shared between windows, so this window's own ticks are written back before its
// chart is loaded.
void VentanaCarta::carga_carta(const platform::ui::MenuArray& op) {
    auto& a = settings::ajustes_perfil();
    a.asp_transpersonales = op.checked(1);
    a.asp_nodo_lunar = op.checked(2);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    if (sigue_radix_) app::copia_radix();
    // Several wheels sharing a surface is the menu's choice, not the record's.
    carta_.presentacion_multiple = drawing::carta().presentacion_multiple;
    if (!drawing::carga_carta_si_hay(carta_, "datos.tmp", 1)) {
        // With no record to read, the chart in force stands in, but the kind and the choice of
        // showing years belong to this window and are carried over.
        const drawing::EstadoCarta propia = carta_;
        carta_ = drawing::carta_en_vigor();
        carta_.tipo = propia.tipo;
        carta_.muestra_anios = propia.muestra_anios;
    }
    // Either branch may have replaced the chart, so the subject's texts are put in again before it
    // is published.
    toma_sujeto();
    publica_carta();
}

// Reads the tick as it stands, so the entry must already be toggled. Entries 1 and 2 redraw the
// wheel and entry 3 only shows or hides the panel. A false result tells the caller that the index
// is its own to handle.
bool VentanaCarta::opcion_comun(const platform::ui::MenuArray& op, int indice) {
    auto& a = settings::ajustes_perfil();
    const bool si = op.checked(indice);
    switch (indice) {
    case 1:
        a.asp_transpersonales = si;
        redibuja();
        return true;
    case 2:
        a.asp_nodo_lunar = si;
        redibuja();
        return true;
    case 3:
        a.opciones_dibujo[7] = si ? 1 : 0;
        Frame1_->setVisible(si);
        return true;
    default: return false;
    }
}

void VentanaCarta::rotulo_orbes() {
    laborbe_->setText(q_carta("Orbs = " + text::to_upper(settings::ajustes_orbes().archivo_orbes)));
    // The height comes from the text just set. On a surface 1000 wide the label covers 850 to 990.
    coloca(laborbe_, 2, 0.85 * SW(), 0.14 * SW(), laborbe_->sizeHint().height());
}

void VentanaCarta::cabecera() {
    const drawing::EstadoCarta& c = carta_dibujada();
    std::string t = c.encabezado_carta;
    for (char& ch : t)
        if (ch == '\r') ch = '\n';
    Label10_->setText(q_carta(t));
    ajusta_cabecera();
    Label10_->show();
    Label10_->raise();

    // Under the cusp box, once, when the chart's cusps are the held limits.
    const std::string& lugar = c.lugar_texto;  // "N 47.22.00/E 008.33.00"
    // For "N 47.22.00" this takes 47 and 22 and gives 47 + 22/60, about 47.37 degrees. Seconds and
    // the N or S letter do not enter, and an empty text gives 0.
    const double lat = lugar.size() > 3 ? text::val(lugar.substr(2, 2)) + text::val(lugar.substr(5, 2)) / 60 : 0;
    // Behind another window, the obliquity its chart was kept with.
    const double o = detras_ ? oblicuidad_ : engine::motor().oblicuidad;
    // The obliquity is held in radians, so 0.409 becomes about 23.43 degrees. A zero means there
    // is none to use, and 23.44, close to the present value, takes its place.
    const double eps = o != 0 ? std::fabs(o) * engine::rad_a_grad : 23.44;
    const bool limites = engine::cuspides_son_limites(c.sistema_casas, lat, eps);
    if (limites) {
        aviso_casas_->adjustSize();
        // Right-aligned with 4 pixels to spare, but never left of x 40, which keeps it off the
        // panel's title. In a panel 300 wide a notice of 250 starts at 46, and one of 280 at 40.
        aviso_casas_->move(std::max(40, Frame1_->width() - aviso_casas_->width() - 4), 1);
        aviso_casas_->raise();
    }
    // Set on every call, so the notice also disappears once a chart with ordinary cusps follows.
    aviso_casas_->setVisible(limites);
}

void VentanaCarta::ajusta_cabecera() { platform::ui::fit_header(Label10_, sitio_cabecera()); }

// If the data panel starts below the header, the header has to end 2 pixels above it: a panel at y
// 120 gives a limit of 118. Otherwise the room keeps its default bounds.
platform::ui::HeaderRoom VentanaCarta::sitio_cabecera() const {
    platform::ui::HeaderRoom r;
    if (Frame1_->y() > Label10_->y()) r.bottom = Frame1_->y() - 2;
    return r;
}

// The state is fixed at the moment of the call, so an entry has to be prepared again to follow a
// window installed later.
void VentanaCarta::prepara_sub_ventana(QAction* a, const char* nombre) {
    // Connected once the window it opens exists.
    a->setEnabled(app::ui::ventana_instalada(nombre));
}

void VentanaCarta::muestra_sub_ventana(const char* nombre) {
    // The sub-window takes the chart on display as it opens: this window's.
    publica_carta();
    app::ui::muestra_ventana(nombre);
}

} // namespace vt::charts::ui

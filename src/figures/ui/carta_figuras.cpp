/*
 * Shows one chart as a full wheel and lays aspect figures over it, adding one per choice until it
 * is cleared. An opener copies the chart into carta_ and marks a new choice; Form_Activate then
 * sizes the frame, draws the wheel and adds the figure named in the shared figura_detalle. That
 * order matters, because the figures are drawn on marco_ and on the glyph places the wheel leaves
 * in carta_. What was drawn is kept in dibujadas_ with its own chart and drawing state, so that a
 * resize can replay it.
 */
#include "figures/ui/carta_figuras.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "figures/cajas.hpp"
#include "figures/detalle.hpp"
#include "figures/estado.hpp"
#include "figures/rueda_detalle.hpp"
#include "platform/text.hpp"
#include "platform/ui/menus.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>

namespace vt::figures::ui {
namespace {

using platform::ui::Pointer;

// Null while the window does not exist, so hay_frm_carta_r can ask without loading it.
QPointer<frmCarta_r> g_detalle;

// Also serves as a mark: Form_Activate compares the label with it to learn that the complete chart
// is on view.
constexpr const char* kCompleta = "Complete Chart";

// The clear button's picture: a small empty wheel.
QPixmap imagen_boton() {
    QPixmap pm(28, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    // Both circles centre on (14, 11), the middle of the picture: 5 + 18 / 2 = 14 and 11.5 + 5 / 2
    // = 14.
    p.drawEllipse(QRectF(5, 2, 18, 18));
    p.drawEllipse(QRectF(11.5, 8.5, 5, 5));
    return pm;
}

} // namespace

frmCarta_r::frmCarta_r() {
    set_fixed_frame(true);
    set_caption("Complete Chart or Figures as Detail");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    surface().set_back_color(platform::rgb(255, 255, 255));
    surface().set_fore_color(0);
    surface().set_font_name("MS Sans Serif");
    surface().set_font_size(9.75);
    // bk: one empty entry, so that the main window's menus give way.
    menus().add_menu(" ");

    // Positions are in twips; at 15 twips per pixel the button measures 660 / 15 = 44 by 435 / 15
    // = 29 pixels.
    const double tpp = platform::ui::screen_twips_per_pixel();
    SSCommand1_ = new QToolButton(this);
    SSCommand1_->setIcon(QIcon(imagen_boton()));
    SSCommand1_->setIconSize(QSize(28, 22));
    SSCommand1_->setGeometry(0, 0, int(660 / tpp), int(435 / tpp));
    connect(SSCommand1_, &QToolButton::clicked, this, [this] { redibuja_Click(); });
    Label1_ = new QLabel(this);
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1_->setFont(QFont(QStringLiteral("Arial"), 8));
    // A long figure name wraps within the list's width instead of running
    // under the wheel's edge.
    Label1_->setWordWrap(true);
    Label1_->setGeometry(int(45 / tpp), int(585 / tpp), int(2760 / tpp), int(7440 / tpp));
    set_pointer(Pointer::Hourglass);
}

frmCarta_r::~frmCarta_r() { app::ui::suelta_destino(surface()); }

void frmCarta_r::abre_completa(const drawing::EstadoCarta& c, const std::string& fecha_anios) {
    Label1_->setText(QString::fromLatin1(kCompleta));
    abre_figura(c, fecha_anios);
}

void frmCarta_r::abre_figura(const drawing::EstadoCarta& c, const std::string& fecha_anios) {
    carta_ = c;
    fecha_anios_ = fecha_anios;
    // Set before the window is shown, because Form_Activate reads it to add the figure's name to
    // the label and then resets it.
    nueva_eleccion_ = true;
    // Shown again while it is the active window, it is not activated anew.
    const auto* principal = platform::ui::main_window();
    const bool activa = principal && shown() && principal->active_child() == this;
    show_window();
    if (frame()) frame()->raise();
    if (activa) Form_Activate();
}

// Label, replay list and surface are emptied together, so that a later resize does not bring
// erased figures back. carta_ stays, for the wheel to be drawn again.
void frmCarta_r::limpia() {
    Label1_->clear();
    dibujadas_.clear();
    surface().clear();
}

void frmCarta_r::limpia_y_oculta() {
    limpia();
    quit();
}

void frmCarta_r::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    const std::string& fd = estado_figuras().figura_detalle;
    const bool todos = fd == "TODOS";
    if (carta_nueva_) {
        // A new chart: the drawing goes, and the list unless the complete
        // chart was just asked for.
        surface().clear();
        dibujadas_.clear();
        if (!(todos && nueva_eleccion_)) Label1_->clear();
        carta_nueva_ = false;
    }
    SSCommand1_->move(0, 0);
    app::ui::registra_destino(this, surface());
    set_pointer(Pointer::Hourglass);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    if (!todos) {
        // A single figure chosen after the complete chart starts over; the emptied label then gets
        // its "Figures Included" line below.
        if (Label1_->text() == QString::fromLatin1(kCompleta)) limpia();
        if (nueva_eleccion_) {
            const QString entrada =
                platform::ui::caption_text(entrada_lista(fd, a.lineales_enlazadas));
            if (Label1_->text().isEmpty()) Label1_->setText(QStringLiteral("Figures Included\n") + entrada);
            else Label1_->setText(Label1_->text() + QChar('\n') + entrada);
        }
    }
    const double ancho = a.screen_width / 1.4, alto = app::app().window_height / 1.4;
    // With a window height of 8400, alto is 6000 and the first argument 8400 - 6060 = 2340, which
    // leaves a margin of 1% of alto; the second sets the window against the right edge.
    if (ancho > 0 && alto > 0) place_twips(app::app().window_height - 1.01 * alto, a.screen_width - ancho, ancho, alto);
    // Handles pending layout requests first, so that rect() is up to date when the canvas, and
    // from it the frame, takes its size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    dimensiona_carta();
    grafica_W();
    // fd refers to the shared state, which aspec overwrites and restores; the copy keeps the name
    // for the list.
    const std::string figura = fd;
    aspec(figura, true, carta_);
    rueda_.guarda();
    // A figure drawn again keeps one entry, the latest.
    std::erase_if(dibujadas_, [&](const FiguraDibujada& d) { return d.figura == figura; });
    dibujadas_.push_back(
        {figura, carta_, std::make_unique<app::ui::EstadoPropio>()});
    dibujadas_.back().estado->guarda();
    nueva_eleccion_ = false;
    set_pointer(Pointer::Default);
}

void frmCarta_r::dibuja_para_tamano() {
    surface().clear();
    dimensiona_carta();
    grafica_W();
    // The label was set when the figure was first drawn. A figure's marks
    // circle the glyphs where the wheel just put them at this size.
    for (FiguraDibujada& d : dibujadas_) {
        d.carta.lugares_glifos = carta_.lugares_glifos;
        d.estado->dibuja_en_el_suyo([&] { aspec(d.figura, false, d.carta); });
    }
}

void frmCarta_r::frame_resized() {
    rueda_.dibuja_detras(*this, [this] { dibuja_para_tamano(); });
}

void frmCarta_r::dimensiona_carta() {
    // A canvas of 800 x 600 gives the centre (500, 300) and a chart radius of 249.
    marco_ = rueda_detalle_geometria(carta_, canvas()->width(), canvas()->height());
}

void frmCarta_r::grafica_W() { dibuja_rueda_detalle(surface(), marco_, carta_, &fecha_anios_); }

void frmCarta_r::aspec(const std::string& fd, bool rotula, drawing::EstadoCarta& c) {
    // The detail drawings read the figure from the shared figures state.
    const EstadoFiguras antes = estado_figuras();
    estado_figuras().figura_detalle = fd;
    const auto& perfil = settings::ajustes_perfil();
    auto& s = surface();
    if (fd == "TODOS") {
        if (rotula) drawing::rotula_good_will();
        drawing::traza_aspectos(s, drawing::Destino::ventana, marco_, c.pos_planetas, c.carta_lat_vel, c.tipo.tipo,
                                c.presentacion_multiple);
    }
    if (!fd.empty() && fd[0] == 'I') {
        // Characters 2 to 4 hold the number: "Ix012" gives 12, and a text shorter than five
        // characters gives 0.
        const int m = fd.size() >= 5 ? static_cast<int>(text::val(fd.substr(2, 3))) : 0;
        planetas_cr(s, marco_, c, m, c.tipo.tipo == drawing::TipoCarta::Nodal ? -1 : 1);
    } else if (!fd.empty() && fd[0] == 'L' && perfil.lineales_enlazadas) {
        aspectos_cr_link(s, marco_, c);
    } else {
        aspectos_cr(s, marco_, c);
    }
    estado_figuras() = antes;
}

void frmCarta_r::redibuja_Click() {
    // Leaves the bare wheel: dibujadas_ is now empty, so a resize replays nothing over it.
    limpia();
    dimensiona_carta();
    grafica_W();
    rueda_.guarda();
}

bool frmCarta_r::Form_Unload() {
    limpia_y_oculta();
    return true;
}

frmCarta_r& frm_carta_r() {
    return platform::ui::load_window(g_detalle);
}

bool hay_frm_carta_r() { return !g_detalle.isNull(); }

} // namespace vt::figures::ui

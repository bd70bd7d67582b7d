/*
 * Draws the chart of record 1 of datos.tmp and its draconic form as one superposed wheel.
 * Activation loads the record, copies its positions and cusps into the window's own arrays,
 * derives the second ring from them and draws; menu clicks redraw from those arrays without
 * loading again. The wheel arrays, the drawing context and the aspect settings are shared with
 * other windows, so the window writes its own data into them before it draws or prints. cargada_
 * tells whether the last activation found a chart, and the redraws and the page depend on it.
 */
#include "charts/ui/comparacion_draconica.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/comparacion.hpp"
#include "charts/estado.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/frm_aspecto.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/comparada.hpp"
#include "drawing/contexto.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace vt::charts::ui {
namespace {

using platform::ui::Pointer;

constexpr const char* aviso = "There is no chart to show: calculate the client's chart first";
// Highest body index the window handles: its position arrays have 61 entries and are used from
// index 1.
constexpr int kMaxPuntos = 60;

// Centre (W / 1.6, H / 2.04), R = W / 2 * 0.62.
const drawing::MarcoRueda marco_superpuesta{1, 1.6, 2.04, 2, 0.62, 640, 480, true, 1};

// Builds one bold label, owned by its parent widget. It ignores the mouse, so clicks on the text
// reach the window below, and it holds a single blank until an activation writes to it.
QLabel* etiqueta(QWidget* padre, bool centrada, bool borde) {
    auto* l = new QLabel(QStringLiteral(" "), padre);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment((centrada ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (borde) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Number of bodies to copy, kept within the arrays: a setting of 75 gives 60, and a negative one
// gives 0, so the loops that start at 1 do not run.
int n_cuerpos() { return std::clamp(settings::ajustes().n_cuerpos, 0, kMaxPuntos); }

} // namespace

FrmComTD::FrmComTD() {
    set_fixed_frame(true);
    set_caption("Radix - Draconic Comparation");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    Label10_ = etiqueta(this, false, false);
    Label1_ = etiqueta(this, true, false);
    Label2_ = etiqueta(this, true, false);
    Label3_ = etiqueta(this, true, true);
    laborbe_ = etiqueta(this, false, false);
    const double tpp = platform::ui::screen_twips_per_pixel();
    // Twips turned into pixels: at 15 twips per pixel this is y 72, width 169, height 25. This
    // label is placed once here, while the other four are placed again at every successful load.
    laborbe_->setGeometry(0, int(1080 / tpp), int(2535 / tpp), int(375 / tpp));
    laborbe_->hide();

    auto& m = menus();
    // The numbers given to add() are the ones op_Click receives, and Form_Activate reads the same
    // two check marks.
    op_ = std::make_unique<platform::ui::MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transpersonal Planets Aspects")->setCheckable(true);
    op_->add(opciones, 2, "&Moon's Node Aspects")->setCheckable(true);
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    m.add_command("&Aspects Grid", [this] { cuadro_Click(); });
    orb_ = std::make_unique<platform::ui::MenuArray>([this](int i) { orb_Click(i); });
    QMenu* orbes = m.add_menu("&Orb");
    orb_->add(orbes, 1, "&Fixed Orb");
    orb_->add(orbes, 2, "Use Sinatry &Table");
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// The shared context holds callbacks that capture this window, so they must go before it does.
// They are cleared only while the context still points at this surface, because another window may
// have registered itself since.
FrmComTD::~FrmComTD() {
    auto& c = drawing::contexto();
    if (c.superficie == &surface()) {
        c.superficie = nullptr;
        c.titulo_activo = nullptr;
        c.rotulo_orbe = nullptr;
    }
}

// The orb goes back to 2 here and not in Form_Activate, so an orb the user typed survives
// switching to another window and back.
void FrmComTD::abre() {
    orbe_ = 2;
    abre_ventana(*this);
}

// Makes this window the target of the shared drawing code. The side pictures and placement hooks
// of another window are set to null so that nothing is drawn through them; dibuja() calls this
// again before each wheel.
void FrmComTD::registra() {
    app::ui::registra_activa(this);
    auto& c = drawing::contexto();
    c.superficie = &surface();
    c.pic_pos = c.pic_cas = c.pic_datos = nullptr;
    c.muestra_caja = nullptr;
    c.coloca_rotulo_orbes = nullptr;
    c.rotulo_orbe = [this](const std::string& t) { Label3_->setText(platform::ui::caption_text(t)); };
    c.titulo_activo = [this] { return caption(); };
}

void FrmComTD::avisa() {
    platform::dialogs().message(aviso, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
}

void FrmComTD::Form_Activate() {
    auto& a = settings::ajustes();
    if (a.ancho_pantalla > 0 && app::app().alto_ventana > 0)
        place_twips(0, 0, a.ancho_pantalla, app::app().alto_ventana);
    // Layout requests still queued are delivered before the canvas takes the whole window, since
    // the wheel and the labels are measured from the canvas.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    set_pointer(Pointer::Hourglass);
    // The menu's check marks are the window's own state; the shared settings may hold another
    // window's choice and are overwritten at each activation.
    a.asp_transpersonales = op_->checked(1) ? "S" : "N";
    a.asp_nodo_lunar = op_->checked(2) ? "S" : "N";
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    auto& s = surface();
    s.set_scale_mode(platform::ScaleMode::Pixels);
    registra();
    // The inner chart is the radix, whatever chart kind another window left.
    Label1_->setText(QStringLiteral("RADIX"));
    Label2_->setText(QStringLiteral("DRACONIC"));
    set_caption("Radix - Draconic Comparation for " + engine::sujeto().nombre_cli);
    // Set to false before the load, so an exception ends in the same branch as a record that was
    // not found: wheel cleared, header blanked, message shown.
    cargada_ = false;
    try {
        cargada_ = drawing::carga_datos_carta("datos.tmp", 1) == drawing::ResultadoCarga::cargada;
    } catch (const std::exception&) {
    }
    if (!cargada_) {
        s.clear();
        Label10_->setText(QStringLiteral(" "));
        drawing::pie_pagina(s);
        set_pointer(Pointer::Default);
        return avisa();
    }
    // Works on a copy: the shared header keeps its carriage returns, and the label gets line feeds
    // instead.
    std::string cabeza = drawing::carta().encabezado_carta;
    for (char& ch : cabeza)
        if (ch == '\r') ch = '\n';
    Label10_->setText(platform::ui::caption_text(cabeza));
    // The order matters: the first call fills pos_ and cusp_, the second derives the outer ring
    // from them, and the third draws both.
    copia_carta_interna();
    calcula_draconica();
    dibuja();
    set_pointer(Pointer::Default);
}

// Places the wheel and the labels as fractions of the canvas, then copies the loaded chart. With a
// height of 750, Label1, Label2 and Label3 start at 82, 112 and 157, the fractions being cut off.
void FrmComTD::copia_carta_interna() {
    const double W = canvas()->width(), H = canvas()->height();
    marco_ = drawing::marco_rueda(marco_superpuesta, W, H);
    Label10_->setGeometry(int(0.01 * W), int(0.001 * H), int(0.253 * W), int(0.101 * H));
    Label1_->setGeometry(int(0.01 * W), int(0.11 * H), int(0.1 * W), int(0.04 * H));
    Label2_->setGeometry(int(0.01 * W), int(0.15 * H), int(0.1 * W), int(0.04 * H));
    Label3_->setGeometry(int(0.01 * W), int(0.21 * H), int(0.1 * W), int(0.04 * H));
    for (QLabel* l : {Label10_, Label1_, Label2_, Label3_, laborbe_}) l->raise();
    const auto& c = drawing::carta();
    auto& asp = drawing::aspectos();
    for (int k = 1; k <= 12; ++k) cusp_[k] = c.carta_cuspides[k][5];
    for (int i = 1; i <= n_cuerpos(); ++i) {
        pos_[i] = c.carta_cuerpos[i][6];
        for (int col = 1; col <= 3; ++col) asp.carta_lat_vel_1[i][col] = asp.carta_lat_vel[i][col];
    }
}

void FrmComTD::calcula_draconica() {
    // The position of body 11 is read from the loaded chart and not from pos_, which stays
    // unfilled there when fewer than eleven bodies are on.
    const Draconica d = charts::calcula_draconica(pos_, cusp_, n_cuerpos(), drawing::carta().carta_cuerpos[11][6]);
    auto& asp = drawing::aspectos();
    std::copy(std::begin(d.cuspides), std::end(d.cuspides), cusp_2_);
    std::copy(std::begin(d.planetas), std::end(d.planetas), pos_2_);
    // Both rings describe the same chart, so the outer one gets the same motion columns as the
    // inner.
    for (int i = 1; i <= n_cuerpos(); ++i)
        for (int col = 1; col <= 3; ++col) asp.carta_lat_vel_2[i][col] = asp.carta_lat_vel[i][col];
}

// Both charts into the wheel arrays, then the superposition on the window's own frame.
void FrmComTD::pone_cartas() {
    // Other windows write to these arrays too, so they are filled again before every wheel and
    // every page.
    auto& c = drawing::carta();
    std::copy(std::begin(pos_), std::end(pos_), c.pos_planetas);
    std::copy(std::begin(pos_2_), std::end(pos_2_), c.planetas_2);
    std::copy(std::begin(cusp_), std::end(cusp_), c.cuspides);
    std::copy(std::begin(cusp_2_), std::end(cusp_2_), c.cuspides_2);
}

void FrmComTD::dibuja() {
    pone_cartas();
    registra();
    drawing::grafica_comparada(marco_, orbe_);
}

void FrmComTD::op_Click(int i) {
    op_->set_checked(i, !op_->checked(i));
    auto& a = settings::ajustes();
    if (i == 1) a.asp_transpersonales = op_->checked(1) ? "S" : "N";
    if (i == 2) a.asp_nodo_lunar = op_->checked(2) ? "S" : "N";
    if (cargada_) dibuja();
}

void FrmComTD::orb_Click(int i) {
    auto& a = settings::ajustes();
    if (i == 1) {
        // An entry read as 0 falls back to 2; another number is taken as typed, so 3.5 stays 3.5.
        const double v = text::val(platform::dialogs().input("Fixed Orb", "Define Orb", text::str_single(orbe_)));
        orbe_ = v == 0 ? 2 : v;
        Label3_->show();
        laborbe_->hide();
        surface().clear();
        a.orbe_fijo_si = "S";
    } else if (i == 2) {
        // Table mode leaves orbe_ untouched, so the value is offered again when the user returns
        // to the fixed orb.
        Label3_->hide();
        laborbe_->show();
        a.orbe_fijo_si = "N";
        laborbe_->setText(platform::ui::caption_text("Orbs = " + text::to_upper(a.archivo_orbes)));
    }
    if (cargada_) dibuja();
}

void FrmComTD::cuadro_Click() {
    ventanas_carta().rotulo_carta_1 = drawing::carta().encabezado_carta;
    frm_aspecto2().muestra_rotulos(false);
    app::ui::muestra_ventana("frmAspecto2");
}

void FrmComTD::pagina() {
    // The page is drawn from the shared arrays, so they are refilled first; the text is then
    // placed in the units of the geometry the wheel returns.
    platform::Surface& s = platform::superficie_impresion();
    pone_cartas();
    const drawing::GeometriaCarta g = drawing::pr_grafica_comparada(orbe_);
    const drawing::TituloPagina t{10, "Radix - Draconic Comparation", false, 40, false};
    drawing::titulo_pagina(s, t, g.unidad, "RADIX", "");
    s.set_font_size(10);
    s.move_to(10 * g.unidad, 90 * g.unidad);
    s.print("Orb = " + text::str_single(orbe_) + " Degrees");
    drawing::pie_pagina_pr(s);
}

void FrmComTD::ap37_Click(int) {
    if (!cargada_) return avisa();
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
    // The page was laid out with its own geometry, so the window's is put back in force
    // afterwards.
    drawing::instala(marco_);
}

void FrmComTD::vp36_Click(int) {
    if (!cargada_) return avisa();
    app::app().fecha_definida.assign(1, 'S');
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

void FrmComTD::salir_Click() { quit(); }

FrmComTD& frm_com_td() {
    // The pointer turns null when the window is destroyed, and the next call then builds a new
    // one.
    static QPointer<FrmComTD> w;
    if (!w) w = new FrmComTD();
    return *w;
}

void instala_ventana_com_td() {
    app::ui::instala_ventana("frmComTD", [] { frm_com_td().abre(); });
}

} // namespace vt::charts::ui

#include "charts/ui/comparacion.hpp"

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
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/errors.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace vt::charts::ui {
namespace {

using platform::ui::Pointer;

constexpr const char* aviso_sin_carta = "There is no chart to show: calculate the client's chart first";
constexpr int kMaxPuntos = 60;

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

int n_cuerpos() { return std::clamp(settings::ajustes_orbes().n_cuerpos, 0, kMaxPuntos); }

QString lineas(std::string t) {
    for (char& ch : t)
        if (ch == '\r') ch = '\n';
    return platform::ui::caption_text(t);
}

std::string recorta(const std::string& t) {
    const std::string s = t.substr(0, 25);
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The loaded record's cusps, points and three numbers per body.
void copia_carta(double* pos, double* cusp, double (*lat_vel)[4]) {
    const auto& c = drawing::carta();
    const auto& asp = drawing::aspectos();
    for (int k = 1; k <= 12; ++k) cusp[k] = c.carta_cuspides[k][5];
    for (int i = 1; i <= n_cuerpos(); ++i) {
        pos[i] = c.carta_cuerpos[i][6];
        for (int col = 1; col <= 3; ++col) lat_vel[i][col] = asp.carta_lat_vel[i][col];
    }
}

void titulo_cabecera(platform::Surface& s, const std::string& cabecera, double x, double y) {
    std::string l[4];
    drawing::separa_encabezado(cabecera, l[0], l[1], l[2], l[3]);
    s.move_to(x, y);
    for (const auto& t : l) {
        s.set_current_x(x);
        s.print(t);
    }
}

} // namespace

const FilaComparacion fila_comparar{"Chart Comparison", "&Define &Fixed Orb", "&Use Sinastry Table", 2.03,
                                    true, true, true, "Superposition Charts"};
const FilaComparacion fila_com_td{"Radix - Draconic Comparation", "&Fixed Orb", "Use Sinatry &Table", 2.04,
                                  false, false, false, "Radix - Draconic Comparation"};

VentanaComparacion::VentanaComparacion(const FilaComparacion& fila) : fila_(fila) {
    set_fixed_frame(true);
    set_caption(fila_.caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    Label10_ = etiqueta(this, false, false);
    Label1_ = etiqueta(this, !fila_.dos_registros, false);
    Label2_ = etiqueta(this, true, false);
    Label2_->setVisible(!fila_.dos_registros);
    Label3_ = etiqueta(this, true, true);
    laborbe_ = etiqueta(this, false, false);
    const double tpp = platform::ui::screen_twips_per_pixel();
    laborbe_->setGeometry(0, int(1080 / tpp), int(2535 / tpp), int(375 / tpp));
    laborbe_->hide();

    auto& m = menus();
    op_ = std::make_unique<platform::ui::MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transpersonal Planets Aspects")->setCheckable(true);
    op_->add(opciones, 2, "&Moon's Node Aspects")->setCheckable(true);
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    m.add_command("&Aspects Grid", [this] { cuadro_Click(); });
    orb_ = std::make_unique<platform::ui::MenuArray>([this](int i) { orb_Click(i); });
    QMenu* orbes = m.add_menu("&Orb");
    orb_->add(orbes, 1, fila_.menu_fijo);
    orb_->add(orbes, 2, fila_.menu_tabla);
    if (fila_.invertir) invertir_ = m.add_command("&Invert", [this] { invertir_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

VentanaComparacion::~VentanaComparacion() {
    if (app::ui::suelta_destino(surface())) {
        drawing::contexto().rotulo_orbe = nullptr;
    }
}

void VentanaComparacion::abre() {
    orbe_ = 2;
    abre_ventana(*this);
}

void VentanaComparacion::registra() {
    app::ui::registra_destino(this, surface());
    drawing::contexto().rotulo_orbe = [this](const std::string& t) { Label3_->setText(platform::ui::caption_text(t)); };
}

void VentanaComparacion::avisa(const std::string& texto) {
    platform::dialogs().message(texto, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
}

void VentanaComparacion::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    auto& a_orbes = settings::ajustes_orbes();
    if (a.ancho_pantalla > 0 && app::app().alto_ventana > 0)
        place_twips(0, 0, a.ancho_pantalla, app::app().alto_ventana);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    set_pointer(Pointer::Hourglass);
    if (fila_.reinicia_orbe) {
        drawing::aspectos().modo_huber = "N";
        a_orbes.orbe_fijo_si = "S";
        laborbe_->hide();
        Label3_->show();
        orbe_ = 2;
    }
    a.asp_transpersonales = op_->checked(1) ? "S" : "N";
    a.asp_nodo_lunar = op_->checked(2) ? "S" : "N";
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    surface().set_scale_mode(platform::ScaleMode::Pixels);
    registra();
    cargada_ = carga_cartas();
    if (!cargada_) {
        surface().clear();
        for (QLabel* l : {Label10_, Label1_}) l->setText(QStringLiteral(" "));
        drawing::pie_pagina(surface());
        set_pointer(Pointer::Default);
        return avisa(aviso_);
    }
    dibuja();
    set_pointer(Pointer::Default);
}

bool VentanaComparacion::carga_cartas() {
    marco_superpuesta();
    return fila_.dos_registros ? carga_dos_registros() : carga_draconica();
}

void VentanaComparacion::marco_superpuesta() {
    const double W = canvas()->width(), H = canvas()->height();
    marco_ = drawing::marco_rueda({1, 1.6, fila_.centro_y_entre, 2, 0.62, 640, 480, true, 1}, W, H);
    if (fila_.dos_registros) {
        Label3_->setGeometry(int(0.28 * W), int(0.001 * H), int(0.1 * W), int(0.04 * H));
        laborbe_->setGeometry(int(0.85 * W), int(0.001 * H), int(0.15 * W), int(0.025 * H));
        Label10_->setGeometry(int(0.01 * W), int(0.01 * H), int(0.253 * W), int(0.101 * H));
        Label1_->setGeometry(int(0.01 * W), int(0.15 * H), int(0.3 * W), int(0.101 * H));
    } else {
        Label10_->setGeometry(int(0.01 * W), int(0.001 * H), int(0.253 * W), int(0.101 * H));
        Label1_->setGeometry(int(0.01 * W), int(0.11 * H), int(0.1 * W), int(0.04 * H));
        Label2_->setGeometry(int(0.01 * W), int(0.15 * H), int(0.1 * W), int(0.04 * H));
        Label3_->setGeometry(int(0.01 * W), int(0.21 * H), int(0.1 * W), int(0.04 * H));
    }
    for (QLabel* l : {Label10_, Label1_, Label2_, Label3_, laborbe_}) l->raise();
}

// Both records or none: a record missing from datos-do.tmp never leaves the
// previous chart under the new captions.
bool VentanaComparacion::carga_dos_registros() {
    const auto& app = app::app();
    const int r1 = int(text::val(app.cliente_1)), r2 = int(text::val(app.cliente_2));
    auto& c = drawing::carta();
    std::string nombre_1;
    try {
        for (int paso = 1; paso <= 2; ++paso) {
            if (drawing::carga_datos_carta("datos-do.tmp", paso == 1 ? r1 : r2) != drawing::ResultadoCarga::cargada) {
                aviso_ = aviso_un_cliente;
                return false;
            }
            if (paso == 1) {
                cabecera_1_ = c.encabezado_carta;
                nombre_1 = c.nombre_carta;
                copia_carta(pos_, cusp_, lat_vel_1_);
            } else {
                cabecera_2_ = c.encabezado_carta;
                copia_carta(pos_2_, cusp_2_, lat_vel_2_);
                set_caption("Natal Charts Comparison for " + recorta(nombre_1) + " and " +
                            text::to_upper(recorta(c.nombre_carta)));
            }
        }
    } catch (const std::exception& e) {
        aviso_ = e.what();
        return false;
    }
    rotulo_1_ = "(I)-" + cabecera_1_;
    rotulo_2_ = "(O)-" + cabecera_2_;
    Label10_->setText(lineas(rotulo_1_));
    Label1_->setText(lineas(rotulo_2_));
    return true;
}

bool VentanaComparacion::carga_draconica() {
    // The inner chart is the radix, whatever chart kind another window left.
    Label1_->setText(QStringLiteral("RADIX"));
    Label2_->setText(QStringLiteral("DRACONIC"));
    set_caption("Radix - Draconic Comparation for " + engine::sujeto().nombre_cli);
    aviso_ = aviso_sin_carta;
    try {
        if (drawing::carga_datos_carta("datos.tmp", 1) != drawing::ResultadoCarga::cargada) return false;
    } catch (const std::exception&) {
        return false;
    }
    const auto& c = drawing::carta();
    cabecera_1_ = rotulo_1_ = c.encabezado_carta;
    Label10_->setText(lineas(cabecera_1_));
    copia_carta(pos_, cusp_, lat_vel_1_);
    const Draconica d = calcula_draconica(pos_, cusp_, n_cuerpos(), c.carta_cuerpos[11][6]);
    std::copy(std::begin(d.cuspides), std::end(d.cuspides), cusp_2_);
    std::copy(std::begin(d.planetas), std::end(d.planetas), pos_2_);
    std::copy(&lat_vel_1_[0][0], &lat_vel_1_[0][0] + 61 * 4, &lat_vel_2_[0][0]);
    return true;
}

// The window's charts into the wheel arrays the comparison wheel reads.
void VentanaComparacion::pone_cartas() {
    auto& c = drawing::carta();
    auto& asp = drawing::aspectos();
    std::copy(std::begin(pos_), std::end(pos_), c.pos_planetas);
    std::copy(std::begin(pos_2_), std::end(pos_2_), c.planetas_2);
    std::copy(std::begin(cusp_), std::end(cusp_), c.cuspides);
    std::copy(std::begin(cusp_2_), std::end(cusp_2_), c.cuspides_2);
    std::copy(&lat_vel_1_[0][0], &lat_vel_1_[0][0] + 61 * 4, &asp.carta_lat_vel_1[0][0]);
    std::copy(&lat_vel_2_[0][0], &lat_vel_2_[0][0] + 61 * 4, &asp.carta_lat_vel_2[0][0]);
    ventanas_carta().rotulo_carta_1 = rotulo_1_;
    ventanas_carta().rotulo_carta_2 = rotulo_2_;
}

void VentanaComparacion::dibuja() {
    pone_cartas();
    registra();
    drawing::grafica_comparada(marco_, orbe_);
}

void VentanaComparacion::op_Click(int i) {
    op_->set_checked(i, !op_->checked(i));
    auto& a = settings::ajustes_perfil();
    if (i == 1) a.asp_transpersonales = op_->checked(1) ? "S" : "N";
    if (i == 2) a.asp_nodo_lunar = op_->checked(2) ? "S" : "N";
    if (!cargada_) return;
    // The two-record window reads its pair again, in the order in force.
    if (fila_.dos_registros && !(cargada_ = carga_cartas())) return avisa(aviso_);
    dibuja();
}

void VentanaComparacion::orb_Click(int i) {
    auto& a = settings::ajustes_orbes();
    if (i == 1) {
        const double v = text::val(platform::dialogs().input("Fixed Orb", "Define Orb", text::str_single(orbe_)));
        orbe_ = v == 0 ? 2 : v;
        Label3_->show();
        laborbe_->hide();
        surface().clear();
        a.orbe_fijo_si = "S";
    } else if (i == 2) {
        Label3_->hide();
        laborbe_->show();
        a.orbe_fijo_si = "N";
        laborbe_->setText(platform::ui::caption_text("Orbs = " + text::to_upper(a.archivo_orbes)));
    }
    marco_superpuesta();
    if (cargada_) dibuja();
}

void VentanaComparacion::invertir_Click() {
    if (!cargada_) return avisa(aviso_);
    auto& app = app::app();
    std::swap(app.cliente_1, app.cliente_2);
    std::swap(cabecera_1_, cabecera_2_);
    // Each caption keeps its own mark: "(I)-" the new inner chart, "(O)-" the outer.
    rotulo_1_ = "(I)-" + cabecera_1_;
    rotulo_2_ = "(O)-" + cabecera_2_;
    Label10_->setText(lineas(rotulo_1_));
    Label1_->setText(lineas(rotulo_2_));
    std::swap(pos_, pos_2_);
    std::swap(cusp_, cusp_2_);
    std::swap(lat_vel_1_, lat_vel_2_);
    marco_superpuesta();
    dibuja();
}

void VentanaComparacion::cuadro_Click() {
    if (!fila_.dos_registros) ventanas_carta().rotulo_carta_1 = cabecera_1_;
    frm_aspecto2().muestra_rotulos(fila_.dos_registros);
    app::ui::muestra_ventana("frmAspecto2");
}

void VentanaComparacion::pagina() {
    platform::Surface& s = platform::superficie_impresion();
    pone_cartas();
    const drawing::GeometriaCarta g = drawing::pr_grafica_comparada(orbe_);
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    // The superposition page places its heading in grid units, the draconic one in print units.
    const double ux = fila_.dos_registros ? g.escala_x : g.unidad, uy = fila_.dos_registros ? g.escala_y : g.unidad;
    s.set_font_size(15);
    s.move_to(10 * ux, 20 * uy);
    s.print(fila_.titulo_papel);
    s.set_font_size(10);
    titulo_cabecera(s, fila_.dos_registros ? rotulo_1_ : cabecera_1_, 10 * ux, 40 * uy);
    if (fila_.dos_registros) titulo_cabecera(s, rotulo_2_, 10 * ux, 100 * uy);
    s.move_to(10 * ux, (fila_.dos_registros ? 150 : 90) * uy);
    s.print("Orb = " + text::str_single_field(orbe_) + " Degrees");
    drawing::pie_pagina_pr(s);
}

void VentanaComparacion::ap37_Click(int) {
    if (!cargada_) return avisa(aviso_);
    platform::ui::comando_imprimir(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

void VentanaComparacion::vp36_Click(int) {
    if (!cargada_) return avisa(aviso_);
    app::app().fecha_definida.assign(1, 'S');
    platform::ui::comando_vista_previa(*this, 0, [this] { pagina(); });
    drawing::instala(marco_);
}

void VentanaComparacion::salir_Click() { quit(); }

VentanaComparacion& frm_comparar() {
    static QPointer<VentanaComparacion> w;
    if (!w) w = new VentanaComparacion(fila_comparar);
    return *w;
}

VentanaComparacion& frm_com_td() {
    static QPointer<VentanaComparacion> w;
    if (!w) w = new VentanaComparacion(fila_com_td);
    return *w;
}

void abre_comparacion() { frm_comparar().abre(); }

void instala_ventanas_comparacion() {
    app::ui::instala_ventana("frmComparar", abre_comparacion);
    app::ui::instala_ventana("frmComTD", [] { frm_com_td().abre(); });
}

} // namespace vt::charts::ui

/*
 * Compares two charts, as concentric rings or as two wheels side by side, in four windows made
 * from one class and a descriptive row each. The pair comes from two records, from a radix and the
 * draconic chart computed from it, or from an opener through recibe_cartas, and is held in the
 * window's own arrays. Drawing copies those arrays into carta_, publica_carta then puts that chart
 * on display, and propio_.guarda keeps the result for redraws. Activation and the menu commands
 * follow this order: load if needed, draw, publish, keep. cargada_ tells whether there is a pair
 * to draw.
 */
#include "charts/ui/comparacion.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/comparacion.hpp"
#include "charts/estado.hpp"
#include "charts/multiple.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/compuesta.hpp"
#include "charts/ui/rejilla.hpp"
#include "charts/ui/ventana_multiple.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/comparada.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/dialogs.hpp"
#include "platform/errors.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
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
// The body arrays have 61 slots and bodies count from 1, so 60 is the last valid index.
constexpr int kMaxPuntos = 60;

// The parent owns the label. Mouse events pass through it, so a label lying over the canvas does
// not take the clicks meant for what is beneath.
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

// Guards the fixed arrays against the configured count: 75 gives 60, and -1 gives 0, with which
// the loops from 1 to n do nothing.
int n_cuerpos() { return std::clamp(settings::ajustes_orbes().n_cuerpos, 0, kMaxPuntos); }

// Record headings part their lines with a carriage return; the label needs a newline to break
// there.
QString lineas(std::string t) {
    for (char& ch : t)
        if (ch == '\r') ch = '\n';
    return platform::ui::caption_text(t);
}

// Trims spaces only, at both ends. For two spaces, "AB" and one space, the first letter is at 2
// and the last at 3, so 3 - 2 + 1 = 2 characters are taken. A blank or empty text gives an empty
// one.
std::string entero(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    return a == std::string::npos ? "" : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// A label's first line, the chart's whole name, trimmed and in capitals.
std::string nombre_de_rotulo(const std::string& t) { return text::to_upper(entero(t.substr(0, t.find('\r')))); }

// The loaded record's cusps, points and three numbers per body.
void copia_carta(const drawing::EstadoCarta& c, double* pos, double* cusp, double (*lat_vel)[4]) {
    // Slot 0 and the bodies above n_cuerpos() are not written, so they keep what the destination
    // held before.
    for (int k = 1; k <= 12; ++k) cusp[k] = c.cuspide_radix(k);
    for (int i = 1; i <= n_cuerpos(); ++i) {
        pos[i] = c.cuerpo_radix(i);
        for (int col = 1; col <= 3; ++col) lat_vel[i][col] = c.carta_lat_vel[i][col];
    }
}

// Copies the whole table as one run of 61 * 4 = 244 numbers. The parameters carry no row count, so
// both sides must be full 61-row tables.
void pon_lat_vel(double (*destino)[4], const double (*origen)[4]) {
    std::copy(&origen[0][0], &origen[0][0] + 61 * 4, &destino[0][0]);
}

} // namespace

using drawing::MarcoRueda;

// The superposed wheel: on a window wider than the design screen's
// proportions it is laid out on the widest such area (the radius follows the
// width only up to there), so the outer ring never runs past the window.
namespace {
// 640 / 480 is 1.333, so a window of 1600 by 900 is treated as an area 1200 wide and 900 high.
MarcoRueda marco_rueda_superpuesta(double centro_y_entre) {
    MarcoRueda m{.centro_x_entre = 1.6, .centro_y_entre = centro_y_entre, .radio_por = 0.62,
                 .escalas_simples = true, .proporcion = 640.0 / 480.0};
    m.proporcion_maxima = true;
    return m;
}
} // namespace

// The rows are filled by position, so texts, flags and title pointers must stay in the order in
// which FilaComparacion declares its fields; two flags exchanged would still compile.
const FilaComparacion fila_comparar{"Chart Comparison", "&Aspects Grid", "&Define &Fixed Orb", "&Use Synastry Table",
                                    marco_rueda_superpuesta(2.03),
                                    FuenteCartas::registros, Rotulos::comparar, true, true, true, false, "RADIX",
                                    &titulo_superpuesta_comparar, &titulo_lateral_comparar};
// The lateral title is null here. pagina dereferences it only in the lateral presentation, and
// with its flags all false this row gets no menu entry leading there.
const FilaComparacion fila_com_td{"Radix - Draconic Comparison", "&Aspects Grid", "&Fixed Orb", "Use Synastry &Table",
                                  marco_rueda_superpuesta(2.04),
                                  FuenteCartas::draconica, Rotulos::draconica, false, false, false, false, "RADIX",
                                  &titulo_superpuesta_td, nullptr};
const FilaComparacion fila_com_cn{"Composite - Radix Comparison", "&Aspect Grid", "Define &Fixed Orb",
                                  "&Use Synastry Table", marco_rueda_superpuesta(2.03),
                                  FuenteCartas::opener, Rotulos::compuesta, false, true, true, true, "COMPOSITE",
                                  &titulo_superpuesta_cn, &titulo_lateral_cn};
// The two null menu texts make the constructor add a single O&rb command that asks for a fixed
// orb, instead of a menu with a synastry table entry.
const FilaComparacion fila_com_n_ar{"Harmonic - Radix Comparison", "&Aspects Grid", nullptr, nullptr,
                                    MarcoRueda{.centro_y_entre = 2.04, .radio_por = 0.95,
                                               .escalas_simples = true, .radio_de_alto = true},
                                    FuenteCartas::opener, Rotulos::armonica, false, true, true, true, "RADIX",
                                    &titulo_superpuesta_armonica, &titulo_lateral_armonica};

// The number is read from the tenth character on: "HARMONIC 5" has 10 characters and substr(9) is
// "5", so the result is 5. A shorter label, or a value below 1, gives 1, which leaves the motions
// it multiplies unchanged.
int numero_de_armonico(const std::string& rotulo) {
    const int n = rotulo.size() > 9 ? int(text::val(rotulo.substr(9))) : 0;
    return n >= 1 ? n : 1;
}

// dibujo_ is a reference to the object dibujo_propio_ owns. Members are initialised in the order
// of their declaration, so dibujo_propio_ must be declared before dibujo_.
VentanaComparacion::VentanaComparacion(const FilaComparacion& fila)
    : fila_(fila), dibujo_propio_(std::make_unique<drawing::Dibujo>()), dibujo_(*dibujo_propio_) {
    set_fixed_frame(true);
    set_caption(fila_.caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    const bool draconica = fila_.rotulos == Rotulos::draconica;
    const bool armonica = fila_.rotulos == Rotulos::armonica;
    Label10_ = etiqueta(this, false, false);
    Label1_ = etiqueta(this, draconica, false);
    Label2_ = etiqueta(this, true, false);
    Label2_->setVisible(draconica);
    Label3_ = etiqueta(this, !armonica, !armonica);
    laborbe_ = etiqueta(this, false, false);
    const double tpp = platform::ui::screen_twips_per_pixel();
    // Twips become pixels: at 15 twips per pixel this is top 72, width 169 and height 25. The
    // draconic window keeps this place; for the comparar and compuesta rows marco_superpuesta
    // moves the label.
    laborbe_->setGeometry(0, int(1080 / tpp), int(2535 / tpp), int(375 / tpp));
    laborbe_->hide();
    if (armonica) {
        Label10_->hide();
        Label1_->hide();
    }

    auto& m = menus();
    op_ = std::make_unique<platform::ui::MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transpersonal Planets Aspects")->setCheckable(true);
    op_->add(opciones, 2, "&Moon's Node Aspects")->setCheckable(true);
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    // The lateral entry, and Invert further down, exist only where the row asks for them, so later
    // code tests their pointers before use.
    if (fila_.lateral) menu_presentacion_lateral_ = m.add_command("&Lateral Presentation", [this] { presentacion_lateral_Click(); });
    cuadro_ = m.add_command(fila_.menu_cuadro, [this] { cuadro_Click(); });
    orb_ = std::make_unique<platform::ui::MenuArray>([this](int i) { orb_Click(i); });
    if (fila_.menu_fijo) {
        QMenu* orbes = m.add_menu("O&rb");
        orb36_ = orbes->menuAction();
        orb_->add(orbes, 1, fila_.menu_fijo);
        orb_->add(orbes, 2, fila_.menu_tabla);
    } else {
        orb36_ = m.add_command("O&rb", [this] { orb_Click(1); });
    }
    if (fila_.invertir) invertir_ = m.add_command("&Invert", [this] { invertir_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// The counterpart of registra_destino in registra, made while the surface still exists.
VentanaComparacion::~VentanaComparacion() { app::ui::suelta_destino(surface()); }

// Each opening starts again from a fixed orb of 2. abre_ventana activates the window even when it
// is already in front, so the charts are loaded anew.
void VentanaComparacion::abre() {
    orbe_ = 2;
    abre_ventana(*this);
}

// Takes the pair by value, so what other windows later do to c does not reach this one. The
// captions come from ventanas_carta() and not from c, so the opener must have set them before the
// call. abre comes last because activation needs recibida_ and the filled arrays.
void VentanaComparacion::recibe_cartas(const drawing::EstadoCarta& c) {
    const int n = n_cuerpos();
    std::copy(c.pos_planetas, c.pos_planetas + 61, pos_);
    std::copy(c.planetas_2, c.planetas_2 + 61, pos_2_);
    std::copy(c.cuspides, c.cuspides + 13, cusp_);
    std::copy(c.cuspides_2, c.cuspides_2 + 13, cusp_2_);
    rotulo_1_ = cabecera_1_ = ventanas_carta().rotulo_carta_1;
    rotulo_2_ = cabecera_2_ = ventanas_carta().rotulo_carta_2;
    if (fila_.rotulos == Rotulos::armonica) {
        // The natal ring the natal motions, the harmonic ring n times them.
        const auto& pn = engine::motor().posiciones_natal;
        // Column 1 is the same in both rings; columns 2 and 3 come from columns 3 and 4 of the
        // natal table. For harmonic 5, a natal motion of 1.2 stays 1.2 in the inner ring and
        // becomes 6.0 in the outer.
        const int h = numero_de_armonico(rotulo_2_);
        for (int b = 1; b <= n; ++b) {
            lat_vel_1_[b][1] = lat_vel_2_[b][1] = pn[b][2];
            for (int col = 2; col <= 3; ++col) {
                lat_vel_1_[b][col] = pn[b][col + 1];
                lat_vel_2_[b][col] = h * pn[b][col + 1];
            }
        }
    } else {
        pon_lat_vel(lat_vel_1_, c.carta_lat_vel_1);
        pon_lat_vel(lat_vel_2_, c.carta_lat_vel_2);
    }
    recibida_ = true;
    abre();
}

// Makes this window's surface the current destination and ties dibujo_ to it. Both callbacks
// capture this, which holds because dibujo_ belongs to the window. The orb text produced while
// drawing ends up in Label3_ through rotulo_orbe.
void VentanaComparacion::registra() {
    app::ui::registra_destino(this, surface());
    dibujo_.superficie = &surface();
    dibujo_.titulo = [this] { return caption(); };
    dibujo_.rotulo_orbe = [this](const std::string& t) { Label3_->setText(platform::ui::caption_text(t)); };
}

void VentanaComparacion::avisa(const std::string& texto) {
    platform::dialogs().message(texto, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
}

void VentanaComparacion::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    auto& a_orbes = settings::ajustes_orbes();
    if (a.screen_width > 0 && app::app().window_height > 0)
        place_twips(0, 0, a.screen_width, app::app().window_height);
    // Pending layout requests are carried out first, so that rect() has its final size when the
    // canvas takes it; labels and wheel are then measured from the canvas.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    set_pointer(Pointer::Hourglass);
    // All the bodies, whatever a Huber-method window left.
    drawing::aspectos().modo_huber = false;
    // Rows with this flag go back to the fixed orb of 2 at each activation. The setting and the
    // two labels change together, because Label3_ stands for the fixed orb and laborbe_ for the
    // orb table.
    if (fila_.reinicia_orbe) {
        a_orbes.orbe_fijo_si = true;
        laborbe_->hide();
        Label3_->show();
        orbe_ = 2;
    }
    // Every activation shows the superposition.
    lateral_ = false;
    // The aspect settings are shared by the whole program, so this window's check marks are put in
    // force again before it draws.
    a.asp_transpersonales = op_->checked(1);
    a.asp_nodo_lunar = op_->checked(2);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    surface().set_scale_mode(platform::ScaleMode::Pixels);
    registra();
    cargada_ = carga_cartas();
    // On a failed load the old wheel and names are wiped, so that no earlier chart stands beside
    // the message. The return comes before publica_carta, leaving the chart on display as it was,
    // and the pointer is restored before the message box waits for an answer.
    if (!cargada_) {
        surface().clear();
        for (QLabel* l : {Label10_, Label1_}) l->setText(QStringLiteral(" "));
        drawing::pie_pagina(surface());
        set_pointer(Pointer::Default);
        return avisa(aviso_);
    }
    muestra_presentacion();
    publica_carta();
    propio_.guarda();
    set_pointer(Pointer::Default);
}

// Redraws from the arrays the window already holds, reading no file. Without a loaded pair there
// is nothing to lay out.
void VentanaComparacion::frame_resized() {
    if (!cargada_) return;
    propio_.dibuja_detras(*this, [this] {
        registra();
        muestra_presentacion();
    });
}

// The frame is laid out first, so that captions set by the loaders are fitted into boxes of the
// present size. Each path that returns false leaves its reason in aviso_, which the callers show.
bool VentanaComparacion::carga_cartas() {
    marco_superpuesta();
    switch (fila_.fuente) {
    case FuenteCartas::registros: return carga_dos_registros();
    case FuenteCartas::draconica: return carga_draconica();
    case FuenteCartas::opener: break;
    }
    aviso_ = aviso_sin_carta;
    // An activation may come before any opener has handed over a pair; the arrays then hold no
    // chart to draw.
    if (!recibida_) return false;
    set_caption((fila_.rotulos == Rotulos::compuesta ? "Composite - Radix Comparison for "
                                                     : "Harmonic - Radix Comparison for ") +
                nombre_de_rotulo(rotulo_1_) + " and " + nombre_de_rotulo(rotulo_2_));
    pone_rotulos();
    return true;
}

// Places are fractions of the canvas, cut to whole pixels. On 1024 by 768, Label10_ of the
// comparar row gets left 10, top 7, width 259 and height 77.
void VentanaComparacion::marco_superpuesta() {
    const double W = canvas()->width(), H = canvas()->height();
    marco_ = drawing::marco_rueda(fila_.marco, W, H);
    const auto coloca = [&](QLabel* l, double top, double left, double ancho, double alto) {
        l->setGeometry(int(left * W), int(top * H), int(ancho * W), int(alto * H));
    };
    switch (fila_.rotulos) {
    case Rotulos::comparar:
        coloca(Label3_, 0.001, 0.28, 0.1, 0.04);
        coloca(laborbe_, 0.001, 0.85, 0.15, 0.025);
        coloca(Label10_, 0.01, 0.01, 0.253, 0.101);
        coloca(Label1_, 0.15, 0.01, 0.3, 0.101);
        break;
    case Rotulos::draconica:
        coloca(Label10_, 0.001, 0.01, 0.253, 0.101);
        coloca(Label1_, 0.11, 0.01, 0.1, 0.04);
        coloca(Label2_, 0.15, 0.01, 0.1, 0.04);
        coloca(Label3_, 0.21, 0.01, 0.1, 0.04);
        break;
    case Rotulos::compuesta:
        coloca(Label10_, 0.01, 0.01, 0.253, 0.101);
        coloca(Label1_, 0.11, 0.01, 0.25, 0.07);
        coloca(Label3_, 0.21, 0.01, 0.1, 0.04);
        coloca(laborbe_, 0.001, 0.85, 0.15, 0.025);
        break;
    case Rotulos::armonica: coloca(Label3_, 0.01, 0.01, 0.2, 0.04); break;
    }
    // setGeometry has just put the boxes back to their basic heights, so the headers are fitted
    // again here; raise then keeps the labels above the canvas.
    encaja_rotulos();
    for (QLabel* l : {Label10_, Label1_, Label2_, Label3_, laborbe_}) l->raise();
}

void VentanaComparacion::encaja_rotulos() {
    // The draconic comparison's one header, short of the wheels' names below it.
    if (fila_.rotulos == Rotulos::draconica) platform::ui::fit_header(Label10_);
    if (fila_.rotulos != Rotulos::comparar && fila_.rotulos != Rotulos::compuesta) return;
    // Each header whole: a long name (a technique chart's) breaks within its
    // box, and what stands under a header that grew moves down below it.
    ajusta_rotulo(Label10_, {Label1_});
    // The order runs from top to bottom: Label1_ must stand in its final place under Label10_
    // before it is fitted itself and Label3_ is moved below it.
    pon_debajo(Label10_, Label1_);
    ajusta_rotulo(Label1_, {Label3_});
    pon_debajo(Label1_, Label3_);
}

void VentanaComparacion::pone_rotulos() {
    Label10_->setText(lineas(rotulo_1_));
    Label1_->setText(lineas(rotulo_2_));
    encaja_rotulos();
}

// Both records or none: a record missing from datos-do.tmp never leaves the
// previous chart under the new captions.
bool VentanaComparacion::carga_dos_registros() {
    const auto& app = app::app();
    const int r1 = int(text::val(app.cliente_1)), r2 = int(text::val(app.cliente_2));
    auto& c = carta_;
    std::string nombre_1;
    try {
        // Pass 1 fills the inner chart and pass 2 the outer. Both load into carta_, so heading,
        // name and arrays are copied out before the next load replaces them. If pass 2 fails, the
        // inner arrays are already new, so after a false the window must not be drawn as a pair.
        for (int paso = 1; paso <= 2; ++paso) {
            if (drawing::carga_datos_carta(c, "datos-do.tmp", paso == 1 ? r1 : r2) != drawing::ResultadoCarga::cargada) {
                aviso_ = aviso_un_cliente;
                return false;
            }
            if (paso == 1) {
                cabecera_1_ = c.encabezado_carta;
                nombre_1 = c.nombre_carta;
                copia_carta(c, pos_, cusp_, lat_vel_1_);
            } else {
                cabecera_2_ = c.encabezado_carta;
                copia_carta(c, pos_2_, cusp_2_, lat_vel_2_);
                // Both names whole: a technique chart's name ends with its client's.
                set_caption("Natal Charts Comparison for " + entero(nombre_1) + " and " +
                            text::to_upper(entero(c.nombre_carta)));
            }
        }
    } catch (const std::exception& e) {
        aviso_ = e.what();
        return false;
    }
    // The captions carry the ring marks while the cabecera members stay without them: the lateral
    // presentation shows the plain headings, and Invert builds new captions from them.
    rotulo_1_ = "(I)-" + cabecera_1_;
    rotulo_2_ = "(O)-" + cabecera_2_;
    pone_rotulos();
    return true;
}

bool VentanaComparacion::carga_draconica() {
    // The inner chart is the radix, whatever chart kind another window left.
    Label1_->setText(QStringLiteral("RADIX"));
    Label2_->setText(QStringLiteral("DRACONIC"));
    set_caption("Radix - Draconic Comparison for " + engine::sujeto().nombre_cli);
    aviso_ = aviso_sin_carta;
    if (!drawing::carga_carta_si_hay(carta_, "datos.tmp", 1)) return false;
    const auto& c = carta_;
    cabecera_1_ = rotulo_1_ = c.encabezado_carta;
    Label10_->setText(lineas(cabecera_1_));
    platform::ui::fit_header(Label10_);
    // The inner chart must be in pos_ and cusp_ before the next call, because the outer ring is
    // not read from a record but computed from them and the radix place of body 11.
    copia_carta(c, pos_, cusp_, lat_vel_1_);
    const Draconica d = calcula_draconica(pos_, cusp_, n_cuerpos(), c.cuerpo_radix(11));
    std::copy(std::begin(d.cuspides), std::end(d.cuspides), cusp_2_);
    std::copy(std::begin(d.planetas), std::end(d.planetas), pos_2_);
    // The draconic chart is the radix counted from another starting point, which changes no speed,
    // so both rings carry the same motions.
    pon_lat_vel(lat_vel_2_, lat_vel_1_);
    return true;
}

// The window's charts into the wheel arrays the comparison wheel reads, its
// kind the outer ring's.
void VentanaComparacion::pone_cartas() {
    // Needed before each superposed drawing, on screen and on paper: dibuja_lateral uses the same
    // pos_planetas and cuspides for one wheel after the other and leaves the outer chart in them.
    auto& c = carta_;
    c.tipo = {drawing::tipo_de_texto(fila_.tipo_2), fila_.tipo_2};
    std::copy(std::begin(pos_), std::end(pos_), c.pos_planetas);
    std::copy(std::begin(pos_2_), std::end(pos_2_), c.planetas_2);
    std::copy(std::begin(cusp_), std::end(cusp_), c.cuspides);
    std::copy(std::begin(cusp_2_), std::end(cusp_2_), c.cuspides_2);
    pon_lat_vel(c.carta_lat_vel_1, lat_vel_1_);
    pon_lat_vel(c.carta_lat_vel_2, lat_vel_2_);
    ventanas_carta().rotulo_carta_1 = c.rotulo_carta_1 = rotulo_1_;
    ventanas_carta().rotulo_carta_2 = c.rotulo_carta_2 = rotulo_2_;
}

// Hands the whole chart over except for its kind, the year scale flag and the multiple
// presentation flag, which keep the values already on display. They are saved first because the
// assignment overwrites them.
void VentanaComparacion::publica_carta() {
    auto& en_pantalla = drawing::carta();
    const drawing::CartaEnPantalla tipo = en_pantalla.tipo;
    const bool anios = en_pantalla.muestra_anios, varias = en_pantalla.presentacion_multiple;
    en_pantalla = carta_;
    en_pantalla.tipo = tipo;
    en_pantalla.muestra_anios = anios;
    en_pantalla.presentacion_multiple = varias;
}

void VentanaComparacion::dibuja() {
    pone_cartas();
    registra();
    drawing::grafica_comparada(dibujo_, carta_, marco_, orbe_);
    // Right after its own drawing: the contacts it wrote are this window's.
    drawing::toma_contactos_dibujados(carta_);
}

// Two whole wheels, the inner chart at 0.251 of the width and the outer at
// 0.749, each with its own aspects, motions and chart kind.
void VentanaComparacion::dibuja_lateral(platform::Surface& s, drawing::Destino d) {
    auto& c = carta_;
    // The flag stays on for the windows after it, as it always has.
    drawing::carta().presentacion_multiple = c.presentacion_multiple = true;
    const bool papel = drawing::en_papel(d);
    const drawing::ParametrosRueda& fila = charts::rueda_lateral(papel, fila_.signos_fuera);
    // The centres as shares of the width: on a surface 1000 wide they fall at 251 and 749, almost
    // evenly about the middle.
    const double prop[2] = {0.251, 0.749};
    for (int i = 0; i < 2; ++i) {
        const double* pos = i == 0 ? pos_ : pos_2_;
        const double* cusp = i == 0 ? cusp_ : cusp_2_;
        // Each pass overwrites the single-chart fields of carta_, so a wheel must be drawn before
        // the next pass starts. Its geometry stays in laterales_, from which pagina takes the
        // title's scales.
        std::copy(pos, pos + 61, c.pos_planetas);
        std::copy(cusp, cusp + 13, c.cuspides);
        pon_lat_vel(c.carta_lat_vel, i == 0 ? lat_vel_1_ : lat_vel_2_);
        laterales_[i] = coloca_rueda(fila, prop[i], s.scale_width(), s.scale_height(), c.cuspides[1]);
        drawing::DatosRueda datos = drawing::datos_carta(c, drawing::fija_num_puntos(), settings::ajustes_orbes().tabla_cuerpos);
        datos.zonas = true;
        datos.varias_ruedas = true;
        // The left wheel is drawn as a radix in every window; the right one takes the kind named
        // by tipo_2, such as COMPOSITE.
        datos.tipo_carta = i == 0 ? drawing::TipoCarta::Radix : drawing::tipo_de_texto(fila_.tipo_2);
        drawing::dibuja_rueda(s, d, laterales_[i], fila, datos);
    }
}

// The presentation com36 names: the menus it offers, its labels, its drawing.
void VentanaComparacion::muestra_presentacion() {
    // The entry names the presentation a click would lead to, not the one on screen. Inverting,
    // the orb and the grid are hidden in the lateral presentation, where their handlers do nothing
    // but return.
    if (menu_presentacion_lateral_) menu_presentacion_lateral_->setText(platform::ui::caption_text(lateral_ ? "&Superposition" : "&Lateral Presentation"));
    for (QAction* a : {invertir_, orb36_, cuadro_})
        if (a) a->setVisible(!lateral_);
    if (!lateral_) {
        marco_superpuesta();
        if (fila_.rotulos == Rotulos::compuesta || fila_.rotulos == Rotulos::comparar) pone_rotulos();
        // Label3_ comes back only while the table label is hidden, so that the fixed orb and the
        // orb table are not announced together.
        if (fila_.fuente != FuenteCartas::draconica && laborbe_->isHidden()) Label3_->show();
        return dibuja();
    }
    Label3_->hide();
    const double W = canvas()->width(), H = canvas()->height();
    // The harmonic window hid both headers in its constructor, so it has none to place over the
    // two wheels.
    if (fila_.rotulos != Rotulos::armonica) {
        Label10_->setGeometry(int(0.1 * W), int(0.05 * H), int(0.25 * W), int(0.101 * H));
        Label1_->setGeometry(int(0.6 * W), int(0.05 * H), int(0.25 * W), int(0.101 * H));
        Label10_->setText(lineas(cabecera_1_));
        Label1_->setText(lineas(cabecera_2_));
        for (QLabel* l : {Label10_, Label1_}) ajusta_rotulo(l);
    }
    auto& s = surface();
    registra();
    s.clear();
    dibuja_lateral(s, drawing::Destino::ventana);
    drawing::pie_pagina(s);
}

// Going back from the lateral presentation differs by source: the two-record window runs a full
// activation, which reads its records again, while the others redraw from the arrays they hold. A
// row with a table entry also returns to the fixed orb of 2.
void VentanaComparacion::presentacion_lateral_Click() {
    if (!cargada_) return avisa(aviso_);
    surface().clear();
    if (lateral_) {
        lateral_ = false;
        // Back to the superposition: the charts again, the fixed orb 2.
        if (fila_.fuente == FuenteCartas::registros) return Form_Activate();
        if (fila_.menu_tabla) {
            orbe_ = 2;
            settings::ajustes_orbes().orbe_fijo_si = true;
            laborbe_->hide();
            Label3_->show();
        }
    } else {
        lateral_ = true;
    }
    muestra_presentacion();
    publica_carta();
    propio_.guarda();
}

// The check mark and the setting change even when no pair is loaded, so the next successful
// drawing follows them. The return then avoids drawing empty arrays.
void VentanaComparacion::op_Click(int i) {
    op_->toggle(i);
    auto& a = settings::ajustes_perfil();
    if (i == 1) a.asp_transpersonales = op_->checked(1);
    if (i == 2) a.asp_nodo_lunar = op_->checked(2);
    if (!cargada_) return;
    // The two-record window reads its pair again, in the order in force.
    if (fila_.fuente == FuenteCartas::registros && !(cargada_ = carga_cartas())) return avisa(aviso_);
    // The presentation the menu names, so the screen and the page agree.
    muestra_presentacion();
    publica_carta();
    propio_.guarda();
}

void VentanaComparacion::orb_Click(int i) {
    if (lateral_) return;
    auto& a = settings::ajustes_orbes();
    if (i == 1) {
        const double v = text::val(platform::dialogs().input("Fixed Orb", "Define Orb", text::str_single(orbe_)));
        // An answer read as 0 gives the default orb of 2, while 3.5 is taken as it is. The prompt
        // offers the orb in force.
        orbe_ = v == 0 ? 2 : v;
        Label3_->show();
        laborbe_->hide();
        surface().clear();
        a.orbe_fijo_si = true;
    } else if (i == 2 && fila_.menu_tabla) {
        Label3_->hide();
        laborbe_->show();
        a.orbe_fijo_si = false;
        laborbe_->setText(platform::ui::caption_text("Orbs = " + text::to_upper(a.archivo_orbes)));
    }
    // The places are set again before drawing because the label just shown or hidden shares the
    // window with the wheel, and marco_ must match the present canvas.
    marco_superpuesta();
    if (cargada_) dibuja();
    publica_carta();
    propio_.guarda();
}

void VentanaComparacion::invertir_Click() {
    if (!cargada_) return avisa(aviso_);
    if (lateral_ || !fila_.invertir) return;
    auto& app = app::app();
    // The client numbers are exchanged along with the charts. An option click or a new activation
    // reads the records by these numbers, and without the exchange it would bring back the former
    // order.
    std::swap(app.cliente_1, app.cliente_2);
    std::swap(cabecera_1_, cabecera_2_);
    // Each caption keeps its own mark: "(I)-" the new inner chart, "(O)-" the outer.
    rotulo_1_ = "(I)-" + cabecera_1_;
    rotulo_2_ = "(O)-" + cabecera_2_;
    pone_rotulos();
    // Positions, cusps and motions have to change places together; swapping only some of them
    // would give a ring the cusps or speeds of the other chart.
    std::swap(pos_, pos_2_);
    std::swap(cusp_, cusp_2_);
    std::swap(lat_vel_1_, lat_vel_2_);
    marco_superpuesta();
    dibuja();
    publica_carta();
    propio_.guarda();
}

void VentanaComparacion::cuadro_Click() {
    if (lateral_) return;
    if (!cargada_) return avisa(aviso_);
    if (fila_.fuente == FuenteCartas::draconica) ventanas_carta().rotulo_carta_1 = cabecera_1_;
    // Set before the grid is opened, since abre_con_carta hands over the chart and activates the
    // window at once. Only the draconic comparison opens it with false.
    frm_aspecto2().muestra_rotulos(fila_.fuente != FuenteCartas::draconica);
    // The grid takes this window's chart, contacts and captions as they are
    // now, whatever window draws or comes to the front later.
    publica_carta();
    abre_con_carta(frm_aspecto2(), drawing::carta_en_vigor());
}

// Prints the presentation now on screen. The lateral title takes its scales from the right-hand
// wheel, which dibuja_lateral has just laid out for this page, so the drawing must come before the
// title. The superposed title likewise uses the geometry returned by its drawing.
void VentanaComparacion::pagina(platform::Surface& s, drawing::Destino d) {
    if (lateral_) {
        dibuja_lateral(s, d);
        const drawing::GeometriaCarta& g = laterales_[1];
        pr_titulo_lateral(s, *fila_.titulo_lateral, cabecera_1_, cabecera_2_, g.escala_x, g.escala_y);
    } else {
        pone_cartas();
        const drawing::GeometriaCarta g = drawing::pr_grafica_comparada(s, d, carta_, orbe_);
        pr_titulo_superpuesta(s, *fila_.titulo, rotulo_1_, rotulo_2_, orbe_, g.escala_x, g.escala_y, g.unidad, &g);
    }
    drawing::pie_pagina_pr(s, caption());
}

void VentanaComparacion::print_Click(int) {
    if (!cargada_) return avisa(aviso_);
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void VentanaComparacion::preview_Click(int) {
    if (!cargada_) return avisa(aviso_);
    // Set before the command, because the page callback runs inside it.
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void VentanaComparacion::salir_Click() { quit(); }

namespace {

// Each pointer turns null when its window is destroyed, so none is left pointing at a deleted
// window and load_window can build it again from its row.
QPointer<VentanaComparacion> comparar, com_td, com_cn, com_n_ar;

} // namespace

VentanaComparacion& frm_comparar() { return platform::ui::load_window(comparar, fila_comparar); }
VentanaComparacion& frm_com_td() { return platform::ui::load_window(com_td, fila_com_td); }
VentanaComparacion& frm_com_cn() { return platform::ui::load_window(com_cn, fila_com_cn); }
VentanaComparacion& frm_com_n_ar() { return platform::ui::load_window(com_n_ar, fila_com_n_ar); }

void abre_comparacion() { frm_comparar().abre(); }

// The first two windows load their own charts, so opening them is enough. The composite and
// harmonic comparisons need a pair handed over; carta() is called inside the lambda, so they
// receive the chart on display at the moment of opening, not at registration.
void instala_ventanas_comparacion() {
    app::ui::instala_ventana("frmComparar", abre_comparacion);
    app::ui::instala_ventana("frmComTD", [] { frm_com_td().abre(); });
    // A window that opens them by name (the harmonic window) hands its pair
    // over in the chart on display.
    app::ui::instala_ventana("frmComCN", [] { frm_com_cn().recibe_cartas(drawing::carta()); });
    app::ui::instala_ventana("frmComN_Ar", [] { frm_com_n_ar().recibe_cartas(drawing::carta()); });
    instala_ventana_compuesta();
}

} // namespace vt::charts::ui

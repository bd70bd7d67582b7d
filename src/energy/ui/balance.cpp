/*
 * Scores one chart by one of three tables and shows the result on a window and on a printed page.
 * recibe_carta takes a private copy of the chart, with the engine's natal positions and cusps, and
 * of the table's code; everything drawn later reads those copies. Form_Activate then lays out the
 * window, lists the positions and branches on the code to a scoring method, while pagina makes the
 * same choice for paper and scores afresh. A sidereal zodiac gets a notice in place of the scores
 * in both. Activation also writes to shared state: the number of points in force and the chart on
 * display.
 */
#include "energy/ui/balance.hpp"

#include "engine/casas.hpp"
#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/estado.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/glifos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "energy/balance_dibujo.hpp"
#include "energy/ui/ventana_energia.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vt::energy::ui {
namespace {

using platform::ui::FixedGrid;
using platform::ui::Pointer;
using platform::ui::SurfaceWidget;

QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

// Design measures are in twips and Qt wants pixels, so each value is divided and rounded by
// itself. At 15 twips per pixel a width of 2535 becomes 169.
void en_twips(QWidget* w, double left, double top, double width, double height) {
    const double tpp = platform::ui::screen_twips_per_pixel();
    w->setGeometry(int(std::lround(left / tpp)), int(std::lround(top / tpp)), int(std::lround(width / tpp)),
                   int(std::lround(height / tpp)));
}

// The chart kind's label at its design place, widened for a long text.
void coloca_tipo_carta(QLabel* l, const QWidget* cabecera, int ancho_ventana) {
    // Going back to the design rectangle first keeps a widening made for an earlier, longer text
    // from carrying over.
    en_twips(l, 5595, 30, 2535, 375);
    ensancha_a_su_texto(l, cabecera, ancho_ventana);
}

void fondo(QWidget* w, const QColor& c) {
    // A plain child widget doesn't paint its palette's Window colour unless it is told to fill its
    // background.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QGroupBox* marco(const char* titulo, QWidget* padre, const char* cara, double tam) {
    auto* f = new QGroupBox(QString::fromLatin1(titulo), padre);
    QFont letra(QString::fromLatin1(cara));
    letra.setPointSizeF(tam);
    f->setFont(letra);
    // Hidden explicitly, so that the frame doesn't appear together with its parent; the menu
    // commands toggle it from this state.
    f->hide();
    return f;
}

SurfaceWidget* caja(QWidget* padre) {
    auto* c = new SurfaceWidget(padre);
    c->set_back_color(platform::rgb(255, 255, 255));
    c->surface().set_font_name("Arial");
    c->surface().set_font_size(8.25);
    return c;
}

// Row 0 holds the headings and rows 1 to 11 the points; column 0 is left for the point codes.
// `cabeza` must therefore have 19 entries, the first of them landing in column 1.
FixedGrid* rejilla(QWidget* padre, const char* const* cabeza) {
    auto* g = new FixedGrid(12, 20, padre);
    g->set_font_size(7.5);
    for (int c = 0; c <= 19; ++c) g->set_column_width_twips(c, 400);
    for (int r = 0; r <= 11; ++r) g->set_row_height_twips(r, 190);
    for (int c = 1; c <= 19; ++c) g->set_text(0, c, cabeza[c - 1]);
    return g;
}

// Twelve signs, then three crosses and four elements. The order must match the columns
// fila_aportes writes, where group 1 goes to column 13.
const char* const cabeza_signos[19] = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sg", "Cp",
                                       "Aq", "Pi", "Car", "Fix", "Mut", "Fir", "Ear", "Air", "Wat"};
const char* const cabeza_casas[19] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10",
                                      "C11", "C12", "Car", "Fix", "Mut", "Fir", "Ear", "Air", "Wat"};

// One point's share of the sign or house scores: empty where it touched
// nothing, its group sums always shown.
void fila_aportes(FixedGrid& g, int p, const int* aporte, const int* grupos) {
    // The point number serves both as the grid row and as the index into the settings' codes, so
    // row 1 is point 1.
    g.set_text(p, 0, settings::ajustes_orbes().codigos_cuerpos[p][1]);
    for (int n = 1; n <= 12; ++n) g.set_text(p, n, aporte[n] ? std::to_string(aporte[n]) : std::string());
    for (int k = 1; k <= n_grupos; ++k) g.set_text(p, 12 + k, std::to_string(grupos[k]));
}

// A reference to state shared with the chart windows, which may change while this window is open;
// recibe_carta copies it for that reason.
const std::string& tipo_balance() { return charts::ventanas_carta().tipo_balance; }

// The chart received under the house system and zodiac of the chart the
// engine computed last and the motion marks it put in force: what the window
// scores, lists and names.
drawing::EstadoCarta carta_computada(drawing::EstadoCarta c) {
    // The chart came in by value, so these changes don't reach the caller's chart.
    const auto& m = engine::motor();
    c.sistema_casas = m.sistema_casas;
    c.zodiaco = m.zodiaco;
    c.texto_zodiaco = m.texto_zodiaco;
    const auto& codigos = settings::ajustes_orbes().codigos_cuerpos;
    for (int b = 1; b < int(std::size(c.marcas_movimiento)); ++b) c.marcas_movimiento[b] = codigos[b][2];
    return c;
}

} // namespace

// dibujo_ is a reference bound to what dibujo_propio_ owns, so dibujo_propio_ must stay declared
// before it in the class: members are initialised in declaration order.
FrmBalance1::FrmBalance1() : dibujo_propio_(std::make_unique<drawing::Dibujo>()), dibujo_(*dibujo_propio_) {
    set_fixed_frame(true);
    set_caption("Dynamic Counting / Energy Balance");
    fondo(this, Qt::white);
    surface().set_back_color(platform::rgb(255, 255, 255));

    Label10_ = new QLabel(QStringLiteral(" "), this);
    en_twips(Label10_, 75, 15, 5175, 630);
    Label3_ = new QLabel(this);
    Label3_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    en_twips(Label3_, 5595, 30, 2535, 375);
    Label4_ = new QLabel(this);
    Label4_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    en_twips(Label4_, 5595, 435, 2295, 255);
    // The labels lie over the window's drawing; mouse events pass through them to what is
    // underneath.
    for (QLabel* l : {Label10_, Label3_, Label4_}) l->setAttribute(Qt::WA_TransparentForMouseEvents);

    Frame2_ = marco("Planet Details", this, "Arial", 8.25);
    fondo(Frame2_, QColor(224, 224, 224));
    en_twips(Frame2_, 30, 2655, 9030, 5550);
    Grid1_ = rejilla(Frame2_, cabeza_signos);
    en_twips(Grid1_, 180, 225, 8700, 2490);
    Grid2_ = rejilla(Frame2_, cabeza_casas);
    en_twips(Grid2_, 150, 2820, 8700, 2490);

    Frame1_ = marco("Data", this, "Arial", 9);
    fondo(Frame1_, Qt::white);
    en_twips(Frame1_, 9105, 2550, 2535, 5700);
    picPos_ = caja(Frame1_);
    en_twips(picPos_, 240, 315, 2052, 2556);
    piccas_ = caja(Frame1_);
    en_twips(piccas_, 240, 3000, 2052, 2532);

    auto& m = menus();
    QMenu* op35 = m.add_menu("&Options");
    menu_muestra_datos_ = platform::ui::add_entry(op35, "Show Planets / Houses Data", [this] { muestra_datos_Click(); });
    menu_detalle_planetas_ = m.add_command("Planets &Detail", [this] { detalle_planetas_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
}

// The body runs before the members are destroyed, so the surface given to registra_destino is
// still alive when it is handed back.
FrmBalance1::~FrmBalance1() { app::ui::suelta_destino(surface()); }

// Points the drawing target at this window's own surface and its two position boxes. It has to run
// before tabla_posiciones, which draws through dibujo_.
void FrmBalance1::registra() {
    app::ui::registra_destino(this, surface());
    auto& c = dibujo_;
    c.superficie = &surface();
    c.pic_pos = &picPos_->surface();
    c.pic_cas = &piccas_->surface();
    c.pic_datos = nullptr;
    // Finds the box that owns the surface by comparing addresses, and ignores a surface that
    // belongs to neither. Raising Frame1_ only changes the stacking: while the frame is hidden the
    // box stays out of sight with it.
    c.muestra_caja = [this](platform::Surface& s) {
        for (SurfaceWidget* w : {picPos_, piccas_})
            if (&w->surface() == &s) {
                w->show();
                Frame1_->raise();
            }
    };
    // Read at the moment of the call, because Form_Activate sets the final caption after registra
    // has run.
    c.titulo = [this] { return caption(); };
}

void FrmBalance1::recibe_carta(const drawing::EstadoCarta& c) {
    // Under the house system and zodiac the engine computed last, scoring its
    // natal points, as they stand at the opening.
    carta_ = carta_computada(c);
    const auto& m = engine::motor();
    // fabs drops any sign the engine's values carry, so -123.4 is scored as 123.4. Both arrays
    // count from 1, and element 0 keeps what the chart brought.
    for (int i = 1; i <= 11; ++i) carta_.pos_planetas[i] = std::fabs(m.posiciones_natal[i][1]);
    for (int i = 1; i <= 12; ++i) carta_.cuspides[i] = std::fabs(m.cuspides_natal[i]);
    if (carta_.nombre_cliente.empty()) carta_.nombre_cliente = engine::sujeto().nombre_cli;
    // From here on the table is fixed for this opening: redrawing and printing use tipo_ even if
    // the shared setting has moved on.
    tipo_ = tipo_balance();
    recibida_ = true;
}

void FrmBalance1::Form_Activate() {
    const auto& a = settings::ajustes_perfil();
    const auto& fuentes = settings::ajustes_fuentes();
    // Without an opener's chart the one on display is taken. Once a chart has been received a
    // further activation keeps it, and only recibe_carta replaces it.
    if (!recibida_) recibe_carta(drawing::carta());
    if (a.screen_width > 0 && app::app().window_height > 0)
        place_twips(0, 0, a.screen_width, app::app().window_height);
    // Pending layout requests are carried out now and the canvas is fitted to the window, because
    // parametros measures the canvas and would otherwise work from stale sizes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());
    const bool sideral = es_sideral(carta_.texto_zodiaco);

    set_pointer(Pointer::Hourglass);
    // Shared by the drawing code at large, and set from this chart's mode instead of being left as
    // another window had it.
    drawing::aspectos().num_puntos = drawing::puntos_del_modo(carta_.modo_huber);
    auto& s = surface();
    s.set_scale_mode(platform::ScaleMode::Twips);
    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(11);
    s.set_font_bold(true);
    s.clear();
    Label3_->setText(q(carta_.tipo.texto + " / " + carta_.texto_zodiaco));
    Label4_->setText(q(engine::nombre_sistema_casas(carta_.sistema_casas)));
    std::string cabeza = carta_.encabezado_carta;
    // The header separates its lines with carriage returns, while a QLabel breaks a plain text at
    // line feeds.
    for (char& ch : cabeza)
        if (ch == '\r') ch = '\n';
    Label10_->setText(q(cabeza));
    registra();
    // The order matters: parametros gives Label10_ its base rectangle, fit_header then adjusts it
    // to its text, and coloca_tipo_carta needs the fitted header to place Label3_ beside it.
    parametros();
    platform::ui::fit_header(Label10_);
    coloca_tipo_carta(Label3_, Label10_, canvas()->width());

    // The positions panel lists the eleven points scored here, houses by
    // the radix rule, its rows spaced to fit the boxes whatever the screen.
    const double escala_filas = std::min(picPos_->height(), piccas_->height()) / 140.0;
    drawing::tabla_posiciones(dibujo_, carta_, 11, engine::ReglaCasas::Radix, escala_filas);

    const std::string& tipo = tipo_;
    const std::string de = " Chart of " + carta_.nombre_cliente;
    // The planet detail command is offered for "CD" alone, since conteo_dinamico is what fills the
    // two grids. A code other than these three leaves caption and menu as they were.
    if (tipo == "BE" || tipo == "RI") {
        menu_detalle_planetas_->setVisible(false);
        set_caption("Energy Balance for " + carta_.tipo.texto + de);
    } else if (tipo == "CD") {
        menu_detalle_planetas_->setVisible(true);
        set_caption("Dynamic Counting for " + carta_.tipo.texto + de);
    }
    if (sideral) {
        if (tipo == "BE" || tipo == "RI" || tipo == "CD") aviso_sideral(s, 0, 1000, 10);
    } else if (tipo == "BE") {
        balance_energia();
    } else if (tipo == "RI") {
        balance_idemon();
    } else if (tipo == "CD") {
        conteo_dinamico();
    }

    // Takes the caption, so it comes after the branch that sets it.
    drawing::firma_metodo(s, caption());
    // The footer is drawn in pixel scale; twips are restored afterwards because the rest of the
    // window's drawing counts on them.
    s.set_scale_mode(platform::ScaleMode::Pixels);
    drawing::pie_pagina(s);
    s.set_scale_mode(platform::ScaleMode::Twips);
    // The natal points scored stay on display, as the windows opened after
    // this one expect.
    drawing::carta() = carta_;
    set_pointer(Pointer::Default);
}

void FrmBalance1::parametros() {
    const double sw = canvas()->width(), sh = canvas()->height();
    Label10_->setGeometry(int(0.01 * sw), int(0.001 * sh), int(0.253 * sw), int(0.101 * sh));
    // The frames open just below the totals table, which grows with the window.
    const double bajo_tabla = 150 * inner_height_twips() / 480;
    en_twips(Frame2_, 30, std::max(2655.0, bajo_tabla), 9030, 5550);
    en_twips(Frame1_, 9105, std::max(2550.0, bajo_tabla), 2535, 5700);
}

// One calculation feeds both outputs: the shares of each point go to the grids and the whole
// result to the drawing on the window. Cells with no share are written as empty text, so nothing
// from an earlier count remains in them.
void FrmBalance1::conteo_dinamico() {
    const ResultadoConteo r =
        calcula_conteo(carta_.pos_planetas, carta_.cuspides, settings::ajustes_orbes().peso_planetas, presentacion_ventana());
    for (int p = 1; p <= n_puntos_conteo; ++p) {
        fila_aportes(*Grid1_, p, r.aporte_signo[p], r.grupos_signo_punto[p]);
        fila_aportes(*Grid2_, p, r.aporte_casa[p], r.grupos_casa_punto[p]);
    }
    // The namespace is needed: unqualified, the name would find this member function, which hides
    // the free one.
    energy::conteo_dinamico(surface(), r);
}

void FrmBalance1::balance_energia() { energy::balance_energia(surface(), calcula_balance(carta_.pos_planetas, carta_.cuspides)); }

void FrmBalance1::balance_idemon() {
    energy::balance_idemon(surface(), calcula_idemon(carta_.pos_planetas, carta_.cuspides),
                           [this](double& x, double& y, double& a, int codigo, double& tx, double ty) {
                               drawing::dibuja_glifo(surface(), drawing::Destino::ventana, x, y, a, codigo, tx, ty);
                           });
}

// Draws from carta_ and tipo_ only, so the page matches the chart in the window even if the shared
// chart has changed since. The scores are worked out again, the count with the page's presentation
// instead of the window's. `d` matters only to the "RI" table, for its glyphs.
void FrmBalance1::pagina(platform::Surface& s, drawing::Destino d) {
    const std::string& tipo = tipo_;
    const std::string& carta = carta_.tipo.texto;
    const std::string& cabeza = carta_.encabezado_carta;
    const bool sideral = es_sideral(carta_.texto_zodiaco);
    if (sideral && (tipo == "RI" || tipo == "BE" || tipo == "CD")) {
        aviso_sideral(s, 250, 90 * s.scale_height() / 480, 11);
        // The title's position depends on the table: 10000 for the count and 7500 for the other
        // two, the same values as in the branches below.
        encabeza_balance(s, tipo == "CD" ? titulo_conteo(carta) : tipo == "BE" ? titulo_balance(carta)
                                                                                : titulo_idemon(carta),
                         tipo == "CD" ? 10000 : 7500, cabeza);
    } else if (tipo == "RI") {
        pagina_idemon(s, calcula_idemon(carta_.pos_planetas, carta_.cuspides),
                      [&s, d](double& x, double& y, double& a, int codigo, double& tx, double ty) {
                          drawing::dibuja_glifo(s, d, x, y, a, codigo, tx, ty);
                      });
        encabeza_balance(s, titulo_idemon(carta), 7500, cabeza);
    } else if (tipo == "BE") {
        pagina_balance(s, calcula_balance(carta_.pos_planetas, carta_.cuspides));
        encabeza_balance(s, titulo_balance(carta), 7500, cabeza);
    } else if (tipo == "CD") {
        pagina_conteo(s, calcula_conteo(carta_.pos_planetas, carta_.cuspides, settings::ajustes_orbes().peso_planetas,
                                        presentacion_pagina()));
        encabeza_balance(s, titulo_conteo(carta), 10000, cabeza);
    }
    drawing::pie_pagina_pr(s, caption());
}

// Print and preview hand over the same page function, so a change to pagina shows in both.
void FrmBalance1::print_Click(int) { platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); }); }

void FrmBalance1::preview_Click(int) { platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); }); }

// isHidden reports the frame's own flag, whereas isVisible would also be false whenever the window
// itself is not showing.
void FrmBalance1::detalle_planetas_Click() { Frame2_->setVisible(Frame2_->isHidden()); }

void FrmBalance1::muestra_datos_Click() {
    Frame1_->setVisible(Frame1_->isHidden());
    Frame1_->raise();
}

void FrmBalance1::salir_Click() { quit(); }

FrmBalance1& frm_balance1() {
    // A QPointer turns null when its window is destroyed, so a later call doesn't meet a dangling
    // pointer.
    static QPointer<FrmBalance1> w;
    return platform::ui::load_window(w);
}

void instala_ventana_balance() {
    // The window is asked for inside the lambda, so it is made when an entry opens it and not at
    // registration.
    app::ui::instala_ventana("frmBalance1", [] { charts::ui::abre_con_carta(frm_balance1()); });
}

} // namespace vt::energy::ui

/*
 * Combines two records of datos-do.tmp into an inner and an outer composite chart and draws one of
 * them as a wheel. Both records pass through the one chart the window draws from, so each is saved
 * to carta_1_ or carta_2_ before that chart is reused. The two composites are then computed from
 * the saved copies, and pone_compuesta() puts the chosen one into the drawn chart. The Values
 * table reads the saved and computed data, the printed page reads the drawn chart, and the Compare
 * menu hands a natal and composite pair to another window. cargada_ records whether the last load
 * succeeded.
 */
#include "charts/ui/compuesta.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/estado.hpp"
#include "charts/multiple.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/comparacion.hpp"
#include "charts/ui/ventana_multiple.hpp"
#include "engine/casas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "platform/dialogs.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt::charts::ui {
namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

constexpr const char* kArchivoDos = "datos-do.tmp";

// Kept within 0 to 60 because the body arrays have 61 entries and are used from index 1; a
// negative setting makes the loops do nothing.
int n_cuerpos_compuesta() { return std::clamp(settings::ajustes_orbes().n_cuerpos, 0, 60); }

// Takes its text by value, so the stored headers keep their carriage returns while the label gets
// line feeds.
QString texto(std::string t) {
    for (char& ch : t)
        if (ch == '\r') ch = '\n';
    return platform::ui::caption_text(t);
}

// Sets the text font and black again, as needed after a sign glyph in another font and colour. A
// size of 0 leaves the font size as it is, which is what the Values table passes.
void negro(platform::Surface& s, double tam) {
    const auto& a = settings::ajustes_fuentes();
    const auto& colores = settings::ajustes_colores();
    s.set_font_name(a.fuente_texto);
    if (tam > 0) s.set_font_size(tam);
    s.set_fore_color(platform::Color(colores.color_negro));
}

// One row of the Values table or of the page's text column: the position,
// the motion mark where the column has one, the sign glyph in its element colour.
void posicion(platform::Surface& s, double lon, const std::string& marca, double tam_glifo, double tam_texto) {
    // Each call goes on from where the previous one stopped printing, so the order is the layout:
    // number, mark, blank, glyph. The text state is restored last for whatever the caller prints
    // next.
    s.print_continue(texto_decimas(lon) + marca + " ");
    drawing::glifo_signo(s, en_pantalla(lon), "", tam_glifo, tam_texto);
    negro(s, tam_texto);
}

} // namespace

// Builds the menus and the widgets but loads nothing. The index given to each menu entry is the
// one its click handler receives, so the two must change together.
FrmCompuesta::FrmCompuesta() : VentanaCarta("Composite Chart") {
    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transpersonal Planets Aspects");
    op_->add(opciones, 2, "&Moon's Node Aspects");
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    cuadro_ = m.add_command("&Aspects Grid", [this] { cuadro_Click(); });
    bal_ = std::make_unique<MenuArray>([this](int i) { bal_Click(i); });
    QMenu* balance = m.add_menu("&Balance");
    bal_->add(balance, 1, "&Dynamic Counting");
    bal_->add(balance, 2, "&Energy Balance");
    // The entry is hidden, not left out, so Energy Balance keeps index 2, and bal_Click still
    // accepts 1.
    bal_->set_visible(1, false);
    QMenu* valores = m.add_menu("&Values");
    mos_ = platform::ui::add_entry(valores, "&Show", [this] { mos_Click(); });
    mos_->setCheckable(true);
    compu_ = std::make_unique<MenuArray>([this](int i) { compu_Click(i); });
    QMenu* compuesta = m.add_menu("&Composite");
    compu_->add(compuesta, 1, "&Inner");
    compu_->add(compuesta, 2, "&Outer");
    comp_ = std::make_unique<MenuArray>([this](int i) { comp_Click(i); });
    QMenu* comparar = m.add_menu("Co&mpare");
    comp_->add(comparar, 1, "Chart 1 with Inner");
    comp_->add(comparar, 2, "Chart 1 with Outer");
    comp_->add(comparar, 3, "Chart 2 with I&nner");
    comp_->add(comparar, 4, "Chart 2 with O&uter");
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(); });
    m.add_command("&Quit", [this] { salir_Click(); });
    for (int i = 1; i <= 2; ++i) compu_->at(i)->setCheckable(true);
    for (int i = 1; i <= 4; ++i) comp_->at(i)->setCheckable(true);

    // The header of the second record; it lets the mouse through, so clicks on it reach what lies
    // below.
    Label1_ = new QLabel(this);
    QFont negrita = Label1_->font();
    negrita.setBold(true);
    Label1_->setFont(negrita);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The Values frame owns its title and a drawing surface separate from the wheel's. It stays
    // hidden until the Show entry is checked.
    Frame2_ = new QFrame(this);
    Frame2_->setFrameShape(QFrame::Box);
    Frame2_->setAutoFillBackground(true);
    QPalette p = Frame2_->palette();
    p.setColor(QPalette::Window, Qt::white);
    Frame2_->setPalette(p);
    auto* titulo = new QLabel(QStringLiteral("Values"), Frame2_);
    titulo->move(6, 0);
    valores_ = new platform::ui::SurfaceWidget(Frame2_);
    valores_->set_back_color(platform::rgb(255, 255, 255));
    valores_->surface().set_font_name("Times New Roman");
    valores_->surface().set_font_size(8.25);
    Frame2_->hide();
    Picture1()->hide();
}

void FrmCompuesta::opciones_activacion() {
    // Drawn outside the Huber mode whatever window ran last: all the bodies, no zones.
    drawing::aspectos().modo_huber = false;
    // The menu's check marks decide: the shared profile may hold what another window chose, so it
    // is overwritten from them.
    auto& a = settings::ajustes_perfil();
    a.asp_transpersonales = op_->checked(1);
    a.asp_nodo_lunar = op_->checked(2);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
}

drawing::CartaEnPantalla FrmCompuesta::tipo_mostrado() const {
    return {drawing::TipoCarta::Compuesta, drawing::texto_tipo(drawing::TipoCarta::Compuesta)};
}

// The records loaded name the window.
std::string FrmCompuesta::titulo_activo() const { return caption(); }

// Loads both records and computes the composites. On failure it wipes the wheel, the headers and
// the two side tables, so nothing of an earlier pair stays in view, then shows the reason carga()
// left in aviso_.
bool FrmCompuesta::carga_activacion() {
    cargada_ = carga();
    if (!cargada_) {
        surface().clear();
        Label10()->setText(QStringLiteral(" "));
        Label1_->setText(QStringLiteral(" "));
        for (auto* b : {picPos(), piccas()}) b->surface().clear();
        drawing::pie_pagina(surface());
        set_pointer(Pointer::Default);
        platform::dialogs().message(aviso_, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return false;
    }
    calcula_compuesta();
    return true;
}

// Fits the presentation to the window's size without loading or computing, since the positions do
// not depend on it. The geometry comes first because the wheel is drawn with it.
void FrmCompuesta::dibuja_para_tamano() {
    coloca_compuesta();
    rotulo_orbes();
    coloca(laborbe(), 0.12 * SH(), 0.85 * SW(), 0.14 * SW(), laborbe()->sizeHint().height());
    dibuja();
}

// Both records or neither: a record missing from datos-do.tmp never leaves
// the previous chart under the new captions.
bool FrmCompuesta::carga() {
    // The two record numbers are kept as text in the application state and are converted here.
    const auto& e = app::app();
    const int r1 = int(text::val(e.cliente_1)), r2 = int(text::val(e.cliente_2));
    drawing::EstadoCarta& c = carta_dibujada();
    try {
        if (drawing::carga_datos_carta(c, kArchivoDos, r1) != drawing::ResultadoCarga::cargada) {
            aviso_ = aviso_un_cliente;
            return false;
        }
        // The header and the name are copied out now, because the second load overwrites the chart
        // that c refers to.
        rotulo_1_ = c.encabezado_carta;
        const std::string nombre_1 = c.nombre_carta;
        // Must come before the second load, for the same reason. If that load fails, carta_1_ is
        // already the new record, and the callers put the false result into cargada_.
        guarda_carta_1();
        if (drawing::carga_datos_carta(c, kArchivoDos, r2) != drawing::ResultadoCarga::cargada) {
            aviso_ = aviso_un_cliente;
            return false;
        }
        set_caption(titulo_dos_nombres("Composite Chart for ", nombre_1, c.nombre_carta));
        rotulo_2_ = c.encabezado_carta;
        guarda_carta_2();
    } catch (const std::exception& ex) {
        // An exception from either load is not passed on; its text becomes the message the caller
        // shows.
        aviso_ = ex.what();
        return false;
    }
    // Reached only when both records loaded, so the labels shared with other windows never combine
    // a new chart with an old one.
    ventanas_carta().rotulo_carta_1 = rotulo_1_;
    ventanas_carta().rotulo_carta_2 = rotulo_2_;
    Label10()->setText(texto(rotulo_1_));
    Label10()->show();
    Label1_->setText(texto(rotulo_2_));
    encaja_rotulos();
    rotulo_orbes();
    coloca(laborbe(), 0.12 * SH(), 0.85 * SW(), 0.14 * SW(), laborbe()->sizeHint().height());
    return true;
}

void FrmCompuesta::guarda_carta_1() {
    coloca_compuesta();
    carta_1_ = guarda_carta(carta_dibujada());
}

// Lays out the window from its current size. The arguments of coloca() after the widget are top,
// left, width and height, so the vertical fractions go with sh and the horizontal ones with sw.
void FrmCompuesta::coloca_compuesta() {
    const double sw = SW(), sh = SH();
    // Wider than the design screen, the wheel takes the widest area of its
    // proportions, so the radius never pushes the MC or IC out.
    drawing::MarcoRueda m{.centro_x_entre = 1.6, .centro_y_entre = 2.05, .radio_por = 0.55,
                          .escalas_simples = true, .proporcion = 640.0 / 480.0};
    m.proporcion_maxima = true;
    marco_ = drawing::marco_rueda(m, sw, sh);
    coloca(labelgood(), 0.001 * sh, 0.3 * sw, 0.2 * sw, 0.04 * sh);
    coloca(Label10(), 0.001 * sh, 0.01 * sw, 0.253 * sw, 0.101 * sh);
    coloca(Label1_, 0.11 * sh, 0.01 * sw, 0.3 * sw, 0.101 * sh);
    coloca(Frame1(), 0.22 * sh, 0.001 * sw, 0.2 * sw, 0.62 * sh);
    coloca(Frame2_, 0.22 * sh, 0.21 * sw, 0.65 * sw, 0.62 * sh);
    // The boxes inside the frames are measured from the window size in twips, converted to pixels.
    // picPos covers 0.02 to 0.29 of h, and piccas starts exactly there, so a change to one height
    // has to move the other.
    const double tpp = platform::ui::screen_twips_per_pixel();
    const double w = W() / tpp, h = H() / tpp;
    coloca(picPos(), 0.02 * h, 0.01 * w, 0.18 * w, 0.27 * h);
    coloca(piccas(), 0.29 * h, 0.01 * w, 0.18 * w, 0.275 * h);
    coloca(valores_, 0.02 * h, 0.01 * w, 0.63 * w, 0.54 * h);
    // Runs after the boxes are back at their design places, because the frames are only ever
    // pushed down in it; without that reset they would not move up again when a header gets
    // shorter.
    encaja_rotulos();
    apila_datos();
    for (QWidget* l : {static_cast<QWidget*>(Label10()), static_cast<QWidget*>(Label1_),
                       static_cast<QWidget*>(labelgood()), static_cast<QWidget*>(laborbe())})
        l->raise();
}

// Each header whole: a long name breaks within its box, the second header
// moves below a first that grew, and the data and values frames below both.
void FrmCompuesta::encaja_rotulos() {
    // The first header is settled before the second, whose final place then decides how far the
    // frames move.
    ajusta_rotulo(Label10(), {Label1_, Frame1(), Frame2_});
    pon_debajo(Label10(), Label1_);
    ajusta_rotulo(Label1_, {Frame1(), Frame2_});
    // Qt's bottom() is the last row inside the rectangle: a header at y 80 with height 60 ends at
    // 139, so the frames start at 141 or lower, with one row free.
    const int bajo = Label1_->geometry().bottom() + 2;
    for (QWidget* f : {static_cast<QWidget*>(Frame1()), static_cast<QWidget*>(Frame2_)})
        if (f->y() < bajo) f->move(f->x(), bajo);
}

void FrmCompuesta::guarda_carta_2() {
    // Saved before the marks are blanked below, or the second record would lose its motion marks
    // in the Values table.
    carta_2_ = guarda_carta(carta_dibujada());
    // The composite has no motions: no mark in its tables, nor in the grid
    // and balance that read the marks in force.
    auto& a = settings::ajustes_orbes();
    for (int b = 1; b <= n_cuerpos_compuesta(); ++b) a.codigos_cuerpos[b][2] = carta_dibujada().marcas_movimiento[b] = " ";
}

void FrmCompuesta::calcula_compuesta() {
    // Works from the two saved copies, so it needs a successful carga() first, and it gives both
    // composites at once; switching between them later needs no new computation.
    compuesta_ = charts::calcula_compuesta(carta_1_, carta_2_, n_cuerpos_compuesta());
    auto& asp = carta_dibujada();
    // Copies the whole 61 by 4 table as one run of numbers, for each of the two natal charts.
    std::copy(&carta_1_.lat_vel[0][0], &carta_1_.lat_vel[0][0] + 61 * 4, &asp.carta_lat_vel_1[0][0]);
    std::copy(&carta_2_.lat_vel[0][0], &carta_2_.lat_vel[0][0] + 61 * 4, &asp.carta_lat_vel_2[0][0]);
    // With neither Composite entry checked this passes false, so the outer composite is chosen.
    pone_compuesta(compu_->checked(1));
}

// Overwrites the positions and cusps of the drawn chart, which until then hold the second record.
// The wheel and the printed page both read them from there.
void FrmCompuesta::pone_compuesta(bool interior) {
    auto& c = carta_dibujada();
    const double* p = interior ? compuesta_.planetas_interior : compuesta_.planetas_exterior;
    const double* k = interior ? compuesta_.cuspides_interior : compuesta_.cuspides_exterior;
    for (int b = 1; b <= n_cuerpos_compuesta(); ++b) c.pos_planetas[b] = en_pantalla(p[b]);
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = en_pantalla(k[h]);
}

// The composite's wheel: its aspects find no latitudes or motions of its
// own, and its cusps are headed by the equal houses they are; the engine
// goes on computing in the records' house system.
void FrmCompuesta::dibuja() {
    // These zeros touch the drawn chart alone; the natal motions remain in carta_1_ and carta_2_,
    // where the table and the comparison take them.
    auto& c = carta_dibujada();
    for (auto& fila : c.carta_lat_vel)
        for (double& v : fila) v = 0;
    c.sistema_casas = sistema_compuesta;
    // Registered before every wheel, since another window may have been the active one in between.
    registra();
    redibuja();
}

// Flips one aspect option, then loads both records and computes again before it draws. A failed
// load leaves cargada_ false and the previous wheel on the screen, with the reason in a message.
void FrmCompuesta::op_Click(int i) {
    if (i != 1 && i != 2) return;
    op_->toggle(i);
    auto& a = settings::ajustes_perfil();
    if (i == 1) a.asp_transpersonales = op_->checked(1);
    if (i == 2) a.asp_nodo_lunar = op_->checked(2);
    registra();
    if (!(cargada_ = carga())) {
        platform::dialogs().message(aviso_, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    calcula_compuesta();
    dibuja();
    guarda_estado();
}

void FrmCompuesta::compu_Click(int i) {
    if (i != 1 && i != 2) return;
    compu_->toggle(i);
    if (!compu_->checked(i)) return;  // neither checked: the wheel stays, the next computation shows the outer
    // The two entries exclude each other: 3 - i is 2 for entry 1 and 1 for entry 2.
    compu_->set_checked(3 - i, false);
    if (!cargada_) return;
    pone_compuesta(i == 1);
    dibuja();
    guarda_estado();
}

void FrmCompuesta::cuadro_Click() {
    if (!cargada_) return;
    muestra_sub_ventana("frmAspecto");
}

void FrmCompuesta::bal_Click(int i) {
    if (i != 1 && i != 2) return;
    // The kind of balance goes into the shared state before the sub-window is shown: "CD" for
    // entry 1, "BE" for entry 2.
    ventanas_carta().tipo_balance = i == 1 ? "CD" : "BE";
    muestra_sub_ventana("frmBalance1");
}

void FrmCompuesta::mos_Click() {
    if (platform::ui::toggle(mos_)) {
        // The box takes the rows it writes, the frame the box, within the window.
        const int alto = int(std::ceil(y_sistema_valores() + 12 * 10 * marco_.escala_y)) +
                         valores_->fontMetrics().height() + 6;
        valores_->resize(valores_->width(), alto);
        // The frame stops 2 pixels short of the window's bottom: in a window 700 high, a frame at
        // y 160 gets at most 538.
        Frame2_->resize(Frame2_->width(), std::min(int(SH()) - Frame2_->y() - 2, valores_->y() + alto + 4));
        Frame2_->show();
        Frame2_->raise();
        // Wiped before writing, or the new rows would be printed over those of the last showing.
        valores_->surface().clear();
        valores_compuesta(valores_->surface());
        valores_->update();
    } else {
        Frame2_->hide();
        if (cargada_) dibuja();
    }
}

// The house-system line at 150 escala_y, or under the last body row when
// more than twelve bodies are on, so no cusp row is written over a body.
double FrmCompuesta::y_sistema_valores() const {
    const auto& a = settings::ajustes_orbes();
    // Counts the bodies switched on, the same test that valores_compuesta() uses to give out rows;
    // the two must agree.
    int n = 0;
    for (int b = 1; b <= n_cuerpos_compuesta(); ++b) n += a.tabla_cuerpos[b][0] == 1;
    const double ey = marco_.escala_y;
    // With escala_y 1, eleven bodies give 8 + 11 * 12 = 140, so the line stays at 150; thirteen
    // give 162, which moves it down.
    return std::max(150 * ey, 8 * ey + 11 * (n + 1) * ey);
}

// Writes four columns side by side: the first chart, the second chart, the inner and the outer
// composite. The arrays below are parallel, so index col must mean the same chart in each of them.
void FrmCompuesta::valores_compuesta(platform::Surface& s) const {
    const auto& a = settings::ajustes_orbes();
    const double ex = marco_.escala_x, ey = marco_.escala_y;
    const double* planetas[4] = {carta_1_.planetas, carta_2_.planetas, compuesta_.planetas_interior,
                                 compuesta_.planetas_exterior};
    const double* cuspides[4] = {carta_1_.cuspides, carta_2_.cuspides, compuesta_.cuspides_interior,
                                 compuesta_.cuspides_exterior};
    // Null stands for a column without motion marks; the composites have none.
    const std::string* marcas[4] = {carta_1_.marcas, carta_2_.marcas, nullptr, nullptr};
    const engine::SistemaCasas sistemas[4] = {carta_1_.sistema, carta_2_.sistema, sistema_compuesta, sistema_compuesta};
    negro(s, 0);
    const double y_sistema = y_sistema_valores();
    for (int col = 0; col < 4; ++col) {
        const ColumnaValores& cv = columnas_valores[col];
        const double x = cv.x * ex;
        s.move_to(x, ey);
        s.print_continue(cv.cabecera);
        // n numbers the rows written and b the bodies, so a body switched off leaves no gap. It
        // restarts in every column, which keeps a body on the same line across the four: 19, 30,
        // 41 with escala_y 1.
        int n = 0;
        for (int b = 1; b <= n_cuerpos_compuesta(); ++b) {
            if (a.tabla_cuerpos[b][0] != 1) continue;
            ++n;
            s.move_to(col == 0 ? 1 : x, 8 * ey + 11 * n * ey);
            drawing::rotulo_cuerpo(s, b);
            s.print_continue(" ");
            // A natal column prints "R" or a blank, so its glyphs line up whether or not the body
            // is marked; a composite column prints nothing here.
            const std::string marca = marcas[col] ? (marcas[col][b] == "r" ? "R" : " ") : "";
            posicion(s, planetas[col][b], marca, 0, 0);
        }
        s.move_to(x, y_sistema);
        s.print_continue(engine::nombre_sistema_casas(sistemas[col]));
        for (int k = 1; k <= 12; ++k) {
            s.move_to(x, y_sistema + 10 * k * ey);
            s.print_continue(drawing::dos_caracteres(k) + " ");
            posicion(s, cuspides[col][k], "", 0, 0);
        }
    }
}

// Hands a natal chart and a composite to the comparison window. The four entries behave as one
// choice, and the check mark moves even when there is no chart loaded and only the message
// follows.
void FrmCompuesta::comp_Click(int i) {
    if (i < 1 || i > 4) return;
    for (int k = 1; k <= 4; ++k) comp_->set_checked(k, k == i);
    if (!cargada_) {
        platform::dialogs().message(aviso_, platform::Buttons::Ok, platform::Icon::Exclamation, caption());
        return;
    }
    // The entry number holds two choices: 1 and 2 take the first chart, 3 and 4 the second, while
    // odd numbers take the inner composite. Entry 3 is therefore chart 2 with the inner one.
    const bool carta_1 = i <= 2, interior = i == 1 || i == 3;
    const CartaGuardada& natal = carta_1 ? carta_1_ : carta_2_;
    // The pair handed over: the natal chart inside, the composite outside.
    drawing::EstadoCarta c;
    const double* p = interior ? compuesta_.planetas_interior : compuesta_.planetas_exterior;
    const double* k = interior ? compuesta_.cuspides_interior : compuesta_.cuspides_exterior;
    // The pair is built in a local chart, so the composite on display stays as it is.
    for (int b = 1; b <= n_cuerpos_compuesta(); ++b) {
        c.pos_planetas[b] = natal.planetas[b];
        c.planetas_2[b] = en_pantalla(p[b]);
    }
    for (int h = 1; h <= 12; ++h) {
        c.cuspides[h] = natal.cuspides[h];
        c.cuspides_2[h] = en_pantalla(k[h]);
    }
    // The natal ring carries its own chart's motions; the composite ring none.
    std::copy(&natal.lat_vel[0][0], &natal.lat_vel[0][0] + 61 * 4, &c.carta_lat_vel_1[0][0]);
    auto& v = ventanas_carta();
    // Set before the hand-over, because recibe_cartas() takes its captions from these shared
    // labels.
    v.rotulo_carta_1 = carta_1 ? rotulo_1_ : rotulo_2_;
    v.rotulo_carta_2 = interior ? "INNER COMPOSITE" : "OUTER COMPOSITE";
    if (app::ui::ventana_instalada("frmComCN")) frm_com_cn().recibe_cartas(c);
}

void FrmCompuesta::salir_Click() { quit(); }

bool FrmCompuesta::Form_Unload() {
    salir_Click();
    return true;
}

// Prints the page's headers and its column of bodies, houses and cusps. It reads the drawn chart,
// so the composite must already be in it, and g must be the geometry of the wheel on the same
// page.
void FrmCompuesta::pr_datos_compuesta(platform::Surface& s, const drawing::GeometriaCarta& g) {
    const double ey = g.escala_y, u = g.unidad;
    const auto& a = settings::ajustes_orbes();
    auto& c = carta_dibujada();
    const double x0 = 10 * u;
    negro(s, 0);
    drawing::titulo_pagina(s,
                           {.x = 10,
                            .texto = "Composite Chart",
                            .reubicada = false,
                            .y_cabeza = 40,
                            .good_will = false,
                            .encabezado = &rotulo_1_,
                            .encabezado_2 = &rotulo_2_,
                            .x_cabeza_2 = 10,
                            .y_cabeza_2 = 85,
                            .rueda = &g},
                           u, "", "", c.encabezado_carta);
    s.move_to(x0, 160 * u);
    s.print_continue(c.tipo.texto + c.texto_zodiaco);
    int n = 0;
    for (int b = 1; b <= n_cuerpos_compuesta(); ++b) {
        if (a.tabla_cuerpos[b][0] != 1) continue;
        ++n;
        const double y = 160 * u + 8 * n * ey;
        s.move_to(x0, y);
        // The orb file's code whatever "Text with Symbols" says.
        s.print_continue(a.codigos_cuerpos[b][1] + " ");
        posicion(s, c.pos_planetas[b], c.marcas_movimiento[b] == "r" ? "R" : " ", 8, 9);
        // The house is found from the composite's own cusps, not from a natal chart, and is also
        // stored in the drawn chart.
        const int casa = engine::casa_de_posicion(c.pos_planetas[b], c.cuspides, drawing::regla_casas(c.tipo));
        c.casa_planetas[b] = casa;
        s.move_to(x0 + 65 * u, y);
        s.print_continue(drawing::dos_caracteres(casa));
    }
    // Under the last body row when the bodies reach it.
    const double y_sistema = std::max(270 * u, 160 * u + 8 * (n + 1) * ey);
    s.move_to(x0, y_sistema);
    s.print_continue(engine::nombre_sistema_casas(sistema_compuesta));
    for (int k = 1; k <= 12; ++k) {
        s.move_to(x0, y_sistema + 8 * k * ey);
        s.print_continue(drawing::dos_caracteres(k) + " ");
        posicion(s, c.cuspides[k], "", 8, 9);
    }
}

// The wheel goes first because it returns the geometry that places the text column.
void FrmCompuesta::pagina(platform::Surface& s, drawing::Destino d) {
    const drawing::GeometriaCarta g = drawing::pr_grafica_radix(s, d, carta_dibujada(), caption());
    pr_datos_compuesta(s, g);
    drawing::pie_pagina_pr(s, caption());
}

void FrmCompuesta::print_Click(int) {
    if (!cargada_) return;
    // Printer and preview share pagina(); they differ in the surface and the destination passed to
    // it.
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

void FrmCompuesta::preview_Click(int) {
    if (!cargada_) return;
    // The date is marked as defined before the preview starts.
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [this](auto& s, auto d) { pagina(s, d); });
}

FrmCompuesta& frm_compuesta() {
    // The pointer turns null if the window is destroyed, so a dead window is never returned.
    static QPointer<FrmCompuesta> w;
    return platform::ui::load_window(w);
}

void instala_ventana_compuesta() {
    // Runs at each opening, not at registration. The inner composite is checked before the window
    // is shown, since the first computation reads that mark to choose what to draw; a choice from
    // an earlier opening is dropped.
    app::ui::instala_ventana("frmCompuesta", [] {
        FrmCompuesta& w = frm_compuesta();
        w.compu().set_checked(1, true);
        w.compu().set_checked(2, false);
        abre_ventana(w);
    });
}

} // namespace vt::charts::ui

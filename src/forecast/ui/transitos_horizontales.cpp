/*
 * Draws a client's transits over a period of years as curves against time, laid over the lines of
 * the radix, in a window and on a printed page. An activation loads the radix record, settles the
 * period, samples the transits into muestreo_ and puts the radix into the chart's wheel arrays;
 * only then can graf_horizontal draw. The menu marks are themselves state: grafica() gathers them
 * with the sample, the event date and the scale into the one description that both window and page
 * are drawn from. Commands that change the period sample again before redrawing, while those that
 * change only bodies, aspects or zodiac type reuse the sample held. Clicks that add curves or
 * natal lines rely on marco_h_, the frame kept by the last full drawing.
 */
#include "engine/estado.hpp"
#include "forecast/ui/lista_eventos.hpp"
#include "forecast/ui/transitos_horizontales.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_lectura.hpp"
#include "data/selector_eventos.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

#include <QPointer>

#include <exception>

namespace vt::forecast::ui {

namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

QString q_horizontales(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

// The index is the body number used for the menu, the marks and the offered flags alike, so the
// order cannot change alone: 0 stands for all, 11 is the node and 12 the progressed Moon.
const char* const kTransitos[n_cuerpos_horizontal + 1] = {
    "All", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "True Node",
    "PROG Moon"};
// Numbered as the transit menu from 1 to 11, but 12 means "None" here, not the progressed Moon.
// Slot 0 is a filler that keeps the numbers aligned; the menu is built from 1.
const char* const kAspectos[n_cuerpos_horizontal + 1] = {
    "", "&Sun", "&Moon", "M&ercury", "&Venus", "M&ars", "&Jupiter", "Sa&turn", "&Uranus", "&Neptune", "&Pluto",
    "True N&ode", "None"};
// The first word is the transit's zodiac and the second the radix's. tro_Click relies on this
// order: 2 and 3 have draconic transits, 1 and 3 a draconic radix.
const char* const kTipos[4] = {"Tropic-Tropic", "Tropic-Draconic", "Draconic-Tropic", "Draconic-Draconic"};
const char* const kTextosTipo[4] = {"TROPIC - TROPIC", "TROPIC - DRACONIC", "DRACONIC - TROPIC",
                                    "DRACONIC - DRACONIC"};

// The loaded record's radix, as it is or draconic, into the wheel arrays of
// the chart the graph is drawn from.
void pon_radix_horizontal(drawing::EstadoCarta& c, bool draconico) {
    // The whole set is gathered before anything is converted, and the result goes into the arrays
    // the drawing reads. Houses run from 1 to 12 and bodies from 1 to 11, so slot 0 is left alone.
    RadixHorizontal radix;
    for (int h = 1; h <= 12; ++h) radix.cuspides[h] = c.cuspide_radix(h);
    for (int i = 1; i <= 11; ++i) radix.cuerpos[i] = c.cuerpo_radix(i);
    const RadixHorizontal r = radix_horizontal(radix, draconico);
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = r.cuspides[h];
    for (int i = 1; i <= 11; ++i) c.pos_planetas[i] = r.cuerpos[i];
}

// The Qt parent owns the box, so nothing here deletes it.
platform::ui::SurfaceWidget* caja(QWidget* padre) {
    auto* c = new platform::ui::SurfaceWidget(padre);
    c->set_back_color(platform::rgb(255, 255, 255));
    c->surface().set_font_name("Times New Roman");
    c->surface().set_font_size(8.25);
    return c;
}

} // namespace

// Builds the menus and controls once; what depends on the profile or the client is left to the
// activation. Each MenuArray hands its handler the index given to add, which is why the loops
// start at 0 or 1 to match the tables above.
FrmThn::FrmThn() : VentanaCarta("HORIZONTAL Transits") {
    auto& m = menus();
    menu_cuerpo_transito_ = std::make_unique<MenuArray>([this](int i) { cuerpo_transito_Click(i); });
    QMenu* transito = m.add_menu("&Transit");
    for (int i = 0; i <= n_cuerpos_horizontal; ++i) menu_cuerpo_transito_->add(transito, i, kTransitos[i]);
    pp_ = std::make_unique<MenuArray>([this](int i) { pp_Click(i); });
    QMenu* aspectos = m.add_menu("&Aspects");
    for (int i = 1; i <= n_cuerpos_horizontal; ++i) pp_->add(aspectos, i, kAspectos[i]);
    peri_ = m.add_command("P&eriod", [this] { peri_Click(); });
    tro_ = std::make_unique<MenuArray>([this](int i) { tro_Click(i); });
    QMenu* tipos = m.add_menu("Transit T&ype");
    for (int i = 0; i < 4; ++i) tro_->add(tipos, i, kTipos[i]);
    m.add_command("&Clear", [this] { limpia_Click(); });
    retra_ = m.add_command("<<<<", [this] { retra_Click(); });
    avan_ = m.add_command(">>>>", [this] { avan_Click(); });
    // The year moves stay hidden until opciones_activacion knows whether event analysis is on.
    retra_->setVisible(false);
    avan_->setVisible(false);
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(0); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(0); });
    m.add_command("&Quit", [this] { salir_Click(); });

    Frame1()->hide();
    Picture1_ = caja(this);
    Picture2_ = caja(this);
    Picture3_ = caja(this);
    Label1_ = new QLabel(this);
    Label2_ = new QLabel(this);
    QFont negrita = Label1_->font();
    negrita.setBold(true);
    for (QLabel* l : {Label1_, Label2_}) {
        l->setFont(negrita);
        // Mouse events over the labels go to the window beneath them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Combo1_ = new QComboBox(this);
    QFont estrecha(QStringLiteral("Arial Narrow"));
    estrecha.setPointSizeF(8.25);
    Combo1_->setFont(estrecha);
    Combo1_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 192, 128); }"));
    Combo1_->hide();
    // activated fires only on a user's choice, so filling the list from code does not start
    // evento_Click.
    QObject::connect(Combo1_, QOverload<int>::of(&QComboBox::activated), Combo1_,
                     [this](int i) { evento_Click(i); });
}

// Event analysis and free periods exclude each other: with it on, the list replaces the period
// command and both year moves. The list is filled here, before carga_activacion, because
// define_periodo and toma_evento test the choice against n_eventos_.
void FrmThn::opciones_activacion() {
    Frame1()->hide();
    const bool eventos = settings::ajustes_perfil().analisis_eventos;
    Combo1_->setVisible(eventos);
    retra_->setVisible(!eventos);
    avan_->setVisible(!eventos);
    peri_->setVisible(!eventos);
    if (eventos) n_eventos_ = llena_lista_eventos(Combo1_);
    draconico_ = false;
}

drawing::CartaEnPantalla FrmThn::tipo_mostrado() const { return drawing::tipo_nombrado(drawing::TipoCarta::Radix); }

std::string FrmThn::titulo_activo() const { return "HORIZONTAL Transits for " + engine::sujeto().nombre_cli; }

// Prepares all that the drawing needs, in a fixed order: marks cleared, birth time, radix record,
// period, event, sample, wheel arrays. A failed load or a missing period quits the window and
// returns false.
bool FrmThn::carga_activacion() {
    auto& a = settings::ajustes_fuentes();
    auto& e = app::app();
    const auto& sj = engine::sujeto();
    surface().set_font_name(a.fuente_texto);
    surface().set_font_size(8);
    surface().set_font_bold(false);
    surface().set_font_italic(false);
    for (auto* p : {Picture1_, Picture2_, Picture3_}) p->surface().clear();
    Picture2_->surface().set_font_name(a.fuente_texto);
    Picture2_->surface().set_font_size(8);
    // Clearing index 0 too matters: completa_dibujo toggles "All", and a mark left from before
    // would be switched off instead of on.
    for (int i = 0; i <= n_cuerpos_horizontal; ++i) menu_cuerpo_transito_->set_checked(i, false);
    for (int i = 1; i <= n_cuerpos_horizontal; ++i) pp_->set_checked(i, false);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    // Birth time as decimal hours: "14:30" gives 14 + 30/60 = 14.5. The length test keeps
    // substr(3, 2) from throwing on a short text, which then counts as zero minutes.
    hora_natal_ = text::val(sj.hora_cli.substr(0, 2)) + (sj.hora_cli.size() >= 5 ? text::val(sj.hora_cli.substr(3, 2)) : 0) / 60;
    nacimiento_ = agepoint::momento_universal(sj.fecha_cli, sj.hora_cli, sj.gmt_cli);
    try {
        // The client's radix, whatever a technique or local chart left in datos.tmp.
        if (drawing::carga_datos_carta(carta_dibujada(), "datosn.tmp", 1) != drawing::ResultadoCarga::cargada)
            throw std::runtime_error("the radix record is missing");
    } catch (const std::exception& ex) {
        platform::dialogs().message(std::string("The radix chart cannot be read: ") + ex.what(),
                                    platform::Buttons::Ok, platform::Icon::Exclamation, "HORIZONTAL Transits");
        quit();
        return false;
    }
    // The year test catches a window that has never had a period, even when the date is already
    // settled.
    if (e.fecha_definida == app::EstadoFecha::pendiente || periodo_.anio_inicio == 0) {
        // While the years are asked the window shows this client's header,
        // and no period of the chart shown before (the drawing puts it back).
        surface().clear();
        cabecera();
        Label2_->clear();
        define_periodo();
        surface().clear();
        // The result of define_periodo is not enough here: a cancelled question also returns
        // false, yet an earlier period is still good to draw. Only a start year of 0 means there
        // is none.
        if (periodo_.anio_inicio == 0) {
            quit();
            return false;
        }
    }
    if (periodo_.n_anios == 0) periodo_.n_anios = 1;
    // The event date is copied before the drawing, since grafica() points at evento_ and not at
    // the shared subject.
    toma_evento();
    muestrea();
    radix_tropical();
    tipo_ = kTextosTipo[0];
    Label1_->setText(q_horizontales(tipo_));
    return true;
}

void FrmThn::completa_dibujo() { cuerpo_transito_Click(0); }

// A new size needs new positions and a redraw but no new sample; the menu marks are untouched, so
// grafica() passes the same choices.
void FrmThn::dibuja_para_tamano() {
    coloca_grafica();
    for (auto* p : {Picture1_, Picture2_, Picture3_}) p->surface().clear();
    graf_horizontal();
}

// Returns true only when a new period was taken; on false periodo_ is as it was. The year moves
// set mantiene_periodo, which skips the question as long as a period exists.
bool FrmThn::define_periodo() {
    auto& e = app::app();
    if (e.mantiene_periodo && periodo_.anio_inicio != 0) return false;
    std::optional<Periodo> p;
    if (evento_elegido(n_eventos_)) {
        p = periodo_de_evento(engine::sujeto().fecha_evento);
    } else {
        // Without an event chosen the period is asked, as without the list.
        const std::string hoy = engine::fechas().fecha_hoy;
        // The year is read from the seventh character on: "01/02/2025" gives 2025. A shorter date
        // falls back to the fixed year and leaves the question without a suggestion.
        const int actual = hoy.size() >= 10 ? int(text::val(hoy.substr(6, 4))) : 2026;
        auto& d = platform::dialogs();
        const std::string inicio =
            d.input("Define Year of START <yyyy>", "Define Year of Interest", hoy.size() >= 10 ? hoy.substr(6, 4) : "");
        // An empty or non-numeric start year ends here, before the second question is asked.
        if (text::val(inicio) == 0) return false;
        const std::string anios = d.input("Quantity of YEARS (Maximum 30)", "Define Years", "1");
        p = periodo_de_respuestas(inicio, anios, actual);
    }
    // A cancelled or empty answer keeps the period there was, whole.
    if (!p) return false;
    periodo_ = *p;
    rotulos_periodo();
    return true;
}

void FrmThn::rotulos_periodo() {
    Label2_->setText(q_horizontales(texto_periodo(periodo_)));
    retra_->setText(q_horizontales(rotulo_retra(periodo_)));
    avan_->setText(q_horizontales(rotulo_avan(periodo_)));
}

// Fills muestreo_ from periodo_, the birth data and the zodiac of the loaded chart, so all of them
// must be set first. It draws nothing: callers redraw afterwards. The period's date also becomes
// the shared date of interest.
void FrmThn::muestrea() {
    set_pointer(Pointer::Hourglass);
    muestrea_transitos(muestreo_, {periodo_, hora_natal_, nacimiento_, carta_dibujada().zodiaco});
    engine::fechas().fecha_interes = texto_fecha_periodo(periodo_);
    // Bodies not offered for this period leave the menu; "All" at index 0 is not touched. Only
    // visibility changes here, not the marks.
    for (int b = 1; b <= n_cuerpos_horizontal; ++b) menu_cuerpo_transito_->set_visible(b, muestreo_.ofrecidos[b]);
    set_pointer(Pointer::Default);
}

void FrmThn::radix_tropical() {
    pon_radix_horizontal(carta_dibujada(), false);
    coloca_grafica();
    for (QWidget* w : {static_cast<QWidget*>(Label10()), static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label2_)})
        w->show();
    rotulos_periodo();
}

// Positions are fractions of the window, given to coloca as top, left, width and height. The
// scales refer to a 640 by 480 layout: a window 1280 wide gives escala_x_ = 2.
void FrmThn::coloca_grafica() {
    const double W = SW(), H = SH();
    escala_x_ = float(W / 640);
    escala_y_ = float(H / 480);
    coloca(Label10(), 0.001 * H, 0.01 * W, 0.253 * W, 0.101 * H);
    coloca(Label1_, 0.01 * H, 0.27 * W, 0.18 * W, 0.03 * H);
    coloca(Label2_, 0.042 * H, 0.27 * W, 0.18 * W, 0.03 * H);
    coloca(Picture3_, 0.001 * H, 0.48 * W, 0.35 * W, 0.068 * H);
    coloca(Picture2_, 0.025 * H, 0.9 * W, 0.1 * W, 0.04 * H);
    coloca(Combo1_, 0.075 * H, 0.76 * W, 0.22 * W, Combo1_->sizeHint().height());
    // Placed anew, the header's lines are fitted to its box again.
    ajusta_cabecera();
}

platform::ui::HeaderRoom FrmThn::sitio_cabecera() const {
    // The frame is worked out for the present size instead of read from marco_h_, which keeps the
    // last drawing's frame until graf_horizontal runs again.
    return {-1, int(marco_horizontal(SW(), SH(), muestreo_.dias_periodo, false).y_tope), {Picture1_}};
}

void FrmThn::toma_evento() {
    if (evento_elegido(n_eventos_)) evento_ = engine::sujeto().fecha_evento;
    else evento_.reset();
}

// The result holds pointers to muestreo_ and evento_, so it is for immediate use and must not
// outlive the window or a change of event. The scale is a parameter because a printed page has its
// own.
GraficaHorizontal FrmThn::grafica(double ex, double ey) const {
    GraficaHorizontal g;
    g.muestreo = &muestreo_;
    g.transito_draconico = draconico_;
    for (int i = 0; i <= n_cuerpos_horizontal; ++i) g.transitos[i] = menu_cuerpo_transito_->checked(i);
    for (int i = 1; i <= 10; ++i)
        if (pp_->checked(i)) g.aspectos = i;
    g.fecha_evento = evento_ ? &*evento_ : nullptr;
    g.escala_x = ex;
    g.escala_y = ey;
    return g;
}

// Full redraw from the state held. It also renews marco_h_, which the box placement below and
// later clicks on bodies and aspects depend on.
void FrmThn::graf_horizontal() {
    auto& s = surface();
    s.clear();
    set_pointer(Pointer::Hourglass);
    cabecera();
    registra();
    s.set_draw_width(1);
    marco_h_ = marco_horizontal(SW(), SH(), muestreo_.dias_periodo, false);
    // The box starts 8 units above the frame's top and is 20 units taller than the frame, so it
    // ends 12 below the base: room for what sits on the edges.
    coloca(Picture1_, marco_h_.y_tope - 8 * escala_y_, 0, 40 * escala_x_,
           marco_h_.y_base - marco_h_.y_tope + 20 * escala_y_);
    Picture1_->show();
    Picture2_->show();
    Picture3_->show();
    // The namespace must be written out, since the member of the same name hides the free
    // function.
    forecast::graf_horizontal(s, drawing::Destino::ventana, carta_dibujada(), grafica(escala_x_, escala_y_),
                              {&Picture3_->surface(), &Picture2_->surface(), &Picture1_->surface()});
    try {
        drawing::pie_pagina(s);
    } catch (const std::exception&) {
        // The graph stays without its footer.
    }
    for (auto* p : {Picture1_, Picture2_, Picture3_}) p->update();
    update();
    set_pointer(Pointer::Default);
}

// Toggles one mark, then draws the curves of each marked entry over the graph already there,
// without clearing it. Choosing "All" first takes away the single marks, so its own mark stands
// alone.
void FrmThn::cuerpo_transito_Click(int i) {
    set_pointer(Pointer::Hourglass);
    if (i == 0)
        for (int k = 1; k <= n_cuerpos_horizontal; ++k) menu_cuerpo_transito_->set_checked(k, false);
    menu_cuerpo_transito_->toggle(i);
    const GraficaHorizontal g = grafica(escala_x_, escala_y_);
    for (int e = 0; e <= n_cuerpos_horizontal; ++e)
        if (menu_cuerpo_transito_->checked(e)) dibuja_curvas(surface(), drawing::Destino::ventana, marco_h_, g, e, &Picture3_->surface());
    Picture3_->update();
    update();
    set_pointer(Pointer::Default);
}

// The marks work as a single choice. From 1 to 11 the natal lines go over the present graph and
// only the small box is cleared first; 12 takes the lines off by drawing the whole graph again.
void FrmThn::pp_Click(int i) {
    for (int k = 1; k <= n_cuerpos_horizontal; ++k) pp_->set_checked(k, false);
    Picture2_->surface().clear();
    pp_->set_checked(i, true);
    if (i >= 1 && i <= 11) {
        lineas_natal(surface(), drawing::Destino::ventana, marco_h_, carta_dibujada(), grafica(escala_x_, escala_y_),
                     i, &Picture2_->surface());
        Picture2_->update();
        update();
        return;
    }
    // Mark 12 stays on "None", and as grafica() looks only at 1 to 10, the redraw carries no
    // aspect body.
    for (int k = 1; k <= 11; ++k) pp_->set_checked(k, false);
    Picture2_->surface().clear();
    Picture3_->surface().clear();
    graf_horizontal();
}

void FrmThn::tro_Click(int i) {
    Picture2_->surface().clear();
    const bool marcada = !tro_->checked(i);
    for (int k = 0; k < 4; ++k) tro_->set_checked(k, false);
    tro_->set_checked(i, marcada);
    surface().set_draw_width(1);
    surface().clear();
    // The two halves of the type are set apart: i = 2 makes the transits draconic and keeps the
    // radix tropical, while i = 1 does the reverse. Both must be in place before graf_horizontal.
    draconico_ = i >= 2;
    tipo_ = kTextosTipo[i < 0 || i > 3 ? 0 : i];
    Label1_->setText(q_horizontales(tipo_));
    if (i == 1 || i == 3) pon_radix_horizontal(carta_dibujada(), true);
    else radix_tropical();
    graf_horizontal();
    guarda_estado();
}

void FrmThn::peri_Click() {
    // Without this, a period kept by an earlier year move would make define_periodo return before
    // asking.
    app::app().mantiene_periodo = false;
    if (!define_periodo()) return;
    muestrea();
    Label2_->setText(q_horizontales(texto_periodo(periodo_)));
    Picture2_->surface().clear();
    Picture3_->surface().clear();
    graf_horizontal();
    guarda_estado();
}

// The flag keeps the moved period from being asked again. The sample must be renewed after the
// move and before the redraw, or the curves would belong to the old years.
void FrmThn::avan_Click() {
    app::app().mantiene_periodo = true;
    periodo_ = mueve_periodo(periodo_, 1);
    rotulos_periodo();
    muestrea();
    Picture2_->surface().clear();
    Picture3_->surface().clear();
    graf_horizontal();
    guarda_estado();
}

void FrmThn::retra_Click() {
    set_pointer(Pointer::Hourglass);
    app::app().mantiene_periodo = true;
    periodo_ = mueve_periodo(periodo_, -1);
    rotulos_periodo();
    muestrea();
    Picture2_->surface().clear();
    Picture3_->surface().clear();
    graf_horizontal();
    guarda_estado();
    set_pointer(Pointer::Default);
}

void FrmThn::limpia_Click() {
    Picture2_->surface().clear();
    Picture3_->surface().clear();
    graf_horizontal();
}

void FrmThn::salir_Click() { quit(); }

bool FrmThn::Form_Unload() {
    salir_Click();
    return false;
}

void FrmThn::evento_Click(int indice) {
    data::elige_evento(ruta_eventos(), data::eventos().grupo_eventos, indice, data::FormaNombre::Mayusculas, [this] {
        // The count is raised to cover the chosen index, so that evento_elegido is tested against
        // a list that includes it: index 5 with a count of 3 gives 6.
        n_eventos_ = std::max(n_eventos_, engine::sujeto().indice_evento + 1);
        toma_evento();
        // An event date that yields no period leaves the previous years in force; the sample and
        // the drawing are renewed either way.
        if (const auto p = periodo_de_evento(engine::sujeto().fecha_evento)) {
            periodo_ = *p;
            rotulos_periodo();
        }
        muestrea();
        radix_tropical();
        // The curves of every offered body, with "All" left checked: a
        // second choice must not take the mark away and print no curves.
        for (int k = 0; k <= n_cuerpos_horizontal; ++k) menu_cuerpo_transito_->set_checked(k, false);
        graf_horizontal();
        cuerpo_transito_Click(0);
        guarda_estado();
    });
}

// The page repeats the window's choices at its own scale, taken from the surface's size. The empty
// last argument leaves out the side boxes, which exist only in the window.
void FrmThn::pagina(platform::Surface& s, drawing::Destino d) {
    const double ex = s.scale_width() / 640, ey = s.scale_height() / 480;
    s.set_draw_width(1);
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(8);
    forecast::graf_horizontal(s, d, carta_dibujada(), grafica(ex, ey), {});
    titulo_transitos(s, carta_dibujada(), 25, tipo_, periodo_);
    copyri_arriba1(s);
}

void FrmThn::print_Click(int) {
    platform::ui::print_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

void FrmThn::preview_Click(int) {
    // With the date marked as settled, a later activation does not ask for the period again while
    // one is held.
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

FrmThn& frm_thn() {
    // QPointer turns null if the window is destroyed, so no stale address is kept between calls.
    static QPointer<FrmThn> w;
    return platform::ui::load_window(w);
}

void instala_ventana_thn() {
    // The window is reached inside the lambda, so it is not built at installation but when it is
    // first opened or asked for.
    app::ui::instala_ventana("frmTHN", [] { charts::ui::abre_ventana(frm_thn()); });
}

} // namespace vt::forecast::ui

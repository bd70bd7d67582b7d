/*
 * Runs the horizontal age-point graph, with one class serving a radix and a nodal window.
 * Activation settles the options and the event list, loads the chart, copies bodies and cusps into
 * the window's own arrays and asks for a period when there is none; opciones_activacion has to
 * precede carga_activacion, because con_evento relies on eventos_. Building and painting are
 * separate: entrada gathers the state, construye_horizontal turns it into a drawing list, and that
 * list is replayed on the window or on a page. The orb, period, minute and event commands each
 * change part of that state and draw again. The shared fecha_definida flag separates a new
 * opening, which resets the orb and the birth moment, from a return to a window in use.
 */
#include "agepoint/ui/progresion_horizontal.hpp"

#include "agepoint/ui/panel_hora.hpp"
#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/ventana_multiple.hpp"
#include "data/eventos_estado.hpp"
#include "data/selector_eventos.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/angulos.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace vt::agepoint::ui {

namespace {

using platform::ui::Pointer;

QString q_horizontal(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

std::string ruta_eventos() { return data::archivo_eventos(platform::folders().program_folder); }

// The year is read from characters 6 to 9, so "03/04/2010" gives 2010; a text shorter than ten
// characters falls back to the fixed year.
int anio_actual() {
    const std::string hoy = engine::fechas().fecha_hoy;
    return hoy.size() >= 10 ? int(text::val(hoy.substr(6, 4))) : 2026;
}

QLabel* rotulo(QWidget* padre, const char* texto, bool borde) {
    auto* l = new QLabel(QString::fromLatin1(texto), padre);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    if (borde) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

} // namespace

FrmPeHorizontal::FrmPeHorizontal(VarianteHorizontal v)
    : VentanaCarta(v == VarianteHorizontal::radix ? "HORIZONTAL AGE PROGRESSION"
                                                  : "HORIZONTAL NODAL AGE POINT PROGRESSION"),
      variante_(v) {
    auto& m = menus();
    m.add_command("&Age Point Orb", [this] { orb_Click(); });
    // The nodal variant has no such entry, so the pointer is tested wherever it is used.
    if (v == VarianteHorizontal::radix) menu_rectificacion_ = m.add_command("Rectification Tool", [this] { rectificacion_Click(); });
    peri_ = m.add_command("P&eriod", [this] { peri_Click(); });
    // Period and Rectification Tool start hidden; opciones_activacion shows one or the other
    // depending on event analysis.
    peri_->setVisible(false);
    if (menu_rectificacion_) menu_rectificacion_->setVisible(false);
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(0); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(0); });
    m.add_command("&Quit", [this] { salir_Click(); });

    Frame1()->hide();
    Labelped_ = rotulo(this, " ", true);
    Label2_ = rotulo(this, " ", true);
    Combo1_ = new QComboBox(this);
    QFont estrecha(QStringLiteral("Arial Narrow"));
    estrecha.setPointSizeF(8.25);
    Combo1_->setFont(estrecha);
    Combo1_->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 192, 128); }"));
    Combo1_->hide();
    // `activated` fires only when the user picks an entry, so filling the list or calling
    // setCurrentIndex in lee_eventos does not run evento_Click.
    QObject::connect(Combo1_, QOverload<int>::of(&QComboBox::activated), Combo1_,
                     [this](int i) { evento_Click(i); });
    // The numbers are top, left, width and height in twips: the orb box starts 120 down and 3360
    // across, and the period box lies below it at 360.
    coloca_twips(Labelped_, 120, 3360, 2172, 252);
    coloca_twips(Label2_, 360, 3360, 2175, 255);
    // The rectification controls exist in the radix window alone. Shared code must therefore test
    // Label9_ or the variant before touching them.
    if (v == VarianteHorizontal::radix) {
        Label9_ = rotulo(this, " ", true);
        Label9_->setWordWrap(true);
        Label9_->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 192, 192); }"));
        Label3_ = rotulo(this, "MINUTES", false);
        Command8_ = nuevo_boton(this, "Command8", "+1", [this] { minuto_mas_Click(); });
        Command9_ = nuevo_boton(this, "Command9", "-1", [this] { minuto_menos_Click(); });
        Command7_ = nuevo_boton(this, "Command7", "&OTHER", [this] { otros_minutos_Click(); });
        coloca_twips(Label9_, 120, 5595, 1170, 510);
        coloca_twips(Label3_, 120, 6795, 975, 255);
        coloca_twips(Command8_, 330, 6885, 372, 252);
        coloca_twips(Command9_, 330, 7275, 372, 252);
        coloca_twips(Command7_, 90, 7710, 852, 492);
        for (QWidget* w : {static_cast<QWidget*>(Label9_), static_cast<QWidget*>(Label3_),
                           static_cast<QWidget*>(Command7_), static_cast<QWidget*>(Command8_),
                           static_cast<QWidget*>(Command9_)})
            w->hide();
    }
}

// Looks the button up by the object name nuevo_boton gave it; the result is null when this window
// has no such button, as with "Command7" in the nodal variant.
QPushButton* FrmPeHorizontal::boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

std::string FrmPeHorizontal::titulo() const {
    const auto& sj = engine::sujeto();
    if (variante_ == VarianteHorizontal::nodal) return "HORIZONTAL NODAL AGE POINT PROGRESSION for " + sj.nombre_cli;
    const drawing::CartaEnPantalla tipo = tipo_mostrado();
    std::string t = "HORIZONTAL " + tipo.texto + " AGE PROGRESSION for " + sj.nombre_cli;
    // The place is added for a relocated chart only, since the type text alone does not say where
    // it was moved to.
    if (tipo.tipo == drawing::TipoCarta::Local) t += " - Relocated on " + app::app().lugar_actual;
    return t;
}

// The chosen index lives in the shared subject and may be negative or belong to a longer list, so
// it counts only while events are on and it falls inside the list loaded here.
bool FrmPeHorizontal::con_evento() const {
    const int i = engine::sujeto().indice_evento;
    return eventos_ && i >= 0 && i < n_eventos_;
}

void FrmPeHorizontal::toma_evento() {
    // Cleared first, so that without a valid choice or a readable date no earlier event stays on
    // the graph.
    evento_.reset();
    if (con_evento())
        if (const auto f = lee_fecha_evento(engine::sujeto().fecha_evento)) evento_ = f->fecha;
}

void FrmPeHorizontal::lee_eventos() {
    const auto l = data::llena_selector(ruta_eventos(), data::eventos().grupo_eventos, data::FormaNombre::Mayusculas);
    Combo1_->clear();
    if (!l.leida) {
        // Once per activation; the window goes on as with event analysis off.
        platform::dialogs().message("The events of the group \"" + data::eventos().grupo_eventos +
                                        "\" cannot be read: the graph is drawn without events.",
                                    platform::Buttons::Ok, platform::Icon::Exclamation, titulo());
        // Turning the flag off here makes con_evento false and lets opciones_activacion show the
        // Period command instead; the next activation takes the flag from the profile again.
        eventos_ = false;
        n_eventos_ = 0;
        return;
    }
    for (const auto& t : l.entradas) Combo1_->addItem(q_horizontal(t));
    n_eventos_ = int(l.entradas.size());
    const int i = engine::sujeto().indice_evento;
    // An index outside this group's list selects nothing.
    Combo1_->setCurrentIndex(i >= 0 && i < n_eventos_ ? i : -1);
}

void FrmPeHorizontal::opciones_activacion() {
    Frame1()->hide();
    // The number of points is shared drawing state: the radix window sets it to 11 in modo_huber
    // or to the configured count otherwise, and the nodal window leaves it as it finds it.
    if (variante_ == VarianteHorizontal::radix)
        drawing::aspectos().num_puntos = drawing::aspectos().modo_huber ? 11 : settings::ajustes_orbes().n_cuerpos;
    eventos_ = settings::ajustes_perfil().analisis_eventos;
    if (eventos_) lee_eventos();
    // These follow lee_eventos because it may just have switched eventos_ off. The list and the
    // Rectification Tool go with events; Period takes their place without them, as the years then
    // have to be typed.
    Combo1_->setVisible(eventos_);
    peri_->setVisible(!eventos_);
    if (menu_rectificacion_) menu_rectificacion_->setVisible(eventos_);
}

std::string FrmPeHorizontal::titulo_activo() const { return titulo(); }

// Returns false after quitting, either because the chart could not be read or because no period
// was given; the pointer is restored first in both cases. On success the hourglass stays until
// grafica_horizontal resets it.
bool FrmPeHorizontal::carga_activacion() {
    auto& e = app::app();
    surface().set_font_name(settings::ajustes_fuentes().fuente_texto);
    surface().set_font_size(7.8);
    surface().set_font_bold(false);
    surface().set_font_italic(false);
    set_pointer(Pointer::Hourglass);
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    try {
        // Several wheels sharing a surface and Show Years are the menus' choice.
        drawing::EstadoCarta& c = carta_dibujada();
        c.presentacion_multiple = drawing::carta().presentacion_multiple;
        c.muestra_anios = drawing::carta().muestra_anios;
        drawing::carga_datos_carta(c, "datos.tmp", 1);
    } catch (const std::exception& ex) {
        platform::dialogs().message(std::string("The chart cannot be read: ") + ex.what(), platform::Buttons::Ok,
                                    platform::Icon::Exclamation, titulo());
        set_pointer(Pointer::Default);
        quit();
        return false;
    }
    // A reactivation caused by a size change is not a new opening, even while the date is still
    // pending, so the orb and the shifted moment survive it.
    const bool nueva = e.fecha_definida == app::EstadoFecha::pendiente && !platform::ui::activating_for_new_size();
    // Also true when no period was ever set (start year 0): the years are then asked, but
    // prepara_ventana still gets `nueva` and resets nothing.
    const bool primera = nueva || periodo_.anio_inicio == 0;
    prepara_ventana(nueva);
    toma_evento();
    if (primera) {
        // While the years are asked the window already shows this client's
        // header, and no period of the chart shown before.
        surface().clear();
        cabecera();
        encaja_cabecera();
        Label2_->clear();
        if (!define_periodo()) {
            // A cancelled start year at an opening: the window hides.
            set_pointer(Pointer::Default);
            quit();
            return false;
        }
    }
    return true;
}

// The scales depend on the window size, so they are renewed before the graph is rebuilt. The
// signature comes last because dibuja_grafica clears the surface.
void FrmPeHorizontal::dibuja_para_tamano() {
    coloca_horizontal();
    dibuja_grafica();
    if (drawing::aspectos().modo_huber) drawing::firma_metodo(surface(), caption());
}

// Copies the loaded chart into the arrays the graph is built from. Slot 11 of puntos_ differs by
// variant: the nodal window puts cusp 1 there, the radix window the body in slot 11. With
// `primera` false the orb, the shifted moment and the radix cusps are kept, so coming back to the
// window does not undo a rectification.
void FrmPeHorizontal::prepara_ventana(bool primera) {
    const auto& c = carta_dibujada();
    nodo_ = c.cuerpo_radix(11);
    for (int i = 1; i <= 10; ++i) puntos_[i] = c.cuerpo_radix(i);
    if (variante_ == VarianteHorizontal::nodal) {
        puntos_[11] = c.cuspide_radix(1);
        cuspides_[1] = c.cuerpo_radix(11);
        // Nodal houses are equal and run backwards from the node: with the node at 100 degrees,
        // cusps 1 to 5 are 100, 70, 40, 10 and 340.
        for (int k = 1; k <= 11; ++k) cuspides_[k + 1] = engine::reduce_circulo(cuspides_[k] - 30);
    } else {
        puntos_[11] = c.cuerpo_radix(11);
    }
    if (primera) {
        orbe_dias_ = 165;
        Labelped_->setText(q_horizontal("AP Orb (Days): " + text::str_single(orbe_dias_)));
        if (variante_ == VarianteHorizontal::radix) {
            const auto& sj = engine::sujeto();
            rectif_ = momento_universal(sj.fecha_cli, sj.hora_cli, sj.gmt_cli);
            // The window's own cusps: the record's, until the panel moves them.
            for (int h = 1; h <= 12; ++h) cuspides_[h] = c.cuspide_radix(h);
            panel_ = false;
            for (QWidget* w : {static_cast<QWidget*>(Label9_), static_cast<QWidget*>(Label3_),
                               static_cast<QWidget*>(Command7_), static_cast<QWidget*>(Command8_),
                               static_cast<QWidget*>(Command9_)})
                w->hide();
        }
    }
    if (Label9_) rotula_hora(Label9_, rectif_);
    coloca_horizontal();
    Label10()->show();
    Labelped_->show();
    Label2_->show();
}

// Scales are relative to a 640 by 480 design, so a window 1280 wide gives escala_x_ 2.
void FrmPeHorizontal::coloca_horizontal() {
    const double W = SW(), H = SH();
    escala_x_ = W / 640;
    escala_y_ = H / 480;
    // At the top edge, as designed: lower down it would cover the method title.
    coloca(Combo1_, 0, 0.76 * W, 0.22 * W, Combo1_->sizeHint().height());
    encaja_cabecera();
}

void FrmPeHorizontal::encaja_cabecera() {
    const double W = SW(), H = SH();
    // The header ends short of the orb and period boxes on its right; a
    // long name breaks at blanks there, the label growing down.
    const double x = 0.01 * W;
    // The narrower limit wins. With W at 1000 the header starts at 10 and may be 253 wide, but if
    // the orb box begins at 224 it gets 224 - 4 - 10 = 210.
    coloca(Label10(), 0.001 * H, x, std::min(0.253 * W, Labelped_->x() - 4 - x), 0.101 * H);
    charts::ui::ajusta_rotulo(Label10());
}

// Sets periodo_ and its label, from the chosen event without asking or else from two prompts. On
// false both are unchanged, so callers can simply carry on with the period they had.
bool FrmPeHorizontal::define_periodo() {
    std::optional<drawing::Periodo> p;
    if (con_evento()) {
        p = drawing::periodo_de_evento(engine::sujeto().fecha_evento);
    } else {
        auto& d = platform::dialogs();
        const std::string inicio =
            d.input("Define START Year <yyyy>", "Define Year of Interest", std::to_string(anio_actual()));
        // An empty answer, text without a number and "0" all read as 0 and end here, before the
        // second question.
        if (text::val(inicio) == 0) return false;
        const char* pregunta =
            variante_ == VarianteHorizontal::radix ? "Quantity of Years (Maximum 30)" : "Quantity of YEARS (Maximum 30)";
        p = drawing::periodo_de_respuestas(inicio, d.input(pregunta, "Define Years", "1"), anio_actual());
    }
    // A cancelled answer keeps the period there was.
    if (!p) return false;
    periodo_ = *p;
    Label2_->setText(q_horizontal(drawing::texto_periodo(periodo_)));
    return true;
}

// Redraws everything from periodo_ and the current arrays. periodo_grafica also takes the birth
// year into account, so the drawn years may differ from the requested ones; they are kept in
// anio_inicio_ and anio_fin_, shown in the label and reused by pagina.
void FrmPeHorizontal::dibuja_grafica() {
    surface().clear();
    cabecera();
    encaja_cabecera();
    // The birth date comes from the loaded chart record. A minute shift reaches the graph through
    // cuspides_ and leaves this date alone.
    nacimiento_ = fecha_de_registro(carta_dibujada().fecha_carta);
    const auto r = periodo_grafica(periodo_.anio_inicio, periodo_.anio_fin(), int(nacimiento_.anio));
    anio_inicio_ = r.first;
    anio_fin_ = r.second;
    Label2_->setText(q_horizontal(text::str_single(anio_inicio_) + " to " + text::str_single(anio_fin_)));
    grafica_horizontal();
    try {
        drawing::pie_pagina(surface());
    } catch (const std::exception&) {
        // The graph stays without its footer.
    }
    update();
}

// Both window and page go through here, so they share years, orb, points and cusps and differ only
// in the size and scales passed in.
EntradaHorizontal FrmPeHorizontal::entrada(double W, double H, double fx, double fy) const {
    EntradaHorizontal e;
    e.W = W;
    e.H = H;
    e.fx = fx;
    e.fy = fy;
    e.anio_inicio = anio_inicio_;
    e.anio_fin = anio_fin_;
    e.nacimiento = nacimiento_;
    e.orbe_dias = orbe_dias_;
    e.puntos = puntos_;
    e.cuspides = cuspides_;
    e.nodo = nodo_;
    e.evento = evento_;
    e.tablas = tablas_ajustes();
    e.colores = colores_ajustes();
    e.fuente = settings::ajustes_fuentes().fuente_texto;
    return e;
}

void FrmPeHorizontal::grafica_horizontal() {
    set_pointer(Pointer::Hourglass);
    registra();
    // The result is kept in grafica_ for the window; `false` asks for the window's layout row,
    // where pagina passes true.
    construye_horizontal(entrada(SW(), SH(), escala_x_, escala_y_), fila_horizontal(variante_, false), marcas_,
                         grafica_);
    drawing::reproduce(grafica_.lista, surface(), drawing::Destino::ventana);
    Labelped_->setText(q_horizontal(grafica_.rotulo_orbe));
    surface().set_font_size(7.8);
    update();
    set_pointer(Pointer::Default);
}

void FrmPeHorizontal::orb_Click() {
    // Marked before the prompt opens: if the window is activated again, carga_activacion no longer
    // takes it for a new opening and keeps the orb, the moment and the cusps. The other commands
    // that set this flag rely on the same effect.
    app::app().fecha_definida = app::EstadoFecha::definida;
    const std::string t = platform::dialogs().input(
        variante_ == VarianteHorizontal::radix ? "Age Point ORB" : "Age Point ORB in Days", "Define Orb in Days",
        text::str_single(orbe_dias_));
    orbe_dias_ = text::val(t);
    // An answer that reads as 0 or is not finite gives the default of 165 days, not the orb in
    // force before.
    if (orbe_dias_ == 0 || !std::isfinite(orbe_dias_)) orbe_dias_ = 165;
    Labelped_->setText(q_horizontal("AP Orb (Days): " + text::str_single(orbe_dias_)));
    surface().clear();
    surface().set_font_size(7.8);
    grafica_horizontal();
}

void FrmPeHorizontal::peri_Click() {
    // A cancelled prompt keeps the period on display.
    if (!define_periodo()) return;
    surface().clear();
    surface().set_font_size(7.8);
    dibuja_grafica();
}

void FrmPeHorizontal::rectificacion_Click() {
    app::app().fecha_definida = app::EstadoFecha::definida;
    // Hiding the panel does not undo a shift: rectif_ and the cusps keep their values. It does
    // decide whether pagina prints the shifted moment.
    panel_ = !panel_;
    for (QWidget* w : {static_cast<QWidget*>(Label9_), static_cast<QWidget*>(Label3_),
                       static_cast<QWidget*>(Command7_), static_cast<QWidget*>(Command8_),
                       static_cast<QWidget*>(Command9_)})
        w->setVisible(panel_);
}

// Shifts add up, since rectif_ itself is moved: two clicks on "+1" and one on "-1" leave it one
// minute later. When desplaza_minutos refuses the shift, no cusps are computed and the graph stays
// as it is.
void FrmPeHorizontal::desplaza(double minutos) {
    app::app().fecha_definida = app::EstadoFecha::definida;
    if (!desplaza_minutos(rectif_, minutos)) return;
    // The cusps of the moved moment at the birth place, also for a local chart.
    double c[21] = {};
    cuspides_nacimiento(rectif_, c);
    for (int h = 1; h <= 12; ++h) cuspides_[h] = c[h];
    rotula_hora(Label9_, rectif_);
    dibuja_grafica();
}

void FrmPeHorizontal::minuto_mas_Click() { desplaza(1); }
void FrmPeHorizontal::minuto_menos_Click() { desplaza(-1); }

void FrmPeHorizontal::otros_minutos_Click() {
    app::app().fecha_definida = app::EstadoFecha::definida;
    // A refused number arrives as nullopt and leaves the moment alone; pide_minutos has already
    // shown the message.
    if (const auto n = pide_minutos()) desplaza(*n);
}

void FrmPeHorizontal::evento_Click(int indice) {
    data::elige_evento(ruta_eventos(), data::eventos().grupo_eventos, indice, data::FormaNombre::Mayusculas, [this] {
        // Raised first because con_evento rejects an index outside the list: with 5 known events
        // and a new one chosen at index 5, the count has to become 6 before the period and date
        // are read.
        n_eventos_ = std::max(n_eventos_, engine::sujeto().indice_evento + 1);
        define_periodo();
        // Has to precede the drawing, as entrada copies evento_ into the graph's input. The result
        // of define_periodo is not checked because a failure keeps the previous period.
        toma_evento();
        dibuja_grafica();
        if (drawing::aspectos().modo_huber) drawing::firma_metodo(surface(), caption());
        guarda_estado();
    });
}

// Prints the years and orb the window last used, so dibuja_grafica must have run before. The graph
// is built anew for the page size into a local object, leaving grafica_ untouched.
void FrmPeHorizontal::pagina(platform::Surface& s, drawing::Destino d) {
    const double W = s.scale_width(), H = s.scale_height();
    s.set_draw_width(1);
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_size(8);
    s.set_font_italic(false);
    // The page's own geometry; the window keeps its scales and its graph.
    const GraficaPe g = construye_horizontal(entrada(W, H, W / 640, H / 480), fila_horizontal(variante_, true), marcas_);
    drawing::reproduce(g.lista, s, d);
    TitulosHorizontal t{tipo_mostrado().texto, carta_dibujada().encabezado_carta, app::app().lugar_actual,
                        anio_inicio_, anio_fin_, orbe_dias_};
    // Declared outside the block because the titles hold a pointer to it until titulos_horizontal
    // has run.
    std::string evento;
    // isVisibleTo tells whether the list would show with its window, so the event is still printed
    // if the window itself is hidden at that moment.
    if (Combo1_->isVisibleTo(this)) {
        // Brings the Qt text back to the code page of the other page titles, the reverse of the
        // conversion made when the list was filled.
        evento = text::utf8_to_cp1252(Combo1_->currentText().toStdString());
        t.evento = &evento;
    }
    if (Label9_ && panel_) t.rectificacion = &rectif_;
    drawing::ListaDibujo titulos;
    titulos.fuente = settings::ajustes_fuentes().fuente_texto;
    titulos_horizontal(titulos, variante_, t);
    drawing::reproduce(titulos, s, d);
    // The titles' right-hand block runs from 0.56 of the width.
    drawing::pie_pagina_pr_informe(s, caption(), 0.88);
}

void FrmPeHorizontal::print_Click(int) {
    platform::ui::print_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

void FrmPeHorizontal::preview_Click(int) {
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

void FrmPeHorizontal::salir_Click() { quit(); }

// Closing the window takes the same route as the Quit command.
bool FrmPeHorizontal::Form_Unload() {
    salir_Click();
    return false;
}

// This function and frm_penodhor each hold a pointer of their own, so the radix and nodal windows
// can exist side by side with separate periods, orbs and cusps.
FrmPeHorizontal& frm_pedadhor() {
    static QPointer<FrmPeHorizontal> w;
    return platform::ui::load_window(w, VarianteHorizontal::radix);
}

FrmPeHorizontal& frm_penodhor() {
    static QPointer<FrmPeHorizontal> w;
    return platform::ui::load_window(w, VarianteHorizontal::nodal);
}

// The windows are requested inside the lambdas, so registering the names does not build them; that
// waits until an opener is called.
void instala_ventanas_horizontales() {
    app::ui::instala_ventana("frmPedadhor", [] { charts::ui::abre_con_su_tipo(frm_pedadhor()); });
    app::ui::instala_ventana("frmPeNodhor", [] { charts::ui::abre_con_su_tipo(frm_penodhor()); });
}

} // namespace vt::agepoint::ui

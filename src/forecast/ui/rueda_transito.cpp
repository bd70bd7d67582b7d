/*
 * Draws the client's radix wheel with the transiting bodies of a chosen date, in the window and on
 * printed pages. On activation opciones_activacion must run before carga_activacion, which relies
 * on its apertura_ and n_eventos_ to load the radix, settle the date and compute the longitudes.
 * Most later changes go through transitos_de_nuevo, which computes, draws and saves the state. The
 * window's own date is fecha_; the engine's date of interest is shared, so copia_interes writes
 * fecha_ back to it before a calculation or a page. The time panel moves the radix, not the
 * transits.
 */
#include "drawing/dibujo.hpp"
#include "engine/estado.hpp"
#include "forecast/ui/lista_eventos.hpp"
#include "forecast/ui/rueda_transito.hpp"

#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/panel_hora.hpp"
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
#include "drawing/tablas_carta.hpp"
#include "engine/fechas_interes.hpp"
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

#include <cmath>
#include <exception>

namespace vt::forecast::ui {

namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

// The index is at once the menu entry, the place in the options' filter and the body number given
// to planeta_transito; 0 is the entry for all of them.
const char* const kCuerpos[n_transitos + 1] = {"All",     "Sun",    "Moon",   "Mercury", "Venus",  "Mars",
                                               "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "True Node"};

} // namespace

FrmTransito::FrmTransito() : VentanaCarta("TRANSIT") {
    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Transit Planets Aspects");
    op_->add(opciones, 2, "&Radix Aspects");
    op_->add(opciones, 3, "&Change Date Panel");
    op_->add(opciones, 4, "Change T&ime Panel");
    op_->add(opciones, 5, "&Show Data");
    menu_planeta_transito_ = std::make_unique<MenuArray>([this](int i) { planeta_transito_Click(i); });
    QMenu* cuerpos = m.add_menu("&Transiting Planet");
    for (int i = 0; i <= n_transitos; ++i) menu_planeta_transito_->add(cuerpos, i, kCuerpos[i]);
    menu_planeta_transito_->set_checked(0, true);
    m.add_command("O&rb", [this] { orb_Click(); });
    m.add_command("&Clear", [this] { aclear_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(0); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(0); });
    m.add_command("&Quit", [this] { salir_Click(); });

    Pictra_ = new platform::ui::SurfaceWidget(this);
    Pictra_->set_back_color(platform::rgb(255, 255, 255));
    Pictra_->surface().set_font_name("Times New Roman");
    Pictra_->surface().set_font_size(8.25);

    const agepoint::ui::RotulosFecha rotulos = agepoint::ui::crea_rotulos_fecha(this, QStringLiteral("Transit DATE"));
    Labeltra_ = rotulos.fecha, Label5_ = rotulos.Label5, Label6_ = rotulos.Label6;
    Labeltra_->hide();

    Frame2_ = agepoint::ui::crea_panel_fecha(this, [this](int d) { paso_fecha(d); }, [this] { otra_fecha_Click(); });

    const agepoint::ui::PanelHora hora =
        agepoint::ui::crea_panel_hora(this, [this](int signo) { minuto(signo); }, [this] { otros_minutos_Click(); });
    Frame3_ = hora.marco;
    Label9_ = hora.rotulo;
    Frame3_->hide();

    // The signal activated comes only from a choice by the user, so filling the list or setting
    // its row from code does not start evento_Click.
    Combo1_ = new QComboBox(this);
    Combo1_->hide();
    QObject::connect(Combo1_, QOverload<int>::of(&QComboBox::activated), Combo1_,
                     [this](int i) { evento_Click(i); });
}

QPushButton* FrmTransito::boton(const char* nombre) const {
    // Searches by object name among the window's children; the result is null when no button bears
    // that name.
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

drawing::CartaEnPantalla FrmTransito::tipo_mostrado() const {
    return {drawing::TipoCarta::Radix, drawing::texto_tipo(drawing::TipoCarta::Radix)};
}

void FrmTransito::opciones_activacion() {
    auto& e = app::app();
    sigue_opcion_datos(*op_);
    surface().clear();
    // An opening defines the date anew (with an event chosen, the event's),
    // also in a window Quit kept loaded with the date it showed before.
    apertura_ = e.fecha_definida == app::EstadoFecha::pendiente && !platform::ui::activating_for_new_size();
    // Comes after apertura_ is taken: marking the date as defined any sooner would make an opening
    // look like a return, and carga_activacion would keep the old date instead of taking the
    // event's.
    if (settings::ajustes_perfil().analisis_eventos) {
        Combo1_->show();
        n_eventos_ = llena_lista_eventos(Combo1_);
        // Until an event is chosen the date is asked as without the list.
        if (evento_elegido(n_eventos_)) e.fecha_definida = app::EstadoFecha::definida;
    } else {
        Combo1_->hide();
    }
}

std::string FrmTransito::titulo_activo() const { return "TRANSITS for " + engine::sujeto().nombre_cli; }

// Resets the orb, marks and panels, then loads the radix, settles the date and computes the
// longitudes, in that order, since each step uses the one before. False means that the window has
// already been told to quit, because the radix could not be read or no date was given.
bool FrmTransito::carga_activacion() {
    orbe_ = 2;
    Pictra_->surface().clear();
    Label10()->hide();
    Label5_->hide();
    Label6_->hide();
    Label6_->clear();
    // Marks 3 and 4 go off because Frame2_ and Frame3_ are hidden below. op_Click toggles a mark
    // and then shows the panel by it, so a mark out of step would make the first click do nothing
    // visible.
    op_->set_checked(1, true);
    op_->set_checked(2, true);
    op_->set_checked(3, false);
    op_->set_checked(4, false);
    op_->set_checked(5, true);
    Frame2_->hide();
    Frame3_->hide();
    rotulo_orbes();
    coloca(laborbe(), 0.12 * SH(), 0.85 * SW(), 0.14 * SW(), laborbe()->sizeHint().height());
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    try {
        // The client's radix, whatever a technique or local chart left in datos.tmp.
        if (drawing::carga_datos_carta(carta_dibujada(), "datosn.tmp", 1) != drawing::ResultadoCarga::cargada)
            throw std::runtime_error("the radix record is missing");
    } catch (const std::exception& ex) {
        platform::dialogs().message(std::string("The radix chart cannot be read: ") + ex.what(),
                                    platform::Buttons::Ok, platform::Icon::Exclamation, "TRANSITS");
        quit();
        return false;
    }
    // The transits are computed for the chosen day at the radix record's hour. Later shifts with
    // the time panel change radix_ and leave hora_ alone.
    hora_ = hora_de_registro(carta_dibujada().hora_carta);
    radix_transito();
    cabecera();
    // A day of 0 means that no date is held yet, so one is asked for even when this activation is
    // not an opening. Otherwise the date shown before is kept.
    if (apertura_ || fecha_.dia == 0) {
        surface().clear();
        if (!define_fecha_transito()) {
            quit();
            return false;
        }
    }
    calcula_transitos();
    return true;
}

// Draws from the longitudes already held: a new size changes only the geometry, so nothing is
// computed again. The positions table is cleared first because graf_transito prints it anew.
void FrmTransito::dibuja_para_tamano() {
    rotulo_orbes();
    coloca(laborbe(), 0.12 * SH(), 0.85 * SW(), 0.14 * SW(), laborbe()->sizeHint().height());
    coloca_transito();
    cabecera();
    Pictra_->surface().clear();
    graf_transito();
}

// Keeps the record's date and time in radix_, the moment that desplaza moves and the time panel's
// label shows.
void FrmTransito::radix_transito() {
    auto& c = carta_dibujada();
    const auto& a = settings::ajustes_orbes();
    c.rueda_del_radix(a.n_cuerpos);
    radix_ = momento_de_registro(c.fecha_carta, c.hora_carta);
    coloca_transito();
}

// Lays out the controls as shares of the drawing area, given as top, left, width and height. With
// SW 1000 and SH 800, Pictra_ goes to top 96, left 1, and is 170 wide and 232 high. The wheel's
// geometry is stored in both marco_ and dibujo_, which have to agree for the wheel and the tables
// to fit together.
void FrmTransito::coloca_transito() {
    const auto& c = carta_dibujada();
    marco_ = drawing::geometria_rueda(rueda_transito_ventana, SW(), SH(), c.cuspides[1]);
    dibujo_.geometria = marco_;

    const double sw = SW(), sh = SH(), w = W(), h = H();
    coloca(Label10(), 0.001 * sh, 0.01 * sw, 0.253 * sw, 0.101 * sh);
    Label10()->show();
    coloca(labelgood(), 0.05 * sh, 0.26 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Labeltra_, 0.001 * sh, 0.3 * sw, 0.2 * sw, 0.02 * sh);
    coloca(Label5_, 0.075 * sh, 0.30 * sw, 0.11 * sw, 0.023 * sh);
    coloca(Label6_, 0.075 * sh, 0.41 * sw, 0.09 * sw, 0.023 * sh);
    coloca(Pictra_, 0.12 * sh, 0.001 * sw, 0.17 * sw, 0.29 * sh);
    coloca(Frame1(), 0.42 * sh, 0.001 * sw, 0.16 * sw, 0.57 * sh);
    coloca_twips(picPos(), 0.02 * h, 0.001 * w, 0.155 * w, 0.27 * h);
    coloca_twips(piccas(), 0.29 * h, 0.001 * w, 0.155 * w, 0.275 * h);
    apila_datos();
    // The sizes must be settled before the moves: Frame3_ is placed under Frame2_ by the height
    // Frame2_ has at that point.
    Frame2_->adjustSize();
    Frame3_->adjustSize();
    const int izquierda = Frame1()->x() + Frame1()->width();
    Frame2_->move(izquierda, Frame1()->y());
    Frame3_->move(izquierda, Frame2_->y() + Frame2_->height());
    coloca(Combo1_, 0.16 * sh, 0.78 * sw, 0.22 * sw, Combo1_->sizeHint().height());
    // These controls overlap the drawing area, so they are raised to stay in front of it.
    for (QWidget* wdg : {static_cast<QWidget*>(Frame2_), static_cast<QWidget*>(Frame3_),
                         static_cast<QWidget*>(Combo1_), static_cast<QWidget*>(Pictra_)})
        wdg->raise();
}

// Takes the chosen event's date when it can be read; with no event, or a date that does not parse,
// the user is asked. Either way the engine's date of interest is filled first and fecha_ copied
// from it. Without an answer fecha_ is emptied and false returned, and the caller decides what
// happens to the window.
bool FrmTransito::define_fecha_transito() {
    auto& f = engine::fechas();
    const auto evento = agepoint::lee_fecha_evento(engine::sujeto().fecha_evento);
    if (evento_elegido(n_eventos_) && evento) {
        f.dia_interes = evento->fecha.dia;
        f.mes_interes = evento->fecha.mes;
        f.anio_interes = evento->fecha.anio;
    } else if (!engine::pide_fecha_interes()) {
        fecha_ = {};
        return false;
    }
    fecha_ = {f.dia_interes, f.mes_interes, f.anio_interes};
    Label5_->show();
    Label6_->show();
    Label6_->setText(q(agepoint::texto_fecha(fecha_, '-')));
    return true;
}

// Goes from the window to the engine, the reverse of define_fecha_transito. The engine's date is
// shared, so it may hold another one by the time this window computes or prints.
void FrmTransito::copia_interes() {
    auto& f = engine::fechas();
    f.dia_interes = fecha_.dia;
    f.mes_interes = fecha_.mes;
    f.anio_interes = fecha_.anio;
}

// Reads the menu marks afresh at each call, so a caller must toggle a mark before asking for the
// options.
OpcionesTransito FrmTransito::opciones() const {
    OpcionesTransito o;
    o.aspectos = op_->checked(1);
    o.orbe = orbe_;
    o.archivo_aspectos = platform::folders().temp_folder + "salida-t.d";
    for (int i = 0; i <= n_transitos; ++i) o.filtro[i] = menu_planeta_transito_->checked(i);
    return o;
}

TablaTransito FrmTransito::tabla() const {
    const double ex = marco_.escala_x, ey = marco_.escala_y;
    return {&Pictra_->surface(), 2 * ex, 12 * ey, 10.5 * ey, 0};
}

void FrmTransito::graf_transito() {
    auto& c = carta_dibujada();
    // Worked out again on every drawing, because the first cusp may have moved through desplaza
    // and the window may have a new size.
    marco_ = drawing::geometria_rueda(rueda_transito_ventana, SW(), SH(), c.cuspides[1]);
    dibujo_.geometria = marco_;
    auto& s = surface();
    s.clear();
    registra();
    rueda_transito(s, drawing::Destino::ventana, marco_, c, op_->checked(2));
    s.set_draw_style(platform::DrawStyle::Solid);
    dibuja_transitos();
    Label9_->setText(q(rotulo_hora_transito(radix_)));
    // One line here: the panel grows to show it whole.
    Label9_->adjustSize();
    Frame3_->adjustSize();
    // The table and the footer are tried separately, so a failure in one does not cost the other.
    // An exception from the wheel or the transits above is not caught here and reaches the caller.
    auto intenta = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
            // The window shows what it could draw.
        }
    };
    intenta([this, &c] { drawing::tabla_posiciones(dibujo_, c); });
    intenta([&s] { drawing::pie_pagina(s); });
    s.set_draw_width(1);
}

// The longitudes depend on the date, hora_ and the chart's zodiac alone, so orb, marks and window
// size do not alter them.
void FrmTransito::calcula_transitos() {
    copia_interes();
    longitudes_ = longitudes_transito({fecha_.dia, fecha_.mes, fecha_.anio, hora_, carta_dibujada().zodiaco});
}

void FrmTransito::dibuja_transitos() {
    Label6_->setText(q(agepoint::texto_fecha(fecha_, '-')));
    platform::Surface& p = Pictra_->surface();
    p.set_font_name(settings::ajustes_fuentes().fuente_texto);
    p.print("Transit Positions");
    planetas_transito(surface(), drawing::Destino::ventana, marco_, carta_dibujada(), tabla(), longitudes_,
                      opciones());
    Pictra_->update();
    Label5_->setText(QStringLiteral("Transit DATE"));
}

// The calculation has to come first, as graf_transito draws whatever longitudes_ holds.
void FrmTransito::transitos_de_nuevo() {
    calcula_transitos();
    graf_transito();
    guarda_estado();
}

// The mark is toggled before it is read, so si is the new state. Entries 1 and 2 change the
// drawing itself and need a full redraw; 3 to 5 only show or hide a panel, and 5 also records the
// choice in the profile settings.
void FrmTransito::op_Click(int i) {
    op_->toggle(i);
    const bool si = op_->checked(i);
    switch (i) {
    case 1:
    case 2: transitos_de_nuevo(); break;
    case 3: Frame2_->setVisible(si); break;
    case 4: Frame3_->setVisible(si); break;
    case 5:
        settings::ajustes_perfil().opciones_dibujo[7] = si ? 1 : 0;
        Frame1()->setVisible(si);
        break;
    default: break;
    }
}

void FrmTransito::planeta_transito_Click(int i) {
    // Choosing entry 0 clears the single marks before its own is toggled, so the filter does not
    // mix it with bodies picked earlier. Entry 3, by contrast, leaves the other marks as they are
    // and draws body 3 alone.
    if (i == 0)
        for (int k = 1; k <= n_transitos; ++k) menu_planeta_transito_->set_checked(k, false);
    Labeltra_->setText(q("Orb for Transit = " + text::str_double(orbe_)));
    Labeltra_->show();
    menu_planeta_transito_->toggle(i);
    // Over the drawing on display: the body clicked, whatever its new mark.
    registra();
    const OpcionesTransito o = opciones();
    for (int k = 1; k <= n_transitos; ++k)
        if (i == 0 || k == i)
            planeta_transito(surface(), drawing::Destino::ventana, marco_, carta_dibujada(), tabla(), k, longitudes_, o);
    Pictra_->update();
    update();
}

void FrmTransito::orb_Click() {
    const std::string t = platform::dialogs().input("Orb", "Define Orb", text::str_double(orbe_));
    // Text that reads as zero, or as a number that is not finite, falls back to 2, the orb set at
    // activation.
    orbe_ = text::val(t);
    if (orbe_ == 0 || !std::isfinite(orbe_)) orbe_ = 2;
    Labeltra_->setText(q("Orb for Transit = " + text::str_double(orbe_)));
    Pictra_->surface().clear();
    transitos_de_nuevo();
}

void FrmTransito::aclear_Click() {
    Pictra_->surface().clear();
    transitos_de_nuevo();
}

void FrmTransito::paso_fecha(int dias) {
    set_pointer(Pointer::Hourglass);
    // The qualification is needed: inside the class, the member paso_fecha hides the free function
    // that does the date arithmetic.
    fecha_ = forecast::paso_fecha(fecha_, dias);
    aclear_Click();
    set_pointer(Pointer::Default);
}

// Asks for a date even when a stored event is chosen, unlike define_fecha_transito.
void FrmTransito::otra_fecha_Click() {
    if (!engine::pide_fecha_interes()) {
        // No answer: the date and the drawing on display stay.
        copia_interes();
        return;
    }
    const auto& f = engine::fechas();
    fecha_ = {f.dia_interes, f.mes_interes, f.anio_interes};
    set_pointer(Pointer::Hourglass);
    aclear_Click();
    set_pointer(Pointer::Default);
}

// Moves the radix moment by the given minutes, and with it the twelve cusps, the Sun and the Moon;
// the other bodies keep their recorded places. The work is done on a copy that is written back
// only if desplaza_radix succeeds, so a failed shift leaves the chart whole and merely redraws it.
void FrmTransito::desplaza(double minutos) {
    auto& c = carta_dibujada();
    RadixTransito r;
    r.momento = radix_;
    for (int i = 1; i <= 12; ++i) r.cuspides[i] = c.cuspides[i];
    r.sol = c.pos_planetas[1];
    r.luna = c.pos_planetas[2];
    if (desplaza_radix(r, minutos)) {
        radix_ = r.momento;
        for (int i = 1; i <= 12; ++i) c.cuspides[i] = r.cuspides[i];
        c.pos_planetas[1] = r.sol;
        c.pos_planetas[2] = r.luna;
    }
    transitos_de_nuevo();
}

// One press shifts the radix by 4 minutes: signo 1 gives +4 and -1 gives -4.
void FrmTransito::minuto(int signo) { desplaza(4.0 * signo); }

void FrmTransito::otros_minutos_Click() {
    const std::string t = platform::dialogs().input("Define MINUTES <Forward + ; Backward -", "Modify Time", "");
    const double n = text::val(t);
    Label9_->show();
    // Tested before desplaza, so a refused number leaves radix_ and the drawing as they were.
    if (!agepoint::desplazamiento_valido(n)) {
        platform::dialogs().message("A shift of at most 1000000 minutes forward or back, please.",
                                    platform::Buttons::Ok, platform::Icon::Exclamation, "Modify Time");
        return;
    }
    desplaza(n);
}

// The work sits in the callback, so nothing is redrawn unless elige_evento calls it.
void FrmTransito::evento_Click(int indice) {
    data::elige_evento(ruta_eventos(), data::eventos().grupo_eventos, indice, data::FormaNombre::Mayusculas, [this] {
        // evento_elegido accepts only an index below the count. If the list was filled with 3
        // entries and index 4 is now chosen, the count rises to 5, and define_fecha_transito takes
        // the event's date instead of asking.
        n_eventos_ = std::max(n_eventos_, engine::sujeto().indice_evento + 1);
        if (!define_fecha_transito()) return;
        Pictra_->surface().clear();
        transitos_de_nuevo();
    });
}

void FrmTransito::salir_Click() { quit(); }

// Closing the window takes the same route as the Quit command.
bool FrmTransito::Form_Unload() {
    salir_Click();
    return false;
}

// Serves both printer and preview. The event's name is handed over as a pointer to a local string,
// valid during the call only, and is null when the event list is not in use. isVisibleTo is asked
// instead of isVisible because it still answers yes for a shown list while the window itself is
// hidden.
void FrmTransito::pagina(platform::Surface& s, drawing::Destino d) {
    copia_interes();
    const std::string evento = text::utf8_to_cp1252(Combo1_->currentText().toStdString());
    pagina_transito(s, d, carta_dibujada(), op_->checked(2), fecha_, hora_,
                    Combo1_->isVisibleTo(this) ? &evento : nullptr, opciones());
    drawing::pie_pagina_pr(s, caption());
}

void FrmTransito::print_Click(int) {
    platform::ui::print_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

void FrmTransito::preview_Click(int) {
    // Coming back from the preview may activate this window again; with the date marked as
    // defined, opciones_activacion does not take that for an opening and the date is not asked for
    // a second time.
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) { pagina(s, d); });
}

// The static QPointer is cleared by Qt when the window is destroyed, so a later call does not meet
// a stale address.
FrmTransito& frm_transito() {
    static QPointer<FrmTransito> w;
    return platform::ui::load_window(w);
}

void instala_ventana_transito() {
    app::ui::instala_ventana("frmTransito", [] { charts::ui::abre_ventana(frm_transito()); });
}

} // namespace vt::forecast::ui

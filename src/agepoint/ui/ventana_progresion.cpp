/*
 * Runs the shared life of an age-point window: it builds the menus and panels, sets each
 * activation up, answers the commands and draws on window or page. An activation goes through
 * opciones_activacion, which decides whether it follows an opening command, then carga_activacion,
 * which loads the chart and gets the date, and dibuja_para_tamano, which places and draws.
 * Commands change the window's own state (progresion_, orbe_dias_, nacimiento_, the menu ticks)
 * and redraw through the derived window's grafica_pe. The date of interest also lives in
 * engine::fechas(), which other windows write, so copia_interes puts this window's date back
 * before such a redraw.
 */
#include "agepoint/ui/ventana_progresion.hpp"

#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/panel_hora.hpp"
#include "app/estado.hpp"
#include "data/eventos_estado.hpp"
#include "data/selector_eventos.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/dibujo.hpp"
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


#include <algorithm>
#include <cmath>
#include <exception>

namespace vt::agepoint::ui {

namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

// Texts are kept in cp1252 and converted only on their way into a widget; evento_pagina makes the
// opposite trip.
QString q_progresion(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

std::string ruta_eventos_progresion() { return data::archivo_eventos(platform::folders().program_folder); }

} // namespace

// Returns a reference to the stored function, so a caller can replace the source of the group name
// for every window at once. The default asks the events store at each call and so follows a change
// of group.
std::function<std::string()>& grupo_eventos_pe() {
    static std::function<std::string()> f = [] { return data::eventos().grupo_eventos; };
    return f;
}

VentanaProgresion::VentanaProgresion(const DisenoPe& d) : VentanaCarta(d.titulo), diseno_(d) {
    auto& m = menus();
    // The numbers given to add are the ones op_Click switches on and the ones checked() is asked
    // for elsewhere, so they must change together.
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Age Point Aspects");
    op_->add(opciones, 2, d.aspectos_carta);
    op_->add(opciones, 3, "&Change Date Panel");
    op_->add(opciones, 4, "Change &Time Panel");
    op_->add(opciones, 5, d.datos);
    m.add_command("Age Point O&rb", [this] { orbe_pe_Click(); });
    // Created even when the design has no Age Points menu, because opciones_pe and marca_puntos
    // use the pointer without testing it.
    menu_puntos_edad_ = std::make_unique<MenuArray>([this](int i) { puntos_edad_Click(i); });
    if (d.puntos) {
        QMenu* puntos = m.add_menu("Age Points");
        menu_puntos_edad_->add(puntos, 1, "Nodal Age Point");
        menu_puntos_edad_->add(puntos, 2, "Temperamental Age Point");
        menu_puntos_edad_->add(puntos, 3, "Encounter Axis");
    }
    if (d.limpiar) m.add_command("&Clear", [this] { aclear_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(0); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { preview_Click(0); });
    m.add_command("&Quit", [this] { salir_Click(); });

    // The age-point box stands at the top of the window, not in the data frame.
    if (d.caja_arriba) {
        // Qt hides a widget when its parent changes, so show() has to follow.
        Picture1()->setParent(this);
        Picture1()->show();
    } else {
        Picture1()->hide();
    }
    const RotulosFecha rotulos = crea_rotulos_fecha(this, QStringLiteral(" Progression Date"));
    Labelped_ = rotulos.fecha, Label5_ = rotulos.Label5, Label6_ = rotulos.Label6;

    Frame2_ = crea_panel_fecha(this, [this](int n) { paso_fecha(n); }, [this] { otra_fecha_Click(); });

    const PanelHora hora = crea_panel_hora(this, [this](int signo) { minuto(signo); }, [this] { otros_minutos_Click(); });
    Frame3_ = hora.marco;
    Label9_ = hora.rotulo;

    Combo1_ = new QComboBox(this);
    Combo1_->hide();
    // activated fires only when the user picks an entry, so filling the combo and setting its
    // index in lee_eventos does not start evento_Click.
    QObject::connect(Combo1_, QOverload<int>::of(&QComboBox::activated), Combo1_,
                     [this](int i) { evento_Click(i); });
    set_pointer(Pointer::Hourglass);
}

// Searches all descendants by Qt object name and gives nullptr when none matches.
QPushButton* VentanaProgresion::boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

Fecha VentanaProgresion::interes() {
    const auto& f = engine::fechas();
    return {f.dia_interes, f.mes_interes, f.anio_interes};
}

// Must run before carga_activacion, which reads primera_. It also fills the event combo, whose
// entry count toma_fecha_pe checks the selected event against.
void VentanaProgresion::opciones_activacion() {
    auto& a = settings::ajustes_perfil();
    auto& e = app::app();
    set_pointer(Pointer::Hourglass);
    aviso_dado_ = false;

    // The same profile flag that op_Click writes for option 5, so the Data panel keeps its state
    // between activations.
    Frame1()->setVisible(a.opciones_dibujo[7] == 1);
    drawing::aspectos().num_puntos = drawing::aspectos().modo_huber ? 11 : settings::ajustes_orbes().n_cuerpos;

    // An opening command's first activation sets the window up from the
    // record, whatever event analysis does to fecha_definida below.
    primera_ = e.fecha_definida == app::EstadoFecha::pendiente && !platform::ui::activating_for_new_size();
    if (diseno_.fechas && a.analisis_eventos) {
        Combo1_->show();
        lee_eventos();
        e.fecha_definida = app::EstadoFecha::definida;
    } else {
        Combo1_->hide();
    }
}

// Gives false after calling quit(), when the chart cannot be read or no date was given; the caller
// must not go on to draw then.
bool VentanaProgresion::carga_activacion() {
    const bool primera = primera_;
    Picture1()->surface().clear();
    // The ticks come first because the visibility of both panels is read from them.
    marca_opciones(app::app().fecha_definida == app::EstadoFecha::definida);
    Frame2_->setVisible(op_->checked(3));
    Frame3_->setVisible(op_->checked(4));

    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    try {
        // Several wheels sharing a surface and Show Years are the menus' choice.
        drawing::EstadoCarta& c = carta_dibujada();
        c.presentacion_multiple = drawing::carta().presentacion_multiple;
        c.muestra_anios = drawing::carta().muestra_anios;
        drawing::carga_datos_carta(c, "datos.tmp", 1);
    } catch (const std::exception& ex) {
        platform::dialogs().message(std::string("The chart cannot be read: ") + ex.what(), platform::Buttons::Ok,
                                    platform::Icon::Exclamation, diseno_.titulo);
        set_pointer(Pointer::Default);
        quit();
        return false;
    }
    // Runs before prepara, so the derived window finds the birth moment and the orb already set. A
    // later activation skips it and so keeps a minute shift and a typed orb.
    if (primera) primeros_valores();
    // Brought forward again, the window shows its own progression date,
    // whatever date another age-point window left in force, and puts it in
    // force for its own commands.
    else if (progresion_.dia != 0) copia_interes();
    prepara(primera);

    if (primera && diseno_.fechas) {
        // The new chart's header, and nothing of the chart shown before (its
        // wheel, its Data tables, its progression date) while the date is asked.
        coloca_pe();
        cabecera();
        surface().clear();
        picPos()->surface().clear();
        piccas()->surface().clear();
        Label6_->clear();
        if (!toma_fecha_pe()) {
            set_pointer(Pointer::Default);
            quit();
            return false;
        }
    }
    return true;
}

// The order matters: coloca_pe settles the frame that rueda_ventana then fits the rings into, and
// the signature goes on last because rueda_ventana clears the surface.
void VentanaProgresion::dibuja_para_tamano() {
    rotulo_orbes();
    coloca(laborbe(), 0.12 * SH(), 0.85 * SW(), 0.14 * SW(), laborbe()->sizeHint().height());
    coloca_pe();
    cabecera();
    grafica_pe();
    drawing::firma_metodo(surface(), caption());
}

// Works out the universal moment from the subject's date, time and GMT texts. Later minute shifts
// change only nacimiento_, so running this again drops them.
void VentanaProgresion::primeros_valores() {
    const auto& s = engine::sujeto();
    nacimiento_ = momento_universal(s.fecha_cli, s.hora_cli, s.gmt_cli);
    desplazado_ = false;
    orbe_dias_ = 165;
    Labelped_->setText(q_progresion(diseno_.rotulo_orbe_inicial + text::str_single(orbe_dias_)));
}

// A throw ends the rest of f, but the caller continues with its next step. Only exceptions derived
// from std::exception are held back.
void VentanaProgresion::intenta(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception&) {
        // The window shows what it could draw.
    }
}

// Takes the frame in marco_, adds the row's rings turned to the first cusp, and stores the result
// back in marco_ and in the drawing context before drawing. puntos_ventana and fin_ventana then
// work on the same wheel.
drawing::GeometriaCarta VentanaProgresion::rueda_ventana(const drawing::ParametrosRueda& fila, int direccion,
                                                         const double* inicio_signos) {
    rotula_hora(Label9_, nacimiento_);
    drawing::GeometriaCarta g = drawing::anillos_rueda(fila.anillos, marco_, carta_dibujada().cuspides[1]);
    g.direccion = direccion;
    marco_ = g;
    dibujo_.geometria = g;
    auto& s = surface();
    s.clear();
    rueda_pe(s, drawing::Destino::ventana, g, carta_dibujada(), fila, op_->checked(2), inicio_signos);
    intenta([] { drawing::rotula_good_will(); });
    // The wheel steps may leave another line style, and what is drawn next on this surface expects
    // solid lines.
    s.set_draw_style(platform::DrawStyle::Solid);
    return g;
}

// lineas is taken by value so that its surface can be pointed at Picture1 without touching the
// caller's copy.
void VentanaProgresion::puntos_ventana(const drawing::GeometriaCarta& g, const OpcionesPe& o, LineasPe lineas) {
    Picture1()->surface().clear();
    lineas.s = &Picture1()->surface();
    const Fecha f = progresion_;
    const EdadesPe r = edades_pe(surface(), g, carta_dibujada(), o, f, lineas);
    // edad_interes_ is the base paso_fecha counts from, so each drawing renews it for the date
    // just drawn.
    edad_interes_ = edad_dias_ = r.edad_interes;
    muestra_progresion(f);
    Picture1()->update();
    fin_ventana();
}

// A failing footer does not stop the frame and the line width from being restored.
void VentanaProgresion::fin_ventana() {
    intenta([this] { drawing::pie_pagina(surface()); });
    dibujo_.geometria = marco_;
    surface().set_draw_width(1);
}

// Builds its geometry from the page's own scale and leaves marco_ and dibujo_ alone, so printing
// does not disturb the wheel in the window. It shares the window's chart and its option 2 tick.
drawing::GeometriaCarta VentanaProgresion::rueda_pagina(platform::Surface& s, drawing::Destino d,
                                                        const drawing::ParametrosRueda& fila, double tam,
                                                        int direccion, const double* inicio_signos) {
    const auto& a = settings::ajustes_fuentes();
    drawing::GeometriaCarta g =
        drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), carta_dibujada().cuspides[1]);
    g.direccion = direccion;
    s.set_font_name(a.fuente_texto);
    if (tam > 0) s.set_font_size(tam);
    s.set_font_italic(false);
    rueda_pe(s, d, g, carta_dibujada(), fila, op_->checked(2), inicio_signos);
    return g;
}

// The values go by position: orb, the three Age Points ticks, then option 1. A new member in
// OpcionesPe has to be matched here.
OpcionesPe VentanaProgresion::opciones_pe() const {
    return {orbe_dias_, menu_puntos_edad_->checked(1), menu_puntos_edad_->checked(2), menu_puntos_edad_->checked(3), op_->checked(1)};
}

// Option 4, the Time panel, keeps the tick it had.
void VentanaProgresion::marca_puntos() {
    menu_puntos_edad_->set_checked(1, true);
    menu_puntos_edad_->set_checked(2, false);
    menu_puntos_edad_->set_checked(3, false);
    for (int i : {1, 2, 5}) op_->set_checked(i, true);
    op_->set_checked(3, false);
}

void VentanaProgresion::coloca_controles() {
    const double sw = SW(), sh = SH(), w = W(), h = H();
    // coloca takes top, left, width and height. Along the top row Label5_ starts at 0.28 and is
    // 0.13 wide, so Label6_ starts at 0.41; with its 0.09 it ends at 0.50, where Picture1 begins.
    coloca(Label10(), 0.001 * sh, 0.01 * sw, 0.253 * sw, 0.101 * sh);
    coloca(labelgood(), 0.05 * sh, 0.28 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Labelped_, 0.001 * sh, 0.28 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Label5_, 0.075 * sh, 0.28 * sw, 0.13 * sw, 0.023 * sh);
    coloca(Label6_, 0.075 * sh, 0.41 * sw, 0.09 * sw, 0.023 * sh);
    coloca(Frame1(), 0.25 * sh, 0.001 * sw, 0.16 * sw, 0.62 * sh);
    coloca_twips(picPos(), 0.02 * h, 0.001 * w, 0.155 * w, 0.27 * h);
    coloca_twips(piccas(), 0.29 * h, 0.001 * w, 0.155 * w, 0.275 * h);
    coloca(Picture1(), 0.001 * sh, 0.5 * sw, 0.22 * sw, 48);
    // The Data panel grows to hold both tables, so the cusps need no scrolling.
    apila_datos();
    // Both panels need their final size before they are stacked, since Frame3_ is placed by the
    // height of Frame2_. Frame1 is measured only after apila_datos may have resized it.
    Frame2_->adjustSize();
    Frame3_->adjustSize();
    const int izquierda = Frame1()->x() + Frame1()->width();
    Frame2_->move(izquierda, Frame1()->y());
    Frame3_->move(izquierda, Frame2_->y() + Frame2_->height());
    coloca(Combo1_, 0.16 * sh, 0.78 * sw, 0.22 * sw, Combo1_->sizeHint().height());
    // These overlap other widgets, so they are brought to the front.
    for (QWidget* wdg : {static_cast<QWidget*>(Frame2_), static_cast<QWidget*>(Frame3_),
                         static_cast<QWidget*>(Combo1_), static_cast<QWidget*>(Picture1())})
        wdg->raise();
}

// lee_eventos and lee_grupo share the flag, so when both fail in one activation only the first is
// reported. opciones_activacion clears it.
void VentanaProgresion::avisa_grupo(const std::string& grupo, const std::string& motivo) {
    // Once per activation: the window goes on without events.
    if (!aviso_dado_)
        platform::dialogs().message("The events of the group \"" + grupo + "\" cannot be read" + motivo,
                                    platform::Buttons::Ok, platform::Icon::Exclamation, diseno_.titulo);
    aviso_dado_ = true;
}

// A failed read gives an empty list after the message, so callers treat it like a group without
// events.
std::vector<data::EventoLeido> VentanaProgresion::lee_grupo() {
    const std::string grupo = grupo_eventos_pe()();
    try {
        return data::lee_eventos(ruta_eventos_progresion(), grupo);
    } catch (const std::exception& ex) {
        avisa_grupo(grupo, std::string(":\r\n") + ex.what());
    }
    return {};
}

void VentanaProgresion::lee_eventos() {
    Combo1_->clear();
    const std::string grupo = grupo_eventos_pe()();
    const data::ListaSelector l = data::llena_selector(ruta_eventos_progresion(), grupo, data::FormaNombre::Mayusculas);
    if (!l.leida) avisa_grupo(grupo, ".");
    // Entries keep the selector's order because evento_Click passes the combo index straight back
    // to the store.
    for (const auto& t : l.entradas) Combo1_->addItem(q_progresion(t));
    n_eventos_ = int(l.entradas.size());
    const int i = engine::sujeto().indice_evento;
    // An index outside the list selects nothing: with 5 entries, 4 shows the last one, while 5 or
    // -1 leaves the combo blank.
    Combo1_->setCurrentIndex(i >= 0 && i < n_eventos_ ? i : -1);
}

// Uses the selected event's date when event analysis is on, the index lies within the combo's
// entries and the date text can be read; otherwise it asks. Refusing the question clears
// progresion_, whose zero day tells carga_activacion that there is no date to restore.
bool VentanaProgresion::toma_fecha_pe() {
    auto& f = engine::fechas();
    const auto& s = engine::sujeto();
    const auto fecha = lee_fecha_evento(s.fecha_evento);
    const bool con_evento = settings::ajustes_perfil().analisis_eventos && s.indice_evento >= 0 &&
                            s.indice_evento < n_eventos_ && fecha;
    if (con_evento) {
        f.dia_interes = fecha->fecha.dia;
        f.mes_interes = fecha->fecha.mes;
        f.anio_interes = fecha->fecha.anio;
    } else if (!engine::pide_fecha_interes()) {
        progresion_ = {};
        return false;
    }
    progresion_ = interes();
    Label5_->show();
    Label6_->show();
    Label6_->setText(q_progresion(texto_fecha(progresion_, '-')));
    return true;
}

// Does nothing in a window without dates, so such a window never overwrites the date another one
// put in force.
void VentanaProgresion::copia_interes() {
    if (!diseno_.fechas) return;
    auto& f = engine::fechas();
    f.dia_interes = progresion_.dia;
    f.mes_interes = progresion_.mes;
    f.anio_interes = progresion_.anio;
}

void VentanaProgresion::muestra_progresion(const Fecha& f) {
    progresion_ = f;
    Label6_->setText(q_progresion(texto_fecha(progresion_, '/')));
}

// The result points into guarda, which the caller must keep alive while using it; nullptr means no
// event name on the page. isVisibleTo asks about the combo's own state, so the name is found even
// while the window itself is hidden.
const std::string* VentanaProgresion::evento_pagina(std::string& guarda) const {
    if (!Combo1_->isVisibleTo(this)) return nullptr;
    guarda = text::utf8_to_cp1252(Combo1_->currentText().toStdString());
    return &guarda;
}

// The tick is toggled first because the redraw for options 1 and 2 reads it. The other options
// only show or hide a panel.
void VentanaProgresion::op_Click(int i) {
    op_->toggle(i);
    const bool si = op_->checked(i);
    switch (i) {
    case 1:
    case 2: aclear_Click(); break;
    case 3: Frame2_->setVisible(si); break;
    case 4: Frame3_->setVisible(si); break;
    case 5:
        settings::ajustes_perfil().opciones_dibujo[7] = si ? 1 : 0;
        Frame1()->setVisible(si);
        break;
    default: break;
    }
}

void VentanaProgresion::orbe_pe_Click() {
    // Marked as defined before the box opens, so an activation around the dialog is not taken for
    // an opening command, which would reset the orb and the birth moment.
    app::app().fecha_definida = app::EstadoFecha::definida;
    const std::string t =
        platform::dialogs().input("Age Point ORB in Days", "Define Orb in Days", text::str_single(orbe_dias_));
    orbe_dias_ = text::val(t);
    // An entry that evaluates to 0 or is not finite falls back to 165 days, and the label shows
    // the value really used.
    if (orbe_dias_ == 0 || !std::isfinite(orbe_dias_)) orbe_dias_ = 165;
    Labelped_->setText(q_progresion("AP Orb (Days): " + text::str_single(orbe_dias_)));
    copia_interes();
    grafica_pe();
    drawing::tabla_posiciones(dibujo_, carta_dibujada());
    guarda_estado();
}

void VentanaProgresion::puntos_edad_Click(int i) {
    menu_puntos_edad_->toggle(i);
    copia_interes();
    grafica_pe();
    guarda_estado();
}

// Also the common redraw of op_Click, paso_fecha and otra_fecha_Click, so an override changes what
// those do as well.
void VentanaProgresion::aclear_Click() {
    copia_interes();
    grafica_pe();
    guarda_estado();
}

void VentanaProgresion::paso_fecha(int dias) {
    set_pointer(Pointer::Hourglass);
    // The age on display moves by the step from the unchanged date of interest.
    progresion_ = fecha_progresion(interes(), edad_interes_ + dias, edad_interes_);
    aclear_Click();
    set_pointer(Pointer::Default);
}

void VentanaProgresion::otra_fecha_Click() {
    const Fecha antes = progresion_;
    if (!engine::pide_fecha_interes()) {
        // No answer: the date on display stays.
        progresion_ = antes;
        copia_interes();
        return;
    }
    progresion_ = interes();
    set_pointer(Pointer::Hourglass);
    aclear_Click();
    set_pointer(Pointer::Default);
}

// Overwrites the cusps of the drawn chart in place from the shifted moment; a window whose time
// shift must recompute something else overrides it.
void VentanaProgresion::cuspides_hora() {
    cuspides_nacimiento(nacimiento_, carta_dibujada().cuspides);
}

// The moment moves first, then the cusps follow from it, and only then are the wheel and the
// position table redrawn from them. Shifts accumulate: three clicks of +1 leave the birth moment 3
// minutes later.
void VentanaProgresion::desplaza(double minutos) {
    app::app().fecha_definida = app::EstadoFecha::definida;
    copia_interes();
    desplaza_minutos(nacimiento_, minutos);
    desplazado_ = true;
    cuspides_hora();
    grafica_pe();
    drawing::tabla_posiciones(dibujo_, carta_dibujada());
    guarda_estado();
}

void VentanaProgresion::minuto(int signo) { desplaza(signo); }

void VentanaProgresion::otros_minutos_Click() {
    app::app().fecha_definida = app::EstadoFecha::definida;
    const auto n = pide_minutos(diseno_.titulo_minutos);
    // Without an answer the moment stays as it was and nothing is redrawn.
    if (!n) return;
    desplaza(*n);
}

void VentanaProgresion::evento_Click(int indice) {
    data::elige_evento(ruta_eventos_progresion(), grupo_eventos_pe()(), indice, data::FormaNombre::Mayusculas, [this] {
        // The group may have grown since the combo was filled.
        n_eventos_ = std::max(n_eventos_, engine::sujeto().indice_evento + 1);
        if (!toma_fecha_pe()) return;
        grafica_pe();
        drawing::firma_metodo(surface(), caption());
        guarda_estado();
    });
}

void VentanaProgresion::salir_Click() { quit(); }

// Closing the window takes the same way out as the Quit command.
bool VentanaProgresion::Form_Unload() {
    salir_Click();
    return false;
}

void VentanaProgresion::print_Click(int) {
    // Printer and preview share pagina_pe; the destination passed to it tells them apart.
    platform::ui::print_command(*this, 0, [&](auto& s, auto d) { pagina_pe(s, d); });
}

void VentanaProgresion::preview_Click(int) {
    // Keeps an activation after the preview from being treated as an opening command, which would
    // ask for the date again.
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) { pagina_pe(s, d); });
}

} // namespace vt::agepoint::ui

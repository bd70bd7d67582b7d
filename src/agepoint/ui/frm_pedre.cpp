/*
 * Places the age points of a whole group of stored events on the radix wheel, so that the birth
 * time can be shifted by minutes and the effect seen on all of them together. Activation loads the
 * chart and sets the birth moment, cusps and orb when no date has been defined yet. The panels
 * change that state and call grafica_pe(), which draws the wheel and then goes through the events,
 * reading them again each time. The printed page repeats the same steps with paper settings. The
 * cusps live in the shared chart, the birth moment and orb in the window.
 */
#include "agepoint/ui/frm_pedre.hpp"

#include "agepoint/anillo_edades.hpp"
#include "agepoint/rectificacion.hpp"
#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/frm_pedad1.hpp"
#include "agepoint/ui/panel_hora.hpp"
#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado.hpp"

#include <QHeaderView>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt::agepoint::ui {

namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

// Limits the printed list: its rows start at 280 units and are 6.5 apart, so the 26th stands at
// 442.5.
constexpr int kEventosPagina = 26;
constexpr double kAlturaLinea = 11;  // pixels of the event list

// The year of the group's latest event, for the printed age scale.
double anio_ultimo(const std::vector<data::EventoLeido>& ev) {
    // Goes backwards to the first readable date, so it relies on the events being in date order.
    // Events without a readable date are passed over, and 0 comes back when there is none.
    for (auto it = ev.rbegin(); it != ev.rend(); ++it)
        if (const auto f = lee_fecha_evento(it->fecha)) return f->fecha.anio;
    return 0;
}

// Signs and houses repeat the four elements in turn: 1 is fire, 4 water, 5 fire again and 12
// water. Numbers below 1 are treated as 1.
platform::Color color_elemento(int n) {
    const auto& a = settings::ajustes();
    const long c[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    return platform::Color(c[((n < 1 ? 1 : n) - 1) % 4]);
}

// Cuts a number's text to its last two characters to keep columns narrow. A shorter text is
// returned whole, because size() - 2 would wrap round and make substr throw.
std::string dos_ultimos(double x) {
    const std::string t = text::str_single(x);
    return t.size() >= 2 ? t.substr(t.size() - 2) : t;
}

} // namespace

// Builds the menus, the event table, the scrolling list and the time panel; their places are set
// later in prepara_ventana_pe(). The hourglass set at the end stays until Form_Activate() finishes
// or gives up.
FrmPedre::FrmPedre() : VentanaCarta("AGE POINT PROGRESSION For RECTIFICATION") {
    auto& m = menus();
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    QMenu* opciones = m.add_menu("&Options");
    op_->add(opciones, 1, "&Age Point Aspects");
    op_->add(opciones, 2, "&Planets Aspects");
    op_->add(opciones, 3, "&Change Date Panel");
    op_->add(opciones, 4, "Change &Time Panel");
    op_->add(opciones, 5, "&Show Data");
    // Entry 3 is hidden but keeps its number, so the numbers tested in op_Click() and elsewhere
    // stay as they are.
    op_->set_visible(3, false);
    m.add_command("Age Point O&rb", [this] { orpe36_Click(); });
    m.add_command("&Clear", [this] { aclear_Click(); });
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { ap37_Click(0); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] { vp36_Click(0); });
    m.add_command("&Quit", [this] { salir_Click(); });

    Picture1()->hide();  // the data frame holds the two tables only
    Labelped_ = new QLabel(this);
    QFont negrita = Labelped_->font();
    negrita.setBold(true);
    Labelped_->setFont(negrita);

    Grid1_ = new QTableWidget(1, 8, this);
    Grid1_->horizontalHeader()->hide();
    Grid1_->verticalHeader()->hide();
    Grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1_->setWordWrap(false);
    Grid1_->verticalHeader()->setDefaultSectionSize(18);
    QFont chica = Grid1_->font();
    chica.setPointSizeF(8);
    Grid1_->setFont(chica);
    // The widths are in twips and 15 of them make a pixel here: 450 gives a column of 30 pixels
    // and 6000 one of 400.
    const int anchos[8] = {450, 2000, 1200, 1000, 700, 1000, 1000, 6000};
    for (int c = 0; c < 8; ++c) Grid1_->setColumnWidth(c, anchos[c] / 15);

    // The list scrolls over its whole length (the scroll area's range is
    // the list's height less the viewport's).
    Pic_ex1_ = new QScrollArea(this);
    Pic_ex1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is sized by eventos_pe() from the number of events, so the scroll area must not
    // stretch it to the viewport.
    Pic_ex1_->setWidgetResizable(false);
    lista_ = new platform::ui::SurfaceWidget();
    lista_->set_back_color(platform::rgb(255, 255, 255));
    lista_->surface().set_font_name("Times New Roman");
    Pic_ex1_->setWidget(lista_);

    const PanelHora hora = crea_panel_hora(this, [this](int signo) { minuto(signo); }, [this] { Command7_Click(); });
    Frame3_ = hora.marco;
    Label9_ = hora.rotulo;
    QPalette amarillo = Frame3_->palette();
    amarillo.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    // Without this the palette's window colour would not be painted behind the panel.
    Frame3_->setAutoFillBackground(true);
    Frame3_->setPalette(amarillo);
    set_pointer(Pointer::Hourglass);
}

// Loads the chart before anything is prepared from it. If that fails the pointer is restored and
// the window quits without drawing.
void FrmPedre::Form_Activate() {
    auto& a = settings::ajustes();
    auto& e = app::app();
    coloca_ventana();
    // Allows one message about unreadable events per activation; lee_eventos() sets it once the
    // message has been shown.
    aviso_dado_ = false;
    Frame1()->setVisible(a.opciones_dibujo[7] == 1);
    drawing::aspectos().num_puntos = drawing::aspectos().modo_huber == "S" ? 11 : a.n_cuerpos;
    set_caption("AGE POINT PROGRESSION for " + engine::sujeto().nombre_cli);
    lista_->surface().clear();
    for (int i : {1, 2, 4, 5}) op_->set_checked(i, true);
    registra();
    Frame3_->setVisible(op_->checked(4));
    engine::motor().tipo_carta = "RADIX";
    rotulo_orbes();
    coloca(laborbe(), 0.12 * SH(), 0.85 * SW(), 0.14 * SW(), laborbe()->sizeHint().height());
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    try {
        drawing::carga_datos_carta("datos.tmp", 1);
    } catch (const std::exception& ex) {
        platform::dialogs().message(std::string("The chart cannot be read: ") + ex.what(), platform::Buttons::Ok,
                                    platform::Icon::Exclamation, "Rectification");
        set_pointer(Pointer::Default);
        quit();
        return;
    }
    // While fecha_definida is "N" the birth moment, cusps and orb are set afresh. The orb, time
    // and preview commands change it to "S", so a later activation keeps the values worked out in
    // the window.
    prepara_ventana_pe(e.fecha_definida == "N");
    cabecera();
    grafica_pe();
    drawing::firma_metodo();
    set_pointer(Pointer::Default);
}

void FrmPedre::prepara_ventana_pe(bool primera) {
    auto& c = drawing::carta();
    const int n = drawing::aspectos().num_puntos;
    // The positions are taken again from column 6 of the loaded bodies at each activation, and no
    // index goes past 60.
    for (int i = 1; i <= n && i <= 60; ++i) c.pos_planetas[i] = c.carta_cuerpos[i][6];
    if (primera) {
        const auto& s = engine::sujeto();
        // Ages are counted from this universal moment, the one the time panel shifts.
        nacimiento_ = momento_universal(s.fecha_cli, s.hora_cli, s.gmt_cli);
        anio_nac_ = engine::fechas().anio_nac;  // the local birth year, as the conversion leaves it
        // The starting cusps come from column 5 of the loaded ones; the time panel overwrites them
        // later.
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = c.carta_cuspides[h][5];
        orbe_pe_ = 165;
        Labelped_->setText(q("AP Orb (Days): " + text::str_single(orbe_pe_)));
    }
    marco_ = drawing::marco_rueda(rueda_pe_ventana.marco, SW(), SH());
    const double sw = SW(), sh = SH(), w = W(), h = H();
    coloca(Label10(), 0.001 * sh, 0.01 * sw, 0.253 * sw, 0.101 * sh);
    coloca(labelgood(), 0.05 * sh, 0.28 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Labelped_, 0.001 * sh, 0.28 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Frame1(), 0.105 * sh, 0.001 * sw, 0.16 * sw, 0.6 * sh);
    // The list and the time panel share a column to the right of the data frame. With sh at 600
    // the frame starts at 63 and is 360 high; the list covers 72% of that and ends near 322, and
    // the panel begins at 73%, near 326.
    coloca(Pic_ex1_, Frame1()->y(), Frame1()->x() + Frame1()->width(), 0.122 * sw + 16, 0.72 * Frame1()->height());
    coloca_twips(picPos(), 0.02 * h, 0.005 * w, 0.15 * w, 0.27 * h);
    coloca_twips(piccas(), 0.29 * h, 0.005 * w, 0.15 * w, 0.28 * h);
    coloca(Frame3_, Frame1()->y() + 0.73 * Frame1()->height(), Frame1()->x() + Frame1()->width(), 0.123 * sw,
           0.29 * Frame1()->height());
    coloca(Grid1_, 0.73 * sh, 135 / 15.0, 3195 / 15.0, sh - 0.73 * sh);
    // These three are raised so that no sibling widget covers them where their areas meet.
    for (QWidget* wdg : {static_cast<QWidget*>(Pic_ex1_), static_cast<QWidget*>(Frame3_),
                         static_cast<QWidget*>(Grid1_)})
        wdg->raise();
}

// The old events are dropped before reading, so a failure leaves an empty list and not the
// previous group's. It runs at each redraw and each print, which is why the message is held back
// after the first time.
void FrmPedre::lee_eventos() {
    const std::string grupo = grupo_eventos_pe()();
    eventos_.clear();
    try {
        eventos_ = data::lee_eventos(data::archivo_eventos(platform::folders().ruta_programa), grupo);
    } catch (const std::exception& ex) {
        if (!aviso_dado_)
            platform::dialogs().message("The events of the group \"" + grupo + "\" cannot be read:\r\n" + ex.what(),
                                        platform::Buttons::Ok, platform::Icon::Exclamation, "Rectification");
        aviso_dado_ = true;
    }
}

// The rings are set from the first cusp, so a shift of the birth time turns the wheel. marco_ must
// hold the finished geometry before eventos_pe(), which draws with it, and it is installed at the
// end.
void FrmPedre::grafica_pe() {
    rotula_hora(Label9_, nacimiento_);
    auto& c = drawing::carta();
    const drawing::GeometriaCarta g = drawing::anillos_rueda(rueda_pe_ventana.anillos, marco_, c.cuspides[1]);
    marco_ = g;
    auto& s = surface();
    s.clear();
    auto intenta = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
            // The window shows what it could draw.
        }
    };
    rueda_pe(s, drawing::Destino::ventana, g, op_->checked(2));
    intenta([] { drawing::rotula_good_will(); });
    s.set_draw_style(platform::DrawStyle::Solid);
    intenta([] { drawing::tabla_posiciones(); });
    eventos_pe();
    intenta([] { drawing::pie_pagina(); });
    drawing::instala(marco_);
}

// Draws the age ring, then for each event fills a table row, marks its age point on the wheel and
// writes a line in the list. The ages come from nacimiento_, so they move with the time panel.
void FrmPedre::eventos_pe() {
    auto& s = surface();
    auto& c = drawing::carta();
    const auto& a = settings::ajustes();
    const drawing::GeometriaCarta& g = marco_;
    DatosEdades anillo{c.cuspides, c.tamanio_casa, anio_nac_, 0, 0, s.fore_color(),
                       platform::Color(a.color_fuego), platform::Color(a.color_agua)};
    graf_edades(s, g, edades_rectificacion, anillo);

    lee_eventos();
    const int n = int(eventos_.size());
    // The list is as high as its lines but at least fills the viewport: 50 events need 554 pixels,
    // at 11 each and 4 over.
    lista_->resize(std::max(1, Pic_ex1_->viewport()->width()),
                   std::max(Pic_ex1_->viewport()->height(), int(kAlturaLinea * n + 4)));
    auto& l = lista_->surface();
    l.clear();
    Grid1_->clearContents();
    Grid1_->setRowCount(n + 1);
    // One entry per event, in the same order. An event whose date cannot be read keeps 0.
    edades_.assign(size_t(n), 0);
    auto& f = engine::fechas();
    for (int i = 0; i < n; ++i) {
        const auto& ev = eventos_[size_t(i)];
        const std::string celdas[8] = {text::str_single(i + 1), ev.nombre, ev.fecha, ev.hora, ev.gmt,
                                       " " + ev.latitud, ev.longitud,
                                       ev.ciudad + ", " + ev.pais};
        // The table takes ownership of the items, and setting a new one deletes the old.
        for (int k = 0; k < 8; ++k) Grid1_->setItem(i, k, new QTableWidgetItem(q(celdas[k])));
        const auto edad = edad_evento(nacimiento_, ev.fecha);
        if (!edad) continue;  // no readable date: no age point
        edades_[size_t(i)] = *edad;
        // The optional is opened without a test: this relies on edad_evento() having accepted the
        // same text just above.
        const Fecha dia = lee_fecha_evento(ev.fecha)->fecha;
        // The shared date of interest follows the loop and ends as that of the last event with a
        // readable date.
        f.dia_interes = dia.dia;
        f.mes_interes = dia.mes;
        f.anio_interes = dia.anio;
        s.set_draw_style(platform::DrawStyle::Solid);
        EventoPe e{i + 1, *edad, orbe_pe_, op_->checked(1), c.cuspides, c.pos_planetas,
                   drawing::aspectos().num_puntos, tablas_ajustes(), platform::folders().ruta_temp};
        const VentanaPe v = marca_pe_evento(s, g, marca_evento_ventana, e);
        // Overwritten at each turn, so after the loop it holds the point of the last dated event.
        c.planetas_2[13] = v.punto;
        // The line is placed by the event's index, so an undated event leaves a gap and the third
        // event stands at 23 whatever came before.
        escribe_linea_pe(l, texto_lista_pe(i + 1, "AP", v.punto), 1, 1 + kAlturaLinea * i, 7.5);
    }
    lista_->update();
}

// Options 1 and 2 change what the wheel shows and need a redraw. Options 4 and 5 just show or hide
// a panel, and 5 also stores its state in the settings, where Form_Activate() reads it.
void FrmPedre::op_Click(int i) {
    op_->set_checked(i, !op_->checked(i));
    const bool si = op_->checked(i);
    switch (i) {
    case 1:
    case 2: aclear_Click(); break;
    case 4: Frame3_->setVisible(si); break;
    case 5:
        settings::ajustes().opciones_dibujo[7] = si ? 1 : 0;
        Frame1()->setVisible(si);
        break;
    default: break;
    }
}

void FrmPedre::orpe36_Click() {
    app::app().fecha_definida = "S";
    const std::string t =
        platform::dialogs().input("Age Point ORB in Days", "Define Orb in Days", text::str_single(orbe_pe_));
    orbe_pe_ = text::val(t);
    // An answer that reads as zero or as no finite number falls back to 165 days, the same value a
    // first activation uses.
    if (orbe_pe_ == 0 || !std::isfinite(orbe_pe_)) orbe_pe_ = 165;
    Labelped_->setText(q("AP Orb (Days): " + text::str_single(orbe_pe_)));
    grafica_pe();
    drawing::tabla_posiciones();
}

// Zeroes the shared date of interest before drawing; the events then set it again as they are
// drawn.
void FrmPedre::aclear_Click() {
    auto& f = engine::fechas();
    f.dia_interes = f.mes_interes = f.anio_interes = 0;
    grafica_pe();
}

// Shifts the birth moment and writes the cusps of the new moment into the shared chart, so wheel,
// houses and event ages change together. The planets' positions are not recalculated for the few
// minutes moved.
void FrmPedre::minuto(int signo) {
    app::app().fecha_definida = "S";
    desplaza_minutos(nacimiento_, signo);
    const auto& s = engine::sujeto();
    cuspides_momento(nacimiento_, s.lat_cli, s.lon_cli, drawing::carta().cuspides);
    grafica_pe();
    drawing::tabla_posiciones();
}

void FrmPedre::Command7_Click() {
    app::app().fecha_definida = "S";
    const auto n = pide_minutos();
    // With no number given the moment and the drawing stay as they are.
    if (!n) return;
    desplaza_minutos(nacimiento_, *n);
    const auto& s = engine::sujeto();
    cuspides_momento(nacimiento_, s.lat_cli, s.lon_cli, drawing::carta().cuspides);
    grafica_pe();
    drawing::tabla_posiciones();
}

void FrmPedre::salir_Click() { quit(); }

bool FrmPedre::Form_Unload() {
    salir_Click();
    return false;
}

// Prints the wheel, the age scale, up to 26 events with their points, and the texts. The geometry
// is local to the page, and the birth moment, orb and options are those the window is using.
void FrmPedre::pagina() {
    platform::Surface& s = platform::superficie_impresion();
    const auto& a = settings::ajustes();
    auto& c = drawing::carta();
    const drawing::GeometriaCarta g =
        drawing::geometria_rueda(rueda_pe_papel, s.scale_width(), s.scale_height(), c.cuspides[1]);
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    rueda_pe(s, drawing::destino_papel(), g, op_->checked(2));

    // The printed scale: the cycle holding the latest event's year, years only past the first.
    lee_eventos();
    // A copy, because the window draws its own ring with edades_rectificacion and must keep its
    // cycle.
    ParametrosEdades escala = edades_rectificacion;
    escala.ciclo = CicloEdades::anio_interes;
    s.set_draw_style(platform::DrawStyle::Solid);
    graf_edades(s, g, escala,
                {c.cuspides, c.tamanio_casa, anio_nac_, 0, anio_ultimo(eventos_), platform::Color(a.color_negro),
                 platform::Color(a.color_fuego), platform::Color(a.color_agua)});
    const double u = g.unidad;
    const int n = std::min<int>(kEventosPagina, int(eventos_.size()));
    for (int i = 0; i < n; ++i) {
        const auto& ev = eventos_[size_t(i)];
        const auto edad = edad_evento(nacimiento_, ev.fecha);
        if (!edad) continue;
        s.set_draw_style(platform::DrawStyle::Solid);
        EventoPe e{i + 1, *edad, orbe_pe_, op_->checked(1), c.cuspides, c.pos_planetas,
                   drawing::aspectos().num_puntos, tablas_ajustes(), platform::folders().ruta_temp};
        const VentanaPe v = marca_pe_evento(s, g, marca_evento_papel, e);
        // Names are cut or padded to 25 characters so that what follows starts after the same
        // number of them: a name of 4 gets 21 blanks.
        std::string nombre = text::to_upper(ev.nombre).substr(0, 25);
        nombre.resize(25, ' ');
        // Rows are placed by the event's index, so the third is at 293 units, and an undated event
        // leaves its row empty.
        escribe_linea_pe(s, texto_linea_pe(numero_evento(i + 1) + " " + nombre + " AP", v.punto), 10 * u,
                         280 * u + 6.5 * u * i, 7.5);
    }
    pr_texto_pe(u);
    drawing::pie_pagina_pr();
}

// Writes the headings and the orb, and with option 5 the tables of bodies and cusps. Positions on
// the sheet are in units of u, while the rows of the tables are spaced by ey, a 480th of the page
// height.
void FrmPedre::pr_texto_pe(double u) {
    platform::Surface& s = platform::superficie_impresion();
    const auto& a = settings::ajustes();
    auto& c = drawing::carta();
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    s.set_font_size(15);
    s.move_to(20 * u, 18 * u);
    s.print("Radix Chart with Age Progression");
    s.set_font_size(10);
    s.set_current_y(33 * u);
    std::string l[4];
    drawing::separa_encabezado(c.encabezado_carta, l[0], l[1], l[2], l[3]);
    // print() moves down a line by itself but not back to the margin, so x is set again for each
    // one.
    for (const auto& linea : l) {
        s.set_current_x(20 * u);
        s.print(linea);
    }
    s.set_font_size(9);
    if (a.factor_orbe == 1.1) {
        s.set_current_x(20 * u);
        s.print("Good Will Aspects");
    }
    s.set_current_x(20 * u);
    s.print("AP ORB (Days) : " + text::str_single(orbe_pe_));
    s.set_font_size(7.5);
    s.move_to(10 * u, 272 * u);
    s.print("AGE POINT");
    if (!op_->checked(5)) return;

    const double ey = s.scale_height() / 480;
    // Leaves the symbol font and the sign's element colour selected for the caller, who prints the
    // glyph next and must then choose the text font again.
    auto glifo = [&](double lon) {
        double signo = 0, g = 0, d = 0, m = 0, x = 0;
        engine::separa_grados(lon, signo, g, d, m, x);
        s.set_font_name(a.fuente_simbolos);
        s.set_font_size(8);
        s.set_fore_color(color_elemento(int(signo)));
        return signo;
    };
    auto grados = [](double lon) {
        double signo = 0, g = 0, d = 0, m = 0, x = 0;
        engine::separa_grados(lon, signo, g, d, m, x);
        return " " + dos_ultimos(d) + " " + dos_ultimos(m) + " " + dos_ultimos(x);
    };
    s.set_font_size(9);
    s.move_to(10 * u, 85 * u);
    s.print(engine::motor().tipo_carta);
    int k = 0;
    for (int i = 1; i <= drawing::aspectos().num_puntos && i <= 60; ++i) {
        if (a.tabla_cuerpos[i][0] != 1) continue;
        // Counts the rows actually printed, so bodies switched off leave no gap: with 1, 2 and 4
        // on, body 4 takes the third row.
        ++k;
        const double lon = c.pos_planetas[i];
        s.set_font_name(a.fuente_texto);
        s.set_font_size(9);
        s.move_to(10 * u, 85 * u + 7.5 * ey * k);
        s.print_continue(a.codigos_cuerpos[i][1] + grados(lon) + (a.codigos_cuerpos[i][2] == "r" ? "R" : " "));
        const double signo = glifo(lon);
        // The sign's number is added to 239, so sign 1 prints character 240 of the symbol font.
        s.print_continue(std::string(1, char(239 + int(signo))));
        s.set_font_name(a.fuente_texto);
        s.set_font_size(9);
        const int casa = engine::casa_de_posicion(lon, c.cuspides);
        // The house is found from the present cusps and also stored in the shared chart, so
        // printing after a time shift updates it there.
        c.casa_planetas[i] = casa;
        s.set_fore_color(color_elemento(casa));
        s.set_current_x(10 * u + 70 * u);
        s.print(casa < 10 ? text::str_single(casa) : std::to_string(casa));
        // Back to black before the next row, since the house number was printed in its element's
        // colour.
        s.set_fore_color(platform::Color(a.color_negro));
    }
    s.move_to(10 * u, 180 * u);
    s.print(engine::motor().sistema_casas);
    for (int h = 1; h <= 12; ++h) {
        s.set_font_name(a.fuente_texto);
        s.set_font_size(9);
        s.set_fore_color(0);
        s.move_to(10 * u, 180 * u + 7 * ey * h);
        s.print_continue(dos_ultimos(h) + grados(c.cuspides[h]) + " ");
        const double signo = glifo(c.cuspides[h]);
        s.print(std::string(1, char(239 + int(signo))));
    }
    // The glyph of the last cusp left its own font and colour selected, so the text ones are put
    // back for the footer that follows.
    s.set_font_name(a.fuente_texto);
    s.set_font_size(9);
    s.set_fore_color(0);
}

void FrmPedre::ap37_Click(int) {
    en_pagina([&] { platform::ui::comando_imprimir(*this, 0, [&] { pagina(); }); });
}

void FrmPedre::vp36_Click(int) {
    // Marks the date as defined, so that an activation after the preview does not reset the birth
    // moment, cusps and orb.
    app::app().fecha_definida = "S";
    en_pagina([&] { platform::ui::comando_vista_previa(*this, 0, [&] { pagina(); }); });
}

// The window is made on first use, and again if it has been destroyed, which sets the QPointer to
// null.
FrmPedre& frm_pedre() {
    static QPointer<FrmPedre> w;
    if (!w) w = new FrmPedre();
    return *w;
}

} // namespace vt::agepoint::ui

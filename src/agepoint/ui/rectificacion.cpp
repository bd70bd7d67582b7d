/*
 * Shows the radix chart with the age point of each stored event, so that a birth time can be
 * judged against known dates. Each drawing reads the event group again, works out every event's
 * age from nacimiento_, marks it on the wheel and writes it to the list; the window also fills a
 * grid with the event data. prepara must have filled carta_dibujada and anio_nac_ before either
 * drawing. In the window, the date of interest in the shared engine dates follows the events as
 * they are drawn.
 */
#include "agepoint/ui/rectificacion.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/ui/grid_columns.hpp"

#include "agepoint/anillo_edades.hpp"
#include "agepoint/rectificacion.hpp"
#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/panel_hora.hpp"
#include "agepoint/ui/progresion_radix.hpp"
#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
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
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt::agepoint::ui {

namespace {

using platform::ui::MenuArray;
using platform::ui::Pointer;

QString q_rectificacion(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

// Event lines on the page start at 280u and step by 6.5u, so the 26th stands at 280 + 6.5 * 25 =
// 442.5u.
constexpr int kEventosPagina = 26;
constexpr double kAlturaLinea = 11;  // pixels of the event list

// The year of the group's latest event, for the printed age scale.
double anio_ultimo(const std::vector<data::EventoLeido>& ev) {
    // Walks back from the end of the group, and the first date that can be read wins, so latest
    // means last in list order. With no readable date the year is 0.
    for (auto it = ev.rbegin(); it != ev.rend(); ++it)
        if (const auto f = lee_fecha_evento(it->fecha)) return f->fecha.anio;
    return 0;
}

// Serves signs and houses alike, as the four colours repeat: 1, 5 and 9 give fire, 12 gives (12 -
// 1) % 4 = 3, water. Numbers below 1 count as 1, which keeps the index in range.
platform::Color color_elemento(int n) {
    const auto& a = settings::ajustes_colores();
    const long c[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    return platform::Color(c[((n < 1 ? 1 : n) - 1) % 4]);
}

// Stored event names are padded with blanks to their field's length.
std::string sin_relleno(const std::string& nombre) {
    // Blanks in front are kept; a name of blanks alone becomes empty.
    const size_t fin = nombre.find_last_not_of(' ');
    return fin == std::string::npos ? std::string() : nombre.substr(0, fin + 1);
}

// The width the grid's cells can show without scrolling across: its
// frame's inside, less the bar its rows need to scroll down.
int vista_rejilla(const QTableWidget* g) {
    // maximumViewportSize leaves the scroll bars out, so the bar's width is taken off here when
    // the rows need one. Rows count at the default height: 40 rows of 18 pixels need 720. The row
    // count must therefore be set before this is asked.
    const QSize vista = g->maximumViewportSize();
    const int alto_filas = g->rowCount() * g->verticalHeader()->defaultSectionSize();
    return vista.width() - (alto_filas > vista.height() ? g->verticalScrollBar()->sizeHint().width() : 0);
}

// Cuts from the left to keep the printed columns narrow: a text ending in 123 gives 23, and a text
// of one character passes unchanged.
std::string dos_ultimos(double x) {
    const std::string t = text::str_single(x);
    return t.size() >= 2 ? t.substr(t.size() - 2) : t;
}

} // namespace

namespace {

DisenoPe diseno_rectificacion() {
    DisenoPe d;
    d.titulo = "AGE POINT PROGRESSION For RECTIFICATION";
    d.titulo_minutos = "Modify Time";
    d.aspectos_carta = "&Planets Aspects";
    d.datos = "&Show Data";
    d.puntos = false;
    d.fechas = false;
    d.caja_arriba = false;  // the data frame holds the two tables only
    return d;
}

} // namespace

FrmPedre::FrmPedre() : VentanaProgresion(diseno_rectificacion()) {
    op_->set_visible(3, false);

    Grid1_ = new QTableWidget(1, 8, this);
    Grid1_->horizontalHeader()->hide();
    Grid1_->verticalHeader()->hide();
    Grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1_->setWordWrap(false);
    Grid1_->verticalHeader()->setDefaultSectionSize(18);
    QFont chica = Grid1_->font();
    chica.setPointSizeF(8);
    Grid1_->setFont(chica);
    // Widths are in twips, 15 to the pixel, so 450 gives 30 pixels and 2000 gives 133. They are
    // starting values: eventos_pe fits columns 0 to 6 to their contents, and column 7 keeps its
    // 400 pixels.
    const int anchos[8] = {450, 2000, 1200, 1000, 700, 1000, 1000, 6000};
    for (int c = 0; c < 8; ++c) Grid1_->setColumnWidth(c, anchos[c] / 15);

    // The list scrolls over its whole length (the scroll area's range is
    // the list's height less the viewport's).
    Pic_ex1_ = new QScrollArea(this);
    // The list must keep the height eventos_pe gives it; a resizable widget would be sized by the
    // scroll area instead.
    Pic_ex1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Pic_ex1_->setWidgetResizable(false);
    lista_ = new platform::ui::SurfaceWidget();
    lista_->set_back_color(platform::rgb(255, 255, 255));
    lista_->surface().set_font_name("Times New Roman");
    Pic_ex1_->setWidget(lista_);

    QPalette amarillo = Frame3_->palette();
    amarillo.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    // A child widget does not paint its palette's window colour unless it fills its own
    // background.
    Frame3_->setAutoFillBackground(true);
    Frame3_->setPalette(amarillo);
}

std::string FrmPedre::titulo_activo() const { return "AGE POINT PROGRESSION for " + engine::sujeto().nombre_cli; }

// Fixed to the radix, whatever kind of chart was opened before.
drawing::CartaEnPantalla FrmPedre::tipo_mostrado() const {
    return {drawing::TipoCarta::Radix, drawing::texto_tipo(drawing::TipoCarta::Radix)};
}

void FrmPedre::marca_opciones(bool) {
    for (int i : {1, 2, 4, 5}) op_->set_checked(i, true);
}

// The points are read again on each call, while the birth year and the cusps are taken on the
// first one and then kept. The list is cleared at once, so no lines of the former chart stay in
// it.
void FrmPedre::prepara(bool primera) {
    auto& c = carta_dibujada();
    lista_->surface().clear();
    const int n = drawing::aspectos().num_puntos;
    for (int i = 1; i <= n && i <= 60; ++i) c.pos_planetas[i] = c.cuerpo_radix(i);
    if (primera) {
        anio_nac_ = engine::fechas().anio_nac;  // the local birth year, as the conversion leaves it
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = c.cuspide_radix(h);
    }
}

// The placing calls take top, left, width and height, in that order. Those for picPos and piccas
// work in twips from W and H, the others in pixels from SW and SH. The order matters: the list,
// the yellow frame and the grid are placed from Frame1's geometry, which apila_datos may still
// change.
void FrmPedre::coloca_pe() {
    marco_ = drawing::marco_rueda(rueda_pe_ventana.marco, SW(), SH());
    const double sw = SW(), sh = SH(), w = W(), h = H();
    coloca(Label10(), 0.001 * sh, 0.01 * sw, 0.253 * sw, 0.101 * sh);
    coloca(labelgood(), 0.05 * sh, 0.28 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Labelped_, 0.001 * sh, 0.28 * sw, 0.2 * sw, 0.023 * sh);
    coloca(Frame1(), 0.105 * sh, 0.001 * sw, 0.16 * sw, 0.6 * sh);
    coloca_twips(picPos(), 0.02 * h, 0.005 * w, 0.15 * w, 0.27 * h);
    coloca_twips(piccas(), 0.29 * h, 0.005 * w, 0.15 * w, 0.28 * h);
    // The Data panel grows to hold both tables to cusp 12; the events grid
    // stands below it.
    apila_datos();
    coloca(Pic_ex1_, Frame1()->y(), Frame1()->x() + Frame1()->width(), 0.122 * sw + 16, 0.72 * Frame1()->height());
    coloca(Frame3_, Frame1()->y() + 0.73 * Frame1()->height(), Frame1()->x() + Frame1()->width(), 0.123 * sw,
           0.29 * Frame1()->height());
    // The grid starts at 73% of the height, or 4 pixels below the data panel if that is lower:
    // with a height of 1000 and a panel ending at 760, it starts at 764.
    const double arriba = std::max(0.73 * sh, double(Frame1()->y() + Frame1()->height() + 4));
    // As wide as the panel and the list above it, so that each event's
    // date and time show beside its name.
    const double izquierda = 135 / 15.0;
    // QRect::right is the last pixel inside, hence the + 1: a list ending at pixel 299 gives 300 -
    // 9 = 291. The width never falls below 213 pixels.
    const double ancho = std::max(3195 / 15.0, Pic_ex1_->geometry().right() + 1 - izquierda);
    coloca(Grid1_, arriba, izquierda, ancho, sh - arriba);
    // Raised so that siblings stacked above them do not cover them.
    for (QWidget* wdg : {static_cast<QWidget*>(Pic_ex1_), static_cast<QWidget*>(Frame3_),
                         static_cast<QWidget*>(Grid1_)})
        wdg->raise();
}

void FrmPedre::grafica_pe() {
    rueda_ventana(rueda_pe_ventana);
    intenta([this] { drawing::tabla_posiciones(dibujo_, carta_dibujada()); });
    eventos_pe();
    fin_ventana();
}

// Refills ring, list, grid and edades_ from the stored group in one pass. Entry i of eventos_ and
// edades_, grid row i and list line i all belong to the same event, so an event without an age
// keeps its row and leaves its list line empty.
void FrmPedre::eventos_pe() {
    auto& s = surface();
    auto& c = carta_dibujada();
    const auto& a = settings::ajustes_colores();
    const drawing::GeometriaCarta& g = marco_;
    DatosEdades anillo{c.cuspides, c.tamanio_casa, anio_nac_, 0, 0, s.fore_color(),
                       platform::Color(a.color_fuego), platform::Color(a.color_agua)};
    graf_edades(s, g, edades_rectificacion, anillo);

    eventos_ = lee_grupo();
    const int n = int(eventos_.size());
    // At least as tall as the viewport, so that the white ground fills it; 40 events need 11 * 40
    // + 4 = 444 pixels and make it scroll.
    lista_->resize(std::max(1, Pic_ex1_->viewport()->width()),
                   std::max(Pic_ex1_->viewport()->height(), int(kAlturaLinea * n + 4)));
    auto& l = lista_->surface();
    l.clear();
    Grid1_->clearContents();
    // One row more than the events, so a blank row closes the grid.
    Grid1_->setRowCount(n + 1);
    // An age of 0 stays for events whose date gives none.
    edades_.assign(size_t(n), 0);
    // Each event's date becomes the date of interest, the last one staying;
    // drawn anew behind another window, the one in front keeps its own.
    auto* f = dibujando_detras() ? nullptr : &engine::fechas();
    for (int i = 0; i < n; ++i) {
        const auto& ev = eventos_[size_t(i)];
        const std::string celdas[8] = {text::str_single(i + 1), sin_relleno(ev.nombre), ev.fecha, ev.hora, ev.gmt,
                                       " " + ev.latitud, ev.longitud,
                                       ev.ciudad + ", " + ev.pais};
        for (int k = 0; k < 8; ++k) Grid1_->setItem(i, k, new QTableWidgetItem(q_rectificacion(celdas[k])));
        Grid1_->item(i, 1)->setToolTip(Grid1_->item(i, 1)->text());  // a name cut to fit shows whole here
        const auto edad = edad_evento(nacimiento_, ev.fecha);
        if (!edad) continue;  // no readable date: no age point
        edades_[size_t(i)] = *edad;
        // The date is read without a test here, relying on edad_evento having returned nothing for
        // one that cannot be read.
        const Fecha dia = lee_fecha_evento(ev.fecha)->fecha;
        if (f) {
            f->dia_interes = dia.dia;
            f->mes_interes = dia.mes;
            f->anio_interes = dia.anio;
        }
        s.set_draw_style(platform::DrawStyle::Solid);
        EventoPe e{i + 1, *edad, orbe_dias_, op_->checked(1), c.cuspides, drawing::regla_casas(c.tipo), c.pos_planetas,
                   drawing::aspectos().num_puntos, tablas_ajustes(), platform::folders().temp_folder};
        const VentanaPe v = marca_pe_evento(s, g, marca_evento_ventana, e);
        // Overwritten for each event, so the last one with an age stays in slot 13.
        c.planetas_2[13] = v.punto;
        escribe_linea_pe(l, texto_lista_pe(i + 1, "AP", v.punto), 1, 1 + kAlturaLinea * i, 7.5);
    }
    // Dates, times, zones and coordinates show whole in the grid's face; the
    // name column takes no more than its longest name, and no more than
    // leaves the date and time beside it in the grid's view (a longer name
    // is cut there, and shows whole in its tip).
    for (int k = 0; k < 7; ++k)
        if (k != 1) platform::ui::widen_to_cells(Grid1_, k);
    // The name column comes last, because the room left for it depends on the final widths of the
    // number, date and time columns.
    Grid1_->resizeColumnToContents(1);
    const int libre =
        vista_rejilla(Grid1_) - Grid1_->columnWidth(0) - Grid1_->columnWidth(2) - Grid1_->columnWidth(3);
    // With 140 pixels free, a name needing 200 gets 140 and one needing 20 gets 40. The inner max
    // keeps the upper limit from falling below 40, as std::clamp requires.
    Grid1_->setColumnWidth(1, std::clamp(Grid1_->columnWidth(1), 40, std::max(40, libre)));
    lista_->update();
}

// The redraw goes through eventos_pe, which sets the date of interest again from the events it can
// read. The state is saved after that, so it holds the date as the redraw left it.
void FrmPedre::aclear_Click() {
    auto& f = engine::fechas();
    f.dia_interes = f.mes_interes = f.anio_interes = 0;
    grafica_pe();
    guarda_estado();
}

void FrmPedre::pagina_pe(platform::Surface& s, drawing::Destino d) {
    const auto& a = settings::ajustes_colores();
    auto& c = carta_dibujada();
    const drawing::GeometriaCarta g = rueda_pagina(s, d, rueda_pe_papel, 0);

    // The printed scale: the cycle holding the latest event's year, years only past the first.
    eventos_ = lee_grupo();
    // A copy, so the change of cycle for paper does not reach the window's scale.
    ParametrosEdades escala = edades_rectificacion;
    escala.ciclo = CicloEdades::anio_interes;
    s.set_draw_style(platform::DrawStyle::Solid);
    graf_edades(s, g, escala,
                {c.cuspides, c.tamanio_casa, anio_nac_, 0, anio_ultimo(eventos_), platform::Color(a.color_negro),
                 platform::Color(a.color_fuego), platform::Color(a.color_agua)});
    const double u = g.unidad;
    // The page takes the first 26 events of the group; the window's list has no such limit.
    const int n = std::min<int>(kEventosPagina, int(eventos_.size()));
    for (int i = 0; i < n; ++i) {
        const auto& ev = eventos_[size_t(i)];
        const auto edad = edad_evento(nacimiento_, ev.fecha);
        if (!edad) continue;
        s.set_draw_style(platform::DrawStyle::Solid);
        EventoPe e{i + 1, *edad, orbe_dias_, op_->checked(1), c.cuspides, drawing::regla_casas(c.tipo), c.pos_planetas,
                   drawing::aspectos().num_puntos, tablas_ajustes(), platform::folders().temp_folder};
        const VentanaPe v = marca_pe_evento(s, g, marca_evento_papel, e);
        // Cut and then filled to exactly 25 characters, so that the text after the name starts at
        // the same character in each line.
        std::string nombre = text::to_upper(ev.nombre).substr(0, 25);
        nombre.resize(25, ' ');
        // The line's height comes from the event's index, so an event without a date leaves a gap:
        // the fifth stands at 280 + 6.5 * 4 = 306u.
        escribe_linea_pe(s, texto_linea_pe(numero_evento(i + 1) + " " + nombre + " AP", v.punto), 10 * u,
                         280 * u + 6.5 * u * i, 7.5);
    }
    pr_texto_pe(s, u);
    drawing::pie_pagina_pr(s, caption());
}

// Writes the page's title and captions and, with option 5 on, the tables of bodies and cusps. The
// surface's font, size and colour carry over from one print to the next, so each row sets them
// again before its text.
void FrmPedre::pr_texto_pe(platform::Surface& s, double u) {
    const auto& a = settings::ajustes_fuentes();
    const auto& orbes = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    auto& c = carta_dibujada();
    drawing::titulo_pagina(s,
                           {.x = 20,
                            .texto = "Radix Chart with Age Progression",
                            .reubicada = false,
                            .y_cabeza = 33,
                            .y_titulo = 18},
                           u, "", "", c.encabezado_carta);
    // Moves x alone; the orb line prints at the height where titulo_pagina left the surface.
    s.set_current_x(20 * u);
    s.print("AP ORB (Days) : " + text::str_single(orbe_dias_));
    s.set_font_size(7.5);
    s.move_to(10 * u, 272 * u);
    s.print("AGE POINT");
    // Without the tables the loop below does not run either, so casa_planetas keeps its former
    // values.
    if (!op_->checked(5)) return;

    const double ey = s.scale_height() / 480;
    // Besides returning the sign's number it leaves the symbol font and the element's colour set
    // for the character that follows. It must run after the row's text is printed, or that text
    // would come out in symbols.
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
    s.print(c.tipo.texto);
    int k = 0;
    for (int i = 1; i <= drawing::aspectos().num_puntos && i <= 60; ++i) {
        // Bodies switched off in the orb table are passed over before k is raised, so the printed
        // rows close up: if body 2 is off, body 3 takes the second row.
        if (orbes.tabla_cuerpos[i][0] != 1) continue;
        ++k;
        const double lon = c.pos_planetas[i];
        s.set_font_name(a.fuente_texto);
        s.set_font_size(9);
        s.move_to(10 * u, 85 * u + 7.5 * ey * k);
        s.print_continue(orbes.codigos_cuerpos[i][1] + grados(lon) + (c.marcas_movimiento[i] == "r" ? "R" : " "));
        const double signo = glifo(lon);
        // The symbol font holds the signs from code 240 for sign 1 to 251 for sign 12.
        s.print_continue(std::string(1, char(239 + int(signo))));
        s.set_font_name(a.fuente_texto);
        s.set_font_size(9);
        // The house is worked out from the cusps now in the chart and stored back, so
        // casa_planetas matches the printed table.
        const int casa = engine::casa_de_posicion(lon, c.cuspides, drawing::regla_casas(c.tipo));
        c.casa_planetas[i] = casa;
        s.set_fore_color(color_elemento(casa));
        s.set_current_x(10 * u + 70 * u);
        s.print(casa < 10 ? text::str_single(casa) : std::to_string(casa));
        // Back to black, or the next body's degrees would take this house's colour.
        s.set_fore_color(platform::Color(colores.color_negro));
    }
    s.move_to(10 * u, 180 * u);
    s.print(engine::nombre_sistema_casas(c.sistema_casas));
    for (int h = 1; h <= 12; ++h) {
        s.set_font_name(a.fuente_texto);
        s.set_font_size(9);
        s.set_fore_color(0);
        s.move_to(10 * u, 180 * u + 7 * ey * h);
        s.print_continue(dos_ultimos(h) + grados(c.cuspides[h]) + " ");
        const double signo = glifo(c.cuspides[h]);
        s.print(std::string(1, char(239 + int(signo))));
    }
    // The glyph of the twelfth cusp leaves the symbol font and an element's colour set; they are
    // put back before pagina_pe prints the page's foot.
    s.set_font_name(a.fuente_texto);
    s.set_font_size(9);
    s.set_fore_color(0);
}

FrmPedre& frm_pedre() {
    static QPointer<FrmPedre> w;
    return platform::ui::load_window(w);
}

} // namespace vt::agepoint::ui

/*
 * Shows the dated list of the age point for the chart in record 1 of datos.tmp, on the window, the
 * printer and the preview. Activation loads the chart into carta_, finds the crossings in the
 * radix frame, switches to the nodal frame if asked, and builds the list. construye() keeps the
 * cells for the window and writes the page files that printing and preview read back. Drawing a
 * page clears the surface, so the signature is put on again afterwards. Once a list is built,
 * carta_ is copied back to the shared chart on display.
 */
#include "agepoint/ui/fechas_pe.hpp"

#include "app/estado.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/casas_nodal.hpp"
#include "charts/ui/abre.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/zonas_casas.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace vt::agepoint::ui {
namespace {

using platform::ui::Pointer;

constexpr const char* kTitulo = "Age Point Progression Dates";
constexpr const char* kSinCarta = "There is no chart to list: calculate the client's chart first.";

QString q(const std::string& cp1252) { return QString::fromStdString(text::cp1252_to_utf8(cp1252)); }

// The folder and the name are joined without a separator, so temp_folder has to end in one. Page 2
// is read from sal_p2.tmp in that folder.
std::string ruta_pagina(int k) {
    return platform::folders().temp_folder + "sal_p" + std::to_string(k) + ".tmp";
}

} // namespace

// Both labels are children of the canvas and get their geometry from coloca_rotulos(). White is
// set in the palette for the widget and again as the back colour of the surface, which is what
// clear() leaves behind.
FrmFechas::FrmFechas() {
    set_fixed_frame(true);
    set_caption(kTitulo);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    surface().set_back_color(platform::rgb(255, 255, 255));
    Label10_ = new QLabel(canvas());
    Label10_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_ = new QLabel(QStringLiteral(" "), canvas());
    QFont f = Label1_->font();
    f.setBold(true);
    Label1_->setFont(f);

    auto& m = menus();
    QMenu* pres = m.add_menu("P&resentation");
    platform::ui::add_entry(pres, "&Huber Style", [this] { presentacion_Click(1); });
    platform::ui::add_entry(pres, "&Planet Style", [this] { presentacion_Click(2); });
    siguiente_ = platform::ui::add_entry(pres, "&Next Page", [this] { siguiente_Click(); });
    siguiente_->setVisible(false);
    QMenu* imprimir = m.add_menu("&Print");
    platform::ui::add_entry(imprimir, "&Printer", [this] { print_Click(); });
    platform::ui::add_separator(imprimir);
    platform::ui::add_entry(imprimir, "Pre&view", [this] {
        // preview_Click() takes its page from the print state and not from pagina_, so the page on
        // display is handed over first.
        platform::print_state().preview_page = pagina_;
        preview_Click();
    });
    m.add_command("&Quit", [this] { ksal_Click(); });
}

// Undoes the registration made in Form_Activate() before the surface goes away with the base
// class.
FrmFechas::~FrmFechas() { app::ui::suelta_destino(surface()); }

// Splits the chart's date by position: "19630512" gives 1963, 5 and 12. The size checks are needed
// because substr throws when its start lies past the end of a short text.
void FrmFechas::prepara_fechas() {
    const std::string& f = carta_.fecha_carta;  // "yyyymmdd"
    anio_carta_ = int(text::val(f.substr(0, 4)));
    mes_carta_ = int(text::val(f.size() > 4 ? f.substr(4, 2) : ""));
    dia_carta_ = int(text::val(f.size() > 6 ? f.substr(6, 2) : ""));
    coloca_rotulos();
}

// Places the labels by fractions of the canvas, so it must run again after a change of size. On a
// canvas 800 wide the header starts at 8 and is 202 wide, and the kind label starts at 320 and is
// 240 wide. The header is fitted last, to the geometry just given.
void FrmFechas::coloca_rotulos() {
    const int w = canvas()->width(), h = canvas()->height();
    Label10_->setGeometry(int(0.01 * w), int(0.001 * h), int(0.253 * w), int(0.101 * h));
    Label1_->setGeometry(int(0.40 * w), int(0.01 * h), int(0.30 * w), 20);
    platform::ui::fit_header(Label10_);
}

// The count of bodies is held between 16 and 60: a setting of 11 asks for 16, one of 70 for 60.
void FrmFechas::prepara_carta_radix() {
    carta_.rueda_del_radix(std::clamp(settings::ajustes_orbes().n_cuerpos, 16, 60));
}

void FrmFechas::prepara_carta_nodal() { charts::carta_en_marco_nodal(carta_, settings::ajustes_orbes().n_cuerpos); }

// Gathers what both list builders need. Cusps and points are taken from carta_ as it stands, so
// one of the prepara_carta methods must have run before; the crossings are those found at
// activation, in the radix frame even for a nodal list.
EntradaListaPe FrmFechas::entrada() const {
    const auto& c = carta_;
    EntradaListaPe e;
    e.nodal = nodal_;
    e.cuspides = c.cuspides;
    e.puntos = c.pos_planetas;
    e.interruptores = settings::ajustes_orbes().tabla_cuerpos;
    e.etiquetas = etiquetas_;
    e.nombres = settings::ajustes_textos().nombres_cuerpos;
    e.dia = dia_carta_;
    e.mes = mes_carta_;
    e.anio = anio_carta_;
    e.cruces = cruces_;
    return e;
}

// The style is remembered in planetas_ because muestra_pagina() picks the page layout by it. The
// zones are calculated with direction -1 for the nodal chart and 1 for the radix, on carta_, which
// the callers copy to the display afterwards.
void FrmFechas::construye(bool planetas) {
    planetas_ = planetas;
    surface().clear();
    const std::string& carpeta = platform::folders().temp_folder;
    const EntradaListaPe e = entrada();
    // The list's house zones, left in the chart on display for the windows after.
    drawing::calcula_zonas(carta_, e.cuspides, e.nodal ? -1 : 1);
    try {
        if (planetas) {
            const ListaPlanetasPe l = lista_planetas(e);
            // The cells are kept before the files are written, so a failed write still leaves this
            // list to show.
            celdas_ = l.celdas;
            paginas_ = escribe_lista_planetas(carpeta, l, nodal_);
        } else {
            const ListaPe l = lista_huber(e);
            celdas_ = l.celdas;
            paginas_ = escribe_lista_huber(carpeta, l, nodal_);
        }
    } catch (const std::exception& x) {
        // The list is still shown; printing reads the page files.
        paginas_ = paginas_lista(celdas_.size(), formato_pagina_pe(planetas, nodal_).por_pagina);
        platform::dialogs().message(std::string("The age-point dates could not be written: ") + x.what(),
                                    platform::Buttons::Ok, platform::Icon::Exclamation, kTitulo);
    }
    pagina_ = 1;
    // A new list starts on its first page, and the entry for the next one appears when there is
    // more than one.
    siguiente_->setVisible(paginas_ > 1);
    muestra_pagina();
}

// Draws page pagina_ from the cells in memory, not from the page files. Clearing the surface also
// wipes the signature, so the callers follow this with firma().
void FrmFechas::muestra_pagina() {
    auto& s = surface();
    s.clear();
    const FormatoPaginaPe f = formato_pagina_pe(planetas_, nodal_);
    // Pages count from 1 in this window but from 0 in pagina_lista(), hence the minus one.
    const std::vector<std::string> filas = pagina_lista(celdas_, f.filas, f.por_pagina, f.separadores, pagina_ - 1);
    // The rows more than a text line apart, so that no letter touches the
    // next row, in the largest letters with which the page fits between the
    // header and the footer, left of the signature; they grow with the window.
    const double W = s.scale_width(), H = s.scale_height();
    // The tighter of the two ratios decides, and a small window never goes below 1. A surface of
    // 1000 by 900 gives 1.25 and 1.5, so crece is 1.25 and the last size passed below is 10; one
    // of 400 by 300 stays at 8.
    const double crece = std::max(1.0, std::min(W / 800, H / 600));
    constexpr double interlinea = 0.12;  // of a text line, between one row's letters and the next's
    drawing::ajusta_letra_filas(s, filas, 0.85 * W - 10, drawing::tope_pie_pagina(H) - 70 - 4, 1 + interlinea, 6,
                                8 * crece);
    // The text height is read after the letter size has been chosen, so the gap between rows
    // matches the letters in use.
    muestra_pagina_fechas(s, filas, -interlinea * s.text_height());
    drawing::pie_pagina(s);
    canvas()->update();
}

// The signature includes the caption, so set_caption() has to come before it.
void FrmFechas::firma() {
    drawing::firma_metodo(surface(), caption());
    canvas()->update();
}

bool FrmFechas::sin_carta() {
    platform::dialogs().message(kSinCarta, platform::Buttons::Ok, platform::Icon::Information, kTitulo);
    return false;
}

// Brings the window to its place, loads the chart, builds the Huber list and hands the chart back.
// Without a chart it stops early with an empty surface, no cells, a page count of 1 and the
// message.
void FrmFechas::Form_Activate() {
    auto& a = settings::ajustes_perfil();
    auto& fuentes = settings::ajustes_fuentes();
    auto& orbes = settings::ajustes_orbes();
    auto& ap = app::app();
    const double ancho = a.screen_width, alto = ap.window_height;
    if (ancho > 0 && alto > 0) place_twips(0, 0, ancho, alto);
    // Pending layout requests are delivered now, so that rect() has its final size before the
    // canvas takes it and the page is measured on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    canvas()->setGeometry(rect());

    drawing::aspectos().modo_huber = true;
    // The window's chart starts from the chart on display (its kind and what
    // the record leaves unsaid), loaded with the record and put back on
    // display once the list is built, as the windows after it read it.
    carta_ = drawing::carta();
    cargado_ = drawing::carga_carta_si_hay(carta_, "datos.tmp", 1);
    auto& s = surface();
    s.clear();
    app::ui::registra_destino(this, s);
    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(8);
    s.set_font_bold(false);
    s.set_font_italic(false);
    s.set_fore_color(platform::rgb(0, 0, 0));
    celdas_.clear();
    paginas_ = pagina_ = 1;
    siguiente_->setVisible(false);
    if (!cargado_) {
        Label10_->clear();
        canvas()->update();
        sin_carta();
        return;
    }
    prepara_fechas();
    // The label breaks its lines at line feeds, so the carriage returns of the heading are
    // replaced. It is fitted again because prepara_fechas() fitted it with the text it held
    // before.
    Label10_->setText(q(carta_.encabezado_carta).replace(QChar('\r'), QChar('\n')));
    platform::ui::fit_header(Label10_);

    const drawing::CartaEnPantalla tipo = tipo_abierto_.actual();
    std::string caption = tipo.texto + " AGE PROGRESSION DATE for " + engine::sujeto().nombre_cli;
    if (tipo.tipo == drawing::TipoCarta::Local) caption += " - Relocated on " + ap.lugar_actual;
    set_caption(caption);

    // Slot 0 stays unused: labels share the numbering of the bodies, from 1 to 16.
    for (int p = 1; p <= 16; ++p) etiquetas_[p] = orbes.codigos_cuerpos[p][1];
    nodal_ = ap.fechas_nodal;
    // The crossings always come from the radix points and cusps.
    prepara_carta_radix();
    const auto& c = carta_;
    cruces_ = busca_cruces(c.cuspides, c.pos_planetas[11]);
    // The frame changes only after the crossings are found, since both work on the same carta_.
    if (nodal_) prepara_carta_nodal();
    // The kind label names the list on display: an opening for the other
    // chart must not leave the last one's name over it.
    if (!Label1_->text().trimmed().isEmpty()) Label1_->setText(texto_tipo());
    construye(false);
    firma();
    // Copied after construye(), so that the house zones calculated there go along with the chart.
    drawing::carta() = carta_;
    propio_.guarda();
}

// Redraws from what is already loaded: the list is not built again and pagina_ is kept, so the
// reader stays on the same page.
void FrmFechas::dibuja_para_tamano() {
    coloca_rotulos();
    // No message here, unlike the menu commands: a change of size is not a request for a list.
    if (!cargado_) {
        surface().clear();
        canvas()->update();
        return;
    }
    muestra_pagina();
    firma();
}

void FrmFechas::frame_resized() {
    propio_.dibuja_detras(*this, [this] { dibuja_para_tamano(); });
}

// The label starts as a blank and is first filled by a choice in the presentation menu; activation
// rewrites it only when it already shows something.
QString FrmFechas::texto_tipo() const {
    return nodal_ ? QStringLiteral("NODAL AGE PROGRESSION") : QStringLiteral("RADIX AGE PROGRESSION");
}

// Index 2 builds the Planet list and any other index the Huber list. The frame is prepared anew
// from nodal_, while the crossings of the last activation are used again.
void FrmFechas::presentacion_Click(int indice) {
    if (!cargado_) {
        sin_carta();
        return;
    }
    Label1_->setText(texto_tipo());
    if (nodal_) prepara_carta_nodal();
    else prepara_carta_radix();
    construye(indice == 2);
    firma();
    drawing::carta() = carta_;
    propio_.guarda();
}

void FrmFechas::siguiente_Click() {
    // Goes round after the last page: with three pages the order is 1, 2, 3, 1.
    pagina_ = pagina_ >= paginas_ ? 1 : pagina_ + 1;
    muestra_pagina();
    firma();
}

void FrmFechas::dibuja_pagina(platform::Surface& s, drawing::Destino d, int pagina) {
    // The page as written last.
    std::vector<std::string> filas;
    try {
        filas = text::read_lines(ruta_pagina(pagina));
    } catch (const std::exception&) {
        // Writing the pages said it failed; a missing page prints an empty list.
    }
    const auto& a = settings::ajustes_fuentes();
    pr_lista_fechas(s, filas, a.fuente_texto);
    const TitulosFechas t{nodal_, tipo_abierto_.actual().texto, app::app().lugar_actual,
                          carta_.encabezado_carta, a.fuente_texto, pagina, paginas_};
    pr_titulos_fechas(s, t);
    drawing::pie_pagina_pr_informe(s, caption());
}

void FrmFechas::print_Click(int) {
    if (!cargado_) {
        platform::ui::comando_sin_pagina(drawing::Destino::impresora);
        sin_carta();
        return;
    }
    // The new sheet is started before each page but the first, so the job ends without a blank
    // one.
    platform::ui::print_command(*this, 0, [this](auto& s, auto d) {
        for (int p = 1; p <= paginas_; ++p) {
            if (p > 1) platform::ui::new_printer_page();
            dibuja_pagina(s, d, p);
        }
    });
}

void FrmFechas::preview_Click(int) {
    if (!cargado_) {
        platform::ui::comando_sin_pagina(drawing::Destino::previa);
        sin_carta();
        return;
    }
    auto& imp = platform::print_state();
    // The requested page may belong to a longer list: a request for page 5 of a list of 3 becomes
    // page 3.
    imp.preview_page = std::clamp(imp.preview_page, 1, paginas_);
    const int pagina = imp.preview_page;
    app::app().fecha_definida = app::EstadoFecha::definida;
    platform::ui::preview_command(*this, 0, [&](auto& s, auto d) { dibuja_pagina(s, d, pagina); });
    auto& vp = platform::ui::preview_window();
    // The buttons follow the same page number as the drawing, so the first page offers no previous
    // one and the last no next one.
    vp.next_button()->setVisible(pagina < paginas_);
    vp.previous_button()->setVisible(pagina > 1);
}

void FrmFechas::ksal_Click() { quit(); }

bool FrmFechas::Form_Unload() {
    app::ui::frm_kalculo().show_window();
    return true;
}

// The QPointer turns null when the window is destroyed, so no dangling pointer is left for the
// next call.
FrmFechas& frm_fechas() {
    static QPointer<FrmFechas> w;
    return platform::ui::load_window(w);
}

void instala_ventana_fechas() {
    app::ui::instala_ventana("frmfechas", [] {
        FrmFechas& w = frm_fechas();
        // The kind has to be taken before the window opens, because activation reads it for the
        // caption.
        w.toma_tipo_abierto();
        charts::ui::abre_ventana(w);
    });
}

} // namespace vt::agepoint::ui

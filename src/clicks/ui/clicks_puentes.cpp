/*
 * Shows two double wheels side by side, one class serving both the bridge window and the double
 * clicks window according to its design row. Activation checks the two client records, loads and
 * projects them into a separate chart for each wheel, and draws left then right. A resize redraws
 * from those kept charts, while a page loads the records again into charts of its own. The mode
 * commands set a flag and activate again, so caption and wheels follow the same flag.
 */
#include "clicks/ui/clicks_puentes.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/multiple.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/ventana_multiple.hpp"
#include "clicks/transformas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "platform/print_target.hpp"
#include "platform/text.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace vt::clicks::ui {
namespace {

using platform::ui::Pointer;

// Used both as the shared point count and as the count given to datos_carta, so that the two
// agree.
constexpr int kPuntosPuentes = 11;
constexpr const char* kArchivoDosPuentes = "datos-do.tmp";

// The header and name are written only after a successful load, so a failure leaves the caller's
// former texts in place.
bool carga(drawing::EstadoCarta& c, int registro, std::string& texto, std::string& nombre, const char* marca) {
    if (!drawing::carga_carta_si_hay(c, kArchivoDosPuentes, registro)) return false;
    texto = marca + c.encabezado_carta;
    nombre = c.nombre_carta;
    return true;
}

} // namespace

// The row is held by reference in d_, so it must outlive the window.
FrmclickDoble::FrmclickDoble(const DobleClicks& d) : VentanaClicks(d.caption, d.aviso), d_(d) {
    Label2_ = etiqueta(this, true);
    Label3_ = etiqueta(this, true);
    Label1_0_ = etiqueta(this, true);
    Label1_2_ = etiqueta(this, true);
    for (QLabel* l : {Label2_, Label3_, Label1_0_, Label1_2_}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    crea_controles();
    picPos1_->hide();
    picpos2_->hide();
    auto& m = menus();
    // The bridge window gets no mode commands, so its menu offers no way out of the clicks mode it
    // starts in.
    if (!d_.puente) {
        m.add_command("&Overlapping", [this] { supe_Click(); });
        m.add_command("&Clicks", [this] { clicks_Click(); });
    }
    anade_imprimir();
}

bool FrmclickDoble::prepara(int k, RuedaDibujada& r) {
    auto& c = r.carta;
    // The window's flag: several wheels share its surface.
    c.presentacion_multiple = true;
    if (!carga(c, r1_, texto_1_, nombre_1_, "(I)-")) return false;
    if (d_.casas_1[k]) carta_casas_1(c, r.transformas);
    else carta_nodal_1(c, r.transformas);
    if (!carga(c, r2_, texto_2_, nombre_2_, "(O)-")) return false;
    if (d_.casas_2[k]) carta_casas_2(c, r.transformas);
    else carta_nodal_2(c, r.transformas);
    return true;
}

drawing::DatosRueda FrmclickDoble::datos(int k, RuedaDibujada& r, const FilaClicks& fila) const {
    auto& c = r.carta;
    const auto& t = r.transformas;
    drawing::DatosRueda d = drawing::datos_carta(c, kPuntosPuentes, settings::ajustes_orbes().tabla_cuerpos);
    d.inicio_signos = t.signos_en_casas_1;
    d.inicio_signos_2 = t.signos_en_casas_2;
    d.signos_estirados = d_.casas_1[k];
    d.signos_estirados_2 = d_.casas_2[k];
    d.varias_ruedas = true;
    const bool superpuesta = modo_superpuesto_;
    d.aspectos_propios = superpuesta;
    // A wheel shows either each client's own aspects or the clicks between them. The callback
    // keeps references to r's chart and to fila, so both must live until the wheel is drawn.
    if (!superpuesta) {
        d.contactos = [&c, &fila](platform::Surface& s, drawing::Destino, const drawing::GeometriaCarta& g) {
            aspectos_cli(s, g, c.pos_planetas, c.planetas_2, fila, c.presentacion_multiple);
        };
    }
    return d;
}

void FrmclickDoble::Form_Activate() {
    auto& app = app::app();
    ajusta_ventana();
    registra();
    surface().clear();
    // Always the eleven points the transforms fill, whatever the last window left.
    drawing::aspectos().modo_huber = true;
    drawing::aspectos().num_puntos = kPuntosPuentes;
    // Left so for the next window, as this window always has.
    drawing::carta().presentacion_multiple = carta_.presentacion_multiple = true;
    rotulo_orbes();
    coloca_rotulos();
    Label2_->setText(platform::ui::caption_text(d_.rotulo[0]));
    Label3_->setText(platform::ui::caption_text(d_.rotulo[1]));

    r1_ = int(text::val(app.cliente_1));
    r2_ = int(text::val(app.cliente_2));
    // The existence check comes first and stops a read of missing records. Wheel 0 is prepared
    // here rather than in the loop because its load also supplies the headers and the names for
    // the caption.
    cargada_ = charts::hay_registros(kArchivoDosPuentes, r1_, r2_) && prepara(0, ruedas_[0]);
    if (!cargada_) {
        for (QLabel* l : {Label1_0_, Label1_2_}) l->clear();
        set_caption(d_.caption);
        avisa();
        return;
    }
    set_pointer(Pointer::Hourglass);
    Label1_0_->setText(lineas(texto_1_));
    Label1_2_->setText(lineas(texto_2_));
    // Placed a second time because the boxes are fitted to their text, which has only now been
    // set.
    coloca_rotulos();
    // The caption must be set before prepara_superficie, which draws it on the surface.
    set_caption(charts::titulo_dos_nombres(modo_superpuesto_ ? d_.para_superpuesta : d_.para, nombre_1_, nombre_2_));
    prepara_superficie();
    n_ruedas_ = 0;
    for (int k = 0; k < 2; ++k) {
        // If the second wheel cannot be prepared, n_ruedas_ stays 1 and a resize redraws the left
        // wheel alone.
        if (k == 1 && !prepara(1, ruedas_[1])) break;
        dibuja_rueda(k);
        n_ruedas_ = k + 1;
    }
    drawing::pie_pagina(surface());
    marco_ = marcos_[1];
    // The chart on display, as it always was: the last wheel's.
    carta_ = ruedas_[n_ruedas_ - 1].carta;
    guarda_estado();
    set_pointer(Pointer::Default);
}

void FrmclickDoble::coloca_rotulos() {
    // The labels on the area the wheels are laid out on, so that each title stays over its wheel.
    const double W = SW(), H = SH();
    const drawing::AreaDiseno area = drawing::area_diseno(rueda_doble(false).marco, W, H);
    // Positions and sizes are fractions of the design area: with an area 1000 wide and 600 high at
    // 0,0, Label2_ lands at left 100, top 30, and is 150 by 30.
    const auto pon = [&](QLabel* l, double top, double left, double w, double h) {
        coloca(l, area.y + top * area.alto, area.x + left * area.ancho, w * area.ancho, h * area.alto);
    };
    pon(Label2_, 0.05, 0.1, 0.15, 0.05);
    pon(Label3_, 0.05, 0.7, 0.15, 0.05);
    pon(Label1_0_, 0.001, 0.375, 0.25, 0.101);
    pon(Label1_2_, 0.12, 0.375, 0.25, 0.101);
    // A long name (a technique chart's) breaks within its box rather than
    // run past its sides; client O's header then starts below client I's.
    charts::ui::ajusta_rotulo(Label1_0_, {Label1_2_});
    // Qt's bottom() is the last row inside the box, hence the + 1: a box from 0 with height 90
    // gives 90, and a label at 72 moves down to 90.
    if (const int bajo = Label1_0_->geometry().bottom() + 1; Label1_2_->y() < bajo) Label1_2_->move(Label1_2_->x(), bajo);
    charts::ui::ajusta_rotulo(Label1_2_);
    // The left edge is a distance in twips: at 15 twips per pixel, 2730 gives 182 pixels.
    labelgood_->setGeometry(int(2730 / platform::ui::screen_twips_per_pixel()), 2, int(0.15 * W),
                            std::max(labelgood_->sizeHint().height(), int(0.023 * H)));
}

void FrmclickDoble::prepara_superficie() {
    surface().set_draw_style(platform::DrawStyle::Solid);
    drawing::firma_metodo(surface(), caption());
    surface().set_font_name(settings::ajustes_fuentes().fuente_texto);
    surface().set_font_size(8);
    surface().set_font_bold(false);
    surface().set_font_italic(false);
}

// Needs ruedas_[k] already prepared; the frame is kept in marcos_ for geometria().
void FrmclickDoble::dibuja_rueda(int k) {
    const drawing::ParametrosRueda& fila = rueda_doble(false);
    marcos_[k] = geometria_doble(fila, k == 0 ? 0.25 : 0.75, SW(), SH());
    drawing::dibuja_rueda(surface(), drawing::Destino::ventana, marcos_[k], fila, datos(k, ruedas_[k], clicks_doble));
}

void FrmclickDoble::dibuja_para_tamano() {
    // The records are not read again: the file may hold other clients by now.
    surface().clear();
    rotulo_orbes();
    coloca_rotulos();
    prepara_superficie();
    for (int k = 0; k < n_ruedas_; ++k) dibuja_rueda(k);
    drawing::pie_pagina(surface());
    marco_ = marcos_[1];
}

void FrmclickDoble::pagina(platform::Surface& s, drawing::Destino d) {
    // Set again because the count is shared drawing state that another window may have changed
    // since activation.
    drawing::aspectos().num_puntos = kPuntosPuentes;
    const drawing::ParametrosRueda& fila = rueda_doble(true);
    for (int k = 0; k < 2; ++k) {
        // The page reads the records again into its own charts: the window's stay as drawn.
        RuedaDibujada r;
        // A failed load ends the page here, before the headers and footer. A good one also
        // refreshes texto_1_ and texto_2_, which pr_texto_doble prints after the loop.
        if (!prepara(k, r)) return;
        const drawing::GeometriaCarta g = geometria_doble(fila, k == 0 ? 0.26 : 0.74, s.scale_width(), s.scale_height());
        drawing::dibuja_rueda(s, d, g, fila, datos(k, r, clicks_doble_papel));
    }
    pr_texto_doble(s, d_, modo_superpuesto_, texto_1_, texto_2_, 25);
    drawing::pie_pagina_pr(s, caption());
}

// Takes the clients chosen now, which may differ from those on the window. It can lower cargada_
// but never raises it.
void FrmclickDoble::comprueba_registros() {
    r1_ = int(text::val(app::app().cliente_1));
    r2_ = int(text::val(app::app().cliente_2));
    if (!charts::hay_registros(kArchivoDosPuentes, r1_, r2_)) cargada_ = false;
}

void FrmclickDoble::print_Click(int indice) {
    comprueba_registros();
    VentanaClicks::print_Click(indice);
}

void FrmclickDoble::preview_Click(int indice) {
    comprueba_registros();
    VentanaClicks::preview_Click(indice);
}

bool FrmclickDoble::Form_Unload() {
    if (!d_.puente) quit();
    return true;
}

void FrmclickDoble::ksalir_Click() {
    if (!d_.puente) {
        quit();
        return;
    }
    // A window shown inside a frame is closed through that frame, otherwise directly.
    if (frame()) frame()->close();
    else close();
}

void FrmclickDoble::supe_Click() {
    // The mode must change before the activation, which reads it for the caption and for the
    // wheels.
    modo_superpuesto_ = true;
    Form_Activate();
}

void FrmclickDoble::clicks_Click() {
    modo_superpuesto_ = false;
    Form_Activate();
}

namespace {
// QPointer becomes null when its window is destroyed, so no dangling pointer is left between
// openings.
QPointer<FrmclickDoble> pu, dob;
} // namespace

FrmclickDoble& frmclick_pu() {
    return platform::ui::load_window(pu, puente);
}

FrmclickDoble& frmclick_do() {
    return platform::ui::load_window(dob, doble_clicks);
}

void instala_ventanas_dobles() {
    app::ui::instala_ventana("Frmclick_pu", [] { charts::ui::abre_ventana(frmclick_pu()); });
    app::ui::instala_ventana("Frmclick_do", [] { charts::ui::abre_ventana(frmclick_do()); });
}

} // namespace vt::clicks::ui

/*
 * Compares two clients on one wheel, each as a house chart or a nodal chart according to the
 * chosen type. Both records pass through the same chart object one after the other: load,
 * transform, copy the header and marks, then load the next, because the second load replaces what
 * the first one left outside the person's slots. Drawing, resizing and printing afterwards work
 * from the transformed slots and these copies. Choosing another type runs the whole activation
 * again.
 */
#include "clicks/ui/clicks_pareja.hpp"
#include "clicks/ui/clicks_puentes.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/multiple.hpp"
#include "charts/ui/abre.hpp"
#include "clicks/contactos.hpp"
#include "clicks/transformas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/header_fit.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_orbes.hpp"

#include <QPointer>

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vt::clicks::ui {
namespace {

using platform::ui::Pointer;

constexpr int kPuntosPareja = 11;
constexpr const char* kArchivoDos = "datos-do.tmp";

QString q(const std::string& cp1252) { return platform::ui::caption_text(cp1252); }

} // namespace

// The first pair of labels belongs to the inner person, the second to the outer one. The menu
// entries are added in the order that tipo_carta_Click turns into a chart type.
Frmclick::Frmclick() : VentanaClicks("Clicks Chart", aviso_un_cliente) {
    Label2_ = etiqueta(this, true);
    Label1_0_ = etiqueta(this, true);
    Label3_ = etiqueta(this, true);
    Label1_2_ = etiqueta(this, true);
    // A long name or place wraps within the header's width.
    for (QLabel* l : {Label1_0_, Label1_2_}) l->setWordWrap(true);
    crea_controles();

    auto& m = menus();
    menu_tipo_carta_ = std::make_unique<platform::ui::MenuArray>([this](int i) { tipo_carta_Click(i); });
    QMenu* tipo = m.add_menu("&Chart Type");
    menu_tipo_carta_->add(tipo, 0, "Radix Chart - Radix Chart");
    menu_tipo_carta_->add(tipo, 1, "Radix Chart - Nodal Chart");
    menu_tipo_carta_->add(tipo, 2, "Nodal Chart - Radix Chart");
    menu_tipo_carta_->add(tipo, 3, "Nodal Chart - Nodal Chart");
    anade_imprimir();
}

// Runs both when the window is activated and when a chart type is picked, so it sets up everything
// afresh. There are three ways out: records not found, which empties the window and warns; an
// error while reading, which shows its text; and both charts loaded, which draws.
void Frmclick::Form_Activate() {
    auto& c = carta_;
    auto& app = app::app();
    ajusta_ventana();
    registra();
    // Always the eleven points the transforms fill, whatever the last window left.
    drawing::aspectos().num_puntos = kPuntosPareja;
    // Left so for the next window, as the clicks windows always have.
    drawing::carta().presentacion_multiple = c.presentacion_multiple = false;
    drawing::aspectos().modo_huber = true;
    // Zero means that no type has been chosen yet; it becomes the first menu entry. Later
    // activations keep the user's choice.
    if (tipo_cartas_ == 0) tipo_cartas_ = 1;
    set_pointer(Pointer::Hourglass);

    rotulo_orbes();
    const double tpp = platform::ui::screen_twips_per_pixel();
    labelgood_->setGeometry(int(2783 / tpp), 0, int(0.2 * SW()), labelgood_->sizeHint().height());
    coloca_controles();

    // The client numbers are held as text and serve as record numbers in the pair file.
    const int r1 = int(text::val(app.cliente_1)), r2 = int(text::val(app.cliente_2));
    cargada_ = false;
    if (!charts::hay_registros(kArchivoDos, r1, r2)) {
        vacia_cajas();
        for (QLabel* l : {Label2_, Label3_, Label1_0_, Label1_2_}) l->clear();
        set_caption("Clicks Chart");
        set_pointer(Pointer::Default);
        avisa();
        return;
    }

    // The mode the calculation window's entry chose, kept for every drawing of this activation.
    superpuesta_ = app.superpuesta;
    const bool superpuesta = superpuesta_ == "S";
    try {
        if (drawing::carga_datos_carta(c, kArchivoDos, r1) != drawing::ResultadoCarga::cargada)
            throw std::runtime_error("chart " + std::to_string(r1) + " is missing");
        // Must run before the second record is loaded, since the transform reads the record now in
        // the chart. Its results go to person 1's slots, which the second transform does not
        // write.
        if (casas_1()) carta_casas_1(c, transformas_);
        else carta_nodal_1(c, transformas_);
        Label2_->setText(q(casas_1() ? "Radix House" : "Nodal House"));
        // The marks, header and name have to be saved now, because the chart holds them for one
        // record at a time.
        std::copy(std::begin(c.marcas_movimiento), std::end(c.marcas_movimiento), std::begin(marcas_1_));
        rotulo_cli_1_ = "(I)-" + c.encabezado_carta;
        const std::string nombre_1 = c.nombre_carta;
        Label1_0_->setText(lineas(rotulo_cli_1_));

        if (drawing::carga_datos_carta(c, kArchivoDos, r2) != drawing::ResultadoCarga::cargada)
            throw std::runtime_error("chart " + std::to_string(r2) + " is missing");
        // Overwrites the house frame in transformas_ if person 1 was a house chart too; the sign
        // borders of both persons remain.
        if (casas_2()) carta_casas_2(c, transformas_);
        else carta_nodal_2(c, transformas_);
        Label3_->setText(q(casas_2() ? "Radix House" : "Nodal House"));
        std::copy(std::begin(c.marcas_movimiento), std::end(c.marcas_movimiento), std::begin(marcas_2_));
        rotulo_cli_2_ = "(O)-" + c.encabezado_carta;
        Label1_2_->setText(lineas(rotulo_cli_2_));
        encaja_cabeceras();
        set_caption(titulo_clicks(superpuesta, nombre_1, c.nombre_carta));
        // Set as the last step, so an exception at any point above leaves it false and nothing is
        // drawn from half-read data.
        cargada_ = true;
    } catch (const std::exception& e) {
        // A record that cannot be read leaves the window empty rather than wrong.
        platform::dialogs().message(std::string("The two charts cannot be read: ") + e.what(), platform::Buttons::Ok,
                                    platform::Icon::Exclamation, "Clicks Chart");
    }
    if (cargada_) {
        posiciones_cli();
        graf_cli();
        guarda_estado();
    } else {
        surface().clear();
    }
    set_pointer(Pointer::Default);
}

// Repeats the layout and both drawings at the new size from the data already held, without reading
// the records again.
void Frmclick::dibuja_para_tamano() {
    rotulo_orbes();
    const double tpp = platform::ui::screen_twips_per_pixel();
    labelgood_->setGeometry(int(2783 / tpp), 0, int(0.2 * SW()), labelgood_->sizeHint().height());
    coloca_controles();
    posiciones_cli();
    graf_cli();
}

void Frmclick::coloca_controles() {
    const double w = SW(), h = SH();
    // Each header ends where its box begins: 0.05 + 0.1 gives 0.15 of the height for the first,
    // 0.55 + 0.1 gives 0.65 for the second. encaja_cabeceras then settles the cases where the text
    // needs more.
    coloca(Label2_, 0.01 * h, 0.01 * w, 0.15 * w, 0.03 * h);
    coloca(Label1_0_, 0.05 * h, 0.01 * w, 0.25 * w, 0.1 * h);
    coloca(Label3_, 0.51 * h, 0.01 * w, 0.15 * w, 0.03 * h);
    coloca(Label1_2_, 0.55 * h, 0.01 * w, 0.25 * w, 0.1 * h);
    encaja_cabeceras();
    laborbe_->raise();
    labelgood_->raise();
}

// Any number other than 1 gives the outer person. Positions come from the chart's slots, header
// and marks from the copies saved during activation.
PersonaClicks Frmclick::persona(int n) const {
    const auto& c = carta_;
    if (n == 1) return {rotulo_cli_1_, c.pos_planetas, marcas_1_, casas_1()};
    return {rotulo_cli_2_, c.planetas_2, marcas_2_, casas_2()};
}

void Frmclick::encaja_cabeceras() {
    // Each client's header over its positions box: a header that needs more
    // rows than its box takes the blank foot of the positions box, which
    // then starts below it, its rows still within it.
    const double w = SW(), h = SH();
    // Height that the eleven rows need at the present scale; the rest of the box is what a header
    // may take. It is measured on the first box and used for both, which have the same size
    // fractions.
    const int filas = alto_posiciones(picPos1_, kPuntosPareja, h / 480);
    const struct {
        QLabel* cabecera;
        platform::ui::SurfaceWidget* caja;
        double arriba;
    } pares[] = {{Label1_0_, picPos1_, 0.15}, {Label1_2_, picpos2_, 0.65}};
    for (const auto& p : pares) {
        // Puts the box back to its full size first, so that a box shortened by an earlier pass
        // does not shrink further each time.
        coloca(p.caja, p.arriba * h, 0.01 * w, 0.2 * w, 0.33 * h);
        const QRect sitio = p.caja->geometry();
        // The lowest limit for the header is the box top plus its spare height. With the box at
        // 90, 198 high, and rows needing 150, that is 90 + 48 = 138.
        platform::ui::fit_header(p.cabecera, {-1, sitio.top() + std::max(0, sitio.height() - filas), {p.caja}});
        const int bajo = std::max(sitio.top(), p.cabecera->geometry().bottom() + 1);
        // The foot of the box stays fixed and only its top moves down. If the header ends just
        // above 120 in that example, the box runs from 120 to 288, 168 high, which still holds the
        // 150 of the rows. A header ending above the box leaves it where it was.
        p.caja->setGeometry(sitio.left(), bajo, sitio.width(), sitio.bottom() + 1 - bajo);
    }
}

void Frmclick::posiciones_cli() {
    const double ey = SH() / 480;  // rows by the window's height
    muestra_posiciones(picPos1_, persona(1), kPuntosPareja, ey);
    muestra_posiciones(picpos2_, persona(2), kPuntosPareja, ey);
}

drawing::DatosRueda Frmclick::datos(const FilaClicks& fila) {
    auto& c = carta_;
    const auto& t = transformas_;
    const std::string& sp = superpuesta_;
    drawing::DatosRueda d = drawing::datos_carta(c, kPuntosPareja, settings::ajustes_orbes().tabla_cuerpos);
    d.inicio_signos = t.signos_en_casas_1;
    d.inicio_signos_2 = t.signos_en_casas_2;
    d.signos_estirados = casas_1();
    d.signos_estirados_2 = casas_2();
    d.varias_ruedas = false;
    // The mode decides which lines appear: "S" turns on each chart's own aspects, "N" adds the
    // contacts between the two charts. Any other value gives neither.
    d.aspectos_propios = sp == "S";
    if (sp == "N") {
        // Holds the chart and the row by reference, so the row passed in must be a lasting object,
        // as the two used below are, and not a temporary.
        d.contactos = [&c, &fila](platform::Surface& s, drawing::Destino, const drawing::GeometriaCarta& g) {
            aspectos_cli(s, g, c.pos_planetas, c.planetas_2, fila, c.presentacion_multiple);
        };
    }
    return d;
}

void Frmclick::graf_cli() {
    dibuja_ventana(drawing::rueda_clicks_ventana, carta_.cuspides[1],
                   [this] { return datos(clicks_ventana); });
}

drawing::GeometriaCarta Frmclick::pr_graf_cli(platform::Surface& s, drawing::Destino d) {
    return dibuja_papel(s, d, drawing::rueda_clicks_papel, carta_.cuspides[1],
                        [this] { return datos(clicks_papel); });
}

// The wheel is drawn first because the texts are placed with the frame it returns.
void Frmclick::pagina(platform::Surface& s, drawing::Destino d) {
    const drawing::GeometriaCarta g = pr_graf_cli(s, d);
    pr_texto(s, persona(1), persona(2), superpuesta_ == "S", kPuntosPareja, g);
    drawing::pie_pagina_pr(s, caption());
}

void Frmclick::tipo_carta_Click(int indice) {
    if (indice < 0 || indice > 3) return;
    // Types count from 1, so entry 2, "Nodal Chart - Radix Chart", is stored as 3.
    tipo_cartas_ = indice + 1;
    // A redraw would not be enough: the chart now holds only the second client's record, so both
    // must be loaded and transformed again.
    Form_Activate();
}

Frmclick& frmclick() {
    static QPointer<Frmclick> w;
    return platform::ui::load_window(w);
}

void instala_ventana_clicks() {
    app::ui::instala_ventana("Frmclick", [] { charts::ui::abre_ventana(frmclick()); });
    // The double windows are registered along with this one, so a single call sets up both.
    instala_ventanas_dobles();
}

} // namespace vt::clicks::ui

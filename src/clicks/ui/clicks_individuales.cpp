/*
 * Shows one client's nodal chart inside the house chart on one wheel, with both lists of positions
 * at the side. Activation loads the record into the window's own chart, derives both charts from
 * it and draws; a change of size can then repeat the drawing from the stored results without
 * loading again. The ego filter chosen in the menu reaches the wheel through the contact callback
 * built in datos, for the window and the page alike.
 */
#include "clicks/ui/clicks_individuales.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "clicks/pagina_clicks.hpp"
#include "clicks/rueda_individual.hpp"
#include "clicks/transformas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/pagina.hpp"
#include "engine/sujeto.hpp"
#include "platform/text.hpp"
#include "platform/ui/header_fit.hpp"
#include "settings/estado_orbes.hpp"

#include <QPointer>

#include <exception>

namespace vt::clicks::ui {
namespace {

using platform::ui::Pointer;

constexpr int kPuntos = 11;

// The position in this table is the menu index, so both must keep the same order.
constexpr FiltroEgo kFiltros[4] = {FiltroEgo::ninguno, FiltroEgo::S1, FiltroEgo::S2, FiltroEgo::S3};

} // namespace

// Declared extern in the header, which gives these constants external linkage; the windows keep a
// reference to their row, so it has to be an object that lasts as long as they do.
const VarianteIndividual variante_click_ind{"Individual Clicks Chart", "All Planets", FiltroEgo::ninguno, false,
                                            false};
const VarianteIndividual variante_integra{"Integration Chart", "&All Planets", FiltroEgo::S3, true, true};

ClickInd::ClickInd(const VarianteIndividual& v)
    : VentanaClicks(v.caption, aviso_sin_carta), v_(v), filtro_(v.filtro_inicial) {
    Label1_ = etiqueta(this, true);
    // Has to run before labelgood_ is placed below.
    crea_controles();
    const double tpp = platform::ui::screen_twips_per_pixel();
    labelgood_->setGeometry(int(3795 / tpp), int(75 / tpp), int(2130 / tpp), int(300 / tpp));

    auto& m = menus();
    menu_aspectos_ = std::make_unique<platform::ui::MenuArray>([this](int i) { aspectos_Click(i); });
    QMenu* aspectos = m.add_menu("&Aspects");
    menu_aspectos_->add(aspectos, 0, v_.todos);
    menu_aspectos_->add(aspectos, 1, "Ego Planets of Radix- All Planets of Nodal Chart");
    menu_aspectos_->add(aspectos, 2, "Only Ego Planets ");
    menu_aspectos_->add(aspectos, 3, "Only Ego Planets with Moon's Node");
    pon_marcas();
    anade_imprimir();
}

void ClickInd::pon_marcas() {
    if (!v_.marcas) return;
    for (int i = 0; i < 4; ++i) menu_aspectos_->set_checked(i, kFiltros[i] == filtro_);
}

// Size, shared settings and registration come before the load; the two transforms come before the
// drawing, which reads only what they wrote. Without a chart it empties the boxes and the header,
// warns and stops before any transform.
void ClickInd::Form_Activate() {
    auto& c = carta_;
    ajusta_ventana();
    // Left so for the next window, as the clicks windows always have.
    drawing::carta().presentacion_multiple = c.presentacion_multiple = false;
    drawing::aspectos().modo_huber = true;
    drawing::aspectos().num_puntos = kPuntos;
    // Back from the preview the page just shown is the one to print.
    if (!conserva_filtro_) filtro_ = v_.filtro_inicial;
    // Used up by this activation, so an ordinary return to the window starts again from the
    // variant's filter.
    conserva_filtro_ = false;
    pon_marcas();
    registra();
    set_pointer(Pointer::Hourglass);
    rotulo_orbes();
    laborbe_->raise();
    labelgood_->raise();

    cargada_ = drawing::carga_carta_si_hay(c, "datos.tmp", 1);
    set_caption(std::string(v_.caption) + " for " + engine::sujeto().nombre_cli);
    acomoda_cli();
    if (!cargada_) {
        vacia_cajas();
        Label1_->clear();
        set_pointer(Pointer::Default);
        avisa();
        return;
    }
    // Both transforms read the same loaded record and write to different slots, house to person 1
    // and nodal to person 2, so no second load is needed between them.
    carta_casas_1(c, transformas_);
    encabezado_cli_ = c.encabezado_carta;
    Label1_->setText(lineas(encabezado_cli_));
    carta_nodal_2(c, transformas_);
    dibuja_para_tamano();
    guarda_estado();
    set_pointer(Pointer::Default);
}

// Places the controls before drawing, as all of them are measured from the current size. It relies
// on the chart and transforms left by the last activation.
void ClickInd::dibuja_para_tamano() {
    rotulo_orbes();
    acomoda_cli();
    graf_cli();
    posiciones_cli();
}

void ClickInd::acomoda_cli() {
    // On a surface of 1000 by 600 the boxes start at 90 and 390 and are 198 high, ending at 288
    // and 588, so they stay apart and inside the window.
    const double w = SW(), h = SH();
    coloca(Label1_, 0.01 * h, 0.01 * w, 0.25 * w, 0.101 * h);
    coloca(picPos1_, 0.15 * h, 0.01 * w, 0.2 * w, 0.33 * h);
    coloca(picpos2_, 0.65 * h, 0.01 * w, 0.2 * w, 0.33 * h);
    platform::ui::fit_header(Label1_);
}

void ClickInd::posiciones_cli() {
    const auto& c = carta_;
    const double ey = SH() / 480;
    const PersonaClicks casas{encabezado_cli_, c.pos_planetas, c.marcas_movimiento, true};
    const PersonaClicks nodal{encabezado_cli_, c.planetas_2, c.marcas_movimiento, false};
    muestra_posiciones(picPos1_, casas, kPuntos, ey, " HOUSE");
    muestra_posiciones(picpos2_, nodal, kPuntos, ey, " NODAL");
}

drawing::DatosRueda ClickInd::datos(bool papel) {
    auto& c = carta_;
    const auto& t = transformas_;
    drawing::DatosRueda d = drawing::datos_carta(c, kPuntos, settings::ajustes_orbes().tabla_cuerpos);
    // The nodal chart inside, the house chart outside; both turn about cusp 1 at 0.
    d.posiciones = c.planetas_2;
    // Positions are swapped against the slots of the chart: the first ring is the nodal chart held
    // as person 2, the second the house chart held as person 1. The sign borders below are crossed
    // in the same way, whereas the contacts still receive person 1 first.
    d.posiciones_2 = c.pos_planetas;
    d.cuspides = c.cuspides;
    d.cuspides_2 = c.cuspides;
    d.inicio_signos = t.signos_en_casas_2;
    d.inicio_signos_2 = t.signos_en_casas_1;
    d.signos_estirados = false;
    d.signos_estirados_2 = true;
    d.varias_ruedas = false;
    const FilaClicks& fila = v_.integracion ? (papel ? clicks_integracion_papel : clicks_integracion)
                                            : (papel ? clicks_individual_papel : clicks_individual);
    // A copy for the callback, which therefore does not follow later changes of filtro_; the chart
    // is captured by reference and is read when the contacts are drawn.
    const FiltroEgo filtro = filtro_;
    d.contactos = [&c, &fila, filtro](platform::Surface& s, drawing::Destino, const drawing::GeometriaCarta& g) {
        aspectos_cli(s, g, c.pos_planetas, c.planetas_2, fila, c.presentacion_multiple, filtro);
    };
    return d;
}

void ClickInd::graf_cli() {
    // Cusp 1 of the nodal chart is passed here and that of the house chart in pagina; both are 0
    // in wheel degrees, so the two wheels turn alike.
    dibuja_ventana(rueda_individual(v_.integracion, false), carta_.cuspides_2[1],
                   [this] { return datos(false); });
}

void ClickInd::pagina(platform::Surface& s, drawing::Destino d) {
    const drawing::GeometriaCarta g = dibuja_papel(s, d, rueda_individual(v_.integracion, true),
                                                   carta_.cuspides[1], [this] { return datos(true); });
    const auto& c = carta_;
    pr_texto_cli(s, v_.caption, encabezado_cli_, {encabezado_cli_, c.pos_planetas, c.marcas_movimiento, true},
                 {encabezado_cli_, c.planetas_2, c.marcas_movimiento, false}, kPuntos, g.unidad, g.escala_y);
    drawing::pie_pagina_pr(s, caption());
}

// Ignores an index that kFiltros does not have, then redraws the wheel alone, since the position
// lists do not use the filter.
void ClickInd::aspectos_Click(int indice) {
    if (indice < 0 || indice > 3) return;
    filtro_ = kFiltros[indice];
    pon_marcas();
    graf_cli();
}

ClickInd& click_ind() {
    static QPointer<ClickInd> w;
    return platform::ui::load_window(w, variante_click_ind);
}

ClickInd& integra() {
    static QPointer<ClickInd> w;
    return platform::ui::load_window(w, variante_integra);
}

void instala_ventanas_individuales() {
    // Registration only stores the opener; the window itself is obtained when that runs.
    app::ui::instala_ventana("Click_ind", [] { charts::ui::abre_ventana(click_ind()); });
    app::ui::instala_ventana("integra", [] { charts::ui::abre_ventana(integra()); });
}

} // namespace vt::clicks::ui

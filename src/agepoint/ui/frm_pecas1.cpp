/*
 * Draws the age-point progression on a wheel in house space, in a window and on a printed page.
 * The base window owns the controls and the dates, and calls for this class's own preparation,
 * drawing and page. Preparation converts the chart into espacio_, from the loaded chart or from
 * the cusps of a shifted birth time, and lays out marco_; the window drawing then adds the rings
 * to it. The page works out a geometry of its own for the paper but reads the same espacio_ and
 * options, so the two show the same chart.
 */
#include "agepoint/ui/frm_pecas1.hpp"

#include "agepoint/marcas_pe.hpp"
#include "agepoint/pagina_casas_pe.hpp"
#include "agepoint/rueda_pe.hpp"
#include "agepoint/ui/panel_hora.hpp"
#include "app/estado.hpp"
#include "charts/casas_nodal.hpp"
#include "charts/casas_rueda.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/pagina.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "settings/estado.hpp"

#include <QPointer>

#include <exception>

namespace vt::agepoint::ui {

namespace {

DisenoPe diseno() {
    DisenoPe d;
    d.titulo = "AGE POINT PROGRESSION IN HOUSE CHART";
    return d;
}

} // namespace

// setParent() hides a widget that was visible, so Picture1 has to be shown again after it moves
// directly under the window.
FrmPecas1::FrmPecas1() : VentanaProgresion(diseno()) {
    Picture1()->setParent(this);
    Picture1()->show();
}

std::string FrmPecas1::titulo_activo() const {
    return "AGE POINT PROGRESSION IN HOUSE CHART for " + engine::sujeto().nombre_cli;
}

// Starts with the first of the three pe35 entries checked and options 1, 2 and 5 on. Option 4
// follows whether a date has already been defined.
void FrmPecas1::marca_opciones(bool fecha_definida) {
    pe35_->set_checked(1, true);
    pe35_->set_checked(2, false);
    pe35_->set_checked(3, false);
    for (int i : {1, 2, 5}) op_->set_checked(i, true);
    op_->set_checked(3, false);
    op_->set_checked(4, fecha_definida);
    engine::motor().tipo_carta = "HOUSE";
}

void FrmPecas1::prepara(bool) {
    // While a shift is in force the houses are those of the panel's moment,
    // so that the chart shown is the one a page prints.
    if (desplazado_) cuspides_hora();
    else espacio_ = charts::carta_en_espacio_casas(drawing::aspectos().num_puntos);
    marco_ = drawing::marco_rueda(rueda_pe_casas_ventana.marco, SW(), SH());
    coloca_controles();
}

// The cusps of the shifted moment go into a local array, zeroed first, and reach the drawing
// through espacio_; the cusps in the chart on display are not written here.
void FrmPecas1::cuspides_hora() {
    const auto& s = engine::sujeto();
    double zodiaco[21] = {};
    cuspides_momento(nacimiento_, s.lat_cli, s.lon_cli, zodiaco);
    espacio_ = charts::carta_en_espacio_casas(drawing::aspectos().num_puntos, zodiaco);
}

// Completes the geometry, then draws the wheel, the position tables and the age points in turn.
// The wheel and the age points are drawn outside intenta, so an exception from them leaves the
// method; a failure in the good-will label or the footer is swallowed.
void FrmPecas1::grafica_pe() {
    rotula_hora(Label9_, nacimiento_);
    auto& c = drawing::carta();
    const drawing::GeometriaCarta g = drawing::anillos_rueda(rueda_pe_casas_ventana.anillos, marco_, c.cuspides[1]);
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
    // Option 2 decides whether the wheel is drawn with its planet aspects, and the signs come from
    // espacio_, so prepara() or cuspides_hora() must have filled it.
    rueda_pe(s, drawing::Destino::ventana, g, rueda_pe_casas_ventana, op_->checked(2), espacio_.signos_en_casas);
    intenta([] { drawing::rotula_good_will(); });
    s.set_draw_style(platform::DrawStyle::Solid);
    charts::DatosPanelCasas t = charts::datos_panel(espacio_);
    t.titulo_signos = "SIGNS";
    t.x_signos = 1;
    t.tras_signo = " ";
    charts::posiciones_cas(picPos()->surface(), piccas()->surface(), t, g.escala_y);
    picPos()->update();
    piccas()->update();

    // The progression lines are written here by edades_pe() further down, so the old ones are
    // cleared first.
    Picture1()->surface().clear();
    Label5_->setText(QStringLiteral(" Progression Date"));
    OpcionesPe o{orbe_dias_, pe35_->checked(1), pe35_->checked(2), pe35_->checked(3), op_->checked(1)};
    o.espacio_casas = true;
    o.marcas = &marcas_casas_ventana;
    const Fecha f = interes();
    LineasPe lineas{&Picture1()->surface(), 1, 1, 15};
    lineas.casa = true;
    // The age found for the date of interest is kept in both fields, before muestra_progresion()
    // shows the date.
    const EdadesPe r = edades_pe(s, g, o, f, lineas);
    edad_interes_ = edad_dias_ = r.edad_interes;
    muestra_progresion(f);
    Picture1()->update();
    intenta([] { drawing::pie_pagina(); });
    // The finished geometry is installed as the current one after the drawing, and the pen returns
    // to width 1 for whatever draws next.
    drawing::instala(marco_);
    s.set_draw_width(1);
}

// Writes the heading with the orb and the date, then the house tables if option 5 is checked.
// Positions are multiples of u, so they grow with the paper.
void FrmPecas1::pr_texto_pe_casas(platform::Surface& s, double ex, double ey, double u) {
    TextosEncabezadoPe t;
    t.titulo = "Age Point Progression in House Chart";
    t.orbe = "AP Orb (Days) : ";
    t.y_fecha = 405;
    // Declared outside the call so that the text outlives the use encabezado_pe() makes of
    // evento_pagina()'s result.
    std::string evento;
    encabezado_pe(s, u, t, nullptr, orbe_dias_, interes(), evento_pagina(evento));
    if (!op_->checked(5)) return;
    datos_pagina_casas(s, charts::datos_panel(espacio_), drawing::carta().cuspides, ex, ey, u,
                       drawing::carta().casa_planetas);
}

// Prints with the paper's own wheel and mark settings. The geometry stays in a local variable, so
// marco_ and the window's drawing are left as they were.
void FrmPecas1::pagina_pe() {
    platform::Surface& s = platform::superficie_impresion();
    const auto& a = settings::ajustes();
    auto& c = drawing::carta();
    const drawing::GeometriaCarta g =
        drawing::geometria_rueda(rueda_pe_casas_papel, s.scale_width(), s.scale_height(), c.cuspides[1]);
    s.set_font_name(a.fuente_texto);
    s.set_font_size(10);
    s.set_font_italic(false);
    rueda_pe(s, drawing::destino_papel(), g, rueda_pe_casas_papel, op_->checked(2), espacio_.signos_en_casas);
    // The font is set once more because the wheel has been drawn in between and the texts must not
    // depend on what it left selected.
    s.set_font_name(a.fuente_texto);
    s.set_font_size(10);
    const double u = g.unidad;
    // Must come before edades_pe(), which on paper takes its date from progresion_, while the
    // window passes interes() directly.
    copia_interes();
    pr_texto_pe_casas(s, g.escala_x, g.escala_y, u);
    OpcionesPe o{orbe_dias_, pe35_->checked(1), pe35_->checked(2), pe35_->checked(3), op_->checked(1)};
    o.espacio_casas = true;
    o.marcas = &marcas_casas_papel;
    LineasPe lineas{&s, 10 * u, 420 * u, 9 * u};
    lineas.casa = true;
    edades_pe(s, g, o, progresion_, lineas);
    // The house chart's own listing is its Radix Data: the radix tables
    // printed over it would make both unreadable.
    pr_texto_pe_casas(s, g.escala_x, g.escala_y, u);
    drawing::pie_pagina_pr();
}

// The QPointer turns null if the window has been destroyed, and the next call then makes a new
// one.
FrmPecas1& frm_pecas1() {
    static QPointer<FrmPecas1> w;
    if (!w) w = new FrmPecas1();
    return *w;
}

} // namespace vt::agepoint::ui

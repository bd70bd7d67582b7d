/*
 * Draws the transit chart: a radix wheel, the transiting bodies on a ring outside it, their aspect
 * lines, and on the page a text column. Two parameter rows, window and paper, describe the wheel
 * for the shared composer. The state passes through `c`: the wheel leaves its glyph places there,
 * and each transiting body is then placed against them, so rueda_transito has to run before
 * planetas_transito. The aspect lines go through a file that is written and read back for each
 * body.
 */
#include "forecast/rueda_transito.hpp"

#include "agepoint/rueda_pe.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>
#include <exception>

namespace vt::forecast {

namespace {

using drawing::Circulo;
using drawing::Paso;
using platform::Color;
using platform::Surface;

// Replaces the steps of the row rather than adding to them, so papel can give its own list after
// starting from ventana's. N is deduced from the braced list.
template <size_t N>
void pon_pasos(drawing::ParametrosRueda& p, const Paso (&pasos)[N]) {
    p.pasos.assign(std::begin(pasos), std::end(pasos));
}

drawing::ParametrosRueda ventana() {
    drawing::ParametrosRueda p;
    p.marco = {.centro_x_entre = 1.57, .centro_y_entre = 2.05, .radio_por = 0.55, .escalas_simples = true,
               .proporcion = 640.0 / 480.0};
    // The circle at 0.7 parts the two sets of bodies: radix glyphs start at 0.55 inside it,
    // transiting ones at 0.745, between it and the signs at 0.86.
    p.anillos = {.del_perfil = false, .centro = 0.09523, .aspectos = 0.5, .planetas = 0.55,
                 .signos = 0.86, .medio = 0.7, .planetas_2 = 0.745};
    pon_pasos(p, {Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas, Paso::aspectos,
                  Paso::planetas});
    p.circulos.orden = {Circulo::centro, Circulo::signos, Circulo::carta, Circulo::aspectos, Circulo::medio};
    p.circulos.estilo_medio = int(platform::DrawStyle::Dot);
    p.sigue_tras_fallo = true;
    p.signos = {.rho = 0.1, .factor_x = 3, .factor_y = 2.9, .alto_por_escala_x = true, .ancho_pluma = 1};
    p.miembros.planetas = &drawing::anillo_transito_radix;
    return p;
}

drawing::ParametrosRueda papel() {
    // Starts from the window row, so a change made in ventana also reaches the page unless it is
    // set again below.
    drawing::ParametrosRueda p = ventana();
    // Assigning the whole struct puts the members not named here, such as `proporcion` and
    // `escalas_simples`, back to their defaults. Setting one field, as with signos.factor_y below,
    // keeps the others from the window row.
    p.marco = {.centro_x_entre = 1.8, .centro_y_entre = 2.08, .radio_por = 0.54, .unidad = 25};
    pon_pasos(p, {Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas,
                  Paso::circulo_aspectos, Paso::aspectos, Paso::planetas});
    p.circulos.orden = {Circulo::carta, Circulo::signos, Circulo::medio, Circulo::aspectos, Circulo::centro};
    p.circulos.estilo_medio = int(platform::DrawStyle::Dash);
    p.sigue_tras_fallo = false;
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
    p.signos.factor_y = 2.5;
    p.graduacion.marca_signos_10 = -2;
    p.cuspides.marca = 23;
    p.rotulos.tam = 15;
    p.rotulos.rho = 1;
    p.cuspides.terminal_ic[1] = 2.3;
    p.miembros.planetas = &drawing::anillo_transito_radix_papel;
    return p;
}

} // namespace

const drawing::ParametrosRueda rueda_transito_ventana = ventana();
const drawing::ParametrosRueda rueda_transito_papel = papel();

void rueda_transito(Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
                    bool aspectos_radix) {
    // A copy, because the erase below must not touch the shared row, which later drawings use with
    // the aspects on. On paper the separate circulo_aspectos step stays even when the aspects go.
    drawing::ParametrosRueda fila = drawing::en_papel(d) ? rueda_transito_papel : rueda_transito_ventana;
    // Without the radix aspects the step goes and the ones after it close up.
    if (!aspectos_radix) std::erase(fila.pasos, Paso::aspectos);
    const auto& a = settings::ajustes_orbes();
    drawing::DatosRueda datos = drawing::datos_carta(c, a.n_cuerpos, a.tabla_cuerpos);
    datos.zonas = true;
    drawing::dibuja_rueda(s, d, g, fila, datos);
}

void aspectos_tra(Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, const double* radix,
                  double longitud, double orbe, const std::string& archivo) {
    const auto& a = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    const auto hallados =
        busca_aspectos_transito(radix, longitud, orbe, a.tabla_aspectos, a.n_aspectos, a.tabla_cuerpos);
    std::vector<std::array<double, 6>> lineas;
    try {
        // The lines drawn are those read back, not `hallados` itself. If either call throws,
        // `lineas` stays empty and only the centre disc is drawn.
        escribe_salida_t(archivo, hallados);
        lineas = lee_salida_t(archivo);
    } catch (const std::exception&) {
        // An unwritable working folder loses the lines, not the wheel.
    }
    const double u = drawing::en_papel(d) ? g.unidad : 1;
    const Color negro(colores.color_negro);
    // Each tick is 10 units long going inward from the aspect circle, a unit being 1 in the window
    // and g.unidad on paper. The aspect line joins the inner ends.
    const double ra = g.radio_aspectos, dentro = ra - 10 * u;
    Color color = Color(colores.paleta_colores[0]);
    for (const auto& f : lineas) {
        const int b = int(f[2]);
        // The range test has to come first, since b comes from the file and indexes the body
        // table. A body whose entry starts with 0 gets no line.
        if (b < 1 || b > 60 || a.tabla_cuerpos[b][0] == 0) continue;
        // The last row of the angle gives the colour; none keeps the previous one.
        for (int i = 1; i <= a.n_aspectos && i <= 18; ++i) {
            // Column 2 of the aspect table is an index into the palette; a value outside 0..60
            // leaves the colour unchanged.
            const double n = a.tabla_aspectos[i][2];
            if (a.tabla_aspectos[i][1] == f[1] && n >= 0 && n <= 60) color = Color(colores.paleta_colores[int(n)]);
        }
        s.set_draw_width(1);
        // Set on each turn, because the previous line left the style at DashDot and the ticks are
        // solid.
        s.set_draw_style(platform::DrawStyle::Solid);
        // Columns 4 and 5 of the file hold longitudes times 10000: 1234500 stands for 123.45
        // degrees.
        const double at = drawing::angulo_dibujo(g, f[4] / 10000);
        const double ar = drawing::angulo_dibujo(g, f[5] / 10000);
        const auto t = drawing::punto_en(g, at, dentro), r = drawing::punto_en(g, ar, dentro);
        const auto t_borde = drawing::punto_en(g, at, ra), r_borde = drawing::punto_en(g, ar, ra);
        s.line(t_borde.x, t_borde.y, t.x, t.y, negro);
        s.line(r_borde.x, r_borde.y, r.x, r.y, negro);
        s.set_draw_style(platform::DrawStyle::DashDot);
        s.line(t.x, t.y, r.x, r.y, color);
    }
    s.set_draw_style(platform::DrawStyle::Solid);
    s.set_draw_width(1);
    // The disc comes after the lines so that it covers those crossing the centre. The fill then
    // goes back to transparent, otherwise a circle drawn later could blot out the wheel.
    s.set_fill_style(platform::FillStyle::Solid);
    s.set_fill_color(platform::rgb(255, 255, 255));
    s.circle(g.centro_x, g.centro_y, g.radio_centro, negro);
    s.set_fill_style(platform::FillStyle::Transparent);
}

void planeta_transito(Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
                      const TablaTransito& t, int i, const LongitudesTransito& l, const OpcionesTransito& o) {
    if (i < 1 || i > n_transitos) return;
    const auto& a = settings::ajustes_fuentes();
    const auto& colores = settings::ajustes_colores();
    // The size of the value is the position; its sign is passed on only to the table text.
    const double L = std::fabs(l[size_t(i)]);
    const bool papel = drawing::en_papel(d);
    // Without a table surface the line is skipped, but the ring and the aspects are still drawn.
    if (t.s) {
        Surface& p = *t.s;
        // The row follows the body number, not a count of lines: body 3 sits at y0 + 2 * paso even
        // when 1 and 2 are filtered out, which leaves their rows blank.
        p.move_to(t.x0, t.y0 + t.paso * (i - 1));
        p.set_font_name(a.fuente_texto);
        drawing::rotulo_cuerpo(p, i);
        p.print_continue(" ");
        // Set again so that the position text does not depend on the font rotulo_cuerpo leaves
        // behind.
        p.set_font_name(a.fuente_texto);
        p.print_continue(texto_transito(L, l[size_t(i)] < 0));
        drawing::glifo_signo(p, L, t.x_casa > 0 ? "" : " ");
        if (t.x_casa > 0) p.set_current_x(t.x_casa);
        drawing::casa_en_color(p, engine::casa_de_posicion(L, c.cuspides, drawing::regla_casas(c.tipo)));
        p.new_line();
        // Back to black after the house was printed in its own colour.
        p.set_fore_color(Color(colores.color_negro));
        p.set_draw_width(1);
        if (papel) p.set_draw_style(platform::DrawStyle::Solid);
    }
    // Has to be stored before coloca_punto, which is given the whole array and the index i.
    c.planetas_2[i] = L;
    drawing::coloca_punto(papel ? drawing::anillo_transito_papel : drawing::anillo_transito, s, d, g, c.planetas_2, c.lugares_glifos,
                          g.radio_medio, g.radio_signos, g.radio_planetas_2, i, 1);
    if (o.aspectos) aspectos_tra(s, d, g, c.pos_planetas, L, o.orbe, o.archivo_aspectos);
}

void planetas_transito(Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
                       const TablaTransito& t, const LongitudesTransito& l, const OpcionesTransito& o) {
    // filtro[0] overrides the rest and is true by default, so choosing single bodies means
    // clearing it first. With aspects on, the file ends up holding those of the last body drawn.
    for (int i = 1; i <= n_transitos; ++i)
        if (o.filtro[0] || o.filtro[i]) planeta_transito(s, d, g, c, t, i, l, o);
}

void texto_transito_pagina(Surface& s, drawing::EstadoCarta& c, double u, double escala_y,
                           const agepoint::Fecha& interes, const std::string* evento, double orbe) {
    const auto& a = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    const Color negro(colores.color_negro);
    const engine::ReglaCasas regla = drawing::regla_casas(c.tipo);
    drawing::titulo_pagina(s, {.x = 10, .texto = "Transit Chart", .reubicada = false, .good_will = false}, u, "", "",
                           c.encabezado_carta);
    s.move_to(10 * u, 90 * u);
    s.print(c.tipo.texto + c.texto_zodiaco);

    auto grados = [](double lon) {
        double sg = 0, g = 0, d = 0, mi = 0, se = 0;
        engine::separa_grados(lon, sg, g, d, mi, se);
        using drawing::dos_caracteres;
        // The sign is left out of the text because glifo_signo draws it right after. The casts cut
        // off a remaining fraction instead of rounding it.
        return dos_caracteres(long(d)) + " " + dos_caracteres(long(mi)) + " " + dos_caracteres(long(se));
    };
    int n = 0;
    for (int b = 1; b <= a.n_cuerpos && b <= 60; ++b) {
        if (a.tabla_cuerpos[b][0] != 1) continue;
        ++n;
        const double y = 90 * u + 8 * escala_y * n;
        s.move_to(10 * u, y);
        const bool retro = c.marcas_movimiento[b] == "r";
        s.print_continue(a.codigos_cuerpos[b][1] + " " + grados(c.pos_planetas[b]) + (retro ? "R" : " "));
        drawing::glifo_signo(s, c.pos_planetas[b], "", 8, 9);
        const int casa = engine::casa_de_posicion(c.pos_planetas[b], c.cuspides, regla);
        // Kept in the chart state for the caller, besides being printed here.
        c.casa_planetas[b] = casa;
        s.set_current_x(80 * u);
        drawing::casa_en_color(s, casa);
        s.set_fore_color(negro);
    }
    s.move_to(10 * u, 200 * u);
    s.print(engine::nombre_sistema_casas(c.sistema_casas));
    for (int h = 1; h <= 12; ++h) {
        s.move_to(10 * u, 200 * u + 8 * escala_y * h);
        s.print_continue(drawing::dos_caracteres(h) + " " + grados(c.cuspides[h]) + " ");
        drawing::glifo_signo(s, c.cuspides[h], "", 8, 9);
    }
    s.set_font_size(9);
    s.set_fore_color(negro);
    s.move_to(10 * u, 310 * u);
    s.print("Transits for " + agepoint::texto_fecha(interes, '-'));
    // A null `evento` drops this line, and the orb moves up since it prints from wherever the last
    // line ended.
    if (evento) {
        s.set_current_x(10 * u);
        s.print("Event " + *evento);
    }
    s.set_current_x(10 * u);
    s.print("Orb = " + text::str_double_field(orbe));
}

void pagina_transito(Surface& s, drawing::Destino d, drawing::EstadoCarta& c, bool aspectos_radix,
                     const agepoint::Fecha& fecha, double hora, const std::string* evento, const OpcionesTransito& o) {
    const auto& a = settings::ajustes_fuentes();
    // The geometry comes from the paper row, while rueda_transito picks its row by `d`; the two
    // match only when en_papel(d) holds.
    const drawing::GeometriaCarta g =
        drawing::geometria_rueda(rueda_transito_papel, s.scale_width(), s.scale_height(), c.cuspides[1]);
    s.set_font_name(a.fuente_texto);
    s.set_font_size(9);
    s.set_draw_width(1);
    rueda_transito(s, d, g, c, aspectos_radix);
    // The font is set again because the wheel has drawn its own labels in between.
    s.set_font_name(a.fuente_texto);
    s.set_font_size(9);
    const double u = g.unidad;
    texto_transito_pagina(s, c, u, g.escala_y, fecha, evento, o.orbe);
    const LongitudesTransito l = longitudes_transito({fecha.dia, fecha.mes, fecha.anio, hora, c.zodiaco});
    // The table starts at 340u, below the heading lines that begin at 310u, with the houses in a
    // column of their own at 85u.
    planetas_transito(s, d, g, c, {&s, 10 * u, 340 * u, 8 * g.escala_y, 85 * u}, l, o);
}

} // namespace vt::forecast

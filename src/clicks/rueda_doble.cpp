/*
 * Builds the parameter rows for two wheels standing side by side, places each wheel within the
 * width, and prints the page titles above the pair. rueda_doble hands out a shared row for window
 * or paper; geometria_doble takes such a row and a width fraction and returns one wheel's
 * geometry, so a pair needs two calls with different fractions. The DobleClicks rows hold what
 * differs between the two kinds of window, and pr_texto_doble reads its titles from them.
 */
#include "clicks/rueda_doble.hpp"

#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <utility>

namespace vt::clicks {

// Markers across the signs circle (+-3, on paper +-2u) and 5 in from the
// aspect circle; steps of Int(0.03 r_out), gap / 3, 2000 tries, glyph 31 + i.
const drawing::MiembroAnillo anillo_doble_clicks{.marca_fuera = 3, .marca_dentro = 5, .paso = 0.03,
    .divisor = 3, .factor_x = 4.5, .factor_y = 5, .marcas_enteras = true, .lado_directo = true,
    .marca_carta = false, .glifo_por_punto = true};
// Repeats the window ring above with exterior set, for client O; a change to one has to be copied
// to the other by hand.
const drawing::MiembroAnillo anillo_doble_clicks_exterior{.exterior = true, .marca_fuera = 3,
    .marca_dentro = 5, .paso = 0.03, .divisor = 3, .factor_x = 4.5, .factor_y = 5, .marcas_enteras = true,
    .lado_directo = true, .marca_carta = false, .glifo_por_punto = true};
// Leaves marca_fuera out, so the paper rings take that field's default from MiembroAnillo instead
// of the window's 3.
const drawing::MiembroAnillo anillo_doble_clicks_papel{.marca_dentro = 5, .paso = 0.03, .divisor = 3,
    .factor_x = 4.5, .factor_y = 5, .marcas_enteras = true, .lado_directo = true, .marca_carta = false,
    .glifo_por_punto = true};
const drawing::MiembroAnillo anillo_doble_clicks_papel_exterior{.exterior = true, .marca_dentro = 5,
    .paso = 0.03, .divisor = 3, .factor_x = 4.5, .factor_y = 5, .marcas_enteras = true, .lado_directo = true,
    .marca_carta = false, .glifo_por_punto = true};

// The last field, lineas_solidas, is not listed and keeps its default of false, so lines follow
// the aspect table's style.
const FilaClicks clicks_doble{Unidad::pixel, 10, 10, 0.8, Unidad::pixel, true, true, false};
const FilaClicks clicks_doble_papel{Unidad::unidad_impresion, 7, 10, 0.5, Unidad::unidad_impresion, true, false, false};

namespace {

// Wider than W / H = 1.89 the wheels would leave the window at the bottom:
// a wider window lays them out on the widest area they fit, centred.
constexpr double kAncho = 1.85;

// Starts from a copy of the single clicks wheel's row and replaces what the pair needs. The height
// limit by numbers: a 1000 x 480 window would give radius 237.5 around y = 264 and end at 501.5,
// below the edge; laid out 888 wide (1.85 x 480) the radius is 210.9 and the bottom 474.9.
drawing::ParametrosRueda doble(bool papel) {
    drawing::ParametrosRueda p = papel ? drawing::rueda_clicks_papel : drawing::rueda_clicks_ventana;
    // centre (prop W, H / 2 * 1.1; paper H / 1.8), R = W / 4 * 0.95 (paper 0.9), scales W / 640 / 4, H / 480
    p.marco = papel ? drawing::MarcoRueda{.centro_x_por = 0.5, .centro_x_entre = 1, .centro_y_entre = 1.8,
                                          .radio_entre = 4, .radio_por = 0.9, .escala_x_entre = 2560,
                                          .unidad = 25}
                    : drawing::MarcoRueda{.centro_x_por = 0.5, .centro_x_entre = 1, .radio_entre = 4,
                                          .radio_por = 0.95, .escala_x_entre = 2560, .escalas_simples = true,
                                          .proporcion = kAncho};
    // These two settings must follow the assignment to p.marco, which replaces the whole frame:
    // fields it doesn't name take MarcoRueda's defaults, not the copied row's values.
    p.marco.proporcion_maxima = !papel;
    if (!papel) p.marco.centro_y_por = 1.1;
    // The fractions have to keep rising from the centre outward: client I's points lie between the
    // aspect and sign circles, client O's between the sign circle and the first band.
    p.anillos = {.del_perfil = false, .centro = 0.08, .aspectos = 0.43, .planetas = 0.47,
                 .signos = 0.625, .planetas_2 = 0.67, .banda_1 = 0.805, .banda_2 = 0.905};
    // A house chart's glyph: 16 E h / 30, never above the full 8 E.
    p.signos = {.factor_x = 8, .factor_y = 1.7, .ancho_pluma = 1, .anchura_min = 0, .anchura_max = 15,
                .anchura_factor = 16, .rho_banda = 0.05, .banda_desde_centro_y = true};
    p.numeros_banda = {.tam = 7, .desplaza = 1, .hacia_dentro = 3, .desplaza_y = 2};
    // Stores addresses, not copies; the rings are namespace-scope constants, so the pointers stay
    // valid in copies of the row too.
    p.miembros.planetas = papel ? &anillo_doble_clicks_papel : &anillo_doble_clicks;
    p.miembros.planetas_2 = papel ? &anillo_doble_clicks_papel_exterior : &anillo_doble_clicks_exterior;
    return p;
}

} // namespace

// Both rows are built on the first call rather than at start-up, when the globals copied from
// another source file might not be initialised yet. The returned reference stays valid for the
// rest of the run.
const drawing::ParametrosRueda& rueda_doble(bool papel) {
    static const drawing::ParametrosRueda v = doble(false), p = doble(true);
    return papel ? p : v;
}

// Changes a copy of the frame, so the shared row keeps its 0.5. In a 640 x 480 window the radius
// is 152: prop 0.25 centres a wheel at 160, spanning 8 to 312, and prop 0.75 at 480, spanning 328
// to 632.
drawing::GeometriaCarta geometria_doble(const drawing::ParametrosRueda& fila, double prop, double W, double H) {
    drawing::MarcoRueda m = fila.marco;
    m.centro_x_por = prop;
    return drawing::anillos_rueda(fila.anillos, drawing::marco_rueda(m, W, H), 0);
}

// The pairs are indexed by wheel, not by client: the left wheel sets I's house chart against O's
// nodal chart, the right one the reverse. In doble_clicks both clients are houses on the left and
// nodal on the right.
const DobleClicks puente{"Cartas Puente", "Bridge Charts for ", "Bridge Charts for ", "Bridge Charts", "Bridge Charts",
                         {true, false}, {false, true}, {"RADIX/ NODAL", "NODAL/RADIX"},
                         {" Radix/Nodal", " Nodal/Radix"},
                         "It is not possible to perform a Group Analysis with just ONE Client", true};
const DobleClicks doble_clicks{"Double Clicks Chart", "Double Clicks Chart for ", "Double Overlapping House Chart for ",
                               "Double Clicks Chart", "Double Overlapping House Chart", {true, false}, {true, false},
                               {"Radix House", "Nodal House"}, {" RADIX House", " NODAL House"},
                               "It isn't possible doing a Group Analysis with just ONE Client", false};

void pr_texto_doble(platform::Surface& s, const DobleClicks& d, bool superpuesta, const std::string& t1,
                    const std::string& t2, double u) {
    s.set_font_bold(false);
    s.set_fore_color(platform::Color(settings::ajustes_colores().color_negro));
    // The title keeps clear of client I's header, which starts at 200 units.
    drawing::titulo_pagina(s,
                           {.x = 10,
                            .texto = superpuesta ? d.titulo_superpuesta : d.titulo,
                            .reubicada = false,
                            .y_cabeza = 20,
                            .x_cabeza = 200,
                            .encabezado = &t1,
                            .titulo_en_ancho = true,
                            .encabezado_2 = &t2,
                            .x_cabeza_2 = 360},
                           u, "", "", t1);
    // The wheel titles sit at fixed places, whatever height the headers took. The surface is left
    // at 14 points, so later text has to set its own size.
    s.set_font_size(14);
    s.move_to(150 * u, 70 * u);
    s.print(d.titulo_rueda[0]);
    s.move_to(480 * u, 70 * u);
    s.print(d.titulo_rueda[1]);
}

} // namespace vt::clicks

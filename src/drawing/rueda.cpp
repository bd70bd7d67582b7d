/*
 * Draws chart wheels from rows of parameters and lays out the headings beside them. A row gives a
 * wheel's frame, ring ratios, pen and label settings, the routines that place its points and an
 * ordered list of steps. marco_rueda and anillos_rueda turn a row and a surface size into a
 * GeometriaCarta; dibuja_rueda then walks the row's list and Composicion::paso runs the step for
 * each entry. The steps share that geometry, the surface's pen and font and the store of glyph
 * places, so their order in the list matters. The heading functions at the end measure text in
 * whatever font the surface holds, so the font has to be set before they are called.
 */
#include "drawing/rueda.hpp"

#include "drawing/anillo_anios.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/glifos.hpp"
#include "drawing/glifos_codigos.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/zonas_casas.hpp"
#include "platform/recording_surface.hpp"
#include "platform/single.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>

namespace vt::drawing {

namespace {

using platform::Color;
using platform::Surface;

constexpr double kPantalla = 640.0 / 480.0;  // the screen the windows were designed on
constexpr double kUnidadPapel = unidad_papel;

using P = Paso;
using C = Circulo;

// The base of the radix family: the paper, calculation, draconic, family and rays rows start from
// a copy of it. A field changed here reaches those rows too, unless they set it themselves.
ParametrosRueda radix_ventana() {
    ParametrosRueda p;
    p.marco = {.centro_x_entre = 1.57, .centro_y_entre = 2.05, .radio_por = 0.55, .escalas_simples = true,
               .proporcion = kPantalla};
    p.pasos = {P::circulos, P::signos, P::graduacion, P::casas, P::zonas, P::aspectos, P::planetas, P::anios};
    // dibuja_rueda reads this flag: true means that a step which throws is dropped and the
    // following steps still run.
    p.sigue_tras_fallo = true;
    return p;
}

ParametrosRueda radix_papel(MarcoRueda marco) {
    ParametrosRueda p = radix_ventana();
    // Replaces the whole frame, so the window's screen proportion and single-precision scales do
    // not carry over. What the caller does not name in `marco` falls back to MarcoRueda's own
    // defaults.
    p.marco = marco;
    // On paper a step that throws ends the drawing and the exception reaches whoever called
    // dibuja_rueda, instead of leaving a page with a part missing.
    p.sigue_tras_fallo = false;
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
    // The ten-degree ticks on the signs circle start 2 units inside it and end at least 4 outside:
    // graduacion adds this number to the radius, so a negative value points inwards.
    p.graduacion.marca_signos_10 = -2;
    p.cuspides.marca = 23;
    p.rotulos = {.tam = 15, .rho = 1.4, .kx = 0.3};
    p.miembros = {.planetas = &anillo_papel, .planetas_2 = &anillo_papel_exterior, .anios = &anios_papel};
    return p;
}

// Takes the row by value and changes the title alone, so a shared constant such as
// rueda_radix_apaisada can be passed without being altered.
ParametrosRueda draconica(ParametrosRueda p) {
    p.titulo = {10, "Draconic Chart", false};
    return p;
}

ParametrosRueda comparada_ventana() {
    ParametrosRueda p;
    p.marco = {.centro_x_entre = 1.7, .centro_y_entre = 2.08, .radio_por = 0.6, .proporcion = kPantalla};
    // Fixed ratios in place of the profile's. With R = 1000 the inner points stand at 570 between
    // circles at 520 and 720, the outer ones at 760 between 720 and 880. `medio` above 0, together
    // with a planetas_2 routine, is what makes the planetas step end its space at the middle
    // circle.
    p.anillos = {.del_perfil = false, .centro = 0.08, .aspectos = 0.52, .planetas = 0.57,
                 .signos = 0.88, .medio = 0.72, .planetas_2 = 0.76};
    p.pasos = {P::circulos, P::signos, P::graduacion, P::casas_dos_cartas, P::planetas, P::aspectos_cruzados,
               P::planetas_exteriores};
    // Without por_opcion the five circles are drawn whatever the user's drawing options say; here
    // the rings separate the two charts.
    p.circulos = {.orden = {C::centro, C::aspectos, C::medio, C::signos, C::carta}, .por_opcion = false};
    p.graduacion.por_opcion = false;
    // The glyph's radius is the signs circle plus rho times R: 0.88 R + 0.09 R = 0.97 R, inside
    // the ring that ends at R.
    p.signos = {.rho = 0.09, .factor_x = 3, .factor_y = 3, .ancho_pluma = 1};
    return p;
}

ParametrosRueda comparada_papel() {
    ParametrosRueda p = comparada_ventana();
    p.marco.unidad = kUnidadPapel;
    p.marco.proporcion = 0;  // the page's own layout
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
    p.signos.factor_y = 1.8;
    p.graduacion.marca_signos_10 = -2;
    p.miembros.planetas = &anillo_papel;
    p.miembros.planetas_2 = &anillo_papel_exterior;
    return p;
}

// The wheel's size follows the width of its area. An area 2560 wide gives a horizontal scale of 1,
// a centre at 0.21 * 2560 = 537.6 and a radius of 2560 / 4 * 0.54 = 345.6.
ParametrosRueda bolsillo_ventana() {
    ParametrosRueda p;
    // At the left: the card's box and tables are laid out on the same area.
    p.marco = {.centro_x_por = 0.21, .centro_x_entre = 1, .centro_y_entre = 2.04, .radio_entre = 4,
               .radio_por = 0.54, .escala_x_entre = 2560, .proporcion = kPantalla, .centrada = false};
    // Applied before the radius is rounded down to a whole number, unlike planetas_tras, which
    // multiplies the rounded one.
    p.anillos.factor_planetas = 1.01;
    p.pasos = {P::circulos, P::signos, P::graduacion, P::casas, P::zonas, P::aspectos, P::planetas, P::anios};
    p.en_negro.circulos = true;
    p.signos = {.rho = 0.125, .factor_x = 6.5, .factor_y = 2.5, .ancho_pluma = 2};
    // terminal_ac sizes the glyphs of cusps 1 and 7, terminal_ic those of 4 and 10; the first
    // number is the width factor, the second the height factor.
    p.cuspides = {.marca = 22, .terminal_ac = {4, 1.8}, .terminal_ic = {8, 1.8}};
    p.rotulos = {.tam = 8, .rho = 1.5, .kx = 0.6, .ky = 0.6, .giro = 4.51, .por_escala_y = true};
    p.miembros.planetas = &anillo_bolsillo;
    p.miembros.anios = &anios_bolsillo;
    // Makes the aspect steps pass the several-wheels flag as true, whatever
    // DatosRueda::varias_ruedas holds.
    p.aspectos_varias_ruedas = true;
    return p;
}

ParametrosRueda bolsillo_papel() {
    ParametrosRueda p = bolsillo_ventana();
    // A new frame, not a change to the window's: fields left out here return to their defaults
    // instead of keeping the window's values.
    p.marco = {.centro_x_por = 0.21, .centro_x_entre = 1, .centro_y_entre = 2.05, .radio_entre = 4,
               .radio_por = 0.55, .escala_x_entre = 2560, .unidad = 12.5};
    p.anillos.factor_planetas = 1;
    p.circulos.orden = {C::carta, C::signos, C::aspectos, C::centro};
    p.en_negro.graduacion = true;
    p.signos.rho = 0.12;
    p.signos.factor_x = 8;
    p.signos.factor_y = 2;
    p.signos.ancho_pluma = 0;
    // With this set, signos draws the twelve glyphs in one pass and the twelve border lines in a
    // second, so a line that meets a glyph lies over it.
    p.signos.glifos_antes_que_lineas = true;
    p.graduacion.marca_signos_10 = -2;
    p.cuspides.marca = 80;
    // The mark's length is now 80 times the horizontal scale instead of 80 paper units, so it
    // grows and shrinks with the wheel.
    p.cuspides.marca_por_escala = true;
    p.rotulos.tam = 10;
    p.rotulos.rho = 1.2;
    p.rotulos.kx = 0.4;
    p.rotulos.ky = 0.5;
    p.miembros.planetas = &anillo_bolsillo_papel;
    p.miembros.anios = &anios_bolsillo_papel;
    return p;
}

ParametrosRueda calculo() {
    ParametrosRueda p = radix_ventana();
    p.marco = {.centro_y_entre = 2.05, .radio_entre = 2.45, .escala_x_entre = 480};
    p.circulos.orden = {C::centro, C::signos, C::carta, C::aspectos};
    p.sigue_tras_fallo = false;
    p.signos.ancho_pluma = 1;
    p.rotulos.rho = 1.8;
    p.rotulos.kx = 0.6;
    p.rotulos.ky = 0.6;
    // casas then puts back the fore colour after each label and the font's name and size at its
    // end, so what is drawn next keeps the settings it had.
    p.rotulos.restaura_pluma = true;
    p.miembros.planetas = &anillo_imagen;
    return p;
}

// The harmonic chart window: R from the height, a wider scale, no zones
// or years, the labels 0.6 of their size back from their point.
ParametrosRueda armonica_ventana() {
    ParametrosRueda p;
    p.marco = {.centro_y_entre = 2.05, .radio_por = 0.83, .escala_x_entre = 680, .escalas_simples = true};
    p.marco.radio_de_alto = true;
    p.pasos = {P::circulos, P::signos, P::graduacion, P::casas, P::aspectos, P::planetas};
    p.circulos.orden = {C::centro, C::signos, C::carta, C::aspectos};
    p.signos.ancho_pluma = 2;
    p.rotulos.kx = 0.6;
    p.rotulos.ky = 0.6;
    return p;
}

// Two persons on one wheel (the clicks chart): person I's points inside the
// signs circle, person O's outside it, then person I's signs and person O's
// in two bands; cusps and numbers are person I's, shared by both.
ParametrosRueda clicks_ventana() {
    ParametrosRueda p;
    p.marco = {.centro_x_entre = 1.6, .centro_y_entre = 2.05, .radio_por = 0.62, .proporcion = kPantalla};
    p.marco.proporcion_maxima = true;  // a wider window: the widest area of the design's proportions
    // Person I's points lie between 0.45 R and 0.63 R, person O's between 0.63 R and 0.8 R, then
    // come I's signs up to 0.9 R and O's up to R. A ratio that breaks this rising order would make
    // two bands overlap.
    p.anillos = {.del_perfil = false, .centro = 0.08, .aspectos = 0.45, .planetas = 0.495,
                 .signos = 0.63, .planetas_2 = 0.675, .banda_1 = 0.8, .banda_2 = 0.9};
    // giro_exterior divides the list: the steps before it are turned by person I's first cusp,
    // those after it by person O's when datos.cuspides_2 is set. A step of person O's moved ahead
    // of it would be drawn with the wrong rotation. The contactos callback also receives the
    // geometry after the turn.
    p.pasos = {P::circulos, P::signos_banda, P::graduacion_bandas, P::casas_banda, P::planetas,
               P::aspectos_propios, P::giro_exterior, P::signos_banda_exterior, P::planetas_banda_exterior,
               P::aspectos_propios_exteriores, P::contactos};
    p.sigue_tras_fallo = true;
    p.circulos = {.orden = {C::centro, C::carta, C::aspectos, C::signos}, .por_opcion = false};
    p.signos = {.factor_x = 2.5, .factor_y = 2.5, .ancho_pluma = 1, .anchura_max = 15, .anchura_factor = 5};
    p.numeros_banda = {.tam = 8, .desplaza = 0.6};
    p.miembros = {.planetas = &anillo_clicks, .planetas_2 = &anillo_clicks_exterior, .anios = nullptr};
    return p;
}

// On paper the wheel is drawn in another order, in black, with the
// graduation last and the outer circle over it.
ParametrosRueda clicks_papel() {
    ParametrosRueda p = clicks_ventana();
    p.marco = {.centro_x_entre = 1.72, .centro_y_entre = 2.08, .radio_por = 0.6, .unidad = kUnidadPapel};
    // Here graduacion_bandas runs after giro_exterior, so its ticks take person O's rotation,
    // while the window row draws them with person I's.
    p.pasos = {P::circulos, P::signos_banda, P::casas_banda, P::planetas, P::aspectos_propios, P::giro_exterior,
               P::signos_banda_exterior, P::aspectos_propios_exteriores, P::contactos,
               P::planetas_banda_exterior, P::graduacion_bandas, P::circulo_exterior};
    p.sigue_tras_fallo = false;
    p.circulos.orden = {C::centro, C::carta, C::signos, C::aspectos};
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
    p.signos.factor_y = 2.2;
    p.signos.ancho_pluma = 3;
    p.miembros.planetas = &anillo_clicks_papel;
    p.miembros.planetas_2 = &anillo_clicks_papel_exterior;
    return p;
}

// The family model: the radix rows with a ring 2.5 % further out whose
// Sun, Moon and Saturn are larger, and only their aspects.
ParametrosRueda familia(ParametrosRueda p, bool papel) {
    // Multiplies the radius after it was rounded down: a ring of 200 becomes 205, and the result
    // may have a fraction.
    p.anillos.planetas_tras = 1.025;
    p.familia.aspectos = true;
    // The points split between two routines: `miembros.planetas` places the ordinary ones and
    // `familia.anillo` those for which es_familia is true. A familia.anillo that is not null is
    // also what switches the split on in Composicion::planetas.
    p.miembros.planetas = papel ? &anillo_familia_papel_resto : &anillo_familia_resto;
    p.familia.anillo = papel ? &anillo_familia_papel : &anillo_familia;
    p.familia.ancho_pluma = papel ? 0 : 2;
    p.miembros.anios = nullptr;
    p.titulo = {10, "Family's Model", false};
    return p;
}

// Client I's chart inside, client O's outside, the clicks between them:
// the clicks wheel's steps without the persons' own aspects, on a frame
// centred across the window between the two side wheels.
ParametrosRueda combinada_ventana(bool casas) {
    // Starts from the clicks row and so keeps its option-free circles, its lack of year numbers
    // and its tolerance of failing steps. `casas` picks the point routines and nothing else.
    ParametrosRueda p = clicks_ventana();
    // For an area of 1280 by 960 the centre falls at x = 640 and y = 960 / 3 * 0.88 = 281.6, with
    // a radius of 1280 / 4 * 0.76 = 243.2 and a horizontal scale of 0.5.
    p.marco = {.centro_x_por = 0.5, .centro_x_entre = 1, .centro_y_entre = 3, .radio_entre = 4,
               .radio_por = 0.76, .escala_x_entre = 2560, .escalas_simples = true, .proporcion = kPantalla};
    p.marco.centro_y_por = 0.88;
    p.anillos = {.del_perfil = false, .centro = 0.08, .aspectos = 0.4, .planetas = 0.44,
                 .signos = 0.61, .planetas_2 = 0.65, .banda_1 = 0.8, .banda_2 = 0.9};
    p.pasos = {P::circulos, P::signos_banda, P::graduacion_bandas, P::casas_banda, P::planetas,
               P::giro_exterior, P::signos_banda_exterior, P::planetas_banda_exterior, P::contactos};
    // rho_banda is measured against the centre's y here, not against the radius: with the centre
    // at 281.6 a glyph stands 0.07 * 281.6 = 19.7 beyond the inner circle of its band.
    p.signos = {.factor_x = 6, .factor_y = 1.6, .ancho_pluma = 1, .anchura_max = 15, .anchura_factor = 12,
                .rho_banda = 0.07, .banda_desde_centro_y = true, .factor_x_exterior = 5};
    p.numeros_banda = {.tam = 7, .desplaza = 1, .hacia_dentro = 3, .desplaza_y = 2};
    p.miembros.planetas = casas ? &anillo_combinada_casas : &anillo_combinada;
    p.miembros.planetas_2 = casas ? &anillo_combinada_casas_exterior : &anillo_combinada_exterior;
    return p;
}

// On paper: another frame, black lines, the clicks before client O's
// points, the graduation last and the outer circle over it.
ParametrosRueda combinada_papel(bool casas) {
    ParametrosRueda p = combinada_ventana(casas);
    p.marco = {.centro_x_por = 0.5, .centro_x_entre = 1, .centro_y_entre = 3, .radio_entre = 4,
               .radio_por = 0.75, .escala_x_entre = 2560, .unidad = kUnidadPapel};
    p.marco.centro_y_por = 0.9;
    p.pasos = {P::circulos, P::signos_banda, P::casas_banda, P::planetas, P::giro_exterior,
               P::signos_banda_exterior, P::contactos, P::planetas_banda_exterior, P::graduacion_bandas,
               P::circulo_exterior};
    p.sigue_tras_fallo = false;
    p.circulos.orden = {C::centro, C::carta, C::signos, C::aspectos};
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
    p.signos.ancho_pluma = 0;  // the glyph routine sets its own pen on paper
    p.signos.factor_x_exterior = 6;
    p.miembros.planetas = casas ? &anillo_combinada_casas_papel : &anillo_combinada_papel;
    p.miembros.planetas_2 = casas ? &anillo_combinada_casas_papel_exterior : &anillo_combinada_papel_exterior;
    return p;
}

} // namespace

// The constants are built in the order they stand in, and several copy an earlier one: the
// draconic and family pages copy rueda_radix_apaisada, the radiation page copies
// rueda_radiacion_ventana. A constant moved above its source would copy an object not yet built.
// The point routines are referred to by address alone, so the moment of their construction does
// not matter.
const ParametrosRueda rueda_radix_ventana = radix_ventana();
const ParametrosRueda rueda_radix_vertical = radix_papel({.radio_por = 0.75, .escala_x_entre = 480,
                                                          .escala_y_entre = 640, .unidad = kUnidadPapel});
const ParametrosRueda rueda_radix_apaisada = radix_papel({.centro_x_entre = 1.8, .centro_y_entre = 2.08,
                                                          .radio_por = 0.54, .unidad = kUnidadPapel});
const ParametrosRueda rueda_draconica_ventana = [] {
    ParametrosRueda p = draconica(radix_ventana());
    p.marco = {.centro_x_entre = 1.6, .centro_y_entre = 2.05, .radio_por = 0.57, .escalas_simples = true,
               .proporcion = kPantalla};
    return p;
}();
const ParametrosRueda rueda_draconica_papel = draconica(rueda_radix_apaisada);
const ParametrosRueda rueda_comparada_ventana = comparada_ventana();
const ParametrosRueda rueda_comparada_papel = comparada_papel();
const ParametrosRueda rueda_bolsillo_ventana = bolsillo_ventana();
const ParametrosRueda rueda_bolsillo_papel = bolsillo_papel();
const ParametrosRueda rueda_calculo = calculo();
const ParametrosRueda rueda_armonica_ventana = armonica_ventana();
const ParametrosRueda rueda_clicks_ventana = clicks_ventana();
const ParametrosRueda rueda_clicks_papel = clicks_papel();
const ParametrosRueda rueda_familia_ventana = familia(radix_ventana(), false);
const ParametrosRueda rueda_familia_papel = familia(rueda_radix_apaisada, true);
// The rays window shows the radix wheel beside its table; its page stands
// further right than the radix page and draws its circles outside in.
const ParametrosRueda rueda_rayos_ventana = radix_ventana();
// The lambda is called on the spot, which lets the row be adjusted step by step and still end as a
// constant.
const ParametrosRueda rueda_rayos_papel = [] {
    ParametrosRueda p = radix_papel({.centro_x_entre = 1.6, .centro_y_entre = 2.08, .radio_por = 0.54,
                                     .unidad = kUnidadPapel});
    p.circulos.orden = {C::carta, C::signos, C::aspectos, C::centro};
    p.titulo = {10, "Personal Rays", false, 60, false};
    return p;
}();
// The radiation wheel stands over its fan: no aspects, the cusps marked in
// the air colour, a white disc over the inner ends of the rays.
const ParametrosRueda rueda_radiacion_ventana = [] {
    ParametrosRueda p;
    p.marco = {.centro_x_entre = 1.6, .radio_por = 0.5, .escalas_simples = true, .proporcion = kPantalla};
    p.marco.proporcion_maxima = true;  // a wider window: the widest area of the design's proportions
    // disco_centro has to stay last: it paints over whatever the earlier steps left in the middle
    // of the wheel.
    p.pasos = {P::circulos, P::signos, P::graduacion, P::casas, P::zonas, P::planetas, P::disco_centro};
    p.sigue_tras_fallo = true;
    p.circulos.orden = {C::centro, C::signos, C::carta, C::aspectos};
    p.signos.ancho_pluma = 2;
    p.cuspides = {.terminal_ac = {1.5, 4}, .terminal_ic = {2, 2}, .color_eje = ColorRueda::negro,
                  .color_casa = ColorRueda::aire};
    // negro_despues leaves the pen black once the labels are written; without it the air colour
    // would stay on the surface for what follows.
    p.rotulos = {.color_eje = ColorRueda::aire, .color_casa = ColorRueda::aire, .negro_despues = true};
    p.titulo = {10, "Energy Radiation", false};
    return p;
}();
const ParametrosRueda rueda_radiacion_papel = [] {
    // The steps, cusp colours, label colours and title are the window's; the lines below replace
    // only what differs on paper.
    ParametrosRueda p = rueda_radiacion_ventana;
    p.marco = {.radio_por = 0.46, .unidad = kUnidadPapel};
    p.sigue_tras_fallo = false;
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
    p.signos.ancho_pluma = 3;
    p.graduacion.marca_signos_10 = -2;
    p.rotulos.tam = 15;
    p.rotulos.rho = 1.3;
    p.rotulos.negro_despues = false;
    p.miembros.planetas = &anillo_papel;
    return p;
}();
const ParametrosRueda rueda_combinada_nodal_ventana = combinada_ventana(false);
const ParametrosRueda rueda_combinada_casas_ventana = combinada_ventana(true);
const ParametrosRueda rueda_combinada_nodal_papel = combinada_papel(false);
const ParametrosRueda rueda_combinada_casas_papel = combinada_papel(true);

// The largest area of the frame's proportion that fits the surface, from its top. At 4:3 a surface
// of 1600 by 900 gives a width of 900 * 4 / 3 = 1200, starting at x = 200 when centred and at 0
// when not. One of 600 by 900 gives 600 by 450, or the full 900 of height with proporcion_maxima.
AreaDiseno area_diseno(const MarcoRueda& m, double W, double H) {
    // Written as negated comparisons so that a NaN is caught together with zero and negative
    // values; each of them yields the whole surface, and the division by the proportion below is
    // not reached.
    if (!(m.proporcion > 0) || !(W > 0) || !(H > 0)) return {0, 0, W, H};
    const double ancho = std::min(W, H * m.proporcion);
    return {m.centrada ? (W - ancho) / 2 : 0, 0, ancho, m.proporcion_maxima ? H : ancho / m.proporcion};
}

// Places the wheel within the area of area_diseno: scales, centre, outer radius and unit. The
// inner radii and the rotation are still missing from the result and come from anillos_rueda.
GeometriaCarta marco_rueda(const MarcoRueda& m, double ancho_total, double alto_total) {
    const AreaDiseno area = area_diseno(m, ancho_total, alto_total);
    const double W = area.ancho, H = area.alto;
    GeometriaCarta g;
    const double ex = W / m.escala_x_entre, ey = H / m.escala_y_entre;
    // Just the two scales are rounded to single precision; the centre and the radius keep double
    // precision in every row.
    if (m.escalas_simples) {
        g.escala_x = platform::round_to_single(ex);
        g.escala_y = platform::round_to_single(ey);
    } else {
        g.escala_x = ex;
        g.escala_y = ey;
    }
    // The area's own offset is added, so a centred area moves the wheel with it. Scales and radius
    // depend on the area's size alone.
    g.centro_x = area.x + W * m.centro_x_por / m.centro_x_entre;
    g.centro_y = area.y + H / m.centro_y_entre * m.centro_y_por;
    g.radio_carta = (m.radio_de_alto ? H : W) / m.radio_entre * m.radio_por;
    g.unidad = m.unidad;
    return g;
}

// Needs radio_carta already set by marco_rueda. Each ring is a ratio of it rounded down to a whole
// number: R = 345.6 with a ratio of 0.08 gives 27. Three of the ratios come from the user's
// profile when del_perfil is set.
GeometriaCarta anillos_rueda(const AnillosRueda& a, GeometriaCarta g, double cuspide_1) {
    const auto& aj = settings::ajustes_perfil();
    const double R = g.radio_carta;
    const double asp = a.del_perfil ? aj.razon_aspectos : a.aspectos;
    const double pla = a.del_perfil ? aj.razon_planetas : a.planetas;
    const double sig = a.del_perfil ? aj.razon_signos : a.signos;
    g.radio_centro = std::floor(R * a.centro);
    g.radio_aspectos = std::floor(R * asp);
    g.radio_planetas = std::floor(R * (a.factor_planetas * pla)) * a.planetas_tras;
    g.radio_signos = std::floor(R * sig);
    // An optional ring with ratio 0 is skipped and keeps what `g` came with. For the middle circle
    // that matters later, as paso tests radio_medio > 0.
    if (a.medio > 0) g.radio_medio = std::floor(R * a.medio);
    if (a.planetas_2 > 0) g.radio_planetas_2 = std::floor(R * a.planetas_2);
    if (a.banda_1 > 0) g.radio_banda_1 = std::floor(R * a.banda_1);
    if (a.banda_2 > 0) g.radio_banda_2 = std::floor(R * a.banda_2);
    g.grados_por_radian = grados_por_radian_rueda;
    // The opposite of cusp 1, so that cusp 1 lands at 180 degrees, the left of the wheel, in both
    // directions. With cusp 1 at 100, a longitude of 130 gives 150 for direction 1 and 210 for the
    // other.
    g.giro_carta = -cuspide_1;
    return g;
}

// dibuja_rueda takes a finished geometry and does not call this, so the row used here and the row
// drawn have to be the same for circles and steps to agree.
GeometriaCarta geometria_rueda(const ParametrosRueda& p, double W, double H, double cuspide_1) {
    return anillos_rueda(p.anillos, marco_rueda(p.marco, W, H), cuspide_1);
}

namespace {

// One wheel being drawn: the surface, its kind, the geometry, the row and the data.
struct Composicion {
    Surface& s;
    Destino d;
    // A copy, so the turn made by giro_exterior ends with this drawing and does not reach the
    // caller's geometry. It is mutable because the steps are const methods.
    mutable GeometriaCarta g;  // person O's rotation replaces person I's midway
    const ParametrosRueda& p;
    const DatosRueda& datos;
    LugaresGlifos& lugares;

    // Without an option table every option counts as off. Indexes 0 to 2 switch circles, 3 to 5
    // the ticks on them and 6 the axis terminals.
    bool opcion(int i) const { return datos.opciones && datos.opciones[i] == 1; }
    double gpr() const { return g.grados_por_radian; }
    // Drawing angle of a longitude, and of a degree of the graduation.
    double angulo(double lon) const {
        return p.direccion == 1 ? 180 - lon - g.giro_carta : 180 + lon + g.giro_carta;
    }
    // The same angle as angulo, with the sum taken first; the different grouping can change the
    // last bits of the result.
    double angulo_grado(double d) const {
        return p.direccion == 1 ? 180 - (d + g.giro_carta) : 180 + (d + g.giro_carta);
    }
    // An empty result passes no colour with the line or circle, which leaves the choice to the
    // surface; paper rows ask for black explicitly.
    std::optional<Color> negro(bool si) const {
        return si ? std::optional<Color>(Color(settings::ajustes_colores().color_negro)) : std::nullopt;
    }
    void radial(double angulo, double desde, double hasta, std::optional<Color> c) const {
        const PuntoRueda a = punto_en(g, angulo, desde), b = punto_en(g, angulo, hasta);
        s.line(a.x, a.y, b.x, b.y, c);
    }
    double radio(Circulo c) const {
        switch (c) {
        case Circulo::centro: return g.radio_centro;
        case Circulo::aspectos: return g.radio_aspectos;
        case Circulo::medio: return g.radio_medio;
        case Circulo::signos: return g.radio_signos;
        case Circulo::carta: return g.radio_carta;
        default: return 0;
        }
    }

    void circulos() const {
        const auto c = negro(p.en_negro.circulos);
        for (Circulo k : p.circulos.orden) {
            // The list has fixed room and `ninguno` marks its end, so entries after the first
            // `ninguno` are not drawn.
            if (k == Circulo::ninguno) break;
            // The centre and middle circles have no option of their own and are drawn whenever the
            // row lists them.
            if (p.circulos.por_opcion) {
                if (k == Circulo::aspectos && !opcion(0)) continue;
                if (k == Circulo::signos && !opcion(1)) continue;
                if (k == Circulo::carta && !opcion(2)) continue;
            }
            if (k == Circulo::medio && p.circulos.estilo_medio != 0) {
                s.set_draw_style(static_cast<platform::DrawStyle>(p.circulos.estilo_medio));
                s.circle(g.centro_x, g.centro_y, radio(k), c);
                // Back to solid at once, or the circles and lines after this one would take the
                // middle circle's style.
                s.set_draw_style(platform::DrawStyle::Solid);
                continue;
            }
            s.circle(g.centro_x, g.centro_y, radio(k), c);
        }
    }

    // Boundary i's drawing angle and the middle of sign i, as a
    // counter-clockwise angle with y up.
    double linea_signo(int i) const {
        // A closed form of the general case below, equal up to a whole turn. For i = 1 and no
        // rotation it gives 240; the other way names sign 11, which begins at 300, and 180 - 300 =
        // -120 is the same direction.
        if (!datos.inicio_signos && p.direccion == 1) return 270 - (30 * i + g.giro_carta);
        // Boundary i is the beginning of sign i - 2, as the lines of the 30-degree ring run.
        const int signo = (i + 9) % 12 + 1;
        return angulo(inicio(signo));
    }
    double inicio(int signo) const {
        // The table of sign beginnings is read from index 1 to 12; without one, the signs are 30
        // degrees each and sign 1 starts at 0.
        return datos.inicio_signos ? datos.inicio_signos[signo] : 30.0 * (signo - 1);
    }
    double medio_signo(int i) const {
        if (!datos.inicio_signos && p.direccion == 1) return 165 + 30 * i + g.giro_carta;
        const double a = inicio(i), b = inicio(i % 12 + 1);
        double ancho = b - a;
        // Carries a sign across the zero point: from 350 to 20 the difference is -330, which
        // becomes 30, and the middle falls at 365.
        if (ancho <= 0) ancho += 360;
        return -angulo(a + ancho / 2);
    }
    void glifo_signo(int i) const {
        const double theta = medio_signo(i);
        const double rg = g.radio_signos + p.signos.rho * g.radio_carta;
        // The offset from the centre is rounded down, not the final position. Rounding down moves
        // negative offsets away from the centre: 12.3 becomes 12, but -12.3 becomes -13.
        double x = g.centro_x + std::floor(rg * std::cos(theta / gpr()));
        double y = g.centro_y - std::floor(rg * std::sin(theta / gpr()));
        double giro = 90 - theta, tam_x = p.signos.factor_x * g.escala_x;
        if (p.signos.por_anchura) {
            // Half the sign's span, held to 11..16, sizes the glyph across.
            double ancho = inicio(i % 12 + 1) - inicio(i);
            if (ancho < 0) ancho += 360;
            const double h = std::clamp(ancho / 2, p.signos.anchura_min, p.signos.anchura_max);
            tam_x = g.escala_x * p.signos.anchura_factor * h / 30;
        }
        if (p.signos.ancho_pluma > 0) s.set_draw_width(p.signos.ancho_pluma);
        dibuja_glifo(s, d, x, y, giro, i, tam_x, p.signos.factor_y * (p.signos.alto_por_escala_x ? g.escala_x : g.escala_y));
        // The width returns to 1 even when the row set none, since other steps draw their lines
        // counting on that width.
        s.set_draw_width(1);
    }
    void signos() const {
        const auto c = negro(p.en_negro.signos);
        if (p.signos.glifos_antes_que_lineas) {
            for (int i = 1; i <= 12; ++i) glifo_signo(i);
            for (int i = 1; i <= 12; ++i) radial(linea_signo(i), g.radio_signos, g.radio_carta, c);
            return;
        }
        for (int i = 1; i <= 12; ++i) {
            radial(linea_signo(i), g.radio_signos, g.radio_carta, c);
            glifo_signo(i);
        }
    }

    void graduacion() const {
        const auto c = negro(p.en_negro.graduacion);
        const double u = p.graduacion.por_escala ? g.escala_x : g.unidad;
        const bool asp = p.graduacion.por_opcion ? opcion(3) : true;
        const bool sig = p.graduacion.por_opcion ? opcion(4) : true;
        // The outer circle gets ticks only in rows that follow the options; with por_opcion off
        // the other two circles are graduated and this one is not.
        const bool car = p.graduacion.por_opcion && opcion(5);
        // A multiple of ten is also one of five, so the tests below ask for ten first. On the
        // aspects circle degree 40 runs from 2 units inside to 4 outside, 45 from 1 inside to 3
        // outside, and 47 from the circle to 2 outside.
        for (int k = 1; k <= 360; ++k) {
            const double a = angulo_grado(k);
            const bool diez = k % 10 == 0, cinco = k % 5 == 0;
            if (asp) {
                const double r = g.radio_aspectos;
                if (diez) radial(a, r - 2 * u, r + 4 * u, c);
                else if (cinco) radial(a, r - 1 * u, r + 3 * u, c);
                else radial(a, r, r + 2 * u, c);
            }
            const double x = p.graduacion.exterior_extra;
            if (sig) {
                const double r = g.radio_signos;
                if (diez) radial(a, r + p.graduacion.marca_signos_10 * u, r + (4 + x) * u, c);
                else if (cinco) radial(a, r - 1 * u, r + (3 + x) * u, c);
                else radial(a, r, r + (2 + x) * u, c);
            }
            if (car) {
                const double r = g.radio_carta;
                if (diez) radial(a, r - 2 * u, r + (4 + x) * u, c);
                else if (cinco) radial(a, r - 1 * u, r + (3 + x) * u, c);
                else radial(a, r, r + (2 + x) * u, c);
            }
        }
    }

    // The axis terminal of cusps 1, 4, 7 and 10 at the end of its mark.
    void terminal(int h, double a, double r) const { terminal_en(s, h, a, r); }
    // The surface is a parameter so that caja_terminal can measure the very glyph that terminal
    // later draws; both go through this code and cannot differ in size or angle.
    void terminal_en(Surface& sobre, int h, double a, double r) const {
        int codigo = 0;
        double giro = 0;
        const double* f = p.cuspides.terminal_ac.data();
        switch (h) {
        // The turns keep the glyphs upright on a regular wheel. For direction 1 with axes 90
        // degrees apart, `a` is 180, 90, 0 and -90 at cusps 1, 4, 7 and 10, giving 360, 0, 0 and
        // -360. An axis that leans away from this tilts its glyph by the same amount.
        case 1: codigo = kTerminalAc; giro = a + 180; break;
        case 4: codigo = kTerminalIc; giro = a - 90; f = p.cuspides.terminal_ic.data(); break;
        case 7: codigo = kTerminalDc; giro = a; break;
        case 10: codigo = kTerminalMc; giro = a - 270; f = p.cuspides.terminal_ic.data(); break;
        default: return;
        }
        PuntoRueda q = punto_en(g, a, r);
        double tam_x = f[0] * g.escala_x;
        dibuja_glifo(sobre, d, q.x, q.y, giro, codigo, tam_x, f[1] * g.escala_y);
    }

    struct Caja {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Boxes that merely touch along an edge do not count as overlapping, because the
        // comparisons are strict.
        bool corta(const Caja& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    // What the terminal of cusp h covers at the end of its mark (at radius
    // r): its strokes, drawn on a scratch surface.
    Caja caja_terminal(int h, double a, double r) const {
        // Records the drawing instead of showing it. Only line strokes count towards the box, and
        // their pen width is not included.
        platform::RecordingSurface borrador;
        terminal_en(borrador, h, a, r);
        Caja c;
        bool primera = true;
        for (const platform::Primitive& t : borrador.log) {
            if (t.kind != platform::Primitive::Kind::Line) continue;
            // The box starts from the first stroke; starting from zeros would stretch it to the
            // surface's origin.
            if (primera) c = {t.x1, t.y1, t.x1, t.y1}, primera = false;
            c.x0 = std::min({c.x0, t.x1, t.x2}), c.x1 = std::max({c.x1, t.x1, t.x2});
            c.y0 = std::min({c.y0, t.y1, t.y2}), c.y1 = std::max({c.y1, t.y1, t.y2});
        }
        return c;
    }
    // The ink of a label written at (x, y), its line `alto` high: the
    // capitals stand below the line's top and above its descent.
    static Caja caja_rotulo(double x, double y, double ancho, double alto) {
        return {x, y + 0.2 * alto, x + ancho, y + 0.72 * alto};
    }

    static Color color_de(ColorRueda c) {
        const auto& a = settings::ajustes_colores();
        return Color(c == ColorRueda::fuego ? a.color_fuego : c == ColorRueda::aire ? a.color_aire : a.color_negro);
    }

    // Draws the cusp marks outside the outer circle with their labels and terminals. A label's
    // place is found before its terminal is drawn, as both have to fit beside each other.
    void casas() const {
        const auto& a = settings::ajustes_fuentes();
        const auto& colores = settings::ajustes_colores();
        const char* const ejes[13] = {"", "AC", "", "", "IC", "", "", "DC", "", "", "MC", "", ""};
        const platform::Font guardada = s.font();
        const double esc = p.rotulos.por_escala_y ? g.escala_y : g.escala_x;
        const double R = g.radio_carta;
        for (int h = 1; h <= 12; ++h) {
            const double ang = angulo(datos.cuspides[h]);
            const bool eje = h == 1 || h == 4 || h == 7 || h == 10;
            // An axis uses largo_eje when the row gives one above 0, and otherwise the same length
            // as the other cusps.
            const double largo = eje && p.cuspides.largo_eje > 0 ? p.cuspides.largo_eje : p.cuspides.marca;
            const double fin = R + largo * (p.cuspides.marca_por_escala ? g.escala_x : g.unidad);
            radial(ang, R, fin, color_de(eje ? p.cuspides.color_eje : p.cuspides.color_casa));

            // Set before the size is read and the text measured, since the label's radius, its
            // offsets and its box all depend on this font.
            s.set_font_name(a.fuente_texto);
            s.set_font_bold(false);
            s.set_font_size(p.rotulos.tam);
            // Read back from the surface, which may not have taken exactly the size asked for.
            const double S = s.font_size();
            const double rho = R + p.rotulos.rho * esc * S;
            const bool con_terminal = eje && opcion(6);
            const std::string texto = eje ? std::string(ejes[h]) : std::to_string(h);
            // A label that would stand on its terminal slides along the
            // circle, away from the axis, until it stands beside it.
            double giro = p.rotulos.giro, x = 0, y = 0;
            const Caja tope = con_terminal ? caja_terminal(h, ang, fin) : Caja{};
            const double ancho = s.text_width(texto), alto = s.text_height(texto);
            // Moves the label half a degree at a time, in the direction its own offset already
            // has, until its box is clear of the terminal. After 60 moves, 30 degrees in all, it
            // stays where it is, so the loop ends even when no place is free. With a starting
            // offset of 4.51 the next tries are 5.01 and 5.51.
            for (int paso = 0;; ++paso) {
                const PuntoRueda q = punto_en(g, ang - giro, rho);
                x = q.x - p.rotulos.kx * esc * S, y = q.y - p.rotulos.ky * esc * S;
                if (!con_terminal || !p.rotulos.escritos || paso == 60 || !tope.corta(caja_rotulo(x, y, ancho, alto)))
                    break;
                giro += giro < 0 ? -0.5 : 0.5;
            }
            if (con_terminal) terminal(h, ang, fin);
            // A row can have marks and terminals without labels; the mark and the terminal are
            // already drawn at this point.
            if (!p.rotulos.escritos) continue;
            const Color antes = s.fore_color();
            s.set_fore_color(color_de(eje ? p.rotulos.color_eje : p.rotulos.color_casa));
            s.move_to(x, y);
            s.print_continue(texto);
            if (p.rotulos.restaura_pluma) s.set_fore_color(antes);
        }
        if (p.rotulos.negro_despues) s.set_fore_color(Color(colores.color_negro));
        if (p.rotulos.restaura_pluma) {
            // Done once after the loop, because the font is set anew for each of the twelve cusps.
            s.set_font_name(guardada.name);
            s.set_font_size(guardada.size);
        }
    }

    // One chart's house lines from `desde` to `hasta`, numbers just inside `hasta`.
    void casas_de(const double* cusp, double desde, double hasta) const {
        const auto& a = settings::ajustes_colores();
        const auto& fuentes = settings::ajustes_fuentes();
        const Color fuego = Color(a.color_fuego), negro = Color(a.color_negro);
        for (int h = 1; h <= 12; ++h) {
            const double ang = angulo(cusp[h]);
            // The axes are drawn in the fire colour and the other cusps in black; the row's cusp
            // colours apply to the casas step, not here.
            radial(ang, desde, hasta, h == 1 || h == 4 || h == 7 || h == 10 ? fuego : negro);
            s.set_font_name(fuentes.fuente_texto);
            s.set_font_size(p.numeros_banda.tam);
            s.set_font_bold(false);
            const double F = s.font_size();
            // Distances are in font sizes scaled with the wheel. With font size 7, a scale of 0.5
            // and the combined row's 3, 1 and 2, the number's point lies 10.5 inside `hasta` and
            // the text starts 3.5 to its left and 7 above.
            const double rn = hasta - p.numeros_banda.hacia_dentro * g.escala_x * F;
            const double k = p.numeros_banda.desplaza * g.escala_x * F;
            // A vertical offset of 0 means the same offset as across.
            const double ky = p.numeros_banda.desplaza_y > 0 ? p.numeros_banda.desplaza_y * g.escala_x * F : k;
            // Four degrees to one side of the cusp, so the number stands beside its line and not
            // on it.
            const PuntoRueda q = punto_en(g, ang - 4, rn);
            s.move_to(q.x - k, q.y - ky);
            s.set_fore_color(negro);
            s.print_continue(std::to_string(h));
        }
    }

    // One person's band of sign glyphs between ra and rb, from its sign
    // borders: a border line at each, the glyph half-way to the next one.
    void banda_signos(const double* borde, bool estirados, double ra, double rb, double alto, double ancho) const {
        const auto c = negro(p.en_negro.signos);
        for (int k = 1; k <= 12; ++k) {
            radial(angulo(borde[k]), rb, ra, c);
            // The border after the twelfth is the first again. Across zero the difference turns
            // negative: from 340 to 10 it is -330, and adding 360 gives 30.
            double w = (k < 12 ? borde[k + 1] : borde[1]) - borde[k];
            if (w < 0) w += 360;
            w /= 2;
            // The middle of the sign as a counter-clockwise angle. For direction 1 it is minus
            // angulo plus a whole turn: border 30, half-width 15 and no rotation give 225, where
            // angulo(45) is 135.
            const double m = 180 + (borde[k] + g.giro_carta + w);
            const double h = std::clamp(w, p.signos.anchura_min, p.signos.anchura_max);
            // A stretched sign is sized by half its span, within the row's limits. In the clicks
            // row a 30-degree sign gives 5 * 15 / 30 = 2.5, the same as its fixed factor, so
            // regular signs look alike either way.
            double tam_x = estirados ? g.escala_x * p.signos.anchura_factor * h / 30 : ancho * g.escala_x;
            const double rg = ra + p.signos.rho_banda * (p.signos.banda_desde_centro_y ? g.centro_y : g.centro_x);
            double x = g.centro_x + std::floor(rg * std::cos(m / gpr()));
            double y = g.centro_y - std::floor(rg * std::sin(m / gpr()));
            double giro = 90 - m;
            if (p.signos.ancho_pluma > 0) s.set_draw_width(p.signos.ancho_pluma);
            dibuja_glifo(s, d, x, y, giro, k, tam_x, alto * g.escala_y);
            s.set_draw_width(1);
        }
    }

    // Degree ticks on the two band circles, the outer ones a unit longer.
    void graduacion_bandas() const {
        // These ticks do not consult the drawing options; listing the step is enough to have them.
        const auto c = negro(p.en_negro.graduacion);
        const double u = g.unidad, r8 = g.radio_banda_1, r9 = g.radio_banda_2;
        for (int k = 1; k <= 360; ++k) {
            const double a = angulo_grado(k);
            if (k % 10 == 0) {
                radial(a, r8 - 2 * u, r8 + 4 * u, c);
                radial(a, r9 - 2 * u, r9 + 5 * u, c);
            } else if (k % 5 == 0) {
                radial(a, r8 - 1 * u, r8 + 3 * u, c);
                radial(a, r9 - 1 * u, r9 + 4 * u, c);
            } else {
                radial(a, r8, r8 + 2 * u, c);
                radial(a, r9, r9 + 3 * u, c);
            }
        }
    }

    void aspectos_propios(const double* lon) const {
        // Does nothing unless the caller asks for the persons' own aspects and the positions
        // exist, so a row can list the step for both persons.
        if (!datos.aspectos_propios || !lon) return;
        if (!en_papel(d)) rotula_good_will();
        // Drawn the way this wheel runs, whatever chart kind another window left.
        traza_aspectos(s, d, g, lon, datos.lat_vel, datos.tipo_carta, datos.varias_ruedas || p.aspectos_varias_ruedas,
                       p.direccion, false, true);
    }

    void planetas(const MiembroAnillo& m, const double* lon, double r1, double r2, double r3) const {
        if (!lon) return;
        for (int i = 1; i <= datos.n_puntos; ++i) {
            // Points are numbered from 1. A missing switch table shows them all; with one, a point
            // needs exactly 1 in its first column.
            if (datos.interruptores && datos.interruptores[i][0] != 1) continue;
            const bool realce = p.familia.anillo && es_familia(i);
            // On a window the highlighted points get a thicker pen and the others 1. The width is
            // set again for every point, so one does not inherit the width of the point before it.
            if (p.familia.anillo && !en_papel(d)) s.set_draw_width(realce ? std::max(p.familia.ancho_pluma, 1) : 1);
            coloca_punto(realce ? *p.familia.anillo : m, s, d, g, lon, lugares, r1, r2, r3, i, p.direccion);
        }
        if (p.familia.anillo) s.set_draw_width(1);
    }

    void paso(Paso k) const {
        // True when a second ring of points shares the space inside the signs circle; the first
        // ring must then stop at the middle circle.
        const bool dos = p.miembros.planetas_2 && g.radio_medio > 0;
        switch (k) {
        case Paso::circulos: circulos(); break;
        case Paso::signos: signos(); break;
        case Paso::graduacion: graduacion(); break;
        case Paso::casas: casas(); break;
        // Both sets of house lines use the first chart's rotation, so the second chart's cusps
        // appear where they fall on the first one.
        case Paso::casas_dos_cartas:
            casas_de(datos.cuspides, g.radio_aspectos, g.radio_medio);
            casas_de(datos.cuspides_2, g.radio_medio, g.radio_signos);
            break;
        case Paso::zonas:
            if (datos.zonas) zonas_casas(s, d, g, datos.cuspides, datos.varias_ruedas, p.direccion, datos.zonas_de);
            break;
        case Paso::aspectos:
            traza_aspectos(s, d, g, datos.posiciones, datos.lat_vel, datos.tipo_carta,
                           datos.varias_ruedas || p.aspectos_varias_ruedas, 0, p.familia.aspectos, datos.latitudes);
            break;
        case Paso::aspectos_cruzados:
            traza_aspectos_comparada(s, d, g, datos.posiciones, datos.posiciones_2, datos.lat_vel, datos.lat_vel_2,
                                     datos.tipo_carta, datos.orbe);
            break;
        case Paso::planetas:
            planetas(*p.miembros.planetas, datos.posiciones, g.radio_aspectos, dos ? g.radio_medio : g.radio_signos,
                     g.radio_planetas);
            break;
        // Rows that list this step, or planetas_banda_exterior, need a planetas_2 routine, since
        // the pointer is used without a test.
        case Paso::planetas_exteriores:
            planetas(*p.miembros.planetas_2, datos.posiciones_2, g.radio_medio, g.radio_signos, g.radio_planetas_2);
            break;
        case Paso::anios:
            if (datos.anios && p.miembros.anios) numeros_casas(s, g, *p.miembros.anios, datos.cuspides, p.direccion, datos.fecha_anios);
            break;
        case Paso::signos_banda:
            if (datos.inicio_signos)
                banda_signos(datos.inicio_signos, datos.signos_estirados, g.radio_banda_1, g.radio_banda_2, p.signos.factor_y,
                             p.signos.factor_x);
            break;
        case Paso::signos_banda_exterior:
            // Outer size factors of 0 mean the same size as the inner band.
            if (datos.inicio_signos_2)
                banda_signos(datos.inicio_signos_2, datos.signos_estirados_2, g.radio_banda_2, g.radio_carta,
                             p.signos.factor_y_exterior > 0 ? p.signos.factor_y_exterior : p.signos.factor_y,
                             p.signos.factor_x_exterior > 0 ? p.signos.factor_x_exterior : p.signos.factor_x);
            break;
        case Paso::graduacion_bandas: graduacion_bandas(); break;
        case Paso::casas_banda: casas_de(datos.cuspides, g.radio_aspectos, g.radio_banda_1); break;
        case Paso::planetas_banda_exterior:
            planetas(*p.miembros.planetas_2, datos.posiciones_2, g.radio_signos, g.radio_banda_1, g.radio_planetas_2);
            break;
        case Paso::aspectos_propios: aspectos_propios(datos.posiciones); break;
        case Paso::aspectos_propios_exteriores: aspectos_propios(datos.posiciones_2); break;
        case Paso::contactos:
            if (datos.contactos) datos.contactos(s, d, g);
            break;
        case Paso::giro_exterior:
            // Every later step in the list sees this rotation; nothing turns it back during the
            // drawing. Without second cusps the first rotation stays.
            if (datos.cuspides_2) g.giro_carta = -datos.cuspides_2[1];
            break;
        case Paso::circulo_exterior:
            s.circle(g.centro_x, g.centro_y, g.radio_carta, Color(settings::ajustes_colores().color_negro));
            break;
        case Paso::circulo_aspectos:
            s.circle(g.centro_x, g.centro_y, g.radio_aspectos, Color(settings::ajustes_colores().color_negro));
            break;
        case Paso::disco_centro:
            // The disc is made of circles half a unit apart drawn with a thick pen, which leaves
            // no gaps. It stops 3 units short of the centre circle so that its line stays visible:
            // a radius of 20 gives 35 circles, from 0 to 17.
            s.set_draw_width(4);
            for (double r = 0; r <= g.radio_centro - 3; r += 0.5)
                s.circle(g.centro_x, g.centro_y, r, platform::rgb(255, 255, 255));
            s.set_draw_width(1);
            break;
        case Paso::sin_cursiva: s.set_font_italic(false); break;
        case Paso::pluma_solida: s.set_draw_style(platform::DrawStyle::Solid); break;
        }
    }
};

} // namespace

void dibuja_rueda(Surface& s, Destino d, const GeometriaCarta& g, const ParametrosRueda& p,
                  const DatosRueda& datos) {
    // The steps put the pen back to width 1 and solid when they change it; starting from the same
    // state makes the result independent of what was drawn before.
    s.set_draw_width(1);
    s.set_draw_style(platform::DrawStyle::Solid);
    // Used when the caller gives no store of glyph places, and gone when the drawing ends. A store
    // passed in datos.lugares is bound by reference, so what the steps write there remains with
    // the caller.
    LugaresGlifos propios;
    const Composicion c{s, d, g, p, datos, datos.lugares ? *datos.lugares : propios};
    for (Paso k : p.pasos) {
        if (!p.sigue_tras_fallo) {
            c.paso(k);
            continue;
        }
        // The try stands inside the loop, so a failure costs the rest of one step. Later steps run
        // with whatever pen, font or rotation the failed one had left.
        try {
            c.paso(k);
        } catch (const std::exception&) {
            // Silent on purpose: a window redraws on every paint, so a message
            // would come back with each one; it shows what it could draw.
        }
    }
}

// Fills DatosRueda with pointers into `e`, the switch table and the profile settings, without
// copying the values. They have to outlive the drawing, and changes made before it are seen. House
// zones, year numbers, sign borders, own aspects and contacts are not set here and remain for the
// caller.
DatosRueda datos_carta(EstadoCarta& e, int n_puntos, const double (*interruptores)[4]) {
    DatosRueda d;
    d.posiciones = e.pos_planetas;
    d.cuspides = e.cuspides;
    d.posiciones_2 = e.planetas_2;
    d.cuspides_2 = e.cuspides_2;
    d.lugares = &e.lugares_glifos;
    d.n_puntos = n_puntos;
    d.interruptores = interruptores;
    d.opciones = settings::ajustes_perfil().opciones_dibujo;
    d.varias_ruedas = e.presentacion_multiple;
    d.tipo_carta = e.tipo.tipo;
    d.lat_vel = e.carta_lat_vel;
    d.zonas_de = &e;
    // An empty date leaves the pointer at its default, so numeros_casas is not handed an empty
    // text.
    if (!e.fecha_anios.empty()) d.fecha_anios = &e.fecha_anios;
    return d;
}

// The width free from x to the wheel's label ring at the height `fondo`. With the centre at (500,
// 500), a radius of 260 and u = 1 the ring is 300; at x = 20 and fondo = 320 the result is 500 -
// 240 - 20 = 240. It is 0 when fondo lies above the ring or x already reaches it, and the callers
// take 0 as no limit from the wheel.
double ancho_junto_rueda(const GeometriaCarta& g, double x, double fondo, double u) {
    // The wheel's labels reach some 40 units past its outer circle (the
    // axis ends and their names).
    const double r = g.radio_carta + 40 * u, dy = g.centro_y - fondo;
    return dy < r ? std::max(g.centro_x - std::sqrt(r * r - dy * dy) - x, 0.0) : 0.0;
}

namespace {
// A header's first line, the chart's name; a caption of one line is the name.
std::string nombre_de_cabeza(const std::string& cabeza) {
    return cabeza.find('\r') == std::string::npos ? cabeza : nombre_encabezado(cabeza);
}
// The lines a name takes at a width (0: one, unbroken).
int lineas_de(Surface& s, const std::string& nombre, double ancho, int lineas) {
    return ancho > 0 ? int(lineas_en_ancho(s, nombre, ancho, lineas).size()) : 1;
}
} // namespace

// The width a header's name may take from the current line on without touching the wheel or
// passing `limite`; 0 means no limit, both in `limite` and in the result. Reads the surface's
// current y and font, so both must be set first.
double ancho_cabeza(Surface& s, const std::string& cabeza, double x, double limite, const GeometriaCarta* g,
                    double u, int lineas) {
    if (!g) return limite;
    const std::string nombre = nombre_de_cabeza(cabeza);
    const double y = s.current_y(), h = s.text_height();
    constexpr double cualquiera = std::numeric_limits<double>::infinity();
    // Infinity stands for no limit inside this function, so that the minimum and the comparisons
    // below need no special case.
    const double tope = limite > 0 ? limite : cualquiera;
    // Beside n lines of the name: the wheel comes nearest at the line
    // nearest its centre.
    const auto ancho_en = [&](int n) {
        const double a = ancho_junto_rueda(*g, x, std::clamp(g->centro_y, y + h, y + n * h), u);
        return a > 0 ? std::min(a, tope) : tope;
    };
    // Starts from the width beside one line, then recounts the lines at that width. The width can
    // only shrink, and the search ends when it no longer does or after eight rounds.
    double ancho = ancho_en(1);
    // Narrower, the name may take more lines, which come nearer the wheel.
    for (int k = 0; k < 8; ++k) {
        const double otro = ancho_en(lineas_de(s, nombre, ancho == cualquiera ? 0 : ancho, lineas));
        if (otro >= ancho) break;
        ancho = otro;
    }
    return ancho == cualquiera ? 0 : ancho;
}

LugarCabeza cabeza_sobre(Surface& s, const std::string& cabeza, double y, double ancho, int lineas, double fondo) {
    const double h = s.text_height();
    // A quarter line clear of the drawing.
    const double alto = fondo - 0.25 * h - s.scale_top();
    // The 3 are the header's lines after the name.
    const int n = lineas_de(s, nombre_de_cabeza(cabeza), ancho, lineas) + 3;
    if (n * h <= alto) return {std::min(y, s.scale_top() + alto - n * h), lineas};
    // The name keeps at least one line even where the space is too small for the whole header.
    const int caben = std::max(1, int(std::floor(alto / h)) - 3);
    return {s.scale_top(), lineas > 0 ? std::min(lineas, caben) : caben};
}

// Prints the title, the optional notes and up to two headers, and returns the y where the heading
// ends, so the caller can place what follows below it. Positions in `t` are multiplied by u;
// fondo_cabeza and the fin_cabeza fractions are not.
double titulo_pagina(Surface& s, const TituloPagina& t, double u, const std::string& tipo,
                   const std::string& lugar, const std::string& encabezado) {
    const auto& a = settings::ajustes_fuentes();
    // The Good Will line appears when the page wants it and the orb factor equals 1.1 exactly.
    const bool good_will = t.good_will && settings::ajustes_orbes().factor_orbe == 1.1;
    const std::string titulo = t.texto ? std::string(t.texto) : nombre_de_carta(tipo);
    // A negative header position means the same x as the title.
    double x_cabeza = (t.x_cabeza < 0 ? t.x : t.x_cabeza) * u;
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    // The title's size has to be set before the measuring below, since the wrapping and the
    // header's place after the title depend on it.
    s.set_font_size(15);
    double y_cabeza = t.y_cabeza * u, y_reubicada = 32 * u;
    const auto junto_rueda = [&](double x, double fondo) {
        return t.rueda ? ancho_junto_rueda(*t.rueda, x, fondo, u) : 0.0;
    };
    // A title of two lines ends where that ring meets its lower edge.
    const double ancho_rueda = junto_rueda(t.x * u, t.y_titulo * u + 2 * s.text_height());
    s.move_to(t.x * u, t.y_titulo * u);
    if (ancho_rueda > 0 && s.text_width(titulo) > ancho_rueda) {
        // Broken onto a second line, the header and the place below it.
        imprime_en_ancho(s, titulo, t.x * u, ancho_rueda);
        // The lower places are taken by maximum, so a broken title can push the header and the
        // relocation note down but not pull them up.
        y_cabeza = std::max(y_cabeza, s.current_y() + 0.3 * s.text_height());
        y_reubicada = std::max(y_reubicada, s.current_y());
    } else if (t.titulo_en_ancho) {
        imprime_en_ancho(s, titulo, t.x * u, (t.x_cabeza - t.x) * u - s.text_width(" "));
    } else {
        s.print(titulo);
    }
    // Measured while the title's font is still set. The header keeps a gap as wide as the title's
    // left margin: a title 200 wide at 20 puts it at 240 or further right.
    if (t.cabeza_tras_titulo) x_cabeza = std::max(x_cabeza, t.x * u + s.text_width(titulo) + t.x * u);
    if (t.reubicada && tipo == "LOCAL") {
        s.set_font_size(9);
        s.move_to(t.x * u, y_reubicada);
        s.print("Relocated on " + lugar);
    }
    if (t.good_will_bajo_titulo) {
        s.set_font_size(9);
        if (good_will) {
            s.set_current_x(t.x * u);
            s.print("Good Will Aspects");
            // A header below the title starts below this line too.
            if (x_cabeza < t.x * u + s.text_width("Good Will Aspects"))
                y_cabeza = std::max(y_cabeza, s.current_y() + 0.3 * s.text_height());
        }
    }
    double x_ultima = x_cabeza, fondo = s.current_y();
    if (t.cabeza) {
        // The header's font, set before the margin, the widths and the line heights are measured
        // with it.
        s.set_font_size(10);
        s.set_current_y(y_cabeza);
        const std::string& cabeza = t.encabezado ? *t.encabezado : encabezado;
        // Each header names its chart whole, its first line broken at blanks
        // where it would reach the wheel's labels or a second header beside it.
        const double margen = s.text_width("  ");
        double limite = 0;
        // Within the page, or short of the signature beside it.
        const double fin = (t.fin_cabeza > 0 ? t.fin_cabeza : 1) * s.scale_width() - x_cabeza - margen;
        // With a second header the limit depends on where that one stands, so it is worked out
        // below.
        if (fin > 0 && !t.encabezado_2) limite = fin;
        double limite_2 = 0;
        if (t.encabezado_2) {
            const double x_2 = t.x_cabeza_2 * u;
            const double fin_2 = (t.fin_cabeza_2 > 0 ? t.fin_cabeza_2 : 1) * s.scale_width() - x_2 - margen;
            // No y of its own means that the second header stands beside the first, and the first
            // must end before it: positions 100 and 300 with a margin of 5 leave 195. With its own
            // y the two do not share lines and the second is limited by the page alone.
            if (!(t.y_cabeza_2 > 0)) {
                const double hueco = x_2 - x_cabeza - margen;
                if (hueco > 0) limite = limite > 0 ? std::min(limite, hueco) : hueco;
                // The second as wide as the first has, within the page.
                limite_2 = std::min(hueco > 0 ? hueco : s.scale_width(), fin_2);
            } else {
                limite_2 = fin_2;
            }
            limite_2 = std::max(limite_2, 0.0);
        }
        // Relies on the current y being the header's top, as set above, because the free width
        // beside the wheel depends on the height.
        double ancho = ancho_cabeza(s, cabeza, x_cabeza, limite, t.rueda, u, t.lineas_nombre);
        int lineas = t.lineas_nombre;
        if (t.fondo_cabeza > 0) {
            const LugarCabeza l = cabeza_sobre(s, cabeza, y_cabeza, ancho, lineas, t.fondo_cabeza);
            s.set_current_y(l.y);
            lineas = l.lineas;
        }
        imprime_encabezado(s, cabeza, x_cabeza, ancho, lineas);
        fondo = s.current_y();
        if (t.encabezado_2) {
            x_ultima = t.x_cabeza_2 * u;
            // Printing the first header moved the current line down, so the second one's height is
            // set explicitly.
            s.set_current_y((t.y_cabeza_2 > 0 ? t.y_cabeza_2 : t.y_cabeza) * u);
            imprime_encabezado(s, *t.encabezado_2, x_ultima,
                               ancho_cabeza(s, *t.encabezado_2, x_ultima, limite_2, t.rueda, u, 0));
            // The heading ends where the longer of the two headers does.
            fondo = std::max(fondo, s.current_y());
        }
    }
    s.set_font_size(9);
    if (good_will && !t.good_will_bajo_titulo) {
        // On its own line, below a header that reaches it.
        if (t.y_good_will > 0)
            s.move_to(t.x * u, t.cabeza && x_cabeza < t.x * u + s.text_width("Good Will Aspects")
                                   ? std::max(t.y_good_will * u, fondo)
                                   : t.y_good_will * u);
        else s.set_current_x(x_ultima);
        s.print("Good Will Aspects");
        // What follows the heading starts below this line as well.
        fondo = std::max(fondo, s.current_y());
    }
    return fondo;
}

// The result keeps a pointer to `encabezado`, not a copy, so the string must live until the page's
// title has been printed. The title has from 20 to 300 units, less one blank, before it breaks
// onto another line.
TituloPagina titulo_cabeza_derecha(const char* texto, const std::string& encabezado, int lineas_nombre) {
    // A long chart kind breaks the title onto more lines short of the
    // header; the header's lines end short of the signature.
    return {.x = 20,
            .texto = texto,
            .reubicada = false,
            .y_cabeza = 18,
            .good_will = false,
            .x_cabeza = 300,
            .encabezado = &encabezado,
            .titulo_en_ancho = true,
            .fin_cabeza = firma_x_informe,
            .lineas_nombre = lineas_nombre};
}

} // namespace vt::drawing

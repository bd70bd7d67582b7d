/*
 * Builds the wheel rows for window and paper and draws the age-point chart with them. The wheel
 * must come first: rueda_pe leaves the house sizes in the chart state, edades_pe reads them for
 * the age ring, then has the points drawn and stores their longitudes back in the same state. The
 * page header is independent of that state and takes its texts from the caller. Window and paper
 * share the same code and differ by row, geometry and a few colours.
 */
#include "agepoint/rueda_pe.hpp"

#include "drawing/anillo_anios.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>

namespace vt::agepoint {

namespace {

using drawing::Circulo;
using drawing::Paso;

// The base of all six rows: a value changed here reaches the paper, house and nodal rows wherever
// they do not set their own.
drawing::ParametrosRueda ventana() {
    drawing::ParametrosRueda p;
    // Wider than the design screen, the wheel keeps to the widest area of
    // its proportions: the age ring's numbers stay inside the window.
    p.marco = {.centro_x_entre = 1.6, .centro_y_entre = 2.03, .radio_por = 0.53, .escalas_simples = true,
               .proporcion = 640.0 / 480.0};
    p.marco.proporcion_maxima = true;
    p.pasos = {Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas, Paso::planetas,
               Paso::aspectos};
    p.circulos.orden = {Circulo::centro, Circulo::signos, Circulo::carta, Circulo::aspectos};
    p.sigue_tras_fallo = true;
    p.cuspides.marca = 20;
    p.rotulos.escritos = false;
    return p;
}

drawing::ParametrosRueda papel() {
    drawing::ParametrosRueda p = ventana();
    // Assigns a whole new frame, so the fields not named here, the proportion limits of the window
    // among them, return to their defaults instead of being inherited.
    p.marco = {.centro_x_entre = 1.8, .centro_y_entre = 2.08, .radio_por = 0.52, .unidad = 25};
    p.sigue_tras_fallo = false;
    // The page's fore colour is black: every circle in black.
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
    p.signos.ancho_pluma = 3;
    p.graduacion.marca_signos_10 = -2;
    // The house and nodal paper rows start from this one and so use the same planet ring.
    p.miembros.planetas = &drawing::anillo_papel;
    return p;
}

// Drops one leading blank when str_single gives one, so that the parts of a date join without
// gaps.
std::string entero_rueda(double n) {
    std::string t = text::str_single(n);
    return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

// Starts from the radix row of the same destination, so frame and steps stay those of the radix
// wheel and only the sign ring and axis marks change.
drawing::ParametrosRueda casas(bool en_papel) {
    drawing::ParametrosRueda p = en_papel ? papel() : ventana();
    p.signos.por_anchura = true;
    p.signos.factor_y = 3.5;
    p.signos.ancho_pluma = en_papel ? 3 : 1;
    if (!en_papel) p.cuspides.largo_eje = 15;
    p.cuspides.terminal_ic = {1, 1.5};
    return p;
}

drawing::ParametrosRueda nodal(bool en_papel) {
    drawing::ParametrosRueda p = en_papel ? papel() : ventana();
    p.direccion = -1;
    p.signos.ancho_pluma = en_papel ? 5 : 2;
    // The window keeps the 20 of the base row.
    if (en_papel) p.cuspides.marca = 25;
    return p;
}

} // namespace

// These rows are filled during static initialisation, so a static object in another source file
// must not read them in its own initialiser.
const drawing::ParametrosRueda rueda_pe_ventana = ventana();
const drawing::ParametrosRueda rueda_pe_papel = papel();
const drawing::ParametrosRueda rueda_pe_casas_ventana = casas(false);
const drawing::ParametrosRueda rueda_pe_casas_papel = casas(true);
const drawing::ParametrosRueda rueda_pe_nodal_ventana = nodal(false);
const drawing::ParametrosRueda rueda_pe_nodal_papel = nodal(true);

void rueda_pe(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
              const drawing::ParametrosRueda& fila_dada, bool aspectos_radix, const double* inicio_signos) {
    // Works on a copy because the steps are shortened for this drawing alone and the shared rows
    // must keep their full list. The erase runs from aspectos to the end: a step placed after it
    // in a row would go too, and a row without it loses nothing.
    drawing::ParametrosRueda fila = fila_dada;
    // Without the radix aspects the wheel ends where they would be drawn.
    if (!aspectos_radix)
        fila.pasos.erase(std::find(fila.pasos.begin(), fila.pasos.end(), Paso::aspectos), fila.pasos.end());
    drawing::DatosRueda datos =
        drawing::datos_carta(c, drawing::aspectos().num_puntos, settings::ajustes_orbes().tabla_cuerpos);
    datos.zonas = true;
    datos.inicio_signos = inicio_signos;
    drawing::dibuja_rueda(s, d, g, fila, datos);
}

void rueda_pe(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
              bool aspectos_radix) {
    rueda_pe(s, d, g, c, drawing::en_papel(d) ? rueda_pe_papel : rueda_pe_ventana, aspectos_radix);
}

std::string texto_fecha(const Fecha& f, char sep) {
    return entero_rueda(f.dia) + sep + entero_rueda(f.mes) + sep + entero_rueda(f.anio);
}

EdadesPe edades_pe(platform::Surface& s, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
                   const OpcionesPe& o, const Fecha& interes, const LineasPe& lineas) {
    const auto& a = settings::ajustes_colores();
    const bool papel = g.unidad > 1;
    EdadesPe r;
    r.nacimiento = fecha_de_registro(c.fecha_carta);
    r.edad_interes = edad_en_dias(r.nacimiento, interes);

    DatosEdades anillo;
    anillo.cuspides = c.cuspides;
    anillo.tamanio = c.tamanio_casa;
    anillo.anio_nac = r.nacimiento.anio;
    anillo.edad_dias = r.edad_interes;
    // On the window the ticks follow whatever fore colour the surface has at this moment, so the
    // caller must set it before the call.
    anillo.marca = papel ? platform::Color(a.color_negro) : s.fore_color();
    anillo.edad = platform::Color(a.color_fuego);
    anillo.cuspide = platform::Color(a.color_agua);
    if (papel) s.set_draw_style(platform::DrawStyle::Solid);
    graf_edades(s, g, edades_progresion, anillo);

    DibujoPe d;
    d.puntos = c.pos_planetas;
    d.n_puntos = drawing::aspectos().num_puntos;
    d.cuspides = c.cuspides;
    d.nodo = o.solo_nodal ? c.cuspides[1] : c.pos_planetas[11];
    d.espacio_casas = o.espacio_casas;
    d.solo_nodal = o.solo_nodal;
    d.edad_dias = r.edad_interes;
    d.orbe_dias = o.orbe_dias;
    d.nodal = o.nodal;
    d.temperamental = o.temperamental;
    d.eje = o.eje;
    d.aspectos = o.aspectos;
    d.tablas = tablas_ajustes();
    d.carpeta = platform::folders().temp_folder;
    // The caller's row wins over the destination's. House and nodal charts have to pass theirs, or
    // they get the radix offsets.
    const ParametrosMarcasPe& marcas = o.marcas ? *o.marcas : papel ? marcas_papel : marcas_ventana;
    r.puntos = dibuja_pe(s, g, marcas, d, lineas);
    // Slot 13 holds the point that bears the natal mark, here the nodal one. Slots 14 and 15 are
    // written only for points that were asked for; otherwise they keep their earlier values, so a
    // reader must check the options first.
    if (o.solo_nodal) {
        c.planetas_2[13] = r.puntos.nodal.punto;
        return r;
    }
    c.planetas_2[13] = r.puntos.natal.punto;
    if (o.nodal) c.planetas_2[14] = r.puntos.nodal.punto;
    if (o.temperamental) c.planetas_2[15] = r.puntos.temperamental.punto;
    return r;
}

void encabezado_pe(platform::Surface& s, double u, const std::string& tipo, const std::string& encabezado,
                   const std::string& lugar, double orbe, const Fecha& interes, const std::string* evento) {
    // The match is exact, so any other type, "local" included, gives the plain title and no place.
    const bool local = tipo == "LOCAL";
    TextosEncabezadoPe t;
    t.titulo = local ? "RADIX Chart with AGE POINT PROGRESSION " : "RADIX Chart with AGE POINT PROGRESSION";
    encabezado_pe(s, u, t, encabezado, local ? &lugar : nullptr, orbe, interes, evento);
}

void encabezado_pe(platform::Surface& s, double u, const TextosEncabezadoPe& t, const std::string& encabezado,
                   const std::string* lugar, double orbe, const Fecha& interes, const std::string* evento) {
    // The title is borrowed from t, which must stay alive until titulo_pagina returns.
    const drawing::TituloPagina cabeza{.x = 10, .texto = t.titulo.c_str(), .reubicada = lugar != nullptr};
    drawing::titulo_pagina(s, cabeza, u, lugar ? "LOCAL" : "", lugar ? *lugar : std::string(),
                          encabezado);
    // Only x is set, so the orb line follows wherever the title block ended. The date below has
    // its own fixed height and does not move with the length of that block; the event line again
    // follows the date.
    s.set_current_x(10 * u);
    s.print(t.orbe + text::str_single(orbe));
    s.move_to(10 * u, t.y_fecha * u);
    s.print(t.fecha + texto_fecha(interes, '-'));
    if (evento) {
        s.set_current_x(10 * u);
        s.print("Event " + *evento);
    }
}

} // namespace vt::agepoint

/*
 * Derives the house and nodal wheel rows from the radix rows, for window and paper, and fills the
 * data that the wheel and the panels draw. Each row is a static copy built on the first call of
 * its function, so the returned references stay valid afterwards and the radix rows are not
 * altered.
 */
#include "charts/casas_rueda.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::charts {
namespace {

drawing::ParametrosRueda nodal(drawing::ParametrosRueda p, bool papel) {
    p.direccion = -1;
    if (papel) p.signos.ancho_pluma = 5;
    return p;
}

drawing::ParametrosRueda casas(drawing::ParametrosRueda p, bool papel) {
    // Both changes apply to the sign ring alone; the direction stays that of the radix row.
    p.signos.por_anchura = true;
    p.signos.factor_y = papel ? 3.2 : 3.5;
    p.signos.ancho_pluma = papel ? 3 : 1;
    return p;
}

} // namespace

const drawing::ParametrosRueda& rueda_ventana(bool es_nodal) {
    static const drawing::ParametrosRueda casa = casas(drawing::rueda_radix_ventana, false);
    static const drawing::ParametrosRueda nodo = nodal(drawing::rueda_radix_ventana, false);
    return es_nodal ? nodo : casa;
}

const drawing::ParametrosRueda& rueda_papel(bool es_nodal, bool vertical) {
    static const drawing::ParametrosRueda casas_v = casas(drawing::rueda_radix_vertical, true);
    static const drawing::ParametrosRueda casas_h = casas(drawing::rueda_radix_apaisada, true);
    static const drawing::ParametrosRueda nodo_v = nodal(drawing::rueda_radix_vertical, true);
    static const drawing::ParametrosRueda nodo_h = nodal(drawing::rueda_radix_apaisada, true);
    if (es_nodal) return vertical ? nodo_v : nodo_h;
    return vertical ? casas_v : casas_h;
}

drawing::DatosRueda datos_rueda(drawing::EstadoCarta& c, bool es_nodal, const EspacioCasas& e) {
    drawing::DatosRueda d = drawing::datos_carta(c, drawing::aspectos().num_puntos, settings::ajustes_orbes().tabla_cuerpos);
    // The nodal chart keeps the sign beginnings that datos_carta set, so the espacio argument has
    // no effect on it.
    if (!es_nodal) d.inicio_signos = e.signos_en_casas;
    d.zonas = true;
    d.anios = c.muestra_anios;
    return d;
}

DatosPanelCasas datos_panel(const drawing::EstadoCarta& c, const EspacioCasas& e) {
    DatosPanelCasas d;
    // The arrays are handed over as pointers, not copied: chart and espacio must both outlive the
    // returned panel data. Only the heading is a string of its own.
    d.pos_planetas = c.pos_planetas;
    d.n_puntos = drawing::aspectos().num_puntos;
    d.signos_en_casas = e.signos_en_casas;
    d.punto_inversion = c.punto_inversion;
    d.punto_bajo = c.punto_bajo;
    d.cabecera = c.tipo.texto + c.texto_zodiaco;
    d.marcas_movimiento = c.marcas_movimiento;
    return d;
}

} // namespace vt::charts

/*
 * Rewrites a chart's wheel arrays so that the ordinary wheel drawing shows it in house space or in
 * the nodal frame. Source longitudes are read through the radix accessors, the shared transform is
 * applied, the results replace positions and cusps, and the zones are recalculated last because
 * they depend on the new cusps. A helper also prints the page's title block.
 */
#include "charts/casas_nodal.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/zonas_casas.hpp"
#include "platform/surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::charts {

namespace {

EspacioCasas proyecta(drawing::EstadoCarta& c, int n, const double* L, bool casas_del_registro) {
    const EspacioCasas e = espacio_casas(L);
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = e.cuspides[h];
    n = std::clamp(n, 0, 60);
    // The house number comes from the record only when the cusps do too; with other cusps the
    // stored house may not fit, so 0 is passed and the house is found from them.
    for (int i = 1; i <= n; ++i)
        c.pos_planetas[i] = e.posicion(c.cuerpo_radix(i), casas_del_registro ? int(c.carta_cuerpos[i][5]) : 0);
    drawing::calcula_zonas(c, c.cuspides);
    return e;
}

} // namespace

EspacioCasas carta_en_espacio_casas(drawing::EstadoCarta& c, int n) {
    double L[13];
    for (int h = 1; h <= 12; ++h) L[h] = c.cuspide_radix(h);
    return proyecta(c, n, L, true);
}

EspacioCasas carta_en_espacio_casas(drawing::EstadoCarta& c, int n, const double* cuspides_zodiaco) {
    return proyecta(c, n, cuspides_zodiaco, false);
}

void carta_en_marco_nodal(drawing::EstadoCarta& c, int n) {
    double lon[61] = {};
    n = std::clamp(n, 0, 60);
    // Point 11 is always loaded, even when fewer points are asked for, because the frame is built
    // on it: n = 5 still converts 11 points.
    for (int i = 1; i <= std::max(n, 11); ++i) lon[i] = c.cuerpo_radix(i);
    const MarcoNodal m = marco_nodal(lon, std::max(n, 11), c.cuspide_radix(1));
    for (int i = 1; i <= std::max(n, 11); ++i) c.pos_planetas[i] = m.pos_planetas[i];
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = m.cuspides[h];
    // The -1 makes the zones run backwards, in step with the nodal cusps.
    drawing::calcula_zonas(c, c.cuspides, -1);
}

double texto_pagina_carta(platform::Surface& s, const std::string& titulo, const drawing::GeometriaCarta& g,
                          const drawing::EstadoCarta& c) {
    // The title and wheel are passed by pointer, and both outlive the call.
    return drawing::titulo_pagina(s, {.x = 40, .texto = titulo.c_str(), .reubicada = false, .rueda = &g}, g.unidad,
                                  "", "", c.encabezado_carta);
}

} // namespace vt::charts

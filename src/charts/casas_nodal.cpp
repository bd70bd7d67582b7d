#include "charts/casas_nodal.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/zonas_casas.hpp"
#include "platform/surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::charts {

namespace {

EspacioCasas proyecta(int n, const double* L, bool casas_del_registro) {
    auto& c = drawing::carta();
    const EspacioCasas e = espacio_casas(L);
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = e.cuspides[h];
    n = std::clamp(n, 0, 60);
    for (int i = 1; i <= n; ++i)
        c.pos_planetas[i] = e.posicion(c.cuerpo_radix(i), casas_del_registro ? int(c.carta_cuerpos[i][5]) : 0);
    drawing::calcula_zonas(c.cuspides);
    return e;
}

} // namespace

EspacioCasas carta_en_espacio_casas(int n) {
    double L[13];
    for (int h = 1; h <= 12; ++h) L[h] = drawing::carta().cuspide_radix(h);
    return proyecta(n, L, true);
}

EspacioCasas carta_en_espacio_casas(int n, const double* cuspides_zodiaco) {
    return proyecta(n, cuspides_zodiaco, false);
}

void carta_en_marco_nodal(int n) {
    auto& c = drawing::carta();
    double lon[61] = {};
    n = std::clamp(n, 0, 60);
    for (int i = 1; i <= std::max(n, 11); ++i) lon[i] = c.cuerpo_radix(i);
    const MarcoNodal m = marco_nodal(lon, std::max(n, 11), c.cuspide_radix(1));
    for (int i = 1; i <= std::max(n, 11); ++i) c.pos_planetas[i] = m.pos_planetas[i];
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = m.cuspides[h];
    drawing::calcula_zonas(c.cuspides, -1);
}

void texto_pagina_carta(platform::Surface& s, const std::string& titulo, double u) {
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    s.set_font_italic(false);
    s.set_font_size(15);
    s.move_to(40 * u, 20 * u);
    s.print(titulo);
    s.set_font_size(10);
    s.set_current_y(40 * u);
    std::string l[4];
    drawing::separa_encabezado(drawing::carta().encabezado_carta, l[0], l[1], l[2], l[3]);
    for (const std::string& x : l) {
        s.set_current_x(40 * u);
        s.print(x);
    }
    s.set_font_size(9);
    if (settings::ajustes_orbes().factor_orbe == 1.1) {
        s.set_current_x(40 * u);
        s.print("Good Will Aspects");
    }
}

} // namespace vt::charts

/*
 * Prints two tables in house space: the active points with position and house, then the twelve
 * sign beginnings. A row starts with move_to and grows from left to right through print_continue
 * until a print closes it. Font and fore colour are surface state shared by both tables; glifo
 * switches to the symbol font and back, so the text after it relies on what glifo leaves set. The
 * houses found on the way also go to the caller's array.
 */
#include "agepoint/pagina_casas_pe.hpp"

#include "drawing/tablas_carta.hpp"
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::agepoint {

namespace {

// Four colours repeat around the twelve: 1, 5 and 9 take the first, 10 takes the second since 9 %
// 4 is 1. Numbers outside 1..12 fall back to black. Serves signs and houses alike.
platform::Color color_elemento(int n) {
    const auto& a = settings::ajustes_colores();
    const long c[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    return platform::Color(n >= 1 && n <= 12 ? c[(n - 1) % 4] : a.color_negro);
}

void glifo(platform::Surface& s, int signo) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name(a.fuente_simbolos);
    s.set_font_size(8);
    s.set_fore_color(color_elemento(signo));
    // The symbols have consecutive codes: 240 for sign 1, 251 for sign 12.
    s.print_continue(std::string(1, char(239 + signo)));
    s.set_font_name(a.fuente_texto);
    s.set_font_size(9);
    s.set_fore_color(0);
}

} // namespace

void datos_pagina_casas(platform::Surface& s, const charts::DatosPanelCasas& d, const double* cuspides,
                        engine::ReglaCasas regla, double ex, double ey, double u, int* casa_planetas) {
    const auto& a = settings::ajustes_orbes();
    const auto& fuentes = settings::ajustes_fuentes();
    const auto& colores = settings::ajustes_colores();
    const auto& perfil = settings::ajustes_perfil();
    const platform::Color negro(colores.color_negro);
    const double x0 = 10 * u;
    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(9);
    s.move_to(x0, 100 * u);
    s.print(d.cabecera);
    int fila = 0;
    for (int i = 1; i <= d.n_puntos && i <= 60; ++i) {
        // Skipped before fila grows, so the printed rows close up. The skipped point's entry in
        // casa_planetas stays as the caller left it.
        if (a.tabla_cuerpos[i][0] != 1) continue;
        ++fila;
        const double y = 100 * u + 8 * fila * ey;
        s.move_to(x0, y);
        if (perfil.texto_con_simbolos) {
            s.set_font_name(fuentes.fuente_simbolos);
            const double color = a.tabla_cuerpos[i][2];
            // An index outside the palette leaves the current colour in force.
            if (color >= 0 && color <= 60) s.set_fore_color(platform::Color(colores.paleta_colores[int(color)]));
            s.print_continue(std::string(1, char(191 + i)));
            s.set_font_name(fuentes.fuente_texto);
            s.set_fore_color(negro);
        } else {
            s.print_continue(a.codigos_cuerpos[i][1]);
        }
        const double lon = d.pos_planetas[i];
        const bool retrograda = d.marcas_movimiento && d.marcas_movimiento[i] == "r";
        s.move_to(x0 + 20 * ex, y);
        s.print_continue(drawing::texto_posicion(lon) + (retrograda ? "R" : " "));
        glifo(s, charts::casa_espacio(lon));
        // Counted from the cusps by the given rule, separately from the glyph's casa_espacio.
        const int h = engine::casa_de_posicion(lon, cuspides, regla);
        if (casa_planetas) casa_planetas[i] = h;
        s.set_current_x(x0 + 70 * u);
        s.set_fore_color(color_elemento(h));
        s.print(h <= 9 ? " " + std::to_string(h) : std::to_string(h));
        s.set_fore_color(negro);
    }
    s.move_to(x0, 210 * u);
    s.print("SIGN");
    for (int k = 1; k <= 12; ++k) {
        s.move_to(x0, 210 * u + 7.5 * k * ey);
        glifo(s, k);
        s.print_continue(" ");
        const double v = d.signos_en_casas[k];
        // Stays 12 when no limit is above v. For v = 95 the first limit above is 120, so m = 4 and
        // the position printed is 5; a v of exactly 30 opens house 2 at 0.
        int m = 12;
        for (int c = 1; c <= 12; ++c)
            if (v < 30.0 * c) {
                m = c;
                break;
            }
        s.print_continue(drawing::texto_posicion(v - 30.0 * (m - 1)));
        s.set_fore_color(color_elemento(m));
        s.print("  " + std::to_string(m));
        s.set_fore_color(0);
    }
}

} // namespace vt::agepoint

#include "clicks/pagina_clicks.hpp"

#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tablas_carta.hpp"
#include "engine/angulos.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace vt::clicks {

using platform::Color;
using platform::Surface;

namespace {

constexpr int kMaxPuntosPagina = 60;

Color color_sector(int n) {
    const auto& a = settings::ajustes_colores();
    const long colores[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    return Color(n >= 1 && n <= 12 ? colores[(n - 1) % 4] : a.color_negro);
}

// The point's label at the current position: its glyph in its colour, or
// its code; a blank after it, then the text font in black again.
void rotulo_punto(Surface& s, int i) {
    const auto& a = settings::ajustes_fuentes();
    const auto& a_colores = settings::ajustes_colores();
    const auto& orbes = settings::ajustes_orbes();
    const auto& perfil = settings::ajustes_perfil();
    if (perfil.texto_con_simbolos) {
        s.set_font_name(a.fuente_simbolos);
        const int c = int(orbes.tabla_cuerpos[i][2]);
        if (c >= 0 && c <= kMaxPuntosPagina) s.set_fore_color(Color(a_colores.paleta_colores[c]));
        s.print_continue(std::string(1, char(191 + i)) + " ");
    } else {
        s.set_font_name(a.fuente_texto);
        s.set_fore_color(Color(a_colores.color_negro));
        s.print_continue(orbes.codigos_cuerpos[i][1] + " ");
    }
    s.set_font_name(a.fuente_texto);
    s.set_fore_color(Color(a_colores.color_negro));
}

bool retro(const PersonaClicks& p, int i) { return p.marcas && p.marcas[i] == "r"; }

std::string recorta(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// The shown points from y0 + paso on, each with its position and its sector
// in the sector's colour; the page pads the sector as a number field, the
// window's box packs it tighter.
void lista(Surface& s, const PersonaClicks& p, int n, double x, double y0, double paso, bool papel = true) {
    const auto& a = settings::ajustes_orbes();
    const auto& a_colores = settings::ajustes_colores();
    int k = 0;
    for (int i = 1; i <= std::min(n, kMaxPuntosPagina); ++i) {
        if (a.tabla_cuerpos[i][0] != 1) continue;
        ++k;
        s.move_to(x, y0 + paso * k);
        rotulo_punto(s, i);
        int sector = 0;
        s.print_continue(posicion_sector(p.puntos[i], retro(p, i), sector) + (papel ? "  " : " "));
        s.set_fore_color(color_sector(sector));
        s.print(papel ? text::str_double_field(sector) : std::to_string(sector));
        s.set_fore_color(Color(a_colores.color_negro));
    }
}

// The page's title at 10u, then the first header from y_cabeza (print
// units) on, its name short of the wheel `rueda` (none: no wheel), and the
// good-will line under it, in black.
void titulo_y_cabecera(Surface& s, const char* titulo, const std::string& encabezado, double u, double y_cabeza,
                       const drawing::GeometriaCarta* rueda = nullptr) {
    s.set_fore_color(Color(settings::ajustes_colores().color_negro));
    drawing::titulo_pagina(s,
                           {.x = 10,
                            .texto = titulo,
                            .reubicada = false,
                            .y_cabeza = y_cabeza,
                            .encabezado = &encabezado,
                            .rueda = rueda},
                           u, "", "", encabezado);
}

// The person's list under what the page printed last, from y0 on where
// there is room.
void lista_bajo(Surface& s, const PersonaClicks& p, int n, double x, double y0, double paso) {
    lista(s, p, n, x, std::max(y0, s.current_y() - paso), paso);
}

} // namespace

std::string posicion_sector(double pos, bool r, int& sector) {
    double n = 0, g = 0, d = 0, m = 0, c = 0;
    engine::separa_grados(pos, n, g, d, m, c);
    sector = int(n) == 13 ? 1 : int(n);
    return drawing::texto_posicion(pos) + (r ? "R" : " ");
}

void posiciones_cli(Surface& caja, const PersonaClicks& p, int n, double ey, const char* titulo) {
    const auto& a = settings::ajustes_fuentes();
    const auto& a_colores = settings::ajustes_colores();
    caja.clear();
    caja.set_font_name(a.fuente_texto);
    caja.set_fore_color(Color(a_colores.color_negro));
    caja.print(titulo);
    lista(caja, p, n, 1, ey * 5, ey * 10, false);
}

void pr_texto(Surface& s, const PersonaClicks& i, const PersonaClicks& o, bool superpuesta, int n,
              const drawing::GeometriaCarta& g) {
    const double u = g.unidad, x = 10 * u, paso = 8 * g.escala_y;
    titulo_y_cabecera(s, superpuesta ? "Overlapping of Charts" : "Clicks Chart", i.rotulo, u, 35, &g);
    s.set_current_x(x);
    s.print(i.casas ? " Radix House" : " Nodal House");
    lista_bajo(s, i, n, x, 80 * u, paso);

    s.set_font_size(10);
    s.move_to(x, std::max(190 * u, s.current_y()));
    drawing::imprime_encabezado(s, o.rotulo, x, drawing::ancho_cabeza(s, o.rotulo, x, 0, &g, u, 0));
    s.set_font_size(9);
    s.set_current_x(x);
    s.print(o.casas ? " Radix House " : " Nodal House");
    lista_bajo(s, o, n, x, 230 * u, paso);
}

void pr_texto_cli(Surface& s, const std::string& titulo, const std::string& encabezado, const PersonaClicks& casas,
                  const PersonaClicks& nodal, int n, double u, double ey) {
    const double x = 10 * u;
    titulo_y_cabecera(s, titulo.c_str(), encabezado, u, 40);
    for (auto [p, y, rotulo] : {std::tuple{&casas, 90 * u, "Radix Data"}, std::tuple{&nodal, 210 * u, "Nodal Data"}}) {
        s.move_to(x, y);
        s.print(rotulo);
        // The first row one line below the heading.
        lista(s, *p, n, x, y + 8 * ey, 8 * ey);
    }
}

std::string titulo_clicks(bool superpuesta, const std::string& n1, const std::string& n2) {
    auto nombre = [](const std::string& n) { return text::to_upper(recorta(n)); };
    return std::string(superpuesta ? "Overlapping of Charts for " : "Clicks Chart for ") + nombre(n1) + " and " +
           nombre(n2);
}

} // namespace vt::clicks

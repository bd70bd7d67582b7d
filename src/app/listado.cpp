/*
 * Prints a chart as text lines on the surface that listado() holds; while that pointer is null the
 * line printers do nothing. Both set the font size, let texto_posicion split the longitude into
 * text and sign number, and use that number for the sign glyph and its colour. Font and colour
 * stay set on the surface, so each switch to the symbol font is followed by a return to the text
 * font. The minus of a longitude only marks the motion; its magnitude is the position.
 */
#include "app/listado.hpp"

#include "engine/casas.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <cmath>

namespace vt::app {

namespace {

std::string dos(int v) {
    std::string s = std::to_string(v);
    return v < 10 ? " " + s : s;
}

void fuente_texto(platform::Surface& s) { s.set_font_name(settings::ajustes_fuentes().fuente_texto); }
void fuente_simbolos(platform::Surface& s) { s.set_font_name(settings::ajustes_fuentes().fuente_simbolos); }

} // namespace

Listado& listado() {
    static Listado l;
    return l;
}

std::string texto_posicion(double x, int& signo) {
    const double a = std::fabs(x);
    int d = static_cast<int>(std::floor(a));
    const int m = static_cast<int>(std::floor(60 * (a - d)));
    // The minutes are taken off as a fraction of a degree before scaling. So 45.5 gives 45, 30 and
    // 0, and then sign 2 with 15 degrees.
    const int s = static_cast<int>(std::floor(3600 * ((a - d) - m / 60.0)));
    signo = 0;
    for (int k = 1; k <= 12; ++k)
        if (d < 30 * k) { signo = k; break; }
    if (signo == 0) return {};
    d -= 30 * (signo - 1);
    return dos(d) + "\xB0" + dos(m) + "'" + dos(s) + (x < 0 ? "R" : " ");
}

long color_elemento(int n) {
    const auto& a = settings::ajustes_colores();
    // Colours repeat every four signs or houses: 1, 5 and 9 take color_fuego, while 4, 8 and 12
    // take color_agua.
    switch ((n - 1) % 4) {
    case 0: return a.color_fuego;
    case 1: return a.color_tierra;
    case 2: return a.color_aire;
    default: return a.color_agua;
    }
}

void tamanio_fuente_listado(platform::Surface& s, double ancho_marco) {
    s.set_font_size(ancho_marco * 0.04 * s.twips_per_pixel_y() / 15);
}

void convierte_3(std::string& etiqueta, double valor) {
    platform::Surface* s = listado().superficie;
    if (!s) return;
    tamanio_fuente_listado(*s, listado().ancho_marco);
    s->set_current_y(s->current_y() - 1.5);
    // The label is the caller's own string, so the cut outlasts this call; a second call with it
    // finds two characters and cuts nothing.
    if (etiqueta.size() == 3) etiqueta.erase(0, 1);
    int signo = 0;
    const std::string pos = texto_posicion(valor, signo);
    if (signo == 0) return;
    s->print_continue(" " + etiqueta + " " + pos);
    fuente_simbolos(*s);
    s->set_fore_color(static_cast<platform::Color>(color_elemento(signo)));
    s->print(std::string(1, static_cast<char>(239 + signo)));
    fuente_texto(*s);
    s->set_fore_color(platform::rgb(0, 0, 0));
}

void convierte_4(int b, double valor, const double* cuspides, engine::ReglaCasas regla) {
    platform::Surface* s = listado().superficie;
    if (!s) return;
    const auto& a = settings::ajustes_colores();
    const auto& orbes = settings::ajustes_orbes();
    const auto& perfil = settings::ajustes_perfil();
    tamanio_fuente_listado(*s, listado().ancho_marco);
    if (perfil.texto_con_simbolos) {
        fuente_simbolos(*s);
        // Column 2 of the body's row is an index into the palette; a value outside 0..60 gives
        // black instead of being used as an index.
        const int color = static_cast<int>(orbes.tabla_cuerpos[b][2]);
        s->set_fore_color(static_cast<platform::Color>(
            color >= 0 && color <= 60 ? a.paleta_colores[color] : a.color_negro));
        s->print_continue(" " + std::string(1, static_cast<char>(191 + b)) + " ");
        fuente_texto(*s);
        s->set_fore_color(static_cast<platform::Color>(a.color_negro));
    } else {
        s->print_continue(" " + orbes.codigos_cuerpos[b][1] + " ");
    }
    int signo = 0;
    const std::string pos = texto_posicion(valor, signo);
    if (signo == 0) return;
    s->print_continue(pos);
    fuente_simbolos(*s);
    s->set_fore_color(static_cast<platform::Color>(color_elemento(signo)));
    s->print_continue(std::string(1, static_cast<char>(239 + signo)));
    fuente_texto(*s);
    s->set_fore_color(platform::rgb(0, 0, 0));
    // The house is sought by magnitude, since a minus would otherwise be taken as part of the
    // angle.
    const int casa = engine::casa_de_posicion(std::fabs(valor), cuspides, regla);
    s->set_fore_color(static_cast<platform::Color>(color_elemento(casa)));
    const std::string n = std::to_string(casa);
    // Padding to three columns keeps the house numbers aligned: "  7" and " 11".
    s->print(std::string(3 - n.size(), ' ') + n);
    s->set_fore_color(static_cast<platform::Color>(a.color_negro));
}

} // namespace vt::app

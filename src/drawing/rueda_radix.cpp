/*
 * Draws the single-chart wheel on a window or a page from the matching row of wheel settings. Each
 * route computes the geometry with cusp 1 for the rotation, hands it to dibuja_rueda with the data
 * from datos_radix, and returns it. The window route adds the caption, positions table and footer;
 * both paper routes share en_papel, which ends with the horary question.
 */
#include "drawing/rueda_radix.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tablas_carta.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"

#include <exception>

namespace vt::drawing {
namespace {

using platform::Surface;

const std::string kCompuesta = "Composite Radix Chart";

DatosRueda datos_radix(EstadoCarta& c, const std::string& caption) {
    const bool huber = aspectos().modo_huber;
    DatosRueda d = datos_carta(c, fija_num_puntos(), settings::ajustes_orbes().tabla_cuerpos);
    // Only the start of the caption is compared, so further text after the composite title still
    // turns the zones off.
    d.zonas = huber && caption.substr(0, kCompuesta.size()) != kCompuesta;
    d.anios = huber && c.muestra_anios;
    return d;
}

void pregunta_horaria(Surface& s, const EstadoCarta& c, double u) {
    const std::string cabeza = text::to_upper(c.encabezado_carta.substr(0, 7));
    // Seven characters are compared after upper-casing, blank included: "Horary 3" passes,
    // "Horary" alone does not.
    if (cabeza != "HORARY ") return;
    std::string evento = c.pregunta_horaria;
    const auto a = evento.find_first_not_of(' ');
    // A question made only of blanks becomes empty here, because substr would throw if started at
    // npos.
    evento = a == std::string::npos ? "" : evento.substr(a, evento.find_last_not_of(' ') - a + 1);
    s.set_font_size(9);
    s.move_to(10 * u, 420 * u);
    s.print("Question:");
    s.move_to(10 * u, 430 * u);
    s.print(evento);
}

// The window goes on past a failing step.
template <class F>
void intenta(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // A caption, table or footer that fails must not cost the wheel drawn before it.
    }
}

GeometriaCarta en_papel(Surface& s, Destino d, EstadoCarta& c, const ParametrosRueda& fila,
                        const std::string& titulo) {
    s.set_font_italic(false);
    const GeometriaCarta g = geometria_rueda(fila, s.scale_width(), s.scale_height(), c.cuspides[1]);
    dibuja_rueda(s, d, g, fila, datos_radix(c, titulo));
    pregunta_horaria(s, c, g.unidad);
    return g;
}

} // namespace

GeometriaCarta grafica_radix(Dibujo& dibujo, EstadoCarta& c, const GeometriaCarta& marco) {
    const GeometriaCarta g = anillos_rueda(rueda_radix_ventana.anillos, marco, c.cuspides[1]);
    // Stored before the surface check, so a drawing without a surface still gets its layout;
    // tabla_posiciones below also reads its row scale from here.
    dibujo.geometria = g;
    Surface* s = dibujo.superficie;
    if (!s) return g;
    if (dibujo.coloca_rotulo_orbes) dibujo.coloca_rotulo_orbes(0.85 * s->scale_width());
    const std::string titulo = dibujo.caption();
    s->clear();
    intenta([&] { firma_metodo(*s, titulo); });
    rotula_good_will();
    // Not wrapped in intenta: an exception here reaches the caller and skips the table and footer.
    dibuja_rueda(*s, Destino::ventana, g, rueda_radix_ventana, datos_radix(c, titulo));
    intenta([&] { tabla_posiciones(dibujo, c); });
    intenta([s] { pie_pagina(*s); });
    return g;
}

GeometriaCarta pr_grafica_radix_vertical(Surface& s, Destino d, EstadoCarta& c, const std::string& titulo) {
    return en_papel(s, d, c, rueda_radix_vertical, titulo);
}
GeometriaCarta pr_grafica_radix(Surface& s, Destino d, EstadoCarta& c, const std::string& titulo) {
    return en_papel(s, d, c, rueda_radix_apaisada, titulo);
}

} // namespace vt::drawing

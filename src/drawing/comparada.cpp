/*
 * Draws the comparison wheel of two charts on a window or on paper. Both entry points turn the
 * rings by cusp 1 of the inner chart, gather the chart's data through one helper and end in the
 * same wheel routine, each with its own layout. The window path also keeps the geometry in the
 * window's drawing.
 */
#include "drawing/comparada.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/rueda.hpp"
#include "drawing/pagina.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::drawing {
namespace {

using platform::Surface;

constexpr int kMaxPuntosComparada = 60;

DatosRueda datos_comparada(EstadoCarta& c, double orbe) {
    const auto& a = settings::ajustes_orbes();
    // The chart's body arrays end at index 60, so the count is capped there.
    DatosRueda d = datos_carta(c, std::min(a.n_cuerpos, kMaxPuntosComparada), a.tabla_cuerpos_sinastria);
    d.lat_vel = c.carta_lat_vel_1;
    d.lat_vel_2 = c.carta_lat_vel_2;
    d.orbe = orbe;
    return d;
}

} // namespace

GeometriaCarta grafica_comparada(Dibujo& dibujo, EstadoCarta& c, const GeometriaCarta& marco, double orbe) {
    const GeometriaCarta g = anillos_rueda(rueda_comparada_ventana.anillos, marco, c.cuspides[1]);
    // Stored before the surface is tested, so a window without one still gets its geometry and orb
    // caption.
    dibujo.geometria = g;
    Surface* s = dibujo.superficie;
    if (s) s->clear();
    if (dibujo.rotulo_orbe) dibujo.rotulo_orbe("Orb = " + text::str_single(orbe));
    if (!s) return g;
    dibuja_rueda(*s, Destino::ventana, g, rueda_comparada_ventana, datos_comparada(c, orbe));
    pie_pagina(*s);
    return g;
}

GeometriaCarta pr_grafica_comparada(Surface& s, Destino d, EstadoCarta& c, double orbe) {
    const GeometriaCarta g =
        geometria_rueda(rueda_comparada_papel, s.scale_width(), s.scale_height(), c.cuspides[1]);
    dibuja_rueda(s, d, g, rueda_comparada_papel, datos_comparada(c, orbe));
    return g;
}

} // namespace vt::drawing

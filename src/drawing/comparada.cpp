#include "drawing/comparada.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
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

DatosRueda datos_comparada(double orbe) {
    const auto& a = settings::ajustes_orbes();
    DatosRueda d = datos_carta(std::min(a.n_cuerpos, kMaxPuntosComparada), a.tabla_cuerpos_sinastria);
    d.orbe = orbe;
    return d;
}

} // namespace

GeometriaCarta grafica_comparada(const GeometriaCarta& marco, double orbe) {
    auto& c = contexto();
    const GeometriaCarta g = anillos_rueda(rueda_comparada_ventana.anillos, marco, carta().cuspides[1]);
    Surface* s = c.superficie;
    if (s) s->clear();
    c.grados_por_radian = g.grados_por_radian;
    if (c.rotulo_orbe) c.rotulo_orbe("Orb = " + text::str_single(orbe));
    if (!s) {
        instala(g);
        return g;
    }
    dibuja_rueda(*s, Destino::ventana, g, rueda_comparada_ventana, datos_comparada(orbe));
    pie_pagina(*s);
    return g;
}

GeometriaCarta pr_grafica_comparada(Surface& s, Destino d, double orbe) {
    const GeometriaCarta g =
        geometria_rueda(rueda_comparada_papel, s.scale_width(), s.scale_height(), carta().cuspides[1]);
    dibuja_rueda(s, d, g, rueda_comparada_papel, datos_comparada(orbe));
    return g;
}

} // namespace vt::drawing

/*
 * Draws the family wheel on a window or a page, taking the content of both from datos_familia. The
 * window path starts from a frame the caller made with the window's size, adds rings and rotation,
 * stores the geometry in the Dibujo and then draws wheel, tables and footer. The page path works
 * out its frame from the surface's own scale. Both turn the wheel by c.cuspides[1], so the chart's
 * wheel arrays must be filled first.
 */
#include "charts/familia.hpp"

#include "charts/radix.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/dibujo.hpp"
#include "drawing/pagina.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/zonas_casas.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "platform/surface.hpp"
#include "settings/estado_orbes.hpp"

#include <exception>

namespace vt::charts {
namespace {

using drawing::Destino;
using drawing::GeometriaCarta;
using platform::Surface;

// Swallows standard exceptions so that one failed table does not keep the next from being drawn.
template <class F>
void intenta(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // The window shows what it could draw.
    }
}

} // namespace

GeometriaCarta marco_familia(double SW, double SH) {
    return drawing::marco_rueda(drawing::rueda_familia_ventana.marco, SW, SH);
}

void parametros_familia(drawing::EstadoCarta& c) {
    drawing::fija_num_puntos();
    copia_rueda(c);
}

drawing::DatosRueda datos_familia(drawing::EstadoCarta& c) {
    drawing::DatosRueda d = drawing::datos_carta(c, drawing::fija_num_puntos(), settings::ajustes_orbes().tabla_cuerpos);
    // Every house system gets its own zones for the table; the marks are Koch's.
    drawing::calcula_zonas(c, d.cuspides);
    d.zonas = c.sistema_casas == engine::SistemaCasas::koch;
    d.anios = false;
    return d;
}

GeometriaCarta grafica_familia(drawing::Dibujo& dibujo, drawing::EstadoCarta& c, const GeometriaCarta& marco) {
    const auto& fila = drawing::rueda_familia_ventana;
    const GeometriaCarta g = drawing::anillos_rueda(fila.anillos, marco, c.cuspides[1]);
    // Stored before the surface check, so a Dibujo without a surface still gets its geometry.
    dibujo.geometria = g;
    Surface* s = dibujo.superficie;
    if (!s) return g;
    if (dibujo.coloca_rotulo_orbes) dibujo.coloca_rotulo_orbes(0.85 * s->scale_width());
    s->clear();
    intenta([&] { drawing::firma_metodo(*s, dibujo.caption()); });
    drawing::rotula_good_will();
    // The wheel is outside intenta: if it throws, the caller gets the exception and the tables are
    // not drawn.
    const drawing::DatosRueda d = datos_familia(c);
    drawing::dibuja_rueda(*s, Destino::ventana, g, fila, d);
    intenta([&] { drawing::tabla_posiciones(dibujo, c); });
    intenta([&] { drawing::tabla_zonas_casas(dibujo, c); });
    intenta([s] { drawing::pie_pagina(*s); });
    return g;
}

GeometriaCarta pr_grafica_familia(Surface& s, Destino d, drawing::EstadoCarta& c) {
    const auto& fila = drawing::rueda_familia_papel;
    s.set_font_italic(false);
    const GeometriaCarta g = drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), c.cuspides[1]);
    drawing::dibuja_rueda(s, d, g, fila, datos_familia(c));
    return g;
}

double pr_texto_familia(Surface& s, const GeometriaCarta& g, const drawing::EstadoCarta& c) {
    return drawing::titulo_pagina(s, drawing::rueda_familia_papel.titulo, g.unidad, "RADIX", "", c.encabezado_carta);
}

} // namespace vt::charts

/*
 * Draws the pocket wheel on a window or a page from a frame laid out earlier. The rings are fitted
 * into that frame with the chart's first cusp, the points are gathered from the chart and the orb
 * table, and both go to the shared wheel drawing. The enlarged geometry is returned for whatever
 * is placed around the wheel.
 */
#include "charts/bolsillo_rueda.hpp"

#include "charts/bolsillo_disposicion.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "platform/surface.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::charts {
namespace {

// Every point of the page that the orb file switches on, also in the Huber
// mode (the aspect search may cut its own count to the Huber points).
drawing::DatosRueda datos_bolsillo(drawing::EstadoCarta& c) {
    const auto& a = settings::ajustes_orbes();
    drawing::DatosRueda d = drawing::datos_carta(c, std::min(bolsillo().n_puntos, 60), a.tabla_cuerpos);
    d.zonas = true;
    d.anios = c.muestra_anios;
    return d;
}

// The frame is taken by value, so the caller's own copy stays as the layout returned it. Cusp 1
// must already be filled in by that layout.
drawing::GeometriaCarta anillos(const drawing::ParametrosRueda& fila, const drawing::EstadoCarta& c,
                                drawing::GeometriaCarta marco) {
    return drawing::anillos_rueda(fila.anillos, marco, c.cuspides[1]);
}

} // namespace

drawing::GeometriaCarta grafica_rp(platform::Surface& s, drawing::EstadoCarta& c, const drawing::GeometriaCarta& marco) {
    // Clearing has to come first, or it would wipe what is drawn next.
    s.clear();
    drawing::rotula_good_will();
    const auto& fila = drawing::rueda_bolsillo_ventana;
    const drawing::GeometriaCarta g = anillos(fila, c, marco);
    drawing::dibuja_rueda(s, drawing::Destino::ventana, g, fila, datos_bolsillo(c));
    return g;
}

drawing::GeometriaCarta pr_grafica_rp(platform::Surface& s, drawing::Destino d, drawing::EstadoCarta& c,
                                      const drawing::GeometriaCarta& marco) {
    const auto& fila = drawing::rueda_bolsillo_papel;
    const drawing::GeometriaCarta g = anillos(fila, c, marco);
    drawing::dibuja_rueda(s, d, g, fila, datos_bolsillo(c));
    return g;
}

} // namespace vt::charts

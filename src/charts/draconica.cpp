/*
 * Turns a loaded chart into its draconic form by measuring cusps and bodies from point 11, and
 * supplies the wheel frame and page heading for it.
 */
#include "charts/draconica.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "platform/surface.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::charts {
namespace {

constexpr int kNodo = 11;

} // namespace

// Expects both values in 0..360, as one turn is added at most: 10 with the node at 350 gives -340,
// then 20.
double longitud_draconica(double longitud, double nodo) {
    double d = longitud - nodo;
    if (d < 0) d += 360;
    // Also catches a tiny negative difference that rounds to exactly 360 once the turn is added.
    if (d >= 360) d -= 360;
    return d;
}

void transforma_draconica(drawing::EstadoCarta& c) {
    // Read from the radix record, not the wheel arrays written below, so a repeated call doesn't
    // shift the chart twice.
    const double nodo = c.cuerpo_radix(kNodo);
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = longitud_draconica(c.cuspide_radix(h), nodo);
    const int n = settings::ajustes_orbes().n_cuerpos;
    // The node itself comes out at 0 like every point on it, so its aspects
    // are drawn from where it stands.
    for (int b = 1; b <= n && b <= 60; ++b)
        c.pos_planetas[b] = longitud_draconica(c.cuerpo_radix(b), nodo);
}

drawing::GeometriaCarta marco_draconica(double SW, double SH) {
    return drawing::marco_rueda(drawing::rueda_draconica_ventana.marco, SW, SH);
}

double pr_titulo_draconica(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c) {
    return drawing::titulo_pagina(s, drawing::rueda_draconica_papel.titulo, g.unidad, c.tipo.texto, std::string(),
                                  c.encabezado_carta);
}

} // namespace vt::charts

/*
 * Gathers what the chart windows and their printed pages share, passing wheel layouts, settings
 * and chart data to the drawing helpers and keeping nothing between calls.
 */
#include "charts/radix.hpp"

#include "app/estado.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/surface.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::charts {

std::string titulo_radix(const std::string& tipo, const std::string& nombre,
                         const std::string& lugar) {
    std::string t = drawing::nombre_de_carta(tipo) + " for " + nombre;
    if (tipo == "LOCAL") t += " - Relocated on " + lugar;
    return t;
}

drawing::GeometriaCarta marco_radix(double SW, double SH) {
    return drawing::marco_rueda(drawing::rueda_radix_ventana.marco, SW, SH);
}

void copia_rueda(drawing::EstadoCarta& c) { c.rueda_del_radix(settings::ajustes_orbes().n_cuerpos); }

double pr_titulo_carta(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c) {
    // Works on a copy, so the pointer to this page's wheel stays out of the shared layout; g has
    // to live only until the heading is drawn.
    drawing::TituloPagina t = drawing::rueda_radix_apaisada.titulo;
    t.rueda = &g;  // a technique's long name stays clear of the wheel
    return drawing::titulo_pagina(s, t, g.unidad, c.tipo.texto, app::app().lugar_actual, c.encabezado_carta);
}

} // namespace vt::charts

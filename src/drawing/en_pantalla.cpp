// The drawing routines on the chart on display, carta(), for the callers
// that hold no chart of their own yet. Each hands carta() to the routine that
// takes a chart, as the routines read it before the windows held their own:
// under the house system and zodiac of motor() and the motion marks of the
// settings. Once every caller hands its own chart, this file goes.
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tablas_carta.hpp"
#include "drawing/zonas_casas.hpp"
#include "engine/estado.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::drawing {

EstadoCarta& carta_en_vigor() {
    auto& c = carta();
    const auto& m = engine::motor();
    c.sistema_casas = m.sistema_casas;
    c.zodiaco = m.zodiaco;
    c.texto_zodiaco = m.texto_zodiaco;
    const auto& codigos = settings::ajustes_orbes().codigos_cuerpos;
    for (int b = 1; b <= 60; ++b) c.marcas_movimiento[b] = codigos[b][2];
    return c;
}

void carga_linea_carta(const std::string& linea) { carga_linea_carta(carta(), linea); }

ResultadoCarga carga_datos_carta(const std::string& archivo, int registro) {
    return carga_datos_carta(carta(), archivo, registro);
}

bool carga_carta_si_hay(const std::string& archivo, int registro) {
    return carga_carta_si_hay(carta(), archivo, registro);
}

ResultadoCarga carga_cartas_comparadas(const std::string& archivo, int registro_1, int registro_2) {
    return carga_cartas_comparadas(carta(), archivo, registro_1, registro_2);
}

DatosRueda datos_carta(int n_puntos, const double (*interruptores)[4]) {
    return datos_carta(carta(), n_puntos, interruptores);
}

void titulo_pagina(platform::Surface& s, const TituloPagina& t, double u, const std::string& tipo_carta,
                   const std::string& lugar) {
    titulo_pagina(s, t, u, tipo_carta, lugar, carta().encabezado_carta);
}

void calcula_zonas(const double* cuspides, int direccion) { calcula_zonas(carta(), cuspides, direccion); }

void tabla_posiciones(const Dibujo& dibujo) { tabla_posiciones(dibujo, carta_en_vigor()); }

void tabla_posiciones(const Dibujo& dibujo, int n, engine::ReglaCasas regla, double escala_y) {
    tabla_posiciones(dibujo, carta_en_vigor(), n, regla, escala_y);
}

void tabla_zonas_casas(const Dibujo& dibujo) { tabla_zonas_casas(dibujo, carta()); }

void pr_tablas(platform::Surface& s, const GeometriaCarta& g) { pr_tablas(s, g, carta_en_vigor()); }

GeometriaCarta pr_grafica_radix_vertical(platform::Surface& s, Destino d, const std::string& titulo) {
    return pr_grafica_radix_vertical(s, d, carta(), titulo);
}

GeometriaCarta pr_grafica_radix(platform::Surface& s, Destino d, const std::string& titulo) {
    return pr_grafica_radix(s, d, carta(), titulo);
}

} // namespace vt::drawing

/*
 * Draws the small radix wheel in two stages, so that a resize needs no file access. grafica_W
 * loads the record and prepares the chart state, then hands it to dibuja_rueda_calculo, which can
 * be called again alone on that same state.
 */
#include "app/rueda_calculo.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "platform/surface.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <exception>

namespace vt::app {

bool grafica_W(platform::Surface& s, drawing::EstadoCarta& c) {
    const auto& a = settings::ajustes_orbes();
    const auto& perfil = settings::ajustes_perfil();
    c.muestra_anios = perfil.opciones_dibujo[8] == 1;

    // The radix, whatever chart another window has written in datos.tmp since.
    if (!drawing::carga_carta_si_hay(c, "datosn.tmp", 1)) return false;
    c.rueda_del_radix(a.n_cuerpos);
    dibuja_rueda_calculo(s, c);
    return true;
}

void dibuja_rueda_calculo(platform::Surface& s, drawing::EstadoCarta& c) {
    const auto& a = settings::ajustes_orbes();
    const auto& fila = drawing::rueda_calculo;
    // The geometry is worked out anew from the present surface size and cusp 1, which is what lets
    // a redraw follow a resize.
    const drawing::GeometriaCarta g =
        drawing::geometria_rueda(fila, s.scale_width(), s.scale_height(), c.cuspides[1]);
    const bool huber = drawing::aspectos().modo_huber;
    drawing::DatosRueda datos = drawing::datos_carta(c, std::min(a.n_cuerpos, 60), a.tabla_cuerpos);
    datos.zonas = huber;
    // The years need the Huber mode as well as the option that grafica_W stored in the chart.
    datos.anios = huber && c.muestra_anios;
    s.clear();
    drawing::dibuja_rueda(s, drawing::Destino::imagen, g, fila, datos);
}

} // namespace vt::app

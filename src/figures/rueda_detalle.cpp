#include "figures/rueda_detalle.hpp"

#include "charts/casas_nodal.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "settings/estado_orbes.hpp"

#include <string>

namespace vt::figures {
namespace {

using drawing::Paso;

// The detail window's row of the wheel composer. Its frame comes from
// rueda_detalle_geometria (R follows the height), so `marco` is not used.
drawing::ParametrosRueda fila_detalle(bool nodal) {
    drawing::ParametrosRueda p;
    p.pasos = {Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas, Paso::anios,
               Paso::planetas};
    p.sigue_tras_fallo = true;
    p.direccion = nodal ? -1 : 1;  // a nodal chart: the whole wheel clockwise
    p.signos = {.rho = 0.12, .factor_x = 3, .factor_y = 2.9, .ancho_pluma = 2};
    p.cuspides = {.marca = 25, .terminal_ac = {2, 6}, .terminal_ic = {5, 3}};
    p.rotulos = {.tam = 10, .rho = 1.7, .kx = 0.6, .ky = 0.6, .giro = 4};
    return p;
}

} // namespace

drawing::GeometriaCarta rueda_detalle_geometria(const drawing::EstadoCarta& c, double W, double H) {
    drawing::GeometriaCarta g;
    g.escala_x = W / 580;
    g.escala_y = H / 400;
    g.centro_x = W / 1.6;
    g.centro_y = H / 2;
    g.radio_carta = H / 2 * 0.83;
    return drawing::anillos_rueda(fila_detalle(false).anillos, g, c.cuspides[1]);
}

void dibuja_rueda_detalle(platform::Surface& s, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
                          const std::string* fecha_anios) {
    const auto& a = settings::ajustes_orbes();
    const drawing::TipoCarta tipo = c.tipo.tipo;
    const bool nodal = tipo == drawing::TipoCarta::Nodal;
    drawing::ParametrosRueda fila = fila_detalle(nodal);
    // A house chart: the signs, the axes and every point the wheel places
    // in the house chart's own space, as that chart draws them (it projects
    // only the points of its own wheel).
    charts::EspacioCasas espacio;
    const bool casas = tipo == drawing::TipoCarta::Casas;
    if (casas) {
        espacio = charts::carta_en_espacio_casas(c, a.n_cuerpos);
        fila.signos.por_anchura = true;
    }
    drawing::DatosRueda datos = drawing::datos_carta(c, a.n_cuerpos, a.tabla_cuerpos);
    if (casas) datos.inicio_signos = espacio.signos_en_casas;
    datos.zonas = true;
    datos.anios = c.muestra_anios && drawing::aspectos().modo_huber;
    datos.fecha_anios = fecha_anios;
    drawing::dibuja_rueda(s, drawing::Destino::ventana, g, fila, datos);
}

} // namespace vt::figures

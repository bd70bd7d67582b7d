/*
 * Places points on a wheel: angulo_dibujo turns a longitude into a drawing angle in degrees, and
 * punto_en turns that into coordinates.
 */
#include "drawing/rueda_geometria.hpp"

#include <cmath>

namespace vt::drawing {

double angulo_dibujo(const GeometriaCarta& g, double lon) {
    return g.direccion < 0 ? 180 + lon + g.giro_carta : 180 - lon - g.giro_carta;
}

PuntoRueda punto_en(const GeometriaCarta& g, double angulo, double r) {
    const double a = angulo / g.grados_por_radian;
    return {g.centro_x + r * std::cos(a), g.centro_y + r * std::sin(a)};
}

} // namespace vt::drawing

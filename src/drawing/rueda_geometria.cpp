#include "drawing/rueda_geometria.hpp"

#include "drawing/contexto.hpp"

#include <cmath>

namespace vt::drawing {

double angulo_dibujo(const GeometriaCarta& g, double lon) {
    return g.direccion < 0 ? 180 + lon + g.giro_carta : 180 - lon - g.giro_carta;
}

PuntoRueda punto_en(const GeometriaCarta& g, double angulo, double r) {
    const double a = angulo / g.grados_por_radian;
    return {g.centro_x + r * std::cos(a), g.centro_y + r * std::sin(a)};
}

void instala(const GeometriaCarta& g) {
    auto& c = contexto();
    c.centro_x = g.centro_x;
    c.centro_y = g.centro_y;
    c.radio_carta = g.radio_carta;
    c.escala_x = g.escala_x;
    c.escala_y = g.escala_y;
    c.radio_centro = g.radio_centro;
    c.radio_aspectos = g.radio_aspectos;
    c.radio_planetas = g.radio_planetas;
    c.radio_signos = g.radio_signos;
    c.radio_planetas_2 = g.radio_planetas_2;
    c.giro_carta = g.giro_carta;
    c.grados_por_radian = g.grados_por_radian;
    c.unidad = g.unidad;
}

} // namespace vt::drawing

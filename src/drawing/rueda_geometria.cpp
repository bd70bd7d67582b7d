#include "drawing/rueda_geometria.hpp"

#include "drawing/contexto.hpp"
#include "settings/estado.hpp"

#include <cmath>

namespace vt::drawing {
namespace {

constexpr double kPiRueda = 3.141597;
constexpr double kUnidadPapel = 25;

void radios(GeometriaCarta& g, double centro, double aspectos, double planetas, double signos) {
    const double R = g.radio_carta;
    g.radio_centro = std::floor(R * centro);
    g.radio_aspectos = std::floor(R * aspectos);
    g.radio_planetas = std::floor(R * planetas);
    g.radio_signos = std::floor(R * signos);
}

void comunes(GeometriaCarta& g, double cuspide_1) {
    g.pi_dibujo = kPiRueda;
    g.grados_por_radian = 180 / kPiRueda;
    g.giro_carta = -cuspide_1;
}

GeometriaCarta pagina(double cx, double cy, double R, double ex, double ey) {
    GeometriaCarta g;
    g.centro_x = cx;
    g.centro_y = cy;
    g.radio_carta = R;
    g.escala_x = ex;
    g.escala_y = ey;
    g.unidad = kUnidadPapel;
    return g;
}

} // namespace

double angulo_dibujo(const GeometriaCarta& g, double lon) { return 180 - lon - g.giro_carta; }

PuntoRueda punto_en(const GeometriaCarta& g, double angulo, double r) {
    const double a = angulo / g.grados_por_radian;
    return {g.centro_x + r * std::cos(a), g.centro_y + r * std::sin(a)};
}

GeometriaCarta anillos_radix(GeometriaCarta g, double cuspide_1) {
    const auto& a = settings::ajustes();
    comunes(g, cuspide_1);
    radios(g, 0.09, a.razon_aspectos, a.razon_planetas, a.razon_signos);
    return g;
}

GeometriaCarta pagina_vertical(double W, double H, double cuspide_1) {
    return anillos_radix(pagina(W / 2, H / 2, 0.75 * W / 2, W / 480, H / 640), cuspide_1);
}

GeometriaCarta pagina_apaisada(double W, double H, double cuspide_1) {
    return anillos_radix(pagina(W / 1.8, H / 2.08, 0.54 * W / 2, W / 640, H / 480), cuspide_1);
}

GeometriaCarta anillos_comparada(GeometriaCarta g, double cuspide_1) {
    comunes(g, cuspide_1);
    radios(g, 0.08, 0.52, 0.57, 0.88);
    g.radio_medio = std::floor(g.radio_carta * 0.72);
    g.radio_planetas_2 = std::floor(g.radio_carta * 0.76);
    return g;
}

GeometriaCarta pagina_comparada(double SW, double SH, double cuspide_1) {
    return anillos_comparada(pagina(SW / 1.7, SH / 2.08, 0.6 * SW / 2, SW / 640, SH / 480), cuspide_1);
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
    c.pi_dibujo = g.pi_dibujo;
    c.grados_por_radian = g.grados_por_radian;
    if (g.unidad > 1) c.unidad_impresion = g.unidad;
}

GeometriaCarta geometria_actual() {
    const auto& c = contexto();
    GeometriaCarta g;
    g.centro_x = c.centro_x;
    g.centro_y = c.centro_y;
    g.radio_carta = c.radio_carta;
    g.escala_x = c.escala_x;
    g.escala_y = c.escala_y;
    g.radio_centro = c.radio_centro;
    g.radio_aspectos = c.radio_aspectos;
    g.radio_planetas = c.radio_planetas;
    g.radio_signos = c.radio_signos;
    g.radio_planetas_2 = c.radio_planetas_2;
    g.giro_carta = c.giro_carta;
    g.pi_dibujo = c.pi_dibujo;
    g.grados_por_radian = c.grados_por_radian;
    return g;
}

} // namespace vt::drawing

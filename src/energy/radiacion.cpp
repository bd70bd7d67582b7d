/*
 * Computes coloured rays around the chart's centre and draws them over the cusp lines. abanico
 * gives rays from the centre by quadrant, and franja gives short strokes outside a radius by
 * house. Both return Trazo values in degrees and lengths, which dibuja_radiacion turns into
 * surface lines. Cusps are read from index 1 to 12, and angles are turned so that cusp 1 lies at
 * 180.
 */
#include "energy/radiacion.hpp"

#include "energy/energias.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"

#include <cmath>

namespace vt::energy {
namespace {

// Forward arc across 0: from 350 to 20 gives -330 + 360 = 30. Equal ends give 0.
double arco(double desde, double hasta) {
    double a = hasta - desde;
    if (a < 0) a += 360;
    return a;
}

int componente(double v) { return int(std::nearbyint(v)); }

} // namespace

const FormaRadiacion radiacion_ventana{};
const FormaRadiacion radiacion_papel{1.019, 4, 5};

// Takes the fraction of the house passed. The curve is close to 10 at both cusps and about 2 at
// 0.618.
double intensidad_casa(double f) {
    return 9.982446 - 13.66203 * f - 1.734826 * f * f - 56.04331 * f * f * f + 142.7431 * std::pow(f, 4) -
           71.28101 * std::pow(f, 5);
}

// Red and blue trade places as hecho goes from 0 to largo. The length must not be 0, which the
// callers ensure by skipping empty spans.
platform::Color sombra(double hecho, double largo, bool rojo_a_azul) {
    const double k = hecho * (255 / largo);
    const int azul = componente(rojo_a_azul ? k : 255 - k), rojo = componente(rojo_a_azul ? 255 - k : k);
    return platform::rgb(rojo, 0, azul);
}

std::vector<Trazo> abanico(const double* c, double R, double ex, const FormaRadiacion& f) {
    std::vector<Trazo> t;
    const double giro = -c[1], P = f.p * R, L4 = 4 * ex;
    for (int q : {1, 4, 7, 10}) {
        const double h = arco(c[q], c[q == 10 ? 1 : q + 3]) / 2;
        // Written as a negation so that a NaN is skipped as well as 0; h divides below.
        if (!(h > 0)) continue;
        double a = c[q] + giro;
        if (a < 0) a += 360;
        for (double v = 0; v <= h; v += 1) {
            // The cosine takes E from 10 at the cusp to 2 at mid-quadrant, and the second loop
            // brings it back to 10.
            const double E = 6 + 4 * std::cos((180 * v / h) / grados_por_radian_energia);
            t.push_back({180 - a - v, 0, P / 4 + L4 * E, sombra(v, h, true)});
        }
        for (double v = 0; v <= h; v += 1) {
            const double w = h + v;
            const double E = 6 + 4 * std::cos((180 * w / h) / grados_por_radian_energia);
            t.push_back({180 - a - w, 0, P / 4 + L4 * E, sombra(v, h, false)});
        }
    }
    return t;
}

std::vector<Trazo> franja(const double* c, double R, double ex, const FormaRadiacion& f) {
    std::vector<Trazo> t;
    const double P = f.p * R, L5 = 5 * ex;
    for (int i = 1; i <= 12; ++i) {
        const double casa = arco(c[i], c[i == 12 ? 1 : i + 1]);
        if (!(casa > 0)) continue;
        const double a = arco(c[1], c[i]);
        // Splits the house at 0.61803 of its size: 30 degrees give 18.5409 and 11.4591. The colour
        // turns from red to blue in the first part and back in the second.
        const double d = 0.61803 * casa, e = casa - 0.61803 * casa;
        // The loops step by repeated addition of a tenth, as the fringe always has.
        for (double v = 0; v <= d; v += 0.1)
            t.push_back({180 - a - v, P, P + L5 * intensidad_casa(v / casa), sombra(v, d, true)});
        for (double v = 0; v <= e; v += 0.1) {
            const double w = d + v;
            t.push_back({180 - a - w, P, P + L5 * intensidad_casa(w / casa), sombra(v, e, false)});
        }
    }
    return t;
}

void dibuja_radiacion(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g,
                      const double* c, const FormaRadiacion& f) {
    const double R = g.radio_carta, ex = g.escala_x;
    const double cx = g.centro_x, cy = g.centro_y;
    // Turns degrees and two distances from the centre into the end points of a line.
    auto linea = [&](const Trazo& t) {
        const double a = t.angulo / grados_por_radian_energia;
        s.line(cx + t.desde * std::cos(a), cy + t.desde * std::sin(a), cx + t.hasta * std::cos(a),
               cy + t.hasta * std::sin(a), t.color);
    };
    s.set_draw_width(1);
    const double largo = f.p * R + 40 * ex;
    for (int i = 1; i <= 12; ++i) {
        const double a = (180 - (c[i] - c[1])) / grados_por_radian_energia;
        if (drawing::en_papel(d))
            s.line(cx, cy, cx + largo * std::cos(a), cy + largo * std::sin(a),
                   platform::Color(settings::ajustes_colores().color_negro));
        else
            s.line(cx, cy, cx + largo * std::cos(a), cy + largo * std::sin(a));
    }
    s.set_draw_width(f.pluma_abanico);
    // The fan is drawn before the fringe, each with its own pen, and both after the cusp lines, so
    // they lie on top where they cross.
    for (const Trazo& t : abanico(c, R, ex, f)) linea(t);
    s.set_draw_width(f.pluma_franja);
    for (const Trazo& t : franja(c, R, ex, f)) linea(t);
    s.set_draw_width(1);
}

} // namespace vt::energy

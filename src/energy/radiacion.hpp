#pragma once
// The energy radiation of a chart: a fan of rays from the centre whose
// lengths follow the quadrant energy around each quadrant, and a fringe of
// short strokes outside the wheel following the house intensity through
// each house, both shaded red at the cusps to blue at the middle of the
// quadrant or the low point of the house. Computed as plain strokes for
// the window and the page to draw.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/color.hpp"

#include <vector>

namespace vt::platform { class Surface; }

namespace vt::energy {

// The house intensity at fraction f (0..1) of the house.
double intensidad_casa(double f);

// The colour at `hecho` of a run of length `largo`: red to blue, or blue to
// red; components rounded halves to even.
platform::Color sombra(double hecho, double largo, bool rojo_a_azul);

struct Trazo {
    double angulo = 0;   // screen degrees (radians by grados_por_radian_energia)
    double desde = 0, hasta = 0;
    platform::Color color = 0;
};

struct FormaRadiacion {
    double p = 1.04;  // the fringe's inner radius, times R
    int pluma_abanico = 2, pluma_franja = 3;
};
extern const FormaRadiacion radiacion_ventana;
extern const FormaRadiacion radiacion_papel;

// cuspides 1..12. A house or quadrant of no arc gives no strokes.
std::vector<Trazo> abanico(const double* cuspides, double R, double escala_x, const FormaRadiacion& f);
std::vector<Trazo> franja(const double* cuspides, double R, double escala_x, const FormaRadiacion& f);

// The cusp lines, fan and fringe about the wheel's centre (g), before the
// wheel is drawn over them. On paper the cusp lines are black; on the
// window they take the surface's fore colour.
void dibuja_radiacion(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g,
                      const double* cuspides, const FormaRadiacion& f);

} // namespace vt::energy

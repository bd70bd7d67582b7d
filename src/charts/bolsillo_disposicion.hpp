#pragma once
// Layout of the pocket wheel for its target: a chart's wheel arrays from its
// record, the scales, centre and outer radius, and (on the window)
// each house's width and every point's house-space position (espacio_casas),
// which the positions tables show. Each returns the frame it laid out, for
// the wheel drawn after it.
#include "drawing/rueda_geometria.hpp"

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

struct EstadoBolsillo {
    // Points the pocket page draws and lists: every body of the orb tables,
    // whatever count the aspect search leaves behind.
    int n_puntos = 0;
    double tamanio_casa_cs[13] = {};  // cusp to next cusp, 0..360
    double escala_casa[13] = {};      // width / 30
};

EstadoBolsillo& bolsillo();

// Window: centre (0.21 W, H / 2.04), R = W / 4 * 0.54, scales W / 2560, H / 480.
drawing::GeometriaCarta parametros_rp(platform::Surface& ventana, drawing::EstadoCarta& c);
// A page: centre (0.21 W, H / 2.05), R = W / 4 * 0.55, unit 12.5.
drawing::GeometriaCarta pr_parametros_rp(platform::Surface& s, drawing::EstadoCarta& c);

} // namespace vt::charts

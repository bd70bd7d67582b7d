#include "figures/rueda_detalle.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/rueda.hpp"

namespace vt::figures {

drawing::GeometriaCarta rueda_detalle_geometria(double W, double H) {
    drawing::GeometriaCarta g;
    g.escala_x = W / 580;
    g.escala_y = H / 400;
    g.centro_x = W / 1.6;
    g.centro_y = H / 2;
    g.radio_carta = H / 2 * 0.83;
    g = drawing::anillos_rueda(drawing::rueda_radix_ventana.anillos, g, drawing::carta().cuspides[1]);
    drawing::instala(g);
    return g;
}

void dibuja_rueda_detalle(platform::Surface&) {
    // The detail window's row of the wheel composer comes with the composer.
}

} // namespace vt::figures

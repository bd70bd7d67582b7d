#include "clicks/rueda_individual.hpp"
#include "drawing/anillo_planetas.hpp"

namespace vt::clicks {
namespace {

using drawing::MiembroAnillo;
using drawing::ParametrosRueda;

// The nodal chart (inside) starts in color_negro, as an outer chart does: it
// takes the clicks wheel's outer ring, the house chart its inner one. The
// integration chart tries ten times as many places.
MiembroAnillo integracion_de(MiembroAnillo m) {
    m.intentos = 2000;
    return m;
}

const MiembroAnillo nodal_int = integracion_de(drawing::anillo_clicks_exterior);
const MiembroAnillo casas_int = integracion_de(drawing::anillo_clicks);
const MiembroAnillo nodal_int_p = integracion_de(drawing::anillo_clicks_papel_exterior);
const MiembroAnillo casas_int_p = integracion_de(drawing::anillo_clicks_papel);

ParametrosRueda fila(bool integracion, bool papel) {
    ParametrosRueda p = papel ? drawing::rueda_clicks_papel : drawing::rueda_clicks_ventana;
    if (papel) {
        p.marco = {.centro_x_entre = 1.75, .centro_y_entre = 2.08, .radio_por = 0.6, .unidad = 25};
        p.signos.ancho_pluma = 0;  // the glyph routine sets its own pen on paper
        p.signos.factor_y = 2.5;
        p.signos.factor_y_exterior = integracion ? 2.2 : 2.5;
        p.miembros.planetas = integracion ? &nodal_int_p : &drawing::anillo_clicks_papel_exterior;
        p.miembros.planetas_2 = integracion ? &casas_int_p : &drawing::anillo_clicks_papel;
    } else {
        // Wider than the design screen, the wheel takes the widest area of its
        // proportions, so the radius never pushes the outer ring out.
        p.marco = {.centro_x_entre = 1.6, .centro_y_entre = 2.03, .radio_por = 0.62, .escalas_simples = true,
                   .proporcion = 640.0 / 480.0};
        p.marco.proporcion_maxima = true;
        p.miembros.planetas = integracion ? &nodal_int : &drawing::anillo_clicks_exterior;
        p.miembros.planetas_2 = integracion ? &casas_int : &drawing::anillo_clicks;
    }
    return p;
}

} // namespace

const ParametrosRueda& rueda_individual(bool integracion, bool papel) {
    static const ParametrosRueda filas[2][2] = {{fila(false, false), fila(false, true)},
                                                {fila(true, false), fila(true, true)}};
    return filas[integracion][papel];
}

} // namespace vt::clicks

#include "clicks/rueda_individual.hpp"

namespace vt::clicks {
namespace {

using drawing::MiembroAnillo;
using drawing::ParametrosRueda;

// The nodal chart's ring (inside) starts in color_negro, as an outer chart's does.
MiembroAnillo anillo(bool nodal, bool papel, int intentos) {
    MiembroAnillo m = papel ? drawing::anillo_clicks_papel : drawing::anillo_clicks;
    m.exterior = nodal;
    m.intentos = intentos;
    return m;
}

const MiembroAnillo nodal_ind = anillo(true, false, 200), casas_ind = anillo(false, false, 200);
const MiembroAnillo nodal_int = anillo(true, false, 2000), casas_int = anillo(false, false, 2000);
const MiembroAnillo nodal_ind_p = anillo(true, true, 200), casas_ind_p = anillo(false, true, 200);
const MiembroAnillo nodal_int_p = anillo(true, true, 2000), casas_int_p = anillo(false, true, 2000);

ParametrosRueda fila(bool integracion, bool papel) {
    ParametrosRueda p = papel ? drawing::rueda_clicks_papel : drawing::rueda_clicks_ventana;
    if (papel) {
        p.marco = {.centro_x_entre = 1.75, .centro_y_entre = 2.08, .radio_por = 0.6, .unidad = 25};
        p.signos.ancho_pluma = 0;  // the glyph routine sets its own pen on paper
        p.signos.factor_y = 2.5;
        p.signos.factor_y_exterior = integracion ? 2.2 : 2.5;
        p.miembros.planetas = integracion ? &nodal_int_p : &nodal_ind_p;
        p.miembros.planetas_2 = integracion ? &casas_int_p : &casas_ind_p;
    } else {
        // Wider than the design screen, the wheel takes the widest area of its
        // proportions, so the radius never pushes the outer ring out.
        p.marco = {.centro_x_entre = 1.6, .centro_y_entre = 2.03, .radio_por = 0.62, .escalas_simples = true,
                   .proporcion = 640.0 / 480.0};
        p.marco.proporcion_maxima = true;
        p.miembros.planetas = integracion ? &nodal_int : &nodal_ind;
        p.miembros.planetas_2 = integracion ? &casas_int : &casas_ind;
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

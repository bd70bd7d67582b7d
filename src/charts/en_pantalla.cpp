// The chart routines on the chart on display, carta(), for the callers that
// hold no chart of their own yet (the age-point, figure and technique
// windows). Each hands carta() to the routine that takes a chart, under the
// house system, zodiac and motion marks in force. Once every caller hands
// its own chart, this file goes.
#include "charts/casas_nodal.hpp"
#include "charts/casas_rueda.hpp"
#include "charts/radix.hpp"
#include "drawing/carta_estado.hpp"

namespace vt::charts {

void pr_titulo_carta(platform::Surface& s, const drawing::GeometriaCarta& g, bool nombre_entero) {
    pr_titulo_carta(s, g, drawing::carta(), nombre_entero);
}

EspacioCasas carta_en_espacio_casas(int n_puntos) { return carta_en_espacio_casas(drawing::carta(), n_puntos); }

EspacioCasas carta_en_espacio_casas(int n_puntos, const double* cuspides_zodiaco) {
    return carta_en_espacio_casas(drawing::carta(), n_puntos, cuspides_zodiaco);
}

void carta_en_marco_nodal(int n_puntos) { carta_en_marco_nodal(drawing::carta(), n_puntos); }

DatosPanelCasas datos_panel(const EspacioCasas& espacio) { return datos_panel(drawing::carta_en_vigor(), espacio); }

} // namespace vt::charts

#pragma once
// The one contact search of the two-person charts: every point of person I
// against every point of person O for every aspect the radix aspect table
// switches on, in the wheel positions the charts are drawn at (house or
// nodal space, not the zodiac). The records go to salida_cli.d, rewritten
// and read back within the call; of them a clicks chart draws the
// conjunctions (a band of short chords inside the aspect circle) and the
// oppositions (a spindle as wide as the contact is strong), each with a
// black tick at both ends, then the white centre disc.
//
// What the clicks windows draw differently is a row of FilaClicks (the
// target's length and width units, stroke counts, the multiple-wheel
// reduction, the Good Will label) plus the ego-planet filter of the window.
#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

#include <vector>

namespace vt::platform { class Surface; }

namespace vt::clicks {

// What a length of the row is counted in.
enum class Unidad {
    pixel,             // the window's own units
    escala_x,          // times the target's width / 640
    unidad_impresion,  // times the print unit (25 on paper)
};

struct FilaClicks {
    Unidad longitudes = Unidad::pixel;  // ticks, strokes and the opposition inset
    double tic = 10;                    // tick inward from the aspect circle at each end
    double trazos = 10;                 // conjunction strokes, one unit apart; opposition inset
    // Spindle half-width: ancho * ancho_fuerte * (1, 0.8, 0.5, 0.2 by strength) * unit.
    double ancho = 0.8;
    Unidad unidad_ancho = Unidad::pixel;
    bool sigue_multiple = false;        // x 0.6 and 7 strokes while presentacion_multiple is on
    bool rotula_good_will = true;       // the window's labelgood (screen only)
    bool todos_los_angulos = false;     // every contact drawn (not just 0 and 180)
    bool lineas_solidas = false;        // solid lines; else the aspect table's line style
};

// The clicks chart window: on the screen, and on the printer or preview.
extern const FilaClicks clicks_ventana;
extern const FilaClicks clicks_papel;
// One client's house chart against its nodal chart: the individual clicks
// and the integration charts, on the screen and on paper.
extern const FilaClicks clicks_individual;
extern const FilaClicks clicks_individual_papel;
extern const FilaClicks clicks_integracion;
extern const FilaClicks clicks_integracion_papel;

// The ego planets' filter of the individual clicks and integration charts:
// S1 the Sun, Moon and Saturn of person I; S2 of both; S3 those and the
// node of both; S4 as S3 with the conjunctions exempt.
enum class FiltroEgo { ninguno, S1, S2, S3, S4 };
bool pasa_filtro(FiltroEgo f, int punto_1, int punto_2, double angulo);

// The search of the clicks charts: person I's points against person O's,
// none passed over by the body table (the figures leave out the hidden
// ones); orb = factor * the larger orb of the two points for the aspect,
// measured on the shorter arc.
drawing::BusquedaContactos busqueda_clicks(const double* puntos_1, const double* puntos_2, int n_puntos,
                                           double factor_orbe);

// The figures of the records on `s` about the wheel `g` (its aspect and
// centre circles, rotation, scales, print unit and angle unit); `multiple`:
// several wheels share the surface.
void dibuja_clicks(platform::Surface& s, const drawing::GeometriaCarta& g,
                   const std::vector<drawing::Contacto>& registros, const FilaClicks& fila, bool multiple,
                   FiltroEgo filtro = FiltroEgo::ninguno);

// The whole call: Good Will label (by the row), search over points
// 1..num_puntos with the radix tables, salida_cli.d rewritten and read back,
// figures drawn. An unwritable working folder costs the file, not the
// figures. `multiple`: several wheels share the surface (the drawn chart's
// presentacion_multiple).
void aspectos_cli(platform::Surface& s, const drawing::GeometriaCarta& g, const double* puntos_1,
                  const double* puntos_2, const FilaClicks& fila, bool multiple,
                  FiltroEgo filtro = FiltroEgo::ninguno);

} // namespace vt::clicks

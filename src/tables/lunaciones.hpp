#pragma once
// The year's lunations: from a start date, the moments of new moon, first
// quarter, full moon and last quarter through thirteen new moons (49
// phases), each with the Moon's longitude and latitude, a new or full moon
// whose Moon lies within 1.2 degrees of the ecliptic marked as an eclipse.
// One phase search serves the calculation window's table, its page and the
// ephemeris window; the evaluation of the engine is passed in, so the search
// can be tested and counted on its own. All times are universal time.
#include <functional>
#include <string>
#include <vector>

#include "engine/fechas_aritmetica.hpp"
#include "platform/color.hpp"

namespace vt::platform { class Surface; }

namespace vt::tables {

// A search moment; during the search the fields may leave their ranges.
struct MomentoFase {
    double d = 1, m = 1, y = 2000, h = 0, n = 0, s = 0;
};

struct Evaluacion {
    double sol = 0, luna = 0, latitud_luna = 0;  // degrees
};
using EvaluaFase = std::function<Evaluacion(double d, double m, double y, double hora)>;

// The engine at the instant: the time frame for longitude 0, the Sun and
// the Moon (rows 1 and 2 of posiciones).
Evaluacion evaluacion_motor(double d, double m, double y, double hora);

// Days of month m of year y (Gregorian leap rule).
using engine::dias_del_mes;

// Moves `t` to the moment of the phase whose Moon-minus-Sun elongation is
// `objetivo` (360 new, 90, 180, 270); the remaining distance is the
// elongation folded into (-180, 180], so the Moon passing 0 Aries before the
// Sun never sends the search a month on. False when `limite` evaluations
// did not find it. `evaluaciones` counts the engine calls.
bool busca_fase(MomentoFase& t, double objetivo, const EvaluaFase& evalua, Evaluacion& e,
                int& evaluaciones, int limite = 500);

// Carries every field into its range (seconds into minutes ... days into
// months and years, both ways).
void normaliza(MomentoFase& t);

struct LineaFase {
    int fase = 0;  // 0 new, 1 first quarter, 2 full, 3 last quarter
    MomentoFase momento;
    Evaluacion e;
    bool eclipse = false;
};
struct ListaFases {
    std::vector<LineaFase> lineas;  // 49 when complete
    std::string error;              // why the list ended early
    int evaluaciones = 0;
    int evaluaciones_maximas = 0;   // of one phase
};
// From day d, month m, year y at 0 h.
ListaFases lista_fases(int d, int m, int y, const EvaluaFase& evalua);

// "NEW", "CRESCENT", "FULL", "WANING"; padded to nine for the ephemeris.
std::string nombre_fase(int fase, bool efemerides);
// " 5/ 3/ 1987" and " 14: 7: 9"; the ephemeris pads one more blank below 10.
std::string texto_fecha_fase(const MomentoFase& t, bool efemerides);
std::string texto_hora_fase(const MomentoFase& t, bool efemerides);

// To the next print zone (columns 1, 15, 29 ... from the left edge).
void siguiente_zona(platform::Surface& s);

// The line colours of the phases: NEW fire, FULL earth, the quarters black.
platform::Color color_fase(int fase);

// The calculation window's table from `fecha` ("dd/mm/yyyy"...) on `s`:
// the window form (cleared first) or the page form from the margin. An
// empty or invalid date writes nothing.
void lunacion(platform::Surface& s, bool papel, const std::string& fecha);
// The table of the date last typed (fecha_tabla), for the page.
void lunacion_tabla(platform::Surface& s, bool papel);

} // namespace vt::tables

#pragma once
// The horizontal transit graph's computation: the period of whole years and
// its captions, the day counts, the progressed date, the sampling of the
// transiting longitudes (tropical and draconic) into curve tables, the
// graph's coordinate mapping, the curves as polylines broken at 0/360, the
// natal aspect levels and the radix in either frame. Plain C++.
#include "engine/zodiaco.hpp"
#include "agepoint/hora_pe.hpp"
#include "drawing/escala_tiempo.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vt::forecast {

// Bodies 1..12 of the graph: Sun to Pluto, the true node, the progressed Moon.
inline constexpr int n_cuerpos_horizontal = 12;
inline constexpr double sin_muestra = -1000;

using drawing::Periodo;
using drawing::texto_periodo;
std::string rotulo_retra(const Periodo& p);    // "<<<< 3 Years"
std::string rotulo_avan(const Periodo& p);     // " 3 Years>>>>"
std::string texto_fecha_periodo(const Periodo& p);  // "  1/1/2005 a  31/12/2007"

using drawing::periodo_de_respuestas;
using drawing::periodo_de_evento;
// The year moves: the same length, `sentido` +1 later, -1 earlier.
Periodo mueve_periodo(const Periodo& p, int sentido);

// Days from the first date forward to the second (0 for equal dates); and
// minus the days back from the first date to an earlier second one.
double dias_adelante(double d1, double m1, double y1, double d2, double m2, double y2);
double dias_atras(double d1, double m1, double y1, double d2, double m2, double y2);

// A day after birth for each tropical year of age, from the universal birth
// moment; dias_entre is the age in days at the date.
struct FechaProgresada {
    double dia = 0, mes = 0, anio = 0, hora = 0;
    double dias_entre = 0;
};
FechaProgresada fecha_progresada(const agepoint::MomentoPe& nacimiento, double dia, double mes, double anio);
// The same from the age in days at the date.
FechaProgresada fecha_progresada_edad(const agepoint::MomentoPe& nacimiento, double dias_entre);

// The sample dates of a period, each stepped from the one before, with the
// age in days at each: counting every date from the period's first day and
// every age from the birth date made a long period quadratic.
class PasoMuestras {
public:
    PasoMuestras(const Periodo& p, const agepoint::MomentoPe& nacimiento);
    // On to day t of the period (t from 0 up, never back).
    void avanza(double t);
    double dia = 1, mes = 1, anio = 0;
    double t = 0;
    double dias_entre = 0;  // the age in days at the date

private:
    double edad_inicio_ = 0;
};

// A curve table: row b (1..12) holds {n + 1, 0}, then n points {day, longitude}.
using CurvaHorizontal = std::vector<std::array<double, 2>>;

struct Muestreo {
    Periodo periodo;
    double dias_periodo = 0, n_muestras = 0, paso_muestra = 2;
    bool ofrecidos[n_cuerpos_horizontal + 1] = {};
    // Sample s: [0] its day, [b] body b's longitude or sin_muestra.
    std::vector<std::array<double, 14>> tropicales, draconicas;
    CurvaHorizontal curvas_tropicales[n_cuerpos_horizontal + 1];
    CurvaHorizontal curvas_draconicas[n_cuerpos_horizontal + 1];
    long marcos = 0;        // time frames prepared
    long evaluaciones = 0;  // bodies computed
};

// Which bodies a period of `dias` days offers: all below 371 days, all but
// the Moon up to 1000, from Jupiter on beyond that.
void cuerpos_ofrecidos(double dias, bool (&ofrecidos)[n_cuerpos_horizontal + 1]);

// What the sampling takes: the period, the clock time of the samples, the
// universal birth moment and the zodiac.
struct EntradaMuestreo {
    Periodo periodo;
    double hora_natal = 0;
    agepoint::MomentoPe nacimiento;
    engine::Zodiaco zodiaco;
};
// Samples the period two days apart at the clock time, each body at its own
// rate, the progressed Moon (from the birth) at every tenth sample; every
// body at the first and last day. One time frame serves every body due at a
// sample, none is prepared where none is.
Muestreo muestrea_transitos(const EntradaMuestreo& e);
// The same into the tables of an earlier run, which keep their storage.
void muestrea_transitos(Muestreo& m, const EntradaMuestreo& e);

// The graph's mapping: day d at x(d), longitude l at y(l); window or page.
struct MarcoHorizontal {
    double x_izquierda = 0, x_derecha = 0, escala_dia = 0;
    double y_base = 0, y_tope = 0, escala_grado = 0, escala_glifos = 0;
    double x(double d) const { return x_izquierda + escala_dia * d; }
    double y(double l) const { return y_base - escala_grado * l; }
};
MarcoHorizontal marco_horizontal(double W, double H, double dias_periodo, bool papel);

// One curve as pen moves in (day, longitude): `punto` plots a point (and
// moves the pen there), else a line from the pen. Broken where it passes
// 0/360, closed at the period's last day.
struct TrazoCurva {
    bool punto = false;
    double dia = 0, longitud = 0;
};
std::vector<TrazoCurva> trazo_curva(const CurvaHorizontal& c, double dias_periodo, bool draconica);

// The two levels of each aspect row switched on for a natal longitude,
// with the row's colour number and its label glyph (0: none).
struct NivelNatal {
    int fila = 0;
    double superior = 0, inferior = 0;
    double color = 0;
    int glifo = 0;
};
std::vector<NivelNatal> niveles_natales(double longitud, const double (*tabla_aspectos)[4], int n_aspectos);

// The radix cusps 1..12 and bodies 1..11 of the graph: as they are, or
// draconic, every point less the natal node, the node itself at 0.
struct RadixHorizontal {
    double cuspides[13] = {};
    double cuerpos[12] = {};
};
RadixHorizontal radix_horizontal(const RadixHorizontal& radix, bool draconico);

} // namespace vt::forecast

#pragma once
// The age ring just outside an age-point wheel: six one-year ticks per house
// (each house in six equal steps of its own size), the age beside each of
// the five inner ticks, and at every cusp the calendar year and the age at
// which the natal age point reaches it. Labels are vector text
// (texto_girado) along the radius. What differs between the wheels (radii,
// which cycle is shown) is a row of ParametrosEdades.
#include "drawing/rueda_geometria.hpp"
#include "platform/surface.hpp"

#include <string>
#include <vector>

namespace vt::agepoint {

enum class CicloEdades {
    por_edad,        // the second 72-year cycle from 26298 days of age on
    primero,         // always ages 0..71
    anio_interes,    // the cycle holding the year of interest; past the first, years only
};

struct ParametrosEdades {
    double fin_marca = 10;      // ticks from R to R + fin_marca (times the unit)
    double radio_edad = 15;     // anchor of the tick labels, R + this
    double radio_cuspide = 18;  // anchor of the cusp labels, R + this
    // The axes' (cusps 1, 4, 7 and 10) labels this much further out on a
    // window: their cusp marks end in a terminal glyph, which the labels
    // stay clear of.
    double aparte_eje = 14;
    double escala_a = 0.6, escala_b = 0.8;  // glyph scales, times escala_x and escala_y
    CicloEdades ciclo = CicloEdades::por_edad;
};

extern const ParametrosEdades edades_progresion;     // the radix age-point wheel
extern const ParametrosEdades edades_rectificacion;  // the rectification wheel's screen scale

struct DatosEdades {
    const double* cuspides = nullptr;  // 1..12
    const double* tamanio = nullptr;   // house sizes 1..12, the shorter arcs
    double anio_nac = 0;
    double edad_dias = 0;      // por_edad: days from birth to the date of interest
    double anio_interes = 0;   // anio_interes: the year of interest
    platform::Color marca = 0, edad = 0, cuspide = 0;  // tick, tick-label and cusp-label colours
};

// " 1950" -> "50": characters 4 and 5 of the year's number text.
std::string texto_anio(double anio);
// 0 or 72 (or the later cycle start year for anio_interes); see the rows.
double ciclo_edades(const ParametrosEdades& p, const DatosEdades& d);

// One label of the ring: its anchor, text, placement code, text angle, colour.
struct RotuloEdad {
    double x = 0, y = 0;
    std::string texto, codigo;
    double angulo = 0;
    platform::Color color = 0;
};
// The labels in drawing order: the cusps' (year, then age) first, then
// house by house the ages of the inner ticks.
std::vector<RotuloEdad> rotulos_edades(const drawing::GeometriaCarta& g, const ParametrosEdades& p,
                                       const DatosEdades& d);

// g.unidad multiplies the radii offsets (25 on paper).
void graf_edades(platform::Surface& s, const drawing::GeometriaCarta& g, const ParametrosEdades& p,
                 const DatosEdades& d);

} // namespace vt::agepoint

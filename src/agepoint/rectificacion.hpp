#pragma once
// What the rectification chart adds to the age-point engine: the age of
// each stored event from the (shifted) universal birth date, the event's
// mark on the wheel with its number in vector text, and its line in the
// event list. The age point, its orb window and its aspects are those of
// edad.hpp and aspectos_pe.hpp.
#include "agepoint/aspectos_pe.hpp"
#include "agepoint/edad.hpp"
#include "agepoint/hora_pe.hpp"
#include "drawing/rueda_geometria.hpp"
#include "engine/regla_casas.hpp"
#include "platform/surface.hpp"

#include <optional>
#include <string>

namespace vt::agepoint {

// Days from the birth moment's date to the event date ("dd/mm/yyyy", a
// calendar letter at position 11 read when present), both dates prepared
// for the chart calendar alike, less 26298 while above it (26298 stays).
// None for a date that cannot be read.
std::optional<double> edad_evento(const MomentoPe& nacimiento, const std::string& fecha_evento);

// " 7" below 10, else the number's first two digits ("12" for 12 and 123).
std::string numero_evento(int n);

// The list line: number, " ", text, " ", degrees, " ", minutes, ".", tenths, " ".
LineaPe texto_lista_pe(int n, const std::string& texto, double punto);

// The event mark, screen values first and the page's in brackets: line
// from radio_planetas + 30 [+ 25u] (whole pixels on screen) to R + 30
// [+ 30u] in colour 15, the number at the outer end, a circle of 8 [10]
// times escala_x with the cross around the inner end.
struct ParametrosMarcaEvento {
    double interior = 30, exterior = 30;  // in the geometry's unit
    bool interior_entero = true;
    double numero_b = 0.7;                // height factor of the number, times escala_y
    double circulo = 8;
};
extern const ParametrosMarcaEvento marca_evento_ventana;
extern const ParametrosMarcaEvento marca_evento_papel;

struct EventoPe {
    int numero = 1;
    double edad = 0;  // days; negative raised by one cycle
    double orbe_dias = 165;
    bool aspectos = true;
    const double* cuspides = nullptr;
    engine::ReglaCasas regla = engine::ReglaCasas::Radix;  // how the mark's house is counted among them
    const double* puntos = nullptr;
    int n_puntos = 0;
    TablasPe tablas;
    std::string carpeta;  // salida-e.d
};

// Draws the mark and, when asked, the aspects; returns the age point and
// its window. The list line is the caller's (screen and page differ).
VentanaPe marca_pe_evento(platform::Surface& s, const drawing::GeometriaCarta& g,
                          const ParametrosMarcaEvento& p, const EventoPe& e);

} // namespace vt::agepoint

#pragma once
// Short texts (digits, in practice) written with the vector glyphs of the
// number map numer.fnt along a baseline at any angle, placed against an
// anchor by a two-letter code. The age rings of the age-point wheels label
// their ticks and cusps with it; it draws on whatever surface it is given.
//
// Code: first letter across the baseline ("A" on the foot side of the
// anchor, "B" on the head side, "M" on its line), second along it ("D" the
// text starts half a cell past the anchor, "T" it ends half a cell before
// it, "M" centred). The angle is the reading direction (cos t, -sin t) on a
// y-down surface: 0 reads left to right, 90 upwards. Cells advance
// 10.2 * a; the across offset is 5.5 * b.
#include "platform/surface.hpp"

#include <string>

namespace vt::agepoint {

inline constexpr double avance_celda = 10.2;  // 1.7 * 6 map units
inline constexpr double medio_alto = 5.5;     // (8 + 3) / 2 map units

// Glyph of a character in the number map (upper-cased first); a blank's for
// characters outside the table.
int glifo_numero(char c);

// Offsets (p along the reading direction, q towards the glyphs' foot).
void desplazamiento_codigo(const std::string& codigo, size_t largo, double a, double b, double& p,
                           double& q);

// The cells a text of `largo` characters fills about its anchor, in its own
// frame: along the reading direction from `desde` to `hasta`, across it
// (towards the glyphs' foot) from `arriba` to `abajo`. A cell is 6 map units
// wide and 8 high about its glyph's reference point.
struct CeldasTexto {
    double desde = 0, hasta = 0, arriba = 0, abajo = 0;
};
CeldasTexto celdas_texto(const std::string& codigo, size_t largo, double a, double b);

// Moves are single points in `trazo` (white); strokes in `color` with the
// surface's pen width and style. gpr: degrees per radian of the drawing.
void texto_girado(platform::Surface& s, double x, double y, const std::string& texto,
                  const std::string& codigo, double angulo, platform::Color color, double a, double b,
                  double gpr, platform::Color trazo = platform::rgb(255, 255, 255));

} // namespace vt::agepoint

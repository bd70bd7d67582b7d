#pragma once
// The age-point year ring just outside a wheel: five ticks per house, six
// years of the age point to a house from the cusp of house 1 at birth, and
// at the fourth tick of house i the two last digits of the year of the
// (4 + 6 (i - 1))th birthday. Reads carta().cuspides, the geometry in
// contexto() and the birth year of engine::sujeto().fecha_cli. Callers draw
// it when their wheel shows years (the single-chart windows only in the
// Huber mode).
//   numeros_casas      the window
//   numeros_casas_pic  the picture box
//   pr_numeros_casas   the print target
#include <string>

namespace vt::drawing {

// Label of house i for a birth date "dd/mm/yyyy...": the third and fourth
// characters of Y + 4 + 6 (i - 1), so years below 1000 give one digit or none.
std::string rotulo_anio(const std::string& fecha_nacimiento, int casa);

// direccion: 1 for wheels drawn at 180 - longitude - giro_carta, -1 for the
// mirrored ones (nodal) at 180 + longitude + giro_carta.
void numeros_casas(int direccion = 1);
void numeros_casas_pic(int direccion = 1);
void pr_numeros_casas(int direccion = 1);

} // namespace vt::drawing

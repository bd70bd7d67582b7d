#pragma once
// The age-point year ring just outside a wheel: five ticks per house, six
// years of the age point to a house from the cusp of house 1 at birth, and
// at the fourth tick of house i the two last digits of the year of the
// (4 + 6 (i - 1))th birthday. Reads carta().cuspides, the geometry in
// contexto() and the birth year of engine::sujeto().fecha_cli. Callers draw
// it only when modo_huber and muestra_anios are both "S".
//   numeros_casas      the window
//   numeros_casas_pic  the picture box
//   pr_numeros_casas   the print target
#include <string>

namespace vt::drawing {

// Label of house i for a birth date "dd/mm/yyyy...": the third and fourth
// characters of Y + 4 + 6 (i - 1), so years below 1000 give one digit or none.
std::string rotulo_anio(const std::string& fecha_nacimiento, int casa);

void numeros_casas();
void numeros_casas_pic();
void pr_numeros_casas();

} // namespace vt::drawing

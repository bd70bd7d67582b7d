#pragma once
// Harmonics 1..18 of the radix bodies: n times the natal longitude, whole
// turns dropped, the retrograde sign kept. Never 360.
#include <string>

namespace vt::tables {

// (b, n): harmonic n of body b; row and column 0 unused.
using TablaArmonicos = double[61][19];

double armonico(double longitud, int n);

// Fills rows 1..n_cuerpos of the switched-on bodies from posiciones_natal;
// the rows of switched-off bodies are left as they were.
void calcula_armonicos(TablaArmonicos& tabla);

// Heading line of a block of six harmonics (desde = 1, 7 or 13).
std::string encabezado_armonicos(int desde, bool papel);

} // namespace vt::tables

#pragma once
// The chart tables of the radix as text on a surface: radix data, speculum,
// harmonics, Arabic parts and midpoints. Each routine writes the whole
// table on the surface its caller passes, in the window form (papel false:
// the window's picture box, cleared first) or the page form (papel true:
// from the position the page left, at the left margin x_impresion).
// Every call recomputes the table from the natal copies, and numbers the
// houses as the radix does, whatever chart another window shows.
#include "engine/regla_casas.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::tables { struct TablasMedios; }

namespace vt::tables {

void datos_texto(platform::Surface& s, bool papel);
void speculo(platform::Surface& s, bool papel);
void armonicas(platform::Surface& s, bool papel);
void partes_arab(platform::Surface& s, bool papel);
void puntos_medios(platform::Surface& s, bool papel);
// The same from midpoint tables computed earlier (a window writing its table
// again for a new size, whatever client was computed since).
void puntos_medios(platform::Surface& s, bool papel, const TablasMedios& t);

// Caption of a table window once its table is written ("Arabic Parts for "
// and the client's name...); empty for a code without one.
std::string caption_tabla(const std::string& codigo);

// The house rule of the natal tables: the radix's.
engine::ReglaCasas regla_tablas();

// The position writers of the tables, on the current line (window or
// page form): a radix longitude, a signed angle, a house point, a harmonic
// and an Arabic part (also the lunations' positions), the last two with
// their houses counted by `regla`.
void convierte_2(platform::Surface& s, double v, const double* cuspides, bool papel);
void convierte_2A(platform::Surface& s, double v, bool papel);
void convierte_6(platform::Surface& s, int casa, double v, bool papel);
void convierte_7(platform::Surface& s, double v, const double* cuspides, engine::ReglaCasas regla, bool papel);
void convierte_5(platform::Surface& s, double v, const double* cuspides, engine::ReglaCasas regla, bool papel);

} // namespace vt::tables

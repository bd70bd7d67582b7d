#pragma once
// The whole names of chart records. A record's name field holds 35
// columns; a technique chart's name (the technique, its date, then the
// client) may run past them, and a group member's name comes kept to 25
// columns by the group folder, so the record keeps a cut name. The record
// writer remembers the whole name of each line it cut, for the run, and the
// record loader names the chart whole from it wherever that line travels
// (datos.tmp, the technique files, datos-do.tmp): what is shown and printed
// names the client, and the record stays as written.
#include <string>

namespace vt::drawing {

// Remembers `nombre` as the whole name of record `linea` (without its line
// end) when the line's name field holds its beginning only; a name the
// field holds whole is not kept.
void guarda_nombre_entero(const std::string& linea, const std::string& nombre);

// The whole name of record `linea` when the run wrote it with a longer name
// than its field holds; else empty.
std::string nombre_entero(const std::string& linea);

} // namespace vt::drawing

#pragma once
// Lists read from a database (groups, events, tables, clients) that cannot
// be read: the reader says so instead of showing an empty list as if the
// database were empty. Told once per database and reason, so a window that
// refills its lists on every activation does not repeat it; told again
// after the database was read once more.
#include <string>

namespace vt::data {

// Tells that `que` (e.g. "the event groups") of the database `ruta` cannot
// be read, and why. An empty `ruta` (no database chosen) is not told.
void avisa_base_ilegible(const std::string& ruta, const std::string& que, const std::string& por_que);
// The same for a list read only in part: `mostrado` says what it shows
// (e.g. "the list shows only the 12 clients of the table Clients that
// could be read").
void avisa_base_leida_en_parte(const std::string& ruta, const std::string& mostrado, const std::string& por_que);
// The database `ruta` was read: a later failure is told again.
void base_leida(const std::string& ruta);

} // namespace vt::data

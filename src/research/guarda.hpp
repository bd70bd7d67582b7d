#pragma once
// Saving a search result as a client table, in the research database or in
// a new database file.
#include <string>
#include <vector>

#include "platform/database.hpp"

namespace vt::research {

// The Save command (ar34 entry 1) on the last search of investigacion().
void guarda_resultado();

// Copies every row the statement selects in `origen` into the client table
// `tabla` of `destino` (created when missing; an existing one must be a
// client table): every field but Nro, NOMAP and APNOM built from the names.
// One transaction; throws DatabaseError with the reason.
long copia_resultado(const std::string& origen, const std::string& consulta,
                     const std::vector<platform::Value>& valores, const std::string& destino,
                     const std::string& tabla);

} // namespace vt::research

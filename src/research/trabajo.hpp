#pragma once
// The research work table TBTEM: every client table of the research
// database merged into one table of the client layout, in that database.
//
// Tables passed over: names beginning "MSys" or "Esta" (exact case) and
// "TBTEM..." in any case. A table lacking a field of the client layout is
// passed over too and named afterwards. The new table is built under a
// fresh name and put in place of the old TBTEM in one transaction, so a
// failure leaves the old one and nothing is ever appended to it. A
// database without any client table is not written at all.
#include <functional>
#include <string>
#include <vector>

#include "platform/database.hpp"

namespace vt::research {

struct ResultadoTrabajo {
    bool hecho = false;
    std::string error;                  // why nothing was built
    long total = 0;                     // records of the new work table
    std::vector<std::string> fundidas;  // tables merged, in walk order
    std::vector<std::string> omitidas;  // tables of another layout
};

// Called after each merged table with the number done and the number to do.
using ProgresoTrabajo = std::function<void(std::size_t hechas, std::size_t todas)>;

// Whether the walk passes over a table of this name.
bool tabla_excluida(const std::string& nombre);

// Rebuilds TBTEM in the database at `ruta`.
ResultadoTrabajo reconstruye_trabajo(const std::string& ruta, const ProgresoTrabajo& progreso = {});

// The order of `campo` (Nombre, Apellido or Juliano, any case) for an
// ORDER BY: names in the program's text order.
std::string orden_por(const std::string& campo);
// The statement a grid runs over the work table in the order of `campo`
// (Nombre, Apellido or Juliano, any case), ties in stored order.
std::string consulta_trabajo(const std::string& campo);
// The statement of a search result: the condition, then the order.
std::string consulta_resultado(const std::string& condicion, const std::string& campo);

// The message naming the tables of another layout (empty when none).
std::string mensaje_omitidas(const std::vector<std::string>& omitidas);

} // namespace vt::research

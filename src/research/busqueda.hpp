#pragma once
// The research search: criteria joined into one condition over the work
// table, with bound values only. Each criterion builder gives a line the
// user reads and a condition (SQLite SQL with "?" placeholders and their
// values); agrega_criterio puts the connector before both, and the run joins
// the pieces in list order and closes the last group.
#include <optional>
#include <string>
#include <vector>

#include "platform/database.hpp"
#include "research/estado.hpp"

namespace vt::research {

inline constexpr int max_criterios = 10;

struct Criterio {
    std::string descripcion;
    std::string condicion;  // without its parentheses
    std::vector<platform::Value> valores;
};

// Connector forms: the first line's and the Or form ("And " is common).
struct Conectores {
    std::string primero = "(";
    std::string o = ") Or (";
    // The first line's own form when it differs from the condition's.
    std::optional<std::string> primero_linea;
    // Put after the line when its connector is "And ".
    std::string cola_and;
};

// Appends the criterion; false (nothing added) when the list is full.
bool agrega_criterio(EstadoInvestigacion& e, const Criterio& c, bool con_o, const Conectores& formas = {});
// Removes line k (from 1; 0 removes nothing); the next line then begins
// with "(". Empties condicion_busqueda in every case.
void quita_criterio(EstadoInvestigacion& e, int k);

struct Busqueda {
    std::string condicion;  // pieces joined, with the closing ")"
    std::vector<platform::Value> valores;
    std::string texto;      // lines joined with nothing between them
    std::string panel;      // lines on separate lines, then ")"
};
Busqueda arma_busqueda(const EstadoInvestigacion& e);

// Text criteria. `campo` 0 attributes, 1 kind, 2 city: equality; an empty
// value adds nothing but for the city.
std::optional<Criterio> criterio_igual(int campo, const std::string& valor);
// `campo` 0 name, 1 surname, 2 comments: the trimmed text as a prefix.
std::optional<Criterio> criterio_prefijo(int campo, const std::string& texto);
// Birth dates from the day of `desde` to the day of `hasta`, both included
// ("dd/mm/yyyy", a calendar letter after it is dropped).
std::optional<Criterio> criterio_fechas(const std::string& desde, const std::string& hasta);
// The Or form of the attributes criterion and the first form of the
// comments criterion.
Conectores conectores_de_igual(int campo);
Conectores conectores_de_prefijo(int campo);

// The distinct values of a field of the work table (Atributos, Tipo,
// Ciudad, Nombre, Apellido, Comentarios), nulls left out, in alphabetical
// order without regard to case.
std::vector<std::string> valores_distintos(const std::string& base, const std::string& campo);

} // namespace vt::research

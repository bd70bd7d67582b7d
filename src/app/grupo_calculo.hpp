#pragma once
// Group analysis in the calculation window: every member of the group
// folder computed into datos-do.tmp (record k = member k), one member made
// the current client, and the two clients of the synastry charts chosen.
#include "data/grupo.hpp"

#include <string>
#include <vector>

namespace vt::app {

// The entry that stands for member k: " 3-SMITH ANN".
std::string entrada_miembro(int k, const std::string& nombre);

// Loads a member into the chart subject. With `sin_asterisco` a city or
// country stored as "*" becomes empty.
void carga_miembro(const data::MiembroGrupo& m, bool sin_asterisco);

// Computes the radix of every member in table order and writes their
// records, one a line, as datos-do.tmp anew; returns the number of members.
// A member whose whole name the group folder holds is named whole by its
// chart, its record kept as grupo1's name makes it.
int calcula_grupo(const std::vector<data::MiembroGrupo>& miembros);

// Loads the member whose entry is `entrada`; false when none matches.
bool elige_miembro(const std::vector<data::MiembroGrupo>& miembros, const std::string& entrada,
                   bool sin_asterisco);

// OK of "Define Clients": both clients must be chosen. Sets cliente_1 and
// cliente_2 to the record numbers (first two characters of each entry) and
// returns true; with either entry empty it changes nothing and returns false.
bool acepta_clientes(const std::string& cliente1, const std::string& cliente2);

inline constexpr const char* aviso_dos_clientes = "You MUST choose Client 1 and Client 2";

} // namespace vt::app

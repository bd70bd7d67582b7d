#pragma once
// The dated techniques as the request and the technique chart window call
// them: the input filled from the program's current state and the request's
// choices, the technique computed, and its chart published (record 1 of
// datos.tmp and the shared tables) only when there is one.
#include "data/ganchos_tecnicas.hpp"
#include "forecast/carta_tecnica.hpp"

#include <string>

namespace vt::forecast {

// The input every technique shares, from the chart subject, the radix
// tables, the house system and zodiac in force and the language texts, with
// the request's choices. `diaria` picks the place the daily and horary charts
// take (the event's own while event analysis is on, from `momento`); the
// others take the relocation place, else the event's, else the radix's.
EntradaTecnica entrada_actual(const data::OpcionesTecnica& o);
EntradaTecnica entrada_actual(const data::OpcionesTecnica& o, const data::MomentoTecnica& momento);

data::ResultadoTecnica solar(const data::OpcionesTecnica& o, int edad);
data::ResultadoTecnica lunar(const data::OpcionesTecnica& o, const std::string& fechalun);
data::ResultadoTecnica revolucion(const data::OpcionesTecnica& o, int m, const std::string& fecharev);
data::ResultadoTecnica secundarias(const data::OpcionesTecnica& o, int indice, const std::string& fecha);
data::ResultadoTecnica dire(const data::OpcionesTecnica& o, const std::string& fecha);
data::ResultadoTecnica diaria_escrita(const data::OpcionesTecnica& o, const data::MomentoTecnica& m);
data::ResultadoTecnica horaria_escrita(const data::OpcionesTecnica& o, const data::MomentoTecnica& m);

// Installs the functions above as the request's technique hooks.
void instala_ganchos_tecnicas();

} // namespace vt::forecast

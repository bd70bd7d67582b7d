#pragma once
// Which atlas country, or US state, a stored country text stands for, in
// the forms this program and others write it: "ES-Spain", "GB", "Germany",
// "Amerikanisch-Samoa", "CA" (California's code as much as Canada's). The
// text only names candidates; the record's own coordinates decide, so that
// a code a state shares with a country, or a name that merely reads like
// another, never moves a record across the world.
#include <optional>
#include <string>

#include "data/lugares_base.hpp"

namespace vt::data {

// The place a record gives beside its country text, as stored.
struct LugarRegistro {
    std::string ciudad, latitud, longitud;
};

// How near the record must lie to agree with a candidate: to an atlas place
// of the record's own city name there, or else to any of its atlas places
// (the area they cover; a typed town need not be one of them).
inline constexpr double km_ciudad_propia = 100;
inline constexpr double km_area = 50;

// The atlas code of the unit the text names and the record's coordinates
// agree with, the one holding the record's city first, then the nearest;
// none when none agrees. A record without readable coordinates is taken
// only where its text names a single unit. Throws platform::DatabaseError
// when the atlas cannot be read.
std::optional<std::string> codigo_de_pais_suelto(BaseLugares& b, const std::string& texto,
                                                 const LugarRegistro& lugar);

} // namespace vt::data

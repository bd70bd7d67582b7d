#pragma once
// The place of a stored record set on the place panel of the event window
// or the request window: the lists, the city row, its time table and zone
// stand on it, so that the zone look-up and the offset work there. The
// record's own boxes (city, latitude, longitude) keep their texts: only the
// user's own pick of a city writes the atlas's into them, and a record
// opened and saved unchanged stays as it was.
#include <string>

#include "data/panel_lugar.hpp"

namespace vt::data {

// A "code-name" country text the form itself holds and a city placed as
// PanelLugar::muestra_lugar places them, the city found in its country's
// list whatever its letter case. The GMT box takes the city's standard
// zone, against which the stored total is split into zone and offset.
void situa_guardado(PanelLugar& p, const std::string& pais_texto, const std::string& ciudad, bool con_continente);

// A record's stored country text, in any form PanelLugar::pais_suelto
// reads ("ES-Spain", "CA", "Amerikanisch-Samoa"), placed as
// situa_guardado places it, where the record's own place agrees. False,
// and nothing placed, where no country agrees: the code and country boxes
// then hold the text's own "code-name" halves, or nothing.
bool situa_registro(PanelLugar& p, const std::string& pais_texto, const LugarRegistro& lugar, bool con_continente);

// The place the lists show, filled from a record, placed the same way when
// the place variables are not that city's already: the country the
// country list names (the code box's when that box holds its code, else the
// one of that name in the language in use) and the city list's city. A
// country the atlas does not name is left unplaced.
void situa_listas(PanelLugar& p);

} // namespace vt::data

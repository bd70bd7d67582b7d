#pragma once
// The File commands that exchange chart data: every client table exported
// to an AAF file, an AAF file or a Ternivox file imported into a client
// table with each chart computed as it is stored.
//
// An import is one transaction from the table's creation to its last
// record: a failure keeps nothing (a table it created is gone again) and
// is told; refused records (among them one whose time or names the table
// cannot hold) are not stored and the others kept. Its closing message
// counts the records stored and names, by line, those refused, those stored
// with a change (daylight saving taken off the zone, a Julian day that does
// not match the date) and those stored without a birth time. A field a
// check asks for again names its record and what the file held. Zones and
// coordinates are stored in the client editor's form (formas_campo.hpp).
// The progress goes to the picker's panel (progreso_formato()).
#include <string>

namespace vt::platform {
class Recordset;
}

namespace vt::data {

// aa37 0: export; 1: import of an AAF file.
void intercambio_aaf_Click(int indice);
// Import of a Ternivox file.
void importa_ternivox_Click();

// The record being added gets the cached chart of its birth data (Fecha,
// Cale, Hora, Gmt, Latitud, Longitud), computed in the house system in
// force, and the chart subject stays as it was.
void calcula_ficha_importada(platform::Recordset& registro);

// The export and the imports without their file dialogs and questions, for
// callers that already know the file (the commands above end in these).
// Each returns false after telling why it failed.
bool exporta_aaf(const std::string& ruta_base, const std::string& archivo);
bool importa_aaf(const std::string& ruta_base, const std::string& tabla, const std::string& archivo);
bool importa_ternivox(const std::string& ruta_base, const std::string& tabla, const std::string& archivo);

} // namespace vt::data

#pragma once
// The events database eventos.mdb in the program folder: one table per
// event group in the layout registro_evento, the groups, a group's events
// by list position (ascending Juliano, then Nro, as lee_eventos reads
// them), the layout check and the upgrade of an older database, and the
// import of an Access file from the old program.
//
// Group names are kept as typed. A name reaches SQL only as a quoted
// identifier: when created, quoted as typed; when opened or dropped, found
// among the real tables first. Every value is a bound parameter.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/eventos_lectura.hpp"
#include "platform/database.hpp"

namespace vt::data {

// The layout of a group table: Nombre 50, Fecha 15, Cale 1, Hora date and
// time, Gmt, Latitud, Longitud 15, Ciudad, Pais 25, Nro auto-numbered,
// Juliano double; index ind_nro on Nro, primary.
platform::TableDef registro_evento(const std::string& tabla);

// Creates the group table at `ruta` (DatabaseError when it cannot).
void crea_tabla_evento(const std::string& ruta, const std::string& tabla);

// Groups: the tables, in the database's order, but those whose name begins
// with "MSys" (exactly).
std::vector<std::string> grupos_eventos(const std::string& ruta);

// Why a new group name cannot be created, empty when it can: a listed
// name (text 316, a blank and the name), the same letters as a table in
// another case (the same message: the database cannot keep them apart),
// or a name beginning with "MSys" or "sqlite_" in any case, which would
// never be listed.
std::string grupo_rechazado(const std::string& ruta, const std::string& nombre);

// The layout check: the first table's field count. 1 to 10 is an older
// layout.
bool formato_antiguo_eventos(const std::string& ruta);

// Messages and progress of the upgrade, for the event window's panel.
struct AvisosCambio {
    std::function<void(const std::vector<std::string>&)> lineas;  // the panel cleared and printed
    std::function<void(int)> barra;                               // progress value, range 0..20
    std::function<void(bool)> visible;                            // panel shown or hidden
};

// Rebuilds an old database in the current layout: everything is written
// under a temporary name in one transaction, every table and its row count
// checked, and the original replaced only when the new file is whole; the
// original stays beside it as "<name>.old" (numbered when taken). On any
// failure the original is left as it was, the scratch removed, and the
// reason returned. A stale scratch file is never used.
std::optional<std::string> Cambio_formato_evento(const std::string& ruta, const AvisosCambio& avisos = {});

// The check the event window runs at each activation: an old layout shows
// the notice and is upgraded; a failed upgrade is told. An Access file from
// the old program is first imported into the SQLite file (the Access file
// kept beside it as a backup). Returns false when the database cannot be
// used.
bool verifica_formato_evento(const std::string& ruta, const AvisosCambio& avisos = {});

// One event as the add and change commands write it.
struct Evento {
    std::string nombre, fecha, cale, hora, gmt, latitud, longitud, ciudad, pais;
    double juliano = 0;
};

// The group's events in list order (DatabaseError when the file or the
// group cannot be read).
std::vector<EventoLeido> eventos_grupo(const std::string& ruta, const std::string& grupo);
void agrega_evento(const std::string& ruta, const std::string& grupo, const Evento& e);
// The record at list position `posicion`, rewritten but for its Nro; false
// when the group has no such position.
bool cambia_evento(const std::string& ruta, const std::string& grupo, int posicion, const Evento& e);
bool borra_evento(const std::string& ruta, const std::string& grupo, int posicion);

void agrega_grupo(const std::string& ruta, const std::string& nombre);
void borra_grupo(const std::string& ruta, const std::string& nombre);

} // namespace vt::data

#pragma once
// Client databases written by the old program as Access (Jet) files. They
// are read with the mdbtools programs (`mdb-tables`, `mdb-export`, Debian
// package mdbtools), run as subprocesses with an argument vector, never
// through a shell, and imported table by table into a new SQLite database
// beside the Access file, which is never written. The old-format upgrade
// then runs on the new database.
//
// What the reader yields per table: the column names of the export header
// and the rows, each value as the exported text (Windows-1252) or null;
// dates and times as "dd/mm/yyyy hh:mm:ss", binary columns left out.
#include <optional>
#include <stdexcept>
#include <sys/resource.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vt::data {

// An Access file that cannot be read: damaged, or the tools are missing.
struct ErrorAccess : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Names in Windows-1252; the fields in UTF-8 as the file holds them, so that
// a text Windows-1252 cannot hold is imported whole.
struct TablaAccess {
    std::string nombre;
    std::vector<std::string> columnas;
    std::vector<std::vector<std::optional<std::string>>> filas;
};

// Whether the file's header is that of a Jet or ACE database.
bool es_archivo_access(const std::string& ruta);

// Every user table of the Access file, in the file's order.
std::vector<TablaAccess> lee_access(const std::string& ruta);

// Writes one table that the reader yielded into the SQLite database `db`:
// a table that has every field of the client layout becomes a client table
// (values set field by field, keys kept); any other keeps its columns as
// texts, for the upgrade to map.
namespace detalle {
void vuelca_tabla(const std::string& ruta_sqlite, const TablaAccess& tabla);

// A damaged file can make the mdbtools readers run without end and take
// all memory: each runs in its own process group within these bounds.
struct Limites {
    double segundos = 10;             // 10 s + 1 s per MB of the file
    rlim_t memoria = rlim_t(1) << 30;  // address space, bytes
    std::size_t salida = 64u << 20;   // bytes of output kept
};
struct Salida {
    int codigo = -1;
    std::string out, err;
    const char* excedido = nullptr;  // "time", "memory" or "output" when stopped
};
Salida ejecuta(const std::vector<std::string>& argumentos, const Limites& limites);
Limites limites_para(const std::string& ruta);
} // namespace detalle

// Imports the Access file into a new database beside it ("<name>_vt.mdb",
// numbered when taken) and returns its path. The new file appears only when
// every table was written. Throws ErrorAccess with the reason.
std::string importa_access(const std::string& ruta);

// The path to work with for a client database chosen by the user: an
// Access file is imported first (a failure is told and gives nullopt); the
// old-format check then runs on the SQLite file.
std::optional<std::string> abre_base_clientes(const std::string& ruta);

} // namespace vt::data

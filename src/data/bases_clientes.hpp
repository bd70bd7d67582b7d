#pragma once
// The File commands on client databases and tables: New, Open and Save As
// of a database; New, Eliminate and Rename of a client table. They keep the
// client picker (through selector()) in step with base_actual and
// tabla_clientes. Questions and messages go through platform::dialogs();
// every refusal says why and changes nothing.
#include <optional>
#include <string>
#include <vector>

namespace vt::data {

// ar37 0, 1, 2: New Database, Open Database, Save Database As...
void base_datos_Click(int indice);
// tb37 0, 1, 2: New Table, Eliminate Table, Rename Table.
void tabla_Click(int indice);

// The tables of a client database that the picker lists, in the
// database's order, in capitals ("MSys..." and "TBTEM" left out; twins as
// spelled, see tablas_en_lista).
std::vector<std::string> tablas_listadas(const std::string& ruta);
// Refills the picker's table box from base_actual; returns the names.
std::vector<std::string> lista_tablas();
// DATA ENTRY made to show that table of base_actual (one just made or
// imported into) with its clients: the table box, tabla_clientes and the list.
void muestra_tabla(const std::string& tabla);
// The client editor's unsaved change dealt with before a command moves
// DATA ENTRY off its database or table; false: the user keeps editing.
bool deja_editor();

// A typed table name with each blank turned into "_".
std::string nombre_nueva_tabla(const std::string& escrito);
// Why a new table name cannot be used (empty, control characters, or a
// reserved name: TBTEM..., MSys..., sqlite_... in any case, Esta... as
// written, which the lists pass over); nullopt when it can.
std::optional<std::string> nombre_tabla_rechazado(const std::string& nombre);
// Why a typed database name (the file system's bytes, as typed) cannot stay
// inside databases_folder (empty, path separators, "." or "..", control
// characters); nullopt when it can.
std::optional<std::string> nombre_base_rechazado(const std::string& nombre);
// The name with ".mdb" added unless it ends so already (any case).
std::string con_extension_mdb(const std::string& nombre);

} // namespace vt::data

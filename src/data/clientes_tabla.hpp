#pragma once
// The client table: the one layout `registro_cliente` of every table of a
// client database, its creation, and the two display keys of a record.
//
//  #  field        kind        empty text   content
//  1  Nombre       Text(25)    accepted     given name, "*" when none
//  2  Apellido     Text(25)    accepted     surname, "*" when none
//  3  Tipo         Text(1)     accepted     "M", "F", "*"
//  4  Fecha        Text(10)    refused      local birth date "dd/mm/yyyy"
//  5  Cale         Text(1)     accepted     "G" Gregorian, "J" Julian
//  6  Hora         DateTime    -            local birth time (time of day)
//  7  Gmt          Text(15)    accepted     zone difference "+hh:mm", + west
//  8  Latitud      Text(15)    accepted     "dd.mm.ss N"
//  9  Longitud     Text(15)    accepted     "ddd.mm.ss E"
// 10  Ciudad       Text(25)    accepted     "*" when none
// 11  Pais         Text(25)    accepted     code "-" name, "*" when none
// 12  Atributos    Text(50)    accepted
// 13  Comentarios  Text(150)   accepted     "*" when none
// 14  Evento       Text(50)    accepted     "*" from the editor
// 15-25 SO LU ME VE MA JU SA UR NE PL TN  Text(11); UR refuses empty text
// 26  SCasas       Text(20)    accepted     house system of the cache
// 27-32 C1 C10 C2 C3 C11 C12   Text(8)
// 33  NOMAP        Text(50)    accepted     given name first
// 34  Nro          Long, auto-increment     record key
// 35  APNOM        Text(50)    accepted     surname first
// 36-41 Aux1..Aux6 Single                   sizes of houses 1..6
// 42  figu         Text(250)   accepted     aspect-figure codes
// 43  Juliano      Double                   Julian day of the birth date
// Index Ind_nro on Nro: primary, unique, required.
//
// Names are matched without regard to case everywhere (the database layer
// folds them).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.hpp"

namespace vt::data {

// The 43 fields in creation order, with the index Ind_nro.
const platform::TableDef& registro_cliente();
inline constexpr int campos_registro = 43;

// Creates the client table `tabla` in the existing database at `ruta`.
// Throws DatabaseError when the database cannot be opened or the table
// exists (which is left as it was).
void crea_tabla_clientes(const std::string& ruta, const std::string& tabla);

// The display keys of a given name `n` and a surname `s`, as typed:
// NOMAP "n s", APNOM "s, n"; a missing part ("*" or blank) drops its
// separator (surname "*": "n " and " n").
std::string compone_nomap(const std::string& n, const std::string& s);
std::string compone_apnom(const std::string& n, const std::string& s);

// Gives the record just added with key `asignada` the key `deseada` (a key
// carried over from an earlier file), which the database would not let a
// writer set.
void fija_clave(platform::Database& db, const std::string& tabla, long long asignada, long long deseada);

// Proper case: the first letter of every word (words are separated by
// white space) in capitals, every other letter small.
std::string nombre_propio(std::string_view texto);

// Blanks trimmed at both ends.
std::string recorta(std::string_view texto);

// The record key a text names (blanks trimmed, whole digits with an
// optional sign, within the 64-bit range), or nullopt: no key, a damaged one.
std::optional<long long> clave_de(std::string_view nro);
// The key a number names (nro_natal, read from a profile), or nullopt.
std::optional<long long> clave_de(double nro);

// "*" read as empty.
std::string sin_asterisco(const std::string& texto);

// Names of system and work tables that no client list shows: those that
// begin with "MSys" (that case only) and "TBTEM" in any case. The editor's
// table list also leaves out names beginning with "Esta".
bool tabla_de_sistema(std::string_view nombre);

// The client tables of `db` (system and work tables left out) in the
// database's order, each name as `forma` writes it in a list (proper case,
// capitals), except tables whose names differ only in letter case (made by
// another tool: one name to the program), which are listed as they are
// spelled so that each can be chosen, and that is told (once per database
// and set of such tables).
std::vector<std::string> tablas_en_lista(const platform::Database& db, std::string (*forma)(std::string_view));

// Whether a table holds client records at all: the given name, the surname
// and the birth date that every version of the layout had.
bool es_tabla_clientes(const platform::TableDef& def);
// Whether it has every field of the current layout.
bool formato_actual(const platform::TableDef& def);

} // namespace vt::data

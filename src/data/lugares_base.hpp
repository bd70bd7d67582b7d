#pragma once
// The places database Lugar_MS.mdb as the place panel reads and writes it:
// continents and countries in the columns of one language, a country's city
// table, the zone of a time table, the difference of a zone, the rows of a
// time table, and the city rows the panel adds, changes and deletes.
//
// Names from data never reach SQL as text: the language picks its columns
// from a fixed list (SP, EN, GE; any other code reads English), a country
// code names a city table only once count_n and the real tables hold it, and
// every value is a bound parameter. Look-ups by name compare exactly, letter
// case included, in code; the columns themselves sort without regard to case
// (Ávila with A).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/database.hpp"

namespace vt::data {

// "SP", "EN" or "GE"; anything else reads as "EN".
std::string idioma_atlas(const std::string& codigo_idioma);

struct FilaPais {
    std::string cod_pais;
    std::string tzone;       // as stored, blanks included
    std::string continente;  // of the language asked for
    std::string pais;
};

struct FilaCiudad {
    long long id = 0;  // rowid, the record the panel stands on
    std::string ciudad;
    // Absent when the field holds no value: the panel then keeps its box.
    std::optional<std::string> latitud, longitud, tabla;
};

// One row of time_table or time_tableUSA, the nine columns in grid order.
struct FilaHoraria {
    long long id = 0;
    std::string continente, cod_pais, ttnr;
    long long intervalo = 0, anio = 0, mes = 0, dia = 0;
    std::string hora, zona;
};

// The six fields the panel writes into a city row.
struct DatosCiudad {
    std::string cod_pais, ciudad, continente, tabla, latitud, longitud;
};

// Every failure throws platform::DatabaseError; the panel's steps catch it.
class BaseLugares {
public:
    explicit BaseLugares(const std::string& path);

    std::vector<std::string> continentes(const std::string& idioma);
    std::vector<FilaPais> paises(const std::string& idioma, const std::string& continente);
    std::optional<FilaPais> pais_por_nombre(const std::string& idioma, const std::string& nombre);
    std::optional<FilaPais> pais_por_codigo(const std::string& idioma, const std::string& codigo);

    // The quoted city table of a country code, when count_n and the tables
    // both hold it.
    std::optional<std::string> tabla_ciudades(const std::string& codigo);
    // The country's cities in order of name; throws when it has no table.
    std::vector<FilaCiudad> ciudades(const std::string& codigo);

    // zona of the first row of `zone` for the country and table number.
    std::optional<std::string> zona_de_tabla(const std::string& codigo, const std::string& tabla);
    // gmt of the zone in `zones`.
    std::optional<std::string> gmt_de_zona(const std::string& zona);
    // gmt_antes of that row of `zone`: the zone difference before the time
    // table's first row. None in an atlas without the column.
    std::optional<std::string> gmt_antes(const std::string& codigo, const std::string& tabla);

    // Rows of a time table in order of intervalo; `usa` reads time_tableUSA.
    std::vector<FilaHoraria> horario(const std::string& codigo, const std::string& ttnr, bool usa = false);

    // The time-table row editor, on time_table or time_tableUSA (`usa`):
    // a row by its id as nine texts in grid order (none where a field holds
    // no value), a new row (the numeric fields as the number each text
    // begins with), one field changed, a row deleted. A text longer than its
    // column, or no number for a numeric field, is refused (DatabaseError).
    std::optional<std::array<std::optional<std::string>, 9>> fila_horario(bool usa, long long id);
    void agrega_horario(bool usa, const std::array<std::string, 9>& campos);
    void cambia_horario(bool usa, long long id, int campo, const std::string& texto);
    void borra_horario(bool usa, long long id);

    long long agrega_ciudad(const std::string& codigo, const DatosCiudad& d);
    void cambia_ciudad(const std::string& codigo, long long id, const DatosCiudad& d);
    void borra_ciudad(const std::string& codigo, long long id);

    platform::Database& db() { return db_; }

private:
    std::string tabla_o_falla(const std::string& codigo);
    platform::Database db_;
};

// Why the places database at `ruta` refused a read or a change, in words
// for the user after a colon: a lock held by another program said as such,
// and never the statement that was run.
std::string rechazo_atlas(const std::string& ruta, const platform::DatabaseError& e);

// The places database at `path`, kept open for the rest of the run: reading
// the schema of its some 300 tables is most of what opening it costs. It is
// opened again when another path is asked for or the file has changed since
// (replaced, or written by another connection). Throws as BaseLugares does.
BaseLugares& base_lugares(const std::string& path);

} // namespace vt::data

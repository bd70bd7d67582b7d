/*
 * Reads and edits the places database: countries, a city table for each country code, zones and
 * the two time tables. Continent and country names sit in one column per language, and the
 * language code picks the column. Look-ups by name or code compare the rows again in C++ after the
 * SQL, so only an exact match counts. City calls go from the code to its country row and then to
 * the table name before any statement is built. Edits address rows by the rowid that the reads
 * hand out. One open database is shared through base_lugares until its file changes.
 */
#include "data/lugares_base.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/text.hpp"

namespace vt::data {

using platform::Database;
using platform::DatabaseError;
using platform::Recordset;
using platform::Value;

namespace {

// A column name cannot be a bound parameter, so it goes into the SQL text and is therefore chosen
// from a fixed list. Root "pais_" with language "GE" asks for "pais_GE" among pais_sp, pais_en and
// pais_ge.
std::string columna(const char* raiz, const std::string& idioma) {
    const std::string base = raiz;
    return platform::quoted_from_list(base + idioma_atlas(idioma),
                                      {base + "sp", base + "en", base + "ge"});
}

// The language goes through idioma_atlas first, so an unlisted one such as "FR" reads the _en
// columns, the same ones columna() would filter on.
FilaPais pais_de(const Recordset& r, const std::string& idioma) {
    const std::string i = idioma_atlas(idioma);
    const std::string sufijo = i == "SP" ? "sp" : i == "GE" ? "ge" : "en";
    return {r.text("cod_pais"), r.text("tzone"), r.text("continente_" + sufijo), r.text("pais_" + sufijo)};
}

// Keeps a null column apart from an empty text: null gives nothing, "" gives an empty string.
std::optional<std::string> texto_o_nada(const Recordset& r, const char* campo) {
    if (r.is_null(campo)) return std::nullopt;
    return r.text(campo);
}

} // namespace

// The comparison is case sensitive: "SP" stays "SP", but "sp" falls back to "EN".
std::string idioma_atlas(const std::string& codigo_idioma) {
    if (codigo_idioma == "SP" || codigo_idioma == "GE") return codigo_idioma;
    return "EN";
}

BaseLugares::BaseLugares(const std::string& path) : db_(Database::open(path)) {}

std::string rechazo_atlas(const std::string& ruta, const platform::DatabaseError& e) {
    const std::string t = e.what();
    // SQLite's "database is locked" and "database table is locked".
    if (t.find(" is locked") != std::string::npos)
        return "another program holds the places database " + text::shown_path(ruta) +
               " locked while it changes it; try again once it is done";
    // The database's own sentence, without the statement it was running,
    // to follow a colon in another.
    std::string r = t.substr(0, t.find(" in \""));
    // When no statement was quoted, find gives npos and substr keeps the whole sentence. The final
    // point goes because the text continues another sentence.
    if (!r.empty() && r.back() == '.') r.pop_back();
    // Only an ordinary capitalized word is lowered: "The places" becomes "the places", while "SQL
    // error" keeps its capitals because its second letter is one too. 32 is the ASCII distance
    // between the cases.
    if (r.size() > 1 && r[0] >= 'A' && r[0] <= 'Z' && r[1] >= 'a' && r[1] <= 'z') r[0] = static_cast<char>(r[0] + 32);
    return r;
}

// The reference is good until a later call reopens the database, which destroys the object it
// points to. Callers should ask again rather than keep it.
BaseLugares& base_lugares(const std::string& path) {
    struct Abierta {
        std::string path;
        std::filesystem::file_time_type cambio;
        std::uintmax_t tamanio = 0;
        std::unique_ptr<BaseLugares> base;
    };
    static Abierta a;
    std::error_code ec;
    // Time and size are read before opening, so a change that lands in between shows up as a
    // difference on the next call.
    const auto cambio = std::filesystem::last_write_time(path, ec);
    const std::uintmax_t tamanio = ec ? 0 : std::filesystem::file_size(path, ec);
    if (ec || !a.base || a.path != path || a.cambio != cambio || a.tamanio != tamanio) {
        // The old connection closes before the new one opens. If opening throws, base stays null
        // and the next call tries again.
        a.base.reset();
        a.base = std::make_unique<BaseLugares>(path);
        a.path = path;
        a.cambio = cambio;
        a.tamanio = tamanio;
    }
    return *a.base;
}

std::vector<std::string> BaseLugares::continentes(const std::string& idioma) {
    const std::string c = columna("continente_", idioma);
    std::vector<std::string> r;
    for (Recordset rs = db_.query("SELECT DISTINCT " + platform::in_text_order(c) + " FROM count_n"); !rs.eof();
         rs.move_next())
        r.push_back(rs.value(0).as_text());
    return r;
}

std::vector<FilaPais> BaseLugares::paises(const std::string& idioma, const std::string& continente) {
    std::vector<FilaPais> r;
    // The continent is matched under in_text_order, and the rows are not compared again, so
    // whatever that order treats as equal is included.
    Recordset rs = db_.query("SELECT * FROM count_n WHERE " + platform::in_text_order(columna("continente_", idioma)) +
                                 " = ? ORDER BY " + platform::in_text_order(columna("pais_", idioma)),
                             {continente});
    for (; !rs.eof(); rs.move_next()) r.push_back(pais_de(rs, idioma));
    return r;
}

std::optional<FilaPais> BaseLugares::pais_por_nombre(const std::string& idioma, const std::string& nombre) {
    Recordset rs = db_.query("SELECT * FROM count_n WHERE " + columna("pais_", idioma) + " = ? ORDER BY rowid", {nombre});
    for (; !rs.eof(); rs.move_next()) {
        // SQL equality follows the column's collation, which may ignore case. This second
        // comparison makes the match exact, and rowid order makes the first of several duplicates
        // win.
        FilaPais p = pais_de(rs, idioma);
        if (p.pais == nombre) return p;
    }
    return std::nullopt;
}

std::optional<FilaPais> BaseLugares::pais_por_codigo(const std::string& idioma, const std::string& codigo) {
    Recordset rs = db_.query("SELECT * FROM count_n WHERE cod_pais = ? ORDER BY rowid", {codigo});
    for (; !rs.eof(); rs.move_next()) {
        FilaPais p = pais_de(rs, idioma);
        // The same exact comparison as for names: a row whose code differs only in case is passed
        // over.
        if (p.cod_pais == codigo) return p;
    }
    return std::nullopt;
}

std::optional<std::string> BaseLugares::tabla_ciudades(const std::string& codigo) {
    // The code must belong to a country before a table is looked up by it, so the name of some
    // other table is not taken for a city table. "EN" is passed only because a language is
    // required; the names read are not used.
    if (codigo.empty() || !pais_por_codigo("EN", codigo)) return std::nullopt;
    std::optional<std::string> t = db_.find_table(codigo);
    if (!t) return std::nullopt;
    return platform::quote_identifier(*t);
}

// For calls that cannot go on without the table: the nothing of tabla_ciudades becomes an error
// naming the code.
std::string BaseLugares::tabla_o_falla(const std::string& codigo) {
    std::optional<std::string> t = tabla_ciudades(codigo);
    if (!t) throw DatabaseError("The places database has no city table for the country code '" + codigo + "'.");
    return *t;
}

std::vector<FilaCiudad> BaseLugares::ciudades(const std::string& codigo) {
    std::vector<FilaCiudad> r;
    // The rowid breaks ties between cities of the same name, keeping the order steady. It also
    // travels as id, which cambia_ciudad and borra_ciudad take to find the row.
    Recordset rs = db_.query("SELECT rowid AS id, ciudad, latitud, longitud, tabla FROM " + tabla_o_falla(codigo) +
                             " ORDER BY " + platform::in_text_order("Ciudad") + ", rowid");
    for (; !rs.eof(); rs.move_next())
        r.push_back({rs.integer("id"), rs.text("ciudad"), texto_o_nada(rs, "latitud"), texto_o_nada(rs, "longitud"),
                     texto_o_nada(rs, "tabla")});
    return r;
}

// Walks the whole zone table and compares both keys exactly; the lowest rowid wins.
std::optional<std::string> BaseLugares::zona_de_tabla(const std::string& codigo, const std::string& tabla) {
    Recordset rs = db_.query("SELECT cod_pais, tabla, zona FROM zone ORDER BY rowid");
    for (; !rs.eof(); rs.move_next())
        if (rs.text("cod_pais") == codigo && rs.text("tabla") == tabla) return rs.text("zona");
    return std::nullopt;
}

std::optional<std::string> BaseLugares::gmt_antes(const std::string& codigo, const std::string& tabla) {
    // The column is looked for in the table's definition first, because a query naming a missing
    // column would fail instead of giving nothing.
    const platform::TableDef def = db_.table_def("zone");
    if (std::none_of(def.fields.begin(), def.fields.end(),
                     [](const platform::FieldDef& f) { return text::to_lower(f.name) == "gmt_antes"; }))
        return std::nullopt;
    Recordset rs = db_.query("SELECT cod_pais, tabla, gmt_antes FROM zone WHERE cod_pais = ? AND tabla = ? ORDER BY rowid",
                             {codigo, tabla});
    // The first exact row decides: if its value is null or empty the result is nothing, even when
    // a later row of the same pair holds one.
    for (; !rs.eof(); rs.move_next())
        if (rs.text("cod_pais") == codigo && rs.text("tabla") == tabla)
            return rs.is_null("gmt_antes") || rs.text("gmt_antes").empty() ? std::nullopt
                                                                           : std::optional<std::string>(rs.text("gmt_antes"));
    return std::nullopt;
}

std::optional<std::string> BaseLugares::gmt_de_zona(const std::string& zona) {
    Recordset rs = db_.query("SELECT tzone, gmt FROM zones WHERE tzone = ? ORDER BY rowid", {zona});
    // Here a null offset does not end the search; a later row for the same zone can still supply
    // it.
    for (; !rs.eof(); rs.move_next())
        if (rs.text("tzone") == zona && !rs.is_null("gmt")) return rs.text("gmt");
    return std::nullopt;
}

std::vector<FilaHoraria> BaseLugares::horario(const std::string& codigo, const std::string& ttnr, bool usa) {
    std::vector<FilaHoraria> r;
    Recordset rs = db_.query(std::string("SELECT rowid AS id, * FROM ") + (usa ? "time_tableUSA" : "time_table") +
                                 " WHERE cod_pais = ? AND ttnr = ? ORDER BY intervalo, rowid",
                             {codigo, ttnr});
    for (; !rs.eof(); rs.move_next()) {
        // Rows come ordered by intervalo, and those matching only loosely in SQL are dropped here.
        if (rs.text("cod_pais") != codigo || rs.text("ttnr") != ttnr) continue;
        try {
            r.push_back({rs.integer("id"), rs.text("continente"), rs.text("cod_pais"), rs.text("ttnr"),
                         rs.integer("intervalo"), rs.integer("a\xF1o"), rs.integer("mes"), rs.integer("dia"),
                         rs.text("hora"), rs.text("zona")});
        } catch (const DatabaseError& e) {
            // One unreadable row fails the whole read, so no caller works with a partial table.
            // The error is thrown again with the table, ttnr and rowid needed to find the row.
            throw DatabaseError(std::string("The time table ") + (usa ? "time_tableUSA" : "time_table") + " " +
                                ttnr + " has a row (" + rs.text("id") + ") that cannot be read: " + e.what());
        }
    }
    return r;
}

namespace {

// This order is shared by fila_horario's result, agrega_horario's input and the campo index of
// cambia_horario, so all of them change together. Positions 3 to 6, intervalo to dia, are the
// numeric ones. \xF1 is the single Latin-1 byte of the n with tilde.
const char* const campos_horario[9] = {"continente", "cod_pais", "ttnr", "intervalo", "a\xF1o", "mes", "dia", "hora", "zona"};
bool campo_numerico(int c) { return c >= 3 && c <= 6; }
const char* tabla_horaria(bool usa) { return usa ? "time_tableUSA" : "time_table"; }

// The number a text begins with, 0 when it begins with none.
long long numero_inicial(const std::string& t) { return Value(std::trunc(text::val(t))).as_integer(); }

} // namespace

// Nothing means the row does not exist; a null column inside an existing row is an empty optional
// at its position.
std::optional<std::array<std::optional<std::string>, 9>> BaseLugares::fila_horario(bool usa, long long id) {
    Recordset rs = db_.query(std::string("SELECT * FROM ") + tabla_horaria(usa) + " WHERE rowid = ?", {id});
    if (rs.eof()) return std::nullopt;
    std::array<std::optional<std::string>, 9> r;
    for (int c = 0; c < 9; ++c) r[c] = texto_o_nada(rs, campos_horario[c]);
    return r;
}

void BaseLugares::agrega_horario(bool usa, const std::array<std::string, 9>& campos) {
    Recordset rs = db_.open_table(tabla_horaria(usa));
    rs.add_new();
    for (int c = 0; c < 9; ++c) {
        // Numbers are read leniently here: "12abc" is stored as 12 and "abc" as 0, whereas
        // cambia_horario refuses both.
        if (campo_numerico(c))
            rs.set(campos_horario[c], numero_inicial(campos[c]));
        else
            rs.set(campos_horario[c], campos[c]);
    }
    rs.update();
}

void BaseLugares::cambia_horario(bool usa, long long id, int campo, const std::string& texto) {
    if (campo < 0 || campo >= 9) throw DatabaseError("No field " + std::to_string(campo) + " in the time table.");
    const std::string tabla = tabla_horaria(usa);
    const std::string nombre = campos_horario[campo];
    Value v = texto;
    if (campo_numerico(campo)) {
        // Only blanks are trimmed, and the number must then use up the whole text: " 12 " leaves
        // "12" with fin 2 and passes, while "12a" stops at 2 of 3 and is refused. Text without a
        // number, or one too large, makes stoll throw and ends in the same refusal through fin =
        // 0.
        const std::size_t a = texto.find_first_not_of(' '), b = texto.find_last_not_of(' ');
        const std::string t = a == std::string::npos ? std::string() : texto.substr(a, b - a + 1);
        std::size_t fin = 0;
        long long n = 0;
        try {
            n = std::stoll(t, &fin);
        } catch (const std::exception&) {
            fin = 0;
        }
        if (t.empty() || fin != t.size()) throw DatabaseError("The field " + nombre + " of " + tabla + " takes a whole number.");
        v = n;
    } else {
        // A text that is too long is refused rather than cut. The length counted is in bytes.
        for (const platform::FieldDef& f : db_.table_def(tabla).fields)
            if (text::to_lower(f.name) == text::to_lower(nombre) && static_cast<int>(texto.size()) > f.size)
                throw DatabaseError("The field " + nombre + " of " + tabla + " holds at most " + std::to_string(f.size) +
                                    " characters.");
    }
    db_.execute("UPDATE " + tabla + " SET " + platform::quote_identifier(nombre) + " = ? WHERE rowid = ?", {v, id});
}

void BaseLugares::borra_horario(bool usa, long long id) {
    db_.execute(std::string("DELETE FROM ") + tabla_horaria(usa) + " WHERE rowid = ?", {id});
}

namespace {
// The order must match the column lists of both the INSERT and the UPDATE below, since the values
// bind by position.
std::vector<Value> valores(const DatosCiudad& d) {
    return {d.cod_pais, d.ciudad, d.continente, d.tabla, d.latitud, d.longitud};
}
} // namespace

long long BaseLugares::agrega_ciudad(const std::string& codigo, const DatosCiudad& d) {
    db_.execute("INSERT INTO " + tabla_o_falla(codigo) +
                    " (cod_pais, ciudad, continente, tabla, latitud, longitud) VALUES (?,?,?,?,?,?)",
                valores(d));
    // SQLite keeps this number per connection, so it is asked on the same db_ right after the
    // insert, before another one can replace it.
    return db_.query("SELECT last_insert_rowid()").value(0).as_integer();
}

void BaseLugares::cambia_ciudad(const std::string& codigo, long long id, const DatosCiudad& d) {
    std::vector<Value> v = valores(d);
    // The id goes last, for the seventh placeholder, the one in the WHERE clause.
    v.emplace_back(id);
    if (db_.execute("UPDATE " + tabla_o_falla(codigo) +
                        " SET cod_pais = ?, ciudad = ?, continente = ?, tabla = ?, latitud = ?, longitud = ? WHERE rowid = ?",
                    v) != 1)
        throw DatabaseError("The city to change is no longer in the places database.");
}

void BaseLugares::borra_ciudad(const std::string& codigo, long long id) {
    // A rowid matches one row at most, so a count other than 1 means the city was already gone,
    // and the caller is told instead of seeing a silent success.
    if (db_.execute("DELETE FROM " + tabla_o_falla(codigo) + " WHERE rowid = ?", {id}) != 1)
        throw DatabaseError("The city to delete is no longer in the places database.");
}

} // namespace vt::data

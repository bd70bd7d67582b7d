/*
 * Finds the events database in a folder and loads one group's table as EventoLeido records in list
 * order. lee_eventos resolves its columns once against the table definition, and a column the
 * table lacks becomes a null pointer. The reading helpers turn that pointer into an empty text, so
 * a table with fewer columns still loads. Dates and times pass through their own helpers because a
 * column may hold either a real date value or plain text.
 */
#include "data/eventos_lectura.hpp"

#include "data/campos_fecha.hpp"
#include "platform/database.hpp"
#include "platform/errors.hpp"
#include "platform/text.hpp"

#include <filesystem>
#include <optional>

namespace vt::data {

namespace {

namespace fs = std::filesystem;

// The table's own field of that name, any case.
const platform::FieldDef* campo_evento(const platform::TableDef& t, const std::string& nombre) {
    // Both sides are lowered, so "NOMBRE" finds "nombre". The pointer returned points into
    // t.fields and is valid only while that TableDef lives; lee_eventos keeps its own in def until
    // the last row is read.
    const std::string buscado = text::to_lower(nombre);
    for (const auto& f : t.fields)
        if (text::to_lower(f.name) == buscado) return &f;
    return nullptr;
}

std::string texto(const platform::Recordset& r, const platform::FieldDef* f) { return f ? r.text(f->name) : std::string(); }

// A date field gives its date or its time of day; a text field is kept,
// except that a time typed with a date before it keeps its time.
std::string fecha_de(const platform::Recordset& r, const platform::FieldDef* f) {
    if (!f || r.is_null(f->name)) return {};
    if (f->type == platform::FieldType::DateTime) return ddmmyyyy(r.number(f->name));
    return r.text(f->name);
}

std::string hora_de(const platform::Recordset& r, const platform::FieldDef* f) {
    if (!f || r.is_null(f->name)) return {};
    if (f->type == platform::FieldType::DateTime) return hhmmss(r.number(f->name));
    const std::string t = r.text(f->name);
    // The part after the last blank is the time: "30/12/1899 10:15:00" gives "10:15:00", while a
    // text without a blank is returned whole.
    const auto blanco = t.rfind(' ');
    return blanco == std::string::npos ? t : t.substr(blanco + 1);
}

} // namespace

std::string archivo_eventos(const std::string& ruta) {
    std::error_code ec;
    // An empty folder text searches the current directory, yet the result is still built from
    // ruta, so it stays a bare file name.
    const fs::path carpeta = ruta.empty() ? fs::path(".") : fs::path(ruta);
    // The error-code forms keep an unreadable folder from throwing: the loop ends and the default
    // name is returned, leaving the failure to whoever opens the file.
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        if (text::to_lower(it->path().filename().string()) == "eventos.mdb") return ruta + it->path().filename().string();
    return ruta + "eventos.mdb";
}

std::vector<EventoLeido> lee_eventos(const std::string& archivo, const std::string& grupo) {
    platform::Database db = platform::Database::open(archivo, platform::Database::Access::ReadOnly);
    const std::string tabla = db.checked_table(grupo);
    const platform::TableDef def = db.table_def(tabla);
    const auto* juliano = campo_evento(def, "Juliano");
    const auto* nro = campo_evento(def, "Nro");
    std::string orden;
    // The sort takes only the columns that exist: with Nro alone it orders by Nro, and with
    // neither the ORDER BY clause is left out and the rows come as the database gives them.
    if (juliano) orden += platform::quote_identifier(juliano->name);
    if (nro) orden += (orden.empty() ? "" : ", ") + platform::quote_identifier(nro->name);
    std::string sql = "SELECT * FROM " + db.quoted_table(tabla);
    if (!orden.empty()) sql += " ORDER BY " + orden;

    const auto *nombre = campo_evento(def, "nombre"), *fecha = campo_evento(def, "fecha"), *hora = campo_evento(def, "hora"),
               *gmt = campo_evento(def, "gmt"), *lat = campo_evento(def, "latitud"), *lon = campo_evento(def, "longitud"),
               *cale = campo_evento(def, "cale"), *ciudad = campo_evento(def, "ciudad"), *pais = campo_evento(def, "pais");
    std::vector<EventoLeido> r;
    for (platform::Recordset rs = db.query(sql); !rs.eof(); rs.move_next()) {
        EventoLeido e;
        e.nombre = texto(rs, nombre);
        e.fecha = fecha_de(rs, fecha);
        e.hora = hora_de(rs, hora);
        e.gmt = texto(rs, gmt);
        e.latitud = texto(rs, lat);
        e.longitud = texto(rs, lon);
        e.cale = texto(rs, cale);
        e.ciudad = texto(rs, ciudad);
        e.pais = texto(rs, pais);
        // A null or absent number leaves the field's initial 0, so the record is still listed.
        if (juliano && !rs.is_null(juliano->name)) e.juliano = rs.number(juliano->name);
        if (nro && !rs.is_null(nro->name)) e.nro = rs.integer(nro->name);
        r.push_back(std::move(e));
    }
    return r;
}

} // namespace vt::data

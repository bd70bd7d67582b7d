#include "data/eventos_lectura.hpp"

#include "platform/database.hpp"
#include "platform/errors.hpp"
#include "platform/text.hpp"

#include <filesystem>
#include <optional>

namespace vt::data {

namespace {

namespace fs = std::filesystem;

// The table's own spelling of a field, any case.
std::optional<std::string> campo(const platform::TableDef& t, const std::string& nombre) {
    const std::string buscado = text::to_lower(nombre);
    for (const auto& f : t.fields)
        if (text::to_lower(f.name) == buscado) return f.name;
    return std::nullopt;
}

std::string texto(const platform::Recordset& r, const std::optional<std::string>& f) {
    return f ? r.text(*f) : std::string();
}

// "dd/mm/yyyy hh:mm:ss" keeps its time; a time alone stays.
std::string solo_hora(const std::string& t) {
    const auto blanco = t.find(' ');
    return blanco == std::string::npos ? t : t.substr(blanco + 1);
}

std::string solo_fecha(const std::string& t) {
    const auto blanco = t.find(' ');
    return blanco == std::string::npos ? t : t.substr(0, blanco);
}

} // namespace

std::string archivo_eventos(const std::string& ruta) {
    std::error_code ec;
    const fs::path carpeta = ruta.empty() ? fs::path(".") : fs::path(ruta);
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        if (text::to_lower(it->path().filename().string()) == "eventos.mdb") return ruta + it->path().filename().string();
    return ruta + "eventos.mdb";
}

std::vector<EventoLeido> lee_eventos(const std::string& archivo, const std::string& grupo) {
    platform::Database db = platform::Database::open(archivo, platform::Database::Access::ReadOnly);
    const std::string tabla = db.checked_table(grupo);
    const platform::TableDef def = db.table_def(tabla);
    const auto juliano = campo(def, "Juliano"), nro = campo(def, "Nro");
    std::string orden;
    if (juliano) orden += platform::quote_identifier(*juliano);
    if (nro) orden += (orden.empty() ? "" : ", ") + platform::quote_identifier(*nro);
    std::string sql = "SELECT * FROM " + db.quoted_table(tabla);
    if (!orden.empty()) sql += " ORDER BY " + orden;

    const auto nombre = campo(def, "nombre"), fecha = campo(def, "fecha"), hora = campo(def, "hora"),
               gmt = campo(def, "gmt"), lat = campo(def, "latitud"), lon = campo(def, "longitud");
    std::vector<EventoLeido> r;
    for (platform::Recordset rs = db.query(sql); !rs.eof(); rs.move_next()) {
        EventoLeido e;
        e.nombre = texto(rs, nombre);
        e.fecha = solo_fecha(texto(rs, fecha));
        e.hora = solo_hora(texto(rs, hora));
        e.gmt = texto(rs, gmt);
        e.latitud = texto(rs, lat);
        e.longitud = texto(rs, lon);
        if (juliano && !rs.is_null(*juliano)) e.juliano = rs.number(*juliano);
        if (nro && !rs.is_null(*nro)) e.nro = rs.integer(*nro);
        r.push_back(std::move(e));
    }
    return r;
}

} // namespace vt::data

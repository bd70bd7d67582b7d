#include "data/clientes_lista.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/base_ilegible.hpp"
#include "data/campos_fecha.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_tabla.hpp"
#include "data/grupo.hpp"
#include "engine/sujeto.hpp"
#include "platform/collation.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::data {

using platform::Database;

namespace {

// "hh:mm:ss" of a stored time, read as a time of day whatever date part it
// carries.
std::string hora_de(const platform::Recordset& r, const char* campo) {
    platform::Value v = r.value(campo);
    if (v.is_null()) return {};
    std::optional<double> serial = serial_de(v);
    // A number no time can be (1e300) is damage: no time rather than a wrong one.
    if (!serial) return v.kind() == platform::Value::Kind::Text ? v.as_text() : std::string();
    return hhmmss(*serial);
}

// The stored date as "dd/mm/yyyy" (a date written with one-digit parts is
// padded; one that reads as no date stays as it is).
std::string fecha_de(const platform::Recordset& r) {
    std::string f = r.text("Fecha");
    if (std::optional<double> s = serial_de_texto(f)) return ddmmyyyy(*s);
    return f.substr(0, 10);
}

} // namespace

std::vector<std::string> tablas_de_clientes(const std::string& ruta) {
    std::vector<std::string> r;
    try {
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        // Not yet taken as read (base_leida): the client list that follows
        // is, once its table reads whole, so that a table damaged in part
        // is told once, not at every activation.
        r = tablas_en_lista(db, nombre_propio);
    } catch (const platform::DatabaseError& e) {
        avisa_base_ilegible(ruta, "its client tables", e.what());
    }
    return r;
}

std::vector<std::string> tablas_para_copia(const std::string& ruta) {
    std::vector<std::string> r;
    try {
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        for (const std::string& t : db.table_names())
            if (!tabla_de_sistema(t) && t.substr(0, 4) != "Esta") r.push_back(t);
    } catch (const platform::DatabaseError& e) {
        avisa_base_ilegible(ruta, "the tables to save into", e.what());
    }
    return r;
}

std::string campo_orden_valido(const std::string& campo) {
    return text::to_upper(recorta(campo)) == "NOMAP" ? "NOMAP" : "APNOM";
}

namespace {

// The rows of "SELECT Nro, key" in the order of ORDER BY key COLLATE
// VT_NOCASE, Nro: SQLite's sorter would call the collation for each of the
// n log n comparisons of a large table, each time on its stored record.
// Here two keys of plain ASCII, as most names are, compare by their letters
// in small case, as the collation compares two such texts, first by their
// first sixteen letters held beside the row's place in a small array; any
// other pair through the collation itself. Null keys come first, as SQL
// sorts them. Nullopt for a key or a number of another kind (written by
// another tool), which SQL then orders.
std::optional<std::vector<ClienteListado>> ordena_lista(platform::Recordset& rs) {
    struct Fila {
        long long nro;
        platform::Value clave;
        std::string utf8;  // for the collation: keys that are not ASCII only
    };
    struct Orden {
        std::uint64_t prefijo[2];  // the first sixteen letters of an ASCII key in small case, big-endian
        std::uint32_t fila;
        bool nula, ascii;
    };
    const auto pequena = [](char c) {
        return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    };
    std::vector<Fila> filas;
    std::vector<Orden> orden;
    const auto n = static_cast<std::size_t>(rs.record_count());
    if (n > UINT32_MAX) return std::nullopt;
    filas.reserve(n);
    orden.reserve(n);
    for (; !rs.eof(); rs.move_next()) {
        platform::Value nro = rs.value(0), clave = rs.value(1);
        if (nro.kind() != platform::Value::Kind::Integer) return std::nullopt;
        if (clave.kind() != platform::Value::Kind::Text && !clave.is_null()) return std::nullopt;
        Orden o{{0, 0}, static_cast<std::uint32_t>(filas.size()), clave.is_null(), false};
        const std::string_view t = clave.text_view();
        o.ascii = !o.nula && !clave.utf8() &&
                  std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        for (std::size_t i = 0; i < 16; ++i)
            o.prefijo[i / 8] = (o.prefijo[i / 8] << 8) | (o.ascii && i < t.size() ? pequena(t[i]) : 0);
        Fila f{nro.as_integer(), std::move(clave), {}};
        if (!o.nula && !o.ascii) f.utf8 = f.clave.as_utf8();
        filas.push_back(std::move(f));
        orden.push_back(o);
    }
    const auto compara_ascii = [&](std::string_view a, std::string_view b) {
        const std::size_t m = std::min(a.size(), b.size());
        for (std::size_t i = 16; i < m; ++i)
            if (pequena(a[i]) != pequena(b[i])) return pequena(a[i]) < pequena(b[i]) ? -1 : 1;
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    };
    std::sort(orden.begin(), orden.end(), [&](const Orden& a, const Orden& b) {
        if (a.nula != b.nula) return a.nula;
        const Fila& fa = filas[a.fila];
        const Fila& fb = filas[b.fila];
        if (!a.nula) {
            if (a.ascii && b.ascii && (a.prefijo[0] != b.prefijo[0] || a.prefijo[1] != b.prefijo[1]))
                return a.prefijo[0] != b.prefijo[0] ? a.prefijo[0] < b.prefijo[0] : a.prefijo[1] < b.prefijo[1];
            const int c = a.ascii && b.ascii ? compara_ascii(fa.clave.text_view(), fb.clave.text_view())
                                             : platform::compare_nocase(a.ascii ? fa.clave.as_utf8() : fa.utf8,
                                                                        b.ascii ? fb.clave.as_utf8() : fb.utf8);
            if (c != 0) return c < 0;
        }
        return fa.nro < fb.nro;
    });
    std::vector<ClienteListado> r;
    r.reserve(filas.size());
    for (std::size_t i = 0; i < orden.size(); ++i) {
        // The rows are read in their new order, all over the array: asked for ahead.
        if (i + 8 < orden.size()) __builtin_prefetch(&filas[orden[i + 8].fila]);
        const Orden& o = orden[i];
        Fila& f = filas[o.fila];
        std::string utf8 = o.nula || o.ascii ? f.clave.as_text() : std::move(f.utf8);
        r.push_back({std::to_string(f.nro), f.clave.as_text(), std::move(utf8)});
    }
    return r;
}

} // namespace

std::vector<ClienteListado> lista_clientes(const std::string& ruta, const std::string& tabla,
                                           const std::string& campo_orden) {
    std::vector<ClienteListado> r;
    Database db;
    try {
        db = Database::open(ruta, Database::Access::ReadOnly);
    } catch (const platform::DatabaseError& e) {
        avisa_base_ilegible(ruta, "its clients", e.what());
        return r;
    }
    // Why some clients could not be read (a damaged page), and how many at
    // most: the list holds every other one.
    std::string detenida;
    platform::Database::Unread sin_leer;
    try {
        if (!db.find_table(tabla)) return r;  // a table the database does not hold lists nothing
        const std::string orden = campo_orden_valido(campo_orden);
        const platform::TableDef def = db.table_def(tabla);
        const auto tiene = [&def](std::string_view c) {
            return std::any_of(def.fields.begin(), def.fields.end(),
                               [c](const platform::FieldDef& f) { return text::same_but_case(f.name, c); });
        };
        // Nor does a table of another kind, without the key or the sort field.
        if (!tiene("Nro") || !tiene(orden)) return r;
        const std::string campo = platform::quoted_from_list(orden, {"NOMAP", "APNOM"});
        const std::string tabla_sql = db.quoted_table(tabla);
        // The two columns the list shows and binds: a table of a few hundred
        // thousand clients read whole would hold every field of every row.
        platform::Recordset rs = db.read_past_damage(tabla, {"Nro", orden}, sin_leer);
        detenida = sin_leer.why;
        if (std::optional<std::vector<ClienteListado>> ordenada = ordena_lista(rs)) {
            r = std::move(*ordenada);
        } else {
            rs = db.query_until_failure("SELECT \"Nro\", " + campo + " FROM " + tabla_sql + " ORDER BY " +
                                            platform::in_text_order(campo) + ", \"Nro\"",
                                        {}, detenida);
            r.reserve(static_cast<std::size_t>(rs.record_count()));
            for (; !rs.eof(); rs.move_next()) {
                const platform::Value clave = rs.value(1);
                r.push_back({rs.text("Nro"), clave.as_text(), clave.as_utf8()});
            }
        }
    } catch (const platform::DatabaseError& e) {
        r.clear();
        detenida = e.what();
    }
    if (detenida.empty()) {
        base_leida(ruta);
        return r;
    }
    if (!sin_leer.why.empty() && !sin_leer.counted)
        detenida += "\r\nHow many clients of the table could not be read is not known.";
    else if (!sin_leer.why.empty() && sin_leer.at_most > 0)
        detenida += "\r\nUp to " + std::to_string(sin_leer.at_most) +
                    (sin_leer.at_most == 1 ? " client" : " clients") + " of the table could not be read.";
    if (r.empty())
        avisa_base_ilegible(ruta, "the clients of the table " + tabla, detenida);
    else
        avisa_base_leida_en_parte(ruta,
                                  "the list shows only the " + std::to_string(r.size()) +
                                      (r.size() == 1 ? " client" : " clients") + " of the table " + tabla +
                                      " that could be read",
                                  detenida);
    return r;
}

std::string compone_rotulo(const std::string& hora, const std::string& ciudad, const std::string& pais) {
    std::string c = recorta(ciudad.substr(0, 20));
    std::string p = pais.substr(0, 2);
    std::string r = "[LT:" + hora;
    if (!ciudad.empty() && !pais.empty())
        r += "-" + c + "/" + p;
    else if (!ciudad.empty())
        r += "-" + c;
    else if (!pais.empty())
        r += "-" + p;
    return r + "]";
}

std::string resumen_sujeto() {
    const engine::SujetoCarta& s = engine::sujeto();
    return recorta(s.nombre_cli) + "\r" + s.fecha_cli + "\r" + "Local Time: " + s.hora_cli + "\r" +
           "Diff GMT:" + s.gmt_cli + "\r" + s.lat_cli + " / " + s.lon_cli + "\r" + s.ciudad_cli + " - " +
           s.pais_cli;
}

std::string publica_cliente(const std::string& ruta, const std::string& tabla, const std::string& nro) {
    engine::SujetoCarta& s = engine::sujeto();
    s.fecha_cli.clear();
    s.nombre_cli.clear();
    s.hora_cli.clear();
    s.gmt_cli.clear();
    s.ciudad_cli.clear();
    s.lat_cli.clear();
    s.lon_cli.clear();
    s.pais_cli.clear();
    try {
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        platform::Recordset r = db.open_table(db.checked_table(tabla));
        r.set_index("Ind_nro");
        const std::optional<long long> clave = clave_de(nro);
        if (clave && r.seek({platform::Value(*clave)})) {
            bool por_nombre = campo_orden_valido(settings::ajustes_perfil().campo_orden) == "NOMAP";
            s.nombre_cli = r.text(por_nombre ? "NOMAP" : "APNOM");
            s.fecha_cli = fecha_de(r) + r.text("Cale");
            s.hora_cli = hora_de(r, "Hora");
            s.gmt_cli = r.text("Gmt");
            s.lat_cli = " " + r.text("Latitud");
            s.lon_cli = r.text("Longitud");
            s.pais_cli = sin_asterisco(r.text("Pais"));
            s.ciudad_cli = sin_asterisco(r.text("Ciudad"));
        }
    } catch (const platform::DatabaseError& e) {
        avisa_base_ilegible(ruta, "the chosen client's data", e.what());
    }
    s.rotulo_natal = compone_rotulo(s.hora_cli, s.ciudad_cli, s.pais_cli);
    s.nro_natal = text::val(nro);
    // Another subject: its events are not this one's, and its radix is to compute.
    settings::ajustes_perfil().analisis_eventos = false;
    ++clientes().eleccion;
    return resumen_sujeto();
}

bool cliente_para_calculo() {
    platform::Dialogs& d = platform::dialogs();
    if (clientes().analisis_grupo) {
        const CarpetaGrupo& c = carpeta_grupo();
        if (!c.lleno[0]) {
            d.message("You MUST define the Clients", platform::Buttons::Ok, platform::Icon::None, "");
            return false;
        }
        if (!c.lleno[1]) {
            d.message("It isn't possible doing a Group Analysis with just ONE Client", platform::Buttons::Ok,
                      platform::Icon::None, "");
            return false;
        }
        return true;
    }
    if (clientes().clave_elegida.empty()) {
        d.message("You MUST Define a Client", platform::Buttons::Ok, platform::Icon::Critical, "Attention");
        return false;
    }
    return true;
}

} // namespace vt::data

/*
 * Finds client tables of an earlier layout, rebuilds such a database into a work file and swaps
 * that file in, then brings older zone and coordinate texts to the editor's form. verifica_formato
 * is the way in: it tests, tells the user, calls Cambio_formato and then runs actualiza_formas on
 * the file that now bears the name. The rebuild reads the original without writing to it, and its
 * errors travel up as exceptions to Cambio_formato, which removes the work file and shows the
 * message. Progress goes through shared hooks that may be empty.
 */
#include "data/clientes_formato.hpp"

#include <filesystem>
#include <stdexcept>

#include "data/cache_carta.hpp"
#include "data/campos_fecha.hpp"
#include "data/clientes_tabla.hpp"
#include "data/formas_campo.hpp"
#include "platform/file_swap.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/tiempo.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"

namespace vt::data {

namespace fs = std::filesystem;
using platform::Database;

namespace {

// Empty until an upgrade succeeds; a later failed one leaves the earlier path here.
std::string ultima_copia;

// Old fields carried over unchanged, when the old table has them.
const char* const campos_iguales[] = {"Cale", "Gmt", "Latitud", "Longitud", "Ciudad", "Pais", "Atributos",
                                      "Comentarios", "Tipo", "Evento", "figu"};

void muestra(const std::vector<std::string>& lineas) {
    if (progreso_formato().muestra) progreso_formato().muestra(lineas);
}

// A missing or unreadable time counts as midnight, because the chart cache needs some time to be
// computed from.
std::string hora_hhmmss(const platform::Value& v) {
    std::optional<double> s = serial_de(v);
    return s ? hhmmss(*s) : "00:00:00";
}

// Text that reads as no date is passed on unchanged.
std::string fecha_ddmmyyyy(const std::string& f) {
    std::optional<double> s = serial_de_texto(f);
    return s ? ddmmyyyy(*s) : f;
}

// Copies one client record into the current layout. The names are settled first because the list
// keys are composed from them, and the time before the cache that is computed from it. The record
// is stored with a number the new table gives, and its old key is put back last.
void copia_registro(const platform::Recordset& viejo, platform::Recordset& nuevo, Database& db,
                    const std::string& tabla) {
    // A field the old table lacks and a field that is null are treated alike: both read as empty
    // text, and most are then left unset in the new record.
    auto tiene = [&](const char* c) { return viejo.has_field(c) && !viejo.is_null(c); };
    auto texto = [&](const char* c) { return tiene(c) ? viejo.text(c) : std::string(); };
    nuevo.add_new();
    // A name Windows-1252 cannot hold is carried over byte for byte (its
    // capitals as they are), and so are the list keys made of it.
    const platform::Value nombre_v = tiene("Nombre") ? viejo.value("Nombre") : platform::Value();
    const platform::Value apellido_v = tiene("Apellido") ? viejo.value("Apellido") : platform::Value();
    // One name held as UTF-8 is enough to have both list keys built in UTF-8, so that a key does
    // not mix two encodings.
    const bool crudo = nombre_v.utf8() || apellido_v.utf8();
    std::string nombre = nombre_v.utf8() ? nombre_v.as_text() : nombre_propio(texto("Nombre"));
    std::string apellido = apellido_v.utf8() ? apellido_v.as_text() : nombre_propio(texto("Apellido"));
    if (tiene("Nombre")) nuevo.set("Nombre", nombre_v.utf8() ? nombre_v : platform::Value(nombre));
    if (tiene("Apellido")) nuevo.set("Apellido", apellido_v.utf8() ? apellido_v : platform::Value(apellido));
    std::string fecha = texto("Fecha");
    // The table refuses an empty date text, not a missing date: an old
    // record without a date is carried over without one.
    if (fecha.empty()) nuevo.set_null("Fecha");
    else nuevo.set("Fecha", fecha);
    // Day, month and year are read at positions 1, 4 and 7 of the text, so "05/03/1987" gives 5, 3
    // and 1987. The hour passed is 0, so the stored day leaves the birth time out.
    nuevo.set("Juliano", engine::dia_juliano(engine::campo_numerico(fecha, 1, 2), engine::campo_numerico(fecha, 4, 2),
                                             engine::campo_numerico(fecha, 7, 4), 0.0));
    for (const char* c : campos_iguales)
        if (tiene(c)) nuevo.set(c, viejo.value(c));
    // The cache below gets "00:00:00" when the old record has no time, but the field itself is
    // written only when there was one.
    std::string hora = hora_hhmmss(tiene("Hora") ? viejo.value("Hora") : platform::Value());
    if (tiene("Hora")) nuevo.set("Hora", hora);
    guarda_cache(nuevo, cache_de_nacimiento(fecha_ddmmyyyy(fecha) + texto("Cale"), hora, texto("Gmt"),
                                            " " + texto("Latitud"), texto("Longitud")));
    if (crudo) {
        // The list keys made of the UTF-8 texts.
        const std::string n8 = nombre_v.utf8() ? *nombre_v.utf8() : text::cp1252_to_utf8(nombre);
        const std::string a8 = apellido_v.utf8() ? *apellido_v.utf8() : text::cp1252_to_utf8(apellido);
        nuevo.set("NOMAP", platform::Value::from_utf8(compone_nomap(n8, a8)));
        nuevo.set("APNOM", platform::Value::from_utf8(compone_apnom(n8, a8)));
    } else {
        nuevo.set("NOMAP", compone_nomap(nombre, apellido));
        nuevo.set("APNOM", compone_apnom(nombre, apellido));
    }
    nuevo.update();
    // The record must be stored before this call, which finds it by the number just given and
    // replaces that with the old key.
    if (tiene("Nro")) fija_clave(db, tabla, nuevo.integer("Nro"), viejo.integer("Nro"));
}

// Fields are matched by name, not by place, so the new table must have every field name of the old
// one.
void copia_tal_cual(platform::Recordset& viejo, platform::Recordset& nuevo) {
    nuevo.add_new();
    for (int i = 0; i < viejo.field_count(); ++i) nuevo.set(viejo.field(i).name, viejo.value(i));
    nuevo.update();
}

// Writes the whole new file; throws on the first failure.
void reconstruye(const std::string& nombre_base, const std::string& trabajo) {
    long long tamanio = static_cast<long long>(fs::file_size(nombre_base));
    // The bar's length is a guess from the file size, one step for 3000 bytes: a file of 300000
    // bytes gives 100. The bar starts at 2 and moves one step a record, stopping at 99 if there
    // are more records than steps.
    int maximo = static_cast<int>(tamanio / 3000), valor = 2;
    if (progreso_formato().barra) progreso_formato().barra(0, maximo, valor);

    Database viejo = Database::open(nombre_base, Database::Access::ReadOnly);
    Database nuevo = Database::create(trabajo);
    // One transaction spans all tables, and its commit is reached only after the last record has
    // been copied.
    platform::Transaction tx(nuevo);
    for (const std::string& tabla : viejo.table_names()) {
        if (tabla.substr(0, 4) == "MSys") continue;
        platform::TableDef def = viejo.table_def(tabla);
        const bool clientes = es_tabla_clientes(def);
        const std::string nombre = clientes ? nombre_propio(tabla) : tabla;
        muestra({" Please Wait...", " Vantorell is Updating format of the Database", " Working Table " + nombre});
        if (clientes) {
            // The old definition is replaced by the current layout, so a client table of any age
            // comes out the same; the name is set after both branches.
            def = registro_cliente();
        } else {
            // Rows of other tables bring their own numbers, so no field may count by itself. Their
            // indexes are not made again in the new file.
            for (platform::FieldDef& f : def.fields) f.auto_increment = false;
            def.indexes.clear();
        }
        def.name = nombre;
        nuevo.create_table(def);
        platform::Recordset destino = nuevo.open_table(nombre);
        for (platform::Recordset origen = viejo.open_table(tabla); !origen.eof(); origen.move_next()) {
            try {
                clientes ? copia_registro(origen, destino, nuevo, nombre) : copia_tal_cual(origen, destino);
            } catch (const std::exception& e) {
                // Adds the table and the record to the error, since this text ends up in the
                // message Cambio_formato shows the user.
                throw platform::DatabaseError("table " + tabla + ", record " +
                                              std::to_string(origen.position() + 1) + ": " + e.what());
            }
            if (maximo - 1 > valor && progreso_formato().barra) progreso_formato().barra(0, maximo, ++valor);
        }
    }
    tx.commit();
}

} // namespace

// One instance for the whole program. Until a window fills in the hooks they are empty, so each
// call to one is preceded by a test.
ProgresoFormato& progreso_formato() {
    static ProgresoFormato p;
    return p;
}

const std::string& copia_de_seguridad() { return ultima_copia; }

// Stops at the first client table of the old layout. When there is none, campos is left untouched,
// and a database error goes on to the caller.
bool formato_antiguo(const std::string& nombre_base, int* campos) {
    Database db = Database::open(nombre_base, Database::Access::ReadOnly);
    for (const std::string& t : db.table_names()) {
        if (tabla_de_sistema(t)) continue;
        platform::TableDef def = db.table_def(t);
        if (es_tabla_clientes(def) && !formato_actual(def)) {
            if (campos) *campos = static_cast<int>(def.fields.size());
            return true;
        }
    }
    return false;
}

// Works table by table inside one transaction: a query picks the records with a text off the form,
// the converters propose new texts, and one prepared update writes those that differ. Any error in
// any table ends the whole run with 0.
long actualiza_formas(const std::string& nombre_base) {
    long cambiados = 0;
    try {
        Database db = Database::open(nombre_base);
        platform::Transaction tx(db);
        for (const std::string& t : db.table_names()) {
            if (tabla_de_sistema(t)) continue;
            const platform::TableDef def = db.table_def(t);
            // Field names are compared without regard to case. A client table that lacks one of
            // the four fields is passed over, since the query names them all.
            auto tiene = [&](const char* campo) {
                for (const auto& f : def.fields)
                    if (text::to_lower(f.name) == text::to_lower(campo)) return true;
                return false;
            };
            if (!es_tabla_clientes(def) || !tiene("Nro") || !tiene("Gmt") || !tiene("Latitud") || !tiene("Longitud"))
                continue;
            // In the query below a null makes its own test null, so a record is not chosen for a
            // null column; another column off the form can still choose it.
            const std::string tabla = db.quoted_table(t);
            // Only records with a text off the editor's form are read.
            platform::Recordset rs = db.query(
                "SELECT \"Nro\", \"Gmt\", \"Latitud\", \"Longitud\" FROM " + tabla +
                " WHERE NOT (\"Gmt\" GLOB '[+-][0-9][0-9]:[0-9][0-9]')"
                " OR NOT (\"Latitud\" GLOB '[0-9][0-9].[0-9][0-9].[0-9][0-9] [NS]')"
                " OR NOT (\"Longitud\" GLOB '[0-9][0-9][0-9].[0-9][0-9].[0-9][0-9] [EW]')");
            // Changes are collected first and written after the reading loop, so the table is not
            // altered while the query is still walking through it.
            std::vector<std::vector<platform::Value>> nuevos;
            for (; !rs.eof(); rs.move_next()) {
                const std::string gmt = rs.text("Gmt"), lat = rs.text("Latitud"), lon = rs.text("Longitud");
                // A converter that gives no answer leaves the old text in place, which then counts
                // as unchanged.
                const std::string g = zona_guardada(gmt).value_or(gmt), a = latitud_guardada(lat).value_or(lat),
                                  o = longitud_guardada(lon).value_or(lon);
                if (g == gmt && a == lat && o == lon) continue;
                auto valor = [&](const char* campo, const std::string& viejo, const std::string& nuevo) {
                    // An unchanged column gets its stored value back rather than its text, so its
                    // kind stays as it was.
                    return viejo == nuevo ? rs.value(campo) : platform::Value(nuevo);
                };
                nuevos.push_back({valor("Gmt", gmt, g), valor("Latitud", lat, a), valor("Longitud", lon, o),
                                  rs.value("Nro")});
            }
            if (nuevos.empty()) continue;
            auto cambia = db.prepare("UPDATE " + tabla +
                                     " SET \"Gmt\" = ?, \"Latitud\" = ?, \"Longitud\" = ? WHERE \"Nro\" = ?");
            // Each row holds its values in the order of the question marks, the key last.
            for (const auto& fila : nuevos) cambia.run(fila);
            cambiados += static_cast<long>(nuevos.size());
        }
        tx.commit();
    } catch (const std::exception&) {
        // Reports 0 even when earlier tables had already been counted, since the commit was not
        // completed.
        return 0;
    }
    return cambiados;
}

bool verifica_formato(const std::string& nombre_base) {
    int n = 0;
    bool antiguo = false;
    try {
        antiguo = formato_antiguo(nombre_base, &n);
    } catch (const platform::DatabaseError&) {
        // Leaves before actualiza_formas, so a database that cannot be read is not opened for
        // writing.
        return false;
    }
    bool cambiado = false;
    if (antiguo) {
        platform::dialogs().message("Database corresponds to a previous Version of Vantorell\r"
                                    "It will be Updated Automatically" + text::str_single(n),
                                    platform::Buttons::Ok, platform::Icon::None, "");
        cambiado = Cambio_formato(nombre_base);
    }
    // Runs for current databases too, and after a failed upgrade. Its count is not reported: the
    // return value tells of the layout alone.
    actualiza_formas(nombre_base);
    return cambiado;
}

bool Cambio_formato(const std::string& nombre_base) {
    ProgresoFormato& p = progreso_formato();
    if (p.reloj) p.reloj(true);
    muestra({" Please Wait...", " Vantorell is Updating format of the Database"});
    const std::string trabajo = platform::rebuild_file(nombre_base);
    std::string fallo;
    try {
        std::error_code ec;
        fs::remove(trabajo, ec);  // a stale work file is never taken
        // Both databases are local to this call and go out of scope when it returns, before the
        // files are swapped below.
        reconstruye(nombre_base, trabajo);
        const std::string copia = platform::free_name(nombre_base, ".bak");
        platform::replace_keeping_backup(nombre_base, trabajo, copia);
        // Noted after the swap has succeeded, so the path does not name a backup that was not
        // made.
        ultima_copia = copia;
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (!fallo.empty()) {
        // Removal errors go to ec and are ignored, so the first failure remains the one that is
        // told.
        std::error_code ec;
        fs::remove(trabajo, ec);
    }
    // Panel and pointer are put back on success and failure alike, before a message box can wait
    // for the user.
    if (p.oculta) p.oculta();
    if (p.reloj) p.reloj(false);
    if (!fallo.empty())
        platform::dialogs().message("The database could not be updated and was left as it was.\r\n" + fallo,
                                    platform::Buttons::Ok, platform::Icon::Critical, "");
    return fallo.empty();
}

} // namespace vt::data

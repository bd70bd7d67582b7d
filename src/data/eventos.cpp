/*
 * Keeps groups of events as tables of one database, and brings older or Access files to the
 * current layout. No connection or list is held between calls: each operation opens the file
 * itself, and an event given by list position is first turned into its Nro by reading the group
 * again. An upgrade goes through three steps in fixed order: copy into a scratch file, compare
 * tables and row counts, then swap the files. verifica_formato_evento drives this and should have
 * returned true before the other calls rely on the layout.
 */
#include "data/eventos.hpp"

#include <filesystem>
#include <map>

#include "data/campos_fecha.hpp"
#include "data/clientes_guardar.hpp"
#include "data/importa_access.hpp"
#include "platform/file_swap.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/tiempo.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

using platform::Database;
using platform::DatabaseError;
using platform::FieldDef;
using platform::FieldType;
using platform::Recordset;
using platform::TableDef;
using platform::Value;

namespace fs = std::filesystem;

namespace {

// compare stops at the end of a shorter text, so "MS" simply does not match "MSys".
bool empieza(const std::string& t, const std::string& p) { return t.compare(0, p.size(), p) == 0; }
bool empieza_sin_caso(const std::string& t, const std::string& p) {
    return text::to_lower(t.substr(0, p.size())) == text::to_lower(p);
}
bool es_de_sistema(const std::string& tabla) { return empieza(tabla, "MSys"); }

std::string texto_idioma(int n) { return settings::ajustes_textos().textos[n]; }

// A field of `def` by name, any case.
const FieldDef* campo(const TableDef& def, const std::string& nombre) {
    // The pointer returned points into def.fields, so def must outlive its use; null means the
    // table has no such column.
    for (const FieldDef& f : def.fields)
        if (text::to_lower(f.name) == text::to_lower(nombre)) return &f;
    return nullptr;
}

// The stored value of an old field as a date serial: a number as it is, a
// text read as a date; none when it reads as neither.
std::optional<double> serial_campo(const Recordset& r, const FieldDef* f) {
    if (!f) return std::nullopt;
    return serial_de(r.value(f->name));
}

// A column the old table lacks and a null value end alike, as null in the new record. Other values
// pass across as text.
void pon(Recordset& r, const char* campo_nuevo, const Recordset& viejo, const FieldDef* f) {
    if (!f || viejo.is_null(f->name))
        r.set_null(campo_nuevo);
    else
        r.set(campo_nuevo, viejo.text(f->name));
}

// Copies the groups of `origen` into the empty database `destino`: a table
// in the current layout (with Cale and Juliano) as it is, an older one by
// the upgrade's rules. Throws DatabaseError on the first table or record
// that cannot be copied.
void copia_grupos(Database& origen, Database& destino, const AvisosCambio& avisos) {
    const std::string espere = " Please Wait...";
    int barra = 0;
    for (const std::string& tabla : origen.table_names()) {
        if (es_de_sistema(tabla)) continue;
        if (avisos.lineas)
            avisos.lineas({espere, " Updating the Format of the Events Database ", " Table in Progress " + tabla});
        // Created before any row is read, so a group without events survives the upgrade as an
        // empty table.
        destino.create_table(registro_evento(tabla));
        const TableDef def = origen.table_def(tabla);
        // Decided for each table, by the presence of both columns, so one database may mix the two
        // kinds. The dereferences of juliano below rely on this test.
        const bool actual = campo(def, "Cale") && campo(def, "Juliano");
        const FieldDef *nombre = campo(def, "nombre"), *fecha = campo(def, "fecha"), *hora = campo(def, "hora"),
                       *gmt = campo(def, "gmt"), *lat = campo(def, "latitud"), *lon = campo(def, "longitud"),
                       *ciudad = campo(def, "ciudad"), *pais = campo(def, "pais"), *cale = campo(def, "cale"),
                       *juliano = campo(def, "juliano"), *nro = campo(def, "nro");
        Recordset nuevo = destino.open_table(tabla);
        std::string sql = "SELECT * FROM " + origen.quoted_table(tabla);
        // The old Nro is not copied; the new table numbers its own records. Reading in the old
        // order keeps events with the same Juliano in their former sequence, because the list
        // breaks such ties by Nro.
        if (nro) sql += " ORDER BY " + platform::quote_identifier(nro->name);
        for (Recordset viejo = origen.query(sql); !viejo.eof(); viejo.move_next()) {
            nuevo.add_new();
            pon(nuevo, "Nombre", viejo, nombre);
            const std::optional<double> h = serial_campo(viejo, hora);
            if (h)
                nuevo.set("Hora", *h);
            else
                nuevo.set_null("Hora");
            if (actual) {
                pon(nuevo, "Fecha", viejo, fecha);
                pon(nuevo, "Cale", viejo, cale);
                // A null Juliano is left unset here, not computed from the date.
                if (!viejo.is_null(juliano->name)) nuevo.set("Juliano", viejo.number(juliano->name));
            } else {
                const std::optional<double> d = serial_campo(viejo, fecha);
                // Without a readable date no Juliano can be computed, so one such record stops the
                // whole rebuild and the message names the event and its table.
                if (!d) throw DatabaseError("The event \"" + (nombre ? viejo.text(nombre->name) : std::string()) + "\" of " +
                                            tabla + " has no date that can be read.");
                const std::string f = ddmmyyyy(*d);
                // Widens the year to five places: "25/12/1990" becomes "25/12/ 1990". The year is
                // then read from position 7 with length 5, so this layout and the campo_numerico
                // calls below must change together.
                const std::string fecha_nueva = f.substr(0, 6) + " " + f.substr(6, 4);
                // A missing time counts as midnight for the Juliano only; the Hora field itself
                // stays null.
                const std::string hora_texto = h ? hhmmss(*h) : "00:00:00";
                nuevo.set("Fecha", fecha_nueva);
                // Old tables that lack Cale or Juliano have their dates taken as Gregorian
                // throughout.
                nuevo.set("Cale", "G");
                nuevo.set("Juliano", engine::dia_juliano(engine::campo_numerico(fecha_nueva, 1, 2),
                                                         engine::campo_numerico(fecha_nueva, 4, 2),
                                                         engine::campo_numerico(fecha_nueva, 7, 5),
                                                         engine::hora_decimal(hora_texto)));
            }
            pon(nuevo, "Gmt", viejo, gmt);
            pon(nuevo, "Latitud", viejo, lat);
            pon(nuevo, "Longitud", viejo, lon);
            pon(nuevo, "Ciudad", viejo, ciudad);
            pon(nuevo, "Pais", viejo, pais);
            nuevo.update();
            // One step per record, counted across all tables, stopping at the top of the range.
            // From the twentieth record on the bar stands full while copying continues.
            if (barra < 20 && avisos.barra) avisos.barra(++barra);
        }
    }
}

long long filas(Database& db, const std::string& tabla) {
    // count(*) yields one row even for an empty table, so the value is read without testing for
    // the end.
    return db.query("SELECT count(*) FROM " + db.quoted_table(tabla)).value(0).as_integer();
}

// Builds the rebuilt copy of `origen` at a fresh scratch name beside
// `ruta` and returns that name once every table and row count is checked.
std::string reconstruye(const std::string& origen_ruta, const std::string& ruta, const AvisosCambio& avisos) {
    // The scratch lies beside ruta, the file to be replaced, even when the source is another file,
    // as with an Access import.
    const std::string scratch = platform::rebuild_file(ruta);
    std::error_code ec;
    fs::remove(scratch, ec);  // a stale scratch is never taken
    try {
        Database origen = Database::open(origen_ruta, Database::Access::ReadOnly);
        {
            // The inner block closes the new database before it is opened again below. The
            // transaction is declared after the database and so ends before it; commit is reached
            // only when every group was copied.
            Database nueva = Database::create(scratch);
            platform::Transaction tx(nueva);
            copia_grupos(origen, nueva, avisos);
            tx.commit();
        }
        // The check reads the finished file through a new connection, after the commit, and not
        // through the one that wrote it.
        Database nueva = Database::open(scratch, Database::Access::ReadOnly);
        for (const std::string& t : origen.table_names()) {
            if (es_de_sistema(t)) continue;
            // The table is looked up first, so the count never runs against a name that is not
            // there.
            if (!nueva.find_table(t) || filas(nueva, t) != filas(origen, t))
                throw DatabaseError("The table " + t + " was not copied whole.");
        }
    } catch (...) {
        // Both databases were declared inside the try block, so they are already closed when the
        // file is removed. The error code keeps a failed removal from hiding the exception passed
        // on below.
        fs::remove(scratch, ec);
        throw;
    }
    return scratch;
}

// Puts `nuevo` in place of `ruta`, keeping the original as `respaldo`.
void reemplaza(const std::string& ruta, const std::string& nuevo, const std::string& respaldo) {
    try {
        platform::replace_keeping_backup(ruta, nuevo, respaldo);
    } catch (const std::exception& e) {
        std::error_code ec;
        // The rebuilt file has no further use once the swap has failed. Whatever the cause, the
        // caller gets a DatabaseError.
        fs::remove(nuevo, ec);
        throw DatabaseError("The rebuilt events database could not replace " + text::shown_path(ruta) + ": " + e.what());
    }
}

// Returns -1 when the position is outside the group, and callers take any negative number as no
// event. The position counts in the list as it is now: if an event with an earlier Juliano was
// added since the caller read the list, the same position names a different event.
long long nro_en(const std::string& ruta, const std::string& grupo, int posicion) {
    const std::vector<EventoLeido> ev = eventos_grupo(ruta, grupo);
    if (posicion < 0 || posicion >= static_cast<int>(ev.size())) return -1;
    return ev[static_cast<std::size_t>(posicion)].nro;
}

void escribe(Recordset& r, const Evento& e) {
    r.set("Nombre", e.nombre);
    r.set("Fecha", e.fecha);
    r.set("Hora", e.hora);
    r.set("Juliano", e.juliano);
    // An empty cale leaves the field alone: unset in a new record, unchanged in an edited one. The
    // other fields are overwritten in either case, and Nro is not touched.
    if (!e.cale.empty()) r.set("Cale", e.cale);
    r.set("Ciudad", e.ciudad);
    r.set("Pais", e.pais);
    r.set("Gmt", e.gmt);
    r.set("Latitud", e.latitud);
    r.set("Longitud", e.longitud);
}

} // namespace

// These are eleven fields, the number formato_antiguo_eventos tests against. Adding or removing
// one here means changing that limit too, or new tables would be misjudged.
TableDef registro_evento(const std::string& tabla) {
    auto texto = [](const char* n, int s) { return FieldDef{n, FieldType::Text, s, true, false}; };
    return {tabla,
            {texto("Nombre", 50), texto("Fecha", 15), texto("Cale", 1), FieldDef{"Hora", FieldType::DateTime},
             texto("Gmt", 15), texto("Latitud", 15), texto("Longitud", 15), texto("Ciudad", 25), texto("Pais", 25),
             FieldDef{"Nro", FieldType::Long, 0, true, true}, FieldDef{"Juliano", FieldType::Double}},
            {platform::IndexDef{"ind_nro", {"nro"}, true, true, true}}};
}

void crea_tabla_evento(const std::string& ruta, const std::string& tabla) {
    Database db = Database::open(ruta);
    db.create_table(registro_evento(tabla));
}

std::vector<std::string> grupos_eventos(const std::string& ruta) {
    std::vector<std::string> r;
    for (const std::string& t : Database::open(ruta, Database::Access::ReadOnly).table_names())
        if (!es_de_sistema(t)) r.push_back(t);
    return r;
}

std::string grupo_rechazado(const std::string& ruta, const std::string& nombre) {
    const std::string tomado = texto_idioma(316) + " " + nombre;
    // Tested before the file is opened. The prefix is quoted as the user typed it, 4 or 7
    // characters long: "msysCasa" is refused with "msys" in the message.
    if (empieza_sin_caso(nombre, "MSys") || empieza_sin_caso(nombre, "sqlite_"))
        return "A group name may not begin with \"" + nombre.substr(0, empieza_sin_caso(nombre, "MSys") ? 4 : 7) +
               "\": the database keeps such names for itself.";
    if (Database::open(ruta, Database::Access::ReadOnly).find_table(nombre)) return tomado;
    return {};
}

// Only the first table is looked at, system tables included, and it speaks for the whole database.
// Nine fields mean an old layout and eleven the current one; a database without tables, or a first
// table without fields, is not reported as old.
bool formato_antiguo_eventos(const std::string& ruta) {
    Database db = Database::open(ruta, Database::Access::ReadOnly);
    const std::vector<std::string> t = db.table_names();
    if (t.empty()) return false;
    const std::size_t n = db.table_def(t.front()).fields.size();
    return n > 0 && n < 11;
}

// Failures come back as text instead of an exception, so the panel is hidden on either path. An
// empty optional means success.
std::optional<std::string> Cambio_formato_evento(const std::string& ruta, const AvisosCambio& avisos) {
    if (avisos.visible) avisos.visible(true);
    if (avisos.lineas) avisos.lineas({" Please Wait...", " Updating the Format of the Events Database"});
    std::optional<std::string> fallo;
    try {
        const std::string nuevo = reconstruye(ruta, ruta, avisos);
        reemplaza(ruta, nuevo, platform::free_name(ruta, ".old"));
    } catch (const std::exception& e) {
        fallo = e.what();
    }
    if (avisos.visible) avisos.visible(false);
    return fallo;
}

bool verifica_formato_evento(const std::string& ruta, const AvisosCambio& avisos) {
    auto dice = [](const std::string& t, platform::Icon i) { platform::dialogs().message(t, platform::Buttons::Ok, i, ""); };
    if (es_archivo_access(ruta)) {
        std::string importada;
        try {
            importada = importa_access(ruta);
            // The imported file is the source and ruta only decides where the result goes, so the
            // Access file stays in place until the swap.
            const std::string nuevo = reconstruye(importada, ruta, avisos);
            fs::remove(importada);
            const fs::path p(ruta);
            // For eventos.mdb the backup is asked for as "eventos_access" with the extension
            // ".mdb".
            reemplaza(ruta, nuevo, platform::free_name((p.parent_path() / p.stem()).string() + "_access", p.extension().string()));
        } catch (const std::exception& e) {
            std::error_code ec;
            // The name is still empty when the import itself failed, and then there is nothing to
            // remove.
            if (!importada.empty()) fs::remove(importada, ec);
            dice(std::string("The events database of the old program could not be converted; it is left as it was. ") + e.what(),
                 platform::Icon::Critical);
            return false;
        }
    }
    try {
        // A file just converted from Access also comes through here; its tables already have
        // eleven fields, so it returns true without the notice.
        if (!formato_antiguo_eventos(ruta)) return true;
    } catch (const DatabaseError&) {
        return false;
    }
    // A hex escape swallows every hex digit after it. Those here are followed by "n", a blank and
    // "t"; a letter from a to f in that place would need the literal split.
    dice("La Base de Datos de Eventos Corresponde a una Versi\xF3n anterior de Vantorell\rSer\xE1 actualizada autom\xE1ticamente",
         platform::Icon::None);
    // The optional holds the reason for a failure, so entering this branch means the upgrade did
    // not succeed.
    if (std::optional<std::string> f = Cambio_formato_evento(ruta, avisos)) {
        dice("The events database could not be brought to the current layout; it is left as it was. " + *f,
             platform::Icon::Critical);
        return false;
    }
    return true;
}

std::vector<EventoLeido> eventos_grupo(const std::string& ruta, const std::string& grupo) { return lee_eventos(ruta, grupo); }

void agrega_evento(const std::string& ruta, const std::string& grupo, const Evento& e) {
    Database db = Database::open(ruta);
    Recordset r = db.open_table(db.checked_table(grupo));
    r.add_new();
    escribe(r, e);
    r.update();
}

bool cambia_evento(const std::string& ruta, const std::string& grupo, int posicion, const Evento& e) {
    // Looked up before the database is opened for writing. The event may vanish between the two
    // openings, which is why seek is tested again below.
    const long long nro = nro_en(ruta, grupo, posicion);
    if (nro < 0) return false;
    Database db = Database::open(ruta);
    Recordset r = db.open_table(db.checked_table(grupo));
    // seek searches by the chosen index, so the index must be set first; the key given is the Nro,
    // not the position.
    r.set_index("ind_nro");
    if (!r.seek({nro})) return false;
    r.edit();
    escribe(r, e);
    r.update();
    return true;
}

bool borra_evento(const std::string& ruta, const std::string& grupo, int posicion) {
    const long long nro = nro_en(ruta, grupo, posicion);
    if (nro < 0) return false;
    Database db = Database::open(ruta);
    Recordset r = db.open_table(db.checked_table(grupo));
    r.set_index("ind_nro");
    if (!r.seek({nro})) return false;
    r.delete_current();
    return true;
}

// Makes no check of the name itself; grupo_rechazado gives the reason for a refusal beforehand.
void agrega_grupo(const std::string& ruta, const std::string& nombre) {
    Database db = Database::open(ruta);
    db.create_table(registro_evento(nombre));
}

// Dropping the table takes all the events of the group with it.
void borra_grupo(const std::string& ruta, const std::string& nombre) {
    Database db = Database::open(ruta);
    db.drop_table(db.checked_table(nombre));
}

} // namespace vt::data

/*
 * Carries out the menu commands on client databases and their tables. In outline a command asks
 * for a name, checks it, lets the client editor settle an unsaved change, does the database work,
 * then sets base_actual or tabla_clientes and wakes the picker. The picker is reached through
 * callbacks in selector(), each tested before its call, so the commands also run with none
 * attached. Commands that copy, drop or rename call libera before the work and activa after it, on
 * failure too.
 */
#include "data/bases_clientes.hpp"

#include <algorithm>
#include <filesystem>

#include "data/base_ilegible.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_formato.hpp"
#include "data/clientes_tabla.hpp"
#include "data/importa_access.hpp"
#include "data/selector.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Database;
using platform::Icon;

// One instance shared by the whole program, made at the first call; whoever owns the picker fills
// its callbacks in here.
Selector& selector() {
    static Selector s;
    return s;
}

namespace {

void libera_selector() {
    if (selector().libera) selector().libera();
}
void activa_selector() {
    if (selector().activa) selector().activa();
}
// With no callback set the text is empty, so the prompts that propose the current table start
// blank.
std::string texto_tabla() { return selector().texto_tabla ? selector().texto_tabla() : std::string(); }
void fija_texto_tabla(const std::string& t) {
    if (selector().fija_texto_tabla) selector().fija_texto_tabla(t);
}

void aviso_bases(const std::string& texto) { platform::dialogs().message(texto, Buttons::Ok, Icon::Exclamation, ""); }

// The hourglass for the life of the command.
class RelojBases {
public:
    RelojBases() { pon(true); }
    ~RelojBases() { pon(false); }
    RelojBases(const RelojBases&) = delete;
    RelojBases& operator=(const RelojBases&) = delete;

private:
    static void pon(bool ocupado) {
        if (progreso_formato().reloj) progreso_formato().reloj(ocupado);
    }
};

// The cast matters where char is signed: an accented byte such as 0xE9 would be negative there and
// pass for a control character.
bool tiene_control(const std::string& t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// equivalent compares the files themselves, so two spellings of a path, or a link, count as one
// file. A file that does not exist yet, or an error, gives false.
bool mismo_archivo(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

// Looks the name up whatever its case and returns the list's own spelling: "clients" finds
// "CLIENTS". The first match wins when several differ only in case.
std::optional<std::string> listada(const std::vector<std::string>& tablas, const std::string& nombre) {
    const std::string m = text::to_upper(nombre);
    for (const std::string& t : tablas)
        if (text::to_upper(t) == m) return t;  // twins are listed as spelled
    return std::nullopt;
}

void nueva_base() {
    auto& a = settings::ajustes_perfil();
    auto& a_textos = settings::ajustes_textos();
    const std::string tabla_previa = a.tabla_clientes;
    // Asked first: a Cancel leaves the lists as they were.
    // The name as typed, every letter kept: the file bears it, as a file box's would.
    const std::string respuesta = platform::dialogs().input_name(a_textos.textos[1500], "", "");
    if (respuesta.empty() || !deja_editor()) return;
    // Stays empty once the new database is taken up; a refusal puts the previous name back through
    // vuelve.
    a.tabla_clientes.clear();
    libera_selector();
    // Every refusal past this point leaves through here. base_actual changes only after the build
    // has succeeded, so the table name is all there is to restore before the picker wakes.
    auto vuelve = [&](const std::string& por_que) {
        aviso_bases(por_que);
        a.tabla_clientes = tabla_previa;
        activa_selector();
    };
    if (auto mal = nombre_base_rechazado(respuesta)) return vuelve(*mal);
    // The folder is joined by plain concatenation, so databases_folder has to end in its
    // separator. The extension goes on before the existence test: "Ana" is refused when "Ana.mdb"
    // is there.
    const std::string ruta = platform::folders().databases_folder + con_extension_mdb(respuesta);
    std::error_code ec;
    if (fs::exists(ruta, ec))
        return vuelve("A file called " + text::shown_path(ruta) +
                      " exists already: choose another name for the new database.");
    try {
        fs::create_directories(platform::folders().databases_folder, ec);
        Database::build(ruta);
    } catch (const platform::DatabaseError& e) {
        return vuelve(std::string("The new database could not be created: ") + e.what());
    }
    a.base_actual = ruta;
    activa_selector();
}

// Whether one of `tablas` of the database holds clients; a database that
// cannot be read was told so by the reader of its tables.
bool con_tabla_de_clientes(const std::string& ruta, const std::vector<std::string>& tablas) {
    try {
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        // An empty `tablas` gives false, so a database without tables also gets the caller's
        // message.
        return std::any_of(tablas.begin(), tablas.end(),
                           [&db](const std::string& t) { return es_tabla_clientes(db.table_def(t)); });
    } catch (const platform::DatabaseError&) {
        // True stands for "not known" here: it keeps abre_base from saying that the database holds
        // no client table when it merely could not be read.
        return true;
    }
}

void abre_base() {
    auto& a = settings::ajustes_perfil();
    const std::string elegido = platform::dialogs().open_file("Name of File to Open", platform::folders().databases_folder, "*.mdb");
    // The bare pattern handed back as a name counts as a cancel. The editor is asked last, so that
    // cancelling the file box leaves its unsaved change alone.
    if (elegido.empty() || elegido == "*.mdb" || !deja_editor()) return;
    if (!es_archivo_access(elegido)) {
        try {
            // A trial reading made while base_actual still names the old database, so a file that
            // fails it changes nothing. Access files skip it and go straight to
            // abre_base_clientes.
            Database::open(elegido, Database::Access::ReadOnly).table_names();
        } catch (const platform::DatabaseError& e) {
            aviso_bases(text::shown_path(elegido) + " cannot be opened as a client database: " + e.what());
            return;
        }
    }
    std::optional<std::string> ruta = abre_base_clientes(elegido);
    if (!ruta) return;  // told already
    // The path returned is the one to use, not the one chosen. It must be set before lista_tablas,
    // which reads base_actual.
    a.base_actual = *ruta;
    std::vector<std::string> tablas = lista_tablas();
    // The first table listed becomes the current one; with no tables the name is empty.
    a.tabla_clientes = tablas.empty() ? std::string() : tablas.front();
    fija_texto_tabla(a.tabla_clientes);
    clientes().base_abierta = true;
    activa_selector();
    if (!con_tabla_de_clientes(a.base_actual, tablas))
        aviso_bases("The database " + text::shown_path(a.base_actual) +
                    " holds no client table, so DATA ENTRY lists no client. Make one with File > New Table, or "
                    "open another database.");
}

void guarda_como() {
    auto& a = settings::ajustes_perfil();
    const std::string elegido =
        platform::dialogs().save_file("Save Database As...", platform::folders().databases_folder, "*.mdb", "");
    if (elegido.empty() || elegido == "*.mdb") return;
    const std::string destino = con_extension_mdb(elegido);
    // Tested before the question about replacing, so that a Yes there cannot lead to copying the
    // database onto itself. The extension is already on, since the file to compare is the one that
    // would be written.
    if (mismo_archivo(destino, a.base_actual)) {
        aviso_bases(text::shown_path(destino) + " is the database in use: choose another name for the copy.");
        return;
    }
    std::error_code ec;
    if (fs::exists(destino, ec) &&
        platform::dialogs().message(text::shown_path(destino) + " exists already. Replace it?", Buttons::YesNo, Icon::Question,
                                    "Save Database As...") != Answer::Yes)
        return;
    // Saved now, the change goes into the copy too.
    if (!deja_editor()) return;
    // The picker is released before the copy starts, so both ways out below have to wake it again.
    libera_selector();
    try {
        Database::open(a.base_actual, Database::Access::ReadOnly).copy_to(destino);
    } catch (const platform::DatabaseError& e) {
        aviso_bases(std::string("The database could not be copied: ") + e.what());
        activa_selector();
        return;
    }
    // From here on the program works on the copy; the database it was made from stays as it was at
    // the copy.
    a.base_actual = destino;
    activa_selector();
}

void nueva_tabla() {
    const std::string respuesta = platform::dialogs().input("Define Name for Client Table", "", "");
    if (respuesta.empty()) return;
    // The checks below run on the mended name, the one the table will bear: "my clients" is tested
    // and created as "my_clients".
    const std::string nombre = nombre_nueva_tabla(respuesta);
    if (auto mal = nombre_tabla_rechazado(nombre)) return aviso_bases(*mal);
    const std::string& base = settings::ajustes_perfil().base_actual;
    // The comparison ignores case, so "clients" is refused when CLIENTS is listed.
    if (auto igual = listada(tablas_listadas(base), nombre)) {
        platform::dialogs().message("There is already a Table called : " + *igual, Buttons::Ok, Icon::None, "");
        return;
    }
    // Asked once the name has passed every check, so that a refused name does not touch the client
    // being edited.
    if (!deja_editor()) return;
    try {
        crea_tabla_clientes(base, nombre);
    } catch (const platform::DatabaseError& e) {
        aviso_bases(std::string("The table could not be created: ") + e.what());
        return;
    }
    // The table made is the one to fill: Add stores into it.
    muestra_tabla(nombre);
}

void elimina_tabla() {
    auto& a = settings::ajustes_perfil();
    const std::string respuesta =
        platform::dialogs().input("Define Name of Client Table to Eliminate", "", texto_tabla());
    if (respuesta.empty()) return;
    const std::string nombre = text::to_upper(respuesta);
    if (!listada(tablas_listadas(a.base_actual), respuesta)) {
        platform::dialogs().message("Table " + nombre + "   does not exist", Buttons::Ok, Icon::None, "");
        return;
    }
    // The order of the two tests counts: a Cancel here ends the command before the editor is asked
    // about its change.
    if (platform::dialogs().message("Confirm Elimination of Table " + nombre, Buttons::OkCancel, Icon::Critical,
                                    "") != Answer::Ok ||
        !deja_editor())
        return;
    fija_texto_tabla("");
    libera_selector();
    try {
        Database db = Database::open(a.base_actual);
        db.drop_table(respuesta);
    } catch (const platform::DatabaseError& e) {
        aviso_bases(std::string("The table could not be eliminated: ") + e.what());
    }
    // Reached after a failed drop as well. The table box was emptied above, so the list is read
    // again and its first table chosen in either case.
    std::vector<std::string> tablas = lista_tablas();
    a.tabla_clientes = tablas.empty() ? std::string() : tablas.front();
    fija_texto_tabla(a.tabla_clientes);
    activa_selector();
}

void renombra_tabla() {
    auto& a = settings::ajustes_perfil();
    // Until both names are given and accepted DATA ENTRY keeps its table, its
    // list and its chosen client: a cancel or a refused name leaves it as it was.
    const std::string propuesta = text::to_lower(texto_tabla());
    // The question is the prompt itself: without a window manager a box has no title bar.
    const std::string viejo =
        platform::dialogs().input("Define Name for Client Table to Rename", "Rename Table", propuesta);
    if (viejo.empty()) return;
    const std::string escrito =
        platform::dialogs().input("Define NEW Name for Client Table", "Rename Table", propuesta);
    if (escrito.empty()) return;
    const std::string nuevo = nombre_nueva_tabla(escrito);
    // Read once and used for both lookups, so the old and the new name are judged against the same
    // list.
    const std::vector<std::string> tablas = tablas_listadas(a.base_actual);
    auto rehusa = [&](const std::string& texto) {
        platform::dialogs().message(texto, Buttons::Ok, Icon::None, "");
    };
    if (!listada(tablas, viejo)) return rehusa("Table " + text::to_upper(viejo) + "   does not exist");
    if (auto mal = nombre_tabla_rechazado(nuevo)) return aviso_bases(*mal);
    // A change of case alone is let through: renaming "clients" to "Clients" finds CLIENTS, which
    // equals the old name in capitals. A match with another table means the name is taken.
    if (auto otra = listada(tablas, nuevo); otra && *otra != text::to_upper(viejo))
        return rehusa("There is already a Table called : " + *otra);
    if (!deja_editor()) return;
    libera_selector();
    try {
        Database db = Database::open(a.base_actual);
        db.rename_table(viejo, nuevo);
    } catch (const platform::DatabaseError& e) {
        aviso_bases(std::string("The table could not be renamed: ") + e.what());
        return activa_selector();
    }
    // Refills the table box before the new name is put into it; the returned names are not needed.
    lista_tablas();
    // Kept in capitals, the form in which the list gives table names.
    a.tabla_clientes = text::to_upper(nuevo);
    fija_texto_tabla(a.tabla_clientes);
    activa_selector();
}

} // namespace

// A database that cannot be read gives an empty list after the user has been told, so callers
// cannot tell it from one without tables. base_leida comes after the listing: an open that works
// but a listing that throws still counts as a failure.
std::vector<std::string> tablas_listadas(const std::string& ruta) {
    std::vector<std::string> r;
    try {
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        r = tablas_en_lista(db, text::to_upper);
        base_leida(ruta);
    } catch (const platform::DatabaseError& e) {
        avisa_base_ilegible(ruta, "its client tables", e.what());
    }
    return r;
}

std::vector<std::string> lista_tablas() {
    std::vector<std::string> r = tablas_listadas(settings::ajustes_perfil().base_actual);
    if (selector().lista) selector().lista(r);
    return r;
}

void muestra_tabla(const std::string& tabla) {
    auto& a = settings::ajustes_perfil();
    const std::vector<std::string> tablas = lista_tablas();
    // The list is refilled first, so a table just made is found in it and shown as spelled there.
    // A name the list lacks is still taken, in capitals.
    a.tabla_clientes = listada(tablas, tabla).value_or(text::to_upper(tabla));
    fija_texto_tabla(a.tabla_clientes);
    activa_selector();
}

// With no editor attached there is nothing to settle, and the command may go on.
bool deja_editor() { return !selector().deja_editor || selector().deja_editor(); }

std::string nombre_nueva_tabla(const std::string& escrito) {
    std::string r = escrito;
    std::replace(r.begin(), r.end(), ' ', '_');
    return r;
}

// The reserved beginnings are compared in capitals, but "Esta" as written: "msys_old" and
// "Estados" are refused, while "ESTADOS" passes. rfind from position 0 is a test of the beginning
// only.
std::optional<std::string> nombre_tabla_rechazado(const std::string& nombre) {
    if (nombre.empty()) return "A client table needs a name.";
    if (tiene_control(nombre)) return "A table name cannot hold control characters.";
    const std::string m = text::to_upper(nombre);
    for (const char* reservado : {"TBTEM", "MSYS", "SQLITE_"})
        if (m.rfind(reservado, 0) == 0)
            return "The name " + nombre + " is reserved for the program's own tables: choose another.";
    // The client lists and the research pass over tables named so.
    if (nombre.rfind("Esta", 0) == 0)
        return "A table whose name begins with \"Esta\" is left out of the client lists and of research: "
               "choose another name.";
    return std::nullopt;
}

// Expects the name before folder and extension are added, since a separator from the folder would
// be refused. The colon shuts out drive prefixes such as "C:".
std::optional<std::string> nombre_base_rechazado(const std::string& nombre) {
    if (nombre.empty()) return "A database needs a name.";
    if (tiene_control(nombre)) return "A database name cannot hold control characters.";
    if (nombre.find('/') != std::string::npos || nombre.find('\\') != std::string::npos ||
        nombre.find(':') != std::string::npos)
        return "A database name cannot hold a folder: " + text::shown_path(nombre);
    if (nombre == "." || nombre == "..") return "The name " + nombre + " cannot be a database name.";
    return std::nullopt;
}

// "ANA.MDB" stays as it is and "ana.md" becomes "ana.md.mdb". The length test keeps size() - 4
// from wrapping round on shorter names.
std::string con_extension_mdb(const std::string& nombre) {
    if (nombre.size() >= 4 && text::to_lower(nombre.substr(nombre.size() - 4)) == ".mdb") return nombre;
    return nombre + ".mdb";
}

void base_datos_Click(int indice) {
    switch (indice) {
    case 0: return nueva_base();
    case 1: return abre_base();
    case 2: return guarda_como();
    default: return;
    }
}

void tabla_Click(int indice) {
    // Declared ahead of the switch, so the hourglass covers the whole command, prompts included,
    // and is taken off at whichever return ends it.
    RelojBases reloj;
    switch (indice) {
    case 0: return nueva_tabla();
    case 1: return elimina_tabla();
    case 2: return renombra_tabla();
    default: return;
    }
}

} // namespace vt::data

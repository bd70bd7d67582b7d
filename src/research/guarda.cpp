/*
 * Saves the rows of the last search as client records, in the research database or in another
 * file. The save command settles the destination file, then the table name, then whether records
 * may join an existing table, and only then hands the stored statement and its bound values to the
 * copy. The copy runs that statement again, so what is saved is what it selects at that moment.
 */
#include "research/guarda.hpp"

#include <filesystem>

#include "data/bases_clientes.hpp"
#include "data/clientes_tabla.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "research/estado.hpp"
#include "settings/estado_textos.hpp"

namespace vt::research {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Database;
using platform::Icon;

namespace {

void aviso(const std::string& t) { platform::dialogs().message(t, Buttons::Ok, Icon::None, ""); }

// Ties the busy state and the progress box to a scope: the destructor also runs when the copy
// throws, so neither stays on screen after a failure.
struct Progreso {
    Progreso() {
        auto& p = progreso_investigacion();
        const auto& t = settings::ajustes_textos().textos;
        if (p.reloj) p.reloj(true);
        if (p.muestra) p.muestra({" " + t[326], " " + t[1165]});
        paso(5);
    }
    ~Progreso() {
        auto& p = progreso_investigacion();
        if (p.oculta) p.oculta();
        if (p.reloj) p.reloj(false);
    }
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;
    // Static, so the copy can report its steps without being handed a Progreso; with no bar
    // installed it does nothing.
    static void paso(int v) {
        if (progreso_investigacion().barra) progreso_investigacion().barra(v);
    }
};

} // namespace

long copia_resultado(const std::string& origen, const std::string& consulta,
                     const std::vector<platform::Value>& valores, const std::string& destino,
                     const std::string& tabla) {
    // Source and destination may be the same file, so the source has its own read-only connection
    // and the query is issued before the destination is opened for writing.
    platform::Recordset filas = Database::open(origen, Database::Access::ReadOnly).query(consulta, valores);
    Database db = Database::open(destino);
    platform::Transaction tx(db);
    // An existing table is accepted only in the client format; otherwise the throw comes before
    // any row has been added.
    if (std::optional<std::string> existe = db.find_table(tabla)) {
        if (!data::formato_actual(db.table_def(*existe)))
            throw platform::DatabaseError("the table " + *existe + " is not a client table");
    } else {
        platform::TableDef def = data::registro_cliente();
        def.name = tabla;
        db.create_table(def);
    }
    platform::Recordset rs = db.open_table(tabla);
    Progreso::paso(25);
    long n = 0;
    for (; !filas.eof(); filas.move_next(), ++n) {
        rs.add_new();
        for (const auto& f : data::registro_cliente().fields) {
            const std::string& c = f.name;
            // A field the statement did not select is passed over too, so a result with fewer
            // columns can still be copied.
            if (c == "Nro" || c == "NOMAP" || c == "APNOM" || !filas.has_field(c)) continue;
            rs.set(c, filas.value(c));
        }
        // Both names must be present, or neither combined field is set. "Ana" and "Ruiz" give "ANA
        // RUIZ" and "RUIZ, ANA".
        if (!filas.is_null("Nombre") && !filas.is_null("Apellido")) {
            const std::string nombre = text::to_upper(filas.text("Nombre"));
            const std::string apellido = text::to_upper(filas.text("Apellido"));
            rs.set("NOMAP", nombre + " " + apellido);
            rs.set("APNOM", apellido + ", " + nombre);
        }
        rs.update();
    }
    Progreso::paso(65);
    // An exception in any row above skips this commit, so a partly copied result is not kept.
    tx.commit();
    Progreso::paso(100);
    return n;
}

void guarda_resultado() {
    EstadoInvestigacion& e = investigacion();
    const auto& a = settings::ajustes_textos();
    const auto& t = a.textos;
    if (e.consulta_busqueda.empty() || e.total_resultado <= 0) return aviso(t[904]);

    std::string destino = e.base_investigacion;
    bool nueva = false;
    if (platform::dialogs().message(t[905] + " " + text::shown_path(e.base_investigacion), Buttons::YesNo,
                                    Icon::Question, "") !=
        Answer::Yes) {
        std::string elegido = platform::dialogs().save_file(t[906], platform::folders().databases_folder, "*.mdb", "");
        // A dialog that hands back its own "*.mdb" pattern counts as cancelled, like an empty
        // answer.
        if (elegido.empty() || elegido == "*.mdb") return;
        if (elegido.size() < 4 || elegido.substr(elegido.size() - 4) != ".mdb") elegido += ".mdb";
        destino = elegido;
        std::error_code ec;
        // Tested after the extension is added, because "result" is saved as "result.mdb". The
        // answer decides between building a file and adding to one that exists.
        nueva = !fs::exists(destino, ec);
    }
    const std::string respuesta = platform::dialogs().input(t[923], "", t[924]);
    if (respuesta.empty()) return aviso("No table name was given: the result was not saved.");
    const std::string tabla = data::nombre_nueva_tabla(respuesta);
    if (auto mal = data::nombre_tabla_rechazado(tabla)) return aviso(*mal);
    // Records are only ever added to a table that holds others when the
    // user says so.
    if (!nueva) {
        std::optional<std::string> existe;
        try {
            existe = Database::open(destino, Database::Access::ReadOnly).find_table(tabla);
        } catch (const platform::DatabaseError&) {
            // Not readable: the copy below tells why.
        }
        if (existe && platform::dialogs().message(text::shown_path(destino) + " already holds a table called " + *existe +
                                                      ".\r\nAdd the " + std::to_string(e.total_resultado) +
                                                      " records found to it?",
                                                  Buttons::YesNo, Icon::Question, "") != Answer::Yes)
            return;
    }
    try {
        // Declared inside the try, so a failure closes the box and clears the busy state before
        // the error message appears.
        Progreso progreso;
        // A new file is written under a side name and takes its name only
        // whole: never an empty database left behind.
        if (nueva)
            Database::build(destino, [&](Database& db) {
                copia_resultado(e.base_investigacion, e.consulta_busqueda, e.valores_busqueda, db.path(), tabla);
            });
        else
            copia_resultado(e.base_investigacion, e.consulta_busqueda, e.valores_busqueda, destino, tabla);
    } catch (const platform::DatabaseError& err) {
        aviso(std::string("The result was not saved: ") + err.what());
    }
}

} // namespace vt::research

/*
 * Rebuilds the merged work table of a research database and writes the statements that read it.
 * The rebuild lists the tables, goes on only if one has the client layout, copies the rows into a
 * new table and then swaps that in for the old one, all within one transaction. The statement
 * builders only return text, and it names the table the rebuild leaves behind. The outcome,
 * failures of the database included, comes back in the result.
 */
#include "research/trabajo.hpp"

#include "data/clientes_tabla.hpp"
#include "platform/text.hpp"

namespace vt::research {

using platform::Database;


namespace {

const char* const kTrabajo = "TBTEM";

// The client layout without its key: Nro repeats across client tables.
platform::TableDef definicion_trabajo(const std::string& nombre) {
    // Works on a copy of the client layout. Each field may be empty, so a source row with gaps is
    // not refused by a rule of that layout.
    platform::TableDef def = data::registro_cliente();
    def.name = nombre;
    def.indexes.clear();
    for (auto& f : def.fields) {
        f.auto_increment = false;
        f.allow_empty = true;
    }
    return def;
}

// Used on both sides of the INSERT, so values are matched by name even where a table keeps its
// fields in another order.
std::string lista_campos() {
    std::string r;
    for (const auto& f : data::registro_cliente().fields)
        r += (r.empty() ? "" : ", ") + platform::quote_identifier(f.name);
    return r;
}

// The lowest free number wins: with TBTEM_NEW1 present the result is TBTEM_NEW2.
std::string nombre_libre(const Database& db) {
    for (int n = 1;; ++n) {
        std::string t = std::string(kTrabajo) + "_NEW" + std::to_string(n);
        if (!db.find_table(t)) return t;
    }
}

} // namespace

bool tabla_excluida(const std::string& nombre) {
    // rfind with position 0 matches at the start only, so "Esta" excludes "Estados" but not
    // "MiEsta".
    return nombre.rfind("MSys", 0) == 0 || nombre.rfind("Esta", 0) == 0 ||
           text::to_upper(nombre).rfind(kTrabajo, 0) == 0;
}

ResultadoTrabajo reconstruye_trabajo(const std::string& ruta, const ProgresoTrabajo& progreso) {
    ResultadoTrabajo r;
    try {
        Database db = Database::open(ruta);
        std::vector<std::string> tablas;
        bool alguna = false;
        for (const std::string& t : db.table_names())
            if (!tabla_excluida(t)) {
                tablas.push_back(t);
                // Once one client table is found, the || skips the layout check for the rest.
                alguna = alguna || data::formato_actual(db.table_def(t));
            }
        // A database without client tables (a copy of the atlas, say) is
        // left as it is: an empty work table would only be written into it.
        if (!alguna) {
            r.error = "it holds no client table, so there is nothing to research.";
            return r;
        }

        platform::Transaction tx(db);
        const std::string nueva = nombre_libre(db);
        db.create_table(definicion_trabajo(nueva));
        const std::string campos = lista_campos();
        const std::string destino = db.quoted_table(nueva);
        for (std::size_t i = 0; i < tablas.size(); ++i) {
            if (!data::formato_actual(db.table_def(tablas[i]))) {
                r.omitidas.push_back(tablas[i]);
            } else {
                // Rows go in table by table in stored order, which the rowid tie-break of the
                // statements below relies on.
                db.execute("INSERT INTO " + destino + " (" + campos + ") SELECT " + campos + " FROM " +
                           db.quoted_table(tablas[i]) + " ORDER BY rowid");
                r.fundidas.push_back(tablas[i]);
            }
            // Passed-over tables count too, so the last call has both numbers equal. It runs while
            // the transaction is still open.
            if (progreso) progreso(i + 1, tablas.size());
        }
        // The old table must go first to free its name; on a first build there is none.
        if (db.find_table(kTrabajo)) db.drop_table(kTrabajo);
        db.rename_table(nueva, kTrabajo);
        r.total = db.query("SELECT COUNT(*) AS n FROM " + db.quoted_table(kTrabajo)).integer("n");
        tx.commit();
        r.hecho = true;
    } catch (const platform::DatabaseError& e) {
        // The lists may be partly filled here, so `hecho` tells whether the table was built.
        r.error = e.what();
    }
    return r;
}

std::string orden_por(const std::string& campo) {
    return platform::in_text_order(platform::quoted_from_list(campo, {"Nombre", "Apellido", "Juliano"}));
}

std::string consulta_trabajo(const std::string& campo) {
    // The final rowid makes the order complete, so equal names keep their places from one run to
    // the next.
    return "SELECT * FROM " + platform::quote_identifier(kTrabajo) + " ORDER BY " + orden_por(campo) + ", rowid";
}

std::string consulta_resultado(const std::string& condicion, const std::string& campo) {
    // `condicion` goes in as SQL text, and values for its marks are bound by whoever runs the
    // statement. Ending with the order lets the report append its LIMIT.
    return "SELECT * FROM " + platform::quote_identifier(kTrabajo) + " WHERE " + condicion + " ORDER BY " +
           orden_por(campo) + ", rowid";
}

std::string mensaje_omitidas(const std::vector<std::string>& omitidas) {
    if (omitidas.empty()) return {};
    std::string nombres;
    for (const std::string& t : omitidas) nombres += (nombres.empty() ? "" : ", ") + t;
    return "These tables are not client tables of the current layout and were not researched: " + nombres;
}

} // namespace vt::research

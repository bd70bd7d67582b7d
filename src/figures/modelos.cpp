/*
 * Loads the four-cornered and triangle figure models from a database into a ModelosFiguras and
 * leaves them indexed for lookup by code. Both public loaders go through carga and differ in the
 * function that makes a row's name. carga empties the target, appends the tables in a fixed order
 * and indexes the rows whether or not the reading succeeded.
 */
#include "figures/modelos.hpp"

#include "platform/database.hpp"

#include <functional>

namespace vt::figures {
namespace {

std::string nombre_ingles(const platform::Recordset& rs) { return nombre_modelo(rs.text("en")); }

std::string recortado(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

void lee_tabla(platform::Database& db, const char* tabla, size_t largo, std::vector<Modelo>& filas,
               const std::function<std::string(const platform::Recordset&)>& nombre) {
    platform::Recordset rs = db.open_table(tabla);
    for (; !rs.eof(); rs.move_next()) filas.push_back({codigo_modelo(rs.text("model"), largo), nombre(rs)});
}

bool carga(const std::string& ruta_base, bool nuevas, bool incompletas, ModelosFiguras& modelos,
           std::string& error, const std::function<std::string(const platform::Recordset&)>& nombre) {
    modelos = ModelosFiguras{};
    try {
        platform::Database db = platform::Database::open(ruta_base, platform::Database::Access::ReadOnly);
        // These three tables share one list, so their order fixes the row numbers; when a code
        // occurs twice, the index keeps the lower row.
        lee_tabla(db, "model-c", 12, modelos.cuadrangulares, nombre);
        if (nuevas) lee_tabla(db, "model-cn", 12, modelos.cuadrangulares, nombre);
        if (incompletas) lee_tabla(db, "model-ci", 12, modelos.cuadrangulares, nombre);
        lee_tabla(db, "model-t", 6, modelos.triangulos, nombre);
    } catch (const platform::DatabaseError& e) {
        error = e.what();
        // Rows read before the exception stay in the lists, so they are indexed here too.
        modelos.indexa();
        return false;
    }
    modelos.indexa();
    return true;
}

} // namespace

std::string codigo_modelo(const std::string& model, size_t largo) {
    // "3 3 6" with largo 6 gives " 3 3 6"; a longer field is cut, a shorter one is not padded.
    return (" " + model).substr(0, largo);
}

std::string nombre_modelo(const std::string& en) {
    if (en.size() <= 3) return {};
    std::string n = en.substr(3);
    const auto a = n.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return n.substr(a, n.find_last_not_of(' ') - a + 1);
}

bool carga_modelos(const std::string& ruta_base, bool nuevas, bool incompletas,
                   ModelosFiguras& modelos, std::string& error) {
    return carga(ruta_base, nuevas, incompletas, modelos, error, nombre_ingles);
}

bool carga_modelos_idioma(const std::string& ruta_base, bool nuevas, bool incompletas,
                          const std::string& codigo_idioma, ModelosFiguras& modelos, std::string& error) {
    // Each choice is a string literal, so the lambda may keep the pointer; for an unknown code it
    // returns an empty name without reading a field.
    const char* campo = codigo_idioma == "SP" ? "sp" : codigo_idioma == "EN" ? "en" : codigo_idioma == "GE" ? "ge" : "";
    return carga(ruta_base, nuevas, incompletas, modelos, error, [campo](const platform::Recordset& rs) {
        return *campo ? recortado(rs.text(campo)) : std::string();
    });
}

} // namespace vt::figures

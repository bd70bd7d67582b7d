#include "figures/modelos.hpp"

#include "platform/database.hpp"

namespace vt::figures {
namespace {

void lee_tabla(platform::Database& db, const char* tabla, size_t largo, std::vector<Modelo>& filas) {
    platform::Recordset rs = db.open_table(tabla);
    for (; !rs.eof(); rs.move_next())
        filas.push_back({codigo_modelo(rs.text("model"), largo), nombre_modelo(rs.text("en"))});
}

} // namespace

std::string codigo_modelo(const std::string& model, size_t largo) {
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
    modelos = ModelosFiguras{};
    try {
        platform::Database db = platform::Database::open(ruta_base, platform::Database::Access::ReadOnly);
        lee_tabla(db, "model-c", 12, modelos.cuadrangulares);
        if (nuevas) lee_tabla(db, "model-cn", 12, modelos.cuadrangulares);
        if (incompletas) lee_tabla(db, "model-ci", 12, modelos.cuadrangulares);
        lee_tabla(db, "model-t", 6, modelos.triangulos);
    } catch (const platform::DatabaseError& e) {
        error = e.what();
        modelos.indexa();
        return false;
    }
    modelos.indexa();
    return true;
}

} // namespace vt::figures

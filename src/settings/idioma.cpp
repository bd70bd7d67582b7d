#include "settings/idioma.hpp"

#include <cmath>
#include <vector>

#include "platform/database.hpp"
#include "settings/archivo_texto.hpp"
#include "settings/estado_textos.hpp"

namespace vt::settings {
namespace {

struct FilaTexto {
    int fila;    // 1-based, in the table's stored order
    int numero;  // entry of textos
};

// Field "en" of the given rows, from its fourth character on.
void lee_filas(const std::string& ruta_base, const char* tabla, const std::vector<FilaTexto>& filas) {
    try {
        platform::Database db = platform::Database::open(ruta_base, platform::Database::Access::ReadOnly);
        platform::Recordset rs = db.open_table(tabla);
        for (const FilaTexto& f : filas) {
            if (f.fila > rs.record_count()) return;
            rs.move_to(f.fila - 1);
            std::string en = rs.text("en");
            ajustes_textos().textos[f.numero] = archivo::sin_blancos(en.size() > 3 ? en.substr(3) : std::string());
        }
    } catch (const platform::DatabaseError&) {
        // The figure tables come with the aspect figures; until then the
        // entries stay empty.
    }
}

} // namespace

bool carga_textos(const std::string& ruta_base) {
    int leidos = 0;
    try {
        platform::Database db = platform::Database::open(ruta_base, platform::Database::Access::ReadOnly);
        platform::Recordset rs = db.open_table("idioma");
        for (; !rs.eof(); rs.move_next()) {
            if (rs.is_null("numero") || rs.is_null("en")) continue;
            double n = std::floor(rs.number("numero"));
            if (!(n >= 0 && n <= 1800)) continue;
            ajustes_textos().textos[static_cast<int>(n)] = archivo::sin_blancos(rs.text("en"));
            ++leidos;
        }
    } catch (const platform::DatabaseError&) {
        // Without the language database the texts stay empty.
        return false;
    }
    return leidos > 0;
}

void carga_nombres_figuras(const std::string& ruta_base) {
    lee_filas(ruta_base, "model-c", {{12, 1075}});
    lee_filas(ruta_base, "model-t", {{13, 1079}, {15, 1076}, {17, 1077}, {19, 1078}});
}

} // namespace vt::settings

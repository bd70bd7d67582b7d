/*
 * Fills a small language database and checks which slots of the shared `textos` array the two
 * loaders write. carga_textos() goes by the number in the row, carga_nombres_figuras() by the
 * figure; slots that must stay untouched get a text beforehand.
 */
#include "settings/idioma.hpp"

#include "entorno.hpp"
#include "platform/database.hpp"
#include "settings/estado_textos.hpp"

namespace vt::settings {
namespace {

using Idioma = prueba::Entorno;

TEST_F(Idioma, TextosPorNumero) {
    const std::string ruta = raiz + "idiomaVT.mdb";
    {
        platform::Database db = platform::Database::create(ruta);
        db.execute("CREATE TABLE idioma (numero DOUBLE, en TEXT(255))");
        // 12.7 goes to slot 12, its text trimmed at both ends; of the two rows numbered 5 the
        // later one wins.
        for (auto [n, t] : {std::pair{1801.0, "too high"}, {-1.0, "negative"}, {0.0, "zero"}, {12.7, "  twelve  "},
                            {5.0, "first"}, {5.0, "later"}})
            db.execute("INSERT INTO idioma VALUES (?, ?)", {n, t});
        db.execute("INSERT INTO idioma VALUES (7, NULL)");
        db.execute("CREATE TABLE \"model-t\" (en TEXT(255))");
        // The name starts at the fifth character whether i has one digit or two.
        for (int i = 1; i <= 19; ++i)
            db.execute("INSERT INTO \"model-t\" VALUES (?)", {std::to_string(i) + (i < 10 ? "  " : " ") + " Figure " + std::to_string(i) + " "});
    }
    ajustes_textos().textos[7] = "kept";
    ajustes_textos().textos[1075] = "kept";
    carga_textos(ruta);
    carga_nombres_figuras(ruta);
    const auto& t = ajustes_textos().textos;
    EXPECT_EQ(t[0], "zero");
    EXPECT_EQ(t[12], "twelve");
    EXPECT_EQ(t[5], "later");
    EXPECT_EQ(t[7], "kept");
    EXPECT_EQ(t[1800], "");
    EXPECT_EQ(t[1079], "Figure 13");
    EXPECT_EQ(t[1076], "Figure 15");
    EXPECT_EQ(t[1078], "Figure 19");
    EXPECT_EQ(t[1075], "kept") << "no model-c table";
}

} // namespace
} // namespace vt::settings

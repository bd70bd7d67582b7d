// The databases the program ships and makes, as the stock sqlite3 program
// sees them: sound, and still sound for the program after it deleted a row.
#include "clientes_entorno.hpp"

#include <filesystem>

#include "data/eventos.hpp"
#include "data/grupo.hpp"
#include "engine/sujeto.hpp"
#include "platform/stock_sqlite.hpp"
#include "platform/text.hpp"
#include "support/rutas.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;
using vt::testing::stock_sqlite;

class OtraHerramienta : public Entorno {
protected:
    void agrega_cliente(const std::string& ruta, const std::string& tabla, const std::string& nombre,
                        const std::string& apellido) {
        Database db = Database::open(ruta);
        platform::Recordset r = db.open_table(tabla);
        r.add_new();
        r.set("Nombre", nombre);
        r.set("Apellido", apellido);
        r.set("NOMAP", text::to_upper(nombre + " " + apellido));
        r.set("APNOM", text::to_upper(apellido + ", " + nombre));
        r.update();
    }
};

TEST_F(OtraHerramienta, EveryDatabaseShippedOrMadeChecksCleanWithTheStockProgram) {
    std::vector<std::string> bases;
    // Shipped: as supplied, and once the program has opened them.
    for (const char* n : {"idiomaVT.mdb", "Lugar_MS.mdb"}) {
        const std::string copia = raiz + n;
        std::filesystem::copy_file(vt::test::supplied_dir() + "/" + n, copia);
        EXPECT_EQ(stock_sqlite(copia, "PRAGMA integrity_check"), "ok") << n << " as supplied";
        Database::open(copia).close();
        bases.push_back(copia);
    }
    // Made: the client database, the events database, the group database.
    for (const char* n : {"\xC9milie", "zoe", "Emil", "\xE9" "douard"}) agrega_cliente(base, "Clients", n, "G\xF3mez");
    bases.push_back(base);
    const std::string eventos_mdb = raiz + "eventos.mdb";
    Database::create(eventos_mdb).close();
    agrega_grupo(eventos_mdb, "Fam\xEDlia");
    Evento e;
    e.nombre = "Bautizo en M\xE1laga";
    e.fecha = "24/01/2001";
    e.hora = "12:00:00";
    agrega_evento(eventos_mdb, "Fam\xEDlia", e);
    bases.push_back(eventos_mdb);
    platform::folders().program_folder = raiz;
    engine::sujeto().nombre_cli = "Jos\xE9";
    incluye_en_grupo("Jos\xE9");
    ASSERT_TRUE(std::filesystem::exists(ruta_grupo()));
    bases.push_back(ruta_grupo());
    for (const std::string& b : bases) EXPECT_EQ(stock_sqlite(b, "PRAGMA integrity_check"), "ok") << b;
}

TEST_F(OtraHerramienta, ARowDeletedWithTheStockProgramLeavesTheClientsSoundAndInOrder) {
    const char* const nombres[] = {"\xC9milie", "zoe", "Emil", "\xE9" "douard", "Ana", "\xC1lvaro"};
    for (const char* n : nombres) agrega_cliente(base, "Clients", n, "Ruiz");
    EXPECT_EQ(stock_sqlite(base, "DELETE FROM Clients WHERE Nro = 3"), "");  // Emil
    EXPECT_EQ(stock_sqlite(base, "PRAGMA integrity_check"), "ok");
    Database db = Database::open(base);
    EXPECT_EQ(db.query("PRAGMA integrity_check").value(0).as_text(), "ok");
    std::vector<std::string> orden;
    for (platform::Recordset r = db.query("SELECT Nombre FROM Clients ORDER BY Nombre"); !r.eof(); r.move_next())
        orden.push_back(r.text("Nombre"));
    EXPECT_EQ(orden, (std::vector<std::string>{"\xC1lvaro", "Ana", "\xE9" "douard", "\xC9milie", "zoe"}));
    // And the program goes on writing it.
    agrega_cliente(base, "Clients", "Eva", "Ruiz");
    EXPECT_EQ(stock_sqlite(base, "PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace vt::data::prueba

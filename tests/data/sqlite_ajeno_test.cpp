// The databases the program ships and makes, as the stock sqlite3 program
// sees them: sound, and still sound for the program after it deleted a row.
#include "clientes_entorno.hpp"

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/clientes_ganchos.hpp"
#include "data/clientes_lista.hpp"
#include "data/eventos.hpp"
#include "data/eventos_lectura.hpp"
#include "data/grupo.hpp"
#include "data/lugares_base.hpp"
#include "engine/sujeto.hpp"
#include "platform/collation.hpp"
#include "platform/stock_sqlite.hpp"
#include "platform/text.hpp"
#include "settings/arranque.hpp"
#include "settings/ganchos.hpp"
#include "settings/idioma.hpp"
#include "settings/portada.hpp"
#include "support/rutas.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;
using vt::testing::stock_sqlite;
using vt::testing::stock_sqlite_script;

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
    // A group of events with one accented event in it.
    void agrega_bautizo(const std::string& eventos_mdb) {
        agrega_grupo(eventos_mdb, "Fam\xEDlia");
        Evento e;
        e.nombre = "Bautizo en M\xE1laga";
        e.fecha = "24/01/2001";
        e.hora = "12:00:00";
        agrega_evento(eventos_mdb, "Fam\xEDlia", e);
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
    agrega_bautizo(eventos_mdb);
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
    for (platform::Recordset r = db.query("SELECT Nombre FROM Clients ORDER BY " + platform::in_text_order("Nombre"));
         !r.eof(); r.move_next())
        orden.push_back(r.text("Nombre"));
    EXPECT_EQ(orden, (std::vector<std::string>{"\xC1lvaro", "Ana", "\xE9" "douard", "\xC9milie", "zoe"}));
    // And the program goes on writing it.
    agrega_cliente(base, "Clients", "Eva", "Ruiz");
    EXPECT_EQ(stock_sqlite(base, "PRAGMA integrity_check"), "ok");
}

// Every database file under `carpeta` (side files of stopped writes left out).
std::vector<std::string> bases_en(const std::string& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta)) {
        const std::string n = text::to_lower(e.path().filename().string());
        if (e.is_regular_file() && n.size() > 4 && n.substr(n.size() - 4) == ".mdb") r.push_back(e.path().string());
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Every row of every table as the program reads them.
long registros(const std::string& ruta) {
    Database db = Database::open(ruta, Database::Access::ReadOnly);
    long n = 0;
    for (const std::string& t : db.table_names()) n += db.open_table(t).record_count();
    return n;
}

// Where two texts first differ, for a message that does not print both.
std::string diferencia(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t desde = i < 80 ? 0 : i - 80;
    return "at byte " + std::to_string(i) + ": \"" + a.substr(desde, 160) + "\" against \"" + b.substr(desde, 160) + "\"";
}

// A client database as the program wrote it before its text columns were
// declared in SQLite's order: declared in its own, which no other tool has.
void en_forma_anterior(const std::string& ruta) {
    Database db = Database::open(ruta);
    db.execute("PRAGMA writable_schema = ON");
    db.execute("UPDATE sqlite_master SET sql = replace(sql, 'COLLATE NOCASE CHECK', 'COLLATE VT_NOCASE CHECK') "
               "WHERE type = 'table'");
    db.execute("PRAGMA writable_schema = OFF");
    db.execute("PRAGMA user_version = 0");
}

TEST_F(OtraHerramienta, TheStockProgramMaintainsEveryDatabaseAndTheProgramThenShowsEveryRecord) {
    // A first start in a fresh folder, and a day's use.
    const std::string casa = raiz + "casa/";
    settings::ganchos().fuente_utilizable = [](const std::string&, settings::VentanaFuente) { return true; };
    instala_ganchos_clientes();
    ASSERT_TRUE(settings::Main(casa, vt::test::supplied_dir()));
    settings::carga_portada(1024, 15360, 15);
    ASSERT_TRUE(settings::arranca_programa());
    const std::string cl = platform::folders().databases_folder;
    const std::string clientes_mdb = cl + "clients.mdb";
    for (const char* n : {"\xC9milie", "zoe", "Emil", "\xE9" "douard"}) agrega_cliente(clientes_mdb, "Clients", n, "G\xF3mez");
    crea_tabla_clientes(clientes_mdb, "Fam\xEDlia");
    agrega_cliente(clientes_mdb, "Fam\xEDlia", "\xC1ngel", "Mu\xF1oz");
    const std::string eventos_mdb = archivo_eventos(casa);
    agrega_bautizo(eventos_mdb);
    cambia_analisis_grupo();
    engine::sujeto().nombre_cli = "Jos\xE9";
    incluye_en_grupo("Jos\xE9");
    Database::open(clientes_mdb).copy_to(cl + "copia.mdb");
    // And one written by an earlier version, which the program upgrades.
    Database::open(clientes_mdb).copy_to(cl + "antigua.mdb");
    en_forma_anterior(cl + "antigua.mdb");
    EXPECT_NE(stock_sqlite(cl + "antigua.mdb", "VACUUM").find("no such collation sequence"), std::string::npos);
    EXPECT_EQ(lista_clientes(cl + "antigua.mdb", "Clients", "NOMAP").size(), 4u);

    const std::vector<std::string> bases = bases_en(casa);
    std::map<std::string, std::string> restauradas;  // each file's bytes as restored
    for (const char* n : {"clients.mdb", "copia.mdb", "antigua.mdb", "eventos.mdb", "grupo.MDB", "temp.mdb",
                          "idiomaVT.mdb", "Lugar_MS.mdb"})
        EXPECT_EQ(std::count_if(bases.begin(), bases.end(),
                                [&](const std::string& b) { return std::filesystem::path(b).filename() == n; }),
                  1)
            << n;
    for (const std::string& b : bases) {
        SCOPED_TRACE(b);
        const std::string dump = stock_sqlite(b, ".dump");
        ASSERT_EQ(dump.find("/**** ERROR"), std::string::npos);
        EXPECT_EQ(dump.find("VT_NOCASE"), std::string::npos);
        const long filas = registros(b);
        // VACUUM in place, VACUUM INTO, a dump restored into a new file: each
        // holds the same rows in the same order, so dumps alike.
        const std::string vaciada = b + ".vacuum", copiada = b + ".into", restaurada = b + ".restored";
        std::filesystem::copy_file(b, vaciada);
        EXPECT_EQ(stock_sqlite(vaciada, "VACUUM"), "");
        EXPECT_EQ(stock_sqlite(b, "VACUUM INTO '" + copiada + "'"), "");
        EXPECT_EQ(stock_sqlite_script(restaurada, dump), "");
        for (const std::string& hecha : {vaciada, copiada, restaurada}) {
            const std::string otra = stock_sqlite(hecha, ".dump");
            EXPECT_TRUE(otra == dump) << hecha << " " << diferencia(otra, dump);
        }
        // The program takes the restored file in the original's place.
        std::filesystem::remove(vaciada);
        std::filesystem::remove(copiada);
        std::filesystem::rename(restaurada, b);
        restauradas[b] = text::read_file(b);
        EXPECT_EQ(registros(b), filas);
        Database::open(b).close();
        EXPECT_EQ(stock_sqlite(b, "PRAGMA integrity_check"), "ok");
    }
    // What the program's own lists show of the restored files.
    auto claves = [](const std::string& ruta, const std::string& tabla) {
        std::vector<std::string> r;
        for (const ClienteListado& c : lista_clientes(ruta, tabla, "NOMAP")) r.push_back(c.clave);
        return r;
    };
    const std::vector<std::string> en_orden = {"\xC9" "DOUARD G\xD3MEZ", "EMIL G\xD3MEZ", "\xC9MILIE G\xD3MEZ",
                                               "ZOE G\xD3MEZ"};
    for (const char* b : {"clients.mdb", "copia.mdb", "antigua.mdb"}) EXPECT_EQ(claves(cl + b, "Clients"), en_orden) << b;
    EXPECT_EQ(claves(clientes_mdb, "Fam\xEDlia"), std::vector<std::string>{"\xC1NGEL MU\xD1OZ"});
    EXPECT_EQ(tablas_de_clientes(clientes_mdb), (std::vector<std::string>{"Clients", "Fam\xEDlia"}));
    ASSERT_EQ(lee_eventos(eventos_mdb, "Fam\xEDlia").size(), 1u);
    EXPECT_EQ(lee_eventos(eventos_mdb, "fam\xEDlia")[0].nombre, "Bautizo en M\xE1laga");
    ASSERT_EQ(miembros_grupo().size(), 1u);
    EXPECT_EQ(miembros_grupo()[0].nombre, "Jos\xE9");
    BaseLugares atlas(platform::folders().data_folder + "Lugar_MS.mdb");
    const std::vector<FilaCiudad> espania = atlas.ciudades("ES");
    EXPECT_EQ(std::to_string(espania.size()), stock_sqlite(platform::folders().data_folder + "Lugar_MS.mdb",
                                                           "SELECT count(*) FROM ES"));
    EXPECT_TRUE(std::is_sorted(espania.begin(), espania.end(), [](const FilaCiudad& a, const FilaCiudad& b) {
        return platform::compare_nocase(text::cp1252_to_utf8(a.ciudad), text::cp1252_to_utf8(b.ciudad)) < 0;
    }));
    EXPECT_TRUE(settings::carga_textos(platform::folders().data_folder + "idiomaVT.mdb"));
    EXPECT_EQ(settings::ajustes_textos().textos[268], "Profile used:");
    EXPECT_TRUE(mensajes().empty()) << mensajes().front();
    // None was made again to be opened: a restored file has no user_version,
    // and the program tells its form from its statements.
    for (const auto& [b, bytes] : restauradas) EXPECT_TRUE(text::read_file(b) == bytes) << b << " was rewritten";
}

} // namespace
} // namespace vt::data::prueba

/*
 * Checks what a client picker reads from real database files: which tables it offers, the order of
 * the clients, what the chosen client puts on display, and what the user is told when data cannot
 * be read. The tests write records through agrega, raw SQL or helpers that damage pages, then read
 * them back through lista_clientes, tablas_de_clientes, tablas_para_copia or publica_cliente.
 * Messages pile up in mensajes() until dialogos.calls is cleared, so a count holds only from the
 * last clearing. publica_cliente fills the shared engine::sujeto() and both reads and changes the
 * profile settings, so the order of steps within a test matters.
 */
#include "clientes_entorno.hpp"

#include <filesystem>
#include <set>

#include "data/clientes_lista.hpp"
#include "settings/estado_perfil.hpp"
#include "support/paginas_danadas.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;

class Selector : public Entorno {
protected:
    // Adds a record with the given keys and place; returns its key.
    std::string agrega(const std::string& nomap, const std::string& apnom, const std::string& ciudad = "BUENOS AIRES",
                       const std::string& pais = "AR-Argentina", const std::string& tabla = "Clients") {
        Database db = Database::open(base);
        platform::Recordset r = db.open_table(tabla);
        r.add_new();
        r.set("NOMAP", nomap);
        r.set("APNOM", apnom);
        r.set("Fecha", "15/03/1975");
        r.set("Cale", "G");
        r.set("Hora", "14:30:00");
        r.set("Gmt", "+03:00");
        r.set("Latitud", "34.36.00 S");
        r.set("Longitud", "058.27.00 W");
        r.set("Ciudad", ciudad);
        r.set("Pais", pais);
        // UR and Fecha must not be empty or update() is refused, so a record needs both even where
        // a test looks only at its keys.
        r.set("UR", " 1 1 1 1 1 ");
        r.update();
        // The database assigns Nro during update(), so it can be read only after that call.
        return r.text("Nro");
    }
};

TEST_F(Selector, ListsClientTablesInProperCaseWithoutSystemTables) {
    // msysnotes must stay while MSysObjects and tbtem go, so a filter that dropped every name
    // beginning with msys in any case would fail here.
    for (const char* t : {"MSysObjects", "msysnotes", "tbtem", "CLIENTES NUEVOS"}) crea_tabla_clientes(base, t);
    EXPECT_EQ(tablas_de_clientes(base), (std::vector<std::string>{"Clientes Nuevos", "Clients", "Msysnotes"}));
    // Added only after the first check, so the test says nothing of whether tablas_de_clientes
    // would list Estadistica. tablas_para_copia must leave it out, and gives the names as stored,
    // since a copy is saved into a table by its name.
    crea_tabla_clientes(base, "Estadistica");
    EXPECT_EQ(tablas_para_copia(base), (std::vector<std::string>{"CLIENTES NUEVOS", "Clients", "msysnotes"}));
    // A file that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(tablas_de_clientes(raiz + "missing.mdb").empty());
}

TEST_F(Selector, OrdersByEitherKeyAndRefusesAnythingElse) {
    // The two clients sort in opposite ways: Ana comes first by NOMAP, Adams first by APNOM. A
    // list that ignored the order asked for would fail one of the checks below.
    agrega("Zoe Adams", "Adams, Zoe");
    agrega("Ana Young", "Young, Ana");
    auto claves = [&](const std::string& tabla, const std::string& orden) {
        std::vector<std::string> r;
        for (const ClienteListado& c : lista_clientes(base, tabla, orden)) r.push_back(c.clave);
        return r;
    };
    agrega("\xC9mile Roux", "Roux, \xC9mile");  // an accented letter sorts with its base letter
    EXPECT_EQ(claves("clients", "NOMAP"), (std::vector<std::string>{"Ana Young", "\xC9mile Roux", "Zoe Adams"}));
    EXPECT_EQ(claves("Clients", "APNOM"), (std::vector<std::string>{"Adams, Zoe", "Roux, \xC9mile", "Young, Ana"}));
    // The order is text that ends up choosing a column, so anything but the two key names falls
    // back to APNOM order.
    EXPECT_EQ(claves("Clients", "NOMAP DESC; DROP TABLE Clients"),
              (std::vector<std::string>{"Adams, Zoe", "Roux, \xC9mile", "Young, Ana"}));
    // The quote inside the name must not end the quoted identifier. The whole text matches no
    // table, so the list is empty, and the row count below shows that Clients still has its three
    // records.
    EXPECT_TRUE(lista_clientes(base, "Clients\"; DROP TABLE \"Clients", "NOMAP").empty());
    EXPECT_EQ(filas("Clients"), 3);
}

// The list comes in the order the database gives its texts (ORDER BY the key
// in the program's text order, then the key number), for keys of every
// kind: letters of any case, accented, outside Windows-1252, signs between
// the capitals and the small letters, long keys alike in their first
// letters, empty and null keys; and in a table another tool made, whose
// numbers may be missing.
TEST_F(Selector, ListsInTheDatabasesOwnTextOrder) {
    using platform::Value;
    // Empty and null keys appear twice so that equal keys have to be settled by Nro. The literal
    // with \xC4 is split because a hex escape swallows every hex digit after it, and the d and a
    // of "dams" are hex digits.
    const std::vector<Value> claves = {
        Value("Adams, Zoe"), Value("adams, zoe"), Value("ADAMS, ZOE"), Value("\xC4" "dams, Zoe"),
        Value("Adams_"), Value("Adams["), Value("Adamsa"), Value("Adams"), Value(" Adams"),
        Value("Strauss, Eva"), Value("Strau\xDF, Eva"), Value("Straus, Eva"), Value("\xC9mile"), Value("Emma"),
        Value("Montalvo de Lara, Maria"), Value("montalvo de lara, mario"), Value("Montalvo de Lara, Maria Jose"),
        Value("Montalvo de Lara"), Value::from_utf8("D\xC5\x99" "evo, Jan"), Value::from_utf8("\xE7\x8E\x8B, Li"),
        Value("Devo, Jan"), Value("007"), Value(""), Value(), Value("Zoe"), Value(), Value("")};
    // The same key goes into both columns, so one set of rows serves both orders. It is bound as a
    // parameter, which keeps a null apart from an empty text. Nro is left out, so whether a row
    // gets a number depends on the table.
    const auto llena = [&](const std::string& tabla) {
        Database db = Database::open(base);
        for (const Value& c : claves)
            db.execute("INSERT INTO " + db.quoted_table(tabla) + " (Fecha, UR, NOMAP, APNOM) VALUES "
                       "('01/01/1950', 'x', ?, ?)", {c, c});
    };
    const auto compara = [&](const std::string& tabla) {
        for (const char* campo : {"APNOM", "NOMAP"}) {
            SCOPED_TRACE(tabla + " by " + campo);
            std::vector<std::string> esperadas;
            {
                // The expected order comes from the database itself, not from a list written by
                // hand, so the test follows in_text_order if that changes.
                Database db = Database::open(base);
                platform::Recordset rs = db.query("SELECT Nro, " + std::string(campo) + " FROM " +
                                                  db.quoted_table(tabla) + " ORDER BY " +
                                                  platform::in_text_order(campo) + ", Nro");
                for (; !rs.eof(); rs.move_next()) esperadas.push_back(rs.text("Nro") + " " + rs.value(1).as_utf8());
            }
            std::vector<std::string> listadas;
            // Keys are compared as UTF-8 because some have letters that Windows-1252 cannot hold.
            // The number in front tells rows with equal keys apart wherever the table has numbers.
            for (const ClienteListado& c : lista_clientes(base, tabla, campo)) listadas.push_back(c.nro + " " + c.clave8);
            EXPECT_EQ(listadas, esperadas);
        }
    };
    llena("Clients");
    compara("Clients");
    {
        Database db = Database::open(base);
        // CREATE TABLE AS copies the columns but not the key or its numbering, and WHERE 0 copies
        // no rows. Nro therefore stays null in the rows llena adds, as in the one inserted here.
        db.execute("CREATE TABLE \"Ajena\" AS SELECT * FROM \"Clients\" WHERE 0");
        db.execute("INSERT INTO \"Ajena\" (Fecha, UR, NOMAP, APNOM, Nro) VALUES ('01/01/1950', 'x', 'Bob', 'Bob', NULL)");
    }
    llena("Ajena");
    compara("Ajena");
}

TEST_F(Selector, TwinTablesAreListedAsSpelledToldOnceAndEachShowsItsOwnClients) {
    crea_tabla_clientes(base, "M\xFC" "ller");
    agrega("Ana Propia", "Propia, Ana", "BUENOS AIRES", "AR-Argentina", "M\xFC" "ller");
    {
        // Made by another tool: SQLite folds only A-Z, so both names stand.
        Database db = Database::open(base);
        db.execute("CREATE TABLE \"M\xDCLLER\" AS SELECT * FROM \"Clients\" WHERE 0");
        db.execute("INSERT INTO \"M\xDCLLER\" (NOMAP, APNOM, Fecha, Nro) VALUES ('Otto Ajeno', 'Ajeno, Otto', "
                   "'01/01/1950', 1)");
    }
    // Both names would read the same in proper case, so twins keep their stored spelling;
    // otherwise the user could not tell which one to pick.
    const std::vector<std::string> listadas = {"Clients", "M\xDCLLER", "M\xFC" "ller"};
    EXPECT_EQ(tablas_de_clientes(base), listadas);
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("\"M\xDCLLER\", \"M\xFC" "ller\""), std::string::npos) << mensajes()[0];
    // The second call must give the same list but add no message, so the count stays at one.
    EXPECT_EQ(tablas_de_clientes(base), listadas);
    EXPECT_EQ(mensajes().size(), 1u) << "told once";
    auto claves = [&](const std::string& tabla) {
        std::vector<std::string> r;
        for (const ClienteListado& c : lista_clientes(base, tabla, "APNOM")) r.push_back(c.clave);
        return r;
    };
    // With twins present, only the exact spelling selects a table, and each name must lead to its
    // own client.
    EXPECT_EQ(claves(listadas[2]), std::vector<std::string>{"Propia, Ana"});
    EXPECT_EQ(claves(listadas[1]), std::vector<std::string>{"Ajeno, Otto"});
    // SQLite alone would fold the m and open the table spelled with a capital M and a small \xFC.
    // Ignoring case for accented letters too, the name fits both tables, so the list stays empty.
    EXPECT_TRUE(claves("m\xFC" "ller").empty()) << "either one: neither is taken for it";
}

TEST_F(Selector, PublishesTheChosenClientWithItsSummaryAndPlaceLabel) {
    std::string nro = agrega("Ana Garc\xED" "a", "Garc\xED" "a, Ana");
    // Set to true so that the check for false below proves that publishing a client clears it.
    settings::ajustes_perfil().analisis_eventos = true;
    std::string resumen = publica_cliente(base, "CLIENTS", nro);
    // A reference to the shared subject, not a copy: the checks after each later publica_cliente
    // call see the new values through it.
    const engine::SujetoCarta& s = engine::sujeto();
    EXPECT_EQ(s.nombre_cli, "Garc\xED" "a, Ana");
    EXPECT_EQ(s.fecha_cli, "15/03/1975G");
    EXPECT_EQ(s.hora_cli, "14:30:00");
    EXPECT_EQ(s.gmt_cli, "+03:00");
    // The latitude gains a leading blank, which makes it 11 characters long like the longitude.
    EXPECT_EQ(s.lat_cli, " 34.36.00 S");
    EXPECT_EQ(s.lon_cli, "058.27.00 W");
    EXPECT_EQ(s.rotulo_natal, "[LT:14:30:00-BUENOS AIRES/AR]");
    EXPECT_EQ(s.nro_natal, std::stod(nro));
    EXPECT_FALSE(settings::ajustes_perfil().analisis_eventos);
    EXPECT_EQ(resumen, "Garc\xED" "a, Ana\r15/03/1975G\rLocal Time: 14:30:00\rDiff GMT:+03:00\r"
                       " 34.36.00 S / 058.27.00 W\rBUENOS AIRES - AR-Argentina");

    // The sort field also decides which key is published as the name: APNOM gave the surname
    // first, NOMAP gives the first name first.
    settings::ajustes_perfil().campo_orden = "NOMAP";
    publica_cliente(base, "Clients", nro);
    EXPECT_EQ(s.nombre_cli, "Ana Garc\xED" "a");

    // No record has this number, so the previous client's name must be cleared, not left on
    // display.
    publica_cliente(base, "Clients", "999");
    EXPECT_TRUE(s.nombre_cli.empty());
    EXPECT_EQ(s.rotulo_natal, "[LT:]");
}

// A database that cannot be read is told rather than shown as empty: the
// editor's tables to save into, and a chosen client whose data cannot be read.
TEST_F(Selector, AnUnreadableDatabaseIsToldNotShownEmpty) {
    const std::string nro = agrega("Ana Garc\xED" "a", "Garc\xED" "a, Ana");
    publica_cliente(base, "Clients", "999");  // no such client: nothing failed
    EXPECT_TRUE(mensajes().empty());

    publica_cliente(base, "Gone", nro);
    ASSERT_EQ(mensajes().size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this checks the opening and
    // leaves the cause after the colon open.
    EXPECT_EQ(mensajes()[0].rfind("The database " + base + " cannot be read, so the chosen client's data cannot be "
                                  "shown:", 0),
              0u)
        << mensajes()[0];
    EXPECT_TRUE(engine::sujeto().nombre_cli.empty());

    dialogos.calls.clear();
    const std::string rota = raiz + "rota.mdb";
    // These bytes lack the header that begins every SQLite file, so reading it as a database
    // fails.
    text::write_file(rota, std::string(4096, 'x'));
    EXPECT_TRUE(tablas_para_copia(rota).empty());
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_EQ(mensajes()[0].rfind("The database " + rota + " cannot be read, so the tables to save into cannot be "
                                  "shown:", 0),
              0u)
        << mensajes()[0];
}

// A table of 5,000 clients with pages overwritten in five ways: the list
// holds every client the stock sqlite3 program reads by its key, says how
// many it could not read, and lists a client added afterwards.
TEST_F(Selector, ADamagedTableListsEveryClientThatReadsByKeyAndSaysHowManyCouldNot) {
    constexpr long long n = 5000;
    vt::prueba::agrega_clientes(base, n);
    const std::vector<long long> hojas = vt::prueba::hojas_de(base, "Clients");
    // The fixed positions below need enough leaves: indexes 40 to 45 are taken directly, and the
    // spread starts from 60.
    ASSERT_GT(hojas.size(), 100u);
    std::vector<long long> doce;  // six side by side, six spread over the rest
    for (std::size_t i = 0; i < 6; ++i) doce.push_back(hojas[40 + i]);
    // Multiplying before dividing spreads the six evenly. With 170 leaves, i = 1 gives 60 + 100 /
    // 7 = 74 and i = 6 gives 60 + 600 / 7 = 145, still inside the list.
    for (std::size_t i = 1; i <= 6; ++i) doce.push_back(hojas[60 + i * (hojas.size() - 70) / 7]);
    const struct {
        const char* que;
        std::vector<long long> paginas;
        bool se_agrega;  // the last leaf, where a new client goes, reads
    } casos[] = {{"a middle leaf", {hojas[hojas.size() / 2]}, true},
                 {"twelve leaves", doce, true},
                 {"the first leaf", {hojas.front()}, true},
                 {"the last leaf", {hojas.back()}, false},
                 {"the root", {vt::prueba::raiz_de(base, "Clients")}, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        dialogos.calls.clear();
        const std::string ruta = raiz + std::string(c.que) + ".mdb";
        // Each case damages its own copy, so base stays whole and damage does not add up from case
        // to case.
        std::filesystem::copy_file(base, ruta);
        vt::prueba::sobrescribe_paginas(ruta, c.paginas);
        const std::set<long long> legibles = vt::prueba::legibles_por_clave(ruta, "Clients", n);
        // At least one client must be lost, or the case would pass without testing any damage.
        ASSERT_LT(legibles.size(), static_cast<std::size_t>(n));
        std::set<long long> listados;
        for (const ClienteListado& l : lista_clientes(ruta, "Clients", "APNOM")) listados.insert(std::stoll(l.nro));
        EXPECT_EQ(listados, legibles);
        ASSERT_EQ(mensajes().size(), 1u);
        const std::string m = mensajes()[0];
        // With no client readable the message speaks of failure; otherwise it gives the number
        // shown.
        const std::string dicho =
            legibles.empty() ? "The database " + ruta + " cannot be read, so the clients of the table Clients cannot be shown:"
                             : "The database " + ruta + " cannot be read whole, so the list shows only the " +
                                   std::to_string(legibles.size()) + " clients of the table Clients that could be read:";
        EXPECT_EQ(m.rfind(dicho, 0), 0u) << m;
        // If 4,960 of the 5,000 clients can be read, this line must say "Up to 40".
        EXPECT_NE(m.find("\r\nUp to " + std::to_string(n - static_cast<long long>(legibles.size())) +
                         " clients of the table could not be read."),
                  std::string::npos)
            << m;
        if (!c.se_agrega) continue;
        EntradaCliente e = nacido_en_buenos_aires("Nueva", "Clienta");
        const ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, ruta, "Clients");
        ASSERT_TRUE(g.guardado) << ::testing::PrintToString(mensajes());
        bool listado = false;
        for (const ClienteListado& l : lista_clientes(ruta, "Clients", "APNOM")) listado = listado || l.nro == g.nro;
        EXPECT_TRUE(listado) << g.nro;
    }
}

// The country is cut at its dash, so "AR-Argentina" gives AR, and the city after 20 characters.
// The slash appears only when both parts are given. A city of blanks counts as given: its blanks
// go but the slash stays, hence "-/ES".
TEST(RotuloNatal, LeavesOutTheEmptyParts) {
    struct Caso {
        const char *ciudad, *pais, *rotulo;
    } casos[] = {
        {"BUENOS AIRES", "AR-Argentina", "[LT:14:30:00-BUENOS AIRES/AR]"},
        {"", "ES-Spain", "[LT:14:30:00-ES]"},
        {"Madrid", "", "[LT:14:30:00-Madrid]"},
        {"", "", "[LT:14:30:00]"},
        {"   ", "ES-Spain", "[LT:14:30:00-/ES]"},
        {"SAN FERNANDO DEL VALLE DE CATAMARCA", "AR-Argentina", "[LT:14:30:00-SAN FERNANDO DEL VAL/AR]"},
    };
    for (const Caso& c : casos) EXPECT_EQ(compone_rotulo("14:30:00", c.ciudad, c.pais), c.rotulo) << c.ciudad;
}

} // namespace
} // namespace vt::data::prueba

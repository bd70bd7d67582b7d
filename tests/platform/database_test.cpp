#include "platform/database.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/collation.hpp"
#include "platform/dialogs.hpp"
#include "platform/hot_journal.hpp"
#include "platform/stock_sqlite.hpp"
#include "platform/temp_dir.hpp"
#include "support/fifo_vigilado.hpp"
#include "support/wal_ajeno.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"

using namespace vt::platform;
using vt::testing::TempDir;

namespace {

FieldDef text(const char* name, int size, bool allow_empty = true) {
    return {name, FieldType::Text, size, allow_empty, false};
}
FieldDef kind(const char* name, FieldType type, bool auto_increment = false) {
    return {name, type, 255, true, auto_increment};
}

// A client-like table: every field kind, a key numbered by the database and
// its primary index named in another case than the field.
TableDef clients(const char* name = "Clientes") {
    TableDef t;
    t.name = name;
    t.fields = {text("Nombre", 25), text("Fecha", 10, false), kind("Hora", FieldType::DateTime),
                kind("Nro", FieldType::Long, true), kind("Aux1", FieldType::Single),
                kind("Juliano", FieldType::Double), kind("Marca", FieldType::Boolean),
                kind("Orden", FieldType::Long)};
    t.indexes = {{"Ind_nro", {"nro"}, true, true, true}, {"por_nombre", {"Nombre"}, false, false, false}};
    return t;
}

void add(Recordset& rs, const std::string& nombre, const std::string& fecha = "01/01/2000") {
    rs.add_new();
    rs.set("nombre", nombre);
    rs.set("FECHA", fecha);
    rs.update();
}

// A new client database holding one client, Ana.
void with_ana(const std::string& path) {
    Database db = Database::create(path);
    db.create_table(clients());
    Recordset rs = db.open_table("clientes");
    add(rs, "Ana");
}

std::vector<std::string> column(Recordset rs, const char* field) {
    std::vector<std::string> out;
    for (rs.move_first(); !rs.eof(); rs.move_next()) out.push_back(rs.text(field));
    return out;
}

} // namespace

TEST(Database, CreatedTablesReopenWithTheSameDefinition) {
    TempDir dir;
    {
        Database db = Database::create(dir / "clients.mdb");
        db.create_table(clients());
        db.create_table(clients("abc"));
        TableDef plain;
        plain.name = "Zonas";
        plain.fields = {text("Zona", 40), kind("Diferencia", FieldType::Double)};
        plain.indexes = {{"pk", {"zona"}, true, false, false}};
        db.create_table(plain);
    }
    Database db = Database::open(dir / "clients.mdb");
    EXPECT_EQ(db.table_names(), (std::vector<std::string>{"abc", "Clientes", "Zonas"}));

    TableDef expected = clients();
    expected.indexes[0].fields = {"Nro"};  // read back in the field's own spelling
    EXPECT_EQ(db.table_def("CLIENTES"), expected);

    const TableDef zonas = db.table_def("zonas");
    ASSERT_EQ(zonas.indexes.size(), 1u);
    EXPECT_TRUE(zonas.indexes[0].primary);
    EXPECT_TRUE(zonas.indexes[0].unique);  // a primary index is unique and required
    EXPECT_TRUE(zonas.indexes[0].required);
}

TEST(Database, ExistingTableIsLeftAsItWas) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    Recordset rs = db.open_table("clientes");
    add(rs, "Ana");
    TableDef other;
    other.name = "CLIENTES";
    other.fields = {text("x", 5)};
    EXPECT_THROW(db.create_table(other), DatabaseError);
    EXPECT_EQ(column(db.open_table("Clientes"), "Nombre"), (std::vector<std::string>{"Ana"}));
    EXPECT_EQ(db.table_def("clientes").fields.size(), 8u);
}

// A database another program holds locked is told by its file and the
// lock; the statement refused is named only when the fault is in it.
TEST(Database, ALockedDatabaseIsToldWithoutTheStatementRefused) {
    TempDir dir;
    with_ana(dir / "c.mdb");
    try {
        Database::open(dir / "c.mdb").query("SELECT nombre FROM nadie");
        ADD_FAILURE() << "a table that is not there was read";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("in \"SELECT nombre FROM nadie\""), std::string::npos) << e.what();
    }
    Database otro = Database::open(dir / "c.mdb");
    otro.execute("BEGIN EXCLUSIVE");
    try {
        Database::open(dir / "c.mdb");
        ADD_FAILURE() << "a locked database was opened";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), vt::text::shown_path(dir / "c.mdb") + ": database is locked");
    }
    otro.execute("ROLLBACK");
}

TEST(Database, SeekOnIndexFindsTheRow) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    Recordset rs = db.open_table("Clientes");
    for (const char* n : {"Ana", "Luis", "Eva"}) add(rs, n);
    EXPECT_EQ(rs.integer("NRO"), 3);  // the added row is current, numbered by the database

    rs.set_index("IND_NRO");
    ASSERT_TRUE(rs.seek({2}));
    EXPECT_EQ(rs.text("NOMBRE"), "Luis");
    EXPECT_FALSE(rs.no_match());
    EXPECT_FALSE(rs.seek({Value(99)}));
    EXPECT_TRUE(rs.no_match());
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.text("nombre"), DatabaseError);

    // Text keys compare without regard to case; the index orders the rows.
    rs.set_index("por_nombre");
    EXPECT_EQ(rs.text("nombre"), "Ana");
    ASSERT_TRUE(rs.seek({"EVA"}));
    EXPECT_EQ(rs.integer("nro"), 3);
    EXPECT_EQ(rs.position(), 1);
    EXPECT_THROW(rs.set_index("missing"), DatabaseError);
    EXPECT_THROW(rs.value("no_such_field"), DatabaseError);
}

// A seek and the row it finds read that row, however many the table holds;
// the order is read once a move, a count or a position needs it, and from
// wherever the seek, an edit, a delete or an add left the recordset it goes
// on as over rows read at once.
TEST(Database, ASeekReadsItsRowAloneAndMovesOnFromItInTheIndexOrder) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    constexpr int n = 2000;
    // Names out of key order: client k is called nombre(k).
    const auto nombre = [](long long k) { return "N" + std::to_string(10000 + (k - 1) * 7919 % n); };
    {
        Transaction t(db);
        Recordset rs = db.open_table("clientes");
        for (int k = 1; k <= n; ++k) add(rs, nombre(k));
        t.commit();
    }
    std::vector<std::string> por_nombre;
    for (int k = 1; k <= n; ++k) por_nombre.push_back(nombre(k));
    std::sort(por_nombre.begin(), por_nombre.end());

    long filas = 0;
    sqlite3_trace_v2(
        db.native_handle(), SQLITE_TRACE_ROW,
        [](unsigned, void* ctx, void*, void*) {
            ++*static_cast<long*>(ctx);
            return 0;
        },
        &filas);
    // Reading the table's definition takes a few rows; listing it, thousands.
    constexpr long pocas = 100;

    Recordset rs = db.open_table("Clientes");
    rs.set_index("IND_NRO");
    ASSERT_TRUE(rs.seek({1234}));
    EXPECT_FALSE(rs.eof());
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.text("nombre"), nombre(1234));
    rs.edit();
    rs.set("orden", 5);
    rs.update();
    EXPECT_EQ(rs.integer("orden"), 5);
    EXPECT_LT(filas, pocas) << "open, seek, read and change one row";

    rs.move_next();
    EXPECT_EQ(rs.integer("nro"), 1235);
    EXPECT_EQ(rs.position(), 1234);
    EXPECT_EQ(rs.record_count(), n);

    filas = 0;
    rs.set_index("por_nombre");
    ASSERT_TRUE(rs.seek({nombre(77)}));
    EXPECT_EQ(rs.integer("nro"), 77);
    EXPECT_LT(filas, pocas);
    const long en = static_cast<long>(std::find(por_nombre.begin(), por_nombre.end(), nombre(77)) - por_nombre.begin());
    rs.move_previous();
    EXPECT_EQ(rs.text("nombre"), por_nombre[static_cast<size_t>(en - 1)]);
    EXPECT_EQ(rs.position(), en - 1);

    filas = 0;
    rs.set_index("ind_nro");
    EXPECT_FALSE(rs.seek({Value(n + 5)}));
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.no_match());
    EXPECT_THROW(rs.text("nombre"), DatabaseError);
    EXPECT_LT(filas, pocas);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.position(), n);

    // A delete after a seek: the next move goes to the row that followed.
    ASSERT_TRUE(rs.seek({10}));
    rs.delete_current();
    EXPECT_THROW(rs.text("nombre"), DatabaseError);
    rs.move_next();
    EXPECT_EQ(rs.integer("nro"), 11);

    // An add after a seek: the added row is current and last.
    ASSERT_TRUE(rs.seek({20}));
    add(rs, "Zoe");
    EXPECT_EQ(rs.integer("nro"), n + 1);
    EXPECT_EQ(rs.position(), n - 1);
    rs.move_next();
    EXPECT_TRUE(rs.eof());

    // A seek over rows already listed finds its place among them.
    Recordset otro = db.open_table("clientes");
    otro.set_index("ind_nro");
    otro.move_last();
    ASSERT_TRUE(otro.seek({500}));
    EXPECT_EQ(otro.text("nombre"), nombre(500));
    EXPECT_EQ(otro.position(), 498);  // client 10 was deleted
    sqlite3_trace_v2(db.native_handle(), 0, nullptr, nullptr);
}

TEST(Database, RowsStayInStoredOrderThroughEditsAndDeletes) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    {
        Recordset rs = db.open_table("clientes");
        for (const char* n : {"Zoe", "Ana", "Mia", "Eva"}) add(rs, n);
        rs.move_to(1);
        rs.delete_current();
        EXPECT_THROW(rs.text("nombre"), DatabaseError);
        rs.move_next();
        EXPECT_EQ(rs.text("nombre"), "Mia");
        rs.edit();
        rs.set("nombre", "Mira");
        rs.update();
        rs.move_last();
        EXPECT_EQ(rs.text("nombre"), "Eva");
        rs.move_next();
        EXPECT_TRUE(rs.eof());
        EXPECT_THROW(rs.move_next(), DatabaseError);
        rs.move_first();
        rs.move_previous();
        EXPECT_TRUE(rs.bof());
    }
    Recordset rs = db.open_table("clientes");
    EXPECT_EQ(column(std::move(rs), "nombre"), (std::vector<std::string>{"Zoe", "Mira", "Eva"}));
    Recordset again = db.open_table("clientes");
    add(again, "Noa");
    EXPECT_EQ(again.integer("nro"), 5);  // numbers are never reused
}

TEST(Database, FieldsConvertToTheirKind) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    Recordset rs = db.open_table("clientes");
    EXPECT_THROW(rs.set("nombre", "x"), DatabaseError);  // not editing
    rs.add_new();
    rs.set("nombre", "Nu\xF1" "ez");
    rs.set("fecha", "12/03/1975");
    rs.set("hora", "14:30:00");
    rs.set("aux1", 0.1);
    rs.set("juliano", "2442484.5 days");
    rs.set("marca", "True");
    rs.set("orden", 2.5);
    EXPECT_THROW(rs.set("nro", 7), DatabaseError);
    EXPECT_THROW(rs.set("hora", "25:99"), DatabaseError);
    rs.update();

    EXPECT_EQ(rs.text("nombre"), "Nu\xF1" "ez");
    EXPECT_EQ(rs.text("hora"), "14:30:00");
    EXPECT_NEAR(rs.number("hora"), 14.5 / 24, 1e-12);
    EXPECT_EQ(rs.number("aux1"), static_cast<double>(0.1f));
    EXPECT_EQ(rs.text("aux1"), "0.1");  // a single's digits, not its widened double's
    EXPECT_EQ(rs.number("juliano"), 2442484.5);
    EXPECT_TRUE(rs.boolean("marca"));
    EXPECT_EQ(rs.text("marca"), "True");
    EXPECT_EQ(rs.integer("orden"), 2);  // halves round to even, as the old engine
    EXPECT_EQ(rs.text("juliano"), "2442484.5");

    // Inside the file text is UTF-8.
    Recordset hex = db.query("SELECT hex(nombre) AS h FROM clientes");
    EXPECT_EQ(hex.text("H"), "4E75C3B1657A");
}

TEST(Database, FieldsSetByIndexConvertAsByName) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    Recordset rs = db.open_table("clientes");
    const int nombre = rs.field_index("NOMBRE"), hora = rs.field_index("hora"), aux = rs.field_index("aux1"),
              juliano = rs.field_index("juliano"), fecha = rs.field_index("fecha");
    EXPECT_THROW(rs.set_text(nombre, "x"), DatabaseError);  // not editing
    rs.add_new();
    rs.set(nombre, Value::from_utf8("\xE6\x9D\x8E"));  // kept as UTF-8 bytes
    rs.set_text(fecha, "12/03/1975");
    rs.set_text(hora, "14:30:00");
    rs.set(aux, 0.1);
    rs.set_text(juliano, "2442484.5 days");
    EXPECT_THROW(rs.set_text(hora, "25:99"), DatabaseError);
    EXPECT_THROW(rs.set(rs.field_index("nro"), 7), DatabaseError);
    EXPECT_THROW(rs.set_text(rs.field_count(), "x"), DatabaseError);
    EXPECT_THROW(rs.set(-1, Value(1)), DatabaseError);
    rs.update();
    EXPECT_EQ(rs.text("hora"), "14:30:00");
    EXPECT_EQ(rs.number("aux1"), static_cast<double>(0.1f));
    EXPECT_EQ(rs.number("juliano"), 2442484.5);
    EXPECT_EQ(*rs.value("nombre").utf8(), "\xE6\x9D\x8E");

    // The next record starts empty although the buffer is reused, and a
    // text written over a UTF-8 one is the new text alone.
    rs.add_new();
    rs.set_text(nombre, "Eva");
    rs.set_text(fecha, "01/01/2000");
    rs.update();
    EXPECT_EQ(rs.value("nombre").utf8(), nullptr);
    EXPECT_EQ(rs.text("nombre"), "Eva");
    for (const char* f : {"hora", "aux1", "juliano", "marca", "orden"}) EXPECT_TRUE(rs.is_null(f)) << f;
    Recordset hex = db.query("SELECT hex(nombre) AS h FROM clientes ORDER BY nro");
    EXPECT_EQ(hex.text("h"), "E69D8E");
    hex.move_next();
    EXPECT_EQ(hex.text("h"), "457661");

    // A value's text given a piece of itself.
    Value v("abcdef");
    v.assign_text(v.text_view().substr(2));
    EXPECT_EQ(v.as_text(), "cdef");
    v.assign_text(v.text_view());
    EXPECT_EQ(v.as_text(), "cdef");
    v.clear();
    EXPECT_TRUE(v.is_null());
    EXPECT_EQ(v.as_text(), "");

    // An edit after an addition holds the edited row, not the added one.
    rs.move_first();
    rs.edit();
    EXPECT_EQ(rs.text("fecha"), "12/03/1975");
    rs.set_text(fecha, "13/03/1975");
    rs.update();
    EXPECT_EQ(column(db.open_table("clientes"), "fecha"), (std::vector<std::string>{"13/03/1975", "01/01/2000"}));
}

TEST(Database, TextSizeAndEmptyTextAreChecked) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    Recordset rs = db.open_table("clientes");
    rs.add_new();
    rs.set("nombre", "");
    rs.set("fecha", "");
    try {
        rs.update();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Fecha\" cannot be a zero-length string"), std::string::npos);
    }
    EXPECT_TRUE(rs.editing());  // the buffer stays to be corrected
    rs.set("fecha", "01/01/2000");
    rs.set("nombre", std::string(26, 'x'));
    EXPECT_THROW(rs.update(), DatabaseError);
    rs.set("nombre", std::string(25, '\xF1'));  // 25 characters, 50 bytes inside
    rs.update();
    EXPECT_EQ(rs.text("nombre"), std::string(25, '\xF1'));

    // The file itself refuses what the layer refuses, whoever writes.
    EXPECT_THROW(db.execute("INSERT INTO clientes (nombre, fecha) VALUES ('a', '')"), DatabaseError);
    EXPECT_THROW(db.execute("INSERT INTO clientes (nombre, fecha) VALUES (?, 'x')", {std::string(26, 'a')}),
                 DatabaseError);
}

TEST(Database, TextOrdersWithoutRegardToCase) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    // A table as a supplied SQL source declares it: the program's statements
    // give their order whatever the declaration.
    db.execute("CREATE TABLE paises (nombre TEXT COLLATE NOCASE)");
    const std::vector<std::string> names = {"Charlie", "zulu", "\xC9mile", "bravo", "Alpha", "echo", "Emile"};
    for (const auto& n : names) db.execute("INSERT INTO paises VALUES (?)", {n});
    db = Database::open(dir / "c.mdb");
    Recordset rs = db.open_table("clientes");
    for (const auto& n : names) add(rs, n);
    const std::vector<std::string> sorted = {"Alpha", "bravo", "Charlie", "echo", "Emile", "\xC9mile", "zulu"};
    EXPECT_EQ(column(db.query("SELECT * FROM clientes ORDER BY " + in_text_order("NOMBRE")), "nombre"), sorted);
    EXPECT_EQ(column(db.query("SELECT nombre FROM paises ORDER BY " + in_text_order("nombre")), "nombre"), sorted);
    rs.set_index("por_nombre");
    EXPECT_EQ(column(std::move(rs), "nombre"), sorted);
    EXPECT_EQ(db.query("SELECT * FROM clientes WHERE nombre = ?", {"CHARLIE"}).record_count(), 1);
    // An accented capital is the same letter, its base letter is not.
    EXPECT_EQ(column(db.query("SELECT * FROM clientes WHERE " + in_text_order("nombre") + " = ?", {"\xC9MILE"}),
                     "nombre"),
              std::vector<std::string>{"\xC9mile"});
}

TEST(Database, NamesFromDataAreCheckedBeforeAnySqlRuns) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    EXPECT_EQ(db.quoted_table("CLIENTES"), "\"Clientes\"");
    EXPECT_EQ(quoted_from_list("nomap", {"NOMAP", "APNOM"}), "\"NOMAP\"");
    EXPECT_THROW(quoted_from_list("NOMAP; --", {"NOMAP", "APNOM"}), DatabaseError);
    EXPECT_EQ(quote_identifier("a\"b"), "\"a\"\"b\"");

    std::vector<std::string> statements;
    sqlite3_trace_v2(
        db.native_handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void* stmt, void*) {
            static_cast<std::vector<std::string>*>(ctx)->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
            return 0;
        },
        &statements);
    const std::string hostile = "Clientes\"; DROP TABLE \"Clientes";
    EXPECT_THROW(db.open_table(hostile), DatabaseError);
    EXPECT_THROW(db.quoted_table("Clientes; DROP TABLE Clientes"), DatabaseError);
    EXPECT_THROW(db.table_def("nonexistent"), DatabaseError);
    for (const auto& s : statements) EXPECT_NE(s.find("sqlite_master"), std::string::npos) << s;
    sqlite3_trace_v2(db.native_handle(), 0, nullptr, nullptr);

    // Stacked statements never run, and values only go in as parameters.
    EXPECT_THROW(db.query("SELECT 1; DROP TABLE Clientes"), DatabaseError);
    // ... and the refused one is not left open on the connection.
    EXPECT_EQ(sqlite3_next_stmt(db.native_handle(), nullptr), nullptr);
    EXPECT_THROW(db.query("SELECT * FROM clientes WHERE nombre = ?"), DatabaseError);
    Recordset rs = db.open_table("clientes");
    add(rs, "O'Brien\"; DROP TABLE x--");
    EXPECT_EQ(db.query("SELECT nro FROM clientes WHERE nombre = ?", {"o'brien\"; drop table X--"})
                  .integer("nro"),
              1);
    EXPECT_TRUE(db.find_table("clientes"));

    // A quoted name that is no column of the table is refused, not read as
    // a string that sorts by a constant or matches every row.
    const std::string orden = quoted_from_list("apnom", {"NOMAP", "APNOM"});
    EXPECT_THROW(db.query("SELECT * FROM clientes ORDER BY " + orden), DatabaseError);
    EXPECT_THROW(db.query("SELECT * FROM clientes WHERE \"Apellido\" = 'Apellido'"), DatabaseError);
}

TEST(Database, InterruptedSaveLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir / "c.mdb";
    with_ana(path);
    const std::string before = vt::text::read_file(path);

    // A failure half-way through.
    {
        Database db = Database::open(path);
        Recordset rs = db.open_table("clientes");
        try {
            Transaction t(db);
            add(rs, "Luis");
            rs.move_first();
            rs.edit();
            rs.set("nombre", "changed");
            rs.update();
            add(rs, "", "");  // refused: the save stops here
            t.commit();
        } catch (const DatabaseError&) {
        }
    }
    EXPECT_TRUE(vt::text::read_file(path) == before);

    // The program stopping half-way, after the file was partly written.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Database db = Database::open(path);
        db.execute("PRAGMA cache_size = 1");  // makes SQLite write pages before the commit
        Transaction t(db);
        Recordset rs = db.open_table("clientes");
        for (int i = 0; i < 2000; ++i) add(rs, "Record " + std::to_string(i));
        _exit(vt::text::read_file(path) == before ? 3 : 0);  // 0: the file was partly written
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    Database db = Database::open(path);
    EXPECT_EQ(column(db.open_table("clientes"), "nombre"), (std::vector<std::string>{"Ana"}));

    // A committed save is kept, nested steps included.
    {
        Transaction outer(db);
        Recordset rs = db.open_table("clientes");
        add(rs, "Eva");
        {
            Transaction inner(db);
            add(rs, "dropped");
        }
        outer.commit();
    }
    EXPECT_EQ(column(db.open_table("clientes"), "nombre"), (std::vector<std::string>{"Ana", "Eva"}));
}

TEST(Database, AReadOnlyOpeningUndoesTheWriteAStoppedProgramLeft) {
    TempDir dir;
    const std::string path = dir / "c.mdb";
    with_ana(path);
    vt::testing::kill_mid_write(path, [](Database& db) {
        Recordset rs = db.open_table("clientes");
        for (int i = 0; i < 2000; ++i) add(rs, "Record " + std::to_string(i));
        db.create_table(clients("Otra"));
    });
    // Every reading kind sees the database as it was before the write.
    Database db = Database::open(path, Database::Access::ReadOnly);
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"Clientes"});
    EXPECT_EQ(column(db.open_table("clientes"), "nombre"), (std::vector<std::string>{"Ana"}));
    EXPECT_EQ(db.query("SELECT count(*) FROM Clientes").value(0).as_integer(), 1);
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::exists(path + "-journal", ec));
}

TEST(Database, AStoppedWriteThatCannotBeUndoneHereIsToldNotShownEmpty) {
    TempDir dir;
    const std::string folder = dir / "ro";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/c.mdb";
    with_ana(path);
    vt::testing::kill_mid_write(path, [](Database& db) {
        Recordset rs = db.open_table("clientes");
        for (int i = 0; i < 2000; ++i) add(rs, "Record " + std::to_string(i));
    });
    // A folder nobody may write (immutable, which binds root too).
    const std::string lock = "chattr +i '" + path + "' '" + path + "-journal' '" + folder + "' 2>/dev/null";
    const std::string unlock = "chattr -i '" + path + "' '" + path + "-journal' '" + folder + "' 2>/dev/null";
    if (std::system(lock.c_str()) != 0) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    std::string told;
    try {
        Database::open(path, Database::Access::ReadOnly);
    } catch (const DatabaseError& e) {
        told = e.what();
    }
    if (std::system(unlock.c_str()) != 0) {
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_NE(told.find(path), std::string::npos) << told;
    EXPECT_NE(told.find("stopped while writing"), std::string::npos) << told;
    // Once writable, it opens as it was before the write.
    EXPECT_EQ(column(Database::open(path, Database::Access::ReadOnly).open_table("clientes"), "nombre"),
              (std::vector<std::string>{"Ana"}));
}

TEST(Database, ABuiltDatabaseTakesItsNameOnlyWhole) {
    TempDir dir;
    const std::string path = dir / "new.mdb";
    auto leftovers = [&] {
        std::vector<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) r.push_back(e.path().filename().string());
        return r;
    };
    // Stopped half-way by a failure: nothing under the name, no side file.
    EXPECT_THROW(Database::build(path,
                                 [](Database& db) {
                                     db.create_table(clients());
                                     throw DatabaseError("stopped");
                                 }),
                 DatabaseError);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    // Stopped by a kill before the rename: still nothing under the name.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Database::build(path, [](Database& db) {
            db.create_table(clients());
            kill(getpid(), SIGKILL);
        });
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::remove(path + ".vt-part");
    // Whole: the name holds what `fill` wrote, and an existing file is kept.
    Database::build(path, [](Database& db) {
        db.create_table(clients());
        Recordset rs = db.open_table("clientes");
        add(rs, "Ana");
    });
    EXPECT_EQ(leftovers(), std::vector<std::string>{"new.mdb"});
    const std::string before = vt::text::read_file(path);
    EXPECT_THROW(Database::build(path), DatabaseError);
    EXPECT_EQ(vt::text::read_file(path), before);
    EXPECT_EQ(column(Database::open(path).open_table("clientes"), "nombre"), (std::vector<std::string>{"Ana"}));
}

// A copy killed midway leaves its side file and the side file's hot
// journal beside the target; the next copy into that folder, or the next
// database made there, removes them, under any name, and leaves every
// other file there as it was: a user's own database journal, names that
// only look alike, sub-folders.
TEST(Database, ACopyRemovesWhatCopiesStoppedMidwayLeftInItsFolder) {
    TempDir dir;
    const std::string source = dir / "clients.mdb";
    {
        Database db = Database::create(source);
        db.create_table(clients());
        Recordset rs = db.open_table("clientes");
        add(rs, "Ana");
    }
    const std::string folder = dir / "O'Brien Akten/";
    std::filesystem::create_directories(folder + "alt");
    const std::string stopped = folder + "kopie d'Anna.mdb.vt-part";
    std::filesystem::copy_file(source, stopped);
    vt::testing::kill_mid_write(stopped, [](Database& db) {
        Recordset rs = db.open_table("clientes");
        for (int i = 0; i < 300; ++i) add(rs, "Bruno" + std::to_string(i));
    });
    vt::text::write_file(folder + "M\xC3\xBCller.mdb.vt-part", "half a copy");
    const std::vector<std::string> own = {"kunden.mdb", "kunden.mdb-journal", "notes.vt-part.txt", "x.vt-parts",
                                          ".vt-part", "alt/old.mdb.vt-part"};
    for (const std::string& n : own) vt::text::write_file(folder + n, "the user's own " + n);
    Database::open(source, Database::Access::ReadOnly).copy_to(folder + "neu.mdb");
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) left.push_back(std::filesystem::relative(e.path(), folder).string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = own;
    expected.push_back("neu.mdb");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    for (const std::string& n : own) EXPECT_EQ(vt::text::read_file(folder + n), "the user's own " + n);
    EXPECT_EQ(column(Database::open(folder + "neu.mdb").open_table("clientes"), "nombre"),
              (std::vector<std::string>{"Ana"}));

    vt::text::write_file(folder + "auswahl.mdb.vt-part", "half a research result");
    Database::build(folder + "leer.mdb");
    EXPECT_FALSE(std::filesystem::exists(folder + "auswahl.mdb.vt-part"));
    for (const std::string& n : own) EXPECT_EQ(vt::text::read_file(folder + n), "the user's own " + n);
}

namespace {

// `names` in order, then a deleted last row: the numbering goes on past it.
void fill_clients(sqlite3* db, const std::vector<std::string>& names) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string u = vt::text::cp1252_to_utf8(names[i]);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Clientes (Nombre, Orden, Fecha) VALUES (?, ?, '01/01/2000')", -1, &st,
                           nullptr);
        sqlite3_bind_text(st, 1, u.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, static_cast<int>(i));
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "INSERT INTO Clientes (Nombre, Fecha) VALUES ('gone', 'x'); DELETE FROM Clientes WHERE Nombre = 'gone'; COMMIT",
                 nullptr, nullptr, nullptr);
}

// A file as the program wrote it before its order had a name of its own:
// text columns COLLATE NOCASE, their index built in the program's order
// under that name.
void write_earlier_form(const std::string& path, const std::vector<std::string>& names, const char* check = "1") {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_TRUE(install_nocase(db, true));
    sqlite3_create_function(db, "vt_test_stop", 1, SQLITE_UTF8, nullptr,
                            [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int(c, 1); }, nullptr, nullptr);
    const std::string sql =
        std::string("CREATE TABLE \"Clientes\" (\"Nombre\" TEXT(25) COLLATE NOCASE CHECK(length(\"Nombre\") <= 25) "
                    "CHECK(") + check + "), \"Nro\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Orden\" INTEGER, "
                    "\"Fecha\" TEXT NONEMPTY(10) COLLATE NOCASE CHECK(length(\"Fecha\") <= 10) CHECK(\"Fecha\" <> ''));"
        "CREATE INDEX \"Clientes.por_nombre\" ON \"Clientes\" (\"Nombre\");"
        "CREATE UNIQUE INDEX \"Clientes.Ind_nro\" ON \"Clientes\" (\"Nro\");";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    fill_clients(db, names);
    sqlite3_close(db);
}

// A file as the program wrote it before its text columns were declared in
// SQLite's order: declared in its own, which no other tool has.
void write_previous_form(const std::string& path, const std::vector<std::string>& names) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_TRUE(install_nocase(db));
    const std::string sql =
        "PRAGMA application_id = 1448366668;"
        "CREATE TABLE \"Clientes\" (\"Nombre\" TEXT(25) COLLATE VT_NOCASE CHECK(length(\"Nombre\") <= 25), "
        "\"Nro\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Orden\" INTEGER, \"Fecha\" TEXT NONEMPTY(10) COLLATE VT_NOCASE "
        "CHECK(length(\"Fecha\") <= 10) CHECK(length(\"Fecha\") > 0));"
        "CREATE INDEX \"Clientes.por_nombre\" ON \"Clientes\" (\"Nombre\" COLLATE NOCASE);"
        "CREATE UNIQUE INDEX \"Clientes.Ind_nro\" ON \"Clientes\" (\"Nro\");";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    fill_clients(db, names);
    sqlite3_close(db);
}

const std::vector<std::string> kAccented = {"\xC9mile", "zulu", "Charlie", "\xE9" "cole", "bravo", "Alpha", "Emile", "echo"};
const std::vector<std::string> kSorted = {"Alpha", "bravo", "Charlie", "echo", "\xE9" "cole", "Emile", "\xC9mile", "zulu"};

std::vector<std::string> by_index(Database& db) {
    Recordset rs = db.open_table("Clientes");
    rs.set_index("por_nombre");
    return column(std::move(rs), "nombre");
}

Value cp_seq(Database& db) { return db.query("SELECT seq FROM sqlite_sequence WHERE name = 'Clientes'").value(0); }

} // namespace

TEST(Database, FilesItMakesStaySoundForTheStockSqliteProgram) {
    TempDir dir;
    const std::string path = dir / "c.mdb";
    {
        Database db = Database::create(path);
        db.create_table(clients("Viejos"));
        Recordset rs = db.open_table("viejos");
        for (const auto& n : kAccented) add(rs, n);
        db.rename_table("viejos", "Clientes");
    }
    EXPECT_EQ(vt::testing::stock_sqlite(path, "PRAGMA integrity_check"), "ok");
    // Rows deleted by the stock program, by their number and by a name: the
    // file stays sound and in order.
    EXPECT_EQ(vt::testing::stock_sqlite(path, "DELETE FROM Clientes WHERE rowid = 4"), "");  // \xE9cole
    EXPECT_EQ(vt::testing::stock_sqlite(path, "DELETE FROM Clientes WHERE nombre = 'ZULU'"), "");
    EXPECT_EQ(vt::testing::stock_sqlite(path, "VACUUM"), "");
    EXPECT_EQ(vt::testing::stock_sqlite(path, "PRAGMA integrity_check"), "ok");
    Database db = Database::open(path);
    EXPECT_EQ(db.query("PRAGMA integrity_check").value(0).as_text(), "ok");
    std::vector<std::string> left = kSorted;
    left.erase(left.begin() + 8);
    left.erase(left.begin() + 4);
    EXPECT_EQ(by_index(db), left);
    Recordset rs = db.open_table("Clientes");
    rs.set_index("por_nombre");
    for (const char* key : {"CHARLIE", "\xC9MILE", "emile"}) {
        ASSERT_TRUE(rs.seek({Value(key)})) << key;
        EXPECT_EQ(vt::text::to_lower(rs.text("nombre")), vt::text::to_lower(key)) << key;
    }
    EXPECT_FALSE(rs.seek({Value("\xE9" "cole")}));
}

TEST(Database, FilesOfEarlierFormsAreBroughtToTheCurrentOneOnceWithTheirOrderAndKeys) {
    struct Form {
        const char* name;
        void (*write)(const std::string&, const std::vector<std::string>&);
        const char* check;     // what the stock program makes of it
        const char* answer;
    };
    const Form forms[] = {
        {"first", [](const std::string& p, const std::vector<std::string>& n) { write_earlier_form(p, n); },
         "PRAGMA integrity_check", "missing from index"},  // indexes in an order it does not know
        {"previous", write_previous_form, "VACUUM", "no such collation sequence: VT_NOCASE"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const std::string path = dir / "c.mdb";
        f.write(path, kAccented);
        EXPECT_NE(vt::testing::stock_sqlite(path, f.check).find(f.answer), std::string::npos);
        {
            Database db = Database::open(path, Database::Access::ReadOnly);
            EXPECT_EQ(by_index(db), kSorted);
            EXPECT_EQ(column(db.open_table("Clientes"), "nombre"), kAccented);  // stored order kept
            EXPECT_EQ(column(db.open_table("Clientes"), "Nro"),
                      (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
            EXPECT_EQ(cp_seq(db).as_integer(), 9);
            EXPECT_EQ(db.table_def("Clientes").indexes.size(), 2u);
        }
        EXPECT_EQ(vt::testing::stock_sqlite(path, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(vt::testing::stock_sqlite(path, "VACUUM"), "");
        EXPECT_EQ(vt::testing::stock_sqlite(path, "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%VT_NOCASE%'"), "0");
        const std::string once = vt::text::read_file(path);
        Database::open(path).close();
        EXPECT_TRUE(vt::text::read_file(path) == once) << "upgraded once";
        Database db = Database::open(path);
        EXPECT_EQ(by_index(db), kSorted);
        Recordset rs = db.open_table("Clientes");
        rs.add_new();
        rs.set("nombre", "Nuevo");
        rs.set("fecha", "02/02/2002");
        rs.update();
        EXPECT_EQ(rs.integer("Nro"), 10);
        EXPECT_FALSE(db.table_def("Clientes").fields[3].allow_empty);
        EXPECT_THROW(db.execute("INSERT INTO Clientes (Nombre, Fecha) VALUES ('a', '')"), DatabaseError);
    }
}

// The README invites a dump restored with the stock program. A dump keeps
// every statement of the schema word for word but not the file's
// user_version: the program tells the form from the statements, so a file
// of this form is opened as it is, and one of the first form (its indexes
// naming no collation) is still brought to this one, the user seeing how
// far it got.
TEST(Database, ADumpRestoredWithTheStockProgramOpensAsItIsUnlessItIsOfAnEarlierForm) {
    TempDir dir;
    const std::string path = dir / "c.mdb";
    {
        Database db = Database::create(path);
        db.create_table(clients());
        Recordset rs = db.open_table("Clientes");
        for (const auto& n : kAccented) add(rs, n);
        // A key of text declared by the table itself, beside the indexes.
        db.create_table({"Codigos", {text("Codigo", 10), kind("Valor", FieldType::Long)},
                         {{"clave", {"Codigo"}, true, true, true}}});
        Recordset cs = db.open_table("Codigos");
        for (const char* c : {"\xC9", "e", "B", "a"}) {
            cs.add_new();
            cs.set("Codigo", c);
            cs.update();
        }
    }
    ScriptedDialogs dialogos;
    DialogsGuard guarda(dialogos);
    auto restored = [&](const std::string& from, const std::string& to) {
        const std::string dump = vt::testing::stock_sqlite(from, ".dump");
        EXPECT_EQ(vt::testing::stock_sqlite_script(to, dump), "");
        EXPECT_EQ(vt::testing::stock_sqlite(to, "PRAGMA user_version"), "0");
    };
    const std::string current = dir / "current.mdb";
    restored(path, current);
    const std::string bytes = vt::text::read_file(current);
    for (const auto access : {Database::Access::ReadWrite, Database::Access::ReadOnly}) {
        Database db = Database::open(current, access);
        EXPECT_EQ(by_index(db), kSorted);
        EXPECT_EQ(column(db.open_table("Clientes"), "nombre"), kAccented);
        Recordset cs = db.open_table("Codigos");
        cs.set_index("clave");
        EXPECT_EQ(column(std::move(cs), "Codigo"), (std::vector<std::string>{"a", "B", "e", "\xC9"}));
    }
    EXPECT_TRUE(vt::text::read_file(current) == bytes) << "opened as it is";
    EXPECT_TRUE(dialogos.progress_calls.empty());

    const std::string first = dir / "first.mdb", first_restored = dir / "first-restored.mdb";
    write_earlier_form(first, kAccented);
    restored(first, first_restored);
    {
        Database db = Database::open(first_restored);
        EXPECT_EQ(by_index(db), kSorted);
    }
    ASSERT_GE(dialogos.progress_calls.size(), 2u);
    EXPECT_EQ(dialogos.progress_calls.front().done, 0);
    EXPECT_EQ(dialogos.progress_calls.back().done, dialogos.progress_calls.back().total);
    EXPECT_NE(dialogos.progress_calls.front().text.find(first_restored), std::string::npos);
    const std::string upgraded = vt::text::read_file(first_restored);
    dialogos.progress_calls.clear();
    Database::open(first_restored).close();
    EXPECT_TRUE(vt::text::read_file(first_restored) == upgraded) << "upgraded once";
    EXPECT_TRUE(dialogos.progress_calls.empty());
}

namespace {
int rows_to_copy = 0;
Value stop_after(const Value*, int) {
    if (--rows_to_copy < 0) kill(getpid(), SIGKILL);
    return Value(1);
}
Value pass(const Value*, int) { return Value(1); }
} // namespace

TEST(Database, AnUpgradeStoppedHalfWayLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir / "c.mdb";
    std::vector<std::string> many;
    for (int i = 0; i < 3000; ++i) many.push_back((i % 2 ? "\xC9" : "e") + std::string(15, 'x') + std::to_string(i));
    register_sql_function("vt_test_stop", 1, pass);
    write_earlier_form(path, many, "vt_test_stop(\"Nombre\")");
    const std::string before = vt::text::read_file(path);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        rows_to_copy = 2000;  // the check runs on each row the upgrade copies
        register_sql_function("vt_test_stop", 1, stop_after);
        Database::open(path);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Database db = Database::open(path, Database::Access::ReadOnly);  // rolls back, then upgrades
    EXPECT_EQ(db.query("PRAGMA integrity_check").value(0).as_text(), "ok");
    EXPECT_EQ(column(db.open_table("Clientes"), "nombre"), many);
    std::vector<std::string> sorted = many;
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return compare_nocase(vt::text::cp1252_to_utf8(a), vt::text::cp1252_to_utf8(b)) < 0;
    });
    EXPECT_EQ(by_index(db), sorted);
    (void)before;
}

TEST(Database, OnlySQLiteFilesOpen) {
    TempDir dir;
    EXPECT_THROW(Database::open(dir / "missing.mdb"), DatabaseError);
    vt::text::write_file(dir / "jet.mdb", std::string("\0\1\0\0Standard Jet DB\0\1\0\0\0", 24) + std::string(2000, '\0'));
    vt::text::write_file(dir / "ace.accdb", std::string("\0\1\0\0Standard ACE DB\0\1\0\0\0", 24));
    vt::text::write_file(dir / "text.mdb", "hello, this is not a database at all");
    for (const char* name : {"jet.mdb", "ace.accdb"}) {
        try {
            Database::open(dir / name);
            FAIL() << name;
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("old Access database"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Database::open(dir / "text.mdb"), DatabaseError);

    Database::create(dir / "new.mdb");
    EXPECT_THROW(Database::create(dir / "new.mdb"), DatabaseError);
    EXPECT_TRUE(Database::open(dir / "new.mdb").table_names().empty());

    Database ro = Database::open(dir / "new.mdb", Database::Access::ReadOnly);
    EXPECT_THROW(ro.create_table(clients()), DatabaseError);
}

// A FIFO would keep an opening waiting for a writer, and a device is no
// database: both are refused as a file that cannot be read, without being
// opened, by every way in.
TEST(Database, WhatIsNoRegularFileIsRefusedWithoutBeingOpened) {
    TempDir dir;
    const vt::test::FifoVigilado fifo(dir / "clients.mdb");
    ASSERT_TRUE(fifo.hecho());
    for (const std::string& path : {fifo.ruta(), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        const std::string unreadable = path + ": the database file does not exist or cannot be read";
        for (Database::Access access : {Database::Access::ReadWrite, Database::Access::ReadOnly}) {
            try {
                Database::open(path, access);
                ADD_FAILURE() << "opened";
            } catch (const DatabaseError& e) {
                EXPECT_EQ(std::string(e.what()), unreadable);
            }
        }
        EXPECT_EQ(Database::damage(path), std::optional<std::string>(unreadable));
    }
    EXPECT_FALSE(fifo.espero()) << "something opened the FIFO and waited on it";
}

TEST(Database, DamageIsFoundWithoutWritingAndAStoppedWriteIsNone) {
    TempDir dir;
    with_ana(dir / "sound.mdb");
    with_ana(dir / "stopped.mdb");
    vt::testing::kill_mid_write(dir / "stopped.mdb", [](Database& db) {
        Recordset rs = db.open_table("clientes");
        for (int i = 0; i < 2000; ++i) add(rs, "Record " + std::to_string(i));
    });
    const std::string whole = vt::text::read_file(dir / "sound.mdb");
    vt::text::write_file(dir / "empty.mdb", "");
    vt::text::write_file(dir / "text.mdb", "hello, this is not a database at all");
    vt::text::write_file(dir / "half.mdb", whole.substr(0, whole.size() / 2));
    std::string torn = whole;
    for (std::size_t i = 4096; i < torn.size() && i < 8192; ++i) torn[i] = '\x5A';  // a page written over
    vt::text::write_file(dir / "torn.mdb", torn);
    const struct {
        const char* file;
        const char* found;  // "" when sound
    } cases[] = {{"sound.mdb", ""},         {"stopped.mdb", ""},
                 {"empty.mdb", "empty"},    {"text.mdb", "not a Vantorell database"},
                 {"missing.mdb", "does not exist"}, {"half.mdb", "damaged"},
                 {"torn.mdb", "damaged"}};
    for (const auto& c : cases) {
        const std::string path = dir / c.file;
        const std::string before = std::filesystem::exists(path) ? vt::text::read_file(path) : "";
        const std::optional<std::string> d = Database::damage(path);
        if (!*c.found) {
            EXPECT_FALSE(d) << c.file << ": " << *d;
        } else {
            ASSERT_TRUE(d) << c.file;
            EXPECT_NE(d->find(path), std::string::npos) << *d;
            EXPECT_NE(d->find(c.found), std::string::npos) << *d;
        }
        if (!before.empty()) {
            EXPECT_TRUE(vt::text::read_file(path) == before) << c.file << " was written";
        }
    }
}

// A "-wal" beside a file that keeps a rollback journal (another database's
// log, or an empty one) is not the file's: neither opening reads through it
// or writes it in, damage() says so, and both files stay as they were. A
// file in WAL mode reads with its own log.
TEST(Database, ALogBesideAFileThatKeepsARollbackJournalIsLeftAloneAndAWalFileReadsItsOwn) {
    TempDir dir;
    const std::string ours = dir / "clients.mdb", log = ours + "-wal";
    with_ana(ours);
    ASSERT_TRUE(vt::prueba::base_con_wal(dir / "other.mdb"));
    const std::string whole = vt::text::read_file(ours);
    for (const std::string& foreign : {vt::text::read_file(dir / "other.mdb-wal"), std::string()}) {
        SCOPED_TRACE(foreign.empty() ? "an empty log" : "another database's log");
        vt::text::write_file(log, foreign);
        for (Database::Access access : {Database::Access::ReadWrite, Database::Access::ReadOnly}) {
            try {
                Database::open(ours, access).close();
                ADD_FAILURE() << "opened";
            } catch (const DatabaseError& e) {
                EXPECT_NE(std::string(e.what()).find(ours + ": beside it stands " + log + ", a write-ahead log"),
                          std::string::npos)
                    << e.what();
            }
        }
        const std::optional<std::string> d = Database::damage(ours);
        ASSERT_TRUE(d);
        EXPECT_NE(d->find(log), std::string::npos) << *d;
        EXPECT_TRUE(vt::text::read_file(ours) == whole) << "the file was written";
        ASSERT_TRUE(std::filesystem::exists(log));
        EXPECT_TRUE(vt::text::read_file(log) == foreign) << "the log was changed";
        EXPECT_FALSE(std::filesystem::exists(ours + "-shm"));
    }
    std::filesystem::remove(log);
    EXPECT_EQ(column(Database::open(ours).open_table("clientes"), "Nombre"), std::vector<std::string>{"Ana"});
    Database other = Database::open(dir / "other.mdb", Database::Access::ReadOnly);
    EXPECT_EQ(column(other.query("SELECT texto FROM Notas"), "texto"), std::vector<std::string>{"from the other tool"});
    EXPECT_EQ(Database::damage(dir / "other.mdb"), std::nullopt);
}

TEST(Database, ANameFindsItsOwnTableBesideATwinAndOneOnlyTwinsFitIsRefused) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients("M\xFC" "ller"));
    // Made by another tool: SQLite folds only A-Z, so the two names stand.
    db.execute("CREATE TABLE \"M\xDCLLER\" (\"Nombre\" TEXT, \"Fecha\" TEXT)");
    db.execute("INSERT INTO \"M\xDCLLER\" VALUES ('ajeno', '01/01/2000')");
    EXPECT_EQ(db.find_table("M\xFC" "ller"), "M\xFC" "ller");
    EXPECT_EQ(db.find_table("M\xDCLLER"), "M\xDCLLER");
    Recordset rs = db.open_table("M\xFC" "ller");
    add(rs, "Ana");
    EXPECT_EQ(column(db.open_table("M\xDCLLER"), "Nombre"), std::vector<std::string>{"ajeno"});
    EXPECT_EQ(column(db.open_table("M\xFC" "ller"), "Nombre"), std::vector<std::string>{"Ana"});
    // A spelling of neither could be either: refused, both named.
    for (const std::string name : {"m\xFC" "ller", "M\xDC" "ller"}) {
        try {
            db.checked_table(name);
            ADD_FAILURE() << name;
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("\"M\xDCLLER\", \"M\xFC" "ller\""), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(db.create_table(clients("m\xFC" "LLER")), DatabaseError);
    db.drop_table("M\xDCLLER");
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"M\xFC" "ller"});
    EXPECT_EQ(db.find_table("m\xFC" "LLER"), "M\xFC" "ller");
}

TEST(Database, PasswordIsASetting) {
    const std::string original = database_password();
    EXPECT_FALSE(original.empty());
    set_database_password("other");
    EXPECT_EQ(database_password(), "other");
    set_database_password(original);
}

TEST(Database, TextOutsideWindows1252KeepsItsBytes) {
    // Read as "?" where Windows-1252 has no character, kept as UTF-8 and
    // written back byte for byte: through an edit of another field, a copy
    // of the row into another table and a reopen.
    TempDir dir;
    const std::string ruta = dir.path() + "/c.mdb";
    const std::string nombre = "Dvo\xC5\x99\xC3\xA1k \xE5\xBC\xA0\xE4\xB8\x89 \xF0\x9F\x98\x80";  // UTF-8
    {
        Database db = Database::create(ruta);
        db.create_table(clients());
        db.create_table(clients("Otra"));
        Recordset rs = db.open_table("Clientes");
        rs.add_new();
        rs.set("Nombre", Value::from_utf8(nombre));
        rs.set("Fecha", "01/01/2000");
        rs.update();
    }
    {
        Database db = Database::open(ruta);
        Recordset rs = db.open_table("Clientes");
        EXPECT_EQ(rs.text("Nombre"), "Dvo?\xE1k ?? ?");  // Windows-1252 with "?"
        ASSERT_NE(rs.value("Nombre").utf8(), nullptr);
        rs.edit();
        rs.set("Orden", 7);
        rs.update();
        Recordset otra = db.open_table("Otra");
        otra.add_new();
        otra.set("Nombre", rs.value("Nombre"));
        otra.set("Fecha", rs.value("Fecha"));
        otra.update();
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(ruta.c_str(), &raw), SQLITE_OK);
    for (const char* tabla : {"Clientes", "Otra"}) {
        SCOPED_TRACE(tabla);
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT Nombre FROM \"") + tabla + "\"";
        ASSERT_EQ(sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), nombre);
        sqlite3_finalize(st);
    }
    sqlite3_close(raw);
    // Texts Windows-1252 holds stay plain values.
    EXPECT_EQ(Value::from_utf8("Garc\xC3\xAD" "a").utf8(), nullptr);
    EXPECT_EQ(Value::from_utf8("Garc\xC3\xAD" "a").as_text(), "Garc\xED" "a");
}

TEST(Database, RewriteRowsComputesEachRowFromItsInputsAndChangesNoneWhenStopped) {
    TempDir dir;
    Database db = Database::create(dir / "c.mdb");
    db.create_table(clients());
    const std::string raro = "Dvo\xC5\x99\xC3\xA1k";  // UTF-8 outside Windows-1252
    {
        Recordset rs = db.open_table("Clientes");
        for (int i = 1; i <= 6; ++i) add(rs, i == 4 ? "" : "r" + std::to_string(i));
        rs.move_to(3);
        rs.edit();
        rs.set("Nombre", Value::from_utf8(raro));
        rs.set("Orden", 40);
        rs.update();
    }
    db.execute("CREATE TABLE Llana (a INTEGER, b TEXT)");
    for (int i = 1; i <= 4; ++i) db.execute("INSERT INTO Llana VALUES (?, 'x')", {i});
    auto filas = [&](const char* sql) {
        std::vector<std::string> out;
        for (Recordset rs = db.query(sql); !rs.eof(); rs.move_next()) {
            std::string f;
            for (int i = 0; i < rs.field_count(); ++i) f += (rs.value(i).is_null() ? "-" : rs.value(i).as_text()) + "|";
            out.push_back(f);
        }
        return out;
    };
    const char* const todas = "SELECT rowid, Nombre, Juliano, Orden FROM Clientes ORDER BY rowid";

    std::vector<std::string> vistas;
    const long long n = db.rewrite_rows(
        "CLIENTES", {"nombre", "ORDEN"}, {"nombre", "Juliano", "Orden"},
        [&](long long id, const std::vector<Value>& in, std::vector<Value>& out) {
            vistas.push_back(std::to_string(id) + " " + in[0].as_text() + " " + in[1].as_text());
            if (id == 2) out = {Value("dos"), Value(2.5), Value()};
            else if (id == 4) out = {in[0], Value(), Value(in[1].as_integer() + 4)};  // its own name back
            else if (id == 5) out = {Value(std::string("a\0b", 3)), Value(-1.25), Value(5)};
            return id == 2 || id == 4 || id == 5;
        });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(vistas, (std::vector<std::string>{"1 r1 ", "2 r2 ", "3 r3 ", "4 Dvo?\xE1k 40", "5 r5 ", "6 r6 "}));
    const std::vector<std::string> escritas = {"1|r1|-|-|", "2|dos|2.5|-|", "3|r3|-|-|",
                                               "4|Dvo?\xE1k|-|44|", std::string("5|a\0b|-1.25|5|", 14), "6|r6|-|-|"};
    EXPECT_EQ(filas(todas), escritas);
    EXPECT_EQ(db.query("SELECT Nombre FROM Clientes WHERE rowid = 4").value(0).as_utf8(), raro);

    // A broken constraint or a throw half-way leaves every row as it was,
    // also in a table without constraints inside a longer transaction; the
    // throw comes out as thrown.
    auto hasta = [](long long fin) {
        return [fin](long long id, const std::vector<Value>&, std::vector<Value>& out) {
            if (id == fin) throw std::runtime_error("stop");
            out.assign(out.size(), Value(std::string(id == 6 ? 26 : 3, 'x')));
            return true;
        };
    };
    EXPECT_THROW(db.rewrite_rows("Clientes", {}, {"Nombre"}, hasta(99)), DatabaseError);
    EXPECT_THROW(db.rewrite_rows("Clientes", {}, {"Nombre"}, hasta(3)), std::runtime_error);
    EXPECT_EQ(filas(todas), escritas);
    {
        Transaction t(db);
        EXPECT_THROW(db.rewrite_rows("Llana", {"a"}, {"b"}, hasta(3)), std::runtime_error);
        EXPECT_EQ(filas("SELECT b FROM Llana"), (std::vector<std::string>{"x|", "x|", "x|", "x|"}));
        t.commit();
    }
    EXPECT_EQ(db.rewrite_rows("Llana", {"a"}, {"b"}, hasta(99)), 4);
    EXPECT_EQ(filas("SELECT b FROM Llana"), (std::vector<std::string>{"xxx|", "xxx|", "xxx|", "xxx|"}));

    // A table SQLite cannot update in one pass (a trigger) is refused
    // rather than written out of step.
    db.execute("CREATE TRIGGER Cuenta AFTER UPDATE ON Llana BEGIN SELECT 1; END");
    EXPECT_THROW(db.rewrite_rows("Llana", {"a"}, {"b"},
                                 [](long long, const std::vector<Value>&, std::vector<Value>& out) {
                                     out[0] = Value("y");
                                     return true;
                                 }),
                 DatabaseError);
    EXPECT_EQ(filas("SELECT b FROM Llana"), (std::vector<std::string>{"xxx|", "xxx|", "xxx|", "xxx|"}));

    EXPECT_THROW(db.rewrite_rows("Clientes", {"Falta"}, {"Nombre"}, hasta(99)), DatabaseError);
    EXPECT_THROW(db.rewrite_rows("Clientes", {}, {"Falta"}, hasta(99)), DatabaseError);
    EXPECT_THROW(db.rewrite_rows("Otra", {}, {"Nombre"}, hasta(99)), DatabaseError);
}

// A copy lands under the path's own bytes, whatever letters its folders
// hold, and one that fails leaves no side file next to where it was going.
TEST(Database, CopyToKeepsThePathsBytesAndAFailedCopyLeavesNoSideFile) {
    TempDir dir;
    const std::string home = dir / "j\xC3\xBCrgen";
    std::filesystem::create_directories(home + "/cl_bases/Z\xC3\xBCrich");
    const std::string source = home + "/cl_bases/clients.mdb";
    with_ana(source);
    const auto entries = [&](const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::string copy = home + "/cl_bases/Z\xC3\xBCrich/M\xC3\xBCller.mdb";
    Database::open(source, Database::Access::ReadOnly).copy_to(copy);
    EXPECT_EQ(column(Database::open(copy).open_table("clientes"), "Nombre"), std::vector<std::string>{"Ana"});
    EXPECT_EQ(entries(home + "/cl_bases/Z\xC3\xBCrich"), std::vector<std::string>{"M\xC3\xBCller.mdb"});

    // A folder stands where the copy must go: the rename fails.
    std::filesystem::create_directories(home + "/cl_bases/taken.mdb/inside");
    try {
        Database::open(source, Database::Access::ReadOnly).copy_to(home + "/cl_bases/taken.mdb");
        ADD_FAILURE() << "the copy over a folder succeeded";
    } catch (const DatabaseError& e) {
        // The message shows the folder as it is called.
        EXPECT_NE(std::string(e.what()).find("/j\xFCrgen/cl_bases/taken.mdb: "), std::string::npos) << e.what();
    }
    EXPECT_EQ(entries(home + "/cl_bases"), (std::vector<std::string>{"Z\xC3\xBCrich", "clients.mdb", "taken.mdb"}));
}

/*
 * Drives the two click handlers of the client database screen, tabla_Click (0 creates a table, 1
 * eliminates, 2 renames) and base_datos_Click (0 creates a file, 1 opens, 2 saves a copy), with
 * scripted dialogs in place of a user. Each test queues names, files or answers in dialogos before
 * the click that consumes them. The outcome is then read from four places that have to agree: the
 * profile settings, the selector hooks, the recorded messages and the database file itself.
 */
#include "clientes_entorno.hpp"

#include <filesystem>

#include "data/bases_clientes.hpp"
#include "data/selector.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::data::prueba {
namespace {

using platform::Answer;
using platform::Database;

// Routes the shared selector's hooks into members of the fixture, so that a test can see what the
// handlers would show in the table list without any window.
class BasesClientes : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        platform::folders().databases_folder = raiz;
        settings::ajustes_perfil().tabla_clientes = "CLIENTS";
        // Each list handed over replaces the previous one, so combo holds the last full list and
        // not a history.
        selector().lista = [this](const std::vector<std::string>& t) { combo = t; };
        selector().activa = [this] { ++activaciones; };
        selector().libera = [this] { ++liberaciones; };
        selector().texto_tabla = [this] { return texto_combo; };
        selector().fija_texto_tabla = [this](const std::string& t) { texto_combo = t; };
        texto_combo = "CLIENTS";
    }
    void TearDown() override {
        // The hooks capture this fixture, while the selector outlives it. Resetting the selector
        // here keeps a later test from calling into a destroyed object.
        selector() = vt::data::Selector{};
        Entorno::TearDown();
    }
    // Stays empty until a handler publishes a list, so a comparison with names also proves that
    // the list was refreshed.
    std::vector<std::string> combo;
    std::string texto_combo;
    int activaciones = 0, liberaciones = 0;
};

// A blank in the typed name becomes an underscore. The list and the settings show the name in
// capitals, whereas the file is searched for it as typed: "my clients" gives my_clients there and
// MY_CLIENTS on screen.
TEST_F(BasesClientes, NewTableAppliesTheBlankRuleAndRefusesTakenNames) {
    dialogos.inputs = {"my clients"};
    tabla_Click(0);
    EXPECT_EQ(combo, (std::vector<std::string>{"CLIENTS", "MY_CLIENTS"}));
    {
        // The inner block ends the life of this connection before the next click works on the same
        // file.
        Database db = Database::open(base);
        EXPECT_EQ(db.find_table("my_clients"), "my_clients");
    }
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "MY_CLIENTS");  // the table made is the one to fill
    // Differs from the existing table only in case, and still counts as taken. The single message
    // expected below also shows that the first creation reported nothing.
    dialogos.inputs = {"Clients"};
    tabla_Click(0);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"There is already a Table called : CLIENTS"}));
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "MY_CLIENTS");
}

TEST_F(BasesClientes, ReservedAndUnsafeTableNamesAreRefused) {
    // "Esta..." as written: the lists and the research pass over such tables.
    for (const char* nombre : {"TBTEM", "tbtem2", "MSysObjects", "msysx", "SQLite_master", "a\tb", "Estadistica"}) {
        // Clearing the record on every pass makes the expected count of one message belong to this
        // name alone.
        dialogos.calls.clear();
        dialogos.inputs = {nombre};
        tabla_Click(0);
        EXPECT_EQ(mensajes().size(), 1u) << nombre;
    }
    // A quote or a bracket is only a name.
    dialogos.inputs = {"odd\"]name"};
    // Quotes and brackets can delimit names in SQL, so creating the table and then eliminating it
    // shows that both statements cope with them inside a name.
    tabla_Click(0);
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS", "ODD\"]NAME"}));
    dialogos.inputs = {"odd\"]name"};
    dialogos.answers = {Answer::Ok};
    tabla_Click(1);
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"}));
}

// \xDC and \xFC are the capital and small u with diaeresis in Windows-1252. The two tables differ
// only in case, yet both can stand in one file, so a name typed in a third spelling is ambiguous
// and must eliminate neither.
TEST_F(BasesClientes, EliminateTakesTheTableOfTheSpellingBesideItsTwin) {
    crea_tabla_clientes(base, "M\xFC" "ller");
    // WHERE 0 takes the columns of Clients and none of its rows.
    Database::open(base).execute("CREATE TABLE \"M\xDCLLER\" AS SELECT * FROM \"Clients\" WHERE 0");
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS", "M\xDCLLER", "M\xFC" "ller"}));
    dialogos.inputs = {"m\xFC" "ller"};  // either one
    tabla_Click(1);
    EXPECT_EQ(tablas_listadas(base).size(), 3u) << "neither is taken for it";
    EXPECT_NE(mensajes().back().find("\"M\xDCLLER\", \"M\xFC" "ller\""), std::string::npos) << mensajes().back();
    dialogos.inputs = {"M\xDCLLER"};
    tabla_Click(1);
    // With its twin gone the remaining table is listed in capitals again. While both existed, each
    // was listed in its stored spelling, since capitals would have made them look the same. The
    // next line shows that the stored name did not change.
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS", "M\xDC" "LLER"}));
    EXPECT_EQ(Database::open(base).table_names(), (std::vector<std::string>{"Clients", "M\xFC" "ller"}));
}

TEST_F(BasesClientes, EliminateTheOnlyTable) {
    dialogos.inputs = {"nothing"};
    tabla_Click(1);
    EXPECT_EQ(mensajes().back(), "Table NOTHING   does not exist");
    dialogos.inputs = {"clients"};
    // Cancelling leaves the table in place. The later round queues no answer, and there the
    // elimination goes ahead.
    dialogos.answers = {Answer::Cancel};
    tabla_Click(1);
    EXPECT_EQ(mensajes().back(), "Confirm Elimination of Table CLIENTS");
    EXPECT_EQ(tablas_listadas(base).size(), 1u);
    dialogos.inputs = {"clients"};
    tabla_Click(1);
    // Once the last table is gone, the list, the setting and the text of the box must all be
    // empty, or one of them would still name a table that no longer exists.
    EXPECT_TRUE(combo.empty());
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "");
    EXPECT_EQ(texto_combo, "");
    EXPECT_GE(liberaciones, 1);
    EXPECT_TRUE(tablas_listadas(base).empty());
}

TEST_F(BasesClientes, RenameMakesTheNewNameCurrentOrChangesNothing) {
    dialogos.inputs = {"nosuch", "other"};
    tabla_Click(2);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"Table NOSUCH   does not exist"}));
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "CLIENTS");
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"}));

    dialogos.calls.clear();
    // The assignment replaces the whole queue, so a name left over from the failed rename cannot
    // answer the first question here.
    dialogos.inputs = {"clients", "old clients"};
    tabla_Click(2);
    // The box for the new name starts from the old name as the user typed it, not from the
    // capitals shown in the list. Being the last call recorded, it also shows that a successful
    // rename ends without a message.
    EXPECT_EQ(dialogos.calls.back().proposed, "clients");
    // Each question stands in its box: a box has no title bar without a window manager.
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[0].text, "Define Name for Client Table to Rename");
    EXPECT_EQ(dialogos.calls[1].text, "Define NEW Name for Client Table");
    EXPECT_EQ(combo, (std::vector<std::string>{"OLD_CLIENTS"}));
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "OLD_CLIENTS");
    EXPECT_EQ(texto_combo, "OLD_CLIENTS");
    // The table keeps its records and its key index, and the old name is free.
    Database db = Database::open(base);
    const auto indices = db.table_def("old_clients").indexes;
    ASSERT_EQ(indices.size(), 1u);
    EXPECT_EQ(indices[0].name, "Ind_nro");
    EXPECT_TRUE(indices[0].primary || indices[0].unique);
    // Closed first because the next call changes the same file through its path.
    db.close();
    crea_tabla_clientes(base, "Clients");
}

TEST_F(BasesClientes, NewDatabaseStaysInItsFolderAndNeverOpensAnExistingFile) {
    const std::string previa = base;
    dialogos.inputs = {"../x"};
    base_datos_Click(0);
    EXPECT_EQ(settings::ajustes_perfil().base_actual, previa);
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "CLIENTS");
    EXPECT_FALSE(std::filesystem::exists(raiz + "../x.mdb"));
    for (const char* mal : {"..", ".", "a/b", "clients"}) {
        dialogos.inputs = {mal};
        base_datos_Click(0);
        EXPECT_EQ(settings::ajustes_perfil().base_actual, previa) << mal;
    }
    // One message for "../x" and one for each of the four names in the loop.
    EXPECT_EQ(mensajes().size(), 5u);
    dialogos.inputs = {"fresh"};
    base_datos_Click(0);
    EXPECT_EQ(settings::ajustes_perfil().base_actual, raiz + "fresh.mdb");
    // A new database has no tables, so the table name of the previous one must not be carried
    // over.
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "");
    EXPECT_TRUE(tablas_listadas(raiz + "fresh.mdb").empty());
}

TEST_F(BasesClientes, SaveAsCopiesOnceWithOneExtension) {
    for (const char* nombre : {"copy", "copy.MDB"}) {
        // Both spellings are removed so that no file from the earlier pass brings up the question
        // about replacing. Removing a file that does not exist is no error.
        std::filesystem::remove(raiz + "copy.mdb");
        std::filesystem::remove(raiz + "copy.MDB");
        // The previous pass made its copy the current database, so the source has to be set again.
        settings::ajustes_perfil().base_actual = base;
        dialogos.files = {raiz + nombre};
        base_datos_Click(2);
        // The extension is added only when missing, and its case is kept: "copy" becomes copy.mdb,
        // while copy.MDB stays as it is.
        const std::string esperado = std::string(nombre) == "copy" ? raiz + "copy.mdb" : raiz + "copy.MDB";
        EXPECT_EQ(settings::ajustes_perfil().base_actual, esperado);
        EXPECT_EQ(tablas_listadas(esperado), (std::vector<std::string>{"CLIENTS"}));
    }
    EXPECT_FALSE(std::filesystem::exists(raiz + "copy.MDB.mdb"));
    // Onto the open file itself: refused.
    dialogos.calls.clear();
    dialogos.files = {settings::ajustes_perfil().base_actual};
    base_datos_Click(2);
    EXPECT_EQ(mensajes().size(), 1u);
    // An existing file is replaced only when the user says so.
    settings::ajustes_perfil().base_actual = base;
    text::write_file(raiz + "taken.mdb", "not a database");
    dialogos.files = {raiz + "taken.mdb"};
    dialogos.answers = {Answer::No};
    base_datos_Click(2);
    EXPECT_EQ(text::read_file(raiz + "taken.mdb"), "not a database");
    EXPECT_EQ(settings::ajustes_perfil().base_actual, base);
    // A copy that cannot be written keeps the current database.
    dialogos.files = {raiz + "no/such/folder/x"};
    base_datos_Click(2);
    EXPECT_EQ(settings::ajustes_perfil().base_actual, base);
}

TEST_F(BasesClientes, OpenRefusesAFileThatIsNoDatabase) {
    // The extension says database but the content does not, so the refusal has to come from
    // looking inside the file.
    text::write_file(raiz + "junk.mdb", "plain text, no database");
    dialogos.files = {raiz + "junk.mdb"};
    base_datos_Click(1);
    EXPECT_EQ(settings::ajustes_perfil().base_actual, base);
    EXPECT_EQ(mensajes().size(), 1u);

    Database::create(raiz + "other.mdb").close();
    // Zeta is created before Alfa on purpose: the list must come out sorted, and its first entry
    // becomes the current table.
    crea_tabla_clientes(raiz + "other.mdb", "Zeta");
    crea_tabla_clientes(raiz + "other.mdb", "Alfa");
    // Set to false so that the true expected at the end can only come from the click.
    clientes().base_abierta = false;
    dialogos.files = {raiz + "other.mdb"};
    base_datos_Click(1);
    EXPECT_EQ(settings::ajustes_perfil().base_actual, raiz + "other.mdb");
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "ALFA");
    EXPECT_EQ(combo, (std::vector<std::string>{"ALFA", "ZETA"}));
    EXPECT_TRUE(clientes().base_abierta);
    EXPECT_GE(activaciones, 1);
}

} // namespace
} // namespace vt::data::prueba

/*
 * Tests the research code against real database files made in a temporary folder. Client tables
 * are merged into the work table TBTEM, queries built by consulta_trabajo and consulta_resultado
 * read it back, and guarda_resultado or the report rows consume what comes out. The fixtures build
 * on each other: the base one makes the database, another adds a ready search result for the save
 * tests, and a third supplies a recording surface for the printed page. State lives in
 * process-wide objects such as investigacion(), the settings and the folders, so set-up must
 * refill them before a test body runs. Dialogs are scripted through queues of answers, files and
 * inputs, and the calls they record are checked afterwards.
 */
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/clientes_tabla.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/hot_journal.hpp"
#include "platform/print_target.hpp"
#include "platform/stock_sqlite.hpp"
#include "platform/recording_surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "research/busqueda.hpp"
#include "research/estado.hpp"
#include "research/guarda.hpp"
#include "research/listas.hpp"
#include "research/reporte.hpp"
#include "research/trabajo.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/arranque.hpp"
#include "settings/estado_textos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::research {
namespace {

using platform::Answer;
using platform::Database;

// Gives each test a clean research state and an empty database file at base. The fixture makes no
// client table itself; a test or a derived fixture adds what it needs, then calls
// reconstruye_trabajo before anything reads TBTEM.
class Investigacion : public vt::prueba::CarpetaTemporal {
protected:
    Investigacion() : CarpetaTemporal("investigacion") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        investigacion() = EstadoInvestigacion{};
        auto& a = settings::ajustes_textos();
        auto& fuentes = settings::ajustes_fuentes();
        // Text n becomes "T" plus its number, so an expected value such as "T904" shows which
        // message was used, whatever the language. The loop has to cover the highest number a test
        // expects; beyond 1800 nothing is filled in.
        for (int n = 0; n <= 1800; ++n) a.textos[n] = "T" + std::to_string(n);
        platform::folders().databases_folder = raiz;
        fuentes.fuente_texto = "Lucida Sans Typewriter";
        base = raiz + "research.mdb";
        Database::create(base).close();
    }

    // Adds a client table with filas rows whose names and Julian days run in opposite directions,
    // so a sort by one cannot pass for a sort by the other. With filas = 3, N100 gets 2433348.5,
    // N101 gets 2433347.5 and N102 gets 2433346.5. Numbering from 100 keeps three digits, so text
    // order equals numeric order up to 900 rows.
    void tabla(const std::string& nombre, int filas, const std::string& prefijo = "N") {
        data::crea_tabla_clientes(base, nombre);
        Database db = Database::open(base);
        platform::Recordset r = db.open_table(nombre);
        for (int i = 0; i < filas; ++i) {
            r.add_new();
            r.set("Nombre", prefijo + std::to_string(100 + i));
            r.set("Apellido", "Surname");
            r.set("Fecha", "05/03/1950");
            r.set("UR", "x");
            r.set("Juliano", 2433345.5 + (filas - i));
            r.set("Aux1", 12.5);
            r.set("figu", "C  1  2  3  4");
            r.update();
        }
    }
    long filas_tbtem() { return Database::open(base).open_table("TBTEM").record_count(); }
    // Keeps only plain message boxes, in the order shown, by dropping the input and file dialogs
    // from the recorded calls. A count taken from it therefore includes questions as well as
    // notices.
    std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& c : dialogos.calls)
            if (!c.is_input && !c.is_file) r.push_back(c.text);
        return r;
    }

    std::string base;
};

// The merge runs twice on purpose: 10 + 15 rows must give 25 both times. Appending to the old
// TBTEM, or merging it as if it were a client table, would raise the second total.
TEST_F(Investigacion, MergeTakesEveryClientTableOnceAndReplacesTheOldWorkTable) {
    tabla("Clients", 10);
    tabla("second table", 15);
    for (int vez = 0; vez < 2; ++vez) {
        ResultadoTrabajo r = reconstruye_trabajo(base);
        ASSERT_TRUE(r.hecho) << r.error;
        EXPECT_EQ(r.total, 25);
        EXPECT_EQ(filas_tbtem(), 25);
    }
    // The work table has the client layout, texts without regard to case.
    Database db = Database::open(base);
    EXPECT_EQ(db.table_def("TBTEM").fields.size(), data::registro_cliente().fields.size());
    // The rows hold "Surname" while the statement asks for 'SURNAME', so a count of 25 needs a
    // comparison that ignores case in the column itself.
    EXPECT_EQ(db.query("SELECT COUNT(*) AS n FROM \"TBTEM\" WHERE \"Apellido\" = 'SURNAME'").integer("n"), 25);
}

// MSysConf and EstaTabla are left out, yet msysX and estaY, which share only their first letters,
// are merged: 2 + 3 + 4 + 5 = 14. The last name carries quotes and brackets to prove that table
// names are quoted properly in the statements.
TEST_F(Investigacion, WalkRulesAndOddNames) {
    tabla("Clients", 2);
    tabla("MSysConf", 1);
    tabla("EstaTabla", 1);
    tabla("msysX", 3);
    tabla("estaY", 4);
    tabla("we \"quote\" ]these[", 5);
    ASSERT_TRUE(reconstruye_trabajo(base).hecho);
    EXPECT_EQ(filas_tbtem(), 2 + 3 + 4 + 5);
    // A name that merely begins with TBTEM, in whatever case, is also left out, so these 7 rows
    // leave the total at 14.
    tabla("TbTem2", 7);
    ResultadoTrabajo r = reconstruye_trabajo(base);
    ASSERT_TRUE(r.hecho);
    EXPECT_EQ(r.total, 14);
    // Merged tables are listed alphabetically without regard to case, not in the order of
    // creation; a byte-wise sort would put "estaY" after "msysX" too, but the list also mixes in
    // the capital of "Clients".
    EXPECT_EQ(r.fundidas, (std::vector<std::string>{"Clients", "estaY", "msysX", "we \"quote\" ]these["}));
    EXPECT_TRUE(tabla_excluida("TBTEMx"));
    EXPECT_FALSE(tabla_excluida("msysX"));
}

// A table lacking the client fields must not stop the merge. It goes into omitidas so the user can
// be told its name, and with nothing omitted the message is empty.
TEST_F(Investigacion, ATableOfAnotherLayoutIsNamedAndPassedOver) {
    {
        Database db = Database::open(base);
        db.create_table(platform::TableDef{"Aaa notes", {platform::FieldDef{"texto"}}, {}});
    }
    tabla("Clients", 3);
    ResultadoTrabajo r = reconstruye_trabajo(base);
    ASSERT_TRUE(r.hecho);
    EXPECT_EQ(r.total, 3);
    EXPECT_EQ(r.omitidas, (std::vector<std::string>{"Aaa notes"}));
    EXPECT_NE(mensaje_omitidas(r.omitidas).find("Aaa notes"), std::string::npos);
    EXPECT_EQ(mensaje_omitidas({}), "");
}

TEST_F(Investigacion, ADatabaseWithoutClientTablesIsNotWritten) {
    // An empty file, one holding other tables only (as the atlas does), and
    // one whose only client-like table is the old work table.
    const std::function<void(Database&)> formas[] = {
        [](Database&) {},
        [](Database& db) {
            db.create_table(platform::TableDef{"time_table", {platform::FieldDef{"zona"}}, {}});
            db.execute("INSERT INTO time_table VALUES ('E0100')");
        },
        [](Database& db) {
            db.create_table(platform::TableDef{"TBTEM", {platform::FieldDef{"Nombre"}}, {}});
        },
    };
    for (std::size_t i = 0; i < std::size(formas); ++i) {
        // Each form starts from a newly created file, so a table made by the previous form cannot
        // affect the next one.
        std::filesystem::remove(base);
        {
            // The inner scope closes the database before the file's bytes are read for the
            // comparison below.
            Database db = Database::create(base);
            formas[i](db);
        }
        const std::string antes = text::read_file(base);
        const ResultadoTrabajo r = reconstruye_trabajo(base);
        EXPECT_FALSE(r.hecho) << i;
        EXPECT_EQ(r.error, "it holds no client table, so there is nothing to research.") << i;
        EXPECT_EQ(text::read_file(base), antes) << i;
        // Only the form at index 2 made a TBTEM of its own. It must still be there afterwards, and
        // in the other two none may have appeared.
        EXPECT_EQ(Database::open(base).find_table("TBTEM").has_value(), i == 2) << i;
    }
}

TEST_F(Investigacion, GridStatementsOrderAndRefuseOtherFields) {
    tabla("Clients", 3);
    tabla("Acentos", 1, "\xC9");
    ASSERT_TRUE(reconstruye_trabajo(base).hecho);
    Database db = Database::open(base);
    platform::Recordset r = db.query(consulta_trabajo("juliano"));
    std::vector<double> j;
    for (; !r.eof(); r.move_next()) j.push_back(r.number("Juliano"));
    // Clients contributes base day + 3, + 2 and + 1, and the single row of Acentos contributes +
    // 1, which is why 2433346.5 comes twice. The field was asked for as "juliano", so its name is
    // matched without regard to case.
    EXPECT_EQ(j, (std::vector<double>{2433346.5, 2433346.5, 2433347.5, 2433348.5}));
    // Names in the program's order: an accented letter with its base letter.
    std::vector<std::string> n;
    for (r = db.query(consulta_trabajo("NOMBRE")); !r.eof(); r.move_next()) n.push_back(r.text("Nombre"));
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow;
    // "\xC9100" would be read as one oversized character.
    EXPECT_EQ(n, (std::vector<std::string>{"\xC9" "100", "N100", "N101", "N102"}));
    // The field name ends up in the statement's text, where a bound parameter cannot stand in for
    // it, so anything other than a field name has to throw.
    EXPECT_THROW(consulta_trabajo("Nombre; DROP TABLE x"), platform::DatabaseError);
    EXPECT_NE(consulta_resultado("(\"Nombre\" = ?)", "Apellido").find("WHERE (\"Nombre\" = ?) ORDER BY \"Apellido\""),
              std::string::npos);
}

TEST_F(Investigacion, VocabularyAndListsAreTheirItemsOnce) {
    EstadoInvestigacion& e = investigacion();
    // Filling three times must leave the same lists as filling once; the exact sizes checked below
    // would be exceeded if items were appended again.
    for (int vez = 0; vez < 3; ++vez) llena_vocabulario(e);
    // These texts change after the vocabulary is filled, yet they show up in tipos_figura, so
    // listas_criterio reads them when it is called. Their expected order ignores case: byte order
    // would put "Triangles" and "Unaspected" ahead of "four-cornered".
    settings::ajustes_textos().textos[1158] = "four-cornered";
    settings::ajustes_textos().textos[1071] = "Triangles";
    settings::ajustes_textos().textos[1073] = "linear";
    settings::ajustes_textos().textos[1072] = "Unaspected";
    ListasCriterio l = listas_criterio(e);
    ASSERT_EQ(l.cuerpos.size(), 11u);
    EXPECT_EQ(l.cuerpos[6], "T703");
    ASSERT_EQ(l.retrogrados.size(), 9u);
    EXPECT_EQ(l.retrogrados[0], "T835");
    ASSERT_EQ(l.aspectos.size(), 15u);
    EXPECT_EQ(l.aspectos[1], "15 Deg");
    EXPECT_EQ(l.aspectos[6], "75 Deg");
    EXPECT_EQ(l.aspectos[8], "105 Deg");
    EXPECT_EQ(l.aspectos[13], "165 Deg");
    EXPECT_EQ(l.aspectos[10], "T1052");
    EXPECT_EQ(l.aspectos[11], "T1051");
    EXPECT_EQ(l.signos.front(), "T1020");
    EXPECT_EQ(l.casas.back(), "T1043");
    EXPECT_EQ(l.tipos_figura, (std::vector<std::string>{"four-cornered", "linear", "Triangles", "Unaspected"}));
    EXPECT_EQ(l.puntos, (std::vector<std::string>{"T649", "T650"}));
}

TEST_F(Investigacion, FigureModelsInTheInterfaceLanguage) {
    auto& a = settings::ajustes_textos();
    auto& perfil = settings::ajustes_perfil();
    platform::folders().data_folder = ::vt::test::supplied_dir();
    EstadoInvestigacion& e = investigacion();
    std::string error;
    a.codigo_idioma = "GE";
    perfil.incluye_16_nuevas = perfil.incluye_incompletas = false;
    ASSERT_TRUE(carga_modelos_investigacion(e, error)) << error;
    ASSERT_GT(e.n_modelos_cuadrangulares(), 0);
    EXPECT_EQ(e.modelos.cuadrangulares[0].codigo, " 3 3 3 3 6 6");
    EXPECT_EQ(e.modelos.cuadrangulares[0].nombre, "01 Leistungsviereck");
    ASSERT_GT(e.n_modelos_triangulos(), 0);
    // A model code uses two characters per number, so a triangle's three numbers take 6 and a
    // quadrangle's six take 12.
    EXPECT_EQ(e.modelos.triangulos[0].codigo.size(), 6u);
    // The language code is compared exactly: "ge" still loads the models, but their names come out
    // empty.
    a.codigo_idioma = "ge";
    ASSERT_TRUE(carga_modelos_investigacion(e, error));
    EXPECT_EQ(e.modelos.cuadrangulares[0].nombre, "");
}

// Builds a small model database with one row in each of four tables, so the number of models
// loaded equals the number of tables read.
TEST_F(Investigacion, FigureModelTablesByTheTwoOptions) {
    auto& a = settings::ajustes_perfil();
    auto& a_textos = settings::ajustes_textos();
    platform::folders().data_folder = raiz;
    {
        Database db = Database::create(raiz + "idiomaVT.mdb");
        for (const char* t : {"model-c", "model-cn", "model-ci", "model-t"}) {
            platform::TableDef def{t, {}, {}};
            for (const char* c : {"model", "sp", "en", "ge"}) def.fields.push_back(platform::FieldDef{c});
            db.create_table(def);
            db.execute(std::string("INSERT INTO ") + db.quoted_table(t) +
                       " VALUES ('3 3 3 3 6 6 9 9', ' 01 Uno ', '01 One', '01 Eins')");
        }
    }
    EstadoInvestigacion& e = investigacion();
    std::string error;
    a_textos.codigo_idioma = "SP";
    const std::pair<bool, bool> opciones[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    // One quadrangular table is read in any case and each option adds another: 1, 1 + 1, 1 + 1, 1
    // + 1 + 1. The triangle table is unaffected, and a total that kept growing from round to round
    // would show that a load does not replace the earlier models.
    const long esperado[] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i) {
        a.incluye_16_nuevas = opciones[i].first;
        a.incluye_incompletas = opciones[i].second;
        ASSERT_TRUE(carga_modelos_investigacion(e, error)) << error;
        EXPECT_EQ(e.n_modelos_cuadrangulares(), esperado[i]) << i;
        EXPECT_EQ(e.n_modelos_triangulos(), 1);
    }
    // The stored "3 3 3 3 6 6 9 9" gains a leading blank and is cut to the model's length: 12
    // characters for a quadrangle, 6 for a triangle. The name loses its outer blanks.
    EXPECT_EQ(e.modelos.cuadrangulares[0].codigo, " 3 3 3 3 6 6");
    EXPECT_EQ(e.modelos.cuadrangulares[0].nombre, "01 Uno");
    EXPECT_EQ(e.modelos.triangulos[0].codigo, " 3 3 3");
}

// Prepares a finished search of three records, setting the state guarda_resultado works from: the
// database path, the statement, its bound values and the row count. The work table is built after
// the rows go in, because the statement reads TBTEM and not Clients.
class Guardado : public Investigacion {
protected:
    void SetUp() override {
        Investigacion::SetUp();
        tabla("Clients", 0);
        Database db = Database::open(base);
        platform::Recordset r = db.open_table("Clients");
        // The names are chosen for their order and their upper case. Sorted without regard to case
        // they run "*", "ana", "Ben", where byte order would put "Ben" before "ana"; the accented
        // surname checks letters outside ASCII.
        const char* nombres[][2] = {{"ana", "Garc\xED" "a"}, {"*", "Roth"}, {"Ben", "o'Neil"}};
        for (auto& n : nombres) {
            r.add_new();
            r.set("Nombre", n[0]);
            r.set("Apellido", n[1]);
            r.set("Fecha", "05/03/1950");
            r.set("Hora", "14:30:00");
            r.set("UR", "x");
            r.set("Aux3", 33.5);
            r.set("figu", "I 1");
            r.set("Juliano", 2433345.5);
            r.update();
        }
        db.close();
        ASSERT_TRUE(reconstruye_trabajo(base).hecho);
        EstadoInvestigacion& e = investigacion();
        e.base_investigacion = base;
        e.consulta_busqueda = consulta_resultado("(\"Fecha\" = ?)", "Nombre");
        // One value for the one question mark in the statement above; the two must be changed
        // together.
        e.valores_busqueda = {platform::Value("05/03/1950")};
        e.total_resultado = 3;
    }
    // Reads one field of all rows as text, in table order, so numbers compare as strings such as
    // "33.5".
    std::vector<std::string> columna(const std::string& ruta, const std::string& t, const std::string& campo) {
        std::vector<std::string> r;
        Database db = Database::open(ruta);
        for (platform::Recordset rs = db.open_table(t); !rs.eof(); rs.move_next()) r.push_back(rs.text(campo));
        return r;
    }
};

// Either condition alone is enough to refuse: first a count of 0 with a statement present, then an
// empty statement with a count of 3.
TEST_F(Guardado, NothingToSaveIsTold) {
    investigacion().total_resultado = 0;
    guarda_resultado();
    investigacion().consulta_busqueda.clear();
    investigacion().total_resultado = 3;
    guarda_resultado();
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"T904", "T904"}));
}

TEST_F(Guardado, IntoANewFileEveryFieldButTheKey) {
    // Answering No to the first question leads to the file dialog instead of the research
    // database. The chosen "res" gets the ending ".mdb", and each blank in " a b " becomes an
    // underscore, the outer ones included.
    dialogos.answers = {Answer::No};
    dialogos.files = {raiz + "res"};
    dialogos.inputs = {" a b "};
    guarda_resultado();
    const std::string destino = raiz + "res.mdb";
    ASSERT_TRUE(std::filesystem::exists(destino));
    EXPECT_EQ(columna(destino, "_a_b_", "Nro"), (std::vector<std::string>{"1", "2", "3"}));
    // NOMAP and APNOM are built from the two names in upper case, accented letters included (\xED
    // becomes \xCD), while Nombre itself keeps its spelling.
    EXPECT_EQ(columna(destino, "_a_b_", "NOMAP"),
              (std::vector<std::string>{"* ROTH", "ANA GARC\xCD" "A", "BEN O'NEIL"}));
    EXPECT_EQ(columna(destino, "_a_b_", "APNOM"),
              (std::vector<std::string>{"ROTH, *", "GARC\xCD" "A, ANA", "O'NEIL, BEN"}));
    EXPECT_EQ(columna(destino, "_a_b_", "Nombre")[1], "ana");
    EXPECT_EQ(columna(destino, "_a_b_", "Aux3")[0], "33.5");
    EXPECT_EQ(columna(destino, "_a_b_", "figu")[0], "I 1");
    EXPECT_EQ(columna(destino, "_a_b_", "Juliano")[0], "2433345.5");
    EXPECT_EQ(columna(destino, "_a_b_", "Hora")[0], "14:30:00");
    EXPECT_EQ(dialogos.calls[0].text, "T905 " + base);
    // Sound for the stock sqlite3 program, and so is the research database
    // with its work table.
    EXPECT_EQ(vt::testing::stock_sqlite(destino, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(vt::testing::stock_sqlite(base, "PRAGMA integrity_check"), "ok");
}

TEST_F(Guardado, IntoTheResearchDatabaseAppendsToAClientTable) {
    // The name typed in small letters finds the existing Clients, so its 3 rows grow to 6 and no
    // second table is made. No answer is scripted, so the dialogs' default has to agree.
    dialogos.inputs = {"clients"};
    guarda_resultado();
    EXPECT_EQ(columna(base, "Clients", "Nro").size(), 6u);
}

// A table that exists already, in the research database or in a file chosen
// in the save dialog, takes the result only after the user agrees.
TEST_F(Guardado, AnExistingTableTakesTheResultOnlyWhenTheUserAgrees) {
    Database::build(raiz + "otra.mdb");
    data::crea_tabla_clientes(raiz + "otra.mdb", "Kept");
    struct Caso {
        const char* como;
        bool en_investigacion;
        Answer respuesta;
        std::size_t filas;
    };
    std::size_t en_base = 3;
    // The cases share their files and depend on this order: in each file the refusal comes first
    // and must leave the count alone (3, then 0), and the agreement then adds three rows (6, then
    // 3).
    for (const Caso& c : {Caso{"research database, no", true, Answer::No, 3},
                          Caso{"research database, yes", true, Answer::Yes, 6},
                          Caso{"chosen file, no", false, Answer::No, 0},
                          Caso{"chosen file, yes", false, Answer::Yes, 3}}) {
        SCOPED_TRACE(c.como);
        dialogos.calls.clear();
        if (c.en_investigacion) {
            dialogos.answers = {Answer::Yes, c.respuesta};
            dialogos.inputs = {"clients"};
        } else {
            dialogos.answers = {Answer::No, c.respuesta};
            dialogos.files = {raiz + "otra.mdb"};
            dialogos.inputs = {"kept"};
        }
        guarda_resultado();
        ASSERT_EQ(mensajes().size(), 2u);
        // The question shows the name as stored, "Clients" or "Kept", not as the user typed it.
        EXPECT_NE(mensajes()[1].find(c.en_investigacion ? "called Clients" : "called Kept"), std::string::npos)
            << mensajes()[1];
        EXPECT_EQ(dialogos.calls.back().buttons, platform::Buttons::YesNo);
        if (c.en_investigacion) {
            EXPECT_EQ(columna(base, "Clients", "Nro").size(), c.filas);
            en_base = c.filas;
        } else {
            EXPECT_EQ(columna(raiz + "otra.mdb", "Kept", "Nro").size(), c.filas);
        }
    }
    EXPECT_EQ(en_base, 6u);
    // A new table is made without a question.
    dialogos.calls.clear();
    dialogos.answers = {Answer::Yes};
    dialogos.inputs = {"fresh"};
    guarda_resultado();
    EXPECT_EQ(mensajes().size(), 1u);
    EXPECT_EQ(columna(base, "fresh", "Nro").size(), 3u);
}

TEST_F(Guardado, ARefusedNameRemovesTheFileItMade) {
    // An empty name, the work table's own name and the sqlite_ prefix, which SQLite reserves for
    // itself, are refused. By then a new file has been chosen, and it must not stay behind.
    for (const char* nombre : {"", "TBTEM", "sqlite_x"}) {
        dialogos.calls.clear();
        dialogos.answers = {Answer::No};
        dialogos.files = {raiz + "gone.mdb"};
        dialogos.inputs = {nombre};
        guarda_resultado();
        EXPECT_FALSE(std::filesystem::exists(raiz + "gone.mdb")) << nombre;
        EXPECT_EQ(mensajes().size(), 2u) << nombre;  // the question and the refusal
    }
    // ".MDB" in capitals gets ".mdb" after it.
    dialogos.answers = {Answer::No};
    dialogos.files = {raiz + "caps.MDB"};
    dialogos.inputs = {"t"};
    guarda_resultado();
    EXPECT_TRUE(std::filesystem::exists(raiz + "caps.MDB.mdb"));
}

// Each round forks a child that saves the result and kills itself at one progress step; the parent
// then runs the start-up recovery and inspects the folder.
TEST_F(Guardado, AResultSavedAsANewFileAndKilledAtAnyStepIsWholeOrAbsent) {
    const std::string destino = raiz + "res.mdb";
    // The progress steps: before the file is made, the table made, the rows
    // copied, the copy committed (not yet under its name).
    for (int donde : {5, 25, 65, 100}) {
        // An earlier round may have left a complete file, which would hide what this round does.
        std::filesystem::remove(destino);
        const pid_t hijo = fork();
        ASSERT_NE(hijo, -1);
        if (hijo == 0) {
            // SIGKILL cannot be caught, so no destructor or clean-up code runs in the child, just
            // as in a sudden crash.
            progreso_investigacion().barra = [&](int v) {
                if (v == donde) kill(getpid(), SIGKILL);
            };
            dialogos.answers = {Answer::No};
            dialogos.files = {raiz + "res"};
            dialogos.inputs = {"t"};
            guarda_resultado();
            // Reached only if the progress bar never reports the value donde. The child then ends
            // normally and WIFSIGNALED fails in the parent; _exit also keeps the child from
            // running the rest of the test program.
            _exit(3);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFSIGNALED(estado)) << donde;
        settings::recupera_restos();  // the next start
        // Absence is acceptable, but a file under its final name must hold all three rows. Below,
        // no working file whose name begins with "res.mdb." may remain.
        if (std::filesystem::exists(destino)) {
            EXPECT_EQ(columna(destino, "t", "Nro").size(), 3u) << donde;
        }
        for (const auto& e : std::filesystem::directory_iterator(raiz))
            EXPECT_EQ(e.path().filename().string().find("res.mdb."), std::string::npos)
                << donde << " " << e.path().filename().string();
    }
}

TEST_F(Guardado, TheResearchDatabaseReadsAsBeforeAWriterKilledHalfWay) {
    // The killed writer had emptied TBTEM and was filling it with other rows. Reading must bring
    // back the three old names, and a save afterwards must copy those three.
    vt::testing::kill_mid_write(base, [](Database& db) {
        db.execute("DELETE FROM \"TBTEM\"");
        platform::Recordset r = db.open_table("TBTEM");
        for (int i = 0; i < 2000; ++i) {
            r.add_new();
            r.set("Nombre", "N" + std::to_string(i));
            r.update();
        }
    });
    EXPECT_EQ(valores_distintos(base, "Nombre"), (std::vector<std::string>{"*", "ana", "Ben"}));
    dialogos.answers = {Answer::No};
    dialogos.files = {raiz + "res"};
    dialogos.inputs = {"t"};
    guarda_resultado();
    EXPECT_EQ(columna(raiz + "res.mdb", "t", "Nro").size(), 3u);
}

TEST_F(Guardado, AResultThatCannotBeCopiedLeavesNoNewFile) {
    // The statement fails only when it is run, after the destination has been chosen, so both the
    // final file and the ".vt-part" one have to be gone. The second message tells the user that
    // nothing was saved.
    investigacion().consulta_busqueda = "SELECT * FROM no_such_table";
    dialogos.answers = {Answer::No};
    dialogos.files = {raiz + "res"};
    dialogos.inputs = {"t"};
    guarda_resultado();
    EXPECT_FALSE(std::filesystem::exists(raiz + "res.mdb"));
    EXPECT_FALSE(std::filesystem::exists(raiz + "res.mdb.vt-part"));
    ASSERT_EQ(mensajes().size(), 2u);
    EXPECT_NE(mensajes()[1].find("not saved"), std::string::npos) << mensajes()[1];
}

TEST(Reporte, PagesAndRanges) {
    // A page holds 40 records, so 41 need a second page, and an empty result still counts as one
    // page.
    const std::pair<long, int> paginas[] = {{0, 1}, {1, 1}, {39, 1}, {40, 1}, {41, 2}, {80, 2}, {81, 3}};
    for (auto [n, p] : paginas) EXPECT_EQ(paginas_reporte(n), p) << n;
    long primer = 0, fin = 0;
    // The range is zero-based with an exclusive end: page 2 of 41 records is 40 to 41, a single
    // record, and the end is capped at the total instead of 80.
    rango_pagina(2, 41, primer, fin);
    EXPECT_EQ(primer, 40);
    EXPECT_EQ(fin, 41);
    rango_pagina(1, 40, primer, fin);
    EXPECT_EQ(fin, 40);
}

// Redirects printing to a surface that records what is drawn, so tests can check texts, lines and
// coordinates without a printer.
class Impresion : public Investigacion {
protected:
    void SetUp() override {
        Investigacion::SetUp();
        superficie.set_scale(0, 0, 18000, 12000);
        platform::print_state() = platform::PrintState{};
        platform::print_state().printer = [this]() -> platform::Surface& { return superficie; };
    }
    void TearDown() override {
        // The printer callback holds this fixture's pointer, so it must be dropped before the
        // fixture is destroyed.
        platform::print_state() = platform::PrintState{};
        Investigacion::TearDown();
    }
    // Makes n rows that differ only in the name. Its two leading blanks are deliberate: the report
    // is expected to print "1-Name0" without them.
    static std::vector<FilaReporte> filas(int n) {
        std::vector<FilaReporte> r;
        for (int i = 0; i < n; ++i)
            r.push_back({"  Name" + std::to_string(i), "Sur", "F", "05/03/1950", "G", "+01:00", "47.22.00 N",
                         "008.32.00 E", "Zurich", "CH", "attr"});
        return r;
    }
    std::vector<platform::Primitive> de(platform::Primitive::Kind k) const { return superficie.of_kind(k); }
    // 1200 by 800 at 15 units each gives 18000 by 12000, the scale set in SetUp.
    platform::RecordingSurface superficie{1200, 800, 15};
};

TEST_F(Impresion, FullPageLayout) {
    // The criterion is passed without its closing parenthesis, and the report is expected to add
    // it.
    reporte(superficie, filas(40), 0, 1, "(T1014 = F", "");
    // Table width: 17100 units starting at x = 100, so the right edge lies at 17200.
    const double w = 18000 - 900;
    // The table's top, below the method signature at the top right.
    constexpr double arriba = 1500;
    const auto textos = de(platform::Primitive::Kind::Text);
    ASSERT_GE(textos.size(), 2u);
    EXPECT_EQ(textos[0].text, "T1561 - 1");
    EXPECT_EQ(textos[0].x1, 500);
    EXPECT_EQ(textos[0].y1, 500);
    EXPECT_NEAR(textos[0].font.size, 14, 0.5);
    EXPECT_EQ(textos[1].text, "(T1014 = F)");
    const auto lineas = de(platform::Primitive::Kind::Line);
    int horizontales = 0;
    std::vector<double> verticales;
    for (const auto& l : lineas) {
        if (l.y1 == l.y2) {
            ++horizontales;
            EXPECT_EQ(l.x1, 100);
            EXPECT_DOUBLE_EQ(l.x2, 100 + w);
        } else if (l.y1 == arriba && l.y2 == arriba + 210 * 41) {
            // Only lines running the table's full height count as column borders: from 1500 to
            // 1500 + 210 * 41 = 10110, which is one heading row and 40 records.
            verticales.push_back(l.x1);
        }
    }
    // 41 rows need 42 horizontal lines, counting both the top and the bottom edge.
    EXPECT_EQ(horizontales, 42);
    // The type column holds its heading whole.
    const double f[] = {0, .15, .29, .32, .40, .42, .50, .58, .66, .75, .84, 1};
    // Eleven columns have twelve borders, each at a fraction of the width; the second, for
    // example, lies at 100 + 0.15 * 17100 = 2665.
    ASSERT_EQ(verticales.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(verticales[static_cast<std::size_t>(i)], 100 + f[i] * w);
    // Row k at the top + 210 k, texts 40 right and 20 down, every row at 7
    // points; the records numbered from 1.
    int celdas_fila = 0, primera = 0, ultima = 0;
    for (const auto& t : textos) {
        if (t.text == "1-Name0") {
            ++primera;
            EXPECT_EQ(t.x1, 140);
            EXPECT_EQ(t.y1, arriba + 210 + 20);
        }
        if (t.text == "40-Name39") {
            ++ultima;
            EXPECT_EQ(t.y1, arriba + 210 * 40 + 20);
        }
        // Heading texts sit at the top + 20 and are excluded by the strict comparison; the first
        // record's texts start at the top + 230. That leaves 40 rows of 11 cells.
        if (t.y1 > arriba + 20 && t.y1 < arriba + 210 * 41) {
            ++celdas_fila;
            EXPECT_NEAR(t.font.size, 7, 0.3) << t.text;
            EXPECT_EQ(t.font.name, "Lucida Sans Typewriter");
        }
    }
    EXPECT_EQ(primera, 1);
    EXPECT_EQ(ultima, 1);
    EXPECT_EQ(celdas_fila, 40 * 11);
    // The page frame's footer, once.
    int pies = 0;
    // rfind with position 0 tests whether the text begins with the phrase, and the true or false
    // result is added as 1 or 0.
    for (const auto& t : textos) pies += t.text.rfind("Prepared with Vantorell", 0) == 0;
    EXPECT_EQ(pies, 1);
}

TEST_F(Impresion, SecondPageStartsAtRecordFortyOne) {
    // The third argument is the zero-based index of the first record, so the single row passed
    // here is numbered 40 + 1 = 41.
    reporte(superficie, filas(1), 40, 2, "", "");
    const auto textos = de(platform::Primitive::Kind::Text);
    EXPECT_EQ(textos[0].text, "T1561 - 2");
    bool hay = false;
    for (const auto& t : textos) hay = hay || t.text == "41-Name0";
    EXPECT_TRUE(hay);
}

TEST_F(Impresion, RowsFromTheResultStatement) {
    tabla("Clients", 45);
    ASSERT_TRUE(reconstruye_trabajo(base).hecho);
    const std::string consulta = consulta_resultado("(\"Apellido\" = ?)", "Nombre");
    // Asks for records 40 up to but not including 45, the second page of 45. Names sort from N100,
    // so index 40 is N140, and "surname" has to match the stored "Surname".
    std::vector<FilaReporte> f = filas_reporte(base, consulta, {platform::Value("surname")}, 40, 45);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].nombre, "N140");
}

} // namespace
} // namespace vt::research

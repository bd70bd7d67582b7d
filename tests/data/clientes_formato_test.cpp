/*
 * Checks the conversion of a client database from the 40-field layout to the current 43-field one,
 * and the recovery of a database whose swap was cut short. base_antigua builds the old file;
 * verifica_formato or Cambio_formato then rebuilds it and leaves the original bytes beside it as a
 * ".bak" copy. The tests compare rows, table names, messages and the files left in the folder.
 * Folder settings, the step hook and the progress callback are shared state, so a test sets them
 * before the call that reads them.
 */
#include "clientes_entorno.hpp"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "data/clientes_formato.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/arranque.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;
using platform::FieldDef;
using platform::FieldType;

class Formato : public Entorno {
protected:
    // A database of the earlier layout: a 40-field client table (the current
    // fields without Evento, figu and Juliano), a system table and a table of
    // other data. Its table has no key index, so it may repeat a key.
    std::string base_antigua(bool con_clave_repetida = false) {
        std::string ruta = raiz + "old.mdb";
        Database db = Database::create(ruta);
        platform::TableDef def;
        def.name = "CLIENTES VIEJOS";
        for (const FieldDef& f : registro_cliente().fields) {
            // Leaving these three out turns the 43 current fields into the 40 of the old layout.
            if (f.name == "Evento" || f.name == "figu" || f.name == "Juliano") continue;
            FieldDef g = f;
            // One sample row has an empty Fecha, and the keys are set by hand and may repeat, so
            // empty texts are allowed and automatic numbering is switched off.
            g.allow_empty = true;
            g.auto_increment = false;
            def.fields.push_back(g);
        }
        db.create_table(def);
        // The rebuild is expected to drop this system table and to carry Notes over with its row.
        db.create_table(platform::TableDef{"MSysConf", {FieldDef{"x"}}, {}});
        db.create_table(platform::TableDef{"Notes", {FieldDef{"texto"}}, {}});
        db.execute("INSERT INTO \"Notes\" VALUES ('keep me')");
        platform::Recordset r = db.open_table("CLIENTES VIEJOS");
        auto agrega = [&](long nro, const char* nombre, const char* apellido, const char* fecha) {
            r.add_new();
            r.set("Nro", nro);
            r.set("Nombre", nombre);
            r.set("Apellido", apellido);
            r.set("Tipo", "F");
            r.set("Fecha", fecha);
            r.set("Cale", "G");
            r.set("Hora", "14:30:00");
            r.set("Gmt", "+03:00");
            r.set("Latitud", "34.36.00 S");
            r.set("Longitud", "058.27.00 W");
            r.set("Ciudad", "BUENOS AIRES");
            r.update();
        };
        // The samples mix capitals, small letters and "*" for a missing name, and their keys are
        // out of order, so recasing, joined names and key lookup all show in the result.
        agrega(7, "ANA MARIA", "GARCIA", "15/03/1975");
        agrega(con_clave_repetida ? 7 : 3, "*", "SMITH", "01/01/1950");
        agrega(5, "eva", "*", "");
        return ruta;
    }
};

TEST_F(Formato, AStopAtAnyStepOfTheSwapLeavesEveryClientInPlace) {
    // restaura_base_clientes takes no path, so it has to find the test's database through this
    // folder.
    platform::folders().databases_folder = raiz;
    for (const char* paso : {"backup", "swap", "done"}) {
        std::filesystem::remove(base);
        // The old-layout file takes the place of the one SetUp made. The rename also frees the
        // name old.mdb for the next round.
        std::filesystem::rename(base_antigua(), base);
        // The conversion runs in a child process, so it can be cut off in the middle while the
        // parent stays alive to inspect the files.
        const pid_t hijo = fork();
        ASSERT_NE(hijo, -1);
        if (hijo == 0) {
            const std::string donde = paso;
            platform::file_step_hook() = [&](const char* p) {
                if (donde == p) _exit(0);  // as a kill: no clean-up runs
            };
            Cambio_formato(base);
            // Reached if the hook was not called with this step. Status 3 then fails the check
            // below, so status 0 proves that the child stopped at the named step.
            _exit(3);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << paso;
        // The next start finds the database whole: nothing to restore, no question.
        dialogos.calls.clear();
        EXPECT_TRUE(settings::restaura_base_clientes()) << paso;
        EXPECT_TRUE(dialogos.calls.empty()) << paso;
        ASSERT_TRUE(std::filesystem::exists(base)) << paso;
        EXPECT_EQ(filas("CLIENTES VIEJOS"), 3) << paso;  // old or new layout, every client
        // Clears the copies left beside the database before the next round. The dot after "mdb" in
        // the prefix spares clients.mdb itself.
        for (const auto& e : std::filesystem::directory_iterator(raiz))
            if (e.path().filename().string().rfind("clients.mdb.", 0) == 0) std::filesystem::remove(e.path());
    }
}

TEST_F(Formato, AMissingDatabaseBesideItsBackupIsOfferedBackNeverEmptied) {
    // What the earlier two-rename swap left when stopped between its renames.
    platform::folders().databases_folder = raiz;
    std::filesystem::rename(base_antigua(), base + ".bak");
    // A half-written new file lies beside the good backup; the restored database must come from
    // the ".bak" and not from this one.
    text::write_file(base + ".nuevo", "half");
    std::filesystem::remove(base);

    dialogos.answers = {platform::Answer::No};
    EXPECT_FALSE(settings::restaura_base_clientes());
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_NE(dialogos.calls[0].text.find(base + ".bak"), std::string::npos) << dialogos.calls[0].text;
    // Declined: no empty database is seeded or installed in its place.
    settings::crea_semillas(false);
    settings::instala_semillas(false);
    EXPECT_FALSE(std::filesystem::exists(base));

    dialogos.answers = {platform::Answer::Yes};
    EXPECT_TRUE(settings::restaura_base_clientes());
    EXPECT_EQ(filas("CLIENTES VIEJOS"), 3);
    EXPECT_TRUE(std::filesystem::exists(base + ".bak")) << "the left copy stays";
}

TEST_F(Formato, ACurrentDatabaseIsLeftAloneSilently) {
    // False means that nothing was converted, which is also the answer for a file that has just
    // been converted.
    EXPECT_FALSE(verifica_formato(base));
    EXPECT_TRUE(mensajes().empty());
}

TEST_F(Formato, AnOldDatabaseIsToldAndRebuiltWithEveryFieldAndKey) {
    std::string ruta = base_antigua();
    // The bytes are kept from before the conversion, so the backup can be compared with the
    // untouched file.
    std::string original = text::read_file(ruta);
    ASSERT_TRUE(verifica_formato(ruta));
    EXPECT_EQ(mensajes(), std::vector<std::string>{"Database corresponds to a previous Version of Vantorell\r"
                                                   "It will be Updated Automatically 40"});
    EXPECT_EQ(text::read_file(copia_de_seguridad()), original);
    EXPECT_EQ(copia_de_seguridad(), ruta + ".bak");

    Database db = Database::open(ruta);
    // MSysConf is gone, and the table name is recased along with the names of the clients.
    EXPECT_EQ(db.table_names(), (std::vector<std::string>{"Clientes Viejos", "Notes"}));
    EXPECT_EQ(db.table_def("Clientes Viejos").fields.size(), 43u);
    EXPECT_EQ(db.open_table("Notes").text("texto"), "keep me");
    platform::Recordset r = db.open_table("Clientes Viejos");
    // The index has to be chosen before seek, which looks the key up in it.
    r.set_index("Ind_nro");
    ASSERT_TRUE(r.seek({platform::Value(7)}));
    EXPECT_EQ(r.text("Nombre"), "Ana Maria");
    EXPECT_EQ(r.text("Apellido"), "Garcia");
    EXPECT_EQ(r.text("Tipo"), "F");
    EXPECT_EQ(r.text("NOMAP"), "Ana Maria Garcia");
    EXPECT_EQ(r.text("Hora"), "14:30:00");
    // This is the Julian day of 15/03/1975 at midnight: the rebuild leaves out the 14:30 of the
    // record, whereas saving from the editor adds it.
    EXPECT_DOUBLE_EQ(r.number("Juliano"), 2442486.5);
    EXPECT_EQ(r.text("UR").size(), 11u);
    ASSERT_TRUE(r.seek({platform::Value(3)}));
    // The "*" is dropped but the joining space stays, so NOMAP starts with a space and APNOM ends
    // with one, without a comma.
    EXPECT_EQ(r.text("NOMAP"), " Smith");
    EXPECT_EQ(r.text("APNOM"), "Smith ");
    ASSERT_TRUE(r.seek({platform::Value(5)}));  // a record without a date is kept
    EXPECT_EQ(r.text("Fecha"), "");
    EXPECT_EQ(r.text("NOMAP"), "Eva ");
    db.close();
    // A second check finds the current layout, so the conversion does not run twice.
    EXPECT_FALSE(verifica_formato(ruta));
}

TEST_F(Formato, ANameWindows1252CannotHoldIsCarriedOverByteForByte) {
    const std::string nombre = "Dvo\xC5\x99\xC3\xA1k \xE5\xBC\xA0\xE4\xB8\x89 \xF0\x9F\x98\x80";
    std::string ruta = base_antigua();
    // The name is bound as UTF-8 and bypasses Windows-1252. The surname in the same row is still
    // recased from GARCIA to Garcia.
    Database::open(ruta).execute("UPDATE \"CLIENTES VIEJOS\" SET \"Nombre\" = ? WHERE \"Nro\" = 7",
                                 {platform::Value::from_utf8(nombre)});
    ASSERT_TRUE(verifica_formato(ruta));
    Database db = Database::open(ruta);
    platform::Recordset r = db.open_table("Clientes Viejos");
    r.set_index("Ind_nro");
    ASSERT_TRUE(r.seek({platform::Value(7)}));
    EXPECT_EQ(r.value("Nombre").as_utf8(), nombre);
    EXPECT_EQ(r.value("NOMAP").as_utf8(), nombre + " Garcia");
    EXPECT_EQ(r.value("APNOM").as_utf8(), "Garcia, " + nombre);
    ASSERT_TRUE(r.seek({platform::Value(3)}));  // the others as before
    EXPECT_EQ(r.text("APNOM"), "Smith ");
}

TEST_F(Formato, AFailedRebuildKeepsTheOriginalAndTellsWhy) {
    // Two rows share key 7, which the old table allows and the rebuilt one refuses.
    std::string ruta = base_antigua(true);
    std::string original = text::read_file(ruta);
    EXPECT_FALSE(verifica_formato(ruta));
    // The first message announces the update and the second reports the failure, naming the table.
    ASSERT_EQ(mensajes().size(), 2u);
    EXPECT_NE(mensajes()[1].find("left as it was"), std::string::npos);
    EXPECT_NE(mensajes()[1].find("CLIENTES VIEJOS"), std::string::npos);
    EXPECT_EQ(text::read_file(ruta), original);
    std::vector<std::string> archivos;
    for (const auto& e : std::filesystem::directory_iterator(raiz)) archivos.push_back(e.path().filename());
    // directory_iterator gives no fixed order. The exact list proves that neither a backup nor a
    // half-built file stays behind.
    std::sort(archivos.begin(), archivos.end());
    EXPECT_EQ(archivos, (std::vector<std::string>{"clients.mdb", "old.mdb", "temp"}));
}

TEST_F(Formato, TheProgressBarRunsFromTwoToOneBelowItsMaximum) {
    std::string ruta = base_antigua();
    std::vector<int> valores;
    int maximo = 0;
    progreso_formato().barra = [&](int, int m, int v) {
        maximo = m;
        valores.push_back(v);
    };
    Cambio_formato(ruta);
    // The callback holds references to local variables of this test, so it must be removed from
    // the shared state before they go away.
    progreso_formato() = ProgresoFormato{};
    ASSERT_FALSE(valores.empty());
    EXPECT_EQ(valores.front(), 2);
    // Whole-number division of the file size: 30000 bytes would give a maximum of 10, and the last
    // value may then be 9 at most. For a tiny file the starting value 2 is the bound instead.
    EXPECT_EQ(maximo, static_cast<int>(std::filesystem::file_size(ruta + ".bak") / 3000));
    EXPECT_LE(valores.back(), std::max(2, maximo - 1));
}

} // namespace
} // namespace vt::data::prueba

// The File commands that move DATA ENTRY to another database or table ask
// about a change typed in the client editor as leaving the editor any other
// way does; after New Table DATA ENTRY shows the table made, and Add stores
// into it.
#include "program/ui/programa_prueba.hpp"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "data/base_ilegible.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_lista.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

namespace fs = std::filesystem;

using ArchivoEditor = ConOtrasBases;

// Looks through the dialog calls recorded so far for one offering Save, Discard and Cancel
// together. It doesn't tell which command raised the question, so the caller must clear the calls
// just before the step it wants to judge.
bool pregunto_por_el_cambio() {
    for (const platform::ScriptedDialogs::Call& c : dialogos().calls)
        if (c.buttons == platform::Buttons::SaveDiscardCancel) return true;
    return false;
}

// The comments stored for the client with that key in the Clients table.
std::string comentarios_de(const std::string& base, const std::string& nro) {
    // Reads the file through a read-only connection of its own, so the result is what is stored,
    // not what the editor shows. The number goes into the SQL unquoted, so an empty one would
    // leave the statement incomplete; the caller asserts it is not empty first.
    platform::Database db = platform::Database::open(base, platform::Database::Access::ReadOnly);
    platform::Recordset r = db.query("SELECT \"Comentarios\" FROM \"Clients\" WHERE \"Nro\" = " + nro);
    // A missing row and a null comment both come back as an empty string, so a test can't tell
    // them apart here. The end check comes first so that no field is asked of an empty result.
    return r.eof() || r.is_null("Comentarios") ? std::string() : r.text("Comentarios");
}

TEST_F(ArchivoEditor, OpenAndNewDatabaseAskAboutTheEditorsTypedChange) {
    struct Caso {
        const char* orden;
        bool abre;  // Open Database; else New Database
        platform::Answer respuesta;
    };
    const Caso casos[] = {
        {"Open Database, Cancel", true, platform::Answer::Cancel},
        {"Open Database, Discard", true, platform::Answer::No},
        {"Open Database, Save", true, platform::Answer::Yes},
        {"New Database, Cancel", false, platform::Answer::Cancel},
        {"New Database, Save", false, platform::Answer::Yes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        // The framework has already run SetUp once before the body, so each round tears down first
        // and then starts afresh. The last round is left standing for the framework's own
        // TearDown.
        TearDown();
        SetUp();
        const std::string otra = nueva(c.abre ? "otra.mdb" : "Nueva.mdb");
        // Only Open Database needs the file beforehand. The copy is taken before anything is
        // typed, so it holds the same clients with the old comments.
        if (c.abre) fs::copy_file(original, otra, fs::copy_options::overwrite_existing);
        const std::string nro = data::clientes().nro_elegido;
        ASSERT_FALSE(nro.empty());
        const std::string antes = comentarios_de(original, nro);

        ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        data::ui::Data& editor = data::ui::data_editor();
        editor.comentarios->setFocus();
        QTest::keyClicks(editor.comentarios, " typed");
        ASSERT_TRUE(editor.cambios_sin_guardar());
        // The whole text is kept, not just " typed", because the expected value must include any
        // comment already there and wherever the cursor stood.
        const QString tecleado = editor.comentarios->toPlainText();

        dialogos().calls.clear();
        // Open Database takes its path from the file dialog, New Database a bare name from an
        // input box: "Nueva" is expected to end up as Nueva.mdb.
        if (c.abre) dialogos().files = {otra};
        else dialogos().inputs = {"Nueva"};
        dialogos().answers = {c.respuesta};
        ASSERT_TRUE(elige({"File", c.abre ? "Open Database" : "New Database"}));
        procesa();
        EXPECT_TRUE(pregunto_por_el_cambio());

        const std::string& base = settings::ajustes_perfil().base_actual;
        if (c.respuesta == platform::Answer::Cancel) {
            EXPECT_EQ(base, original) << "the database stays";
            EXPECT_TRUE(editor.shown());
            EXPECT_TRUE(editor.cambios_sin_guardar());
            EXPECT_EQ(editor.comentarios->toPlainText(), tecleado);
            // For Open Database the file exists anyway, being the copy made above, so this checks
            // only that a cancelled New Database created nothing.
            EXPECT_FALSE(fs::exists(otra) && !c.abre);
        } else {
            EXPECT_EQ(base, otra);
            // The comments are read from the database being left, not the one now open: Save must
            // have written there before the switch, and Discard must leave the earlier text.
            EXPECT_EQ(comentarios_de(original, nro),
                      c.respuesta == platform::Answer::Yes ? tecleado.toStdString() : antes);
        }
        dialogos().answers.clear();
    }
}

TEST_F(ArchivoEditor, NewTableIsShownAndAddStoresIntoIt) {
    const std::string ohne = nueva("ohne.mdb");
    // A database built without a table gives the starting point the test needs, confirmed by the
    // empty table list below.
    platform::Database::build(ohne);
    dialogos().files = {ohne};
    ASSERT_TRUE(elige({"File", "Open Database"}));
    procesa();
    data::ui::FrmDatos& f = data::ui::frm_datos();
    ASSERT_EQ(f.listtablas->count(), 0);

    dialogos().calls.clear();
    dialogos().inputs = {"Kunden"};
    ASSERT_TRUE(elige({"File", "New Table"}));
    procesa();
    EXPECT_EQ(f.listtablas->currentText().toUpper(), QStringLiteral("KUNDEN"));
    EXPECT_EQ(f.DBList1->count(), 0);

    ASSERT_TRUE(pulsa(&f, "Data Editor"));
    data::ui::Data& editor = data::ui::data_editor();
    ASSERT_TRUE(pulsa(&editor, "Clear"));
    const data::EntradaCliente e = nacido_en_zurich("Neumann", "Eva");
    editor.pon_texto(0, e.apellido);
    editor.pon_texto(1, e.nombre);
    editor.pon_texto(2, e.fecha);
    editor.mehora->setText(QString::fromStdString(e.hora));
    editor.pon_texto(5, e.gmt);
    editor.pon_texto(6, e.latitud);
    editor.pon_texto(7, e.longitud);
    editor.pon_texto(3, e.ciudad);
    dialogos().calls.clear();
    editor.Command4->click();  // Add
    procesa();
    // Other messages are allowed; only one quoting an empty table name or reporting a failed save
    // fails the test.
    for (const std::string& m : mensajes_dichos()) {
        EXPECT_EQ(m.find("table \"\""), std::string::npos) << m;
        EXPECT_EQ(m.find("could not be saved"), std::string::npos) << m;
    }
    // Reads the stored clients back from the file, so that the row in the list is compared with
    // the record itself.
    const std::vector<data::ClienteListado> guardados =
        data::lista_clientes(ohne, "Kunden", settings::ajustes_perfil().campo_orden);
    ASSERT_EQ(guardados.size(), 1u);
    ASSERT_EQ(f.DBList1->count(), 1);
    EXPECT_EQ(f.DBList1->item(0)->text().toStdString(), guardados[0].clave8);
    EXPECT_TRUE(f.DBList1->item(0)->text().contains(QStringLiteral("Neumann")));
    foto("datos-tabla-nueva");
}

// An import into a new table of a new database: DATA ENTRY shows that table
// with the clients imported, and Add goes on storing into it.
TEST_F(ArchivoEditor, AnImportIntoANewTableIsShownWithItsClients) {
    for (const ImportacionDeUnCliente& c : importaciones_de_un_cliente(platform::folders().temp_folder, "alle")) {
        SCOPED_TRACE(c.formato);
        TearDown();
        SetUp();
        const std::string neu = nueva("Neu.mdb");
        dialogos().inputs = {"Neu"};
        ASSERT_TRUE(elige({"File", "New Database"}));
        procesa();
        ASSERT_EQ(settings::ajustes_perfil().base_actual, neu);
        data::ui::FrmDatos& f = data::ui::frm_datos();
        ASSERT_EQ(f.listtablas->count(), 0);

        text::write_file(c.archivo, c.bytes);
        dialogos().calls.clear();
        // The replies cover the new table's name, the file to import and an Ok.
        dialogos().inputs = {"Alle"};
        dialogos().files = {c.archivo};
        dialogos().answers = {platform::Answer::Ok};
        ASSERT_TRUE(elige(c.menu));
        procesa();
        ASSERT_FALSE(mensajes_dichos().empty());
        EXPECT_NE(mensajes_dichos().back().find("1 record was imported"), std::string::npos) << mensajes_dichos().back();
        EXPECT_EQ(f.listtablas->currentText().toUpper(), QStringLiteral("ALLE"));
        // Compared without changing case: "Alle" was typed, yet the setting must hold "ALLE". The
        // checks on the list and the chosen table convert to upper case first, so they accept
        // either spelling.
        EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, "ALLE");
        ASSERT_EQ(f.DBList1->count(), 1);
        EXPECT_TRUE(f.DBList1->item(0)->text().contains(QStringLiteral("Roth"), Qt::CaseInsensitive));
        EXPECT_EQ(text::to_upper(data::clientes().tabla_elegida), "ALLE");  // where Add stores
    }
}

} // namespace
} // namespace vt::program::prueba

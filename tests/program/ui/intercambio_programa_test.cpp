// File > Import AAF as a user meets it with a file another program wrote:
// the table name, the file, the question, a field asked for again with the
// record it belongs to, the closing message, what the client database then
// holds, and the radix the calculation computes for an imported client.
#include "program/ui/programa_prueba.hpp"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

#include "data/bases_clientes.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

// Ends in a space because the closing message carries straight on with what was refused, here
// "this record:".
const std::string rechazo_aaf = "Vantorell could not Import properly the data selected, Verify the standard AAF of ";

// Tests that import into one table, `tabla`, from one file, `archivo()`. The table lands in the
// profile's current database, so it has to be dropped again before the same name can be imported
// afresh.
class IntercambioPrograma : public ProgramaTest {
protected:
    // Also called by hand between two screens inside a test, so it must work halfway through a
    // test as well as at its end, whether or not an import has made the table.
    void TearDown() override {
        // Back to the clients every other test starts from.
        data::ui::FrmDatos& f = data::ui::frm_datos();
        const int i = f.listtablas->findText("Clients", Qt::MatchFixedString);
        if (i >= 0) {
            f.listtablas->setCurrentIndex(i);
            // Qt emits `activated` for a user's choice and not for setCurrentIndex, so the signal
            // is raised here for the window to react as it does to a click.
            emit f.listtablas->activated(i);
        }
        settings::ajustes_perfil().tabla_clientes = "Clients";
        {
            // The selection has already moved to "Clients", so the table dropped is no longer the
            // one in use. find_table returns nothing when a test stopped before importing, and
            // then there is nothing to drop. The block ends the connection before the list is
            // filled again.
            platform::Database db = platform::Database::open(settings::ajustes_perfil().base_actual);
            if (std::optional<std::string> t = db.find_table(tabla)) db.drop_table(*t);
        }
        data::lista_tablas();
        f.Form_Activate();
        procesa();
        // A failed ASSERT leaves the test body at once, past its own set_dialogs call, and the
        // dialogs last set would then be a local object already destroyed. Setting the scripted
        // ones here covers that path.
        platform::set_dialogs(&dialogos());
    }

    // Chooses the table in DATA ENTRY's table list, as a user picks it.
    static bool elige_tabla(const std::string& nombre) {
        // Returns false when the list has no such table, so a caller can assert on it.
        // MatchFixedString compares the whole name without regard to case.
        data::ui::FrmDatos& f = data::ui::frm_datos();
        const int i = f.listtablas->findText(QString::fromStdString(nombre), Qt::MatchFixedString);
        if (i < 0) return false;
        f.listtablas->setCurrentIndex(i);
        emit f.listtablas->activated(i);
        procesa();
        return true;
    }

    std::string archivo() const { return programa().raiz + "from another program.aaf"; }

    // LF line ends, no empty line between the records, daylight saving in
    // the last field, a latitude out of range and a two-digit year.
    void escribe_archivo() const {
        text::write_file(archivo(), "#A93:Doe,Jane,f,17.04.2024g,08:00:00,New York,USA\n"
                                    "#B93:2460418.000000,91N42:51,074W00:21,05hw00,1\n"
                                    "#A93:Old,Year,m,14.03.79g,12:00:00,Basel,CH\n"
                                    "#B93:*,47N33:00,007E35:00,01he00,0\n"
                                    "#A93:Mersey,Tom,m,20.06.1942g,12:00:00,Liverpool,UK\n"
                                    "#B93:*,53N25:00,002W59:00,00hw00,2\n");
    }

    // The name as stored: the tests type "from another program" and the import turns its spaces
    // into underscores. TearDown drops the table under this name, so it must match what the tests
    // type.
    const std::string tabla = "from_another_program";
};

TEST_F(IntercambioPrograma, ImportAafTakesAnotherProgramsFileAndSaysWhatItDid) {
    escribe_archivo();
    // Answers are used in the order the program asks: first the table name, then the latitude that
    // replaces the one out of range.
    dialogos().inputs = {"from another program", "40.42.51 N"};
    dialogos().files = {archivo()};
    ASSERT_TRUE(elige({"File", "Import AAF"}));

    std::vector<platform::ScriptedDialogs::Call> llamadas = dialogos().calls;
    // An ASSERT, since the lines below index up to 4: table name, file, question, latitude,
    // closing message.
    ASSERT_EQ(llamadas.size(), 5u);
    EXPECT_EQ(llamadas[0].text, "Define a Name for the Table to Import");
    EXPECT_TRUE(llamadas[1].is_file);
    EXPECT_EQ(llamadas[2].text, "You Have Decided to Import " + archivo());
    // The latitude asked for again: which record, and what the file held.
    EXPECT_TRUE(llamadas[3].is_input);
    EXPECT_EQ(llamadas[3].title, "Verify Latitude Data");
    // \xB0 is the degree sign as a single byte, the program's own text encoding. The full stop
    // after it also ends the hex escape, which would swallow a following hex digit.
    EXPECT_EQ(llamadas[3].text, "Importing Jane Doe 17.04.2024g (line 1):\rthe file holds the latitude \"91N42:51\".\r"
                                "A latitude cannot be above 90\xB0.\r<dd.mm.ss <N/S>>");
    EXPECT_EQ(llamadas[3].proposed, "91.42.51 N");
    // The refused record comes first, then the changed ones. Zones count west as positive, so
    // 05hw00 less one hour is +04:00 and 00hw00 less two is -02:00. The latitude typed in is not
    // listed as a change.
    EXPECT_EQ(llamadas[4].text,
              "2 records were imported from " + archivo() + " into the table " + tabla + ".\r\n" + rechazo_aaf +
                  "this record:\r\nYear Old 14.03.79g (line 3): its year has two digits, which does not say the "
                  "century: write it with four.\r\n2 records imported with a change:\r\n"
                  "Jane Doe 17.04.2024g (line 1): 1 hour of daylight saving taken off the zone \"05hw00\": stored as "
                  "+04:00.\r\n"
                  "Tom Mersey 20.06.1942g (line 5): 2 hours of daylight saving taken off the zone \"00hw00\": stored "
                  "as -02:00.");

    // What the client database holds.
    {
        platform::Database db = platform::Database::open(settings::ajustes_perfil().base_actual,
                                                         platform::Database::Access::ReadOnly);
        platform::Recordset rs = db.open_table(tabla);
        // Rows in file order without the refused record. Names become "SURNAME, GIVEN" in
        // capitals, and dates, zones and coordinates take the database's own form.
        const std::vector<std::vector<std::string>> esperado = {
            {"DOE, JANE", "17/04/2024", "G", "08:00:00", "+04:00", "40.42.51 N", "074.00.21 W"},
            {"MERSEY, TOM", "20/06/1942", "G", "12:00:00", "-02:00", "53.25.00 N", "002.59.00 W"}};
        for (const auto& e : esperado) {
            ASSERT_FALSE(rs.eof());
            std::vector<std::string> fila;
            for (const char* c : {"APNOM", "Fecha", "Cale", "Hora", "Gmt", "Latitud", "Longitud"})
                fila.push_back(rs.text(c));
            EXPECT_EQ(fila, e);
            rs.move_next();
        }
        // Fails if the refused record was stored after all.
        EXPECT_TRUE(rs.eof());
    }

    // The radix of an imported client is computed for the moment the file
    // states: 17 April 2024, 12:00 UT; 20 June 1942, 10:00 UT.
    ASSERT_TRUE(elige_tabla(tabla));
    // Twelve characters: year, month padded with a space, day, hour, minute. Local time plus the
    // stored zone gives UT: 08:00 + 4 is 1200, and 12:00 - 2 is 1000.
    for (const auto& [cliente, momento] : {std::pair{"DOE, JANE", "2024 4171200"}, {"MERSEY, TOM", "1942 6201000"}}) {
        ASSERT_TRUE(abre_calculo(cliente));
        EXPECT_EQ(registro("datos.tmp").momento.substr(0, 12), momento) << cliente;
        cierra_ventanas();
    }
}

// The closing message as the real message box shows it stays on the
// screen, whatever the file refused.
TEST_F(IntercambioPrograma, TheClosingMessageFitsTheScreen) {
    std::string texto;
    // Forty records with two-digit years, all to be refused. i % 10 keeps the year at two digits,
    // 70 to 79.
    for (int i = 0; i < 40; ++i)
        texto += "#A93:Surname" + std::to_string(i) + ",Given,m,14.03.7" + std::to_string(i % 10) +
                 "g,12:00:00,Basel,CH\n#B93:*,47N33:00,007E35:00,01he00,1\n";
    // The one record accepted: its year has four digits, and its "*" for the time leads to the
    // note on a missing birth time.
    texto += "#A93:Kept,One,m,14.03.1979g,*,Basel,CH\n#B93:*,47N33:00,007E35:00,01he00,1\n";
    text::write_file(archivo(), texto);
    for (const Pantalla p : {Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        SCOPED_TRACE(p.ancho);
        pon_pantalla(p);
        platform::ui::QtDialogs reales(&principal());
        platform::set_dialogs(&reales);
        // The table name, the file and the question come from the script;
        // the message boxes are the real ones.
        struct Guion : platform::Dialogs {
            platform::Dialogs& reales;
            std::string tabla, archivo;
            explicit Guion(platform::Dialogs& r, std::string t, std::string a)
                : reales(r), tabla(std::move(t)), archivo(std::move(a)) {}
            platform::Answer message(const std::string& text, platform::Buttons b, platform::Icon i,
                                     const std::string& title) override {
                // The question before the import, and whether to go on after
                // the fifth refusal.
                if (b == platform::Buttons::OkCancel) return platform::Answer::Ok;
                if (b == platform::Buttons::YesNo) return platform::Answer::Yes;
                // Blocks in the message box's own event loop until the timer below accepts it.
                return reales.message(text, b, i, title);
            }
            std::string input(const std::string&, const std::string&, const std::string&) override { return tabla; }
            std::string open_file(const std::string&, const std::string&, const std::string&) override { return archivo; }
        } guion(reales, "from another program", archivo());
        platform::set_dialogs(&guion);
        QRect caja, pantalla;
        QString mostrado;
        QTimer t;
        t.setInterval(10);
        // Started before the import because elige does not return while the box is open; the ticks
        // arrive inside the box's event loop. Ticks that find no visible message box do nothing.
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible()) return;
            // Measured with the window frame, and before accept closes the box.
            caja = m->frameGeometry();
            pantalla = m->screen()->availableGeometry();
            mostrado = m->text();
            if (const char* d = std::getenv("VT_CAPTURAS"))
                m->grab().save(QString(d) + "/import-closing-" + QString::number(p.ancho) + ".png", "PNG");
            m->accept();
        });
        t.start();
        ASSERT_TRUE(elige({"File", "Import AAF"}));
        t.stop();
        platform::set_dialogs(&dialogos());
        // Proves the real box was seen. Without it, an empty `caja` of height 0 would pass the
        // size checks below.
        ASSERT_FALSE(mostrado.isEmpty());
        EXPECT_TRUE(mostrado.startsWith("1 record was imported from ")) << mostrado.toStdString();
        EXPECT_TRUE(mostrado.contains("Also at lines 21, 23, 25, ")) << mostrado.toStdString();
        EXPECT_TRUE(mostrado.contains("1 record imported without a birth time")) << mostrado.toStdString();
        EXPECT_LE(caja.height(), pantalla.height()) << caja.height();
        EXPECT_LE(caja.width(), pantalla.width()) << caja.width();
        // Drops the imported table and prepares the program anew, so the next screen imports under
        // the same name from the same start.
        TearDown();
        SetUp();
    }
}

// A latitude asked for again during the import, in the real input box:
// the record, the line and what the file held are shown whole, under a
// title the box is wide enough for.
TEST_F(IntercambioPrograma, APromptDuringTheImportShowsItsRecordWhole) {
    escribe_archivo();
    for (const Pantalla p : {Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        SCOPED_TRACE(p.ancho);
        pon_pantalla(p);
        platform::ui::QtDialogs reales(&principal());
        // Answers the table name itself and passes later inputs to the real box, so `nombre_dado`
        // must start false for each screen. Messages, the closing one included, get Ok without
        // being shown.
        struct Guion : platform::Dialogs {
            platform::Dialogs& reales;
            std::string archivo;
            bool nombre_dado = false;
            Guion(platform::Dialogs& r, std::string a) : reales(r), archivo(std::move(a)) {}
            platform::Answer message(const std::string&, platform::Buttons, platform::Icon,
                                     const std::string&) override {
                return platform::Answer::Ok;
            }
            std::string input(const std::string& prompt, const std::string& title, const std::string& proposed) override {
                if (!nombre_dado) {
                    nombre_dado = true;
                    return "from another program";
                }
                return reales.input(prompt, title, proposed);
            }
            std::string open_file(const std::string&, const std::string&, const std::string&) override { return archivo; }
        } guion(reales, archivo());
        platform::set_dialogs(&guion);
        QString titulo_caja, texto, propuesto;
        // False until the timer has measured a box, so a prompt that never appears fails the
        // checks.
        bool entero = false, en_pantalla = false, titulo_cabe = false;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            titulo_caja = d->windowTitle();
            texto = d->labelText();
            propuesto = d->textValue();
            const QLabel* l = d->findChild<QLabel*>();
            // A label at least as large as its size hint has room for its whole text; a missing
            // label counts as a failure.
            entero = l && l->width() >= l->sizeHint().width() && l->height() >= l->sizeHint().height();
            const QSize pantalla = d->screen()->availableGeometry().size();
            en_pantalla = d->frameGeometry().width() <= pantalla.width() && d->frameGeometry().height() <= pantalla.height();
            // Measured in the font Qt keeps for MDI title bars, and strictly less than the box's
            // width.
            titulo_cabe = d->width() > QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(titulo_caja);
            if (const char* dir = std::getenv("VT_CAPTURAS"))
                d->grab().save(QString(dir) + "/import-prompt-" + QString::number(p.ancho) + ".png", "PNG");
            // Replaces the proposed 91.42.51 N with a latitude in range, so that the import can go
            // on to its end.
            d->setTextValue("40.42.51 N");
            d->accept();
        });
        t.start();
        ASSERT_TRUE(elige({"File", "Import AAF"}));
        t.stop();
        platform::set_dialogs(&dialogos());
        EXPECT_EQ(titulo_caja, "Verify Latitude Data");
        // The same text as in the scripted test, but the real box shows line feeds where the
        // program passes carriage returns, and the degree sign arrives as a proper Unicode
        // character.
        EXPECT_EQ(texto, "Importing Jane Doe 17.04.2024g (line 1):\nthe file holds the latitude \"91N42:51\".\n"
                         "A latitude cannot be above 90°.\n<dd.mm.ss <N/S>>");
        EXPECT_EQ(propuesto, "91.42.51 N");
        EXPECT_TRUE(entero);
        EXPECT_TRUE(en_pantalla);
        EXPECT_TRUE(titulo_cabe);
        TearDown();
        SetUp();
        // Written again so that the next screen does not depend on the file outlasting TearDown
        // and SetUp.
        escribe_archivo();
    }
}

} // namespace
} // namespace vt::program::prueba

// The client picker and the record editor driven through their controls.
#include "data/clientes_entorno.hpp"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "data/cache_carta.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_perfil.hpp"
#include "support/rutas.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;
using ui::Data;
using ui::FrmDatos;

// Fixture for tests that drive the client picker and the record editor in one process. A test
// calls the same handlers the controls would, or sends Qt events, then checks the widgets, the
// shared state in clientes() and engine::sujeto(), and the rows stored in base. The picker's
// Form_Activate fills its lists, so tables and clients a test needs there are made before that
// call.
class Ventanas : public Entorno {
protected:
    // copy_file is called without options, so it throws if raiz already holds a Lugar_MS.mdb.
    void SetUp() override {
        Entorno::SetUp();
        settings::ajustes_perfil().tabla_clientes = "Clients";
        // The editor's place lists read the atlas, as in the program.
        std::filesystem::copy_file(::vt::test::supplied_dir() + "/../../atlas-sample/Lugar_MS.mdb", raiz + "Lugar_MS.mdb");
    }
    // Each test loads fresh windows.
    void TearDown() override {
        // The accessors return references, so deleting through their address destroys the window
        // itself. References a test kept are dead from here on, and the next test must get newly
        // built windows from the same accessors.
        delete &ui::data_editor();
        delete &ui::frm_datos();
        Entorno::TearDown();
    }
    FrmDatos& elegido() { return ui::frm_datos(); }
    Data& abierto() { return ui::data_editor(); }

    // Fills a complete, storable birth. The box numbers are 0 surname, 1 first name, 2 date, 3
    // city, 5 zone, 6 latitude and 7 longitude. The calendar options, the comments and the table
    // list are left as they were, so a test that depends on them sets them itself.
    void teclea(Data& d) {
        // The literal is cut in two because a hex escape takes every hex digit after it: unsplit,
        // the final a would join the escape.
        d.pon_texto(0, "Garc\xED" "a");
        d.pon_texto(1, "Ana");
        d.pon_texto(2, "15/03/1975");
        d.mehora->setText("14:30:00");
        d.pon_texto(3, "BUENOS AIRES");
        d.pon_texto(5, "+03:00");
        d.pon_texto(6, "34.36.00 S");
        d.pon_texto(7, "058.27.00 W");
        d.Text1->setText("AR");
        d.DBCombo1->setCurrentText("Argentina");
    }
    // Calls the click handler directly after moving the highlight, so the choice is made even when
    // the row was already current and the list would signal no change.
    void elige_fila(FrmDatos& f, int fila) {
        f.DBList1->setCurrentRow(fila);
        f.cliente_Click();
    }
};

TEST_F(Ventanas, AClientAddedModifiedAndStoredElsewhereIsListedReselectedAndCached) {
    // The second table must exist before Form_Activate reads the table names; with Clients it
    // makes the two entries expected below.
    crea_tabla_clientes(base, "Otros");
    settings::ajustes_colores().color_agua = 0;
    FrmDatos& f = elegido();
    f.Form_Activate();
    // The zero set above must be replaced on activation: 65536 * 255 is 16711680.
    EXPECT_EQ(settings::ajustes_colores().color_agua, 65536 * 255);
    EXPECT_EQ(f.caption(), "DATA ENTRY  " + base);
    EXPECT_EQ(f.listtablas->count(), 2);
    EXPECT_EQ(f.listtablas->currentText(), "Clients");

    Data& d = abierto();
    d.show_window();
    teclea(d);
    d.agrega_Click();
    EXPECT_TRUE(mensajes().empty());
    EXPECT_TRUE(d.isHidden());
    // Adding closes the editor, lists the client and selects it without a click in the picker; the
    // chosen key has the surname first.
    ASSERT_EQ(f.DBList1->count(), 1);
    EXPECT_EQ(f.DBList1->currentRow(), 0);
    EXPECT_EQ(clientes().clave_elegida, "Garc\xED" "a, Ana");

    d.show_window();
    EXPECT_EQ(d.texto(1), "Ana");
    EXPECT_EQ(d.texto(2), "15/03/1975");
    // The first name is part of the key, so this change renames the listed entry. The selection
    // has to follow the record to its new key, and the count of one shows that nothing was added.
    d.pon_texto(1, "Anita");
    d.modifica_Click();
    ASSERT_EQ(f.DBList1->count(), 1);
    EXPECT_EQ(clientes().clave_elegida, "Garc\xED" "a, Anita");

    d.show_window();
    d.Combo3->setCurrentIndex(d.Combo3->findText("Otros"));
    // Storing in another table writes a copy there and leaves the editor open, unlike adding or
    // modifying. Each table then holds one row.
    d.guarda_en_tabla_Click();
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(filas("Otros"), 1);
    EXPECT_EQ(filas("Clients"), 1);

    Database db = Database::open(base);
    platform::Recordset r = db.open_table("Clients");
    EXPECT_EQ(r.text("Nombre"), "Anita");
    EXPECT_EQ(r.text("UR").size(), 11u);
    // Pais joins the code from Text1 and the name from DBCombo1 with a hyphen.
    EXPECT_EQ(r.text("Pais"), "AR-Argentina");
}

TEST_F(Ventanas, NamesWindows1252CannotHoldAreTypedListedAndKept) {
    FrmDatos& f = elegido();
    f.Form_Activate();
    Data& d = abierto();
    d.show_window();
    teclea(d);
    // The text goes straight into the widget as Unicode, since pon_texto is given Windows-1252
    // bytes elsewhere and could not carry these letters that way.
    d.cajas[0]->setText(QString::fromUtf8("\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"));  // typed "żółć"
    d.caja_LostFocus(0);
    EXPECT_EQ(d.cajas[0]->text(), QString::fromUtf8("\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87"));  // "Żółć"
    d.cajas[1]->setText(QString::fromUtf8("\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9"));
    d.agrega_Click();
    ASSERT_EQ(mensajes().size(), 1u);  // told once, at the save
    // The code points come in the order typed, surname before first name. The surname's second
    // letter is not among them because Windows-1252 has it, as byte F3.
    EXPECT_NE(mensajes()[0].find("U+017B U+0142 U+0107 U+0414"), std::string::npos) << mensajes()[0];
    ASSERT_EQ(f.DBList1->count(), 1);
    const QString clave = QString::fromUtf8("\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87, "
                                            "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9");
    EXPECT_EQ(f.DBList1->item(0)->text(), clave);
    // Each letter without a Windows-1252 form becomes one question mark: the four-letter surname
    // keeps only its F3, and the seven-letter first name becomes seven marks.
    EXPECT_EQ(clientes().clave_elegida, "?\xF3??, ???????");  // the chart subject's Windows-1252 form

    // The editor shows the stored texts whole; an edit of another box keeps them.
    d.show_window();
    EXPECT_EQ(d.cajas[1]->text().toStdString(), "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9");
    d.pon_texto(3, "ROSARIO");
    // The names are saved again unchanged, and the message count must stay at one.
    d.modifica_Click();
    EXPECT_EQ(mensajes().size(), 1u);
    Database db = Database::open(base);
    platform::Recordset r = db.open_table("Clients");
    // Read as UTF-8, the stored key must still match the full Unicode text, not the question-mark
    // form held for the chart subject.
    EXPECT_EQ(r.value("APNOM").as_utf8(), clave.toStdString());
    EXPECT_EQ(r.text("Ciudad"), "ROSARIO");
    elige_fila(f, 0);  // choosing the client again tells nothing new
    EXPECT_EQ(mensajes().size(), 1u);
}

TEST_F(Ventanas, ASaveSelectsTheWrittenRecordAmongClientsOfTheSameName) {
    FrmDatos& f = elegido();
    f.Form_Activate();
    Data& d = abierto();
    // The same data is added twice, which gives two records with identical keys.
    for (int vez = 0; vez < 2; ++vez) {
        d.show_window();
        teclea(d);
        d.agrega_Click();
    }
    ASSERT_EQ(f.DBList1->count(), 2);
    EXPECT_EQ(f.DBList1->item(0)->text(), f.DBList1->item(1)->text());
    // The key cannot tell the two apart, so the selection has to go by record number: 2 is the one
    // just written, while a search by name could stop at 1.
    EXPECT_EQ(clientes().nro_elegido, "2");
    EXPECT_EQ(engine::sujeto().nro_natal, 2);
}

TEST_F(Ventanas, TheStoredZoneIsKeptForTheOffsetLookUp) {
    // An empty Gmt beside a coded country reads as 00:00, an empty one beside the country * stays
    // empty, and a zone that is present is kept as stored.
    struct Caso {
        const char *pais, *gmt, *guardado;
    } casos[] = {{"AR-Argentina", "", "00:00"}, {"*", "", ""}, {"AR-Argentina", "+03:00", "+03:00"}};
    FrmDatos& f = elegido();
    Data& d = abierto();
    for (const Caso& c : casos) {
        // Empties the table so that row 0 is this case's client.
        Database::open(base).execute("DELETE FROM \"Clients\"");
        Database db = Database::open(base);
        platform::Recordset r = db.open_table("Clients");
        // The row is written field by field instead of through guarda_cliente, so Pais and Gmt
        // reach the editor in exactly the combination under test.
        r.add_new();
        r.set("Apellido", "Lopez");
        r.set("Fecha", "15/03/1975");
        r.set("Pais", c.pais);
        r.set("Gmt", c.gmt);
        r.set("UR", " 1 1 1 1 1 ");
        r.update();
        db.close();
        f.Form_Activate();
        elige_fila(f, 0);
        d.show_window();
        // The editor is not closed between cases, so activating it has to bring in the client just
        // chosen.
        d.Form_Activate();
        EXPECT_EQ(d.texto(0), "Lopez") << c.pais;
        EXPECT_EQ(d.gmt_guardado(), c.guardado) << c.pais << "|" << c.gmt;
    }
}

TEST_F(Ventanas, NoCurrentTableShowsNoTable) {
    settings::ajustes_perfil().tabla_clientes.clear();
    FrmDatos& f = elegido();
    f.Form_Activate();
    // The fixture's one table is still listed, but the picker must not fall back on it when the
    // profile names none.
    EXPECT_EQ(f.listtablas->count(), 1);
    EXPECT_EQ(f.listtablas->currentText(), "");
    EXPECT_EQ(clientes().tabla_elegida, "");
}

TEST_F(Ventanas, TheClickPublishesTheSubjectAndSummary) {
    EntradaCliente e = nacido_en_buenos_aires("Perez", "Juan");
    ASSERT_TRUE(guarda_cliente(e, Guardado::Agregar, base, "Clients").guardado);
    // Blanks the subject so that the values checked below can only come from the click.
    engine::sujeto() = engine::SujetoCarta{};
    FrmDatos& f = elegido();
    f.Form_Activate();
    // A client stored outside the windows is listed but not chosen.
    EXPECT_EQ(f.DBList1->currentRow(), -1);
    elige_fila(f, 0);
    EXPECT_EQ(engine::sujeto().rotulo_natal, "[LT:14:30:00-BUENOS AIRES/AR]");
    // The published date carries its calendar letter after the year, G here for Gregorian.
    EXPECT_EQ(engine::sujeto().fecha_cli, "15/03/1975G");
    EXPECT_EQ(f.labeldato->text().split('\n').size(), 6);
    EXPECT_EQ(f.labeldato->text().split('\n')[2], "Local Time: 14:30:00");

    bool calculado = false;
    // The hook refers to a local variable, so the hooks are reset right after the double click,
    // before that variable goes out of scope.
    ui::ganchos_selector().calc_Click = [&] { calculado = true; };
    f.cliente_DblClick();
    ui::ganchos_selector() = ui::GanchosSelector{};
    EXPECT_TRUE(calculado);

    // Changes the order field to NOMAP, which relists the clients with the given name first. The
    // published subject must survive the relisting.
    f.Option1[0]->click();
    EXPECT_EQ(settings::ajustes_perfil().campo_orden, "NOMAP");
    EXPECT_EQ(f.DBList1->item(0)->text(), "Juan Perez");
    EXPECT_EQ(engine::sujeto().rotulo_natal, "[LT:14:30:00-BUENOS AIRES/AR]");

    f.Form_Activate();
    EXPECT_EQ(f.DBList1->currentRow(), 0);  // the last chosen client again
}

// Counts the rows every connection opened while one lives gives back.
class FilasLeidas {
public:
    // SQLite runs a registered auto extension on each connection opened afterwards. The cast is
    // there because the call takes a plain void function pointer, though SQLite invokes it with
    // the connection, an error slot and its API table.
    FilasLeidas() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traza)); }
    ~FilasLeidas() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traza)); }
    // Static because the trace callback is a lambda without captures, turned into a C function
    // pointer, and has no object to reach. It is not reset by the constructor; the test zeroes it
    // before each step.
    static long cuenta;

private:
    static int traza(sqlite3* db, const char**, const sqlite3_api_routines*) {
        // The row event fires once for each row a statement hands back, not for rows it scans and
        // rejects. A filtered query that returns one client therefore counts one, and a listing
        // counts the whole table.
        sqlite3_trace_v2(
            db, SQLITE_TRACE_ROW,
            [](unsigned, void*, void*, void*) {
                ++cuenta;
                return 0;
            },
            nullptr);
        // Any other result would make the opening of the connection fail.
        return SQLITE_OK;
    }
};
long FilasLeidas::cuenta = 0;

TEST_F(Ventanas, EachStepDownTheListPublishesTheClientItHighlightsReadingThatClientAlone) {
    EntradaCliente e = nacido_en_buenos_aires("Perez", "Juan");
    ASSERT_TRUE(guarda_cliente(e, Guardado::Agregar, base, "Clients").guardado);
    // Copies of that client under names out of key order, each of its own city.
    constexpr int n = 3000;
    std::map<std::string, std::string> ciudad;  // by key
    {
        Database db = Database::open(base);
        platform::Recordset modelo = db.query("SELECT * FROM \"Clients\"");
        // One transaction holds all the inserts, which spares a commit for each row.
        platform::Transaction t(db);
        platform::Recordset rs = db.open_table("Clients");
        // Starts at 1 because the client stored above is already one of the n.
        for (int i = 1; i < n; ++i) {
            rs.add_new();
            // The automatic number is left out so that each copy gets its own Nro; the other
            // fields are copied by name from the model row.
            for (int c = 0; c < rs.field_count(); ++c)
                if (!rs.field(c).auto_increment) rs.set(c, modelo.value(rs.field(c).name));
            // 7 and 3000 share no factor, so i * 7 % n gives a different number for each i: 1
            // gives Lopez1007 and 429 gives 3003 % 3000 = 3, Lopez1003. Adding 1000 keeps four
            // digits throughout, so text order equals numeric order while record numbers run
            // differently.
            const std::string nombre = "Ana", apellido = "Lopez" + std::to_string(1000 + i * 7 % n);
            rs.set("Nombre", nombre);
            rs.set("Apellido", apellido);
            rs.set("NOMAP", compone_nomap(nombre, apellido));
            rs.set("APNOM", compone_apnom(nombre, apellido));
            rs.set("Ciudad", "CITY " + std::to_string(i));
            rs.update();
        }
        t.commit();
        // The numbers are assigned by the database, so the expected cities are read back by Nro
        // rather than worked out from i.
        for (platform::Recordset r = db.query("SELECT Nro, Ciudad FROM Clients"); !r.eof(); r.move_next())
            ciudad[r.text("Nro")] = r.text("Ciudad");
    }
    FrmDatos& f = elegido();
    f.Form_Activate();
    ASSERT_EQ(f.DBList1->count(), n);
    elige_fila(f, 0);
    // Created after the list is loaded and row 0 is chosen, so that loading is not counted.
    FilasLeidas filas;
    for (int paso = 1; paso <= 40; ++paso) {
        SCOPED_TRACE(paso);
        FilasLeidas::cuenta = 0;
        // Only the key is sent and no click handler is called: the move of the highlight must
        // publish the client by itself.
        QKeyEvent baja(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(f.DBList1, &baja);
        ASSERT_EQ(f.DBList1->currentRow(), paso);
        // The limit is 300 rows, well above what one client needs and well below the 3000 a
        // relisting would give back.
        EXPECT_LT(FilasLeidas::cuenta, n / 10) << "a step lists the table";
        const QListWidgetItem* fila = f.DBList1->currentItem();
        // Each list item carries its record number under Qt::UserRole, which ties the highlighted
        // text to one record.
        const std::string nro = fila->data(Qt::UserRole).toString().toStdString();
        EXPECT_EQ(clientes().nro_elegido, nro);
        EXPECT_EQ(engine::sujeto().nro_natal, std::stod(nro));
        EXPECT_EQ(engine::sujeto().nombre_cli, fila->text().toStdString());
        EXPECT_EQ(engine::sujeto().ciudad_cli, ciudad.at(nro));
        EXPECT_EQ(f.labeldato->text().split('\n')[0], fila->text());
    }
}

TEST_F(Ventanas, ARefusedSaveKeepsTheEditorOpenWithTheTypedData) {
    elegido().Form_Activate();
    Data& d = abierto();
    d.show_window();
    teclea(d);
    // 25 + 25 makes 50 characters, two over the limit of 48, so the save is refused and no row is
    // written.
    d.pon_texto(0, std::string(25, 's'));
    d.pon_texto(1, std::string(25, 'n'));
    d.agrega_Click();
    EXPECT_EQ(mensajes(), std::vector<std::string>{"The given name and the surname together may have at most 48 characters."});
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(d.texto(1), std::string(25, 'n'));
    EXPECT_EQ(filas("Clients"), 0);

    // Forgets the first refusal so that the message count below covers the second one alone.
    dialogos.calls.clear();
    // The trigger makes SQLite itself reject the insert. This covers a failure after the entry has
    // passed its checks, and the database's own text has to reach the user.
    Database::open(base).execute(
        "CREATE TRIGGER refusa BEFORE INSERT ON \"Clients\" BEGIN SELECT RAISE(ABORT, 'disk refused'); END");
    teclea(d);
    d.agrega_Click();
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("disk refused"), std::string::npos);
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(d.texto(0), "Garc\xED" "a");
    EXPECT_EQ(filas("Clients"), 0);
}

TEST_F(Ventanas, EntryHandlersShapeNamesAndDates) {
    // Set before the editor is shown, because the blank form takes its country from here.
    engine::sujeto().pais_ubic = "ES-Spain";
    Data& d = abierto();
    d.show_window();
    EXPECT_EQ(d.Text1->text(), "ES");  // a blank form starts from the home country
    EXPECT_EQ(d.DBCombo1->currentText(), "Spain");
    d.cajas[0]->setText("mARIA dE LOS angeles");
    d.cajas[0]->setCursorPosition(7);
    d.caja_LostFocus(0);
    // Leaving the box capitalises each word and lowers the rest, and the cursor must stay where it
    // was although the text is replaced.
    EXPECT_EQ(d.cajas[0]->text(), "Maria De Los Angeles");
    EXPECT_EQ(d.cajas[0]->cursorPosition(), 7);

    // Eight digits without separators are read as day, month and year: 15, 03, 1975.
    d.pon_texto(2, "15031975");
    d.caja_LostFocus(2);
    EXPECT_EQ(d.texto(2), "15/03/1975");
    d.pon_texto(2, "5-3-75");
    d.caja_LostFocus(2);
    // Day and month are padded to two digits and the year to four. A short year is taken
    // literally, so 75 is the year 75 and not 1975.
    EXPECT_EQ(d.texto(2), "05/03/0075");

    d.pon_texto(2, "12/03/1975");
    d.abre_calendario_Click();
    EXPECT_FALSE(d.Calendar1->isHidden());
    EXPECT_EQ(d.Calendar1->model().Value(), (platform::CalDate{1975, 3, 12}));
    // Moving the calendar's model stands for picking a day; calendario_Click then copies it to the
    // date box. CalDate is year, month, day, so 2001, 4, 3 becomes 03/04/2001.
    d.Calendar1->model().Value(platform::CalDate{2001, 4, 3});
    d.Option3[1]->setChecked(true);
    d.calendario_Click();
    EXPECT_EQ(d.texto(2), "03/04/2001");
    EXPECT_TRUE(d.Option3[1]->isChecked());
    // The same button closes an open calendar.
    d.abre_calendario_Click();
    EXPECT_TRUE(d.Calendar1->isHidden());

    d.Option1[2]->setChecked(true);
    d.limpia_Click();
    EXPECT_EQ(d.texto(2), "");
    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_TRUE(d.Option3[0]->isChecked());
}

// 29 February 1700 was a day in England and Russia, which kept the Julian
// calendar: with the Julian option the editor takes it as it is typed and
// stores the moment of that day (11 March 1700 Gregorian); with the
// Gregorian option it is no date.
TEST_F(Ventanas, AJulianLeapDayIsTakenWithTheJulianOptionOnly) {
    elegido().Form_Activate();
    Data& d = abierto();
    d.show_window();
    teclea(d);
    d.Option3[1]->setChecked(true);
    // 1900 and 1700 divide by 100 but not by 400, so only the Julian rule gives them a 29
    // February. The second date replaces the first and is the one stored below.
    for (const char* fecha : {"29/02/1900", "29/02/1700"}) {
        d.pon_texto(2, fecha);
        d.caja_LostFocus(2);
        EXPECT_EQ(d.texto(2), fecha);
    }
    EXPECT_TRUE(dialogos.calls.empty());
    d.agrega_Click();
    EXPECT_TRUE(mensajes().empty());
    EXPECT_TRUE(d.isHidden());
    {
        Database db = Database::open(base);
        platform::Recordset r = db.open_table("Clients");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.text("Fecha"), "29/02/1700");
        EXPECT_EQ(r.text("Cale"), "J");
        // The Gregorian 1700 has no 29 February, so Julian 19 February falls on 1 March and Julian
        // 29 February ten days later, on 11 March. The cache for that Gregorian day must equal the
        // stored one.
        const std::string gregoriana = cache_de_nacimiento("11/03/1700G", r.text("Hora"), r.text("Gmt"),
                                                           " " + r.text("Latitud"), r.text("Longitud"));
        EXPECT_EQ(r.text("SO") + r.text("LU") + r.text("C1") + r.text("C10"),
                  gregoriana.substr(0, 22) + gregoriana.substr(121, 16));
    }

    d.show_window();
    teclea(d);
    // teclea leaves the calendar option alone, so Gregorian is chosen explicitly.
    d.Option3[0]->setChecked(true);
    d.pon_texto(2, "29/02/1700");
    d.caja_LostFocus(2);  // the date prompt, answered empty
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_TRUE(dialogos.calls[0].is_input);
    EXPECT_EQ(dialogos.calls[0].proposed, "29/02/1700");
    EXPECT_EQ(d.texto(2), "");
    // The refused date stored nothing; the one row is the Julian client from before.
    EXPECT_EQ(filas("Clients"), 1);
}

// Tab, pressed from the first name on, goes through the form as it reads:
// the time, then continent, country code, country and city, and on to the
// place's data, the table, attribute and comments.
TEST_F(Ventanas, TabFollowsTheFormFromTheNamesToTheComments) {
    Data& d = abierto();
    d.show_window();
    // Qt gives keyboard focus only within the active window, so without this the focus checks
    // would have nothing to find.
    QApplication::setActiveWindow(d.window());
    d.cajas[0]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), d.cajas[0]);
    // The control a focused widget stands for: an editable list's box is the list.
    auto control = [](QWidget* w) -> QWidget* {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p)) return p;
        return w;
    };
    std::vector<QWidget*> visitados{d.cajas[0]};
    // The bound ends the walk if the focus never comes back to the surname.
    for (int vez = 0; vez < 60; ++vez) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(f, &tab);
        QWidget* ahora = control(QApplication::focusWidget());
        if (ahora == d.cajas[0]) break;
        // A control that keeps the focus for more than one Tab is recorded once.
        if (visitados.back() != ahora) visitados.push_back(ahora);
    }
    const std::vector<std::pair<const char*, QWidget*>> orden{
        {"surname", d.cajas[0]},    {"first name", d.cajas[1]}, {"date", d.cajas[2]},     {"time", d.mehora},
        {"continent", d.DBCombo2},  {"country code", d.Text1},  {"country", d.DBCombo1},  {"city list", d.list3},
        {"zone list", d.Combo1},    {"city", d.cajas[3]},       {"zone", d.cajas[5]},     {"latitude", d.cajas[6]},
        {"longitude", d.cajas[7]},  {"table", d.Combo3},        {"attribute", d.Combo5},  {"comments", d.comentarios}};
    size_t donde = 0;
    for (const auto& [nombre, w] : orden) {
        const auto it = std::find(visitados.begin(), visitados.end(), w);
        ASSERT_NE(it, visitados.end()) << nombre << " is never reached by Tab";
        const size_t i = size_t(it - visitados.begin());
        // Only the relative order is checked, so other controls may come between the named ones.
        EXPECT_GE(i, donde) << nombre << " is reached out of the form's order";
        donde = i;
    }
}

// A press on another row of the picker, as the mouse gives it.
bool pulsa_fila(FrmDatos& f, int fila) {
    // An item view receives mouse events on its viewport, and visualItemRect gives its rectangle
    // in the viewport's coordinates.
    QWidget* v = f.DBList1->viewport();
    const QPointF p = f.DBList1->visualItemRect(f.DBList1->item(fila)).center();
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, v->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(v, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, v->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(v, &suelta);
    // False means the press was turned down, as when the question about unsaved changes is
    // answered with Cancel.
    return f.DBList1->currentRow() == fila;
}

TEST_F(Ventanas, AnEditIsNeverDroppedWithoutAsking) {
    for (const char* n : {"Ana", "Bea"}) {
        EntradaCliente e = nacido_en_buenos_aires("Perez", n);
        ASSERT_TRUE(guarda_cliente(e, Guardado::Agregar, base, "Clients").guardado);
    }
    FrmDatos& f = elegido();
    f.show_window();
    f.Form_Activate();
    ASSERT_EQ(f.DBList1->count(), 2);
    Data& d = abierto();
    // Chooses Ana, who sorts before Bea under the same surname, and types into the comments box.
    // An ASSERT inside a lambda leaves only the lambda, so a failure here does not stop the test.
    auto edita = [&] {
        elige_fila(f, 0);
        d.show_window();
        d.Form_Activate();
        ASSERT_EQ(d.texto(1), "Ana");
        d.pon_texto(8, "an edit");
        dialogos.calls.clear();
    };
    auto comentario = [&](const char* nombre) {
        Database db = Database::open(base);
        return db.query("SELECT Comentarios FROM Clients WHERE Nombre = '" + std::string(nombre) + "'")
            .text("Comentarios");
    };

    // Cancel: the editor stays with the edit, the other client is not chosen.
    edita();
    // The answer is queued before the press, because the question is asked while the event is
    // being handled.
    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_FALSE(pulsa_fila(f, 1));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].buttons, platform::Buttons::SaveDiscardCancel);
    EXPECT_FALSE(d.isHidden());
    d.Form_Activate();  // coming back to it keeps the edit
    EXPECT_EQ(d.texto(8), "an edit");
    EXPECT_TRUE(d.cambios_sin_guardar());

    // Discard: the other client is chosen and the edit is gone.
    dialogos.answers = {platform::Answer::No};
    EXPECT_TRUE(pulsa_fila(f, 1));
    d.Form_Activate();
    EXPECT_EQ(d.texto(1), "Bea");
    EXPECT_NE(comentario("Ana"), "an edit");

    // Save: stored over the client that was edited, then the other is chosen.
    edita();
    dialogos.answers = {platform::Answer::Yes};
    // The save must go to Ana, whose record was being edited, even though Bea is the row pressed.
    // Two rows afterwards show that it replaced the record instead of adding one.
    EXPECT_TRUE(pulsa_fila(f, 1));
    EXPECT_EQ(comentario("Ana"), "an edit");
    EXPECT_EQ(filas("Clients"), 2);

    // Close and Quit ask too; no edit, no question.
    edita();
    // Ana's stored comment is already "an edit", so typing that again would be no change; a
    // different text makes one.
    d.pon_texto(8, "another edit");
    dialogos.answers = {platform::Answer::Cancel};
    d.cierra_Click();
    EXPECT_FALSE(d.isHidden());
    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_FALSE(ui::editor_puede_perder_cambios());  // what Quit asks
    EXPECT_EQ(dialogos.calls.size(), 2u);
    // Both Cancels kept the edit, so closing asks once more, and No lets the editor close.
    dialogos.answers = {platform::Answer::No};
    d.cierra_Click();
    EXPECT_TRUE(d.isHidden());
    dialogos.calls.clear();
    EXPECT_TRUE(ui::editor_puede_perder_cambios());
    EXPECT_TRUE(dialogos.calls.empty());
}

TEST_F(Ventanas, AfterASaveThePickerSummaryShowsTheWrittenRecord) {
    EntradaCliente e = nacido_en_buenos_aires("Perez", "Juan");
    ASSERT_TRUE(guarda_cliente(e, Guardado::Agregar, base, "Clients").guardado);
    FrmDatos& f = elegido();
    f.Form_Activate();
    elige_fila(f, 0);
    Data& d = abierto();
    d.show_window();
    d.mehora->setText("09:15:00");
    d.modifica_Click();
    // The summary has to be read again after the save, since the picker showed the old time before
    // it.
    EXPECT_TRUE(f.labeldato->text().contains("Local Time: 09:15:00")) << f.labeldato->text().toStdString();
    d.show_window();
    teclea(d);
    d.agrega_Click();
    EXPECT_TRUE(f.labeldato->text().contains("Garc\u00EDa")) << f.labeldato->text().toStdString();
}

TEST_F(Ventanas, ControlsOfWindowsNotBuiltYetAreDisabled) {
    Data& d = abierto();
    d.show_window();
    // With no hook installed there is nothing for the button to open.
    EXPECT_FALSE(d.Command22->isEnabled());
    EXPECT_FALSE(d.SSTab1->isTabEnabled(1));
    EXPECT_FALSE(d.SSTab1->isTabEnabled(2));
    bool zona = false;
    ui::ganchos_editor().historial_zona = [&] { zona = true; };
    // The controls' state is worked out on activation, so the hook takes effect only after this
    // call.
    d.Form_Activate();
    EXPECT_TRUE(d.Command22->isEnabled());
    EXPECT_TRUE(d.SSTab1->isTabEnabled(1));
    d.Command22->click();
    ui::ganchos_editor() = ui::GanchosEditor{};
    EXPECT_TRUE(zona);
}

TEST_F(Ventanas, TheCalendarClosesOnEscapeUnchangedAndOnEnterWithTheDate) {
    Data& d = abierto();
    d.show_window();
    auto tecla = [&](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(d.Calendar1, &e);
    };
    d.pon_texto(2, "12/03/1975");
    d.abre_calendario_Click();
    d.Calendar1->model().Value(platform::CalDate{2001, 4, 3});
    // This already puts the new date in the box, so Escape below has to restore the text that
    // stood there when the calendar opened.
    d.calendario_Click();
    EXPECT_EQ(d.texto(2), "03/04/2001");
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(d.Calendar1->isHidden());
    EXPECT_EQ(d.texto(2), "12/03/1975");

    d.abre_calendario_Click();
    d.Calendar1->model().Value(platform::CalDate{2001, 4, 5});
    // Enter takes the calendar's date on its own, without a calendario_Click.
    tecla(Qt::Key_Return);
    EXPECT_TRUE(d.Calendar1->isHidden());
    EXPECT_EQ(d.texto(2), "05/04/2001");

    d.abre_calendario_Click();
    d.Calendar1->model().Value(platform::CalDate{2002, 6, 7});
    emit d.Calendar1->doubleClicked();
    EXPECT_TRUE(d.Calendar1->isHidden());
    EXPECT_EQ(d.texto(2), "07/06/2002");
}

TEST_F(Ventanas, DeleteAsksAndClosesTheEditorOnlyWhenAnswered) {
    EntradaCliente e;
    e.apellido = "Perez";
    e.fecha = "15/03/1975";
    e.hora = "14:30:00";
    e.gmt = "+03:00";
    e.latitud = "34.36.00 S";
    e.longitud = "058.27.00 W";
    ASSERT_TRUE(guarda_cliente(e, Guardado::Agregar, base, "Clients").guardado);
    FrmDatos& f = elegido();
    f.Form_Activate();
    Data& d = abierto();
    d.show_window();
    d.borra_Click();
    EXPECT_TRUE(dialogos.calls.empty());  // nobody chosen
    elige_fila(f, 0);
    // The answers are used in order: the first request to delete is cancelled, the second
    // confirmed.
    dialogos.answers = {platform::Answer::Cancel, platform::Answer::Ok};
    d.show_window();
    d.borra_Click();
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(filas("Clients"), 1);
    d.borra_Click();
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(filas("Clients"), 0);
    // The picker must drop the deleted client and its summary along with the stored row.
    EXPECT_EQ(f.DBList1->count(), 0);
    EXPECT_TRUE(f.labeldato->text().isEmpty());
}

} // namespace
} // namespace vt::data::prueba

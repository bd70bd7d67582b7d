// Commands of the main window, the calculation window, DATA ENTRY, the
// client editor and the pocket chart as a user meets them in the started
// program: each shows what it opens, and none loses the user's window,
// focus or choice.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/clientes_estado.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ui/acerca.hpp"
#include "settings/ui/perfil.hpp"

namespace vt::program::prueba {
namespace {

namespace fs = std::filesystem;
using ComandosPrograma = ProgramaTest;

// The keyboard goes to the main window, as on a desktop where it is the
// window in use.
void con_teclado() {
    principal().activateWindow();
    QApplication::setActiveWindow(&principal());
    procesa();
}

bool dijo(const std::string& parte) {
    for (const auto& c : dialogos().calls)
        if (c.text.find(parte) != std::string::npos) return true;
    return false;
}

settings::ui::acerca* ventana_acerca() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* a = dynamic_cast<settings::ui::acerca*>(w)) return a;
    return nullptr;
}

TEST_F(ComandosPrograma, DefineUserProfileShowsTheProfileWindow) {
    ASSERT_TRUE(elige({"File", "Define User Profile"}));
    auto* w = dynamic_cast<settings::ui::perfil_u*>(activa());
    ASSERT_NE(w, nullptr) << "no profile window came up";
    EXPECT_EQ(delante(), w);
    EXPECT_TRUE(w->shown());
    EXPECT_GT(w->File1()->count(), 0) << "the profiles of the program folder are listed";
}

// The counsellor window and the profile window, while up, show their own
// blank bar in place of the main window's menus: neither can be opened over
// the other, and the main window's menus come back when each is left.
TEST_F(ComandosPrograma, CounsellorAndProfileWindowsHideTheMainMenusWhileUp) {
    struct Caso {
        std::vector<std::string> abre, otra;
    } casos[] = {{{"File", "Counsellor Information", "Define Counsellor Information"}, {"File", "Define User Profile"}},
                 {{"File", "Define User Profile"},
                  {"File", "Counsellor Information", "Define Counsellor Information"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.abre.back());
        ASSERT_TRUE(elige(c.abre));
        platform::ui::ChildWindow* w = activa();
        ASSERT_TRUE(w);
        ASSERT_NE(w, &data::ui::frm_datos());
        EXPECT_EQ(delante(), w);
        EXPECT_TRUE(muestra_menus_de(w));
        EXPECT_FALSE(barra().contains(QStringLiteral("File"))) << barra().join(", ").toStdString();
        EXPECT_EQ(entrada(c.otra), nullptr) << "the other window's entry is on the bar";
        EXPECT_EQ(visibles().size(), 2u) << "DATA ENTRY and this window only";
        ASSERT_TRUE(pulsa(w, "Cancel"));
        procesa();
        EXPECT_FALSE(w->shown());
        EXPECT_EQ(activa(), &data::ui::frm_datos());
        EXPECT_TRUE(barra().contains(QStringLiteral("File")));
    }
}

TEST_F(ComandosPrograma, AboutShowsFromTheCalculationWindowAlsoAfterItsCloseBox) {
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez == 0 ? "first calculation window" : "after its close box");
        if (settings::ui::acerca* a = ventana_acerca()) a->quit();
        ASSERT_TRUE(abre_calculo());
        ASSERT_TRUE(elige({"Help", "About Vantorell"}));
        settings::ui::acerca* a = ventana_acerca();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->shown());
        a->quit();
        // The close box unloads the calculation window; the next one is new.
        app::ui::frm_kalculo().frame()->close();
        procesa();
    }
}

// Topic Help with an opener that finds no browser, and with no opener at
// all: the user is told where the guide is.
TEST_F(ComandosPrograma, TopicHelpWithoutABrowserSaysWhereTheGuideIs) {
    const std::string guia = platform::folders().program_folder + "help/index.html";
    std::error_code ec;
    if (!fs::exists(guia, ec)) {
        fs::create_directories(fs::path(guia).parent_path(), ec);
        std::ofstream(guia) << "<html></html>";
    }
    const std::string carpeta = programa().raiz + "sin-navegador/";
    fs::create_directories(carpeta, ec);
    const std::string camino = std::getenv("PATH") ? std::getenv("PATH") : "";
    auto opener = principal().abre_documento;
    principal().abre_documento = &app::ui::MDIBASE::abre_en_escritorio;
    struct Caso {
        const char* nombre;
        bool con_abridor;
    };
    for (const Caso c : {Caso{"an opener without a browser", true}, Caso{"no opener", false}}) {
        SCOPED_TRACE(c.nombre);
        fs::remove(carpeta + "xdg-open", ec);
        if (c.con_abridor) {
            // What xdg-open does when no browser is installed.
            std::ofstream(carpeta + "xdg-open") << "#!/bin/sh\nexit 3\n";
            fs::permissions(carpeta + "xdg-open", fs::perms::owner_all);
        }
        setenv("PATH", carpeta.c_str(), 1);
        dialogos().calls.clear();
        ASSERT_TRUE(elige({"Help", "Topics Help of Vantorell"}));
        EXPECT_TRUE(QTest::qWaitFor([] { return !dialogos().calls.empty(); }, 5000)) << "nothing was said";
        EXPECT_TRUE(dijo(guia)) << "the message names the guide's file";
        setenv("PATH", camino.c_str(), 1);
    }
    principal().abre_documento = opener;
}

TEST_F(ComandosPrograma, NewDatabaseCancelledKeepsTheClientAndTableLists) {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    const int clientes = f.DBList1->count();
    const int tablas = f.listtablas->count();
    const QString tabla = f.listtablas->currentText();
    const std::string base = settings::ajustes_perfil().base_actual;
    ASSERT_GT(clientes, 0);
    dialogos().inputs.clear();  // Cancel
    ASSERT_TRUE(elige({"File", "New Database"}));
    EXPECT_EQ(f.DBList1->count(), clientes);
    EXPECT_EQ(f.listtablas->count(), tablas);
    EXPECT_EQ(f.listtablas->currentText(), tabla);
    EXPECT_EQ(settings::ajustes_perfil().tabla_clientes, tabla.toStdString());
    EXPECT_EQ(settings::ajustes_perfil().base_actual, base);
    // The list still works: a client is chosen and computed.
    EXPECT_TRUE(abre_calculo(cliente_segundo));
}

// Two tables another tool made whose names differ only in case: DATA ENTRY
// lists both as spelled, says so once, and each shows its own clients, also
// when the window activates again.
TEST_F(ComandosPrograma, TwinTablesAreBothListedAndEachKeepsItsOwnClients) {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    const std::string base = settings::ajustes_perfil().base_actual;
    {
        platform::Database db = platform::Database::open(base);
        db.execute("CREATE TABLE \"M\xDCLLER\" AS SELECT * FROM \"Clients\" WHERE 0");
        db.execute("CREATE TABLE \"M\xFC" "ller\" AS SELECT * FROM \"Clients\" WHERE 0");
        db.execute("INSERT INTO \"M\xDCLLER\" (NOMAP, APNOM, Fecha, Nro) VALUES ('OTTO AJENO', 'AJENO, OTTO', "
                   "'01/01/1950', 1)");
        db.execute("INSERT INTO \"M\xFC" "ller\" (NOMAP, APNOM, Fecha, Nro) VALUES ('ANA M\xDCLLER', "
                   "'M\xDCLLER, ANA', '01/01/1970', 1)");
    }
    f.Form_Activate();
    procesa();
    const QStringList esperadas = {"Clients", "MÜLLER", "Müller"};
    QStringList listadas;
    for (int i = 0; i < f.listtablas->count(); ++i) listadas << f.listtablas->itemText(i);
    EXPECT_EQ(listadas, esperadas);
    EXPECT_TRUE(dijo("have names that differ only in the case of their letters"));
    for (const QString& tabla : {QString("Müller"), QString("MÜLLER"), QString("Müller")}) {
        SCOPED_TRACE(tabla.toStdString());
        const int i = f.listtablas->findText(tabla);  // exactly that spelling
        ASSERT_GE(i, 0);
        f.listtablas->setCurrentIndex(i);
        emit f.listtablas->activated(i);
        procesa();
        const QString cliente = tabla == "Müller" ? "MÜLLER, ANA" : "AJENO, OTTO";
        ASSERT_EQ(f.DBList1->count(), 1);
        EXPECT_EQ(f.DBList1->item(0)->text(), cliente);
        dialogos().calls.clear();
        f.Form_Activate();  // as when another window closes
        procesa();
        EXPECT_EQ(f.listtablas->currentText(), tabla);
        ASSERT_EQ(f.DBList1->count(), 1);
        EXPECT_EQ(f.DBList1->item(0)->text(), cliente);
        EXPECT_FALSE(dijo("differ only in the case")) << "told once";
    }
    {
        platform::Database db = platform::Database::open(base);
        db.drop_table("M\xDCLLER");
        db.drop_table("M\xFC" "ller");
    }
    settings::ajustes_perfil().tabla_clientes = "Clients";
    f.Form_Activate();
    procesa();
    EXPECT_EQ(f.listtablas->currentText(), "Clients");
}

// The radix record the calculation writes (datosn.tmp) cannot be written
// while a folder of that name stands in its place: the window says so, and
// says nothing once the record can be written again.
TEST_F(ComandosPrograma, ARadixThatCannotBeWrittenIsSaidByTheCalculationWindow) {
    const std::string radix = platform::folders().temp_folder + "datosn.tmp";
    struct Caso {
        const char* nombre;
        bool bloqueado;
        const std::string& cliente;
    };
    for (const Caso& c : {Caso{"the record blocked", true, cliente_segundo},
                          Caso{"the record free again", false, cliente_tercero}}) {
        SCOPED_TRACE(c.nombre);
        std::error_code ec;
        fs::remove_all(radix, ec);
        if (c.bloqueado) {
            ASSERT_TRUE(fs::create_directory(radix, ec)) << ec.message();
        }
        cierra_ventanas();
        ASSERT_TRUE(elige_cliente(c.cliente));
        dialogos().calls.clear();
        ASSERT_TRUE(elige({"Calculation"}));
        EXPECT_EQ(activa(), &app::ui::frm_kalculo());
        EXPECT_EQ(dijo("The radix could not be computed"), c.bloqueado);
        fs::remove_all(radix, ec);
    }
}

TEST_F(ComandosPrograma, CalculationRightAfterSavingInTheEditorOpensOnTheFirstClick) {
    ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
    data::ui::Data& editor = data::ui::data_editor();
    ASSERT_EQ(activa(), &editor);
    editor.Command5->click();  // saves the loaded client and closes
    procesa();
    EXPECT_FALSE(editor.shown());
    ASSERT_TRUE(elige({"Calculation"}));
    EXPECT_EQ(activa(), &app::ui::frm_kalculo());
    EXPECT_EQ(delante(), &app::ui::frm_kalculo());
    EXPECT_TRUE(muestra_menus_de(&app::ui::frm_kalculo()));
    EXPECT_FALSE(dijo("You MUST Define a Client"));
}

// Clear empties the editor and drops the edit: Close asks nothing about an
// empty form, only about what is typed into it afterwards.
TEST_F(ComandosPrograma, TheClearedEditorClosesWithoutAskingAndAsksForWhatIsTypedAfter) {
    auto pregunto = [] {
        for (const auto& c : dialogos().calls)
            if (c.buttons == platform::Buttons::SaveDiscardCancel) return true;
        return false;
    };
    struct Caso {
        const char* como;
        bool edita_antes;    // the loaded client changed before Clear
        const char* despues;  // typed into the cleared form; nullptr: nothing
    };
    for (const Caso& c : {Caso{"cleared", false, nullptr}, Caso{"edited, then cleared", true, nullptr},
                          Caso{"cleared, then a new name typed", false, "Neumann"}}) {
        SCOPED_TRACE(c.como);
        SetUp();
        ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        data::ui::Data& editor = data::ui::data_editor();
        ASSERT_EQ(activa(), &editor);
        ASSERT_FALSE(editor.texto(0).empty());  // the chosen client is loaded
        if (c.edita_antes) editor.pon_texto(8, "an edit");
        ASSERT_TRUE(pulsa(&editor, "Clear"));
        EXPECT_TRUE(editor.texto(0).empty());
        if (c.despues) editor.pon_texto(0, c.despues);
        dialogos().calls.clear();
        dialogos().answers = {platform::Answer::No};  // asked: discard
        ASSERT_TRUE(pulsa(&editor, "Close"));
        procesa();
        EXPECT_EQ(pregunto(), c.despues != nullptr);
        EXPECT_FALSE(editor.shown());
        dialogos().answers.clear();
    }
}

TEST_F(ComandosPrograma, PocketChartOptionsKeepThePocketChartActive) {
    con_teclado();
    platform::ui::ChildWindow* w = abre(ventana_programa("pocket chart"));
    ASSERT_NE(w, nullptr);
    QAction* opciones = entrada({"Options"});
    ASSERT_NE(opciones, nullptr);
    ASSERT_NE(opciones->menu(), nullptr);
    int marcas = 0;
    for (QAction* a : opciones->menu()->actions()) {
        if (!a->isCheckable() || !a->isVisible()) continue;
        SCOPED_TRACE(sin_acceso(a->text()).toStdString());
        ++marcas;
        for (int vez = 0; vez < 2; ++vez) {
            ASSERT_TRUE(elige({"Options", sin_acceso(a->text()).toStdString()}));
            EXPECT_EQ(activa(), w);
            EXPECT_EQ(delante(), w);
            QWidget* foco = QApplication::focusWidget();
            EXPECT_TRUE(foco && (foco == w->frame() || w->frame()->isAncestorOf(foco)))
                << "the focus went to " << (foco ? foco->metaObject()->className() : "nothing");
        }
    }
    EXPECT_GT(marcas, 0);
}

// The pocket chart's options are its own: after them, the calculation
// window draws the client's wheel as it did before.
TEST_F(ComandosPrograma, ThePocketChartsOptionsLeaveTheCalculationWheelAsItWas) {
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    const QImage antes = app::ui::frm_kalculo().rueda_superficie().area_image();
    const std::vector<std::vector<std::string>> opciones = {{"Options", "Transpersonal Aspects"},
                                                            {"Options", "Show Dates"}};
    auto cambia_opciones = [&] {
        platform::ui::ChildWindow* w = abre(ventana_programa("pocket chart"));
        ASSERT_NE(w, nullptr);
        for (const auto& o : opciones) ASSERT_TRUE(elige(o));
        ASSERT_TRUE(elige({"Quit"}));
        EXPECT_EQ(activa(), &data::ui::frm_datos());
    };
    cambia_opciones();
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    EXPECT_EQ(app::ui::frm_kalculo().rueda_superficie().area_image(), antes);
    SetUp();
    cambia_opciones();  // and back, for the tests after this one
}

TEST_F(ComandosPrograma, SortByKeepsTheChosenClientForTheCalculation) {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    const int en_vigor = f.Option1[0]->isChecked() ? 0 : 1;
    for (int orden : {1 - en_vigor, en_vigor}) {
        SCOPED_TRACE(orden);
        cierra_ventanas();
        const std::string nro = data::clientes().nro_elegido;
        ASSERT_FALSE(nro.empty());
        f.Option1[orden]->click();
        procesa();
        ASSERT_TRUE(f.Option1[orden]->isChecked());
        EXPECT_EQ(data::clientes().nro_elegido, nro);
        EXPECT_FALSE(data::clientes().clave_elegida.empty());
        ASSERT_GE(f.DBList1->currentRow(), 0) << "no client stays selected";
        EXPECT_EQ(f.DBList1->currentItem()->text(), QString::fromStdString(data::clientes().clave_elegida));
        dialogos().calls.clear();
        ASSERT_TRUE(elige({"Calculation"}));
        EXPECT_FALSE(dijo("You MUST Define a Client"));
        EXPECT_EQ(activa(), &app::ui::frm_kalculo());
    }
}

// The date re-prompt of the client editor on the real input box. Keys the
// user typed on into the time box before the box showed, and the rest of
// that run of typing once it shows, stay out of it;
// the box shows the date box's text alone, selected, so that typing
// replaces it.
TEST_F(ComandosPrograma, DateRepromptShowsTheDateAloneSelectedAndTypingReplacesIt) {
    con_teclado();
    ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
    data::ui::Data& editor = data::ui::data_editor();
    ASSERT_EQ(activa(), &editor);
    const std::string fecha = editor.texto(2);
    platform::ui::QtDialogs reales(&principal());
    platform::set_dialogs(&reales);
    editor.cajas[2]->setFocus();
    editor.cajas[2]->setText("1x/03/19ab");
    procesa();
    // "25:61" typed on before the prompt showed: the window system brings
    // the keys to the window that has the keyboard by then.
    for (char c : std::string("25:61"))
        QMetaObject::invokeMethod(qApp, [c] {
            QWidget* caja = QApplication::activeModalWidget();
            if (QWindow* destino = caja ? caja->windowHandle() : QGuiApplication::focusWindow())
                QTest::keyClick(destino, c);
        }, Qt::QueuedConnection);
    QString mostrado, seleccionado, escrito;
    int cajas = 0;
    // The typing goes on as fast for a moment after the box showed, before
    // the user has seen it ("0830" meant for the time box too).
    const std::string seguido = "0830";
    std::size_t seguidas = 0;
    QElapsedTimer desde;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d || !d->windowHandle() || !d->windowHandle()->isExposed()) return;
        if (seguidas < seguido.size()) {
            QTest::keyClick(d->windowHandle(), seguido[seguidas++]);
            desde.start();
            return;
        }
        // Then the user reads the box before typing.
        if (desde.elapsed() < 400) return;
        desde.start();
        if (++cajas > 1) {
            d->reject();  // asked again: the typing did not take
            return;
        }
        auto* caja = d->findChild<QLineEdit*>();
        mostrado = caja->text();
        seleccionado = caja->selectedText();
        for (char c : std::string("01/03/1990")) QTest::keyClick(d->windowHandle(), c);
        escrito = caja->text();
        d->accept();
    });
    t.start();
    editor.mehora->setFocus();  // leaving the date box
    procesa();
    t.stop();
    EXPECT_EQ(cajas, 1);
    platform::set_dialogs(&dialogos());
    EXPECT_EQ(mostrado, "1x/03/19ab");
    EXPECT_EQ(seleccionado, "1x/03/19ab");
    EXPECT_EQ(escrito, "01/03/1990");
    EXPECT_EQ(editor.texto(2), "01/03/1990");
    editor.cajas[2]->setText(QString::fromStdString(fecha));
    dialogos().answers = {platform::Answer::No};  // Close, discarding any change
    editor.Command10->click();
    procesa();
}

// A delete the client database refuses: DATA ENTRY's editor says the
// client was not deleted and why, the record stays, and the list shows it.
TEST_F(ComandosPrograma, AClientDeleteTheDatabaseRefusesIsToldAndTheClientStaysListed) {
    const std::string base = settings::ajustes_perfil().base_actual;
    struct Rechazo {
        std::string base;
        explicit Rechazo(std::string b) : base(std::move(b)) {
            platform::Database::open(base).execute("CREATE TRIGGER no_del BEFORE DELETE ON \"Clients\" BEGIN "
                                                   "SELECT RAISE(ABORT, 'the database is read-only'); END");
        }
        ~Rechazo() { platform::Database::open(base).execute("DROP TRIGGER no_del"); }
    } rechazo(base);
    data::ui::FrmDatos& f = data::ui::frm_datos();
    const int antes = f.DBList1->count();
    ASSERT_TRUE(elige_cliente(cliente_segundo));
    ASSERT_TRUE(pulsa(&f, "Data Editor"));
    data::ui::Data& editor = data::ui::data_editor();
    ASSERT_EQ(activa(), &editor);
    dialogos().calls.clear();
    dialogos().answers = {platform::Answer::Ok};  // the question: delete
    ASSERT_TRUE(pulsa(&editor, "Delete"));
    procesa();
    ASSERT_EQ(dialogos().calls.size(), 2u);
    const std::string& dicho = dialogos().calls[1].text;
    EXPECT_EQ(dicho.rfind("The client " + cliente_segundo + " was not deleted: ", 0), 0u) << dicho;
    EXPECT_NE(dicho.find("the database is read-only"), std::string::npos) << dicho;
    EXPECT_EQ(platform::Database::open(base).query("SELECT * FROM \"Clients\" WHERE Apellido = 'Moreno'").eof(),
              false);
    EXPECT_FALSE(editor.shown());
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.DBList1->count(), antes);
    EXPECT_FALSE(f.DBList1->findItems(QString::fromStdString(cliente_segundo), Qt::MatchExactly).isEmpty());
}

} // namespace
} // namespace vt::program::prueba

// The research window driven through its controls, inside the main window.
// With VT_CAPTURAS naming a folder, pictures of both tabs are saved there.
#include "engine/sistema_casas.hpp"
#include "support/rutas.hpp"
#include "support/disposicion.hpp"
#include <QMdiArea>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRegularExpression>

#include <QApplication>
#include <QHeaderView>
#include <QAbstractButton>
#include <QMessageBox>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/estado.hpp"
#include "app/ui/ventana_principal.hpp"
#include "app/ui/ventanas.hpp"
#include "data/cache_carta.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ui/clientes_lista.hpp"
#include "drawing/glifos.hpp"
#include "engine/estado.hpp"
#include "platform/collation.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/textfile.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "platform/ui/vtcalendar_widget.hpp"
#include "platform/vtcalendar.hpp"
#include "research/estado.hpp"
#include "research/trabajo.hpp"
#include "research/ui/investiga.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/idioma.hpp"
#include "settings/orbes.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::research {
namespace {

using platform::Answer;
using platform::Database;
using ui::Investiga;

// Runs the research window against a fresh database with two client tables, 10 and 15 rows, which
// the window merges into a work table of 25. Questions go to the scripted `dialogos`: a test puts
// the answers in before the step that asks and reads the calls afterwards. Tests mostly call the
// window's handlers directly and then look at its controls, at `investigacion()` and at the
// database. The main window is kept from test to test; the research and client windows are built
// anew.
class VentanaInvestiga : public vt::prueba::CarpetaTemporal {
protected:
    VentanaInvestiga() : CarpetaTemporal("investiga") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        // Search conditions, counts and the database under research live in this global state, so
        // it must be emptied before a window reads it.
        investigacion() = EstadoInvestigacion{};
        auto& a = settings::ajustes_perfil();
        auto& a_textos = settings::ajustes_textos();
        auto& fuentes = settings::ajustes_fuentes();
        // Each text is "T" and its own number, so an expected caption such as "T1015  25" tells
        // which text the window used. Tests about real widths load the supplied wording instead.
        for (int n = 0; n <= 1800; ++n) a_textos.textos[n] = "T" + std::to_string(n);
        a.version_programa = "6.97E";
        platform::folders().databases_folder = raiz;
        platform::folders().data_folder = ::vt::test::supplied_dir();
        a_textos.codigo_idioma = "EN";
        fuentes.fuente_texto = "DejaVu Sans Mono";
        // Both sizes are in twips, at 15 to the pixel: a screen 1400 pixels wide and a child
        // window 760 high. The layout test takes its proportions from them.
        a.screen_width = 1400 * 15;
        app::app().window_height = 760 * 15;
        platform::folders().temp_folder = platform::folders().temp_folder;
        platform::folders().program_folder = raiz;
        // Page numbers and the current preview page would otherwise carry over from an earlier
        // test that printed.
        platform::print_state() = platform::PrintState{};
        platform::ui::install_print_targets();
        base = raiz + "clients.mdb";
        Database::create(base).close();
        // The database and table in use by the program. The opening question offers this database,
        // and Yes accepts it.
        a.base_actual = base;
        a.tabla_clientes = "Clients";
        tabla("Clients", 10, "A");
        tabla("Others", 15, "B");
        // Created by the first test that needs it and reused by the following ones, since TearDown
        // does not delete it.
        if (!app::ui::mdibase()) new app::ui::MDIBASE();
        principal = app::ui::mdibase();
        // An empty callback, so that running it has no effect on the test program.
        principal->termina = [] {};
        principal->resize(1400, 800);
        principal->show();
    }
    void TearDown() override {
        // The accessor returns a reference to a window on the heap. Deleting it makes the next
        // test build a new one, with lists and grids that saw nothing of this test. Both windows
        // go before the parent fixture is torn down.
        delete &ui::investiga();
        delete &data::ui::frm_datos();
        CarpetaTemporal::TearDown();
    }
    void tabla(const std::string& nombre, int filas, const std::string& prefijo) {
        data::crea_tabla_clientes(base, nombre);
        Database db = Database::open(base);
        platform::Recordset r = db.open_table(nombre);
        for (int i = 0; i < filas; ++i) {
            r.add_new();
            // Names run from A10 or B10 upwards, always with two digits, so that sorting them as
            // text keeps the order of creation.
            r.set("Nombre", prefijo + std::to_string(10 + i));
            // Even rows are Keller and odd ones "*". That makes 5 Kellers in "Clients" and 8 in
            // "Others", the 13 that the surname searches expect.
            r.set("Apellido", i % 2 ? "*" : "Keller");
            r.set("Fecha", "05/03/1950");
            r.set("Hora", "14:30:00");
            r.set("Gmt", "-01:00");
            r.set("Latitud", "47.22.00 N");
            r.set("Longitud", "008.32.00 E");
            r.set("Ciudad", "Zurich");
            // Pisces 14 degrees 30' 10", house 9, direct, or about 344.5 on the circle. UR below
            // is 10 degrees 15' 20" of the third sign, about 70.3, house 2, retrograde. C1 is in
            // Libra. As all rows share them, a chart criterion finds 25 records or none.
            r.set("SO", "1214301009 ");
            r.set("UR", " 310152002R");
            r.set("C1", " 7102030");
            // Falls as the row number rises, against the order of the names, so sorting by this
            // value has to move rows. The date text is the same in all of them.
            r.set("Juliano", 2433345.5 + (filas - i));
            r.update();
        }
    }
    Investiga& abierta() {
        // The answer must be ready before the window is shown, because the opening question comes
        // during activation. `processEvents` lets the activation and the filling of the grids
        // finish.
        dialogos.answers = {Answer::Yes};
        Investiga& v = ui::investiga();
        v.show_window();
        QApplication::processEvents();
        return v;
    }
    // The window open on a search found: the result linked and counted.
    Investiga& con_resultado(const std::string& condicion, const std::string& valor, const std::string& criterios) {
        Investiga& v = abierta();
        EstadoInvestigacion& e = investigacion();
        // Sets the search straight into the state instead of going through the criterion pages.
        // The condition carries a `?`, and its value travels in the list beside it.
        e.condicion_busqueda = condicion;
        e.valores_busqueda = {platform::Value(valor)};
        e.texto_criterios = criterios;
        v.enlaza_resultado(false);
        // The count is normally a matter of the search command, which is not run here, so the test
        // stores it by hand. Printing and preview are tried with this count in place.
        e.total_resultado = v.Data2->rowCount();
        return v;
    }

    std::string base;
    app::ui::MDIBASE* principal = nullptr;
};

TEST_F(VentanaInvestiga, OpeningMergesAndShowsTheWorkTable) {
    Investiga& v = abierta();
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls[0].text, "T891 " + base + "\rT902");
    // The program, the window and the database researched, each once.
    EXPECT_EQ(principal->windowTitle().toStdString(), "Vantorell 6.97E - T1063 - " + base);
    EXPECT_TRUE(v.SSTab1->isVisible());
    // 10 and 15 rows merged: the count after the two blanks is the size of the work table, not of
    // one client table.
    EXPECT_EQ(v.Label20->text().toStdString(), "T1015  25");
    EXPECT_EQ(v.Label2->text().toStdString(), base + " - TBTEM");
    EXPECT_EQ(investigacion().total_trabajo, 25);
    EXPECT_TRUE(v.bu36->isVisible());
    EXPECT_FALSE(v.ap35->isVisible());
    // Columns: 4 uncaptioned, 14..31 hidden, NOMAP on shown.
    EXPECT_EQ(v.Data1->headerData(4, Qt::Horizontal).toString(), "");
    EXPECT_EQ(v.Data1->headerData(0, Qt::Horizontal).toString(), "T303");
    // These columns stay in the model, where the panes can still read them, and are hidden in the
    // grid alone.
    for (int c = 14; c <= 31; ++c) EXPECT_TRUE(v.DBG1->isColumnHidden(c)) << c;
    EXPECT_FALSE(v.DBG1->isColumnHidden(32));
    EXPECT_EQ(v.Data1->headerData(32, Qt::Horizontal).toString(), "NOMAP");
    // The pane follows its grid: stored texts, "*" as stored.
    v.DBG1->selectRow(1);
    QApplication::processEvents();
    EXPECT_EQ(v.texto_caja(0).toStdString(), v.Data1->text(1, 0));
    // "*" is written to surnames alone, so this box shows the surname of an odd row, unchanged.
    EXPECT_EQ(v.texto_caja(6).toStdString(), "*");
    // Positions read as degrees, minutes, seconds and sign, not as codes.
    for (int caja : {10, 21}) {  // the Sun, cusp 1
        const QString t = v.texto_caja(caja);
        // One or two digits of degrees, two each for minutes and seconds, an optional R, two
        // letters for the sign, and a house that a cusp does not have. "14°30'10 PI 9" fits; the
        // stored "1214301009 " does not.
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^[0-9]{1,2}\u00B0[0-9]{2}'[0-9]{2}R? [A-Z]{2}( [0-9]+)?$"))
                        .match(t)
                        .hasMatch())
            << caja << ": \"" << t.toStdString() << "\"";
        const auto* l = qobject_cast<const QLineEdit*>(v.cajas_registro[caja]);
        ASSERT_TRUE(l);
        // The readable form is longer than the stored code, so its width in the box's own font is
        // measured against the room inside the frame.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(t), l->contentsRect().width()) << "cut: " << t.toStdString();
    }
    EXPECT_EQ(v.Label1[22]->text().toStdString(), "1");
    EXPECT_EQ(v.Label1[23]->text().toStdString(), "10");
    EXPECT_FALSE(v.cajas_registro[0]->isEnabled());

    // A second Open gives 25 again.
    dialogos.answers = {Answer::Yes};
    // Opening again has to replace the work table. Adding to it would show 50.
    v.archivo_Click(0);
    EXPECT_EQ(v.Label20->text().toStdString(), "T1015  25");
}

TEST_F(VentanaInvestiga, CancelLeavesAndAMissingFileIsTold) {
    dialogos.answers = {Answer::Cancel};
    Investiga& v = ui::investiga();
    v.show_window();
    QApplication::processEvents();
    // After Cancel nothing is under research: the path is empty, the title falls back to the
    // program alone, and the client window comes forward in place of this one.
    EXPECT_TRUE(investigacion().base_investigacion.empty());
    EXPECT_EQ(principal->windowTitle().toStdString(), "Vantorell 6.97E");
    EXPECT_FALSE(v.shown());
    EXPECT_TRUE(data::ui::frm_datos().shown());

    dialogos.calls.clear();
    dialogos.answers = {Answer::Yes};
    v.show_window();
    QApplication::processEvents();
    ASSERT_TRUE(v.SSTab1->isVisible());
    dialogos.calls.clear();
    // No asks for another file, and `files` holds the path that the file dialog then returns.
    dialogos.answers = {Answer::No};
    dialogos.files = {raiz + "missing.mdb"};
    v.archivo_Click(0);
    // A file that cannot be opened leaves the previous database in place and its work table on
    // screen.
    EXPECT_EQ(investigacion().base_investigacion, base);
    // Three calls: the question, the choice of the file and the refusal. The last is the one read
    // below.
    ASSERT_EQ(dialogos.calls.size(), 3u);
    EXPECT_EQ(dialogos.calls[2].text, raiz + "missing.mdb cannot be researched: the file does not exist");
    EXPECT_TRUE(v.SSTab1->isVisible());
}

TEST_F(VentanaInvestiga, ResultGridOrdersAndShowsItsPane) {
    // The value is in lower case while the rows hold "Keller", so the 13 found also show that the
    // comparison ignores case.
    Investiga& v = con_resultado("(\"Apellido\" = ?)", "keller", "(T304 = Keller");
    EstadoInvestigacion& e = investigacion();
    EXPECT_EQ(e.total_resultado, 13);
    v.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(v.DBG2->isVisible());
    EXPECT_FALSE(v.DBG2->isColumnHidden(32));
    v.orden_resultado[2]->click();
    // Choosing an order reads the result again. Columns from 14 on must then be hidden, including
    // 32, which was visible before the click.
    for (int c = 14; c < v.Data2->columnCount(); ++c) EXPECT_TRUE(v.DBG2->isColumnHidden(c)) << c;
    const int j = 42;
    double anterior = 0;
    for (int r = 0; r < v.Data2->rowCount(); ++r) {
        const double x = std::stod(v.Data2->text(r, j));
        // Compared as numbers, not as text, and equal neighbours are allowed. Rows from both
        // client tables may share a value: A10 has 10 added to the common base, and so has B15.
        EXPECT_GE(x, anterior);
        anterior = x;
    }
    EXPECT_EQ(e.total_resultado, 13);
    // Each pane follows only its own grid.
    const std::string antes = v.texto_caja(0).toStdString();
    v.DBG2->selectRow(3);
    QApplication::processEvents();
    // The boxes of the result pane start at 33, those of the work table pane at 0. Moving in one
    // grid must leave the other pane's boxes alone.
    EXPECT_EQ(v.texto_caja(33).toStdString(), v.Data2->text(3, 0));
    EXPECT_EQ(v.texto_caja(0).toStdString(), antes);
}

TEST_F(VentanaInvestiga, ListsAfterRepeatedActivations) {
    Investiga& v = abierta();
    for (int i = 0; i < 2; ++i) {
        dialogos.answers = {Answer::Yes};
        // Activation fills the lists. With two more runs after the opening, a list that was not
        // cleared first would hold several times its entries.
        v.Form_Activate();
    }
    EXPECT_EQ(v.Combo[1]->count(), 11);
    // Two fewer than the eleven points: this list starts at Mercury, so entry 0 is text 835 and
    // entry 5 is text 840. Index and point number therefore differ from those of the other lists.
    EXPECT_EQ(v.Combo[11]->count(), 9);
    EXPECT_EQ(v.Combo[11]->itemText(0).toStdString(), "T835");
    EXPECT_EQ(v.Combo[9]->itemText(1).toStdString(), "15 Deg");
    EXPECT_EQ(v.Combo[13]->itemText(10).toStdString(), "T1052");
    EXPECT_EQ(v.Combo[20]->count(), 2);
    EXPECT_EQ(v.Combo[22]->count(), 4);
    EXPECT_GT(investigacion().n_modelos_cuadrangulares(), 0);
    // A model name begins with its two-digit code and a blank, the code that the figure batch
    // writes into the records.
    EXPECT_EQ(investigacion().modelos.cuadrangulares[0].nombre.substr(0, 3), "01 ");
}

TEST_F(VentanaInvestiga, PrintingIsOneDocumentAndPreviewPagesKeepTheirButtons) {
    Investiga& v = con_resultado("(\"Nombre\" <> ?)", "", "(all");
    EstadoInvestigacion& e = investigacion();
    // The condition compares the name with an empty text, which each of the test rows passes, so
    // the whole work table is the result.
    ASSERT_EQ(e.total_resultado, 25);
    platform::print_state().preview_page = 1;
    dialogos.calls.clear();
    v.preview_Click(0);
    EXPECT_EQ(platform::print_state().preview_page, 1);
    // The preview is written as a page file. Its name comes from the folder and the running page
    // number, which the command has set by now.
    const std::string pagina = platform::page_file_name(platform::folders().temp_folder, platform::print_state().page_file_number);
    EXPECT_TRUE(std::filesystem::exists(pagina));
    dialogos.answers = {Answer::Ok};
    v.print_Click(0);
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_EQ(dialogos.calls.back().text.substr(0, 6), "T450 \r");
    // Printing goes through the same pages but must leave the preview on the page it was showing.
    EXPECT_EQ(platform::print_state().preview_page, 1);
}

// The research database gone unreadable after the work table was built:
// each command that reads it again says so instead of showing nothing.
TEST_F(VentanaInvestiga, AResearchDatabaseThatCannotBeReadAgainIsTold) {
    Investiga& v = con_resultado("(\"Nombre\" <> ?)", "", "(all");
    EstadoInvestigacion& e = investigacion();
    ASSERT_EQ(e.total_resultado, 25);
    const std::string rota = raiz + "rota.mdb";
    text::write_file(rota, std::string(4096, 'x'));
    // The unreadable file is made beside the database and renamed over it. The name then leads to
    // the new file in one step, instead of the old one being overwritten while a connection might
    // hold it.
    std::filesystem::rename(rota, e.base_investigacion);
    struct Caso {
        const char* orden;
        std::function<void()> da;
        const char* dicho;
    } casos[] = {
        {"work table order", [&] { v.orden_trabajo_Click(1); }, "The work table cannot be read in the new order: "},
        {"values of a field", [&] { v.llena_valores(4); }, "The values of the field cannot be read: "},
        {"preview", [&] { v.preview_Click(0); }, "The found records cannot be read; the page shows none of them: "},
        {"print", [&] { v.print_Click(0); }, "The found records cannot be read, so the report stops before page 1: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        dialogos.calls.clear();
        dialogos.answers = {Answer::Ok};
        c.da();
        bool dicho = false;
        // The message may be one of several calls, so all of them are searched for one that begins
        // with the expected words.
        for (const auto& m : dialogos.calls) dicho = dicho || m.text.rfind(c.dicho, 0) == 0;
        EXPECT_TRUE(dicho) << (dialogos.calls.empty() ? std::string("nothing told") : dialogos.calls.back().text);
    }
}

// With real message boxes: the Open question is asked once per showing, not
// again when its box gives the activation back.
TEST_F(VentanaInvestiga, TheOpenQuestionComesOncePerActivation) {
    platform::ui::QtDialogs reales;
    // Replaces the scripted dialogs for this test and gives them back when the scope ends.
    platform::DialogsGuard guarda_real(reales);
    int preguntas = 0;
    QTimer responde;
    // A message box runs its own event loop and blocks the code that opened it. A timer still
    // fires inside that loop, so it can press the button.
    responde.setInterval(50);
    QObject::connect(&responde, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                // Counted at the tick that answers the box, so a question that came back after its
                // box closed would raise the number to 2.
                ++preguntas;
                if (QAbstractButton* si = caja->button(QMessageBox::Yes)) si->click();
                else caja->accept();
            }
    });
    responde.start();
    Investiga& v = ui::investiga();
    v.show_window();
    // About one second, time for some twenty ticks of the timer, so that a repeated question would
    // have room to appear.
    for (int i = 0; i < 40; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
    responde.stop();
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(v.SSTab1->isVisible());
}

// Places from the screen width W and the child-window height H as far as
// the main window's client area shows them, the same at a second
// activation; no title bar; the criterion buttons as fractions of the
// tabbed page whatever the screen.
TEST_F(VentanaInvestiga, LayoutFollowsTheScreenAndTheWindowHeight) {
    Investiga& v = abierta();
    // The design measures in twips and Qt in pixels; `t` converts between them. With 15 twips to
    // the pixel, the 2130 wide count label is 142 pixels.
    const double t = platform::ui::screen_twips_per_pixel();
    const QSize area = platform::ui::main_window()->area()->viewport()->size();
    const double W = std::min<double>(settings::ajustes_perfil().screen_width, area.width() * t);
    const double H = std::min<double>(app::app().window_height, area.height() * t);
    auto px = [t](double twips) { return static_cast<int>(std::lround(twips / t)); };
    // Position and size are rounded separately, as the expected places have to match to the pixel.
    // Right and bottom edges worked out by addition may differ by one, hence the tolerance of 1
    // further down.
    auto rect = [&](double x, double y, double w, double h) { return QRect(px(x), px(y), px(w), px(h)); };
    ASSERT_NE(v.frame(), nullptr);
    EXPECT_TRUE(v.frame()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(v.frame()->geometry(), rect(0, 0, W, H));
    EXPECT_EQ(v.geometry().size(), v.frame()->geometry().size());  // no border, no title bar
    for (int vez = 0; vez < 2; ++vez) {
        // Places on the tabbed page count from its top left, over its tab strip.
        struct Caso {
            QWidget* w;
            QRect esperado;
        };
        // Values with W or H are shares of the window; bare numbers are fixed design twips that do
        // not grow with the screen. The progress box mixes both: centred across, at a fixed
        // height.
        const Caso casos[] = {
            {v.SSTab1, rect(0, 0, W, H)},
            {v.DBG1, rect(0.01 * W, 0.21 * H, 0.68 * W, 0.775 * H)},
            {v.DBG2, rect(0.01 * W, 0.21 * H, 0.68 * W, 0.775 * H)},
            {v.Frame1, rect(0.7 * W, 0.04 * H, 0.29 * W, 0.95 * H)},
            {v.Frame3, rect(0.7 * W, 0.04 * H, 0.29 * W, 0.95 * H)},
            {v.Picprog, rect((W - 4665) / 2, 4830, 4665, 1320)},
            {v.Label20, rect(135, 435, 2130, 570)},
            {v.orden_trabajo[1], rect(1110, 195, 1125, 315)},
            {v.orden_resultado[1], rect(1140, 195, 885, 315)},
            {v.orden_resultado[2], rect(2205, 180, 1065, 315)},
            {v.SSTab2, rect(75, 225, 8160, 4440)},
        };
        // A widget's own geometry counts from its page, which begins below the tab strip. This
        // maps it to the tabbed control, from whose corner the design counts.
        auto en_pestanas = [&](const QWidget* w) {
            return v.SSTab1->isAncestorOf(w) ? QRect(w->mapTo(v.SSTab1, QPoint(0, 0)), w->size()) : w->geometry();
        };
        for (const Caso& c : casos) {
            // Direct children of the two pages are mapped. A control inside a frame, such as the
            // order buttons, is compared in the coordinates of that frame.
            const QRect es = c.w->parentWidget() == v.SSTab1->widget(0) || c.w->parentWidget() == v.SSTab1->widget(1)
                                 ? en_pestanas(c.w)
                                 : c.w->geometry();
            EXPECT_EQ(es, c.esperado) << c.w->metaObject()->className() << vez;
        }
        // The chart boxes end where the grid's band and the panes end and
        // cover the band whole, from the count labels' corner (90, 435).
        for (const QWidget* caja : {static_cast<QWidget*>(v.Picture1), static_cast<QWidget*>(v.Picture2)}) {
            const QRect c = en_pestanas(caja);
            // At most the smaller of both edges: the box has to begin left of the grid and of the
            // count label alike, or a strip of one would show beside the chart.
            EXPECT_LE(c.left(), std::min(px(0.005 * W), px(90)));
            EXPECT_NEAR(c.left() + c.width(), px(0.695 * W), 1);
            EXPECT_LE(c.top(), std::min(px(0.04 * H), px(435)));
            EXPECT_NEAR(c.top() + c.height(), px(0.99 * H), 1);
        }
        // The search frame lies over the grid and ends where the panes end;
        // the band above the grid (counts, database, orders, criteria) of
        // both tabs stays in view.
        const QRect busqueda = v.Frame5->geometry();
        EXPECT_EQ(busqueda.left(), px(0.005 * W));
        EXPECT_EQ(busqueda.width(), px(0.69 * W));
        EXPECT_EQ(busqueda.top(), en_pestanas(v.DBG1).top());
        EXPECT_NEAR(busqueda.top() + busqueda.height(), px(0.99 * H), 1);
        for (const QWidget* banda : {static_cast<QWidget*>(v.Label20), static_cast<QWidget*>(v.Label2),
                                     static_cast<QWidget*>(v.Frame2), static_cast<QWidget*>(v.Label18),
                                     static_cast<QWidget*>(v.Label3), static_cast<QWidget*>(v.Frame4)})
            EXPECT_GT(busqueda.top(), en_pestanas(banda).bottom()) << vez;
        const double wt = v.SSTab2->width() * t, ht = v.SSTab2->height() * t;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18}) {
            // The buttons belong to the tabbed control and not to its pages, and they share one
            // rectangle. The window has to show the right one by itself, which is tested after the
            // loop. The numbers leave out 14 and 15.
            ASSERT_EQ(v.SSCommand[n]->parentWidget(), v.SSTab2) << n;
            EXPECT_EQ(v.SSCommand[n]->geometry(), rect(0.75 * wt, 0.75 * ht, 0.18 * wt, 0.15 * ht)) << n;
        }
        // Command1/2 follow their frames' new sizes.
        const double fw = v.Frame1->width() * t, fh = v.Frame1->height() * t;
        EXPECT_EQ(v.Command2->geometry(), rect(0.6 * fw, 0.885 * fh, 1320, 795));
        // The grids, panes and frames end above the bottom of the tabbed page.
        for (const QWidget* w : {static_cast<QWidget*>(v.DBG1), static_cast<QWidget*>(v.Frame1)})
            EXPECT_LT(en_pestanas(w).bottom(), v.SSTab1->height());
        // Whatever the user moved, the next activation places it again.
        v.DBG1->setGeometry(1, 1, 50, 50);
        v.Frame5->setGeometry(3, 3, 30, 30);
        dialogos.answers = {Answer::Yes};
        v.Form_Activate();
        QApplication::processEvents();
    }
    // Only the current page's criterion button is seen.
    v.Frame5->show();
    // Page 3, the aspect page, goes with button 10: the numbers of buttons and pages do not run in
    // step.
    v.SSTab2->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_TRUE(v.SSCommand[10]->isVisible());
    EXPECT_FALSE(v.SSCommand[1]->isVisible());
}

// In the supplied wording the order buttons' captions are wider than the
// design's buttons and the count labels longer than one line: both are shown
// whole, and captions that fit keep the design's places.
TEST_F(VentanaInvestiga, OrderButtonsAndCountsShowTheirWholeCaptions) {
    // Loaded after SetUp and before the window is built, as the captions are taken from these
    // texts.
    settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
    Investiga& v = abierta();
    // Entry 5 is Uranus, and page 10 is the retrograde page. As all 25 records have UR marked R,
    // the search fills the result tab without dropping a row.
    v.Combo[11]->setCurrentIndex(5);  // Uranus retrograde: every record
    v.agrega_de_pagina(10);
    v.busca_Click();
    ASSERT_EQ(investigacion().total_resultado, 25);
    for (QRadioButton** opciones : {v.orden_resultado, v.orden_trabajo}) {
        for (int i = 0; i < 3; ++i) {
            const QRadioButton* o = opciones[i];
            // The size hint includes the round mark and its gap, so a button at least this wide
            // shows its caption uncut.
            EXPECT_GE(o->width(), o->sizeHint().width()) << o->text().toStdString();
            EXPECT_LE(o->geometry().right(), o->parentWidget()->width()) << o->text().toStdString();
        }
        // Widened buttons push their neighbours along: each must end before the next begins, and
        // the last still has to lie inside its frame.
        EXPECT_LE(opciones[0]->geometry().right(), opciones[1]->x());
        EXPECT_LE(opciones[1]->geometry().right(), opciones[2]->x());
    }
    // A frame that had to grow stays clear of the label beside it.
    EXPECT_LT(v.Frame2->geometry().right(), v.Label2->x());
    EXPECT_LT(v.Frame4->geometry().right(), v.Label3->x());
    const int ancho_diseno = static_cast<int>(std::lround(2130 / platform::ui::screen_twips_per_pixel()));
    // Stops the test if the caption would fit the design width, for then the checks below would
    // prove nothing about wrapping.
    ASSERT_GT(v.Label20->fontMetrics().horizontalAdvance(v.Label20->text()), ancho_diseno)
        << "the case needs a long caption";
    for (QLabel* l : {v.Label20, v.Label18}) {
        // The height the text needs once wrapped to the label's width must not exceed the label's
        // own height, or the second line would be cut.
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
        // The count stays clear of the control beside it.
        EXPECT_LT(l->geometry().right(), (l == v.Label20 ? static_cast<QWidget*>(v.Label2) : v.Command9)->x());
    }
}

// Each criterion page names its lists and boxes: the caption in the language
// text, whole on the page and clear of the page's other controls.
TEST_F(VentanaInvestiga, CriterionPagesCarryTheirCaptions) {
    settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
    Investiga& v = abierta();
    v.Frame5->show();
    // The label is given as a pointer to member, so the table can name it beside its page and its
    // expected text. `v.*c.etiqueta` picks it from the open window.
    struct Caso {
        QLabel* Investiga::*etiqueta;
        int pagina;
        const char* texto;
    };
    const Caso casos[] = {
        {&Investiga::Label4, 0, "in"},           {&Investiga::Label5, 1, "in"},
        {&Investiga::Label6, 2, "Attribute"},    {&Investiga::Label7, 4, "Type"},
        {&Investiga::Label10, 5, "City"},        {&Investiga::Label8, 6, "From"},
        {&Investiga::Label9, 6, "to"},           {&Investiga::Label12, 7, "First Name"},
        {&Investiga::Label13, 8, "Surname"},     {&Investiga::Label11, 9, "Comments"},
        {&Investiga::Label14, 10, "Retrograde"}, {&Investiga::Label15, 11, "Orb:"},
        {&Investiga::Label16, 12, "in"},         {&Investiga::Label17, 13, "Intercepted"},
        {&Investiga::Label19, 14, "Orb:"},
    };
    for (const Caso& c : casos) {
        QLabel* l = v.*c.etiqueta;
        ASSERT_NE(l, nullptr) << c.texto;
        // A child of a page that is not current is not visible, so the page has to be turned
        // before the label is tested.
        v.SSTab2->setCurrentIndex(c.pagina);
        QApplication::processEvents();
        QWidget* pagina = v.SSTab2->widget(c.pagina);
        EXPECT_EQ(l->parentWidget(), pagina) << c.texto;
        EXPECT_EQ(l->text().toStdString(), c.texto);
        EXPECT_TRUE(l->isVisible()) << c.texto;
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << c.texto;
        EXPECT_GE(l->height(), l->fontMetrics().height()) << c.texto;
        EXPECT_TRUE(pagina->rect().contains(l->geometry())) << c.texto;
        // Direct children alone, since their coordinates count from the same page as the label's.
        // Controls hidden on purpose may share its place, as the two are not seen together.
        for (QWidget* otro : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (otro == l || otro->isHidden()) continue;
            EXPECT_FALSE(otro->geometry().intersects(l->geometry()))
                << c.texto << " covers a " << otro->metaObject()->className();
        }
    }
    // The orb box follows its caption.
    EXPECT_GT(v.Text5->x(), v.Label15->geometry().right());
    EXPECT_GT(v.Text6->x(), v.Label19->geometry().right());
}

// The design's colours, borders and bold faces of the count labels, the
// criteria panel and the search frame; the comment box shows several lines.
TEST_F(VentanaInvestiga, DesignColoursFacesAndTheCommentBox) {
    Investiga& v = abierta();
    struct Caso {
        QLabel* l;
        QColor fondo;
        double puntos;
    };
    for (const Caso& c : {Caso{v.Label18, QColor(255, 192, 192), 9.75}, Caso{v.Label20, QColor(255, 192, 192), 9.75},
                          Caso{v.Label3, QColor(255, 255, 192), 8.25}}) {
        const std::string n = c.l->objectName().toStdString() + c.l->text().toStdString();
        // Without this flag a label does not paint the background colour of its palette, and the
        // colour compared next would not be seen.
        EXPECT_TRUE(c.l->autoFillBackground()) << n;
        EXPECT_EQ(c.l->palette().color(QPalette::Window), c.fondo) << n;
        EXPECT_EQ(c.l->frameShape(), QFrame::Box) << n;
        EXPECT_TRUE(c.l->font().bold()) << n;
        EXPECT_DOUBLE_EQ(c.l->font().pointSizeF(), c.puntos) << n;
    }
    EXPECT_TRUE(v.Label18->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(v.Label20->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(v.Label2->font().bold());
    const QColor ventana = v.palette().color(QPalette::Window);
    EXPECT_NE(v.Frame5->palette().color(QPalette::Window), ventana);
    for (QRadioButton* o : v.Option3) {
        EXPECT_TRUE(o->font().bold());
        // The option buttons must take the frame's colour, or each would stand out as a patch in
        // the window's grey.
        EXPECT_EQ(o->palette().color(QPalette::Window), v.Frame5->palette().color(QPalette::Window));
    }
    // Both comment boxes: multi-line, several lines high, with a scroll bar.
    for (int i : {7, 28}) {
        auto* caja = qobject_cast<QPlainTextEdit*>(v.cajas_registro[i]);
        // The cast fails for a single-line box, so this also proves that the comment box is a
        // multi-line one.
        ASSERT_NE(caja, nullptr) << i;
        EXPECT_EQ(caja->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(caja->isEnabled());
        EXPECT_GE(caja->height(), 2 * caja->fontMetrics().lineSpacing()) << i;
    }
}

// The headings of both grids show whole in the supplied wording ("Type" over
// a column the design made narrower than the word).
TEST_F(VentanaInvestiga, GridHeadingsShowWhole) {
    settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
    Investiga& v = abierta();
    v.Combo[11]->setCurrentIndex(5);
    v.agrega_de_pagina(10);
    v.busca_Click();
    for (QTableView* g : {v.DBG1, v.DBG2}) {
        QHeaderView* h = g->horizontalHeader();
        int vistas = 0;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c)) continue;
            const QString t = g->model()->headerData(c, Qt::Horizontal).toString();
            ++vistas;
            // Four pixels beyond the text width leave some air at the edges of the heading.
            EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(t) + 4) << t.toStdString();
        }
        // Columns 0 to 13 remain visible in both grids. The count keeps the test from passing on a
        // grid that hid all its columns.
        EXPECT_GE(vistas, 14);
    }
}

// The figure list is sorted, for both figure kinds.
TEST_F(VentanaInvestiga, FigureListIsSorted) {
    Investiga& v = abierta();
    // Numbers of the texts that name the two kinds with a list of models: 1158 for four-cornered
    // figures and 1071 for triangles.
    for (int kind : {1158, 1071}) {
        v.Combo[22]->setCurrentIndex(v.Combo[22]->findText(QString::fromStdString("T" + std::to_string(kind))));
        // Called by hand after the choice, so that the model list is filled for the new kind
        // before it is read.
        v.tipo_figura_Click();
        ASSERT_GT(v.Combo[21]->count(), 2) << kind;
        // Neighbouring pairs are enough to prove the order. The program's own comparison is used,
        // so accents and case are judged as the window judges them.
        for (int i = 1; i < v.Combo[21]->count(); ++i)
            EXPECT_LE(platform::compare_nocase(v.Combo[21]->itemText(i - 1).toStdString(),
                                               v.Combo[21]->itemText(i).toStdString()),
                      0)
                << kind << ": " << v.Combo[21]->itemText(i - 1).toStdString() << " before "
                << v.Combo[21]->itemText(i).toStdString();
    }
}

// The chart criteria from their pages, with the window's lists.
TEST_F(VentanaInvestiga, ChartCriteriaFromTheirPages) {
    Investiga& v = abierta();
    EstadoInvestigacion& e = investigacion();
    v.Combo[1]->setCurrentIndex(0);  // Sun
    v.Combo[2]->setCurrentIndex(11); // Pisces
    v.agrega_de_pagina(0);
    ASSERT_EQ(v.List1->count(), 1);
    // The first criterion opens a bracket that stays open in the list while more may follow; the
    // search closes it.
    EXPECT_EQ(v.List1->item(0)->text().toStdString(), "(T701 T1081 T1031");
    v.Combo[3]->setCurrentIndex(-1);  // nothing chosen: nothing added
    v.Combo[4]->setCurrentIndex(2);
    // The first list of this page has no choice while the second has one. An incomplete pair must
    // add no line and leave the one before untouched.
    v.agrega_de_pagina(1);
    EXPECT_EQ(v.List1->count(), 1);
    v.Combo[11]->setCurrentIndex(5);  // Uranus, the list starting at Mercury
    v.agrega_de_pagina(10);
    // A later line starts with its connector. Text 840 is 835 plus the list index 5, and 1091 is
    // the word for retrograde.
    EXPECT_EQ(v.List1->item(1)->text().toStdString(), "And T840 T1091");
    v.busca_Click();
    EXPECT_EQ(e.total_resultado, 25);  // every record: Sun in Pisces, Uranus retrograde

    // The retrograde line as the first criterion carries no connector.
    v.limpia_criterios_Click();
    v.Combo[11]->setCurrentIndex(6);
    v.agrega_de_pagina(10);
    EXPECT_EQ(v.List1->item(0)->text().toStdString(), "T841 T1091");
    // Sun (344.5) square Uranus (70.3): 274 degrees apart.
    settings::ajustes_orbes().tabla_orbes[1][8] = 8;
    v.limpia_criterios_Click();
    v.Combo[8]->setCurrentIndex(0);
    v.Combo[9]->setCurrentIndex(7);
    v.Combo[10]->setCurrentIndex(7);
    v.agrega_de_pagina(3);
    v.busca_Click();
    EXPECT_EQ(e.total_resultado, 25);
    // The square stays in the list and the trine is added to it. At 85.8 degrees the pair is 34
    // short of 120, so no record can pass both.
    v.Combo[9]->setCurrentIndex(9);  // trine: none
    v.agrega_de_pagina(3);
    v.busca_Click();
    EXPECT_EQ(e.total_resultado, 0);
    // Cusp 7 opposite the stored cusp 1 (Libra): Aries.
    v.limpia_criterios_Click();
    // Cusp 7 is not stored in the record. It has to be derived from cusp 1 in sign 7, which puts
    // it in sign 1, entry 0 of the sign list.
    v.Combo[15]->setCurrentIndex(6);
    v.Combo[16]->setCurrentIndex(0);
    v.agrega_de_pagina(12);
    v.busca_Click();
    EXPECT_EQ(e.total_resultado, 25);
    // The orb boxes start at "2".
    EXPECT_EQ(v.Text5->text().toStdString(), "2");
    EXPECT_EQ(v.Text6->text().toStdString(), "2");
}

// The figure page: the codes must exist first; then the entries it builds.
TEST_F(VentanaInvestiga, FigurePageAndTheFigureBatch) {
    Investiga& v = abierta();
    auto tipo = [&](int texto_tipo) {
        // The kind is looked up by its text, so the test does not depend on the order of the list.
        v.Combo[22]->setCurrentIndex(v.Combo[22]->findText(QString::fromStdString("T" + std::to_string(texto_tipo))));
        v.tipo_figura_Click();
    };
    tipo(1073);
    v.Combo[23]->setCurrentIndex(0);
    v.Combo[24]->setCurrentIndex(9);
    dialogos.calls.clear();
    v.agrega_figura_Click();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "T909");  // no record has a figure code yet
    // The refusal must come before the line is added: a figure search on records without codes
    // could find none.
    EXPECT_EQ(v.List1->count(), 0);

    dialogos.answers = {Answer::No};
    v.codifica_figuras_Click(3);
    {
        Database db = Database::open(base);
        // After No the column is still NULL, so nothing was written before the question was
        // answered.
        EXPECT_TRUE(db.query("SELECT \"figu\" FROM \"Clients\"").value(0).is_null());
    }
    dialogos.answers = {Answer::Yes};
    v.codifica_figuras_Click(3);
    // The batch changes the client tables, not the merged copy. The count shows that the work
    // table is whole again afterwards.
    EXPECT_EQ(v.Label20->text().toStdString(), "T1015  25");
    {
        Database db = Database::open(base);
        EXPECT_EQ(db.query("SELECT count(*) FROM \"Others\" WHERE \"figu\" IS NULL").value(0).as_integer(), 0);
    }

    tipo(1073);  // linear: Sun and Pluto
    v.Combo[23]->setCurrentIndex(0);
    v.Combo[24]->setCurrentIndex(9);
    v.agrega_figura_Click();
    ASSERT_EQ(v.List1->count(), 1);
    // The search looks for the same three characters the batch writes: L, point 1, and # for point
    // 10. The list entry 9 is Pluto, as the entries count from 0.
    EXPECT_EQ(investigacion().valores_sql[1][0].as_text(), "L1#");
    EXPECT_EQ(v.List1->item(0)->text().toStdString(), "(T1074 T701 T691 T842");
    v.Combo[24]->setCurrentIndex(0);  // the same point twice
    dialogos.calls.clear();
    v.agrega_figura_Click();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    // A line needs two different points, so the window refuses the pair and adds nothing.
    EXPECT_EQ(dialogos.calls[0].text, "T910");
    tipo(1072);  // unaspected Neptune
    // An unaspected point needs one list only. `isVisibleTo` asks about the page, because the
    // search frame itself is not open in this test.
    EXPECT_FALSE(v.Combo[24]->isVisibleTo(v.SSTab2->widget(15)));
    v.Combo[23]->setCurrentIndex(8);
    v.agrega_figura_Click();
    // Entry 8 is point 9, written with width two as the batch does.
    EXPECT_EQ(investigacion().valores_sql[2][0].as_text(), "I 9");
    tipo(1158);  // a four-cornered figure: its code and a blank
    ASSERT_GT(v.Combo[21]->count(), 0);
    const std::string item = v.Combo[21]->itemText(0).toStdString();
    // The name is padded, so that the two-digit code stands at the very end of the item, where the
    // window and this test take it from.
    EXPECT_GE(item.size(), 42u);
    v.Combo[21]->setCurrentIndex(0);
    v.figura_Click();
    v.agrega_figura_Click();
    // The third character is a blank, because a four-cornered figure has no direction. It also
    // keeps the code to the three-character entries of the batch.
    EXPECT_EQ(investigacion().valores_sql[3][0].as_text(), item.substr(item.size() - 2) + " ");
    tipo(1071);  // a triangle with a direction
    int con_direccion = -1;
    for (int i = 0; i < v.Combo[21]->count() && con_direccion < 0; ++i) {
        const std::string t = v.Combo[21]->itemText(i).toStdString();
        const int codigo = std::stoi(t.substr(t.size() - 2));
        // Of the triangles, these four codes are used here as ones with a direction. The list is
        // sorted by name, so the entry has to be searched for.
        if (codigo >= 69 && codigo <= 72) con_direccion = i;
    }
    ASSERT_GE(con_direccion, 0);
    v.Combo[21]->setCurrentIndex(con_direccion);
    v.figura_Click();
    EXPECT_FALSE(v.Combo[23]->isHidden());
    v.Combo[23]->setCurrentIndex(1);  // text 1091
    v.agrega_figura_Click();
    // The direction takes the place of the blank after the code, giving for instance "70R", which
    // is how the batch writes such a triangle.
    EXPECT_EQ(investigacion().valores_sql[4][0].as_text().substr(2), "R");
    v.busca_Click();  // runs without error
    EXPECT_GE(investigacion().total_resultado, 0);
}

TEST_F(VentanaInvestiga, DateBoxesAndPickers) {
    Investiga& v = abierta();
    v.fecha_hasta->clear();
    v.fecha_hasta_GotFocus();
    const QDate hoy = QDate::currentDate();
    // On entering an empty box the window proposes today's date, with a blank before the year.
    const std::string esperado = QString::asprintf("%02d/%02d/ %04d", hoy.day(), hoy.month(), hoy.year()).toStdString();
    EXPECT_EQ(v.fecha_hasta->text().toStdString(), esperado);
    v.fecha_LostFocus(v.fecha_hasta);
    // On leaving, the blank at position 6 is dropped and a G is added: "05/03/ 1950" would become
    // "05/03/1950G".
    EXPECT_EQ(v.fecha_hasta->text().toStdString(), esperado.substr(0, 6) + esperado.substr(7) + "G");
    dialogos.calls.clear();
    v.fecha_desde->clear();
    v.fecha_LostFocus(v.fecha_desde);
    ASSERT_EQ(dialogos.calls.size(), 1u);
    // Leaving the box empty is answered with one message.
    EXPECT_EQ(dialogos.calls[0].text, "T911");
    EXPECT_EQ(v.VTCalendar2->model().Year(), 2001);
    v.Command15->click();
    EXPECT_TRUE(v.VTCalendar2->isVisibleTo(v.SSTab2->widget(6)));
    v.VTCalendar2->model().Value(platform::CalDate{1987, 3, 5});
    // The argument selects the box: 1 is the end of the range and 0 its beginning. The date is
    // given as year, month, day and arrives in the box as day/month/year.
    v.calendario_Click(1);
    EXPECT_EQ(v.fecha_hasta->text().toStdString(), "05/03/1987");
    v.VTCalendar1->model().Value(platform::CalDate{1987, 1, 1});
    v.calendario_Click(0);
    EXPECT_EQ(v.fecha_desde->text().toStdString(), "01/01/1987");
    // Page 6 joins both boxes into a single line of the list, so the range counts as one
    // criterion.
    v.agrega_de_pagina(6);
    ASSERT_EQ(v.List1->count(), 1);
    v.busca_Click();
    EXPECT_EQ(investigacion().total_resultado, 0);  // births of 1950
}

// The record chart of each pane, on its own tab's picture box.
TEST_F(VentanaInvestiga, RecordChartOfEachPane) {
    Investiga& v = abierta();
    v.DBG1->selectRow(0);
    QApplication::processEvents();
    v.Command2->click();
    EXPECT_TRUE(v.Picture1->isVisible());
    EXPECT_TRUE(v.Command4->isVisible());
    const QImage dibujo = v.Picture1->surface().area_image();
    int oscuros = 0;
    // Each second pixel in both directions is looked at, a quarter of the picture. More than 200
    // dark ones cannot come from an empty box.
    for (int y = 0; y < dibujo.height(); y += 2)
        for (int x = 0; x < dibujo.width(); x += 2) oscuros += qGray(dibujo.pixel(x, y)) < 100;
    EXPECT_GT(oscuros, 200);  // a wheel, not an empty box
    v.Command4->click();
    EXPECT_FALSE(v.Picture1->isVisible());
    EstadoInvestigacion& e = investigacion();
    e.condicion_busqueda = "(\"Nombre\" <> ?)";
    e.valores_busqueda = {platform::Value("")};
    // The result pane has no record until a search is linked, and its chart button needs one.
    v.enlaza_resultado(false);
    v.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    v.Command1->click();
    EXPECT_TRUE(v.Picture2->isVisible());
    EXPECT_TRUE(v.Command3->isVisible());
    // The button that lies where the chart appears is taken away while the chart is open and comes
    // back when it is closed.
    EXPECT_FALSE(v.Command9->isVisible());
    v.Command3->click();
    EXPECT_TRUE(v.Command9->isVisible());
}

TEST_F(VentanaInvestiga, CuspBatchFromTheHouseSystemMenu) {
    Investiga& v = abierta();
    // Two menu entries are not offered; entry 3 is also one for which the batch knows no house
    // system.
    EXPECT_FALSE(v.sif37[3]->isVisible());
    EXPECT_FALSE(v.sif37[4]->isVisible());
    auto scasas = [&] {
        Database db = Database::open(base);
        // A fresh connection each time, so that it reads what the batch has committed.
        return db.query("SELECT \"SCasas\" FROM \"Clients\" WHERE rowid = 1").text("SCasas");
    };
    dialogos.answers = {Answer::No};
    v.sistema_casas_Click(6);
    // Clicking a checkable entry might mark it at once. After No the mark must be off and the
    // records untouched.
    EXPECT_FALSE(v.sif37[6]->isChecked());
    EXPECT_EQ(scasas(), "");
    // The engine gets another system than the menu entry, to show that the batch does not leave
    // its own behind.
    engine::motor().sistema_casas = vt::engine::SistemaCasas::koch;
    dialogos.answers = {Answer::Yes};
    v.sistema_casas_Click(6);
    EXPECT_TRUE(v.sif37[6]->isChecked());
    EXPECT_EQ(scasas(), "T258");
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::koch);
    EXPECT_EQ(v.Label20->text().toStdString(), "T1015  25");
    {
        Database db = Database::open(base);
        // Equal houses measure 30 degrees. Reading this from TBTEM shows that the merged table was
        // built again after the batch.
        EXPECT_NEAR(db.query("SELECT \"Aux1\" FROM \"TBTEM\"").number("Aux1"), 30, 1e-4);
        // Written past the window, as a trace: a second run of the batch would replace it with the
        // name of the system.
        db.execute("UPDATE \"Clients\" SET \"SCasas\" = 'mark'");
    }
    // The entry of the last recomputation again: nothing is recomputed, and
    // the mark stays on the system the records are in.
    dialogos.answers = {Answer::Yes};
    v.sistema_casas_Click(6);
    EXPECT_TRUE(v.sif37[6]->isChecked());
    EXPECT_EQ(scasas(), "mark");
}

// Pictures of both tabs and of a preview page, in the supplied wording.
TEST_F(VentanaInvestiga, PicturesInTheSuppliedWording) {
    vt::test::Capturas cap;
    const char* carpeta = cap.carpeta().c_str();
    settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
    // The symbol face and glyph maps the start-up sets: without them the
    // record chart writes the symbol font's raw codes in a text face.
    settings::ajustes_fuentes().fuente_simbolos = "Zodgly";
    drawing::glifos() = drawing::MapasGlifos{};
    drawing::carga_glifos_de((::vt::test::supplied_dir() + "/"), settings::ajustes_fuentes().estilo_glifos);
    // Empties the glyph maps when the test ends, also when an ASSERT leaves it early, so later
    // tests do not draw with them.
    struct SueltaGlifos {
        ~SueltaGlifos() { drawing::glifos() = drawing::MapasGlifos{}; }
    } suelta_glifos;
    auto& a = settings::ajustes_perfil();
    auto& orbes = settings::ajustes_orbes();
    // The counts the start-up sets before it reads the orb file: without
    // them every body stays switched off and the record chart has no
    // planets and no aspects.
    orbes.n_cuerpos = 19;
    orbes.n_aspectos = 15;
    ASSERT_TRUE(settings::lee_orbes(::vt::test::supplied_dir() + "/Huber.orb"));
    // Proves that the orb file switched the Sun on, without which the pictures would show a bare
    // wheel.
    ASSERT_EQ(orbes.tabla_cuerpos[1][0], 1);
    a.razon_aspectos = 0.615;
    a.razon_planetas = 0.655;
    a.razon_signos = 0.83;
    for (int i = 0; i <= 6; ++i) a.opciones_dibujo[i] = 1;
    // Clients with their charts computed as the record editor stores them.
    {
        data::crea_tabla_clientes(base, "Real");
        Database db = Database::open(base);
        platform::Recordset r = db.open_table("Real");
        // Chosen to differ: a leap day, births on both sides of Greenwich, and one south of the
        // equator with its own time zone.
        const char* clientes[][7] = {
            {"Anna", "Berger", "12/04/1962", "06:45:00", "-01:00", "47.22.00 N", "008.32.00 E"},
            {"Luis", "Ortega", "29/02/1948", "23:10:00", "-01:00", "40.24.00 N", "003.41.00 W"},
            {"Mara", "Keller", "03/11/1985", "14:05:00", "+03:00", "34.36.00 S", "058.27.00 W"},
        };
        for (auto& c : clientes) {
            r.add_new();
            r.set("Nombre", c[0]);
            r.set("Apellido", c[1]);
            r.set("Fecha", c[2]);
            r.set("Cale", "G");
            r.set("Hora", c[3]);
            r.set("Gmt", c[4]);
            r.set("Latitud", c[5]);
            r.set("Longitud", c[6]);
            r.set("Ciudad", "Real");
            // The computed positions go into the same new row as the birth data, so this has to
            // stand between `add_new` and `update`.
            data::guarda_cache(r, data::cache_de_nacimiento(c[2], c[3], c[4], std::string(" ") + c[5], c[6]));
            r.update();
        }
    }
    Investiga& v = abierta();
    v.DBG1->selectRow(2);
    QApplication::processEvents();
    cap.ventana("investiga-base");
    v.Frame5->show();
    // The search frame lies over the grid, so it is brought to the front as well as shown, or the
    // picture could miss it.
    v.Frame5->raise();
    v.SSTab2->setCurrentIndex(8);
    v.llena_valores(4);
    v.Combo[28]->setEditText("Kel");
    v.agrega_de_pagina(8);
    v.Combo[7]->setEditText("Zurich");
    v.agrega_de_pagina(5);
    QApplication::processEvents();
    cap.ventana("investiga-busqueda");
    v.busca_Click();
    QApplication::processEvents();
    cap.ventana("investiga-busqueda-resultado");
    EstadoInvestigacion& e = investigacion();
    // Narrows the result to the three computed charts by their city, as the rows of the fixture
    // share made-up positions.
    e.condicion_busqueda = "(\"Ciudad\" = ?)";
    e.valores_busqueda = {platform::Value("Real")};
    e.texto_criterios = "(" + settings::ajustes_textos().textos[355] + " = Real";
    v.enlaza_resultado(false);
    e.total_resultado = v.Data2->rowCount();
    v.SSTab1->setCurrentIndex(1);
    v.DBG2->selectRow(0);
    QApplication::processEvents();
    cap.ventana("investiga-resultado");
    v.carta_resultado_Click();
    QApplication::processEvents();
    cap.ventana("investiga-carta-registro");
    v.cierra_carta_resultado_Click();
    v.Frame5->show();
    v.Frame5->raise();
    for (int pagina : {0, 3, 6, 11, 14, 15}) {
        v.SSTab2->setCurrentIndex(pagina);
        QApplication::processEvents();
        cap.ventana("investiga-pagina-" + std::to_string(pagina));
    }
    v.Frame5->hide();
    // With 60 more rows the result reaches 88 records, 10, 15, 3 and 60, enough to fill a page of
    // the preview.
    tabla("Many", 60, "C");
    dialogos.answers = {Answer::Yes};
    // The new table enters the work table only when the database is opened again.
    v.archivo_Click(0);
    e.condicion_busqueda = "(\"Nombre\" <> ?)";
    e.valores_busqueda = {platform::Value("")};
    v.enlaza_resultado(false);
    e.total_resultado = v.Data2->rowCount();
    platform::print_state().preview_page = 1;
    v.preview_Click(0);
    cap.pagina("investiga-previa");
    dialogos.answers = {Answer::Ok};
    v.print_Click(0);
    const std::string pdf = platform::folders().temp_folder + "vantorell.pdf";
    // The file is copied only when printing has produced one and pictures are wanted; an older
    // copy in the folder is replaced.
    if (std::filesystem::exists(pdf))
        if (cap.guarda()) std::filesystem::copy_file(pdf, std::string(carpeta) + "/investiga-lista.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST_F(VentanaInvestiga, SearchFromTheTextPages) {
    Investiga& v = abierta();
    v.llena_valores(4);
    ASSERT_EQ(v.Combo[28]->count(), 2);  // "*" and Keller, once each
    // Filling the list a second time must not double its two values.
    v.llena_valores(4);
    EXPECT_EQ(v.Combo[28]->count(), 2);
    // Typed into the box instead of chosen, in lower case and cut short: it has to find Keller all
    // the same.
    v.Combo[28]->setEditText("kel");
    v.agrega_de_pagina(8);
    v.Combo[7]->setEditText("zurich");
    v.agrega_de_pagina(5);
    ASSERT_EQ(v.List1->count(), 2);
    EXPECT_EQ(v.List1->item(0)->text().toStdString(), "(T304 = kel");
    EXPECT_EQ(v.List1->item(1)->text().toStdString(), "And T355 = zurich");
    v.busca_Click();
    // All 25 live in Zurich, so the surname alone decides: 5 in one table and 8 in the other.
    EXPECT_EQ(v.Label18->text().toStdString(), "T1069  13");
    EXPECT_EQ(investigacion().total_resultado, 13);
    EXPECT_EQ(v.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(v.ap35->isVisible());
    EXPECT_FALSE(v.Frame5->isVisible());
    // The lines are joined in order, and the bracket that the first one opened is closed at the
    // end.
    EXPECT_EQ(v.Label3->text().toStdString(), "(T304 = kel\nAnd T355 = zurich)");
    // Removing the first line: the next one begins with "(".
    v.List1->setCurrentRow(0);
    v.quita_criterio_Click();
    ASSERT_EQ(v.List1->count(), 1);
    // The line that moves to the top loses its "And" and gets the opening bracket, otherwise the
    // condition would begin with a connector.
    EXPECT_EQ(v.List1->item(0)->text().toStdString(), "(T355 = zurich");
    // The old condition no longer matches the list, so it is dropped until the next search builds
    // a new one.
    EXPECT_TRUE(investigacion().condicion_busqueda.empty());
    v.busca_Click();
    EXPECT_EQ(investigacion().total_resultado, 25);
}

} // namespace
} // namespace vt::research

namespace vt::research {
namespace {

// A search that finds nothing after one that found records: no pane keeps
// the record shown before, and the result pane's chart button draws
// nothing. The database pane follows an empty work table the same way.
TEST_F(VentanaInvestiga, ASearchWithoutResultLeavesThePanesEmptyAndNoChart) {
    Investiga& v = abierta();
    struct Busqueda {
        const char* apellido;
        bool halla;
    };
    // The order matters: the first search leaves a record in the pane and its chart on screen, and
    // the second has to clear both.
    for (const Busqueda b : {Busqueda{"kel", true}, Busqueda{"nadie", false}}) {
        SCOPED_TRACE(b.apellido);
        v.limpia_criterios_Click();
        v.Combo[28]->setEditText(b.apellido);
        v.agrega_de_pagina(8);
        v.busca_Click();
        QApplication::processEvents();
        EXPECT_EQ(investigacion().total_resultado > 0, b.halla);
        const std::string nombre = v.texto_caja(33).toStdString();
        const std::string sol = v.texto_caja(37).toStdString();
        if (b.halla) {
            EXPECT_EQ(nombre, v.Data2->text(0, 0));
            v.Command1->click();
            EXPECT_TRUE(v.Picture2->isVisible());
            // Goes on with the chart still open, so the next round can tell whether an empty
            // result closes it.
            continue;
        }
        EXPECT_EQ(nombre, "") << "the result pane shows the record of the search before";
        EXPECT_EQ(sol, "");
        EXPECT_FALSE(v.Picture2->isVisible()) << "the chart of the record before stays up";
        // With no record in the pane the button must do nothing: neither the picture nor its
        // closing button may appear.
        v.Command1->click();
        QApplication::processEvents();
        EXPECT_FALSE(v.Picture2->isVisible()) << "the chart button drew a chart without a record";
        EXPECT_FALSE(v.Command3->isVisible());
    }
}

} // namespace
} // namespace vt::research

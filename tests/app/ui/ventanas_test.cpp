/*
 * Drives the main window, the preview window and the calculation window through their click
 * handlers, as a user would, and checks files, dialogs and widget state. The fixture shares one
 * MDIBASE among the tests and points the program folder at the test root, so settings and pictures
 * are found there. Dialogs are recorded in dialogos rather than answered by a person. Pagina
 * stands for a child window that can print, which lets the tests see which window a print command
 * comes back to.
 */
#include "../entorno.hpp"
#include "app/calculo.hpp"
#include "app/despacho.hpp"
#include "app/estado.hpp"
#include "app/preferencias.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "app/ui/ventanas.hpp"
#include "data/clientes_estado.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "support/rutas.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>
#include <QImage>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <memory>

namespace vt::app::prueba {

namespace {

// A window that prints in portrait and landscape.
class Pagina : public platform::ui::ChildWindow, public platform::PreviewClient {
public:
    // Registers itself as the active window, as the tests also do by hand where no activation can
    // be relied on.
    void Form_Activate() override { ui::registra_activa(this); }
    // Only records the index, so a test can tell how often and with which orientation index the
    // preview sent its print command back.
    void print_Click(int indice) override { impresiones.push_back(indice); }
    void preview_Click(int indice) override {
        platform::ui::preview_command(*this, indice,
                                           [](platform::Surface& s, platform::Destino) { s.line(0, 0, 1000, 1000); });
    }
    std::vector<int> impresiones;
};

// Resets the global state that earlier tests may have left: folders, print state, print targets
// and the main window's quit handler.
class Ventanas : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        platform::folders().temp_folder = platform::folders().temp_folder;
        platform::folders().program_folder = raiz;
        platform::print_state() = platform::PrintState{};
        platform::ui::install_print_targets();
        ui::prepara_vista_previa();
        // The toolbar's pictures, as the start-up copies them.
        std::filesystem::copy(::vt::test::supplied_dir() + "/barra", raiz + "barra",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        // The window is created once and found again through ui::mdibase(), so later tests reuse
        // it together with whatever state SetUp does not reset.
        if (!ui::mdibase()) new ui::MDIBASE();
        principal = ui::mdibase();
        // Quitting calls termina; an empty function keeps the test process running, and putting it
        // back here also drops a handler that captured another test's locals.
        principal->termina = [] {};
        principal->resize(1200, 800);
        principal->show();
    }
    ui::MDIBASE* principal = nullptr;
};

} // namespace

TEST_F(Ventanas, PreviewPagesNumberOnAndPrintGoesBackToTheWindow) {
    // The children's place, as the main window's activation hands it on.
    settings::ajustes_perfil().screen_width = 15000;
    // Called by hand after screen_width is set, because the activation is what passes the
    // children's place on.
    principal->MDIForm_Activate();
    Pagina p;
    principal->show_child(&p);
    ui::registra_activa(&p);
    p.preview_Click(1);
    EXPECT_TRUE(existe(temp("tmp_1.bmp")));
    auto& v = platform::ui::preview_window();
    v.back_Click();  // Go Back deletes the page, the number runs on
    EXPECT_FALSE(existe(temp("tmp_1.bmp")));
    p.preview_Click(1);
    EXPECT_TRUE(existe(temp("tmp_2.bmp")));
    EXPECT_EQ("V", platform::print_state().page_kind);

    // Four clicks in end at exactly 2. Three clicks out still leave the zoom above 1, and the
    // fourth lands on 1.
    for (int i = 0; i < 4; ++i) v.zoom_in_Click();
    EXPECT_DOUBLE_EQ(2, v.preview_zoom());
    for (int i = 0; i < 3; ++i) v.zoom_out_Click();
    EXPECT_GT(v.preview_zoom(), 1);
    v.zoom_out_Click();
    EXPECT_DOUBLE_EQ(1, v.preview_zoom());

    v.print_page_Click();
    EXPECT_EQ(std::vector<int>{1}, p.impresiones);

    // The close box unloads the preview: the one loaded next still prints
    // back to the window and takes the place the first one had.
    p.preview_Click(1);
    // The size is copied now because the frame is about to be destroyed.
    const QSize tam = v.frame()->size();
    v.frame()->close();
    // Qt deletes a closed widget only when its DeferredDelete event is handled. Sending that event
    // here completes the unloading before the next preview is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.preview_Click(1);
    // The window is fetched again instead of going on with v, which was bound to the preview that
    // has just been closed.
    auto& otra = platform::ui::preview_window();
    ASSERT_TRUE(otra.shown());
    EXPECT_EQ(otra.frame()->size(), tam);
    otra.print_page_Click();
    EXPECT_EQ((std::vector<int>{1, 1}), p.impresiones);
    // p lives on the stack while the main window outlives the test, so its frame is taken out of
    // the area before p is destroyed.
    principal->area()->removeSubWindow(p.frame());
}

TEST_F(Ventanas, PreferencesSetTheNextComputationAndTheirMarks) {
    // The clicks come before natal(), since the choices are taken up by the computation that
    // follows them and are written into its file.
    principal->sistema_casas_Click(2);
    principal->zodiaco_Click(1);
    EXPECT_TRUE(principal->sicas36().checked(2));
    EXPECT_FALSE(principal->sicas36().checked(0));
    EXPECT_TRUE(principal->zod36().checked(1));
    cliente();
    natal();
    const auto l = text::read_lines(temp("datosn.tmp")).front();
    // The two characters at offset 64 of the first line carry the choices made by the two clicks.
    EXPECT_EQ("PS", l.substr(64, 2));
}

TEST_F(Ventanas, CalculationWithoutClientWarns) {
    // A default state means that no client is defined.
    data::clientes() = data::EstadoClientes{};
    principal->calc_Click();
    ASSERT_EQ(1u, dialogos.calls.size());
    EXPECT_EQ("You MUST Define a Client", dialogos.calls[0].text);
    EXPECT_EQ("Attention", dialogos.calls[0].title);
}

TEST_F(Ventanas, HelpSaysWhatFailed) {
    // Answering false plays the part of a document that cannot be opened; each of the two help
    // entries must then give its own notice.
    principal->abre_documento = [](const std::string&, std::function<void()>) { return false; };
    principal->ayuda_Click(0);
    principal->ayuda_Click(4);
    ASSERT_EQ(2u, dialogos.calls.size());
    EXPECT_NE(std::string::npos, dialogos.calls[0].text.find("help guide could not be opened"));
    EXPECT_EQ(ui::aviso_tutorial, dialogos.calls[1].text);
}

TEST_F(Ventanas, QuitSavesTheSettingsAndDeletesTheWorkingFiles) {
    settings::ajustes_perfil().archivo_perfil = "Default.ts";
    text::write_file(temp("datos.tmp"), "x");
    text::write_file(temp("tmp_3.bmp"), "x");
    principal->op_Click(0);
    bool terminado = false;
    // Captures a local by reference, which holds only as long as this test runs; SetUp replaces
    // the handler before the next one.
    principal->termina = [&] { terminado = true; };
    principal->salir_Click();
    EXPECT_TRUE(terminado);
    EXPECT_EQ(" 1.1,", text::read_lines(raiz + "Default.ts").front().substr(0, 5));
    EXPECT_EQ("Default.ts", text::read_lines(raiz + "config.txt").front());
    EXPECT_FALSE(existe(temp("datos.tmp")));
    EXPECT_FALSE(existe(temp("tmp_3.bmp")));
}

TEST_F(Ventanas, ALocalChartThatCannotBeWrittenOpensNoWindow) {
    cliente();
    // The counter is held through a shared pointer copied into the opener, so the opener stays
    // valid even if it is kept after this test ends.
    auto abiertas = std::make_shared<int>(0);
    ui::instala_ventana("frmLocal", [abiertas] { ++*abiertas; });
    // This folder is never created, so writing the chart file there fails and the opener must not
    // be called.
    platform::folders().temp_folder = raiz + "missing/";
    ui::frm_kalculo().menu_Click(Menu::lo46, 3);
    EXPECT_EQ(0, *abiertas);
    ASSERT_EQ(1u, dialogos.calls.size());
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text.
    EXPECT_EQ(0u, dialogos.calls[0].text.rfind("The chart could not be prepared", 0));
}

TEST_F(Ventanas, CalculationWindowListsAndDrawsTheRadix) {
    cliente();
    settings::ajustes_fuentes().fuente_texto = "Lucida Sans Typewriter";
    settings::ajustes_fuentes().fuente_simbolos = "Zodgly";
    settings::ajustes_perfil().razon_aspectos = 0.615;
    settings::ajustes_perfil().razon_planetas = 0.655;
    settings::ajustes_perfil().razon_signos = 0.83;
    settings::ajustes_colores().color_fuego = platform::rgb(255, 0, 0);
    for (int i : {0, 1, 2, 4, 6}) settings::ajustes_perfil().opciones_dibujo[i] = 1;
    auto& k = ui::frm_kalculo();
    // Calculation: computed and written before the window shows.
    const auto calcula = [&] {
        k.calcula();
        // Lets Qt handle the pending show and layout events before the window's state is looked
        // at.
        QApplication::processEvents();
        k.Form_Activate();  // no activation offscreen; a second one draws nothing more
    };
    calcula();
    EXPECT_TRUE(existe(temp("datosn.tmp")));
    // After a radix computation both working files hold the same text.
    EXPECT_EQ(text::read_file(temp("datosn.tmp")), text::read_file(temp("datos.tmp")));
    EXPECT_TRUE(k.Picgraf()->isVisible());
    // The listing surface keeps its size from one computation to the next.
    const QSize antes = k.Picture1()->size();
    calcula();
    EXPECT_EQ(antes, k.Picture1()->size());
    // Setting this variable to a folder saves a picture of the window there; without it the step
    // is skipped.
    if (const char* c = std::getenv("VT_CAPTURAS")) principal->grab().save(QString(c) + "/calculo.png");

    // The mouse wheel over the listing scrolls it down and back.
    QScrollBar* barra = k.VScroll1();
    ASSERT_TRUE(barra->isVisible());
    ASSERT_GT(barra->maximum(), 0);
    // Sends one wheel event straight to the listing. Qt counts 120 units for one notch of a usual
    // wheel, negative when turning towards the user.
    const auto rueda = [&](int paso) {
        QWheelEvent ev(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, paso), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(k.Picture1(), &ev);
    };
    rueda(-120);
    const int abajo = barra->value();
    EXPECT_GT(abajo, 0);
    // Scrolling moves the whole listing surface up inside its holder, so its y is the bar's value
    // with the sign reversed.
    EXPECT_EQ(k.Picture1()->y(), -abajo);
    rueda(120);
    EXPECT_EQ(barra->value(), 0);
    // Left scrolled down, the next client's listing starts at its top.
    barra->setValue(barra->maximum());
    calcula();
    EXPECT_EQ(barra->value(), 0);
    EXPECT_EQ(k.Picture1()->y(), 0);
}

// Every toolbar button shows a picture of its own, not its key, and names
// its entry in its tooltip.
TEST_F(Ventanas, ToolbarButtonsShowPicturesAndName) {
    QToolBar* barra = ui::frm_kalculo().Toolbar1();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const auto acciones = barra->actions();
    // Stops the test on a mismatch, because the loop uses one index for both the actions and
    // botones_barra().
    ASSERT_EQ(acciones.size(), static_cast<qsizetype>(botones_barra().size()));
    std::set<qint64> distintas;
    for (qsizetype i = 0; i < acciones.size(); ++i) {
        const BotonBarra& b = botones_barra()[static_cast<std::size_t>(i)];
        const QAction* a = acciones[i];
        EXPECT_EQ(a->toolTip().toStdString(), b.ayuda) << b.clave;
        const QPixmap imagen = a->icon().pixmap(barra->iconSize());
        ASSERT_FALSE(imagen.isNull()) << b.clave;
        const QImage dibujo = imagen.toImage();
        // Counts pixels that are not fully transparent; an icon can be non-null and still show
        // nothing.
        int marcados = 0;
        for (int y = 0; y < dibujo.height(); ++y)
            for (int x = 0; x < dibujo.width(); ++x) marcados += qAlpha(dibujo.pixel(x, y)) > 0;
        EXPECT_GT(marcados, 40) << b.clave << ": an empty picture";
        // One common format makes the hashes depend on the picture alone. Rows of 32-bit pixels
        // have no padding, so every byte hashed belongs to a pixel.
        const QImage argb = dibujo.convertToFormat(QImage::Format_ARGB32);
        distintas.insert(static_cast<qint64>(qHashBits(argb.constBits(), static_cast<size_t>(argb.sizeInBytes()))));
    }
    // Equal pictures hash alike and fall together in the set, leaving it smaller than the number
    // of buttons.
    EXPECT_EQ(distintas.size(), botones_barra().size()) << "two buttons share one picture";
}

} // namespace vt::app::prueba

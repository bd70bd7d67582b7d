// Leaving a window brings back the window the user came from: Quit, Cancel
// and the preview's Go Back of every child window, and the OK and Cancel of
// the atlas wherever it was opened from.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/lugares.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/qt_dialogs.hpp"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace vt::program::prueba {
namespace {

using Vuelta = ProgramaTest;

// The window is the active child, the topmost shown one, with its menus on the bar.
::testing::AssertionResult de_vuelta(platform::ui::ChildWindow* w) {
    if (activa() != w) return ::testing::AssertionFailure() << "active: " << titulo(activa()) << ", expected " << titulo(w);
    if (delante() != w) return ::testing::AssertionFailure() << "in front: " << titulo(delante()) << ", expected " << titulo(w);
    if (!muestra_menus_de(w)) return ::testing::AssertionFailure() << "the bar shows " << barra().join(", ").toStdString();
    return ::testing::AssertionSuccess();
}

// What the user sees of a window: its caption and the texts of its shown labels.
std::string lo_que_muestra(platform::ui::ChildWindow* w) {
    std::string r = titulo(w);
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w)) r += "|" + l->text().toStdString();
    return r;
}

bool sale(const VentanaPrograma& v, platform::ui::ChildWindow* w) {
    return v.salida_boton ? pulsa(w, v.salida.front()) : elige(v.salida);
}

// The window opened and made ready for its preview (nullptr: it did not open,
// or could not be made ready, which fails the test).
platform::ui::ChildWindow* abre_para_previa(const VentanaPrograma& v) {
    platform::ui::ChildWindow* w = abre(v);
    if (w && v.prepara_previa && !v.prepara_previa(w)) {
        ADD_FAILURE() << v.nombre << " could not be made ready for its preview";
        return nullptr;
    }
    return w;
}

TEST_F(Vuelta, LeavingAWindowBringsBackTheOneTheUserCameFrom) {
    int salidas = 0, previas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        SCOPED_TRACE(v.nombre);
        if (!v.salida.empty()) {
            SetUp();
            platform::ui::ChildWindow* w = abre(v);
            if (!w) continue;
            platform::ui::ChildWindow* antes = vuelta_de(v);
            QPointer<platform::ui::ChildWindow> dejada = w;  // a window that unloads is gone
            ASSERT_TRUE(sale(v, w));
            EXPECT_TRUE(!dejada || !dejada->shown());
            EXPECT_TRUE(de_vuelta(antes)) << "after " << v.salida.back();
            if (v.nombre == "aspect grid of the radix chart" || v.nombre == "request: daily chart")
                foto("vuelta-" + v.nombre);
            ++salidas;
        }
        if (!v.previa.empty()) {
            SetUp();
            platform::ui::ChildWindow* w = abre_para_previa(v);
            if (!w) continue;
            const std::string antes = lo_que_muestra(w);
            ASSERT_TRUE(elige(v.previa));
            auto& previa = platform::ui::preview_window();
            EXPECT_TRUE(de_vuelta(&previa)) << "the preview did not come up";
            ASSERT_TRUE(elige({"Go Back"}));
            EXPECT_TRUE(de_vuelta(w)) << "after Go Back";
            EXPECT_EQ(lo_que_muestra(w), antes) << "after Go Back";
            if (v.nombre == "family's model") foto("previa-" + v.nombre);
            ++previas;
        }
    }
    RecordProperty("exits", salidas);
    RecordProperty("previews", previas);
    std::printf("windows: %zu, exits: %d, previews: %d\n", ventanas_programa().size(), salidas, previas);
}


// The Printer entry beside a preview entry ("Preview - Portrait": "Printer - Portrait").
std::vector<std::string> impresora_de(std::vector<std::string> previa) {
    previa.back().replace(0, std::string("Preview").size(), "Printer");
    return previa;
}

// Printing goes through the real message box, answered OK as a user does:
// the window printed from stays active and as it was, its exit then brings
// back the window the user came from, and a Preview after it is in front.
TEST_F(Vuelta, AfterPrinterAndOkTheWindowStaysAndItsExitBringsBackTheOneBefore) {
    platform::ui::QtDialogs reales(&principal());
    int cajas = 0;
    QTimer responde;
    responde.setInterval(10);
    QObject::connect(&responde, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) return;
        ++cajas;
        if (QAbstractButton* ok = caja->button(QMessageBox::Ok)) ok->click();
        else caja->accept();
    });
    int impresas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (!v.imprime || v.previa.empty()) continue;
        SCOPED_TRACE(v.nombre);
        SetUp();
        platform::ui::ChildWindow* w = abre_para_previa(v);
        if (!w) continue;
        const std::string antes = lo_que_muestra(w);
        platform::set_dialogs(&reales);
        responde.start();
        cajas = 0;
        const bool elegida = elige(impresora_de(v.previa));
        procesa();
        responde.stop();
        platform::set_dialogs(&dialogos());
        if (!elegida) continue;
        EXPECT_EQ(cajas, 1) << "the printing prompt";
        EXPECT_TRUE(de_vuelta(w)) << "after Printer and OK";
        EXPECT_EQ(lo_que_muestra(w), antes);
        ASSERT_TRUE(elige(v.previa));
        EXPECT_TRUE(de_vuelta(&platform::ui::preview_window())) << "the preview after printing";
        ASSERT_TRUE(elige({"Go Back"}));
        EXPECT_TRUE(de_vuelta(w)) << "after Go Back";
        EXPECT_EQ(lo_que_muestra(w), antes);
        platform::ui::ChildWindow* vuelta = vuelta_de(v);
        ASSERT_TRUE(sale(v, w));
        EXPECT_TRUE(de_vuelta(vuelta)) << "after " << v.salida.back();
        ++impresas;
    }
    EXPECT_GT(impresas, 40);
}

// As without a window manager, where a box that closes (the window's own
// prompt, the printing prompt) hands the activation back to no one and the
// user's next click activates the main window again: every preview still
// comes up in front, and Go Back returns to its window.
TEST_F(Vuelta, WithoutAWindowManagerEveryPreviewComesUpInFront) {
    int previas = 0;
    for (const VentanaPrograma& v : ventanas_programa()) {
        if (v.previa.empty()) continue;
        SCOPED_TRACE(v.nombre);
        SetUp();
        platform::ui::ChildWindow* w = abre_para_previa(v);
        if (!w) continue;
        {
            QWidget caja;  // the box, shown, active and gone
            caja.show();
            caja.activateWindow();
            procesa();
            caja.hide();
            procesa();
        }
        ASSERT_TRUE(elige(v.previa));
        principal().activateWindow();
        procesa();
        EXPECT_TRUE(de_vuelta(&platform::ui::preview_window())) << "the preview after a box";
        ASSERT_TRUE(elige({"Go Back"}));
        EXPECT_TRUE(de_vuelta(w)) << "after Go Back";
        ++previas;
    }
    EXPECT_GT(previas, 70);
}

using Atlas = ProgramaTest;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Typed key by key over the box's selected text (any character, not only ASCII).
void escribe(QLineEdit* caja, const std::string& texto) {
    caja->setFocus();
    caja->selectAll();
    for (QChar c : q(texto)) {
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(caja, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(caja, &soltada);
    }
}

// The Home Place window with Zürich typed into its boxes, its latitude and
// longitude left empty.
data::ui::Ubicacion* abre_casa() {
    if (!elige({"File", "Preferences", "Home"})) return nullptr;
    auto* u = dynamic_cast<data::ui::Ubicacion*>(activa());
    if (!u) return nullptr;
    escribe(u->cajas[1], "Z\u00fcrich");
    escribe(u->cajas[2], "CH-Switzerland");
    return u;
}

TEST_F(Atlas, FromTheHomePlaceItsOkAndCancelBringTheHomePlaceBack) {
    for (const char* salida : {"OK", "Cancel"}) {
        SCOPED_TRACE(salida);
        SetUp();
        data::ui::Ubicacion* u = abre_casa();
        ASSERT_TRUE(u);
        ASSERT_TRUE(pulsa(u, "Atlas"));
        data::ui::Lugares& l = data::ui::lugares();
        ASSERT_TRUE(de_vuelta(&l));
        EXPECT_EQ(l.panel().controles().list3->currentText(), "Z\u00fcrich");
        u->cajas[4]->clear();
        u->cajas[5]->clear();
        ASSERT_TRUE(pulsa(&l, salida));
        EXPECT_FALSE(l.shown());
        EXPECT_TRUE(de_vuelta(u));
        foto(std::string("atlas-casa-") + salida);
        // The accepted place lands in the Home Place boxes; Cancel leaves them.
        const bool ok = std::string(salida) == "OK";
        EXPECT_EQ(u->cajas[4]->text().toStdString(), ok ? "47.22.00 N" : "");
        EXPECT_EQ(u->cajas[5]->text().toStdString(), ok ? "008.33.00 E" : "");
        ASSERT_TRUE(pulsa(u, "Cancel"));
        EXPECT_TRUE(de_vuelta(&data::ui::frm_datos()));
    }
}

TEST_F(Atlas, FromTheCalculationWindowItsOkAndCancelBringTheCalculationWindowBack) {
    for (const char* salida : {"Cancel", "OK"}) {
        SCOPED_TRACE(salida);
        SetUp();
        ASSERT_TRUE(abre_calculo());
        const bool antes = entrada({"Huber Method", "Local Analysis", "Actual: Madrid, ES"}) != nullptr;
        ASSERT_TRUE(elige({"Huber Method", "Local Analysis", "Change Location"}));
        data::ui::Lugares& l = data::ui::lugares();
        ASSERT_TRUE(de_vuelta(&l));
        ASSERT_TRUE(elige_en_atlas("Europe", "Spain", "Madrid"));
        ASSERT_TRUE(pulsa(&l, salida));
        EXPECT_TRUE(de_vuelta(&app::ui::frm_kalculo()));
        const bool ok = std::string(salida) == "OK";
        EXPECT_EQ(entrada({"Huber Method", "Local Analysis", "Actual: Madrid, ES"}) != nullptr, ok || antes)
            << "OK shows the relocation place in the Local Analysis menu, Cancel leaves it as it was";
    }
}

TEST_F(Atlas, TheClientEditorsPlacePanelKeepsTheEditorInFront) {
    ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
    platform::ui::ChildWindow* editor = activa();
    ASSERT_TRUE(editor);
    for (const char* boton : {"Home Place", "Map", "Zones", "Time Zone"}) {
        SCOPED_TRACE(boton);
        ASSERT_TRUE(pulsa(editor, boton));
        EXPECT_TRUE(de_vuelta(editor));
    }
    ASSERT_TRUE(pulsa(editor, "Close"));
    EXPECT_TRUE(de_vuelta(&data::ui::frm_datos()));
}

using Eventos = ProgramaTest;

TEST_F(Eventos, SelectAndExitBringsTheCalculationWindowBackWithTheAnalysisOn) {
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(elige({"Forecast", "Events Analysis", "Activate"}));
    auto* ev = dynamic_cast<data::ui::DataEve*>(activa());
    ASSERT_TRUE(ev);
    ASSERT_GT(ev->List1->count(), 0);
    QListWidgetItem* it = ev->List1->findItems(q(evento_mudanza), Qt::MatchExactly).value(0);
    ASSERT_TRUE(it);
    QTest::mouseClick(ev->List1->viewport(), Qt::LeftButton, {}, ev->List1->visualItemRect(it).center());
    procesa();
    ASSERT_TRUE(pulsa(ev, "Select and Exit"));
    EXPECT_FALSE(ev->shown());
    EXPECT_TRUE(de_vuelta(&app::ui::frm_kalculo()));
    EXPECT_TRUE(marcada({"Forecast", "Events Analysis", "Activate"}));
    // Cancel on the event form switches the analysis off and comes back too.
    ASSERT_TRUE(elige({"Forecast", "Events Analysis", "Activate"}));
    ASSERT_TRUE(pulsa(ev, "Cancel"));
    EXPECT_TRUE(de_vuelta(&app::ui::frm_kalculo()));
    EXPECT_FALSE(marcada({"Forecast", "Events Analysis", "Activate"}));
}

} // namespace
} // namespace vt::program::prueba

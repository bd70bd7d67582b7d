// The main window made smaller and then larger, as a user drags its corner:
// the calculation window and the chart windows open in it take the new
// client area. Each frame stays inside the client area, and a window that
// fills the client area when it opens has, after the change, the very frame
// it would open with at that size.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "platform/ui/qt_dialogs.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <map>
#include <tuple>
#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using platform::ui::ChildWindow;

const Pantalla pantalla{1600, 1000};
const Pantalla inicio{1280, 800}, menor{1024, 640}, mayor{1600, 1000};

// Chart windows of each kind: wheels, a double wheel, the age point and
// transit wheels, a horizontal chart, the energy bars, a report.
const std::vector<std::string> cartas{
    "radix chart",      "radix - nodal", "circular radix",  "horizontal transit chart",
    "energy analysis",  "radix report",  "pocket chart",
};
const std::string calculo = "calculation window";

QRect area() { return QRect(QPoint(0, 0), principal().area()->viewport()->size()); }

QRect marco(const ChildWindow* w) { return w->frame() ? w->frame()->geometry() : w->geometry(); }

// The windows opened one after the other, the calculation window shown
// again at the end: each one's window.
std::map<std::string, ChildWindow*> abre_todas() {
    std::map<std::string, ChildWindow*> r;
    for (const std::string& n : cartas)
        if (ChildWindow* w = abre(ventana_programa(n))) r[n] = w;
    app::ui::frm_kalculo().show_window();
    procesa();
    r[calculo] = &app::ui::frm_kalculo();
    return r;
}

// The frames the windows open with when the main window has that size.
std::map<std::string, QRect> marcos_al_abrir(const Pantalla& p) {
    pon_principal(p);
    cierra_ventanas();
    std::map<std::string, QRect> r;
    for (const auto& [n, w] : abre_todas()) r[n] = marco(w);
    cierra_ventanas();
    return r;
}

class Redimension : public ProgramaTest {
protected:
    void SetUp() override {
        programa();
        pon_pantalla(pantalla);
        ProgramaTest::SetUp();
    }
    void TearDown() override {
        cierra_ventanas();
        pon_pantalla(pantalla);
    }
};

TEST_F(Redimension, TheCalculationAndChartWindowsFollowTheMainWindow) {
    const std::map<std::string, QRect> al_abrir_menor = marcos_al_abrir(menor);
    const std::map<std::string, QRect> al_abrir_mayor = marcos_al_abrir(mayor);
    const QRect area_menor = (pon_principal(menor), area()), area_mayor = (pon_principal(mayor), area());
    ASSERT_LT(area_menor.width(), area_mayor.width());
    ASSERT_LT(area_menor.height(), area_mayor.height());

    pon_principal(inicio);
    cierra_ventanas();
    const std::map<std::string, ChildWindow*> abiertas = abre_todas();
    ASSERT_EQ(abiertas.size(), cartas.size() + 1);
    for (const auto& [tam, al_abrir, nombre] :
         {std::tuple{menor, &al_abrir_menor, "smaller"}, std::tuple{mayor, &al_abrir_mayor, "larger"}}) {
        pon_principal(tam);
        const QRect a = area();
        int llenan = 0;
        for (const auto& [n, w] : abiertas) {
            SCOPED_TRACE(std::string(nombre) + ", " + n);
            ASSERT_TRUE(w->shown());
            const test::Fallos f = test::marco_fuera(principal(), *w);
            EXPECT_TRUE(f.empty()) << test::junta(f);
            const QRect debe = al_abrir->at(n);
            // Opened at this size it fills the area across or down: it has
            // that frame now too.
            if (debe.width() == a.width() || debe.height() == a.height()) {
                ++llenan;
                EXPECT_EQ(marco(w), debe) << test::rect_texto(marco(w)) << " against " << test::rect_texto(debe);
            }
        }
        EXPECT_GT(llenan, 0) << nombre << ": no window fills the client area";
    }
}

// A real input box, as the program shows it, open while the main window
// becomes smaller: it is moved to where it can still be seen and answered.
TEST_F(Redimension, APromptOpenDuringTheChangeStaysOnTheMainWindow) {
    const Pantalla grande{1920, 1080}, chica{1024, 768};
    pon_principal(grande);
    platform::ui::QtDialogs reales(&principal());
    platform::set_dialogs(&reales);
    QRect antes, despues, ventana;
    bool visto = false;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!caja || visto) return;
        visto = true;
        // Where it opens on a screen of the large size: at the main window's middle.
        caja->move(QPoint(grande.ancho, grande.alto) / 2 - QPoint(caja->width(), caja->height()) / 2);
        antes = caja->frameGeometry();
        pon_principal(chica);
        procesa();
        despues = caja->frameGeometry();
        ventana = principal().frameGeometry();
        caja->reject();
    });
    t.start();
    reales.input("Date of interest", "Age Point", "17/12/2026");
    t.stop();
    platform::set_dialogs(&dialogos());
    procesa();
    ASSERT_TRUE(visto) << "the input box did not open";
    // Where the box stood on the large window, the small one does not reach.
    ASSERT_FALSE(QRect(QPoint(0, 0), QSize(chica.ancho, chica.alto)).contains(antes)) << test::rect_texto(antes);
    EXPECT_TRUE(ventana.contains(despues)) << "box " << test::rect_texto(despues) << ", main window "
                                           << test::rect_texto(ventana);
}

} // namespace
} // namespace vt::program::prueba

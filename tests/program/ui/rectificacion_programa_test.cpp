// The rectification window (Forecast > Age Progression > Circular Radix for
// Rectification, offered while event analysis is on) at every screen size
// of the layout test: its frame, controls, drawing and texts in view, and
// its Data panel showing both tables down to cusp 12 without scrolling;
// the events grid shows each stored name without its padding and every
// date whole in view.
#include "program/ui/programa_prueba.hpp"
#include "support/disposicion.hpp"

#include "agepoint/ui/rectificacion.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/eventos_lectura.hpp"
#include "data/eventos_entrada.hpp"
#include "charts/ui/ventana_carta.hpp"
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

namespace vt::program::prueba {
namespace {

class Rectificacion : public ProgramaTest, public ::testing::WithParamInterface<Pantalla> {
protected:
    void SetUp() override {
        programa();
        pon_pantalla(GetParam());
        ProgramaTest::SetUp();
    }
    void TearDown() override {
        if (abre_calculo()) elige({"Forecast", "Events Analysis", "Deactivate"});
        procesa();
        pon_pantalla({1920, 1080});
    }
};

// The box lies whole inside the panel's viewport.
bool en_vista(const QScrollArea* panel, const QWidget* caja) {
    const QRect r(caja->mapTo(panel->viewport(), QPoint(0, 0)), caja->size());
    return panel->viewport()->rect().contains(r);
}

TEST_P(Rectificacion, FitsTheScreenAndItsDataPanelShowsEveryCusp) {
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(activa_evento(evento_mudanza));
    // One more event stored as the event window stores it: its name padded.
    data::EntradaEvento hija{"Nacimiento de la hija", "03/02/2008", "10:15:00", "-01:00", "", "40.24.00 N",
                             "003.41.00 W", "MADRID", "ES", "Spain"};
    ASSERT_TRUE(data::guarda_evento(hija, data::archivo_eventos(programa().raiz), grupo_eventos, -1).guardado);
    ASSERT_EQ(hija.nombre.size(), 25u);
    test::EscuchaDibujo dibujo;
    ASSERT_TRUE(elige({"Forecast", "Age Progression (Huber Method)", "Circular Radix for Rectification"}));
    procesa();
    auto* w = dynamic_cast<charts::ui::VentanaCarta*>(activa());
    ASSERT_TRUE(w);
    EXPECT_EQ(titulo(w), "AGE POINT PROGRESSION for " + cliente_zurich);
    test::Fallos f = test::marco_fuera(principal(), *w);
    for (const test::Fallos& m : {test::controles_fuera(*w), test::dibujo_fuera(dibujo, w), test::textos_cortados(w)})
        f.insert(f.end(), m.begin(), m.end());
    EXPECT_TRUE(f.empty()) << test::junta(f);
    auto* panel = qobject_cast<QScrollArea*>(w->Frame1());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->verticalScrollBar()->isVisible()) << "the Data panel scrolls";
    EXPECT_TRUE(en_vista(panel, w->picPos()));
    EXPECT_TRUE(en_vista(panel, w->piccas())) << "the cusps' box is cut";
    // Nothing else stands over the panel.
    for (QWidget* o : w->findChildren<QWidget*>()) {
        if (o->parentWidget() != w || o == panel || !o->isVisible() || o == w->canvas()) continue;
        EXPECT_FALSE(o->geometry().intersects(panel->geometry())) << test::nombre_de(o) << " over the Data panel";
    }
    // The stored events' rows: their names without the store's padding,
    // their dates whole beside them in the grid's view.
    auto* pedre = dynamic_cast<agepoint::ui::FrmPedre*>(w);
    ASSERT_TRUE(pedre);
    QTableWidget* g = pedre->Grid1();
    ASSERT_GE(g->rowCount(), 3);
    bool mudanza = false, rellena = false;
    for (int fila = 0; fila + 1 < g->rowCount(); ++fila) {
        ASSERT_TRUE(g->item(fila, 1) && g->item(fila, 2)) << fila;
        const QString nombre = g->item(fila, 1)->text(), fecha = g->item(fila, 2)->text();
        mudanza |= nombre.toStdString() == evento_mudanza && fecha.startsWith(QStringLiteral("24/01/2001"));
        rellena |= nombre == QStringLiteral("Nacimiento de la hija") && fecha.startsWith(QStringLiteral("03/02/2008"));
        EXPECT_FALSE(nombre.endsWith(QLatin1Char(' '))) << nombre.toStdString();
        EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(fecha) + 6, g->columnWidth(2)) << fecha.toStdString();
    }
    EXPECT_TRUE(mudanza);
    EXPECT_TRUE(rellena);
    EXPECT_LE(g->columnViewportPosition(2) + g->columnWidth(2), g->viewport()->width()) << "the dates are cut";
    foto("rectificacion-" + std::to_string(GetParam().ancho));
    ASSERT_TRUE(elige({"Quit"}));
}

INSTANTIATE_TEST_SUITE_P(Pantallas, Rectificacion,
                         ::testing::Values(Pantalla{1024, 768}, Pantalla{1280, 800}, Pantalla{1366, 768},
                                           Pantalla{1440, 900}, Pantalla{1600, 1000}, Pantalla{1920, 1080}),
                         [](const auto& i) { return std::to_string(i.param.ancho) + "x" + std::to_string(i.param.alto); });

} // namespace
} // namespace vt::program::prueba

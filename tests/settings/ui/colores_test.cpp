// The colours and graphic details window: what it shows, the range checks
// of "Save and Quit" with their messages, the colour mixer on a single
// click, and "Cancel".
#include "settings/ui/colores.hpp"

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>

#include "settings/entorno.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;

// Sends a lone left press to the middle of the widget. sendEvent runs the handler before it
// returns, so a caller can check the result on its next line. No release follows, so whatever the
// tests expect has to happen on the press itself.
void clic(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Colores : public Entorno {
protected:
    // Colours are numbers with red in the low byte: 255 is full red, 65280 (255 * 256) full green
    // and 16711680 (255 * 65536) full blue. The tests below rely on these exact values.
    void SetUp() override {
        Entorno::SetUp();
        auto& a = ajustes_colores();
        auto& perfil = ajustes_perfil();
        perfil.screen_width = 15000;
        a.color_fuego = 255;
        a.color_tierra = 65280;
        a.color_aire = 65535;
        a.color_agua = 16711680;
        a.color_ip = 65536;
        a.color_lp = 8421504;
        a.ancho_fuerte = 1.5;
        a.ancho_debil = 0.5;
        perfil.razon_aspectos = 0.615;
        perfil.razon_planetas = 0.655;
        perfil.razon_signos = 0.83;
        perfil.opciones_dibujo[0] = 1;
        // Any value but 0 shows as a checked box. The 3 is here so that a later save can be seen
        // to store 1 in its place.
        perfil.opciones_dibujo[8] = 3;
        perfil.lineales_enlazadas = true;
    }
};

TEST_F(Colores, MuestraLosAjustes) {
    ui::confi_1 w;
    w.show_window();
    EXPECT_EQ(w.caption(), "Colours and Graphic Details");
    EXPECT_EQ(w.Check1(8)->text().toStdString(), "Show Year  Information");
    EXPECT_TRUE(w.Check1(0)->isChecked());
    EXPECT_TRUE(w.Check1(8)->isChecked());
    EXPECT_FALSE(w.Check1(1)->isChecked());
    EXPECT_TRUE(w.Check1(14)->isChecked());
    EXPECT_EQ(w.Check1(15)->geometry().top(), ui::px(300 + 470 * 15));
    EXPECT_EQ(w.Label2(4)->text().toStdString(), "Invert Point");
    EXPECT_EQ(w.Picture4(5)->color(), 8421504);
    // Line widths are shown times 10 and ratios times 1000, so 1.5 reads "15", 0.5 reads "5" and
    // 0.615 reads "615".
    const char* esperados[] = {"15", "5", "615", "655", "830"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Text(i)->text().toStdString(), esperados[i]);
    EXPECT_TRUE(w.Text(0)->font().bold());
    if (const char* d = std::getenv("VT_CAPTURAS")) {
        clic(w.Picture4(4));
        w.grab().save(QString(d) + "/confi_1.png");
    }
}

TEST_F(Colores, FueraDeRangoSeRechazaConElMensajeExacto) {
    ui::confi_1 w;
    w.show_window();
    // Changed before the failing save, so that the stored option, still 0, shows that the checks
    // run before anything is written.
    w.Check1(1)->setChecked(true);
    w.Text(2)->setText("701");
    w.gra35()->trigger();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "Maximum  is 700");
    EXPECT_EQ(dialogos.calls[0].buttons, platform::Buttons::Ok);
    // The box that failed is emptied, which is why the second save below fails on the lower limit
    // instead.
    EXPECT_EQ(w.Text(2)->text().toStdString(), "");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ajustes_perfil().opciones_dibujo[1], 0) << "nothing stored";

    w.gra35()->trigger();
    EXPECT_EQ(dialogos.calls.back().text, "Minimum is 500") << "an empty ratio box fails";

    w.Text(2)->setText("650");
    w.Text(0)->setText("15.5");
    w.gra35()->trigger();
    // Still two messages: the save that passes its checks asks and reports nothing.
    EXPECT_EQ(dialogos.calls.size(), 2u);
    EXPECT_FALSE(w.isVisible());
    // The box takes a fraction, and 15.5 / 10 gives 1.55.
    EXPECT_DOUBLE_EQ(ajustes_colores().ancho_fuerte, 1.55);
    EXPECT_DOUBLE_EQ(ajustes_perfil().razon_aspectos, 0.65);
    EXPECT_EQ(ajustes_perfil().opciones_dibujo[1], 1);
    EXPECT_EQ(ajustes_perfil().opciones_dibujo[8], 1);
}

TEST_F(Colores, ElMezcladorSeparaYComponeElColor) {
    ui::confi_1 w;
    w.show_window();
    ui::MezcladorColor* m = w.Frame1();
    EXPECT_FALSE(m->isVisible());
    clic(w.Picture4(4));  // Invert Point, 65536
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->Command4()->text().toStdString(), "C&lose");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m->Text(i)->text().toStdString(), i == 2 ? "1" : "0");
        EXPECT_EQ(m->HScroll(i)->value(), i == 2 ? 1 : 0);
        EXPECT_EQ(m->HScroll(i)->maximum(), 255);
        EXPECT_EQ(m->HScroll(i)->pageStep(), 10);
    }
    // Moving a slider also rewrites its text box, while 300 typed in the red box is cut to 255
    // when OK puts the colour together. With blue left at 1 the sum is 131071.
    m->HScroll(1)->setValue(255);
    m->Text(0)->setText("300");
    m->Command1()->click();
    EXPECT_EQ(w.Picture4(4)->color(), 255 + 256 * 255 + 65536);
    m->Command2()->click();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(w.Picture4(4)->color(), 255 + 256 * 255 + 65536) << "the box keeps what OK gave it";

    w.can35()->trigger();
    EXPECT_EQ(ajustes_colores().color_ip, 65536) << "Cancel stores nothing";
    EXPECT_FALSE(w.isVisible());

    w.show_window();
    EXPECT_EQ(w.Picture4(4)->color(), 65536) << "each activation fills the boxes again";
    clic(w.Picture4(0));
    // The mixer now serves box 0, whose red of 255 was loaded by the click; only blue changes,
    // which gives 255 + 8388608.
    m->HScroll(2)->setValue(128);
    m->Command1()->click();
    w.gra35()->trigger();
    EXPECT_EQ(ajustes_colores().color_fuego, 255 + 65536 * 128);
}

} // namespace
} // namespace vt::settings

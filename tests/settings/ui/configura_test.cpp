// The planets, aspects and orbs window: loading and saving the orb file in
// use, key-by-key editing in the grids, edits kept across activations, and
// the palette's colour mixer.
#include "settings/ui/configura.hpp"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>
#include <set>

#include "settings/entorno.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;

// Delivers one key press straight to the widget, whether or not it has the keyboard focus.
// Printable keys need their text as well as their code; Escape and Backspace are sent with the
// code alone.
void tecla(QWidget* w, int key, const QString& texto = {}) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
}

// Qt reports a double click as an ordinary press followed by a double-click event, so both are
// sent in that order; the releases are left out.
void doble_clic(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent doble(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &doble);
}

// Handling one event can post others, such as layout or activation changes, so the queue is run
// several times before a test looks at the windows.
void asienta() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class Configura : public Entorno {
protected:
    // The palette setting counts from 1 and the window's boxes from 0, so box 0 shows entry 1.
    // That entry gets 65536, pure blue at level 1, which the mixer test splits into 0, 0 and 1.
    void SetUp() override {
        Entorno::SetUp();
        dimensiona_orbes();
        original = instala_orbes_suministrados();
        ajustes_perfil().screen_width = 15000;
        for (int i = 1; i <= 16; ++i) ajustes_colores().paleta_colores[i] = 1000 * i;
        ajustes_colores().paleta_colores[1] = 65536;
    }
    // Text of the supplied orb file as installed; an unchanged save has to reproduce it exactly.
    std::string original;
};

TEST_F(Configura, GuardarSinCambiosEscribeElMismoArchivo) {
    ui::configura w;
    w.show_window();
    EXPECT_EQ(w.caption(), "ORBS for  HUBER");
    EXPECT_EQ(w.Label2()->text().toStdString(), "Radix Orbs");
    EXPECT_TRUE(w.Grid1()->isVisible());
    EXPECT_FALSE(w.grid2()->isVisible());
    EXPECT_EQ(w.Grid1()->texto(0, 4), "0");
    EXPECT_EQ(w.Grid1()->texto(4, 0), "SUN          SU");
    EXPECT_EQ(w.grid2()->texto(1, 4), "YES");
    EXPECT_EQ(w.Label1(15)->text().toStdString(), "16");
    // Box 1 shows palette entry 2, which the fixture set to 1000 * 2.
    EXPECT_EQ(w.Picture2(1)->color(), 2000);
    EXPECT_NE(w.Picture1()->text().indexOf("5.POINT, POINT, DASH"), -1);

    if (const char* d = std::getenv("VT_CAPTURAS")) w.grab().save(QString(d) + "/configura.png");

    // The answer must be queued before the action runs, because the save asks for the name within
    // trigger().
    dialogos.inputs.push_back("Huber");
    w.gra35()->trigger();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].title, "Orbs File Name ");
    EXPECT_EQ(dialogos.calls[0].text, "Orbs File Name");  // the question stands in the box itself
    EXPECT_EQ(dialogos.calls[0].proposed, "Huber");
    EXPECT_EQ(lee("Huber.orb"), original);
    // A save writes the grids twice: under the typed name and to orbe.dm. Both must match the
    // supplied text to the byte.
    EXPECT_EQ(lee("orbe.dm"), original);
    EXPECT_EQ(ajustes_orbes().tabla_cuerpos[1][0], 1);
    EXPECT_TRUE(existe("colores.txt"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Configura, EdicionTeclaPorTeclaEnLaCeldaActual) {
    ui::configura w;
    w.show_window();
    ui::RejillaOrbesVista* g = w.Grid1();
    // elige and texto count the heading row and column as 0, while the table's own item and
    // currentColumn do not. Cell (2, 4) is therefore item(1, 3), and the step right to (2, 5)
    // gives current column 4.
    g->elige(2, 4);  // line code of the conjunction
    // Entering a cell keeps its text aside; this copy is what Escape puts back, even after the
    // cell has been emptied.
    EXPECT_EQ(w.edicion().texto_anterior, "1");
    tecla(g, Qt::Key_Escape);
    EXPECT_EQ(g->texto(2, 4), "1") << "escape right after entering";
    tecla(g, Qt::Key_Backspace);
    EXPECT_EQ(g->texto(2, 4), "") << "backspace before typing empties";
    tecla(g, Qt::Key_Escape);
    EXPECT_EQ(g->texto(2, 4), "1");
    // The first key after Escape replaces the restored "1" and the next one is added to it: "3",
    // then "34".
    tecla(g, Qt::Key_3, "3");
    tecla(g, Qt::Key_4, "4");
    tecla(g, Qt::Key_Return, "\r");
    EXPECT_EQ(g->texto(2, 4), "34") << "enter puts nothing into a cell";
    tecla(g, Qt::Key_Backspace);
    EXPECT_EQ(g->texto(2, 4), "3");
    EXPECT_EQ(g->item(1, 3)->text().toStdString(), "3");

    // Moving on: the new cell is entered, typing replaces its text.
    tecla(g, Qt::Key_Right);
    EXPECT_EQ(g->currentColumn(), 4);
    tecla(g, Qt::Key_9, "9");
    EXPECT_EQ(g->texto(2, 5), "9");

    w.Command5()->click();
    EXPECT_EQ(w.Label2()->text().toStdString(), "Synastry Orbs");
    EXPECT_TRUE(w.grid2()->isVisible());
    // No cell was chosen in this grid, so the keys go to the one it starts on, (1, 1). The first
    // key replaces its text and the second adds to it.
    tecla(w.grid2(), Qt::Key_N, "n");
    tecla(w.grid2(), Qt::Key_O, "o");
    EXPECT_EQ(w.grid2()->texto(1, 1), "no");
    EXPECT_EQ(w.Grid1()->texto(2, 5), "9") << "the hidden grid keeps its cells";
}

// Showing a window fills it from the settings the first time. Coming back to it after another
// window was active must not fill it again, or the typed orb, the new colour and the choice of
// grid would be lost.
TEST_F(Configura, LasEdicionesSinGuardarSobrevivenALaActivacionDeOtraVentana) {
    platform::ui::MainWindow principal;
    principal.resize(1000, 700);
    principal.show();
    asienta();
    auto* w = new ui::configura;
    auto* otra = new platform::ui::ChildWindow;
    w->show_window();
    asienta();
    w->Grid1()->elige(5, 4);
    tecla(w->Grid1(), Qt::Key_7, "7");
    w->Picture2(0)->pon_color(255);
    w->Command5()->click();

    otra->show_window();
    asienta();
    w->show_window();
    asienta();
    EXPECT_EQ(w->Grid1()->texto(5, 4), "7");
    EXPECT_EQ(w->Picture2(0)->color(), 255);
    EXPECT_TRUE(w->grid2()->isVisible());

    dialogos.inputs.push_back("Huber");
    // Saved while the synastry grid is showing, so this also checks that the hidden radix grid is
    // written.
    w->gra35()->trigger();
    asienta();
    // Grid row 4 is body 1 and column 4 is aspect 1, so cell (5, 4) lands in entry [2][1].
    EXPECT_EQ(ajustes_orbes().tabla_orbes[2][1], 7);
    EXPECT_EQ(ajustes_colores().paleta_colores[1], 255);
}

TEST_F(Configura, MezcladorDeLaPaleta) {
    ui::configura w;
    w.show_window();
    ui::MezcladorColor* m = w.Frame1();
    EXPECT_FALSE(m->isVisible());
    doble_clic(w.Picture2(0));
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->Command1()->text().toStdString(), "OK");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m->Text(i)->text().toStdString(), i == 2 ? "1" : "0");
        EXPECT_EQ(m->HScroll(i)->value(), i == 2 ? 1 : 0);
    }
    EXPECT_EQ(m->Picture3()->color(), 65536);

    // A slider updates both its number box and the preview; a number typed in a box waits for OK.
    m->HScroll(0)->setValue(200);
    EXPECT_EQ(m->Text(0)->text().toStdString(), "200");
    EXPECT_EQ(m->Picture3()->color(), 65536 + 200);
    m->Text(1)->setText("2");
    EXPECT_EQ(m->Picture3()->color(), 65536 + 200) << "typing does not move the preview";
    // OK builds the colour from the number boxes, not from the preview: 200 + 2 * 256 + 65536 =
    // 66248. It leaves the mixer open, and closing it afterwards does not take the colour back.
    m->Command1()->click();
    EXPECT_EQ(w.Picture2(0)->color(), 65536 + 512 + 200);
    EXPECT_TRUE(m->isVisible());
    m->Command4()->click();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(w.Picture2(0)->color(), 65536 + 512 + 200);

    // OK in the mixer changed only the window's own box. The palette setting is written by the
    // window's save, so Cancel leaves it at 65536 and creates no colores.txt.
    w.can35()->trigger();
    EXPECT_EQ(ajustes_colores().paleta_colores[1], 65536);
    EXPECT_FALSE(existe("colores.txt"));
    EXPECT_FALSE(w.isVisible());
}

// Opened over the grid, the mixer paints its own panel: the band between
// its first two rows, where it has no control, is of one colour, where the
// grid beneath it shows its cells' lines and text.
TEST_F(Configura, ElMezcladorTapaLaRejillaQueTieneDebajo) {
    ui::configura w;
    w.show_window();
    ui::MezcladorColor* m = w.Frame1();
    // Two window sizes, because the places of the mixer and the grid are worked out again after a
    // resize.
    for (const QSize tam : {QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(tam.width());
        w.resize(tam);
        asienta();
        // The band's corners are given in the mixer's coordinates and mapped to the window's,
        // since the grab below is of the whole window. They must be read after the resize has
        // settled.
        const QRect banda(m->mapTo(&w, QPoint(ui::px(150), ui::px(600))),
                          m->mapTo(&w, QPoint(ui::px(3600), ui::px(750))));
        // If the band did not lie over the grid, one plain colour there would prove nothing.
        ASSERT_TRUE(banda.intersects(w.Grid1()->geometry()));
        // The colours in the band on a grab of the window.
        const auto colores = [&](const char* captura) {
            // The grab can have more pixels than the window has units on a scaled display, so each
            // point is converted by the ratio of the two sizes before its colour is read.
            const QImage imagen = w.grab().toImage();
            if (const char* d = std::getenv("VT_CAPTURAS"))
                imagen.save(QString(d) + "/configura-" + captura + "-" + QString::number(tam.width()) + ".png");
            std::set<QRgb> c;
            for (int y = banda.top(); y <= banda.bottom(); ++y)
                for (int x = banda.left(); x <= banda.right(); ++x)
                    c.insert(imagen.pixelColor(x * imagen.width() / w.width(), y * imagen.height() / w.height()).rgb());
            return c.size();
        };
        // Taken with the mixer closed, this shows that the grid does draw several colours in the
        // band, so the single colour found later can only come from the mixer covering it.
        ASSERT_GT(colores("rejilla"), 1u) << "the grid shows nothing under the mixer's band";
        doble_clic(w.Picture2(0));
        ASSERT_TRUE(m->isVisible());
        asienta();
        EXPECT_EQ(colores("mezclador"), 1u) << "the grid shows through the mixer";
        // Closed again so that the next size starts with the bare grid.
        m->Command4()->click();
    }
}

TEST_F(Configura, UnNombreConCarpetaSeRechazaYLaVentanaSigueAbierta) {
    ui::configura w;
    w.show_window();
    dialogos.inputs.push_back("../../ab");
    w.gra35()->trigger();
    // The question for the name comes first and the refusal second; the refusal quotes the name as
    // typed. No file is written and the window stays open for another try.
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_FALSE(dialogos.calls[1].is_input);
    EXPECT_NE(dialogos.calls[1].text.find("../../ab"), std::string::npos);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(existe("orbe.dm"));
    EXPECT_FALSE(existe("ab.orb"));

    // With no answer left in the queue the question counts as cancelled: one more call is
    // recorded, no refusal follows, and the orb file in use keeps its name.
    w.gra35()->trigger();  // Cancel in the input box
    EXPECT_EQ(dialogos.calls.size(), 3u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Huber");
}

} // namespace
} // namespace vt::settings

/*
 * Checks the cover window and the "About" window, from their wording to how the cover looks when
 * drawn. The tests use no fixture and write straight to the shared profile settings and folders,
 * so each sets the values it needs before it builds a window or asks for the text. The layout test
 * resizes one cover through several screen shapes and measures a grab of it, using the contrast
 * function defined here.
 */
#include <gtest/gtest.h>

#include "platform/folders.hpp"
#include "settings/acerca.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ui/acerca.hpp"
#include "settings/ui/portada.hpp"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace vt::settings {
namespace {

TEST(Ventanas, TituloDeLaPortada) {
    ajustes_perfil().version_programa = "6.97E";
    // A folder that does not exist, so the cover has to come up without finding anything there;
    // the profile name then ends as "Default.ts".
    platform::folders().program_folder = "/nonexistent/";
    ui::Frmportada portada;
    EXPECT_EQ(portada.windowTitle().toStdString(), "Vantorell 6.97E - for Windows 95/98/NT");
    EXPECT_EQ(portada.SSCommand1()->text().toStdString(), "Start");
    EXPECT_TRUE(portada.Label4()->text().startsWith("Present Video Configuration "));
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "Default.ts");
}

// Relative luminance contrast of two colours (1 to 21).
double contraste(QColor a, QColor b) {
    auto lum = [](QColor c) {
        // Undoes the sRGB curve of one channel, linear near black and a power above it, since
        // luminance must be summed from linear light.
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double x = lum(a), y = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the division finite for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// At every screen shape the cover's picture keeps its proportions (its
// rings round) inside the cover, and the video line reads on the ground.
TEST(Ventanas, PortadaEnCadaPantalla) {
    ajustes_perfil().version_programa = "6.97E";
    platform::folders().program_folder = "/nonexistent/";
    ui::Frmportada portada;
    portada.show();
    for (const QSize tam : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080), QSize(1280, 1024)}) {
        // A maximised or full-screen window would not keep the size asked for, so that state is
        // cleared first. The events are then run so that the layout is done before it is measured.
        portada.setWindowState(Qt::WindowNoState);
        portada.resize(tam);
        QCoreApplication::processEvents();
        SCOPED_TRACE(std::to_string(tam.width()) + "x" + std::to_string(tam.height()));
        const QRect img = portada.Image1()->geometry();
        ASSERT_FALSE(img.isEmpty());
        // 840 by 480 is a ratio of 1.75; the tolerance allows for rounding to whole pixels.
        EXPECT_NEAR(double(img.width()) / img.height(), 840.0 / 480.0, 0.01);
        EXPECT_TRUE(portada.rect().contains(img));
        EXPECT_GE(img.width(), int(0.6 * portada.width()));

        const QImage vista = portada.grab().toImage();
        const QRect linea = portada.Label4()->geometry() & vista.rect();
        ASSERT_FALSE(linea.isEmpty());
        // A pixel by the corner stands for the cover's ground.
        const QColor fondo = vista.pixelColor(2, 2);
        // Smoothed letter edges blend into the ground, so the best contrast found in the line is
        // kept, not an average. It starts at 1, the ratio of a colour with itself.
        double mejor = 1;
        for (int y = linea.top(); y <= linea.bottom(); ++y)
            for (int x = linea.left(); x <= linea.right(); ++x)
                mejor = std::max(mejor, contraste(vista.pixelColor(x, y), fondo));
        EXPECT_GE(mejor, 4.5) << "the video line's best ink on the cover's ground";
    }
}

TEST(Ventanas, AcercaDe) {
    ajustes_perfil().version_programa = "6.97E";
    // The line break splits the contact into two entries: the first follows "welcome at " in entry
    // 9 and the second gets entry 10 to itself.
    ajustes_perfil().contacto_soporte = "first contact line\r\nsecond";
    auto l = texto_acerca();
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0].texto, "The program Vantorell 6.97E was developed");
    EXPECT_EQ(l[2].texto, "ATTENTION :");
    EXPECT_FALSE(l[2].negrita);
    EXPECT_EQ(l[9].texto, "welcome at first contact line");
    EXPECT_EQ(l[10].texto, "second");
    EXPECT_EQ(l[12].texto, "WELCOME");
    EXPECT_TRUE(l[12].negrita);

    ui::acerca ventana;
    EXPECT_EQ(ventana.windowTitle().toStdString(), "About Vantorell");
    ventana.show();
    ventana.sa35()->trigger();
    EXPECT_FALSE(ventana.isVisible());
}

} // namespace
} // namespace vt::settings

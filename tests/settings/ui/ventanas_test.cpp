#include <gtest/gtest.h>

#include "platform/folders.hpp"
#include "settings/acerca.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ui/acerca.hpp"
#include "settings/ui/portada.hpp"

namespace vt::settings {
namespace {

TEST(Ventanas, TituloDeLaPortada) {
    ajustes_perfil().version_programa = "6.97E";
    platform::folders().program_folder = "/nonexistent/";
    ui::Frmportada portada;
    EXPECT_EQ(portada.windowTitle().toStdString(), "Vantorell 6.97E - for Windows 95/98/NT");
    EXPECT_EQ(portada.SSCommand1()->text().toStdString(), "Start");
    EXPECT_TRUE(portada.Label4()->text().startsWith("Present Video Configuration "));
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "Default.ts");
}

TEST(Ventanas, AcercaDe) {
    ajustes_perfil().version_programa = "6.97E";
    ajustes_perfil().contacto_soporte = "first contact line\r\nsecond";
    auto l = texto_acerca();
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0].texto, "The program Vantorell 6.97E was developed");
    EXPECT_EQ(l[2].texto, "ATTENTION :");
    EXPECT_FALSE(l[2].negrita);
    EXPECT_EQ(l[9].texto, "wellcome at first contact line");
    EXPECT_EQ(l[10].texto, "second");
    EXPECT_EQ(l[12].texto, "WELLCOME");
    EXPECT_TRUE(l[12].negrita);

    ui::acerca ventana;
    EXPECT_EQ(ventana.windowTitle().toStdString(), "About Vantorell");
    ventana.show();
    ventana.sa35()->trigger();
    EXPECT_FALSE(ventana.isVisible());
}

} // namespace
} // namespace vt::settings

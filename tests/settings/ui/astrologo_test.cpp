// The counsellor window: the four lines from nombre.nom, "&Aceptar" writing
// them back, "&Cancelar".
#include "settings/ui/astrologo.hpp"

#include <cstdlib>

#include "settings/entorno.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;

// Provides language texts for some captions only. Number 603 is left out on purpose of the check
// that a label without one keeps the form's own wording.
class Astrologo : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        ajustes_perfil().screen_width = 15000;
        ajustes_textos().textos[601] = "Counsellor Information";
        ajustes_textos().textos[602] = "First Line";
        ajustes_textos().textos[605] = "Fourth Line";
        ajustes_textos().textos[4] = "&OK";
    }
};

TEST_F(Astrologo, LeeCuatroLineasYEscribeNombreNom) {
    const std::string larga = "Counselling and Astrology Ltd";  // 29 characters
    // Five lines for four boxes: "extra" is neither shown nor written back, and the empty fourth
    // line gives an empty box.
    escribe("nombre.nom", "Ana Ruiz\r\n" + larga + "\r\nCalle Mayor 3\r\n\r\nextra\r\n");
    ui::astrologo w;
    w.define();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption(), "Counsellor Information");
    EXPECT_EQ(w.Label7(0)->text().toStdString(), "First Line");
    EXPECT_EQ(w.Label7(1)->text().toStdString(), "Segunda L\u00EDnea") << "the form's own text without a language text";
    EXPECT_EQ(w.Command3()->text().toStdString(), "&OK");
    EXPECT_EQ(w.Text1(1)->text().toStdString(), larga) << "the whole line is shown";
    EXPECT_EQ(w.Text1(3)->text().toStdString(), "");
    // Saves a picture of the window when the variable names a folder; otherwise the test leaves
    // none.
    if (const char* d = std::getenv("VT_CAPTURAS")) w.grab().save(QString(d) + "/astrologo.png");

    w.Text1(3)->setText("Tel. 555 12 34");
    w.Command3()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(lee("nombre.nom"), "Ana Ruiz\r\n" + larga + "\r\nCalle Mayor 3\r\nTel. 555 12 34\r\n");
    EXPECT_EQ(lee("temp/nombre.tmp"), lee("nombre.nom"));
    // The settings count the lines from 1, the boxes from 0. They keep 25 characters, here
    // "Counselling and Astrology", while the file gets all 29.
    EXPECT_EQ(ajustes_perfil().lineas_consejero[2], larga.substr(0, 25));
    EXPECT_EQ(ajustes_perfil().lineas_consejero[4], "Tel. 555 12 34");
}

TEST_F(Astrologo, CancelarNoEscribeYLaVentanaGuardaSusCajas) {
    ui::astrologo w;
    w.define();  // no nombre.nom: four empty boxes
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Text1(i)->text().toStdString(), "");
    w.Text1(0)->setText("Typed");
    w.Command6()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(existe("nombre.nom"));
    EXPECT_EQ(ajustes_perfil().lineas_consejero[1], "");
    // Shown again without define(), which would read the file anew; the typed text is still in the
    // box although cancelling stored it nowhere.
    w.show_window();
    EXPECT_EQ(w.Text1(0)->text().toStdString(), "Typed");
}

} // namespace
} // namespace vt::settings

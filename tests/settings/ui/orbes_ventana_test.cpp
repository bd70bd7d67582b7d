// The orb file selection window: its list of "*.ORB" files, the label, and
// "&Select and Quit".
#include "settings/ui/orbes_ventana.hpp"

#include <cstdlib>

#include "settings/entorno.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;

class Orbes : public Entorno {
protected:
    // Two orb files whose extensions differ in case, and a text file that the list has to leave
    // out.
    void SetUp() override {
        Entorno::SetUp();
        dimensiona_orbes();
        huber = instala_orbes_suministrados();
        escribe("ZERO.ORB", "");
        escribe("notes.txt", "");
    }
    std::string huber;
};

TEST_F(Orbes, ListaEligeYPoneEnUso) {
    ui::ORBES w;
    EXPECT_TRUE(w.isVisible()) << "loading shows the window";
    EXPECT_EQ(w.caption(), "ORBS");
    ASSERT_EQ(w.fileorbe()->count(), 2);
    EXPECT_EQ(w.fileorbe()->item(0)->text().toStdString(), "Huber.orb");
    EXPECT_EQ(w.fileorbe()->item(1)->text().toStdString(), "ZERO.ORB");
    EXPECT_EQ(w.Label1()->text().toStdString(), "Orbs File IN USE = Huber");
    if (const char* d = std::getenv("VT_CAPTURAS")) w.grab().save(QString(d) + "/orbes.png");

    // The signal is emitted by hand, which runs the window's handler without needing the item's
    // position on screen.
    emit w.fileorbe()->itemClicked(w.fileorbe()->item(0));
    EXPECT_EQ(w.Label1()->text().toStdString(), "Orbs File Selected = Huber.orb");
    // Only now is the choice put into use: the file is copied to orbe.dm and its tables are read.
    // The label shows the name with its extension, but the setting keeps "Huber" without it.
    w.sel35()->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Huber");
    EXPECT_EQ(lee("orbe.dm"), huber);
    EXPECT_EQ(ajustes_orbes().tabla_cuerpos[1][0], 1);
}

TEST_F(Orbes, SinEleccionOCancelarNoCambiaNada) {
    {
        ui::ORBES w;
        // Nothing was clicked, so the action just closes the window.
        w.sel35()->trigger();
        EXPECT_FALSE(w.isVisible());
    }
    {
        ui::ORBES w;
        emit w.fileorbe()->itemClicked(w.fileorbe()->item(1));
        w.can35()->trigger();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Huber");
    // orbe.dm is written when a file is put into use, so its absence shows that neither way out
    // did so.
    EXPECT_FALSE(existe("orbe.dm"));
}

} // namespace
} // namespace vt::settings

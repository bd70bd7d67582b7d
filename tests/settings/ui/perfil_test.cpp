// The user profile window: its "*.ts" list and label, "&Aceptar" on the
// chosen file, "Crear &Perfil" and "&Cancelar".
#include "settings/ui/perfil.hpp"

#include <cstdlib>
#include <filesystem>

#include "settings/entorno.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/perfil.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;

class PerfilU : public Entorno {
protected:
    // graba_perfil writes the settings as they stand, so the orb name is changed before each call:
    // Default.ts holds "Huber" and other.ts holds "Other". Memory is then left at "Changed", a
    // name in neither file, so the value after a load tells which profile was read, if any.
    void SetUp() override {
        Entorno::SetUp();
        auto& a = ajustes_textos();
        auto& perfil = ajustes_perfil();
        auto& orbes = ajustes_orbes();
        perfil.screen_width = 15000;
        a.textos[4] = "&OK";
        a.textos[5] = "&Cancel";
        a.textos[268] = "Profile used:";
        a.textos[864] = "User Profile";
        a.textos[865] = "Create &Profile";
        a.textos[921] = "Name of the new profile:";
        a.textos[922] = "Create Profile";
        perfil.archivo_perfil = "Default.ts";
        orbes.archivo_orbes = "Huber";
        graba_perfil("Default.ts");
        orbes.archivo_orbes = "Other";
        graba_perfil("other.ts");
        escribe("notes.txt", "");
        orbes.archivo_orbes = "Changed";
    }
};

// Finds a row by its whole text, or gives null when there is none. The item still belongs to the
// list and must not be deleted or kept after the list is filled again.
QListWidgetItem* busca(QListWidget* l, const char* nombre) {
    auto items = l->findItems(nombre, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

TEST_F(PerfilU, AceptarCargaElArchivoElegido) {
    ui::perfil_u w;
    // prepara writes the label and has to run before its text is checked; showing the window is a
    // separate step.
    w.prepara();
    w.show_window();
    EXPECT_EQ(w.caption(), "User Profile");
    EXPECT_EQ(w.Command14()->text().toStdString(), "Create &Profile");
    EXPECT_EQ(w.Command12()->text().toStdString(), "&OK");
    // The caption and the file name are both put in capitals.
    EXPECT_EQ(w.Label5()->text().toStdString(), "PROFILE USED: DEFAULT.TS");
    ASSERT_EQ(w.File1()->count(), 2);
    EXPECT_EQ(w.File1()->item(0)->text().toStdString(), "Default.ts");
    if (const char* d = std::getenv("VT_CAPTURAS")) w.grab().save(QString(d) + "/perfil_u.png");

    emit w.File1()->itemClicked(busca(w.File1(), "other.ts"));
    EXPECT_EQ(w.Label5()->text().toStdString(), "PERFIL EN USO OTHER.TS");
    w.Command12()->click();
    EXPECT_FALSE(w.isVisible());
    // The name is stored in the capitals of the label, yet the file on disk is other.ts. The orb
    // name "Other" below shows that the load found it all the same.
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "OTHER.TS");
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Other");
}

TEST_F(PerfilU, AceptarSinElegirReleeElPerfilEnUsoSeaCualSeaLaEtiqueta) {
    // The usual caption has 13 characters and this one 16. The file name must come out whole with
    // either, so it cannot depend on a fixed position in the label.
    ajustes_textos().textos[268] = "Current profile:";  // not 13 characters
    ui::perfil_u w;
    w.prepara();
    EXPECT_EQ(w.Label5()->text().toStdString(), "CURRENT PROFILE: DEFAULT.TS");
    w.show_window();
    w.Command12()->click();
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "DEFAULT.TS");
    // "Huber" in place of "Changed" shows that the profile was really read again, not just left in
    // use.
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Huber");
}

TEST_F(PerfilU, CrearPerfilYNombresRechazados) {
    ui::perfil_u w;
    w.prepara();
    w.show_window();
    // One answer for each of the three clicks: a name with a folder, an empty answer that counts
    // as Cancel, and a good name.
    dialogos.inputs = {"../../ab", "", "mine"};
    w.Command14()->click();
    // The question and then the refusal. The cancelled question further down adds a single call,
    // since an empty answer brings no message.
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[0].text, "Name of the new profile:");
    EXPECT_EQ(dialogos.calls[0].title, "Create Profile");
    EXPECT_EQ(dialogos.calls[0].proposed, "");
    EXPECT_FALSE(dialogos.calls[1].is_input);
    EXPECT_NE(dialogos.calls[1].text.find("../../ab"), std::string::npos);
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "Default.ts");

    w.Command14()->click();  // Cancel
    EXPECT_EQ(dialogos.calls.size(), 3u);
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "Default.ts");

    w.Command14()->click();
    // The extension is added to the typed name, and the new profile becomes the one in use at
    // once.
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "mine.ts");
    EXPECT_TRUE(existe("mine.ts"));
    EXPECT_NE(busca(w.File1(), "mine.ts"), nullptr) << "the list is read again";
    EXPECT_EQ(w.Label5()->text().toStdString(), "PROFILE USED: DEFAULT.TS") << "the label keeps its text";
    EXPECT_TRUE(w.isVisible());

    w.Command13()->click();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace vt::settings

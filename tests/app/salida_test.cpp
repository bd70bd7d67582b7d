/*
 * Checks what sk37_pasos does when the program quits: it saves the profile, records the profile's
 * name in config.txt and deletes the working files. The fixture fills the temporary folder and the
 * root with files that must go and files that must stay. One test follows the settings to disk and
 * back through lee_perfil; the other makes the save fail and checks that the remaining steps still
 * run.
 */
#include "app/salida.hpp"

#include "app/preferencias.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "entorno.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/perfil.hpp"

namespace vt::app::prueba {

namespace {

class Salida : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        settings::ajustes_perfil().archivo_perfil = "Mine.ts";
        for (const char* f : {"datos.tmp", "datosn.tmp", "salida.d", "SALIDA2.D", "TEMP.MDB", "tmp_1.bmp",
                              "tmp_x.bmp", "notes.txt"})
            text::write_file(temp(f), "x");
        text::write_file(raiz + "orbe.dm", "x");
        // Its extension matches a working file, but it lies in the root and not in the temporary
        // folder, so it must survive.
        text::write_file(raiz + "outside.d", "outside the working folder");
    }
};

} // namespace

TEST_F(Salida, WritesTheSettingsAndDeletesOnlyWorkingFiles) {
    op_Click(0);  // Good Will on
    sistema_casas_Click(2);
    sk37_pasos();
    const auto perfil = text::read_lines(raiz + "Mine.ts");
    ASSERT_EQ(3u, perfil.size());
    EXPECT_EQ(" 1.1,", perfil[0].substr(0, 5));
    EXPECT_EQ("Mine.ts", text::read_lines(raiz + "config.txt").front());
    // Preview pages show clients' data: they go with the other working files.
    for (const char* f : {"datos.tmp", "datosn.tmp", "salida.d", "SALIDA2.D", "TEMP.MDB", "tmp_1.bmp"})
        EXPECT_FALSE(existe(temp(f))) << f;
    EXPECT_FALSE(existe(raiz + "orbe.dm"));
    EXPECT_TRUE(existe(raiz + "outside.d"));
    // A preview page is known by a number after the underscore: tmp_1.bmp goes, tmp_x.bmp stays.
    EXPECT_TRUE(existe(temp("tmp_x.bmp")));
    EXPECT_TRUE(existe(temp("notes.txt")));

    // The next start reads the settings back.
    engine::motor().sistema_casas = vt::engine::SistemaCasas::koch;
    // Both values in memory are changed first, so the checks below can pass only if lee_perfil
    // really brings them back from Mine.ts.
    settings::ajustes_orbes().factor_orbe = 1;
    ASSERT_TRUE(settings::lee_perfil(settings::perfil_de_config()));
    EXPECT_EQ(vt::engine::SistemaCasas::placidus, engine::motor().sistema_casas);
    EXPECT_DOUBLE_EQ(1.1, settings::ajustes_orbes().factor_orbe);
}

TEST_F(Salida, AnUnwritableProfileIsReportedAndCanBeRetried) {
    std::filesystem::create_directory(raiz + "Mine.ts");  // blocks the file
    // Yes tries the save again, which fails on the same directory and asks a second time; No gives
    // up. That makes the two dialogs counted below.
    dialogos.answers = {platform::Answer::Yes, platform::Answer::No};
    sk37_pasos();
    ASSERT_EQ(2u, dialogos.calls.size());
    EXPECT_NE(std::string::npos, dialogos.calls[0].text.find("Mine.ts could not be saved"));
    EXPECT_EQ(platform::Buttons::YesNo, dialogos.calls[0].buttons);
    // The rest of Quit still ran.
    EXPECT_TRUE(existe(raiz + "config.txt"));
    EXPECT_FALSE(existe(temp("datos.tmp")));
}

} // namespace vt::app::prueba

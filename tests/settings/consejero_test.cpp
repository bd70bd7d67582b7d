/*
 * Checks that the four counsellor lines are read from nombre.nom into the profile settings and
 * saved back through a temporary copy. Each test runs in the folder that Entorno sets up.
 */
#include "settings/consejero.hpp"

#include "entorno.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::settings {
namespace {

using Consejero = prueba::Entorno;

TEST_F(Consejero, LeeCuatroLineasDe25Caracteres) {
    lee_consejero(raiz + "nombre.nom");
    EXPECT_EQ(ajustes_perfil().lineas_consejero[1], "") << "a missing file changes nothing";
    escribe("nombre.nom", "Ana Counsellor\r\n123456789012345678901234567890\r\n\r\nline 4\r\nline 5\r\nline 6\r\n");
    lee_consejero(raiz + "nombre.nom");
    const auto& l = ajustes_perfil().lineas_consejero;
    EXPECT_EQ(l[1], "Ana Counsellor");
    // The 30 digits in the file are cut to the first 25.
    EXPECT_EQ(l[2], "1234567890123456789012345");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], "line 4");

    escribe("nombre.nom", "only one\r\n");
    ajustes_perfil().lineas_consejero[2] = "previous";
    lee_consejero(raiz + "nombre.nom");
    // l is a reference, so it shows the second read; a one-line file leaves entries 2 onwards as
    // they were.
    EXPECT_EQ(l[1], "only one");
    EXPECT_EQ(l[2], "previous");
}

TEST_F(Consejero, GrabaPorElArchivoDeTrabajo) {
    graba_consejero({"A", "", "Tel. 12", "x"});
    EXPECT_EQ(lee("nombre.nom"), "A\r\n\r\nTel. 12\r\nx\r\n");
    // The working copy stays in temp after the save.
    EXPECT_EQ(lee("temp/nombre.tmp"), lee("nombre.nom"));
    EXPECT_EQ(ajustes_perfil().lineas_consejero[3], "Tel. 12");
}

} // namespace
} // namespace vt::settings

// The settings split by concern: each concern's header is a view of the one
// settings object, the folders live only in platform::folders(), and
// reinicia_estado() is the clean start every fixture takes.
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "settings/estado.hpp"
#include "settings/reinicio.hpp"

#include <gtest/gtest.h>

namespace vt::settings {
namespace {

TEST(EstadoAjustes, ConcernsAreViewsOfOneObject) {
    reinicia_estado();
    ajustes_perfil().razon_signos = 0.83;
    ajustes_orbes().tabla_orbes[3][4] = 7.5;
    ajustes_colores().color_fuego = 255;
    ajustes_fuentes().estilo_glifos = "hub";
    ajustes_textos().textos[540] = "Printer";
    const EstadoAjustes& a = ajustes();
    EXPECT_EQ(a.razon_signos, 0.83);
    EXPECT_EQ(a.tabla_orbes[3][4], 7.5);
    EXPECT_EQ(a.color_fuego, 255);
    EXPECT_EQ(a.estilo_glifos, "hub");
    EXPECT_EQ(a.textos[540], "Printer");
}

TEST(EstadoAjustes, TheWorkingFolderIsInOnePlace) {
    reinicia_estado();
    platform::folders().temp_folder = "/tmp/a/";
    EXPECT_EQ(ajustes().temp_folder, "/tmp/a/");
    ajustes().temp_folder = "/tmp/b/";
    ajustes().databases_folder = "/tmp/b/cl_bases/";
    EXPECT_EQ(platform::folders().temp_folder, "/tmp/b/");
    EXPECT_EQ(platform::folders().databases_folder, "/tmp/b/cl_bases/");

    // A saved copy brings every concern back and leaves the folders alone.
    const EstadoAjustes guardado = ajustes();
    ajustes().color_agua = 9;
    ajustes().n_cuerpos = 19;
    ajustes() = guardado;
    EXPECT_EQ(ajustes().color_agua, 0);
    EXPECT_EQ(ajustes().n_cuerpos, 0);
    EXPECT_EQ(platform::folders().temp_folder, "/tmp/b/");
}

TEST(EstadoAjustes, ReiniciaClearsEveryConcernTheFoldersAndTheSubject) {
    ajustes().campo_orden = "NOMAP";
    ajustes().peso_planetas[1] = 4;
    ajustes().paleta_colores[16] = 99;
    ajustes().fuente_texto = "Letter Gothic";
    ajustes().codigo_idioma = "DE";
    platform::folders().program_folder = "/tmp/p/";
    engine::sujeto().nombre_cli = "Somebody";
    reinicia_estado();
    const EstadoAjustes& a = ajustes();
    EXPECT_EQ(a.campo_orden, "");
    EXPECT_EQ(a.peso_planetas[1], 0);
    EXPECT_EQ(a.paleta_colores[16], 0);
    EXPECT_EQ(a.fuente_texto, "");
    EXPECT_EQ(a.codigo_idioma, "");
    EXPECT_EQ(a.program_folder, "");
    EXPECT_EQ(engine::sujeto().nombre_cli, "");
}

} // namespace
} // namespace vt::settings

// The profile and counsellor windows' logic: the labels, loading a listed
// profile, creating one under a typed name, and the counsellor lines the
// window shows.
#include "settings/ventanas_perfil.hpp"

#include <filesystem>

#include "entorno.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/perfil.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;
using VentanasPerfil = Entorno;

TEST_F(VentanasPerfil, Etiquetas) {
    ajustes_textos().textos[268] = "Profile used:";
    ajustes_perfil().archivo_perfil = "Default.ts";
    EXPECT_EQ(etiqueta_perfil_en_uso(), "PROFILE USED: DEFAULT.TS");
    EXPECT_EQ(etiqueta_perfil_elegido("mine.ts"), "PERFIL EN USO MINE.TS");
}

TEST_F(VentanasPerfil, AceptarLeeElArchivoElegidoYLoPoneEnUsoEnMayusculas) {
    ajustes_orbes().archivo_orbes = "Otro";
    ajustes_colores().paleta_colores[3] = 77;
    graba_perfil("nuevo perfil.ts");
    ajustes_orbes().archivo_orbes = "Huber";
    ajustes_perfil().archivo_perfil = "Default.ts";

    EXPECT_FALSE(acepta_perfil("nuevo perfil.ts"));
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "NUEVO PERFIL.TS");
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Otro");

    const auto error = acepta_perfil("missing.ts");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "The profile MISSING.TS cannot be read.");
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "NUEVO PERFIL.TS");
}

TEST_F(VentanasPerfil, CrearPerfilConUnNombreBase) {
    ajustes_perfil().archivo_perfil = "Default.ts";
    ajustes_orbes().archivo_orbes = "Huber";
    EXPECT_FALSE(crea_perfil("mine"));
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "mine.ts");
    ASSERT_TRUE(existe("mine.ts"));
    EXPECT_EQ(text::read_lines(raiz + "mine.ts").size(), 3u);

    EXPECT_FALSE(crea_perfil("x.ts"));
    EXPECT_TRUE(existe("x.ts.ts"));

    const auto error = crea_perfil("../../ab");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("not a valid file name"), std::string::npos);
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "x.ts.ts");
    EXPECT_FALSE(existe("ab.ts"));
}

TEST_F(VentanasPerfil, LineasDelConsejeroParaLaVentana) {
    EXPECT_EQ(lineas_para_astrologo(), (std::array<std::string, 4>{})) << "no nombre.nom";
    escribe("nombre.nom", "Ana\r\n");
    EXPECT_EQ(lineas_para_astrologo(), (std::array<std::string, 4>{"Ana", "", "", ""}));
    const std::string larga = "A line of thirty characters..";
    escribe("NOMBRE.NOM", "1\r\n" + larga + "\r\n\r\n4\r\n5\r\n");
    std::filesystem::remove(raiz + "nombre.nom");
    EXPECT_EQ(lineas_para_astrologo(), (std::array<std::string, 4>{"1", larga, "", "4"}));
}

} // namespace
} // namespace vt::settings

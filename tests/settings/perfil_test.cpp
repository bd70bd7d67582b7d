#include "engine/estado.hpp"
#include "settings/perfil.hpp"

#include "entorno.hpp"
#include "platform/folders.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/reinicio.hpp"

#include <filesystem>
#include <vector>

namespace vt::settings {
namespace {

using prueba::Entorno;
using Perfil = Entorno;

TEST_F(Perfil, IdaYVueltaConLasFormasNumericas) {
    auto& a = ajustes_perfil();
    auto& orbes = ajustes_orbes();
    auto& fuentes = ajustes_fuentes();
    auto& colores = ajustes_colores();
    auto& textos = ajustes_textos();
    orbes.factor_orbe = 1.1;
    a.con_relocacion = "S";
    engine::motor().sistema_casas = "PLACIDUS";
    engine::motor().texto_zodiaco = " SIDERAL ";
    orbes.archivo_orbes = "HUBER";
    a.base_perfil = ".";
    a.opciones_dibujo[0] = 1;
    a.opciones_dibujo[10] = 7;
    a.reserva_perfil_28 = "kept";
    a.reserva_perfil = 0.5;
    fuentes.estilo_glifos = "hub";
    colores.paleta_colores[16] = 16777215;
    colores.color_lp = 65536;
    colores.ancho_fuerte = 1.55;  // typed as 15.5
    colores.ancho_debil = 0.3;
    a.razon_aspectos = 0.615;
    a.razon_planetas = 0.655;
    a.razon_signos = 0.83;
    textos.codigo_idioma = "EN";
    a.tabla_clientes = "Clients";
    engine::sujeto().ciudad_ubic = "Washington, D.C.";
    engine::sujeto().lat_ubic = "38.53.00 N";
    engine::sujeto().nro_natal = 42;
    graba_perfil("p.ts");

    auto l = text::read_lines(raiz + "p.ts");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].substr(0, 5), " 1.1,");
    EXPECT_NE(l[0].find(",kept, .5, 0, 0, 0, 0,"), std::string::npos) << l[0];
    EXPECT_EQ(l[1].substr(l[1].size() - 7), ", 16, 3");
    EXPECT_EQ(l[2], "\"Washington, D.C.\",,,38.53.00 N,, 615, 655, 830,EN,Clients,, 42");

    reinicia_estado();
    platform::folders().program_folder = raiz;
    platform::folders().databases_folder = raiz + "cl_bases/";
    ASSERT_TRUE(lee_perfil("P.TS")) << "letter case of the name does not matter";
    EXPECT_DOUBLE_EQ(orbes.factor_orbe, 1.1);
    EXPECT_EQ(a.con_relocacion, "S");
    EXPECT_EQ(engine::motor().sistema_casas, "PLACIDUS");
    EXPECT_EQ(engine::motor().texto_zodiaco, " SIDERAL ");
    EXPECT_EQ(a.base_perfil, ".");
    EXPECT_EQ(a.opciones_dibujo[10], 7);
    EXPECT_EQ(a.reserva_perfil_28, "kept");
    EXPECT_DOUBLE_EQ(a.reserva_perfil, 0.5);
    EXPECT_EQ(fuentes.estilo_glifos, "hub");
    EXPECT_EQ(colores.paleta_colores[16], 16777215);
    EXPECT_EQ(colores.color_lp, 65536);
    EXPECT_DOUBLE_EQ(colores.ancho_fuerte, 1.6);
    EXPECT_DOUBLE_EQ(colores.ancho_debil, 0.3);
    EXPECT_DOUBLE_EQ(a.razon_signos, 0.83);
    EXPECT_EQ(a.tabla_clientes, "Clients");
    EXPECT_EQ(engine::sujeto().ciudad_ubic, "Washington, D.C.");
    EXPECT_EQ(engine::sujeto().lat_ubic, "38.53.00 N");
    EXPECT_EQ(engine::sujeto().nro_natal, 42);
}

TEST_F(Perfil, PerfilCortoDejaLoNoLeido) {
    ajustes_perfil().tabla_clientes = "previous";
    ajustes_perfil().razon_signos = 0.9;
    escribe("c.ts", " 1,N,N,,Zodgly,N,../../etc/HUBER,DRACONIC,/old/place/mine.mdb\r\n");
    ASSERT_TRUE(lee_perfil("c.ts"));
    EXPECT_EQ(engine::motor().sistema_casas, "");
    EXPECT_EQ(engine::motor().texto_zodiaco, "DRACONIC ");
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "HUBER") << "names from the file stay in their folder";
    EXPECT_EQ(ajustes_perfil().base_perfil, raiz + "cl_bases/mine.mdb");
    EXPECT_EQ(ajustes_perfil().tabla_clientes, "previous");
    EXPECT_DOUBLE_EQ(ajustes_perfil().razon_signos, 0.9) << "unread ratios are not scaled again";
    EXPECT_FALSE(lee_perfil("missing.ts"));
}

TEST_F(Perfil, DanosDelArchivoSeNombranYNoseConviertenFueraDeRango) {
    // A sound profile as the program writes it, then damaged copies.
    ajustes_perfil().opciones_dibujo[3] = 5;
    ajustes_colores().color_fuego = 255;
    graba_perfil("sano.ts");
    std::string dano = "x";
    ASSERT_TRUE(lee_perfil("sano.ts", &dano));
    EXPECT_EQ(dano, "");
    std::string linea = text::read_lines(raiz + "sano.ts")[0];
    std::vector<std::string> campos;
    for (std::size_t i = 0, j; i <= linea.size(); i = j + 1) {
        j = linea.find(',', i);
        if (j == std::string::npos) j = linea.size();
        campos.push_back(linea.substr(i, j - i));
    }
    const std::string lineas_2_3 = text::read_file(raiz + "sano.ts").substr(linea.size());
    for (const char* malo : {"4294967296", "-4294967296", "99999999999999999999"}) {
        std::vector<std::string> c = campos;
        c[12] = malo;  // opciones_dibujo[3]
        std::string l;
        for (std::size_t i = 0; i < c.size(); ++i) l += (i ? "," : "") + c[i];
        escribe("malo.ts", l + lineas_2_3);
        ajustes_perfil().opciones_dibujo[3] = 5;
        ASSERT_TRUE(lee_perfil("malo.ts", &dano));
        EXPECT_EQ(dano, "a number out of range") << malo;
        EXPECT_EQ(ajustes_perfil().opciones_dibujo[3], 5) << "the setting keeps its value";
        EXPECT_EQ(ajustes_colores().color_fuego, 255) << "later fields are still read";
    }
    escribe("corto.ts", text::read_file(raiz + "sano.ts").substr(0, 40));
    ASSERT_TRUE(lee_perfil("corto.ts", &dano));
    EXPECT_EQ(dano, "it ends before its last setting");

    std::filesystem::create_directory(raiz + "carpeta.ts");
    EXPECT_FALSE(lee_perfil("carpeta.ts", &dano));
    EXPECT_NE(dano.find(raiz + "carpeta.ts"), std::string::npos) << dano;
    escribe("enorme.ts", std::string(text::settings_file_limit + 1, ','));
    EXPECT_FALSE(lee_perfil("enorme.ts", &dano));
    EXPECT_NE(dano.find("damaged"), std::string::npos) << dano;

    // CONFIG.TXT as a folder: the default profile, and why.
    std::filesystem::create_directory(raiz + "CONFIG.TXT");
    EXPECT_EQ(perfil_de_config(&dano), "Default.ts");
    EXPECT_NE(dano.find("CONFIG.TXT"), std::string::npos) << dano;
}

TEST_F(Perfil, ConfigTxt) {
    EXPECT_EQ(perfil_de_config(), "Default.ts");
    escribe("config.txt", "Mine.ts,rest of line\r\nsecond\r\n");
    EXPECT_EQ(perfil_de_config(), "Mine.ts");
    escribe("config.txt", "../../../secret.ts\r\n");
    EXPECT_EQ(perfil_de_config(), "secret.ts");
    ajustes_perfil().archivo_perfil = "DEFAULT.TS";
    graba_config();
    EXPECT_EQ(lee("config.txt"), "DEFAULT.TS\r\n");
}

} // namespace
} // namespace vt::settings

// The profile and counsellor windows' logic: the labels, loading a listed
// profile, creating one under a typed name, and the counsellor lines the
// window shows.
#include "engine/sistema_casas.hpp"
#include "settings/ventanas_perfil.hpp"

#include <filesystem>

#include "entorno.hpp"
#include "engine/estado.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/ganchos.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/perfil.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;
using VentanasPerfil = Entorno;

// Both labels come out in capitals, but only the first takes its prefix from text 268; the second
// keeps "PERFIL EN USO" even while that text is set to "Profile used:".
TEST_F(VentanasPerfil, Etiquetas) {
    ajustes_textos().textos[268] = "Profile used:";
    ajustes_perfil().archivo_perfil = "Default.ts";
    EXPECT_EQ(etiqueta_perfil_en_uso(), "PROFILE USED: DEFAULT.TS");
    EXPECT_EQ(etiqueta_perfil_elegido("mine.ts"), "PERFIL EN USO MINE.TS");
}

TEST_F(VentanasPerfil, AceptarLeeElArchivoElegidoYLoPoneEnUsoEnMayusculas) {
    ajustes_orbes().archivo_orbes = "Otro";
    ajustes_colores().paleta_colores[3] = 77;
    // The orbs file is saved as "Otro" and then changed to "Huber" in memory, so finding "Otro"
    // again after accepting proves the value was read back from the file.
    graba_perfil("nuevo perfil.ts");
    ajustes_orbes().archivo_orbes = "Huber";
    ajustes_perfil().archivo_perfil = "Default.ts";

    // An empty result means success; a failure carries the message to show.
    EXPECT_FALSE(acepta_perfil("nuevo perfil.ts"));
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "NUEVO PERFIL.TS");
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Otro");

    // A profile that cannot be read must leave the one in use alone, so the name set by the
    // earlier success is still expected.
    const auto error = acepta_perfil("missing.ts");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "The profile MISSING.TS cannot be read.");
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "NUEVO PERFIL.TS");
}

// A profile of three lines: line 1 from its first nine fields, zeros on
// line 2, line 3 as given.
std::string perfil(const std::string& nueve, const std::string& linea3 = "") {
    std::string linea2 = " 0";
    for (int i = 2; i <= 24; ++i) linea2 += ", 0";
    return nueve + std::string(27, ',') + "\r\n" + linea2 + "\r\n" + linea3 + "\r\n";
}

TEST_F(VentanasPerfil, AceptarAplicaEnSeguidaLasReglasDelArranque) {
    struct Caso {
        std::string linea1, linea3;
        const char* zodiaco;
        const char* texto_zodiaco;
        int marca;  // -1 untouched, 0 unchecked, 1 checked
        double razon_signos;
    } casos[] = {
        {" 1.1,S,N,PLACIDUS,Otra,N,Huber, SIDERAL ,.", ",,,,, 600, 700, 800", "S", " SIDERAL ", 1, 0.8},
        {" 1,S,N,EQUAL,Zodgly,N,Huber,DRACONIC ,/x/b.mdb", ",,,,, 600, 0, 800", "D", "DRACONIC ", 0, 0.83},
        {" 2,S,N,KOCH,Zodgly,N,Huber,LUNAR,.", "", "T", " TROPIC  ", -1, 0.83},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea1);
        auto& m = engine::motor();
        // Put back for each row, so that a value left by the row before cannot satisfy the checks;
        // without this the last row would start out draconic.
        m.zodiaco = vt::engine::Zodiaco::tropical;
        m.texto_zodiaco = " TROPIC  ";
        ajustes_perfil().base_actual = "/otra/base.mdb";
        int marca = -1;
        // Captures the local mark by reference, so each row installs its own hook before
        // accepting.
        ganchos().marca_buena_voluntad = [&](bool v) { marca = v; };
        escribe("rules.ts", perfil(c.linea1, c.linea3));
        EXPECT_FALSE(acepta_perfil("rules.ts"));
        EXPECT_STREQ(engine::letra_zodiaco(m.zodiaco), c.zodiaco);
        EXPECT_EQ(m.texto_zodiaco, c.texto_zodiaco);
        EXPECT_EQ(marca, c.marca);
        EXPECT_DOUBLE_EQ(ajustes_perfil().razon_signos, c.razon_signos);
        EXPECT_FALSE(ajustes_perfil().con_relocacion);
        // The first row asks for the font "Otra", yet the symbols font must still end up as
        // Zodgly.
        EXPECT_EQ(ajustes_fuentes().fuente_simbolos, "Zodgly");
        EXPECT_EQ(ajustes_perfil().base_actual, ajustes_perfil().base_perfil);
        // A "." in the ninth field is not kept as it stands; it has to be replaced by another
        // path.
        EXPECT_NE(ajustes_perfil().base_perfil, ".");
    }
    // The last hook still refers to a mark that ended with the loop, so it must not outlive this
    // test.
    ganchos().marca_buena_voluntad = nullptr;
}

// Accepting is all or nothing: a house system that is blank or unknown rejects the whole profile,
// including the fields that are valid.
TEST_F(VentanasPerfil, AceptarRechazaUnPerfilSinSistemaDeCasasConocido) {
    struct Caso {
        const char* sistema;
        const char* motivo;
    } casos[] = {{"", "names no house system"}, {"CAMPANUS", "\"CAMPANUS\" is not one Vantorell computes"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sistema);
        auto& m = engine::motor();
        // These starting values differ from those in the file (factor 1 against 1.1, Huber against
        // Otro, tropical against SIDERAL), so a profile applied in part would show in the checks
        // below.
        m.sistema_casas = vt::engine::SistemaCasas::placidus;
        m.zodiaco = vt::engine::Zodiaco::tropical;
        m.texto_zodiaco = " TROPIC  ";
        ajustes_orbes().factor_orbe = 1;
        ajustes_orbes().archivo_orbes = "Huber";
        ajustes_perfil().archivo_perfil = "Default.ts";
        escribe("broken.ts", perfil(std::string(" 1.1,S,N,") + c.sistema + ",Zodgly,N,Otro, SIDERAL ,."));
        const auto error = acepta_perfil("broken.ts");
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("BROKEN.TS"), std::string::npos) << *error;
        // The two cases need different reasons: a blank field is reported as missing, an unknown
        // name is quoted back.
        EXPECT_NE(error->find(c.motivo), std::string::npos) << *error;
        // Nothing of it came in.
        EXPECT_EQ(m.sistema_casas, vt::engine::SistemaCasas::placidus);
        EXPECT_EQ(m.texto_zodiaco, " TROPIC  ");
        EXPECT_EQ(m.zodiaco, vt::engine::Zodiaco::tropical);
        EXPECT_EQ(ajustes_orbes().factor_orbe, 1);
        EXPECT_EQ(ajustes_orbes().archivo_orbes, "Huber");
        EXPECT_EQ(ajustes_perfil().archivo_perfil, "Default.ts");
    }
}

// Creating keeps the typed case of the name, unlike accepting, which puts it in capitals.
TEST_F(VentanasPerfil, CrearPerfilConUnNombreBase) {
    ajustes_perfil().archivo_perfil = "Default.ts";
    ajustes_orbes().archivo_orbes = "Huber";
    EXPECT_FALSE(crea_perfil("mine"));
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "mine.ts");
    ASSERT_TRUE(existe("mine.ts"));
    EXPECT_EQ(text::read_lines(raiz + "mine.ts").size(), 3u);

    // The extension is added even when the typed name already has it.
    EXPECT_FALSE(crea_perfil("x.ts"));
    EXPECT_TRUE(existe("x.ts.ts"));

    // A name that climbs out of the folder is refused, and the profile created just before stays
    // in use.
    const auto error = crea_perfil("../../ab");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("not a valid file name"), std::string::npos);
    EXPECT_EQ(ajustes_perfil().archivo_perfil, "x.ts.ts");
    EXPECT_FALSE(existe("ab.ts"));
}

// The result has four entries whatever the file holds: missing lines come back empty, and a
// missing file gives four empty ones.
TEST_F(VentanasPerfil, LineasDelConsejeroParaLaVentana) {
    EXPECT_EQ(lineas_para_astrologo(), (std::array<std::string, 4>{})) << "no nombre.nom";
    escribe("nombre.nom", "Ana\r\n");
    EXPECT_EQ(lineas_para_astrologo(), (std::array<std::string, 4>{"Ana", "", "", ""}));
    const std::string larga = "A line of thirty characters..";
    // Five lines go in: the blank third keeps its place, the fifth is dropped and the long one
    // comes back uncut. Once the lower-case file is removed, only the capitals name is left to be
    // found.
    escribe("NOMBRE.NOM", "1\r\n" + larga + "\r\n\r\n4\r\n5\r\n");
    std::filesystem::remove(raiz + "nombre.nom");
    EXPECT_EQ(lineas_para_astrologo(), (std::array<std::string, 4>{"1", larga, "", "4"}));
}

} // namespace
} // namespace vt::settings

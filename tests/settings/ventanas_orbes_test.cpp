// The orb windows' logic: key-by-key cell editing, the save under a typed
// name, the choice of another orb file, and the names and lists they use.
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/ventanas_nombres.hpp"
#include "settings/ventanas_orbes.hpp"

#include <filesystem>

#include "entorno.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;

class VentanasOrbes : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        dimensiona_orbes();
        original = instala_orbes_suministrados();
    }
    // Fills both grids from the installed file. A test that saves calls this first, because the
    // grids start empty and would otherwise be written that way.
    void lee_rejillas() { lee_rejillas_orbes(raiz + "Huber.orb", radix, sinastria); }

    std::string original;
    RejillaOrbes radix{}, sinastria{};
    // Counts from 0, while the stored palette counts from 1: element 0 is saved as entry 1 and
    // element 15 as entry 16.
    std::array<long, 16> paleta{};
};

TEST(EdicionDeCeldas, TeclaPorTecla) {
    struct Caso {
        const char* nombre;
        std::string teclas;
        std::string esperado;
    };
    const std::string bs(1, kTeclaRetroceso), esc(1, kTeclaEscape);
    const Caso casos[] = {
        {"typing replaces the text", "12", "12"},
        {"backspace takes back the last typed", "123" + bs, "12"},
        {"backspace before typing empties the cell", bs, ""},
        {"escape then restores the text", bs + esc, "YES"},
        {"escape right after entering keeps the text", esc, "YES"},
        {"after escape only the new typing shows", "ab" + esc + "c", "c"},
        {"enter and other control keys change nothing", "7\r\n\t", "7"},
    };
    for (const Caso& c : casos) {
        EdicionCelda e;
        // Each case starts with a new edit state on a cell holding "YES", which entra_celda
        // records as the text that Escape brings back.
        std::string celda = "YES";
        entra_celda(e, celda);
        // tecla_celda returns the cell's new text, or nothing when the key changes nothing. An
        // empty string is a real result, as after a first backspace. For "ab", Escape, "c" the
        // cell goes "a", "ab", "YES", "c".
        for (char t : c.teclas)
            if (auto nuevo = tecla_celda(e, t)) celda = *nuevo;
        EXPECT_EQ(celda, c.esperado) << c.nombre;
    }
    EdicionCelda e;
    entra_celda(e, "x");
    EXPECT_FALSE(tecla_celda(e, '\r').has_value());
}

TEST_F(VentanasOrbes, GuardarSinCambiosEscribeElMismoArchivoYLoPoneEnUso) {
    lee_rejillas();
    paleta[0] = 255;
    paleta[15] = 65536;
    guarda_configura("Huber", radix, sinastria, paleta);
    // Reading the file into the grids and writing it out again must lose nothing, spacing
    // included.
    EXPECT_EQ(lee("Huber.orb"), original);
    EXPECT_EQ(lee("orbe.dm"), original);
    const auto& a = ajustes_orbes();
    const auto& a_colores = ajustes_colores();
    EXPECT_EQ(a.archivo_orbes, "Huber");
    EXPECT_EQ(a_colores.paleta_colores[1], 255);
    EXPECT_EQ(a_colores.paleta_colores[16], 65536);
    EXPECT_EQ(a.tabla_cuerpos[1][0], 1);
    EXPECT_EQ(a.tabla_aspectos[8][1], 90);
    const auto colores = text::read_lines(raiz + "colores.txt");
    // The file holds more lines than the 16 palette colours, which come first; each number has a
    // space on either side.
    ASSERT_EQ(colores.size(), 22u);
    EXPECT_EQ(colores[0], " 255 ");
    EXPECT_EQ(colores[15], " 65536 ");
}

TEST_F(VentanasOrbes, GuardarConCambiosBajoOtroNombre) {
    lee_rejillas();
    // Column 8 of the grid is aspect 5. Each cell takes five characters, aligned right, starting
    // at 10 + 5 * column, so this one is found at position 50, in capitals.
    radix[1][8] = "yes";           // 60-degree aspect: lower case reads on
    radix[4][4] = "123456";        // Sun's orb for 0 degrees, cut to 5
    sinastria[4][2] = "no";        // synastry Sun off
    // Of the nine characters typed, the first eight are kept, so the file is Personal.orb.
    guarda_configura(nombre_orbes_de_respuesta("Personal1"), radix, sinastria, paleta);
    ASSERT_TRUE(existe("Personal.orb"));
    const auto l = text::read_lines(raiz + "Personal.orb");
    ASSERT_EQ(l.size(), 46u);
    EXPECT_EQ(l[1].substr(50, 5), "  YES");
    EXPECT_EQ(l[4].substr(30, 5), "12345");
    EXPECT_EQ(l[27].substr(20, 5), "   NO");
    const auto& a = ajustes_orbes();
    EXPECT_EQ(a.archivo_orbes, "Personal");
    EXPECT_EQ(a.tabla_aspectos[5][0], 1);
    EXPECT_EQ(a.tabla_orbes[1][1], 12345);
    EXPECT_EQ(a.tabla_cuerpos_sinastria[1][0], 0);
    // Saving under another name leaves the file the grids were read from untouched.
    EXPECT_EQ(lee("Huber.orb"), original);
}

TEST_F(VentanasOrbes, ElegirOtroArchivoLoCopiaSobreOrbeDm) {
    std::string otro = original;
    // Both strings are 25 characters long, so the fixed columns after them stay in place.
    otro.replace(otro.find("SUN          SU    1  YES"), 25, "SUN          SU    1   NO");
    escribe("Otro.ORB", otro);
    selecciona_orbes("Otro.ORB");
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Otro");
    EXPECT_EQ(lee("orbe.dm"), otro);
    // The Sun reads as switched off, so the tables were filled again from the new file and not
    // only the name changed.
    EXPECT_EQ(ajustes_orbes().tabla_cuerpos[1][0], 0);

    selecciona_orbes("Huber.orb");
    EXPECT_EQ(ajustes_orbes().tabla_cuerpos[1][0], 1);
    EXPECT_EQ(lee("orbe.dm"), original);

    std::filesystem::remove(raiz + "Otro.ORB");
    // A file that has gone missing raises the error to the caller, and the name in use stays at
    // the last good choice.
    EXPECT_THROW(selecciona_orbes("Otro.ORB"), platform::FileError);
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "Huber");
}

TEST(NombresDeArchivo, SoloNombresBaseDeLaCarpeta) {
    // Refused are names with either kind of slash, the two dot names, blank or empty ones and
    // those with a control character. A dot inside a name is allowed.
    for (const char* malo : {"../../ab", "..", ".", "a/b", "a\\b", "   ", "", "a\rb"})
        EXPECT_TRUE(rechazo_nombre(malo).has_value()) << malo;
    // The accented name is split into two literals because the "c" after \xE1 would otherwise be
    // read as another hex digit.
    for (const char* bueno : {"Huber", "my orbs", "Pl\xE1" "cido", "a.b"})
        EXPECT_FALSE(rechazo_nombre(bueno).has_value()) << bueno;
    EXPECT_EQ(*rechazo_nombre("../../ab"), "\"../../ab\" is not a valid file name.\r\nType a name without a folder.");

    // A typed name keeps every letter Windows-1252 has; one it lacks is
    // refused by name, never turned into "?".
    const NombreTecleado muller = nombre_tecleado("M\xC3\xBCller");
    EXPECT_EQ(muller.nombre, "M\xFCller");
    EXPECT_FALSE(muller.rechazo.has_value());
    // Two accented letters, of which Windows-1252 has only the second. The refusal must name
    // U+0159 and leave U+00E1 out.
    const NombreTecleado dvorak = nombre_tecleado("Dvo\xC5\x99\xC3\xA1k");
    ASSERT_TRUE(dvorak.rechazo.has_value());
    EXPECT_NE(dvorak.rechazo->find("U+0159"), std::string::npos) << *dvorak.rechazo;
    EXPECT_EQ(dvorak.rechazo->find("U+00E1"), std::string::npos) << *dvorak.rechazo;
}

TEST_F(VentanasOrbes, ListaDeArchivosPorExtension) {
    for (const char* n : {"b.ORB", "a.orb", "C.Orb", "x.orbs", "orb", "notes.txt"}) escribe(n, "");
    // A folder whose name ends in the extension must not be listed as a file.
    std::filesystem::create_directory(raiz + "dir.orb");
    // The extension matches in any case and the order ignores case too: by plain character codes
    // "C.Orb" would come before "a.orb".
    EXPECT_EQ(archivos_con_extension(raiz, ".orb"),
              (std::vector<std::string>{"a.orb", "b.ORB", "C.Orb", "Huber.orb"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(archivos_con_extension(raiz + "missing/", ".orb").empty());
}

} // namespace
} // namespace vt::settings

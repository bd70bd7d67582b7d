#include "support/rutas.hpp"
#include "settings/arranque.hpp"

#include "entorno.hpp"
#include "platform/database.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/perfil.hpp"
#include "settings/portada.hpp"

namespace vt::settings {
namespace {

namespace fs = std::filesystem;
using prueba::Entorno;

// A start from the cover in a fresh home, with the upper layers' hooks
// standing in for the client table, glyph maps and windows.
class Arranque : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        casa = raiz + "home/";
        ganchos().crea_tabla_clientes = [](const std::string& ruta, const std::string& tabla) {
            platform::Database db = platform::Database::open(ruta);
            db.create_table({tabla, {{"Nombre", platform::FieldType::Text, 25}}, {}});
        };
        ganchos().carga_glifos = [this] { ++glifos; throw std::runtime_error("no glyph maps"); };
        ganchos().muestra_ventana_principal = [this] { ++principal; };
        ganchos().fuente_utilizable = [this](const std::string& cara, VentanaFuente) {
            return cara != cara_ausente;
        };
        ganchos().hora_local = [] {
            std::tm t{};
            t.tm_mday = 5, t.tm_mon = 2, t.tm_year = 124, t.tm_hour = 14, t.tm_min = 7, t.tm_sec = 9;
            return t;
        };
    }

    bool arranca() {
        Main(casa, ::vt::test::supplied_dir());
        carga_portada(1024, 15360, 15);
        return arranca_programa();
    }
    bool en_casa(const std::string& n) { return fs::exists(casa + n); }

    std::string casa;
    std::string cara_ausente;
    int glifos = 0, principal = 0;
};

TEST_F(Arranque, PrimerArranqueEnUnaCasaNueva) {
    ASSERT_TRUE(arranca());
    const auto& a = ajustes_orbes();
    const auto& carpetas = platform::folders();
    const auto& perfil = ajustes_perfil();
    const auto& textos = ajustes_textos();
    const auto& fuentes = ajustes_fuentes();
    EXPECT_EQ(carpetas.program_folder, casa);
    EXPECT_TRUE(en_casa("cl_bases/clients.mdb"));
    EXPECT_TRUE(en_casa("eventos.mdb"));
    EXPECT_FALSE(en_casa("cl_bases/clients_R697.mdb"));
    EXPECT_FALSE(en_casa("eventos_R697.mdb"));
    platform::Database temp = platform::Database::open(carpetas.temp_folder + "temp.mdb");
    EXPECT_EQ(temp.table_names(), std::vector<std::string>{"temp"});
    EXPECT_EQ(platform::Database::open(casa + "cl_bases/clients.mdb").table_names(),
              std::vector<std::string>{"Clients"});

    EXPECT_EQ(perfil.archivo_perfil, "Default.ts");
    EXPECT_EQ(a.archivo_orbes, "Huber");
    EXPECT_EQ(perfil.base_actual, casa + "cl_bases/clients.mdb");
    EXPECT_EQ(a.tabla_cuerpos[1][0], 1) << "the orb file is in force";
    EXPECT_EQ(a.tabla_aspectos[8][1], 90);
    EXPECT_EQ(textos.textos[268], "Profile used:");
    EXPECT_EQ(engine::fechas().fecha_hoy, "05/03/2024");
    EXPECT_EQ(engine::fechas().hora_actual, "14:07:09");
    EXPECT_EQ(engine::fechas().dias_mes[2], 28);
    EXPECT_EQ(engine::fechas().dias_mes[13], 31);
    EXPECT_EQ(engine::motor().zodiaco, "T");
    EXPECT_EQ(fuentes.fuente_texto, "Lucida Sans Typewriter");
    EXPECT_EQ(glifos, 1) << "a failing glyph load is passed over";
    EXPECT_EQ(principal, 1);
    EXPECT_TRUE(dialogos.calls.empty());
}

TEST_F(Arranque, SegundoArranqueNoCopiaNada) {
    ASSERT_TRUE(arranca());
    text::write_file(casa + "Default.ts", " 1.1,N,N,EQUAL\r\n");
    platform::Database::open(casa + "eventos.mdb").create_table({"Group", {{"Nombre"}}, {}});
    ASSERT_TRUE(arranca());
    EXPECT_EQ(text::read_file(casa + "Default.ts"), " 1.1,N,N,EQUAL\r\n");
    EXPECT_EQ(platform::Database::open(casa + "eventos.mdb").table_names(), std::vector<std::string>{"Group"});
    EXPECT_FALSE(en_casa("eventos_R697.mdb"));
    EXPECT_EQ(engine::motor().sistema_casas, "EQUAL");
}

TEST_F(Arranque, BaseDeClientesDanadaSeInformaYNoSeSobrescribe) {
    Main(casa, ::vt::test::supplied_dir());
    const std::string basura = "not a database at all";
    text::write_file(casa + "cl_bases/clients.mdb", basura);
    carga_portada(1024, 15360, 15);
    ASSERT_TRUE(arranca_programa());
    EXPECT_EQ(text::read_file(casa + "cl_bases/clients.mdb"), basura);
    ASSERT_FALSE(dialogos.calls.empty());
    EXPECT_NE(dialogos.calls[0].text.find("clients.mdb"), std::string::npos);
    EXPECT_TRUE(en_casa("eventos.mdb")) << "a seed whose live file is missing is still installed";
}

TEST_F(Arranque, SemillasDeUnaActualizacionSeBorran) {
    ASSERT_TRUE(arranca());
    text::write_file(casa + "default.ts", "user's own\r\n");
    text::write_file(casa + "eventos_R697.mdb", "");
    text::write_file(casa + "default_R697.ts", "new version\r\n");
    text::write_file(casa + "cl_bases/clients_R697.mdb", "");
    instala_semillas();
    EXPECT_FALSE(en_casa("eventos_R697.mdb"));
    EXPECT_FALSE(en_casa("default_R697.ts"));
    EXPECT_FALSE(en_casa("cl_bases/clients_R697.mdb"));
    EXPECT_EQ(text::read_file(casa + "default.ts"), "user's own\r\n");
}

TEST_F(Arranque, UnArchivoDeOrbesAusenteSeAvisaYElArranqueSigue) {
    Main(casa, ::vt::test::supplied_dir());
    text::write_file(casa + "Lost.ts", " 1,N,N,KOCH,Zodgly,N,Lost, TROPIC  ,.\r\n");
    ajustes_perfil().archivo_perfil = "Lost.ts";
    ASSERT_TRUE(arranca_programa());
    EXPECT_FALSE(en_casa("orbe.dm")) << "nothing to put in force";
    // The orb file's own message, then the short profile named among the damaged files.
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_NE(dialogos.calls[0].text.find("orbe.dm"), std::string::npos);
    EXPECT_NE(dialogos.calls[1].text.find("Lost.ts"), std::string::npos);
    EXPECT_EQ(ajustes_orbes().tabla_cuerpos[1][0], 0);
    EXPECT_EQ(ajustes_orbes().tabla_aspectos[1][0], 0);
    EXPECT_EQ(principal, 1) << "the start goes on";
}

// A start step that fails where no reader says so itself (here the working
// database, with a folder in its place) is named in the start's one message.
TEST_F(Arranque, UnPasoQueFallaSeNombraEnElMensajeDelArranque) {
    ASSERT_TRUE(arranca());
    const std::string temp = platform::folders().temp_folder + "temp.mdb";
    std::error_code ec;
    fs::remove_all(temp, ec);
    fs::create_directories(temp + "/ocupada");
    text::write_file(temp + "/ocupada/dentro.txt", "x");
    dialogos.calls.clear();
    principal = 0;
    ASSERT_TRUE(arranca());
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_NE(dialogos.calls[0].text.find("temp.mdb"), std::string::npos) << dialogos.calls[0].text;
    EXPECT_EQ(principal, 1) << "the start goes on";
    fs::remove_all(temp, ec);
}

TEST_F(Arranque, ArchivosDanadosSeNombranEnUnSoloMensaje) {
    Main(casa, ::vt::test::supplied_dir());
    const auto& a = platform::folders();
    text::write_file(a.program_folder + "Default.ts", " 1.1,S,N,KOCH,Zodgly,N,Huber");
    text::write_file(a.data_folder + "idiomaVT.mdb", std::string(4096, '\x5A'));
    ganchos().carga_glifos = [this] {
        ++glifos;
        throw platform::FileError("glyph map sign-std.fnt: the file ends before the glyphs it announces");
    };
    ASSERT_TRUE(arranca());
    ASSERT_EQ(dialogos.calls.size(), 1u);
    const std::string& t = dialogos.calls[0].text;
    for (const std::string& n : {a.program_folder + "Default.ts", a.data_folder + "idiomaVT.mdb",
                                 std::string("sign-std.fnt")})
        EXPECT_NE(t.find(n), std::string::npos) << n << "\n" << t;
    EXPECT_EQ(principal, 1) << "the program runs on";
    EXPECT_EQ(engine::motor().sistema_casas, "KOCH");

    // A sound start says nothing: PrimerArranqueEnUnaCasaNueva.
}

TEST_F(Arranque, FaltaLaFuenteDeSimbolos) {
    cara_ausente = "Zodgly";
    EXPECT_FALSE(arranca());
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text,
              "Vantorell could not find Symbol Font 'Zodgly.ttf' - Please Contact to " + ajustes_perfil().contacto_soporte);
    EXPECT_EQ(principal, 0);
    EXPECT_EQ(glifos, 0);
}

TEST_F(Arranque, FuenteDeTextoDeReserva) {
    cara_ausente = "Lucida Sans Typewriter";
    ASSERT_TRUE(arranca());
    EXPECT_EQ(ajustes_fuentes().fuente_texto, "Letter Gothic");
    EXPECT_TRUE(dialogos.calls.empty());
}

TEST_F(Arranque, ReglasDeArranqueSobreElPerfil) {
    struct Caso {
        std::string linea1, linea3;
        const char* zodiaco;
        const char* texto_zodiaco;
        int marca;  // -1 untouched, 0 unchecked, 1 checked
        double razon_signos;
    } casos[] = {
        {" 1.1,S,N,,Zodgly,N,Huber, SIDERAL ,.", ",,,,, 600, 700, 800", "S", " SIDERAL ", 1, 0.8},
        {" 1,S,N,,Zodgly,N,Huber,DRACONIC ,.", ",,,,, 600, 0, 800", "D", "DRACONIC ", 0, 0.83},
        {" 2,S,N,,Zodgly,N,Huber,LUNAR,.", "", "T", " TROPIC  ", -1, 0.83},
    };
    std::string linea2 = " 0";
    for (int i = 2; i <= 24; ++i) linea2 += ", 0";
    for (const Caso& c : casos) {
        Main(casa, ::vt::test::supplied_dir());
        int marca = -1;
        ganchos().marca_buena_voluntad = [&](bool m) { marca = m; };
        text::write_file(casa + "Rules.ts", c.linea1 + std::string(27, ',') + "\r\n" + linea2 + "\r\n" + c.linea3 + "\r\n");
        ajustes_perfil().archivo_perfil = "Rules.ts";
        ASSERT_TRUE(arranca_programa());
        EXPECT_EQ(engine::motor().zodiaco, c.zodiaco) << c.linea1;
        EXPECT_EQ(engine::motor().texto_zodiaco, c.texto_zodiaco) << c.linea1;
        EXPECT_EQ(engine::motor().sistema_casas, "KOCH");
        EXPECT_EQ(ajustes_perfil().con_relocacion, "N");
        EXPECT_EQ(marca, c.marca) << c.linea1;
        EXPECT_DOUBLE_EQ(ajustes_perfil().razon_signos, c.razon_signos) << c.linea3;
    }
}

TEST_F(Arranque, UnSistemaDeCasasDesconocidoDaKochYLoDice) {
    Main(casa, ::vt::test::supplied_dir());
    std::string linea2 = " 0";
    for (int i = 2; i <= 24; ++i) linea2 += ", 0";
    text::write_file(casa + "Campanus.ts", " 1,S,N,CAMPANUS,Zodgly,N,Huber, TROPIC  ,." + std::string(27, ',') +
                                               "\r\n" + linea2 + "\r\n\r\n");
    ajustes_perfil().archivo_perfil = "Campanus.ts";
    ASSERT_TRUE(arranca_programa());
    EXPECT_EQ(engine::motor().sistema_casas, "KOCH");
    ASSERT_EQ(dialogos.calls.size(), 1u);
    const std::string& t = dialogos.calls[0].text;
    EXPECT_NE(t.find("Campanus.ts"), std::string::npos) << t;
    EXPECT_NE(t.find("\"CAMPANUS\""), std::string::npos) << t;
    EXPECT_NE(t.find("KOCH is used"), std::string::npos) << t;
}

TEST(Portada, TituloYConfiguracionDeVideo) {
    ajustes_perfil().version_programa = "6.97E";
    EXPECT_EQ(titulo_portada(), "Vantorell 6.97E - for Windows 95/98/NT");
    EXPECT_EQ(texto_video(1024, 768, 32), "Present Video Configuration  1024x 768x 32");
    EXPECT_EQ(sufijo_semillas(), "R697");
}

using Video = Entorno;

TEST_F(Video, AvisosDeVideo) {
    struct Caso {
        int ancho;
        double twips;
        const char* inicio;
    } casos[] = {{640, 15, "Actual Video"}, {640, 12, "Actual Video"}, {800, 12, "Fontsize"}, {800, 15, nullptr},
                 {1024, 12, nullptr}};
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        carga_portada(c.ancho, c.ancho * 15.0f, c.twips);
        EXPECT_EQ(ajustes_perfil().resolucion_x, c.ancho);
        if (!c.inicio) {
            EXPECT_TRUE(dialogos.calls.empty()) << c.ancho;
        } else {
            ASSERT_EQ(dialogos.calls.size(), 1u) << c.ancho;
            EXPECT_EQ(dialogos.calls[0].text.rfind(c.inicio, 0), 0u);
        }
    }
}

} // namespace
} // namespace vt::settings

/*
 * Checks that a profile, three lines of comma-separated settings, comes back from disk as it was
 * written, and what is kept or reported when it is damaged. graba_perfil() gathers its fields from
 * several views of the shared settings and from the engine's state, and lee_perfil() puts them
 * back there, so a test changes or clears a setting between the two calls to prove that the file
 * supplied it. Text fields and profile names are Windows-1252, whereas the client database path is
 * UTF-8 in memory. The last part covers CONFIG.TXT, which names the profile to start with.
 */
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "settings/perfil.hpp"

#include "entorno.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/reinicio.hpp"
#include "support/fifo_vigilado.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vt::settings {
namespace {

using prueba::Entorno;
using Perfil = Entorno;

// Declared ahead because tests above its definition use it.
std::string perfil_con(const std::string& perfil, std::size_t i, const std::string& valor);

TEST_F(Perfil, IdaYVueltaConLasFormasNumericas) {
    // These references are used again after reinicia_estado(), which works because the reset
    // clears the settings in place instead of replacing the object.
    auto& a = ajustes_perfil();
    auto& orbes = ajustes_orbes();
    auto& fuentes = ajustes_fuentes();
    auto& colores = ajustes_colores();
    auto& textos = ajustes_textos();
    orbes.factor_orbe = 1.1;
    a.con_relocacion = true;
    engine::motor().sistema_casas = vt::engine::SistemaCasas::placidus;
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
    // Widths are stored as whole tenths: 15.5 is written as 16, so 1.55 comes back as 1.6, while
    // 0.3 is written as 3 and comes back unchanged.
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
    // Numbers carry a leading blank in the place of the sign and no zero before the point, hence "
    // .5"; texts such as "kept" have no blank.
    EXPECT_NE(l[0].find(",kept, .5, 0, 0, 0, 0,"), std::string::npos) << l[0];
    EXPECT_EQ(l[1].substr(l[1].size() - 7), ", 16, 3");
    // The city is quoted because it contains a comma, which would otherwise end the field and
    // shift those after it.
    EXPECT_EQ(l[2], "\"Washington, D.C.\",,,38.53.00 N,, 615, 655, 830,EN,Clients,, 42");

    // After the reset the values checked below can come from the file alone. It empties the
    // folders too, so they must be set again before lee_perfil() can find the name.
    reinicia_estado();
    platform::folders().program_folder = raiz;
    platform::folders().databases_folder = raiz + "cl_bases/";
    ASSERT_TRUE(lee_perfil("P.TS")) << "letter case of the name does not matter";
    EXPECT_DOUBLE_EQ(orbes.factor_orbe, 1.1);
    EXPECT_TRUE(a.con_relocacion);
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::placidus);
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

// The database path goes into the Windows-1252 profile and reads back as
// the same database; where it has a letter Windows-1252 lacks, the profile
// keeps what the reader takes (the name) or, when the name has one, the
// supplied database, and the user is told which path and what instead.
TEST_F(Perfil, LaBaseDelPerfilVuelveComoEraONoSeGuardaConInterrogantes) {
    const struct Caso {
        std::string carpeta, nombre;
        std::string campo;  // as the file holds it
        bool dicho;
        std::string leida;  // base_perfil read back
    } casos[] = {
        {"cl_bases/", "M\xC3\xBCller.mdb", text::shown_path(raiz) + "cl_bases/M\xFCller.mdb", false, "="},
        {"ji\xC5\x99\xC3\xAD/cl_bases/", "M\xC3\xBCller.mdb", "M\xFCller.mdb", false, "="},
        {"cl_bases/", "Dvo\xC5\x99\xC3\xA1k.mdb", ".", true, "."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carpeta + c.nombre);
        platform::folders().databases_folder = raiz + c.carpeta;
        const std::string ruta = raiz + c.carpeta + c.nombre;
        ajustes_perfil().base_perfil = ruta;
        const std::optional<std::string> aviso = base_fuera_de_perfil(ruta);
        EXPECT_EQ(aviso.has_value(), c.dicho);
        if (aviso) {
            EXPECT_NE(aviso->find(text::shown_path(ruta)), std::string::npos) << *aviso;
            EXPECT_NE(aviso->find("U+0159"), std::string::npos) << *aviso;
            EXPECT_NE(aviso->find("The next start opens " + text::shown_path(raiz + c.carpeta) + "clients.mdb"),
                      std::string::npos) << *aviso;
        }
        graba_perfil("b.ts");
        EXPECT_EQ(ajustes_perfil().base_perfil, ruta) << "writing changes no setting";
        const std::string linea = lee("b.ts").substr(0, lee("b.ts").find("\r\n"));
        std::vector<std::string> campos;
        for (std::size_t i = 0, j; i <= linea.size(); i = j + 1) {
            j = std::min(linea.find(',', i), linea.size());
            campos.push_back(linea.substr(i, j - i));
        }
        ASSERT_GT(campos.size(), 8u);
        EXPECT_EQ(campos[8], c.campo);
        // Emptied so that the path compared below must come from the file and not from the
        // assignment above.
        ajustes_perfil().base_perfil.clear();
        ASSERT_TRUE(lee_perfil("b.ts"));
        EXPECT_EQ(ajustes_perfil().base_perfil, c.leida == "=" ? ruta : c.leida);
    }
}

// A profile and an orb file named with a Windows-1252 letter: the profile
// is written under that name and read back, and every writing after a
// reading gives the same bytes.
TEST_F(Perfil, NombresConLetrasDe1252VuelvenComoSeEscribieron) {
    // Names held in the settings are Windows-1252, with one byte for the letter, whereas the file
    // on disk bears the UTF-8 name, with two.
    ajustes_orbes().archivo_orbes = "M\xFCller";
    ajustes_perfil().base_perfil = ".";
    graba_perfil("J\xFCrgen.ts");
    ASSERT_TRUE(existe("J\xC3\xBCrgen.ts")) << "the file bears the name given";
    const std::string escrito = lee("J\xC3\xBCrgen.ts");
    EXPECT_NE(escrito.find(",M\xFCller,"), std::string::npos) << escrito.substr(0, 80);
    // Several rounds, because a conversion applied once too often at reading or writing would
    // change the bytes again at each turn.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        ajustes_orbes().archivo_orbes.clear();
        std::string dano;
        ASSERT_TRUE(lee_perfil("J\xFCrgen.ts", &dano)) << vuelta;
        EXPECT_EQ(dano, "");
        EXPECT_EQ(ajustes_orbes().archivo_orbes, "M\xFCller");
        graba_perfil("J\xFCrgen.ts");
        EXPECT_EQ(lee("J\xC3\xBCrgen.ts"), escrito) << vuelta;
    }
    // The folding of case covers letters outside ASCII as well: \xDC is the capital of \xFC in
    // Windows-1252.
    EXPECT_TRUE(lee_perfil("j\xDCRGEN.TS")) << "letter case of the name does not matter";
}

// The database a profile names: a whole path as it stands, a name alone
// (as earlier versions and other systems wrote it) inside cl_bases/, no
// usable name the supplied database; and at writing, a path the profile
// cannot hold outside cl_bases/ becomes "." and is told, never its name alone.
TEST_F(Perfil, LaBaseDelPerfilEsLaRutaEnteraQueEligioElUsuario) {
    const std::string bases = raiz + "cl_bases/";
    const struct Caso {
        std::string campo, leida;
    } casos[] = {
        {"/home/ana/Akten/kunden.mdb", "/home/ana/Akten/kunden.mdb"},
        {"/home/j\xFCrgen/O'Brien Akten/kopie d'Anna.mdb", "/home/j\xC3\xBCrgen/O'Brien Akten/kopie d'Anna.mdb"},
        {"kunden.mdb", bases + "kunden.mdb"},
        {"M\xFCller.mdb", bases + "M\xC3\xBCller.mdb"},
        {"C:\\VANTOREL\\CL_BASES\\kunden.mdb", bases + "kunden.mdb"},
        {".", "."},
        {"..", "."},
        {"/home/ana/", "."},
        {"/home/ana/..", "."},
    };
    const std::string supplied =
        text::read_file((std::filesystem::path(platform::supplied_dir()) / "Default.ts").string());
    for (const Caso& c : casos) {
        escribe("r.ts", perfil_con(supplied, 8, c.campo));
        ASSERT_TRUE(lee_perfil("r.ts"));
        EXPECT_EQ(ajustes_perfil().base_perfil, c.leida) << c.campo;
    }
    // The folder has the letter that does not fit and lies outside cl_bases/. Writing the bare
    // name would make the next reading open cl_bases/kunden.mdb, a different database, so "." is
    // written instead.
    const std::string fuera = "/home/ji\xC5\x99\xC3\xAD/Akten/kunden.mdb";
    ajustes_perfil().base_perfil = fuera;
    const std::optional<std::string> aviso = base_fuera_de_perfil(fuera);
    ASSERT_TRUE(aviso.has_value());
    EXPECT_NE(aviso->find("U+0159 of its path"), std::string::npos) << *aviso;
    EXPECT_NE(aviso->find("The next start opens " + text::shown_path(bases) + "clients.mdb"), std::string::npos) << *aviso;
    graba_perfil("r.ts");
    ASSERT_TRUE(lee_perfil("r.ts"));
    EXPECT_EQ(ajustes_perfil().base_perfil, ".");
}

TEST_F(Perfil, PerfilCortoDejaLoNoLeido) {
    ajustes_perfil().tabla_clientes = "previous";
    ajustes_perfil().razon_signos = 0.9;
    // Nine fields and then the end: the house system is empty, the orb file comes with a path of
    // which the last part alone is kept, and the zodiac text gains a trailing blank.
    escribe("c.ts", " 1,N,N,,Zodgly,N,../../etc/HUBER,DRACONIC,/old/place/mine.mdb\r\n");
    ASSERT_TRUE(lee_perfil("c.ts"));
    EXPECT_EQ(ajustes_perfil().sistema_casas_leido, "");
    EXPECT_EQ(engine::motor().sistema_casas, engine::SistemaCasas::koch) << "an empty name keeps the system";
    EXPECT_EQ(engine::motor().texto_zodiaco, "DRACONIC ");
    EXPECT_EQ(ajustes_orbes().archivo_orbes, "HUBER") << "names from the file stay in their folder";
    EXPECT_EQ(ajustes_perfil().base_perfil, "/old/place/mine.mdb") << "a whole path is the user's own choice";
    EXPECT_EQ(ajustes_perfil().tabla_clientes, "previous");
    // Dividing by 1000 must be limited to ratios that were read; applied to the one left from
    // before, it would turn 0.9 into 0.0009.
    EXPECT_DOUBLE_EQ(ajustes_perfil().razon_signos, 0.9) << "unread ratios are not scaled again";
    EXPECT_FALSE(lee_perfil("missing.ts"));
}

TEST_F(Perfil, DanosDelArchivoSeNombranYNoseConviertenFueraDeRango) {
    // A sound profile as the program writes it, then damaged copies.
    ajustes_perfil().opciones_dibujo[3] = 5;
    ajustes_colores().color_fuego = 255;
    graba_perfil("sano.ts");
    // Starts with a text so that the check below shows that a sound reading empties it.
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
    // 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits; the last value does not
    // fit in 64 bits either.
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
    // A profile that breaks off is still read as far as it goes, so the result is true and `dano`
    // alone tells of the damage; a folder or an oversized file gives false.
    ASSERT_TRUE(lee_perfil("corto.ts", &dano));
    EXPECT_EQ(dano, "it ends before its last setting");

    std::filesystem::create_directory(raiz + "carpeta.ts");
    EXPECT_FALSE(lee_perfil("carpeta.ts", &dano));
    EXPECT_NE(dano.find(raiz + "carpeta.ts"), std::string::npos) << dano;
    // One character more than the limit, the smallest size that is refused.
    escribe("enorme.ts", std::string(text::settings_file_limit + 1, ','));
    EXPECT_FALSE(lee_perfil("enorme.ts", &dano));
    EXPECT_NE(dano.find("damaged"), std::string::npos) << dano;

    // CONFIG.TXT as a folder: the default profile, and why.
    std::filesystem::create_directory(raiz + "CONFIG.TXT");
    EXPECT_EQ(perfil_de_config(&dano), "Default.ts");
    EXPECT_NE(dano.find("CONFIG.TXT"), std::string::npos) << dano;
}

// A profile that cannot be read at all, told without opening anything
// that is no regular file; one that names its client database before it
// ends is read.
TEST_F(Perfil, UnPerfilIlegibleSeDiceSinAbrirlo) {
    // Makes the database field a lone ".", so that ",.," marks its place in the written text.
    ajustes_perfil().base_perfil = ".";
    graba_perfil("sano.ts");
    const std::string sano = lee("sano.ts");
    ASSERT_NE(sano.find(",.,"), std::string::npos) << sano;
    // With + 3 the copy keeps the database field and the comma after it; with + 1 it stops just
    // before the field. That comma is the whole difference between a profile that can be read and
    // one that cannot.
    escribe("tras_la_base.ts", sano.substr(0, sano.find(",.,") + 3));
    escribe("corto.ts", sano.substr(0, sano.find(",.,") + 1));
    std::filesystem::create_directory(raiz + "carpeta.ts");
    // Opening a FIFO for reading normally blocks until something opens it for writing, so the kind
    // of file has to be found out without opening it.
    const test::FifoVigilado fifo(raiz + "fifo.ts");
    ASSERT_TRUE(fifo.hecho());
    const struct {
        const char* archivo;
        const char* por_que;  // nullptr: it can be read
    } casos[] = {{"sano.ts", nullptr},
                 {"tras_la_base.ts", nullptr},
                 {"corto.ts", "it ends before it names its client database"},
                 {"ido.ts", "it is not there"},
                 {"carpeta.ts", "it is not a file"},
                 {"fifo.ts", "it is not a file"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        const std::optional<std::string> r = perfil_ilegible(c.archivo);
        if (c.por_que) EXPECT_EQ(r, std::optional<std::string>(c.por_que));
        else EXPECT_FALSE(r) << *r;
    }
    EXPECT_FALSE(fifo.espero()) << "something opened the FIFO";
}

// While Default.ts stands in for the profile CONFIG.TXT names, Quit's
// CONFIG.TXT keeps naming that one; a profile the user chose is written.
TEST_F(Perfil, ConfigTxtSigueNombrandoElPerfilQueDefaultTsSustituye) {
    escribe("config.txt", "Gone.ts\r\n");
    // This stays set for both halves of the test. graba_config() leaves the file alone while the
    // profile in use is Default.ts and writes the new name once it is another.
    ajustes_perfil().perfil_sustituido = "Gone.ts";
    ajustes_perfil().archivo_perfil = "Default.ts";
    graba_config();
    EXPECT_EQ(lee("config.txt"), "Gone.ts\r\n");
    ajustes_perfil().archivo_perfil = "MINE.TS";
    graba_config();
    EXPECT_EQ(lee("config.txt"), "MINE.TS\r\n");
}

// The supplied profile with field `i` of line 1 replaced by `valor`.
std::string perfil_con(const std::string& perfil, std::size_t i, const std::string& valor) {
    // Fields count from 0 and end at a comma or at the line's "\r", so the last one can be
    // replaced too. Field `i` must exist: a failed search plus 1 is 0 and would start again at the
    // beginning. Quotes are not considered.
    std::size_t inicio = 0;
    for (std::size_t n = 0; n < i; ++n) inicio = perfil.find(',', inicio) + 1;
    const std::size_t fin = perfil.find_first_of(",\r", inicio);
    return perfil.substr(0, inicio) + valor + perfil.substr(fin);
}

TEST_F(Perfil, LosSiNoSeReescribenComoSeLeyeron) {
    const std::string supplied =
        text::read_file((std::filesystem::path(platform::supplied_dir()) / "Default.ts").string());
    escribe("d.ts", supplied);
    ASSERT_TRUE(lee_perfil("d.ts"));
    // Nothing is changed between reading and writing, so the supplied file must come back byte for
    // byte.
    graba_perfil("d2.ts");
    EXPECT_EQ(lee("d2.ts"), supplied);

    // Every yes/no field of line 1, whatever it holds, goes back as it was read.
    for (std::size_t i : {1, 2, 5, 20, 21, 22, 23, 24, 26, 33, 34}) {
        for (const char* valor : {"S", "N", "x", ""}) {
            const std::string bytes = perfil_con(supplied, i, valor);
            escribe("v.ts", bytes);
            // Keeps the text remembered from the previous turn out of this one; the folders go
            // with the reset and are set again.
            reinicia_estado();
            platform::folders().program_folder = raiz;
            platform::folders().databases_folder = raiz + "cl_bases/";
            ASSERT_TRUE(lee_perfil("v.ts"));
            graba_perfil("v2.ts");
            EXPECT_EQ(lee("v2.ts"), bytes) << "field " << i << " \"" << valor << '"';
        }
    }

    // A setting changed after the read is written as "S" or "N"; one that
    // reads as before keeps the odd text.
    struct Caso {
        std::size_t campo;
        bool* ajuste;
    };
    // The pointers lead into the live settings, so lee_perfil() updates what they point at and a
    // change made through them is what graba_perfil() sees.
    const Caso casos[] = {
        {1, &ajustes_perfil().con_relocacion},
        {2, &ajustes_perfil().corrige_precesion},
        {5, &ajustes_orbes().orbe_fijo_si},
        {20, &ajustes_perfil().muestra_consejero},
        {21, &ajustes_perfil().texto_con_simbolos},
        {22, &ajustes_perfil().contorno_pantalla},
        {23, &ajustes_perfil().contorno_impresion},
        {24, &ajustes_perfil().incluye_16_nuevas},
        {26, &ajustes_perfil().incluye_incompletas},
        {33, &ajustes_perfil().lineales_enlazadas},
        {34, &ajustes_fuentes().planetas_negrita},
    };
    for (const Caso& c : casos) {
        for (const char* leido : {"S", "N", "x"}) {
            escribe("v.ts", perfil_con(supplied, c.campo, leido));
            ASSERT_TRUE(lee_perfil("v.ts"));
            // Taken from the reading and not assumed, since the field may hold "x", which is
            // neither of the two regular values.
            const bool antes = *c.ajuste;
            graba_perfil("v2.ts");
            EXPECT_EQ(lee("v2.ts"), perfil_con(supplied, c.campo, leido));
            *c.ajuste = !antes;
            // The flag no longer agrees with the text that was read, so that text is dropped: a
            // flag that was true is now written as "N", one that was false as "S".
            graba_perfil("v2.ts");
            EXPECT_EQ(lee("v2.ts"), perfil_con(supplied, c.campo, antes ? "N" : "S")) << c.campo << leido;
        }
    }
}

TEST_F(Perfil, ConfigTxt) {
    EXPECT_EQ(perfil_de_config(), "Default.ts");
    // The name ends at the first comma of the first line; the rest of that line and the second
    // line are ignored.
    escribe("config.txt", "Mine.ts,rest of line\r\nsecond\r\n");
    EXPECT_EQ(perfil_de_config(), "Mine.ts");
    escribe("config.txt", "J\xFCrgen.ts\r\n");
    std::string dano;
    EXPECT_EQ(perfil_de_config(&dano), "J\xFCrgen.ts");
    EXPECT_EQ(dano, "");
    // Whatever names no plain profile of the folder: the default is used,
    // and that is told.
    for (const std::string malo : {std::string("../../../secret.ts"), std::string("/etc/passwd"), std::string(".."),
                                   std::string("   "), std::string(""), std::string("\x01\xFE\x02\x7F"),
                                   std::string("\xFF\xFE/\x00\x01", 5)}) {
        dano.clear();
        escribe("config.txt", malo + "\r\n");
        EXPECT_EQ(perfil_de_config(&dano), "Default.ts") << testing::PrintToString(malo);
        EXPECT_NE(dano.find("config.txt names no profile"), std::string::npos) << dano;
    }
    // A file without any content gets a reason of its own, unlike the blank first line tried
    // above.
    escribe("config.txt", "");
    EXPECT_EQ(perfil_de_config(&dano), "Default.ts");
    EXPECT_EQ(dano, "The file " + raiz + "config.txt names no profile: it is empty");
    ajustes_perfil().archivo_perfil = "DEFAULT.TS";
    graba_config();
    EXPECT_EQ(lee("config.txt"), "DEFAULT.TS\r\n");
}

} // namespace
} // namespace vt::settings

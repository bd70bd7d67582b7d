#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "support/rutas.hpp"
#include "settings/arranque.hpp"

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "entorno.hpp"
#include "escrituras_contadas.hpp"
#include "vigia_aperturas.hpp"
#include "platform/file_swap.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/perfil.hpp"
#include "settings/portada.hpp"
#include "support/fifo_vigilado.hpp"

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
    EXPECT_EQ(engine::motor().zodiaco, vt::engine::Zodiaco::tropical);
    EXPECT_EQ(fuentes.fuente_texto, "Lucida Sans Typewriter");
    EXPECT_EQ(glifos, 1) << "a failing glyph load is passed over";
    EXPECT_EQ(principal, 1);
    EXPECT_TRUE(dialogos.calls.empty());
}

// CONFIG.TXT in every form that names no profile of the program folder:
// the start uses Default.ts and says so in its list of damaged files.
TEST_F(Arranque, UnConfigTxtQueNoNombraPerfilSeDiceEnElArranque) {
    ASSERT_TRUE(arranca());
    const struct Caso {
        const char* que;
        std::string bytes;  // empty with `carpeta`: a folder in its place
        bool carpeta = false;
    } casos[] = {
        {"a path outside the folder", "../../home/Mine.ts\r\n"},
        {"an absolute path", "/etc/passwd\r\n"},
        {"..", "..\r\n"},
        {"blanks", "     \r\n"},
        {"bytes", std::string("\x01\x9D\xFE\x00\x02", 5)},
        {"empty", ""},
        {"a folder", "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::error_code ec;
        fs::remove_all(casa + "CONFIG.TXT", ec);
        if (c.carpeta) fs::create_directories(casa + "CONFIG.TXT");
        else text::write_file(casa + "CONFIG.TXT", c.bytes);
        dialogos.calls.clear();
        ASSERT_TRUE(arranca());
        EXPECT_EQ(ajustes_perfil().archivo_perfil, "Default.ts");
        ASSERT_EQ(dialogos.calls.size(), 1u);
        const std::string& t = dialogos.calls[0].text;
        EXPECT_NE(t.find(casa + "CONFIG.TXT"), std::string::npos) << t;
        EXPECT_NE(t.find("The profile Default.ts is used"), std::string::npos) << t;
    }
    std::error_code ec;
    fs::remove_all(casa + "CONFIG.TXT", ec);
}

// The database the profile names, in a folder of the user's: opened where
// it is sound, whatever cl_bases/ holds under its name; gone, a folder or
// damaged, the start names it and opens the supplied database with a table
// of it chosen, never a file that is not there.
TEST_F(Arranque, LaBaseDelPerfilSeAbreDondeEstaOSeDiceYSeAbreLaSuministrada) {
    ASSERT_TRUE(arranca());
    ganchos().tablas_clientes = [](const std::string& ruta) {
        return platform::Database::open(ruta, platform::Database::Access::ReadOnly).table_names();
    };
    const std::string akten = raiz + "Akten/";
    const std::string kunden = akten + "kunden.mdb";
    const std::string clients = casa + "cl_bases/clients.mdb";
    // A database of the same name in cl_bases/, with another table.
    {
        platform::Database otra = platform::Database::create(casa + "cl_bases/kunden.mdb");
        otra.create_table({"Otra", {{"Nombre", platform::FieldType::Text, 25}}, {}});
    }
    const std::string perfil = text::read_file(casa + "Default.ts");
    const auto con_base = [&](const std::string& campo) {
        std::string p = perfil;
        std::size_t desde = 0;
        for (int i = 0; i < 8; ++i) desde = p.find(',', desde) + 1;
        p.replace(desde, p.find(',', desde) - desde, campo);
        const std::size_t tabla = p.find(",Clients,");
        return p.replace(tabla, 9, ",Kunden,");
    };
    const struct Caso {
        const char* que;
        std::function<void()> prepara;
        bool abierta;  // the profile's database opened, nothing said
    } casos[] = {
        {"sound", [&] {
             platform::Database db = platform::Database::create(kunden);
             db.create_table({"Kunden", {{"Nombre", platform::FieldType::Text, 25}}, {}});
         }, true},
        {"gone", [] {}, false},
        {"a folder", [&] { fs::create_directories(kunden); }, false},
        {"damaged", [&] { text::write_file(kunden, std::string(4096, 'Z')); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::error_code ec;
        fs::remove_all(akten, ec);
        fs::create_directories(akten);
        c.prepara();
        text::write_file(casa + "Default.ts", con_base(kunden));
        ajustes_perfil().tabla_clientes.clear();
        dialogos.calls.clear();
        ASSERT_TRUE(arranca());
        if (c.abierta) {
            EXPECT_EQ(ajustes_perfil().base_actual, kunden);
            EXPECT_EQ(ajustes_perfil().tabla_clientes, "Kunden");
            EXPECT_TRUE(dialogos.calls.empty());
            continue;
        }
        EXPECT_EQ(ajustes_perfil().base_actual, clients);
        EXPECT_EQ(ajustes_perfil().tabla_clientes, "Clients") << "a table of the supplied database";
        ASSERT_EQ(dialogos.calls.size(), 1u);
        const std::string& t = dialogos.calls[0].text;
        EXPECT_NE(t.find(kunden), std::string::npos) << t;
        EXPECT_NE(t.find("The supplied client database " + clients + " is opened instead"), std::string::npos) << t;
    }
}

TEST_F(Arranque, SegundoArranqueNoCopiaNada) {
    ASSERT_TRUE(arranca());
    text::write_file(casa + "Default.ts", " 1.1,N,N,EQUAL\r\n");
    platform::Database::open(casa + "eventos.mdb").create_table({"Group", {{"Nombre"}}, {}});
    ASSERT_TRUE(arranca());
    EXPECT_EQ(text::read_file(casa + "Default.ts"), " 1.1,N,N,EQUAL\r\n");
    EXPECT_EQ(platform::Database::open(casa + "eventos.mdb").table_names(), std::vector<std::string>{"Group"});
    EXPECT_FALSE(en_casa("eventos_R697.mdb"));
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::equal);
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

// Client databases as a start may find them, beside the copy an update kept.
class Restauracion : public Arranque {
public:
    std::string viva() const { return casa + "cl_bases/clients.mdb"; }
    std::string copia() const { return casa + "cl_bases/clients.mdb.bak"; }
    // The names of the clients of the table Clients.
    static std::vector<std::string> nombres(const std::string& ruta) {
        std::vector<std::string> r;
        platform::Database db = platform::Database::open(ruta, platform::Database::Access::ReadOnly);
        for (platform::Recordset rs = db.open_table("Clients"); !rs.eof(); rs.move_next()) r.push_back(rs.text("Nombre"));
        return r;
    }
    static void agrega(const std::string& ruta, const std::string& nombre) {
        platform::Database db = platform::Database::open(ruta);
        platform::Recordset rs = db.open_table("Clients");
        rs.add_new();
        rs.set("Nombre", nombre);
        rs.update();
    }
    // A started home whose client database holds Ana, kept also as the copy.
    void con_copia() {
        ASSERT_TRUE(arranca());
        agrega(viva(), "Ana");
        fs::copy_file(viva(), copia());
        dialogos.calls.clear();
    }
    // A first start stopped before the client database was copied: the
    // supplied files in place, the seed made (holding one client), no client
    // database yet.
    std::string semilla_sola() {
        Main(casa, ::vt::test::supplied_dir());
        crea_semillas();
        agrega(casa + "cl_bases/clients_" + sufijo_semillas() + ".mdb", "Semilla");
        return {};
    }
    // An update stopped after it took the database away: only its copy left.
    std::string solo_la_copia() {
        con_copia();
        fs::remove(viva());
        return {};
    }
    // The database damaged beside its copy; returns the damaged bytes.
    std::string danada_y_copia() {
        con_copia();
        text::write_file(viva(), "garbage");
        return "garbage";
    }
    // The rest of a start after its restore: seeds, the database in use.
    void sigue_el_arranque(bool base) {
        crea_semillas(base);
        instala_semillas(base);
    }
};

// What damages a client database: a copy stopped before its first byte, a
// file that is no database, one cut short.
struct Dano {
    const char* nombre;
    const char* dicho;  // what the message says of it
    std::string (*bytes)(const std::string& sano);
};
const Dano danos[] = {
    {"empty", "empty (0 bytes)", [](const std::string&) { return std::string(); }},
    {"no database", "not a Vantorell database", [](const std::string&) { return std::string("garbage"); }},
    {"cut short", "damaged", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
};

TEST_F(Restauracion, UnaBaseDanadaSeNombraConSuCopiaYSeRestauraConservandoLaDanada) {
    for (const Dano& d : danos) {
        SCOPED_TRACE(d.nombre);
        fs::remove_all(casa);
        con_copia();
        const std::string danada = d.bytes(text::read_file(viva()));
        text::write_file(viva(), danada);
        dialogos.answers = {platform::Answer::No};
        ASSERT_TRUE(arranca());
        ASSERT_FALSE(dialogos.calls.empty());
        const std::string& pregunta = dialogos.calls[0].text;
        EXPECT_NE(pregunta.find(viva() + ": "), std::string::npos) << pregunta;
        EXPECT_NE(pregunta.find(d.dicho), std::string::npos) << pregunta;
        EXPECT_NE(pregunta.find("A copy of it is there: " + copia()), std::string::npos) << pregunta;
        EXPECT_NE(pregunta.find("kept as " + viva() + ".damaged"), std::string::npos) << pregunta;
        EXPECT_TRUE(text::read_file(viva()) == danada) << "declined: left as it is, never seeded over";

        dialogos.calls.clear();
        dialogos.answers = {platform::Answer::Yes};
        ASSERT_TRUE(arranca());
        EXPECT_EQ(nombres(viva()), std::vector<std::string>{"Ana"});
        EXPECT_TRUE(text::read_file(viva() + ".damaged") == danada) << "nothing lost";
        EXPECT_EQ(nombres(copia()), std::vector<std::string>{"Ana"});
        // Whole again: the next start asks nothing.
        dialogos.calls.clear();
        ASSERT_TRUE(arranca());
        EXPECT_TRUE(dialogos.calls.empty());
    }
}

TEST_F(Restauracion, UnaBaseVaciaSinCopiaSeSustituyeYSeDice) {
    ASSERT_TRUE(arranca());
    text::write_file(viva(), "");
    dialogos.calls.clear();
    ASSERT_TRUE(arranca());
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_NE(dialogos.calls[0].text.find(viva() + ": the client database was empty (0 bytes)"), std::string::npos)
        << dialogos.calls[0].text;
    EXPECT_TRUE(nombres(viva()).empty());
    EXPECT_EQ(platform::Database::open(viva()).table_names(), std::vector<std::string>{"Clients"});
}

// A start stopped at each file step of a restore or of the first copy of
// the supplied client database: the next start finds the database whole,
// old or new, never a part of it.
TEST_F(Restauracion, UnaParadaEnCadaPasoDejaLaBaseEntera) {
    struct Caso {
        const char* nombre;
        std::vector<const char*> pasos;
        std::string (Restauracion::*prepara)();  // the damaged bytes left in place, if any
        void (*corre)();
        std::vector<std::string> nueva;  // the clients of the whole new database
    };
    const Caso casos[] = {
        {"first copy", {"copy", "copying", "place", "done"}, &Restauracion::semilla_sola,
         [] { instala_semillas(); }, {"Semilla"}},
        {"restore of a missing one", {"copy", "copying", "place", "done"}, &Restauracion::solo_la_copia,
         [] { restaura_base_clientes(); }, {"Ana"}},
        {"restore of a damaged one", {"copy", "copying", "backup", "swap", "done"}, &Restauracion::danada_y_copia,
         [] { restaura_base_clientes(); }, {"Ana"}},
    };
    for (const Caso& c : casos) {
        for (const char* paso : c.pasos) {
            SCOPED_TRACE(std::string(c.nombre) + " stopped at " + paso);
            fs::remove_all(casa);
            const std::string vieja = (this->*c.prepara)();
            const pid_t hijo = fork();
            ASSERT_NE(hijo, -1);
            if (hijo == 0) {
                const std::string donde = paso;
                platform::file_step_hook() = [&](const char* p) {
                    if (donde == p) kill(getpid(), SIGKILL);
                };
                c.corre();
                _exit(3);
            }
            int estado = 0;
            waitpid(hijo, &estado, 0);
            ASSERT_TRUE(WIFSIGNALED(estado)) << "the step was not reached";
            // Stopped: what is under the name is the old file or the whole new one.
            const bool antigua = fs::exists(viva()) && !vieja.empty() && text::read_file(viva()) == vieja;
            if (fs::exists(viva()) && !antigua) {
                EXPECT_EQ(nombres(viva()), c.nueva);
            }
            // The next start.
            dialogos.calls.clear();
            recupera_restos();
            sigue_el_arranque(restaura_base_clientes());
            ASSERT_TRUE(fs::exists(viva()));
            EXPECT_EQ(platform::Database::damage(viva()), std::nullopt);
            EXPECT_EQ(nombres(viva()), c.nueva);
            for (const auto& e : fs::directory_iterator(casa + "cl_bases"))
                EXPECT_EQ(e.path().string().find(".vt-part"), std::string::npos) << e.path();
            // A damaged one it found was named with the copy it was restored from.
            if (antigua) {
                ASSERT_FALSE(dialogos.calls.empty());
                EXPECT_NE(dialogos.calls[0].text.find(viva() + ": "), std::string::npos) << dialogos.calls[0].text;
                EXPECT_NE(dialogos.calls[0].text.find("A copy of it is there: " + copia()), std::string::npos)
                    << dialogos.calls[0].text;
                EXPECT_EQ(text::read_file(viva() + ".damaged"), vieja);
            }
        }
    }
}

// A first program on a folder, in a process of its own: it starts with
// `arranca` and runs until told to quit or killed.
class PrimerPrograma {
public:
    template <class F>
    explicit PrimerPrograma(F arranca) {
        if (pipe(listo_) != 0 || pipe(fin_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            char r = arranca() ? 'r' : 'x';
            if (write(listo_[1], &r, 1) != 1 || read(fin_[0], &r, 1) != 1) _exit(4);
            _exit(0);
        }
    }
    ~PrimerPrograma() {
        if (pid_ > 0 && !terminado_) mata();
        for (int f : {listo_[0], listo_[1], fin_[0], fin_[1]})
            if (f >= 0) close(f);
    }
    PrimerPrograma(const PrimerPrograma&) = delete;
    PrimerPrograma& operator=(const PrimerPrograma&) = delete;

    pid_t pid() const { return pid_; }
    // Whether its start went through (waits for it to say).
    bool arranco() {
        char r = 0;
        return pid_ > 0 && read(listo_[0], &r, 1) == 1 && r == 'r';
    }
    bool termina() {
        const char r = 'q';
        const bool dicho = write(fin_[1], &r, 1) == 1;
        waitpid(pid_, nullptr, 0);
        terminado_ = true;
        return dicho;
    }
    void mata() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        terminado_ = true;
    }

private:
    int listo_[2] = {-1, -1}, fin_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool terminado_ = false;
};

// Two programs on one folder, as separate processes: the second start is
// refused with a message and leaves the folder alone; once the first has
// ended, by its Quit or killed, a start works.
TEST_F(Arranque, UnSegundoArranqueEnUnaCarpetaEnUsoSeRehusaHastaQueElPrimeroTermina) {
    for (const bool matado : {false, true}) {
        SCOPED_TRACE(matado ? "the first is killed" : "the first quits");
        PrimerPrograma primero([&] { return Main(casa, ::vt::test::supplied_dir()); });
        ASSERT_TRUE(primero.arranco());
        // What the first one is writing: the second start must not touch it.
        text::write_file(casa + "temp/datos.tmp", "the first one's chart");
        text::write_file(casa + "cl_bases/clients.mdb.vt-part", "half-written by the first one");

        // 0: started; 1: refused, said so; 2: refused without the message.
        auto arranca_otro = [&] {
            const pid_t otro = fork();
            if (otro == 0) {
                platform::ScriptedDialogs d;
                platform::set_dialogs(&d);
                const bool ok = Main(casa, ::vt::test::supplied_dir());
                if (ok) _exit(d.calls.empty() ? 0 : 3);
                if (platform::folders().program_folder == casa) _exit(4);
                const std::string dicho = d.calls.empty() ? "" : d.calls[0].text;
                const bool claro = dicho.find("Another Vantorell is working on the folder " + casa) != std::string::npos &&
                                   dicho.find("(process " + std::to_string(primero.pid()) + ")") != std::string::npos &&
                                   dicho.find("does not start") != std::string::npos;
                _exit(claro && d.calls.size() == 1 ? 1 : 2);
            }
            int estado = 0;
            waitpid(otro, &estado, 0);
            return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        };
        EXPECT_EQ(arranca_otro(), 1);
        EXPECT_EQ(text::read_file(casa + "temp/datos.tmp"), "the first one's chart");
        EXPECT_TRUE(fs::exists(casa + "cl_bases/clients.mdb.vt-part"));

        if (matado) {
            primero.mata();
        } else {
            EXPECT_TRUE(primero.termina()) << "the first one was told to quit";
        }
        EXPECT_EQ(arranca_otro(), 0);
    }
}

// Runs `f` in a forked process; its exit status (-1 when it was killed).
template <class F>
int en_otro_proceso(F f) {
    const pid_t hijo = fork();
    if (hijo == 0) _exit(f());
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// In a forked process: from here on a user who may not write where root
// may. Run as root (as CI does), the process becomes "nobody"; run as a
// user, it stays that user, whom the permissions bind already.
bool sin_privilegios() {
    if (geteuid() != 0) return true;
    const gid_t g = 65534;
    return setgroups(1, &g) == 0 && setresgid(g, g, g) == 0 && setresuid(65534, 65534, 65534) == 0;
}

// The folder and what is in it owned by that user, so that it can start there.
void de_ese_usuario(const std::string& ruta) {
    if (geteuid() != 0) return;
    std::error_code ec;
    if (chown(ruta.c_str(), 65534, 65534) != 0) ADD_FAILURE() << ruta;
    if (fs::is_directory(ruta))
        for (const auto& e : fs::recursive_directory_iterator(ruta, ec))
            if (chown(e.path().c_str(), 65534, 65534) != 0) ADD_FAILURE() << e.path();
}

// A first start stopped once the client database was in place, before the
// events database was copied from its seed: the next start copies it,
// though the client database opens.
TEST_F(Arranque, UnaBaseQueFaltaSeInstalaDeSuSemillaAunqueLasOtrasYaEsten) {
    ASSERT_TRUE(arranca());
    platform::Database::open(casa + "eventos.mdb").create_table({"Familia", {{"Nombre"}}, {}});
    fs::rename(casa + "eventos.mdb", casa + "eventos_R697.mdb");
    text::write_file(casa + "default.ts", "user's own\r\n");
    text::write_file(casa + "default_R697.ts", "seed\r\n");
    dialogos.calls.clear();
    ASSERT_TRUE(arranca());
    ASSERT_TRUE(en_casa("eventos.mdb"));
    EXPECT_EQ(platform::Database::open(casa + "eventos.mdb").table_names(), std::vector<std::string>{"Familia"});
    EXPECT_FALSE(en_casa("eventos_R697.mdb"));
    EXPECT_FALSE(en_casa("default_R697.ts"));
    EXPECT_EQ(text::read_file(casa + "default.ts"), "user's own\r\n") << "a seed never replaces a live file";
    EXPECT_TRUE(dialogos.calls.empty());
}

// A lock file the second program cannot write (made read-only, or left by
// a start under another account) locks the folder all the same. The first
// could not write its number there either: the one left in the file, of a
// process long gone, is not named.
TEST_F(Arranque, UnArchivoDeBloqueoAjenoODeSoloLecturaTambienGuardaLaCarpeta) {
    const pid_t ido = fork();
    if (ido == 0) _exit(0);
    ASSERT_EQ(waitpid(ido, nullptr, 0), ido);
    const std::string numero_viejo = std::to_string(ido);
    struct Caso {
        const char* nombre;
        bool de_root;  // root's, 0644 (a start with sudo); else the user's, 0444
    };
    std::vector<Caso> casos = {{"read-only", false}};
    // Only root can give a file to another account.
    if (geteuid() == 0) casos.push_back({"another user's", true});
    ASSERT_EQ(chmod(raiz.c_str(), 0755), 0);
    const std::string vacia = raiz + "supplied/";
    fs::create_directories(vacia);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(casa);
        fs::create_directories(casa);
        text::write_file(casa + "vantorell.lock", numero_viejo + "\n");
        de_ese_usuario(casa);
        if (c.de_root) {
            ASSERT_EQ(chown((casa + "vantorell.lock").c_str(), 0, 0), 0);
            ASSERT_EQ(chmod((casa + "vantorell.lock").c_str(), 0644), 0);
        } else {
            ASSERT_EQ(chmod((casa + "vantorell.lock").c_str(), 0444), 0);
        }
        PrimerPrograma primero([&] { return sin_privilegios() && Main(casa, vacia); });
        EXPECT_TRUE(primero.arranco()) << "the first start runs";
        // 0: started; 1: refused, said so; 2: refused otherwise; 3: could not drop root.
        auto segundo = [&] {
            return en_otro_proceso([&] {
                if (!sin_privilegios()) return 3;
                platform::ScriptedDialogs d;
                platform::set_dialogs(&d);
                if (Main(casa, vacia)) return 0;
                const bool dicho = d.calls.size() == 1 &&
                                   d.calls[0].text.find("Another Vantorell is working on the folder " + casa) !=
                                       std::string::npos &&
                                   d.calls[0].text.find("(process ") == std::string::npos;
                return dicho ? 1 : 2;
            });
        };
        EXPECT_EQ(segundo(), 1);
        EXPECT_TRUE(primero.termina()) << "the first was told to quit";
        EXPECT_EQ(segundo(), 0) << "once the first has ended";
    }
}

// Where the lock call fails (a file system without locks), the start says
// so and goes on only if the user wants it to.
TEST_F(Arranque, UnaCarpetaQueNoSePuedeBloquearSeDiceYSoloSigueSiElUsuarioQuiere) {
    struct SinBloqueos {
        platform::LockCall antes = platform::lock_call();
        SinBloqueos() {
            platform::lock_call() = [](int, int) {
                errno = ENOLCK;
                return -1;
            };
        }
        ~SinBloqueos() { platform::lock_call() = antes; }
    } sin_bloqueos;
    const std::string dicho = "The folder " + casa + " cannot be locked: make sure no other Vantorell works on it";
    dialogos.answers = {platform::Answer::No};
    EXPECT_FALSE(Main(casa, ::vt::test::supplied_dir()));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_NE(dialogos.calls[0].text.find(dicho), std::string::npos) << dialogos.calls[0].text;
    EXPECT_EQ(dialogos.calls[0].buttons, platform::Buttons::YesNo);
    EXPECT_NE(platform::folders().program_folder, casa);
    EXPECT_FALSE(en_casa("cl_bases")) << "declined: nothing is made";
    EXPECT_FALSE(en_casa("idiomaVT.mdb"));

    dialogos.calls.clear();
    dialogos.answers = {platform::Answer::Yes};
    ASSERT_TRUE(arranca());
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_NE(dialogos.calls[0].text.find(dicho), std::string::npos);
    EXPECT_EQ(platform::folders().program_folder, casa);
    EXPECT_TRUE(en_casa("cl_bases/clients.mdb"));
    EXPECT_EQ(principal, 1);
}

// A start that cannot make one of its folders stops after saying which
// and what to do; no path of it points anywhere else. Each start runs in a
// process of its own that watches every file it opens.
TEST_F(Arranque, SinSusCarpetasElArranqueSeDetieneYNoAbreNadaFueraDeEllas) {
    struct Caso {
        const char* nombre;
        std::string (*prepara)(const std::string& casa);  // the folder it cannot make
        bool sin_privilegios;
    };
    const Caso casos[] = {
        {"a file named cl_bases", [](const std::string& c) {
             fs::create_directories(c);
             text::write_file(c + "cl_bases", "x");
             return c + "cl_bases/";
         }, false},
        {"a file named temp", [](const std::string& c) {
             fs::create_directories(c);
             text::write_file(c + "temp", "x");
             return c + "temp/";
         }, false},
        {"a file where a supplied folder goes", [](const std::string& c) {
             fs::create_directories(c);
             text::write_file(c + "barra", "x");
             return c + "barra/";
         }, false},
        {"a file where the Vantorell folder goes", [](const std::string& c) {
             fs::create_directories(fs::path(c).parent_path().parent_path());
             text::write_file(c.substr(0, c.size() - 1), "x");
             return c;
         }, false},
        {"a folder above it the user cannot write", [](const std::string& c) {
             const std::string arriba = fs::path(c).parent_path().parent_path().string();
             fs::create_directories(arriba);
             chmod(arriba.c_str(), 0555);
             return c;
         }, true},
        {"a Vantorell folder the user cannot write, with its lock file", [](const std::string& c) {
             fs::create_directories(c);
             text::write_file(c + "vantorell.lock", "");
             chmod((c + "vantorell.lock").c_str(), 0444);
             chmod(c.c_str(), 0555);
             return c + "cl_bases/";
         }, true},
    };
    ASSERT_EQ(chmod(raiz.c_str(), 0755), 0);
    const std::string informe = raiz + "informe.txt";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(raiz + "home");
        const std::string carpeta = c.prepara(casa);
        text::write_file(informe, "");
        chmod(informe.c_str(), 0666);  // for the user without privileges too
        const int r = en_otro_proceso([&] {
            if (c.sin_privilegios && !sin_privilegios()) return 3;
            platform::ScriptedDialogs d;
            platform::set_dialogs(&d);
            platform::folders() = {};  // as in a program just begun
            prueba::vigila_aperturas({casa});
            bool sigue = Main(casa, ::vt::test::supplied_dir());
            // As the cover's Start would go on.
            if (sigue) {
                carga_portada(1024, 15360, 15);
                sigue = arranca_programa();
            }
            std::string lineas;
            for (const std::string& v : prueba::aperturas_vistas()) lineas += v + "\n";
            for (const auto& call : d.calls) {
                std::string t = call.text;
                std::replace(t.begin(), t.end(), '\r', ' ');
                std::replace(t.begin(), t.end(), '\n', ' ');
                lineas += "message: " + t + "\n";
            }
            FILE* f = std::fopen(informe.c_str(), "w");
            if (!f) return 4;
            std::fputs(lineas.c_str(), f);
            std::fclose(f);
            return sigue ? 1 : 0;
        });
        EXPECT_EQ(r, 0) << "the start stopped";
        std::vector<std::string> mensajes, fuera;
        for (const std::string& l : text::read_lines(informe)) {
            if (l.rfind("message: ", 0) == 0) {
                mensajes.push_back(l.substr(9));
                continue;
            }
            const std::string ruta = l.substr(l.rfind('+', 0) == 0 ? 1 : 0);
            const bool dentro = ruta.rfind(casa, 0) == 0 || ruta + "/" == casa;
            const bool suministrado = (ruta + "/").rfind(::vt::test::supplied_dir() + "/", 0) == 0;
            const bool sistema = ruta.rfind("/usr/", 0) == 0 || ruta.rfind("/etc/", 0) == 0 ||
                                 ruta.rfind("/proc/", 0) == 0 || ruta.rfind("/dev/", 0) == 0;
            if (!(dentro || ((suministrado || sistema) && l[0] != '+'))) fuera.push_back(l);
        }
        std::string todas;
        for (const std::string& f : fuera) todas += f + "\n";
        EXPECT_TRUE(fuera.empty()) << todas;
        ASSERT_FALSE(mensajes.empty());
        // A folder it cannot lock is asked about first; then the folder.
        const std::string& t = mensajes.back();
        EXPECT_EQ(t.rfind("Cannot create the folder " + carpeta + ": ", 0), 0u) << t;
        EXPECT_NE(t.find("then start Vantorell again"), std::string::npos) << t;
        EXPECT_LE(mensajes.size(), 2u);
        for (const std::string& p : {raiz + "home", casa})
            chmod(p.c_str(), 0755);
    }
}

// What a start left in `casa` that the next start would not: empty when
// the client and events databases are whole, every supplied file is there
// as supplied, and no side file of a stopped write or seed is left.
std::string lo_que_falta(const std::string& casa) {
    std::string falta;
    auto anota = [&](const std::string& t) { falta += t + "; "; };
    const std::string clientes = casa + "cl_bases/clients.mdb", eventos = casa + "eventos.mdb";
    for (const std::string& b : {clientes, eventos})
        if (auto d = platform::Database::damage(b)) anota(*d);
    try {
        if (platform::Database::open(clientes).table_names() != std::vector<std::string>{"Clients"})
            anota("clients.mdb lacks its table");
    } catch (const std::exception& e) {
        anota(e.what());
    }
    const std::string supl = ::vt::test::supplied_dir();
    for (const auto& e : fs::recursive_directory_iterator(supl)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), supl).string();
        if (!fs::exists(casa + rel)) anota(rel + " is missing");
        else if (fs::file_size(casa + rel) != e.file_size() || text::read_file(casa + rel) != text::read_file(e.path()))
            anota(rel + " is not as supplied");
    }
    for (const auto& e : fs::recursive_directory_iterator(casa)) {
        const std::string n = e.path().filename().string();
        if (n.find(".vt-part") != std::string::npos || n.find(".vt-rebuild") != std::string::npos ||
            n.find("_R697.") != std::string::npos)
            anota(e.path().string() + " is left");
    }
    return falta;
}

// The real first start in a fresh folder, stopped at each of its writes
// (every file step and every write SQLite makes), or with that write
// failing as an I/O error would and the start going on: the next start
// leaves the folder whole.
class PrimerArranqueCortado : public Arranque {
protected:
    void corta_cada_escritura(bool falla);
};

TEST_F(PrimerArranqueCortado, UnaParadaEnCadaEscrituraLaTerminaElArranqueSiguiente) { corta_cada_escritura(false); }
TEST_F(PrimerArranqueCortado, UnFalloEnCadaEscrituraLoTerminaElArranqueSiguiente) { corta_cada_escritura(true); }

void PrimerArranqueCortado::corta_cada_escritura(bool con_fallo) {
    // The writes of a whole first start, and what each is.
    const std::string lista = raiz + "escrituras.txt";
    ASSERT_EQ(en_otro_proceso([&] {
                  std::string vistas;
                  prueba::cuenta_escrituras([&](int, const char* que) {
                      vistas += std::string(que) + "\n";
                      return prueba::Escritura::Sigue;
                  });
                  const bool ok = arranca();
                  text::write_file(lista, vistas);
                  return ok ? 0 : 1;
              }),
              0);
    const std::vector<std::string> escrituras = text::read_lines(lista);
    ASSERT_GT(escrituras.size(), 50u);
    ASSERT_TRUE(lo_que_falta(casa).empty()) << lo_que_falta(casa);

    struct Prueba {
        int numero;
        bool falla;  // the write fails (and the start goes on); else the start is killed there
    };
    // Under the sanitizers a start costs several times what it costs in the
    // plain build, which stops at every write: there every third one.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int paso = 3;
#else
    constexpr int paso = 1;
#endif
    std::vector<Prueba> pruebas;
    for (int n = 1; n <= static_cast<int>(escrituras.size()); n += paso) {
        const std::string& que = escrituras[static_cast<std::size_t>(n - 1)];
        if (!con_fallo) pruebas.push_back({n, false});
        else if (que == "copying" || que == "write" || que == "sync" || que == "truncate" || que == "delete")
            pruebas.push_back({n, true});
    }
    // A few trials at once, each in a folder of its own, each reporting what
    // its next start left in a file of its own.
    const std::size_t a_la_vez = 4;
    std::vector<pid_t> corriendo;
    auto espera_una = [&] {
        waitpid(corriendo.front(), nullptr, 0);
        corriendo.erase(corriendo.begin());
    };
    for (std::size_t i = 0; i < pruebas.size(); ++i) {
        if (corriendo.size() == a_la_vez) espera_una();
        const Prueba p = pruebas[i];
        const pid_t hijo = fork();
        ASSERT_NE(hijo, -1);
        if (hijo != 0) {
            corriendo.push_back(hijo);
            continue;
        }
        casa = raiz + "t" + std::to_string(i) + "/home/";
        const std::string informe = raiz + "t" + std::to_string(i) + ".txt";
        const int parada = en_otro_proceso([&] {
            platform::set_dialogs(&dialogos);
            prueba::cuenta_escrituras([&](int n, const char*) {
                if (n != p.numero) return prueba::Escritura::Sigue;
                if (p.falla) return prueba::Escritura::Falla;
                kill(getpid(), SIGKILL);
                return prueba::Escritura::Sigue;
            });
            arranca();
            return 0;
        });
        std::string falta;
        if (parada != (p.falla ? 0 : -1)) falta = "the write was not reached; ";
        // The next start, in this process.
        arranca();
        falta += lo_que_falta(casa);
        text::write_file(informe, falta);
        std::error_code ec;
        fs::remove_all(raiz + "t" + std::to_string(i), ec);
        _exit(0);
    }
    while (!corriendo.empty()) espera_una();
    for (std::size_t i = 0; i < pruebas.size(); ++i) {
        const std::string informe = raiz + "t" + std::to_string(i) + ".txt";
        const Prueba& p = pruebas[i];
        ASSERT_TRUE(fs::exists(informe)) << "trial " << i;
        EXPECT_EQ(text::read_file(informe), "")
            << (p.falla ? "failed at " : "stopped at ") << "write " << p.numero << " ("
            << escrituras[static_cast<std::size_t>(p.numero - 1)] << ")";
    }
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

// A FIFO in place of the orb file the profile names: the start names it as
// a file that cannot be read, without opening it, and keeps the orbs in
// force.
TEST_F(Arranque, UnFifoEnLugarDelArchivoDeOrbesSeNombraSinAbrirlo) {
    ASSERT_TRUE(arranca());
    const std::string orbe = text::read_file(casa + "orbe.dm");
    fs::remove(casa + "Huber.orb");
    const test::FifoVigilado fifo(casa + "Huber.orb");
    ASSERT_TRUE(fifo.hecho());
    dialogos.calls.clear();
    ASSERT_TRUE(arranca());
    ASSERT_EQ(dialogos.calls.size(), 1u);
    const std::string& t = dialogos.calls[0].text;
    EXPECT_NE(t.find("Cannot read the file " + casa + "Huber.orb: it is not a file."), std::string::npos) << t;
    EXPECT_EQ(text::read_file(casa + "orbe.dm"), orbe);
    EXPECT_FALSE(fifo.espero()) << "the start opened the FIFO";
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
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::koch);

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
        EXPECT_STREQ(engine::letra_zodiaco(engine::motor().zodiaco), c.zodiaco) << c.linea1;
        EXPECT_EQ(engine::motor().texto_zodiaco, c.texto_zodiaco) << c.linea1;
        EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::koch);
        EXPECT_FALSE(ajustes_perfil().con_relocacion);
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
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::koch);
    ASSERT_EQ(dialogos.calls.size(), 1u);
    const std::string& t = dialogos.calls[0].text;
    EXPECT_NE(t.find("Campanus.ts"), std::string::npos) << t;
    EXPECT_NE(t.find("\"CAMPANUS\""), std::string::npos) << t;
    EXPECT_NE(t.find("KOCH is used"), std::string::npos) << t;
    // Said once: a later pass of the rules keeps the system the user picks.
    engine::motor().sistema_casas = vt::engine::SistemaCasas::placidus;
    EXPECT_FALSE(aplica_reglas_perfil().has_value());
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::placidus);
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

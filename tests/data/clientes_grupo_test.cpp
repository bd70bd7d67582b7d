/*
 * Checks the group analysis, where up to eight clients are gathered in a folder on screen and
 * stored in a table on disk. elige fills the shared engine subject as if a client had been chosen,
 * incluye_en_grupo copies that subject into the next free slot and the table, and
 * cambia_analisis_grupo turns the mode on or off. The tests compare the screen state in
 * carpeta_grupo() with the rows from miembros_grupo(), also when the file cannot be written. The
 * analysis has to be switched on before members are included.
 */
#include "clientes_entorno.hpp"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "data/clientes_lista.hpp"
#include "data/grupo.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"

namespace vt::data::prueba {
namespace {

class Grupo : public Entorno {
protected:
    // The date carries its calendar letter at the end, and including the client splits it:
    // "15/03/1975G" is stored as fecha "15/03/1975" and cale "G".
    void elige(const std::string& nombre, const std::string& ciudad = "Madrid") {
        engine::SujetoCarta& s = engine::sujeto();
        s.nombre_cli = nombre;
        s.fecha_cli = "15/03/1975G";
        s.hora_cli = "14:30:00";
        s.gmt_cli = "-01:00";
        s.lat_cli = " 40.24.00 N";
        s.lon_cli = "003.41.00 W";
        s.ciudad_cli = ciudad;
        s.pais_cli = "ES-Spain";
        s.rotulo_natal = "[LT:14:30:00-Madrid/ES]";
    }
};

TEST_F(Grupo, SwitchingOnEmptiesTheFolderTheTableAndTheTwoChartFile) {
    text::write_file(platform::folders().temp_folder + "datos-do.tmp", "x");
    cambia_analisis_grupo();
    elige("SMITH, JOHN");
    incluye_en_grupo("summary");
    // Switching off hides the folder but keeps the filled slot and the stored row; the emptying
    // happens at the next switch-on.
    cambia_analisis_grupo();
    EXPECT_FALSE(clientes().analisis_grupo);
    EXPECT_FALSE(carpeta_grupo().visible);
    EXPECT_TRUE(carpeta_grupo().lleno[0]);
    EXPECT_EQ(miembros_grupo().size(), 1u);

    // Written again so that this switch-on has a file of its own to remove, whatever became of the
    // first one.
    text::write_file(platform::folders().temp_folder + "datos-do.tmp", "x");
    cambia_analisis_grupo();
    EXPECT_TRUE(clientes().analisis_grupo);
    EXPECT_TRUE(carpeta_grupo().visible);
    EXPECT_FALSE(carpeta_grupo().lleno[0]);
    EXPECT_EQ(carpeta_grupo().titulo[0], "Empty");
    EXPECT_EQ(carpeta_grupo().nombre[0], "");
    EXPECT_EQ(carpeta_grupo().boton, "&Deactivate Group Analysis");
    EXPECT_TRUE(miembros_grupo().empty());
    EXPECT_FALSE(std::filesystem::exists(platform::folders().temp_folder + "datos-do.tmp"));
}

TEST_F(Grupo, IncludesUpToEightMembersInOrder) {
    cambia_analisis_grupo();
    elige("SMITH, JOHN");
    incluye_en_grupo("one");
    // The name is longer than 25 characters and is cut to 25 in the title and in the table. The
    // empty city is stored as one space.
    elige("A CLIENT WITH A NAME OF MORE THAN 25", "");
    incluye_en_grupo("two");
    elige("SMITH, JOHN");
    incluye_en_grupo("three");
    // A reference, so the check of slot 7 at the end sees the members added after this line.
    const CarpetaGrupo& c = carpeta_grupo();
    EXPECT_EQ(c.titulo[2], " 3-SMITH, JOHN");
    EXPECT_EQ(c.titulo[1], " 2-A CLIENT WITH A NAME OF M");
    EXPECT_EQ(c.etiqueta[1], "two");
    // The tab counts from zero: the third member sits on tab 2, although its title says 3.
    EXPECT_EQ(c.pestania, 2);
    EXPECT_EQ(engine::sujeto().ciudad_cli, "SMITH, JOHN" == engine::sujeto().nombre_cli ? "Madrid" : " ");

    std::vector<MiembroGrupo> m = miembros_grupo();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].nombre, "A CLIENT WITH A NAME OF M");
    EXPECT_EQ(c.nombre[1], "A CLIENT WITH A NAME OF MORE THAN 25");  // the folder keeps it whole
    EXPECT_EQ(m[1].ciudad, " ");
    EXPECT_EQ(m[0].fecha, "15/03/1975");
    EXPECT_EQ(m[0].cale, "G");
    EXPECT_EQ(m[0].latitud, " 40.24.00 N");
    EXPECT_EQ(m[0].local, "[LT:14:30:00-Madrid/ES]");

    // Six more on top of three asks for nine; the ninth is dropped and the group stays at eight.
    for (int i = 3; i < 9; ++i) incluye_en_grupo("more");
    EXPECT_EQ(miembros_grupo().size(), 8u);
    EXPECT_TRUE(c.lleno[7]);
}

// grupo.MDB that takes no write: the disk full (no file may grow), or the
// file replaced by one that is no database.
TEST_F(Grupo, AGroupThatCannotBeSavedIsToldAndTheFolderShowsWhatTheFileHolds) {
    struct Fallo {
        const char* nombre;
        void (*rompe)(const std::string& ruta);
        void (*repara)(const std::string& ruta);
    };
    // Static, because the lambdas below become plain function pointers and cannot capture. It
    // carries the old limit from rompe to repara.
    static rlimit antes{};
    const Fallo fallos[] = {
        {"disk full",
         [](const std::string&) {
             getrlimit(RLIMIT_FSIZE, &antes);
             // By default a write past the file size limit ends the process with this signal.
             // Ignored, the write fails with an error that the program can report.
             signal(SIGXFSZ, SIG_IGN);
             rlimit lleno = antes;
             // Only the soft limit drops to zero; the hard limit stays, so repara may raise the
             // soft one again.
             lleno.rlim_cur = 0;
             setrlimit(RLIMIT_FSIZE, &lleno);
         },
         [](const std::string&) {
             setrlimit(RLIMIT_FSIZE, &antes);
             signal(SIGXFSZ, SIG_DFL);
         }},
        {"no database",
         [](const std::string& ruta) { text::write_file(ruta, "not a database"); },
         [](const std::string& ruta) { std::filesystem::remove(ruta); }},
    };
    for (const Fallo& f : fallos) {
        SCOPED_TRACE(f.nombre);
        // The folder and the mode are shared and outlive a round, so both are reset before the
        // next failure is tried.
        carpeta_grupo() = CarpetaGrupo{};
        clientes().analisis_grupo = false;
        cambia_analisis_grupo();
        elige("SMITH, JOHN");
        incluye_en_grupo("one");
        ASSERT_EQ(miembros_grupo().size(), 1u);
        dialogos.calls.clear();

        f.rompe(ruta_grupo());
        elige("DOE, JANE");
        incluye_en_grupo("two");
        // Between rompe and repara the checks are EXPECT: a failing ASSERT would leave the test
        // with the file limit still in force.
        EXPECT_FALSE(carpeta_grupo().lleno[1]) << "a slot whose member was not stored";
        EXPECT_EQ(carpeta_grupo().titulo[1], "Empty");
        EXPECT_EQ(carpeta_grupo().pestania, 0);
        cambia_analisis_grupo();  // off: nothing is written
        cambia_analisis_grupo();  // on again: grupo1 cannot be emptied
        EXPECT_FALSE(clientes().analisis_grupo) << "the analysis stays off";
        EXPECT_TRUE(carpeta_grupo().lleno[0]) << "the folder keeps the member grupo1 keeps";
        f.repara(ruta_grupo());

        const std::vector<std::string> m = mensajes();
        // One message comes from the refused include and one from the refused switch-on. Switching
        // off in between writes nothing and so tells nothing.
        ASSERT_EQ(m.size(), 2u);
        EXPECT_NE(m[0].find("DOE, JANE could not be included in the group folder"), std::string::npos) << m[0];
        EXPECT_NE(m[1].find("could not be emptied, so the group analysis stays off"), std::string::npos) << m[1];
        for (const std::string& t : m) {
            EXPECT_NE(t.find("The group could not be saved in " + ruta_grupo()), std::string::npos) << t;
        }
        // Not checked for the other case, whose repair deletes the file together with its stored
        // member.
        if (std::string(f.nombre) == "disk full") {
            // Screen and file in step: the one member shown is the one stored.
            const std::vector<MiembroGrupo> guardados = miembros_grupo();
            ASSERT_EQ(guardados.size(), 1u);
            EXPECT_EQ(guardados[0].nombre, "SMITH, JOHN");
        }
        // Once the file takes writes again, the folder works as before.
        cambia_analisis_grupo();
        EXPECT_TRUE(clientes().analisis_grupo);
        elige("DOE, JANE");
        incluye_en_grupo("two");
        // The switch-on has now emptied the table, so the new client is the sole member and takes
        // slot 0.
        ASSERT_EQ(miembros_grupo().size(), 1u);
        EXPECT_EQ(miembros_grupo()[0].nombre, "DOE, JANE");
        EXPECT_TRUE(carpeta_grupo().lleno[0]);
        EXPECT_FALSE(carpeta_grupo().lleno[1]);
    }
}

} // namespace
} // namespace vt::data::prueba

namespace vt::data::prueba {
namespace {

TEST_F(Grupo, TheCalculationNeedsAClientOrTwoGroupMembers) {
    EXPECT_FALSE(cliente_para_calculo());
    // Outside the group mode a chosen key is enough.
    clientes().clave_elegida = "Smith, John";
    EXPECT_TRUE(cliente_para_calculo());
    cambia_analisis_grupo();
    EXPECT_FALSE(cliente_para_calculo());
    elige("SMITH, JOHN");
    incluye_en_grupo("one");
    EXPECT_FALSE(cliente_para_calculo());
    // The same client is included again: the check counts members and does not ask whether they
    // differ.
    incluye_en_grupo("two");
    EXPECT_TRUE(cliente_para_calculo());
    // The two accepted calls show nothing, so the three messages belong to the refusals in order:
    // no client chosen, an empty group, and a group of one.
    ASSERT_EQ(dialogos.calls.size(), 3u);
    EXPECT_EQ(dialogos.calls[0].text, "You MUST Define a Client");
    EXPECT_EQ(dialogos.calls[0].title, "Attention");
    EXPECT_EQ(dialogos.calls[0].icon, platform::Icon::Critical);
    EXPECT_EQ(dialogos.calls[1].text, "You MUST define the Clients");
    EXPECT_EQ(dialogos.calls[2].text, "It isn't possible doing a Group Analysis with just ONE Client");
}

} // namespace
} // namespace vt::data::prueba

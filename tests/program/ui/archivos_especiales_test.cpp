// Files that stand in the way of a start, through real starts of the
// program, each in a process of its own under a home of its own: a
// CONFIG.TXT naming a profile that cannot be read, and a FIFO in place of a
// database the start or the first zone look-up opens. Each start ends by
// itself, says what it could not read and goes on with what it has; the
// next start is not refused.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/hogar_propio.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ui/clientes_lista.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"
#include "support/fifo_vigilado.hpp"

namespace vt::program::prueba {
namespace {

namespace fs = std::filesystem;

// Under the home, each test brings the program to a fresh start's state
// itself where the files it was given allow it (without a client database
// no client can be chosen).
class ArchivosEspeciales : public EnHogarPropio {
protected:
    ArchivosEspeciales() { a_punto = false; }
    static std::string clients() { return platform::folders().databases_folder + "clients.mdb"; }
    // DATA ENTRY lists the supplied client database and its clients.
    static void lista_clients() {
        EXPECT_EQ(settings::ajustes_perfil().base_actual, clients());
        EXPECT_EQ(titulo(&data::ui::frm_datos()), "DATA ENTRY  " + clients());
        EXPECT_EQ(data::ui::frm_datos().DBList1->count(), 3);
    }
    // Whether one of the messages names `ruta`.
    static bool nombrado(const std::vector<std::string>& mensajes, const std::string& ruta) {
        for (const std::string& m : mensajes)
            if (m.find(text::shown_path(ruta)) != std::string::npos) return true;
        return false;
    }
    void perfil_ilegible();
    void fifo_en_lugar();
};

std::string leido(const std::string& archivo) {
    try {
        return text::read_file(archivo);
    } catch (const platform::FileError&) {
        return "(cannot be read)";
    }
}

// CONFIG.TXT names Gone.ts, which is not there, a FIFO, or the first 20
// bytes of a profile: every start says so, naming both files and what it
// uses instead, lists the supplied client database, and at Quit leaves
// CONFIG.TXT and Gone.ts as they were, so that the next start says it again.
TEST_F(ArchivosEspeciales, AProfileConfigTxtNamesThatCannotBeReadIsToldAtEveryStart) {
    if (en_hogar_propio()) return perfil_ilegible();
    const std::string veinte = leido(platform::supplied_dir() + "/Default.ts").substr(0, 20);
    const struct Caso {
        const char* que;
        bool fifo;
        const char* bytes;  // nullptr: no file
    } casos[] = {{"gone", false, nullptr}, {"a FIFO", true, nullptr}, {"20 bytes", false, veinte.c_str()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const HogarPropio h("consejera");
        ASSERT_FALSE(h.carpeta.empty());
        const std::string raiz = h.hogar + "/.local/share/vantorell/";
        fs::create_directories(raiz);
        text::write_file(raiz + "config.txt", "Gone.ts\r\n");
        std::unique_ptr<test::FifoVigilado> fifo;
        if (c.fifo) fifo = std::make_unique<test::FifoVigilado>(raiz + "Gone.ts");
        if (c.bytes) text::write_file(raiz + "Gone.ts", c.bytes);
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE("start " + std::to_string(n));
            EXPECT_TRUE(aprobada(corre_en_hogar(
                h.hogar, h.carpeta, "ArchivosEspeciales.AProfileConfigTxtNamesThatCannotBeReadIsToldAtEveryStart", n)));
            EXPECT_EQ(leido(raiz + "config.txt"), "Gone.ts\r\n");
            if (c.fifo) {
                EXPECT_TRUE(fs::is_fifo(raiz + "Gone.ts"));
            } else if (c.bytes) {
                EXPECT_EQ(leido(raiz + "Gone.ts"), c.bytes);
            } else {
                EXPECT_FALSE(fs::exists(raiz + "Gone.ts"));
            }
        }
        if (fifo) {
            EXPECT_FALSE(fifo->espero()) << "the start opened the FIFO";
        }
    }
}

void ArchivosEspeciales::perfil_ilegible() {
    const std::string raiz = programa().raiz;
    const std::string gone = raiz + "Gone.ts";
    const std::string por_que = !fs::exists(gone) ? "it is not there"
                                : fs::is_fifo(gone) ? "it is not a file"
                                                    : "it ends before it names its client database";
    ASSERT_EQ(al_arrancar_.size(), 1u) << testing::PrintToString(al_arrancar_);
    const std::string& t = al_arrancar_[0];
    EXPECT_NE(t.find("The profile " + text::shown_path(gone) + " that " + text::shown_path(raiz) +
                     "config.txt names cannot be read: " + por_que + ".\r\n  The profile Default.ts is used until "
                     "another is chosen with Define User Profile."),
              std::string::npos)
        << t;
    EXPECT_EQ(settings::ajustes_perfil().archivo_perfil, "Default.ts");
    ProgramaTest::SetUp();
    lista_clients();
    dialogos().calls.clear();
    ASSERT_TRUE(elige({"File", "Quit"}));
    EXPECT_EQ(mensajes_dichos(), std::vector<std::string>{});
}

// A FIFO in place of the database the profile names, of the supplied client
// database, of the language database and of the atlas (met at the first
// zone look-up), two starts each: nothing opens the FIFO, each start and the
// look-up end and name the file, and the next start is not refused.
TEST_F(ArchivosEspeciales, AFifoInPlaceOfADatabaseStopsNoStart) {
    if (en_hogar_propio()) return fifo_en_lugar();
    const HogarPropio h("consejera");
    ASSERT_FALSE(h.carpeta.empty());
    const std::string raiz = h.hogar + "/.local/share/vantorell/";
    const std::string prueba = "ArchivosEspeciales.AFifoInPlaceOfADatabaseStopsNoStart";
    // The first start, on sound files, fills the client database.
    ASSERT_TRUE(aprobada(corre_en_hogar(h.hogar, h.carpeta, prueba, 1)));
    const std::string perfil = leido(raiz + "Default.ts");
    const std::string kunden = h.hogar + "/Akten/kunden.mdb";
    for (const std::string& ruta : {kunden, raiz + "cl_bases/clients.mdb", raiz + "idiomaVT.mdb", raiz + "Lugar_MS.mdb"}) {
        SCOPED_TRACE(ruta);
        const bool del_perfil = ruta == kunden;
        if (del_perfil) {
            // The profile names a database of the user's folder.
            fs::create_directories(h.hogar + "/Akten");
            const std::size_t base = perfil.find(",.,");
            ASSERT_NE(base, std::string::npos) << perfil;
            text::write_file(raiz + "Default.ts", perfil.substr(0, base + 1) + kunden + perfil.substr(base + 2));
        } else {
            fs::rename(ruta, ruta + ".aparte");
        }
        {
            const test::FifoVigilado fifo(ruta);
            ASSERT_TRUE(fifo.hecho());
            for (int n = 1; n <= 2; ++n) {
                SCOPED_TRACE("start " + std::to_string(n));
                EXPECT_TRUE(aprobada(corre_en_hogar(h.hogar, h.carpeta, prueba, 2)));
            }
            EXPECT_FALSE(fifo.espero()) << "the program opened the FIFO";
        }
        fs::remove(ruta);
        if (del_perfil) text::write_file(raiz + "Default.ts", perfil);
        else fs::rename(ruta + ".aparte", ruta);
    }
}

void ArchivosEspeciales::fifo_en_lugar() {
    const std::string raiz = programa().raiz;
    if (vuelta() == 1) {
        EXPECT_EQ(al_arrancar_, std::vector<std::string>{});
        return;
    }
    const std::string kunden = hogar() + "/Akten/kunden.mdb";
    if (fs::is_fifo(kunden)) {
        ASSERT_EQ(al_arrancar_.size(), 1u) << testing::PrintToString(al_arrancar_);
        EXPECT_NE(al_arrancar_[0].find(text::shown_path(kunden) + ": the database file does not exist or cannot be read"),
                  std::string::npos)
            << al_arrancar_[0];
        EXPECT_NE(al_arrancar_[0].find("The supplied client database " + text::shown_path(clients()) +
                                       " is opened instead."),
                  std::string::npos)
            << al_arrancar_[0];
        ProgramaTest::SetUp();
        lista_clients();
    } else if (fs::is_fifo(clients())) {
        EXPECT_TRUE(nombrado(al_arrancar_, clients())) << testing::PrintToString(al_arrancar_);
        EXPECT_EQ(data::ui::frm_datos().DBList1->count(), 0);
    } else if (fs::is_fifo(raiz + "idiomaVT.mdb")) {
        ASSERT_EQ(al_arrancar_.size(), 1u) << testing::PrintToString(al_arrancar_);
        EXPECT_NE(al_arrancar_[0].find(text::shown_path(raiz) + "idiomaVT.mdb: the language database cannot be read."),
                  std::string::npos)
            << al_arrancar_[0];
        EXPECT_EQ(data::ui::frm_datos().DBList1->count(), 3);
    } else {
        ASSERT_TRUE(fs::is_fifo(raiz + "Lugar_MS.mdb"));
        EXPECT_EQ(al_arrancar_, std::vector<std::string>{}) << "the start does not open the atlas";
        ProgramaTest::SetUp();
        ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        platform::ui::ChildWindow* editor = activa();
        ASSERT_TRUE(editor);
        ASSERT_TRUE(pulsa(editor, "Time Zone"));
        procesa();
        EXPECT_TRUE(nombrado(mensajes_dichos(), raiz + "Lugar_MS.mdb")) << testing::PrintToString(mensajes_dichos());
        ASSERT_TRUE(pulsa(editor, "Close"));
    }
}

} // namespace
} // namespace vt::program::prueba

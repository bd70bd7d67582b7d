// A write-ahead log that is not the client database's own beside it (what
// another tool, a copy or a restore leaves), through real starts under a
// home of their own: the start and File > Open Database say so, naming
// both files, and neither writes the log into the database.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/hogar_propio.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "support/paginas_danadas.hpp"
#include "support/wal_ajeno.hpp"

namespace vt::program::prueba {
namespace {

namespace fs = std::filesystem;

class BasesWal : public EnHogarPropio {
protected:
    BasesWal() { a_punto = false; }
    void bajo_el_hogar();
};

// Whether a message names the client database and the log beside it.
bool nombra_ambos(const std::vector<std::string>& mensajes, const std::string& base) {
    for (const std::string& m : mensajes)
        if (m.find(text::shown_path(base) + ": beside it stands " + text::shown_path(base + "-wal") +
                   ", a write-ahead log that is not this database's own") != std::string::npos)
            return true;
    return false;
}

TEST_F(BasesWal, AForeignLogBesideTheClientDatabaseIsToldAndNotWrittenIn) {
    if (en_hogar_propio()) return bajo_el_hogar();
    const HogarPropio h("asesora");
    ASSERT_FALSE(h.carpeta.empty());
    const std::string raiz = h.hogar + "/.local/share/vantorell/";
    const std::string prueba = "BasesWal.AForeignLogBesideTheClientDatabaseIsToldAndNotWrittenIn";
    ASSERT_TRUE(aprobada(corre_en_hogar(h.hogar, h.carpeta, prueba, 1)));
    const std::string base = raiz + "cl_bases/clients.mdb";
    vt::prueba::agrega_clientes(base, 5000);
    const std::string otra = h.carpeta + "/otra.mdb";
    ASSERT_TRUE(vt::prueba::base_con_wal(otra));
    fs::copy_file(otra + "-wal", base + "-wal");
    const std::string antes = text::read_file(base), registro = text::read_file(base + "-wal");
    EXPECT_TRUE(aprobada(corre_en_hogar(h.hogar, h.carpeta, prueba, 2)));
    EXPECT_TRUE(text::read_file(base) == antes) << "the client database was written";
    ASSERT_TRUE(fs::exists(base + "-wal"));
    EXPECT_TRUE(text::read_file(base + "-wal") == registro) << "the log was changed";
    // Its clients, read from the file alone.
    const std::string sola = h.carpeta + "/sola.mdb";
    fs::copy_file(base, sola);
    EXPECT_EQ(vt::prueba::numeros_de(vt::prueba::sqlite_de_serie(sola, "SELECT count(*) FROM Clients;\n")),
              std::vector<long long>{5003});
}

void BasesWal::bajo_el_hogar() {
    if (vuelta() == 1) return;
    const std::string base = platform::folders().databases_folder + "clients.mdb";
    EXPECT_TRUE(nombra_ambos(al_arrancar_, base)) << testing::PrintToString(al_arrancar_);
    for (const std::string& m : al_arrancar_)
        EXPECT_EQ(m.find("damaged"), std::string::npos) << m;
    EXPECT_EQ(data::ui::frm_datos().DBList1->count(), 0);
    dialogos().files = {base};
    ASSERT_TRUE(elige({"File", "Open Database"}));
    procesa();
    std::vector<std::string> dichos;
    for (const auto& c : dialogos().calls)
        if (!c.is_input && !c.is_file) dichos.push_back(c.text);
    EXPECT_TRUE(nombra_ambos(dichos, base)) << testing::PrintToString(dichos);
}

} // namespace
} // namespace vt::program::prueba

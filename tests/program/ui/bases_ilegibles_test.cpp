// Client databases DATA ENTRY cannot list whole, opened with File > Open
// Database: a table with a damaged page lists what could be read and says
// why the rest is missing; a database without a client table lists no
// client and says so, and nothing of the database before stays chosen.
#include "program/ui/programa_prueba.hpp"

#include <QLabel>
#include <QListWidget>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/base_ilegible.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"
#include "support/paginas_danadas.hpp"

namespace vt::program::prueba {
namespace {


class BasesIlegibles : public ConOtrasBases {
protected:
    // The messages shown since the last look.
    std::vector<std::string> dichos() {
        std::vector<std::string> r;
        for (const auto& c : dialogos().calls)
            if (!c.is_input && !c.is_file) r.push_back(c.text);
        dialogos().calls.clear();
        return r;
    }
    // File > Open Database answered with `ruta`.
    void abre(const std::string& ruta) {
        dialogos().files = {ruta};
        ASSERT_TRUE(elige({"File", "Open Database"}));
        procesa();
    }
};

// A client table of `n` clients in a new database at `ruta`.
void con_clientes(const std::string& ruta, int n) {
    platform::Database::build(ruta);
    data::crea_tabla_clientes(ruta, "Clients");
    vt::prueba::agrega_clientes(ruta, n);
}

// Overwrites with random bytes the middle leaf page of the table's b-tree
// (a child of its root page, far from the file's header and schema), or
// the root page itself.
void dana_pagina(const std::string& ruta, const std::string& tabla, bool la_raiz = false) {
    long long raiz = 0, tamano = 0;
    {
        platform::Database db = platform::Database::open(ruta, platform::Database::Access::ReadOnly);
        raiz = db.query("SELECT rootpage FROM sqlite_master WHERE name = ?", {tabla}).value(0).as_integer();
        tamano = db.query("PRAGMA page_size").value(0).as_integer();
    }
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<unsigned char> pagina(static_cast<std::size_t>(tamano));
    f.seekg((raiz - 1) * tamano);
    f.read(reinterpret_cast<char*>(pagina.data()), tamano);
    ASSERT_EQ(pagina[0], 0x05) << "the root is no interior page: the table is too small";
    const int celdas = pagina[3] << 8 | pagina[4];
    const std::size_t puntero = 12 + 2 * static_cast<std::size_t>(celdas / 2);
    const std::size_t celda = static_cast<std::size_t>(pagina[puntero] << 8 | pagina[puntero + 1]);
    const std::uint32_t hija = static_cast<std::uint32_t>(pagina[celda] << 24 | pagina[celda + 1] << 16 |
                                                          pagina[celda + 2] << 8 | pagina[celda + 3]);
    const std::uint32_t dada = la_raiz ? static_cast<std::uint32_t>(raiz) : hija;
    std::mt19937 g(20261227);
    std::vector<char> basura(static_cast<std::size_t>(tamano));
    for (char& b : basura) b = static_cast<char>(g());
    f.seekp((static_cast<long long>(dada) - 1) * tamano);
    f.write(basura.data(), tamano);
}

// One page of 5,000 clients overwritten: the clients read before it are
// listed, and the message names the file and how many are listed; DATA
// ENTRY coming back to the front does not say it again.
TEST_F(BasesIlegibles, AClientTableWithADamagedPageListsWhatCouldBeReadAndSaysSo) {
    const std::string ruta = nueva("da\xC3\xB1" "ada.mdb");
    con_clientes(ruta, 5000);
    dana_pagina(ruta, "Clients");
    abre(ruta);
    data::ui::FrmDatos& f = data::ui::frm_datos();
    const int listados = f.DBList1->count();
    EXPECT_GT(listados, 0);
    EXPECT_LT(listados, 5000);
    const std::vector<std::string> m = dichos();
    ASSERT_EQ(m.size(), 1u) << (m.empty() ? "" : m[0]);
    const std::string dicho = "The database " + text::shown_path(ruta) + " cannot be read whole, so the list shows only the " +
                              std::to_string(listados) + " clients of the table Clients that could be read:\r\n";
    EXPECT_EQ(m[0].substr(0, dicho.size()), dicho) << m[0];
    EXPECT_NE(m[0].find("malformed"), std::string::npos) << m[0];
    foto("datos_tabla_danada");
    // What is listed can be chosen: its record is read whole.
    const std::string elegido = f.DBList1->item(listados / 2)->text().toStdString();
    ASSERT_TRUE(elige_cliente(elegido));
    EXPECT_EQ(dichos(), std::vector<std::string>{});
    EXPECT_EQ(f.labeldato->text().section('\n', 0, 0).toStdString(), elegido);
    EXPECT_EQ(f.labeldato->text().section('\n', 1, 1).toStdString(), "05/03/1950G");
    f.Form_Activate();
    procesa();
    EXPECT_EQ(dichos(), std::vector<std::string>{});
    EXPECT_EQ(f.DBList1->count(), listados);
}

// The table's root page overwritten: no client can be read, and that is told.
TEST_F(BasesIlegibles, AClientTableWhoseRootPageIsDamagedListsNoneAndSaysWhy) {
    const std::string ruta = nueva("ra\xC3\xADz.mdb");
    con_clientes(ruta, 5000);
    dana_pagina(ruta, "Clients", true);
    abre(ruta);
    EXPECT_EQ(data::ui::frm_datos().DBList1->count(), 0);
    const std::vector<std::string> m = dichos();
    ASSERT_EQ(m.size(), 1u) << (m.empty() ? "" : m[0]);
    const std::string dicho =
        "The database " + text::shown_path(ruta) + " cannot be read, so the clients of the table Clients cannot be shown:\r\n";
    EXPECT_EQ(m[0].substr(0, dicho.size()), dicho) << m[0];
}

// A table of 5,000 clients whose first leaf page or a middle one is
// overwritten: DATA ENTRY lists every client the stock sqlite3 program
// reads by its key and says how many could not be read; a client the
// editor then adds is listed with them.
TEST_F(BasesIlegibles, ADamagedClientTableListsEveryClientThatReadsAndOneAddedToIt) {
    for (const bool primera : {true, false}) {
        SCOPED_TRACE(primera ? "the first leaf" : "a middle leaf");
        SetUp();
        const std::string ruta = nueva(primera ? "primera.mdb" : "media.mdb");
        con_clientes(ruta, 5000);
        const std::vector<long long> hojas = vt::prueba::hojas_de(ruta, "Clients");
        ASSERT_GT(hojas.size(), 100u);
        vt::prueba::sobrescribe_paginas(ruta, {primera ? hojas.front() : hojas[hojas.size() / 2]});
        const std::size_t legibles = vt::prueba::legibles_por_clave(ruta, "Clients", 5000).size();
        ASSERT_GT(legibles, 4900u);
        ASSERT_LT(legibles, 5000u);
        abre(ruta);
        data::ui::FrmDatos& f = data::ui::frm_datos();
        EXPECT_EQ(static_cast<std::size_t>(f.DBList1->count()), legibles);
        const std::vector<std::string> m = dichos();
        ASSERT_EQ(m.size(), 1u) << testing::PrintToString(m);
        EXPECT_NE(m[0].find("the list shows only the " + std::to_string(legibles) + " clients of the table Clients"),
                  std::string::npos)
            << m[0];
        EXPECT_NE(m[0].find("Up to " + std::to_string(5000 - legibles) + " clients of the table could not be read."),
                  std::string::npos)
            << m[0];
        ASSERT_TRUE(pulsa(&f, "Data Editor"));
        auto* d = dynamic_cast<data::ui::Data*>(activa());
        ASSERT_NE(d, nullptr);
        d->pon_texto(0, "Zubiri");
        d->pon_texto(1, "Ane");
        d->pon_texto(2, "15/03/1975");
        d->mehora->setText("14:30:00");
        d->pon_texto(3, "BUENOS AIRES");
        d->pon_texto(5, "+03:00");
        d->pon_texto(6, "34.36.00 S");
        d->pon_texto(7, "058.27.00 W");
        d->Text1->setText("AR");
        d->DBCombo1->setCurrentText("Argentina");
        d->agrega_Click();
        procesa();
        EXPECT_EQ(dichos(), std::vector<std::string>{});
        EXPECT_EQ(static_cast<std::size_t>(f.DBList1->count()), legibles + 1);
        EXPECT_FALSE(f.DBList1->findItems("Zubiri, Ane", Qt::MatchExactly).isEmpty());
        TearDown();
    }
}

// A database without client tables, or with tables of another kind only:
// the list and the summary are emptied and that is told; no client of the
// database before is chosen, so Calculation asks for one.
TEST_F(BasesIlegibles, ADatabaseWithoutAClientTableListsNoClientAndSaysSo) {
    struct Caso {
        const char* que;
        const char* archivo;
        bool con_otra_tabla;
    };
    for (const Caso& c : {Caso{"no table", "vac\xC3\xAD" "a.mdb", false}, Caso{"a table of notes", "notas.mdb", true}}) {
        SCOPED_TRACE(c.que);
        SetUp();
        data::ui::FrmDatos& f = data::ui::frm_datos();
        ASSERT_GT(f.DBList1->count(), 0);
        ASSERT_FALSE(f.labeldato->text().isEmpty());
        const std::string ruta = nueva(c.archivo);
        platform::Database::build(ruta, [&c](platform::Database& db) {
            if (c.con_otra_tabla) db.create_table(platform::TableDef{"Notes", {platform::FieldDef{"texto"}}, {}});
        });
        abre(ruta);
        EXPECT_EQ(f.DBList1->count(), 0);
        EXPECT_TRUE(f.labeldato->text().isEmpty());
        EXPECT_EQ(data::clientes().clave_elegida, "");
        EXPECT_EQ(dichos(), std::vector<std::string>{"The database " + text::shown_path(ruta) +
                                                     " holds no client table, so DATA ENTRY lists no client. Make one "
                                                     "with File > New Table, or open another database."});
        foto(std::string("datos_sin_clientes_") + (c.con_otra_tabla ? "otra" : "vacia"));
        ASSERT_TRUE(elige({"Calculation"}));
        procesa();
        EXPECT_EQ(dichos(), std::vector<std::string>{"You MUST Define a Client"});
        EXPECT_EQ(activa(), &f);
        TearDown();
    }
}

} // namespace
} // namespace vt::program::prueba

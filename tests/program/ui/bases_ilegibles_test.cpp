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
#include "data/ui/clientes_lista.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"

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
    platform::Database db = platform::Database::open(ruta);
    platform::Transaction t(db);
    platform::PreparedStatement s = db.prepare(
        "INSERT INTO \"Clients\" (Nombre, Apellido, Tipo, Fecha, Cale, Gmt, Latitud, Longitud, UR, NOMAP, APNOM) "
        "VALUES (?, ?, 'F', '05/03/1950', 'G', '-01:00', '47.22.00 N', '008.32.00 E', 'x', ?, ?)");
    for (int i = 0; i < n; ++i) {
        const std::string nombre = "Ana" + std::to_string(i), apellido = "Vidal" + std::to_string(i);
        s.run({nombre, apellido, nombre + " " + apellido, apellido + ", " + nombre});
    }
    t.commit();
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

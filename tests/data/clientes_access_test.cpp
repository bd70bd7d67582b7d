/*
 * Follows a Jet file through its import: lee_access turns it into tables of text, and
 * abre_base_clientes writes these to a new database beside the original. The tests also take the
 * inner steps one at a time: ejecuta runs a helper program under limits, vuelca_tabla gives the
 * texts their column types, and verifica_formato upgrades a table in an old layout. Throughout,
 * the source file must stay as it was, and a failed import must leave no output behind.
 */
#include "clientes_entorno.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "data/clientes_formato.hpp"
#include "data/importa_access.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"

namespace vt::data::prueba {
namespace {

namespace fs = std::filesystem;
using platform::Database;

class Access : public Entorno {
protected:
    // A copy of the shipped Jet file in the test folder.
    std::string copia(const std::string& nombre = "clients_old.mdb") {
        // copy_file fails when the target exists, so within one test each name can be used only
        // once.
        std::string ruta = raiz + nombre;
        fs::copy_file(std::string(std::getenv("VT_TEST_DATA")) + "/access/node-adodb.mdb", ruta);
        return ruta;
    }
};

TEST_F(Access, ReadsTheTablesOfAJetFile) {
    std::vector<TablaAccess> tablas = lee_access(copia());
    ASSERT_EQ(tablas.size(), 1u);
    const TablaAccess& t = tablas[0];
    EXPECT_EQ(t.nombre, "Users");
    EXPECT_EQ(t.columnas, (std::vector<std::string>{"UserId", "UserName", "UserSex", "UserBirthday", "UserMarried"}));
    ASSERT_EQ(t.filas.size(), 3u);
    // Rows and columns both count from 0, and the values follow the order of columnas, so [1][1]
    // is the UserName of the second record.
    EXPECT_EQ(t.filas[1][1], "Angela");
    EXPECT_EQ(t.filas[1][3], "18/12/1988 00:00:00");
    EXPECT_EQ(t.filas[2][1], "\xE5\xBC\xA0\xE4\xB8\x89");  // UTF-8: Windows-1252 has no form for it
}

TEST_F(Access, ImportsBesideTheOriginalWithoutTouchingIt) {
    std::string ruta = copia();
    // The whole content is kept, not only the size or date, so that a change of a single byte in
    // the original would show.
    std::string antes = text::read_file(ruta);
    std::optional<std::string> nueva = abre_base_clientes(ruta);
    ASSERT_TRUE(nueva);
    EXPECT_EQ(*nueva, raiz + "clients_old_vt.mdb");
    EXPECT_EQ(text::read_file(ruta), antes);
    Database db = Database::open(*nueva);
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"Users"});
    platform::Recordset usuarios = db.open_table("Users");
    EXPECT_EQ(usuarios.record_count(), 3);
    std::vector<std::string> nombres;
    for (; !usuarios.eof(); usuarios.move_next()) nombres.push_back(usuarios.value("UserName").as_utf8());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "\xE5\xBC\xA0\xE4\xB8\x89"), nombres.end());  // not "??"
    EXPECT_TRUE(mensajes().empty());
    // The first import already holds the name with _vt, so a second one must take the next free
    // name and not overwrite it.
    EXPECT_EQ(importa_access(ruta), raiz + "clients_old_vt2.mdb");
}

TEST_F(Access, ADamagedFileIsReportedAndNothingIsCreated) {
    std::string ruta = copia();
    fs::resize_file(ruta, 100000);
    // Taken after the damage, so the comparison below shows that a failed import leaves even a
    // broken source as it found it.
    std::string antes = text::read_file(ruta);
    EXPECT_FALSE(abre_base_clientes(ruta));
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("may be damaged"), std::string::npos);
    EXPECT_EQ(text::read_file(ruta), antes);
    EXPECT_FALSE(fs::exists(raiz + "clients_old_vt.mdb"));
    // The import must not leave output under this name either, so a half-written file would be
    // noticed.
    EXPECT_FALSE(fs::exists(raiz + "clients_old_vt.mdb.vt-part"));
}

TEST_F(Access, TruncatedOrByteDamagedCopiesEndWithinTheLimitAndLeaveNothing) {
    const std::string sana = copia("sana.mdb");
    const std::string bytes = text::read_file(sana);
    struct Caso {
        const char* que;
        std::string contenido;
    } casos[] = {{"truncated", bytes.substr(0, bytes.size() / 3)},
                 {"byte flipped", [&] {
                      std::string b = bytes;
                      b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 0xFF);
                      return b;
                  }()}};
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        const std::string ruta = raiz + "damaged.mdb";
        text::write_file(ruta, c.contenido);
        // A steady clock is used because a correction of the system time during the run would
        // falsify the measurement.
        const auto inicio = std::chrono::steady_clock::now();
        const auto r = abre_base_clientes(ruta);
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // Allows twice the limit for this file plus five seconds: a limit of 10 seconds would
        // accept anything below 25.
        EXPECT_LT(segundos, detalle::limites_para(ruta).segundos * 2 + 5) << c.que;
        EXPECT_FALSE(fs::exists(raiz + "damaged_vt.mdb.vt-part")) << c.que;
        if (!r) {
            EXPECT_FALSE(fs::exists(raiz + "damaged_vt.mdb")) << c.que;
            ASSERT_EQ(mensajes().size(), 1u) << c.que;
            EXPECT_NE(mensajes()[0].find("damaged"), std::string::npos) << mensajes()[0];
        } else {
            // Removing the result also keeps the next case, which uses the same file name, from
            // finding the output of this one.
            fs::remove(*r);  // damage in bytes the reader does not need may still read
        }
    }
}

// The limits are given as seconds, memory and bytes of output. sleep writes nothing and can only
// run out of time, yes writes without end and reaches 1 MiB long before its 30 seconds, and the
// echo stays within both, so excedido is null.
TEST(AccessLimites, AHelperPastItsTimeOrOutputIsStopped) {
    struct Caso {
        std::vector<std::string> orden;
        detalle::Limites limites;
        const char* excedido;
    } casos[] = {
        {{"sleep", "60"}, {1, detalle::Limites{}.memoria, 1u << 20}, "time"},
        {{"yes"}, {30, detalle::Limites{}.memoria, 1u << 20}, "output"},
        {{"sh", "-c", "echo done"}, detalle::Limites{}, nullptr},
    };
    for (const Caso& c : casos) {
        const auto inicio = std::chrono::steady_clock::now();
        const detalle::Salida s = detalle::ejecuta(c.orden, c.limites);
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        EXPECT_LT(segundos, c.limites.segundos + 5) << c.orden[0];
        if (c.excedido) {
            ASSERT_NE(s.excedido, nullptr) << c.orden[0];
            EXPECT_STREQ(s.excedido, c.excedido);
            // The output may pass its limit by up to 64 KiB: with 1048576 bytes allowed, at most
            // 1114112 may be held.
            EXPECT_LE(s.out.size(), c.limites.salida + (64u << 10));
        } else {
            EXPECT_EQ(s.excedido, nullptr);
            EXPECT_EQ(s.codigo, 0);
            EXPECT_EQ(s.out, "done\n");
        }
    }
    // A program that cannot be started raises an exception, and is not reported as an exit code.
    EXPECT_THROW(detalle::ejecuta({"vt-no-such-program"}, detalle::Limites{}), ErrorAccess);
}

// Rows as the reader yields them: every value a text in UTF-8, dates with a
// time, a null for an empty field.
TablaAccess tabla_actual() {
    // Builds one record with every column of the current client layout. A column that is not
    // filled below stays without a value, which must reach the database as null.
    TablaAccess t;
    t.nombre = "Clients";
    for (const platform::FieldDef& f : registro_cliente().fields) t.columnas.push_back(text::to_lower(f.name));
    std::vector<std::optional<std::string>> fila(t.columnas.size());
    // Compares in lower case, as the column names were stored. A name that matches no column is
    // passed over silently, so a misspelt one would only show up as a null later.
    auto pon = [&](const char* campo, const char* valor) {
        for (std::size_t i = 0; i < t.columnas.size(); ++i)
            if (t.columnas[i] == text::to_lower(campo)) fila[i] = valor;
    };
    pon("nombre", "Ana");
    // The literal is split because a is a hexadecimal digit and would otherwise be read as part of
    // the \xAD escape.
    pon("apellido", "Garc\xC3\xAD" "a");
    pon("fecha", "15/03/1975");
    pon("cale", "G");
    // Access keeps a time without a date as a moment on 30/12/1899, its day zero. The import has
    // to drop that day and keep 14:30:00.
    pon("hora", "30/12/1899 14:30:00");
    pon("ur", " 5 1 1 1 1 ");
    pon("nro", "12");
    pon("aux1", "31.5");
    // Day 2442486.5 is midnight at the start of 15/03/1975, and 14:30 adds 14.5 / 24 = 0.6041667.
    pon("juliano", "2442487.1041667");
    // An empty text, unlike the columns left unset: it must come back as "" while Ciudad comes
    // back as null.
    pon("comentarios", "");
    t.filas.push_back(fila);
    return t;
}

TEST_F(Access, ATableInTheClientLayoutKeepsItsKeysAndTypes) {
    std::string ruta = raiz + "nueva.mdb";
    Database::create(ruta).close();
    detalle::vuelca_tabla(ruta, tabla_actual());
    Database db = Database::open(ruta);
    platform::TableDef def = db.table_def("Clients");
    EXPECT_EQ(def.fields.size(), 43u);
    EXPECT_TRUE(def.fields[33].auto_increment);
    platform::Recordset r = db.open_table("Clients");
    // The search goes through the index in use, so it has to be chosen before seek. Finding the
    // number 12 also shows that the text "12" was stored as a number.
    r.set_index("Ind_nro");
    ASSERT_TRUE(r.seek({platform::Value(12)}));
    EXPECT_EQ(r.text("Hora"), "14:30:00");
    EXPECT_FLOAT_EQ(static_cast<float>(r.number("Aux1")), 31.5f);
    EXPECT_EQ(r.text("Comentarios"), "");
    EXPECT_TRUE(r.is_null("Ciudad"));
    db.close();
    // False means that the table already had the current layout and nothing was upgraded.
    EXPECT_FALSE(verifica_formato(ruta));
}

TEST_F(Access, AnOldLayoutTableIsUpgradedAfterTheImport) {
    TablaAccess t = tabla_actual();
    t.nombre = "OLD";
    for (const char* quita : {"figu", "juliano", "evento"})
        for (std::size_t i = 0; i < t.columnas.size(); ++i)
            if (t.columnas[i] == quita) {
                t.columnas.erase(t.columnas.begin() + i);
                // The value leaves the row at the same position as its column name, otherwise all
                // later values would fall under the wrong columns.
                t.filas[0].erase(t.filas[0].begin() + i);
            }
    std::string ruta = raiz + "nueva.mdb";
    Database::create(ruta).close();
    detalle::vuelca_tabla(ruta, t);
    ASSERT_TRUE(verifica_formato(ruta));
    Database db = Database::open(ruta);
    platform::Recordset r = db.open_table("Old");
    EXPECT_EQ(r.integer("Nro"), 12);
    EXPECT_EQ(r.text("Hora"), "14:30:00");
    // The upgrade builds this field as surname, comma and first name. The accented i arrived as
    // the two bytes C3 AD in UTF-8 and is now the single byte ED of Windows-1252.
    EXPECT_EQ(r.text("APNOM"), "Garc\xED" "a, Ana");
    // The column was missing, so the value is computed from the date alone: midnight of
    // 15/03/1975, without the 14:30 of the record.
    EXPECT_DOUBLE_EQ(r.number("Juliano"), 2442486.5);
}

} // namespace
} // namespace vt::data::prueba

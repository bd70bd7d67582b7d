// The lists the windows read after a writer was killed half-way through a
// change: each shows the database as it was, never an empty list; one that
// cannot be read says so.
#include "clientes_entorno.hpp"

#include <filesystem>

#include "data/base_ilegible.hpp"
#include "data/bases_clientes.hpp"
#include "data/clientes_lista.hpp"
#include "data/eventos.hpp"
#include "data/eventos_lectura.hpp"
#include "data/selector_eventos.hpp"
#include "platform/hot_journal.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;

class EscrituraCortada : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        eventos_mdb = raiz + "eventos.mdb";
        Database::create(eventos_mdb).close();
        agrega_grupo(eventos_mdb, "Familia");
        agrega_grupo(eventos_mdb, "Trabajo");
        for (const char* n : {"Boda", "Mudanza"}) {
            Evento e;
            e.nombre = n;
            e.fecha = "24/01/2001";
            e.hora = "12:00:00";
            e.juliano = 2451934.0;
            agrega_evento(eventos_mdb, "Familia", e);
        }
        otra = raiz + "otros.mdb";  // not the default clients.mdb
        Database::create(otra).close();
        crea_tabla_clientes(otra, "Amigos");
        Database db = Database::open(otra);
        platform::Recordset r = db.open_table("Amigos");
        r.add_new();
        r.set("Nombre", "Ana");
        r.set("Apellido", "Garcia");
        r.set("NOMAP", "ANA GARCIA");
        r.set("APNOM", "GARCIA, ANA");
        r.update();
    }
    std::string eventos_mdb, otra;
};

std::vector<std::string> nombres(const std::vector<EventoLeido>& ev) {
    std::vector<std::string> r;
    for (const auto& e : ev) r.push_back(e.nombre);
    return r;
}

TEST_F(EscrituraCortada, EveryListShowsTheDataAsBeforeTheKilledWrite) {
    // Each writer the windows run, killed before its commit.
    vt::testing::kill_mid_write(eventos_mdb, [](Database& db) {
        db.create_table(registro_evento("Nuevo"));
        platform::Recordset r = db.open_table("Familia");
        for (int i = 0; i < 3000; ++i) {
            r.add_new();
            r.set("Nombre", "Evento " + std::to_string(i));
            r.set("Juliano", 2451000.0 + i);
            r.update();
        }
    });
    vt::testing::kill_mid_write(otra, [](Database& db) {
        db.drop_table("Amigos");
        platform::TableDef def = registro_cliente();
        def.name = "Colegas";
        db.create_table(def);
        platform::Recordset r = db.open_table("Colegas");
        for (int i = 0; i < 2000; ++i) {
            r.add_new();
            r.set("Nombre", "N" + std::to_string(i));
            r.set("Apellido", "A");
            r.update();
        }
    });

    EXPECT_EQ(grupos_eventos(eventos_mdb), (std::vector<std::string>{"Familia", "Trabajo"}));
    EXPECT_EQ(nombres(eventos_grupo(eventos_mdb, "Familia")), (std::vector<std::string>{"Boda", "Mudanza"}));
    // The age-point and rectification windows' event list.
    const ListaSelector lista = llena_selector(eventos_mdb, "Familia", FormaNombre::Recortado);
    EXPECT_TRUE(lista.leida);
    EXPECT_EQ(lista.entradas.size(), 2u);
    // The client picker on a database other than the default one.
    EXPECT_EQ(tablas_listadas(otra), std::vector<std::string>{"AMIGOS"});
    EXPECT_EQ(tablas_de_clientes(otra), std::vector<std::string>{"Amigos"});
    EXPECT_EQ(lista_clientes(otra, "Amigos", "APNOM").size(), 1u);
    EXPECT_TRUE(mensajes().empty());
}

TEST_F(EscrituraCortada, AListThatCannotBeReadIsToldOnceNotShownEmpty) {
    text::write_file(otra, std::string(4096, 'x'));  // no database at all
    EXPECT_TRUE(tablas_listadas(otra).empty());
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find(otra), std::string::npos) << mensajes()[0];
    EXPECT_NE(mensajes()[0].find("client tables"), std::string::npos) << mensajes()[0];
    // The picker refills on every activation: the same failure is not told again.
    tablas_listadas(otra);
    lista_clientes(otra, "Amigos", "APNOM");
    EXPECT_EQ(mensajes().size(), 1u);
    // Read again once, a later failure is told again.
    std::filesystem::remove(otra);
    Database::create(otra).close();
    tablas_listadas(otra);
    std::filesystem::remove(otra);
    tablas_listadas(otra);
    EXPECT_EQ(mensajes().size(), 2u);
}

} // namespace
} // namespace vt::data::prueba

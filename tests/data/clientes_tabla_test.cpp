/*
 * Fixes the layout of a new client table, the rules the database enforces on its records, and the
 * keys under which clients are listed. The TablaClientes tests use the Clients table that Entorno
 * has already put in base, and work on it through Database and Recordset. The ClavesLista tests
 * need no database: they pass texts in and compare the texts that come out.
 */
#include "clientes_entorno.hpp"

#include "data/clientes_tabla.hpp"
#include "platform/text.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;
using platform::FieldType;

class TablaClientes : public Entorno {};

TEST_F(TablaClientes, CreatesTheFortyThreeFieldsInOrderWithTheKeyIndex) {
    platform::TableDef def = Database::open(base).table_def("Clients");
    // The order is part of the check, and the numeric indexes below rely on it: 3 is Fecha, 5
    // Hora, 12 Comentarios, 33 Nro, 35 Aux1 and 42 Juliano.
    const char* esperados[] = {"Nombre", "Apellido", "Tipo", "Fecha", "Cale", "Hora", "Gmt", "Latitud",
                               "Longitud", "Ciudad", "Pais", "Atributos", "Comentarios", "Evento", "SO",
                               "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN", "SCasas", "C1",
                               "C10", "C2", "C3", "C11", "C12", "NOMAP", "Nro", "APNOM", "Aux1", "Aux2",
                               "Aux3", "Aux4", "Aux5", "Aux6", "figu", "Juliano"};
    // Stops the test on a wrong count, since the loop and the checks after it index up to 42.
    ASSERT_EQ(def.fields.size(), 43u);
    for (int i = 0; i < 43; ++i) EXPECT_EQ(def.fields[i].name, esperados[i]) << i;
    EXPECT_EQ(def.fields[3].size, 10);
    EXPECT_EQ(def.fields[5].type, FieldType::DateTime);
    EXPECT_EQ(def.fields[12].size, 150);
    EXPECT_TRUE(def.fields[33].auto_increment);
    EXPECT_EQ(def.fields[35].type, FieldType::Single);
    EXPECT_EQ(def.fields[42].type, FieldType::Double);
    ASSERT_EQ(def.indexes.size(), 1u);
    EXPECT_EQ(def.indexes[0].name, "Ind_nro");
    ASSERT_EQ(def.indexes[0].fields.size(), 1u);
    // Lowered first, so the case in which the index spells its field does not matter.
    EXPECT_EQ(text::to_lower(def.indexes[0].fields[0]), "nro");
    EXPECT_TRUE(def.indexes[0].primary && def.indexes[0].unique && def.indexes[0].required);
}

TEST_F(TablaClientes, RefusesAnEmptyDateOrUranusAndAcceptsOtherEmptyTexts) {
    Database db = Database::open(base);
    platform::Recordset r = db.open_table("clients");
    // Fills the two required fields, then empties the one under test. That order matters: for
    // Fecha and UR the empty text has to replace the valid one. Returns whether the database took
    // the record.
    auto prueba = [&](const char* campo) {
        r.add_new();
        r.set("fecha", "01/01/2000");
        r.set("ur", " 1 1 1 1 1 ");
        r.set(campo, "");
        try {
            r.update();
            return true;
        } catch (const platform::DatabaseError&) {
            // Drops the refused record so that the next add_new() starts from a clean state.
            r.cancel_update();
            return false;
        }
    };
    EXPECT_FALSE(prueba("Fecha"));
    EXPECT_FALSE(prueba("UR"));
    for (const char* campo : {"Nombre", "Apellido", "Gmt", "SO", "TN", "C12", "NOMAP", "figu"})
        EXPECT_TRUE(prueba(campo)) << campo;
}

TEST_F(TablaClientes, NewRecordsGetDistinctKeysAndAnExistingNameIsLeftAlone) {
    {
        Database db = Database::open(base);
        platform::Recordset r = db.open_table("Clients");
        for (const char* n : {"Ana", "Juan"}) {
            r.add_new();
            r.set("Nombre", n);
            r.set("Fecha", "01/01/2000");
            r.set("UR", " 1 1 1 1 1 ");
            r.update();
        }
    }
    // The name differs from Clients only in case and must still count as taken. The count of two
    // below shows that the refused call left the records in place.
    EXPECT_THROW(crea_tabla_clientes(base, "CLIENTS"), platform::DatabaseError);
    Database db = Database::open(base);
    platform::Recordset r = db.open_table("Clients");
    ASSERT_EQ(r.record_count(), 2);
    long long primero = r.integer("Nro");
    r.move_next();
    const long long ultimo = r.integer("Nro");
    EXPECT_NE(ultimo, primero);
    EXPECT_EQ(r.text("Nombre"), "Juan");

    // The last record deleted, a record added: its number is new, so that
    // nothing that kept the deleted client's number (a group, an event
    // analysis, a chart on display) finds another client under it.
    r.delete_current();
    r.add_new();
    r.set("Nombre", "Eva");
    r.set("Fecha", "01/01/2000");
    r.set("UR", " 1 1 1 1 1 ");
    r.update();
    platform::Recordset nuevo = db.query("SELECT Nro FROM Clients WHERE Nombre = 'Eva'");
    ASSERT_FALSE(nuevo.eof());
    // Being different from the remaining key is not enough. Numbering by highest key plus one
    // would, with keys 1 and 2 and 2 deleted, give 2 again; the new key must be 3 or more.
    EXPECT_GT(nuevo.integer("Nro"), ultimo);
}

// A "*" stands for a part left out, and APNOM then drops its comma: "Smith " against "Smith, " for
// an empty first name. Blanks as first name vanish from NOMAP but stay in APNOM after the comma.
TEST(ClavesLista, ComposeTheDisplayKeys) {
    struct Caso {
        const char *nombre, *apellido, *nomap, *apnom;
    } casos[] = {
        {"John", "Smith", "John Smith", "Smith, John"},
        {"John", "*", "John ", " John"},
        {"*", "Smith", " Smith", "Smith "},
        {"", "Smith", " Smith", "Smith, "},
        {"  ", "Smith", " Smith", "Smith,   "},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(compone_nomap(c.nombre, c.apellido), c.nomap) << c.nombre << "|" << c.apellido;
        EXPECT_EQ(compone_apnom(c.nombre, c.apellido), c.apnom) << c.nombre << "|" << c.apellido;
    }
}

TEST(ClavesLista, ProperCaseCapitalisesEachWord) {
    EXPECT_EQ(nombre_propio("mARIA dE LOS angeles"), "Maria De Los Angeles");
    EXPECT_EQ(nombre_propio("CLIENTES NUEVOS"), "Clientes Nuevos");
    // Accented letters change case too, \xC9 becoming \xE9, and the double blank between the words
    // is kept.
    EXPECT_EQ(nombre_propio("\xC1NGEL  p\xC9REZ"), "\xC1ngel  P\xE9rez");
}

} // namespace
} // namespace vt::data::prueba

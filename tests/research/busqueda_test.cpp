/*
 * Checks how search criteria are gathered into a state, turned into an SQL condition with bound
 * values, and run against a database. Criteria are appended one by one, joined by And or opening a
 * new Or group, and the search is then built from the state as it stands. The first tests compare
 * only the texts and conditions produced, including what removal leaves behind. The last one fills
 * a client table, rebuilds the work table from it, which has to happen before any query, and
 * checks which records come back.
 */
#include <gtest/gtest.h>

#include "data/clientes_tabla.hpp"
#include "platform/database.hpp"
#include "research/busqueda.hpp"
#include "research/trabajo.hpp"
#include "settings/estado_textos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::research {
namespace {

using platform::Database;
using platform::Value;

class Busquedas : public vt::prueba::CarpetaTemporal {
protected:
    Busquedas() : CarpetaTemporal("busqueda") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        e = EstadoInvestigacion{};
        // Each program text becomes "T" and its number, so an expected line such as "(T1014 = F"
        // proves which text was used.
        for (int n = 0; n <= 1800; ++n) settings::ajustes_textos().textos[n] = "T" + std::to_string(n);
    }
    Criterio c(const std::string& n) { return Criterio{"D" + n, "C" + n, {Value(n)}}; }
    EstadoInvestigacion e;
};

TEST_F(Busquedas, JoiningGroupsAndRemoval) {
    agrega_criterio(e, c("1"), false);
    Busqueda b = arma_busqueda(e);
    EXPECT_EQ(b.condicion, "((C1))");
    EXPECT_EQ(consulta_resultado(b.condicion, "nombre"), "SELECT * FROM \"TBTEM\" WHERE ((C1)) ORDER BY \"Nombre\" COLLATE VT_NOCASE, rowid");
    // False joins the criterion to the current group with And; true closes that group and opens
    // another after Or.
    agrega_criterio(e, c("2"), false);
    agrega_criterio(e, c("3"), true);
    b = arma_busqueda(e);
    EXPECT_EQ(b.condicion, "((C1)And (C2)) Or ((C3))");
    EXPECT_EQ(b.valores.size(), 3u);
    // The plain text leaves its last group open, while the SQL condition and the panel text close
    // it. The panel also ends each criterion with a carriage return.
    EXPECT_EQ(b.texto, "(D1And D2) Or (D3");
    EXPECT_EQ(b.panel, "(D1\rAnd D2\r) Or (D3)");
    // Criteria are removed by a number counted from 1. The line that moves up to the front loses
    // its "And " and gets the opening bracket instead.
    quita_criterio(e, 1);
    EXPECT_EQ(e.lineas_criterio, (std::vector<std::string>{"(D2", ") Or (D3"}));
    EXPECT_EQ(arma_busqueda(e).condicion, "((C2)) Or ((C3))");
    // This empties the first group, so the leading ") Or (" of the next line shrinks to "(" and no
    // empty brackets reach the SQL.
    quita_criterio(e, 1);
    EXPECT_EQ(e.lineas_criterio, (std::vector<std::string>{"(D3"}));
    EXPECT_EQ(arma_busqueda(e).condicion, "((C3))");
    e.condicion_busqueda = "x";
    // Number 0 removes no line but still clears the stored condition.
    quita_criterio(e, 0);
    EXPECT_EQ(e.condicion_busqueda, "");
    EXPECT_EQ(e.lineas_criterio.size(), 1u);
}

TEST_F(Busquedas, TheEleventhCriterionIsRefused) {
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(agrega_criterio(e, c(std::to_string(i)), false));
    EXPECT_FALSE(agrega_criterio(e, c("x"), false));
    EXPECT_EQ(e.lineas_criterio.size(), 10u);
}

TEST_F(Busquedas, TextCriteriaLinesAndConnectors) {
    auto k = criterio_igual(1, "F");
    ASSERT_TRUE(k);
    agrega_criterio(e, *k, false, conectores_de_igual(1));
    EXPECT_EQ(e.lineas_criterio[0], "(T1014 = F");
    agrega_criterio(e, *criterio_igual(2, "Bern"), true, conectores_de_igual(2));
    EXPECT_EQ(e.lineas_criterio[1], ") Or (T355 = Bern");
    agrega_criterio(e, *criterio_igual(0, "x"), true, conectores_de_igual(0));
    EXPECT_EQ(e.lineas_criterio[2], ") Or ( T1012 = x");
    // An empty text is refused for field 0 but accepted for field 2, where it looks for records
    // with an empty value.
    EXPECT_FALSE(criterio_igual(0, ""));
    EXPECT_TRUE(criterio_igual(2, ""));
    EXPECT_FALSE(criterio_prefijo(0, ""));
    EstadoInvestigacion otro;
    agrega_criterio(otro, *criterio_prefijo(2, " note "), false, conectores_de_prefijo(2));
    // The line shows the blanks as typed, while the value bound to the query is trimmed. Values
    // are stored from index 1, lines from 0.
    EXPECT_EQ(otro.lineas_criterio[0], "( T362 =  note ");
    EXPECT_EQ(otro.valores_sql[1][0].as_text(), "note");
}

TEST_F(Busquedas, CriteriaSelectTheRightRecords) {
    const std::string base = raiz + "r.mdb";
    Database::create(base).close();
    data::crea_tabla_clientes(base, "Clients");
    {
        Database db = Database::open(base);
        auto r = db.open_table("Clients");
        // The day numbers sit on the edges of the year 2000: Ann at its first instant, anna late
        // on its last day, Bob at the first instant after it, Cy just before it.
        const char* filas[][4] = {{"Ann", "O'Neil", "01/01/2000", "2451544.5"},
                                  {"anna", "Smith", "31/12/2000", "2451909.9"},
                                  {"Bob", "o'neil", "01/01/2001", "2451910.5"},
                                  {"Cy", "Jones", "31/12/1999", "2451543.9"}};
        for (auto& f : filas) {
            r.add_new();
            r.set("Nombre", f[0]);
            r.set("Apellido", f[1]);
            r.set("Fecha", f[2]);
            r.set("UR", "x");
            r.set("Ciudad", "Bern");
            r.set("Juliano", std::stod(f[3]));
            r.update();
        }
    }
    ASSERT_TRUE(reconstruye_trabajo(base).hecho);
    auto nombres = [&](const std::vector<Criterio>& cs) {
        EstadoInvestigacion s;
        for (const Criterio& x : cs) agrega_criterio(s, x, false);
        Busqueda b = arma_busqueda(s);
        std::vector<std::string> r;
        Database db = Database::open(base);
        for (auto rs = db.query(consulta_resultado(b.condicion, "Nombre"), b.valores); !rs.eof(); rs.move_next())
            r.push_back(rs.text("Nombre"));
        return r;
    };
    EXPECT_EQ(nombres({*criterio_igual(2, "")}), (std::vector<std::string>{}));
    EXPECT_EQ(nombres({*criterio_igual(2, "bern")}).size(), 4u);
    // The apostrophe is harmless because the text travels as a bound value, and case is ignored:
    // "O'Neil" and "o'neil" both match.
    EXPECT_EQ(nombres({*criterio_prefijo(1, "o'nei")}), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(nombres({*criterio_prefijo(0, "ANN")}), (std::vector<std::string>{"Ann", "anna"}));
    auto f = criterio_fechas("01/01/2000G", "31/12/2000G");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->valores[0].as_real(), 2451544.5);
    // The upper limit is the start of the day after the last date, so anna (2451909.9) is found.
    // The limit itself is excluded, which leaves out Bob at 2451910.5.
    EXPECT_EQ(f->valores[1].as_real(), 2451909.5 + 1);
    EXPECT_EQ(f->descripcion, "T1086 01/01/2000 T691 31/12/2000");
    EXPECT_EQ(nombres({*f}), (std::vector<std::string>{"Ann", "anna"}));
    // Spellings that differ only in case are merged into one, and the column name may be given in
    // lower case.
    EXPECT_EQ(valores_distintos(base, "apellido"), (std::vector<std::string>{"Jones", "O'Neil", "Smith"}));
    EXPECT_THROW(valores_distintos(base, "SO"), platform::DatabaseError);
}

} // namespace
} // namespace vt::research

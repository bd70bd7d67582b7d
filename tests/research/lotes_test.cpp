// The research batches: house cusps in another system and the figure codes,
// record by record and over a whole database, also when killed.
#include "engine/sistema_casas.hpp"
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <thread>

#include "data/cache_carta.hpp"
#include "data/campos_fecha.hpp"
#include "data/clientes_tabla.hpp"
#include "engine/carta.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/tiempo.hpp"
#include "figures/modelos.hpp"
#include "platform/database.hpp"
#include "platform/text.hpp"
#include "engine/casas.hpp"
#include "research/criterios_carta.hpp"
#include "research/lotes.hpp"
#include "settings/estado_textos.hpp"
#include "settings/idioma.hpp"
#include "support/carpeta_temporal.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::research {
namespace {

using platform::Database;
using platform::Value;

// Aspect angles by row number. Entry 0 is filler, so that the index equals the row of the aspect
// table: row 5 is 60 degrees, row 8 is 90, row 15 is 180. The loops below start at 1, since index
// 0 is not an aspect row of its own.
const double angulos[] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};

// Orb tables: every point and aspect switched on, orb `orbe` everywhere.
void tablas(double orbe, double factor = 1) {
    // These tables are global to the process. A test that needs other orbs calls this again, and
    // the values stay until the next call.
    auto& a = settings::ajustes_orbes();
    a.n_aspectos = 15;
    a.n_cuerpos = 19;
    a.factor_orbe = factor;
    for (int k = 1; k <= 15; ++k) {
        a.tabla_aspectos[k][0] = 1;
        a.tabla_aspectos[k][1] = angulos[k];
    }
    for (int b = 1; b <= 19; ++b) {
        a.tabla_cuerpos[b][0] = 1;
        // One column more than the fifteen aspect rows is written, so that column 16 does not keep
        // an orb from an earlier call.
        for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = orbe;
    }
}

// Longitudes of points 1..11 spread so that no two are in aspect but the
// pairs a test places.
void sin_aspectos(double* lon) {
    // Neighbours lie 32.3 degrees apart, which puts point 1 at 1 and point 11 at 324. The nearest
    // miss is a pair seven steps apart: 226.1 degrees, or 133.9 the short way, 1.1 from the 135
    // aspect. The spread is therefore free of aspects for orbs below about 1.1, and the tests that
    // use it start from an orb of 0.
    for (int p = 1; p <= 11; ++p) lon[p] = 1 + 32.3 * (p - 1);
}

// Gives each test an empty database and known global settings, from which the test builds its
// client tables. The batches work on the file and open it themselves, so the tests change rows
// through short-lived connections, run a batch, and compare what `filas` read before and after.
// `base` is the path of that file, inside the temporary folder of the parent fixture.
class Lotes : public vt::prueba::CarpetaTemporal {
protected:
    Lotes() : CarpetaTemporal("lotes") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        // Engine state, texts and orb tables outlive a test, so they are set anew here. Otherwise
        // a test would depend on what ran before it.
        engine::motor() = engine::EstadoMotor{};
        for (int n = 0; n <= 1800; ++n) settings::ajustes_textos().textos[n] = "T" + std::to_string(n);
        tablas(2);
        base = raiz + "r.mdb";
        // Closed at once: what follows opens the file by its path, as the batches do.
        Database::create(base).close();
    }
    // A client table of `n` records born at moments spread over a century.
    void tabla(const std::string& nombre, int n, int desde = 0) {
        // The row number `i` decides each value, so two tables with different `desde` hold
        // different births and the same call gives the same rows again. Row 2 of "Clients" is born
        // on 03/03/1922 at 2:14:00, latitude 33.52.00 S, longitude 008.32.00 E.
        data::crea_tabla_clientes(base, nombre);
        Database db = Database::open(base);
        auto r = db.open_table(nombre);
        for (int i = desde; i < desde + n; ++i) {
            r.add_new();
            r.set("Nombre", nombre + std::to_string(i));
            r.set("Apellido", "X");
            char f[16];
            // Days stop at 28, so that a date exists whatever month falls to it. The years run
            // from 1920 to 2009.
            std::snprintf(f, sizeof f, "%02d/%02d/%04d", 1 + i % 28, 1 + i % 12, 1920 + i % 90);
            r.set("Fecha", std::string(f));
            r.set("Cale", "G");
            // Hour and minute are written without leading zeros, so the batches must read times
            // such as "2:14:00" as well.
            r.set("Hora", std::to_string(i % 24) + ":" + std::to_string(i * 7 % 60) + ":00");
            r.set("Gmt", "-01:00");
            r.set("Latitud", i % 2 ? "47.22.00 N" : "33.52.00 S");
            r.set("Longitud", i % 3 ? "008.32.00 E" : "074.00.00 W");
            for (int b = 0; b < 11; ++b) {
                const double lon = std::fmod(37.1 * (b + 1) * (i + 3) + 11.3 * b, 360);
                static const char* const campos[] = {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"};
                // A body's text is the eight characters of its position, two for its house and one
                // for its motion. The house is 1 for all bodies, whatever their longitude, which
                // leaves the cusp batch something to correct. Bodies 1, 5 and 9 (LU, JU, PL) carry
                // the mark R.
                r.set(campos[b],
                      texto_cuspide(lon) + " 1" + (b % 4 == 1 ? "R" : " "));
            }
            r.set("C1", texto_cuspide(5 * i % 360));
            r.update();
        }
    }
    // Every row of every table as texts, by table and rowid.
    std::map<std::string, std::map<long long, std::vector<std::string>>> filas(const std::string& ruta) {
        // A table without rows gets no entry here, so `at` on its name throws. NULL is kept apart
        // from an empty text by the word "<null>", so a batch that turned one into the other would
        // be noticed.
        std::map<std::string, std::map<long long, std::vector<std::string>>> r;
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        for (const std::string& t : db.table_names()) {
            for (auto rs = db.query("SELECT rowid AS r, * FROM " + db.quoted_table(t)); !rs.eof(); rs.move_next()) {
                std::vector<std::string> v;
                // Column 0 is the rowid asked for by name and becomes the key. Starting at 1 makes
                // index n of the vector the n-th column of the table, counted from 0.
                for (int i = 1; i < rs.field_count(); ++i) {
                    const Value x = rs.value(i);
                    v.push_back(x.is_null() ? "<null>" : x.as_text());
                }
                r[t][rs.value(0).as_integer()] = v;
            }
        }
        return r;
    }
    std::string base;
};

TEST_F(Lotes, CuspTextsSizesAndHouses) {
    // Two characters each for sign, degrees, minutes and seconds, blank-padded: 245.5 is 5 degrees
    // 30 minutes into the ninth sign. The second is written as 1 in both of these texts.
    EXPECT_EQ(texto_cuspide(245.5), " 9 530 1");
    EXPECT_EQ(texto_cuspide(12.25), " 11215 1");
    // House 1 runs from 350 across 0 to 20. A plain subtraction would give -330, so the 30
    // expected below shows that the size is taken around the circle. House 6 needs cusp 7, which
    // is why seven cusps are filled.
    double c[13] = {0, 350, 20, 50, 80, 110, 140, 170};
    double t[7] = {};
    tamanos_casas(c, t);
    EXPECT_EQ(t[1], 30);
    EXPECT_EQ(t[6], 30);
    // Cusps 30 degrees apart from 0: 93.5 lies in house 4.
    double d[13];
    for (int i = 1; i <= 12; ++i) d[i] = 30 * (i - 1);
    // The text splits into " 4 330 1", the house "12" and the mark "R". Sign 4 begins at 90, so
    // the body is at 93.5, between cusp 4 at 90 and cusp 5 at 120. The house characters change and
    // the rest stays; a blank text of eleven characters comes back blank.
    EXPECT_EQ(con_casa(" 4 330 112R", d), " 4 330 1 4R");
    EXPECT_EQ(con_casa("           ", d), "           ");
    // The argument is a number of the house system menu, where entry 3 stands for no system. Hence
    // the result is optional and a caller has to test it.
    EXPECT_EQ(sistema_de_entrada(0), engine::SistemaCasas::koch);
    EXPECT_FALSE(sistema_de_entrada(3).has_value());
    EXPECT_EQ(sistema_de_entrada(6), engine::SistemaCasas::equal);
}

TEST_F(Lotes, CuspBatchRecomputesEveryClientTableAndLeavesTheRest) {
    // Which tables count as client tables is decided by name, with upper and lower case told
    // apart: "msysLower" is recomputed, while "MSysX", "EstaY" and "tbTem9" stay as they are.
    tabla("Clients", 6);
    tabla("msysLower", 2);
    tabla("MSysX", 2);
    tabla("EstaY", 2);
    tabla("tbTem9", 2);
    {
        Database db = Database::open(base);
        // Two kinds of unreadable birth: a day that February does not have, and a missing hour.
        // Rowid 2 is the row named Clients1, because the names count from 0.
        db.execute("UPDATE \"Clients\" SET \"Fecha\" = '31/02/1990' WHERE rowid = 2");
        db.execute("UPDATE \"Clients\" SET \"Hora\" = NULL WHERE rowid = 3");
    }
    const auto antes = filas(base);
    // The engine is set to another system than the batch is asked for, so the check after the run
    // shows that the batch puts the engine's setting back.
    engine::motor().sistema_casas = vt::engine::SistemaCasas::placidus;
    std::vector<std::string> visto;
    const ResultadoLote r = recalcula_cuspides(base, vt::engine::SistemaCasas::equal, "Equal houses", [&](auto& t, auto&, long) {
        visto.push_back(t);
    });
    EXPECT_EQ(engine::motor().sistema_casas, vt::engine::SistemaCasas::placidus);
    // Eight records are visited, six in "Clients" and two in "msysLower". The two damaged ones are
    // reported to the progress callback too but not counted as done, which leaves 6.
    EXPECT_EQ(r.hechos, 6);
    EXPECT_EQ(r.no_leidos, 2);
    EXPECT_EQ(r.primer_no_leido, "Clients: Clients1 X");
    EXPECT_EQ(visto.size(), 8u);
    EXPECT_NE(mensaje_no_leidos(r).find("2 records"), std::string::npos);
    const auto despues = filas(base);
    for (const char* t : {"MSysX", "EstaY", "tbTem9"}) EXPECT_EQ(despues.at(t), antes.at(t)) << t;
    EXPECT_NE(despues.at("msysLower"), antes.at("msysLower"));
    EXPECT_EQ(despues.at("Clients").at(2), antes.at("Clients").at(2));
    EXPECT_EQ(despues.at("Clients").at(3), antes.at("Clients").at(3));

    Database db = Database::open(base);
    auto rs = db.query("SELECT * FROM \"Clients\" WHERE rowid = 1");
    EXPECT_EQ(rs.text("SCasas"), "Equal houses");
    // The same cusps as the engine gives for the record's moment.
    const auto c = cuspides_de_registro(rs.text("Fecha"), rs.text("Cale"), data::hhmmss(*data::serial_de(rs.value("Hora"))), rs.text("Gmt"),
                                        rs.text("Latitud"), rs.text("Longitud"), vt::engine::SistemaCasas::equal, vt::engine::Zodiaco::tropical);
    ASSERT_TRUE(c);
    EXPECT_EQ(rs.text("C1"), c->textos[0]);
    // The batch result holds six cusp texts, so index 5 is column C12, the last one stored.
    EXPECT_EQ(rs.text("C12"), c->textos[5]);
    EXPECT_NEAR(rs.number("Aux1"), 30, 1e-4);  // equal houses
    // The bodies' houses follow the new cusps; the rest of the text stays.
    const std::string so = rs.text("SO");
    bool hay = false;
    const double l = longitud_texto(so, hay);
    // Characters 8 and 9 hold the house. The expected house comes from the body's own longitude
    // and the recomputed cusps, so a house left from the old cusps would fail.
    EXPECT_EQ(text::val(so.substr(8, 2)), engine::casa_de_posicion(l, c->cuspides, engine::ReglaCasas::Radix));
    // Index 14 is the SO column in the vectors of `filas`. Sign, degrees, minutes and seconds must
    // be the ones stored before the batch.
    EXPECT_EQ(so.substr(0, 8), antes.at("Clients").at(1)[14].substr(0, 8));
}

TEST_F(Lotes, TheMatrixTakesTheOrbsOfBothPointsAndTheWidenedOrb) {
    // `orbe_a` belongs to point 1 and `orbe_b` to point 3. The larger orb decides, multiplied by
    // the factor: 5 x 1.1 = 5.5 admits a deviation of 5.3, and 2 x 3 = 6 admits 5.5. Deviations
    // are cut, not rounded: 6.0099 counts as 6.00 and passes an orb of 6, while 6.02 does not. The
    // expected code is the angle divided by 30 for 60, 90, 120 and 180, the angle itself for 15,
    // and 0 for no entry.
    struct Caso {
        double orbe_a, orbe_b, factor, angulo, desvio;
        double codigo;
    } casos[] = {
        {3, 5, 1, 90, 4, 3},        // B's orb admits it: coded all the same
        {5, 3, 1.1, 120, 5.3, 4},   // widened orb of A
        {5, 3, 1, 120, 5.3, 0},     // not without the widening
        {2, 2, 3, 90, 5.5, 3},      // a widening far beyond both orbs
        {6, 6, 1, 60, 6.004, 2},    // the deviation is cut to hundredths
        {6, 6, 1, 60, 6.0099, 2},
        {6, 6, 1, 60, 6.02, 0},
        {8, 8, 1, 45, 1, 0},        // never in the matrix
        {8, 8, 1, 72, 1, 0},
        {8, 8, 1, 135, 1, 0},
        {8, 8, 1, 144, 1, 0},
        {8, 8, 1, 15, 1, 15},       // any other angle enters as itself
        {8, 8, 1, 180, 1, 6},
    };
    for (const Caso& c : casos) {
        // All orbs go to 0 first, so that the one row opened below is the only way for points 1
        // and 3 to be in aspect.
        tablas(0, c.factor);
        auto& a = settings::ajustes_orbes();
        for (int k = 1; k <= 15; ++k)
            if (angulos[k] == c.angulo) {
                a.tabla_orbes[1][k] = c.orbe_a;
                a.tabla_orbes[3][k] = c.orbe_b;
            }
        double lon[12];
        sin_aspectos(lon);
        lon[1] = 100;
        lon[3] = 100 + c.angulo + c.desvio;
        figures::MatrizAspectos m;
        matriz_de_registro(lon, m);
        EXPECT_EQ(m(1, 3), c.codigo) << c.angulo << " " << c.desvio;
        // The matrix must be symmetric, so that the order of the two points does not matter to its
        // reader.
        EXPECT_EQ(m(3, 1), c.codigo);
    }
}

// The batch works the special names and the code table out once for all
// records; a record recognised on its own, or with models that carry no
// code table, must come out the same, special names and marks included.
TEST_F(Lotes, TheBatchRecogniserFindsWhatEachRecordFindsAlone) {
    const settings::AjustesTextos antes = settings::ajustes_textos();
    ASSERT_TRUE(settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb"));
    // Guards the comparison: with no special name loaded, both ways would agree without having
    // tried any.
    ASSERT_FALSE(figures::textos_figuras().dominante.empty());
    figures::ModelosFiguras modelos;
    std::string error;
    ASSERT_TRUE(figures::carga_modelos_idioma(::vt::test::supplied_dir() + "/idiomaVT.mdb", true, true, "EN",
                                              modelos, error))
        << error;
    figures::ModelosFiguras sin_tabla = modelos;
    sin_tabla.filas_indexadas = 0;  // the recogniser then looks every code up as text
    tablas(0);
    auto& a = settings::ajustes_orbes();
    // Leaves 30, 60, 90, 120, 150 and 180 on. The conjunction is switched off although 0 divides
    // by 30, and so are the angles between.
    for (int k = 1; k <= 15; ++k) a.tabla_aspectos[k][0] = angulos[k] != 0 && std::fmod(angulos[k], 30) == 0;
    for (int b = 1; b <= 11; ++b)
        for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = b <= 2 ? 8 : 5;
    const ReconocedorRegistros lote(modelos);
    // Order counts as well as content: the batch has to list the same figures, with the same
    // names, in the same sequence.
    auto iguales = [](const figures::Figuras& x, const figures::Figuras& y) {
        auto pares = [](const std::vector<figures::Figura>& v) {
            std::vector<std::string> r;
            for (const auto& f : v) r.push_back(f.texto + "|" + f.nombre);
            return r;
        };
        return pares(x.cuadrangulares) == pares(y.cuadrangulares) && pares(x.triangulos) == pares(y.triangulos) &&
               x.lineales == y.lineales && x.cadenas_lineales == y.cadenas_lineales &&
               x.no_aspectados == y.no_aspectados;
    };
    int cuadrangulares = 0, marcados = 0;
    for (int i = 0; i < 1500; ++i) {
        std::string posiciones[11];
        double lon[12] = {};
        for (int p = 0; p < 11; ++p) {
            // Whole degrees, often exact, so that many figures close.
            posiciones[p] = texto_cuspide(std::fmod((i * 7919 + p * p * 104729) % 360 * (p % 3 ? 1.0 : 1.5), 360)) + " 1 ";
            bool hay = false;
            // The batch gets the longitude read back from the text, not the number that made the
            // text. Both ways then start from the same stored seconds and cannot differ by
            // rounding.
            lon[p + 1] = longitud_texto(posiciones[p], hay);
        }
        const std::string c1 = texto_cuspide(i % 360);
        bool hay = false;
        const figures::Figuras f = lote.figuras(lon, longitud_texto(c1, hay));
        ASSERT_TRUE(iguales(f, figuras_de_registro(posiciones, c1, modelos))) << i;
        ASSERT_TRUE(iguales(f, figuras_de_registro(posiciones, c1, sin_tabla))) << i;
        cuadrangulares += static_cast<int>(f.cuadrangulares.size());
        for (const auto& t : f.triangulos) marcados += t.nombre.ends_with("(R)") || t.nombre.ends_with("(D)");
    }
    // Without these minimum counts the test would also pass if no chart had closed a figure or
    // carried a mark.
    EXPECT_GT(cuadrangulares, 100);
    EXPECT_GT(marcados, 20);
    settings::ajustes_textos() = antes;
}

TEST_F(Lotes, FigureCodesOfARecord) {
    tablas(0);
    figures::ModelosFiguras vacio;
    std::string posiciones[11];
    double lon[12];
    sin_aspectos(lon);
    for (int p = 0; p < 11; ++p) posiciones[p] = texto_cuspide(lon[p + 1]) + " 1 ";
    const std::string sin = codigo_figu(figuras_de_registro(posiciones, " 1 0 0 1", vacio));
    // With no aspect and no model, each of the eleven points is listed as unaspected in three
    // characters. 33 characters and 217 blanks make the fixed length of 250.
    EXPECT_EQ(sin, "I 1I 2I 3I 4I 5I 6I 7I 8I 9I10I11" + std::string(217, ' '));

    figures::Figuras f;
    f.cuadrangulares.push_back({"C   1  2  3  4", " 05 kite "});
    f.triangulos.push_back({"T   1  2  3", "70 Learning (R)"});
    f.triangulos.push_back({"T   1  2  4", "12 Other"});
    f.lineales = {"L   1 10", "L  10 11", "L   3  5"};
    f.no_aspectados = {"I   9", "I  10"};
    EXPECT_EQ(codigo_figu(f).substr(0, 24), "05 70R12 L1#L#$L35I 9I10");
    EXPECT_EQ(codigo_figu(f).size(), 250u);
    figures::Figuras muchas;
    for (int i = 0; i < 84; ++i) muchas.no_aspectados.push_back("I  11");
    const std::string largo = codigo_figu(muchas);
    EXPECT_EQ(largo.size(), 250u);
    EXPECT_EQ(largo.substr(246), "I11I");

    auto f50 = fecha_de_lote("05/03/50");
    ASSERT_TRUE(f50);
    EXPECT_EQ(f50->fecha, "05/03/1950");
    // 5 March, day before month: 1 January 1950 at 0h is 2433282.5, and 63 days later is
    // 2433345.5.
    EXPECT_EQ(f50->juliano, 2433345.5);
    EXPECT_EQ(fecha_de_lote("05/03/1950")->fecha, "05/03/1950");
    // A year written in full stays, however small.
    struct Caso {
        const char *leida, *escrita;
        double anio;
    } casos[] = {{"05/03/0050", "05/03/0050", 50}, {"05/03/0005", "05/03/0005", 5}, {"05/03/5", "05/03/1905", 1905},
                 {"05/03/ 50", "05/03/1950", 1950}, {"05/03/00050", "05/03/00050", 50}};
    // The digits written decide, not the value: "5" and " 50" are short forms and get 1900 added,
    // while "0005", "0050" and "00050" stay in the first century. A kept year is also written back
    // with its zeros.
    for (const Caso& c : casos) {
        auto l = fecha_de_lote(c.leida);
        ASSERT_TRUE(l) << c.leida;
        EXPECT_EQ(l->fecha, c.escrita) << c.leida;
        EXPECT_EQ(l->juliano, engine::dia_juliano_0h(5, 3, c.anio)) << c.leida;
    }
    EXPECT_FALSE(fecha_de_lote("xx/03/1950"));
    EXPECT_FALSE(fecha_de_lote("31/02/1950"));
    EXPECT_FALSE(fecha_de_lote(""));
}

TEST_F(Lotes, FigureBatchCodesRecordsAndKeepsWhatItCannotRead) {
    tablas(0);
    tabla("Clients", 4);
    tabla("TBTEM", 1);
    {
        Database db = Database::open(base);
        db.execute("UPDATE \"Clients\" SET \"Fecha\" = '05/03/50' WHERE rowid = 1");
        db.execute("UPDATE \"Clients\" SET \"Fecha\" = '99/99/1999', \"Juliano\" = 7 WHERE rowid = 2");
        // A record without any position: one blank text and ten NULLs have to be treated alike.
        db.execute("UPDATE \"Clients\" SET \"SO\" = NULL, \"LU\" = NULL, \"ME\" = NULL, \"VE\" = NULL, \"MA\" = NULL,"
                   " \"JU\" = NULL, \"SA\" = NULL, \"UR\" = '           ', \"NE\" = NULL, \"PL\" = NULL, \"TN\" = NULL"
                   " WHERE rowid = 3");
    }
    const ResultadoLote r = codifica_figuras(base, figures::ModelosFiguras{});
    // This batch counts a record as done even when a part of it cannot be read, so all four are
    // done and two of those also count as unread.
    EXPECT_EQ(r.hechos, 4);
    EXPECT_EQ(r.no_leidos, 2);
    Database db = Database::open(base);
    auto rs = db.query("SELECT rowid AS r, \"Fecha\", \"Juliano\", \"figu\" FROM \"Clients\" ORDER BY rowid");
    EXPECT_EQ(rs.text("Fecha"), "05/03/1950");
    EXPECT_EQ(rs.number("Juliano"), 2433345.5);
    EXPECT_EQ(rs.text("figu").substr(0, 33), "I 1I 2I 3I 4I 5I 6I 7I 8I 9I10I11");
    rs.move_next();
    // A date that cannot be read does not stop the coding. The date and the 7 put into "Juliano"
    // stay, and the figure code is still written from the stored positions.
    EXPECT_EQ(rs.text("Fecha"), "99/99/1999");
    EXPECT_EQ(rs.number("Juliano"), 7);
    EXPECT_EQ(rs.text("figu").size(), 250u);
    rs.move_next();
    // No position means nothing to list, not eleven unaspected points, so the code is blank at its
    // full length.
    EXPECT_EQ(rs.text("figu"), std::string(250, ' '));
    EXPECT_TRUE(db.query("SELECT \"figu\" FROM \"TBTEM\"").value(0).is_null());
}

TEST_F(Lotes, OneDateTheBatchCannotCodeLeavesEveryOtherRecordCoded) {
    tablas(0);
    tabla("Clients", 6);
    {
        Database db = Database::open(base);
        db.execute("UPDATE \"Clients\" SET \"Fecha\" = '05/03/0050' WHERE rowid = 2");
        db.execute("UPDATE \"Clients\" SET \"Fecha\" = 'xx/yy/zzzz' WHERE rowid = 4");
    }
    const ResultadoLote r = codifica_figuras(base, figures::ModelosFiguras{});
    EXPECT_TRUE(r.fallidas.empty());
    EXPECT_EQ(r.hechos, 6);
    EXPECT_EQ(r.no_leidos, 1);
    // `rfind` with start 0 tests for a prefix: the note names the table first.
    EXPECT_EQ(r.primer_no_leido.rfind("Clients: ", 0), 0u);
    EXPECT_NE(mensaje_no_leidos(r), "");
    Database db = Database::open(base);
    for (auto rs = db.query("SELECT rowid AS r, \"Fecha\", \"Juliano\", \"figu\" FROM \"Clients\" ORDER BY rowid");
         !rs.eof(); rs.move_next()) {
        EXPECT_EQ(rs.text("figu").substr(0, 33), "I 1I 2I 3I 4I 5I 6I 7I 8I 9I10I11") << rs.text("r");
        if (rs.integer("r") == 2) {
            EXPECT_EQ(rs.text("Fecha"), "05/03/0050");
            EXPECT_EQ(rs.number("Juliano"), engine::dia_juliano_0h(5, 3, 50));
        }
    }
}

// A batch killed at any moment leaves each record as it was or as the whole
// batch makes it.
TEST_F(Lotes, AKilledBatchLeavesEveryRecordWholeOrUntouched) {
    tabla("Clients", 120);
    // Starting at 500 gives the second table other births than the first. Together there are 210
    // records.
    tabla("Others", 90, 500);
    const auto original = filas(base);
    for (int lote = 0; lote < 2; ++lote) {
        auto corre = [lote](const std::string& ruta, const ProgresoLote& p) {
            if (lote == 0) recalcula_cuspides(ruta, vt::engine::SistemaCasas::koch, "Koch", p);
            else codifica_figuras(ruta, figures::ModelosFiguras{}, p);
        };
        const std::string hecho = raiz + "hecho" + std::to_string(lote) + ".mdb";
        std::filesystem::copy_file(base, hecho);
        // An undisturbed run on a copy gives the finished rows against which each killed run is
        // compared. The empty callback shows that progress is optional.
        corre(hecho, {});
        const auto completo = filas(hecho);
        int mixtos = 0;
        for (int vez = 0; vez < 24; ++vez) {
            const std::string ruta = raiz + "k" + std::to_string(lote) + "_" + std::to_string(vez) + ".mdb";
            std::filesystem::copy_file(base, ruta);
            const bool por_reloj = vez % 2 == 1;
            // Even rounds stop by count. Rounds 0 to 10 stop at records 7 to 177. Records 143 and
            // 177 lie beyond the larger table's 120, so they fall in the second table whichever
            // comes first. From round 12 on the number is 211 or more, past the 210 records, and
            // the child finishes.
            const long en = 7 + 17L * vez;  // records into the run, across both tables
            const pid_t hijo = fork();
            ASSERT_GE(hijo, 0);
            if (hijo == 0) {
                corre(ruta, [&](const std::string&, const std::string&, long) {
                    // The parent never runs this body, so each forked child starts with its own
                    // count of 0.
                    static long n = 0;
                    if (!por_reloj && ++n == en) raise(SIGKILL);
                });
                // Ends the child without returning into the test framework, which would otherwise
                // go on running tests in a second process.
                _exit(0);
            }
            if (por_reloj) {
                std::this_thread::sleep_for(std::chrono::microseconds(300 * vez));
                // A child that has already finished is still held for `waitpid`, so its process
                // number cannot have passed to another process and the signal does no harm.
                kill(hijo, SIGKILL);
            }
            int estado = 0;
            // The child must be gone before the file is read, or the comparison could catch it
            // still writing.
            waitpid(hijo, &estado, 0);
            const auto quedo = filas(ruta);
            bool algun_nuevo = false, algun_viejo = false;
            for (const auto& [t, registros] : original)
                for (const auto& [id, fila] : registros) {
                    const auto& ahora = quedo.at(t).at(id);
                    EXPECT_TRUE(ahora == fila || ahora == completo.at(t).at(id)) << t << " " << id << " " << vez;
                    if (ahora != fila) algun_nuevo = true;
                    else if (fila != completo.at(t).at(id)) algun_viejo = true;
                }
            if (algun_nuevo && algun_viejo) ++mixtos;
        }
        // Some kills fell between the tables' commits.
        EXPECT_GT(mixtos, 0) << lote;
    }
}

} // namespace
} // namespace vt::research

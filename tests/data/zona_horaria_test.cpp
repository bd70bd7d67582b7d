// The time-zone history look-up: zone texts, the proposal, the offset of a
// stored record, linked tables on a hand fixture, and known places on the
// generated atlas, cross-checked against the machine's tz database.
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "data/lugares_base.hpp"
#include "data/zona_horaria.hpp"
#include "engine/tiempo.hpp"

namespace vt::data {
namespace {

const std::string muestra_zonas = ::vt::test::supplied_dir() + "/../../atlas-sample/Lugar_MS.mdb";

std::string textos(int n) { return "T" + std::to_string(n); }

TEST(ZonaTexto, MinutesBothWays) {
    EXPECT_EQ(minutos_zona("+05:00"), 300);
    EXPECT_EQ(minutos_zona("-03:30"), -210);
    EXPECT_EQ(minutos_zona("05:00"), 300);  // no sign: "5:" as hours
    EXPECT_EQ(minutos_zona("00:00"), 0);
    EXPECT_EQ(minutos_zona(""), 0);
    EXPECT_EQ(texto_zona(-60), "-01:00");
    EXPECT_EQ(texto_zona(30), "+00:30");
    EXPECT_EQ(texto_zona(-30), "-00:30");
    EXPECT_EQ(texto_zona(0), "+00:00");
    EXPECT_EQ(texto_zona(-720), "-12:00");
}

// The Offset box: an offset of a day and some minutes (a place whose clocks
// kept the days of the other side of the date line) reads the minutes;
// within twelve hours either way the text stands as it is.
TEST(ZonaTexto, OffsetBoxTakesWholeDaysOff) {
    struct Caso {
        const char *entero, *caja;
    } casos[] = {
        {"+24:27", "+00:27"},  // Apia 1900 beside today's -13:00
        {"+23:56", "-00:04"},  // Manila 1840 beside -08:00
        {"-23:59", "+00:01"},  // Sitka 1860 beside +09:00
        {"-24:00", "+00:00"},  {"+35:00", "+11:00"}, {"+12:01", "-11:59"}, {"-12:01", "+11:59"},
        {"+12:00", "+12:00"},  {"-12:00", "-12:00"}, {"-01:00", "-01:00"}, {" 00:00", " 00:00"},
        {"+00:20", "+00:20"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(texto_offset(c.entero), c.caja) << c.entero;
        const int dia = minutos_zona(c.entero) - minutos_zona(texto_offset(c.entero));
        EXPECT_EQ(dia % 1440, 0) << c.entero;
        EXPECT_LT(std::abs(minutos_zona(texto_offset(c.entero))), 24 * 60) << c.entero;
    }
}

// The stored total of the client, event and request saves.
TEST(ZonaTexto, DifferencePlusOffset) {
    struct Caso {
        const char *gmt, *extra, *total;
    } casos[] = {
        {"+05:00", "-01:00", "+04:00"}, {"+ 5: 0", "", "+05:00"},        {"-03:30", " 00:00", "-03:30"},
        {"-02:30", "-01:00", "-03:30"}, {"+01:00", "-01:00", "+00:00"}, {"+00:30", "-01:00", "-00:30"},
        {"+00:40", "+00:20", "+01:00"}, {"-00:00", "", "+00:00"},        {"+00:00", "-01:00", "-01:00"},
        {"-00:30", " 00:00", "-00:30"}, {"+10:00", "+03:59", "+13:59"},
    };
    for (const Caso& c : casos) EXPECT_EQ(suma_zona(c.gmt, c.extra), c.total) << c.gmt << " " << c.extra;
}

TEST(ZonaTexto, OffsetOfAStoredRecord) {
    struct Caso {
        const char *registro, *caja, *combo;
    };
    const Caso casos[] = {{"+05:00", "+05:00", "+00:00"}, {"+06:00", "+05:00", "+01:00"}, {"-02:00", "-01:00", "-01:00"},
                          {"-03:00", "-02:30", "-00:30"}, {"+04:30", "+05:45", "-01:15"}, {"+01:20", "+01:00", "+00:20"},
                          {"+00:15", "-00:45", "+01:00"}, {"+10:00", "-02:00", "+12:00"}, {"", "+03:00", "+00:00"},
                          {"00:00", "+03:00", "-03:00"},  {"05:00", "+05:00", "+00:00"}};
    for (const Caso& c : casos) {
        std::string registro = c.registro;
        EXPECT_EQ(offset_registro("City", c.caja, registro), c.combo) << c.registro << " " << c.caja;
    }
    std::string vacio;
    EXPECT_EQ(offset_registro("City", "+03:00", vacio), "+00:00");
    EXPECT_EQ(vacio, "+03:00");
    EXPECT_FALSE(offset_registro("", "+03:00", vacio));
}

// Hand-made tables: country "XX", "1" standard history, "2" linked at its end
// to "3" (case B), "4" linked at its start to "3" (case C), "5" at both (D).
class Fixture : public FuenteHoraria {
public:
    std::map<std::string, std::vector<FilaHoraria>> t;
    std::map<std::string, std::string> zonas{{"Z1", "+01:00"}, {"Z2", "+02:00"}, {"Z3", "+03:00"}};
    Fixture() {
        auto fila = [](const char* ttnr, long long i, long long y, long long m, long long d, const char* hora, const char* z) {
            return FilaHoraria{0, "Test", "XX", ttnr, i, y, m, d, hora, z};
        };
        t["1"] = {fila("1", 1, 1950, 1, 1, "0000", "Z1"), fila("1", 2, 1960, 1, 1, "0230", "Z2"), fila("1", 3, 1970, 1, 1, "0000", "Z1")};
        t["2"] = {fila("2", 1, 1950, 1, 1, "0000", "Z1"), fila("2", 2, 1960, 1, 1, "0000", "Z2"), fila("2", 3, 0, 0, 0, "0000", "3")};
        t["3"] = {fila("3", 1, 1961, 1, 1, "0000", "Z3"), fila("3", 2, 1980, 1, 1, "0000", "Z1")};
        t["4"] = {fila("4", 1, 0, 0, 0, "0000", "3"), fila("4", 2, 1990, 1, 1, "0000", "Z2"), fila("4", 3, 2000, 1, 1, "0000", "Z1")};
        t["5"] = {fila("5", 1, 0, 0, 0, "0000", "3"), fila("5", 2, 1990, 1, 1, "0000", "Z2"), fila("5", 3, 0, 0, 0, "0000", "3")};
        t["9"] = {fila("9", 1, 1950, 1, 1, "0000", "Z1"), fila("9", 9999, 1960, 1, 1, "0000", "Z2")};
    }
    std::vector<FilaHoraria> filas(const std::string&, const std::string& ttnr, bool) override {
        auto it = t.find(ttnr);
        return it == t.end() ? std::vector<FilaHoraria>{} : it->second;
    }
    std::optional<std::string> gmt_de_zona(const std::string& z) override {
        auto it = zonas.find(z);
        if (it == zonas.end()) return std::nullopt;
        return it->second;
    }
};

ResultadoHoraria en(Fixture& f, const std::string& tabla, const std::string& fecha, const std::string& hora = "12:00:00",
                    const std::string& estandar = "+01:00") {
    ConsultaHoraria c{"City", fecha, hora, "015.00.00 W", "+01:00", "XX", tabla, estandar};
    return consulta_horaria(c, f, textos);
}

TEST(ConsultaHoraria, StepsOfThePlainSearch) {
    Fixture f;
    // Within the table: the row before the first one not earlier than M.
    ResultadoHoraria r = en(f, "1", "01/06/1965");
    EXPECT_EQ(r.combo, "+01:00");
    EXPECT_EQ(r.label2, "T1453\rT1454 +01:00 T387 +02:00");
    EXPECT_EQ(r.hora_aux, "12:00:00");
    // A row at 0230 holds from that clock time on: the minute before reads the old zone.
    EXPECT_EQ(en(f, "1", "01/01/1960", "02:29:59").combo, "+00:00");
    EXPECT_EQ(en(f, "1", "01/01/1960", "02:30:00").combo, "+01:00");
    // Before the first row: local mean time (15 W is +01:00); at it, its zone.
    r = en(f, "1", "31/12/1949", "23:59:00", "-01:00");
    EXPECT_EQ(r.label2.rfind("T1590\rT1453", 0), 0u);
    EXPECT_EQ(r.combo, "+02:00");
    EXPECT_EQ(en(f, "1", "01/01/1950", "00:00:00").combo, "+00:00");
    // After the last row: 1591 and a carriage return unless the row is 9999.
    EXPECT_EQ(en(f, "1", "01/01/1999").label2, "T1591\rT1452");
    EXPECT_EQ(en(f, "9", "01/01/1999").label2, "T1453\rT1454 +01:00 T387 +02:00");
    // No rows; no table number; hours with seconds.
    r = en(f, "7", "01/01/1999");
    EXPECT_EQ(r.combo, " 00:00");
    EXPECT_TRUE(r.label2.empty());
    EXPECT_FALSE(r.muestra_grid);
    EXPECT_FALSE(en(f, "", "01/01/1999").corre);
    EXPECT_EQ(en(f, "1", "01/01/1999", "14:30:15").hora_aux, "14:30:15");
}

TEST(ConsultaHoraria, LinkedTablesOfCasesBCAndD) {
    Fixture f;
    // B: after its last dated row the linked table holds; past its end, its last row.
    EXPECT_EQ(en(f, "2", "01/06/1955").combo, "+00:00");
    ResultadoHoraria r = en(f, "2", "01/06/1970");
    EXPECT_EQ(r.combo, "+02:00");  // Z3 of table 3
    EXPECT_EQ(r.ttnr_grid, "3");
    EXPECT_EQ(en(f, "2", "01/06/1990").label2, "T1591\rT1452");
    // C: before its first dated row the linked table holds; from that row's moment on, the row.
    EXPECT_EQ(en(f, "4", "01/06/1995").combo, "+01:00");
    EXPECT_EQ(en(f, "4", "01/06/1970").combo, "+02:00");
    r = en(f, "4", "31/12/1989", "23:59:00");
    EXPECT_EQ(r.combo, "+00:00");  // Z1: table 3's zone in force then, never the number "3"
    EXPECT_EQ(r.ttnr_grid, "3");
    r = en(f, "4", "01/01/1990", "00:00:00");
    EXPECT_EQ(r.combo, "+01:00");
    EXPECT_EQ(r.ttnr_grid, "4");
    // D: both links.
    EXPECT_EQ(en(f, "5", "01/06/1970").combo, "+02:00");
    EXPECT_EQ(en(f, "5", "01/06/1995").label2, "T1591\rT1452");
}

TEST(ConsultaHoraria, UsDaylightTextsAndOtherUsZones) {
    Fixture f;
    f.t["1"] = {FilaHoraria{0, "United States", "USXX", "1", 1, 1950, 1, 1, "0000", "W0500"},
                FilaHoraria{0, "United States", "USXX", "1", 2, 1960, 1, 1, "0000", "DST"},
                FilaHoraria{0, "United States", "USXX", "1", 3, 1970, 1, 1, "0000", "W0600"}};
    f.zonas["W0600"] = "+06:00";
    struct Caso {
        const char *caja, *fin;
    };
    for (const Caso& c : {Caso{"+05:00", "+04:00"}, Caso{"-01:00", "-02:00"}, Caso{"+10:00", "+09:00"}, Caso{"-03:00", "-04:00"},
                          Caso{"-03:30", "-04:30"}, Caso{"+01:30", "+00:30"}, Caso{"+00:30", "-00:30"}}) {
        ConsultaHoraria q{"City", "01/06/1965", "12:00:00", "075.00.00 W", c.caja, "USXX", "1", c.caja};
        const ResultadoHoraria r = consulta_horaria(q, f, textos);
        EXPECT_EQ(r.combo, "-01:00");
        EXPECT_EQ(r.label2.substr(r.label2.size() - 6), c.fin) << c.caja;
        EXPECT_TRUE(r.usa);
    }
    ConsultaHoraria q{"City", "01/06/1975", "12:00:00", "075.00.00 W", "+05:00", "USXX", "1", "+05:00"};
    EXPECT_EQ(consulta_horaria(q, f, textos).combo, "+01:00");  // read through zones, not "+00:00"
    q.codigo_pais = "usxx";  // small letters: time_table
    EXPECT_FALSE(consulta_horaria(q, f, textos).usa);
}

TEST(ConsultaHoraria, KnownPlacesOfTheGeneratedAtlas) {
    FuenteLugares fuente(muestra_zonas);
    BaseLugares b(muestra_zonas);
    struct Caso {
        const char *pais, *ciudad, *fecha, *hora, *combo, *total;
    };
    const Caso casos[] = {
        {"ES", "Madrid", "01/07/1975", "12:00:00", "-01:00", "-02:00"},
        {"ES", "Madrid", "15/01/1975", "12:00:00", "+00:00", "-01:00"},
        {"ES", "Madrid", "01/07/1890", "12:00:00", "+01:15", "+00:15"},  // 3 deg 42' 09" W: 0:14:49 of clock
        {"USNY", "New York City", "01/07/1970", "12:00:00", "-01:00", "+04:00"},
        {"AR", "Buenos Aires", "15/01/1990", "12:00:00", "-01:00", "+02:00"},
        {"AR", "Buenos Aires", "15/07/1990", "12:00:00", "+00:00", "+03:00"},
        {"GB", "London", "01/07/1944", "12:00:00", "-02:00", "-02:00"},
        {"USIN", "Indianapolis", "01/07/1950", "12:00:00", "+00:00", "+05:00"},
        {"USIN", "Indianapolis", "15/01/1950", "12:00:00", "+01:00", "+06:00"},
        {"USAK", "Anchorage", "15/01/1970", "12:00:00", "+01:00", "+10:00"},
        {"USHI", "Honolulu", "01/07/1940", "12:00:00", "+00:30", "+10:30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pais) + " " + c.ciudad + " " + c.fecha);
        const std::vector<FilaCiudad> ciudades = b.ciudades(c.pais);
        auto it = std::find_if(ciudades.begin(), ciudades.end(), [&](const FilaCiudad& f) { return f.ciudad == c.ciudad; });
        ASSERT_NE(it, ciudades.end());
        const std::string gmt = *b.gmt_de_zona(*b.zona_de_tabla(c.pais, *it->tabla));
        ConsultaHoraria q{c.ciudad, c.fecha, c.hora, *it->longitud, gmt, c.pais, *it->tabla, gmt};
        const ResultadoHoraria r = consulta_horaria(q, fuente, textos);
        EXPECT_EQ(r.combo, c.combo);
        if (std::string(c.pais) != "USNY") {
            EXPECT_EQ(texto_zona(minutos_zona(gmt) + minutos_zona(*r.combo)), c.total);
        } else {
            EXPECT_EQ(r.label2.substr(r.label2.size() - 6), c.total);
        }
    }
}

} // namespace
} // namespace vt::data

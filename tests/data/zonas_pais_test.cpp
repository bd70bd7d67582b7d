// Each place of the atlas on a zone that serves its country: the builder's
// rule on small tables, and the supplied atlas held against the machine's
// zone1970.tab and zone.tab.
#include <gtest/gtest.h>
#include "support/rutas.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../data/atlas/zonas_pais.hpp"
#include "data/lugares_base.hpp"
#include "data/zona_horaria.hpp"

namespace vt::data {
namespace {

using atlas::Sitio;
using atlas::TablasZonas;

const char* const zona1970 =
    "# codes\tcoordinates\tTZ\tcomments\n"
    "ES\t+4024-00341\tEurope/Madrid\tSpain (mainland)\n"
    "ES\t+3553-00519\tAfrica/Ceuta\tCeuta, Melilla\n"
    "PT\t+3843-00908\tEurope/Lisbon\tPortugal (mainland)\n"
    "RS,BA,HR,ME,MK,SI\t+4450+02030\tEurope/Belgrade\n"
    "IL\t+314650+0351326\tAsia/Jerusalem\n"
    "PS\t+3130+03505\tAsia/Hebron\tWest Bank\n"
    "RU\t+5934+15048\tAsia/Magadan\tMSK+08 - Magadan\n"
    "RU\t+4658+14242\tAsia/Sakhalin\tMSK+08 - Sakhalin Island\n"
    "UA\t+5026+03031\tEurope/Kyiv\n";
const char* const zona_tab = "HR\t+4548+01558\tEurope/Zagreb\n";
const char* const enlaces = "# version test\nZ Europe/Kyiv 2:2:2 -\nL Europe/Kyiv Europe/Kiev\n";

TablasZonas tablas() {
    TablasZonas t;
    atlas::lee_tabla_zonas(t, zona1970);
    atlas::lee_tabla_zonas(t, zona_tab);
    atlas::lee_enlaces(t, enlaces);
    return t;
}

TEST(ZonasPais, TablesNameEachZonesCountriesThroughItsLinksAndItsCity) {
    const TablasZonas t = tablas();
    struct Caso {
        const char *pais, *zona;
        bool suya;
    };
    for (const Caso& c : {Caso{"ES", "Europe/Madrid", true}, Caso{"ES", "Europe/Lisbon", false},
                          Caso{"HR", "Europe/Belgrade", true},  // one of several on a line
                          Caso{"HR", "Europe/Zagreb", true},    // only in zone.tab
                          Caso{"UA", "Europe/Kiev", true},      // an old name, linked
                          Caso{"UA", "Europe/Kiev2", false}, Caso{"XK", "Europe/Belgrade", false}})
        EXPECT_EQ(atlas::zona_de_su_pais(t, c.pais, c.zona), c.suya) << c.pais << " " << c.zona;
    EXPECT_TRUE(t.listados.count("SI"));
    EXPECT_FALSE(t.listados.count("XK"));
    ASSERT_TRUE(t.sitio.count("Asia/Jerusalem"));
    EXPECT_NEAR(t.sitio.at("Asia/Jerusalem").first, 31 + 46 / 60.0 + 50 / 3600.0, 1e-9);
    EXPECT_NEAR(t.sitio.at("Asia/Jerusalem").second, 35 + 13 / 60.0 + 26 / 3600.0, 1e-9);
    EXPECT_NEAR(t.sitio.at("Europe/Lisbon").second, -(9 + 8 / 60.0), 1e-9);
}

TEST(ZonasPais, APlaceOnAnotherCountrysZoneTakesItsOwnCountrysAndTheTwoKindsKeepTheirs) {
    const TablasZonas t = tablas();
    std::vector<Sitio> s = {
        // Own zones, the neighbours the rule draws on.
        {"ES", "51", "Europe/Madrid", 37.2, -6.9},      // 0
        {"ES", "51", "Europe/Madrid", 37.9, -4.8},      // 1
        {"ES", "CE", "Africa/Ceuta", 35.9, -5.3},       // 2
        {"PT", "16", "Europe/Lisbon", 41.7, -8.8},      // 3
        {"RU", "64", "Asia/Sakhalin", 46.9, 142.7},     // 4
        {"RU", "64", "Asia/Sakhalin", 44.0, 145.9},     // 5
        {"RU", "64", "Asia/Magadan", 43.8, 146.7},      // 6: the nearest to 11, its province's odd one
        {"RU", "44", "Asia/Magadan", 59.6, 150.8},      // 7
        // On another country's zone.
        {"ES", "51", "Europe/Lisbon", 37.5, -7.5},      // 8: Huelva, nearer Ceuta's city than Madrid's
        {"PT", "16", "Europe/Madrid", 42.0, -8.6},      // 9
        {"PT", "", "Europe/Madrid", 42.1, -8.5},        // 10: no province: its nearest compatriot
        {"RU", "64", "Asia/Tokyo", 45.2, 147.9},        // 11
        {"RU", "99", "Asia/Tokyo", 60.0, 151.0},        // 12: a province without own places
        {"IL", "", "Asia/Hebron", 31.8, 35.2},          // 13: no compatriot at all: the zone city nearest
        // Kept.
        {"XK", "", "Europe/Belgrade", 42.7, 21.2},      // 14: Kosovo, in no table
        {"PS", "", "Asia/Jerusalem", 31.9, 35.2},       // 15: a settlement on Israel's clocks
        {"UA", "", "Europe/Kiev", 50.4, 30.5},          // 16: its zone under an old name
    };
    const std::set<std::pair<std::string, std::string>> conservadas = {{"PS", "Asia/Jerusalem"}};
    std::vector<Sitio> sin_conservar = s;
    const std::vector<std::size_t> cambiados = atlas::corrige_zonas(s, t, conservadas);
    EXPECT_EQ(cambiados, (std::vector<std::size_t>{8, 9, 10, 11, 12, 13}));
    const std::map<std::size_t, std::string> esperadas = {
        {8, "Europe/Madrid"}, {9, "Europe/Lisbon"}, {10, "Europe/Lisbon"}, {11, "Asia/Sakhalin"},
        {12, "Asia/Magadan"}, {13, "Asia/Jerusalem"}, {14, "Europe/Belgrade"}, {15, "Asia/Jerusalem"},
        {16, "Europe/Kiev"}, {6, "Asia/Magadan"}, {2, "Africa/Ceuta"}};
    for (const auto& [i, z] : esperadas) EXPECT_EQ(s[i].zona, z) << i;
    // Without the pair kept, the settlement would take Palestine's zone.
    atlas::corrige_zonas(sin_conservar, t, {});
    EXPECT_EQ(sin_conservar[15].zona, "Asia/Hebron");
    EXPECT_EQ(sin_conservar[14].zona, "Europe/Belgrade");
}

// --- The supplied atlas -----------------------------------------------------------

std::string archivo(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Lugar {
    std::string unidad, pais, ciudad, tabla, zona;
    long long id = 0;
};

std::vector<Lugar> lugares(BaseLugares& b) {
    std::vector<std::string> unidades;
    for (auto r = b.db().query("SELECT cod_pais FROM count_n ORDER BY cod_pais"); !r.eof(); r.move_next())
        unidades.push_back(r.text("cod_pais"));
    std::vector<Lugar> l;
    for (const std::string& u : unidades) {
        const std::optional<std::string> t = b.tabla_ciudades(u);
        if (!t) continue;
        // A state's table is a part of the United States.
        const std::string pais = u.size() == 4 && u.rfind("US", 0) == 0 ? "US" : u;
        for (auto r = b.db().query("SELECT Ciudad, tabla, zona_iana, geonameid FROM " + *t); !r.eof(); r.move_next())
            l.push_back({u, pais, r.text("Ciudad"), r.text("tabla"), r.text("zona_iana"), r.integer("geonameid")});
    }
    return l;
}

TEST(AtlasZonas, EveryPlaceIsOnAZoneOfItsCountrySaveKosovoAndTheSettlements) {
    TablasZonas t;
    atlas::lee_tabla_zonas(t, archivo("/usr/share/zoneinfo/zone1970.tab"));
    atlas::lee_tabla_zonas(t, archivo("/usr/share/zoneinfo/zone.tab"));
    atlas::lee_enlaces(t, archivo("/usr/share/zoneinfo/tzdata.zi"));
    ASSERT_GT(t.paises.size(), 300u);
    BaseLugares b(::vt::test::supplied_dir() + "/Lugar_MS.mdb");
    const std::vector<Lugar> todos = lugares(b);
    ASSERT_GT(todos.size(), 100000u);
    std::map<long long, const Lugar*> por_id;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> ajenos;  // (country, zone) -> places
    for (const Lugar& l : todos) {
        por_id[l.id] = &l;
        if (!atlas::zona_de_su_pais(t, l.pais, l.zona)) ajenos[{l.pais, l.zona}].push_back(l.ciudad);
    }
    // The two kinds kept: a country the tables do not list, and the West
    // Bank settlements on Israel's clocks.
    std::set<std::pair<std::string, std::string>> pares;
    for (const auto& [par, l] : ajenos) pares.insert(par);
    EXPECT_EQ(pares, (std::set<std::pair<std::string, std::string>>{{"PS", "Asia/Jerusalem"}, {"XK", "Europe/Belgrade"}}));
    EXPECT_EQ((ajenos[{"XK", "Europe/Belgrade"}].size()), 58u);
    EXPECT_FALSE(t.listados.count("XK"));
    std::vector<std::string> asentamientos = ajenos[std::make_pair("PS", "Asia/Jerusalem")];
    std::sort(asentamientos.begin(), asentamientos.end());
    EXPECT_EQ(asentamientos, (std::vector<std::string>{"Givat Zeev", "Oranit"}));

    // The places the cities source put on a neighbour's zone, each on its
    // own country's and on the time table of a city of that zone.
    struct Caso {
        long long id;
        const char *ciudad, *zona, *unidad, *vecina;
    };
    const Caso casos[] = {
        {2511305, "Sanl\xFA" "car de Guadiana", "Europe/Madrid", "ES", "Sevilla"},
        {2737523, "Mon\xE7\xE3o", "Europe/Lisbon", "PT", "Porto"},
        {2733018, "Valen\xE7" "a", "Europe/Lisbon", "PT", "Porto"},
        {1513331, "Quvasoy", "Asia/Tashkent", "UZ", "Fergana"},
        {1216189, "Shohimardon", "Asia/Tashkent", "UZ", "Fergana"},
        {3588574, "Talism\xE1n", "America/Mexico_City", "MX", "Tapachula"},
        {2122334, "Otrada", "Asia/Sakhalin", "RU", "Yuzhno-Sakhalinsk"},
        {2123979, "Kuril'sk", "Asia/Sakhalin", "RU", "Yuzhno-Sakhalinsk"},
        {6175609, "Walpole Island", "America/Toronto", "CA", "Toronto"},
        {6075359, "Mississauga Beach", "America/Toronto", "CA", "Toronto"},
        {12060431, "Tsada", "Asia/Nicosia", "CY", "Nicosia"},
        {282039, "Salfit", "Asia/Hebron", "PS", "Hebron"},  // a Palestinian town, not a settlement
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ciudad);
        ASSERT_TRUE(por_id.count(c.id));
        const Lugar& l = *por_id.at(c.id);
        EXPECT_EQ(l.unidad, c.unidad);
        EXPECT_EQ(l.zona, c.zona);
        auto v = std::find_if(todos.begin(), todos.end(),
                              [&](const Lugar& o) { return o.unidad == c.unidad && o.ciudad == c.vecina; });
        ASSERT_NE(v, todos.end());
        EXPECT_EQ(v->zona, c.zona);
        EXPECT_EQ(l.tabla, v->tabla);
    }
}

// What the user sees: the look-up gives Portugal's summer time in Valença,
// not Spain's an hour further east.
TEST(AtlasZonas, TheLookUpForABorderTownGivesItsOwnCountrysClocks) {
    const std::string mundo = ::vt::test::supplied_dir() + "/Lugar_MS.mdb";
    BaseLugares b(mundo);
    FuenteLugares fuente(mundo);
    struct Caso {
        const char *pais, *ciudad, *fecha, *total;
    };
    for (const Caso& c : {Caso{"PT", "Valen\xE7" "a", "01/07/2020", "-01:00"},
                          Caso{"ES", "Sanl\xFA" "car de Guadiana", "01/07/2020", "-02:00"},
                          Caso{"RU", "Otrada", "01/07/2020", "-11:00"},
                          Caso{"UZ", "Quvasoy", "01/07/2020", "-05:00"}}) {
        SCOPED_TRACE(c.ciudad);
        const std::vector<FilaCiudad> ciudades = b.ciudades(c.pais);
        auto it = std::find_if(ciudades.begin(), ciudades.end(), [&](const FilaCiudad& f) { return f.ciudad == c.ciudad; });
        ASSERT_NE(it, ciudades.end());
        const std::string gmt = *b.gmt_de_zona(*b.zona_de_tabla(c.pais, *it->tabla));
        const ConsultaHoraria q{c.ciudad, c.fecha, "12:00:00", *it->longitud, gmt, c.pais, *it->tabla, gmt};
        const ResultadoHoraria r = consulta_horaria(q, fuente, [](int n) { return std::to_string(n); });
        ASSERT_TRUE(r.combo);
        EXPECT_EQ(suma_zona(gmt, *r.combo), c.total);
    }
}

} // namespace
} // namespace vt::data

// The places database and the place panel: coordinates, map geometry, the
// generated atlas's invariants, and the panel's handlers on a sample atlas.
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "data/horario_editor.hpp"
#include "data/lugares_atlas.hpp"
#include "data/lugares_base.hpp"
#include "data/panel_lugar.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::data {
namespace {

using platform::Database;

const std::string muestra = ::vt::test::supplied_dir() + "/../../atlas-sample/Lugar_MS.mdb";
const std::string mundo = ::vt::test::supplied_dir() + "/Lugar_MS.mdb";

TEST(CoordenadasLugar, DecimalDegreesReadByPosition) {
    struct Caso {
        const char* texto;
        bool latitud;
        double grados;
    };
    const Caso casos[] = {
        {"40.25.30 S", true, -40.425},        {"40.25.30s", true, -40.425},      {"51.30.00N", true, 51.5},
        {"48.51.00 N", true, 48.85},          {"33.52.00  S", true, -(33 + 52 / 60.0)},
        {"33.52.00S ", true, 33 + 52 / 60.0},  // the letter neither at 10 nor last
        {"", true, 0},                        {"122.25.09 W", false, -(122 + 25 / 60.0 + 9 / 3600.0)},
        {"058.22.00 W", false, -(58 + 22 / 60.0)}, {"058.22.00W", false, -(58 + 22 / 60.0)},
        {"003.42.00 E", false, 3.7},          {"", false, 0},
    };
    for (const Caso& c : casos) {
        const double d = c.latitud ? lat_decimal_de(c.texto) : lon_decimal_de(c.texto);
        EXPECT_NEAR(d, c.grados, 1e-9) << '"' << c.texto << '"';
    }
}

TEST(Mapa, SetUpOfBothViewportWidths) {
    struct Caso {
        double ancho;
        BarraMapa h, v;
    };
    const Caso casos[] = {{7452, {0, 22356, 4471, 447, 0}, {0, 11178, 2235, 223, 0}},
                          {6555, {0, 19665, 3933, 393, 0}, {0, 9832, 1966, 196, 0}}};
    for (const Caso& c : casos) {
        EstadoMapa m;
        m.vista_w = c.ancho;
        prepara_mapa(m);
        EXPECT_EQ(m.vista_h, c.ancho / 2);
        EXPECT_EQ(m.plano_w, c.ancho * 4);
        EXPECT_EQ(std::tie(m.h.max, m.h.large, m.h.small), std::tie(c.h.max, c.h.large, c.h.small)) << c.ancho;
        EXPECT_EQ(std::tie(m.v.max, m.v.large, m.v.small), std::tie(c.v.max, c.v.large, c.v.small)) << c.ancho;
    }
}

TEST(Mapa, MarkerPointsOfTheWorkedExamples) {
    struct Caso {
        double lat, lon, w, h, k, x, y;
    };
    const Caso casos[] = {{51.5, 0, 29808, 14904, 106, 13845.8, 4901.1}, {0, 0, 29808, 14904, 106, 13845.8, 9490.9},
                          {-30, 0, 29808, 14904, 106, 13845.8, 11981.0}, {51.5, 0, 26220, 13110, 93.5, 12179.2, 4299.9},
                          {0, -180, 29808, 14904, 106, -1058.2, 9490.9}};
    for (const Caso& c : casos) {
        const PuntoMapa p = punto_mapa(c.lat, c.lon, c.w, c.h, c.k);
        EXPECT_NEAR(p.x, c.x, 0.05) << c.lat << " " << c.lon;
        EXPECT_NEAR(p.y, c.y, 0.05) << c.lat << " " << c.lon;
    }
}

TEST(Mapa, AMovedViewEndsAtNineTenthsAndAStillOneStays) {
    PanelLugar p(FormaPanel::Data);
    prepara_mapa(p.mapa);
    p.mapa_inicial = true;
    p.lat_decimal = 40.4;
    p.lon_decimal = -3.7;
    p.coloca_en_plano();
    const double desfase = p.mapa.vista_w / 3 - p.mapa.punto_x;
    EXPECT_NEAR(p.mapa.plano_x, 0.9 * desfase, 1.0);
    EXPECT_EQ(p.mapa.plano_x, -p.mapa.h.value);
    EXPECT_NEAR(p.mapa.anillo_x, p.mapa.punto_x - 270 / 4.0, 1e-9);

    // Before any activation the view follows only moves past 5 or 10 degrees.
    PanelLugar q(FormaPanel::Data);
    prepara_mapa(q.mapa);
    q.lat_decimal = 5;
    q.coloca_en_plano();
    EXPECT_EQ(q.mapa.h.value, 0);
    q.lat_decimal = 10.01;
    q.coloca_en_plano();
    EXPECT_NE(q.mapa.v.value, 0);
}

// --- The generated atlas ---------------------------------------------------------

void comprueba_invariantes(const std::string& path) {
    SCOPED_TRACE(path);
    Database db = Database::open(path, Database::Access::ReadOnly);
    std::set<std::string> zonas;
    for (auto r = db.query("SELECT tzone FROM zones"); !r.eof(); r.move_next()) zonas.insert(r.text("tzone"));
    std::map<std::pair<std::string, std::string>, std::string> estandar;  // (country, table) -> zone
    for (auto r = db.query("SELECT * FROM zone"); !r.eof(); r.move_next()) {
        EXPECT_TRUE(zonas.count(r.text("zona")));
        estandar[{r.text("cod_pais"), r.text("tabla")}] = r.text("zona");
    }
    auto minutos_este = [](const std::string& z) {
        if (z == "GMT") return 0;
        const int m = std::stoi(z.substr(1, 2)) * 60 + std::stoi(z.substr(3, 2));
        return z[0] == 'E' ? m : -m;
    };
    std::set<std::string> codigos;
    for (auto r = db.query("SELECT * FROM count_n"); !r.eof(); r.move_next()) {
        const std::string c = r.text("cod_pais");
        codigos.insert(c);
        EXPECT_TRUE(zonas.count(r.text("tzone"))) << c;
        for (const char* l : {"pais_sp", "pais_en", "pais_ge"}) EXPECT_LE(c.size() + 1 + r.text(l).size(), 25u) << c;
        ASSERT_TRUE(db.find_table(c)) << c;
        std::set<std::string> nombres;
        for (auto k = db.query("SELECT ciudad, tabla FROM " + db.quoted_table(c)); !k.eof(); k.move_next()) {
            const std::string n = k.text("ciudad");
            EXPECT_LE(n.size(), 25u) << n;
            EXPECT_TRUE(nombres.insert(n).second) << c << " " << n;
            EXPECT_TRUE(estandar.count({c, k.text("tabla")})) << c << " " << n;
        }
    }
    for (const char* tabla : {"time_table", "time_tableUSA"}) {
        std::string clave;
        double antes = 0;
        bool ultimo = false;
        for (auto r = db.query(std::string("SELECT * FROM ") + tabla + " ORDER BY cod_pais, ttnr, intervalo"); !r.eof(); r.move_next()) {
            const std::string k = r.text("cod_pais") + "/" + r.text("ttnr");
            const double momento = ((r.number("a\xF1o") * 100 + r.number("mes")) * 100 + r.number("dia")) * 10000 + r.number("hora");
            if (k == clave) {
                EXPECT_FALSE(ultimo) << k << ": a row after 9999";
                EXPECT_GT(momento, antes) << k;
            }
            ultimo = r.integer("intervalo") == 9999;
            clave = k;
            antes = momento;
            const std::string z = r.text("zona");
            const std::string s = estandar[{r.text("cod_pais"), r.text("ttnr")}];
            if (z == "DST") {
                EXPECT_EQ(std::string(tabla), "time_tableUSA");
            } else {
                EXPECT_TRUE(zonas.count(z)) << k << " " << z;
                if (std::string(tabla) == "time_tableUSA") {
                    EXPECT_NE(minutos_este(z), minutos_este(s) + 60) << k;
                }
            }
        }
    }
    // US rows read the same moments in both tables; DST stands exactly for S + 60.
    auto usa = db.query("SELECT u.zona AS u, t.zona AS t, z.zona AS s FROM time_tableUSA u JOIN time_table t ON "
                        "t.cod_pais = u.cod_pais AND t.ttnr = u.ttnr AND t.intervalo = u.intervalo "
                        "JOIN zone z ON z.cod_pais = u.cod_pais AND z.tabla = u.ttnr");
    long n = 0;
    for (; !usa.eof(); usa.move_next(), ++n) {
        if (usa.text("u") == "DST") {
            EXPECT_EQ(minutos_este(usa.text("t")), minutos_este(usa.text("s")) + 60);
        } else {
            EXPECT_EQ(usa.text("u"), usa.text("t"));
        }
    }
    EXPECT_GT(n, 0);
    EXPECT_FALSE(db.query("SELECT valor FROM atlas_info WHERE clave = 'tzdata'").eof());
}

TEST(AtlasGenerado, SampleAndWorldKeepTheirInvariants) {
    comprueba_invariantes(muestra);
    comprueba_invariantes(mundo);
}

TEST(AtlasGenerado, KnownRowsOfMadridAndNewYork) {
    BaseLugares b(muestra);
    std::vector<FilaHoraria> madrid = b.horario("ES", "1");
    ASSERT_FALSE(madrid.empty());
    EXPECT_EQ(std::tie(madrid[0].anio, madrid[0].mes, madrid[0].dia), std::make_tuple(1900LL, 12LL, 31LL));
    EXPECT_EQ(madrid[0].hora, "2346");  // 23:45:16 of local mean time, to the next minute
    EXPECT_EQ(b.zona_de_tabla("ES", "1"), "E0100");
    EXPECT_EQ(b.gmt_de_zona("E0100"), "-01:00");
    EXPECT_EQ(b.gmt_de_zona("W0500"), "+05:00");
    EXPECT_EQ(b.gmt_de_zona("GMT"), "+00:00");
    std::vector<FilaHoraria> ny = b.horario("USNY", "1", true);
    ASSERT_GT(ny.size(), 2u);
    EXPECT_EQ(ny[1].zona, "DST");
    // A state named like a country is told apart.
    EXPECT_TRUE(BaseLugares(mundo).pais_por_nombre("EN", "Georgia (USA)"));
    EXPECT_EQ(b.pais_por_codigo("SP", "USNY")->continente, "Estados Unidos");
}

// --- The panel on a copy of the sample ---------------------------------------------

class Panel : public vt::prueba::CarpetaTemporal {
protected:
    Panel() : CarpetaTemporal("lugares") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        auto& a = settings::ajustes_textos();
        auto& perfil = settings::ajustes_perfil();
        for (int n = 0; n <= 1800; ++n) a.textos[n] = "T" + std::to_string(n);
        a.codigo_idioma = "EN";
        perfil.archivo_atlas = "Lugar_MS.mdb";
        std::filesystem::copy_file(muestra, raiz + "Lugar_MS.mdb");
    }
    std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& c : dialogos.calls) r.push_back(c.text);
        return r;
    }
    // Continent, country and city chosen as a user would.
    void elige(PanelLugar& p, const std::string& continente, const std::string& pais, const std::string& ciudad) {
        p.cajas.continente = continente;
        p.continente_Click();
        p.cajas.pais = pais;
        p.pais_Click();
        p.cajas.ciudad = ciudad;
        p.ciudad_Click();
    }
};

TEST_F(Panel, ChoosingMadridFillsTheBoxesZoneTableAndMarker) {
    PanelLugar p(FormaPanel::Data);
    p.llena_listas();
    EXPECT_NE(std::find(p.cajas.continentes.begin(), p.cajas.continentes.end(), "Europe"), p.cajas.continentes.end());
    elige(p, "Europe", "Spain", "Madrid");
    EXPECT_EQ(p.cod_pais_actual, "ES");
    EXPECT_EQ(p.cajas.codigo, "ES");
    EXPECT_EQ(p.cajas.caja[3], "Madrid");
    EXPECT_EQ(p.cajas.caja[5], "-01:00");
    EXPECT_EQ(p.cajas.caja[6].substr(0, 5), "40.24");
    EXPECT_EQ(p.cajas.caja[6].back(), 'N');
    EXPECT_EQ(p.cajas.caja[7].back(), 'W');
    EXPECT_EQ(p.ttnr_ciudad, "1");
    EXPECT_NEAR(p.lat_decimal, 40.416, 0.01);
    EXPECT_FALSE(p.cajas.horario.empty());  // the grid fills at the city choice
    EXPECT_TRUE(p.mapa.marcador);

    // Letter case counts: the boxes stay, only the zone is renewed.
    p.cajas.caja[3] = "kept";
    p.cajas.ciudad = "madrid";
    p.ciudad_Click();
    EXPECT_EQ(p.cajas.caja[3], "kept");
    EXPECT_EQ(p.fila_actual(), -1);
}

// A stored record shown in a data form keeps the place it holds: the lists
// stand on its city (table, zone and look-up ready), the boxes keep its own
// city and coordinates, and only what it leaves empty comes from the atlas.
// The user's pick of the city afterwards does write the atlas's place.
TEST_F(Panel, AStoredPlaceShownKeepsItsCoordinatesUntilTheUserPicksTheCity) {
    struct Caso {
        const char* como;
        FormaPanel forma;
        const char *lat, *lon;    // what the record holds
        const char *lat_vista, *lon_vista;  // what the boxes show then ("" the atlas's)
    };
    const Caso casos[] = {
        {"client editor", FormaPanel::Data, "40.30.00 N", "003.30.00 W", "40.30.00 N", "003.30.00 W"},
        {"event form", FormaPanel::DataEve, "40.30.00 N", "003.30.00 W", "40.30.00 N", "003.30.00 W"},
        {"request window", FormaPanel::DataPar, "40.30.00 N", "003.30.00 W", "40.30.00 N", "003.30.00 W"},
        {"no coordinates stored", FormaPanel::Data, "", " ", "", ""},
    };
    std::string lat_atlas, lon_atlas;
    {
        PanelLugar a(FormaPanel::Data);
        elige(a, "Europe", "Spain", "Madrid");
        lat_atlas = a.cajas.caja[6];
        lon_atlas = a.cajas.caja[7];
        ASSERT_NE(lat_atlas, "40.30.00 N");
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        PanelLugar p(c.forma);
        const VinculoPanel& v = p.forma();
        p.cajas.caja[v.caja_ciudad] = "Madrid";
        p.cajas.caja[v.caja_gmt] = "-02:00";
        p.cajas.caja[v.caja_lat] = c.lat;
        p.cajas.caja[v.caja_lon] = c.lon;
        p.muestra_lugar("ES-Spain", "Madrid", true);
        const std::string lat = *c.lat_vista ? c.lat_vista : lat_atlas, lon = *c.lon_vista ? c.lon_vista : lon_atlas;
        EXPECT_EQ(p.cajas.caja[v.caja_lat], lat);
        EXPECT_EQ(p.cajas.caja[v.caja_lon], lon);
        EXPECT_EQ(p.cajas.caja[v.caja_ciudad], "Madrid");
        // The standard zone the form's offset completes to the stored total.
        EXPECT_EQ(p.cajas.caja[v.caja_gmt], "-01:00");
        EXPECT_EQ(p.cajas.caja[v.caja_tabla], "1");
        EXPECT_TRUE(p.situada("Madrid"));
        ASSERT_GE(p.fila_actual(), 0);
        EXPECT_EQ(p.filas()[static_cast<std::size_t>(p.fila_actual())].ciudad, "Madrid");
        EXPECT_NEAR(p.lat_decimal, lat_decimal_de(lat), 1e-9);  // the marker on the shown place

        p.cajas.ciudad = "Madrid";
        p.ciudad_Click();
        EXPECT_EQ(p.cajas.caja[v.caja_lat], lat_atlas);
        EXPECT_EQ(p.cajas.caja[v.caja_lon], lon_atlas);
    }
}

// Another country forgets the city chosen in the one before, its table and
// zone with it: a town typed after it gets the new country's zone, never
// the zone the old city's table number has there. The look-up runs only on
// the city the lists were placed on.
TEST_F(Panel, AnotherCountryForgetsTheCitysTableAndZone) {
    PanelLugar p(FormaPanel::Data);
    elige(p, "Europe", "Spain", "Ceuta");
    ASSERT_EQ(p.ttnr_ciudad, "3");
    ASSERT_EQ(BaseLugares(raiz + "Lugar_MS.mdb").zona_de_tabla("MX", "3"), "W0700");
    p.cajas.caja[3] = "Pueblo Nuevo";
    elige(p, "North America", "Mexico", "Pueblo Nuevo");
    EXPECT_EQ(p.cajas.caja[5], "+06:00");  // Mexico's own zone W0600
    EXPECT_EQ(p.ttnr_ciudad, "");
    EXPECT_FALSE(p.situada("Pueblo Nuevo"));

    elige(p, "Europe", "Spain", "Madrid");
    EXPECT_TRUE(p.situada("Madrid"));
    // A city typed in the list's line and not picked is not where the
    // variables stand.
    EXPECT_FALSE(p.situada("Toledo"));
    EXPECT_FALSE(p.situada(""));
}

// The panel keeps the atlas open between its steps; an atlas put in its
// place meanwhile (a user copying in another) is the one read next.
TEST_F(Panel, AnAtlasReplacedOnDiskIsTheOneReadNext) {
    PanelLugar p(FormaPanel::Data);
    const auto tiene = [&](const std::string& c) {
        return std::find(p.cajas.continentes.begin(), p.cajas.continentes.end(), c) != p.cajas.continentes.end();
    };
    p.llena_listas();
    ASSERT_TRUE(tiene("Europe"));
    EXPECT_FALSE(tiene("Atlantis"));
    const std::string otro = raiz + "otro.mdb";
    std::filesystem::copy_file(muestra, otro);
    {
        Database db = Database::open(otro);
        db.execute("UPDATE \"count_n\" SET \"continente_en\" = 'Atlantis'");
    }
    std::filesystem::rename(otro, raiz + "Lugar_MS.mdb");
    p.llena_listas();
    EXPECT_TRUE(tiene("Atlantis"));
    EXPECT_FALSE(tiene("Europe"));
}

TEST_F(Panel, ATimeTableRowBeyondTheWholeNumbersIsToldAndNotConverted) {
    for (const char* valor : {"1e308", "-1e308", "'99999999999999999999x'"}) {
        {
            Database db = Database::open(raiz + "Lugar_MS.mdb");
            db.execute(std::string("UPDATE time_table SET \"a\xF1o\" = ") + valor +
                       " WHERE rowid = (SELECT MIN(rowid) FROM time_table WHERE cod_pais = 'ES' AND ttnr = '1')");
        }
        EXPECT_THROW(BaseLugares(raiz + "Lugar_MS.mdb").horario("ES", "1"), platform::DatabaseError) << valor;
        dialogos.calls.clear();
        PanelLugar p(FormaPanel::Data);
        p.llena_listas();
        elige(p, "Europe", "Spain", "Madrid");
        EXPECT_TRUE(p.cajas.horario.empty()) << valor;
        bool dicho = false;
        for (const std::string& m : mensajes()) dicho = dicho || m.find("time_table 1 has a row") != std::string::npos;
        EXPECT_TRUE(dicho) << valor;
    }
}

TEST_F(Panel, AvilaSortsWithATablesInAndToAndNamesWithAQuote) {
    PanelLugar p(FormaPanel::Lugares);
    elige(p, "Europe", "Spain", "\xC1vila");
    EXPECT_EQ(p.cajas.caja[3], "\xC1vila");
    const std::vector<std::string>& c = p.cajas.ciudades;
    const auto i = std::find(c.begin(), c.end(), "\xC1vila") - c.begin();
    ASSERT_LT(i, static_cast<long>(c.size()));
    EXPECT_EQ(text::to_upper(c[static_cast<std::size_t>(i - 1)]).substr(0, 1), "A");
    EXPECT_EQ(text::to_upper(c[static_cast<std::size_t>(i + 1)]).substr(0, 1), "A");

    for (const char* codigo : {"IN", "TO"}) {
        BaseLugares b(raiz + "Lugar_MS.mdb");
        EXPECT_FALSE(b.ciudades(codigo).empty()) << codigo;
    }
    BaseLugares b(raiz + "Lugar_MS.mdb");
    std::string con_comilla;
    for (const FilaCiudad& f : b.ciudades("GB"))
        if (f.ciudad.find('\'') != std::string::npos) con_comilla = f.ciudad;
    ASSERT_FALSE(con_comilla.empty());
    PanelLugar q(FormaPanel::Lugares);
    elige(q, "Europe", "United Kingdom", con_comilla);
    EXPECT_EQ(q.cajas.caja[3], con_comilla);
    // A code that names no country never reaches SQL.
    EXPECT_FALSE(b.tabla_ciudades("ES; DROP TABLE ES"));
    EXPECT_FALSE(b.tabla_ciudades("zone"));
}

TEST_F(Panel, ChangeRewritesTheChosenCityWithCheckedCoordinates) {
    PanelLugar p(FormaPanel::Data);
    elige(p, "Europe", "Spain", "Madrid");
    p.cajas.caja[6] = "45.3 n";
    p.cajas.caja[7] = "8.5 w";
    p.cambia_ciudad_Click();
    EXPECT_EQ(p.cajas.caja[6], "45.03.00 N");
    EXPECT_EQ(p.cajas.caja[7], "008.05.00 W");
    BaseLugares b(raiz + "Lugar_MS.mdb");
    const std::vector<FilaCiudad> ciudades = b.ciudades("ES");
    const auto madrid = std::find_if(ciudades.begin(), ciudades.end(), [](const FilaCiudad& f) { return f.ciudad == "Madrid"; });
    ASSERT_NE(madrid, ciudades.end());
    EXPECT_EQ(madrid->latitud, "45.03.00 N");
    EXPECT_EQ(madrid->longitud, "008.05.00 W");
    EXPECT_NE(ciudades.front().latitud, "45.03.00 N");
    // The written city stays the one Change works on.
    EXPECT_EQ(p.filas()[static_cast<std::size_t>(p.fila_actual())].ciudad, "Madrid");
}

TEST_F(Panel, ChangeAndAddStopWithoutWriting) {
    PanelLugar p(FormaPanel::Lugares);
    elige(p, "Europe", "Spain", "Madrid");
    const std::vector<FilaCiudad> antes = BaseLugares(raiz + "Lugar_MS.mdb").ciudades("ES");

    p.cajas.caja[6] = "   ";  // blank latitude: text 379, longitude unread
    p.cajas.caja[7] = "bad";
    p.cambia_ciudad_Click();
    EXPECT_EQ(mensajes(), std::vector<std::string>{"T379"});
    EXPECT_EQ(p.cajas.foco, 6);
    EXPECT_EQ(p.cajas.caja[7], "bad");

    // A latitude whose re-prompt is left empty writes nothing, even though
    // an earlier check left a value behind.
    engine::fechas().lat_verificada = "11.11.11 N";
    p.cajas.caja[6] = "99.99";
    p.anade_ciudad_Click();
    EXPECT_EQ(p.cajas.caja[6], "99.99");

    // After a country re-read Change asks for a city first.
    p.cajas.pais = "Spain";
    p.pais_Click();
    p.cajas.caja[3] = "Madrid";
    p.cajas.caja[6] = "40.00.00 N";
    p.cajas.caja[7] = "003.00.00 W";
    dialogos.calls.clear();
    p.cambia_ciudad_Click();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text.rfind("Choose", 0), 0u);

    const std::vector<FilaCiudad> despues = BaseLugares(raiz + "Lugar_MS.mdb").ciudades("ES");
    ASSERT_EQ(despues.size(), antes.size());
    for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(despues[i].latitud, antes[i].latitud);
}

// The supplied atlas only fills a folder that has none: a later start with a
// new one leaves the user's atlas, and the cities added to it, as they are.
TEST_F(Panel, CitiesAddedSurviveALaterStartWithANewSuppliedAtlas) {
    PanelLugar p(FormaPanel::Lugares);
    elige(p, "Europe", "Spain", "Madrid");
    p.cajas.caja[3] = "Casas Nuevas del Monte";
    p.cajas.caja[6] = "40.30.00 N";
    p.cajas.caja[7] = "003.30.00 W";
    p.anade_ciudad_Click();
    ASSERT_TRUE(mensajes().empty());
    const auto paises = [](const std::string& atlas) {
        return Database::open(atlas, Database::Access::ReadOnly).query("SELECT count(*) FROM count_n").value(0).as_integer();
    };
    ASSERT_NE(paises(raiz + "Lugar_MS.mdb"), paises(mundo));  // the sample: told apart from the supplied atlas

    const std::vector<std::string> copiados = platform::start_folders(raiz, ::vt::test::supplied_dir());
    EXPECT_EQ(std::count(copiados.begin(), copiados.end(), "Lugar_MS.mdb"), 0);
    EXPECT_EQ(paises(raiz + "Lugar_MS.mdb"), paises(muestra));
    const std::vector<FilaCiudad> ciudades = BaseLugares(raiz + "Lugar_MS.mdb").ciudades("ES");
    const auto c = std::find_if(ciudades.begin(), ciudades.end(), [](const FilaCiudad& f) { return f.ciudad == "Casas Nuevas del Monte"; });
    ASSERT_NE(c, ciudades.end());
    EXPECT_EQ(c->latitud, "40.30.00 N");
    EXPECT_EQ(c->longitud, "003.30.00 W");
    EXPECT_EQ(c->tabla, "1");
}

TEST_F(Panel, ARefusedSaveOrDeletionIsTold) {
    {
        Database db = Database::open(raiz + "Lugar_MS.mdb");
        db.execute("CREATE TRIGGER no_add BEFORE INSERT ON ES BEGIN SELECT RAISE(ABORT, 'read-only'); END");
        db.execute("CREATE TRIGGER no_del BEFORE DELETE ON ES BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    }
    PanelLugar p(FormaPanel::Lugares);
    elige(p, "Europe", "Spain", "Madrid");
    p.cajas.caja[3] = "Newtown";
    p.anade_ciudad_Click();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text.rfind("The city was not saved", 0), 0u);
    dialogos.calls.clear();
    p.cajas.ciudad = "Madrid";
    p.ciudad_Click();
    p.borra_ciudad_Click();
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_EQ(dialogos.calls[1].text.rfind("The city was not deleted", 0), 0u);
}

TEST_F(Panel, DeleteNamesAndRemovesTheChosenCityAndShowsTheFirstWithItsZone) {
    PanelLugar p(FormaPanel::Data);
    elige(p, "Europe", "Spain", "Santa Cruz de Tenerife");
    EXPECT_EQ(p.cajas.caja[5], "+00:00");
    p.cajas.caja[3] = "Typed over";
    p.borra_ciudad_Click();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "T1548 Santa Cruz de Tenerife");
    BaseLugares b(raiz + "Lugar_MS.mdb");
    for (const FilaCiudad& f : b.ciudades("ES")) EXPECT_NE(f.ciudad, "Santa Cruz de Tenerife");
    // The first city of the list is shown with its own zone.
    EXPECT_EQ(p.cajas.caja[3], p.filas().front().ciudad);
    EXPECT_EQ(p.cajas.caja[5], "-01:00");

    // Nothing chosen since the re-read: nothing is asked, nothing deleted.
    p.cajas.pais = "Spain";
    p.pais_Click();
    dialogos.calls.clear();
    const std::size_t n = b.ciudades("ES").size();
    p.borra_ciudad_Click();
    for (const auto& c : dialogos.calls) EXPECT_EQ(c.text.find("T1548"), std::string::npos);
    EXPECT_EQ(b.ciudades("ES").size(), n);
}

TEST_F(Panel, AtlasStartsOnThePlaceOfEitherModeAndHandsItBack) {
    PanelLugar p(FormaPanel::Lugares);
    arranca_atlas(p, "US-New York-x", "New York City");  // only the first "-" splits
    EXPECT_EQ(p.cod_pais_actual, "US");

    PanelLugar q(FormaPanel::Lugares);
    arranca_atlas(q, "ES-Spain", "Madrid");
    EXPECT_EQ(q.cajas.continente, "Europe");
    EXPECT_EQ(q.cajas.pais, "Spain");
    EXPECT_EQ(q.cajas.caja[3], "Madrid");
    EXPECT_EQ(q.mapa.h.max, 22356);
    EXPECT_FALSE(q.cajas.paises.empty());
    q.cajas.codigo = "ES  ";
    const std::optional<Reubicacion> r = reubicacion_elegida(q);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->lat_local, " " + q.cajas.caja[6]);
    EXPECT_EQ(r->lon_local, q.cajas.caja[7]);
    EXPECT_EQ(r->lugar_actual, "Madrid, ES");
    q.cajas.codigo = "ES";
    const auto casa = lugar_para_casa(q);
    ASSERT_TRUE(casa);
    EXPECT_EQ((*casa)[1], "ES-Spain");
    EXPECT_EQ((*casa)[2], "-01:00");

    PanelLugar u(FormaPanel::Lugares);
    arranca_atlas(u, "USNY-New York", "New York City");
    EXPECT_EQ(u.cajas.continente, "United States");
    EXPECT_EQ(u.cajas.caja[5], "+05:00");

    PanelLugar vacio(FormaPanel::Lugares);
    arranca_atlas(vacio, "-Spain", "Madrid");
    EXPECT_TRUE(vacio.cajas.pais.empty());
    EXPECT_FALSE(reubicacion_elegida(vacio));
}

// Other programs write a country as a bare code or name: it is the atlas's
// country when it names that one alone, in any of the atlas's languages.
TEST_F(Panel, ABareCountryCodeOrNameIsTheOneAtlasCountryItNames) {
    // Tonga's German name made "IN", India's code: the text names two countries.
    Database::open(raiz + "Lugar_MS.mdb").execute("UPDATE count_n SET pais_ge = 'IN' WHERE cod_pais = 'TO'");
    PanelLugar p(FormaPanel::Data);
    const std::pair<const char*, std::optional<std::string>> casos[] = {
        {"GB", "GB-United Kingdom"},      {" GB ", "GB-United Kingdom"}, {"United Kingdom", "GB-United Kingdom"},
        {"Reino Unido", "GB-United Kingdom"}, {"Spanien", "ES-Spain"},  {"India", "IN-India"},
        {"IN", std::nullopt},             {"US", std::nullopt},          {"Atlantis", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(p.pais_suelto(texto), esperado) << '"' << texto << '"';

    // The atlas starts on such a country, and on none of the place shown before.
    PanelLugar a(FormaPanel::Lugares);
    arranca_atlas(a, "GB", "London");
    EXPECT_EQ(a.cod_pais_actual, "GB");
    EXPECT_EQ(a.cajas.continente, "Europe");
    EXPECT_EQ(a.cajas.caja[3], "London");
    arranca_atlas(a, "Atlantis", "London");
    EXPECT_EQ(a.cod_pais_actual, "");
    EXPECT_EQ(a.cajas.continente, "");
    EXPECT_FALSE(a.situada("London"));
}

// The text names candidates, the record's place decides: a US state's code
// ("CA", "IN", "DE", "GA") is also an atlas country's, and a German name
// may hold a "-" without being the "code-name" form.
TEST_F(Panel, ABareCountryTextIsPlacedOnlyWhereTheRecordsCoordinatesAgree) {
    std::filesystem::copy_file(mundo, raiz + "mundo.mdb");
    PanelLugar p(FormaPanel::Data);
    p.ruta_base = raiz + "mundo.mdb";
    struct Caso {
        const char* texto;
        LugarRegistro lugar;
        std::optional<std::string> esperado;
    };
    const LugarRegistro pasadena_ca{"Pasadena", "34.08.52 N", "118.08.40 W"}, toronto{"Toronto", "43.42.00 N", "079.24.59 W"};
    const Caso casos[] = {
        // ISO codes and state codes, with coordinates in and out of the state
        {"GB", {"London", "51.30.26 N", "000.07.39 W"}, "GB-United Kingdom"},
        {"DE", {"Berlin", "52.31.00 N", "013.24.00 E"}, "DE-Germany"},
        {"DE", {"Dover", "39.09.29 N", "075.31.28 W"}, "USDE-Delaware"},
        {"CA", pasadena_ca, "USCA-California"},
        {"CA", {"Los Angeles", "34.03.08 N", "118.14.34 W"}, "USCA-California"},  // the atlas's city named otherwise
        {"CA", {"Pasadena", "49.01.00 N", "057.35.54 W"}, "CA-Canada"},           // Pasadena, Newfoundland
        {"CA", toronto, "CA-Canada"},
        {"CA", {"Seattle", "47.36.22 N", "122.19.55 W"}, std::nullopt},            // neither California nor Canada
        {"IN", {"Salem", "38.36.21 N", "086.06.03 W"}, "USIN-Indiana"},
        {"IN", {"Salem", "11.39.14 N", "078.09.19 E"}, "IN-India"},
        {"IN", {"Denver", "39.44.21 N", "104.59.05 W"}, std::nullopt},
        {"GA", {"Atlanta", "33.44.56 N", "084.23.17 W"}, "USGA-Georgia (USA)"},
        {"US", {"Springfield", "39.48.00 N", "089.39.00 W"}, std::nullopt},         // no atlas unit
        {"MX", {"Mexico City", "19.25.42 N", "099.07.40 W"}, "MX-Mexico"},
        // names in the three languages, with "-" too
        {"Germany", {"Berlin", "52.31.00 N", "013.24.00 E"}, "DE-Germany"},
        {"Alemania", {"Bonn", "50.44.00 N", "007.06.00 E"}, "DE-Germany"},
        {"Deutschland", {"Bonn", "50.44.00 N", "007.06.00 E"}, "DE-Germany"},
        {"Germany", toronto, std::nullopt},
        {"Amerikanisch-Samoa", {"Pago Pago", "14.16.44 S", "170.42.07 W"}, "AS-American Samoa"},
        {"Franz\xF6sisch-Guyana", {"Cayenne", "04.56.00 N", "052.20.00 W"}, "GF-French Guiana"},
        {"Samoa", {"Apia", "13.50.00 S", "171.46.00 W"}, "WS-Samoa"},
        // the "code-name" form
        {"CA-Canada", toronto, "CA-Canada"},
        {"CA-Kanada", toronto, "CA-Canada"},
        {"CA-Canada", pasadena_ca, std::nullopt},
        {"CA-USA", pasadena_ca, std::nullopt},
        {"USCA-California", pasadena_ca, "USCA-California"},
        {"US-New York", {"New York City", "40.42.51 N", "074.00.23 W"}, "USNY-New York"},  // the name half names the state
        // near its own city (72 km) though farther than that from any other
        {"Gr\xF6nland", {"Nuuk", "64.50.00 N", "051.43.18 W"}, "GL-Greenland"},
        {"Gr\xF6nland", {"Ilulissat", "64.50.00 N", "051.43.18 W"}, std::nullopt},
        // no coordinates: only a text naming one unit
        {"GB", {"London", "", ""}, "GB-United Kingdom"},
        {"ES-Spain", {"Madrid", "*", "*"}, "ES-Spain"},
        {"CA", {"Pasadena", "", ""}, std::nullopt},
        {"Atlantis", pasadena_ca, std::nullopt},
        {"", pasadena_ca, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(p.pais_suelto(c.texto, c.lugar), c.esperado) << '"' << c.texto << "\" at " << c.lugar.ciudad << ' '
                                                               << c.lugar.latitud << ' ' << c.lugar.longitud;
    EXPECT_TRUE(dialogos.calls.empty());
}

TEST_F(Panel, HomeButtonAndHomeAcceptCheckEverythingBeforeStoring) {
    engine::SujetoCarta& s = engine::sujeto();
    s.ciudad_ubic = "Madrid";
    s.pais_ubic = "ES-Spain";
    PanelLugar p(FormaPanel::DataEve);
    p.lugar_propio_Click();
    EXPECT_EQ(p.cajas.continente, "Europe");
    EXPECT_EQ(p.cajas.caja[1], "Madrid");
    EXPECT_EQ(p.cajas.caja[3], "-01:00");

    std::array<std::string, 5> cajas{"Here", "ES-Spain", "-01:00", " ", "003.00.00 W"};
    int foco = 0;
    EXPECT_FALSE(acepta_casa(cajas, foco));
    EXPECT_EQ(foco, 4);
    EXPECT_EQ(s.ciudad_ubic, "Madrid");  // nothing stored
    EXPECT_EQ(mensajes().back(), "T379");
    cajas[3] = "40.3 n";
    EXPECT_TRUE(acepta_casa(cajas, foco));
    EXPECT_EQ(s.ciudad_ubic, "Here");
    EXPECT_EQ(s.lat_ubic, "40.03.00 N");
    EXPECT_EQ(cajas[3], "40.03.00 N");
}

// --- The time-table row editor ------------------------------------------------------

std::array<std::string, 9> celdas(const PanelLugar& p, std::size_t fila) { return celdas_horario(p.cajas.horario.at(fila)); }

TEST_F(Panel, TimeTableCopyPasteAndDeleteWriteTheShownTable) {
    PanelLugar p(FormaPanel::Data);
    RegistroCopiado copia;
    // Nothing read yet: no record set, nothing changes.
    EXPECT_FALSE(pega_registro(p, copia));
    elige(p, "Europe", "Spain", "Madrid");
    const std::size_t n = p.cajas.horario.size();
    ASSERT_GT(n, 3u);
    // Paste before any Copy would write an undated link row: nothing is added.
    EXPECT_FALSE(pega_registro(p, copia));
    EXPECT_EQ(p.cajas.horario.size(), n);

    const std::array<std::string, 9> tercera = celdas(p, 2);
    ASSERT_TRUE(copia_registro(p, 2, copia));
    EXPECT_EQ(copia.campos, tercera);
    ASSERT_TRUE(pega_registro(p, copia));
    ASSERT_EQ(p.cajas.horario.size(), n + 1);
    // The pasted row sits among the rows of equal intervalo, read back whole.
    EXPECT_EQ(celdas(p, 2), tercera);
    EXPECT_EQ(celdas(p, 3), tercera);
    // One copy pastes any number of times.
    ASSERT_TRUE(pega_registro(p, copia));
    EXPECT_EQ(p.cajas.horario.size(), n + 2);

    const long long borrada = p.cajas.horario[3].id;
    ASSERT_TRUE(borra_registro(p, 3));
    EXPECT_EQ(p.cajas.horario.size(), n + 1);
    for (const FilaHoraria& f : p.cajas.horario) EXPECT_NE(f.id, borrada);
    EXPECT_FALSE(borra_registro(p, static_cast<int>(n + 5)));  // no current row: nothing deleted
    EXPECT_EQ(p.cajas.horario.size(), n + 1);
    EXPECT_FALSE(copia_registro(p, -1, copia));                // the buffer is kept
    EXPECT_EQ(copia.campos, tercera);

    // A row copied here and pasted at another place keeps its own country
    // and table: it is added, but not among the rows shown.
    elige(p, "Europe", "United Kingdom", "London");
    const std::size_t londres = p.cajas.horario.size();
    ASSERT_TRUE(pega_registro(p, copia));
    EXPECT_EQ(p.cajas.horario.size(), londres);
    elige(p, "Europe", "Spain", "Madrid");
    EXPECT_EQ(p.cajas.horario.size(), n + 2);
}

TEST_F(Panel, TimeTableARefusedPasteOrDeleteIsToldAndChangesNothing) {
    PanelLugar p(FormaPanel::Data);
    elige(p, "Europe", "Spain", "Madrid");
    RegistroCopiado copia;
    ASSERT_TRUE(copia_registro(p, 2, copia));
    {
        Database db = Database::open(raiz + "Lugar_MS.mdb");
        db.execute("CREATE TRIGGER no_add BEFORE INSERT ON time_table BEGIN SELECT RAISE(ABORT, 'read-only'); END");
        db.execute("CREATE TRIGGER no_del BEFORE DELETE ON time_table BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    }
    const std::vector<FilaHoraria> antes = p.cajas.horario;
    struct Caso {
        const char* que;
        std::function<bool()> orden;
        const char* dicho;
    } casos[] = {
        {"paste", [&] { return pega_registro(p, copia); }, "The row was not added to the time table: "},
        {"delete", [&] { return borra_registro(p, 3); }, "The row was not deleted from the time table: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        dialogos.calls.clear();
        EXPECT_FALSE(c.orden());
        ASSERT_EQ(mensajes().size(), 1u);
        EXPECT_EQ(mensajes()[0].rfind(c.dicho, 0), 0u) << mensajes()[0];
        EXPECT_NE(mensajes()[0].find("read-only"), std::string::npos) << mensajes()[0];
        ASSERT_EQ(p.cajas.horario.size(), antes.size());
        for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(p.cajas.horario[i].id, antes[i].id);
    }
}

// An atlas that cannot be read is told, once: the lists it fills and the
// places shown from it do not each say it again.
TEST_F(Panel, AnAtlasThatCannotBeReadIsToldOnce) {
    text::write_file(raiz + "Lugar_MS.mdb", std::string(4096, 'x'));
    PanelLugar p(FormaPanel::Data);
    p.llena_listas();
    EXPECT_TRUE(p.cajas.continentes.empty());
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_EQ(mensajes()[0].rfind("The database " + raiz + "Lugar_MS.mdb cannot be read, so the continents and "
                                  "countries cannot be shown:", 0),
              0u)
        << mensajes()[0];
    p.llena_listas();
    p.muestra_lugar("ES-Spain", "Madrid", true);
    EXPECT_EQ(mensajes().size(), 1u);
}

TEST_F(Panel, TimeTableCopyOfANullFieldEmptiesItsSlot) {
    PanelLugar p(FormaPanel::Data);
    elige(p, "Europe", "Spain", "Madrid");
    RegistroCopiado copia;
    ASSERT_TRUE(copia_registro(p, 1, copia));
    ASSERT_FALSE(copia.campos[7].empty());
    {
        Database db = Database::open(raiz + "Lugar_MS.mdb");
        db.execute("UPDATE time_table SET hora = NULL, zona = NULL WHERE rowid = ?", {p.cajas.horario[0].id});
    }
    p.relee_horario();
    ASSERT_TRUE(copia_registro(p, 0, copia));
    EXPECT_EQ(copia.campos[7], "");
    EXPECT_EQ(copia.campos[8], "");
    EXPECT_EQ(copia.campos[1], "ES");
}

TEST_F(Panel, TimeTableCellsChangeInPlaceOrAreRefused) {
    PanelLugar p(FormaPanel::Data);
    elige(p, "Europe", "Spain", "Madrid");
    const long long id = p.cajas.horario[1].id;
    EXPECT_EQ(cambia_celda(p, 1, 8, "CEST"), "");
    EXPECT_EQ(cambia_celda(p, 1, 5, " 11 "), "");
    EXPECT_EQ(p.cajas.horario[1].zona, "CEST");
    EXPECT_EQ(p.cajas.horario[1].mes, 11);
    const auto leida = BaseLugares(raiz + "Lugar_MS.mdb").fila_horario(false, id);
    ASSERT_TRUE(leida);
    EXPECT_EQ((*leida)[8], "CEST");
    EXPECT_EQ((*leida)[5], "11");
    // A numeric field takes only a whole number; a text no more than its column.
    EXPECT_NE(cambia_celda(p, 1, 3, "abc"), "");
    EXPECT_NE(cambia_celda(p, 1, 4, "19x"), "");
    EXPECT_NE(cambia_celda(p, 1, 8, std::string(40, 'Z')), "");
    EXPECT_NE(cambia_celda(p, 99999, 8, "CET"), "");
    EXPECT_EQ(BaseLugares(raiz + "Lugar_MS.mdb").fila_horario(false, id), leida);
}

TEST_F(Panel, TimeTableEditorWritesTheTableTheRowsCameFrom) {
    PanelLugar p(FormaPanel::Data);
    elige(p, "United States", "New York", "New York City");
    // The look-up of a US place reads time_tableUSA.
    p.lee_horario(true);
    ASSERT_TRUE(p.data3.usa);
    ASSERT_FALSE(p.cajas.horario.empty());
    RegistroCopiado copia;
    ASSERT_TRUE(copia_registro(p, 0, copia));
    auto cuenta = [&](const char* tabla) {
        Database db = Database::open(raiz + "Lugar_MS.mdb");
        return db.query(std::string("SELECT count(*) FROM ") + tabla).value(0).as_integer();
    };
    const long long usa = cuenta("time_tableUSA"), mundo_filas = cuenta("time_table");
    ASSERT_TRUE(pega_registro(p, copia));
    EXPECT_EQ(cuenta("time_tableUSA"), usa + 1);
    EXPECT_EQ(cuenta("time_table"), mundo_filas);
    // A later city choice points the editor at time_table, whatever the country.
    p.cajas.ciudad = "Buffalo";
    p.ciudad_Click();
    EXPECT_FALSE(p.data3.usa);
    ASSERT_TRUE(pega_registro(p, copia));
    EXPECT_EQ(cuenta("time_table"), mundo_filas + 1);
    EXPECT_EQ(cuenta("time_tableUSA"), usa + 1);
}

} // namespace
} // namespace vt::data

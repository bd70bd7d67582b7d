// The Moon's messages: the aspect rule, the days and dates, the supplied
// aspect set and the user's orb tables afterwards.
#include "engine/estado.hpp"
#include "support/rutas.hpp"
#include "tables/mensajes_luna.hpp"

#include "support/carpeta_temporal.hpp"

#include "platform/folders.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/orbes.hpp"

#include <filesystem>
#include <tuple>

namespace vt::tables {
namespace {

// Gives each test a temporary folder and orb settings with 19 bodies and 15 aspects, every body
// switched on. The aspect angles and orbs are left to the tests.
class Mensajes : public prueba::CarpetaTemporal {
protected:
    Mensajes() : CarpetaTemporal("mensajes") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        auto& a = settings::ajustes_orbes();
        auto& fuentes = settings::ajustes_fuentes();
        a.n_cuerpos = 19;
        a.n_aspectos = 15;
        for (int i = 1; i <= 19; ++i) a.tabla_cuerpos[i][0] = 1;
        fuentes.fuente_texto = "Texto";
    }
    // The supplied aspect set and a user orb file in the program folder.
    void suministrados() {
        // Copies are used, so whatever the search writes beside them stays in the temporary
        // folder. The user file is then named without its .orb ending.
        for (const char* f : {"mlunar.dm", "Huber.orb"})
            std::filesystem::copy_file(std::string((::vt::test::supplied_dir() + "/")) + f, raiz + f);
        settings::ajustes_orbes().archivo_orbes = "Huber";
    }
};

TEST_F(Mensajes, AspectRuleAndItsThreshold) {
    auto& a = settings::ajustes_orbes();
    // In an aspect row column 0 is the switch and column 1 the angle. The orbs are in row 2, the
    // Moon's, by aspect number: 12 for the conjunction and 8 for the opposition.
    a.tabla_aspectos[1][0] = 1, a.tabla_aspectos[1][1] = 0;    // conjunction
    a.tabla_aspectos[2][0] = 1, a.tabla_aspectos[2][1] = 180;  // opposition
    a.tabla_orbes[2][1] = 12;
    a.tabla_orbes[2][2] = 8;
    // Rows are body numbers and column 1 is the longitude. A negative value, as for body 4, is
    // read by its size: -358 stands at 358.
    double p[61][7] = {};
    p[2][1] = 10;
    p[3][1] = 195;   // 185 apart, below 188: stays, 5 from the opposition
    p[4][1] = -358;  // 348 apart, beyond 192: 12, on the edge of the conjunction
    // At 100 these bodies are 90 from the Moon, outside both the conjunction's 12 degrees and the
    // opposition's 172 to 188.
    for (int i : {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) p[i][1] = 100;  // out of orb
    const auto m = aspectos_luna(p);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].cuerpo, 3);
    EXPECT_EQ(m[0].angulo, 180);
    // The distance from the exact aspect is kept in whole hundredths of a degree, so 5 degrees are
    // 500. The 1200 below shows that an orb reached exactly still counts.
    EXPECT_EQ(m[0].valor, 500);
    EXPECT_EQ(m[1].cuerpo, 4);
    EXPECT_EQ(m[1].valor, 1200);
    a.tabla_cuerpos[3][0] = 0;  // switched off: no record
    EXPECT_EQ(aspectos_luna(p).size(), 1u);
}

TEST_F(Mensajes, DaysAndDates) {
    // A degree counts as a year of about 365.24 days and the fraction is dropped: 12 degrees give
    // 4382.9 and so 4382 days, 0.01 gives 3.65 and so 3. The direct date lies that many days after
    // 10/5/1987, the converse one as many before.
    const std::tuple<long, double, long, const char*, const char*> casos[] = {
        {500, 5, 1826, "9/5/1992", "10/5/1982"},
        {1200, 12, 4382, "9/5/1999", "11/5/1975"},
        {45, 0.45, 164, "21/10/1987", "27/11/1986"},
        {1, 0.01, 3, "13/5/1987", "7/5/1987"},
    };
    for (const auto& [valor, orbe, dias, directa, conversa] : casos) {
        const FechasMensaje f = fechas_mensaje({0, 3, valor}, 10, 5, 1987);
        EXPECT_DOUBLE_EQ(f.orbe, orbe) << valor;
        EXPECT_EQ(f.dias, dias) << valor;
        EXPECT_EQ(f.directa, directa) << valor;
        EXPECT_EQ(f.conversa, conversa) << valor;
    }
}

TEST_F(Mensajes, UserOrbTablesAreInForceAfterwardsAndTheTableReadsTheWorkingFile) {
    suministrados();
    auto& a = settings::ajustes_orbes();
    ASSERT_TRUE(settings::lee_orbes(raiz + "Huber.orb"));
    // The copy holds the orbs as the user's file gives them. The 99 put in next must be gone after
    // the search, which shows that the file's values are back and not merely what was in memory.
    const settings::AjustesOrbes propio = a;
    a.tabla_orbes[2][1] = 99;  // orbe.dm held something else before
    auto& m = engine::motor();
    m.posiciones_natal[2][1] = 10;
    m.posiciones_natal[1][1] = 10.45;  // the Sun on the Moon
    // The other bodies stand from 48.11 to 54.03, 38 to 44 degrees from the Moon. Whatever they
    // add, only the first record is checked, and that is the Sun's.
    for (int i = 3; i <= 19; ++i) m.posiciones_natal[i][1] = 47 + 0.37 * i;
    engine::sujeto().fecha_cli = "10/05/1987G";
    std::vector<MensajeLuna> r;
    std::string error;
    ASSERT_TRUE(busca_mensajes(r, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(platform::folders().temp_folder + "sali_men.d"));
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0].cuerpo, 1);
    EXPECT_EQ(r[0].valor, 45);
    for (int b = 1; b <= 19; ++b)
        for (int k = 1; k <= 15; ++k) EXPECT_EQ(a.tabla_orbes[b][k], propio.tabla_orbes[b][k]) << b << " " << k;

    platform::RecordingSurface s;
    // The table is not handed the records in r, so it has to be drawn after busca_mensajes. The
    // orb of 45 hundredths is written without a leading zero.
    mensaje_luna(s, false);
    bool orbe = false;
    for (const auto& p : s.of_kind(platform::Primitive::Kind::Text))
        orbe = orbe || p.text.find(" orb of   .45 \xB0") != std::string::npos;
    EXPECT_TRUE(orbe);
}

// suministrados is not called here, so the folder has no aspect set. The search must refuse before
// it touches the orbs in memory or writes orbe.dm.
TEST_F(Mensajes, MissingAspectSetLeavesTheUserTables) {
    auto& a = settings::ajustes_orbes();
    a.tabla_orbes[2][1] = 7.5;
    std::vector<MensajeLuna> r;
    std::string error;
    EXPECT_FALSE(busca_mensajes(r, error));
    EXPECT_NE(error.find("mlunar.dm"), std::string::npos);
    EXPECT_EQ(a.tabla_orbes[2][1], 7.5);
    EXPECT_FALSE(std::filesystem::exists(raiz + "orbe.dm"));
}

} // namespace
} // namespace vt::tables

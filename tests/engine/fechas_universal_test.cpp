/*
 * Checks the change of a local date, time and zone to universal time, of coordinate texts to
 * numbers, and of a longitude to its local mean time zone. West counts as positive throughout, so
 * a zone is added to the local time to reach universal time. The time conversion also resets the
 * zone text to zero and records the local year in the shared state.
 */
#include "engine/fechas_universal.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"

#include <gtest/gtest.h>

using namespace vt::engine;

namespace {
class HoraUniversal : public ::testing::Test {
protected:
    void SetUp() override { fechas() = EstadoFechas{}; }
};
} // namespace

TEST_F(HoraUniversal, Ejemplos) {
    struct Caso {
        const char *fecha, *hora, *zona, *fecha_u, *hora_u;
    };
    // 23:30 plus 5:00 is 28:30, so the result is 4:30 on the next day; 1:00 less 3:00 is 22:00 on
    // the day before. Exactly 24:00:00 is not carried. Day, month and hour are padded with blanks
    // to two places and the year to four, which keeps the letter in its column.
    const Caso casos[] = {
        {"15/03/1990G", "23:30:00", "+ 5:00", "16/ 3/1990G", " 4:30:00"},
        {"31/12/1999G", "23:00:00", "+ 2:00", " 1/ 1/2000G", " 1:00:00"},
        {"01/03/2000G", "01:00:00", "- 3:00", "29/ 2/2000G", "22:00:00"},
        {"01/03/1900G", "01:00:00", "- 3:00", "28/ 2/1900G", "22:00:00"},
        {"01/01/1990", "00:30:00", "- 1:00", "31/12/1989 ", "23:30:00"},
        {"10/05/1990g", "12:00:00", "+00:00", "10/ 5/1990 ", "12:00:00"},  // upper case only
        {"10/05/1990J", "24:00:00", "+00:00", "10/ 5/1990J", "24:00:00"},
        {"10/05/0999J", "10:15:30", "- 0:30", "10/ 5/ 999J", " 9:45:30"},
        {"10/05/0050J", "10:00:00", "+ 0:00", "10/ 5/  50J", "10:00:00"},  // letter stays at 11
        {"10/05/1990G", "10:00:59.6", "+00:00", "10/ 5/1990G", "10:00:59"},  // seconds read 7-8
        {"10/05/1990G", "09:59:59", "+ 0:00", "10/ 5/1990G", " 9:59:59"},
        {"10/05/1990G", "10:20:00", "+ 5:45", "10/ 5/1990G", "16:05:00"},
        // A Julian date crosses midnight in its own calendar: 1700 had a 29 February.
        {"28/02/1700J", "23:00:00", "+ 5:00", "29/ 2/1700J", " 4:00:00"},
        {"29/02/1700J", "23:00:00", "+ 5:00", " 1/ 3/1700J", " 4:00:00"},
        {"01/03/1700J", "01:00:00", "- 3:00", "29/ 2/1700J", "22:00:00"},
        {"01/03/1700G", "01:00:00", "- 3:00", "28/ 2/1700G", "22:00:00"},
    };
    for (const Caso& c : casos) {
        // The outputs start as "x" so that one left unwritten would fail.
        std::string fecha = c.fecha, hora = c.hora, zona = c.zona, fu = "x", hu = "x";
        hora_universal(fecha, hora, zona, fu, hu);
        EXPECT_EQ(fu, c.fecha_u) << c.fecha << " " << c.hora << " " << c.zona;
        EXPECT_EQ(hu, c.hora_u) << c.fecha << " " << c.hora << " " << c.zona;
        EXPECT_EQ(zona, "+00:00");
        EXPECT_EQ(fecha, c.fecha);  // inputs other than the zone are only read
    }
}

TEST_F(HoraUniversal, EnSitioYSegundaVezNoCambia) {
    SujetoCarta s;
    s.fecha_cli = "01/03/2000G";
    s.hora_cli = "01:00:00";
    s.gmt_cli = "- 3:00";
    // Date and time serve as input and output at once, so the call must finish reading them before
    // it writes.
    hora_universal(s.fecha_cli, s.hora_cli, s.gmt_cli, s.fecha_cli, s.hora_cli);
    EXPECT_EQ(s.fecha_cli, "29/ 2/2000G");
    EXPECT_EQ(s.hora_cli, "22:00:00");
    EXPECT_EQ(s.gmt_cli, "+00:00");
    // The year of the local date, not of the universal one.
    EXPECT_EQ(fechas().anio_nac, 2000);
    EXPECT_EQ(fechas().dias_mes_anio[2], 29);

    // The zone is now zero, so a second call leaves the same moment; it must also read the
    // blank-padded text written by the first.
    hora_universal(s.fecha_cli, s.hora_cli, s.gmt_cli, s.fecha_cli, s.hora_cli);
    EXPECT_EQ(s.fecha_cli, "29/ 2/2000G");
    EXPECT_EQ(s.hora_cli, "22:00:00");

    std::string f = "01/01/1901G", h = "00:10:00", z = "- 1:00", fu, hu;
    hora_universal(f, h, z, fu, hu);
    EXPECT_EQ(fu, "31/12/1900G");
    EXPECT_EQ(fechas().anio_nac, 1901);
    EXPECT_EQ(fechas().dias_mes_anio[2], 28);
}

TEST(Coordenadas, ATextoYANumero) {
    double lat = 0, lon = 0;
    // The two results use different forms. Latitude keeps its digits, 45.30.15 becoming 45.3015,
    // while longitude turns into decimal degrees: 73 + 58/60 = 73.96667.
    convierte_coordenadas(" 45.30.15 N", "073.58.00 W", lat, lon);
    EXPECT_NEAR(lat, 45.3015, 1e-9);
    EXPECT_NEAR(lon, 73.96667, 5e-6);
    convierte_coordenadas(" 33.52.00 S", "151.12.30 E", lat, lon);
    EXPECT_NEAR(lat, -33.52, 1e-9);
    // East is negative: 151 + 12/60 + 30/3600 = 151.20833, with the sign changed.
    EXPECT_NEAR(lon, -151.20833, 5e-6);
    convierte_coordenadas(" 33.52.00 s", "151.12.30 e", lat, lon);  // only upper case negates
    EXPECT_GT(lat, 0);
    EXPECT_GT(lon, 0);
    convierte_coordenadas("", "", lat, lon);
    EXPECT_EQ(lat, 0);
    EXPECT_EQ(lon, 0);
}

TEST(Coordenadas, HoraMediaLocal) {
    // Takes the place of the real dialogs and records the calls, so the last check can show that
    // no message was raised.
    vt::platform::ScriptedDialogs dialogos;
    vt::platform::DialogsGuard guard(dialogos);
    // To the nearest minute of clock: 15" of arc are one second of clock, so
    // 7'15", 7'30", 7'45" and 14'45" past a whole minute (of 15') are 29, 30,
    // 31 and 59 seconds.
    const std::pair<const char*, const char*> casos[] = {
        {"009.00.00 E", "- 0:36"}, {"009.07.15 E", "- 0:36"}, {"009.07.30 E", "- 0:37"},
        {"009.07.45 E", "- 0:37"}, {"009.14.45 E", "- 0:37"},
        {"073.45.00 W", "+ 4:55"}, {"073.52.15 W", "+ 4:55"}, {"073.52.30 W", "+ 4:56"},
        {"073.52.45 W", "+ 4:56"}, {"073.59.45 W", "+ 4:56"},
        {"073.58.00 W", "+ 4:56"},  // 4:55:52
        {"009.59.30 E", "- 0:40"},  // Ulm, 0:39:58
        {"014.59.45 E", "- 1: 0"},  // 0:59:59 carries into the hour
        {"000.07.15 E", "- 0: 0"}, {"000.07.30 W", "+ 0: 1"},
        {"002.20.14 E", "- 0: 9"}, {"000.00.00 E", "- 0: 0"},
        {"180.00.00 W", "+12: 0"}, {"007.30.00 E", "- 0:30"},
    };
    // One degree is four minutes of time. 73.58.00 W gives 295 minutes 52 seconds, rounded to 296,
    // or 4:56. Half a minute rounds up in size before the sign is set, so 9.07.30 E gives 36:30
    // and then - 0:37. The sign follows the letter even when the result is zero.
    for (const auto& [lon, esperado] : casos) {
        std::string r;
        EXPECT_TRUE(gmt_de_longitud(lon, r));
        EXPECT_EQ(r, esperado) << lon;
    }
    EXPECT_TRUE(dialogos.calls.empty());
}

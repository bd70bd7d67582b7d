/*
 * Checks the conversion of date texts between the Julian and Gregorian calendars and the
 * preparation of a chart date for its day number. Results are compared with fixed texts and with
 * an independent integer day count. A letter after the year, J or G, names the calendar. For a
 * chart, the local moment goes to universal time first and is prepared afterwards, since the first
 * step keeps the letter that the second one needs.
 */
#include "engine/fechas_calendario.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/sujeto.hpp"
#include "engine/tiempo.hpp"

#include <gtest/gtest.h>

using namespace vt::engine;

namespace {
class Calendarios : public ::testing::Test {
protected:
    void SetUp() override { fechas() = EstadoFechas{}; }
};

// Independent day numbers of both calendars (integer arithmetic).
long long dia_juliano_de(int d, int m, int y, bool gregoriano) {
    // The year is counted from March so that the leap day comes last: January and February become
    // months 10 and 11 of the year before. The 4800 keeps the years used here positive, so integer
    // division rounds down.
    long long a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
    // The term with 153 gives the days before month mm: 31 for April (mm = 1), 61 for May (mm =
    // 2).
    long long n = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
    // The Gregorian count drops the leap day of each century and restores one every 400 years; 38
    // aligns its origin with the Julian count.
    return gregoriano ? n - yy / 100 + yy / 400 + 38 : n;
}
} // namespace

TEST_F(Calendarios, JulianaAGregoriana) {
    // The gap grows with each century leap day that only the Julian calendar has: 10 days in 1582,
    // 11 from 1 March 1700, 13 in 2000. It is zero on 28 February 300 and negative earlier, so 1
    // January of year 1 falls back to 30 December. Results carry no letter.
    const std::pair<const char*, const char*> casos[] = {
        {"29/02/1700J", "11/ 3/1700"}, {"01/03/1700J", "12/ 3/1700"}, {"18/02/1704J", "29/ 2/1704"},
        {"31/12/1699J", "10/ 1/1700"}, {"01/01/0050J", "30/12/49"},   {"28/02/2000J", "12/ 3/2000"},
        {"15/06/2000J", "28/ 6/2000"}, {"05/10/1582J", "15/10/1582"}, {"29/02/0500J", " 2/ 3/500"},
        {"01/03/0300J", " 2/ 3/300"},  {"28/02/0300J", "28/ 2/300"},  {"29/02/0300J", " 1/ 3/300"},
        {"10/05/1200J", "17/ 5/1200"}, {"01/01/0001J", "30/12/0"},
    };
    for (const auto& [entrada, esperado] : casos) {
        std::string r = entrada;
        // Input and output are the same string, so the conversion must work in place.
        juliana_a_gregoriana(r, r);
        EXPECT_EQ(r, esperado) << entrada;
    }
}

TEST_F(Calendarios, GregorianaAJuliana) {
    // 10 March 1500 lands on 29 February, a day that only the Julian year 1500 has.
    const std::pair<const char*, const char*> casos[] = {
        {"05/01/1582G", "26/12/1581"}, {"20/10/1581", "10/10/1581"}, {"28/02/0004", " 1/ 3/4"},
        {"15/10/1582", " 5/10/1582"},  {"10/03/1500", "29/ 2/1500"}, {"11/03/1500", " 1/ 3/1500"},
        {"02/01/0001", " 4/ 1/1"},
    };
    for (const auto& [entrada, esperado] : casos) {
        std::string r;
        gregoriana_a_juliana(entrada, r);
        EXPECT_EQ(r, esperado) << entrada;
    }
}

// A walk across many days: every Julian date lands on the Gregorian date of
// the same day number and comes back.
TEST_F(Calendarios, IdaYVueltaSobreElNumeroDeDia) {
    for (int y : {1, 99, 100, 200, 300, 1099, 1500, 1582, 1700, 1900, 2000, 2100}) {
        for (int m = 1; m <= 12; ++m) {
            // Days stop at 28 so that they exist in every month.
            for (int d : {1, 15, 28}) {
                char texto[16];
                std::snprintf(texto, sizeof texto, "%02d/%02d/%04dJ", d, m, y);
                std::string g = texto;
                juliana_a_gregoriana(g, g);
                FechaNumeros n = lee_fecha(g);
                EXPECT_EQ(dia_juliano_de(int(n.dia), int(n.mes), int(n.anio), true),
                          dia_juliano_de(d, m, y, false))
                    << texto << " -> " << g;
                gregoriana_a_juliana(g, g);
                FechaNumeros vuelta = lee_fecha(g);
                EXPECT_EQ(vuelta.dia, d) << texto;
                EXPECT_EQ(vuelta.mes, m) << texto;
                EXPECT_EQ(vuelta.anio, y) << texto;
            }
        }
    }
}

TEST_F(Calendarios, DejanElAnioDeEntradaConLaReglaDeDestino) {
    std::string r;
    juliana_a_gregoriana("31/12/1699J", r);
    EXPECT_EQ(fechas().dias_mes_anio[2], 28);  // 1699, not the result's 1700
    juliana_a_gregoriana("01/05/1900J", r);
    EXPECT_EQ(fechas().dias_mes_anio[2], 28);
    // 1500 is a leap year only by the Julian rule, the calendar converted to.
    gregoriana_a_juliana("01/05/1500", r);
    EXPECT_EQ(fechas().dias_mes_anio[2], 29);  // Julian rule
    EXPECT_EQ(fechas().dias_mes_anio[4], 30);
    EXPECT_EQ(fechas().dias_mes_anio[0], 0);
}

TEST_F(Calendarios, FechaDeCartaNoSeDesplazaDosVeces) {
    struct Caso {
        const char* fecha;
        const char* preparada;
    };
    // The changeover is 15 October 1582: earlier dates are wanted in the Julian calendar, later
    // ones in the Gregorian. A date already in the wanted calendar keeps its text; 17 May 1200 G
    // moves back 7 days, and 15 October 1582 j moves on 10.
    const Caso casos[] = {
        {"10/ 5/1200J", "10/ 5/1200J"},  // already what the day number expects
        {"17/ 5/1200G", "10/ 5/1200"},
        {"14/10/1582G", " 4/10/1582"},
        {"15/10/1582G", "15/10/1582G"},
        {"14/10/1582J", "14/10/1582J"},
        {"15/10/1582j", "25/10/1582"},
        {"10/ 5/1990G", "10/ 5/1990G"},
        {"10/ 5/1990 ", "10/ 5/1990 "},
    };
    for (const Caso& c : casos) {
        std::string f = c.fecha;
        prepara_fecha_carta(f);
        EXPECT_EQ(f, c.preparada) << c.fecha;
    }
}

// The chart paths convert the local moment to universal time, prepare the
// date and hand its numbers to the day-number routine.
TEST_F(Calendarios, MismoInstanteParaUnaFechaJuliana) {
    auto instante = [](std::string fecha, std::string hora, std::string zona) {
        std::string fu, hu;
        hora_universal(fecha, hora, zona, fu, hu);
        FechaNumeros n = prepara_fecha_carta(fu);
        HoraNumeros h = lee_hora(hu);
        // The time joins the day number as decimal hours.
        return dia_juliano(n.dia, n.mes, n.anio, h.horas + h.minutos / 60 + h.segundos / 3600);
    };
    // Julian days begin at noon, so 12 h gives a whole number and midnight ends in .5.
    const double esperado = 2159488.0;  // 10 May 1200 (Julian), 12 h UT
    ASSERT_EQ(dia_juliano_de(10, 5, 1200, false), 2159488);
    EXPECT_DOUBLE_EQ(instante("10/05/1200J", "12:00:00", "+00:00"), esperado);
    EXPECT_DOUBLE_EQ(instante("17/05/1200G", "12:00:00", "+00:00"), esperado);
    EXPECT_DOUBLE_EQ(instante("10/05/1200J", "14:00:00", "- 2:00"), esperado);
    // The zone is added to the local time: 1:00 less 13 hours is noon of the day before.
    EXPECT_DOUBLE_EQ(instante("11/05/1200J", "01:00:00", "-13:00"), esperado);

    EXPECT_DOUBLE_EQ(instante("01/01/1900G", "00:00:00", "+00:00"), 2415020.5);
    EXPECT_DOUBLE_EQ(instante("20/12/1899J", "00:00:00", "+00:00"), 2415020.5);
}

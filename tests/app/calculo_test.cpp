/*
 * Casts charts for a scripted client and checks what reaches the engine state, the record files
 * and the listing. A test fills the shared subject with cliente, calls natal or Carta_Local, then
 * reads engine::motor(), or the first line of datosn.tmp for a radix and datos.tmp for a local
 * chart. Offsets into a record are zero-based here: date at 35, time at 43, house system and
 * zodiac letters at 64, bodies from 114 in blocks of 13, label from 874. Settings and subject must
 * be in place before the computation, because it reads the shared state.
 */
#include "app/calculo.hpp"

#include "app/listado.hpp"
#include "app/par_cartas.hpp"
#include "app/registro.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"
#include "entorno.hpp"
#include "platform/folders.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::app::prueba {

namespace {

using Calculo = Entorno;

// Gives an empty string when the file has no lines. A later substr at a high offset then throws,
// so a record that was not written fails the test instead of passing unnoticed.
std::string registro(const std::string& archivo) {
    auto l = text::read_lines(platform::folders().temp_folder + archivo);
    return l.empty() ? std::string() : l.front();
}

} // namespace

// The offset is added to local time: 23:30 plus 2 hours is 25:30, which is 1:30 on 16 June. The
// record holds that universal moment, while the subject keeps the local date and hour as typed.
TEST_F(Calculo, LateLocalBirthEastOfUtIsRecordedOnTheNextUniversalDay) {
    cliente("15/06/1975G", "23:30:00", "+02:00");
    natal();
    const std::string l = registro("datosn.tmp");
    EXPECT_EQ("1975 616", l.substr(35, 8));  // month as hora_universal wrote it
    EXPECT_EQ(" 13000", l.substr(43, 6));
    EXPECT_EQ("15/06/1975G", engine::sujeto().fecha_cli);
    EXPECT_EQ("23:30:00", engine::sujeto().hora_cli);
    EXPECT_EQ("[LT:23:30:00-Madrid/ES]", l.substr(874));
}

// The technique charts the pair menu pairs with the radix stay while the
// radix computed is the same one, and go with another.
TEST_F(Calculo, TechniqueChartsGoOnlyWithAnotherRadix) {
    // The second natal of a pass uses this hour. 23:30 repeats the first radix, and 23:45 makes a
    // different one.
    const struct {
        const char* caso;
        const char* hora;
        bool quedan;
    } casos[] = {{"the same radix again", "23:30:00", true}, {"another birth time", "23:45:00", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cliente("15/06/1975G", "23:30:00", "+02:00");
        natal();
        // Planted after the first natal, so that whatever is missing at the end was removed by the
        // second one.
        for (const char* a : archivos_tecnica) text::write_lines(temp(a), {"X"});
        cliente("15/06/1975G", c.hora, "+02:00");
        natal();
        for (const char* a : archivos_tecnica) EXPECT_EQ(existe(temp(a)), c.quedan) << a;
    }
}

TEST_F(Calculo, RecordAgreesWithTheEngineForTheSameMoment) {
    cliente("15/06/1975G", "23:30:00", "+02:00");
    natal();
    const std::string l = registro("datosn.tmp");

    // The same instant straight from the engine: 16 June 1975, 1:30 UT.
    auto& m = engine::motor();
    // West longitudes are positive here: 3 degrees 41 minutes west is about 3.683.
    const double lon = 3 + 41 / 60.0;
    auto marco = engine::marco_tiempo(16, 6, 1975, 1.5, lon);
    double ra[61], dec[61];
    // Held before the direct engine calls, so that the positions read afterwards can be compared
    // with those of natal.
    const double sol = m.posiciones[1][1], luna = m.posiciones[2][1];
    engine::calcula_cuerpo(16, 6, 1975, 1.5, marco.juliano_0h, marco.fraccion_efemerides, 0,
                           marco.nodo_medio, ra, dec, marco.oblicuidad_positiva,
                           marco.desplazamiento_sideral);
    engine::calcula_cuerpo(16, 6, 1975, 1.5, marco.juliano_0h, marco.fraccion_efemerides, 1,
                           marco.nodo_medio, ra, dec, marco.oblicuidad_positiva,
                           marco.desplazamiento_sideral);
    EXPECT_DOUBLE_EQ(m.posiciones[1][1], sol);
    EXPECT_DOUBLE_EQ(m.posiciones[2][1], luna);
    for (int cuerpo : {1, 2}) {
        int s, g, mi, sg;
        // A retrograde body is stored with a negative longitude, so the sign is dropped before the
        // split into sign, degree, minute and second.
        convierte_1(std::fabs(m.posiciones[cuerpo][1]), s, g, mi, sg);
        char esperado[9];
        std::snprintf(esperado, sizeof esperado, "%2d%2d%2d%2d", s, g, mi, sg);
        // Each body block opens with two columns of number and one of direction, hence the 3. For
        // body 2 the eight digits start at 114 + 13 + 3 = 130.
        EXPECT_EQ(esperado, l.substr(114 + 13 * (cuerpo - 1) + 3, 8)) << cuerpo;
    }
    // The Sun of mid-June stands in Gemini.
    EXPECT_EQ(" 3", l.substr(117, 2));
    // Natal copies follow the computation.
    EXPECT_DOUBLE_EQ(m.posiciones[1][1], m.posiciones_natal[1][1]);
    EXPECT_DOUBLE_EQ(m.cuspides_calculadas[10], m.cuspides_natal[10]);
}

// The Midheaven of the same clock time moves about one degree from day to day, and the value is
// kept negative, so it must fall between -1.5 and -0.5. For 1 March the day before lies in another
// month, where merely taking one from the day number would give day 0.
TEST_F(Calculo, MidheavenDailyMotionComesFromThePreviousDaysCusps) {
    for (const char* fecha : {"15/06/1975G", "01/03/1975G"}) {  // also the first of a month
        cliente(fecha, "12:00:00", "+00:00");
        natal();
        const double v = engine::motor().posiciones[15][3];
        EXPECT_LT(v, -0.5) << fecha;
        EXPECT_GT(v, -1.5) << fecha;
    }
}

// Checks which place Carta_Local uses as clients, birth places and chosen places follow one
// another. The tenth cusp shows the longitude really computed with, and lat_local and lon_local
// show the place kept in the application state.
TEST_F(Calculo, EachClientsLocalChartTakesItsOwnBirthPlace) {
    struct Lugar {
        double nro;
        const char *lat, *lon;
        double este;  // east longitude, degrees
    } bern{1, " 46.57.00 N", "007.26.00 E", 7 + 26 / 60.0}, tromso{2, " 69.39.00 N", "018.57.00 E", 18.95};
    // cliente puts the Madrid data back first, so the number and place must be set after it. The
    // number is what tells one client from the other, as name, date and hour are equal.
    auto local = [&](const Lugar& l) {
        cliente();
        engine::sujeto().nro_natal = l.nro;
        engine::sujeto().lat_cli = l.lat;
        engine::sujeto().lon_cli = l.lon;
        Carta_Local();
        return engine::motor().cuspides_calculadas[10];
    };
    // The Midheaven of a right ascension equal to the east longitude.
    auto mc = [](double ramc) {
        // tan(MC) = sin(ra) / (cos(ra) cos(eps)). For Bern, 7.433 degrees east, this gives about
        // 8.09, and for Tromso, 18.95 east, about 20.52. atan2 keeps the quadrant but returns
        // values from -180 to 180.
        const double r = ramc * M_PI / 180, eps = 23.44 * M_PI / 180;
        return std::atan2(std::sin(r), std::cos(r) * std::cos(eps)) * 180 / M_PI;
    };
    // Both orders are run, so a place left over from the first client would show in the second
    // whichever of them comes first.
    for (bool bern_primero : {true, false}) {
        app() = EstadoApp{};
        const Lugar& a = bern_primero ? bern : tromso;
        const Lugar& b = bern_primero ? tromso : bern;
        EXPECT_NEAR(mc(a.este), local(a), 0.05) << a.lat;
        EXPECT_NEAR(mc(b.este), local(b), 0.05) << b.lat;
        EXPECT_EQ(b.lat, app().lat_local);
        EXPECT_EQ(b.lon, app().lon_local);
    }

    // The same client with a changed birth place is a new subject too.
    local(bern);
    // The client number and the latitude stay as they were. The changed longitude alone must make
    // Carta_Local take the place anew.
    engine::sujeto().lon_cli = "018.57.00 E";
    Carta_Local();
    EXPECT_EQ("018.57.00 E", app().lon_local);

    // A chosen place stays with its client, also when its record changes,
    // and goes with the next client.
    local(bern);
    elige_lugar_local("LONDON, GB", " 51.30.00 N", "000.10.00 W");
    Carta_Local();
    // 10 minutes west is a right ascension of 359.833, for which mc returns about -0.18. The
    // engine gives the same point just below 360, so a full turn is taken off before comparing.
    EXPECT_NEAR(mc(360 - 10 / 60.0), engine::motor().cuspides_calculadas[10] - 360, 0.05);
    // A new birth hour for the same client must not drop the chosen place, unlike the new birth
    // place above.
    engine::sujeto().hora_cli = "10:00:00";
    Carta_Local();
    EXPECT_EQ("000.10.00 W", app().lon_local);
    EXPECT_EQ("LONDON, GB", app().lugar_actual);
    // Another client number ends the choice: the birth place and the natal label come back.
    EXPECT_NEAR(mc(tromso.este), local(tromso), 0.05);
    EXPECT_EQ(tromso.lon, app().lon_local);
    EXPECT_EQ("NATAL LOCATION", app().lugar_actual);
    EXPECT_NEAR(mc(bern.este), local(bern), 0.05);
}

// Koch and Placidus cusps fail beyond 90 degrees less the obliquity, about 66.56 with 23.44. So
// 69.39 north or south brings the notice, while 66.00 does not, nor does the EQUAL system at any
// of these latitudes.
TEST_F(Calculo, TheListingSaysOnceWhenCuspsAreTheHeldLimits) {
    struct Caso {
        const char *lat, *sistema;
        bool aviso;
    } casos[] = {{" 69.39.00 N", "KOCH", true},     {" 69.39.00 S", "PLACIDUS", true},
                 {" 46.57.00 N", "KOCH", false},    {" 69.39.00 N", "EQUAL", false},
                 {" 66.00.00 N", "PLACIDUS", false}};
    for (const Caso& c : casos) {
        // A new surface for each case, so the count below covers the texts of one natal call.
        platform::RecordingSurface s(300, 1200);
        listado() = Listado{&s, 300};
        cliente();
        engine::sujeto().lat_cli = c.lat;
        // The lookup is dereferenced without a test, so the names in the table must be ones
        // sistema_casas_de knows.
        engine::motor().sistema_casas = *engine::sistema_casas_de(c.sistema);
        natal();
        // Each text that contains the phrase adds one. Comparing with exactly 1 also catches a
        // notice repeated for every cusp.
        int avisos = 0;
        for (const auto& t : s.of_kind(platform::Primitive::Kind::Text))
            avisos += t.text.find("not defined") != std::string::npos;
        EXPECT_EQ(avisos, c.aviso ? 1 : 0) << c.lat << " " << c.sistema;
    }
    // Southern latitudes count by their size: 67 is past 66.56. Topocentric houses have no such
    // limit, even at 80.
    EXPECT_TRUE(engine::cuspides_son_limites(vt::engine::SistemaCasas::koch1, -67, 23.44));
    EXPECT_FALSE(engine::cuspides_son_limites(vt::engine::SistemaCasas::topocentric, 80, 23.44));
}

TEST_F(Calculo, HouseSystemAndZodiacInForceReachTheRecord) {
    cliente();
    engine::motor().sistema_casas = vt::engine::SistemaCasas::placidus;
    // The letter in the record follows this text, and the enumeration is set beside it so that the
    // two agree. The result is P for the houses and S for the zodiac.
    engine::motor().texto_zodiaco = " SIDERAL ";
    engine::motor().zodiaco = vt::engine::Zodiaco::sideral;
    natal();
    EXPECT_EQ("PS", registro("datosn.tmp").substr(64, 2));
}

// The argument is a longitude with west positive. Its sign is turned and the result brought into 0
// to 360, so 10 west becomes 350, and zero stays 0 rather than becoming 360.
TEST(RamcLocal, IsTheEastLongitude) {
    EXPECT_DOUBLE_EQ(0, ramc_local(0));
    EXPECT_DOUBLE_EQ(10, ramc_local(-10));   // 10 degrees east
    EXPECT_DOUBLE_EQ(350, ramc_local(10));   // 10 degrees west
}

// Six hours between the two births move the Sun but must leave the Midheaven within 1e-4 degrees,
// since the local houses come from the place alone.
TEST_F(Calculo, LocalChartHousesDoNotDependOnTheBirthTime) {
    cliente("15/06/1975G", "08:00:00", "+00:00");
    Carta_Local();
    const double mc_temprano = engine::motor().cuspides_calculadas[10];
    const double sol_temprano = engine::motor().posiciones[1][1];
    cliente("15/06/1975G", "14:00:00", "+00:00");
    // With the kept place emptied, Carta_Local has to take the birth place again, which the checks
    // below read back.
    app().lat_local.clear();
    app().lon_local.clear();
    Carta_Local();
    EXPECT_NEAR(mc_temprano, engine::motor().cuspides_calculadas[10], 1e-4);
    EXPECT_NE(sol_temprano, engine::motor().posiciones[1][1]);
    // No relocation place: the birth place is taken and kept.
    EXPECT_EQ(" 40.24.00 N", app().lat_local);
    EXPECT_EQ("003.41.00 W", app().lon_local);
    // The record carries the birth place and the natal label.
    const std::string l = registro("datos.tmp");
    // North and west are both written with a plus: seven columns of latitude, then eight of
    // longitude.
    EXPECT_EQ("+402400+0034100", l.substr(49, 15));
    // The label is the fixed text set by cliente, so it reads 23:30:00 although this birth is at
    // 14:00.
    EXPECT_EQ("[LT:23:30:00-Madrid/ES]", l.substr(874));
}

// No answer is scripted, which counts as cancelling. Two dialogs are still raised, and the second
// carries the title of the time question.
TEST_F(Calculo, CancelledChartTimeChangeLeavesEverythingAsItWas) {
    cliente();
    const bool cambiado = cambia_hora_carta();
    EXPECT_FALSE(cambiado);
    EXPECT_EQ("23:30:00", engine::sujeto().hora_cli);
    EXPECT_FALSE(existe(temp("datosn.tmp")));
    ASSERT_EQ(2u, dialogos.calls.size());
    EXPECT_EQ(titulo_hora_carta, dialogos.calls[1].title);
}

TEST_F(Calculo, ChartTimeChangeSetsTheLocalBirthTime) {
    cliente();
    dialogos.inputs = {"10:15:00"};
    ASSERT_TRUE(cambia_hora_carta());
    // The accepted time is written back with blank-padded seconds, so it is not the same text as
    // the typed 10:15:00.
    EXPECT_EQ("10:15: 0", engine::sujeto().hora_cli);
    // Local 10:15 at +02:00 is 12:15 UT on the same day.
    EXPECT_EQ("1975 615121500", registro("datosn.tmp").substr(35, 14));
}

TEST(TextoPosicion, CutsEveryPartAndMarksRetrograde) {
    struct Caso { double x; const char* texto; int signo; };
    // Parts are cut, not rounded: 0.1 seconds short of 30 degrees stays 29 59'59 in sign 1. -45.5
    // is 15 30' of sign 2, marked R. The literals are split after the degree sign because a hex
    // escape would take the digits that follow as part of itself.
    for (const Caso& c : {Caso{0, " 0\xB0 0' 0 ", 1}, Caso{30 - 0.1 / 3600, "29\xB0" "59'59 ", 1},
                          Caso{-45.5, "15\xB0" "30' 0R", 2}, Caso{359.99, "29\xB0" "59'24 ", 12}}) {
        // Starts at a value outside the signs, so a call that left it alone would be noticed.
        int signo = -1;
        EXPECT_EQ(c.texto, texto_posicion(c.x, signo)) << c.x;
        EXPECT_EQ(c.signo, signo) << c.x;
    }
    int signo = -1;
    // A full turn is not folded back to 0: the text is empty and the sign is 0.
    EXPECT_EQ("", texto_posicion(360, signo));
    EXPECT_EQ(0, signo);
}

TEST_F(Calculo, ListingLinesOfACuspAndABody) {
    platform::RecordingSurface s(300, 800);
    listado() = Listado{&s, 300};
    settings::ajustes_fuentes().fuente_texto = "Texto";
    settings::ajustes_fuentes().fuente_simbolos = "Simbolos";
    settings::ajustes_orbes().codigos_cuerpos[3][1] = "Me";
    double cuspides[13];
    // Cusps are counted from 1 and stand at 0, 30, 60 and so on. Element 0 is left unset.
    for (int i = 1; i <= 12; ++i) cuspides[i] = 30.0 * (i - 1);
    std::string etiqueta = " 10";
    convierte_3(etiqueta, 0);
    // Body 3 at 275.5, retrograde: 5 30' of sign 10, which runs from 270 to 300, and in house 10
    // by these cusps.
    convierte_4(3, -275.5, cuspides, engine::ReglaCasas::Radix);
    const auto textos = s.of_kind(platform::Primitive::Kind::Text);
    // Two texts for the cusp, its position and sign glyph, then four for the body: code, position,
    // sign glyph and house.
    ASSERT_EQ(6u, textos.size());
    EXPECT_EQ("10", etiqueta);
    EXPECT_EQ(" 10  0\xB0 0' 0 ", textos[0].text);
    // Sign glyphs are the characters from 240 on, that is 239 plus the sign number, drawn in the
    // symbol font.
    EXPECT_EQ(std::string(1, char(240)), textos[1].text);
    EXPECT_EQ("Simbolos", textos[1].font.name);
    EXPECT_EQ(" Me ", textos[2].text);
    EXPECT_EQ(" 5\xB0" "30' 0R", textos[3].text);
    EXPECT_EQ(std::string(1, char(239 + 10)), textos[4].text);
    EXPECT_EQ(" 10", textos[5].text);  // house 10, right-aligned in three
    // Counted backwards by the nodal rule the caller gives, whatever kind is on display.
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
    platform::RecordingSurface otra(300, 800);
    listado() = Listado{&otra, 300};
    convierte_4(3, -275.5, cuspides, engine::ReglaCasas::Nodal);
    const auto nodal = otra.of_kind(platform::Primitive::Kind::Text);
    ASSERT_EQ(4u, nodal.size());  // the body line alone
    // The house is right-aligned, so its leading blanks are skipped before comparing it with the
    // plain number.
    EXPECT_EQ(std::to_string(engine::casa_de_posicion(275.5, cuspides, engine::ReglaCasas::Nodal)),
              nodal[3].text.substr(nodal[3].text.find_first_not_of(' ')));
    EXPECT_NE(nodal[3].text, textos[5].text);
}

} // namespace vt::app::prueba

// The chart record loader on records written field by field.
#include "drawing/carta_carga.hpp"
#include "drawing/nombre_entero.hpp"

#include "carta_comun.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "platform/errors.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

using namespace vt::drawing;
using vt::drawing::prueba::Registro;

namespace {

// Each test writes records to the fixture's own folder and loads them into the chart on display,
// or into a chart of the test's own. Expected values are written out by hand, so a change in the
// record's column layout must be made in Registro and in the loader together.
class CargaCarta : public prueba::EntornoCarta {
protected:
    // Writes one record and loads record 1, the first, since numbering starts at 1. ASSERT_EQ in a
    // helper leaves only the helper: after a failed load the calling test goes on with the earlier
    // chart, so read the first failure first.
    void carga(const Registro& r) {
        escribe("datos.tmp", {r.linea()});
        ASSERT_EQ(carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1), ResultadoCarga::cargada);
    }
    // Lines of the header, split at its carriage returns.
    std::vector<std::string> encabezado() const {
        // Splits at each return and then adds whatever is left, even if empty. A header with three
        // returns thus gives four entries, and an empty header gives one empty entry rather than
        // none.
        std::vector<std::string> v;
        std::string t = carta().encabezado_carta;
        size_t p;
        while ((p = t.find('\r')) != std::string::npos) {
            v.push_back(t.substr(0, p));
            t.erase(0, p + 1);
        }
        v.push_back(t);
        return v;
    }
};

// An hour above 24 loses 24 and moves the date on by one day, while 24 itself stays on its day.
// From "1990 316253000" the hour 25 becomes 1, padded with a blank, and 16 March becomes 17 March.
// The carry must know the year's February: 29 days in 1992 and 2000, 28 in 1900, because a century
// year is leap only when 400 divides it.
TEST_F(CargaCarta, HourPastMidnightCarriesIntoTheNextDay) {
    struct Caso {
        const char* campo;  // columns 36-49
        const char* fecha;
        const char* hora;
        const char* linea_2;
        int febrero;
    } casos[] = {
        {"1990 316253000", "1990 317", " 13000", "17/ 3/1990   GMT  1:30:00", 28},
        {"1990 316240000", "1990 316", "240000", "16/ 3/1990   GMT 24:00:00", 28},
        {"19901231253000", "1991 1 1", " 13000", " 1/ 1/1991   GMT  1:30:00", 28},
        {"1992 228253000", "1992 229", " 13000", "29/ 2/1992   GMT  1:30:00", 29},
        {"2000 228253000", "2000 229", " 13000", "29/ 2/2000   GMT  1:30:00", 29},
        {"1900 228253000", "1900 3 1", " 13000", " 1/ 3/1900   GMT  1:30:00", 28},
        {"1999 228253000", "1999 3 1", " 13000", " 1/ 3/1999   GMT  1:30:00", 28},
        // Past 34 hours the hour keeps two columns.
        {"1990 316351500", "1990 317", "111500", "17/ 3/1990   GMT 11:15:00", 28},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Registro r;
        r.fecha_hora = c.campo;
        carga(r);
        EXPECT_EQ(carta().fecha_carta, c.fecha);
        EXPECT_EQ(carta().hora_carta, c.hora);
        // Uses at(1) because it throws if the header has too few lines, where plain indexing would
        // read past the vector.
        EXPECT_EQ(encabezado().at(1), c.linea_2);
        // The month table is shared and outlives a load, so rows with 29 are followed by rows with
        // 28: the load has to set February back as well as lengthen it.
        EXPECT_EQ(vt::engine::fechas().dias_mes_anio[2], c.febrero);
    }
}

TEST_F(CargaCarta, NamePlaceAndHeader) {
    Registro r;
    // Leading blanks are dropped and letters raised to capitals, but the two blanks inside the
    // name stay.
    r.nombre = "  ana  Prueba";
    r.etiqueta = "CAPE TOWN 2";
    r.latitud = "-335200";
    carga(r);
    EXPECT_EQ(carta().nombre_carta, "ANA  PRUEBA");
    // The two signs read in opposite senses: a minus in the latitude is south, while a minus in
    // the longitude, here the default "-0183000", is east.
    EXPECT_EQ(carta().lugar_texto, "S 33.52.00/E 018.30.00");
    const auto l = encabezado();
    // Stops the test unless there are four lines, which the indexing up to l[3] below depends on.
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "ANA  PRUEBA");
    EXPECT_EQ(l[2], "S 33.52.00/E 018.30.00");
    EXPECT_EQ(l[3], "CAPE TOWN 2");

    r.latitud = "+335200";
    r.longitud = "+0183000";
    carga(r);
    EXPECT_EQ(carta().lugar_texto, "N 33.52.00/W 018.30.00");
}

// A name the record's 35 columns cut is named whole when this run wrote that
// very line with it; another line, a name that fits and a name the line does
// not begin with are read from the columns as they stand.
TEST_F(CargaCarta, ANameTheColumnsCutIsNamedWholeFromTheLineItWasWrittenWith) {
    // The first 35 characters end right after the surname, so the comma and the first name are
    // what the record's columns lose.
    const std::string entero = "Naibod ARC (27/12/2026G)-D Ferreyra, Lucia";
    Registro r;
    r.nombre = entero.substr(0, 35);
    const std::string linea = r.linea();
    guarda_nombre_entero(linea, entero);
    // Stored under a line one blank longer, so it must not replace the name kept for the exact
    // line. It also serves the last case below: that name does not begin with the 35 columns of
    // its line, so the loader falls back to the columns.
    guarda_nombre_entero(linea + " ", "Naibod ARC (27/12/2026G)-D Otro Nombre, Ana");  // not that line's
    Registro corto;
    corto.nombre = "Solar ARC(27/12/2026G)-D Ana";
    guarda_nombre_entero(corto.linea(), corto.nombre);
    // This name has 28 characters and fits its columns, so nothing is kept for it and the lookup
    // gives an empty string.
    EXPECT_EQ(nombre_entero(corto.linea()), "");

    // The second case swaps only columns 36-49 for another date of the same 14 characters. The
    // later columns keep their places, and just the difference in the line makes the lookup miss.
    struct Caso {
        const char* que;
        std::string linea, nombre;
    } casos[] = {
        {"the line written whole", linea, "NAIBOD ARC (27/12/2026G)-D FERREYRA, LUCIA"},
        {"the same name field on another chart's line", linea.substr(0, 35) + "2026 1 1 0 0 0" + linea.substr(49),
         "NAIBOD ARC (27/12/2026G)-D FERREYRA"},
        {"a name that fits", corto.linea(), "SOLAR ARC(27/12/2026G)-D ANA"},
        {"a line the name given does not begin", linea + " ", "NAIBOD ARC (27/12/2026G)-D FERREYRA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        escribe("datos.tmp", {c.linea});
        ASSERT_EQ(carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1), ResultadoCarga::cargada);
        EXPECT_EQ(carta().nombre_carta, c.nombre);
        EXPECT_EQ(encabezado().at(0), c.nombre);
        EXPECT_EQ(encabezado().size(), 4u);
    }
}

TEST_F(CargaCarta, HouseSystemAndZodiacLetters) {
    auto& m = vt::engine::motor();
    // The rows depend on their order, since the engine's state carries over from one load to the
    // next. The row with a blank house letter expects TOPOCENTRIC and "T" because the row before
    // it set them; moving rows changes what those with ' ' or 'R' should give.
    struct Caso {
        char casas, zodiaco;
        const char* sistema;
        const char* zod;
        const char* texto;
    } casos[] = {
        {'E', 'T', "ECUATORIAL", "T", " TROPIC  "},
        {'i', 's', "EQUAL", "S", " SIDERAL "},
        {'P', 'S', "PLACIDUS", "S", " SIDERAL "},
        {'t', 'T', "TOPOCENTRIC", "T", " TROPIC  "},
        // A blank and the draconic "R" leave what the window set.
        {' ', 'R', "TOPOCENTRIC", "T", " TROPIC  "},
        {'K', 'R', "KOCH", "T", " TROPIC  "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.casas) + c.zodiaco);
        Registro r;
        r.casas = c.casas;
        r.zodiaco = c.zodiaco;
        carga(r);
        // Turned into a string so that the text is compared; two plain character pointers would be
        // compared by address.
        EXPECT_EQ(vt::engine::nombre_sistema_casas(m.sistema_casas), std::string(c.sistema));
        EXPECT_STREQ(vt::engine::letra_zodiaco(m.zodiaco), c.zod);
        EXPECT_EQ(m.texto_zodiaco, c.texto);
    }
}

// The record holds cusps 1, 10, 2, 3, 11 and 12, and the loader derives the other six. An opposite
// cusp has the sign six further on, less 12 when it passes 12: Libra is 7, 7 + 6 = 13, so cusp 4
// falls in sign 1. Degrees, minutes and seconds are copied unchanged.
TEST_F(CargaCarta, CuspsAndTheirOpposites) {
    Registro r;
    r.cuspides[0][0] = 6;   // cusp 1 in Virgo: cusp 7 in Pisces
    r.cuspides[1][0] = 7;   // cusp 10 in Libra: cusp 4 in Aries
    r.cuspides[2][0] = 1;   // cusp 2 at 0 Aries 0' 0"
    r.cuspides[2][1] = 0;
    r.cuspides[2][3] = 0;
    r.cuspides[5][0] = 12;  // cusp 12 at 29 Pisces 59' 59"
    r.cuspides[5][1] = 29;
    r.cuspides[5][2] = 59;
    r.cuspides[5][3] = 59;
    carga(r);
    // The second index runs sign, degrees, minutes, seconds, and at 5 the longitude worked out
    // from them.
    const auto& c = carta().carta_cuspides;
    EXPECT_EQ(c[7][1], 12);
    EXPECT_EQ(c[4][1], 1);
    EXPECT_EQ(c[8][1], 7);
    EXPECT_EQ(c[6][1], 6);
    EXPECT_EQ(c[6][2], 29);
    EXPECT_EQ(c[6][4], 59);
    EXPECT_EQ(c[2][5], 0);
    // The short factors 1.66666 and 1.6666 stand where 5/3 would be exact and must be repeated
    // here: the difference is far above what EXPECT_DOUBLE_EQ forgives. 59' 59" comes to about
    // 0.99972, so the last second of Pisces gives about 359.99972 and stays under the full circle.
    const double casi_360 = 330 + 29 + 1.66666 * (59 + 1.6666 * 59 / 100) / 100;
    EXPECT_DOUBLE_EQ(c[12][5], casi_360);
    EXPECT_LT(c[12][5], 360);
    EXPECT_DOUBLE_EQ(c[1][5], 150 + 10 + 1.66666 * (1.6666 * 1 / 100) / 100);
}

TEST_F(CargaCarta, BodiesMarksNumbersAndLabelByColumn) {
    auto& codigos = vt::settings::ajustes_orbes().codigos_cuerpos;
    // Set beforehand because body 4 gets the mark '7' below. The load turns '+' into "d", '-' into
    // "r" and a blank into "s"; with another character the entry in the table stays.
    codigos[4][2] = "d";
    Registro r;
    r.cuerpos[0] = {'+', 5, 12, 30, 0, 7};
    r.cuerpos[1].marca = '-';
    r.cuerpos[2].marca = ' ';
    r.cuerpos[3].marca = '7';  // not a mark: the earlier one stays
    r.valores[0][0] = " 1.23456";
    r.valores[0][1] = "-.98765";
    r.valores[18][2] = " .5";
    r.etiqueta = "LABEL TEXT";
    const std::string linea = r.linea();
    // Checks the offsets before the load is blamed: 66 columns of name, date, place and letters,
    // 48 of cusps and 19 bodies of 13 columns make 361. Another 19 x 3 values of 9 columns end at
    // 874, where the label begins.
    ASSERT_EQ(linea.substr(361, 9), "  1.23456");
    ASSERT_EQ(linea.substr(874), "LABEL TEXT");
    carga(r);

    const auto& b = carta().carta_cuerpos;
    EXPECT_EQ(b[1][1], 5);
    EXPECT_EQ(b[1][2], 12);
    EXPECT_EQ(b[1][5], 7);
    EXPECT_DOUBLE_EQ(b[1][6], 120 + 12 + 1.66666 * 30 / 100);
    // 19 % 12 is 7, so this expects 7, the sign Registro's constructor gives to body 19.
    EXPECT_EQ(b[19][1], 19 % 12 == 0 ? 12 : 7);
    EXPECT_EQ(codigos[1][2], "d");
    EXPECT_EQ(codigos[2][2], "r");
    EXPECT_EQ(codigos[3][2], "s");
    EXPECT_EQ(codigos[4][2], "d");
    const auto& lv = carta().carta_lat_vel;
    EXPECT_DOUBLE_EQ(lv[1][1], 1.23456);
    EXPECT_DOUBLE_EQ(lv[1][2], -0.98765);
    EXPECT_DOUBLE_EQ(lv[1][3], 1.3);
    EXPECT_DOUBLE_EQ(lv[19][3], 0.5);
    EXPECT_EQ(encabezado().back(), "LABEL TEXT");
}

// Columns beyond the end of a line count as empty and read as 0; the load still succeeds. A sign
// starts at 30 x (sign - 1), so sign 0 puts cusp 1 at -30 and not at 0.
TEST_F(CargaCarta, ShortLineReadsAsZeros) {
    escribe("datos.tmp", {"SHORT"});
    ASSERT_EQ(carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1), ResultadoCarga::cargada);
    EXPECT_EQ(carta().nombre_carta, "SHORT");
    EXPECT_EQ(carta().carta_cuerpos[3][1], 0);
    EXPECT_EQ(carta().cuspide_radix(1), -30);  // sign 0 of an empty field
    EXPECT_EQ(carta().carta_lat_vel[1][2], 0);
}

TEST_F(CargaCarta, RecordPastTheEndLoadsNothing) {
    Registro primero, segundo;
    segundo.nombre = "SECOND";
    segundo.casas = 'P';
    segundo.cuerpos[0].signo = 9;
    escribe("datos-do.tmp", {primero.linea(), segundo.linea()});
    ASSERT_EQ(carga_datos_carta(vt::drawing::carta(), "datos-do.tmp", 1), ResultadoCarga::cargada);
    // A copy, not a reference, as carta() hands out the live state that the refused loads below
    // might alter.
    const EstadoCarta antes = carta();

    EXPECT_EQ(carga_datos_carta(vt::drawing::carta(), "datos-do.tmp", 3), ResultadoCarga::sin_registro);
    EXPECT_EQ(carga_datos_carta(vt::drawing::carta(), "datos-do.tmp", 0), ResultadoCarga::sin_registro);
    EXPECT_EQ(carta().nombre_carta, antes.nombre_carta);
    EXPECT_EQ(carta().encabezado_carta, antes.encabezado_carta);
    EXPECT_EQ(carta().carta_cuerpos[1][1], 1);
    // The second record asks for Placidus and sign 9. Koch and sign 1 still standing show that
    // asking for record 3 did not fall back to the last one in the file.
    EXPECT_EQ(vt::engine::motor().sistema_casas, vt::engine::SistemaCasas::koch);

    // An empty file is a normal result without a record, whereas a file that is not there throws.
    // Both leave the chart as it was.
    escribe("vacio.tmp", {});
    EXPECT_EQ(carga_datos_carta(vt::drawing::carta(), "vacio.tmp", 1), ResultadoCarga::sin_registro);
    EXPECT_EQ(carta().nombre_carta, antes.nombre_carta);

    EXPECT_THROW(carga_datos_carta(vt::drawing::carta(), "missing.tmp", 1), vt::platform::FileError);
    EXPECT_EQ(carta().nombre_carta, antes.nombre_carta);
}

TEST_F(CargaCarta, TwoChartsForAComparison) {
    Registro uno, dos;
    uno.cuerpos[0] = {'+', 2, 10, 0, 0, 1};
    dos.cuerpos[0] = {'-', 8, 20, 0, 0, 1};
    uno.valores[0][1] = " 1";
    dos.valores[0][1] = "-.25";
    escribe("datos-do.tmp", {uno.linea(), dos.linea()});

    // Record 3 does not exist, so the first chart must not be placed either: the position is still
    // the 0 of the fresh state.
    EXPECT_EQ(carga_cartas_comparadas(vt::drawing::carta(), "datos-do.tmp", 1, 3), ResultadoCarga::sin_registro);
    EXPECT_EQ(carta().pos_planetas[1], 0);

    ASSERT_EQ(carga_cartas_comparadas(vt::drawing::carta(), "datos-do.tmp", 1, 2), ResultadoCarga::cargada);
    // Sign 2 at 10 degrees is 30 + 10 = 40, and sign 8 at 20 degrees is 210 + 20 = 230. The second
    // body's '-' does not make its position negative; it shows in the shared mark checked last,
    // where the second chart's "r" is in force over the first chart's "d".
    EXPECT_DOUBLE_EQ(carta().pos_planetas[1], 40);
    EXPECT_DOUBLE_EQ(carta().planetas_2[1], 230);
    EXPECT_DOUBLE_EQ(carta().cuspides[1], carta().cuspides_2[1]);
    EXPECT_EQ(carta().carta_lat_vel_1[1][2], 1);
    EXPECT_EQ(carta().carta_lat_vel_2[1][2], -0.25);
    EXPECT_EQ(vt::settings::ajustes_orbes().codigos_cuerpos[1][2], "r");
}

} // namespace

// A window's own chart: the record, its numbers, marks, house system and
// zodiac go into it, the chart on display stays as it was, and what the
// record says is put in force as the chart on display's load always did.
// What the line leaves unsaid is what is in force.
TEST_F(CargaCarta, IntoAWindowsOwnChart) {
    auto& codigos = vt::settings::ajustes_orbes().codigos_cuerpos;
    auto& m = vt::engine::motor();
    Registro en_pantalla;
    en_pantalla.nombre = "ON DISPLAY";
    carga(en_pantalla);
    const EstadoCarta antes = carta();

    Registro r;
    r.nombre = "OWN";
    r.casas = 'P';
    r.zodiaco = 'S';
    r.cuerpos[0].marca = '-';
    r.valores[0][0] = "-2.5";
    r.fecha_hora = "1992 228120000";
    escribe("propio.tmp", {r.linea(), "SHORT"});
    EstadoCarta propia;
    // Kind and position are filled before the load with values the record could not bring, to show
    // that the load does not touch them.
    propia.tipo = tipo_nombrado(TipoCarta::Nodal);
    propia.pos_planetas[1] = 77;
    ASSERT_EQ(carga_datos_carta(propia, "propio.tmp", 1), ResultadoCarga::cargada);

    EXPECT_EQ(propia.nombre_carta, "OWN");
    EXPECT_EQ(propia.marcas_movimiento[1], "r");
    EXPECT_EQ(propia.marcas_movimiento[2], "d");
    EXPECT_DOUBLE_EQ(propia.carta_lat_vel[1][1], -2.5);
    EXPECT_EQ(propia.sistema_casas, vt::engine::SistemaCasas::placidus);
    EXPECT_EQ(propia.zodiaco, vt::engine::Zodiaco::sideral);
    EXPECT_EQ(propia.texto_zodiaco, " SIDERAL ");
    EXPECT_EQ(propia.dias_febrero, 29);
    // Its kind and wheel are the window's.
    EXPECT_EQ(propia.tipo.tipo, TipoCarta::Nodal);
    EXPECT_EQ(propia.pos_planetas[1], 77);

    EXPECT_EQ(carta().nombre_carta, antes.nombre_carta);
    // The shared table now says "r" for body 1, yet the chart on display still has "d", so each
    // chart needs its own copy of the marks.
    EXPECT_EQ(carta().marcas_movimiento[1], "d");
    EXPECT_EQ(carta().carta_lat_vel[1][1], antes.carta_lat_vel[1][1]);
    EXPECT_EQ(m.sistema_casas, vt::engine::SistemaCasas::placidus);
    EXPECT_EQ(m.texto_zodiaco, " SIDERAL ");
    EXPECT_EQ(codigos[1][2], "r");
    EXPECT_EQ(vt::engine::fechas().dias_mes_anio[2], 29);

    // A line without letters or marks keeps what is in force.
    m.sistema_casas = vt::engine::SistemaCasas::topocentric;
    codigos[3][2] = "s";
    ASSERT_EQ(carga_datos_carta(propia, "propio.tmp", 2), ResultadoCarga::cargada);
    EXPECT_EQ(propia.sistema_casas, vt::engine::SistemaCasas::topocentric);
    EXPECT_EQ(propia.texto_zodiaco, " SIDERAL ");
    EXPECT_EQ(propia.marcas_movimiento[3], "s");
    EXPECT_EQ(m.sistema_casas, vt::engine::SistemaCasas::topocentric);
}

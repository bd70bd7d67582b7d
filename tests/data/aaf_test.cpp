/*
 * Checks the exchange of birth records as text: writing and reading AAF records, cleaning control
 * characters out of text, and reading the fixed-column lines of Ternivox. Most AAF tests start
 * from one complete record, change a few fields and compare the exact bytes written, or feed a
 * small file to the reader and compare what comes out. The reader hands over refused records as
 * well, each with its reason and line, so the tests can follow how it finds its way to the next
 * record. Checks supplied by the caller see the converted fields and can refuse a record. The
 * round trip at the end of the AAF part ties writer and reader together: what one writes, the
 * other must give back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/aaf.hpp"
#include "data/lineas_archivo.hpp"
#include "data/ternivox.hpp"

namespace vt::data {
namespace {

using aaf::FichaAaf;
using aaf::LectorAaf;
using aaf::LeidoAaf;
using aaf::Rechazo;

// A complete record in the editor's own forms, which the tests alter field by field. The last
// three fields hold "*", the mark for nothing entered, and so produce no lines of their own.
FichaAaf ficha_zurich() {
    FichaAaf f;
    f.apellido = "Keller";
    f.nombre = "Anna";
    f.tipo = "F";
    f.fecha = "05/03/1950";
    f.cale = "G";
    f.hora = "14:30:00";
    f.ciudad = "Zurich";
    f.pais = "CH-Switzerland";
    f.latitud = "47.22.00 N";
    f.longitud = "008.32.00 E";
    f.gmt = "+01:00";
    f.atributos = "*";
    f.comentarios = "*";
    f.evento = "*";
    return f;
}

// Reads the whole file and collects the records in order, refused ones included, so the size of
// the result counts both kinds. Without the second argument no field checks are installed.
std::vector<LeidoAaf> lee(const std::string& bytes, aaf::Comprobaciones c = {}) {
    std::vector<LeidoAaf> r;
    LectorAaf lector(bytes, std::move(c));
    LeidoAaf l;
    while (lector.siguiente(l)) r.push_back(l);
    return r;
}

TEST(EscrituraAaf, FieldsByPositionAndOptionalLines) {
    FichaAaf f = ficha_zurich();
    f.tipo = "";
    // An empty type becomes "*", the date takes dots and its calendar letter in lower case, and
    // the sign of the zone turns into a letter: +01:00 is written 01hw00, with w for plus and e
    // for minus.
    EXPECT_EQ(aaf::escribe(f).texto,
              "#A93:Keller,Anna,*,05.03.1950g,14:30:00,Zurich,CH-Switzerland\r\n"
              "#B93:*,47N22:00,008E32:00,01hw00,0\r\n\r\n");
    f.gmt = "-03:30";
    f.latitud = "33.52.00 S";
    f.longitud = "151.12.30 W";
    f.cale = "J";
    f.atributos = "artist";
    f.comentarios = "met 2001";
    // An empty event is treated like "*": no line is written for it, while the attribute and
    // comment set above get theirs.
    f.evento = "";
    EXPECT_EQ(aaf::escribe(f).texto,
              "#A93:Keller,Anna,*,05.03.1950j,14:30:00,Zurich,CH-Switzerland\r\n"
              "#B93:*,33S52:00,151W12:30,03he30,0\r\n#CWORD:artist\r\n#COM:met 2001\r\n\r\n");
    f.evento = "wedding";
    EXPECT_NE(aaf::escribe(f).texto.find("#SUB1_EV:wedding\r\n\r\n"), std::string::npos);
}

TEST(EscrituraAaf, MissingValuesAndUnsafeTexts) {
    FichaAaf f = ficha_zurich();
    f.fecha = f.hora = f.latitud = f.longitud = f.gmt = "";
    const aaf::Escrito vacio = aaf::escribe(f);
    // Compared up to the first blank line, which closes the record. Missing values become "*" so
    // that the fields behind them keep their positions.
    EXPECT_EQ(vacio.texto.substr(0, vacio.texto.find("\r\n\r\n")),
              "#A93:Keller,Anna,F,*,*,Zurich,CH-Switzerland\r\n#B93:*,*,*,*,0");
    // Putting "*" for a missing value does not count as a change; the flag is for texts that had
    // to be altered.
    EXPECT_FALSE(vacio.cambiado);

    f = ficha_zurich();
    // A comma inside the city would shift the fields after it, so it is written as a semicolon.
    // The country is the last field of its line and may keep its comma.
    f.ciudad = "Zurich, Altstadt";
    f.pais = "CH, Schweiz";
    // A comment has to stay on one line, so each line end becomes one blank. CR LF counts as a
    // single end, which is why "one" and "line" are not parted by two.
    f.comentarios = "line one\r\nline two\nthree";
    const aaf::Escrito e = aaf::escribe(f);
    EXPECT_TRUE(e.cambiado);
    EXPECT_NE(e.texto.find(",Zurich; Altstadt,CH, Schweiz\r\n"), std::string::npos);
    EXPECT_NE(e.texto.find("#COM:line one line two three\r\n"), std::string::npos);
    // Read back, the city stays whole.
    std::vector<LeidoAaf> r = lee(e.texto);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ficha.ciudad, "Zurich; Altstadt");
    EXPECT_EQ(r[0].ficha.pais, "CH, Schweiz");
}

// A zone or coordinate stored in an earlier form is written from the
// editor's form; the marks of an unknown place are written "*"; a text
// that is no zone is written by position, as it stands.
TEST(EscrituraAaf, StoredFormsAreWrittenInTheOneShape) {
    // The three stored forms and the part of the coordinates line they must produce. Blanks in a
    // zone are read as zeros, so "+ 5: 0" gives 05hw00. Zeros with colons mark an unknown place
    // and become "*", while zeros with dots are a real place on the equator and are written out.
    struct Caso {
        const char *gmt, *latitud, *longitud, *escrito;
    } casos[] = {
        {"+01:00", "47.22.00 N", "008.32.00 E", "47N22:00,008E32:00,01hw00"},
        {"+ 5: 0", "47.22.00 N", "008.32.00 E", "47N22:00,008E32:00,05hw00"},
        {"-10: 0", "33.52.00 S", "151.13.00 E", "33S52:00,151E13:00,10he00"},
        {"+ 5:00", "40.43.00 N", "074.00.00 W", "40N43:00,074W00:00,05hw00"},
        {"- 0:30", "00.00.00 N", "000.00.00 E", "00N00:00,000E00:00,00he30"},
        {"+00:00", "00:00:00 N", "000:00:00 E", "*,*,00hw00"},
        {"+5:30", "47.22.00 N", "008.32.00 E", "47N22:00,008E32:00,5:hw0"},  // read otherwise by position: as it stands
    };
    for (const Caso& c : casos) {
        FichaAaf f = ficha_zurich();
        f.gmt = c.gmt;
        f.latitud = c.latitud;
        f.longitud = c.longitud;
        const std::string t = aaf::escribe(f).texto;
        // The search text runs from the line end before the coordinates line to the one after it,
        // so nothing extra can hide in the line. In the last case the hours are taken from the
        // second and third characters, "5:", and the minutes from the fifth on, "0", which gives
        // "5:hw0".
        EXPECT_NE(t.find("\r\n#B93:*," + std::string(c.escrito) + ",0\r\n"), std::string::npos) << c.gmt << "\n" << t;
    }
}

TEST(LecturaAaf, ConversionsBeforeTheChecks) {
    // What each check gets, and what the file held for it.
    std::vector<std::string> vistos;
    aaf::Comprobaciones c;
    // Accepts everything and notes both texts. The first is a reference, so a check could also
    // correct the value; here it is left alone. It captures the list by reference, so the list
    // must outlive the reader.
    auto apunta = [&](std::string& t, const std::string& escrito) {
        vistos.push_back(t + " <" + escrito + ">");
        return true;
    };
    c.fecha = c.hora = c.latitud = c.longitud = c.gmt = apunta;
    std::vector<LeidoAaf> r = lee("#A93:Keller,Anna,F,05.03.1950,9:05,Zurich,CH\r\n#B93:*,47n22,8e32:15,03he30,0\r\n\r\n"
                                  "#A93:Roth,Ben,M,01.01.2000j,*,Bern,CH\r\n#B93:*,*,*,*,0\r\n",
                                  c);
    ASSERT_EQ(r.size(), 2u);
    // The order is date, time, latitude, longitude, zone. A date without a calendar letter gets G,
    // the hemisphere letter moves to the end, and 03he30 turns into -03:30. The second record adds
    // only its date, because its other fields are "*".
    EXPECT_EQ(vistos, (std::vector<std::string>{"05/03/1950G <05.03.1950>", "9:05 <9:05>", "47.22 N <47n22>",
                                                "8.32.15 E <8e32:15>", "-03:30 <03he30>", "01/01/2000J <01.01.2000j>"}));
    // The calendar letter was part of the text the check saw, but the record keeps it apart from
    // the date.
    EXPECT_EQ(r[0].ficha.fecha, "05/03/1950");
    EXPECT_EQ(r[0].ficha.cale, "G");
    EXPECT_EQ(r[1].ficha.cale, "J");
    // "*" coordinates and zone are taken without a check; a "*" time is none.
    EXPECT_EQ(r[1].ficha.latitud, "00:00:00 N");
    EXPECT_EQ(r[1].ficha.longitud, "000:00:00 E");
    EXPECT_EQ(r[1].ficha.gmt, "+00:00");
    EXPECT_TRUE(r[1].sin_hora);
    EXPECT_EQ(r[1].ficha.hora, "");
    EXPECT_FALSE(r[0].sin_hora);
    EXPECT_EQ(r[1].linea, 4);
}

TEST(LecturaAaf, RefusedRecordsNameTheirLineAndTheNextOneIsRead) {
    // The numbers beside the heads are their lines in the file. Some records are parted by a blank
    // line and some are not, so the reader has to recover both ways: the head on 17 is cut off by
    // the one on 18, which still counts as a record of its own.
    const std::string archivo =
        "Title line without a hash\r\n"
        "\r\n"
        "#A93:Old,Cato,M,05.03.-044g,12:00:00,Rome,IT\r\n"  // 3: before Christ
        "#B93:*,*,*,*,0\r\n"
        "#COM:skipped\r\n"
        "\r\n"
        "#A93:Short,Head,M,01.01.2000g\r\n"  // 7: fewer than six commas
        "#B93:*,*,*,*,0\r\n"
        "\r\n"
        "#A93:No,Coords,M,01.01.2000g,12:00:00,X,Y\r\n"  // 10: no coordinates line
        "\r\n"
        "#A93:Few,Fields,M,01.01.2000g,12:00:00,X,Y\r\n"  // 12: three fields only
        "#B93:*,*,*\r\n"
        "\r\n"
        "#A93:Good,One,F,02.02.2002g,12:00:00,X,Y\r\n"  // 15
        "#B93:*,*,*,*,0\r\n"
        "#A93:Next,Head,F,02.02.2002g,12:00:00,X,Y\r\n"  // 17: no coordinates line, the next record behind
        "#A93:Short,Again,M\r\n"                           // 18: fewer than six commas, and no empty line
        "#B93:*,*,*,*,0\r\n"
        "#A93:Two,Digits,F,02.02.02g,12:00:00,X,Y\r\n"  // 20: a two-digit year
        "#B93:*,*,*,*,0\r\n"
        "#A93:Summer,Three,F,02.02.2002g,12:00:00,X,Y\r\n"  // 22: three hours of daylight saving
        "#B93:*,*,*,*,3\r\n"
        "#A93:Last,Cut,F,02.02.2002g,12:00:00,X,Y";  // 24: file ends after the head
    std::vector<LeidoAaf> r = lee(archivo);
    // One result for each head, refused or not. The asserted size also protects the indexing
    // below.
    ASSERT_EQ(r.size(), 10u);
    // Runs parallel to the line numbers below: the entry at an index belongs to the head on the
    // line at the same index.
    const Rechazo esperado[] = {Rechazo::AntesDeCristo, Rechazo::Cabecera,    Rechazo::Coordenadas,
                                Rechazo::Coordenadas,   Rechazo::Ninguno,     Rechazo::Coordenadas,
                                Rechazo::Cabecera,      Rechazo::AnioCorto,   Rechazo::HorarioVerano,
                                Rechazo::Coordenadas};
    const int lineas[] = {3, 7, 10, 12, 15, 17, 18, 20, 22, 24};
    for (std::size_t i = 0; i < std::size(lineas); ++i) {
        EXPECT_EQ(r[i].rechazo, esperado[i]) << i;
        EXPECT_EQ(r[i].linea, lineas[i]) << i;
    }
    // The date is kept as the file wrote it, so that a message can quote it.
    EXPECT_EQ(r[0].fecha_escrita, "05.03.-044g");
    // What is quoted depends on the refusal: the whole coordinates line when it has too few
    // fields, nothing when there is no such line, and only the field when the daylight saving is
    // at fault.
    EXPECT_EQ(r[3].escrito, "#B93:*,*,*");
    EXPECT_EQ(r[4].ficha.apellido, "Good");
    // Nothing of a refused head leaks into the next record.
    EXPECT_EQ(r[4].ficha.comentarios, "*");
    EXPECT_EQ(r[5].escrito, "");
    EXPECT_EQ(r[8].escrito, "3");
}

// Zones as this program and other programs write them, with the hours of
// daylight saving in force taken off: the zone the record stores.
TEST(LecturaAaf, ZonesInEveryShapeAndTheirDaylightSaving) {
    // The hours are subtracted from the signed zone: 05hw00 with 1 gives +04:00, 1hE00 with 1 goes
    // from -01:00 to -02:00, and 3he30 with 01 ends at -04:30. A "*" zone starts from zero, so one
    // hour makes it -01:00.
    struct Caso {
        const char *zona, *verano, *guardada;  // nullptr: refused
        int horas;
    } casos[] = {
        {"01hw00", "0", "+01:00", 0}, {"05hw00", "1", "+04:00", 1}, {"5hw00", "", "+05:00", 0},
        {"0h40e", "*", "-00:40", 0},  {"5h30w", "0", "+05:30", 0},  {"10he00", "0", "-10:00", 0},
        {"1hE00", "1", "-02:00", 1},  {"00hw00", "2", "-02:00", 2}, {"01HE30", "0", "-01:30", 0},
        {"3he30", "01", "-04:30", 1}, {"*", "1", "-01:00", 1},      {"+02:00", "0", "+02:00", 0},
        {"5hx00", "0", nullptr, 0},   {"100hw00", "0", nullptr, 0}, {"5h300w", "0", nullptr, 0},
        {"01hw00", "3", nullptr, 0},  {"01hw00", "-1", nullptr, 0}, {"01hw00", "1.0", nullptr, 0},
        {"01hw00", "x", nullptr, 0},
    };
    aaf::Comprobaciones c;
    c.gmt = [](std::string& t, const std::string&) {
        // As the zone check takes them: a sign, two digits, ":", two digits.
        return t.size() == 6 && (t[0] == '+' || t[0] == '-') && t[3] == ':';
    };
    for (const Caso& k : casos) {
        // Everything but zone and daylight saving is valid and fixed, so a refusal can only come
        // from those two fields.
        std::vector<LeidoAaf> r =
            lee("#A93:A,B,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,47N22:00,008E32:00," + std::string(k.zona) + "," +
                    k.verano + "\r\n",
                c);
        ASSERT_EQ(r.size(), 1u) << k.zona;
        if (!k.guardada) {
            // Only that the record is refused is tested, not for which reason, since bad zones and
            // bad daylight saving share these cases.
            EXPECT_NE(r[0].rechazo, Rechazo::Ninguno) << k.zona << " " << k.verano;
            // Needed because the expected text is null here, and comparing a string with a null
            // pointer is undefined.
            continue;
        }
        EXPECT_EQ(r[0].rechazo, Rechazo::Ninguno) << k.zona << " " << k.verano;
        EXPECT_EQ(r[0].ficha.gmt, k.guardada) << k.zona << " " << k.verano;
        EXPECT_EQ(r[0].horas_verano, k.horas) << k.zona;
        // The text from the file is kept for accepted records too, before any hours were taken
        // off.
        EXPECT_EQ(r[0].escrito, k.zona);
    }
}

// The Julian day of the coordinates line against the record's moment in
// universal time: more than a minute off is a contradiction the import
// tells; "*", an empty field and an unknown time are none.
TEST(LecturaAaf, AJulianDayThatContradictsTheDateIsNamed) {
    // The moment is 08:00 in zone 05hw00 with one hour of daylight saving, so 4 hours are added
    // and it falls at 12:00 universal time, Julian day 2460418.0. One minute is about 0.000694 of
    // a day, so 0.0014 is just over two minutes and is reported, while 0.000694 is not.
    struct Caso {
        const char *juliano, *hora;
        bool distinto;
    } casos[] = {
        {"2460418.0", "08:00:00", false},       // 17.04.2024 12:00 UT
        {"2460418.000694", "08:00:00", false},  // a minute later
        {"2460418.0014", "08:00:00", true},     // two minutes
        {"2460417.958333", "08:00:00", true},   // the hour of daylight saving forgotten
        {"*", "08:00:00", false},
        {"", "08:00:00", false},
        {"2460418.0", "*", false},
        {"24604l8.0", "08:00:00", true},  // no number
    };
    for (const Caso& k : casos) {
        // Only the Julian day and the time vary; date, place, zone and the one hour of daylight
        // saving stay the same for all cases.
        std::vector<LeidoAaf> r = lee("#A93:Doe,Jane,f,17.04.2024g," + std::string(k.hora) +
                                      ",New York,USA\r\n#B93:" + k.juliano + ",40N42:51,074W00:21,05hw00,1\r\n");
        ASSERT_EQ(r.size(), 1u);
        // A contradiction does not refuse the record. It is only passed on as the text the file
        // held, and stays empty when there is none.
        EXPECT_EQ(r[0].rechazo, Rechazo::Ninguno) << k.juliano;
        EXPECT_EQ(r[0].juliano_distinto, k.distinto ? k.juliano : "") << k.juliano;
    }
}

TEST(LecturaAaf, GivingUpAtAPromptRefusesTheRecord) {
    aaf::Comprobaciones c;
    // Stands for a user who gives up: returning false refuses the record. The other checks are
    // left unset, and their fields are taken as they are.
    c.hora = [](std::string& t, const std::string&) { return t != "bad"; };
    std::vector<LeidoAaf> r = lee("#A93:A,B,M,01.01.2000g,bad,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n"
                                  "#A93:C,D,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n",
                                  c);
    ASSERT_EQ(r.size(), 2u);
    // The reason names the field whose check said no, and the record after it is still read.
    EXPECT_EQ(r[0].rechazo, Rechazo::Hora);
    EXPECT_EQ(r[1].rechazo, Rechazo::Ninguno);
}

TEST(LecturaAaf, NamesTheRecordCannotHoldRefuseItBeforeAnyFieldCheck) {
    std::vector<std::string> comprobados;
    // Notes what the field checks are given; with five of them sharing it, the list shows exactly
    // which ones ran.
    auto anota = [&](std::string& t, const std::string&) {
        comprobados.push_back(t);
        return true;
    };
    aaf::Comprobaciones c;
    c.fecha = c.hora = c.latitud = c.longitud = c.gmt = anota;
    // Gets the first name before the surname, the reverse of the order in the file. The head "A,B"
    // has surname A and first name B, which makes "BA" and is refused; the second record makes
    // "DC" and passes.
    c.nombres = [](const std::string& nombre, const std::string& apellido) { return nombre + apellido != "BA"; };
    std::vector<LeidoAaf> r = lee("#A93:A,B,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,47N22,008E32,01hw00,0\r\n"
                                  "#COM:first\r\n\r\n"
                                  "#A93:C,D,M,02.02.2002g,11:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n",
                                  c);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].rechazo, Rechazo::Nombres);
    EXPECT_EQ(r[0].linea, 1);
    EXPECT_EQ(r[1].rechazo, Rechazo::Ninguno);
    // The comment line of the refused record is skipped with it and does not end up in this one.
    EXPECT_EQ(r[1].ficha.comentarios, "*");
    // Nothing of the first record appears, although its date, time, place and zone were all filled
    // in: the names are judged before those checks run. The second record's "*" fields are not
    // checked either.
    EXPECT_EQ(comprobados, (std::vector<std::string>{"02/02/2002G", "11:00:00"}));
}

TEST(LecturaAaf, LineEndsAndComments) {
    // LF, CR LF and lone CR all end lines.
    for (const char* fin : {"\n", "\r\n", "\r"}) {
        // Comment lines outside the records (a note heading the file, one
        // between records, one at the end) are passed over: no record.
        const std::string f = std::string("#COM:File written by X, 2 records") + fin + fin +
                              "#A93:A,B,M,01.01.2000g,10:00:00,X,Y" + fin + "#B93:*,*,*,*,0" + fin +
                              "#COM:first" + fin + "#COM:second" + fin + "#XYZ other" + fin + "#cword:w" + fin +
                              "#sub1_ev:e" + fin + fin + "#com:between" + fin + "#A93:C,D,M,01.01.2000g,10:00:00,X,Y" +
                              fin + "#B93:*,*,*,*,0" + fin + fin + "#COM:end" + fin;
        // The same content is read with all three line ends, and the results below must not depend
        // on which one was used.
        std::vector<LeidoAaf> r = lee(f);
        ASSERT_EQ(r.size(), 2u) << fin;
        // Repeated comments are joined with " - ", and a line with an unknown mark is added to
        // them without its hash. The marks are recognised in lower case as well.
        EXPECT_EQ(r[0].ficha.comentarios, "first - second - XYZ other");
        EXPECT_EQ(r[0].ficha.atributos, "w");
        EXPECT_EQ(r[0].ficha.evento, "e");
        EXPECT_EQ(r[0].linea, 3);
        EXPECT_EQ(r[1].ficha.atributos, "*");
        // The comment between the two records belongs to neither, so the second record still has
        // none.
        EXPECT_EQ(r[1].ficha.comentarios, "*");
        for (const LeidoAaf& l : r) EXPECT_EQ(l.rechazo, Rechazo::Ninguno) << l.linea;
    }
}

// Other programs write AAF in UTF-8: such a file is read as UTF-8, any
// other as the Windows-1252 the format is.
// Control characters anywhere in a line: taken out (or replaced), a tab a
// blank, CR and LF kept, each line that held any counted once.
TEST(LineasArchivo, ControlCharactersOutOfTheText) {
    using namespace std::string_literals;
    // A zero byte as the replacement means the control characters are taken out with nothing put
    // in their place.
    struct Caso {
        std::string bytes;
        char en_lugar;
        std::string limpio;
        int lineas;
    };
    // Some literals are split because a hex escape swallows any hex digits behind it, so a b or c
    // would join the byte before. In the case with three controls before the line end, that line
    // counts once, and with the next one the total is 2. Bytes from 0x80 up are letters in
    // Windows-1252 and stay.
    const Caso casos[] = {
        {"plain\r\nlines\n", '\0', "plain\r\nlines\n", 0},
        {"\x01start", '\0', "start", 1},
        {"end\x7F", '\0', "end", 1},
        {"a\x02" "b\x03\x04" "c\r\nd\x05" "e", '\0', "abc\r\nde", 2},
        {"a\tb\x1F", '\0', "a b", 1},
        {"a\tb\x1F", '?', "a b?", 1},
        {"\x01\r\x02\n\x03", '\0', "\r\n", 3},
        {"x\0y\0"s, ' ', "x y ", 1},
        {"\x80\xE9\xFF", '\0', "\x80\xE9\xFF", 0},
        {"", '\0', "", 0},
    };
    for (const Caso& c : casos) {
        int lineas = 0;
        // The count comes back through the second argument, so this call has to stand before the
        // check of the count.
        EXPECT_EQ(sin_control(c.bytes, lineas, c.en_lugar), c.limpio) << c.bytes;
        EXPECT_EQ(lineas, c.lineas) << c.bytes;
    }
}

TEST(LecturaAaf, Utf8FilesAreReadAsUtf8OthersAsWindows1252) {
    // The UTF-8 byte-order mark. It must not reach the first line, or the head would not be
    // recognised there.
    const std::string marca = "\xEF\xBB\xBF";
    // The bytes put into the file, then what the record must hold. Results are in Windows-1252, so
    // the two bytes C3 BC become the single FC, and the euro sign's three bytes become 80. The
    // last member lists the characters that have no place there and were replaced by "?".
    const struct {
        const char* que;
        std::string delante, apellido, ciudad;  // as written in the file
        std::string leido_apellido, leida_ciudad, sin_forma;
    } casos[] = {
        {"Windows-1252", "", "M\xFCller", "Z\xFCrich", "M\xFCller", "Z\xFCrich", ""},
        {"UTF-8", "", "M\xC3\xBCller", "Z\xC3\xBCrich", "M\xFCller", "Z\xFCrich", ""},
        {"UTF-8 after its byte-order mark", marca, "M\xC3\xBCller", "\xE2\x82\xAC", "M\xFCller", "\x80", ""},
        {"ASCII after a byte-order mark", marca, "Keller", "Zurich", "Keller", "Zurich", ""},
        {"UTF-8 beyond Windows-1252", "", "\xC5\x98" "eho\xC5\x99", "Praha", "?eho?", "Praha", "U+0158 U+0159"},
        {"both in one file: not UTF-8", "", "M\xC3\xBCller", "Z\xFCrich", "M\xC3\xBCller", "Z\xFCrich", ""},
        {"an overlong form: not UTF-8", "", "A\xC0\xAF", "Bern", "A\xC0\xAF", "Bern", ""},
        {"a lead byte alone: not UTF-8", "", "Bern", "Z\xC3", "Bern", "Z\xC3", ""},
        {"a surrogate: not UTF-8", "", "A\xED\xA0\x80", "Bern", "A\xED\xA0\x80", "Bern", ""},
    };
    for (const auto& c : casos) {
        // Surname and city stand in one file, so a broken sequence in either decides how both are
        // read. With a lone FC in the city, the C3 BC in the surname stays as two characters.
        const std::string f = c.delante + "#A93:" + c.apellido + ",Hans,M,01.01.2000g,10:00:00," + c.ciudad +
                              ",CH\r\n#B93:*,*,*,*,0\r\n\r\n";
        // The reader is used directly, not through lee, because the list of lost characters is
        // asked from the reader itself afterwards.
        LectorAaf lector(f, {});
        LeidoAaf l;
        ASSERT_TRUE(lector.siguiente(l)) << c.que;
        EXPECT_EQ(l.ficha.apellido, c.leido_apellido) << c.que;
        EXPECT_EQ(l.ficha.ciudad, c.leida_ciudad) << c.que;
        EXPECT_EQ(l.ficha.pais, "CH") << c.que;
        EXPECT_EQ(lector.sin_forma_windows(), c.sin_forma) << c.que;
    }
}

TEST(LecturaAaf, RoundTripOfFiveRecords) {
    std::vector<FichaAaf> fichas;
    // Spreads the variations over the records: 1 and 3 carry notes, 2 an attribute, 3 also an
    // event, and 4 a negative zone with half an hour. A value that leaked into a neighbour would
    // show up as a difference.
    for (int i = 0; i < 5; ++i) {
        FichaAaf f = ficha_zurich();
        f.apellido += std::to_string(i);
        f.comentarios = i % 2 ? "note " + std::to_string(i) : "*";
        f.atributos = i == 2 ? "teacher" : "*";
        f.evento = i == 3 ? "moved" : "*";
        f.gmt = i == 4 ? "-05:30" : "+01:00";
        fichas.push_back(f);
    }
    std::string archivo;
    // Records can simply be strung together because each one ends with its own blank line.
    for (const FichaAaf& f : fichas) archivo += aaf::escribe(f).texto;
    std::vector<LeidoAaf> r = lee(archivo);
    // The size is asserted before the loop below indexes five records.
    ASSERT_EQ(r.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const FichaAaf& a = fichas[static_cast<std::size_t>(i)];
        const FichaAaf& b = r[static_cast<std::size_t>(i)].ficha;
        EXPECT_EQ(b.apellido, a.apellido);
        EXPECT_EQ(b.nombre, a.nombre);
        EXPECT_EQ(b.tipo, a.tipo);
        EXPECT_EQ(b.fecha, a.fecha);
        EXPECT_EQ(b.cale, a.cale);
        EXPECT_EQ(b.hora, a.hora);
        EXPECT_EQ(b.ciudad, a.ciudad);
        EXPECT_EQ(b.pais, a.pais);
        EXPECT_EQ(b.latitud, a.latitud);
        EXPECT_EQ(b.longitud, a.longitud);
        EXPECT_EQ(b.gmt, a.gmt);
        EXPECT_EQ(b.atributos, a.atributos);
        EXPECT_EQ(b.comentarios, a.comentarios);
        EXPECT_EQ(b.evento, a.evento);
    }
}

// A Ternivox line from its fields at their columns.
std::string linea_ternivox(const std::string& apellido, const std::string& nombre, const std::string& fecha,
                           const std::string& hora, const std::string& zona_h, const std::string& zona_m,
                           const std::string& ciudad, const std::string& lat, const std::string& lon) {
    // Starts as 190 blanks, so the columns nobody fills are blank as in a real line.
    std::string l(190, ' ');
    // Columns count from 1 and string positions from 0, hence the minus one. As many characters
    // are replaced as are put in, so later columns do not shift, but a text that is too long would
    // run into the next field.
    auto pon = [&](std::size_t col, const std::string& t) { l.replace(col - 1, t.size(), t); };
    pon(1, apellido);
    pon(31, nombre);
    pon(53, "EVENT");
    pon(74, "ATTR");
    // The date is cut at its separators: "05/11/1960" puts 05 at column 96, 11 at 99 and 1960 at
    // 102. A year such as "-044" also fills the four columns.
    pon(96, fecha.substr(0, 2));
    pon(99, fecha.substr(3, 2));
    pon(102, fecha.substr(6));
    pon(107, hora.substr(0, 2));
    pon(110, hora.substr(3, 2));
    pon(112, zona_h);
    pon(116, zona_m);
    pon(121, "ESP");
    pon(125, ciudad);
    // "40/25/N" gives 40, 25 and N. The longitude has three digits of degrees, so its cuts lie one
    // place further on.
    pon(157, lat.substr(0, 2));
    pon(160, lat.substr(3, 2));
    pon(163, lat.substr(6, 1));
    pon(165, lon.substr(0, 3));
    pon(169, lon.substr(4, 2));
    pon(172, lon.substr(7, 1));
    pon(178, "comment 10");
    return l;
}

TEST(Ternivox, ZonesTurnedRound) {
    // The sign is reversed and the hours are padded with a blank to two places: "-05" gives "+
    // 5:00" and "+01" gives "- 1:00". Zero comes out with a minus, and hours that are no number
    // count as zero.
    const std::pair<const char*, const char*> casos[] = {
        {"-05", "+ 5:00"}, {"+01", "- 1:00"}, {"+10", "-10:30"}, {"000", "- 0:00"}, {"-12", "+12:00"}, {"abc", "- 0:00"}};
    for (auto [horas, esperado] : casos) {
        // One case has minutes, to show that they are carried over while the sign and hours are
        // turned.
        const std::string minutos = std::string(horas) == "+10" ? "30" : "00";
        EXPECT_EQ(ternivox::zona(horas, minutos), esperado) << horas;
    }
}

TEST(Ternivox, ColumnsCutAndTrimmed) {
    const std::string ciudad = "SANTA CRUZ DE TENERIFE NORTH";  // 28: cut to 25
    ternivox::FichaTernivox f = ternivox::lee_linea(
        linea_ternivox("GARCIA LOPEZ", std::string(20, ' '), "05/11/1960", "14:30", "+01", "00", ciudad,
                       "40/25/N", "003/42/W"));
    EXPECT_EQ(f.apellido, "GARCIA LOPEZ");
    // A first name of blanks only is trimmed to a single blank, not to nothing.
    EXPECT_EQ(f.nombre, " ");
    EXPECT_EQ(f.fecha, "05/11/1960");
    // The line holds hours and minutes only; the seconds are added as 00.
    EXPECT_EQ(f.hora, "14:30:00");
    EXPECT_EQ(f.gmt, "- 1:00");
    EXPECT_EQ(f.latitud, "40.25.00 N");
    EXPECT_EQ(f.longitud, "003.42.00 W");
    EXPECT_EQ(f.ciudad, "SANTA CRUZ DE TENERIFE NO");
    EXPECT_EQ(f.pais, "ESP");
    // Unlike the names, the event keeps its trailing blanks: five letters and 15 blanks fill its
    // 20 columns.
    EXPECT_EQ(f.evento, "EVENT" + std::string(15, ' '));
    EXPECT_EQ(f.comentario, "comment 10");
    // A town whose 25th character is a blank is trimmed after the cut.
    EXPECT_EQ(ternivox::lee_linea(linea_ternivox("A", "B", "01/01/2000", "10:00", "000", "00",
                                                 "LAS PALMAS DE GRAN CANAR  IA", "40/25/N", "003/42/W"))
                  .ciudad,
              "LAS PALMAS DE GRAN CANAR");
}

TEST(Ternivox, HeaderBlankLinesAndRefusals) {
    // Used twice, right after the header and as the last line, to show that reading still works
    // after the refusals in between.
    const std::string ok = linea_ternivox("A", "B", "01/01/2000", "10:00", "000", "00", "X", "40/25/N", "003/42/W");
    const std::string archivo = "HEADER\n" + ok + "\n   \n" +
                                linea_ternivox("C", "D", "01/01/-044", "10:00", "000", "00", "X", "40/25/N", "003/42/W") +
                                "\r\n" +
                                linea_ternivox("E", "F", "31/02/2000", "10:00", "000", "00", "X", "40/25/N", "003/42/W") +
                                "\r" +
                                linea_ternivox("G", "H", "01/01/2000", "25:00", "000", "00", "X", "40/25/N", "003/42/W") +
                                "\r\n" + ok;
    ternivox::LectorTernivox lector(archivo);
    ternivox::LeidoTernivox l;
    std::vector<std::pair<int, ternivox::Rechazo>> r;
    while (lector.siguiente(l)) r.emplace_back(l.linea, l.rechazo);
    using R = ternivox::Rechazo;
    EXPECT_EQ(r, (std::vector<std::pair<int, R>>{
                     {2, R::Ninguno}, {4, R::AntesDeCristo}, {5, R::Fecha}, {6, R::Hora}, {7, R::Ninguno}}));
}

} // namespace
} // namespace vt::data

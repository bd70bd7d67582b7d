/*
 * Checks the reading and writing of Windows-1252 text files and the helpers that split, join, pad
 * and compare their contents. File tests write into a TempDir and read back, and failures are
 * expected as FileError. The helpers work on strings in memory, and FieldReader keeps one reading
 * position that text, number and line all move on, so the order of calls in its test matters.
 */
#include "platform/textfile.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/temp_dir.hpp"
#include "platform/text.hpp"

using namespace vt::text;
using vt::platform::FileError;

TEST(TextFile, Windows1252WithCrLfRoundTripsByteForByte) {
    vt::testing::TempDir dir;
    // The literals are split after some escapes because a hex escape takes in all the hex digits
    // that follow: "\xD1and" would swallow the a.
    const std::string bytes = "Se\xF1or \xD1" "and\xFA, caf\xE9\r\n"
                              "45\xB0" "30'\r\n"
                              "\r\n"
                              "\x80 \x81 \xFF\r\n";
    write_file(dir / "a.txt", bytes);
    EXPECT_EQ(read_file(dir / "a.txt"), bytes);

    const auto lines = read_lines(dir / "a.txt");
    // The last line break ends the fourth line and starts no fifth, while the blank third line
    // counts.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(cp1252_to_utf8(lines[0]), "Señor Ñandú, café");
    EXPECT_EQ(cp1252_to_utf8(lines[1]), "45°30'");
    EXPECT_EQ(lines[2], "");
    // write_lines ends the last line with CR LF as well; without that the bytes would differ from
    // the original.
    write_lines(dir / "b.txt", lines);
    EXPECT_EQ(read_file(dir / "b.txt"), bytes);
}

TEST(TextFile, FailedRewriteLeavesTheOldFileWhole) {
    vt::testing::TempDir dir;
    const std::string path = dir / "perfil.ts";
    write_file(path, "old\r\n");
    write_file(path, "new\r\n");
    EXPECT_EQ(read_file(path), "new\r\n");

    // A child whose files may not grow past 64 bytes: the write fails half-way.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default this signal kills the process when a file passes its limit. Ignored, it lets
        // the write fail with an error that write_file can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        // Set in the child only, because the limit holds for the whole process and lowering the
        // hard value cannot normally be undone.
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            write_file(path, std::string(1000, 'x'));
        } catch (const FileError&) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The failed write must not have touched the old contents, nor leave its part file beside
    // them.
    EXPECT_EQ(read_file(path), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".vt-part"));
}

TEST(TextFile, MissingFileNamesTheFile) {
    try {
        read_file("/nonexistent/vt/CONFIG.TXT");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("CONFIG.TXT"), std::string::npos);
    }
}

TEST(TextFile, AFolderOrAnOversizedFileIsAFileErrorNamingIt) {
    vt::testing::TempDir dir;
    const std::string carpeta = dir / "CONFIG.TXT";
    std::filesystem::create_directory(carpeta);
    const std::string grande = dir / "big.ts";
    write_file(grande, std::string(2000, 'x'));
    // The folder is read without a size limit, so only its not being a file can refuse it. The
    // second case is 2000 bytes against a limit of 1000.
    struct Caso {
        std::string ruta;
        size_t limite;
        const char* motivo;
    } casos[] = {{carpeta, no_size_limit, "not a file"}, {grande, 1000, "damaged"}};
    for (const Caso& c : casos) {
        try {
            read_file(c.ruta, c.limite);
            ADD_FAILURE() << c.ruta;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.ruta), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(read_file(grande, 2000).size(), 2000u);  // at the limit it reads
}

TEST(TextFile, LinesEndAtCrLfOrLf) {
    EXPECT_EQ(split_lines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A break ends a line and does not separate two, so two breaks give two lines, not three;
    // join_lines turns the same list back into the same text.
    EXPECT_EQ(split_lines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(split_lines("").empty());
    EXPECT_EQ(join_lines({"a", ""}), "a\r\n\r\n");
}

TEST(FieldReader, ReadsAsInputAndLineInputDid) {
    FieldReader in("\"Mi Perfil, 2\",KOCH , 5 , .5\r\n"
                   " 1  2 -3\n"
                   "\r\n"
                   "whole line, with comma\r\n"
                   "  padded text  \r\n"
                   "7/");
    // The quotes go and the comma between them stays part of the field.
    EXPECT_EQ(in.text(), "Mi Perfil, 2");
    EXPECT_EQ(in.text(), "KOCH");
    EXPECT_EQ(in.number(), 5);
    EXPECT_EQ(in.number(), 0.5);
    // Between numbers blanks separate as commas do, so one line without commas gives three.
    EXPECT_EQ(in.number(), 1);
    EXPECT_EQ(in.number(), 2);
    EXPECT_EQ(in.number(), -3);
    EXPECT_EQ(in.text(), "");  // the empty line is an empty field
    // line takes the row whole, comma included, where text would have stopped at it.
    EXPECT_EQ(in.line(), "whole line, with comma");
    EXPECT_EQ(in.text(), "padded text");
    // The number is read leniently, and the stray "/" goes with its field, so the end is reached.
    EXPECT_EQ(in.number(), 7);
    EXPECT_TRUE(in.eof());
    // Past the end both readers throw, so a file cut short is not taken for one with empty fields.
    EXPECT_THROW(in.text(), FileError);
    EXPECT_THROW(in.line(), FileError);
}

TEST(ZonedRecord, FieldKStartsAtColumn14TimesKMinus1Plus1) {
    const std::string rec = zoned_record({1, 22.5, -3, 0.5, 3600000});
    const char* items[] = {" 1 ", " 22.5 ", "-3 ", " .5 ", " 3600000 "};
    // Four full zones and the nine characters of " 3600000 ", or 65: the last item is not padded.
    ASSERT_EQ(rec.size(), 14u * 4 + 9);
    for (size_t k = 0; k < 5; ++k) {
        const std::string item = items[k];
        // k counts from 0 here, so field k starts at index 14 * k, which is column 14 * k + 1.
        EXPECT_EQ(rec.substr(14 * k, item.size()), item) << k;
        if (k < 4) {
            EXPECT_EQ(rec.substr(14 * k + item.size(), 14 - item.size()), std::string(14 - item.size(), ' '));
        }
    }

    // An item longer than its zone pushes the next one to the following zone.
    EXPECT_EQ(print_zones({"-1.23456789012E-05 ", " 1 "}), "-1.23456789012E-05 " + std::string(9, ' ') + " 1 ");

    // A run of blanks separates only once and the leading one makes no empty field, so the padding
    // does not disturb the count.
    const auto fields = split_blanks(rec);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(val(fields[1]), 22.5);
    EXPECT_EQ(val(fields[3]), 0.5);
}

TEST(Cp1252Case, FoldsAccentedLettersToo) {
    // Ÿ (9F) and ÿ (FF) pair up although they are not 20 hex apart as most accented letters are.
    // D7 and F7 are that far apart but are signs, so they stay as they are, and so does ß.
    EXPECT_EQ(to_lower("\xD1" "AND\xDA \x8A\x8C\x8E\x9F \xD7 Z"), "\xF1" "and\xFA \x9A\x9C\x9E\xFF \xD7 z");
    EXPECT_EQ(to_upper("\xF1" "and\xFA \x9A\x9C\x9E\xFF \xF7 \xDF"), "\xD1" "AND\xDA \x8A\x8C\x8E\x9F \xF7 \xDF");
}

TEST(Cp1252Case, NamesCompareButForCaseAsTheirFoldedForms) {
    const struct {
        const char *a, *b;
    } pares[] = {
        {"Nombre", "NOMBRE"}, {"Nombre", "Nombres"}, {"Nombre", "Nombra"}, {"", ""},
        {"\xD1" "and\xDA", "\xF1" "AND\xFA"},  // accented capitals and their small letters
        {"\x8A\x9F", "\x9A\xFF"},
        {"\xD7", "\xF7"},                  // multiplication and division signs: no pair
        {"\xDF", "\xFF"}, {"a_1", "A_1"}, {"a@", "A`"},
    };
    for (const auto& p : pares) {
        SCOPED_TRACE(std::string(p.a) + " / " + p.b);
        // Folding both names is the measure, tried in both orders. "a@" and "A`" differ by 20 hex
        // in their second characters too, so a comparison that only ignored that bit would wrongly
        // call them equal.
        EXPECT_EQ(same_but_case(p.a, p.b), to_lower(p.a) == to_lower(p.b));
        EXPECT_EQ(same_but_case(p.b, p.a), to_lower(p.a) == to_lower(p.b));
    }
}

// The digits the record writers form directly are what printf would write,
// for the values they hold and past them.
TEST(DigitosRellenos, AsPrintfWritesThem) {
    for (const int ancho : {2, 3, 4})
        for (const char relleno : {'0', ' '})
            for (const long v : {0L, 5L, 9L, 10L, 59L, 99L, 100L, 999L, 1899L, 12345L, -1L, -42L}) {
                SCOPED_TRACE(std::to_string(v) + " width " + std::to_string(ancho) + " fill '" + relleno + "'");
                char b[32];
                // The width is a minimum: 12345 is written whole even at width 2. With zeros the
                // sign comes first, so -1 at width 4 is "-001", and with blanks it is "  -1".
                std::snprintf(b, sizeof b, relleno == '0' ? "%0*ld" : "%*ld", ancho, v);
                // Starts with a letter already in place, to show that the digits are added after
                // it and overwrite nothing.
                std::string r = "x";
                append_padded(r, v, ancho, relleno);
                EXPECT_EQ(r, std::string("x") + b);
            }
}

/*
 * Checks, mostly by tables of inputs and expected results, how numbers are written and read as
 * text and how text passes between UTF-8 and Windows-1252. The conversions are tested in both
 * directions, since stored text has to come back unchanged, and path fields build on the same
 * rule.
 */
#include "platform/text.hpp"

#include <gtest/gtest.h>

using namespace vt::text;

TEST(NumberForm, StandardForms) {
    struct Case { double v; const char* single; const char* dbl; };
    const Case cases[] = {
        {1.1, " 1.1", " 1.1"},
        {-2.5, "-2.5", "-2.5"},
        {0.5, " .5", " .5"},
        {-0.25, "-.25", "-.25"},
        {0, " 0", " 0"},
        {180, " 180", " 180"},
        {1.0 / 3.0, " .3333333", " .333333333333333"},
        {23.4522222222, " 23.45222", " 23.4522222222"},
        {1e16, " 1E+16", " 1E+16"},
        {0.0001, " .0001", " .0001"},
    };
    for (const auto& c : cases) {
        // A number that is not negative keeps a blank where the sign would stand, and no zero is
        // written before the point. Single precision gives up to 7 digits and double up to 15, so
        // 23.4522222222 is cut to 23.45222 only in the first.
        EXPECT_EQ(str_single(c.v), c.single) << c.v;
        EXPECT_EQ(str_double(c.v), c.dbl) << c.v;
    }
    // The field form adds a blank after the number as well.
    EXPECT_EQ(str_single_field(1.1), " 1.1 ");
}

TEST(NumberForm, LenientReading) {
    EXPECT_EQ(val(" 5"), 5);
    EXPECT_EQ(val("05"), 5);
    EXPECT_EQ(val("5/"), 5);
    // Blanks inside a number are skipped and reading stops at the first character that does not
    // fit: "-", "1", "2.5" join to -12.5 and the x ends it.
    EXPECT_EQ(val("- 1 2.5x"), -12.5);
    EXPECT_EQ(val("1.2.3"), 1.2);
    EXPECT_EQ(val("abc"), 0);
    EXPECT_EQ(val(""), 0);
    EXPECT_EQ(val("+.5"), 0.5);
}

TEST(Cp1252, RoundTripOfEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Bytes such as 81, to which Windows-1252 gives no character, have to survive the trip too.
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
    EXPECT_EQ(cp1252_to_utf8("\xD1\xE9\xB0\x80"), "Ñé°€");
    // The last sign takes three bytes in UTF-8 but leaves a single "?".
    EXPECT_EQ(utf8_to_cp1252("Ñé°€☉"), "\xD1\xE9\xB0\x80?");
}

TEST(Cp1252, CharactersItCannotHoldAreNamedOnce) {
    const struct {
        const char* utf8;
        const char* fuera;
    } casos[] = {
        {"Garc\xC3\xAD" "a \xE2\x82\xAC ?", ""},                           // all held, a real "?" too
        {"Dvo\xC5\x99\xC3\xA1k \xE5\xBC\xA0\xE4\xB8\x89 \xF0\x9F\x98\x80", "U+0159 U+5F20 U+4E09 U+1F600"},
        {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", "U+0141 U+017B U+0142 U+0107"},  // Ż is U+017B
        {"\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 \xD0\xB8", "U+0414 U+043C U+0438 U+0442 U+0440 U+0439"},
    };
    // Characters are listed in the order they first appear. In the last row U+0438 comes three
    // times and is named once.
    for (const auto& c : casos) EXPECT_EQ(outside_cp1252(c.utf8), c.fuera) << c.utf8;
}

// A path meets Windows-1252 only in a title, a message or a file field, and
// a field reads back to the path's own bytes; one the field cannot hold is
// refused, never kept with "?".
TEST(PathText, FieldsHoldWhatWindows1252HasAndReadBackToTheSameBytes) {
    const struct {
        std::string path;
        std::optional<std::string> field;
        std::string shown;
    } casos[] = {
        {"/home/anna/cl_bases/clients.mdb", "/home/anna/cl_bases/clients.mdb", "/home/anna/cl_bases/clients.mdb"},
        {"/home/j\xC3\xBCrgen/Z\xC3\xBCrich/M\xC3\xBCller \xE2\x82\xAC.mdb", "/home/j\xFCrgen/Z\xFCrich/M\xFCller \x80.mdb",
         "/home/j\xFCrgen/Z\xFCrich/M\xFCller \x80.mdb"},
        {"/srv/why?/a.mdb", "/srv/why?/a.mdb", "/srv/why?/a.mdb"},  // a "?" of its own is kept
        {"/home/ji\xC5\x99\xC3\xAD/Dvo\xC5\x99\xC3\xA1k.mdb", std::nullopt, "/home/ji?\xED/Dvo?\xE1k.mdb"},
        {"/home/\xE5\xBC\xA0/a.mdb", std::nullopt, "/home/?/a.mdb"},
        {"/tmp/M\xFCller.mdb", std::nullopt, "/tmp/M?ller.mdb"},  // bytes that are no UTF-8
    };
    for (const auto& c : casos) {
        // The last path is refused although FC alone is ü in Windows-1252: it would read back as
        // C3 BC, the name of a different file.
        EXPECT_EQ(path_field(c.path), c.field) << c.path;
        // The shown form exists even where the field is refused, since a message can bear a "?".
        EXPECT_EQ(shown_path(c.path), c.shown) << c.path;
        if (c.field) {
            EXPECT_EQ(path_from_field(*c.field), c.path) << c.path;
        }
    }
}

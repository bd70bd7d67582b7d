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
        EXPECT_EQ(str_single(c.v), c.single) << c.v;
        EXPECT_EQ(str_double(c.v), c.dbl) << c.v;
    }
    EXPECT_EQ(str_single_field(1.1), " 1.1 ");
}

TEST(NumberForm, LenientReading) {
    EXPECT_EQ(val(" 5"), 5);
    EXPECT_EQ(val("05"), 5);
    EXPECT_EQ(val("5/"), 5);
    EXPECT_EQ(val("- 1 2.5x"), -12.5);
    EXPECT_EQ(val("1.2.3"), 1.2);
    EXPECT_EQ(val("abc"), 0);
    EXPECT_EQ(val(""), 0);
    EXPECT_EQ(val("+.5"), 0.5);
}

TEST(Cp1252, RoundTripOfEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
    EXPECT_EQ(cp1252_to_utf8("\xD1\xE9\xB0\x80"), "Ñé°€");
    EXPECT_EQ(utf8_to_cp1252("Ñé°€☉"), "\xD1\xE9\xB0\x80?");
}

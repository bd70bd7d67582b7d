/*
 * Checks that the letters T, S and D convert to a zodiac and back, and that empty, lowercase,
 * unknown, longer or space-padded text gives no value.
 */
#include "engine/zodiaco.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace vt::engine;

TEST(Zodiaco, LettersReadAndWriteBack) {
    const std::pair<const char*, Zodiaco> casos[] = {
        {"T", Zodiaco::tropical}, {"S", Zodiaco::sideral}, {"D", Zodiaco::draconico}};
    for (const auto& [letra, zodiaco] : casos) {
        EXPECT_EQ(zodiaco_de(letra), zodiaco) << letra;
        EXPECT_STREQ(letra_zodiaco(zodiaco), letra);
    }
    for (const char* otra : {"", "t", "X", "TS", " T"})
        EXPECT_FALSE(zodiaco_de(otra).has_value()) << '"' << otra << '"';
}

#include "platform/line_break.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vt::platform::cut_to_width;
using vt::platform::fit_to_width;
using vt::platform::rows_in_width;

namespace {

// One unit a character, the ellipsis one character too.
double letters(const std::string& s) { return double(s.size()); }
const std::string kDots = "~";

} // namespace

TEST(LineBreak, RowsBreakAtBlanksAndCutAWordWiderThanTheWidthInsideIt) {
    struct Case {
        const char* text;
        double width;
        int max_rows;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"FUENTE Y MONTALVO", 17, 0, {"FUENTE Y MONTALVO"}},
        {"FUENTE Y MONTALVO DE LARA", 10, 0, {"FUENTE Y", "MONTALVO", "DE LARA"}},
        // The blanks inside a row stay as written; those at a break go.
        {" 3/11/1972   GMT 20:40:00", 20, 0, {" 3/11/1972   GMT", "20:40:00"}},
        // A first word wider than the width: cut inside it, the rest on.
        {"OBERHOLLENZER-WINTERSTEIN, MATHILDE", 10, 0, {"OBERHOLLE~", "MATHILDE"}},
        {"DE OBERHOLLENZER-WINTERSTEIN X", 10, 0, {"DE", "OBERHOLLE~", "X"}},
        // Too many rows: the last kept reads on and is cut after a word.
        {"FUENTE Y MONTALVO DE LARA, MARIA", 10, 2, {"FUENTE Y", "MONTALVO~"}},
        {"FUENTE Y MONTALVO DE LARA, MARIA JOSEFA", 12, 3, {"FUENTE Y", "MONTALVO DE", "LARA, MARIA~"}},
        {"OBERHOLLENZER-WINTERSTEIN, MATHILDE", 10, 1, {"OBERHOLLE~"}},
        {"FUENTE Y MONTALVO", 10, 1, {"FUENTE Y~"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(int(c.width)) + ", " + std::to_string(c.max_rows));
        const std::vector<std::string> rows = rows_in_width(std::string(c.text), c.width, letters, kDots, c.max_rows);
        EXPECT_EQ(rows, c.rows);
        for (const std::string& r : rows) EXPECT_LE(letters(r), c.width) << r;
    }
}

TEST(LineBreak, ACutEndsInTheEllipsisAfterAWordOrInsideTheFirst) {
    struct Case {
        const char* text;
        double width;
        const char* fitted;  // fit_to_width
        const char* cut;     // cut_to_width
    };
    const Case cases[] = {
        {"A B", 3, "A B", "A~"},
        {"LARA, MARIA", 7, "LARA~", "LARA~"},        // the comma before the ellipsis goes
        {"MONTALVO", 4, "MON~", "MON~"},             // one word: cut inside it
        {"ABCDEF", 2, "A~", "A~"},
        {"AB", 1, "~", "~"},                         // not one letter fits
        {"KELLER, HANS", 12, "KELLER, HANS", "KELLER~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(int(c.width)));
        EXPECT_EQ(fit_to_width(std::string(c.text), c.width, letters, kDots), c.fitted);
        EXPECT_EQ(cut_to_width(std::string(c.text), c.width, letters, kDots), c.cut);
    }
}

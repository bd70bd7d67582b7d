// The whole numbers of the date and time texts: written directly where they
// fit an integer, through printf elsewhere, the same text either way.
#include "engine/fechas_texto.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace vt::engine;

namespace {
std::string printf_entero(double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}
} // namespace

TEST(TextosFecha, LosEnterosSeEscribenComoConPrintf) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {0.0, -0.0, 0.4, 5.0, 9.99, 10.0, 59.5, 99.0, 100.0, 1987.0, -0.4, -1.0, -12.5, -100.0,
                     999999999999999.0, 1e15, -1e15, 1e15 + 2, 123456789012345678.0, 1e300, -1e300, inf, -inf}) {
        const double n = std::floor(v) + 0.0;
        const std::string e = printf_entero(n);
        EXPECT_EQ(dos_con_blanco(v), e.size() < 2 ? " " + e : e) << v;
        std::string d = printf_entero(std::fabs(n));
        if (d.size() < 4) d.insert(0, 4 - d.size(), '0');
        EXPECT_EQ(con_ceros(v, 4), n < 0 ? "-" + d : d) << v;
    }
    EXPECT_EQ(dos_con_cero(7), "07");
    EXPECT_EQ(dos_con_blanco(-3.5), "-4");
}

// The time-zone look-up on an atlas whose reads fail: the label says why
// instead of proposing a difference read from nothing.
#include <gtest/gtest.h>

#include "data/zona_horaria.hpp"
#include "platform/errors.hpp"

namespace vt::data {
namespace {

std::string textos_lectura(int n) { return "T" + std::to_string(n); }

// One history row in zone "Z1" from 1950; the history or the zone table fails to read.
class ZonasIlegibles : public FuenteHoraria {
public:
    bool falla_filas = false;
    std::vector<FilaHoraria> filas(const std::string&, const std::string&, bool) override {
        if (falla_filas) throw platform::DatabaseError("the history cannot be read");
        return {FilaHoraria{0, "Test", "XX", "1", 1, 1950, 1, 1, "0000", "Z1"},
                FilaHoraria{0, "Test", "XX", "1", 2, 1990, 1, 1, "0000", "Z1"}};
    }
    std::optional<std::string> gmt_de_zona(const std::string&) override {
        throw platform::DatabaseError("the zones cannot be read");
    }
};

TEST(ConsultaHorariaIlegible, AFailedReadIsShownInTheLabelAndProposesNoDifference) {
    struct Caso {
        const char* que;
        bool falla_filas;
        const char* label;
    } casos[] = {
        {"the rows", true, "the history cannot be read"},
        {"the zone's difference", false, "the zones cannot be read"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ZonasIlegibles f;
        f.falla_filas = c.falla_filas;
        const ConsultaHoraria q{"City", "01/06/1965", "12:00:00", "015.00.00 W", "+02:00", "XX", "1", "+02:00"};
        const ResultadoHoraria r = consulta_horaria(q, f, textos_lectura);
        EXPECT_EQ(r.label2, c.label);
        EXPECT_EQ(r.combo, " 00:00");
    }
}

} // namespace
} // namespace vt::data

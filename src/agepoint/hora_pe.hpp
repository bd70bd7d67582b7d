#pragma once
// The universal birth moment of an age-point window and its shift by
// minutes (the rectification tool), with the cusps of the shifted moment.
#include "engine/zodiaco.hpp"
#include "engine/carta.hpp"

#include <string>

namespace vt::agepoint {

struct MomentoPe {
    double dia = 0, mes = 0, anio = 0;
    double hora = 0;    // 0..23
    double minuto = 0;  // 0 up to 60, seconds as a fraction
    char letra = ' ';   // calendar letter of the date, "G", "J" or blank
};

// The universal moment of a local birth (copies of the texts are
// converted; the caller's stay as they were).
MomentoPe momento_universal(const std::string& fecha_cli, const std::string& hora_cli,
                            const std::string& gmt_cli);

// Shifts that the panel refuses: not a finite number, or beyond 10^6 minutes.
inline constexpr double max_minutos_pe = 1e6;
bool desplazamiento_valido(double minutos);

// Moves the moment by `minutos`, carrying completely into hours, days,
// months and years. False, and the moment unchanged, for a refused shift.
bool desplaza_minutos(MomentoPe& m, double minutos);

// A moment at the place of the texts, cast in a house system and zodiac.
struct EntradaCuspidesPe {
    MomentoPe momento;
    std::string lat, lon;
    engine::SistemaCasas sistema_casas;
    engine::Zodiaco zodiaco;
};
// The moment's frame and cusps 1..12, each in 0..360.
engine::Carta cuspides_momento(const EntradaCuspidesPe& e);

// The time as the panel and the page titles show it: hour, ":", minutes cut
// to tenths, each number with its leading blank (" 0: 0").
std::string texto_hora_pe(const MomentoPe& m);

// "dd/mm/yyyy" + letter of the moment's date, as the chart paths take it.
std::string fecha_momento(const MomentoPe& m);

} // namespace vt::agepoint

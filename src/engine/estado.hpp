#pragma once
// State of the ephemeris and house engine: the chart being computed and the
// time frame of its instant. Written one point per call by the engine, read
// by every window. The house system and zodiac in force live here because
// the engine reads them on every call; the settings write them.
#include "engine/zodiaco.hpp"

#include <string>

namespace vt::engine {

enum class SistemaCasas;  // engine/sistema_casas.hpp

struct EstadoMotor {
    // Rows 0..60, columns 0..6. Row code+1 holds point `code`.
    double posiciones[61][7] = {};
    double posiciones_natal[61][7] = {};
    // Index = point code (row of posiciones minus one).
    double ascension_recta[61] = {};
    double declinacion[61] = {};
    // Elements 1..12 in degrees, 0..20 allocated.
    double cuspides_calculadas[21] = {};
    double cuspides_natal[21] = {};

    // Time frame of the instant.
    double latitud = 0;     // packed sexagesimal, south negative
    double ramc = 0;        // local sidereal time in degrees
    double oblicuidad = 0;  // radians; the time frame leaves it negative
    double nodo_medio = 0;  // degrees

    // Working storage of the house engine, entries 13-18 for cusps 10, 11,
    // 12, 1, 2, 3; the speculum reuses the same arrays for its bodies.
    double ascension_oblicua[61] = {};      // degrees
    double altura_polo[61] = {};            // tangents of the poles
    double ascension_oblicua_rad[61] = {};  // radians
    double hora_sideral_cuspides[61] = {};  // hours, KOCH1 only (14, 15, 17, 18)
    std::string contador_texto;             // last Koch trisection multiplier

    SistemaCasas sistema_casas{};  // KOCH
    Zodiaco zodiaco = Zodiaco::tropical;
    std::string texto_zodiaco = " TROPIC  ";
};

EstadoMotor& motor();

} // namespace vt::engine

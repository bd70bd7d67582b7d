#pragma once
// State of the ephemeris and house engine: the chart being computed and the
// time frame of its instant. Written one point per call by the engine, read
// by every window. The house system and zodiac in force live here because
// the engine reads them on every call; the settings write them.
#include <string>

namespace vt::engine {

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

    std::string sistema_casas = "KOCH";
    std::string zodiaco = "T";              // "T", "S", "D"
    std::string texto_zodiaco = " TROPIC  ";
    std::string tipo_carta = "RADIX";
};

EstadoMotor& motor();

} // namespace vt::engine

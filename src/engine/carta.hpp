#pragma once
// A whole chart of an instant and place as one value: the time frame, cusps
// 1..12 and codes 0..18, computed as the calculation window does (frame,
// houses, then the codes in order) without touching the engine's module
// state. Callers copy it into motor() with publica_carta where other
// windows read the shared arrays.
#include "engine/zodiaco.hpp"
#include "engine/codigos_cuerpo.hpp"
#include "engine/evaluador.hpp"
#include "engine/tiempo.hpp"

#include <optional>
#include <string>

namespace vt::engine {

enum class SistemaCasas;  // engine/sistema_casas.hpp

struct EntradaCarta {
    double dia = 0, mes = 0, anio = 0;  // universal date, as prepared for charts
    double hora = 0;                    // universal time, decimal hours
    double longitud = 0;                // decimal degrees, east negative
    double latitud = 0;                 // packed sexagesimal, south negative
    // Houses for this RAMC instead of the instant's own (the local chart).
    std::optional<double> ramc_casas;
};

// The input from the texts of a chart: universal date (calendar letter in
// place 11), universal time "hh:mm:ss" and the place in the client forms.
// The date goes through the one chart-date preparation, and `fecha` is
// rewritten as that left it.
EntradaCarta entrada_carta(std::string& fecha, const std::string& hora, const std::string& lat,
                           const std::string& lon);

struct Carta {
    MarcoTiempo marco;
    // What motor() holds after the chart: the frame's RAMC (also under
    // ramc_casas), −ε and the mean node.
    double latitud = 0;
    double ramc = 0;
    double oblicuidad = 0;
    double nodo_medio = 0;
    double cuspides[13] = {};  // 1..12, degrees in [0, 360]
    // Row code + 1, columns 1-4, as in motor().posiciones.
    double posiciones[n_codigos_cuerpo + 1][7] = {};
    double ascension_recta[n_codigos_cuerpo] = {};
    double declinacion[n_codigos_cuerpo] = {};
};

// With the house system and zodiac in force in motor(), or those given.
Carta calcula_carta(const EntradaCarta& entrada);
Carta calcula_carta(const EntradaCarta& entrada, SistemaCasas sistema_casas,
                    Zodiaco zodiaco, Evaluador evaluador = Evaluador::generado);
// The frame and cusps only; posiciones and the equatorial arrays stay zero.
Carta calcula_cuspides(const EntradaCarta& entrada, SistemaCasas sistema_casas,
                       Zodiaco zodiaco);

// Into motor(): latitude, RAMC, obliquity, mean node, cusps 1..12, and rows
// 1..filas (the columns their codes compute) with their right ascensions
// and declinations.
void publica_carta(const Carta& carta, int filas = n_codigos_cuerpo);

} // namespace vt::engine

#pragma once
// The harmonic chart of the harmonics window: the harmonic number the user
// asks for, and the chart it makes from the harmonics listed last (bodies
// at their harmonic longitudes without the retrograde sign, among the natal
// cusps). The chart window keeps its own chart with the harmonic in it, so
// another window's chart never shows under its caption.
#include <optional>
#include <string>

namespace vt::drawing { struct EstadoCarta; }

namespace vt::tables {

// The command whose prompt is answered.
enum class OrdenArmonica { dibuja, compara };
// The answer to the harmonic prompt: empty, not a number or above 18 give
// nothing, and so do 0 and below (Draw Chart) or below 2 (Compare Charts);
// else the number rounded, a half to the even neighbour (nothing when that
// is 0: 0.7 draws harmonic 1, 0.5 nothing).
std::optional<int> numero_armonico(const std::string& respuesta, OrdenArmonica orden);

// "HARMONIC " and n with its leading blank ("HARMONIC  5").
std::string tipo_armonico(int n);

struct CartaArmonica {
    int numero = 0;
    std::string tipo_carta;
    double pos_planetas[61] = {};
    double cuspides[21] = {};
};
// Harmonic n from tablas().tabla_armonicos and the natal cusps.
CartaArmonica carta_armonica(int n);
// Into the wheel arrays of `e`: pos_planetas and cuspides (the window
// showing it sets the kind, tipo_carta).
void instala_carta(drawing::EstadoCarta& e, const CartaArmonica& c);

// Compare Charts: into `e`, the radix inside (pos_planetas), harmonic n
// outside (planetas_2), both with the natal cusps; the outer caption
// "Harmonic " and n. The kind of `e` stays.
void prepara_comparacion(drawing::EstadoCarta& e, int n);

} // namespace vt::tables

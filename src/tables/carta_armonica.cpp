/*
 * Turns the user's answer into a harmonic number and builds chart data from it. The number serves
 * unchecked as a column of tablas().tabla_armonicos, which must have been filled before.
 * carta_armonica makes a separate chart that instala_carta copies into a wheel, while
 * prepara_comparacion fills both wheels directly.
 */
#include "tables/carta_armonica.hpp"

#include "charts/estado.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"
#include "tables/pagina_tabla.hpp"

#include <cmath>
#include <cstdlib>

namespace vt::tables {

std::optional<int> numero_armonico(const std::string& respuesta, OrdenArmonica orden) {
    const auto a = respuesta.find_first_not_of(" \t");
    if (a == std::string::npos) return std::nullopt;
    const auto b = respuesta.find_last_not_of(" \t");
    const std::string t = respuesta.substr(a, b - a + 1);
    char* fin = nullptr;
    const double v = std::strtod(t.c_str(), &fin);
    // The whole text has to be used up, so "5x" is refused; isfinite drops "inf" and "nan", which
    // strtod accepts as numbers.
    if (fin != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    // The limits apply before rounding: 18.2 is refused although it would round to 18, and so is
    // 1.8 for a comparison although it would round to 2.
    if (v <= 0 || v > 18 || (orden == OrdenArmonica::compara && v < 2)) return std::nullopt;
    const int n = static_cast<int>(std::nearbyint(v));  // half to even
    if (n == 0) return std::nullopt;
    return n;
}

std::string tipo_armonico(int n) { return "HARMONIC " + text::str_single(n); }

CartaArmonica carta_armonica(int n) {
    CartaArmonica c;
    c.numero = n;
    c.tipo_carta = tipo_armonico(n);
    const auto& t = tablas().tabla_armonicos;
    // Bodies after n_cuerpos stay 0 from the struct's initialisers, and instala_carta copies all
    // 60, so nothing of an earlier chart remains in the wheel.
    for (int b = 1; b <= settings::ajustes_orbes().n_cuerpos && b <= 60; ++b) c.pos_planetas[b] = std::fabs(t[b][n]);
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = engine::motor().cuspides_natal[i];
    return c;
}

void instala_carta(drawing::EstadoCarta& e, const CartaArmonica& c) {
    for (int b = 1; b <= 60; ++b) e.pos_planetas[b] = c.pos_planetas[b];
    for (int i = 1; i <= 12; ++i) e.cuspides[i] = c.cuspides[i];
}

void prepara_comparacion(drawing::EstadoCarta& e, int n) {
    const auto& t = tablas().tabla_armonicos;
    for (int b = 1; b <= settings::ajustes_orbes().n_cuerpos && b <= 60; ++b) {
        // Harmonic 1 is the natal longitude itself, so both wheels come from the same table. Slots
        // after n_cuerpos keep what the wheel held.
        e.pos_planetas[b] = std::fabs(t[b][1]);
        e.planetas_2[b] = std::fabs(t[b][n]);
    }
    for (int i = 1; i <= 12; ++i) e.cuspides[i] = e.cuspides_2[i] = engine::motor().cuspides_natal[i];
    charts::ventanas_carta().rotulo_carta_2 = "Harmonic " + std::to_string(n);
}

} // namespace vt::tables

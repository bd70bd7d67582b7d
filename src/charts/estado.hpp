#pragma once
// Values the single-chart windows read that no lower layer keeps yet: the
// horary chart's four rising and setting lines, and the balance kind the
// Balance entries choose. The technique chosen last is the request's
// (data::peticion().tecnica).
#include <string>

namespace vt::charts {

struct EstadoVentanasCarta {
    std::string lineas_entra_sale[5];  // 1..4, written by the horary chart
    std::string tipo_balance;          // "CD", "BE" or "RI"
    // Captions of the two charts of a comparison window, for the
    // comparative aspect grid.
    std::string rotulo_carta_1;
    std::string rotulo_carta_2;
};

EstadoVentanasCarta& ventanas_carta();

} // namespace vt::charts

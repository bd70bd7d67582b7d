#pragma once
// How a chart counts its houses among its cusps: a radix forwards, a nodal
// chart backwards (engine::casa_de_posicion).

namespace vt::engine {

enum class ReglaCasas { Radix, Nodal };

} // namespace vt::engine

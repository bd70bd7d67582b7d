#pragma once
// How many bodies and points a chart has: codes 0..18, listed with their
// computation in engine/cuerpos.hpp.

namespace vt::engine {

inline constexpr int n_codigos_cuerpo = 19;

} // namespace vt::engine

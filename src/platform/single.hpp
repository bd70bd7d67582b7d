#pragma once
// Drawing coordinates and scales were single precision on the old platform.
// The round trip goes through memory: GCC 12 at -O2 drops a plain
// double-float-double conversion on some call paths, which made the drawn
// coordinates depend on the optimisation level.

namespace vt::platform {

inline double round_to_single(double v) {
    volatile float f = static_cast<float>(v);
    return f;
}

} // namespace vt::platform

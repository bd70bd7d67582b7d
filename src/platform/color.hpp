#pragma once
// The program's one colour type: an RGB number r + 256 g + 65536 b, as the
// profile, the orb files and the drawing surfaces store it. A value with the
// top bit set names a system colour by its index in the low byte.
#include <cstdint>

namespace vt::platform {

using Color = std::int32_t;

constexpr Color rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int red_of(Color c) { return c & 0xFF; }
constexpr int green_of(Color c) { return (c >> 8) & 0xFF; }
constexpr int blue_of(Color c) { return (c >> 16) & 0xFF; }

} // namespace vt::platform

#pragma once
// The drawing routines name their target with the platform's Destino.
#include "platform/surface.hpp"

namespace vt::drawing {

using platform::Destino;
using platform::en_papel;

} // namespace vt::drawing

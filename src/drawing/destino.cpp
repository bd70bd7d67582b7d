/*
 * Picks preview or printer as the paper target, asking the platform at each call.
 */
#include "drawing/destino.hpp"

#include "platform/print_target.hpp"

namespace vt::drawing {

Destino destino_papel() { return platform::impresion_en_previa() ? Destino::previa : Destino::impresora; }

} // namespace vt::drawing

/*
 * Holds the one drawing context, built on the first call and shared by its callers.
 */
#include "drawing/contexto.hpp"

namespace vt::drawing {
ContextoDibujo& contexto() {
    static ContextoDibujo c;
    return c;
}
} // namespace vt::drawing

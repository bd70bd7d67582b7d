#include "drawing/carta_estado.hpp"

namespace vt::drawing {
EstadoCarta& carta() {
    static EstadoCarta c;
    return c;
}
} // namespace vt::drawing

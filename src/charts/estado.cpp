/*
 * Keeps one record for all callers, built on first call.
 */
#include "charts/estado.hpp"

namespace vt::charts {

EstadoVentanasCarta& ventanas_carta() {
    static EstadoVentanasCarta e;
    return e;
}

} // namespace vt::charts

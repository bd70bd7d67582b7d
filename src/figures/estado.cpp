/*
 * Holds the one figure state all callers share, built on first use.
 */
#include "figures/estado.hpp"

namespace vt::figures {

EstadoFiguras& estado_figuras() {
    static EstadoFiguras e;
    return e;
}

} // namespace vt::figures

/*
 * Holds the one shared application state, built on first use.
 */
#include "app/estado.hpp"

namespace vt::app {

EstadoApp& app() {
    static EstadoApp e;
    return e;
}

} // namespace vt::app

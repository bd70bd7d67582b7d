/*
 * One program-wide subject and date state, each built on first call.
 */
#include "engine/sujeto.hpp"

namespace vt::engine {

SujetoCarta& sujeto() {
    static SujetoCarta s;
    return s;
}

EstadoFechas& fechas() {
    static EstadoFechas f;
    return f;
}

} // namespace vt::engine

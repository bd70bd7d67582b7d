/*
 * Keeps one search state and one set of progress hooks, each built on first use.
 */
#include "research/estado.hpp"

namespace vt::research {

EstadoInvestigacion& investigacion() {
    static EstadoInvestigacion e;
    return e;
}

ProgresoInvestigacion& progreso_investigacion() {
    static ProgresoInvestigacion p;
    return p;
}

} // namespace vt::research

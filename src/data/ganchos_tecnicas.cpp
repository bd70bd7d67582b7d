/*
 * Holds the one set of technique hooks, built unset on first use.
 */
#include "data/ganchos_tecnicas.hpp"

namespace vt::data {

GanchosTecnicas& ganchos_tecnicas() {
    static GanchosTecnicas g;
    return g;
}

} // namespace vt::data

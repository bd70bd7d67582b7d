/*
 * Holds the one hook table, created empty on first use.
 */
#include "settings/ganchos.hpp"

namespace vt::settings {
GanchosAjustes& ganchos() {
    static GanchosAjustes g;
    return g;
}
} // namespace vt::settings

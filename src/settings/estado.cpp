#include "settings/estado.hpp"

namespace vt::settings {
EstadoAjustes& ajustes() {
    static EstadoAjustes a;
    return a;
}
} // namespace vt::settings

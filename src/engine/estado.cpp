#include "engine/estado.hpp"

namespace vt::engine {
EstadoMotor& motor() {
    static EstadoMotor m;
    return m;
}
} // namespace vt::engine

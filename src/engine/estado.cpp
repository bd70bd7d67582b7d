#include "engine/estado.hpp"

#include "engine/sistema_casas.hpp"

namespace vt::engine {
// The state starts on the zero system, which must stay KOCH.
static_assert(SistemaCasas{} == SistemaCasas::koch);

EstadoMotor& motor() {
    static EstadoMotor m;
    return m;
}
} // namespace vt::engine

#include "data/clientes_estado.hpp"

namespace vt::data {

EstadoClientes& clientes() {
    static EstadoClientes estado;
    return estado;
}

} // namespace vt::data

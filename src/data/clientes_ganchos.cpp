/*
 * Puts two lambdas into the settings layer's shared hooks, so that creating and listing client
 * tables there reaches this layer's functions.
 */
#include "data/clientes_ganchos.hpp"

#include "data/clientes_lista.hpp"
#include "data/clientes_tabla.hpp"
#include "settings/ganchos.hpp"

namespace vt::data {

void instala_ganchos_clientes() {
    settings::ganchos().crea_tabla_clientes = [](const std::string& ruta, const std::string& tabla) {
        crea_tabla_clientes(ruta, tabla);
    };
    settings::ganchos().tablas_clientes = [](const std::string& ruta) { return tablas_de_clientes(ruta); };
}

} // namespace vt::data

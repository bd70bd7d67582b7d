/*
 * Keeps one shared client state for the program and remembers which client was read into the chart
 * subject, with a copy of that subject. A later query compares both the identity and the content,
 * because the subject can be overwritten while the noted key stays the same.
 */
#include "data/clientes_estado.hpp"

#include "data/selector.hpp"

#include <tuple>

namespace vt::data {

namespace {

// The client part of a chart subject: what a chart of it is computed from.
auto cliente_de(const engine::SujetoCarta& s) {
    // The tuple holds references, not copies, so it must not outlive the subject it was made from;
    // comparing two of them compares the fields.
    return std::tie(s.nombre_cli, s.fecha_cli, s.hora_cli, s.gmt_cli, s.lat_cli, s.lon_cli, s.ciudad_cli,
                    s.pais_cli, s.nro_natal, s.rotulo_natal);
}

} // namespace

EstadoClientes& clientes() {
    static EstadoClientes estado;
    return estado;
}

void anota_sujeto_leido(const std::string& base, const std::string& tabla, const std::string& nro) {
    EstadoClientes& c = clientes();
    c.base_sujeto = base;
    c.tabla_sujeto = tabla;
    c.nro_sujeto = nro;
    // A copy by value, so that later writes to the global subject show up as a difference.
    c.sujeto_leido = engine::sujeto();
}

bool sujeto_leido_de(const std::string& base, const std::string& tabla, const std::string& nro) {
    const EstadoClientes& c = clientes();
    return c.base_sujeto == base && c.tabla_sujeto == tabla && c.nro_sujeto == nro &&
           cliente_de(c.sujeto_leido) == cliente_de(engine::sujeto());
}

void toma_sujeto_resaltado() {
    // Without this test, calling an empty hook would throw.
    if (selector().toma_resaltado) selector().toma_resaltado();
}

} // namespace vt::data

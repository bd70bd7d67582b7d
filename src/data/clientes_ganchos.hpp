#pragma once
// Installs what the start and stop routines of the settings layer call in
// the client database: the creation of a client table. Run once at program
// start, before the start routine.
namespace vt::data {

void instala_ganchos_clientes();

} // namespace vt::data

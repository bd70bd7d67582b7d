#pragma once
// What the client picker does with the database, without its window: the
// client tables it lists, the ordered client list, and the publishing of a
// chosen client as the chart subject with its summary and place label.
//
// A table name from the profile or a window enters a query only when it is
// one of the database's tables, bracketed; the sort field only as NOMAP or
// APNOM. Anything else gives an empty list.
#include <string>
#include <vector>

namespace vt::data {

// The tables of the client database at `ruta` that the picker lists, in
// proper case and in the database's order; system and work tables left out.
// Tables whose names differ only in letter case (made by another tool) are
// listed as they are spelled, so that each can be chosen, and that is told.
// An unreadable database gives an empty list.
std::vector<std::string> tablas_de_clientes(const std::string& ruta);

// The tables offered for storing a copy of a record: the names as they
// stand, leaving out also those beginning with "Esta".
std::vector<std::string> tablas_para_copia(const std::string& ruta);

// "NOMAP" or "APNOM" in the spelling of the field, any case accepted; any
// other value gives "APNOM".
std::string campo_orden_valido(const std::string& campo);

struct ClienteListado {
    std::string nro;    // the key as text
    std::string clave;  // NOMAP or APNOM, as stored
    std::string clave8;  // the same in UTF-8, for the list to show
};

// The clients of `tabla` ordered by the sort field (ties by key). Empty when
// the database or the table cannot be read; a table damaged in part gives
// every client that reads by its key, and tells how many at most could not.
std::vector<ClienteListado> lista_clientes(const std::string& ruta, const std::string& tabla,
                                           const std::string& campo_orden);

// The chosen client as the chart subject: clears the subject, reads the
// record with the key `nro` of `tabla` and fills nombre_cli, fecha_cli,
// hora_cli, gmt_cli, lat_cli, lon_cli, pais_cli, ciudad_cli, rotulo_natal
// and nro_natal; switches event analysis off. A record that is not found
// leaves the texts empty. Returns the six-line summary of the picker.
std::string publica_cliente(const std::string& ruta, const std::string& tabla, const std::string& nro);

// The place label of the chart record from the subject's time, city and
// country: "[LT:hh:mm:ss-CITY/CC]", parts left out when empty.
std::string compone_rotulo(const std::string& hora, const std::string& ciudad, const std::string& pais);

// The six summary lines joined by a carriage return.
std::string resumen_sujeto();

// The test of the Calculation command before it computes: with the group
// analysis on, group slots 1 and 2 must be filled ("You MUST define Debe
// definir Clients", "It isn't possible doing a Group Analysis with just ONE
// Client"); otherwise a client must be highlighted in the picker ("You MUST
// Define a Client", title "Attention", error icon). Shows the message and
// returns false when the calculation may not run.
bool cliente_para_calculo();

} // namespace vt::data

#pragma once
// State of the client chart database that the other windows read: the house
// sizes of the last cached chart, the birth time of the last save, the
// binding flag of the client picker and the group-analysis switch.
//
// The picker's selection (its current table and the highlighted client)
// lives here too, so that the record editor, its saves and the calculation
// window read one value instead of reaching into the picker window.
#include <set>
#include <string>

namespace vt::data {

struct EstadoClientes {
    // Sizes in degrees (0 to 180) of houses 1..6 of the chart that computa
    // left; element 0 unused.
    double casas_aux[7] = {};
    // Birth time "hh:mm:ss" of the last record saved.
    std::string hora_aux;
    // Off once the picker bound its list to the current database; on again
    // when another database is opened.
    bool base_abierta = true;
    // On while the group analysis is on.
    bool analisis_grupo = false;

    // The picker's selection: the text of its table box (`listtablas`) and
    // the highlighted client's key (`DBList1`'s bound value, empty when no
    // client is highlighted) with its shown text.
    std::string tabla_elegida;
    std::string nro_elegido;
    std::string clave_elegida;
    // The client whose record the chart subject holds, as the picker last
    // read it: the database, the table and the key; empty before the first.
    // A highlighted client that is not this one is read at once.
    std::string base_sujeto, tabla_sujeto, nro_sujeto;
    // Counts the choices of a client and the changes of the group: the
    // calculation window, coming back, computes the chart subject again when
    // another choice was made since its radix.
    int eleccion = 0;

    // Characters ("U+0159") the user was already told Windows-1252 cannot hold.
    std::set<std::string> caracteres_avisados;
};

EstadoClientes& clientes();

} // namespace vt::data

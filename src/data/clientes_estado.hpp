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

#include "engine/sujeto.hpp"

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
    // The client the picker last read into the chart subject: the database,
    // the table, the key (empty before the first) and the subject as read.
    // Others write the subject too (the group calculation, the editor's
    // save, a profile, a reset): a subject that no longer holds what was
    // read is not the highlighted client, whatever the key says.
    std::string base_sujeto, tabla_sujeto, nro_sujeto;
    engine::SujetoCarta sujeto_leido;
    // Counts the choices of a client and the changes of the group: the
    // calculation window, coming back, computes the chart subject again when
    // another choice was made since its radix.
    int eleccion = 0;

    // Characters ("U+0159") the user was already told Windows-1252 cannot hold.
    std::set<std::string> caracteres_avisados;
};

EstadoClientes& clientes();

// The picker has just read that client into the chart subject.
void anota_sujeto_leido(const std::string& base, const std::string& tabla, const std::string& nro);
// Whether the chart subject holds that client as the picker read it.
bool sujeto_leido_de(const std::string& base, const std::string& tabla, const std::string& nro);
// The highlighted client made the chart subject, for a command that works
// on it (Calculation, Include in Group): nothing when none is highlighted
// or no picker is loaded.
void toma_sujeto_resaltado();

} // namespace vt::data

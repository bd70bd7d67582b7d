#pragma once
// State of event analysis that the dated windows read besides the selected
// event of engine::sujeto() (its values and indice_evento) and the switch
// settings::ajustes().analisis_eventos.
#include <string>

namespace vt::data {

struct EstadoEventos {
    // The current event group: a table of eventos.mdb, empty until one is
    // chosen; kept for the whole run.
    std::string grupo_eventos;
    // Entries of the stored-event list filled last.
    int n_eventos = 0;
};

EstadoEventos& eventos();

} // namespace vt::data

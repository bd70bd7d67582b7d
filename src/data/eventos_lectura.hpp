#pragma once
// A read-only view of the events database: the events of one group (one
// table of eventos.mdb in the program folder), in the order every event
// list shows them, by ascending Juliano and then Nro. The age-point and
// rectification windows read their event lists through it; the events
// store, the event window and the stored-event selector build on the same
// order.
//
// The file is opened read-only and the group name reaches SQL only as the
// checked spelling of one of the database's own tables. Field names are
// matched without regard to case.
#include <string>
#include <vector>

namespace vt::data {

struct EventoLeido {
    std::string nombre;
    std::string fecha;     // as stored ("dd/mm/yyyy", "dd/mm/ yyyy", a letter behind); "dd/mm/yyyy" from a date field
    std::string hora;      // "hh:mm:ss"
    std::string gmt;
    std::string latitud;
    std::string longitud;
    std::string cale;
    std::string ciudad;
    std::string pais;
    double juliano = 0;
    long long nro = 0;
};

// The events database of a program folder (ending in a separator):
// "eventos.mdb" in any letter case, or that name when none is there.
std::string archivo_eventos(const std::string& program_folder);

// The group's events. Throws vt::platform::DatabaseError with the reason
// when the file cannot be opened or holds no table of that name.
std::vector<EventoLeido> lee_eventos(const std::string& archivo, const std::string& grupo);

} // namespace vt::data

#pragma once
// The add and change commands of the event window as one procedure: the
// checks in their order, each answered by its message and the focus on its
// box, the date, zone and coordinates normalised by the field validators,
// then the record formed (Gmt = zone box + the offset shown before the
// click) and written into the group. A validator prompt the user cancels
// ends the command with nothing stored; so does a country text the table
// cannot hold, or an events database that cannot be opened (both told).
#include <optional>
#include <string>

#include "data/eventos.hpp"

namespace vt::data {

enum class CampoEvento { Ninguno, Nombre, Fecha, Hora, Gmt, Latitud, Longitud, Pais };

// What the event window shows when Add or Change is clicked; texts as typed.
struct EntradaEvento {
    std::string nombre;       // cajas[0]
    std::string fecha;        // cajas[6]
    std::string hora;         // mehora
    std::string gmt;          // cajas[3]
    std::string extra;        // Combo1 as shown before the click
    std::string latitud;      // cajas[4]
    std::string longitud;     // cajas[5]
    std::string ciudad;       // cajas[1]
    std::string pais_codigo;  // Text1
    std::string pais_nombre;  // DBCombo1
    bool gregoriano = true;   // Option3(0)
    bool juliano = false;     // Option3(1)
};

struct FalloEvento {
    std::string mensaje;  // empty after a cancelled prompt
    CampoEvento foco;
};

// The checks; the boxes of `e` take the normalised texts (the name padded
// to 25 characters) as far as they ran.
std::optional<FalloEvento> comprueba_evento(EntradaEvento& e);
// The record of a checked entry.
Evento forma_evento(const EntradaEvento& e);

struct ResultadoEvento {
    bool guardado = false;
    CampoEvento foco = CampoEvento::Ninguno;
};

// Add (`posicion` < 0) or change the event at list position `posicion` of
// `grupo` in the events database at `ruta`. Messages go through
// platform::dialogs().
ResultadoEvento guarda_evento(EntradaEvento& e, const std::string& ruta, const std::string& grupo, int posicion);

} // namespace vt::data

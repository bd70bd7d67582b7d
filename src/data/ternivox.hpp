#pragma once
// Ternivox fixed-column client files: one client per line after a header
// line. Plain C++ with no other dependency.
//
//   columns  field                 columns  field
//   1-30     surname               112-114  zone hours, + east
//   31-50    first name            116-117  zone minutes
//   53-72    event text            121-123  country
//   74-93    attributes text       125-155  town
//   96-105   day/month/year        157-163  latitude  dd mm letter
//   107-111  hour, minute          165-172  longitude ddd mm letter
//   178-187  comment
//
// The zone's sign is turned round (the system counts west as positive):
// -05/00 gives "+ 5:00", +10/30 "-10:30".
#include <string>
#include <string_view>

#include "data/lineas_archivo.hpp"

namespace vt::data::ternivox {

// The texts of one line, cut and trimmed to what the client record holds.
struct FichaTernivox {
    std::string apellido, nombre, evento, atributos, fecha, hora, gmt, pais, ciudad, latitud, longitud,
        comentario;
};

// Zona: the zone hours are no signed number or the minutes no number.
enum class Rechazo { Ninguno, AntesDeCristo, Fecha, Hora, Zona };

struct LeidoTernivox {
    FichaTernivox ficha;
    int linea = 0;
    Rechazo rechazo = Rechazo::Ninguno;
};

FichaTernivox lee_linea(std::string_view linea);

// The zone text of the zone hours and minutes columns.
std::string zona(std::string_view horas, std::string_view minutos);

// Reads the lines after the header; blank lines are passed over. Control
// characters other than the line ends become blanks first, so that the
// columns stay where they are.
class LectorTernivox {
public:
    explicit LectorTernivox(std::string_view bytes);
    bool siguiente(LeidoTernivox& leido);
    // How many lines had control characters made blanks.
    int lineas_con_control() const { return con_control_; }

private:
    int con_control_ = 0;  // before texto_: counted while texto_ is made
    std::string texto_;
    LineasArchivo lineas_;
};

} // namespace vt::data::ternivox

#pragma once
// The fixed stars: the supplied catalogue estrella.txt read by its columns,
// each star carried from the epoch 1920 to a date by its annual motions, the
// positions table, and the conjunctions and oppositions of the stars to the
// natal bodies through the working file aspe-EST.tmp, in the window form
// and the page form.
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::tables {

struct Estrella {
    std::string nombre, magnitud, calidad, longitud, latitud;  // as read
    double lon = 0, lat = 0;  // carried to the date, degrees (south negative)
    int clase = 1;            // magnitude class
};

struct TablaEstrellas {
    std::vector<Estrella> filas;  // 110 when read
    std::string fecha;            // the date they are carried to
};

inline constexpr int estrellas_catalogo = 110;

// Years from the epoch: y + m / 12 + d / 365 - 1920 of "dd/mm/yyyy".
double anios_desde_epoca(const std::string& fecha);

// Class of a magnitude field: 1 for the markers "  N  ", "  C  ", "  V  ",
// "  CNC", else the nearest whole number, at least 1 (1.4 -> 1, 1.6 -> 2).
int clase_magnitud(const std::string& campo);
// Orb of a class: 7.5, 5.5, 3.6665, 1.5, and 0 above 4.
double orbe_clase(int clase);

// Reads the catalogue and carries every star to `fecha`; the longitude is
// brought into [0, 360). False, with a message naming the file, when it is
// missing or holds fewer than 3 + 110 lines, and naming the line as well
// when a star line does not hold its fields in their columns (a name, a
// magnitude, a sign and degrees and minutes, numbers for the motions, a
// hemisphere letter and a latitude of at most 90 degrees) or a line other
// than a blank one follows the last star.
bool lee_estrellas(const std::string& ruta, const std::string& fecha, TablaEstrellas& t, std::string& error);

// " 5 12.3" (degrees and minutes of the sign, tenths of a minute as
// floor(seconds / 6)), with the sign 1..12 in `signo`.
std::string texto_longitud_estrella(double lon, int& signo);
// "N 12 34" / "S  0  0" ("S " for 0 and below).
std::string texto_latitud_estrella(double lat);

// The positions table of `fecha` on `s`: the window form (cleared first) or
// the page form from the margin. Fills tablas().tabla_estrellas; a catalogue
// that cannot be read gives its message as the table.
void estrellas_pos(platform::Surface& s, bool papel, const std::string& fecha);
// Caption of the window for the positions table.
std::string caption_estrellas_pos(const std::string& fecha);

struct AspectoEstrella {
    int cuerpo = 0;   // 1..15
    int estrella = 0; // index into the table
    double angulo = 0, desvio = 0;
};
// Conjunctions and oppositions within the star's orb, the other angles only
// when exact; by body, then angle, then catalogue order. Bodies switched off
// in tabla_cuerpos are skipped.
std::vector<AspectoEstrella> aspectos_estrellas(const TablaEstrellas& t, const double (&posiciones)[61][7]);

// The lines of aspe-EST.tmp in the window or the page layout.
std::vector<std::string> lineas_aspectos_estrellas(const TablaEstrellas& t, const std::vector<AspectoEstrella>& a,
                                                   const std::string& fecha, bool papel);

// Writes aspe-EST.tmp for the natal bodies and the table of the date, and
// shows it read back on `s` (window or page form).
void estrellas_asp(platform::Surface& s, bool papel, const std::string& fecha);

// The page routines of the dispatcher: positions of the date last typed;
// aspects for the birth date (the table carried to it first).
void estrellas_pos_tabla(platform::Surface& s, bool papel);
void estrellas_asp_tabla(platform::Surface& s, bool papel);

} // namespace vt::tables

#pragma once
// The Moon's messages: every natal body in aspect to the natal Moon under
// the supplied aspect set mlunar.dm, its distance from exactness as an orb
// turned into days (365.24 a degree) and the direct and converse lunar
// return dates from the birth date. The aspects go through the working file
// sali_men.d; the user's own orb tables are in force again afterwards.
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::tables {

struct MensajeLuna {
    double angulo = 0;
    int cuerpo = 0;
    long valor = 0;  // whole part of 100 x the distance from exactness
};

// The aspects to the Moon (row 2) of the longitudes (rows 1..n_cuerpos,
// signs dropped) under the orb tables in force.
std::vector<MensajeLuna> aspectos_luna(const double (&posiciones)[61][7]);

// Reads mlunar.dm, finds the aspects of the natal copies, writes and reads
// back sali_men.d, and puts the user's orb file back in force. A missing or
// short mlunar.dm leaves the user's tables and returns false with `error`.
bool busca_mensajes(std::vector<MensajeLuna>& mensajes, std::string& error);

// Orb, days and the two dates of one message for a birth date.
struct FechasMensaje {
    double orbe = 0;
    long dias = 0;
    std::string directa, conversa;  // "13/5/1987"
};
FechasMensaje fechas_mensaje(const MensajeLuna& m, double dia, double mes, double anio);

// The table on `s` (window form cleared first, page form from the margin).
void mensaje_luna(platform::Surface& s, bool papel);

} // namespace vt::tables

#pragma once
// The ephemeris: for up to 49 days from a start date, at one time of day
// taken as universal time at Greenwich, the weekday, the sidereal time and
// the positions of the Sun to Pluto, the true and the mean node; the texts
// of the window's grid, its printed page, and the year's lunations in the
// ephemeris form on screen and paper. Each day is one chart computed as a
// value, so the engine's shared arrays are left as they were.
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::tables {

inline constexpr int dias_efemerides_max = 49;

// "AR" ... "PI" for 1..12.
const char* sigla_signo(int signo);

// "15°23'45 AR", " 3° 7'12RSC": degrees in the sign, minutes, seconds, "R"
// for a negative (retrograde) value or a blank, the sign.
std::string celda_posicion(double lon);
// "Lu" ... "Do" from the day count since Monday 1 January 1900, also before it.
std::string dia_semana(int d, int m, int y);
// " 6 40'12" of a sidereal time in hours.
std::string forma_hora_sideral(double horas);
// The window caption and page title of a table.
std::string caption_efemerides(const std::string& hora, const std::string& texto_zodiaco, const std::string& fecha);

struct DiaEfemerides {
    int d = 0, m = 0, y = 0;
    double tiempo_sideral = 0;  // hours
    double lon[12] = {};        // codes 0..10 (retrograde negative), 11 the mean node
    bool encendido[12] = {};    // switched on in tabla_cuerpos (the mean node always)
};

// Decimal hour of " h: m: s" (an empty text is 0 h).
double hora_decimal(const std::string& hora);
// The days of the table from "dd/mm/yyyy" at hora (universal time).
std::vector<DiaEfemerides> calcula_efemerides(const std::string& fecha, const std::string& hora, int dias);

// Column 0 " 5/ 3/1987" and column 1 "Lu  6 40'12" of a day.
std::string texto_fecha_efemerides(const DiaEfemerides& e);
std::string texto_sideral_efemerides(const DiaEfemerides& e);
// The grid: row 0 the headings, then one row of 14 cells a day.
std::vector<std::vector<std::string>> tabla_efemerides(const std::vector<DiaEfemerides>& dias);

// The printed positions page on `s` (twips): title, heading, one line a
// day, the rules following the printed lines. The print unit is 15.
struct ReglasEfemerides {
    double y_arriba = 0, y_abajo = 0, y_encabezado = 0;
    std::vector<double> y_semanas;
};
ReglasEfemerides pr_efemerides(platform::Surface& s, const std::string& fecha, const std::string& hora, int dias);

// The lunation list from the start date in the ephemeris form: the window
// (twips, cleared first) or the page (papel).
void lista_lunaciones(platform::Surface& s, bool papel, const std::string& fecha);

} // namespace vt::tables

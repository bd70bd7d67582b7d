#pragma once
// The daily chart (the chosen day at the birth clock time) and the horary
// chart (the moment of a question) with its sunrise, sunset and planetary
// rulers.
#include "forecast/carta_tecnica.hpp"

#include <string>

namespace vt::forecast {

// The moment of a daily or horary chart: a local date (letter in place 11),
// a time and a zone; the place is the input's own.
struct EntradaDiaria : EntradaTecnica {
    std::string fecha;
    std::string hora;  // the time of interest (daily), the question's time (horary)
    std::string gmt;
};

// Daily chart of the date at the client's birth time under the zone; the
// day before when the time of interest lies before the universal hour.
// Named "D(" + date + ") " + client, label the radix's.
CartaTecnica calcula_diaria(const EntradaDiaria& e);

// The horary chart, its four lines and the date of interest they were read
// for (which the windows take from the shared dates).
struct Horaria {
    CartaTecnica carta;
    std::string lineas[5];  // 1..4
    double dia_interes = 0, mes_interes = 0, anio_interes = 0;
};

// Horary chart of the local date and time under the zone; the chart's date
// and time are universal. Named "H(" + date + ") " + client, label the
// radix's.
Horaria calcula_horaria(const EntradaDiaria& e);

// --- The pieces of the horary lines ---------------------------------------

// Zone difference in hours, the sign of character 1 on hours and minutes.
double zona_horas(const std::string& dgmt);

// Local clock hours of sunrise and sunset on a universal date at a place,
// found by scanning the horizon point against the Sun's longitude (both in
// the tropical frame, whatever the zodiac): sunrise from 3 h to 14 h and
// sunset from 12 h to 24 h in steps of 0.001 h, the first hour within 0.05°.
// A scan that finds nothing gives the first hour past its end (14.001,
// 24.001): polar day or night.
// The scans' stop: the horizon point within 0.05 degree of the target, the
// difference taken as it comes (359.99 against 0.02 is 359.97 apart).
bool en_horizonte(double horizonte, double objetivo);
struct SalidaPuesta {
    double salida = 0;
    double puesta = 0;
    int horas_probadas = 0;  // time frames computed by the two scans
};
SalidaPuesta salida_puesta(double dia, double mes, double anio, double z, const std::string& lat,
                           const std::string& lon);

// Weekday code of a date: 0 Saturday, 1 Sunday .. 6 Friday (Gregorian rule).
int codigo_dia(double dia, double mes, double anio);
// Starts H(1)..H(24) of the planetary hours for a sunrise r (local hours).
void horas_planetarias(double r, double (&h)[25]);
// Day code ruling hour i (1..24) of a day of code w.
int regente_hora(int w, int i);
// The hour k (1..24) a local time t falls in; 24 before H(1) and from H(24).
int hora_planetaria(double t, const double (&h)[25]);
// Language text number of the planet ruling a day code.
int texto_regente(int codigo);

// Text padded with blanks at its end to `ancho` characters (longer stays).
std::string rellena(const std::string& s, size_t ancho);

// The four lines for a universal date and time at a place under a zone,
// in the language texts `textos` (indexed by number), into `h`.
void entra_sale(const std::string& fecha30, const std::string& hora30, const std::string& lat30,
                const std::string& lon30, const std::string& dgmt31, const std::string* textos, Horaria& h);

} // namespace vt::forecast

#pragma once
// The daily chart (the chosen day at the birth clock time) and the horary
// chart (the moment of a question) with its sunrise, sunset and planetary
// rulers.
#include "forecast/carta_tecnica.hpp"

#include <string>

namespace vt::forecast {

// Daily chart of `fechadia` (local, letter in place 11) at the client's
// birth time and the zone `dgmtdia`; the day before when the time of
// interest `hora_eve` lies before the universal hour. `fechadia` comes back
// as the chart's date, `latdia`/`londia` as the place used (replaced by the
// relocation or radix place when event analysis is off), `dgmtdia` as
// "+00:00". Named "D(" + date + ") " + client, label rotulo_natal.
CartaTecnica calcula_diaria(std::string& fechadia, const std::string& hora_eve,
                            std::string& dgmtdia, std::string& latdia, std::string& londia);
// The same, written as record 1 of datos.tmp.
void diaria(std::string& fechadia, const std::string& hora_eve, std::string& dgmtdia,
            std::string& latdia, std::string& londia);

// The horary chart and its four lines.
struct Horaria {
    CartaTecnica carta;
    std::string lineas[5];  // 1..4
};

// Horary chart of a local date and time under the zone `dgmthor`; date and
// time come back in universal time, the place as used. Named "H(" + date +
// ") " + client, label rotulo_natal.
Horaria calcula_horaria(std::string& fechahor, std::string& horahor, const std::string& dgmthor,
                        std::string& lathor, std::string& lonhor);
// The same, written as record 1 of datos.tmp, with the lines in
// charts::ventanas_carta().lineas_entra_sale.
void horaria(std::string& fechahor, std::string& horahor, const std::string& dgmthor,
             std::string& lathor, std::string& lonhor);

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

// The four lines for a universal date and time at a place under a zone.
void entra_sale(const std::string& fecha30, const std::string& hora30, const std::string& lat30,
                const std::string& lon30, const std::string& dgmt31, std::string (&lineas)[5]);

} // namespace vt::forecast

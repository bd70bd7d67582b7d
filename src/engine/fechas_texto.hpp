#pragma once
// The fixed-position text forms in which dates, times, zone differences and
// coordinates travel between windows, files and databases, and the readers
// that take their fields by position (positions count from 1):
//
//   date        day 1-2, month 4-5, year 7-10, calendar letter 11 (or last)
//   time        hours 1-2, minutes 4-5, seconds 7-8
//   zone        sign 1, hours 2-3, minutes 5-6 ("+" west: UT = local + zone)
//   coordinate  degrees 1-3, minutes 5-6, seconds 8-9, hemisphere 11; the
//               11-character latitude carries a leading blank to fit this
//
// Fields are read leniently (vt::text::val): " 5", "05" and "5/" read 5, a
// field without digits or beyond the end of the text reads 0. Separator
// positions are never looked at.
#include <string>
#include <string_view>

namespace vt::engine {

struct FechaNumeros {
    double dia = 0;
    double mes = 0;
    double anio = 0;
};

struct HoraNumeros {
    double horas = 0;
    double minutos = 0;
    double segundos = 0;
};

struct ZonaNumeros {
    bool oeste = true;   // first character "+"; any other counts as east
    double horas = 0;    // without sign
    double minutos = 0;
};

struct CoordenadaNumeros {
    double grados = 0;
    double minutos = 0;
    double segundos = 0;
    char hemisferio = ' ';  // character 11 as it stands (blank when absent)
};

// Characters desde .. desde+largo-1 read as a number.
double campo_numerico(std::string_view texto, int desde, int largo);

FechaNumeros lee_fecha(std::string_view fecha);
HoraNumeros lee_hora(std::string_view hora);
// The "hh:mm:ss" time as decimal hours.
double hora_decimal(std::string_view hora);
ZonaNumeros lee_zona(std::string_view zona);
CoordenadaNumeros lee_coordenada(std::string_view coordenada);

// The calendar letter of a date: its last non-blank character upper-cased
// when that is "G" or "J", else a blank.
char letra_calendario(std::string_view fecha);

// Whole numbers in two characters: below 10 as a blank and the digit, or as
// "0" and the digit. Larger values are written whole.
std::string dos_con_blanco(double valor);
std::string dos_con_cero(double valor);
// A whole number with leading zeros to `ancho` digits (a minus sign first).
std::string con_ceros(double valor, int ancho);

} // namespace vt::engine

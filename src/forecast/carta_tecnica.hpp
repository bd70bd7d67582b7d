#pragma once
// The chart of a technique moment as a value, the input every dated
// technique takes, and the small pieces they share: the date and time texts,
// the month lengths of a year, and writing a chart as record 1 of datos.tmp.
//
// A technique is a function of its input value: the radix it works from,
// how its charts are cast and its options all come in, the chart and what
// the windows take from it go out. It reads no shared value and writes none
// beyond the scratch the engine's date routines keep (the month lengths, the
// year of a time conversion), so a failed search, or a caller that only
// wants the values (the technique aspect list wants both forms), never
// leaves a half-written chart behind; the caller that shows the chart
// publishes it.
#include "engine/zodiaco.hpp"
#include "engine/carta.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"

#include <optional>
#include <string>

namespace vt::forecast {

// The chart's values and its record's texts.
struct CartaTecnica : engine::Carta {
    std::string nombre, fecha, hora, lat, lon, rotulo;
};

// A chart, or why there is none.
struct ResultadoCarta {
    CartaTecnica carta;
    std::string motivo;
    // Year whose month lengths the date tables take once the chart is shown
    // (none: they stay as the computation left them), and the birth year
    // the solar return leaves for the windows.
    std::optional<double> anio_meses;
    std::optional<double> anio_nac;
    bool ok() const { return motivo.empty(); }
};

// How a technique's charts are cast: the house system, the zodiac and the
// rows the orb table asks for.
struct FormaCarta {
    engine::SistemaCasas sistema_casas;
    engine::Zodiaco zodiaco;
    int filas = 0;
};

// The radix a technique works from: the subject's local birth data in the
// client forms and the natal tables.
struct NatalTecnica {
    std::string nombre, fecha, hora, gmt, lat, lon, rotulo;
    double posiciones[engine::n_codigos_cuerpo + 1][7] = {};
    double cuspides[13] = {};
};

// What every dated technique takes.
struct EntradaTecnica {
    NatalTecnica natal;
    FormaCarta forma;
    std::string lat, lon;        // the place its dated chart is cast for
    bool conversa = false;       // the converse form
    bool precesion = false;      // returns advanced by the precession since birth
    const std::string* textos = nullptr;  // language texts by number; none: the own names
};

// Chart of a universal date (letter "G"/"J" in place 11 optional), time
// "hh:mm:ss" and place texts in the client forms, cast as `forma` says. The
// date goes through the one chart-date preparation: a "G" date before the
// reform comes back in `fecha30` as its Julian date without a letter.
CartaTecnica arranca_N(const FormaCarta& forma, std::string& fecha30, const std::string& hora30,
                       const std::string& lat30, const std::string& lon30);

// Day and month with a blank before a single digit, then the year's digits
// with its sign when negative: " 5/ 3/1998", " 1/ 1/998", " 1/ 1/-5".
std::string forma_fecha(double g1, double m1, double s1);
// Hours, minutes and seconds, each cut, a blank before a single digit:
// " 9:30: 0". The same parts as the listing's degrees.
std::string forma_hora(double jkl);

// Month lengths of a year (Gregorian rule for every year) into
// engine::fechas().dias_mes_anio.
void dia_mes(double yn);
// Days of a month of a year under the same rule, touching no shared value.
using engine::dias_del_mes;

using engine::hora_decimal;

// Column 1 of body code 0..9 (a body, sign of its motion and all) at an
// instant of the frame `marco`, in the zodiac given; motor() is not touched.
double longitud_cuerpo(const engine::MarcoTiempo& marco, double dia, double mes, double anio,
                       double hora, int codigo, engine::Zodiaco zodiaco);

// Publishes the chart into the engine's shared tables, where the windows
// read it, as the calculation window publishes its own (the rows the orb
// table asks for), and writes it as the only record of datos.tmp. Throws
// vt::platform::FileError when the file cannot be written.
void escribe_carta(const CartaTecnica& c);
// The whole name of the chart escribe_carta wrote last (empty before the
// first), which the record's 35 columns may cut; the record's loading names
// the chart whole all the same (drawing/nombre_entero).
const std::string& nombre_escrito();

// The name of body row 3..11 for messages: the planet-name texts of
// `textos` where it has them, else the own names.
std::string nombre_cuerpo(int fila, const std::string* textos);

} // namespace vt::forecast

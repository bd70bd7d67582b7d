#pragma once
// Who and when a chart is about: the chart subject chosen in the client
// picker, the stored event selected for event analysis, the home location,
// and the shared date state that the date routines leave behind for the
// windows (month lengths of the last year handled, date of interest, birth
// date as numbers, today's date and the time at start).
//
// Texts keep the forms of the field validators (fechas_validacion.hpp) and
// are read by position with the readers of fechas_texto.hpp. Identifiers
// spell "año" as "anio" (dias_mes_anio, anio_interes, anio_nac).
#include <functional>
#include <string>

namespace vt::engine {

struct SujetoCarta {
    // Chart subject. fecha_cli "dd/mm/yyyy" + calendar letter "G"/"J" at
    // position 11; hora_cli "hh:mm:ss"; gmt_cli sign at 1, hours 2-3,
    // minutes 5-6 ("+" west of Greenwich: UT = local + difference);
    // lat_cli " dd.mm.ss N" (11 characters, with its leading blank);
    // lon_cli "ddd.mm.ss E" (11 characters).
    std::string nombre_cli;
    std::string fecha_cli;
    std::string hora_cli;
    std::string gmt_cli;
    std::string lat_cli;
    std::string lon_cli;
    std::string ciudad_cli;
    std::string pais_cli;
    double nro_natal = 0;        // record key (Nro) of the chosen client
    std::string rotulo_natal;    // place label carried by the chart record

    // Selected event; indice_evento is its list position, -1 when none.
    std::string nombre_evento;
    std::string fecha_evento;
    std::string hora_evento;
    std::string gmt_evento;
    std::string lat_evento;      // with one leading blank, like lat_cli
    std::string lon_evento;
    int indice_evento = -1;

    // Home location: the proposed answers of the zone and coordinate
    // prompts, and the text that replaces an empty zone or coordinate.
    std::string ciudad_ubic;
    std::string pais_ubic;
    std::string dgmt_ubic;
    std::string lat_ubic;        // 10-character form "dd.mm.ss N"
    std::string lon_ubic;        // 11-character form "ddd.mm.ss E"
};

struct EstadoFechas {
    // Slots 0..13; months 1..12 used, slot 0 stays 0. dias_mes holds a
    // common year for the whole run; dias_mes_anio the lengths of the year
    // the last date routine worked on (each routine documents which year).
    int dias_mes[14] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0};
    int dias_mes_anio[14] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 0};

    // Date of interest: the text of the last date prompt and its numbers.
    // The date validators also leave the fields of the date they checked.
    std::string fecha_interes;
    double dia_interes = 0;
    double mes_interes = 0;
    double anio_interes = 0;

    // Birth date as numbers: the first date of the age counts. The
    // universal-time conversion leaves the year of its local date in anio_nac.
    double dia_nac = 0;
    double mes_nac = 0;
    double anio_nac = 0;

    std::string fecha_hoy;       // "dd/mm/yyyy", set at start
    std::string hora_actual;     // "hh:mm:ss", the time of day at start

    // Results of the last zone and coordinate checks of the data-entry
    // windows, which pass these as the validators' result arguments.
    std::string gmt_verificado;
    std::string lat_verificada;
    std::string lon_verificada;

    // Numbered language text; the start-up layer installs the lookup (the
    // text table lives above this layer). Unset, every text is empty.
    std::function<std::string(int numero)> texto_idioma;
};

SujetoCarta& sujeto();
EstadoFechas& fechas();

} // namespace vt::engine

#pragma once
// The chart record loader: one fixed-column line of a chart record file of
// the working folder (datos.tmp, datos-do.tmp...) into a chart (EstadoCarta):
// its name, date, time, place and header, cusps, bodies, three numbers and
// motion mark per body, house system and zodiac. A name the record's
// columns cut when this run wrote it is taken whole (drawing/nombre_entero).
//
// Loading a record also puts in force what the program has always taken
// from it: the house system and zodiac of motor(), the motion marks of
// settings' codigos_cuerpos column 2 and February of dias_mes_anio. What a
// line leaves unsaid (a house-system or zodiac letter it lacks, a blank
// mark column past its end) the chart takes from what is in force. The
// chart's kind, wheel arrays and what its drawings left are not touched.
//
// Record layout (1-based columns, N = n_cuerpos): name 1-35; universal date
// 36-43 (yyyy mm dd), time 44-49 (hh mm ss); latitude 50-56 and longitude
// 57-64 ("-" south and east); house-system letter 65, zodiac letter 66;
// cusps 1, 10, 2, 3, 11, 12 at 67-114 (sign, degrees, minutes, seconds);
// body blocks of 13 from 115; three 9-column numbers per body from
// 115 + 13N; the label from 115 + 40N to the end of the line.
#include <string>

namespace vt::drawing {

struct EstadoCarta;

enum class ResultadoCarga {
    cargada,
    sin_registro,  // the file has no such line: nothing was changed
};

// Loads one record line as it stands into `c`.
void carga_linea_carta(EstadoCarta& c, const std::string& linea);

// Loads line `registro` (from 1) of temp_folder + `archivo`. Throws
// vt::platform::FileError, with nothing changed, when the file cannot be read.
ResultadoCarga carga_datos_carta(EstadoCarta& c, const std::string& archivo, int registro);

// carga_datos_carta for a window that tells the user itself when it has no
// chart: true when the record was loaded, false for no record or a file that
// cannot be read (nothing changed).
bool carga_carta_si_hay(EstadoCarta& c, const std::string& archivo, int registro);

// The two charts of a two-chart window: record `registro_1` into cuspides,
// pos_planetas and carta_lat_vel_1, then `registro_2` into cuspides_2,
// planetas_2 and carta_lat_vel_2; the loaded record is the second one.
// Nothing is changed unless both records exist.
ResultadoCarga carga_cartas_comparadas(EstadoCarta& c, const std::string& archivo, int registro_1,
                                       int registro_2);

} // namespace vt::drawing

#pragma once
// The chart record loader: one fixed-column line of a chart record file of
// the working folder (datos.tmp, datos-do.tmp...) into the chart on display
// (carta()), the motion marks, the three numbers per body of aspectos(), the
// house system and zodiac of motor() and February of dias_mes_anio.
//
// Record layout (1-based columns, N = n_cuerpos): name 1-35; universal date
// 36-43 (yyyy mm dd), time 44-49 (hh mm ss); latitude 50-56 and longitude
// 57-64 ("-" south and east); house-system letter 65, zodiac letter 66;
// cusps 1, 10, 2, 3, 11, 12 at 67-114 (sign, degrees, minutes, seconds);
// body blocks of 13 from 115; three 9-column numbers per body from
// 115 + 13N; the label from 115 + 40N to the end of the line.
#include <string>

namespace vt::drawing {

enum class ResultadoCarga {
    cargada,
    sin_registro,  // the file has no such line: nothing was changed
};

// Loads line `registro` (from 1) of temp_folder + `archivo`. Throws
// vt::platform::FileError, with nothing changed, when the file cannot be read.
ResultadoCarga carga_datos_carta(const std::string& archivo, int registro);

// carga_datos_carta for a window that tells the user itself when it has no
// chart: true when the record was loaded, false for no record or a file that
// cannot be read (nothing changed).
bool carga_carta_si_hay(const std::string& archivo, int registro);

// Loads one record line as it stands.
void carga_linea_carta(const std::string& linea);

// The two charts of a two-chart window: record `registro_1` into cuspides,
// pos_planetas and carta_lat_vel_1, then `registro_2` into cuspides_2,
// planetas_2 and carta_lat_vel_2; the loaded chart is the second one.
// Nothing is changed unless both records exist.
ResultadoCarga carga_cartas_comparadas(const std::string& archivo, int registro_1, int registro_2);

} // namespace vt::drawing

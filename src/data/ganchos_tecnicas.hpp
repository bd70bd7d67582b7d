#pragma once
// The dated techniques as the request calls them. The forecast layer
// installs them at start; the request validates its moment and place, calls
// the one its technique names and opens the technique chart window only when
// the call reports a chart written. Unset, a technique computes nothing and
// reports so.
#include <functional>
#include <string>

namespace vt::data {

// What a technique did: a chart written as record 1 of datos.tmp, or the
// reason why not (datos.tmp then keeps what it held).
struct ResultadoTecnica {
    bool hecho = false;
    std::string motivo;
};

struct GanchosTecnicas {
    // Age in whole years; negative for the converse return.
    std::function<ResultadoTecnica(int edad)> solar;
    // Date of interest "dd/mm/yyyy" + letter.
    std::function<ResultadoTecnica(const std::string& fecha)> lunar;
    // Body row 3, 4 or 5 (Mercury, Venus, Mars) and the request date.
    std::function<ResultadoTecnica(int cuerpo, const std::string& fecha)> revolucion;
    // Date, time of interest, zone, latitude, longitude; the date and the
    // place come back as the chart used them.
    std::function<ResultadoTecnica(std::string& fecha, const std::string& hora, std::string& gmt,
                                   std::string& lat, std::string& lon)>
        diaria;
    // Date and time come back in universal time.
    std::function<ResultadoTecnica(std::string& fecha, std::string& hora, const std::string& gmt,
                                   std::string& lat, std::string& lon)>
        horaria;
    // 0 a day for a year, 1 solar arc, 2 Naibod arc, to ajustes().fecha_prog.
    std::function<ResultadoTecnica(int indice)> secundarias;
    // Primary directions to the date given (ajustes().fecha_prog).
    std::function<ResultadoTecnica(const std::string& fecha)> dire;
};

GanchosTecnicas& ganchos_tecnicas();

} // namespace vt::data

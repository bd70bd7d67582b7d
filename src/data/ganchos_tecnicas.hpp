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

// The request's choices a technique is computed with.
struct OpcionesTecnica {
    bool conversa = false;    // the converse form
    bool precesion = false;   // returns advanced by the precession since birth
    bool relocacion = false;  // cast at the relocation place
};

// The moment of a daily or horary chart: date, time of interest, zone and,
// with event analysis, the event's place.
struct MomentoTecnica {
    std::string fecha, hora, gmt, lat, lon;
};

struct GanchosTecnicas {
    // Age in whole years; negative for the converse return.
    std::function<ResultadoTecnica(const OpcionesTecnica&, int edad)> solar;
    // Date of interest "dd/mm/yyyy" + letter.
    std::function<ResultadoTecnica(const OpcionesTecnica&, const std::string& fecha)> lunar;
    // Body row 3, 4 or 5 (Mercury, Venus, Mars) and the request date.
    std::function<ResultadoTecnica(const OpcionesTecnica&, int cuerpo, const std::string& fecha)> revolucion;
    std::function<ResultadoTecnica(const OpcionesTecnica&, const MomentoTecnica&)> diaria;
    std::function<ResultadoTecnica(const OpcionesTecnica&, const MomentoTecnica&)> horaria;
    // 0 a day for a year, 1 solar arc, 2 Naibod arc, to the target date.
    std::function<ResultadoTecnica(const OpcionesTecnica&, int indice, const std::string& fecha)> secundarias;
    // Primary directions to the target date.
    std::function<ResultadoTecnica(const OpcionesTecnica&, const std::string& fecha)> dire;
};

GanchosTecnicas& ganchos_tecnicas();

} // namespace vt::data

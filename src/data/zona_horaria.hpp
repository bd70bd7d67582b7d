#pragma once
// The time-zone history look-up, once for every form that carries the place
// panel: from the texts a form holds (date, time, longitude and GMT boxes,
// the city list's text) and its place variables it finds the zone in force
// at that local moment in the place's time table, and returns what the form
// shows: the proposed extra offset for Combo1, the explanation for Label2,
// the time table whose rows the grid shows, and hora_aux. Beside it the
// split of a stored zone difference into standard zone and offset
// (Command14), and the one pair of routines for zone-difference texts.
//
// Zone-difference texts: sign at position 1 ("-" east of Greenwich, any
// other character west), hours at 2-3, minutes at 5-6, each the number its
// two characters begin with.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/lugares_base.hpp"

namespace vt::data {

int minutos_zona(const std::string& texto);
// "-01:00", "+00:30", "+00:00": the sign, two-digit hours and minutes.
std::string texto_zona(int minutos);
// A checked zone difference ("- 1: 0", as the check writes it) in the form
// the boxes and records keep: "-01:00".
std::string zona_escrita(const std::string& verificada);
// A zone difference plus an extra offset, the stored total of the saves
// ("+05:00" and "-01:00" give "+04:00").
std::string suma_zona(const std::string& gmt, const std::string& extra);

// The Offset box's text for an offset from the standard zone: as it stands
// within twelve hours either way, else with whole days taken off. A place
// whose clocks kept the days of the other side of the date line (Apia in
// 1900 beside today's -13:00) lies a day and some minutes from today's
// standard zone, which the box shows as the minutes ("+24:27" reads
// "+00:27"); the total stored keeps the day.
std::string texto_offset(const std::string& offset);

// Where the look-up reads its rows and zone differences.
class FuenteHoraria {
public:
    virtual ~FuenteHoraria() = default;
    virtual std::vector<FilaHoraria> filas(const std::string& codigo, const std::string& ttnr, bool usa) = 0;
    virtual std::optional<std::string> gmt_de_zona(const std::string& zona) = 0;
    // The zone difference the place's clocks kept before the table's first
    // row, when the source knows it; only its side of the date line is used
    // (Samoa and Alaska counted the days of Asia until 1892 and 1867, Manila
    // those of America until 1845).
    virtual std::optional<std::string> gmt_antes(const std::string& /*codigo*/, const std::string& /*ttnr*/) {
        return std::nullopt;
    }
};

// The places database with bound parameters, read on the connection the
// run keeps open (base_lugares): a look-up opens the atlas at most once,
// and not at all when the place panel has it open.
class FuenteLugares : public FuenteHoraria {
public:
    explicit FuenteLugares(std::string ruta) : ruta_(std::move(ruta)) {}
    std::vector<FilaHoraria> filas(const std::string& codigo, const std::string& ttnr, bool usa) override;
    std::optional<std::string> gmt_de_zona(const std::string& zona) override;
    std::optional<std::string> gmt_antes(const std::string& codigo, const std::string& ttnr) override;

private:
    std::string ruta_;
};

struct ConsultaHoraria {
    std::string ciudad;         // the city list's text
    std::string fecha;          // "dd/mm/yyyy", a calendar letter behind ignored
    std::string hora;           // the time box
    std::string longitud;       // longitude box
    std::string gmt_caja;       // GMT box
    std::string codigo_pais;
    std::string nro_tabla;
    std::string gmt_estandar;
};

struct ResultadoHoraria {
    bool corre = false;                 // false: nothing but Label2 cleared
    std::optional<std::string> combo;   // new text of Combo1, none keeps it
    std::string label2;
    bool muestra_grid = false;
    std::string ttnr_grid;              // the table loaded last
    bool usa = false;                   // time_tableUSA was read
    std::string hora_aux;
};

ResultadoHoraria consulta_horaria(const ConsultaHoraria& c, FuenteHoraria& fuente,
                                  const std::function<std::string(int)>& textos);

// Command14: the stored zone difference minus the GMT box, for Combo1; none
// when no city is chosen. An empty gmt_registro first takes the box's text.
std::optional<std::string> offset_registro(const std::string& ciudad, const std::string& gmt_caja, std::string& gmt_registro);

} // namespace vt::data

#pragma once
// The radix of the chart subject and its relocated (local) chart, computed
// through the engine into motor().posiciones and cuspides_calculadas and
// written as chart records.
//
// The chart subject keeps the local birth data; the universal date and time
// exist only in the record. Every path prepares its universal date with
// prepara_fecha_carta, so a date is never shifted twice between calendars.
#include "engine/angulos.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/zodiaco.hpp"
#include "engine/carta.hpp"

#include <string>

namespace vt::app {

// Chart for a universal date (calendar letter in place 11), universal time
// and place into motor(): time frame, cusps 1..12 in [0, 360], bodies and
// the Midheaven's daily motion. `fecha30` is rewritten as the computation's
// calendar prepared it. Lists nothing.
void calcula_momento(std::string& fecha30, const std::string& hora30, const std::string& lat30,
                     const std::string& lon30);

// The same chart as a value, motor() untouched; the Midheaven's daily
// motion in row 15, column 3, when the orb table asks for that row.
engine::Carta carta_momento(std::string& fecha30, const std::string& hora30,
                            const std::string& lat30, const std::string& lon30);
// The same with the house system, zodiac and row count given: no shared
// value is read.
engine::Carta carta_momento(std::string& fecha30, const std::string& hora30, const std::string& lat30,
                            const std::string& lon30, engine::SistemaCasas sistema_casas,
                            engine::Zodiaco zodiaco, int filas);
// Such a chart into motor() as calcula_momento leaves it: the rows the orb
// table asks for, and the Midheaven's daily motion among them.
void publica_momento(const engine::Carta& carta);

using engine::cuspide_en_circulo;

// Universal date and time of the chart subject's birth; the subject stays.
void momento_universal(std::string& fecha_ut, std::string& hora_ut);

// The radix of the chart subject as one value: its chart and the texts its
// record and its listing carry, with the house system and zodiac it was
// computed in.
struct Radix {
    std::string nombre;
    std::string fecha_dada;  // the universal date as given, calendar letter in place 11 (listed)
    std::string fecha;       // the same as the computation's calendar left it (recorded)
    std::string hora, lat, lon;
    std::string rotulo;      // the record's label: rotulo_natal
    engine::SistemaCasas sistema_casas = engine::SistemaCasas::koch;
    std::string texto_zodiaco;
    engine::Carta carta;
};

// The chart subject's radix in the house system and zodiac in force;
// motor() is not touched.
Radix calcula_radix();
// Into motor() as every window reads it: the chart and the natal copies.
void publica_radix(const Radix& r);
// Its record (motor() holding it, as publica_radix leaves it) as datosn.tmp;
// the technique charts of another radix go. `para_ventanas`: also as
// datos.tmp, where the chart windows read their chart. Houses count
// forwards, whatever window was last in front. Throws
// vt::platform::FileError when a file cannot be written.
void escribe_radix(const Radix& r, bool para_ventanas);
// Its listing on listado(), when that has a surface.
void lista_radix(const Radix& r);

// The radix of the chart subject computed, published, listed and written
// to datosn.tmp.
void natal();

// Local chart: the birth moment's bodies, houses for a right ascension of
// the Midheaven equal to the east longitude of the relocation place (the
// birth place when none was chosen), written to datos.tmp with the houses
// a local chart counts. The kind on display is the opener's to set.
void Carta_Local();

// The place accepted in the atlas becomes the relocation place of the
// current chart subject; a new client drops it.
void elige_lugar_local(const std::string& lugar, const std::string& lat, const std::string& lon);
// True while the relocation place was chosen for the current chart subject.
bool lugar_elegido_para_sujeto();

// Right ascension of the Midheaven of the local chart for a longitude in
// decimal degrees, east negative: the east longitude in [0, 360).
double ramc_local(double longitud);

// The chart-time change: the new local birth time is asked and, when given
// and valid, becomes hora_cli. False when the user gave no time (nothing
// changed).
bool pide_hora_carta();
// The same, and the radix computed again for the new time (natal).
bool cambia_hora_carta();

// Texts of the chart-time change prompts.
inline constexpr const char* aviso_hora_carta =
    "Time Modification will be valid in this Calculation Menu. To confirm Time Change you must "
    "modify Data Entry";
inline constexpr const char* titulo_hora_carta = "Define NEW Time (Local)";

} // namespace vt::app

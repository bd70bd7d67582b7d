#pragma once
// The chart cache of a client record: the natal chart computed when the
// record is written, kept as one fixed-width text of 169 characters that the
// research searches compare piece by piece.
//
//   positions  block            field      positions  block     field
//   1-11       Sun              SO         122-129    cusp 1    C1
//   12-22      Moon             LU         130-137    cusp 10   C10
//   23-33      Mercury          ME         138-145    cusp 2    C2
//   34-44      Venus            VE         146-153    cusp 3    C3
//   45-55      Mars             MA         154-161    cusp 11   C11
//   56-66      Jupiter          JU         162-169    cusp 12   C12
//   67-77      Saturn           SA
//   78-88      Uranus           UR
//   89-99      Neptune          NE
//   100-110    Pluto            PL
//   111-121    true lunar node  TN
//
// A body block is sign (1-12), degrees in the sign, minutes, seconds (1 to
// 60: the truncated seconds plus one), house (1-12), each in two characters
// right-aligned with a blank before one digit, then "R" when the computed
// longitude is negative (retrograde) or a blank. A cusp block is the first
// eight characters of a body block. Houses always count forward from the
// radix cusps, whatever chart kind is on display.
#include "engine/carta.hpp"

#include <string>

namespace vt::platform {
class Recordset;
}

namespace vt::data {

// Sign, whole degrees in the sign, minutes and seconds (1..60) of a
// longitude 0 <= gg1 < 360. Minutes are not carried: half a second below
// 30 gives 1, 29, 59, 60.
void convi(double gg1, double& sgg1, double& ggg1, double& mgg1, double& segg1);

// The chart of a universal moment and place, with the house system and
// zodiac in force; the house sizes go to clientes().casas_aux and the
// engine's shared arrays are left alone. `fecha30` is "dd/mm/yyyy" with its
// calendar letter at 11; it is prepared like every chart date and replaced
// by the date actually computed. `lat30` carries its leading blank.
engine::Carta computa(const std::string& nom30, std::string& fecha30, const std::string& hora30,
                      const std::string& lat30, const std::string& lon30);

// The 169-character cache text of a chart.
void acomoda(const engine::Carta& carta, std::string& parcial);

// The cache of a local birth moment: converts it to universal time, runs
// computa and acomoda, and leaves the subject's texts as they were.
std::string cache_de_nacimiento(const std::string& fecha_local, const std::string& hora_local,
                                const std::string& gmt, const std::string& lat_cli,
                                const std::string& lon_cli);

// The places of the cache fields in a recordset's records, found once for
// a run of records.
struct CamposCache {
    int cuerpos[11], scasas, cuspides[6], aux[6];
};
CamposCache campos_cache(const platform::Recordset& registro);

// Stores a cache text into the cache fields of the record being edited,
// with SCasas (the house system in force) and Aux1..Aux6.
void guarda_cache(platform::Recordset& registro, const std::string& cache_carta);
void guarda_cache(platform::Recordset& registro, const CamposCache& campos, const std::string& cache_carta);

} // namespace vt::data

#pragma once
// One person of a two-person wheel as a house chart or a nodal chart, from
// the chart record loaded last (drawing::carta().carta_cuerpos and
// carta_cuspides): points 1..11 (the Sun to Pluto, then the true node in a
// house chart or the Ascendant's place in a nodal chart), the cusps 0, 30,
// ..., 330 and the twelve sign borders, all in wheel degrees. Higher point
// indexes keep what they held.
//
// Person I goes to pos_planetas, cuspides and signos_en_casas_1, person O to
// planetas_2, cuspides_2 and signos_en_casas_2; the windows of the double,
// bridge, individual and combined clicks charts pass their own arrays.
// Load the person's record, call the transform, then load the next record.
namespace vt::clicks {

struct Persona {
    double* puntos = nullptr;    // [1..11]
    double* cuspides = nullptr;  // [1..12]
    double* signos = nullptr;    // [1..12]
};

// The house chart's frame of the person transformed last, kept for the
// windows that read it after the transform.
struct EstadoTransformas {
    double tamanio_casa_cs[13] = {};  // size of house h in the zodiac
    double escala_casa[13] = {};      // size / 30
    double cuspides_cs[13] = {};      // the zodiacal cusps
    int casa_de_signo[13] = {};       // house holding the start of sign s
    double signos_en_casas_1[13] = {};
    double signos_en_casas_2[13] = {};
};

EstadoTransformas& transformas();

Persona persona_1();
Persona persona_2();

// House space (the shared transform, stored houses honoured); writes the
// frame of transformas().
void carta_casas(const Persona& p);
// The nodal chart in wheel space; leaves transformas() alone.
void carta_nodal(const Persona& p);

void carta_casas_1();
void carta_casas_2();
void carta_nodal_1();
void carta_nodal_2();

} // namespace vt::clicks

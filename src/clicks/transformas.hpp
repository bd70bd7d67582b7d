#pragma once
// One person of a two-person wheel as a house chart or a nodal chart, from
// the record its window loaded last into a chart (carta_cuerpos and
// carta_cuspides of the drawing::EstadoCarta it is handed): points 1..11
// (the Sun to Pluto, then the true node in a house chart or the Ascendant's
// place in a nodal chart), the cusps 0, 30, ..., 330 and the twelve sign
// borders, all in wheel degrees. Higher point indexes keep what they held.
//
// Person I goes to the chart's pos_planetas and cuspides and to
// signos_en_casas_1 of the window's EstadoTransformas, person O to
// planetas_2, cuspides_2 and signos_en_casas_2; the windows of the double,
// bridge, individual and combined clicks charts each hold their own chart
// and transforms. Load the person's record, call the transform, then load
// the next record.
namespace vt::drawing {
struct EstadoCarta;
}

namespace vt::clicks {

struct Persona {
    double* puntos = nullptr;    // [1..11]
    double* cuspides = nullptr;  // [1..12]
    double* signos = nullptr;    // [1..12]
};

// The sign borders of both persons and the house chart's frame of the person
// transformed last, kept by the window for its drawing.
struct EstadoTransformas {
    double tamanio_casa_cs[13] = {};  // size of house h in the zodiac
    double escala_casa[13] = {};      // size / 30
    double cuspides_cs[13] = {};      // the zodiacal cusps
    int casa_de_signo[13] = {};       // house holding the start of sign s
    double signos_en_casas_1[13] = {};
    double signos_en_casas_2[13] = {};
};

// Person I (inner) and person O (outer) of the wheel of `c`, with the sign
// borders of `t`.
Persona persona_1(drawing::EstadoCarta& c, EstadoTransformas& t);
Persona persona_2(drawing::EstadoCarta& c, EstadoTransformas& t);

// House space of the record loaded last into `c` (the shared transform,
// stored houses honoured); writes the frame of `t`.
void carta_casas(const drawing::EstadoCarta& c, const Persona& p, EstadoTransformas& t);
// The nodal chart of that record in wheel space.
void carta_nodal(const drawing::EstadoCarta& c, const Persona& p);

void carta_casas_1(drawing::EstadoCarta& c, EstadoTransformas& t);
void carta_casas_2(drawing::EstadoCarta& c, EstadoTransformas& t);
void carta_nodal_1(drawing::EstadoCarta& c, EstadoTransformas& t);
void carta_nodal_2(drawing::EstadoCarta& c, EstadoTransformas& t);

} // namespace vt::clicks

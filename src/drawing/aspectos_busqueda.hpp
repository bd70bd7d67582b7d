#pragma once
// Aspect search: every pair of points of one chart against every aspect of
// the orb tables, and the points of one chart against those of another
// (the synastry, the clicks charts, a transiting body against the radix).
// Plain functions over the tables they are given; the procedures in
// aspectos.hpp feed them from the shared state and write the files.
//
// Longitudes are degrees 0..360 indexed by point number (1-based); motions
// are degrees per day. Deviations and positions come out scaled and rounded
// down as the aspect-list files hold them (aspectos_archivos.hpp).
//
// Motion flag: 1 when the distance from the exact angle, |separation - angle|,
// is not smaller a hundredth of a day later (separating), 0 when it shrinks
// (applying). The raw separation alone would give the wrong answer on one
// side of the exact angle.
#include "drawing/aspectos_archivos.hpp"

#include <vector>

namespace vt::drawing {

// The orb tables as the settings hold them (rows and columns 1-based).
struct TablasOrbes {
    const double (*aspectos)[4] = nullptr;  // row a: switch, angle, colour, line code
    const double (*cuerpos)[4] = nullptr;   // row b: switch, code, colour
    const double (*orbes)[31] = nullptr;    // (point, class 1..16)
    int n_aspectos = 15;
};

// Orb-table column of an angle: 1..15 for the fifteen standard angles in
// their order, 16 for the latitude code 999, 0 for any other value.
int clase_de_angulo(double angulo);

// Row 12 of the aspect table admits the latitude pairs.
inline constexpr int kFilaLatitudes = 12;
inline constexpr double kCodigoLatitud = 999;
inline constexpr double kParalelo = 888;
inline constexpr double kContraparalelo = 999;

struct CartaBusqueda {
    const double* longitudes = nullptr;    // points 1..num_puntos
    const double (*lat_vel)[4] = nullptr;  // (point, 1 latitude, 2 motion in longitude, 3 in latitude)
    int num_puntos = 0;
    bool latitudes = true;  // false: no latitude pass (a composite has no latitudes of its own)
};

// Longitude pass then latitude pass (points 1 to 10): the salid.d records.
std::vector<Contacto> busca_pares(const CartaBusqueda& carta, const TablasOrbes& t);

// Keeps what lies within the orbs, classifies it and adds the strength: the
// salida.d records. `orbe_actual` receives the orb of the lower-numbered point
// of the last record classified.
// `familia`: the family model's list: only pairs with the Sun, the Moon or
// Saturn, and no pair of a point whose conjunction orb is 0.
std::vector<AspectoLista> clasifica_pares(const std::vector<Contacto>& pares,
                                          const TablasOrbes& t, double factor_orbe,
                                          double& orbe_actual, bool familia = false);

// The Sun, the Moon and Saturn.
bool es_familia(int punto);

// How a search of one chart against another takes the orb of a pair and
// measures the pair.
struct ReglaOrbe {
    enum class Orbe {
        fijo,              // `valor` for every pair
        del_punto_1,       // the table orb of chart 1's point for the aspect
        mayor_por_factor,  // `valor` times the larger table orb of the two points
    };
    enum class Medida {
        // | |l1| - |l2| |, left unfolded just past the opposition by less than
        // the orb (181.5 is an opposition 1.5 off); within when |s - A| <= orb.
        separacion,
        // The shorter arc |l1 - l2|; within from A - orb to A + orb.
        arco,
    };
    Orbe orbe = Orbe::fijo;
    double valor = 2;
    Medida medida = Medida::separacion;
};

// One side of the search: points 1..n.
struct PuntosContacto {
    const double* longitudes = nullptr;
    const double (*lat_vel)[4] = nullptr;  // as CartaBusqueda::lat_vel; none: no motion flag
    int n = 0;
    bool conmutados = true;  // the points the body table switches off are passed over
};

struct BusquedaContactos {
    PuntosContacto carta_1, carta_2;
    ReglaOrbe regla;
    bool latitudes = false;  // the parallels too, when both sides have latitudes
};

// Chart 1 against chart 2, ordered by chart-1 point, aspect row, chart-2
// point: every pair within its orb, with its strength (an orb of 0 admits
// only the exact aspect) and, where both sides move, its motion flag; then
// the parallels (888) and contraparallels (999) of the latitudes of bodies
// 1 to 10, admitted as in the one-chart search by row 12 and the class-16
// orbs. `orbe_actual`, when given, receives the orb of the last pair tested.
std::vector<Contacto> busca_contactos(const BusquedaContactos& b, const TablasOrbes& t,
                                      double* orbe_actual = nullptr);

// The synastry: bodies 1..n_cuerpos of two charts with their motions; every
// orb the fixed one, or the synastry orb of the chart-1 body. `latitudes`
// false: no parallels (one chart is a composite).
BusquedaContactos busqueda_sinastria(const double* longitudes_1, const double* longitudes_2,
                                     const double (*lat_vel_1)[4], const double (*lat_vel_2)[4], int n_cuerpos,
                                     bool con_orbe_fijo, double orbe_fijo, bool latitudes = true);

// Int(100 * (orb - desviacion) / orb), exact at both ends (an exact contact
// 100, a deviation of the whole orb 0; beyond the orb it goes negative); with
// an orb of 0 only an exact hit is an aspect (strength 100). False when the pair has no
// strength to give.
bool fuerza_aspecto(double orbe, double desviacion, long long& fuerza);

} // namespace vt::drawing

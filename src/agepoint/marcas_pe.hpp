#pragma once
// One age-point drawing on a wheel already drawn: the natal age point (mark
// and radial line), and as asked the nodal point (with its dotted arc to the
// natal one), the temperamental point (with its arc) and the encounter axis;
// each point's aspects (salida-e.d) and its position line. The screen and
// the page differ only in a row of ParametrosMarcasPe.
#include "agepoint/aspectos_pe.hpp"
#include "agepoint/edad.hpp"
#include "drawing/rueda_geometria.hpp"
#include "platform/surface.hpp"

#include <string>

namespace vt::agepoint {

struct ParametrosMarcasPe {
    // Offsets in the geometry's unit: mark centres and arcs beyond the
    // planet ring, the natal line's end beyond R.
    double natal = 35, natal_fin = 35, nodal = 35, arco_nodal = 35, temperamental = 38, arco_temp = 35;
    int ancho_arco_nodal = 2;
    bool centros_enteros = true;    // mark centres in whole units (the screen)
    bool arco_nodal_negro = false;  // the nodal dots in black (else the fore colour)
};
extern const ParametrosMarcasPe marcas_ventana;
extern const ParametrosMarcasPe marcas_papel;
extern const ParametrosMarcasPe marcas_casas_ventana;  // the house chart: the nodal dots 3 wide
extern const ParametrosMarcasPe marcas_casas_papel;
extern const ParametrosMarcasPe marcas_nodal_ventana;  // the nodal chart's point, 25 beyond the rings

struct DibujoPe {
    const double* puntos = nullptr;    // the wheel's points, 1..n_puntos
    int n_puntos = 0;
    const double* cuspides = nullptr;  // 1..12
    double nodo = 0;                   // point 11, the lunar node
    double edad_dias = 0;
    double orbe_dias = 165;
    bool nodal = true, temperamental = false, eje = false, aspectos = true;
    bool espacio_casas = false;  // the house chart: cusps 0, 30, ..., 330 (see edad.hpp)
    // The nodal chart: only the nodal point, with the natal point's mark
    // and line, written as line 1.
    bool solo_nodal = false;
    TablasPe tablas;
    std::string carpeta;  // working folder of salida-e.d
};

// Where the position lines go: line n at (x, y + (n - 1) * dy) of `s`.
struct LineasPe {
    platform::Surface* s = nullptr;
    double x = 1, y = 1, dy = 15;
    bool casa = false;  // the house number after the position (house space), not the sign
};

PuntosPe dibuja_pe(platform::Surface& s, drawing::GeometriaCarta g, const ParametrosMarcasPe& p,
                   const DibujoPe& d, const LineasPe& lineas);

} // namespace vt::agepoint

#pragma once
// The radix age-point wheel, on the window or on a page: the wheel of the
// chart on display (a row of the wheel composer: cusp marks from R to
// R + 20 with the axis terminals, no house numbers), the age ring, and the
// age points for a date of interest with their aspects and position lines;
// the page header of the printed chart.
#include "agepoint/anillo_edades.hpp"
#include "agepoint/edad.hpp"
#include "agepoint/marcas_pe.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"

#include <string>

namespace vt::agepoint {

extern const drawing::ParametrosRueda rueda_pe_ventana;
extern const drawing::ParametrosRueda rueda_pe_papel;
// The house chart's: the sign ring over the stretched houses, the axes'
// marks shorter on the window (15).
extern const drawing::ParametrosRueda rueda_pe_casas_ventana;
extern const drawing::ParametrosRueda rueda_pe_casas_papel;
// The nodal chart's: clockwise from the node at cusp 1, marks to R + 20
// (25 on paper).
extern const drawing::ParametrosRueda rueda_pe_nodal_ventana;
extern const drawing::ParametrosRueda rueda_pe_nodal_papel;

// The wheel steps (circles to the radix aspects) of chart `c` on `s`; its
// zones, glyph places and house sizes are left in `c`.
void rueda_pe(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
              bool aspectos_radix);
// The same with a row of its own; `inicio_signos` the sign beginnings of a house chart.
void rueda_pe(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
              const drawing::ParametrosRueda& fila, bool aspectos_radix, const double* inicio_signos = nullptr);

// What an age-point drawing takes from its window.
struct OpcionesPe {
    double orbe_dias = 165;
    bool nodal = true, temperamental = false, eje = false, aspectos = true;
    bool espacio_casas = false;  // the house chart (its node is point 11, its lines give the house)
    bool solo_nodal = false;     // the nodal chart: the node is cusp 1, only its point is drawn
    const ParametrosMarcasPe* marcas = nullptr;  // none: the radix window's or page's
};

struct EdadesPe {
    Fecha nacimiento;           // of the record on display
    double edad_interes = 0;    // days from birth to the date of interest
    PuntosPe puntos;
};

// The ring of ages and the age points of the date of interest on the wheel
// of `c` just drawn (its house sizes in c.tamanio_casa): birth from the
// record, the ring, then the points, left in c.planetas_2 13, 14 and 15.
// On paper (g.unidad > 1) the page's marks and ticks in black.
EdadesPe edades_pe(platform::Surface& s, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c,
                   const OpcionesPe& o, const Fecha& interes, const LineasPe& lineas);

// "5-3-2004" / "5/3/2004": day, month and year without blanks or zeros.
std::string texto_fecha(const Fecha& f, char separador);

// The printed page's header at x = 10u: the title (and "Relocated on" for
// a local chart), the chart's `encabezado` in four lines, "Good Will
// Aspects", the orb, at 415u the age point's date and, with an event list,
// the event.
void encabezado_pe(platform::Surface& s, double u, const std::string& tipo_carta, const std::string& encabezado,
                   const std::string& lugar, double orbe_dias, const Fecha& interes,
                   const std::string* evento);
// The same header with the texts of another age-point page; `lugar` writes
// "Relocated on" under the title.
struct TextosEncabezadoPe {
    std::string titulo;
    const char* orbe = "AP ORB (Days) : ";
    double y_fecha = 415;  // times u
    const char* fecha = "AGE POINT for ";
};
void encabezado_pe(platform::Surface& s, double u, const TextosEncabezadoPe& t, const std::string& encabezado,
                   const std::string* lugar, double orbe_dias, const Fecha& interes, const std::string* evento);

} // namespace vt::agepoint

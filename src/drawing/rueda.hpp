#pragma once
// The one wheel composer. Every chart wheel of the program, on every kind of
// surface, is dibuja_rueda with a row of ParametrosRueda: plain data saying
// where the wheel stands in its area, its rings, the order of its steps and
// the sizes, pens and glyph factors that differ between wheels.
//
// dibuja_rueda draws on the surface it is given and nothing else: it neither
// clears it nor writes the signature, the title, the footer or the side
// tables (the window or page does), so several wheels can share one page.
// It hands its geometry to the ring, zone, aspect and year routines it calls.
//
// Adding a wheel (the house, nodal, age-point, two-chart... windows):
//   1. Add a row: copy the nearest one below (rueda_radix_ventana for a
//      window, rueda_radix_apaisada for a page) into the window's own file or
//      here, and change only the fields that differ: `marco` for where it
//      stands, `anillos` for its rings, `pasos` for the steps it draws (and
//      their order), `direccion` = -1 for a wheel whose longitudes run
//      clockwise (nodal charts), and the group of what else differs
//      (`signos`, `graduacion`, `cuspides`, `rotulos`, `miembros`...).
//   2. Fill a DatosRueda with the longitudes it shows; `inicio_signos` gives
//      the sign beginnings of a wheel whose signs are not every 30 degrees
//      (house charts).
//   3. In the window: g = geometria_rueda(fila, W, H, cusp 1); clear the
//      surface, dibuja_rueda(s, destino, g, fila, datos), then the window's
//      own tables, title (titulo_pagina with fila.titulo) and footer. Keep g:
//      it is the geometry of every redraw and of clicks on the wheel.
// A new kind of step (a ring no wheel has yet) is a new Paso and one case in
// dibuja_rueda, never a second composer.
#include "drawing/destino.hpp"
#include "drawing/lugares_glifos.hpp"
#include "drawing/rueda_geometria.hpp"
#include "drawing/tipo_carta.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct EstadoCarta;

// Where a wheel stands in a drawing area of W x H units:
// centre (W * centro_x_por / centro_x_entre, H / centro_y_entre),
// R = W / radio_entre * radio_por (H for radio_de_alto), scales W / escala_x_entre,
// H / escala_y_entre.
struct MarcoRueda {
    double centro_x_por = 1, centro_x_entre = 2;
    double centro_y_entre = 2;
    double radio_entre = 2, radio_por = 1;
    double escala_x_entre = 640, escala_y_entre = 480;
    bool escalas_simples = false;  // the scales in single precision (the chart windows)
    double unidad = 1;             // print units per window pixel: 1 on a window
    // A window's wheel is laid out on the largest area of the design's
    // proportions (width / height) inside the window, so that a wide or a
    // small screen never pushes the MC or IC out of it; centred across when
    // `centrada`, else at the left. 0: on the whole area (pages).
    double proporcion = 0;
    bool centrada = true;
    bool radio_de_alto = false;    // R from the height (the harmonic chart)
    double centro_y_por = 1;       // centre height H / centro_y_entre * centro_y_por
    // The proportion only caps the width: a narrower area keeps its whole
    // height (the double clicks wheels, laid out across the width).
    bool proporcion_maxima = false;
};

// The part of a W x H area that a row's frame lays its wheel out on.
struct AreaDiseno {
    double x = 0, y = 0, ancho = 0, alto = 0;
};
AreaDiseno area_diseno(const MarcoRueda& m, double W, double H);

// The rings as fractions of R: the profile's ratios (aspects, planets,
// signs) or fixed ones; the planet ring's factor applies to either.
struct AnillosRueda {
    bool del_perfil = true;
    double centro = 0.09;
    double aspectos = 0, planetas = 0, signos = 0;  // when not del_perfil
    double medio = 0, planetas_2 = 0;               // two-chart wheels
    double factor_planetas = 1;
    double banda_1 = 0, banda_2 = 0;                // the clicks wheel's two sign bands
    double planetas_tras = 1;  // the whole-number planet ring times this (the family wheel)
};

// The steps a wheel can draw, in the order its row lists them.
enum class Paso {
    circulos,            // the circles of `circulos`
    signos,              // sign boundaries and glyphs
    graduacion,          // the degree ticks
    casas,               // cusp marks, axis terminals, "AC" "IC" "DC" "MC" and house numbers
    casas_dos_cartas,    // both charts' house lines, numbers inside their bands
    zonas,               // house-zone marks (when DatosRueda::zonas)
    aspectos,            // aspect lines of the chart
    aspectos_cruzados,   // aspects between the two charts
    planetas,            // the planet ring (inner chart)
    planetas_exteriores, // the outer chart's planet ring
    anios,               // the age-point year ring (when DatosRueda::anios)
    // The clicks wheel: two persons on one wheel, person I inside.
    signos_banda,             // person I's sign band, banda_1 to banda_2
    signos_banda_exterior,    // person O's, banda_2 to R
    graduacion_bandas,        // the degree ticks on banda_1 and banda_2
    casas_banda,              // person I's cusps from banda_1 in to the aspect circle, numbers
    planetas_banda_exterior,  // person O's points between the signs circle and banda_1
    aspectos_propios,         // person I's own aspects (when DatosRueda::aspectos_propios)
    aspectos_propios_exteriores,
    contactos,                // DatosRueda::contactos, the contacts between the persons
    giro_exterior,            // the rotation of person O (minus its cusp 1) from here on
    circulo_exterior,         // the outer circle once more, in color_negro
    circulo_aspectos,         // the aspect circle once more, in color_negro, whatever the options
    disco_centro,             // a white disc inside the centre circle, over what reaches the centre
    sin_cursiva,              // upright text from here on (a page whose last text was italic)
    pluma_solida,             // the pen style solid again
};

enum class Circulo { ninguno, centro, aspectos, medio, signos, carta };

// The heading of a printed page: at x = 40 or 10 print units; the fixed
// text, or the chart kind + " Chart" (and "Relocated on" for a local chart).
// Places are in print units.
struct TituloPagina {
    double x = 40;
    const char* texto = nullptr;
    bool reubicada = true;
    double y_cabeza = 40;    // the header's four lines from here
    bool good_will = true;   // "Good Will Aspects" under the Good Will orb factor
    double y_titulo = 20;    // the title's top
    double x_cabeza = -1;    // the header's x; below 0: the title's
    const std::string* encabezado = nullptr;  // none: the chart's header
    bool cabeza = true;                       // false: the title alone
    bool cabeza_tras_titulo = false;  // a longer title pushes the header right, as far past its end as x
    bool titulo_en_ancho = false;     // the title breaks onto more lines rather than reach the header
    // A second client's header: at x_cabeza_2, from y_cabeza_2 (0: beside the first).
    const std::string* encabezado_2 = nullptr;
    double x_cabeza_2 = 0, y_cabeza_2 = 0;
    // Where the second header's lines end, a fraction of the page's width
    // (the signature beside it); 0: at the page's edge.
    double fin_cabeza_2 = 0;
    // The same for the first header when no second stands beside it.
    double fin_cabeza = 0;
    // The first header's name on at most this many lines, the last cut at a
    // blank with an ellipsis (a block with fixed lines below it); 0: as many
    // as it takes.
    int lineas_nombre = 0;
    // The drawing's top below the first header (scale units; 0: none): the
    // header's lines end above it, the block rising toward the page's top
    // where they would reach it.
    double fondo_cabeza = 0;
    // "Good Will Aspects": under the title, else on a line of its own at
    // (x, y_good_will) when that is given, else under the last header at its x.
    bool good_will_bajo_titulo = false;
    double y_good_will = 0;
    // The wheel beside the title: a title that would reach its labels breaks
    // onto a second line, the header below it (none: one line, as given).
    // Each header's first line, its chart's name, is printed whole, broken
    // at blanks where it would reach those labels or the second header.
    const GeometriaCarta* rueda = nullptr;
};

// The colours of the cusp marks and labels by name of the user's colours.
enum class ColorRueda { fuego, negro, aire };

// The lines each step draws in color_negro rather than the surface's fore
// colour (the pages).
struct EnNegroRueda {
    bool circulos = false, signos = false, graduacion = false;
};

// The circles of Paso::circulos, in the order drawn, up to the first `ninguno`.
struct CirculosRueda {
    std::array<Circulo, 6> orden = {Circulo::centro, Circulo::aspectos, Circulo::signos, Circulo::carta};
    bool por_opcion = true;  // drawing options 0..2 switch the aspect, sign and outer circles
    int estilo_medio = 0;    // line style of the middle circle (platform::DrawStyle), then solid
};

// The sign glyphs: at radius radio_signos + rho * R, factor_x * escala_x
// across and factor_y * escala_y up.
struct SignosRueda {
    double rho = 0.12, factor_x = 3.5, factor_y = 2.9;
    bool alto_por_escala_x = false;  // factor_y times escala_x, not escala_y
    int ancho_pluma = 0;             // pen width before each glyph (0: as it is)
    // House charts: the glyph's width follows half its sign's span in house
    // space, held to anchura_min..anchura_max degrees (escala_x * anchura_factor * h / 30).
    bool por_anchura = false;
    double anchura_min = 11, anchura_max = 16, anchura_factor = 7;
    bool glifos_antes_que_lineas = false;
    // The clicks wheel's bands: glyphs at the band's inner edge + rho_banda * centro_x
    // (centro_y when banda_desde_centro_y); the outer band's factors when
    // they differ (0: factor_x, factor_y).
    double rho_banda = 0.035;
    bool banda_desde_centro_y = false;
    double factor_x_exterior = 0, factor_y_exterior = 0;
};

// The degree ticks.
struct GraduacionRueda {
    bool por_opcion = true;      // options 3..5; else the aspect and sign circles always
    double marca_signos_10 = 0;  // inner end of the ten-degree tick on the sign circle
    // How much further out than the aspect circle's the ticks of the sign and
    // outer circles reach (the multi-chart wheels: 0, all alike).
    double exterior_extra = 1;
    bool por_escala = false;  // the tick offsets times escala_x, not the unit (lateral pages)
};

// The cusp marks, from R to R + marca units (times escala_x when
// marca_por_escala), and the axis terminals at the ends of cusps 1, 4, 7, 10.
struct CuspidesRueda {
    double marca = 25;
    double largo_eje = 0;  // the marks of cusps 1, 4, 7 and 10 when not 0 (shorter on a window)
    bool marca_por_escala = false;
    // Size factors (across, up) of the AC/DC and of the IC/MC terminals.
    std::array<double, 2> terminal_ac = {2, 6}, terminal_ic = {5, 3};
    ColorRueda color_eje = ColorRueda::fuego, color_casa = ColorRueda::negro;
};

// The cusp labels ("AC" "IC" "DC" "MC" and the house numbers): font size
// tam, radius R + rho * tam, shifted left kx and up ky (times escala_x, or
// escala_y when por_escala_y, and tam), at the cusp's angle less giro degrees.
struct RotulosRueda {
    double tam = 12, rho = 1.6, kx = 0.5, ky = 0.5, giro = 4;
    bool por_escala_y = false;
    bool escritos = true;         // false: the cusp marks and axis terminals only (age-point wheels)
    bool restaura_pluma = false;  // the labels leave the surface's font and colour as they were
    ColorRueda color_eje = ColorRueda::fuego, color_casa = ColorRueda::negro;
    bool negro_despues = false;   // the fore colour black once the labels are written
};

// The house numbers just inside a band's outer edge (the house lines of the
// two-chart and clicks wheels).
struct NumerosBandaRueda {
    double tam = 8;
    double desplaza = 0.5;     // left and up, times escala_x * tam
    double hacia_dentro = 1;   // the numbers' radius: the band less this * escala_x * tam
    double desplaza_y = 0;     // up, when it differs from left (0: desplaza)
};

// The ring members the steps place their points and years with. A row only
// points at them: the rows and their routines are in drawing/anillo_planetas.hpp
// and drawing/anillo_anios.hpp, which the files that name a member include.
struct MiembroAnillo;
struct ParametrosAnios;
extern const MiembroAnillo anillo_ventana;
extern const MiembroAnillo anillo_exterior;
extern const ParametrosAnios anios_ventana;
struct MiembrosRueda {
    const MiembroAnillo* planetas = &drawing::anillo_ventana;
    const MiembroAnillo* planetas_2 = &drawing::anillo_exterior;  // the outer chart's ring
    const ParametrosAnios* anios = &drawing::anios_ventana;       // none: no year ring
};

// The family wheel: its aspect list (the Sun, the Moon, Saturn), and those
// three points on their own ring member at their own pen width (0: as it
// is; the others at 1).
struct FamiliaRueda {
    bool aspectos = false;
    const MiembroAnillo* anillo = nullptr;
    int ancho_pluma = 0;
};

struct ParametrosRueda {
    MarcoRueda marco;
    AnillosRueda anillos;
    std::vector<Paso> pasos;
    bool sigue_tras_fallo = false;  // the window goes on past a failing step
    int direccion = 1;              // -1: longitudes clockwise

    EnNegroRueda en_negro;
    CirculosRueda circulos;
    SignosRueda signos;
    GraduacionRueda graduacion;
    CuspidesRueda cuspides;
    RotulosRueda rotulos;
    NumerosBandaRueda numeros_banda;
    MiembrosRueda miembros;
    bool aspectos_varias_ruedas = false;  // the aspect lines as on a surface of several wheels
    FamiliaRueda familia;

    TituloPagina titulo;
};

// What one wheel shows. Longitudes are indexed from 1.
struct DatosRueda {
    const double* posiciones = nullptr;
    const double* cuspides = nullptr;
    const double* posiciones_2 = nullptr;  // two-chart wheels
    const double* cuspides_2 = nullptr;
    // Longitudes where signs 1..12 begin ([1]..[12]); none: every 30 degrees.
    const double* inicio_signos = nullptr;
    int n_puntos = 0;
    const double (*interruptores)[4] = nullptr;  // [i][0] == 1: point i is placed
    const int* opciones = nullptr;               // the drawing options 0..8
    bool zonas = false;
    bool anios = false;
    const std::string* fecha_anios = nullptr;  // the year ring's birth date; none: the client's
    bool varias_ruedas = false;  // several wheels share the surface
    double orbe = 0;             // two-chart wheels: the fixed orb
    bool latitudes = true;       // false: positions without latitudes, so no parallels
    // The wheel's kind, which its aspect lines follow (a nodal wheel
    // mirrors them, a composite has no parallels).
    TipoCarta tipo_carta = TipoCarta::Radix;
    // The three numbers per body (EstadoCarta::carta_lat_vel) of the points
    // of posiciones, and of posiciones_2 on a two-chart wheel: latitudes for
    // the parallels, motions for the applying and separating flags; none:
    // all zero.
    const double (*lat_vel)[4] = nullptr;
    const double (*lat_vel_2)[4] = nullptr;
    // The chart that keeps the house zones the zones step computes
    // (tamanio_casa, punto_inversion, punto_bajo); none: they are not kept.
    EstadoCarta* zonas_de = nullptr;
    // The clicks wheel: person O's sign borders, whether each person is a
    // house chart (its glyph widths follow its signs' spans), whether each
    // person's own aspects are drawn, and the contacts between them.
    const double* inicio_signos_2 = nullptr;
    bool signos_estirados = false, signos_estirados_2 = false;
    bool aspectos_propios = false;
    // The contacts, drawn about the wheel's geometry.
    std::function<void(platform::Surface&, Destino, const GeometriaCarta&)> contactos;
    // Where the planet rings leave their glyphs and find the earlier ones;
    // none: a store of this drawing's own.
    LugaresGlifos* lugares = nullptr;
};

// The rows of today's wheels.
extern const ParametrosRueda rueda_radix_ventana;
extern const ParametrosRueda rueda_radix_vertical;
extern const ParametrosRueda rueda_radix_apaisada;
extern const ParametrosRueda rueda_draconica_ventana;
extern const ParametrosRueda rueda_draconica_papel;
extern const ParametrosRueda rueda_comparada_ventana;
extern const ParametrosRueda rueda_comparada_papel;
extern const ParametrosRueda rueda_bolsillo_ventana;
extern const ParametrosRueda rueda_bolsillo_papel;
extern const ParametrosRueda rueda_calculo;
extern const ParametrosRueda rueda_armonica_ventana;
extern const ParametrosRueda rueda_clicks_ventana;
extern const ParametrosRueda rueda_clicks_papel;
extern const ParametrosRueda rueda_familia_ventana;
extern const ParametrosRueda rueda_familia_papel;
extern const ParametrosRueda rueda_rayos_ventana;
extern const ParametrosRueda rueda_rayos_papel;
extern const ParametrosRueda rueda_radiacion_ventana;
extern const ParametrosRueda rueda_radiacion_papel;
// The combined clicks wheel of the double nodal and double house clicks
// windows: both clients' charts on one wheel, client I inside.
extern const ParametrosRueda rueda_combinada_nodal_ventana;
extern const ParametrosRueda rueda_combinada_casas_ventana;
extern const ParametrosRueda rueda_combinada_nodal_papel;
extern const ParametrosRueda rueda_combinada_casas_papel;

// Centre, R, scales and unit of the row's frame in an area of W x H.
GeometriaCarta marco_rueda(const MarcoRueda& m, double W, double H);
// The rings and rotation of the row's wheel about a frame.
GeometriaCarta anillos_rueda(const AnillosRueda& a, GeometriaCarta marco, double cuspide_1);
// Both.
GeometriaCarta geometria_rueda(const ParametrosRueda& p, double W, double H, double cuspide_1);

// A chart's wheel: its longitudes, three numbers per body, kind, glyph
// places and house zones, the drawing options and whether several wheels
// share the surface; zones, years and orb unset.
DatosRueda datos_carta(EstadoCarta& c, int n_puntos, const double (*interruptores)[4]);

void dibuja_rueda(platform::Surface& s, Destino d, const GeometriaCarta& g, const ParametrosRueda& p,
                  const DatosRueda& datos);

// The heading of a printed page: the title, one or two clients' four header
// lines, "Good Will Aspects" when the orb factor is 1.1; leaves 9 points.
// `u` is the page's print unit; `tipo_carta` names the chart in a title
// the row does not give, `encabezado` is the chart's header unless the row
// gives another. Returns the line below the headers' last lines and the
// Good Will line (what follows them moves down by what a broken name adds).
double titulo_pagina(platform::Surface& s, const TituloPagina& t, double u, const std::string& tipo_carta,
                   const std::string& lugar, const std::string& encabezado);
// The width a text from x, its lines down to `fondo`, has beside the wheel
// `g` before it reaches the wheel's labels (u: the print unit); 0: any.
double ancho_junto_rueda(const GeometriaCarta& g, double x, double fondo, double u);

// The width a header (`cabeza`, its four lines) has from the surface's
// current line at x, in its current font: `limite` (0: any), and short of
// the wheel `g` (none: no wheel) beside the lines its name takes there,
// broken at that width onto at most `lineas` lines (0: as many as it takes).
// 0: any width.
double ancho_cabeza(platform::Surface& s, const std::string& cabeza, double x, double limite,
                    const GeometriaCarta* g, double u, int lineas);

// Where a header (`cabeza`, its four lines) `ancho` wide (0: any) starts so
// that its lines end above `fondo`, in the surface's current font: at y when
// they do, higher toward the page's top when not; and the lines its name may
// take (`lineas`, 0 as many as it takes), fewer where even the page's top
// leaves no room for them.
struct LugarCabeza {
    double y = 0;
    int lineas = 0;
};
LugarCabeza cabeza_sobre(platform::Surface& s, const std::string& cabeza, double y, double ancho, int lineas,
                         double fondo);

// The title at (20u, 20u), broken onto more lines short of the header; the
// header on the right from (300u, 18u), its lines short of the signature,
// the name on at most `lineas_nombre` lines above what follows the header;
// no Good Will line: the aspect grid's and the quadrants' pages.
TituloPagina titulo_cabeza_derecha(const char* texto, const std::string& encabezado, int lineas_nombre = 1);

} // namespace vt::drawing

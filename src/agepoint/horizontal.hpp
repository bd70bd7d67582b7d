#pragma once
// The horizontal age-point graph: the natal (radix or local) or the nodal
// age point against time over whole calendar years, laid down once as a
// display list for the window, the printer, the preview canvas and the
// tests. What differs between the two variants and between the window and
// the page is a row of FilaHorizontal; the steps are one routine.
//
// Layout: day t of the period at x(t) = xL + dx t; eleven rows of 30 units
// from yB up to yT (point 1 at the top); the sign band on y0 = yT - 30 fy;
// the house intensity curve above it; time axis, months and years below.
#include "agepoint/aspectos_pe.hpp"
#include "agepoint/edad.hpp"
#include "agepoint/hora_pe.hpp"
#include "drawing/lista_dibujo.hpp"

#include <optional>
#include <string>
#include <utility>

namespace vt::agepoint {

enum class VarianteHorizontal { radix, nodal };

// Day of the house of the Low Point and of the Invert Point: the golden
// sections 0.618034 and 0.381966 of 2191.5 days, as the dates lists take them.
inline constexpr double dia_punto_bajo = 1354.421511;
inline constexpr double dia_punto_inversion = 837.078489;

// The window's year rules before a drawing: a year below 1000 is raised by
// 1900 (1900 itself becomes 2000), a start before the birth year becomes
// the birth year, and an end before the start becomes the start.
std::pair<int, int> periodo_grafica(int inicio, int fin, int anio_nacimiento);

// The house intensity at u years into the house.
double intensidad_casa(double u);

// The age point of day d since the birth with its orb window: the natal one
// on the window's cusps, the nodal one from the node (cusp 1 of the nodal
// chart). Both take their window from the signed one-day steps, so a step
// across 0 degrees Aries keeps its aspects.
VentanaPe pe_natal_dia(const double* cuspides, double d, double orbe_dias);
VentanaPe pe_nodal_dia(double nodo, double d, double orbe_dias);

// The run flags of the aspect marks by point 0..12 and aspect row 0..21: set
// from the sample that drew the glyph while the pair stays in orb. Every
// drawing starts them cleared, so a page after the screen gets its glyphs.
struct MarcasEnCurso {
    bool f[13][22] = {};
    void limpia();
};

// One row of the table.
struct FilaHorizontal {
    VarianteHorizontal variante = VarianteHorizontal::radix;
    bool papel = false;
    double muestras = 400;         // samples of the band and the marks
    double muestras_curva = 400;   // samples of the house count and curve
    double base = 0.935;           // yB / H
    double alto_filas = 0.665;     // 330 uy / H
    double u = 1;                  // the unit of short offsets
    double extension_derecha = 5;  // time axis beyond xR
    double y_meses = 5, y_anios = 14;
    double tam_ejes = 7.5, tam_numeros = 10;
    double x_glifo_fila = 20;      // row glyphs at xR + this fx
    double y_numero_casa = 70, x_numero_casa = 0;  // number at a house change
    bool cambio_agua = false;      // the house-change line in colour water (else black)
    double y_signo = 10, escala_signo_x = 1.75, escala_signo_y = 1.5;
    double x_signo_inicio = 5;     // start sign at xL + this fx + 5 dx
    double dy_marca = 1;           // the window's mark dot above its row position
    const char* rotulo_orbe = "";  // the orb caption the window's graph writes
};
extern const FilaHorizontal fila_radix_ventana, fila_radix_papel, fila_nodal_ventana, fila_nodal_papel;
const FilaHorizontal& fila_horizontal(VarianteHorizontal v, bool papel);

struct ColoresHorizontal {
    long fuego = 255, tierra = 0x008000, aire = 0x00FFFF, agua = 0xFF0000, negro = 0;
};
ColoresHorizontal colores_ajustes();

struct EntradaHorizontal {
    double W = 640, H = 480;  // the surface's scale width and height
    double fx = 1, fy = 1;    // its width / 640 and height / 480 (the window's own)
    int anio_inicio = 0, anio_fin = 0;
    Fecha nacimiento;
    double orbe_dias = 165;
    const double* puntos = nullptr;    // rows 1..11
    const double* cuspides = nullptr;  // 1..12: radix (or shifted) cusps; nodal cusp 1 = the node
    double nodo = 0;                   // the true lunar node (the nodal sign entries)
    std::optional<Fecha> evento;       // event mode: its date
    TablasPe tablas;
    ColoresHorizontal colores;
    std::string fuente;
};

struct GraficaPe {
    drawing::ListaDibujo lista;
    double dias_periodo = 0, paso_muestra = 0, paso_curva = 0;
    double x_izquierda = 0, x_derecha = 0, escala_dias = 0;
    double y_base = 0, y_tope = 0, escala_grados = 0, y_cero = 0;
    double edad_inicio = 0;  // age in days on 1 January of the first year (negative before the birth)
    int casa_inicio = 0, signo_inicio = 0;
    double entradas[13] = {};  // sorted sign entries 1..12 (house-space degrees)
    int signos[13] = {};
    int n_muestras = 0;
    std::string rotulo_orbe;   // the window's orb caption
};

// The sign entries of the variant into `entradas` (by sign 1..12).
void entradas_signos(VarianteHorizontal v, const double* cuspides, double nodo, double* entradas);
// Sorts entradas 1..n ascending carrying the signs (selection sort; of equal
// values the later one is taken).
void ordena_signos(int n, double* entradas, int* signos);
// The sign at house-space position p; `inicio` counts an entry equal to p
// as greater.
int signo_en(const double* entradas, const int* signos, double p, bool inicio);

GraficaPe construye_horizontal(const EntradaHorizontal& e, const FilaHorizontal& f, MarcasEnCurso& m);
// The same into `g`, whose list keeps its storage from the drawing before.
void construye_horizontal(const EntradaHorizontal& e, const FilaHorizontal& f, MarcasEnCurso& m, GraficaPe& g);

// The page titles of the variant.
struct TitulosHorizontal {
    std::string tipo_carta;              // "RADIX", "LOCAL"
    std::string encabezado;              // encabezado_carta
    std::string lugar;                   // lugar_actual (LOCAL)
    int anio_inicio = 0, anio_fin = 0;
    double orbe_dias = 165;
    const std::string* evento = nullptr;          // the event list's text, when shown
    const MomentoPe* rectificacion = nullptr;     // the panel's moment, when shown
};
void titulos_horizontal(drawing::ListaDibujo& l, VarianteHorizontal v, const TitulosHorizontal& t);

} // namespace vt::agepoint

#pragma once
// The aspect grids: the triangular grid of one chart's aspects (salida.d)
// and the square grid of two charts' cross-aspects (salida1.d), on the
// window's canvas and on the page. The model (points, cells, glyphs, marks,
// values, tally) is plain data; the drawing members draw on the surface they
// are given, the window's canvas or a page (pr_).
#include "drawing/aspectos_archivos.hpp"
#include "drawing/destino.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/surface.hpp"

#include <string>
#include <vector>

namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

// Points 1..n_puntos switched on in `interruptores` (column 0 == 1), and the
// ordinal of each (its place among them, from 1; 0 when off).
struct PuntosRejilla {
    std::vector<int> activos;
    int ordinal[61] = {};
    int n() const { return static_cast<int>(activos.size()); }
};
PuntosRejilla puntos_rejilla(int n_puntos, const double (*interruptores)[4]);

// Glyph code of an angle: 15, 75, 105, 165, 0, 30, 45, 60, 72, 90, 120, 135,
// 144, 150, 180, 888, 999 -> 13 .. 29; 0 for any other angle (no glyph).
int glifo_de_angulo(double angulo);
inline bool es_declinacion(double angulo) { return angulo == 888 || angulo == 999; }

// A record placed in the grid; false when a point is not active.
struct Celda {
    int columna = 0, fila = 0;
};
// One chart: the column of the earlier point, the row of the later one
// minus 1, whichever point the record carries first.
bool celda_lista(const PuntosRejilla& p, const drawing::AspectoLista& r, Celda& c);
// Two charts: column of the chart-1 body, row of the chart-2 body.
bool celda_comparado(const PuntosRejilla& p, const drawing::Contacto& r, Celda& c);

// Marks after a one-chart value: " "/"G", "#" (" " with point 11) or " ",
// then "A"/"S" unless the chart is a composite; declinations: "A"/"S" only.
std::string marcas_lista(const drawing::AspectoLista& r, bool compuesta);
std::string letra_movimiento(int movimiento, bool compuesta);

// Value texts in the number form (" .07", " 2.53").
std::string centesimas(long long diezmilesimas);  // Int(v / 100) / 100
std::string decimas(long long diezmilesimas);     // Int(v / 1000) / 10

struct Recuento {
    int amarillo = 0, verde = 0, rojo = 0, azul = 0;
    // The harmonic proportion 1 : 2 : 3 of green, red and blue.
    int verde_armonico() const;
    int rojo_armonico() const;
    int azul_armonico() const;
    void cuenta(double angulo);
};

// What the grids read of a chart.
struct VistaRejilla {
    const double* posiciones = nullptr;    // columns (and rows of one chart)
    const double* posiciones_2 = nullptr;  // rows of the comparative grid
    const std::string* marcas_movimiento = nullptr;  // [b] "r" retrograde
    drawing::CartaEnPantalla tipo_carta;
    bool huber = false;
};
// The chart's pos_planetas, planetas_2, motion marks and kind, and modo_huber.
VistaRejilla vista_rejilla(const drawing::EstadoCarta& c);

// Screen: the whole one-chart grid on the canvas (W x H of the window),
// returning the tally; the tally and method title go on `ventana` in the
// Huber mode.
Recuento cuadro_asp(platform::Surface& lienzo, platform::Surface* ventana, double W, double H,
                    const PuntosRejilla& p, const std::vector<drawing::AspectoLista>& lista,
                    const VistaRejilla& v);
// Page: the grid, tally, title and header on the page it is given.
void pr_cuadro_asp(platform::Surface& s, drawing::Destino d, const PuntosRejilla& p,
                   const std::vector<drawing::AspectoLista>& lista,
                   const VistaRejilla& v, const std::string& encabezado);
// Printed cell width: 0.052 of the page, narrowed so that n + 1 columns end
// inside the page.
double ancho_celda_pagina(double SW, double margen_izq, int n);

// Screen and page of the comparative grid.
void cuadro_comp(platform::Surface& lienzo, double W, double H, const PuntosRejilla& p,
                 const std::vector<drawing::Contacto>& lista, const VistaRejilla& v);
// The page heads its sides as the screen does: `rotulo_2` (the rows' chart)
// on the left, `rotulo_1` beside it; `rotulo_2` empty: `rotulo_1` alone.
void pr_cuadro_comp(platform::Surface& s, drawing::Destino d, const PuntosRejilla& p,
                    const std::vector<drawing::Contacto>& lista,
                    const VistaRejilla& v, const std::string& rotulo_1, const std::string& rotulo_2);

} // namespace vt::charts

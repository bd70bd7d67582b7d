#pragma once
// The chart on display: the record loaded last (carta_*), the longitudes the
// wheel being drawn uses (pos_planetas, cuspides and the outer chart's
// planetas_2, cuspides_2), where each glyph went, and the house zones of the
// wheel drawn last. Arrays are indexed from 1 like the rest of the program.
//
// Elsewhere: the three further numbers of every body (carta_lat_vel), the
// number of points drawn (num_puntos) and modo_huber live in
// vt::drawing::aspectos(), which reads them; the motion marks in column 2 of
// settings::ajustes().codigos_cuerpos; sistema_casas, zodiaco and
// texto_zodiaco in engine::motor().
#include "drawing/lugares_glifos.hpp"

#include <string>

namespace vt::drawing {

struct EstadoCarta {
    // --- The record loaded last --------------------------------------------
    std::string nombre_carta;
    std::string fecha_carta;       // "yyyymmdd", month and day blank-padded
    std::string hora_carta;        // "hhmmss"
    std::string lugar_texto;       // "N 47.22.00/E 008.33.00"
    std::string encabezado_carta;  // name, date and time, place, label; CR between
    // Row h = house 1..12: [1] sign, [2] degrees, [3] minutes, [4] seconds,
    // [5] longitude in degrees.
    double carta_cuspides[14][6] = {};
    // Row b = body 1..n_cuerpos: [1] sign, [2] degrees, [3] minutes,
    // [4] seconds, [5] house, [6] longitude in degrees.
    double carta_cuerpos[61][7] = {};
    // The loaded radix: house h's cusp and body b, longitudes in degrees.
    double cuspide_radix(int h) const { return carta_cuspides[h][5]; }
    double cuerpo_radix(int b) const { return carta_cuerpos[b][6]; }
    // The wheel arrays as the radix: cuspides 1..12, pos_planetas 1..n (at most 60).
    void rueda_del_radix(int n) {
        for (int h = 1; h <= 12; ++h) cuspides[h] = cuspide_radix(h);
        for (int b = 1; b <= n && b <= 60; ++b) pos_planetas[b] = cuerpo_radix(b);
    }

    // --- The wheel being drawn ---------------------------------------------
    double pos_planetas[61] = {};
    double planetas_2[61] = {};
    double cuspides[21] = {};
    double cuspides_2[21] = {};

    // Place of each point's glyph on the wheel placed last.
    LugaresGlifos lugares_glifos;

    // House zones of the wheel drawn last, 1..12.
    double tamanio_casa[61] = {};
    double punto_inversion[61] = {};
    double punto_bajo[61] = {};
    // House of each listed body, by the side tables.
    int casa_planetas[61] = {};

    // "Show Years" of the chart windows.
    bool muestra_anios = false;
    // Several wheels share the surface (the menu's multiple charts).
    bool presentacion_multiple = false;
    // The records of the two charts of a two-chart file are app().cliente_1/2.
};

EstadoCarta& carta();

// Sets num_puntos for the wheel and tables of the chart on display: the
// eleven Huber points in the Huber mode, else n_cuerpos. Returns it.
int fija_num_puntos();

} // namespace vt::drawing

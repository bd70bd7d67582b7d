#pragma once
// A chart as the drawing routines read it: one record loaded (carta_*,
// its three numbers and motion mark per body, its house system and zodiac),
// the kind it is shown as, the longitudes the wheel being drawn uses
// (pos_planetas, cuspides and the outer chart's planetas_2, cuspides_2), and
// what the drawing leaves: where each glyph went, the house zones and the
// house of every listed body. Arrays are indexed from 1 like the rest of the
// program.
//
// Each chart window holds one: it loads its record into it (carta_carga.hpp),
// sets its kind, and hands it to the wheel, its side tables and its pages,
// which read the chart from it and leave their results in it. Nothing below
// the windows reads another window's chart.
//
// carta() is the chart on display: every chart window puts its own there as
// it activates and as it opens a sub-window (aspect grid, comparative grid,
// figures, energy),
// with the aspects its last wheel drawing found; the sub-window takes it as a
// value once, as it opens, and draws its screen and its pages from that copy
// alone, whatever chart another window shows or draws since. The menus put
// there the kind and the several-wheels setting for the window they open. No
// routine below the windows reads it.
//
// Elsewhere: the number of points drawn (num_puntos) and modo_huber live in
// vt::drawing::aspectos() (a chart keeps those of its window's last drawing,
// below); the engine's house system and zodiac in
// engine::motor() (a record loaded puts its own in force there, and its
// motion marks in column 2 of settings::ajustes_orbes().codigos_cuerpos).
#include "drawing/aspectos_archivos.hpp"
#include "drawing/lugares_glifos.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/zodiaco.hpp"

#include <string>
#include <vector>

namespace vt::engine {
enum class SistemaCasas;
}

namespace vt::drawing {

struct EstadoCarta {
    // --- The record loaded ---------------------------------------------------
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
    // Latitude and daily motions of each body, row = point: [1] latitude,
    // [2] motion in longitude, [3] motion in latitude.
    double carta_lat_vel[61][4] = {};
    // The same for chart 1 and chart 2 of a two-chart window.
    double carta_lat_vel_1[61][4] = {};
    double carta_lat_vel_2[61][4] = {};
    // Each body's motion mark as codigos_cuerpos column 2 holds it: "d"
    // direct, "r" retrograde, "s" stationary ("" none yet).
    std::string marcas_movimiento[61];
    // The house system and zodiac the record was cast in; the zodiac's
    // caption as motor().texto_zodiaco has it (" TROPIC  ", " SIDERAL ").
    engine::SistemaCasas sistema_casas{};  // KOCH, the first
    engine::Zodiaco zodiaco = engine::Zodiaco::tropical;
    std::string texto_zodiaco = " TROPIC  ";
    // Days of February in the record's year (0: no record loaded yet).
    int dias_febrero = 0;
    // The loaded radix: house h's cusp and body b, longitudes in degrees.
    double cuspide_radix(int h) const { return carta_cuspides[h][5]; }
    double cuerpo_radix(int b) const { return carta_cuerpos[b][6]; }
    // The wheel arrays as the radix: cuspides 1..12, pos_planetas 1..n (at most 60).
    void rueda_del_radix(int n) {
        for (int h = 1; h <= 12; ++h) cuspides[h] = cuspide_radix(h);
        for (int b = 1; b <= n && b <= 60; ++b) pos_planetas[b] = cuerpo_radix(b);
    }

    // --- The kind it is shown as ---------------------------------------------
    // The wheel's aspect lines, its houses and the titles follow it.
    CartaEnPantalla tipo;

    // --- The wheel being drawn -------------------------------------------------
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
    // Taken by the window at its load, so that a drawing anew behind another
    // window reads no subject of the engine: the birth date its year ring
    // counts from ("dd/mm/yyyy"; empty: the client's) and a horary chart's
    // question (the event's name).
    std::string fecha_anios;
    std::string pregunta_horaria;
    // The records of the two charts of a two-chart file are app().cliente_1/2.
    // The client the window names in its caption, taken at the load too.
    std::string nombre_cliente;

    // --- What the window's last wheel drawing found ----------------------------
    // The aspect list that drawing wrote (salida.d as it left it), the points
    // it searched and whether it ran in the Huber mode: what the sub-windows
    // opened from the window show and print. Other windows rewrite the file.
    std::vector<AspectoLista> aspectos_dibujados;
    int num_puntos = 0;
    bool modo_huber = false;
    // A comparison window's: the cross contacts its superposed wheel wrote
    // (salida1.d as it left it) and the captions of its inner and outer
    // chart as it put them in force (rotulo_carta_1, rotulo_carta_2), what
    // the comparative grid opened from it shows and prints.
    std::vector<Contacto> contactos_dibujados;
    std::string rotulo_carta_1, rotulo_carta_2;
};

// The chart on display (see above).
EstadoCarta& carta();
// The chart on display under the house system and zodiac of motor() and the
// motion marks of the settings: what a window whose record cannot be loaded
// shows instead.
EstadoCarta& carta_en_vigor();

// Into `c`, right after its window's wheel drawing: the aspect list that
// drawing left in the working folder, the points it searched and the Huber
// mode (EstadoCarta::aspectos_dibujados, num_puntos, modo_huber).
void toma_aspectos_dibujados(EstadoCarta& c);
// Into `c`, right after its comparison window's superposed wheel: the cross
// contacts that drawing left in the working folder and the points it tested
// (contactos_dibujados, num_puntos).
void toma_contactos_dibujados(EstadoCarta& c);

// The points a drawing searches in a mode: the eleven Huber points in the
// Huber mode, else n_cuerpos (at most 60).
int puntos_del_modo(bool huber);
// Sets num_puntos for the wheel and tables of a chart: the points of the
// mode in force. Returns it.
int fija_num_puntos();

} // namespace vt::drawing

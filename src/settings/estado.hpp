#pragma once
// The user's settings and the program-wide values the start fills: folders,
// language texts, orb tables, profile settings, colours, fonts and the
// counsellor lines. Every window reads them; the start routine, the profile
// and orb readers and the settings windows write them.
//
// Arrays are sized so that the 1-based indices used throughout work
// directly (element 0 is allocated and unused unless said otherwise).
// Texts are Windows-1252 bytes. Two-state settings hold "S" or "N" (empty
// before the profile is read). Colours are RGB values, red + 256 * green +
// 65536 * blue.
//
// Not here: the house system and zodiac (`sistema_casas`, `zodiaco`,
// `texto_zodiaco`) and `tipo_carta` live in vt::engine::motor(); the chart
// subject with `nro_natal` and `indice_evento`, the home location and
// `fecha_hoy`, `hora_actual`, `dias_mes` in vt::engine::sujeto() and
// vt::engine::fechas().
#include <string>

namespace vt::settings {

struct EstadoAjustes {
    // --- Constants set once by Main -------------------------------------
    std::string version_programa;       // "6.97E"
    int peso_planetas[13] = {};         // 1..11: Sun..Pluto, lunar node
    std::string nombres_cuerpos[27];    // 1..25, fixed-width labels
    long color_negro = 0;
    long color_relleno = 0;             // fill of the vector glyphs
    std::string codigo_idioma;          // "EN"; the profile may replace it
    std::string cadena_vacia;           // never assigned, always empty

    // Folders, each ending in the separator.
    std::string ruta_programa;
    std::string ruta_bases;             // ruta_programa + "cl_bases/"
    std::string ruta_temp;
    std::string ruta_datos;

    // Interface texts by number, 0..1800, from the language database.
    std::string textos[1801];

    // Supplier's contact: ends the missing-font messages and the About text.
    // Lines are separated by "\r\n".
    std::string contacto_soporte;

    // --- Set by the cover window -----------------------------------------
    int resolucion_x = 0;               // pixels
    float ancho_pantalla = 0;           // twips
    std::string archivo_perfil;         // profile in use, in ruta_programa

    // --- Set by the start routine ----------------------------------------
    std::string archivo_atlas;          // "Lugar_MS.mdb"
    std::string lineas_consejero[5];    // 1..4, at most 25 characters each
    std::string calculo_pendiente;      // "S" at start
    std::string modo_c;                 // "N"
    std::string modo_d_dir;             // "S" direct primary directions, "N" converse
    std::string fecha_prog;             // target date of the directions, "dd/mm/yyyy"
    std::string analisis_eventos;       // "N"
    double divisiones_trazo = 0;        // 50
    double paso_trazo = 0;              // 1.6
    std::string fuente_texto;           // "Lucida Sans Typewriter" or "Letter Gothic"
    std::string base_actual;            // path of the client database in use
    std::string formato_fecha_usuario;  // saved short-date format (unused on Linux)

    // --- Orb tables, from the orb file in use ----------------------------
    int n_aspectos = 0;                 // 15
    int n_cuerpos = 0;                  // 19
    // Row k = aspect k: [0] switch 1/0, [1] angle, [2] colour number 1..16,
    // [3] line code 1..5 (continuous, dash, dot, dot-dash, dot-dot-dash).
    double tabla_aspectos[19][4] = {};
    // Row b = point b: [0] switch 1/0, [1] point code, [2] colour number.
    double tabla_cuerpos[61][4] = {};
    // (b, k): orb in degrees of point b for aspect k; k 1..15 by angle
    // (0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180),
    // 16 declination aspects, 17 a spare column.
    double tabla_orbes[61][31] = {};
    double tabla_aspectos_sinastria[19][4] = {};
    double tabla_cuerpos_sinastria[61][4] = {};
    double tabla_orbes_sinastria[61][31] = {};
    // Column 1: symbol character(s) of point b; column 2 belongs to the
    // chart loader (motion mark).
    std::string codigos_cuerpos[61][4];
    std::string nombres_orbe[61];       // point names of the radix section

    // --- User profile, line 1 --------------------------------------------
    double factor_orbe = 0;             // 1, or 1.1 for "Good Will"
    std::string con_relocacion;         // always "N" after the start
    std::string corrige_precesion;
    std::string fuente_simbolos;        // "Zodgly"
    std::string orbe_fijo_si;           // "S" one fixed orb, "N" synastry table
    std::string archivo_orbes;          // base name of the orb file in use
    std::string base_perfil;            // "." = ruta_programa + cl_bases/clients.mdb
    // 0..8 the first nine check boxes of the graphic details, 9 and 10 kept
    // as read; 1 on, 0 off.
    int opciones_dibujo[61] = {};
    std::string muestra_consejero;
    std::string texto_con_simbolos;
    std::string contorno_pantalla;
    std::string contorno_impresion;
    std::string incluye_16_nuevas;
    std::string campo_orden;            // "APNOM" or "NOMAP"
    std::string incluye_incompletas;
    std::string reserva_perfil_28;      // kept as read
    double reserva_perfil = 0;          // kept as read
    std::string lineales_enlazadas;
    std::string planetas_negrita;
    std::string estilo_glifos;          // "std" or "hub" (compared exactly)

    // --- User profile, line 2 --------------------------------------------
    long paleta_colores[61] = {};       // 1..16, indexed by the colour numbers
    long color_fuego = 0;               // signs and houses 1, 5, 9
    long color_tierra = 0;              // 2, 6, 10
    long color_aire = 0;                // 3, 7, 11
    long color_agua = 0;                // 4, 8, 12
    long color_ip = 0;                  // Invert Point marks
    long color_lp = 0;                  // Low Point marks
    double ancho_fuerte = 0;            // width factor, strong aspect lines
    double ancho_debil = 0;             // width factor, weak aspect lines

    // --- User profile, line 3 (the home location is in the engine) -------
    double razon_aspectos = 0;          // ring radii as fractions of the
    double razon_planetas = 0;          // wheel radius; 0.615, 0.655, 0.83
    double razon_signos = 0;            // by default
    std::string tabla_clientes;         // client table in use

    // --- Options of the chart windows ------------------------------------
    std::string asp_transpersonales;    // "N" hides aspects of bodies 8..10
    std::string asp_nodo_lunar;         // "N" hides aspects of body 11
};

EstadoAjustes& ajustes();

} // namespace vt::settings

#pragma once
// The profile and chart options: what the user profile, the cover window and
// the start routine set, and the options of the chart windows. Two-state
// settings not yet typed hold "S" or "N" (empty before the profile is read); texts are
// Windows-1252 bytes; arrays are sized for the 1-based indices used
// throughout (element 0 unused unless said otherwise).
#include <map>
#include <string>

namespace vt::settings {

struct AjustesPerfil {
    std::string version_programa;       // "6.97E", set once by Main

    // Supplier's contact: ends the missing-font messages and the About text.
    // Lines are separated by "\r\n".
    std::string contacto_soporte;

    // --- Set by the cover window -----------------------------------------
    int resolucion_x = 0;               // pixels
    float screen_width = 0;             // twips
    std::string archivo_perfil;         // profile in use, in program_folder

    // --- Set by the start routine ----------------------------------------
    std::string archivo_atlas;          // "Lugar_MS.mdb"
    std::string lineas_consejero[5];    // 1..4, at most 25 characters each
    bool analisis_eventos = false;
    double divisiones_trazo = 0;        // 50
    double paso_trazo = 0;              // 1.6
    std::string base_actual;            // path of the client database in use
    // The profile CONFIG.TXT names when it could not be read and Default.ts
    // stands in for it (empty otherwise): CONFIG.TXT keeps naming it.
    std::string perfil_sustituido;
    std::string formato_fecha_usuario;  // saved short-date format (unused on Linux)

    // --- User profile, line 1 (orb and font settings: estado_orbes.hpp,
    // estado_fuentes.hpp) ----------------------------------------------------
    bool con_relocacion = false;        // always off after the start
    // The house-system name as the profile last read holds it, even one the
    // engine does not know (motor().sistema_casas then keeps its system);
    // the start routine and the profile window decide what to do with that.
    std::string sistema_casas_leido = "KOCH";
    bool corrige_precesion = false;
    std::string base_perfil;            // "." = program_folder + cl_bases/clients.mdb
    // 0..8 the first nine check boxes of the graphic details, 9 and 10 kept
    // as read; 1 on, 0 off.
    int opciones_dibujo[61] = {};
    bool muestra_consejero = false;
    bool texto_con_simbolos = false;
    bool contorno_pantalla = false;
    bool contorno_impresion = false;
    bool incluye_16_nuevas = false;
    std::string campo_orden;            // "APNOM" or "NOMAP"
    bool incluye_incompletas = false;
    std::string reserva_perfil_28;      // kept as read
    double reserva_perfil = 0;          // kept as read
    bool lineales_enlazadas = false;
    // The profile's yes/no fields as the file held them, by place in the
    // file; the writer keeps an odd one while its setting reads the same.
    std::map<int, std::string> banderas_leidas;

    // --- User profile, line 3 (the home location is in the engine) -------
    double razon_aspectos = 0;          // ring radii as fractions of the
    double razon_planetas = 0;          // wheel radius; 0.615, 0.655, 0.83
    double razon_signos = 0;            // by default
    std::string tabla_clientes;         // client table in use

    // --- Options of the chart windows ------------------------------------
    bool asp_transpersonales = true;    // off hides aspects of bodies 8..10
    bool asp_nodo_lunar = true;         // off hides aspects of body 11
};

AjustesPerfil& ajustes_perfil();

} // namespace vt::settings

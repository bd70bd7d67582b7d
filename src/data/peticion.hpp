#pragma once
// The dated-chart request (the Calculate button of the request window) as
// plain C++: the boxes' choices, date, time, zone, latitude and longitude
// checked in their order with the message and focus of each failure, the
// zone total (zone box + the offset shown before the click), the place
// label, the solar-return age, and the dispatch of the eleven techniques to
// their computation and title. A technique's text exists only where it is
// shown or read. The computations and the
// technique chart window are hooks the forecast layer installs; a missing
// hook computes and opens nothing, a failing one is told and opens nothing.
#include <functional>
#include <optional>
#include <string>

#include "data/ganchos_tecnicas.hpp"

namespace vt::data {

enum class MenuTecnica { Diaria, Horaria, Directas, Solar, Lunar, Mercurio, Venus, Marte, DiaPorAnio, ArcoSolar, Naibod };

// The technique the request window was last filled for.
struct EstadoPeticion {
    std::optional<MenuTecnica> tecnica;  // none before a technique is asked for
};
EstadoPeticion& peticion();

// A dated chart as the request confirmed it: all its computation takes
// besides the event switch. The technique chart window keeps it with the
// chart and computes from it again (another stored event, the aspect list).
struct PeticionTecnica {
    MenuTecnica tecnica = MenuTecnica::Diaria;
    OpcionesTecnica opciones;
    std::string fecha;   // the validated date, "dd/mm/yyyy" + letter
    std::string hora;    // the time of interest, "hh:mm:ss"
    std::string gmt;     // the zone total
    std::string rotulo;  // the place label of the chart
};

// The computations are the technique hooks (ganchos_tecnicas); these are
// the request's own calls out of the data layer.
struct GanchosPeticion {
    // Carta_h, with the request its chart was computed for and its title.
    std::function<void(const PeticionTecnica&, const std::string& titulo)> muestra_carta;
    // The relocation place lat_local / lon_local, written only with Check4 ticked.
    std::function<void(const std::string& lat, const std::string& lon)> reubica;
};
GanchosPeticion& ganchos_peticion();

enum class CampoPeticion { Ninguno, Fecha, Hora, Gmt, Latitud, Longitud };

// The window's boxes as the Calculate click finds them.
struct EntradaPeticion {
    std::string extra;               // Combo1, read before the look-up
    int check4 = 0, check2 = 0, check3 = 0;  // a box counts only at value 1
    std::string fecha;               // cajas[10]
    std::string hora;                // mehora
    std::string gmt;                 // cajas[3]
    std::string latitud, longitud;   // cajas[4], cajas[5]
    std::string ciudad;              // cajas[1]
    std::string codigo;              // Text1
    std::function<void()> oculta;    // hides the window once the chart is computed and shown
};

// The choices of the window's boxes.
OpcionesTecnica opciones_de(const EntradaPeticion& e);
// The boxes' choices the window shows again at its next showing and the
// profile file keeps: Relocation and Precession.
void recuerda_opciones(const OpcionesTecnica& o);

struct ResultadoPeticion {
    bool valida = false;      // every check passed
    bool abierta = false;     // the chart window was shown
    CampoPeticion foco = CampoPeticion::Ninguno;
    std::optional<PeticionTecnica> peticion;  // once valid, with a technique
};

// Full years from a birth date to a date ("dd/mm/yyyy" read by position),
// counted by month and day: 20/05/1960 to 10/05/2000 is 39, to 20/05/2000 40.
int edad_revolucion(const std::string& fecha_nacimiento, const std::string& fecha);

// "[HL:time-city/code]" and its shorter forms; `rotulo_natal` without relocation.
std::string rotulo_peticion(const std::string& ciudad, const std::string& codigo, const std::string& hora,
                            bool relocacion, const std::string& rotulo_natal);

// One row of the technique table run: the chart's title and what the
// computation reported.
struct DespachoTecnica {
    std::string titulo;
    bool instalada = false;  // the technique's hook is installed
    ResultadoTecnica resultado;
};

// The title as the chart kind on show, where a window shows the chart: only
// when the chart was computed, or when no computation is installed (a failed
// computation keeps the title of the chart on show).
void publica_titulo(const DespachoTecnica& d);
// The kind the technique chart window shows: the request's technique, or
// "RADIX" when there is none.
std::string tipo_tecnica();

// The technique of the request prepared and run: the target date is
// fecha_evento with event analysis, else the request's date; the daily and
// horary charts take the event's moment and place, or the request's time
// and zone with the natal or relocation place. Nothing is shown: the caller
// that shows the chart publishes its title.
DespachoTecnica despacha_tecnica(const PeticionTecnica& p, bool eventos);

// Runs the request on `e` (its boxes take the normalised texts). Messages go
// through platform::dialogs().
ResultadoPeticion calcula_peticion(EntradaPeticion& e);

// --- The Forecast menu entries that open the request window --------------------------

// The technique a request's text names (the language's text of its entry:
// text 701 for the solar return...); none for any other text. The text
// stays in the window's box; the program goes by the technique.
std::optional<MenuTecnica> tecnica_de_texto(const std::string& texto);
// The language's text for the technique.
std::string texto_tecnica(MenuTecnica m);
// The text of the request's technique; empty when there is none.
std::string texto_peticion();

// What one entry puts into the request window before showing it.
struct LlenadoPeticion {
    MenuTecnica tecnica = MenuTecnica::Diaria;
    std::string fecha;                    // cajas[10]: today
    bool calendario = false;              // the picker set to today (year 999 on)
    std::string hora;                     // mehora: birth time, or now for the horary chart
    std::string ciudad;                   // cajas[1] and list3; "*" is none
    std::string pais;                     // DBCombo1: the name after the first "-", or the whole text
    std::optional<std::string> codigo;    // Text1; kept (none) for a country without "-"
    std::string gmt, latitud, longitud;   // cajas[3], [4] without the leading blank, [5]
    bool converse_activo = false;         // Check3 enabled
    std::optional<bool> precesion_activa; // Check2 enabled; none leaves it
};

// The fill of `m` from today's date and the chart subject's birth data;
// `ahora` is the time of day "hh:mm:ss" for the horary chart.
LlenadoPeticion llenado_menu(MenuTecnica m, const std::string& ahora);

} // namespace vt::data

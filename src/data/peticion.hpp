#pragma once
// The dated-chart request (the Calculate button of the request window) as
// plain C++: the options recorded, date, time, zone, latitude and longitude
// checked in their order with the message and focus of each failure, the
// zone total (zone box + the offset shown before the click), the place
// label, the solar-return age, and the dispatch of the eleven technique
// texts to their computation and title. The computations and the
// technique chart window are hooks the forecast layer installs; a missing
// hook computes and opens nothing, a failing one is told and opens nothing.
#include <functional>
#include <optional>
#include <string>

namespace vt::data {

// State of the request that the technique windows read.
struct EstadoPeticion {
    std::string tecnica;      // one of the eleven technique texts
    std::string fecha_aux;    // the validated date, "dd/mm/yyyy" + letter
    std::string rotulo_fecha; // place label of the dated chart
    std::string tipo_carta;   // title of the technique chart (not the engine's house kind)
};
EstadoPeticion& peticion();

struct GanchosPeticion {
    // Each returns false (or throws) when the computation failed.
    std::function<bool(double edad)> solar;
    std::function<bool(std::string& fecha)> lunar;
    std::function<bool(int fila, std::string& fecha)> revolucion;
    std::function<bool(std::string& fecha, std::string& hora, std::string& gmt, std::string& lat, std::string& lon)> diaria;
    std::function<bool(std::string& fecha, std::string& hora, std::string& gmt, std::string& lat, std::string& lon)> horaria;
    std::function<bool(int modo)> secundarias;
    std::function<bool(std::string& fecha)> dire;
    std::function<void()> muestra_carta;  // Carta_h
    // The relocation place lat_local / lon_local, written only with Check4 ticked.
    std::function<void(const std::string& lat, const std::string& lon)> reubica;
};
GanchosPeticion& ganchos_peticion();

enum class CampoPeticion { Ninguno, Fecha, Hora, Gmt, Latitud, Longitud };

// The window's boxes as the Calculate click finds them.
struct EntradaPeticion {
    std::string extra;               // Combo1, read before the look-up
    int check4 = 0, check2 = 0, check3 = 0;  // a box counts only at value 1
    std::string fecha;               // Text3(10)
    std::string hora;                // mehora
    std::string gmt;                 // Text3(3)
    std::string latitud, longitud;   // Text3(4), Text3(5)
    std::string ciudad;              // Text3(1)
    std::string codigo;              // Text1
};

struct ResultadoPeticion {
    bool valida = false;      // every check passed
    bool abierta = false;     // the chart window was shown
    CampoPeticion foco = CampoPeticion::Ninguno;
};

// Full years from a birth date to a date ("dd/mm/yyyy" read by position),
// counted by month and day: 20/05/1960 to 10/05/2000 is 39, to 20/05/2000 40.
int edad_revolucion(const std::string& fecha_nacimiento, const std::string& fecha);

// "[HL:time-city/code]" and its shorter forms; `rotulo_natal` without relocation.
std::string rotulo_peticion(const std::string& ciudad, const std::string& codigo, const std::string& hora,
                            bool relocacion, const std::string& rotulo_natal);

// Runs the request on `e` (its boxes take the normalised texts). Messages go
// through platform::dialogs().
ResultadoPeticion calcula_peticion(EntradaPeticion& e);

} // namespace vt::data

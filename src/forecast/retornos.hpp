#pragma once
// Returns: the Sun, the Moon, Mercury, Venus or Mars back at its radix
// longitude, optionally advanced by the precession since birth. Every search
// has a bound; reaching it is a failure with its reason and nothing is
// written.
#include "forecast/carta_tecnica.hpp"

#include <string>

namespace vt::forecast {

// Bounds of the searches.
inline constexpr int max_pasos_lunar = 200;
inline constexpr int max_pasos_solar = 50;
inline constexpr int max_pasos_camino = 300;    // day walk of a planetary return
inline constexpr double max_dias_cruce = 400;   // bracketing of the crossing
inline constexpr int max_pasos_refino = 100;    // secant/bisection steps

inline constexpr const char* sin_retorno_lunar = "no lunar return found";
inline constexpr const char* sin_retorno_solar = "no solar return found";

// Converse date: as many days before the birth as the date lies after it
// (a date before the birth mirrors forward the same way). Gregorian leap
// rule for every year. False, with `motivo`, when the result would lie
// before year 0.
bool ru_conversa(double dn, double mn, double yn, double di, double mi, double yi, double& dc,
                 double& mc, double& yc, std::string& motivo);

// How many trials or passes the search took.
struct CuentaBusqueda {
    int pasos = 0;          // trials (lunar), passes (solar), walk passes (planets)
    int evaluaciones = 0;   // body positions computed
};

struct ResultadoRetorno : ResultadoCarta {
    CuentaBusqueda cuenta;
};

// Lunar return from 25 days before `fecha` (before its converse date in the
// converse form). Named "RLD("/"RLC(" + fecha + ") " + client.
struct EntradaLunar : EntradaTecnica {
    std::string fecha;
};
ResultadoRetorno calcula_lunar(const EntradaLunar& e);
// Solar return of the year birth year + edad (negative: converse). Named
// "RSD("/"RSC(" + |edad| + ") " + client.
struct EntradaSolar : EntradaTecnica {
    int edad = 0;
};
ResultadoRetorno calcula_solar(const EntradaSolar& e);
// Return of body row `cuerpo` (3 Mercury, 4 Venus, 5 Mars) near `fecha`,
// walking from 365 (Mars 600) days before it. Named "RET " + codigo + " " +
// client.
struct EntradaRevolucion : EntradaTecnica {
    int cuerpo = 3;
    std::string fecha;
    std::string codigo;  // the body's code in the orb table
};
ResultadoRetorno calcula_revolucion(const EntradaRevolucion& e);

// The crossing search of a planetary return on a given motion: `lambda`
// gives the (precession-corrected, unsigned) longitude t days after the
// start. A day walk while the body is far, then the crossing next to it
// bracketed in steps of a day and closed in to 0.00001 degree. Not found
// when the walk takes more than its passes or no crossing lies within
// max_dias_cruce days of where it ended.
struct Cruce {
    bool hallado = false;
    double t = 0;           // days after the start
    int pasos_camino = 0;
    int evaluaciones = 0;
};
template <class F>
Cruce busca_cruce(double lambda0, F&& lambda);

} // namespace vt::forecast

#include "forecast/retornos_cruce.inl"

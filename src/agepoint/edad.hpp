#pragma once
// The one age-point engine: how an age in days becomes the natal, the
// temperamental and the nodal age point, their orb windows, the encounter
// axis and the progression date. Plain functions of their inputs (cusps
// 1..12, the lunar node, the age in days, the orb in days); every window
// that shows an age point computes it here.
//
// The natal and temperamental points cross each house, whatever its size, in
// 2191.5 days (72 years of 365.25 days for the twelve); the nodal point runs
// back from the node at 5 degrees a year of 365.24 days. Motions and reaches
// are signed differences folded into (-180, 180], so nothing jumps by a turn
// where a point passes 0 degrees Aries.
#include <optional>
#include <string>

namespace vt::agepoint {

inline constexpr double dias_casa_pe = 2191.5;
inline constexpr double dias_ciclo_pe = 26298;
inline constexpr double grados_dia_nodal = 5 / 365.24;
inline constexpr double factor_atras = 0.63;  // share of the orb behind the point
inline constexpr double umbral_encuentro = 0.02;

struct Fecha {
    double dia = 0, mes = 0, anio = 0;
    bool operator==(const Fecha&) const = default;
};

// A longitude difference into (-180, 180].
double pliega(double d);

// An age brought into one cycle: 0 <= x < 26298.
double edad_ciclo(double x);
// Houses in the order the temperamental point visits them, by step 0..11.
int casa_temperamental(int paso);

double pe_natal(const double* cuspides, double edad);
double pe_temperamental(const double* cuspides, double edad);
double pe_nodal(double nodo, double edad);

// An age point and its orb window; the ends are not brought into 0..360.
struct VentanaPe {
    double punto = 0, bajo = 0, alto = 0;
};
VentanaPe orbe_pe_natal(const double* cuspides, double edad, double orbe_dias);
// The nodal point moves backwards: its future end is the lower one.
VentanaPe orbe_pe_nodal(double nodo, double edad, double orbe_dias);
// The natal window's reaches moved onto the temperamental point.
VentanaPe orbe_pe_temperamental(double punto, const VentanaPe& natal);

// House space (every house 30 degrees, cusp 1 at 0): the natal point runs
// evenly at 5 degrees a year of 365.24 days from cusp 1, a negative age
// raised by one cycle once; its window reaches 0.63 of the orb's motion
// behind and the whole ahead, at that speed.
double pe_natal_casas(double edad);
VentanaPe orbe_pe_natal_casas(double edad, double orbe_dias);
// Where that natal point and the nodal one first meet (whole days 1..26298).
double eje_encuentro_casas(double nodo);

// The first whole day 1..26298 on which the natal and the nodal point stand
// within 0.02 degrees of a plain difference, and the natal point then;
// day 26299 and cusp 1 when they never meet.
struct EncuentroPe {
    int dia = 0;
    double punto = 0;
};
EncuentroPe encuentro_pe(const double* cuspides, double nodo);
// Where they first meet: encuentro_pe's point.
double eje_encuentro(const double* cuspides, double nodo);

// The birth date of a record date "yyyymmdd" (blank-padded month and day).
Fecha fecha_de_registro(const std::string& fecha_carta);
// A stored event date "dd/mm/yyyy" (also "dd/mm/ yyyy", a calendar letter
// behind): day, month, year and the letter ('G', 'J' or blank); none when
// it does not read as a date.
struct FechaEvento {
    Fecha fecha;
    char letra = ' ';
};
std::optional<FechaEvento> lee_fecha_evento(const std::string& texto);

// Whole days from birth to the date (negative before birth).
double edad_en_dias(const Fecha& nacimiento, const Fecha& fecha);
// The date of interest moved by edad_dias - edad_interes days.
Fecha fecha_progresion(const Fecha& interes, double edad_dias, double edad_interes);

// The three points and windows of one drawing, and the axis when asked.
struct EntradaPe {
    const double* cuspides = nullptr;  // 1..12
    double nodo = 0;
    double edad_dias = 0;
    double orbe_dias = 165;
    bool eje = false;
    bool espacio_casas = false;  // the cusps are 0, 30, ..., 330 of a house chart
};
struct PuntosPe {
    VentanaPe natal, nodal, temperamental;
    double eje = 0;  // the encounter longitude, when asked
};
PuntosPe calcula_pe(const EntradaPe& e);

} // namespace vt::agepoint

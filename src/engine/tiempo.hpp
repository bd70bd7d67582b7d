#pragma once
// Julian day and time frame of an instant: the day number (dates before
// 15 October 1582 reckoned Julian, from that day on Gregorian), ΔT from a
// polynomial in the days since 1900 (0 before 31 December 1899, and applied
// without an upper limit), mean local sidereal time, the mean lunar node,
// the true obliquity (nutation in obliquity only) and the sidereal-zodiac
// offset. Stateless: inputs are read by reference and left unchanged,
// results go into the slots the caller names. Times are universal time;
// longitudes are decimal degrees, east negative.

namespace vt::engine {

// Julian date of a date and a decimal hour: day number − 0.5 + hora/24.
// Day and month are not validated: a day past the month's end counts on.
void dia_juliano(const double& dia, const double& mes, const double& anio, const double& hora,
                 double& fecha_juliana);
// Julian date at 0 h of a date: day number − 0.5.
void dia_juliano_0h(const double& dia, const double& mes, const double& anio,
                    double& fecha_juliana);

double dia_juliano(double dia, double mes, double anio, double hora);
double dia_juliano_0h(double dia, double mes, double anio);

// Time frame of an instant and place. `latitud` is accepted and not read.
// `oblicuidad` receives −ε and `oblicuidad_positiva` +ε (radians); `ramc` and
// `nodo_medio` are degrees in [0, 360); `fraccion_efemerides` is hora/24 plus
// ΔT in days, so juliano_0h + fraccion_efemerides is the ephemeris date;
// `desplazamiento_sideral` is the tropical zero point in the sidereal zodiac.
void tiempo_sideral(const double& dia, const double& mes, const double& anio, const double& hora,
                    const double& longitud, const double& latitud, double& oblicuidad,
                    double& ramc, double& juliano_0h, double& fraccion_efemerides,
                    double& nodo_medio, double& oblicuidad_positiva,
                    double& tiempo_sideral_horas, double& desplazamiento_sideral);

// The same frame as one value, for code that needs it internally.
struct MarcoTiempo {
    double oblicuidad = 0;  // −ε
    double ramc = 0;
    double juliano_0h = 0;
    double fraccion_efemerides = 0;
    double nodo_medio = 0;
    double oblicuidad_positiva = 0;
    double tiempo_sideral_horas = 0;
    double desplazamiento_sideral = 0;
};
MarcoTiempo marco_tiempo(double dia, double mes, double anio, double hora, double longitud);
// juliano_0h + fraccion_efemerides of that frame, without the rest of it.
double fecha_efemerides(double dia, double mes, double anio, double hora);

} // namespace vt::engine

#pragma once
// The one time axis of the horizontal graphs (transits, age point): the base
// line, tick rows below it and above the top edge (every 10, 30.4 and 365
// days), dotted year lines, month numbers for short periods, two-digit year
// labels and the stored event's dotted line with its circle. Day t of the
// period lies at x_izquierda + escala_dia * t. What differs between the
// graphs and their window and page is a row of EscalaTiempo.
#include "drawing/lista_dibujo.hpp"

#include <optional>
#include <string>

namespace vt::drawing {

// Whole calendar years: 1 January of anio_inicio to 31 December of
// anio_fin(); 0 = none defined.
struct Periodo {
    int anio_inicio = 0;
    int n_anios = 0;
    int anio_fin() const { return anio_inicio + n_anios - 1; }
    bool operator==(const Periodo&) const = default;
};

std::string texto_periodo(const Periodo& p);  // " 2005 to  2007"

// The period prompts' two answers: a start year outside 1000..3000 becomes
// the current year, the years are held to 1..30. A start or a count that
// reads 0 (empty, Cancel) gives no period: the caller keeps its own whole.
std::optional<Periodo> periodo_de_respuestas(const std::string& inicio, const std::string& anios, int anio_actual);
// Under event analysis: from the year before the event's, three years.
std::optional<Periodo> periodo_de_evento(const std::string& fecha_evento);

struct EscalaTiempo {
    // Frame.
    double x_izquierda = 0, x_derecha = 0, escala_dia = 0;
    double y_base = 0, y_tope = 0, escala_grado = 0;  // row unit of the event line
    double dias = 0;                                  // days of the period
    int anio_inicio = 0, anio_fin = 0;
    // Surface.
    bool papel = false;         // dashes for dots; lines in `negro`
    long negro = 0;
    double u = 1;               // tick offsets: 1 on the window, 25 on paper
    double extension_izquierda = 5, extension_derecha = 5;  // base line beyond the ends
    double tam_texto = 7.5;
    // Month numbers while the period is shorter than `umbral_meses` days.
    double umbral_meses = 1100, y_meses = 5;
    double x_anios = -8, y_anios = 14;  // year labels from (x_izquierda, y_base)
    // The event line: dots (pen 2, `tierra`) every 2 row units from 0 to 360,
    // a circle of `radio_evento` at y_evento.
    std::optional<double> dia_evento;
    long tierra = 0;
    double y_evento = 0, radio_evento = 5;
};

void escala_tiempo(ListaDibujo& l, const EscalaTiempo& e);

} // namespace vt::drawing

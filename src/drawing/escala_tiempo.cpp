/*
 * Turns the period prompts or an event's date into a span of whole years, and writes the time axis
 * of such a span into a drawing list. The axis routine sets the list's pen and dotted state ahead
 * of the entries meant to use them, and leaves pen 1 and solid lines behind for whatever is added
 * next.
 */
#include "drawing/escala_tiempo.hpp"

#include "platform/text.hpp"

#include <algorithm>
#include <cmath>

namespace vt::drawing {

std::string texto_periodo(const Periodo& p) {
    return text::str_single(p.anio_inicio) + " to " + text::str_single(p.anio_fin());
}

std::optional<Periodo> periodo_de_respuestas(const std::string& inicio, const std::string& anios, int anio_actual) {
    const double a = text::val(inicio);
    if (a == 0 || !std::isfinite(a)) return std::nullopt;
    const double n = text::val(anios);
    if (n == 0 || !std::isfinite(n)) return std::nullopt;
    Periodo p;
    p.anio_inicio = a < 1000 || a > 3000 ? anio_actual : int(a);
    // Clamped before the conversion, so a huge count cannot overflow the int: 45 gives 30 and -2
    // gives 1.
    p.n_anios = int(std::clamp(n, 1.0, 30.0));
    return p;
}

std::optional<Periodo> periodo_de_evento(const std::string& fecha_evento) {
    const double anio = fecha_evento.size() >= 10 ? text::val(fecha_evento.substr(6, 4)) : 0;
    // The bounds sit one above the prompts' 1000..3000 because the period starts a year earlier:
    // 2006 gives 2005 to 2007.
    if (anio < 1001 || anio > 3001) return std::nullopt;
    return Periodo{int(anio) - 1, 3};
}

void escala_tiempo(ListaDibujo& l, const EscalaTiempo& e) {
    const double u = e.u, D = e.dias;
    auto x = [&](double t) { return e.x_izquierda + e.escala_dia * t; };
    const std::optional<long> trazo = e.papel ? std::optional<long>(e.negro) : std::nullopt;
    auto marca = [&](double px, double py) { l.marca(e.papel, px, py, trazo); };

    l.pluma = 1;
    l.punteada = false;
    l.linea(e.x_izquierda - e.extension_izquierda, e.y_base, e.x_derecha + e.extension_derecha, e.y_base, trazo);
    for (double t = 1; t <= D; t += 10) marca(x(t), e.y_base + 2 * u);
    for (double t = 1; t <= D; t += 30.4) marca(x(t), e.y_base + 4 * u);
    for (double t = 1; t <= D; t += 365) marca(x(t), e.y_base + 7 * u);
    l.punteada = true;
    for (double t = 365; t <= D; t += 365) l.linea(x(t), e.y_base, x(t), e.y_tope, trazo);
    l.punteada = false;

    l.tam = e.tam_texto;
    if (D < e.umbral_meses) {
        int mes = 0;
        for (double t = 0; t <= D; t += 30.4) {
            // Twelve steps of 30.4 days make 364.8, so in a longer period the thirteenth number
            // falls at the year's end and starts again at 1.
            if (++mes == 13) mes = 1;
            l.texto(x(t), e.y_base + e.y_meses, text::str_single(mes));
            l.punteada = true;
            l.linea(x(t + 1), e.y_base, x(t + 1), e.y_tope, trazo);
            l.punteada = false;
        }
    }
    // Runs one year past the last to label the right end too: 2005 to 2007 gives four labels. The
    // number's text starts with a blank, so " 2005" has five characters and the two from index 3
    // are "05".
    for (int k = 0; k <= e.anio_fin + 1 - e.anio_inicio; ++k) {
        const std::string t = text::str_single(e.anio_inicio + k);
        l.texto(e.x_izquierda + e.x_anios + e.escala_dia * 365 * k, e.y_base + e.y_anios,
                t.size() >= 5 ? t.substr(3, 2) : t);
    }
    // An event outside the period has no place on the graph: drawn at its
    // day it would stand over the labels or past the window's edge.
    if (e.dia_evento && x(*e.dia_evento) >= e.x_izquierda && x(*e.dia_evento) <= e.x_derecha) {
        const double xe = x(*e.dia_evento);
        l.pluma = 2;
        for (int r = 0; r <= 360; r += 2) l.marca(e.papel, xe, e.y_base - e.escala_grado * r, e.tierra);
        l.circulo(xe, e.y_evento, e.radio_evento, e.tierra);
        l.pluma = 1;
    }
    for (double t = 1; t <= D; t += 10) marca(x(t), e.y_tope);
    for (double t = 1; t <= D; t += 30.4) marca(x(t), e.y_tope - 2 * u);
    for (double t = 1; t <= D; t += 365) marca(x(t), e.y_tope - 4 * u);
}

} // namespace vt::drawing

/*
 * Reads numbers from fixed positions in date, time, zone and coordinate texts, and writes whole
 * numbers back padded. The readers take their numbers through campo_numerico, which gives 0 for a
 * missing field, so a short text yields zeros rather than a failure. The writers round down before
 * padding.
 */
#include "engine/fechas_texto.hpp"

#include "platform/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vt::engine {

namespace {
char caracter(std::string_view texto, int posicion) {
    return posicion >= 1 && static_cast<size_t>(posicion) <= texto.size() ? texto[posicion - 1] : ' ';
}

// Printed as %.0f prints it, so that no value can overflow an integer
// type; the whole numbers a date or time holds go without printf (it
// dominated the batches that convert many times).
std::string entero(double valor) {
    const double n = std::floor(valor) + 0.0;
    // Below 1e15 the cast to long long is exact; larger values, infinities and NaN fail this test
    // and go to printf.
    if (std::fabs(n) < 1e15) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n));
        return std::string(buf, r.ptr);
    }
    // The largest double has 309 digits, so they fit with sign and terminator.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", n);
    return buf;
}
} // namespace

double campo_numerico(std::string_view texto, int desde, int largo) {
    if (desde < 1 || static_cast<size_t>(desde) > texto.size()) return 0;
    return vt::text::val(texto.substr(desde - 1, largo));
}

FechaNumeros lee_fecha(std::string_view fecha) {
    return {campo_numerico(fecha, 1, 2), campo_numerico(fecha, 4, 2), campo_numerico(fecha, 7, 4)};
}

HoraNumeros lee_hora(std::string_view hora) {
    return {campo_numerico(hora, 1, 2), campo_numerico(hora, 4, 2), campo_numerico(hora, 7, 2)};
}

double hora_decimal(std::string_view hora) {
    const HoraNumeros h = lee_hora(hora);
    return h.horas + h.minutos / 60 + h.segundos / 3600;
}

ZonaNumeros lee_zona(std::string_view zona) {
    return {caracter(zona, 1) == '+', campo_numerico(zona, 2, 2), campo_numerico(zona, 5, 2)};
}

CoordenadaNumeros lee_coordenada(std::string_view coordenada) {
    // With its leading blank, " 47.22.00 N" gives 47, 22, 0 and 'N'; without it the later fields
    // would be read one position off.
    return {campo_numerico(coordenada, 1, 3), campo_numerico(coordenada, 5, 2),
            campo_numerico(coordenada, 8, 2), caracter(coordenada, 11)};
}

char letra_calendario(std::string_view fecha) {
    size_t fin = fecha.find_last_not_of(' ');
    if (fin == std::string_view::npos) return ' ';
    char c = fecha[fin];
    if (c == 'g') c = 'G';
    if (c == 'j') c = 'J';
    return c == 'G' || c == 'J' ? c : ' ';
}

std::string dos_con_blanco(double valor) {
    std::string s = entero(valor);
    return s.size() < 2 ? " " + s : s;
}

std::string dos_con_cero(double valor) { return con_ceros(valor, 2); }

std::string con_ceros(double valor, int ancho) {
    // Rounding down comes before the sign is split off: -1.5 becomes -2 and, at width 2, "-02", as
    // the sign is not counted in the width.
    double n = std::floor(valor);
    std::string digitos = entero(std::fabs(n));
    if (digitos.size() < static_cast<size_t>(ancho)) digitos.insert(0, ancho - digitos.size(), '0');
    return n < 0 ? "-" + digitos : digitos;
}

} // namespace vt::engine

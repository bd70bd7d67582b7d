/*
 * Cuts each line of a fixed-column client file into trimmed texts and says whether the line can be
 * used. LectorTernivox cleans the bytes once, drops the header and then gives one client per call:
 * lee_linea() builds the texts by column, and the checks after it set the first reason for refusal
 * that applies. Those checks read the positions lee_linea() has just laid out, so both have to
 * change together.
 */
#include "data/ternivox.hpp"

#include <cstdlib>

namespace vt::data::ternivox {

namespace {

// Columns `a` to `b` (1-based, inclusive) as far as the line goes; nothing
// after column 187 is read.
std::string columnas(std::string_view l, std::size_t a, std::size_t b) {
    // A line that ends early is no error: a field past its end comes back empty, and one cut by
    // the end comes back short.
    if (l.size() > 187) l = l.substr(0, 187);
    if (a > l.size()) return {};
    return std::string(l.substr(a - 1, b - a + 1));
}

std::string recorta(std::string t) {
    std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    std::size_t b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

std::string corta(std::string t, std::size_t n) {
    if (t.size() > n) t.resize(n);
    return t;
}

// A whole number of digits, blanks around it allowed; -1 when it is none.
long numero(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    // Starting from -1 keeps "no digits" apart from a real 0: " 5 " gives 5, a blank field -1, and
    // "1 2" also -1 because text is left over.
    long r = -1;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        r = (r < 0 ? 0 : r) * 10 + (t[i] - '0');
        // Stops a long run of digits before it can overflow.
        if (r > 100000) return -1;
    }
    while (i < t.size() && t[i] == ' ') ++i;
    return i == t.size() ? r : -1;
}

std::string_view parte(std::string_view t, std::size_t desde, std::size_t largo = std::string_view::npos) {
    return desde < t.size() ? t.substr(desde, largo) : std::string_view();
}

bool fecha_valida(const FichaTernivox& f) {
    std::string_view t = f.fecha;
    long d = numero(parte(t, 0, 2)), m = numero(parte(t, 3, 2)), a = numero(parte(t, 6));
    if (d < 1 || m < 1 || m > 12 || a < 1 || a > 9999) return false;
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    // The month was checked above, so the index stays inside the table. February has 29 days in
    // 2000 and 28 in 1900.
    return d <= dias[m - 1] + (m == 2 && bisiesto ? 1 : 0);
}

// The zone columns as the file should hold them: the hours a whole number
// with an optional sign (blanks around it), the minutes one or two digits.
bool zona_legible(std::string_view horas, std::string_view minutos) {
    std::size_t i = 0;
    while (i < horas.size() && horas[i] == ' ') ++i;
    if (i < horas.size() && (horas[i] == '-' || horas[i] == '+')) ++i;
    // A blank between sign and digits is refused here, as zona() would stop at it and read "- 5"
    // as 0.
    return numero(horas.substr(i)) >= 0 && !horas.substr(i).empty() && horas[i] != ' ' && numero(minutos) >= 0;
}

bool hora_valida(const FichaTernivox& f) {
    std::string_view t = f.hora;
    long h = numero(parte(t, 0, 2)), m = numero(parte(t, 3, 2));
    return h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

} // namespace

std::string zona(std::string_view horas, std::string_view minutos) {
    // The numeric value of the hours: blanks, a sign, digits; no number is 0.
    std::size_t i = 0;
    while (i < horas.size() && horas[i] == ' ') ++i;
    bool negativo = false;
    if (i < horas.size() && (horas[i] == '-' || horas[i] == '+')) negativo = horas[i++] == '-';
    long z = 0;
    for (; i < horas.size() && horas[i] >= '0' && horas[i] <= '9'; ++i) z = z * 10 + (horas[i] - '0');
    // The leading blank fills a missing tens digit: 3 becomes " 3", while 10 becomes " 10" and is
    // cut back to "10". "+03" with "30" thus gives "- 3:30".
    std::string h = " " + std::to_string(z);
    if (h.size() > 2) h = h.substr(1, 2);
    return std::string(negativo && z != 0 ? "+" : "-") + h + ":" + std::string(minutos);
}

FichaTernivox lee_linea(std::string_view l) {
    FichaTernivox f;
    f.apellido = corta(recorta(columnas(l, 1, 30)), 25);
    f.nombre = corta(recorta(columnas(l, 31, 50)), 25);
    if (f.nombre.empty()) f.nombre = " ";
    f.evento = corta(columnas(l, 53, 72), 50);
    f.atributos = corta(columnas(l, 74, 93), 50);
    // The file's own separator columns are skipped and "/" is written instead, so the parts keep
    // the positions fecha_valida() reads.
    f.fecha = columnas(l, 96, 97) + "/" + columnas(l, 99, 100) + "/" + columnas(l, 102, 105);
    f.hora = columnas(l, 107, 108) + ":" + columnas(l, 110, 111) + ":00";
    f.gmt = zona(columnas(l, 112, 114), columnas(l, 116, 117));
    f.pais = corta(recorta(columnas(l, 121, 123)), 25);
    // Cut before trimming, unlike the names, so a blank left at the end by the cut goes too.
    f.ciudad = recorta(corta(columnas(l, 125, 155), 25));
    f.latitud = columnas(l, 157, 158) + "." + columnas(l, 160, 161) + ".00 " + columnas(l, 163, 163);
    f.longitud = columnas(l, 165, 167) + "." + columnas(l, 169, 170) + ".00 " + columnas(l, 172, 172);
    f.comentario = corta(columnas(l, 178, 187), 150);
    return f;
}

LectorTernivox::LectorTernivox(std::string_view bytes)
    : texto_(sin_control(bytes, con_control_, ' ')), lineas_(texto_) {
    std::string_view cabecera;
    int n = 0;
    lineas_.siguiente(cabecera, n);
}

bool LectorTernivox::siguiente(LeidoTernivox& r) {
    std::string_view linea;
    int numero_linea = 0;
    do {
        if (!lineas_.siguiente(linea, numero_linea)) return false;
    } while (linea.find_first_not_of(" \t") == std::string_view::npos);
    r = LeidoTernivox{};
    r.linea = numero_linea;
    r.ficha = lee_linea(linea);
    // The separators are lee_linea()'s own, so a "-" comes from the date columns themselves. It is
    // tested first because fecha_valida() would refuse it as an ordinary bad date. The zone is
    // checked on the raw columns, since zona() turns unreadable hours into 0.
    if (r.ficha.fecha.find('-') != std::string::npos) r.rechazo = Rechazo::AntesDeCristo;
    else if (!fecha_valida(r.ficha)) r.rechazo = Rechazo::Fecha;
    else if (!hora_valida(r.ficha)) r.rechazo = Rechazo::Hora;
    else if (!zona_legible(columnas(linea, 112, 114), columnas(linea, 116, 117))) r.rechazo = Rechazo::Zona;
    // A refused line also returns true, with its texts and line number; the caller has to look at
    // rechazo.
    return true;
}

} // namespace vt::data::ternivox

#include "engine/fechas_validacion.hpp"

#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vt::engine {

namespace {

// The prompt and title of a check, only formed when the user is asked.
struct Pregunta {
    std::string (*prompt)();
    std::string (*titulo)();
};

// How a check runs: asking the user (with where the text comes from, when
// the caller knows it) or only testing.
struct Modo {
    const Procedencia* procedencia = nullptr;
    bool pregunta = true;
};

// Asks with the proposed answer until an answer passes (true) or is empty
// (false, text emptied).
// `con_texto`: the prompt offers the failing text itself, so the user corrects
// what was typed (a date) or read (an import) instead of confirming a
// proposal by mistake.
template <class Prueba>
bool pregunta_hasta_valido(std::string& texto, const std::string& propuesto, const Pregunta& pregunta_de,
                           const Prueba& prueba, bool con_texto, const std::string* aviso, const Modo& modo) {
    const std::string prompt = pregunta_de.prompt(), titulo = pregunta_de.titulo();
    const std::string origen = modo.procedencia && *modo.procedencia ? (*modo.procedencia)() + "\r" : std::string();
    con_texto = con_texto || !origen.empty();
    do {
        // The reason, when the test knows one the pattern does not show.
        const std::string pregunta = origen + (aviso && !aviso->empty() ? *aviso + "\r" + prompt : prompt);
        std::string respuesta = vt::platform::dialogs().input(pregunta, titulo, con_texto ? texto : propuesto);
        if (respuesta.empty()) {
            texto.clear();
            return false;
        }
        texto = respuesta;
    } while (!prueba(texto));
    return true;
}

// Tests the text, and on failure asks again (unless only testing). The
// proposed answer is copied before the text is first written: the text may
// be the very variable it came from.
template <class Prueba>
bool pide_hasta_valido(std::string& texto, const std::string& propuesto_fuente, const Pregunta& pregunta_de,
                       const Prueba& prueba, const Modo& modo, bool con_texto = false,
                       const std::string* aviso = nullptr) {
    if (texto.empty()) {
        if (!modo.pregunta) return false;
        const std::string propuesto = propuesto_fuente;
        texto = propuesto;
        return prueba(texto) || pregunta_hasta_valido(texto, propuesto, pregunta_de, prueba, con_texto, aviso, modo);
    }
    if (prueba(texto)) return true;
    if (!modo.pregunta) return false;
    const std::string propuesto = propuesto_fuente;
    return pregunta_hasta_valido(texto, propuesto, pregunta_de, prueba, con_texto, aviso, modo);
}

// A text cut at any of `separadores`: how many pieces, the first three and
// the last, as views into the text.
struct Piezas {
    std::string_view primeras[3];
    std::string_view ultima;
    size_t cuantas = 0;
    size_t size() const { return cuantas; }
    std::string_view operator[](size_t i) const { return primeras[i]; }
    std::string_view back() const { return ultima; }
};

Piezas corta(std::string_view texto, std::string_view separadores) {
    Piezas r;
    size_t desde = 0;
    while (true) {
        const size_t hasta = texto.find_first_of(separadores, desde);
        const std::string_view pieza = texto.substr(desde, hasta == std::string_view::npos ? std::string_view::npos : hasta - desde);
        if (r.cuantas < 3) r.primeras[r.cuantas] = pieza;
        r.ultima = pieza;
        ++r.cuantas;
        if (hasta == std::string_view::npos) return r;
        desde = hasta + 1;
    }
}

std::string sin_blancos_extremos(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool entero_entre(double v, double desde, double hasta) {
    return v == std::floor(v) && v >= desde && v <= hasta;
}

// A text without any digit is not a reading of zero but no reading at all.
bool tiene_digito(std::string_view t) {
    return t.find_first_of("0123456789") != std::string::npos;
}

char mayuscula(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The number the digits t[desde, desde + n) spell; -1 when one is no digit.
// Texts already in their standard form are read with it at once: a file's
// hundred thousand records mostly come so.
int cifras(std::string_view t, size_t desde, size_t n) {
    int v = 0;
    for (size_t k = desde; k < desde + n; ++k) {
        if (t[k] < '0' || t[k] > '9') return -1;
        v = v * 10 + (t[k] - '0');
    }
    return v;
}

// The fields written padded to `ancho`: one or two digits, the most of
// them, at once.
void con_relleno(std::string& r, double valor, int ancho, char relleno) {
    const long v = static_cast<long>(valor);
    if (ancho != 2 || v < 0 || v > 99) return vt::text::append_padded(r, v, ancho, relleno);
    r += v < 10 ? relleno : static_cast<char>('0' + v / 10);
    r += static_cast<char>('0' + v % 10);
}

// The calendar letter at the end of a typed date; removes it from the text.
char quita_letra(std::string& texto) {
    if (texto.empty()) return 0;
    char c = mayuscula(texto.back());
    if (c != 'G' && c != 'J') return 0;
    texto.pop_back();
    return c;
}

// The shared fields and dias_mes_anio for a date's numbers, then its
// range test; a Julian date's February has the Julian leap day.
std::optional<FechaNumeros> fecha_de(double dia, double mes, double anio, bool juliano);

// The date steps on one text: compact form, length, split, shared fields,
// month lengths, range. The shared fields and dias_mes_anio are written once
// the split is done, also when the range test then fails.
std::optional<FechaNumeros> analiza_fecha(std::string texto, bool juliano) {
    quita_letra(texto);
    // Digits, the separators and blanks only: the lenient number reading
    // would take "1x/03/19ab" as 01/03/0019.
    if (texto.find_first_not_of("0123456789/- ") != std::string::npos) return std::nullopt;
    std::string recortado = sin_blancos_extremos(texto);
    if (recortado.size() == 8 && texto.find('/') == std::string::npos && texto.size() >= 8)
        texto = texto.substr(0, 2) + "/" + texto.substr(2, 2) + "/" + texto.substr(4, 4);
    if (texto.size() < 5 || texto.size() > 11) return std::nullopt;

    Piezas piezas = corta(texto, "/-");
    const size_t separadores = piezas.size() - 1;
    // A trailing separator leaves no year at all ("1/3/1990/"), which is not year 0.
    if (separadores > 3 || (separadores >= 1 && !tiene_digito(piezas.back()))) return std::nullopt;
    return fecha_de(vt::text::val(piezas[0]), separadores >= 2 ? vt::text::val(piezas[1]) : 0,
                    separadores >= 1 ? vt::text::val(piezas.back()) : 0, juliano);
}

// "dd/mm/yyyy", with or without its letter, read at once; nullopt for any
// other text, which the whole analysis reads.
std::optional<FechaNumeros> fecha_normal(const std::string& t, bool juliano) {
    if (t.size() != 10 && (t.size() != 11 || (mayuscula(t[10]) != 'G' && mayuscula(t[10]) != 'J'))) return std::nullopt;
    if (t[2] != '/' || t[5] != '/') return std::nullopt;
    const int dia = cifras(t, 0, 2), mes = cifras(t, 3, 2), anio = cifras(t, 6, 4);
    if (dia < 0 || mes < 0 || anio < 0) return std::nullopt;
    return fecha_de(dia, mes, anio, juliano);
}

std::optional<FechaNumeros> fecha_de(double dia, double mes, double anio, bool juliano) {
    FechaNumeros f;
    f.dia = dia;
    f.mes = mes;
    f.anio = anio;

    EstadoFechas& estado = fechas();
    estado.dia_interes = f.dia;
    estado.mes_interes = f.mes;
    estado.anio_interes = f.anio;
    prepara_dias_mes_anio(f.anio);

    if (f.anio != std::floor(f.anio) || !entero_entre(f.mes, 1, 12)) return std::nullopt;
    if (!entero_entre(f.dia, 1, juliano ? dias_del_mes(f.mes, f.anio, true) : largo_mes(f.mes))) return std::nullopt;
    return f;
}

// Both date validators: `con_letra_g` writes "G" when the first text had no
// letter. The leap rule is the letter's; without one, `juliano` names the
// calendar (the editor's calendar option), which is not written.
bool valida_fecha(std::string& texto, std::string& resultado, bool con_letra_g, const Modo& modo,
                  bool juliano = false) {
    std::string primero = texto.empty() ? fechas().fecha_hoy : texto;
    char letra = quita_letra(primero);
    if (letra != 0) juliano = letra == 'J';
    if (letra == 0 && con_letra_g) letra = 'G';

    FechaNumeros f;
    auto prueba = [&f, juliano](const std::string& t) {
        std::optional<FechaNumeros> r = analiza_fecha(t, juliano);
        if (r) f = *r;
        return r.has_value();
    };
    if (std::optional<FechaNumeros> normal = fecha_normal(texto, juliano)) f = *normal;
    else if (!pide_hasta_valido(texto, fechas().fecha_hoy, Pregunta{prompt_fecha, titulo_fecha}, prueba, modo, true))
        return false;
    std::string escrito;
    escrito.reserve(11);
    con_relleno(escrito, f.dia, 2, '0');
    escrito += '/';
    con_relleno(escrito, f.mes, 2, '0');
    escrito += '/';
    if (f.anio >= 0 && f.anio <= 9999) {
        const int a = static_cast<int>(f.anio);
        for (int d : {1000, 100, 10, 1}) escrito += static_cast<char>('0' + a / d % 10);
    } else {
        escrito += con_ceros(f.anio, 4);
    }
    if (letra) escrito += letra;
    texto = escrito.substr(0, 6);
    resultado = escrito;
    return true;
}

struct Sexagesimal {
    double a = 0, b = 0, c = 0;
};

// Two or three fields split at `separador`; none or more than three fail.
std::optional<Sexagesimal> tres_campos(const std::string& texto, std::string_view separador) {
    Piezas piezas = corta(texto, separador);
    if (piezas.size() < 2 || piezas.size() > 3) return std::nullopt;
    Sexagesimal s;
    s.a = vt::text::val(piezas[0]);
    s.b = vt::text::val(piezas[1]);
    s.c = piezas.size() == 3 ? vt::text::val(piezas[2]) : 0;
    return s;
}

const Pregunta pregunta_latitud{[] { return std::string("<dd.mm.ss <N/S>>"); },
                                [] { return std::string("Verify Latitude Data"); }};
const Pregunta pregunta_longitud{[] { return std::string("<ddd.mm.ss <E/W>>"); },
                                 [] { return std::string("Verify Longitude Data"); }};
const Pregunta pregunta_hora{[] { return std::string("<hh:mm:ss>"); }, [] { return std::string("Verify Time Data"); }};
// "+" is west of Greenwich: the opposite of what most people type.
const Pregunta pregunta_gmt{[] { return std::string("<+/- hh:mm>\r+ west / - east of Greenwich"); },
                            [] { return std::string("Verify Diff. GMT Data"); }};

bool valida_coordenada(std::string& texto, std::string& resultado, bool es_latitud, const Modo& modo) {
    const size_t largo_max = es_latitud ? 10 : 12;
    const std::string_view letras = es_latitud ? "NS" : "EW";
    const double grados_max = es_latitud ? 90 : 180;
    Sexagesimal s;
    char hemisferio = 0;
    std::string aviso;
    auto prueba = [&](const std::string& t) {
        aviso.clear();
        if (t.size() < 2 || t.size() > largo_max || !tiene_digito(t)) return false;
        hemisferio = mayuscula(t.back());
        if (letras.find(hemisferio) == std::string_view::npos) return false;
        std::optional<Sexagesimal> r = tres_campos(t, ".");
        if (r && r->a > grados_max)
            aviso = es_latitud ? "A latitude cannot be above 90\xB0." : "A longitude cannot be above 180\xB0.";
        if (!r || !entero_entre(r->a, 0, grados_max) || !entero_entre(r->b, 0, 60) ||
            !entero_entre(r->c, 0, 60))
            return false;
        s = *r;
        return true;
    };
    // The standard form itself ("47.22.00 N", "008.32.00 E") in range.
    const size_t g = es_latitud ? 2 : 3;
    const bool normal = [&] {
        if (texto.size() != g + 8 || texto[g] != '.' || texto[g + 3] != '.' || texto[g + 6] != ' ') return false;
        hemisferio = texto[g + 7];
        if (letras.find(hemisferio) == std::string_view::npos) return false;
        const int grados = cifras(texto, 0, g), minutos = cifras(texto, g + 1, 2), segundos = cifras(texto, g + 4, 2);
        if (grados < 0 || grados > grados_max || minutos < 0 || minutos > 60 || segundos < 0 || segundos > 60)
            return false;
        s = {static_cast<double>(grados), static_cast<double>(minutos), static_cast<double>(segundos)};
        return true;
    }();
    const std::string& propuesto = es_latitud ? sujeto().lat_ubic : sujeto().lon_ubic;
    bool ok = normal || pide_hasta_valido(texto, propuesto, es_latitud ? pregunta_latitud : pregunta_longitud, prueba,
                                          modo, false, &aviso);
    if (!ok) return false;
    std::string r;
    r.reserve(11);
    con_relleno(r, s.a, es_latitud ? 2 : 3, '0');
    r += '.';
    con_relleno(r, s.b, 2, '0');
    r += '.';
    con_relleno(r, s.c, 2, '0');
    r += ' ';
    r += hemisferio;
    resultado = std::move(r);
    return true;
}

std::string texto_idioma(int numero) {
    const auto& buscar = fechas().texto_idioma;
    return buscar ? buscar(numero) : std::string();
}

} // namespace

std::string prompt_fecha() { return texto_idioma(1295) + " \r" + texto_idioma(925); }
std::string titulo_fecha() { return texto_idioma(926); }

namespace {

bool valida_hora(std::string& texto, std::string& resultado, const Modo& modo) {
    Sexagesimal s;
    auto prueba = [&s](const std::string& t) {
        if (t.size() < 4 || t.size() > 8 || !tiene_digito(t)) return false;
        std::optional<Sexagesimal> r = tres_campos(t, ":");
        if (!r || !entero_entre(r->a, 0, 24) || !entero_entre(r->b, 0, 60) || !entero_entre(r->c, 0, 60))
            return false;
        s = *r;
        return true;
    };
    // "hh:mm:ss" in range, read at once.
    const bool normal = [&] {
        if (texto.size() != 8 || texto[2] != ':' || texto[5] != ':') return false;
        const int h = cifras(texto, 0, 2), m = cifras(texto, 3, 2), sg = cifras(texto, 6, 2);
        if (h < 0 || h > 24 || m < 0 || m > 60 || sg < 0 || sg > 60) return false;
        s = {static_cast<double>(h), static_cast<double>(m), static_cast<double>(sg)};
        return true;
    }();
    if (!normal && !pide_hasta_valido(texto, fechas().hora_actual, pregunta_hora, prueba, modo))
        return false;
    std::string r;
    con_relleno(r, s.a, 2, ' ');
    r += ':';
    con_relleno(r, s.b, 2, ' ');
    r += ':';
    con_relleno(r, s.c, 2, ' ');
    resultado = std::move(r);
    return true;
}

bool valida_gmt(std::string& texto, std::string& resultado, const Modo& modo) {
    char signo = '+';
    double horas = 0, minutos = 0;
    auto prueba = [&](const std::string& t) {
        if (t.size() < 1 || t.size() > 9 || !tiene_digito(t)) return false;
        std::string recortado = sin_blancos_extremos(t);
        // One sign at most, and only in front: "--5:0" or "5-30" is no zone.
        const auto signos = std::count_if(t.begin(), t.end(), [](char c) { return c == '+' || c == '-'; });
        if (signos > 1 || (signos == 1 && recortado[0] != '+' && recortado[0] != '-')) return false;
        signo = !recortado.empty() && recortado[0] == '-' ? '-' : '+';
        Piezas piezas = corta(t, ":");
        if (piezas.size() > 2) return false;
        horas = std::fabs(vt::text::val(piezas[0]));
        minutos = piezas.size() == 2 ? vt::text::val(piezas[1]) : 0;
        return entero_entre(horas, 0, 24) && entero_entre(minutos, 0, 60);
    };
    // "+hh:mm" or "-hh:mm" in range, read at once.
    const bool normal = [&] {
        if (texto.size() != 6 || (texto[0] != '+' && texto[0] != '-') || texto[3] != ':') return false;
        const int h = cifras(texto, 1, 2), m = cifras(texto, 4, 2);
        if (h < 0 || h > 24 || m < 0 || m > 60) return false;
        signo = texto[0];
        horas = h;
        minutos = m;
        return true;
    }();
    if (!normal && !pide_hasta_valido(texto, sujeto().dgmt_ubic, pregunta_gmt, prueba, modo))
        return false;
    std::string r(1, signo);
    con_relleno(r, horas, 2, ' ');
    r += ':';
    con_relleno(r, minutos, 2, ' ');
    resultado = std::move(r);
    return true;
}

const Modo preguntando{};

std::optional<std::string> sin_preguntar(bool (*valida)(std::string&, std::string&, const Modo&), const std::string& t) {
    std::string texto = t, resultado;
    if (!valida(texto, resultado, Modo{nullptr, false})) return std::nullopt;
    return resultado;
}

bool valida_latitud(std::string& texto, std::string& resultado, const Modo& modo) {
    return valida_coordenada(texto, resultado, true, modo);
}
bool valida_longitud(std::string& texto, std::string& resultado, const Modo& modo) {
    return valida_coordenada(texto, resultado, false, modo);
}

} // namespace

bool verifica_fecha(std::string& texto, std::string& resultado) {
    return valida_fecha(texto, resultado, true, preguntando);
}

bool verifica_fecha_datos(std::string& texto, std::string& resultado) {
    return valida_fecha(texto, resultado, false, preguntando);
}

bool verifica_fecha_en_calendario(std::string& texto, std::string& resultado, bool juliano) {
    return valida_fecha(texto, resultado, false, preguntando, juliano);
}

bool verifica_hora(std::string& texto, std::string& resultado) { return valida_hora(texto, resultado, preguntando); }
bool verifica_gmt(std::string& texto, std::string& resultado) { return valida_gmt(texto, resultado, preguntando); }
bool verifica_latitud(std::string& texto, std::string& resultado) {
    return valida_latitud(texto, resultado, preguntando);
}
bool verifica_longitud(std::string& texto, std::string& resultado) {
    return valida_longitud(texto, resultado, preguntando);
}

bool verifica_fecha_de(std::string& texto, std::string& resultado, const Procedencia& de) {
    return valida_fecha(texto, resultado, true, Modo{&de, true});
}
bool verifica_hora_de(std::string& texto, std::string& resultado, const Procedencia& de) {
    return valida_hora(texto, resultado, Modo{&de, true});
}
bool verifica_gmt_de(std::string& texto, std::string& resultado, const Procedencia& de) {
    return valida_gmt(texto, resultado, Modo{&de, true});
}
bool verifica_latitud_de(std::string& texto, std::string& resultado, const Procedencia& de) {
    return valida_latitud(texto, resultado, Modo{&de, true});
}
bool verifica_longitud_de(std::string& texto, std::string& resultado, const Procedencia& de) {
    return valida_longitud(texto, resultado, Modo{&de, true});
}

std::optional<std::string> forma_gmt(const std::string& texto) { return sin_preguntar(valida_gmt, texto); }
std::optional<std::string> forma_latitud(const std::string& texto) { return sin_preguntar(valida_latitud, texto); }
std::optional<std::string> forma_longitud(const std::string& texto) { return sin_preguntar(valida_longitud, texto); }

} // namespace vt::engine

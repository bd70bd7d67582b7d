// Reading of the glyph maps.
//
// numer.fnt, every value a delimited field (commas, blanks or line ends, so
// values may spread over lines freely):
//     N, x                  index of the last glyph; a value not used
//     P, C                  per glyph g = 0..N: last point, pen-lift point
//     x0, y0, ..., xP, yP   its points 0..P
//
// sign-std.fnt / sign-hub.fnt, glyphs 1..N:
//     N x                   head line: number of glyphs, a value not used
//     P C                   per glyph: a head line with exactly two values
//     <points line>         point p in columns 30p+1..30p+30: x in the first
//                           15 columns, y in the last 15
// A 15-column field ignores blanks, takes an optional sign, digits, "." and
// an exponent up to the first other character; blank or past the line end
// it reads 0.
//
// A load overwrites what the files reach and nothing else, so a failure (file
// missing or short, a count that is not a number, an index above 100) keeps
// everything read before it and every later entry as an earlier load left it.
#include "drawing/glifos.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/ganchos.hpp"

namespace vt::drawing {

MapasGlifos& glifos() {
    static MapasGlifos m;
    return m;
}

namespace {

constexpr int kMaxIndice = 100;

using vt::platform::FileError;

// The number at the start of `s` (blanks removed): sign, digits, one ".",
// an exponent; nullopt when no digit is there.
std::optional<double> numero_inicial(const std::string& s, size_t* usados = nullptr) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digitos = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digitos;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digitos;
    }
    if (digitos == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
            i = j;
        }
    }
    if (usados) *usados = i;
    // from_chars ignores the C locale, which the Qt application sets from the
    // environment (a decimal comma would stop strtod at the ".").
    const size_t desde = s[0] == '+' ? 1 : 0;
    double v = 0;
    std::from_chars(s.data() + desde, s.data() + i, v);
    return v;
}

double campo_15(const std::string& linea, size_t inicio) {
    if (inicio >= linea.size()) return 0;
    std::string sin_blancos;
    for (char c : linea.substr(inicio, 15))
        if (c != ' ') sin_blancos += c;
    return numero_inicial(sin_blancos).value_or(0);
}

// Sequential reading of a map file: delimited fields and whole lines.
class LectorMapa {
public:
    LectorMapa(std::string datos, std::string nombre) : d_(std::move(datos)), nombre_(std::move(nombre)) {}

    // The next delimited field; throws at the end of the file.
    std::string campo() {
        while (pos_ < d_.size() && (es_blanco(d_[pos_]) || es_fin_linea(d_[pos_]))) ++pos_;
        if (pos_ >= d_.size()) falla("the file ends before the glyphs it announces");
        size_t inicio = pos_;
        while (pos_ < d_.size() && d_[pos_] != ',' && !es_blanco(d_[pos_]) && !es_fin_linea(d_[pos_])) ++pos_;
        std::string valor = d_.substr(inicio, pos_ - inicio);
        while (pos_ < d_.size() && es_blanco(d_[pos_])) ++pos_;
        linea_acabada_ = false;
        if (pos_ < d_.size() && d_[pos_] == ',') {
            ++pos_;
        } else if (pos_ >= d_.size() || es_fin_linea(d_[pos_])) {
            salta_fin_linea();
            linea_acabada_ = true;
        }
        return valor;
    }

    // A count: the whole field must be a number.
    double cuenta(const char* que) {
        const std::string f = campo();
        size_t usados = 0;
        auto v = numero_inicial(f, &usados);
        if (!v || usados != f.size()) falla(std::string(que) + " \"" + f + "\" is not a number");
        return *v;
    }

    double valor() { return numero_inicial(campo()).value_or(0); }

    // Skips what is left of the line of the last field.
    void fin_de_linea() {
        if (linea_acabada_) return;
        while (pos_ < d_.size() && !es_fin_linea(d_[pos_])) ++pos_;
        salta_fin_linea();
        linea_acabada_ = true;
    }

    std::string linea() {
        if (pos_ >= d_.size()) falla("the file ends before a points line");
        size_t inicio = pos_;
        while (pos_ < d_.size() && !es_fin_linea(d_[pos_])) ++pos_;
        std::string l = d_.substr(inicio, pos_ - inicio);
        salta_fin_linea();
        return l;
    }

    [[noreturn]] void falla(const std::string& motivo) const {
        throw FileError("glyph map " + nombre_ + ": " + motivo);
    }

private:
    static bool es_blanco(char c) { return c == ' ' || c == '\t'; }
    static bool es_fin_linea(char c) { return c == '\r' || c == '\n'; }
    void salta_fin_linea() {
        if (pos_ < d_.size() && d_[pos_] == '\r') ++pos_;
        if (pos_ < d_.size() && d_[pos_] == '\n') ++pos_;
    }

    std::string d_;
    std::string nombre_;
    size_t pos_ = 0;
    bool linea_acabada_ = false;  // the last field's line end is consumed
};

LectorMapa abre(const std::string& carpeta, const std::string& nombre) {
    const std::string ruta = vt::platform::file_in_folder(carpeta, nombre);
    std::string datos;
    try {
        datos = text::read_file(ruta, text::settings_file_limit);
    } catch (const FileError& e) {
        throw FileError("glyph map " + nombre + ": " + e.what());
    }
    return LectorMapa(std::move(datos), nombre);
}

int indice(LectorMapa& l, double v, const char* que) {
    if (v > kMaxIndice) l.falla(std::string(que) + " index above " + std::to_string(kMaxIndice));
    return static_cast<int>(v);
}

// A point count far beyond any glyph (4294967296) is a damaged value, never
// stored; a count just above 100 ends the load at point 101, as it always did.
double cuenta_puntos(LectorMapa& l) {
    const double n = l.cuenta("point count");
    if (!(std::fabs(n) <= 1e6)) l.falla("a point count out of range");
    return n;
}

// Glyph points lie within a few units of the origin; a huge value is damage
// that would overflow the drawing's pixel arithmetic.
constexpr double kMaxCoordenada = 1e4;

double coordenada(LectorMapa& l, double v) {
    if (!(std::fabs(v) <= kMaxCoordenada)) l.falla("a point coordinate out of range");
    return v;
}

void lee_numeros(LectorMapa l) {
    MapasGlifos& m = glifos();
    const double n = l.cuenta("glyph count");
    l.campo();
    for (double g = 0; g <= n; ++g) {
        const int gi = indice(l, g, "glyph");
        const double puntos = cuenta_puntos(l);
        m.puntos_numeros[gi] = puntos;
        m.codigos_numeros[gi] = coordenada(l, l.valor());
        for (double p = 0; p <= puntos; ++p) {
            const int pi = indice(l, p, "point");
            m.glifos_numeros[gi][pi][1] = coordenada(l, l.valor());
            m.glifos_numeros[gi][pi][2] = coordenada(l, l.valor());
        }
    }
}

void lee_signos(LectorMapa l) {
    MapasGlifos& m = glifos();
    const double n = l.cuenta("glyph count");
    l.campo();
    l.fin_de_linea();
    for (double g = 1; g <= n; ++g) {
        const int gi = indice(l, g, "glyph");
        const double puntos = cuenta_puntos(l);
        m.puntos_signos[gi] = puntos;
        m.codigos_signos[gi] = coordenada(l, l.valor());
        l.fin_de_linea();
        const std::string linea = l.linea();
        for (double p = 0; p <= puntos; ++p) {
            const int pi = indice(l, p, "point");
            m.glifos_signos[gi][pi][1] = coordenada(l, campo_15(linea, 30 * static_cast<size_t>(pi)));
            m.glifos_signos[gi][pi][2] = coordenada(l, campo_15(linea, 30 * static_cast<size_t>(pi) + 15));
        }
    }
}

} // namespace

void carga_glifos_de(const std::string& carpeta, const std::string& estilo) {
    lee_numeros(abre(carpeta, "numer.fnt"));
    lee_signos(abre(carpeta, estilo == "hub" ? "sign-hub.fnt" : "sign-std.fnt"));
}

void carga_glifos() {
    carga_glifos_de(vt::platform::folders().program_folder, vt::settings::ajustes_fuentes().estilo_glifos);
}

void instala_ganchos_glifos() {
    vt::settings::ganchos().carga_glifos = [] { carga_glifos(); };
}

} // namespace vt::drawing

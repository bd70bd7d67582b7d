/*
 * Moves orb settings between fixed-column text files, the tables of ajustes() and the two edit
 * grids. Both table loaders split the file into lines, check the line count before they touch the
 * state, then run one section parser twice, with a Seccion that points first at the radix tables
 * and then at the synastry ones. The grid functions work on text alone, so saving a grid does not
 * by itself change the orbs in force. The colour writer takes its values straight from ajustes().
 */
#include "settings/orbes.hpp"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/archivo_texto.hpp"
#include "settings/estado.hpp"

namespace vt::settings {
namespace {

constexpr int lineas_seccion = 23;          // 4 aspect lines + 19 points
constexpr int lineas_seccion_corta = 20;    // 4 aspect lines + 16 points
constexpr int puntos_corto = 16;

// The run of characters at 1-based columns [desde, desde + ancho); shorter
// or empty where the line ends first.
std::string_view campo(std::string_view linea, int desde, int ancho) {
    // Column 31 is index 30. The check comes first because substr throws when the start lies past
    // the end; a width that runs past the end is just cut.
    std::size_t i = static_cast<std::size_t>(desde - 1);
    if (i >= linea.size()) return {};
    return linea.substr(i, static_cast<std::size_t>(ancho));
}

double numero(std::string_view linea, int desde) { return text::val(campo(linea, desde, 5)); }

// Case counts: "yes" reads as off. The upper case written by escribe_rejilla is what makes a typed
// "yes" count.
double interruptor(std::string_view linea, int desde) {
    return archivo::sin_blancos(campo(linea, desde, 5)) == "YES" ? 1 : 0;
}

// The tables one section fills.
struct Seccion {
    // By aspect, from 1: slot 0 switch, 1 angle, 2 colour, 3 line code.
    double (*aspectos)[4];
    // By point, from 1: slot 0 switch, 1 code, 2 colour.
    double (*cuerpos)[4];
    // By point, then by aspect, both from 1.
    double (*orbes)[31];
};

// One section of the full layout from lines[0..22].
void lee_seccion(const std::vector<std::string>& l, const Seccion& s, EstadoAjustes& a, bool radix) {
    // Fields advance five columns per aspect: k = 17 starts at 31 + 80 = 111. The two aspects past
    // n get no angle here and keep the one they had.
    const int n = a.n_aspectos;
    for (int k = 1; k <= n; ++k) s.aspectos[k][1] = numero(l[0], 31 + 5 * (k - 1));
    for (int k = 1; k <= n + 2; ++k) s.aspectos[k][0] = interruptor(l[1], 31 + 5 * (k - 1));
    // The third line fills slot 3 and the fourth slot 2, so file order and table order differ.
    for (int k = 1; k <= n + 2; ++k) s.aspectos[k][3] = numero(l[2], 31 + 5 * (k - 1));
    for (int k = 1; k <= n + 2; ++k) s.aspectos[k][2] = numero(l[3], 31 + 5 * (k - 1));
    // Point 1 is l[4] and point 19 is l[22], the last line of a section, so n_cuerpos must not
    // exceed 19.
    for (int b = 1; b <= a.n_cuerpos; ++b) {
        const std::string& linea = l[static_cast<std::size_t>(3 + b)];
        s.cuerpos[b][0] = interruptor(linea, 21);
        s.cuerpos[b][1] = numero(linea, 16);
        // The state has one set of symbols and names for both sections, so the synastry pass must
        // leave them alone.
        if (radix) {
            a.codigos_cuerpos[b][1] = archivo::sin_blancos(campo(linea, 14, 2));
            a.nombres_orbe[b] = archivo::sin_blancos(campo(linea, 1, 12));
        }
        s.cuerpos[b][2] = numero(linea, 26);
        for (int k = 1; k <= n + 2; ++k) s.orbes[b][k] = numero(linea, 31 + 5 * (k - 1));
    }
}

// Needs inicio + 20 lines in `l`. The limits are fixed instead of taken from the state, so points
// past 16 and aspects past 15 keep their values. Both passes store the symbols, so those of the
// section read last remain.
void lee_seccion_corta(const std::vector<std::string>& l, std::size_t inicio, const Seccion& s,
                       EstadoAjustes& a) {
    auto linea = [&](std::size_t i) -> const std::string& { return l[inicio + i]; };
    for (int k = 1; k <= 13; ++k) s.aspectos[k][1] = numero(linea(0), 21 + 5 * (k - 1));
    for (int k = 1; k <= 15; ++k) {
        s.aspectos[k][0] = interruptor(linea(1), 21 + 5 * (k - 1));
        s.aspectos[k][3] = numero(linea(2), 21 + 5 * (k - 1));
        s.aspectos[k][2] = numero(linea(3), 21 + 5 * (k - 1));
    }
    for (int b = 1; b <= puntos_corto; ++b) {
        const std::string& c = linea(static_cast<std::size_t>(3 + b));
        s.cuerpos[b][0] = interruptor(c, 11);
        s.cuerpos[b][1] = numero(c, 6);
        a.codigos_cuerpos[b][1] = archivo::sin_blancos(campo(c, 1, 5));
        s.cuerpos[b][2] = numero(c, 16);
        for (int k = 1; k <= 15; ++k) s.orbes[b][k] = numero(c, 21 + 5 * (k - 1));
    }
}

Seccion seccion_radix(EstadoAjustes& a) { return {a.tabla_aspectos, a.tabla_cuerpos, a.tabla_orbes}; }
Seccion seccion_sinastria(EstadoAjustes& a) {
    return {a.tabla_aspectos_sinastria, a.tabla_cuerpos_sinastria, a.tabla_orbes_sinastria};
}

std::string rellena_izquierda(std::string s, std::size_t ancho) {
    if (s.size() < ancho) s.insert(0, ancho - s.size(), ' ');
    return s;
}

void escribe_rejilla(std::string& out, const RejillaOrbes& r) {
    for (std::size_t fila = 0; fila < r.size(); ++fila) {
        // Padding to 15 also keeps the cuts at 13 below valid for an empty label.
        std::string etiqueta = rellena_izquierda(r[fila][0].substr(0, 15), 15);
        if (fila >= 4) {
            // The symbol characters at 14-15 are font codes: their case matters.
            etiqueta = text::to_upper(etiqueta.substr(0, 13)) + etiqueta.substr(13);
        } else {
            etiqueta = text::to_upper(etiqueta);
        }
        out += etiqueta;
        // Cell 1 lands in columns 16-20 and cell 20 in 111-115. An empty cell becomes five blanks,
        // which holds the later fields in place.
        for (std::size_t j = 1; j < r[fila].size(); ++j)
            out += rellena_izquierda(text::to_upper(r[fila][j].substr(0, 5)), 5);
        out += "\r\n";
    }
}

} // namespace

bool lee_orbes(const std::string& ruta) {
    auto texto = archivo::lee(ruta);
    std::vector<std::string> l = texto ? text::split_lines(*texto) : std::vector<std::string>{};
    if (l.size() < 2 * lineas_seccion) {
        // Reading on would switch every point and aspect off.
        platform::dialogs().message(
            "The orbs file " + text::shown_path(ruta) + " is missing or incomplete.\r\n"
            "The orbs in force are kept.",
            platform::Buttons::Ok, platform::Icon::Exclamation, "Orbs");
        return false;
    }
    EstadoAjustes& a = ajustes();
    // Each section gets its own copy, so lee_seccion counts from 0 in both; lines past the 46th
    // are ignored.
    std::vector<std::string> radix(l.begin(), l.begin() + lineas_seccion);
    std::vector<std::string> sinastria(l.begin() + lineas_seccion, l.begin() + 2 * lineas_seccion);
    lee_seccion(radix, seccion_radix(a), a, true);
    lee_seccion(sinastria, seccion_sinastria(a), a, false);
    return true;
}

void lee_orbes_corto(const std::string& ruta) {
    auto texto = archivo::lee(ruta);
    if (!texto) throw std::runtime_error("cannot open orbs file '" + text::shown_path(ruta) + "'");
    std::vector<std::string> l = text::split_lines(*texto);
    if (l.size() < 2 * lineas_seccion_corta)
        throw std::runtime_error("orbs file '" + text::shown_path(ruta) + "' has fewer than 40 lines");
    EstadoAjustes& a = ajustes();
    lee_seccion_corta(l, 0, seccion_radix(a), a);
    lee_seccion_corta(l, lineas_seccion_corta, seccion_sinastria(a), a);
}

void lee_rejillas_orbes(const std::string& ruta, RejillaOrbes& radix, RejillaOrbes& sinastria) {
    auto texto = archivo::lee(ruta);
    std::vector<std::string> l = texto ? text::split_lines(*texto) : std::vector<std::string>{};
    std::string ultima;
    // Runs on across both grids: the synastry grid starts at the 24th line.
    std::size_t siguiente = 0;
    for (RejillaOrbes* r : {&radix, &sinastria}) {
        for (auto& fila : *r) {
            if (siguiente < l.size()) ultima = l[siguiente++];
            // Left untrimmed because escribe_rejilla finds the symbol by its position in the
            // label.
            fila[0] = std::string(campo(ultima, 1, 15));
            for (int j = 1; j <= 20; ++j) fila[j] = archivo::sin_blancos(campo(ultima, 16 + 5 * (j - 1), 5));
        }
    }
}

void graba_orbes(const std::string& ruta, const RejillaOrbes& radix, const RejillaOrbes& sinastria) {
    std::string out;
    escribe_rejilla(out, radix);
    escribe_rejilla(out, sinastria);
    text::write_file(ruta, out);
}

void graba_colores(const std::string& ruta) {
    const EstadoAjustes& a = ajustes();
    std::string out;
    auto linea = [&](double v) { out += text::str_double_field(v) + "\r\n"; };
    for (int i = 1; i <= 16; ++i) linea(static_cast<double>(a.paleta_colores[i]));
    for (long c : {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua}) linea(static_cast<double>(c));
    // Whole part; the small allowance keeps 10 x 2.3 from giving 22.
    linea(std::floor(10 * a.ancho_fuerte + 1e-9));
    // The fraction is cut, not rounded: a width of 0.75 is written as 7.
    linea(std::floor(10 * a.ancho_debil + 1e-9));
    text::write_file(ruta, out);
}

} // namespace vt::settings

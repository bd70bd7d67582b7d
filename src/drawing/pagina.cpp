/*
 * Prints the footer, counsellor lines and method signature of a page or window, splits and prints
 * chart headings, and fits text to a width. The printed footers share one routine and differ in a
 * small set of layout fractions, while the window footer and signature save the font and put it
 * back. The fitting functions measure with the font the surface has at that moment, so a caller
 * sets face and size before asking for lines. Printing of broken lines sets x for each line and
 * takes the height from the surface's current position.
 */
#include "drawing/pagina.hpp"

#include <algorithm>

#include "drawing/aspectos.hpp"
#include "platform/line_break.hpp"
#include "platform/surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::drawing {

namespace {

using vt::platform::Surface;

const std::string kTituloCompuesta = "Composite Radix Chart";

std::string texto_pie() {
    return "Prepared with Vantorell " + vt::settings::ajustes_perfil().version_programa;
}

// Compares only the start of the caption, so text after the composite title still suppresses the
// signature. A caption shorter than the title is compared whole, and an empty one leaves the
// decision to `modo_huber`.
bool lleva_firma(const std::string& caption) {
    return caption.substr(0, kTituloCompuesta.size()) != kTituloCompuesta && aspectos().modo_huber;
}

// Font face, size, italic and bold of a window, put back afterwards.
struct FuenteGuardada {
    // Reads the font at construction, so create it before the first font change. There is no
    // destructor to undo the change: each path that alters the font has to reach `restaura`. The
    // print position is not saved.
    explicit FuenteGuardada(Surface& s)
        : s(s), nombre(s.font_name()), tam(s.font_size()), cursiva(s.font_italic()), negrita(s.font_bold()) {}
    void restaura() {
        s.set_font_name(nombre);
        s.set_font_size(tam);
        s.set_font_italic(cursiva);
        s.set_font_bold(negrita);
    }
    Surface& s;
    std::string nombre;
    double tam;
    bool cursiva, negrita;
};

// The callers fill this by position, so a new field belongs at the end, with a default.
struct Disposicion {
    double consejero_y;   // first counsellor line, fraction of the height
    double pie_x_ancho;   // footer x: this fraction of the width ...
    double pie_x_letras;  // ... minus this many font sizes per footer character
    double firma_x;       // fraction of the width
    double pie_y = 0.94;  // footer y, fraction of the height
    bool solo_pie = false;  // the footer line alone
};

// Unlike the window routines it does not put the font back: the caller gets the surface with
// italic and bold off, but with the face and size of the last text printed.
void marco_impresion(Surface& s, const Disposicion& d, const std::string& titulo = {}) {
    const auto& a = vt::settings::ajustes_perfil();
    const auto& fuentes = vt::settings::ajustes_fuentes();
    const double W = s.scale_width(), H = s.scale_height();

    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(9);
    if (a.muestra_consejero && !d.solo_pie) {
        // Right-aligned one character at a time at a fixed pitch, so that the
        // block stays aligned whatever the font's own widths.
        for (int i = 1; i <= 4; ++i) {
            // The four lines sit at indices 1 to 4, not from 0.
            const std::string& linea = a.lineas_consejero[i];
            const double F = s.font_size();
            // k counts from the end of the line. At size 9 the pitch is 15 * 9 = 135 units, so for
            // "AB" the B goes 135 units left of 0.96 W and the A 270.
            for (size_t k = 1; k <= linea.size(); ++k) {
                s.move_to(0.96 * W - 15 * F * static_cast<double>(k), d.consejero_y * H + 170 * (i - 1));
                s.print(linea.substr(linea.size() - k, 1));
            }
        }
    }
    s.set_font_size(9);
    const std::string pie = texto_pie();
    const double F = s.font_size();
    // With 13 letter units, size 9 and a footer of 40 characters, the start moves left by 13 * 9 *
    // 40 = 4680 units, so a longer text begins further left.
    s.move_to(d.pie_x_ancho * W - d.pie_x_letras * F * static_cast<double>(pie.size()), d.pie_y * H);
    s.print(pie);
    s.set_font_italic(false);
    s.set_font_bold(false);
    if (d.solo_pie || !lleva_firma(titulo)) return;
    s.set_font_name("Arial");
    s.set_font_size(15);
    s.set_font_italic(true);
    s.move_to(d.firma_x * W, 0.05 * H);
    s.print("Huber");
    s.move_to(d.firma_x * W, 0.08 * H);
    s.print("Method");
    s.set_font_italic(false);
}

} // namespace

void pie_pagina(Surface& s) {
    FuenteGuardada guardada(s);
    s.set_font_name(vt::settings::ajustes_fuentes().fuente_texto);
    s.set_font_bold(false);
    s.set_font_italic(false);
    s.set_font_size(8);
    const std::string pie = texto_pie();
    s.set_current_y(tope_pie_pagina(s.scale_height()));
    // An estimate from the character count, not a measured width: 40 characters at size 8 start 8
    // * 39 = 312 units from the right edge. The size must be set before this line.
    s.set_current_x(s.scale_width() - s.font_size() * (static_cast<double>(pie.size()) - 1));
    s.print(pie);
    guardada.restaura();
}

void firma_metodo(Surface& s, const std::string& titulo) {
    // Leaves before anything is changed, so there is no font to put back.
    if (!lleva_firma(titulo)) return;
    FuenteGuardada guardada(s);
    s.move_to(0.9 * s.scale_width(), 0.05 * s.scale_height());
    s.set_font_name("Arial");
    s.set_font_size(13);
    s.set_font_bold(true);
    s.set_font_italic(true);
    s.print("Huber");
    s.move_to(0.9 * s.scale_width(), 0.08 * s.scale_height());
    s.print("Method");
    guardada.restaura();
}

void pie_pagina_pr(Surface& s, const std::string& titulo) {
    marco_impresion(s, {0.87, 0.96, 13, firma_x_pagina}, titulo);
}
void pie_pagina_pr_doble(Surface& s, const std::string& titulo) {
    // A letter factor of 0 fixes the footer's start at 0.3 of the width, whatever its length.
    marco_impresion(s, {0.05, 0.3, 0, 0.7}, titulo);
}
// Below the report's count table, whose last row reaches past 0.94 of the page.
void pie_pagina_pr_informe(Surface& s, const std::string& titulo, double firma_x) {
    marco_impresion(s, {0.05, 1.0, 13, firma_x, 0.97}, titulo);
}
// With `solo_pie` set, the counsellor and signature positions given here are not used.
void pie_pagina_pr_lista(Surface& s) { marco_impresion(s, {0.05, 1.0, 13, 0.7, 0.97, true}); }

// Writes an output only when a carriage return ends that line, except the fourth, which takes all
// that follows the third return. Outputs not reached keep what they held, so callers pass empty
// strings. "A\rB\rC\rD" fills all four.
void separa_encabezado(const std::string& texto, std::string& linea1, std::string& linea2,
                       std::string& linea3, std::string& linea4) {
    const auto cr1 = texto.find('\r');
    if (cr1 != std::string::npos) {
        linea1 = texto.substr(0, cr1);
        const std::string r1 = texto.substr(cr1 + 1);
        const auto cr2 = r1.find('\r');
        if (cr2 != std::string::npos) {
            linea2 = r1.substr(0, cr2);
            const std::string r2 = r1.substr(cr2 + 1);
            const auto cr3 = r2.find('\r');
            if (cr3 != std::string::npos) {
                linea3 = r2.substr(0, cr3);
                linea4 = r2.substr(cr3 + 1);
            }
        }
    }
    // Only the first line is limited, to 27 characters; shorter ones are not padded.
    if (linea1.size() > 27) linea1.resize(27);
}

std::string nombre_encabezado(const std::string& texto) {
    const auto cr = texto.find('\r');
    return cr == std::string::npos ? std::string() : texto.substr(0, cr);
}

std::string nombre_de_cabecera(const std::string& texto) {
    // The split finds no line in a caption of one line and would print nothing.
    return texto.find('\r') == std::string::npos ? texto : nombre_encabezado(texto);
}

void imprime_encabezado(Surface& s, const std::string& texto, double x, double ancho, int lineas) {
    std::string l[4];
    separa_encabezado(texto, l[0], l[1], l[2], l[3]);
    // Replaces the first line from the split, which is cut at 27 characters, with the whole name,
    // and also covers a heading without any carriage return.
    l[0] = nombre_de_cabecera(texto);
    if (ancho > 0) {
        for (const std::string& linea : lineas_en_ancho(s, l[0], ancho, lineas)) {
            s.set_current_x(x);
            s.print(linea);
        }
    } else {
        s.set_current_x(x);
        s.print(l[0]);
    }
    for (int i = 1; i < 4; ++i) {
        s.set_current_x(x);
        s.print(l[i]);
    }
}

namespace {

// The page's measure of the line-breaking rule: the surface's current font.
auto medida(Surface& s) {
    // Holds a reference to the surface and measures when called, so it must not outlive the
    // surface, and a font change alters its results.
    return [&s](const std::string& t) { return s.text_width(t); };
}

// The single-byte ellipsis of Windows-1252, the encoding of the texts.
const std::string elipsis_pagina = "\x85";

} // namespace

std::string corta_en_ancho(Surface& s, const std::string& texto, double ancho) {
    return platform::fit_to_width(texto, ancho, medida(s), elipsis_pagina);
}

std::vector<std::string> lineas_en_ancho(Surface& s, const std::string& texto, double ancho, int cuantas) {
    return platform::rows_in_width(texto, ancho, medida(s), elipsis_pagina, cuantas);
}

void imprime_en_ancho(Surface& s, const std::string& texto, double x, double ancho) {
    for (const std::string& linea : lineas_en_ancho(s, texto, ancho)) {
        s.set_current_x(x);
        s.print(linea);
    }
}

// Tries sizes downward from `maximo` in steps of 0.25 until all rows fit both ways, and leaves the
// surface at the size it returns. `minimo` is accepted without a test, so rows may still be too
// large there. An empty list keeps `maximo`, provided `alto` is not negative.
double ajusta_letra_filas(Surface& s, const std::vector<std::string>& filas, double ancho, double alto,
                          double paso, double minimo, double maximo) {
    // Testing a size also sets it on the surface, since text can only be measured in the current
    // font.
    const auto cabe = [&](double tam) {
        s.set_font_size(tam);
        if (paso * s.text_height() * static_cast<double>(filas.size()) > alto) return false;
        return std::all_of(filas.begin(), filas.end(), [&](const std::string& f) { return s.text_width(f) <= ancho; });
    };
    double tam = maximo;
    while (tam > minimo && !cabe(tam)) tam -= 0.25;
    // A step can pass the lower limit: from 9 with a minimum of 8.1, a failure at 8.25 leads to
    // 8.0, which is raised to 8.1.
    tam = std::max(tam, minimo);
    // Needed because the last size tested may be one that failed, not the one chosen.
    s.set_font_size(tam);
    return tam;
}

} // namespace vt::drawing

/*
 * Writes text as vector strokes at any angle. A character picks its glyph through glifo_numero,
 * the two-letter code shifts the start from the anchor, and each glyph is scaled, rotated and
 * drawn relative to its own first point before the start moves one cell along the text. Rotated
 * points go through work arrays in drawing::glifos() that are shared by all calls, so two texts
 * must not be drawn at the same time. celdas_texto gives the extent for the same code before
 * rotation.
 */
#include "agepoint/texto_girado.hpp"

#include "drawing/glifos.hpp"

#include <cmath>

namespace vt::agepoint {

// Lower case is folded first. A to N give 13 to 26 and O starts at 28, because 27 belongs to code
// 165; that code is compared unsigned since char may be signed. Unknown characters become the
// blank, 11.
int glifo_numero(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') c = char(u - 'a' + 'A');
    if (c >= '0' && c <= '9') return c - '0';
    if (c == '-') return 10;
    if (c == ' ') return 11;
    if (c == '/') return 12;
    if (c >= 'A' && c <= 'N') return 13 + (c - 'A');
    if (u == 165) return 27;
    if (c >= 'O' && c <= 'Z') return 28 + (c - 'O');
    return 11;
}

void desplazamiento_codigo(const std::string& codigo, size_t largo, double a, double b, double& p,
                           double& q) {
    p = q = 0;
    if (codigo.size() != 2) return;
    const double n = double(largo);
    double pp = 0;
    switch (codigo[1]) {
    case 'M': pp = -n * (avance_celda / 2) * a; break;
    case 'D': pp = (avance_celda / 2) * a; break;
    case 'T': pp = -(n - 0.5) * avance_celda * a; break;
    default: return;
    }
    double qq = 0;
    switch (codigo[0]) {
    case 'M': qq = 0; break;
    case 'A': qq = medio_alto * b; break;
    case 'B': qq = -medio_alto * b; break;
    default: return;
    }
    p = pp;
    q = qq;
}

CeldasTexto celdas_texto(const std::string& codigo, size_t largo, double a, double b) {
    double p = 0, q = 0;
    desplazamiento_codigo(codigo, largo, a, b, p, q);
    // Counts the steps between cells, so an empty text is as wide as one character.
    const double n = largo > 0 ? double(largo - 1) : 0;
    return {p - 3 * a, p + n * avance_celda * a + 3 * a, q - 4 * b, q + 4 * b};
}

void texto_girado(platform::Surface& s, double x, double y, const std::string& texto,
                  const std::string& codigo, double angulo, platform::Color color, double a, double b,
                  double gpr, platform::Color trazo) {
    double p = 0, q = 0;
    desplazamiento_codigo(codigo, texto.size(), a, b, p, q);
    const double t = angulo / gpr, c = std::cos(t), sn = std::sin(t);
    s.pset(x + p, y + q, trazo);
    // The shift turns with the text; the sine is subtracted because y grows downwards. At 90
    // degrees a positive p moves the start to a smaller y.
    double ox = x + p * c + q * sn, oy = y - p * sn + q * c;
    s.pset(ox, oy, trazo);

    auto& m = drawing::glifos();
    for (char ch : texto) {
        const int g = glifo_numero(ch);
        int n = static_cast<int>(m.puntos_numeros[g]);
        // The limits keep k inside the point arrays. With 0 no stroke is drawn and the start only
        // advances.
        if (n < 0) n = 0;
        if (n > 100) n = 100;
        const int corte = static_cast<int>(m.codigos_numeros[g]);
        for (int k = 0; k <= n; ++k) {
            const double X = a * m.glifos_numeros[g][k][1], Y = b * m.glifos_numeros[g][k][2];
            m.puntos_glifo[k][1] = X;
            m.puntos_glifo[k][2] = Y;
            m.puntos_glifo_rot[k][1] = X * c - Y * sn;
            m.puntos_glifo_rot[k][2] = X * sn + Y * c;
        }
        const double x0 = m.puntos_glifo_rot[0][1], y0 = m.puntos_glifo_rot[0][2];
        auto px = [&](int k) { return ox + (m.puntos_glifo_rot[k][1] - x0); };
        auto py = [&](int k) { return oy - (m.puntos_glifo_rot[k][2] - y0); };
        // Sets the pen on point 1, from which line_to continues.
        if (n >= 1) s.pset(px(1), py(1), trazo);
        for (int k = 1; k <= n - 1; ++k) {
            // At corte the pen jumps without a stroke, which lets one point list hold two separate
            // strokes.
            if (k == corte) s.pset(px(k + 1), py(k + 1), trazo);
            else s.line_to(px(k + 1), py(k + 1), color);
        }
        s.pset(ox, oy, trazo);
        ox += avance_celda * a * c;
        oy -= avance_celda * a * sn;
        s.pset(ox, oy, trazo);
    }
}

} // namespace vt::agepoint

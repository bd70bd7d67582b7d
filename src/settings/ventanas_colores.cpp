/*
 * Moves the graphic settings into the values confi_1 shows and back again, and splits and composes
 * colours. valores_confi_1 and guarda_confi_1 use the same mapping functions, which return
 * pointers into the shared settings, so an index means the same setting in both directions. Saving
 * runs comprueba_cajas before its first write. The tables of captions, factors and limits are
 * built once and returned by reference.
 */
#include "settings/ventanas_colores.hpp"

#include <algorithm>
#include <cmath>

#include "platform/text.hpp"
#include "settings/estado.hpp"

namespace vt::settings {
namespace {

// Rounding comes before the limits, and under the default rounding mode halves go to the even
// number: 12.5 gives 12, 13.5 gives 14, and 300 ends as 255.
int componente(const std::string& texto) {
    const double v = std::nearbyint(text::val(texto));
    return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

// The shown whole part; the allowance keeps 10 x 2.3 from showing 22.
std::string parte_entera(double v) {
    return std::to_string(static_cast<long long>(std::floor(v + 1e-9)));
}

// Check boxes 9 to 15 each have a flag of their own. For the others nullptr tells the caller to
// use opciones_dibujo at the same index.
bool* bandera_casilla(EstadoAjustes& a, int i) {
    switch (i) {
    case 9: return &a.texto_con_simbolos;
    case 10: return &a.contorno_pantalla;
    case 11: return &a.contorno_impresion;
    case 12: return &a.incluye_16_nuevas;
    case 13: return &a.incluye_incompletas;
    case 14: return &a.lineales_enlazadas;
    case 15: return &a.planetas_negrita;
    default: return nullptr;
    }
}

// The order must match etiquetas_colores_confi_1, as captions and colours are paired by index
// alone.
std::array<long*, 6> colores_confi_1(EstadoAjustes& a) {
    return {&a.color_fuego, &a.color_tierra, &a.color_aire, &a.color_agua, &a.color_ip, &a.color_lp};
}

// The order must match cajas_valor, which supplies the factor and limits for the same index.
std::array<double*, kCajasValor> ajustes_cajas(EstadoAjustes& a) {
    return {&a.ancho_fuerte, &a.ancho_debil, &a.razon_aspectos, &a.razon_planetas, &a.razon_signos};
}

} // namespace

// 16744448 is 256 * 128 + 65536 * 255 and splits into red 0, green 128, blue 255. Blue is not
// reduced modulo 256, so the colour must lie in 0..16777215 for every part to fit its range.
ComponentesColor separa_color(long color) {
    return {static_cast<int>(color % 256), static_cast<int>((color / 256) % 256), static_cast<int>(color / 65536)};
}

long compone_color(const std::string& rojo, const std::string& verde, const std::string& azul) {
    return componente(rojo) + 256L * componente(verde) + 65536L * componente(azul);
}

const std::array<CajaValor, kCajasValor>& cajas_valor() {
    // Limits are in shown units, not stored ones: a maximum of 30 with factor 10 is a stored width
    // factor of 3, and 500 to 700 with factor 1000 is a ratio of 0.5 to 0.7.
    static const std::array<CajaValor, kCajasValor> cajas{{
        {"Width Factor for Strong Aspect Lines (Minimum 0 - Maximum 30)", 10, 0, 30, "Minimum Factor is 0",
         "Maximum Factor is 30"},
        {"Width Factor for Weak Aspect Lines (Minimum 0 - Maximum 10)", 10, 0, 10, "Minimum Factor is 0",
         "Maximum Factor is 10"},
        {"Aspect Ratio (500 to 700)", 1000, 500, 700, "Minimum is 500", "Maximum  is 700"},
        {"Planet Ratio (600 to 800)", 1000, 600, 800, "Minimum is 600", "Maximum  is 800"},
        {"Signs Ratio (700 to 900)", 1000, 700, 900, "Minimum is 700", "Maximum  is 900"},
    }};
    return cajas;
}

const std::array<const char*, kCasillas>& casillas_confi_1() {
    // Positions matter: captions 9 to 15 belong to the flags in bandera_casilla, the earlier ones
    // to opciones_dibujo.
    static const std::array<const char*, kCasillas> c{
        "Aspects Circle", "Signs Circle", "Houses Circle", "Aspects Graduation",
        "Signs Graduation", "Houses Graduation", "Main Axes Terminals", "Show Planets / Houses Data",
        "Show Year  Information", "Text with Symbols", "Outline Signs on Screen", "Outline Signs in Printing",
        "Show 16 New Four Cornered Aspect Figures", "Show Incomplete Four-Cornered Figures",
        "Linear Figures Linked", "Print Planet Bold"};
    return c;
}

const std::array<const char*, 6>& etiquetas_colores_confi_1() {
    static const std::array<const char*, 6> e{"Red", "Green", "Yellow", "Blue", "Invert Point", "Low Point"};
    return e;
}

ValoresConfi1 valores_confi_1() {
    EstadoAjustes& a = ajustes();
    ValoresConfi1 v;
    const auto colores = colores_confi_1(a);
    for (std::size_t i = 0; i < colores.size(); ++i) v.colores[i] = *colores[i];
    const auto valores = ajustes_cajas(a);
    // Only the whole part is shown, so a ratio of 0.6554 appears as 655, and saving that text
    // stores 0.655.
    for (std::size_t i = 0; i < valores.size(); ++i) v.cajas[i] = parte_entera(cajas_valor()[i].factor * *valores[i]);
    for (int i = 0; i < kCasillas; ++i) {
        const bool* b = bandera_casilla(a, i);
        // Any nonzero drawing option shows as ticked; saving writes it back as 1.
        v.casillas[static_cast<std::size_t>(i)] = b ? *b : a.opciones_dibujo[i] != 0;
    }
    return v;
}

std::optional<FalloCaja> comprueba_cajas(const std::array<std::string, kCajasValor>& cajas) {
    for (int i = 0; i < kCajasValor; ++i) {
        const CajaValor& c = cajas_valor()[static_cast<std::size_t>(i)];
        const double v = text::val(cajas[static_cast<std::size_t>(i)]);
        // Both limits are themselves allowed: 30 passes in the first box, while 30.5 returns index
        // 0 with the maximum message.
        if (v < c.minimo) return FalloCaja{i, c.mensaje_minimo};
        if (v > c.maximo) return FalloCaja{i, c.mensaje_maximo};
    }
    return std::nullopt;
}

std::optional<FalloCaja> guarda_confi_1(const ValoresConfi1& v) {
    // This must stay ahead of the assignments, which write straight into the shared settings and
    // have no way back.
    if (auto fallo = comprueba_cajas(v.cajas)) return fallo;
    EstadoAjustes& a = ajustes();
    const auto colores = colores_confi_1(a);
    for (std::size_t i = 0; i < colores.size(); ++i) *colores[i] = v.colores[i];
    const auto valores = ajustes_cajas(a);
    // The text is read with the same text::val as in the check, so the number stored is the one
    // that passed, divided by its factor: 23 in the first box becomes 2.3.
    for (std::size_t i = 0; i < valores.size(); ++i) *valores[i] = text::val(v.cajas[i]) / cajas_valor()[i].factor;
    for (int i = 0; i < kCasillas; ++i) {
        const bool marcada = v.casillas[static_cast<std::size_t>(i)];
        if (bool* b = bandera_casilla(a, i)) *b = marcada;
        else a.opciones_dibujo[i] = marcada ? 1 : 0;
    }
    return std::nullopt;
}

} // namespace vt::settings

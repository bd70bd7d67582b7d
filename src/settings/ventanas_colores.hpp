#pragma once
// The colours and graphic details window (confi_1) and the colour mixer it
// shares with the orb window, apart from their controls.
//
// A colour is red + 256 * green + 65536 * blue, each component 0..255.
// confi_1 shows six colours (the four elements, Invert Point, Low Point),
// five value boxes (line width factors x 10, ring ratios x 1000) and sixteen
// check boxes; "Save and Quit" stores them only when every box is in range.
#include <array>
#include <optional>
#include <string>

namespace vt::settings {

struct ComponentesColor {
    int rojo = 0;
    int verde = 0;
    int azul = 0;
};

ComponentesColor separa_color(long color);

// The colour of the mixer's three texts, each read as a number and rounded
// to a whole number; a component above 255 counts as 255, one below 0 as 0.
long compone_color(const std::string& rojo, const std::string& verde, const std::string& azul);

// Value boxes Text4..Text8 in this order.
inline constexpr int kCajasValor = 5;

struct CajaValor {
    const char* etiqueta;
    double factor;  // shown as Int(factor x setting), stored as typed / factor
    double minimo;
    double maximo;
    const char* mensaje_minimo;
    const char* mensaje_maximo;
};

const std::array<CajaValor, kCajasValor>& cajas_valor();

inline constexpr int kCasillas = 16;
// Captions of the check boxes Check1(0..15).
const std::array<const char*, kCasillas>& casillas_confi_1();
// Captions of the colour boxes Picture4(0..5).
const std::array<const char*, 6>& etiquetas_colores_confi_1();

// What the window shows and stores.
struct ValoresConfi1 {
    std::array<long, 6> colores{};
    std::array<std::string, kCajasValor> cajas;
    std::array<bool, kCasillas> casillas{};
};

// The settings as the window shows them at activation.
ValoresConfi1 valores_confi_1();

// A value box that fails its check: its index and message.
struct FalloCaja {
    int caja;
    std::string mensaje;
};

// The first box out of its range, checked in order, or nullopt.
std::optional<FalloCaja> comprueba_cajas(const std::array<std::string, kCajasValor>& cajas);

// "Save and Quit": checks the boxes and, when all pass, stores everything
// into the settings; on a failure nothing is stored.
std::optional<FalloCaja> guarda_confi_1(const ValoresConfi1& v);

} // namespace vt::settings

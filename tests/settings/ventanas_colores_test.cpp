// The colours and graphic details window's logic: the colour mixer's
// splitting and making of colours, the value-box checks with their exact
// messages, and what "Save and Quit" stores.
#include "settings/ventanas_colores.hpp"

#include "entorno.hpp"
#include "platform/folders.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/perfil.hpp"
#include "settings/reinicio.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;
using VentanasColores = Entorno;

// A colour is red + 256 * green + 65536 * blue. Each case is split and put together again, so
// 8421504 must give 128 three times and 128 * 65793 must give it back.
TEST(Mezclador, SeparaYComponeColores) {
    struct Caso {
        long color;
        int r, g, b;
    };
    for (const Caso& c : {Caso{65536, 0, 0, 1}, Caso{256, 0, 1, 0}, Caso{255, 255, 0, 0},
                          Caso{16777215, 255, 255, 255}, Caso{8421504, 128, 128, 128}}) {
        const ComponentesColor p = separa_color(c.color);
        EXPECT_EQ(p.rojo, c.r) << c.color;
        EXPECT_EQ(p.verde, c.g) << c.color;
        EXPECT_EQ(p.azul, c.b) << c.color;
        EXPECT_EQ(compone_color(std::to_string(c.r), std::to_string(c.g), std::to_string(c.b)), c.color);
    }
    // Both typed values are cut to 255, so the sum is 65535 and no excess spills into the next
    // channel.
    EXPECT_EQ(compone_color("300", "32767", "0"), 255 + 256 * 255) << "above 255 counts as 255";
    EXPECT_EQ(compone_color("12.6", "", "abc"), 13) << "rounded; no number reads 0";
    EXPECT_EQ(compone_color("-5", "0", "1"), 65536) << "below 0 counts as 0";
}

// The boxes are checked in order and the first failure is the one reported: with "31", "11" and
// "1" all out of range, the answer is box 0. Empty boxes read as 0, which the two widths accept
// and the ratios refuse as below their minimum. The double space in "Maximum  is" is part of the
// text.
TEST(CajasDeValor, RangosYMensajesExactos) {
    struct Caso {
        std::array<std::string, kCajasValor> cajas;
        int caja;  // -1: all pass
        const char* mensaje;
    };
    const Caso casos[] = {
        {{"15", "3", "615", "655", "830"}, -1, ""},
        {{"", "", "500", "600", "700"}, -1, ""},           // empty widths pass as 0
        {{"30", "10", "700", "800", "900"}, -1, ""},       // both ends included
        {{"0", "0", "", "655", "830"}, 2, "Minimum is 500"},
        {{"0", "0", "701", "655", "830"}, 2, "Maximum  is 700"},
        {{"0", "0", "615", "801", "830"}, 3, "Maximum  is 800"},
        {{"0", "0", "615", "599", "830"}, 3, "Minimum is 600"},
        {{"0", "0", "615", "655", "901"}, 4, "Maximum  is 900"},
        {{"0", "0", "615", "655", "699"}, 4, "Minimum is 700"},
        {{"31", "11", "1", "655", "830"}, 0, "Maximum Factor is 30"},
        {{"-1", "0", "615", "655", "830"}, 0, "Minimum Factor is 0"},
        {{"0", "10.5", "615", "655", "830"}, 1, "Maximum Factor is 10"},
    };
    for (const Caso& c : casos) {
        const auto fallo = comprueba_cajas(c.cajas);
        if (c.caja < 0) {
            EXPECT_FALSE(fallo) << c.cajas[0] << "," << c.cajas[2];
            // A passing case has no failure to look into, so it must leave before the lines that
            // read one.
            continue;
        }
        ASSERT_TRUE(fallo) << c.mensaje;
        EXPECT_EQ(fallo->caja, c.caja);
        EXPECT_EQ(fallo->mensaje, c.mensaje);
    }
}

TEST_F(VentanasColores, MuestraYGuardaLosAjustes) {
    auto& a = ajustes_colores();
    auto& perfil = ajustes_perfil();
    auto& fuentes = ajustes_fuentes();
    a.color_fuego = 255;
    a.color_lp = 65536;
    a.ancho_fuerte = 2.3;
    a.ancho_debil = 0.5;
    perfil.razon_aspectos = 0.615;
    perfil.razon_planetas = 0.655;
    perfil.razon_signos = 0.83;
    // Shows as checked because it is not 0; the save below turns the 7 into a plain 1.
    perfil.opciones_dibujo[3] = 7;
    fuentes.planetas_negrita = true;
    ValoresConfi1 v = valores_confi_1();
    EXPECT_EQ(v.colores[0], 255);
    EXPECT_EQ(v.colores[5], 65536);
    EXPECT_EQ(v.cajas, (std::array<std::string, kCajasValor>{"23", "5", "615", "655", "830"}));
    EXPECT_TRUE(v.casillas[3]) << "any value but 0 shows checked";
    EXPECT_FALSE(v.casillas[0]);
    EXPECT_TRUE(v.casillas[15]);
    EXPECT_FALSE(v.casillas[9]);

    v.cajas[0] = "15.5";
    v.colores[1] = 65280;
    v.casillas[9] = true;
    // Clearing box 15 is what turns the bold planets off, and box 9 set just above turns on text
    // with symbols.
    v.casillas[15] = false;
    // A copy with one bad box, so that v itself stays fit for the second save.
    ValoresConfi1 fuera = v;
    fuera.cajas[2] = "750";
    // guarda_confi_1 returns the failed check, so a true result means refused and a false one
    // means stored. 750 is over the limit of 700 for this box, and the new earth colour must not
    // get through either.
    ASSERT_TRUE(guarda_confi_1(fuera));
    EXPECT_EQ(a.color_tierra, 0) << "a failed check stores nothing";

    EXPECT_FALSE(guarda_confi_1(v));
    EXPECT_DOUBLE_EQ(a.ancho_fuerte, 1.55);
    EXPECT_EQ(a.color_tierra, 65280);
    EXPECT_EQ(perfil.opciones_dibujo[3], 1);
    EXPECT_TRUE(perfil.texto_con_simbolos);
    EXPECT_FALSE(fuentes.planetas_negrita);
    EXPECT_FALSE(perfil.contorno_pantalla);
}

TEST_F(VentanasColores, LosColoresGuardadosEnElPerfilVuelvenTrasReiniciar) {
    ValoresConfi1 v = valores_confi_1();
    v.colores = {255, 65280, 65535, 16711680, 65536, 8421504};
    // The ratios lie on the limits of their ranges, which count as valid.
    v.cajas = {"15.5", "3", "600", "700", "800"};
    ASSERT_FALSE(guarda_confi_1(v));
    graba_perfil("p.ts");

    // The reset also clears the program folder, so its path is copied first and put back
    // afterwards; p.ts is looked for there.
    const std::string raiz_programa = platform::folders().program_folder;
    // Wipes the settings in memory, so that whatever comes back can only have been read from the
    // profile.
    reinicia_estado();
    platform::folders().program_folder = raiz_programa;
    ASSERT_TRUE(lee_perfil("p.ts"));
    const ValoresConfi1 vuelta = valores_confi_1();
    EXPECT_EQ(vuelta.colores, v.colores);
    EXPECT_DOUBLE_EQ(ajustes_colores().ancho_fuerte, 1.6) << "15.5 is stored as 16";
    // The width therefore returns to its box as "16", not as the "15.5" that was typed, while the
    // colours and ratios come back unchanged.
    EXPECT_EQ(vuelta.cajas, (std::array<std::string, kCajasValor>{"16", "3", "600", "700", "800"}));
}

} // namespace
} // namespace vt::settings

/*
 * Checks how a chart's text maps to its TipoCarta, and which ReglaCasas follows from the kind or
 * from the chart on screen. The tests publish through publica_tipo_carta, given a text, a kind or
 * a kept CartaEnPantalla, and read the result back with carta_en_pantalla. What is published is
 * shared state that outlasts the call, so each publish replaces the one before.
 */
#include "drawing/tipo_carta.hpp"

#include <gtest/gtest.h>

namespace vt::drawing {
namespace {

TEST(TipoCarta, TextsNameTheirKindExactlyAndOnlyNodalCountsBackwards) {
    struct Caso {
        const char* texto;
        TipoCarta tipo;
        engine::ReglaCasas regla;
    };
    const Caso casos[] = {
        {"RADIX", TipoCarta::Radix, engine::ReglaCasas::Radix},
        {"LOCAL", TipoCarta::Local, engine::ReglaCasas::Radix},
        {"NODAL", TipoCarta::Nodal, engine::ReglaCasas::Nodal},
        {"HOUSE", TipoCarta::Casas, engine::ReglaCasas::Radix},
        {"COMPOSITE", TipoCarta::Compuesta, engine::ReglaCasas::Radix},
        {"DRACONIC", TipoCarta::Draconica, engine::ReglaCasas::Radix},
        {"NATAL", TipoCarta::Natal, engine::ReglaCasas::Radix},
        // Compared exactly: any other text is a title, counted forward.
        {"nodal", TipoCarta::Titulo, engine::ReglaCasas::Radix},
        {"NODAL ", TipoCarta::Titulo, engine::ReglaCasas::Radix},
        {"HARMONIC 5", TipoCarta::Titulo, engine::ReglaCasas::Radix},
        {"", TipoCarta::Titulo, engine::ReglaCasas::Radix},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(tipo_de_texto(c.texto), c.tipo) << c.texto;
        EXPECT_EQ(regla_casas(c.tipo), c.regla) << c.texto;
        // A title has no fixed text to return to: "HARMONIC 5" becomes Titulo, whose own text is
        // empty, so the round trip holds only for the named kinds.
        if (c.tipo != TipoCarta::Titulo) {
            EXPECT_STREQ(texto_tipo(c.tipo), c.texto);
        }
        publica_tipo_carta(std::string(c.texto));
        EXPECT_EQ(carta_en_pantalla().tipo, c.tipo) << c.texto;
        EXPECT_EQ(carta_en_pantalla().texto, c.texto);
        EXPECT_EQ(regla_casas(carta_en_pantalla()), c.regla) << c.texto;
    }
    EXPECT_STREQ(texto_tipo(TipoCarta::Titulo), "");
}

TEST(TipoCarta, AKindPublishedByNameShowsItsTextAndAKeptOneComesBack) {
    publica_tipo_carta(TipoCarta::Nodal);
    // Taken by value, since the next publish replaces what is on screen.
    const CartaEnPantalla guardada = carta_en_pantalla();
    EXPECT_EQ(guardada.texto, "NODAL");
    publica_tipo_carta(std::string("Solar Return"));
    EXPECT_EQ(carta_en_pantalla().tipo, TipoCarta::Titulo);
    publica_tipo_carta(guardada);
    EXPECT_EQ(carta_en_pantalla().tipo, TipoCarta::Nodal);
    EXPECT_EQ(regla_casas(carta_en_pantalla()), engine::ReglaCasas::Nodal);
    // Leaves a forward-counting kind on screen instead of this test's Nodal.
    publica_tipo_carta(TipoCarta::Radix);
}

} // namespace
} // namespace vt::drawing

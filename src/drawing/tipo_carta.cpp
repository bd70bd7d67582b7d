/*
 * Maps chart kinds to their texts and back through one table, and keeps the kind on display in the
 * shared chart's `tipo`. The publica_tipo_carta overloads overwrite that state and
 * carta_en_pantalla hands out a reference to it, so a caller that must restore it later needs a
 * copy.
 */
#include "drawing/tipo_carta.hpp"

#include "drawing/carta_estado.hpp"

namespace vt::drawing {
namespace {

struct Nombre {
    TipoCarta tipo;
    const char* texto;
};

constexpr Nombre nombres[] = {
    {TipoCarta::Radix, "RADIX"},         {TipoCarta::Local, "LOCAL"},
    {TipoCarta::Nodal, "NODAL"},         {TipoCarta::Casas, "HOUSE"},
    {TipoCarta::Compuesta, "COMPOSITE"}, {TipoCarta::Draconica, "DRACONIC"},
    {TipoCarta::Natal, "NATAL"},
};

CartaEnPantalla& en_pantalla() { return carta().tipo; }

} // namespace

const char* texto_tipo(TipoCarta t) {
    for (const Nombre& n : nombres)
        if (n.tipo == t) return n.texto;
    return "";
}

TipoCarta tipo_de_texto(const std::string& texto) {
    for (const Nombre& n : nombres)
        if (texto == n.texto) return n.tipo;
    return TipoCarta::Titulo;
}

std::string nombre_de_carta(const std::string& tipo) {
    const std::string carta = " Chart";
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than " Chart".
    const bool es_carta = tipo.size() >= carta.size() && tipo.compare(tipo.size() - carta.size(), carta.size(), carta) == 0;
    std::string visto;
    for (char c : tipo)
        if (c != ' ' || visto.empty() || visto.back() != ' ') visto += c;
    return es_carta ? visto : visto + carta;
}

engine::ReglaCasas regla_casas(TipoCarta t) {
    return t == TipoCarta::Nodal ? engine::ReglaCasas::Nodal : engine::ReglaCasas::Radix;
}

const CartaEnPantalla& carta_en_pantalla() { return en_pantalla(); }

// Titulo would store an empty text here; a title of its own goes through the string overload.
void publica_tipo_carta(TipoCarta t) { en_pantalla() = {t, texto_tipo(t)}; }

void publica_tipo_carta(const std::string& texto) { en_pantalla() = {tipo_de_texto(texto), texto}; }

void publica_tipo_carta(const CartaEnPantalla& c) { en_pantalla() = c; }


} // namespace vt::drawing

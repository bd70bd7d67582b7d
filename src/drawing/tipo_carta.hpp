#pragma once
// The kind of a chart. A window declares the kind it shows and keeps it in
// its own chart (EstadoCarta::tipo), which its wheel (DatosRueda), side
// tables and pages follow. Inside the program the kind is TipoCarta; its
// text ("RADIX", "NODAL", "HOUSE", ... or a technique's title) is what
// captions, page titles and datos.tmp show, byte for byte.
#include "engine/regla_casas.hpp"

#include <string>

namespace vt::drawing {

enum class TipoCarta {
    Radix,      // "RADIX"
    Local,      // "LOCAL"
    Nodal,      // "NODAL": houses counted backwards, aspects mirrored
    Casas,      // "HOUSE"
    Compuesta,  // "COMPOSITE": midpoints, no parallels
    Draconica,  // "DRACONIC"
    Natal,      // "NATAL"
    Titulo,     // any other text: a technique's, a harmonic's, a wheel set's title
};

// The text of a named kind; "" for Titulo, whose text is its own.
const char* texto_tipo(TipoCarta t);
// The kind a text names; Titulo for any text no kind has.
TipoCarta tipo_de_texto(const std::string& texto);
// How a kind is named in a title: "RADIX Chart", "HARMONIC 5 Chart"
// (one blank where the kind keeps two), "Daily Chart" (a technique's name
// that is a chart's name already takes no second " Chart").
std::string nombre_de_carta(const std::string& tipo);
// Nodal charts count their houses backwards; every other kind forwards.
engine::ReglaCasas regla_casas(TipoCarta t);

// A kind with the text it is shown by.
struct CartaEnPantalla {
    TipoCarta tipo = TipoCarta::Radix;
    std::string texto = "RADIX";
};
// A named kind with its own text.
inline CartaEnPantalla tipo_nombrado(TipoCarta t) { return {t, texto_tipo(t)}; }
inline engine::ReglaCasas regla_casas(const CartaEnPantalla& c) { return regla_casas(c.tipo); }

// The kind of the chart on display (carta().tipo), as the active window put
// it there for the sub-windows it opens, or a menu entry for the window it
// opens. Routines below the windows read the kind of the chart they are
// handed, never this one.
const CartaEnPantalla& carta_en_pantalla();
void publica_tipo_carta(TipoCarta t);
// A kind known by its text (a technique's title, a kind kept as text).
void publica_tipo_carta(const std::string& texto);
// Back to a chart on display kept aside.
void publica_tipo_carta(const CartaEnPantalla& c);

} // namespace vt::drawing

#pragma once
// The text and symbol fonts. The program brings its font files in the
// program folder and adds them to the window layer's font table at every
// start; a face counts as usable when the window layer accepts it as a
// window's font (ganchos().fuente_utilizable). A missing symbol font, or a
// missing text font and fallback, ends the program with a message.
//
//   "Zodgly.ttf"    symbol font, face fuente_simbolos ("Zodgly")
//   "Ltype.ttf", "lc______.ttf"   text fonts: "Lucida Sans Typewriter",
//                                 else the fallback "Letter Gothic"

namespace vt::settings {

// Adds the symbol font and checks it on the client data window, then the
// text fonts (instala_fuentes_texto). Returns false when a required face is
// missing: the message has been shown and the program must end.
bool instala_fuente_simbolos();

// Adds the text font files; fuente_texto stays "Lucida Sans Typewriter"
// when the cover window accepts it, else becomes "Letter Gothic", which
// verifica_fuente_texto checks. False: the program must end.
bool instala_fuentes_texto();
bool verifica_fuente_texto();

} // namespace vt::settings

#pragma once
// The font faces the program names and the fonts Debian ships in their place,
// and the symbol font's character codes. Qt substitutes a missing family
// silently, so resolved_face() says what a face really becomes.
//
// Face table (names compare without regard to case):
//   Arial                   -> Liberation Sans
//   Arial Narrow            -> Liberation Sans Narrow
//   Times New Roman         -> Liberation Serif
//   MS Sans Serif           -> DejaVu Sans
//   Lucida Sans Typewriter,
//   Letter Gothic, Courier New,
//   Courier (fixed pitch)   -> DejaVu Sans Mono
//   Zodgly (symbol font)    -> DejaVu Sans, characters by code (below)
// Any other face is asked for as it is.
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace vt::platform::ui {

// The symbol font's face name.
inline constexpr const char* kSymbolFace = "Zodgly";

bool is_symbol_face(std::string_view face);

// The family to ask Qt for.
QString debian_face(std::string_view face);

// The family Qt actually gives for a face.
QString resolved_face(std::string_view face);

// Whether the face is there: its Debian family resolves to itself. A face
// that is not there is the "could not find" case of the font check.
bool face_available(std::string_view face);

// Symbol-font code -> the characters drawn for it (empty: no symbol).
//   144-155, 240-251   signs Aries..Pisces
//   180-191, 252       outlined signs (252 is the outlined Cancer)
//   192-210            bodies 1-19 of the body table (191 + body)
QString symbol_text(unsigned char code);

// Windows-1252 text of the core as drawn in a face: the symbol face maps each
// byte through the symbol table, every other face converts the text.
QString display_text(std::string_view bytes, std::string_view face);

// A QFont for a face, pixel height and style.
QFont make_font(std::string_view face, int pixel_size, bool bold, bool italic);

} // namespace vt::platform::ui

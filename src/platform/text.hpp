#pragma once
// Text conventions shared by every file format: Windows-1252 bytes on disk,
// UTF-8 only at the window boundary; the old runtime's number-to-text form;
// the lenient number reading of typed fields.
#include <optional>
#include <string>
#include <string_view>

namespace vt::text {

// Windows-1252 <-> UTF-8. Bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D (undefined in
// Windows-1252) map to the C1 controls of the same value so that every byte
// survives a round trip. Characters with no Windows-1252 form become '?'.
std::string cp1252_to_utf8(std::string_view bytes);
std::string utf8_to_cp1252(std::string_view utf8);
// The characters of a UTF-8 text that Windows-1252 cannot hold, each once,
// in their order, named by code point between blanks ("U+0159 U+5F20"; ""
// when it holds them all).
std::string outside_cp1252(std::string_view utf8);

// A path keeps the file system's bytes (UTF-8 on Linux) from where it is
// made to where it is opened. It meets Windows-1252 text only here.
// The path as Windows-1252 text for a title or a message: "jürgen" shows as
// typed; a letter Windows-1252 lacks shows as "?".
std::string shown_path(std::string_view path);
// The path as a field of a Windows-1252 file; nullopt when the file cannot
// hold it (outside_cp1252 names the letters).
std::optional<std::string> path_field(std::string_view path);
// The path such a field names, in the file system's bytes again.
std::string path_from_field(std::string_view field);

// The standard number-to-text form: a leading blank when not negative, "." as
// decimal point, no digit before the point below 1 (0.5 -> " .5"), at most
// the significant digits the old runtime printed for a single (7) or a
// double (15), exponent form outside that range ("1E+16", "1.5E-07").
std::string str_single(double value);
std::string str_double(double value);

// The same form followed by the blank that files written number by number
// put after each number (" 1.1 ").
std::string str_single_field(double value);
std::string str_double_field(double value);

// Lenient reading: blanks anywhere are ignored, then an optional sign, digits
// and at most one "." are taken up to the first other character; no digits
// read 0. " 5", "05" and "5/" read alike.
double val(std::string_view field);

// Letter case of Windows-1252 text: A-Z, the accented capitals and
// \x8A \x8C \x8E \x9F with their small letters; other bytes unchanged.
std::string to_lower(std::string_view bytes);
std::string to_upper(std::string_view bytes);
// The same two texts but for case (to_lower of each equal), without copies.
bool same_but_case(std::string_view a, std::string_view b);

// `value` appended as printf's "%0*d" (fill '0') or "%*d" (fill ' ') writes
// it, the digits formed directly: the readers and writers of every record
// write several of these.
void append_padded(std::string& out, long value, int width, char fill = '0');

} // namespace vt::text

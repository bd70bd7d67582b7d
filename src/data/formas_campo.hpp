#pragma once
// The one stored form of a zone difference and of a coordinate, as the
// client editor stores them ("+05:00", "47.22.00 N", "008.32.00 E"), and
// the stored marks of a place an AAF file left unknown ("*").
//
// Earlier paths stored other forms of the same values: the check's own
// blank form "+ 5: 0", the Ternivox form "+ 5:00". Every reader takes those
// by position; the forms below read the same and are what the writers and
// the import store.
#include <optional>
#include <string>
#include <string_view>

namespace vt::data {

// What an AAF "*" leaves in Latitud and Longitud: not a form the check
// writes (it has no dots), so it never stands for the real place 0° 0'.
inline constexpr std::string_view latitud_desconocida = "00:00:00 N";
inline constexpr std::string_view longitud_desconocida = "000:00:00 E";

// The stored form of a text, when its check takes it as it stands and it
// reads by position as it reads in that form; nullopt for any other text
// (damaged or read otherwise by the charts), which is kept as it is.
std::optional<std::string> zona_guardada(const std::string& texto);
std::optional<std::string> latitud_guardada(const std::string& texto);
std::optional<std::string> longitud_guardada(const std::string& texto);

} // namespace vt::data

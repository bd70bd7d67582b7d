#pragma once
// The zodiac longitudes are given in. Stored and shown elsewhere by its
// letter ("T", "S", "D"); inside the program only as this value.
#include <optional>
#include <string>

namespace vt::engine {

enum class Zodiaco { tropical, sideral, draconico };

// The zodiac a letter stands for (exactly, upper case); none for any other.
inline std::optional<Zodiaco> zodiaco_de(const std::string& letra) {
    if (letra == "T") return Zodiaco::tropical;
    if (letra == "S") return Zodiaco::sideral;
    if (letra == "D") return Zodiaco::draconico;
    return std::nullopt;
}

inline const char* letra_zodiaco(Zodiaco z) {
    return z == Zodiaco::sideral ? "S" : z == Zodiaco::draconico ? "D" : "T";
}

} // namespace vt::engine

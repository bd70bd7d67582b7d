#pragma once
// The text of the About window, line by line from the top, with the font
// each line is written in (Arial, italic throughout).
#include <string>
#include <vector>

namespace vt::settings {

struct LineaAcerca {
    std::string texto;  // Windows-1252; empty for an empty line
    int puntos;         // font size
    bool negrita;
};

// Uses version_programa and the support contact (one line per contact line).
std::vector<LineaAcerca> texto_acerca();

} // namespace vt::settings

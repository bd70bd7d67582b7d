/*
 * Builds the About text afresh at each call from fixed lines and two profile settings, the version
 * and the support contact, which Main in arranque.cpp fills in.
 */
#include "settings/acerca.hpp"

#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::settings {

std::vector<LineaAcerca> texto_acerca() {
    const auto& a = ajustes_perfil();
    std::vector<LineaAcerca> l = {
        {"The program Vantorell " + a.version_programa + " was developed", 12, true},
        {"", 12, true},
        {"ATTENTION :", 11, false},
        {"For better visualization it is required to work with a video definition", 11, false},
        {"of 768x1024 with large fonts or, 600x800 with small fonts", 11, false},
        {"For better printing, paper orientation must be landscape", 11, false},
        {"", 11, false},
        {"Any question about use of the program or", 11, false},
        {"any suggestion to improve it, will be ", 11, false},
    };
    std::vector<std::string> contacto = text::split_lines(a.contacto_soporte);
    // Keeps contacto[0] valid below when the split gives no lines; the sentence then ends at
    // "welcome at ".
    if (contacto.empty()) contacto.emplace_back();
    l.push_back({"welcome at " + contacto[0], 11, false});
    for (std::size_t i = 1; i < contacto.size(); ++i) l.push_back({contacto[i], 11, false});
    l.push_back({"", 11, true});
    l.push_back({"WELCOME", 11, true});
    return l;
}

} // namespace vt::settings

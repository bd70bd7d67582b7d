/*
 * Keeps the last reason told for each database path in one map shared by the three public
 * functions. A message appears only when the path is new there or its reason has changed; a
 * successful read erases the path, so that the next failure counts as new.
 */
#include "data/base_ilegible.hpp"

#include <map>

#include "platform/dialogs.hpp"
#include "platform/text.hpp"

namespace vt::data {

namespace {
std::map<std::string, std::string>& avisadas() {
    static std::map<std::string, std::string> m;
    return m;
}

void avisa_una_vez(const std::string& ruta, const std::string& texto, const std::string& por_que) {
    if (ruta.empty()) return;  // no database chosen yet: nothing failed
    auto [it, nueva] = avisadas().try_emplace(ruta, por_que);
    if (!nueva && it->second == por_que) return;
    // Just the latest reason is kept, so A, then B, then A again gives three messages.
    it->second = por_que;
    platform::dialogs().message(texto + ":\r\n" + por_que, platform::Buttons::Ok, platform::Icon::Exclamation, "");
}
} // namespace

void avisa_base_ilegible(const std::string& ruta, const std::string& que, const std::string& por_que) {
    avisa_una_vez(ruta, "The database " + text::shown_path(ruta) + " cannot be read, so " + que + " cannot be shown",
                  por_que);
}

void avisa_base_leida_en_parte(const std::string& ruta, const std::string& mostrado, const std::string& por_que) {
    avisa_una_vez(ruta, "The database " + text::shown_path(ruta) + " cannot be read whole, so " + mostrado, por_que);
}

void base_leida(const std::string& ruta) { avisadas().erase(ruta); }

} // namespace vt::data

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
} // namespace

void avisa_base_ilegible(const std::string& ruta, const std::string& que, const std::string& por_que) {
    if (ruta.empty()) return;  // no database chosen yet: nothing failed
    auto [it, nueva] = avisadas().try_emplace(ruta, por_que);
    if (!nueva && it->second == por_que) return;
    it->second = por_que;
    platform::dialogs().message("The database " + text::shown_path(ruta) + " cannot be read, so " + que +
                                    " cannot be shown:\r\n" + por_que,
                                platform::Buttons::Ok, platform::Icon::Exclamation, "");
}

void base_leida(const std::string& ruta) { avisadas().erase(ruta); }

} // namespace vt::data

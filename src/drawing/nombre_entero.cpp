#include "drawing/nombre_entero.hpp"

#include <deque>
#include <utility>

namespace vt::drawing {

namespace {

constexpr std::size_t kColumnasNombre = 35;
// Enough for every technique file and pair of a session; the oldest go first.
constexpr std::size_t kGuardados = 64;

std::deque<std::pair<std::string, std::string>>& guardados() {
    static std::deque<std::pair<std::string, std::string>> g;
    return g;
}

std::string sin_blancos_finales(std::string t) {
    const auto fin = t.find_last_not_of(' ');
    t.erase(fin == std::string::npos ? 0 : fin + 1);
    return t;
}

} // namespace

void guarda_nombre_entero(const std::string& linea, const std::string& nombre) {
    const std::string entero = sin_blancos_finales(nombre);
    // Only the line that holds that name cut (by its columns, or shorter
    // where it was kept shorter before): another line is another chart.
    const std::string campo = sin_blancos_finales(linea.substr(0, kColumnasNombre));
    if (campo.empty() || entero.size() <= campo.size() || entero.compare(0, campo.size(), campo) != 0) return;
    auto& g = guardados();
    for (auto i = g.begin(); i != g.end(); ++i)
        if (i->first == linea) {
            g.erase(i);
            break;
        }
    g.emplace_back(linea, entero);
    if (g.size() > kGuardados) g.pop_front();
}

std::string nombre_entero(const std::string& linea) {
    const auto& g = guardados();
    for (auto i = g.rbegin(); i != g.rend(); ++i)
        if (i->first == linea) return i->second;
    return {};
}

} // namespace vt::drawing

#pragma once
// Seeded damage for the file readers' fuzz tests: a few random edits of a
// valid text (bytes changed, special characters put in, pieces cut out or
// doubled, the end cut off), and random bytes.
#include <random>
#include <string>

namespace vt::prueba {

inline std::string muta(std::string t, std::mt19937& g) {
    static const char especiales[] = {',', '\r', '\n', '#', '-', '*', 'H', 'h', '"', ':', '.', 'N', 'E', ' ', '\0'};
    const int pasos = 1 + static_cast<int>(g() % 8);
    for (int p = 0; p < pasos; ++p) {
        const std::size_t n = t.size();
        const std::size_t i = n ? g() % n : 0;
        switch (g() % 6) {
        case 0:
            if (n) t[i] = static_cast<char>(g());
            break;
        case 1: t.insert(i, 1, especiales[g() % sizeof especiales]); break;
        case 2:
            if (n) t.erase(i, 1 + g() % 40);
            break;
        case 3:
            if (n) t.insert(i, t.substr(i, 1 + g() % 80));
            break;
        case 4: t.resize(i); break;
        default:
            if (n) t[i] = especiales[g() % sizeof especiales];
            break;
        }
    }
    return t;
}

inline std::string al_azar(std::mt19937& g) {
    std::string t(g() % 600, '\0');
    for (char& c : t) c = static_cast<char>(g());
    return t;
}

} // namespace vt::prueba

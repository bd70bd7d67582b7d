#pragma once
// Small orb tables and charts for the aspect tests: every aspect row holds
// its class angle and is off, every point off, every orb 0, until a test
// switches on what it needs.
#include "drawing/aspectos_busqueda.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vt::drawing::prueba {

inline constexpr double kAngulos[16] = {0,  0,  15,  30,  45,  60,  72,  75,
                                        90, 105, 120, 135, 144, 150, 165, 180};

struct Tablas {
    double aspectos[19][4] = {};
    double cuerpos[61][4] = {};
    double orbes[61][31] = {};
    double lon[61] = {};
    double lat_vel[61][4] = {};

    Tablas() {
        for (int a = 1; a <= 15; ++a) {
            aspectos[a][1] = kAngulos[a];
            aspectos[a][3] = 1;
        }
    }
    Tablas& aspecto(int fila) { aspectos[fila][0] = 1; return *this; }
    Tablas& cuerpo(int b, double longitud = 0) {
        cuerpos[b][0] = 1;
        lon[b] = longitud;
        return *this;
    }
    Tablas& orbe(int b, int clase, double v) { orbes[b][clase] = v; return *this; }
    Tablas& orbe_todos(double v) {
        for (int b = 1; b <= 60; ++b)
            for (int k = 1; k <= 16; ++k) orbes[b][k] = v;
        return *this;
    }
    TablasOrbes tablas() const { return {aspectos, cuerpos, orbes, 15}; }
    CartaBusqueda carta(int num_puntos) const { return {lon, lat_vel, num_puntos}; }
};

inline std::string datos(const std::string& nombre) {
    const char* raiz = std::getenv("VT_TEST_DATA");
    return std::string(raiz ? raiz : "tests/data") + "/aspectos/" + nombre;
}

inline std::string bytes_de(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

} // namespace vt::drawing::prueba

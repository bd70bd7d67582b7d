/*
 * Turns chart data into fixed-column record lines and gives each test a reset drawing state to
 * load them into. A Registro starts with usable defaults, or takes its cusps and bodies from the
 * engine's last calculation, and linea() joins its fields into one line. EntornoCarta writes such
 * lines into a temporary folder, which it also sets as the program's temp folder so that loaders
 * find them by bare name. Settings, chart and print state are global: SetUp resets them before
 * filling in known values, and a derived fixture that overrides it must call it first.
 */
#pragma once
// What the chart-wheel tests share: a clean drawing state with a working
// folder of its own and recording surfaces as printer and preview canvas,
// and a chart record line built field by field.
#include <gtest/gtest.h>

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vt::drawing::prueba {

// Keeps the last two characters of a blank and the number: 7 gives " 7" and 12 gives "12". A
// number of three digits would lose its first.
inline std::string dos(long n) {
    std::string t = " " + std::to_string(n);
    return t.substr(t.size() - 2);
}

// Text already wider than the column is returned uncut, which would push the later columns of a
// record to the right.
inline std::string a_la_derecha(const std::string& t, size_t ancho) {
    return t.size() >= ancho ? t : std::string(ancho - t.size(), ' ') + t;
}

// One chart record; every field as the writer puts it.
struct Registro {
    std::string nombre = "Ana Prueba";
    std::string fecha_hora = "19900316120000";  // yyyymmddhhmmss, columns 36-49
    std::string latitud = "+335200";            // columns 50-56
    std::string longitud = "-0183000";          // columns 57-64
    char casas = 'K';
    char zodiaco = 'T';
    // Rows stand in the record's order of cusps, 1, 10, 2, 3, 11, 12, not by house number. Each
    // holds sign, degrees, minutes and seconds.
    int cuspides[6][4] = {{1, 10, 0, 1}, {10, 5, 0, 1}, {2, 8, 0, 1},
                          {3, 6, 0, 1},  {11, 9, 0, 1}, {12, 12, 0, 1}};
    struct Cuerpo {
        char marca = '+';
        int signo = 1, grados = 0, minutos = 0, segundos = 1, casa = 1;
    } cuerpos[19];
    std::string valores[19][3];
    std::string etiqueta = "ZURICH";

    // Gives each body its own values so that a column read from the wrong place shows up. Body 13
    // gets sign 1 again, 12 degrees and the values 13.1, 13.2 and 13.3.
    Registro() {
        for (int b = 0; b < 19; ++b) {
            cuerpos[b].signo = b % 12 + 1;
            cuerpos[b].grados = b;
            for (int k = 0; k < 3; ++k) valores[b][k] = " " + std::to_string(b + 1) + "." + std::to_string(k + 1);
        }
    }

    std::string linea() const {
        // Cutting to 35 first also protects the padding below, where a longer name would make the
        // unsigned subtraction wrap round.
        std::string l = nombre.substr(0, 35);
        l += std::string(35 - l.size(), ' ');
        // These fields are joined without padding, so date, latitude and longitude must be exactly
        // 14, 7 and 8 characters or what follows shifts.
        l += fecha_hora + latitud + longitud + casas + zodiaco;
        for (const auto& c : cuspides)
            for (int v : c) l += dos(v);
        for (int b = 0; b < 19; ++b) {
            const Cuerpo& c = cuerpos[b];
            l += dos(b + 1) + c.marca + dos(c.signo) + dos(c.grados) + dos(c.minutos) + dos(c.segundos) + dos(c.casa);
        }
        for (const auto& v : valores)
            for (const auto& x : v) l += a_la_derecha(x, 9);
        return l + etiqueta;
    }
};

// The record's degrees, minutes and seconds of a sign (seconds 1..60).
inline void separa(double g, int& s, int& d, int& m, int& c) {
    s = int(std::floor(g / 30)) + 1;
    const double f = g - 30 * (s - 1);
    d = int(std::floor(f));
    m = int(std::floor(60 * (f - d)));
    c = int(std::floor(60 * (60 * (f - d) - m))) + 1;
}

// A coordinate as the record's digits: degrees (zero-padded), minutes, seconds.
inline std::string dms(double v, int ancho_grados) {
    // Meant for values from 0 up: floor would turn -0.5 into degree -1 and 30 minutes.
    const int d = int(std::floor(v));
    const int m = int(std::floor(60 * (v - d)));
    const int s = int(std::floor(3600 * (v - d) - 60 * m));
    // The min keeps the count of zeros from wrapping round when the number is wider than its
    // field.
    auto cero = [](int n, int w) {
        std::string t = std::to_string(n);
        return std::string(size_t(w) - std::min<size_t>(size_t(w), t.size()), '0') + t;
    };
    return cero(d, ancho_grados) + cero(m, 2) + cero(s, 2);
}

// Cusps, bodies and their three values of the chart the engine computed last.
inline void copia_carta_calculada(Registro& r) {
    const auto& m = engine::motor();
    // Must match the row order of Registro's cusps, since row k is filled from cusp orden[k].
    const int orden[6] = {1, 10, 2, 3, 11, 12};
    for (int k = 0; k < 6; ++k) {
        auto& c = r.cuspides[k];
        separa(m.cuspides_calculadas[orden[k]], c[0], c[1], c[2], c[3]);
    }
    for (int b = 1; b <= 19; ++b) {
        auto& c = r.cuerpos[b - 1];
        // A negative position carries the '-' mark; its size is the longitude, so sign and house
        // are worked out from the absolute value.
        const double l = m.posiciones[b][1];
        c.marca = l < 0 ? '-' : '+';
        separa(std::fabs(l), c.signo, c.grados, c.minutos, c.segundos);
        c.casa = engine::casa_de_posicion(std::fabs(l), m.cuspides_calculadas, drawing::regla_casas(drawing::carta_en_pantalla()));
        // Cuts to five decimals downwards: 1.234567 gives 1.23456, but -1.234567 gives -1.23457.
        for (int k = 0; k < 3; ++k)
            r.valores[b - 1][k] = text::str_single(std::floor(m.posiciones[b][k + 2] * 1e5) / 1e5);
    }
}

// Bodies 1..19 switched on in the body table of the orb file.
inline void enciende_cuerpos() {
    for (int b = 1; b <= 19; ++b) settings::ajustes_orbes().tabla_cuerpos[b][0] = 1;
}

// A wheel about (cx, cy) with the outer radius R, set up by hand as the
// geometry a routine takes from its caller.
inline GeometriaCarta rueda_en(double cx, double cy, double R) {
    GeometriaCarta g;
    g.centro_x = cx;
    g.centro_y = cy;
    g.radio_carta = R;
    return g;
}

// What `s` recorded of kind `tipo` with the text `t`.
inline std::vector<platform::Primitive> textos(const platform::RecordingSurface& s, const std::string& t,
                                               platform::Primitive::Kind tipo = platform::Primitive::Kind::Text) {
    std::vector<platform::Primitive> v;
    for (const auto& p : s.of_kind(tipo))
        if (p.text == t) v.push_back(p);
    return v;
}

class EntornoCarta : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array is needed, as mkdtemp puts the folder's real name over the X's.
        char plantilla[] = "/tmp/vt-carta-XXXXXX";
        carpeta = std::string(mkdtemp(plantilla)) + "/";
        settings::reinicia_estado();
        platform::folders().temp_folder = carpeta;
        carta() = EstadoCarta{};
        publica_tipo_carta(TipoCarta::Radix);
        aspectos() = EstadoAspectos{};
        auto& imp = platform::print_state();
        imp = platform::PrintState{};
        // Both callbacks hold this fixture's address, which is why TearDown replaces the print
        // state before the fixture is gone.
        imp.printer = [this]() -> platform::Surface& { return printer; };
        imp.preview_canvas = [this]() -> platform::Surface& { return lienzo; };

        auto& a = settings::ajustes_colores();
        auto& orbes = settings::ajustes_orbes();
        auto& fuentes = settings::ajustes_fuentes();
        auto& perfil = settings::ajustes_perfil();
        orbes.n_cuerpos = 19;
        orbes.n_aspectos = 15;
        a.color_fuego = 0x0000FF;
        a.color_tierra = 0x00FF00;
        a.color_aire = 0xFFFF00;
        a.color_agua = 0xFF0000;
        a.color_negro = 0;
        fuentes.fuente_texto = "Letter Gothic";
        fuentes.fuente_simbolos = "Zodgly";
        perfil.razon_aspectos = 0.615;
        perfil.razon_planetas = 0.655;
        perfil.razon_signos = 0.83;
        // Body b is given the number b in the table's second column.
        for (int b = 1; b <= 19; ++b) orbes.tabla_cuerpos[b][1] = b;
    }
    void TearDown() override {
        platform::print_state() = platform::PrintState{};
        std::filesystem::remove_all(carpeta);
    }

    void escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
        text::write_lines(carpeta + nombre, lineas);
    }

    std::string carpeta;
    platform::RecordingSurface printer{4800, 3200};
    platform::RecordingSurface lienzo{1200, 800};
};

} // namespace vt::drawing::prueba

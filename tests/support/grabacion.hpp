#pragma once
// Recordings kept in tests/data: what the program drew, listed or computed
// once, compared with what it gives today. The wheels drawn on recording
// surfaces are written out primitive by primitive (tests/data/ruedas), so a
// change that moves, adds or drops one stroke shows as the first line that
// differs.
//
// A recording switch (VT_GRABA_RUEDAS, VT_GRABA_MOTOR, VT_GRABA_CALCULO) set
// to "1" writes its recordings anew instead of comparing them: only for a
// change of the drawing or of the results that is meant. Each file written
// says what moved in it. Any other value compares. A CI run compares the
// recordings and never writes them: there a switch set to anything but "0"
// fails the test, which compares all the same.
#include <gtest/gtest.h>

#include "platform/recording_surface.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vt::prueba {

// CI sets CI (to "true" on the common services); "false" or "0" is a local run.
inline bool en_ci() {
    const char* ci = std::getenv("CI");
    if (!ci || !*ci) return false;
    const std::string v = ci;
    return v != "0" && v != "false";
}

// Whether the switch `interruptor` has the recording `archivo` written anew.
inline bool graba_de_nuevo(const char* interruptor, const std::string& archivo) {
    const char* valor = std::getenv(interruptor);
    const std::string v = valor ? valor : "";
    if (v.empty() || v == "0") return false;
    if (en_ci()) {
        ADD_FAILURE() << interruptor << "=" << v << " under CI: " << archivo << " is compared, not rewritten";
        return false;
    }
    if (v != "1") {
        std::cout << interruptor << "=" << v << " is not 1: " << archivo << " is compared, not rewritten\n";
        return false;
    }
    return true;
}

// What a recording written anew changed, line by line. A line that keeps
// its text apart from its numbers (the same primitive, the same chart) and
// changed a number has moved; the other lines not found again were added
// or dropped.
struct Cambios {
    int movidas = 0, agregadas = 0, quitadas = 0;
    double mayor = 0;     // the largest change of one number
    int linea_mayor = 0;  // its line in the new recording, from 1
};

namespace detalle {

struct Linea {
    std::string forma;  // the text with each number as '#'
    std::vector<double> numeros;
    int numero = 0;
};

inline Linea parte(const std::string& texto, int numero) {
    Linea l;
    l.numero = numero;
    const auto digito = [&](std::size_t i) { return i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; };
    for (std::size_t i = 0; i < texto.size();) {
        const char c = texto[i];
        const bool empieza = digito(i) || ((c == '-' || c == '+' || c == '.') && (digito(i + 1) || (c != '.' && texto[i + 1] == '.' && digito(i + 2))));
        if (empieza) {
            const char* desde = texto.c_str() + i;
            char* hasta = nullptr;
            const double v = std::strtod(desde, &hasta);  // hexadecimal floats too
            if (hasta > desde) {
                l.numeros.push_back(v);
                l.forma += '#';
                i += std::size_t(hasta - desde);
                continue;
            }
        }
        l.forma += c;
        ++i;
    }
    return l;
}

inline std::vector<std::string> lineas(const std::string& t) {
    std::vector<std::string> r;
    std::istringstream in(t);
    std::string l;
    while (std::getline(in, l)) r.push_back(l);
    return r;
}

} // namespace detalle

inline Cambios compara_grabaciones(const std::string& antes, const std::string& hoy) {
    const std::vector<std::string> a = detalle::lineas(antes), b = detalle::lineas(hoy);
    // Lines found again, wherever they stand now, did not change.
    std::map<std::string, int> sobran;
    for (const std::string& l : a) ++sobran[l];
    std::vector<detalle::Linea> nuevas;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (auto it = sobran.find(b[i]); it != sobran.end() && it->second > 0) --it->second;
        else nuevas.push_back(detalle::parte(b[i], int(i + 1)));
    }
    // The rest, by their text apart from the numbers, in order.
    std::map<std::string, std::vector<detalle::Linea>> viejas;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (auto it = sobran.find(a[i]); it->second > 0) {
            --it->second;
            const detalle::Linea l = detalle::parte(a[i], int(i + 1));
            viejas[l.forma].push_back(l);
        }
    }
    Cambios c;
    std::map<std::string, std::size_t> usadas;
    for (const detalle::Linea& n : nuevas) {
        auto it = viejas.find(n.forma);
        std::size_t& k = usadas[n.forma];
        if (it == viejas.end() || k >= it->second.size()) {
            ++c.agregadas;
            continue;
        }
        const detalle::Linea& v = it->second[k++];
        ++c.movidas;
        for (std::size_t j = 0; j < n.numeros.size(); ++j) {
            const double d = std::fabs(n.numeros[j] - v.numeros[j]);
            if (d > c.mayor || (c.linea_mayor == 0 && d == c.mayor)) {
                c.mayor = d;
                c.linea_mayor = n.numero;
            }
        }
    }
    for (const auto& [forma, v] : viejas) c.quitadas += int(v.size() - std::min(v.size(), usadas[forma]));
    return c;
}

inline std::string resumen(const std::string& archivo, const Cambios& c) {
    std::ostringstream o;
    o << archivo << ": ";
    if (c.movidas + c.agregadas + c.quitadas == 0) return o.str() + "unchanged";
    o << c.movidas << " moved";
    if (c.movidas) o << " (largest " << c.mayor << ", line " << c.linea_mayor << ")";
    o << ", " << c.agregadas << " added, " << c.quitadas << " dropped";
    return o.str();
}

// Writes `hoy` as the recording `archivo` and says what moved in it.
inline void escribe_grabacion(const std::string& archivo, const std::string& hoy) {
    std::string antes;
    if (std::ifstream f(archivo, std::ios::binary); f) {
        std::stringstream s;
        s << f.rdbuf();
        antes = s.str();
    }
    std::ofstream f(archivo, std::ios::binary);
    f << hoy;
    f.close();
    if (!f) {
        ADD_FAILURE() << archivo << " could not be written";
        return;
    }
    std::cout << "recorded " << resumen(archivo, compara_grabaciones(antes, hoy)) << std::endl;
}

// `hoy` against the recording `archivo`, the first line that differs named;
// or written there, and the test skipped, when `interruptor` asks for it.
inline void compara_o_graba(const char* interruptor, const std::string& archivo, const std::string& hoy) {
    if (graba_de_nuevo(interruptor, archivo)) {
        escribe_grabacion(archivo, hoy);
        GTEST_SKIP() << "recorded " << archivo;
    }
    std::ifstream f(archivo, std::ios::binary);
    ASSERT_TRUE(f) << archivo;
    std::stringstream guardada;
    guardada << f.rdbuf();
    if (guardada.str() == hoy) return;
    // The first line that differs says more than the whole listing.
    std::istringstream a(guardada.str()), b(hoy);
    std::string la, lb;
    for (int k = 1;; ++k) {
        const bool ha = bool(std::getline(a, la)), hb = bool(std::getline(b, lb));
        if (!ha && !hb) break;
        if (!ha || !hb || la != lb) {
            ADD_FAILURE() << archivo << " line " << k << "\nrecorded: " << (ha ? la : "(end)")
                          << "\nnow:      " << (hb ? lb : "(end)");
            break;
        }
    }
}

// The file under VT_TEST_DATA (the committed test data unless set).
inline std::string dato_prueba(const std::string& ruta) {
    const char* base = std::getenv("VT_TEST_DATA");
    return std::string(base ? base : "tests/data") + "/" + ruta;
}

// ---- wheels on recording surfaces ------------------------------------------

// Numbers to nine significant digits: what a surface can tell apart, and
// steady against the last bit of a reordered sum.
inline std::string n(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", v == 0 ? 0.0 : v);
    return b;
}

inline std::string linea(const platform::Primitive& p) {
    using K = platform::Primitive::Kind;
    static const char* nombres[] = {"line", "box", "point", "ellipse", "text",
                                    "text_px", "clear", "picture", "save"};
    std::ostringstream o;
    o << nombres[int(p.kind)] << " " << n(p.x1) << " " << n(p.y1);
    switch (p.kind) {
    case K::Line:
    case K::Box: o << " " << n(p.x2) << " " << n(p.y2) << (p.filled ? " BF" : ""); break;
    case K::Ellipse:
        o << " r=" << n(p.r) << " a=" << n(p.aspect);
        if (!p.full) o << " arc " << n(p.start) << " " << n(p.end) << " " << p.pie_start << p.pie_end;
        break;
    case K::Text:
        o << " \"" << p.text << "\" " << p.font.name << " " << n(p.font.size) << (p.font.bold ? " b" : "")
          << (p.font.italic ? " i" : "");
        break;
    case K::TextPixels:
        o << " \"" << p.text << "\" " << p.device_font.face << " h=" << p.device_font.height
          << " e=" << p.device_font.escapement;
        break;
    default:
        if (!p.text.empty()) o << " " << p.text;
    }
    o << " c=" << p.pen.color << " w=" << p.pen.width << " s=" << int(p.pen.style)
      << " f=" << int(p.pen.fill_style) << "/" << p.pen.fill_color;
    return o.str();
}

using Superficies = std::vector<std::pair<std::string, const platform::RecordingSurface*>>;

inline std::string grabacion(const Superficies& superficies) {
    std::string t;
    for (const auto& [nombre, s] : superficies) {
        t += "# " + nombre + "\n";
        for (const auto& p : s->log) t += linea(p) + "\n";
    }
    return t;
}

// `hoy` against tests/data/ruedas/<nombre>.txt (or written there).
inline void compara_con_grabada(const std::string& nombre, const std::string& hoy) {
    compara_o_graba("VT_GRABA_RUEDAS", dato_prueba("ruedas/" + nombre + ".txt"), hoy);
}

} // namespace vt::prueba

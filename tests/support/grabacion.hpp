#pragma once
// Wheels drawn on recording surfaces, written out primitive by primitive and
// compared with the recordings kept in tests/data/ruedas. A change that
// moves, adds or drops one stroke shows as the first line that differs.
// VT_GRABA_RUEDAS=1 writes the recordings anew (only for a change of the
// drawing that is meant); under CI it fails instead.
#include <gtest/gtest.h>

#include "platform/recording_surface.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vt::prueba {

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

// CI sets CI (to "true" on the common services); "false" or "0" is a local run.
inline bool en_ci() {
    const char* ci = std::getenv("CI");
    if (!ci || !*ci) return false;
    const std::string v = ci;
    return v != "0" && v != "false";
}

// `hoy` against tests/data/ruedas/<nombre>.txt (or written there).
inline void compara_con_grabada(const std::string& nombre, const std::string& hoy) {
    const char* datos_prueba = std::getenv("VT_TEST_DATA");
    ASSERT_TRUE(datos_prueba);
    const std::string archivo = std::string(datos_prueba) + "/ruedas/" + nombre + ".txt";
    if (const char* graba = std::getenv("VT_GRABA_RUEDAS"); graba && std::string(graba) == "1") {
        // A CI run checks the recordings; it never writes them.
        if (en_ci()) {
            ADD_FAILURE() << "VT_GRABA_RUEDAS=1 under CI: " << archivo << " is compared, not rewritten";
        } else {
            std::ofstream(archivo, std::ios::binary) << hoy;
            return;
        }
    }
    std::ifstream f(archivo, std::ios::binary);
    ASSERT_TRUE(f) << archivo;
    std::stringstream guardada;
    guardada << f.rdbuf();
    if (guardada.str() == hoy) return;
    // The first primitive that differs says more than the whole listing.
    std::istringstream a(guardada.str()), b(hoy);
    std::string la, lb;
    for (int k = 1;; ++k) {
        const bool ha = bool(std::getline(a, la)), hb = bool(std::getline(b, lb));
        if (!ha && !hb) break;
        if (!ha || !hb || la != lb) {
            ADD_FAILURE() << archivo << " line " << k << "\nrecorded: " << (ha ? la : "(end)")
                          << "\ndrawn:    " << (hb ? lb : "(end)");
            break;
        }
    }
}

} // namespace vt::prueba

// Both exchange-file readers on seeded mutations of valid files and on
// random bytes: no crash, no hang, every refusal names a line that holds
// the record's start. Built a second time under AddressSanitizer and
// UndefinedBehaviorSanitizer (test_lectores_sanitizados).
#include <gtest/gtest.h>

#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "data/aaf.hpp"
#include "data/ternivox.hpp"
#include "support/mutaciones.hpp"

namespace vt::data {
namespace {

using ::vt::prueba::al_azar;
using ::vt::prueba::muta;

// Processor time, so that a loaded machine does not fail the bound.
struct Reloj {
    static double now() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
};
// The limits catch a hang or a quadratic reader, not speed: under the
// sanitizers every read runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kHolgura = 10;
#else
constexpr double kHolgura = 1;
#endif

// The lines of a text by the readers' rule, written independently: a line
// ends at CR LF, CR or LF.
std::vector<std::string> lineas(const std::string& t) {
    std::vector<std::string> r;
    std::string actual;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') {
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            r.push_back(actual);
            actual.clear();
        } else {
            actual += t[i];
        }
    }
    if (!actual.empty()) r.push_back(actual);
    return r;
}

std::string aaf_valido(std::mt19937& g) {
    std::string t;
    const int n = 1 + static_cast<int>(g() % 5);
    for (int i = 0; i < n; ++i) {
        aaf::FichaAaf f;
        f.apellido = "Surname" + std::to_string(g() % 100);
        f.nombre = "Given";
        f.tipo = g() % 2 ? "M" : "";
        f.fecha = "0" + std::to_string(1 + g() % 9) + "/03/19" + std::to_string(10 + g() % 90);
        f.cale = g() % 2 ? "G" : "J";
        f.hora = "12:3" + std::to_string(g() % 10) + ":00";
        f.ciudad = "Town";
        f.pais = "CH-Switzerland";
        f.latitud = "47.22.00 N";
        f.longitud = "008.32.00 E";
        f.gmt = g() % 2 ? "+01:00" : "-03:30";
        f.atributos = g() % 2 ? "*" : "attr";
        f.comentarios = g() % 2 ? "*" : "note, with comma";
        f.evento = g() % 2 ? "*" : "event";
        t += aaf::escribe(f).texto;
    }
    return t;
}

std::string ternivox_valido(std::mt19937& g) {
    std::string t = "HEADER LINE\r\n";
    const int n = 1 + static_cast<int>(g() % 5);
    for (int i = 0; i < n; ++i) {
        std::string l(187, ' ');
        auto pon = [&](std::size_t col, const std::string& s) { l.replace(col - 1, s.size(), s); };
        pon(1, "SURNAME");
        pon(31, "GIVEN");
        pon(96, "05/11/1960");
        pon(107, "14:30-05 00");
        pon(121, "USA NEW YORK");
        pon(157, "40 43 N 074 00 W");
        t += l + (g() % 3 ? "\r\n" : "\n");
    }
    return t;
}

// Checks that accept or refuse by the text alone.
aaf::Comprobaciones comprobaciones() {
    aaf::Comprobaciones c;
    auto prueba = [](std::string& t, const std::string&) {
        if (t.size() > 40) return false;
        t += "!";
        return true;
    };
    c.hora = c.latitud = c.longitud = c.gmt = prueba;
    // The date as given, so that records get through to the date's own test.
    c.fecha = [](std::string& t, const std::string&) { return t.size() <= 40; };
    c.cabecera = [](const aaf::LeidoAaf&) {};
    return c;
}

// The text without control characters but the line ends, as the AAF reader
// takes it.
std::string sin_control(const std::string& t) {
    std::string r;
    for (char c : t)
        if (c == '\r' || c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != '\x7F')) r += c;
        else if (c == '\t') r += ' ';
    return r;
}

bool hay_control(const std::string& t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
    return false;
}

void lee_aaf(const std::string& t) {
    const std::vector<std::string> ls = lineas(sin_control(t));
    aaf::LectorAaf lector(t, comprobaciones());
    aaf::LeidoAaf l;
    int previa = 0;
    while (lector.siguiente(l)) {
        ASSERT_GT(l.linea, previa);
        ASSERT_LE(l.linea, static_cast<int>(ls.size()));
        ASSERT_EQ(ls[static_cast<std::size_t>(l.linea - 1)].substr(0, 1), "#");
        previa = l.linea;
        const aaf::FichaAaf& f = l.ficha;
        for (const std::string* c : {&f.apellido, &f.nombre, &f.tipo, &f.ciudad, &f.pais, &f.atributos,
                                     &f.comentarios, &f.evento})
            ASSERT_FALSE(hay_control(*c));
        if (l.rechazo == aaf::Rechazo::Ninguno) {
            // The checked date comes back whole: ten characters and its letter.
            ASSERT_EQ(f.fecha.size(), 10u);
            ASSERT_TRUE(f.cale == "G" || f.cale == "J") << f.cale;
        }
    }
}

void lee_ternivox(const std::string& t) {
    // Control characters are blanks to this reader.
    std::string en_blanco = t;
    for (char& c : en_blanco)
        if (c != '\r' && c != '\n' && hay_control(std::string(1, c))) c = ' ';
    const std::vector<std::string> ls = lineas(en_blanco);
    ternivox::LectorTernivox lector(t);
    ternivox::LeidoTernivox l;
    int previa = 1;
    while (lector.siguiente(l)) {
        ASSERT_GT(l.linea, previa);
        ASSERT_LE(l.linea, static_cast<int>(ls.size()));
        ASSERT_NE(ls[static_cast<std::size_t>(l.linea - 1)].find_first_not_of(" \t"), std::string::npos);
        ASSERT_FALSE(hay_control(l.ficha.pais + l.ficha.ciudad + l.ficha.apellido + l.ficha.comentario));
        previa = l.linea;
        if (l.rechazo == ternivox::Rechazo::Ninguno) {
            // A zone that is read is a sign, hours, ":" and the minutes' digits.
            const std::string& z = l.ficha.gmt;
            ASSERT_GE(z.size(), 4u);
            ASSERT_TRUE(z[0] == '+' || z[0] == '-');
            ASSERT_EQ(z.find_first_not_of("0123456789 ", 4), std::string::npos) << z;
        }
    }
}

TEST(LectoresFuzz, SeededMutationsAndRandomBytes) {
    std::mt19937 g(20261217);
    const double limite = 0.2 * kHolgura;  // seconds
    for (int i = 0; i < 100000; ++i) {
        const bool aaf_primero = i % 2 == 0;
        std::string t;
        if (i % 10 == 9) t = al_azar(g);
        else t = muta(aaf_primero ? aaf_valido(g) : ternivox_valido(g), g);
        const auto inicio = Reloj::now();
        lee_aaf(t);
        lee_ternivox(t);
        ASSERT_LT(Reloj::now() - inicio, limite) << "input " << i;
        if (HasFatalFailure()) FAIL() << "input " << i;
    }
}

TEST(LectoresFuzz, ReadingIsLinearInTheInput) {
    // Long lines of commas, many empty lines and an unclosed record.
    std::string t = "#" + std::string(200000, ',') + "\r\n#B93:" + std::string(200000, ',') + "\n";
    for (int i = 0; i < 100000; ++i) t += i % 2 ? "\r" : "#COM:x\n";
    const auto inicio = Reloj::now();
    lee_aaf(t);
    lee_ternivox(t);
    EXPECT_LT(Reloj::now() - inicio, 2.0 * kHolgura);
}

} // namespace
} // namespace vt::data

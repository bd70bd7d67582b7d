/*
 * Looks up the texts of sabia.txt for a degree, a natal body or four natal cusps, and builds both
 * the window's labels and a list of lines for the page. sabianos gets each record through
 * lee_sabiano, which relies on the copy of the file held by archivo_sabiano. The lines are saved
 * as sabia.tmp, and pr_sabianos prints whatever that file holds, so a table must have been built
 * by sabianos before a page can show one.
 */
#include "tables/sabianos.hpp"

#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_textos.hpp"
#include "tables/pagina_tabla.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

namespace vt::tables {

namespace {

constexpr double unidad_sabianos = 25;
const char CR = '\r';

// A line of four characters or fewer gives an empty text instead of making substr throw.
std::string desde_quinto(const std::string& l) { return l.size() > 4 ? l.substr(4) : ""; }

// Trims blanks only; other white space stays. A text of nothing but blanks becomes empty, which
// fallo_linea_sabiano relies on.
std::string recorta_sabiano(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

std::string numero_sabiano(double v) { return text::str_single(v); }

} // namespace

namespace {

// sabia.txt as last read: its records and what was wrong with it, kept
// until the file changes (its size or time), so that the look-ups of one
// table and of the next read it once.
struct ArchivoSabiano {
    std::string ruta;
    struct Marca {
        long long inodo = 0, tamano = 0, segundos = 0, nanos = 0;
        bool operator==(const Marca&) const = default;
    } marca;
    std::vector<RegistroSabiano> registros;
    std::string error;
};

// What is wrong with a line of a record; empty when nothing.
std::string fallo_linea_sabiano(const std::string& l) {
    for (char c : l)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return "holds a control character (a UTF-16 file?)";
    if (recorta_sabiano(desde_quinto(l)).empty()) return "holds no text after its first four characters";
    return {};
}

// Returns a reference to the one stored copy, which a later call may overwrite; lee_sabiano
// therefore copies the record it needs.
const ArchivoSabiano& archivo_sabiano() {
    static ArchivoSabiano a;
    const std::string carpeta = platform::folders().program_folder;
    const std::string ruta = carpeta + "sabia.txt";
    // The file's identity: a rewrite (a new file renamed in) or an edit
    // in place changes one of these.
    struct stat st {};
    const bool hay = ::stat(ruta.c_str(), &st) == 0;
    const ArchivoSabiano::Marca marca{static_cast<long long>(st.st_ino), static_cast<long long>(st.st_size),
                                      static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec)};
    // A stored error is returned from here too: a file found faulty is not read again until its
    // mark changes.
    if (hay && a.ruta == ruta && a.marca == marca) return a;
    // Clears the old records and error before reading, so a failure below cannot leave texts of
    // the earlier file behind.
    a = ArchivoSabiano{ruta, marca, {}, {}};
    std::vector<std::string> l;
    try {
        if (!hay) throw std::runtime_error("missing");
        l = text::read_lines_cr(ruta);
    } catch (const std::exception&) {
        // With the path empty, the test above fails on the next call and the file is tried again,
        // even if its mark is the same.
        a.ruta.clear();  // looked for again next time
        a.error = "The Sabian symbols file sabia.txt was not found in " + text::shown_path(carpeta);
        return a;
    }
    // Three lines a record, each a text after four characters; the lines
    // after the 360th record are not read.
    const std::size_t n = std::min<std::size_t>(l.size(), 3 * 360);
    // One faulty line rejects the whole file: the error names the line, counted from 1, and no
    // records are kept.
    for (std::size_t i = 0; i < n; ++i)
        if (std::string por_que = fallo_linea_sabiano(l[i]); !por_que.empty()) {
            a.error = "The Sabian symbols file sabia.txt in " + text::shown_path(carpeta) + " cannot be read: its line " +
                      std::to_string(i + 1) + " " + por_que + ".";
            return a;
        }
    // Takes complete groups of three only; one or two lines left at the end are ignored.
    for (std::size_t i = 0; i + 2 < n; i += 3)
        a.registros.push_back({desde_quinto(l[i]), desde_quinto(l[i + 1]), desde_quinto(l[i + 2])});
    return a;
}

} // namespace

bool lee_sabiano(int fase, RegistroSabiano& r, std::string& error) {
    const ArchivoSabiano& a = archivo_sabiano();
    if (!a.error.empty()) {
        error = a.error;
        return false;
    }
    // A file with fewer than 360 records is accepted when read; the gap shows up here, when a
    // phase past its end is asked for.
    if (fase < 1 || fase > 360 || a.registros.size() < size_t(fase)) {
        error = "The Sabian symbols file sabia.txt in " + text::shown_path(platform::folders().program_folder) + " ends before phase " +
                std::to_string(fase);
        return false;
    }
    r = a.registros[size_t(fase - 1)];
    return true;
}

// Takes the number at the start of the answer and ignores what follows, so "12abc" gives 12. Text
// without a leading number, an infinity or a NaN returns false and leaves `grado` unchanged. The
// range is not checked here; lee_sabiano refuses a phase outside 1..360.
bool grado_tecleado(const std::string& respuesta, double& grado) {
    const char* p = respuesta.c_str();
    while (*p == ' ') ++p;
    char* fin = nullptr;
    const double v = std::strtod(p, &fin);
    if (fin == p || !std::isfinite(v)) return false;
    grado = v;
    return true;
}

// Mode 1 uses `grado`, mode 2 the body in row `punto`, and any other mode asks four questions of
// the chart. When a look-up fails, the table is returned at once with `error` set and whatever was
// built so far; sabia.tmp is not rewritten and keeps its earlier contents.
TablaSabiana sabianos(int modo, int punto, double grado) {
    const auto& a = settings::ajustes_textos();
    const auto& m = engine::motor();
    const std::string& nombre = engine::sujeto().nombre_cli;
    TablaSabiana t;
    RegistroSabiano r;
    auto mayus = [](const std::string& x) { return text::to_upper(x); };

    if (modo == 1 || modo == 2) {
        double d = 0;
        if (modo == 1) {
            t.titulo = "Sabian Symbol for degree " + numero_sabiano(grado);
            d = std::floor(grado);
        } else {
            t.titulo = "Sabian Symbol for Planets in Chart RADIX of " + nombre;
            t.puntos = true;
            const std::string etiqueta = recorta_sabiano(a.nombres_cuerpos[punto]);
            t.etiquetas[0] = etiqueta + "\n\n";
            t.items.push_back(t.titulo);
            t.items.push_back(etiqueta + CR + CR);
            // The sign of the longitude is dropped before the floor, so a negative entry gives the
            // same phase as a positive one.
            d = std::floor(std::fabs(m.posiciones_natal[punto][1]));
        }
        if (modo == 1) t.items.push_back(t.titulo);
        // Degrees count from 0 and phases from 1: 0.4 is phase 1, 123.7 is phase 124, and 360
        // gives 361, which lee_sabiano refuses.
        const int fase = int(d) + 1;
        if (!lee_sabiano(fase, r, t.error)) return t;
        const std::string fase_t = "PHASE: " + numero_sabiano(fase) + "   SYMBOL";
        // Appended, not assigned, because mode 2 has already put the body's name in this label.
        t.etiquetas[0] += fase_t + "\n" + mayus(r.simbolo);
        t.etiquetas[1] = "KEY NOTE\n" + r.nota;
        t.etiquetas[2] = "KEY WORD\n" + r.palabra;
        t.items.push_back(modo == 2 ? fase_t + CR : fase_t);
        t.items.push_back(mayus(r.simbolo));
        t.items.push_back("KEY NOTE");
        t.items.push_back(mayus(r.nota));
        t.items.push_back(std::string("KEY WORD") + CR);
        t.items.push_back(mayus(r.palabra));
    } else {
        t.oraculo = true;
        t.titulo = "Sabian Oracle for Chart RADIX of " + nombre;
        t.items.push_back(t.titulo);
        // Each question is answered by the phase of one cusp: 1, 4, 7 and 10 in turn.
        static const std::pair<const char*, int> preguntas[] = {
            {"What is the purpose?", 1},
            {"How can it be achieved?", 4},
            {"Where is it going to lead me?", 7},
            {"Why do I have to do that?", 10}};
        for (int q = 0; q < 4; ++q) {
            // Two questions share a label: the first pair goes to label 3, the second to label 4.
            // The second of a pair starts with a line break to set it apart.
            std::string& e = t.etiquetas[3 + q / 2];
            const auto& [pregunta, cuspide] = preguntas[q];
            e += q % 2 == 0 ? std::string(pregunta) + "\n" : "\n" + std::string(pregunta) + "\n";
            t.items.push_back(std::string(pregunta) + CR);
            const int fase = int(std::floor(m.cuspides_natal[cuspide])) + 1;
            if (!lee_sabiano(fase, r, t.error)) return t;
            const std::string fase_t = "PHASE : " + numero_sabiano(fase) + "  SYMBOL";
            e += "\n" + fase_t + "\n" + mayus(r.simbolo) + "\n" + r.nota + "\nKEY WORD : " + r.palabra + "\n";
            t.items.push_back(fase_t + CR + mayus(r.simbolo));
            t.items.push_back(r.nota);
            t.items.push_back("KEY WORD : " + r.palabra + CR);
            if (q < 3) t.items.push_back("");
        }
    }
    // A failed write only sets `error`; the table built for the window is still returned whole.
    try {
        text::write_lines(platform::folders().temp_folder + "sabia.tmp", t.items);
    } catch (const std::exception& e) {
        t.error = e.what();
    }
    return t;
}

// Trims every line and splits those over 110 characters once; the remainder is not split again,
// however long it is.
std::vector<std::string> lineas_sabianas(const std::vector<std::string>& lineas) {
    std::vector<std::string> r;
    for (const std::string& bruta : lineas) {
        const std::string l = recorta_sabiano(bruta);
        if (l.size() <= 110) {
            r.push_back(l);
            continue;
        }
        // The cut falls at the first blank at index 110 to 129, and that blank stays on the first
        // piece. A line of 200 characters with a blank at index 115 gives pieces of 116 and 84.
        // Without such a blank, the first 110 characters are taken.
        size_t k = l.find(' ', 110);  // position 111 on
        if (k == std::string::npos || k >= 130) k = 109;  // no blank: cut at 110
        r.push_back(l.substr(0, k + 1));
        r.push_back(l.substr(k + 1));
    }
    return r;
}

void pr_sabianos(platform::Surface& s, bool) {
    tablas().x_impresion = 10 * unidad_sabianos;
    s.set_current_x(tablas().x_impresion);
    s.print("");
    std::vector<std::string> l;
    try {
        l = text::read_lines_cr(platform::folders().temp_folder + "sabia.tmp");
    } catch (const std::exception&) {
        return;  // no table shown yet
    }
    for (const std::string& x : lineas_sabianas(l)) {
        // The position is set again before every line so that each one starts at the margin.
        s.set_current_x(tablas().x_impresion);
        s.print(x);
    }
}

} // namespace vt::tables

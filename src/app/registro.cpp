/*
 * Turns the chart held in the engine into one fixed-column text line and moves such lines between
 * the working files. linea_carta builds the line from padded or cut fields, grab_tempN writes it
 * as the only record of a file, copia_radix copies the radix record and agrega_a_grupo gathers
 * records in datos-do.tmp. Since columns alone tell the fields apart, every field must keep its
 * width whatever its input. The line does not store the number of bodies, so a reader has to use
 * the same n_cuerpos to find the later blocks.
 */
#include "app/registro.hpp"

#include "app/estado.hpp"
#include "drawing/nombre_entero.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>
#include <filesystem>

namespace vt::app {

namespace {

// Characters desde..desde+largo-1 (1-based) of a text, blank-padded on the
// right so the field always takes its columns.
std::string trozo(const std::string& s, size_t desde, size_t largo) {
    // The bound test is needed because substr throws when the start lies beyond the end; a short
    // text gives blanks instead.
    std::string r = desde - 1 < s.size() ? s.substr(desde - 1, largo) : std::string();
    r.resize(largo, ' ');
    return r;
}

std::string a_la_derecha(std::string s, size_t ancho) {
    // A text too wide keeps its right end: 123 in two columns becomes "23".
    if (s.size() > ancho) s = s.substr(s.size() - ancho);
    return std::string(ancho - s.size(), ' ') + s;
}

// A whole number in two characters, a blank before a single digit.
std::string dos_cifras(int v) { return a_la_derecha(std::to_string(v), 2); }

// Unlike dos_cifras this never cuts, so 123 stays whole; it serves display text, not record
// columns.
std::string dos_cifras_con_blanco(int v) {
    std::string s = std::to_string(v);
    return v < 10 ? " " + s : s;
}

std::string posicion(double longitud) {
    int s, g, m, sg;
    convierte_1(longitud, s, g, m, sg);
    return dos_cifras(s) + dos_cifras(g) + dos_cifras(m) + dos_cifras(sg);
}

} // namespace

void convierte_1(double gg1, int& sgg1, int& ggg1, int& mgg1, int& segg1) {
    sgg1 = static_cast<int>(std::floor(gg1 / 30)) + 1;
    const double f = gg1 - 30.0 * (sgg1 - 1);
    ggg1 = static_cast<int>(std::floor(f));
    mgg1 = static_cast<int>(std::floor(60 * (f - ggg1)));
    // For 45.5 the results are sign 2, 15 degrees, 30 minutes and second 1: the seconds are cut to
    // 0 and then raised.
    segg1 = static_cast<int>(std::floor(60 * (60 * (f - ggg1) - mgg1))) + 1;
}

PartesSexagesimales partes_sexagesimales(double jkl) {
    // Counting whole seconds once keeps 0.1 h from losing a second to the
    // binary fraction; the tolerance is far below the second shown.
    const double total = std::floor((jkl + 1e-7) * 3600);
    // With floor the remainder is never negative, even for a negative value: -0.5 gives -1 whole
    // and 30 minutes.
    const double enteros = std::floor(total / 3600);
    const double resto = total - 3600 * enteros;
    PartesSexagesimales p;
    p.enteros = static_cast<int>(enteros);
    p.minutos = static_cast<int>(std::floor(resto / 60));
    p.segundos = static_cast<int>(resto - 60.0 * p.minutos);
    return p;
}

std::string texto_grados(double jkl) {
    const auto p = partes_sexagesimales(jkl);
    return dos_cifras_con_blanco(p.enteros) + " " + dos_cifras_con_blanco(p.minutos) + "'" +
           dos_cifras_con_blanco(p.segundos);
}

void grados(double jkl) { app().texto_formato = texto_grados(jkl); }

std::string valor_cuerpo(double x) {
    // Floor moves negative values away from zero: -1.234567 becomes -1.23457.
    double cortado = std::floor(x * 100000) / 100000;
    std::string t = text::str_double(cortado);
    // Too wide: drop decimals (never integer digits) until it fits.
    const auto punto = t.find('.');
    while (t.size() > 9 && punto != std::string::npos && t.size() > punto + 1) t.pop_back();
    // The loop stops at the decimal point, so "123456789.5" arrives here as "123456789." and fits
    // its nine columns only once the point goes too.
    if (!t.empty() && t.back() == '.') t.pop_back();
    return a_la_derecha(t, 9);
}

std::string linea_carta(const std::string& nom20, const std::string& fec20,
                        const std::string& ho20, const std::string& la20,
                        const std::string& lo20, const std::string& ld, engine::ReglaCasas regla) {
    const auto& m = engine::motor();
    const auto& a = settings::ajustes_orbes();
    const int n = a.n_cuerpos;

    std::string l = trozo(nom20, 1, 35);
    // The text has the day first, but the record wants year, month, day: "15/08/1987" is written
    // as "19870815". A text under seven characters has no year and leaves four blanks.
    std::string anio = fec20.size() >= 7 ? fec20.substr(6, 4) : std::string();
    l += a_la_derecha(anio, 4);
    l += trozo(fec20, 4, 2) + trozo(fec20, 1, 2);
    l += trozo(ho20, 1, 2) + trozo(ho20, 4, 2) + trozo(ho20, 7, 2);
    // Only an "S" in column 11 makes the latitude negative; a shorter text counts as "+". The
    // degrees start at column 2 here, but at column 1 in the longitude.
    l += (trozo(la20, 11, 1) == "S" ? "-" : "+");
    l += trozo(la20, 2, 2) + trozo(la20, 5, 2) + trozo(la20, 8, 2);
    l += (trozo(lo20, 11, 1) == "E" ? "-" : "+");
    l += trozo(lo20, 1, 3) + trozo(lo20, 5, 2) + trozo(lo20, 8, 2);

    const std::string sistema = engine::nombre_sistema_casas(m.sistema_casas);
    l += sistema.rfind("EQUAL", 0) == 0 ? "I" : trozo(sistema, 1, 1);
    l += text::to_upper(trozo(m.texto_zodiaco, 2, 1));

    // Six cusps of eight characters fill columns 67-114; the order is part of the record format.
    for (int c : {1, 10, 2, 3, 11, 12}) l += posicion(m.cuspides_calculadas[c]);

    for (int i = 1; i <= n; ++i) {
        const int codigo = static_cast<int>(a.tabla_cuerpos[i][1]);
        // Block i describes the row its code names; an orb file whose code
        // column cannot name a row falls back to row i.
        const int fila = codigo >= 1 && codigo <= 60 ? codigo : i;
        const double lon = m.posiciones[fila][1];
        l += dos_cifras(codigo);
        l += lon < 0 ? "-" : "+";
        // The motion went out as its own mark just before, so the position is written from the
        // magnitude, as convierte_1 expects.
        l += posicion(std::fabs(lon));
        l += dos_cifras(engine::casa_de_posicion(std::fabs(m.posiciones[i][1]), m.cuspides_calculadas, regla));
    }
    // The wide values follow in a second pass after all the blocks: with 10 bodies they start at
    // column 245 and the label at 515.
    for (int i = 1; i <= n; ++i)
        for (int col = 2; col <= 4; ++col) l += valor_cuerpo(m.posiciones[i][col]);
    return l + ld;
}

std::string ruta_trabajo(const std::string& nombre) {
    return platform::file_in_folder(platform::folders().temp_folder, nombre);
}

void grab_tempN(const std::string& nomtemp, const std::string& nom20, const std::string& fec20,
                const std::string& ho20, const std::string& la20, const std::string& lo20,
                const std::string& ld, engine::ReglaCasas regla) {
    const std::string linea = linea_carta(nom20, fec20, ho20, la20, lo20, ld, regla);
    text::write_lines(ruta_trabajo(nomtemp), {linea});
    // The name field holds only 35 characters, so the whole name is kept apart, tied to this line.
    // It comes after the write, so a failed write registers no name.
    drawing::guarda_nombre_entero(linea, nom20);
}

bool copia_radix() {
    namespace fs = std::filesystem;
    const std::string origen = ruta_trabajo("datosn.tmp");
    std::error_code ec;
    if (!fs::exists(origen, ec)) return false;
    // With the error code a failed copy is returned as false rather than thrown.
    fs::copy_file(origen, ruta_trabajo("datos.tmp"), fs::copy_options::overwrite_existing, ec);
    return !ec;
}

void agrega_a_grupo(const std::string& nombre_entero) {
    const auto lineas = text::read_lines(ruta_trabajo("datosn.tmp"));
    if (lineas.empty()) return;
    // The name is tied to the very line appended below, so both must use the same unchanged text.
    if (!nombre_entero.empty()) drawing::guarda_nombre_entero(lineas.front(), nombre_entero);
    const std::string destino = ruta_trabajo("datos-do.tmp");
    std::string actual;
    std::error_code ec;
    if (std::filesystem::exists(destino, ec)) actual = text::read_file(destino);
    // The file is rewritten whole, earlier records first, so the order of calls is the order of
    // records.
    text::write_file(destino, actual + text::join_lines({lineas.front()}));
}

} // namespace vt::app

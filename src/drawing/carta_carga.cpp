/*
 * Reads a fixed-column line into an EstadoCarta and passes its settings on to the rest of the
 * program. The functions that take a file name read the whole file, check the record number and
 * leave the work to carga_linea_carta. That one fills the chart with the settings in force,
 * overwrites what the line states and finally writes the result back, so each load is the starting
 * point of the next. Offsets behind the body blocks depend on the body count in the settings,
 * which has to match the one the line was written with.
 */
#include "drawing/carta_carga.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/nombre_entero.hpp"
#include "drawing/tablas_carta.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace vt::drawing {
namespace {

constexpr int kMaxCuerpos = 60;
const char kCR = '\r';

// Columns `desde`..`desde + ancho - 1` (from 1); what lies past the end is missing.
std::string columnas(const std::string& linea, size_t desde, size_t ancho) {
    // substr throws when it starts past the end; a short line gives an empty text instead.
    if (desde < 1 || desde > linea.size()) return {};
    return linea.substr(desde - 1, ancho);
}

double valor(const std::string& linea, size_t desde, size_t ancho) {
    return text::val(columnas(linea, desde, ancho));
}

std::string recorta(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Decimal longitude of sign, degrees, minutes, seconds, with the record's
// own constants for minutes and seconds.
double longitud(const double* f) {
    // 1.66666 / 100 stands close to 1/60, so results fall slightly short of the exact value: sign
    // 3, 15 degrees, 30 minutes gives 60 + 15 + 0.499998 = 75.499998. Signs count from 1, and f[0]
    // is not used.
    return 30 * (f[1] - 1) + f[2] + 1.66666 * (f[3] + 1.6666 * f[4] / 100) / 100;
}

bool divisible(double y, double k) { return y / k - std::floor(y / k) == 0; }

int febrero(double y) {
    // 2024 gets one day more than the table's February. 1900 also passes the test by 4 and gets
    // the day, but the century line sets it back to 28; 2000 is divisible by 400 and keeps it.
    int dias = engine::fechas().dias_mes[2];
    if (divisible(y, 4) || divisible(y, 400)) ++dias;
    if (divisible(y, 100) && !divisible(y, 400)) dias = 28;
    return dias;
}

// The limit keeps the loops over bodies inside the chart's arrays, whatever the settings hold.
int n_cuerpos() { return std::clamp(settings::ajustes_orbes().n_cuerpos, 0, kMaxCuerpos); }

std::vector<std::string> lineas_de(const std::string& archivo) {
    const std::string ruta = platform::file_in_folder(platform::folders().temp_folder, archivo);
    return text::split_lines(text::read_file(ruta));
}

void fecha_y_hora(EstadoCarta& c, const std::string& linea) {
    c.fecha_carta = columnas(linea, 36, 8);
    double y = text::val(columnas(c.fecha_carta, 1, 4));
    c.dias_febrero = febrero(y);
    double m = text::val(columnas(c.fecha_carta, 5, 2));
    double d = text::val(columnas(c.fecha_carta, 7, 2));

    c.hora_carta = columnas(linea, 44, 6);
    double h = text::val(columnas(c.hora_carta, 1, 2));
    // Hour 24 itself stays on its date. A record of 19991231 at 253000 goes on to h = 1 and
    // becomes 20000101 with minutes and seconds kept. The date moves by one day, however large the
    // hour.
    if (h <= 24) return;
    // A time past midnight belongs to the next day. The hour keeps its two
    // columns (an hour of 34 or more gives "10" and on), so every reader of
    // the time text still finds minutes and seconds where they belong.
    h -= 24;
    c.hora_carta = dos_caracteres(long(h)) + columnas(c.hora_carta, 3, 4);
    engine::dia_siguiente(d, m, y);
    c.fecha_carta = std::to_string(long(y)) + dos_caracteres(long(m)) + dos_caracteres(long(d));
}

// Builds the place from sign and digits: "-123456" and "+0123456" give "S 12.34.56/W 012.34.56".
// Anything but "-" in the sign column counts as north or west.
std::string lugar(const std::string& linea) {
    const std::string la = columnas(linea, 50, 7);
    const std::string lo = columnas(linea, 57, 8);
    std::string t = la.substr(0, 1) == "-" ? "S" : "N";
    t += " " + columnas(la, 2, 2) + "." + columnas(la, 4, 2) + "." + columnas(la, 6, 2);
    t += lo.substr(0, 1) == "-" ? "/E" : "/W";
    t += " " + columnas(lo, 2, 3) + "." + columnas(lo, 5, 2) + "." + columnas(lo, 7, 2);
    return t;
}

// Letters match in either case. An unknown or missing one changes nothing, so toma_en_vigor must
// have filled these fields before.
void sistema_y_zodiaco(EstadoCarta& c, const std::string& linea) {
    const std::string casas = text::to_upper(columnas(linea, 65, 1));
    using S = engine::SistemaCasas;
    static constexpr std::pair<char, S> letras[] = {
        {'T', S::topocentric}, {'K', S::koch}, {'P', S::placidus}, {'I', S::equal}, {'E', S::ecuatorial}};
    for (const auto& [letra, sistema] : letras)
        if (casas == std::string(1, letra)) c.sistema_casas = sistema;

    const std::string zodiaco = text::to_upper(columnas(linea, 66, 1));
    if (zodiaco == "T") {
        c.zodiaco = engine::Zodiaco::tropical;
        c.texto_zodiaco = " TROPIC  ";
    } else if (zodiaco == "S") {
        c.zodiaco = engine::Zodiaco::sideral;
        c.texto_zodiaco = " SIDERAL ";
    }
}

void cuspides(EstadoCarta& c, const std::string& linea) {
    // The record holds six cusps in this order, 8 columns each: cusp 1 at 67, cusp 10 at 75. The
    // two arrays pair by index, and each opposite cusp has the same degrees six signs away: sign 8
    // gives 2, sign 3 gives 9. Longitudes are worked out after both halves are in place.
    const int guardadas[6] = {1, 10, 2, 3, 11, 12};
    const int opuestas[6] = {7, 4, 8, 9, 5, 6};
    for (int k = 0; k < 6; ++k) {
        double* f = c.carta_cuspides[guardadas[k]];
        for (int campo = 1; campo <= 4; ++campo) f[campo] = valor(linea, 67 + 8 * k + 2 * (campo - 1), 2);
        double* o = c.carta_cuspides[opuestas[k]];
        o[1] = f[1] > 6 ? f[1] - 6 : f[1] + 6;
        for (int campo = 2; campo <= 4; ++campo) o[campo] = f[campo];
    }
    for (int h = 1; h <= 12; ++h) c.carta_cuspides[h][5] = longitud(c.carta_cuspides[h]);
}

void cuerpos(EstadoCarta& c, const std::string& linea, int n) {
    for (int b = 1; b <= n; ++b) {
        // Body 1 starts at 115, with its mark at 117 and five two-column fields at 118 to 127;
        // body 2 starts at 128. A mark that is none of the three leaves the one already in the
        // chart.
        const size_t bloque = 115 + 13 * size_t(b - 1);
        const std::string marca = columnas(linea, bloque + 2, 1);
        if (marca == "+") c.marcas_movimiento[b] = "d";
        else if (marca == "-") c.marcas_movimiento[b] = "r";
        else if (marca == " ") c.marcas_movimiento[b] = "s";
        for (int campo = 1; campo <= 5; ++campo)
            c.carta_cuerpos[b][campo] = valor(linea, bloque + 3 + 2 * (campo - 1), 2);
    }
    for (int b = 1; b <= n; ++b) c.carta_cuerpos[b][6] = longitud(c.carta_cuerpos[b]);

    for (int b = 1; b <= n; ++b) {
        // These numbers follow all the body blocks: with 10 bodies, those of body 1 start at 245
        // and those of body 2 at 272.
        const size_t inicio = 115 + 13 * size_t(n) + 27 * size_t(b - 1);
        for (int k = 0; k < 3; ++k) c.carta_lat_vel[b][k + 1] = valor(linea, inicio + 9 * k, 9);
    }
}

// What a line leaves unsaid is what is in force.
void toma_en_vigor(EstadoCarta& c) {
    const auto& m = engine::motor();
    c.sistema_casas = m.sistema_casas;
    c.zodiaco = m.zodiaco;
    c.texto_zodiaco = m.texto_zodiaco;
    const auto& codigos = settings::ajustes_orbes().codigos_cuerpos;
    for (int b = 1; b <= kMaxCuerpos; ++b) c.marcas_movimiento[b] = codigos[b][2];
}

// What the record puts in force for the rest of the program.
void pon_en_vigor(const EstadoCarta& c, int n) {
    auto& m = engine::motor();
    m.sistema_casas = c.sistema_casas;
    m.zodiaco = c.zodiaco;
    m.texto_zodiaco = c.texto_zodiaco;
    auto& codigos = settings::ajustes_orbes().codigos_cuerpos;
    for (int b = 1; b <= n; ++b) codigos[b][2] = c.marcas_movimiento[b];
    // Goes to dias_mes_anio and not to dias_mes, from which febrero starts counting; a 29 stored
    // there would make the next leap year 30.
    engine::fechas().dias_mes_anio[2] = c.dias_febrero;
}

void copia_carta(const EstadoCarta& c, double* cusps, double* puntos, double (*lat_vel)[4]) {
    const int n = n_cuerpos();
    for (int h = 1; h <= 12; ++h) cusps[h] = c.cuspide_radix(h);
    for (int b = 1; b <= n; ++b) {
        puntos[b] = c.cuerpo_radix(b);
        for (int k = 1; k <= 3; ++k) lat_vel[b][k] = c.carta_lat_vel[b][k];
    }
}

} // namespace

void carga_linea_carta(EstadoCarta& c, const std::string& linea) {
    const int n = n_cuerpos();
    // Must come before the line is read, or a letter or mark it lacks would keep the value of the
    // chart loaded before.
    toma_en_vigor(c);
    // A name the record's columns cut is named whole, as it was written.
    const std::string entero = nombre_entero(linea);
    c.nombre_carta = recorta(text::to_upper(entero.empty() ? columnas(linea, 1, 35) : entero));
    fecha_y_hora(c, linea);
    c.lugar_texto = lugar(linea);

    // Uses the date and time after fecha_y_hora has moved them past midnight, so the header agrees
    // with the chart's fields.
    c.encabezado_carta = c.nombre_carta + kCR + columnas(c.fecha_carta, 7, 2) + "/" +
                         columnas(c.fecha_carta, 5, 2) + "/" + columnas(c.fecha_carta, 1, 4) +
                         "   GMT " + columnas(c.hora_carta, 1, 2) + ":" + columnas(c.hora_carta, 3, 2) +
                         ":" + columnas(c.hora_carta, 5, 2) + kCR + c.lugar_texto;
    sistema_y_zodiaco(c, linea);
    cuspides(c, linea);
    cuerpos(c, linea, n);
    // 13 columns of block and 27 of numbers make 40 per body, so the label starts behind both.
    c.encabezado_carta += kCR + columnas(linea, 115 + 40 * size_t(n), std::string::npos);
    pon_en_vigor(c, n);
}

ResultadoCarga carga_datos_carta(EstadoCarta& c, const std::string& archivo, int registro) {
    const auto lineas = lineas_de(archivo);
    // A record past the end must not leave the previous chart's head on the
    // last line's body: nothing is loaded.
    if (registro < 1 || size_t(registro) > lineas.size()) return ResultadoCarga::sin_registro;
    carga_linea_carta(c, lineas[size_t(registro) - 1]);
    return ResultadoCarga::cargada;
}

bool carga_carta_si_hay(EstadoCarta& c, const std::string& archivo, int registro) {
    try {
        // Reading fails before the chart is touched, so an unreadable file ends like a missing
        // record.
        return carga_datos_carta(c, archivo, registro) == ResultadoCarga::cargada;
    } catch (const std::exception&) {
        return false;  // the caller says there is no chart
    }
}

ResultadoCarga carga_cartas_comparadas(EstadoCarta& c, const std::string& archivo, int registro_1,
                                       int registro_2) {
    const auto lineas = lineas_de(archivo);
    const auto existe = [&](int r) { return r >= 1 && size_t(r) <= lineas.size(); };
    if (!existe(registro_1) || !existe(registro_2)) return ResultadoCarga::sin_registro;
    carga_linea_carta(c, lineas[size_t(registro_1) - 1]);
    // Both loads go through the same fields of c, so the first chart has to be copied out before
    // the second overwrites it. The settings left in force are those of the second record.
    copia_carta(c, c.cuspides, c.pos_planetas, c.carta_lat_vel_1);
    carga_linea_carta(c, lineas[size_t(registro_2) - 1]);
    copia_carta(c, c.cuspides_2, c.planetas_2, c.carta_lat_vel_2);
    return ResultadoCarga::cargada;
}

} // namespace vt::drawing

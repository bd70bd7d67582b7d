/*
 * Calculates a daily ephemeris and writes it as a table of texts or as a ruled printed page, and
 * lists lunations and eclipses from a starting date. calcula_efemerides makes one DiaEfemerides
 * for each day, which tabla_efemerides and pr_efemerides then format. Longitudes carry retrograde
 * motion as a negative sign, and partes separates it from the sign, degrees, minutes and seconds.
 * Dates and hours arrive as text with fields at fixed positions, read by campo. The printing
 * functions change the surface's font and colour as they go, so the order of their calls matters.
 */
#include "tables/efemerides.hpp"

#include "app/listado.hpp"
#include "app/registro.hpp"
#include "engine/angulos.hpp"
#include "engine/cuerpos.hpp"
#include "engine/tiempo.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "tables/lunaciones.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <chrono>
#include <cmath>

namespace vt::tables {

namespace {

// Numbers from 0 to 9 get a leading blank, so that two-digit fields line up; negative and longer
// numbers are written as they are.
std::string dos(int n) { return (n >= 0 && n < 10 ? " " : "") + std::to_string(n); }

struct Partes {
    int signo = 1, g = 0, m = 0, s = 0;
    bool retro = false;
};

Partes partes(double v) {
    Partes p;
    // signbit also catches -0.0, a retrograde body at exactly 0 degrees, which v < 0 would miss.
    p.retro = v < 0 || std::signbit(v);
    const double l = engine::reduce_circulo(std::fabs(v));
    const app::PartesSexagesimales x = app::partes_sexagesimales(l);
    int g = x.enteros;
    // Should the split give 360 whole degrees, they go back to 0; otherwise signo would become 13.
    // An ordinary 95 degrees gives sign 4 and 5 degrees.
    if (g >= 360) g -= 360;
    p.signo = g / 30 + 1;
    p.g = g - 30 * (p.signo - 1);
    p.m = x.minutos;
    p.s = x.segundos;
    return p;
}

int campo(const std::string& t, size_t desde, size_t ancho) {
    // substr throws when it starts past the end of the text, so a field the text does not reach
    // counts as 0.
    return desde < t.size() ? int(text::val(t.substr(desde, ancho))) : 0;
}

const char* const encabezados[14] = {"Date ",   "SID. TIME", "SUN",     "MOON",   "MERCURY",
                                     "VENUS",   "MARS",      "JUPITER", "SATURN", "URANUS",
                                     "NEPTUNE", "PLUTO",     "TRUE NODE", "MEAN NODE"};

// The position with its glyph in the ephemeris form: " 15 24' 0 " and the
// sign in its element colour, no retrograde mark.
void escribe_posicion_efemerides(platform::Surface& s, double v, bool papel) {
    const auto& a = settings::ajustes_fuentes();
    const Partes p = partes(v);
    s.print_continue(" " + dos(p.g) + " " + dos(p.m) + "'" + dos(p.s) + " ");
    const double tamanio = s.font_size();
    s.set_font_name(a.fuente_simbolos);
    s.set_fore_color(platform::Color(app::color_elemento(p.signo)));
    // The glyphs of the twelve signs are taken from codes 240 to 251 of the symbol font, which
    // therefore has to be set before this and replaced after it.
    s.print_continue(std::string(1, char(239 + p.signo)));
    s.set_font_name(a.fuente_texto);
    // On paper the size in force before the glyph returns; on screen it is 8 whatever it was
    // before.
    s.set_font_size(papel ? tamanio : 8);
    s.set_fore_color(platform::rgb(0, 0, 0));
}

// One position of the printed table at its tab column.
void pr_columna_posicion(platform::Surface& s, int columna, double v) {
    const auto& a = settings::ajustes_fuentes();
    const double f = s.font_size();
    const Partes p = partes(v);
    s.tab(columna);
    s.print_continue(" " + dos(p.g));
    s.set_font_size(0.9 * f);
    s.set_font_name(a.fuente_simbolos);
    s.set_fore_color(platform::Color(app::color_elemento(p.signo)));
    s.print_continue(std::string(1, char(239 + p.signo)));
    // The glyph was drawn at nine tenths of the size, so the size, font and colour are all put
    // back before the minutes; the next column reads its own base size from the surface.
    s.set_font_size(f);
    s.set_font_name(a.fuente_texto);
    s.set_fore_color(platform::rgb(0, 0, 0));
    // The blank in place of "R" gives direct and retrograde positions the same number of
    // characters.
    s.print_continue(dos(p.m) + " " + dos(p.s) + (p.retro ? "R" : " "));
}

} // namespace

const char* sigla_signo(int signo) {
    static const char* const siglas[13] = {"", "AR", "TA", "GE", "CN", "LE", "VI", "LI", "SC", "SG", "CP", "AQ", "PI"};
    return signo >= 1 && signo <= 12 ? siglas[signo] : "";
}

std::string celda_posicion(double lon) {
    const Partes p = partes(lon);
    return dos(p.g) + "\xB0" + dos(p.m) + "'" + dos(p.s) + (p.retro ? "R" : " ") + sigla_signo(p.signo);
}

std::string dia_semana(int d, int m, int y) {
    using namespace std::chrono;
    const sys_days fecha{year{y} / month{unsigned(m)} / day{unsigned(d)}};
    const sys_days base{year{1900} / January / day{1}};
    const long n = long((fecha - base).count());
    static const char* const dias[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    // The count starts from 1 January 1900, a Monday, at index 0. Earlier dates give a negative
    // remainder, which the added 7 corrects: the day before has n = -1, so index 6, "Su".
    return dias[((n % 7) + 7) % 7];
}

std::string forma_hora_sideral(double horas) {
    const app::PartesSexagesimales p = app::partes_sexagesimales(horas);
    return dos(p.enteros) + " " + dos(p.minutos) + "'" + dos(p.segundos);
}

std::string caption_efemerides(const std::string& hora, const std::string& zodiaco, const std::string& fecha) {
    // The two special captions need exactly this blank-padded form of the hour; "00:00:00" would
    // get the general caption.
    if (hora == " 0: 0: 0") return "Midnight Ephemeris  -  Zodiac  " + zodiaco + " - Starting Date " + fecha;
    if (hora == "12: 0: 0") return "Ephemeris at Noon   -  Zodiac  " + zodiaco + " - Starting Date " + fecha;
    return "Ephemeris at " + hora + "  -  Zodiac  " + zodiaco + " - Starting Date " + fecha;
}

double hora_decimal(const std::string& h) {
    // The fields start at positions 0, 3 and 6, whatever the separators are: "12:30: 0" gives
    // 12.5.
    return campo(h, 0, 2) + campo(h, 3, 2) / 60.0 + campo(h, 6, 2) / 3600.0;
}

std::vector<DiaEfemerides> calcula_efemerides(const std::string& fecha, const std::string& hora, int dias) {
    const auto& a = settings::ajustes_orbes();
    std::vector<DiaEfemerides> r;
    const double d0 = campo(fecha, 0, 2), m0 = campo(fecha, 3, 2), y0 = campo(fecha, 6, 4);
    // A day below 1 or a month outside 1 to 12 gives an empty list, which callers print as a table
    // without days.
    if (d0 < 1 || m0 < 1 || m0 > 12) return r;
    const double h = hora_decimal(hora);
    const engine::Zodiaco zodiaco = engine::motor().zodiaco;
    if (dias > dias_efemerides_max) dias = dias_efemerides_max;
    for (int k = 0; k < dias; ++k) {
        double d = 0, m = 0, y = 0;
        // Each date is counted from the starting date, not from the day before; d, m and y receive
        // the result.
        engine::suma_dias(d0, m0, y0, double(k), d, m, y);
        // Greenwich: latitude and longitude 0. Only the frame and codes 0..10
        // (no houses), into rows of this day, so the engine's own are kept.
        const engine::MarcoTiempo f = engine::marco_tiempo(d, m, y, h, 0);
        // The rows are new and zeroed for each day. Body code c has row c + 1, and column 1 of a
        // row is the longitude read below.
        double posiciones[engine::n_codigos_cuerpo + 1][7] = {};
        double ascension[engine::n_codigos_cuerpo] = {}, declinacion[engine::n_codigos_cuerpo] = {};
        const double cuspides[13] = {};
        const engine::FilasCarta filas{posiciones, ascension, declinacion, cuspides, 0, f.ramc, &zodiaco};
        for (int codigo = 0; codigo <= 10; ++codigo)
            engine::calcula_cuerpo(filas, d, m, y, h, f.juliano_0h, f.fraccion_efemerides, codigo, f.nodo_medio,
                                   f.oblicuidad_positiva, f.desplazamiento_sideral);
        DiaEfemerides e;
        e.d = int(d);
        e.m = int(m);
        e.y = int(y);
        // The frame gives this angle in degrees, 15 to the hour: 187.5 becomes 12.5 hours.
        e.tiempo_sideral = f.ramc / 15;
        for (int codigo = 0; codigo <= 10; ++codigo) {
            e.lon[codigo] = posiciones[codigo + 1][1];
            // Positions are calculated for switched-off bodies too; this flag only decides whether
            // they are shown.
            e.encendido[codigo] = a.tabla_cuerpos[codigo + 1][0] == 1;
        }
        // The mean node comes from the time frame and not from a body code, so it has no switch
        // and is shown every day.
        e.lon[11] = f.nodo_medio;
        e.encendido[11] = true;
        r.push_back(e);
    }
    return r;
}

std::string texto_fecha_efemerides(const DiaEfemerides& e) {
    return dos(e.d) + "/" + dos(e.m) + "/" + std::to_string(e.y);
}

std::string texto_sideral_efemerides(const DiaEfemerides& e) {
    return dia_semana(e.d, e.m, e.y) + " " + forma_hora_sideral(e.tiempo_sideral);
}

std::vector<std::vector<std::string>> tabla_efemerides(const std::vector<DiaEfemerides>& dias) {
    std::vector<std::vector<std::string>> t;
    t.emplace_back(std::begin(encabezados), std::end(encabezados));
    for (const DiaEfemerides& e : dias) {
        std::vector<std::string> fila = {texto_fecha_efemerides(e), texto_sideral_efemerides(e)};
        // A switched-off body gives an empty cell instead of none, so each row keeps the 14
        // columns of the headings.
        for (int c = 0; c < 12; ++c) fila.push_back(e.encendido[c] ? celda_posicion(e.lon[c]) : "");
        t.push_back(fila);
    }
    return t;
}

ReglasEfemerides pr_efemerides(platform::Surface& s, const std::string& fecha, const std::string& hora, int dias) {
    const auto& a = settings::ajustes_fuentes();
    constexpr double u = 15;
    s.set_font_italic(false);
    s.set_font_name("Arial");
    s.print_continue(" ");
    s.set_font_name(a.fuente_texto);
    s.set_font_size(8);
    s.print(caption_efemerides(hora, engine::motor().texto_zodiaco, fecha));
    s.move_to(0, 15 * u);
    s.print("   Date         Sid T    SUN        MOON      MERCURY     VENUS      MARS       JUPITER    SATURN     "
            "URANUS    NEPTUNE    PLUTO       TRUE NODE  MEAN NODE");
    ReglasEfemerides r;
    r.y_arriba = 11 * u;
    // Taken after the heading has been printed, so the rule drawn here later runs below it.
    r.y_encabezado = s.current_y();
    const std::vector<DiaEfemerides> t = calcula_efemerides(fecha, hora, dias);
    for (size_t k = 0; k < t.size(); ++k) {
        const DiaEfemerides& e = t[k];
        s.print_continue(texto_fecha_efemerides(e));
        s.print_continue(texto_sideral_efemerides(e));
        // The columns are 11 apart, from tab 24 for the Sun to 134 for the true node, and the mean
        // node follows at 145. Each position tabs to its own column, so a switched-off body leaves
        // a gap and the others do not move.
        for (int i = 1; i <= 11; ++i)
            if (e.encendido[i - 1]) pr_columna_posicion(s, 11 * i + 13, e.lon[i - 1]);
        pr_columna_posicion(s, 145, e.lon[11]);
        s.print("");
        // The empty print has already moved to the next line, so the rule falls below the seventh
        // day of each group.
        if ((k + 1) % 7 == 0) r.y_semanas.push_back(s.current_y());
    }
    // The rules follow the lines as printed (the font's own line height).
    r.y_abajo = s.current_y();
    s.set_fore_color(platform::rgb(0, 0, 0));
    s.line(7.4 * 10.6 * u, r.y_arriba, 7.4 * 10.6 * u, r.y_abajo);
    s.line(u, r.y_encabezado, 1000 * u, r.y_encabezado);
    for (int k = 1; k <= 13; ++k) {
        // The last rule, k = 13, stands at about 997 * u, just inside the 1000 * u reached by the
        // horizontal rules.
        const double x = 10.6 * u * (7 + 6.7 * k);
        s.line(x, r.y_arriba, x, r.y_abajo);
    }
    for (double y : r.y_semanas) s.line(u, y, 1000 * u, y);
    return r;
}

void lista_lunaciones(platform::Surface& s, bool papel, const std::string& fecha) {
    const auto& a = settings::ajustes_fuentes();
    if (papel) {
        s.set_font_name(a.fuente_texto);
        s.set_font_size(8);
    } else {
        s.clear();
    }
    const int d = campo(fecha, 0, 2), m = campo(fecha, 3, 2), y = campo(fecha, 6, 4);
    // An impossible date such as 31/02 lists nothing, but on screen the earlier list has already
    // been cleared.
    if (d < 1 || m < 1 || m > 12 || d > dias_del_mes(m, y)) return;
    const MomentoFase inicio{double(d), double(m), double(y), 0, 0, 0};
    s.print("  Lunation and Eclipse starting " + texto_fecha_fase(inicio, false) + "  at O Hs with " +
            nombre_fase(0, true) + " moon");
    s.print("");
    const ListaFases l = lista_fases(d, m, y, evaluacion_motor);
    for (const LineaFase& f : l.lineas) {
        // Each line is drawn slightly higher than the surface would place it, which closes up the
        // list.
        s.set_current_y(s.current_y() - (papel ? 2 : 1.5));
        s.set_fore_color(color_fase(f.fase));
        s.print_continue(nombre_fase(f.fase, true) + "  ");
        siguiente_zona(s);
        s.print_continue(texto_fecha_fase(f.momento, true));
        siguiente_zona(s);
        s.print_continue(texto_hora_fase(f.momento, true));
        s.tab(50);
        // This call ends by setting the colour to black, so the phase colour covers the name, date
        // and hour but not the eclipse note.
        escribe_posicion_efemerides(s, f.e.luna, papel);
        if (f.eclipse) {
            // Phase 0 is the new moon, the only phase at which an eclipse can be solar; an eclipse
            // at another phase is a lunar one.
            const char* nota = f.fase == 0 ? "Solar Eclipse" : "Lunar Eclipse";
            if (papel) {
                s.tab(70);
                s.print_continue(nota);
            } else {
                s.print_continue(std::string("  ") + nota);
            }
        }
        s.print("");
    }
    s.set_fore_color(platform::rgb(0, 0, 0));
    // Phases found before an error are still listed, with its message below them in black.
    if (!l.error.empty()) s.print(l.error);
}

} // namespace vt::tables

/*
 * Lists the Moon's phases from a starting date through the thirteenth new moon, marking likely
 * eclipses, and prints them. The printing routine reads the date and asks for the list; the list
 * search repeatedly evaluates Sun and Moon, corrects the moment until the wanted elongation is
 * met, then normalizes it and jumps ahead to look for the next phase. The evaluator is passed in
 * as a function, and the one used for printing works on the shared engine, whose state it changes.
 */
#include "tables/lunaciones.hpp"

#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/tiempo.hpp"
#include "engine/sujeto.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "tables/pagina_tabla.hpp"
#include "tables/tablas_texto.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

#include <cmath>

namespace vt::tables {

namespace {

constexpr double unidad_lunaciones = 25;
// Degrees of lunar latitude, compared without sign and with the limit itself excluded.
constexpr double limite_eclipse = 1.2;
// Elongations in phase order: new, first quarter, full, last quarter. 360 acts as 0 once the
// distance is folded.
const double objetivos[4] = {360, 90, 180, 270};

// Elongation still to go, folded into (-180, 180].
double distancia(double objetivo, const Evaluacion& e) {
    // For target 90 with the Sun at 350 and the Moon at 70 the sum is 370, so 10 degrees remain.
    // fmod keeps the sign of its argument, hence a fold on both sides. The result is the shorter
    // way round and may be negative, which moves the search back in time.
    double b = std::fmod(objetivo + e.sol - e.luna, 360.0);
    if (b <= -180) b += 360;
    if (b > 180) b -= 360;
    return b;
}

std::string numero_fase(double v) { return text::str_single(v); }
std::string numero_relleno(double v) { return (v < 10 ? " " : "") + text::str_single(v); }

} // namespace

Evaluacion evaluacion_motor(double d, double m, double y, double hora) {
    auto& mo = engine::motor();
    double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;
    const double lon = 0;
    // The sidereal time call must come first: it fills the day values, the obliquity and the node
    // that both body calculations read.
    engine::tiempo_sideral(d, m, y, hora, lon, mo.latitud, mo.oblicuidad, mo.ramc, j0, frac, mo.nodo_medio,
                           eps, tsh, desp);
    for (int codigo : {0, 1})
        engine::calcula_cuerpo(d, m, y, hora, j0, frac, codigo, mo.nodo_medio, mo.ascension_recta, mo.declinacion,
                               eps, desp);
    // Longitudes lose their sign so that the elongation is taken between plain angles; the Moon's
    // latitude keeps its own.
    return {std::fabs(mo.posiciones[1][1]), std::fabs(mo.posiciones[2][1]), mo.posiciones[2][2]};
}

bool busca_fase(MomentoFase& t, double objetivo, const EvaluaFase& evalua, Evaluacion& e, int& evaluaciones,
                int limite) {
    for (int i = 0; i < limite; ++i) {
        // Hours, minutes and seconds may lie outside their ranges during the search, as the sum
        // accepts any value; normaliza puts them right afterwards.
        const double H = t.h + t.n / 60 + t.s / 3600;
        e = evalua(t.d, t.m, t.y, H);
        ++evaluaciones;
        const double D = distancia(objetivo, e);
        // The Moon moves about 13 degrees a day, so this is a step in days: 100 degrees to go
        // gives 7. Steps of -1, 0 or 1 are left to the finer units, and every correction starts a
        // new evaluation from the coarsest test.
        double k = std::floor(D / 13);
        if (std::fabs(k) > 1) {
            t.d += k;
            t.h = t.n = t.s = 0;
            // A step forward past the month's end carries; one back below
            // the 1st stays as it is until the phase is found.
            if (t.d > engine::dias_del_mes(t.m, t.y)) engine::lleva_dias(t.d, t.m, t.y);
            continue;
        }
        // About half a degree an hour gives the factor 2; 120 and 7200 below are the same rate per
        // minute and per second.
        k = std::floor(2 * D);
        if (std::fabs(k) > 1) {
            t.h += k;
            t.n = 0;
            continue;
        }
        k = std::floor(120 * D);
        if (std::fabs(k) > 1) {
            t.n += k;
            continue;
        }
        k = std::floor(7200 * D);
        if (std::fabs(k) > 1) {
            t.s += k;
            continue;
        }
        // Reached when the remaining distance lies from -1/7200 up to, but not including, 2/7200
        // of a degree.
        return true;
    }
    return false;
}

void normaliza(MomentoFase& t) {
    auto lleva = [](double& menor, double& mayor, double base) {
        while (menor >= base) menor -= base, mayor += 1;
        while (menor < 0) menor += base, mayor -= 1;
    };
    // Smallest unit first, since each carry feeds the next. Day 5 at 0:00 with -30 seconds becomes
    // day 4 at 23:59:30.
    lleva(t.s, t.n, 60);
    lleva(t.n, t.h, 60);
    lleva(t.h, t.d, 24);
    engine::lleva_dias(t.d, t.m, t.y);
}

ListaFases lista_fases(int d, int m, int y, const EvaluaFase& evalua) {
    ListaFases l;
    MomentoFase t{double(d), double(m), double(y), 0, 0, 0};
    int fase = 0, nuevas = 0;
    while (true) {
        Evaluacion e;
        int cuenta = 0;
        const bool hallada = busca_fase(t, objetivos[fase], evalua, e, cuenta);
        l.evaluaciones += cuenta;
        if (cuenta > l.evaluaciones_maximas) l.evaluaciones_maximas = cuenta;
        normaliza(t);
        // A failed search ends the list, but the phases already found stay in it beside the error
        // text.
        if (!hallada) {
            l.error = "The " + nombre_fase(fase, false) + " phase after" + texto_fecha_fase(t, false) +
                      " was not found: the lunation list ends here.";
            break;
        }
        LineaFase f;
        f.fase = fase;
        f.momento = t;
        f.e = e;
        f.eclipse = (fase == 0 || fase == 2) && std::fabs(e.latitud_luna) < limite_eclipse;
        l.lineas.push_back(f);
        // The count rises only at new moons, so a complete list has 12 * 4 + 1 = 49 lines.
        if (fase == 0 && ++nuevas == 13) break;
        fase = (fase + 1) % 4;
        // Phases are a little over seven days apart, so five days on is still short of the next
        // one.
        t.d += 5;
        engine::lleva_dias(t.d, t.m, t.y);
        t.h = t.n = t.s = 0;
    }
    return l;
}

std::string nombre_fase(int fase, bool efemerides) {
    static const char* const cortos[4] = {"NEW", "CRESCENT", "FULL", "WANING"};
    static const char* const largos[4] = {"NEW      ", "CRESCENT ", "FULL     ", "WANING   "};
    // The mask keeps the index within 0 to 3. The long names are all padded to nine characters so
    // that columns line up.
    return (efemerides ? largos : cortos)[fase & 3];
}

std::string texto_fecha_fase(const MomentoFase& t, bool ef) {
    auto f = ef ? numero_relleno : numero_fase;
    return f(t.d) + "/" + f(t.m) + "/" + numero_fase(t.y);
}

std::string texto_hora_fase(const MomentoFase& t, bool ef) {
    auto f = ef ? numero_relleno : numero_fase;
    return f(t.h) + ":" + f(t.n) + ":" + f(t.s);
}

platform::Color color_fase(int fase) {
    const auto& a = settings::ajustes_colores();
    const long colores[4] = {a.color_fuego, a.color_negro, a.color_tierra, a.color_negro};
    return platform::Color(colores[fase & 3]);
}

void siguiente_zona(platform::Surface& s) {
    const double zona = s.average_char_width() * 14;
    const double x = s.current_x() - s.scale_left();
    // Zones are 14 average characters wide. From 20 characters in, the next zone is the third, at
    // tab column 29. The small addition keeps a position just under a boundary through rounding
    // from counting as the zone before.
    const int col = int(std::floor(x / zona + 1e-9)) + 1;
    s.tab(col * 14 + 1);
}

void lunacion(platform::Surface& s, bool papel, const std::string& fecha) {
    const auto& a = settings::ajustes_fuentes();
    const auto& a_colores = settings::ajustes_colores();
    s.set_font_name(a.fuente_texto);
    if (papel) {
        s.set_font_size(8);
        tablas().x_impresion = 10 * unidad_lunaciones;
    } else {
        s.clear();
    }
    // The date is read by position, two digits, two digits and four, with one separator between. A
    // short or impossible date leaves the page without text, and the month is tested before it is
    // used to look up its length.
    if (fecha.size() < 10) return;
    const int d = int(text::val(fecha.substr(0, 2))), m = int(text::val(fecha.substr(3, 2)));
    const int y = int(text::val(fecha.substr(6, 4)));
    if (d < 1 || m < 1 || m > 12 || d > dias_del_mes(m, y)) return;

    const MomentoFase inicio{double(d), double(m), double(y), 0, 0, 0};
    if (papel) s.set_current_x(tablas().x_impresion);
    s.print("Lunation and Eclipse Starting " + texto_fecha_fase(inicio, false) + "  at O Hs with Moon NEW");
    s.print("");
    const ListaFases l = lista_fases(d, m, y, evaluacion_motor);
    // The natal cusps: the search overwrites the engine's own.
    const double* cuspides = engine::motor().cuspides_natal;
    for (const LineaFase& f : l.lineas) {
        // Moving back up a little before each line sets the rows closer than the font's own line
        // spacing.
        s.set_current_y(s.current_y() - (papel ? 5 : 2.5));
        s.set_fore_color(color_fase(f.fase));
        if (papel) s.set_current_x(tablas().x_impresion);
        s.print_continue(nombre_fase(f.fase, false));
        siguiente_zona(s);
        s.print_continue(texto_fecha_fase(f.momento, false));
        siguiente_zona(s);
        s.print_continue(texto_hora_fase(f.momento, false));
        s.tab(papel ? 45 : 47);
        convierte_5(s, f.e.luna, cuspides, regla_tablas(), papel);
        if (f.eclipse) {
            s.tab(papel ? 62 : 67);
            s.print_continue(f.fase == 0 ? "Solar Eclipse" : "Lunar Eclipse");
        }
        s.print("");
    }
    // The last phase may have left its own colour, so black is restored before the error text and
    // for whatever is drawn next.
    s.set_fore_color(platform::Color(a_colores.color_negro));
    if (!l.error.empty()) s.print(l.error);
}

void lunacion_tabla(platform::Surface& s, bool papel) { lunacion(s, papel, tablas().fecha_tabla); }

} // namespace vt::tables

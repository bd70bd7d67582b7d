/*
 * Checks the star catalogue line by line, carries its stars to a date, and lays out two tables on
 * a window or a page. Both tables share tablas().tabla_estrellas: lee_estrellas fills it,
 * estrellas_pos prints it two stars to a line, and estrellas_asp compares it with the natal
 * bodies. estrellas_asp does not fill that table itself, so a positions run or estrellas_asp_tabla
 * has to come first. Its result passes from aspectos_estrellas through lineas_aspectos_estrellas
 * into a working file, and what is drawn is that file read back.
 */
#include "tables/estrellas.hpp"

#include "app/registro.hpp"
#include "engine/angulos.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "tables/escritura.hpp"
#include "tables/pagina_tabla.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt::tables {

namespace {

constexpr double unidad = 25;
const char* const signos[12] = {"AR", "TA", "GE", "CA", "LE", "VI", "LI", "SC", "SA", "CP", "AQ", "PI"};

// Columns count from 1, as in the catalogue's layout. A start past the end gives an empty text
// where substr alone could throw, so an optional field missing from a short line reads as blank.
std::string columnas(const std::string& l, size_t desde, size_t ancho) {
    return desde - 1 < l.size() ? l.substr(desde - 1, ancho) : std::string();
}

double numero(const std::string& l, size_t desde, size_t ancho) { return text::val(columnas(l, desde, ancho)); }

std::string dos_estrellas(int n) { return (n < 10 ? " " : "") + std::to_string(n); }

std::string recorta(const std::string& t) {
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Print # with Tab(n): blanks up to column n (nothing when already there).
void en_columna(std::string& l, size_t n, const std::string& t) {
    if (l.size() < n - 1) l.resize(n - 1, ' ');
    l += t;
}

// Cuts to 1/f without rounding up. The small addition saves values that binary fractions hold a
// hair too low: 0.29 * 100 comes out just under 29 and would otherwise be cut to 0.28.
double corta(double x, double f) { return std::floor(f * x + 1e-9) / f; }

std::string campo(double v) { return text::str_single_field(v); }

// 1 for the magnitude markers, 0 for anything else.
int clase_magnitud_marcada(const std::string& c) {
    for (const char* m : {"  N  ", "  C  ", "  V  ", "  CNC"})
        if (c == m) return 1;
    return 0;
}

// The cast matters: where char is signed, an accented letter is negative and would pass for a
// control character. Plain Latin text saved as UTF-16 is caught by its zero bytes.
bool fallo_control(const std::string& l) {
    for (char c : l)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
    return false;
}

// A field that is blanks around one number (a sign and a decimal point
// allowed), between `desde` and `hasta`; blanks alone when `vacio`.
bool numero_en(const std::string& l, size_t col, size_t ancho, double desde, double hasta, bool vacio = false) {
    const std::string t = recorta(columnas(l, col, ancho));
    if (t.empty()) return vacio;
    // A leading sign is skipped here, and after it only digits and one point may follow, so "1 2"
    // or "1e3" is refused even though a number could be read from its start.
    size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    bool digito = false, punto = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digito = true;
        else if (t[i] == '.' && !punto) punto = true;
        else return false;
    }
    const double v = text::val(t);
    return digito && v >= desde && v <= hasta;
}

// What is wrong with a star line of the catalogue; empty when nothing.
std::string fallo_linea(const std::string& l) {
    if (fallo_control(l)) return "it holds a control character (a UTF-16 file?)";
    // This test has to come before those below: it guarantees that l[89] exists and that the
    // fields up to column 101 are whole. Only the motion in latitude, from column 103, may lie
    // past the end.
    if (l.size() < 101) return "it ends before the latitude (column 101)";
    if (recorta(columnas(l, 7, 12)).empty()) return "it has no star name in columns 7-18";
    const std::string mag = columnas(l, 23, 5);
    if (clase_magnitud_marcada(mag) == 0 && !numero_en(l, 23, 5, -30, 30))
        return "its magnitude (columns 23-27) is no number";
    if (std::find(std::begin(signos), std::end(signos), columnas(l, 41, 2)) == std::end(signos))
        return "its sign (columns 41-42) is none of AR, TA ... PI";
    if (!numero_en(l, 43, 2, 0, 29) || !numero_en(l, 46, 2, 0, 59))
        return "its longitude (columns 43-47) is not degrees 0-29 and minutes 0-59";
    if (!numero_en(l, 83, 5, -9999, 9999, true)) return "its motion in longitude (columns 83-87) is no number";
    const char h = l[89];
    if (!(h >= 'A' && h <= 'Z')) return "its latitude (column 90) has no hemisphere letter";
    if (!numero_en(l, 92, 2, 0, 90) || !numero_en(l, 95, 2, 0, 59) || !numero_en(l, 98, 4, 0, 59.99))
        return "its latitude (columns 92-101) is not degrees 0-90, minutes and seconds 0-59";
    // Each part can be in range while the sum is not: 90 degrees 1 minute passes the field tests
    // above and is stopped here.
    if (numero(l, 92, 2) + numero(l, 95, 2) / 60 + numero(l, 98, 4) / 3600 > 90)
        return "its latitude (columns 92-101) is above 90 degrees";
    if (!numero_en(l, 103, 5, -9999, 9999, true)) return "its motion in latitude (columns 103-107) is no number";
    return {};
}

// texto_longitud_estrella has to run before the braces are built, because it sets the sign that
// picks the glyph and its colour. The house stays 0 and is not written. The latitude follows in
// black, the colour escribe_posicion leaves.
void escribe_estrella(platform::Surface& s, const Estrella& e, const char* antes_lon) {
    int signo = 0;
    const std::string t = texto_longitud_estrella(e.lon, signo);
    FormaEscritura f;
    f.con_casa = false;
    f.tras_glifo = "";
    escribe_posicion(s, {antes_lon + t, signo, 0}, f);
    s.print_continue(" " + texto_latitud_estrella(e.lat));
}

} // namespace

// Day, month and year are taken from fixed places, so the text needs two-digit days and months.
// "06/06/2000" gives 2000 + 0.5 + 0.016 - 1920, about 80.52 years; a date well before the epoch
// gives a negative count, which carries the stars backwards.
double anios_desde_epoca(const std::string& f) {
    const double d = text::val(columnas(f, 1, 2)), m = text::val(columnas(f, 4, 2)), y = text::val(columnas(f, 7, 4));
    return y + m / 12 + d / 365 - 1920;
}

int clase_magnitud(const std::string& c) {
    if (clase_magnitud_marcada(c)) return 1;
    const long n = std::lround(text::val(c));
    return n < 1 ? 1 : int(n);
}

double orbe_clase(int clase) {
    switch (clase) {
    case 1: return 7.5;
    case 2: return 5.5;
    case 3: return 3.6665;
    case 4: return 1.5;
    default: return 0;
    }
}

// Works in two passes: all lines are checked before t is touched, so a failed read leaves the old
// rows and date in t, and callers using the shared table clear the rows themselves. On success
// t.filas holds the stars in catalogue order, which the printed order numbers and
// AspectoEstrella::estrella depend on.
bool lee_estrellas(const std::string& ruta, const std::string& fecha, TablaEstrellas& t, std::string& error) {
    std::vector<std::string> lineas;
    try {
        lineas = text::read_lines(ruta);
    } catch (const std::exception&) {
        error = "The fixed star catalogue " + text::shown_path(ruta) + " cannot be read.";
        return false;
    }
    if (lineas.size() < 3 + estrellas_catalogo) {
        // The subtraction is guarded because the size is unsigned: two lines minus three would
        // wrap to a huge count.
        const std::size_t n = lineas.size() < 3 ? 0 : lineas.size() - 3;
        error = "The fixed star catalogue " + text::shown_path(ruta) + " holds " + std::to_string(n) +
                (n == 1 ? " star" : " stars") + ", not " + std::to_string(estrellas_catalogo) + ".";
        return false;
    }
    // Every star line by its columns, and nothing but blank lines after the
    // last star: a file of another kind is named, not read as stars.
    for (size_t i = 0; i < lineas.size(); ++i) {
        std::string por_que;
        if (i >= 3 + estrellas_catalogo) {
            if (lineas[i].find_first_not_of(' ') != std::string::npos)
                por_que = "the catalogue holds " + std::to_string(estrellas_catalogo) + " stars, and this line follows them";
        } else if (i >= 3) {
            por_que = fallo_linea(lineas[i]);
        } else if (fallo_control(lineas[i])) {
            por_que = "it holds a control character (a UTF-16 file?)";
        }
        if (!por_que.empty()) {
            error = "The fixed star catalogue " + text::shown_path(ruta) + " cannot be read: line " + std::to_string(i + 1) +
                    " is no line of it: " + por_que + ".";
            return false;
        }
    }
    const double T = anios_desde_epoca(fecha);
    t.filas.clear();
    t.fecha = fecha;
    for (int i = 0; i < estrellas_catalogo; ++i) {
        const std::string& l = lineas[3 + i];
        Estrella e;
        e.nombre = columnas(l, 7, 12);
        e.magnitud = columnas(l, 23, 5);
        e.calidad = columnas(l, 29, 6);
        e.longitud = columnas(l, 41, 7);
        e.latitud = columnas(l, 90, 12);
        e.clase = clase_magnitud(e.magnitud);
        int k = 0;
        const std::string sg = columnas(l, 41, 2);
        while (k < 12 && sg != signos[k]) ++k;
        // The motion is in seconds of arc a year, so times T / 60 it is minutes. With a motion of
        // 50 and T = 80 that is 66.7 minutes: a star at TA 10 30 moves to 30 + 10 + (30 + 66.7) /
        // 60, or 41.61 degrees.
        double lon = (k < 12 ? 30.0 * k : 0) + numero(l, 43, 2) + (numero(l, 46, 2) + numero(l, 83, 5) * T / 60) / 60;
        // A star carried past the end of Pisces (or back before Aries) keeps a sign.
        lon = std::fmod(lon, 360.0);
        // fmod keeps the sign of its argument, so -0.5 stays -0.5 and needs this step to become
        // 359.5.
        if (lon < 0) lon += 360;
        e.lon = lon;
        // Here the motion is added to the seconds directly. The hemisphere sign comes afterwards,
        // so a positive motion increases the size of the latitude north and south alike.
        double lat = numero(l, 92, 2) + numero(l, 95, 2) / 60 + (numero(l, 98, 4) + numero(l, 103, 5) * T) / 3600;
        if (columnas(l, 90, 1) == "S") lat = -lat;
        e.lat = lat;
        t.filas.push_back(e);
    }
    return true;
}

std::string texto_longitud_estrella(double lon, int& signo) {
    int g = 0, m = 0, v = 0;
    app::convierte_1(lon, signo, g, m, v);
    // Tenths of a minute from the whole seconds (v is them plus one).
    const int decimas = (v - 1) / 6;
    return dos_estrellas(g) + " " + dos_estrellas(m) + "." + std::to_string(decimas < 0 ? 0 : decimas > 9 ? 9 : decimas);
}

// Degrees and minutes are both cut, not rounded: -12.58 leaves 0.58 * 60 = 34.8 and reads "S 12
// 34". Cutting also keeps the minutes below 60.
std::string texto_latitud_estrella(double lat) {
    const double b = std::fabs(lat);
    const int g = int(std::floor(b));
    return std::string(lat <= 0 ? "S " : "N ") + dos_estrellas(g) + " " + dos_estrellas(int(std::floor(60 * (b - g))));
}

std::string caption_estrellas_pos(const std::string& fecha) {
    return "Position of Fixed Stars in Longitude and Latitude for " + fecha;
}

void estrellas_pos(platform::Surface& s, bool papel, const std::string& fecha) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name(a.fuente_texto);
    TablaEstrellas& t = tablas().tabla_estrellas;
    // It reads x_impresion when called, not when defined, so the page margin must be assigned
    // before its first use; in a window it does nothing.
    auto margen = [&] {
        if (papel) s.set_current_x(tablas().x_impresion);
    };
    if (papel) {
        tablas().x_impresion = 10 * unidad;
        s.set_font_size(7.5);
        // Below the chart header the page wrote (its four lines reach past 50 units).
        s.set_current_y(std::max(50 * unidad, s.current_y()));
    } else {
        s.clear();
        s.set_font_size(8);
        s.set_current_y(1);
    }
    std::string error;
    if (!lee_estrellas(platform::folders().program_folder + "estrella.txt", fecha, t, error)) {
        // A failed read leaves earlier rows standing; without this, estrellas_asp would go on
        // comparing stars of another date.
        t.filas.clear();
        margen();
        s.print(error);
        return;
    }
    margen();
    if (papel) {
        s.print("POSITION OF FIXED STARS IN LONGITUDE AND LATITUDE FOR " + fecha);
        margen();
        s.print(" ORDER NAME          MAG. QUALI. LONGIT.  LATIT.   | ORDER NAME          MAG. QUALI. LONGIT.  LATIT. ");
    } else {
        s.print("ORDER NAME          MAG. QUALI. LONGIT.  LATIT. |ORDER NAME          MAG. QUALI. LONGIT.  LATIT. ");
    }
    // Columns of the left and the right star: name, magnitude, longitude; the bar.
    const int izq[3] = {papel ? 11 : 7, papel ? 24 : 20, papel ? 36 : 32};
    const int der[4] = {papel ? 55 : 49, papel ? 62 : 56, papel ? 75 : 69, papel ? 86 : 80};
    // Stars go across, then down: 1 and 2 share the first line, 3 and 4 the next. The bound i + 1
    // keeps f inside the table, and the full catalogue is even in number, so none is left over.
    for (int i = 0; i + 1 < int(t.filas.size()); i += 2) {
        const Estrella& e = t.filas[i];
        const Estrella& f = t.filas[i + 1];
        margen();
        s.print_continue(campo(i + 1));
        s.tab(izq[0]);
        s.print_continue(e.nombre);
        s.tab(izq[1]);
        s.print_continue(e.magnitud + e.calidad);
        s.tab(izq[2]);
        escribe_estrella(s, e, "");
        s.tab(der[0]);
        s.print_continue("|" + campo(i + 2));
        s.tab(der[1]);
        s.print_continue(f.nombre);
        s.tab(der[2]);
        s.print_continue(f.magnitud + f.calidad);
        s.tab(der[3]);
        escribe_estrella(s, f, " ");
        s.print("");
        s.set_current_y(s.current_y() - (papel ? 5.3 : 2.51));
    }
}

std::vector<AspectoEstrella> aspectos_estrellas(const TablaEstrellas& t, const double (&p)[61][7]) {
    static const double angulos[9] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
    const auto& a = settings::ajustes_orbes();
    std::vector<AspectoEstrella> r;
    for (int b = 1; b <= 15; ++b) {
        if (a.tabla_cuerpos[b][0] == 0) continue;
        // A minus sign on a longitude marks retrograde motion, not a place, so it is dropped
        // before measuring.
        const double lb = std::fabs(p[b][1]);
        for (int k = 0; k <= 8; ++k) {
            for (int i = 0; i < int(t.filas.size()); ++i) {
                const Estrella& e = t.filas[i];
                const double orbe = (k == 0 || k == 8) ? orbe_clase(e.clase) : 0;
                double d = std::fabs(std::fabs(e.lon) - lb);
                // The gap is taken the short way round: a star at 358 and a body at 3 are 355
                // apart, folded to 5. Just past 180 it may stay unfolded within the orb, which
                // changes nothing, as 184 and 176 are both 4 from the opposition.
                if (d >= 180 + orbe) d = std::fabs(d - 360);
                const double desvio = std::fabs(d - angulos[k]);
                if (desvio <= orbe) r.push_back({b, i, angulos[k], desvio});
            }
        }
    }
    return r;
}

std::vector<std::string> lineas_aspectos_estrellas(const TablaEstrellas& t, const std::vector<AspectoEstrella>& as,
                                                   const std::string& fecha, bool papel) {
    const auto& a = settings::ajustes_orbes();
    // The body positions are read from the natal array and not passed in, so the aspect list must
    // come from that same array, as estrellas_asp arranges, or the printed places would not fit
    // the angles. Index cuerpo * 7 + 1 is element [cuerpo][1].
    const double* p = &engine::motor().posiciones_natal[0][0];
    std::vector<std::string> l;
    if (papel) {
        l.push_back("  RADIX - FIXED STARS ASPECTS");
        l.push_back("  Date of Computation " + fecha);
        l.push_back("  STAR            POSITION RADIX POS.      ASPECT     ORB ");
    } else {
        l.push_back("  ASPECTS  RADIX - FIXED STARS");
        l.push_back("Date of Computation " + fecha);
        l.push_back("STAR        POSITION RADIX P.  ASP. ORB   NATURAL.");
    }
    for (const AspectoEstrella& x : as) {
        const Estrella& e = t.filas[x.estrella];
        const double pe = engine::decimal_a_grados_minutos(std::fabs(e.lon));
        const double pb = engine::decimal_a_grados_minutos(std::fabs(p[x.cuerpo * 7 + 1]));
        const std::string cuerpo = a.codigos_cuerpos[x.cuerpo][1];
        std::string r = e.nombre;
        if (papel) {
            const double desvio = corta(x.desvio, 100);
            en_columna(r, 18, campo(corta(pe, 1000)));
            en_columna(r, 28, cuerpo);
            en_columna(r, 30, campo(corta(pb, 1000)));
            en_columna(r, 44, campo(corta(x.angulo, 1000)));
            en_columna(r, 54, campo(desvio));
            if (desvio < 1) r += "**";
            en_columna(r, 65, e.magnitud + e.calidad);
        } else {
            const double desvio = corta(x.desvio, 10);
            en_columna(r, 14, campo(corta(pe, 10)));
            en_columna(r, 22, cuerpo);
            en_columna(r, 24, campo(corta(pb, 10)));
            en_columna(r, 31, campo(corta(x.angulo, 10)));
            en_columna(r, 36, campo(desvio));
            if (desvio < 1) r += "*";
            en_columna(r, 42, recorta(e.magnitud));
            en_columna(r, 46, recorta(e.calidad));
        }
        l.push_back(r);
    }
    // Read back, this blank line fills the right half after an odd number of aspects, so the last
    // left half gets its bar and its line is ended.
    l.push_back("");
    return l;
}

void estrellas_asp(platform::Surface& s, bool papel, const std::string& fecha) {
    const auto& a = settings::ajustes_fuentes();
    const TablaEstrellas& t = tablas().tabla_estrellas;
    auto margen = [&] {
        if (papel) s.set_current_x(tablas().x_impresion);
    };
    s.set_font_name(a.fuente_texto);
    if (papel) {
        // The page's own margin, not the title's position the page left.
        tablas().x_impresion = 10 * unidad;
        s.set_font_size(8);
    } else {
        s.clear();
    }
    if (t.filas.empty()) {
        // The positions run said why (the catalogue is missing or short).
        std::string error;
        TablaEstrellas vacia;
        lee_estrellas(platform::folders().program_folder + "estrella.txt", fecha, vacia, error);
        margen();
        s.print(error);
        return;
    }
    // The natal bodies: the lunations and the local chart overwrite the engine's own.
    const auto lineas = lineas_aspectos_estrellas(t, aspectos_estrellas(t, engine::motor().posiciones_natal), fecha, papel);
    const std::string ruta = platform::folders().temp_folder + "aspe-EST.tmp";
    std::vector<std::string> leidas;
    try {
        text::write_lines(ruta, lineas);
        leidas = text::read_lines(ruta);
    } catch (const std::exception& e) {
        margen();
        s.print(e.what());
        return;
    }
    const int barra = papel ? 81 : 51;
    for (size_t i = 0; i < leidas.size() && i < 2; ++i) {
        margen();
        s.print(leidas[i]);
    }
    if (leidas.size() > 2) {
        margen();
        s.print_continue(leidas[2]);
        s.tab(barra);
        s.print("|" + leidas[2]);
    }
    for (size_t i = 3; i < leidas.size(); ++i) {
        if ((i - 3) % 2 == 0) {
            s.set_current_y(s.current_y() - (papel ? 4 : 1.5));
            margen();
            s.print_continue(leidas[i]);
        } else {
            s.tab(barra);
            s.print("|" + leidas[i]);
        }
    }
}

void estrellas_pos_tabla(platform::Surface& s, bool papel) { estrellas_pos(s, papel, tablas().fecha_tabla); }

// The shared table is refilled for the birth date, replacing whatever date the positions table
// had. Clearing it on failure sends estrellas_asp to its message instead of to stale rows.
void estrellas_asp_tabla(platform::Surface& s, bool papel) {
    const std::string& f = engine::sujeto().fecha_cli;
    std::string error;
    if (!lee_estrellas(platform::folders().program_folder + "estrella.txt", f, tablas().tabla_estrellas, error))
        tablas().tabla_estrellas.filas.clear();
    estrellas_asp(s, papel, f);
}

} // namespace vt::tables

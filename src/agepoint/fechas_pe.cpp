/*
 * Lists the dates on which an age point passes cusps, inversion and low points, sign borders, the
 * two axis crossings and the aspect points of the bodies. A longitude becomes days since birth,
 * then a calendar date, then a text line that starts with a sort key; the lines are sorted by that
 * key, stripped of it and laid out as cells on pages of five columns. One style merges everything
 * into a single sequence with year banners, the other keeps a block per body. The crossings in the
 * input must be filled before either list is built, as busca_cruces does.
 */
#include "agepoint/fechas_pe.hpp"

#include "agepoint/edad.hpp"
#include "drawing/pagina.hpp"
#include "drawing/zonas_casas.hpp"
#include "engine/casas.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/tiempo.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace vt::agepoint {

namespace {

double mas_360(double x) { return x < 0 ? x + 360 : x; }

// Step 3 of both conversions: the house of the distance, evenly within it.
double dias_de_distancia(const double* t, double delta) {
    // t holds the distances of the cusps from cusp 1, rising from t[1] = 0 to t[13] = 360. With
    // t[3] = 55 and t[4] = 85, a distance of 70 is halfway through house 3: 2 * 2191.5 + 1095.75 =
    // 5478.75 days. The strict comparison gives a distance equal to a cusp to the house that
    // begins there.
    for (int i = 2; i <= 13; ++i)
        if (delta < t[i]) return dias_casa_pe * (i - 2) + dias_casa_pe * (delta - t[i - 1]) / (t[i] - t[i - 1]);
    return 0;
}

const char* const kSignos[13] = {"", "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

struct AspectoLista {
    const char* codigo;
    double angulo;
    bool dos;  // both points, + and -
};
// Conjunction and opposition have one point, since adding and subtracting the angle lands on the
// same longitude; the other five have two. A body therefore yields 12 lines, written in the order
// of these rows.
const AspectoLista kAspectos[7] = {{"Con ", 0, false}, {"Ssx ", 30, true},  {"Sex ", 60, true},
                                   {"Squ ", 90, true}, {"Tri ", 120, true}, {"Qcx ", 150, true},
                                   {"Opp ", 180, false}};

bool bisiesto(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The birthday in year y: 29 February is the 28th in a common year.
void cumple(int dia, int mes, int y, int& d, int& m) {
    d = dia;
    m = mes;
    if (mes == 2 && dia == 29 && !bisiesto(y)) d = 28;
}

std::string casa3(int h) {
    char b[8];
    std::snprintf(b, sizeof b, "%3d", h);
    return b;
}

} // namespace

// Measuring from cusp 1 removes the jump at 0 degrees. With cusp 1 at 350 and cusp 2 at 20, t[2]
// is 30, and longitude 5 lies 15 in: half a house, 1095.75 days.
double dias_de_longitud(const double* c, double lon) {
    double t[14];
    t[1] = 0;
    t[13] = 360;
    for (int i = 2; i <= 12; ++i) t[i] = mas_360(c[i] - c[1]);
    return dias_de_distancia(t, mas_360(lon - c[1]));
}

// The mirror of dias_de_longitud, with distances counted backwards from cusp 1. The cusps must run
// down in longitude from 1 to 12, or t would not rise. With cusp 1 at 100 and cusp 2 at 70, t[2]
// is 30, and longitude 85 gives 15, half a house.
double dias_de_longitud_nodal(const double* c, double lon) {
    double t[14];
    t[1] = 0;
    t[13] = 360;
    for (int i = 2; i <= 12; ++i) {
        double x = mas_360(360 - (c[i] - c[1]));
        if (x > 360) x -= 360;
        t[i] = x;
    }
    double delta = mas_360(360 - (lon - c[1]));
    if (delta >= 360) delta -= 360;
    return dias_de_distancia(t, delta);
}

// Day and month are blank-padded, as in " 5/ 3/1960", so a four-digit year gives ten characters.
std::string fecha_lista(int dia, int mes, int anio) {
    char b[32];
    std::snprintf(b, sizeof b, "%2d/%2d/%d", dia, mes, anio);
    return b;
}

FechaListaPe fecha_juliana_lista(int dia, int mes, int anio) {
    return {fecha_lista(dia, mes, anio), engine::dia_juliano_0h(dia, mes, anio)};
}

CrucesPe busca_cruces(const double* c, double nodo) {
    const EncuentroPe e = encuentro_pe(c, nodo);
    const double a = e.punto;
    CrucesPe k;
    k.dias[0] = e.dia;
    // Half a cycle is 13149 days, six houses on, so the natal point then stands at the same
    // fraction of the opposite house. A crossing on day 5000 is followed by one on day 18149.
    k.dias[1] = e.dia + dias_ciclo_pe / 2;
    // The radix houses of the crossing and its opposite, whatever chart kind is on display.
    double opuesto = a + 180;
    if (opuesto > 360) opuesto -= 360;
    k.casa[0] = engine::casa_de_posicion(a, c, engine::ReglaCasas::Radix);
    k.casa[1] = engine::casa_de_posicion(opuesto, c, engine::ReglaCasas::Radix);
    return k;
}

std::string banner_pe(int anio, int edad) {
    char b[48];
    if (edad == 0) std::snprintf(b, sizeof b, "*** %d   /  0 ***", anio);
    else std::snprintf(b, sizeof b, "*** %d   / %2d ***", anio, edad);
    std::string t = b;
    // A four-digit year fills the 19 characters of a cell; a shorter one is made up with
    // asterisks.
    if (t.size() < 19) t.resize(19, '*');
    return t;
}

namespace {

// What both styles share: the house zones, longitudes to days and dates,
// the event line, the aspect points and the exchange sort.
class Armador {
public:
    // Keeps a reference to the input and a pointer to its cusps, so both must outlive this object.
    explicit Armador(const EntradaListaPe& e) : e_(e), c_(e.cuspides) {
        const drawing::ZonasCasas z = drawing::zonas_de_casas(c_, e.nodal ? -1 : 1);
        for (int i = 1; i <= 12; ++i) {
            inversion[i] = z.inversion[i];
            bajo[i] = z.bajo[i];
        }
    }

    double dias_de(double lon) const {
        return e_.nodal ? dias_de_longitud_nodal(c_, lon) : dias_de_longitud(c_, lon);
    }
    // The radix point enters a sign at its start, the nodal point, moving backwards, at its end:
    // for Tau that is 30 against 60.
    double ingreso(int signo) const { return e_.nodal ? 30.0 * signo : 30.0 * (signo - 1); }

    FechaListaPe fecha_de(double dias, bool cumpleanos) const {
        double d = 0, m = 0, y = 0;
        // The fraction of a day is dropped, so the date is the day during which the passage
        // happens.
        engine::suma_dias(e_.dia, e_.mes, e_.anio, std::floor(dias), d, m, y);
        if (!cumpleanos) return fecha_juliana_lista(int(d), int(m), int(y));
        // The birthday nearest the computed date (a cusp passage can fall a day before it).
        const double jd = engine::dia_juliano_0h(d, m, y);
        FechaListaPe mejor;
        double dist = 1e18;
        // The neighbouring years are tried because the nearest birthday can lie across New Year.
        // Born on 1 January 1960, cusp 2 falls on day 2191, 31 December 1965, and the nearest
        // birthday is 1 January 1966.
        for (int yy = int(y) - 1; yy <= int(y) + 1; ++yy) {
            int bd = 0, bm = 0;
            cumple(e_.dia, e_.mes, yy, bd, bm);
            const FechaListaPe f = fecha_juliana_lista(bd, bm, yy);
            if (std::fabs(f.juliano - jd) < dist) {
                dist = std::fabs(f.juliano - jd);
                mejor = f;
            }
        }
        return mejor;
    }

    // Key truncated to hundredths in columns 1-14, the date from 15, the code.
    static std::string linea(double clave, const std::string& fecha, const std::string& codigo,
                             const std::string& calificador) {
        std::string l = text::str_double_field(std::floor(100 * clave) / 100);
        // The key width is a contract: orden_por_clave reads the first 13 characters and the cells
        // start after the first 14, so these numbers must change together.
        if (l.size() < 14) l.resize(14, ' ');
        return l + fecha + "   " + codigo + calificador;
    }

    // Each aspect point of a body at `lon`, in the table's writing order.
    template <class F> static void puntos_aspecto(double lon, F&& f) {
        // For a body at 350, "Ssx " gives 20 and then 320. A sum of exactly 360 is left as it is.
        for (const auto& a : kAspectos) {
            double mas = lon + a.angulo;
            if (mas > 360) mas -= 360;
            f(a, mas);
            if (!a.dos) continue;
            double menos = lon - a.angulo;
            if (menos < 0) menos += 360;
            f(a, menos);
        }
    }

    double inversion[13] = {}, bajo[13] = {};

private:
    const EntradaListaPe& e_;
    const double* c_;
};

// Line numbers in the order of the keys read back from columns 1-13, by the
// exchange sort as written (not stable).
std::vector<size_t> orden_por_clave(const std::vector<std::string>& lineas) {
    std::vector<std::pair<double, size_t>> pares;
    for (size_t i = 0; i < lineas.size(); ++i) pares.push_back({text::val(lineas[i].substr(0, 13)), i});
    // Equal keys can change places, so a library sort would give another order for events of the
    // same day. Keys 2a, 2b, 1 come out as 1, 2b, 2a, because 2a is swapped with the 1 at the far
    // end.
    for (size_t i = 0; i < pares.size(); ++i)
        for (size_t j = i; j < pares.size(); ++j)
            if (pares[i].first > pares[j].first) std::swap(pares[i], pares[j]);
    std::vector<size_t> r;
    for (const auto& p : pares) r.push_back(p.second);
    return r;
}

// What remains is the cell. With a four-digit year, the date, three blanks, a code and a house
// number make 10 + 3 + 3 + 3 = 19 characters, the width of a banner.
std::vector<std::string> entradas_ordenadas(const std::vector<std::string>& lineas) {
    std::vector<std::string> r;
    for (size_t i : orden_por_clave(lineas)) r.push_back(lineas[i].substr(14));
    return r;
}

} // namespace

ListaPe lista_huber(const EntradaListaPe& e) {
    const double* c = e.cuspides;
    double puntos[17] = {};
    // A copy, because the axis slots below are overwritten with cusps of this chart: 14 in the
    // nodal list, 15 and 16 in the radix one.
    for (int p = 1; p <= 16; ++p) puntos[p] = e.puntos[p];
    if (e.nodal) {
        puntos[14] = c[1];
    } else {
        puntos[15] = c[10];
        puntos[16] = c[1];
    }
    const Armador a(e);
    ListaPe l;
    auto escribe = [&](double dias, bool cumpleanos, const std::string& codigo, const std::string& calificador) {
        // The key is the Julian day of the printed date, after any move to the birthday, so the
        // sequence agrees with the dates shown.
        const FechaListaPe f = a.fecha_de(dias, cumpleanos);
        l.eventos.push_back(Armador::linea(f.juliano, f.texto, codigo, calificador));
    };

    for (int i = 1; i <= 12; ++i) {
        escribe(a.dias_de(c[i]), true, "CP ", casa3(i));
        escribe(a.dias_de(a.inversion[i]), false, "IP ", casa3(i));
        escribe(a.dias_de(a.bajo[i]), false, "LP ", casa3(i));
    }
    for (int i = 1; i <= 12; ++i) escribe(a.dias_de(a.ingreso(i)), false, "IN ", kSignos[i]);
    escribe(e.cruces.dias[0], false, "K1 ", casa3(e.cruces.casa[0]));
    escribe(e.cruces.dias[1], false, "K2 ", casa3(e.cruces.casa[1]));
    for (int p = 1; p <= (e.nodal ? 15 : 16); ++p) {
        // The radix list takes points 1 to 11, 15 and 16 and ignores the switches. The nodal list
        // takes 14 unconditionally and the others up to 15 by their switch; with no switch table
        // only 14 remains.
        if (!e.nodal && (p == 12 || p == 13 || p == 14)) continue;
        if (e.nodal && p != 14 && !(e.interruptores && e.interruptores[p][0] == 1)) continue;
        const std::string etiqueta = e.nodal && p == 11 ? "MK" : e.etiquetas ? e.etiquetas[p] : "";
        // The conjunction and opposition of an axis are cusp passages, so they take the birthday
        // like the "CP " lines.
        const bool eje = e.nodal ? p == 14 : p == 15 || p == 16;
        Armador::puntos_aspecto(puntos[p], [&](const AspectoLista& x, double lon) {
            escribe(a.dias_de(lon), eje && (x.angulo == 0 || x.angulo == 180), x.codigo, etiqueta);
        });
    }

    l.celdas.push_back(banner_pe(e.anio, 0));
    int k = 2;
    for (size_t i : orden_por_clave(l.eventos)) {
        // Banners come at even ages. For a birth in 1960, the first event on or after the birthday
        // of 1962 is preceded by the banner for age 2, and k moves on to 4.
        if (text::val(l.eventos[i].substr(0, 13)) >= std::floor(engine::dia_juliano_0h(e.dia, e.mes, e.anio + k))) {
            l.celdas.push_back(banner_pe(e.anio + k, k));
            k += 2;
        }
        l.celdas.push_back(l.eventos[i].substr(14));
    }
    return l;
}

// Time order holds within a block, not across the list: the house events come first, sorted among
// themselves, then bodies 1 to 11, each sorted alone. That makes 36 + 12 + 2 = 50 house cells and
// 16 per body (a rule, the name, 12 events, two blanks), 226 in all, which fits the 240 places of
// one page.
ListaPlanetasPe lista_planetas(const EntradaListaPe& e) {
    const double* c = e.cuspides;
    const Armador a(e);
    ListaPlanetasPe l;
    // The key is the day count; only the cusp passages take the birthday.
    auto linea = [&](double dias, bool cumpleanos, const std::string& codigo, const std::string& calificador) {
        return Armador::linea(dias, a.fecha_de(dias, cumpleanos).texto, codigo, calificador);
    };
    for (int i = 1; i <= 12; ++i) {
        l.eventos_casas.push_back(linea(a.dias_de(c[i]), true, "CP ", casa3(i)));
        l.eventos_casas.push_back(linea(a.dias_de(a.inversion[i]), false, "IP ", casa3(i)));
        l.eventos_casas.push_back(linea(a.dias_de(a.bajo[i]), false, "LP ", casa3(i)));
    }
    for (int i = 1; i <= 12; ++i) l.eventos_casas.push_back(linea(a.dias_de(a.ingreso(i)), false, "IN ", kSignos[i]));
    l.eventos_casas.push_back(linea(e.cruces.dias[0], false, "K1 ", casa3(e.cruces.casa[0])));
    l.eventos_casas.push_back(linea(e.cruces.dias[1], false, "K2 ", casa3(e.cruces.casa[1])));
    l.casas = entradas_ordenadas(l.eventos_casas);
    l.celdas = l.casas;

    for (int v = 1; v <= 11; ++v) {
        const std::string etiqueta = e.nodal && v == 11 ? "MK" : e.etiquetas ? e.etiquetas[v] : "";
        Armador::puntos_aspecto(e.puntos[v], [&](const AspectoLista& x, double lon) {
            l.eventos[v].push_back(linea(a.dias_de(lon), false, x.codigo, etiqueta));
        });
        std::string nombre = e.nodal && v == 11 ? nombre_ascendente_pe : e.nombres ? e.nombres[v] : "";
        // Pads a short name and cuts a long one to 21 characters.
        nombre.resize(21, ' ');
        auto& b = l.bloques[v];
        b.push_back(std::string(19, '-'));
        b.push_back(nombre);
        for (auto& x : entradas_ordenadas(l.eventos[v])) b.push_back(std::move(x));
        b.push_back(std::string(19, ' '));
        b.push_back(std::string(19, ' '));
        l.celdas.insert(l.celdas.end(), b.begin(), b.end());
    }
    return l;
}

// Rounds up: 243 cells at 242 a page need two pages. An empty list still counts as one page, so a
// blank page file replaces what an earlier list left.
int paginas_lista(size_t n, int por_pagina) {
    return n == 0 ? 1 : static_cast<int>((n + size_t(por_pagina) - 1) / size_t(por_pagina));
}

std::vector<std::string> pagina_lista(const std::vector<std::string>& celdas, int filas, int por_pagina,
                                      const char* const sep[4], int pagina) {
    const size_t base = size_t(pagina) * size_t(por_pagina);
    // Cells run down the columns, not along the rows: with 49 rows, the first row holds cells 1,
    // 50, 99, 148 and 197. Places past the end of the list or past por_pagina are empty strings.
    auto celda = [&](int k) {  // k from 1 within the page
        if (k > por_pagina) return std::string();
        const size_t i = base + size_t(k) - 1;
        return i < celdas.size() ? celdas[i] : std::string();
    };
    std::vector<std::string> r;
    for (int f = 1; f <= filas; ++f) {
        std::string l = celda(f);
        for (int c = 1; c <= 4; ++c) l += sep[c - 1] + celda(f + c * filas);
        r.push_back(l);
    }
    return r;
}

FormatoPaginaPe formato_pagina_pe(bool planetas, bool nodal) {
    static const char* const comun[4] = {"   ", "   ", "    ", "    "};
    static const char* const planetas_nodal[4] = {"   ", "    ", "    ", "   "};
    // The Planet page has 240 places: 48 rows of five.
    if (planetas) return {48, 240, nodal ? planetas_nodal : comun};
    // Five columns of 49 rows have 245 places, but a page takes 242 cells, so the last three
    // places of the fifth column stay empty. Without nodal points, 50 house events, 13 * 12 aspect
    // events and 36 banners for ages 0 to 70 make exactly 242.
    return {49, 242, comun};
}

int escribe_paginas_pe(const std::string& carpeta, const std::vector<std::string>& celdas,
                       const FormatoPaginaPe& f) {
    const int n = paginas_lista(celdas.size(), f.por_pagina);
    // The folder is joined as plain text, so it must end in its separator. Both list styles use
    // these page names, and the list written last replaces the other.
    auto nombre = [&](int k) { return carpeta + "sal_p" + std::to_string(k) + ".tmp"; };
    for (int p = 0; p < n; ++p)
        text::write_file(nombre(p + 1), text::join_lines(pagina_lista(celdas, f.filas, f.por_pagina, f.separadores, p)));
    std::error_code ec;
    // Deletes pages left by a longer earlier list, up to the first number that cannot be removed.
    // After a list of three pages, a list of one removes sal_p2.tmp and sal_p3.tmp and stops at
    // sal_p4.tmp. With the error code, a missing file ends the loop instead of throwing.
    for (int k = n + 1; std::filesystem::remove(nombre(k), ec); ++k) {}
    return n;
}

// salida_pe.tmp keeps the lines with their keys in writing order; sal_pe.tmp holds the sorted
// cells with the banners.
int escribe_lista_huber(const std::string& carpeta, const ListaPe& l, bool nodal) {
    text::write_file(carpeta + "salida_pe.tmp", text::join_lines(l.eventos));
    text::write_file(carpeta + "sal_pe.tmp", text::join_lines(l.celdas));
    return escribe_paginas_pe(carpeta, l.celdas, formato_pagina_pe(false, nodal));
}

int escribe_lista_planetas(const std::string& carpeta, const ListaPlanetasPe& l, bool nodal) {
    text::write_file(carpeta + "salpa_pe.tmp", text::join_lines(l.casas));
    for (int v = 1; v <= 11; ++v)
        text::write_file(carpeta + "sal-" + std::to_string(v) + ".tmp", text::join_lines(l.bloques[v]));
    text::write_file(carpeta + "salfinal.tmp", text::join_lines(l.celdas));
    return escribe_paginas_pe(carpeta, l.celdas, formato_pagina_pe(true, nodal));
}

void muestra_pagina_fechas(platform::Surface& s, const std::vector<std::string>& filas, double retroceso) {
    s.set_current_y(70);
    for (const auto& f : filas) {
        // The step back applies to the first row as well, which therefore starts at 70 -
        // retroceso.
        s.set_current_y(s.current_y() - retroceso);
        s.set_current_x(10);
        s.print(f);
    }
}

void pr_lista_fechas(platform::Surface& s, const std::vector<std::string>& filas, const std::string& fuente) {
    constexpr double u = 25;
    s.set_font_name("Arial");
    s.set_font_italic(false);
    s.new_line();
    s.set_font_name(fuente);
    s.set_font_size(8);
    // Positions are scaled by u, but the step of 3 in the loop is not: the first row starts at 90
    // * 25 - 3 = 2247.
    s.set_current_y(90 * u);
    for (const auto& f : filas) {
        s.set_current_y(s.current_y() - 3);
        s.set_current_x(20 * u);
        s.print(f);
    }
}

void pr_titulos_fechas(platform::Surface& s, const TitulosFechas& t) {
    constexpr double u = 25;
    s.set_font_name(t.fuente_texto);
    s.set_font_size(15);
    s.move_to(170 * u, 20 * u);
    s.print(t.nodal ? "Nodal AGE PROGRESSION DATE" : "Radix AGE PROGRESSION DATE " + t.tipo_carta);
    if (t.tipo_carta == "LOCAL") {
        s.set_font_size(9);
        s.move_to(170 * u, 32 * u);
        s.print("Relocated on " + t.lugar_actual);
    }
    if (t.paginas > 1) {
        s.set_font_size(9);
        s.move_to(170 * u, 44 * u);
        s.print("Page " + std::to_string(t.pagina) + " of " + std::to_string(t.paginas));
    }
    // Size 10 has to be set before the header call, because the width of the two blanks is
    // measured in the current font. The header's right limit is 150 * 25 = 3750 less those blanks,
    // clear of the title that starts at 4250.
    s.set_font_size(10);
    s.set_current_y(20 * u);
    // The list's rows start a few lines below the header's four: a name too
    // long for the room left of the title breaks onto a second line, and is
    // cut at a blank there.
    drawing::imprime_encabezado(s, t.encabezado, 20 * u, 150 * u - s.text_width("  "), 2);
}

} // namespace vt::agepoint

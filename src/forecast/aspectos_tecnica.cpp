/*
 * Compares two charts point by point and turns the close pairs into the text lines of an aspect
 * list, then joins and pages such lists for display. lista_aspectos works on its own copy of the
 * input and picks cusp points and parallels by the kind text, which tipo_lista supplies for a
 * technique. escribe_lista_aspectos saves a form under one of two fixed names, and junta_listas
 * reads the same names back, so both must agree on them and the writing has to come first.
 * pagina_listado cuts what junta_listas returns.
 */
#include "forecast/aspectos_tecnica.hpp"

#include <cmath>
#include <filesystem>

#include "data/peticion.hpp"
#include "engine/angulos.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"

namespace vt::forecast {

namespace {

const double angulos[9] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
// In the order of cusp_de in lista_aspectos: the two arrays must change together, or a cusp gets
// another's label.
const char* const cuspides_rotulo[6] = {" MC", " 11", " 12", " AS", "  2", "  3"};

// Int(k x) / k; the small lift keeps 123.3 from reading as 123.29999.
double corta(double x, double k) { return std::floor(x * k + 1e-7) / k; }

std::string numero(double x) { return text::str_double_field(x); }

// Columns count from 1, so column 11 pads to 10 characters first. A line already past the column
// is not cut; the text follows straight on.
void a_columna(std::string& l, std::size_t columna, const std::string& t) {
    if (l.size() < columna - 1) l.append(columna - 1 - l.size(), ' ');
    l += t;
}

std::string rotulo(const std::string* nombres, int punto, int n) {
    if (punto > n) return cuspides_rotulo[punto - n - 1];
    return nombres ? nombres[punto].substr(0, 3) : std::string();
}

// Folds at 180 plus the orb instead of at 180: with an orb of 1, 270 becomes 90 while 180.5 stays,
// still 0.5 from the opposition.
double pliega(double d, double orbe) { return d >= 180 + orbe ? std::fabs(d - 360) : d; }

} // namespace

TipoLista tipo_lista(std::optional<data::MenuTecnica> tecnica) {
    TipoLista r{"", "Radix - Direct" + std::string(38, ' ') + "Radix - Converse"};
    if (!tecnica) return r;
    using M = data::MenuTecnica;
    switch (*tecnica) {
    case M::Solar: r.tipo = "SOLAR"; break;
    case M::Lunar: r.tipo = "LUNAR"; break;
    case M::Mercurio:
    case M::Venus:
    case M::Marte: r.tipo = "REV. D", r.cabecera = "Radix - Return"; break;
    case M::DiaPorAnio:
    case M::ArcoSolar:
    case M::Naibod: r.tipo = "SECON"; break;
    case M::Directas: r.tipo = "DIREC"; break;
    case M::Diaria: r.cabecera = "Radix - Daily"; break;
    case M::Horaria: r.cabecera = "Radix - Horary"; break;
    }
    return r;
}

// Rests on the kind text alone, so a technique whose kind stays empty, or "REV. D", has no
// converse list.
bool con_conversa(std::optional<data::MenuTecnica> t) {
    const std::string& k = tipo_lista(t).tipo;
    return k == "SOLAR" || k == "LUNAR" || k == "SECON" || k == "DIREC";
}

// The input comes by value because the cusp rows are written into its tables. Those rows reach n +
// 6 and the tables end at row 31, so n_cuerpos may be 25 at most; tabla_cuerpos must be set as
// soon as there are bodies.
std::vector<std::string> lista_aspectos(EntradaListaAspectos e) {
    TablaAspectos& radix = e.radix;
    TablaAspectos& tecnica = e.tecnica;
    const std::string& tipo = e.tipo;
    const int orbe_minutos = e.orbe_minutos;
    const int n = e.n_cuerpos;
    const double orbe = orbe_minutos / 60.0;
    std::vector<std::string> l;
    if (e.directa) {
        // An orb of 45 is given in arc minutes, one of 90 as 1.5 degrees.
        const std::string o = orbe_minutos < 60 ? numero(orbe_minutos) + " Arc Minute"
                                                : numero(corta(orbe_minutos / 60.0, 100)) + " Degrees";
        l.push_back("ASPECTS  " + e.encabezado + " Orb = " + o);
    } else {
        // The converse form keeps an empty first line so that its rows fall level with the direct
        // ones in junta_listas.
        l.emplace_back();
    }
    l.emplace_back();
    const int cusp_de[6] = {10, 11, 12, 1, 2, 3};
    for (TablaAspectos* t : {&radix, &tecnica})
        for (int k = 0; k < 6; ++k) {
            t->pos[n + 1 + k][1] = t->cusp[cusp_de[k]];
            for (int c = 2; c <= 4; ++c) t->pos[n + 1 + k][c] = 0;
        }
    int n_radix = n + 6, n_tecnica = n + 6;
    bool paralelos = false;
    // The kind is matched by its beginning. "TRANS" drops the cusp points on both sides, "KEY  "
    // only on the technique's side; the other kinds compare them all.
    if (tipo.rfind("SOLAR", 0) == 0 || tipo.rfind("LUNAR", 0) == 0 || tipo.rfind("REV. D", 0) == 0) paralelos = true;
    else if (tipo.rfind("TRANS", 0) == 0) n_radix = n_tecnica = n;
    else if (tipo.rfind("KEY  ", 0) == 0) n_tecnica = n;
    l.push_back("PROG. POS RADIX POS PROG/RAD ASPECT   ORB ");

    // Rows 12 and 13 are left out whatever the orb table says; cusp rows above n have no entry
    // there and are not looked up.
    auto fuera = [&](int p) { return p == 12 || p == 13 || (p <= n && e.tabla_cuerpos[p][0] == 0); };
    auto linea = [&](double x, double y, const std::string& par, const std::string& angulo, bool separa,
                     double desvio) {
        std::string s = numero(x);
        a_columna(s, 11, numero(y));
        a_columna(s, 21, par);
        a_columna(s, 29, angulo);
        a_columna(s, 34, separa ? "Sep" : "Apl");
        a_columna(s, 39, numero(corta(60 * desvio, 100)));
        l.push_back(s);
    };
    for (int i = 1; i <= n_radix; ++i) {
        if (fuera(i)) continue;
        for (double angulo : angulos)
            for (int j = 1; j <= n_tecnica; ++j) {
                if (fuera(j)) continue;
                // A negative longitude carries the retrograde mark, so only its size is compared.
                const double lt = std::fabs(tecnica.pos[j][1]), lr = std::fabs(radix.pos[i][1]);
                const double d = pliega(std::fabs(lt - lr), orbe);
                const double desvio = std::fabs(d - angulo);
                // A deviation equal to the orb still counts. From an orb of 7.5 degrees one pair
                // can meet two neighbouring angles, such as 30 and 45, and gets a line for each.
                if (desvio > orbe) continue;
                // Both points are moved on by a hundredth of their daily motion and measured
                // again. A point at 90.05 moving 1 degree a day against a still one at 0 goes from
                // 0.05 to 0.06 off the square, so it is separating; a tie counts as separating
                // too.
                const double d2 = pliega(std::fabs(std::fabs(lt + tecnica.pos[j][3] / 100) -
                                                   std::fabs(lr + radix.pos[i][3] / 100)),
                                         orbe);
                const double desvio2 = std::fabs(d2 - angulo);
                linea(corta(engine::decimal_a_grados_minutos(lt), 1000), corta(engine::decimal_a_grados_minutos(lr), 1000),
                      rotulo(e.nombres, j, n) + "/" + rotulo(e.nombres, i, n), numero(angulo), desvio <= desvio2, desvio);
            }
    }
    if (paralelos) {
        l.emplace_back();
        for (int i = 1; i <= 10; ++i) {
            if (fuera(i)) continue;
            for (int j = 2; j <= 10; ++j) {
                if (fuera(j)) continue;
                const double dt = tecnica.pos[j][2], dr = radix.pos[i][2];
                const double desvio = std::fabs(std::fabs(dt) - std::fabs(dr));
                if (desvio > orbe) continue;
                // Equal signs make a parallel, opposite ones a contraparallel: 20.05 against -20
                // is 0.05 off and marked Cpr. Zero goes with the positive side.
                const bool mismo = (dt < 0) == (dr < 0);
                const double desvio2 = std::fabs(std::fabs(std::fabs(dt) + tecnica.pos[j][4] / 100) -
                                                 std::fabs(std::fabs(dr) + radix.pos[i][4] / 100));
                linea(corta(dt, 1000), corta(dr, 1000), rotulo(e.nombres, j, n) + "/" + rotulo(e.nombres, i, n),
                      mismo ? " Par" : " Cpr",
                      desvio <= desvio2, desvio);
            }
        }
        l.emplace_back();
    }
    return l;
}

void escribe_lista_aspectos(const std::string& carpeta, bool directa, const std::vector<std::string>& lineas) {
    text::write_lines(platform::file_in_folder(carpeta, directa ? "asped.tmp" : "aspec.tmp"), lineas);
}

std::vector<std::string> junta_listas(const std::string& carpeta, const std::string& cabecera) {
    auto lee = [&](const char* nombre) {
        try {
            return text::read_lines(platform::file_in_folder(carpeta, nombre));
        } catch (const std::exception&) {
            // A list that cannot be read counts as empty, so the other one is still shown.
            return std::vector<std::string>{};
        }
    };
    std::vector<std::string> d = lee("asped.tmp"), c = lee("aspec.tmp");
    const std::size_t n = std::max(d.size(), c.size());
    // At least two lines are kept, since d[0] is read below and the joining starts at the third.
    // The converse list is filled up with blank lines to the same length and never shortened.
    d.resize(std::max<std::size_t>(n, 2));
    c.resize(d.size(), std::string(37, ' '));
    std::vector<std::string> r{d[0], cabecera};
    for (std::size_t i = 2; i < d.size(); ++i) {
        std::string s = d[i];
        if (s.size() < 46) s.append(46 - s.size(), ' ');
        r.push_back(s + "  " + c[i]);
    }
    return r;
}

std::vector<std::string> pagina_listado(const std::vector<std::string>& lineas, int p) {
    // Page 0 has 39 lines and the later ones 40, with no gap: indexes 0 to 38, then 39 to 78, then
    // 79 to 118. A page past the end comes back empty.
    const std::size_t desde = p == 0 ? 0 : static_cast<std::size_t>(40 * p - 1);
    const std::size_t hasta = std::min(lineas.size(), p == 0 ? std::size_t{39} : static_cast<std::size_t>(40 * p + 39));
    if (desde >= hasta) return {};
    return {lineas.begin() + static_cast<long>(desde), lineas.begin() + static_cast<long>(hasta)};
}

int orbe_escrito(const std::string& t, int actual) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::size_t j = i;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
    std::size_t k = j;
    while (k < t.size() && t[k] == ' ') ++k;
    // Digits with blanks around them are taken, so " 12 " gives 12, while "1.5", "-3" or an empty
    // text leave the current orb. The limit of six digits keeps stoi within an int.
    if (j == i || k != t.size() || j - i > 6) return actual;
    const int v = std::stoi(t.substr(i, j - i));
    return v > 0 ? v : actual;
}

} // namespace vt::forecast

/*
 * Builds the search criteria that look at chart data: signs, houses, retrograde motion, cusps,
 * aspects and figures. Each builder checks its numbers, returns nothing when one is out of range,
 * and otherwise gives a readable line with an SQL condition and its values. Positions are stored
 * as fixed-width text, so the simple tests compare substrings, while angles and figures go through
 * two SQL functions implemented here. The builders that use those functions register them first.
 * The aspect and point criteria also leave their orb in the shared drawing state.
 */
#include "research/criterios_carta.hpp"

#include <cctype>
#include <mutex>

#include "data/clientes_tabla.hpp"
#include "drawing/aspectos.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_textos.hpp"

namespace vt::research {

namespace {

using platform::Value;

const std::string& texto_criterio(int n) { return settings::ajustes_textos().textos[n]; }

// Column names indexed by body number 1 to 11; slot 0 is a filler that cuerpo_valido keeps out of
// reach.
const char* const campos_cuerpo_criterio[] = {"", "SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"};

bool cuerpo_valido(int c) { return c >= 1 && c <= 11; }
bool doce(int n) { return n >= 1 && n <= 12; }

std::string campo(const char* nombre) { return platform::quote_identifier(nombre); }

// A sign or house number as its two stored characters (" 9", "10").
std::string dos(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

std::string longitud(const char* nombre) { return "vt_longitud(" + campo(nombre) + ")"; }

// |x - v| against the four bounds of an angle A within orb o, where x is
// the SQL of the distance: |x - A| < o, > 360 - o, and the same for 360 - A.
Criterio condicion_angular(const std::string& descripcion, const std::string& distancia, double a, double o) {
    const std::string d = "abs(abs(" + distancia + ") - ?)";
    // Eight placeholders need eight values in exactly this order: each angle is followed by the
    // bound it is tested against.
    return Criterio{descripcion, d + " < ? OR " + d + " > ? OR " + d + " < ? OR " + d + " > ?",
                    {Value(a), Value(o), Value(a), Value(360 - o), Value(360 - a), Value(o), Value(360 - a),
                     Value(360 - o)}};
}

Value sql_longitud(const Value* a, int) {
    if (a[0].is_null()) return Value();
    bool hay = false;
    const double l = longitud_texto(a[0].as_text(), hay);
    // Text without digits must not yield a number: the formula would turn blanks into -30 degrees
    // and compare them as a real position.
    return hay ? Value(l) : Value();
}

Value sql_figura(const Value* a, int) {
    // A null on either side counts as no match.
    if (a[0].is_null() || a[1].is_null()) return Value(0);
    return Value(figura_en_codigo(a[0].as_text(), a[1].as_text()) ? 1 : 0);
}

} // namespace

void registra_funciones_investigacion() {
    static std::once_flag hecho;
    // Registered once per process however many criteria are built; call_once also makes threads
    // that arrive together wait until both functions are in place.
    std::call_once(hecho, [] {
        platform::register_sql_function("vt_longitud", 1, sql_longitud);
        platform::register_sql_function("vt_figura", 2, sql_figura);
    });
}

// The text holds four two-character parts: sign, degrees, minutes, seconds. " 4153020" gives (4 -
// 1) * 30 + 15 + 30/60 + 20/3600, about 105.5056 degrees. Parts missing at the end count as 0, and
// `hay` becomes true as soon as one digit is seen.
double longitud_texto(const std::string& p, bool& hay) {
    hay = false;
    double piezas[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::size_t a = static_cast<std::size_t>(2 * i);
        if (a >= p.size()) break;
        const std::string_view pieza = std::string_view(p).substr(a, 2);
        // Digits and blanks, as the stored texts hold, read here; anything
        // else as text::val reads it.
        bool simple = true;
        int n = 0;
        for (char c : pieza) {
            if (c >= '0' && c <= '9') {
                n = 10 * n + (c - '0');
                hay = true;
            } else if (c != ' ' && c != '\t') {
                simple = false;
            }
        }
        piezas[i] = simple ? n : text::val(pieza);
    }
    return (piezas[0] - 1) * 30 + piezas[1] + piezas[2] / 60 + piezas[3] / 3600;
}

bool figura_en_codigo(const std::string& figu, const std::string& entrada) {
    if (entrada.size() != 3) return false;
    // Moves in steps of three so that a match cannot straddle two entries: in "L12I 3" the entry
    // "I 3" is found but "2I " is not. One or two leftover characters at the end are ignored.
    for (std::size_t i = 0; i + 3 <= figu.size(); i += 3) {
        bool igual = true;
        for (std::size_t k = 0; k < 3 && igual; ++k)
            igual = std::toupper(static_cast<unsigned char>(figu[i + k])) ==
                    std::toupper(static_cast<unsigned char>(entrada[k]));
        if (igual) return true;
    }
    return false;
}

std::optional<Criterio> criterio_cuerpo_signo(int cuerpo, int signo) {
    if (!cuerpo_valido(cuerpo) || !doce(signo)) return std::nullopt;
    const EstadoInvestigacion& e = investigacion();
    // The sign is the first two characters of the body's column, the same ones longitud_texto
    // reads as its first part.
    return Criterio{e.nombres_cuerpos_inv[cuerpo] + " " + texto_criterio(1081) + " " + e.nombres_signos_inv[signo],
                    "substr(" + campo(campos_cuerpo_criterio[cuerpo]) + ", 1, 2) = ?", {Value(dos(signo))}};
}

std::optional<Criterio> criterio_cuerpo_casa(int cuerpo, int casa) {
    if (!cuerpo_valido(cuerpo) || !doce(casa)) return std::nullopt;
    const EstadoInvestigacion& e = investigacion();
    // The house follows the eight characters of the longitude, at positions 9 and 10.
    return Criterio{e.nombres_cuerpos_inv[cuerpo] + " " + texto_criterio(1081) + " " + e.nombres_casas_inv[casa],
                    "substr(" + campo(campos_cuerpo_criterio[cuerpo]) + ", 9, 2) = ?", {Value(dos(casa))}};
}

std::optional<Criterio> criterio_retrogrado(int cuerpo) {
    // Bodies 1 and 2 are refused although cuerpo_valido would accept them.
    if (cuerpo < 3 || cuerpo > 11) return std::nullopt;
    return Criterio{investigacion().nombres_cuerpos_inv[cuerpo] + " " + texto_criterio(1091),
                    "substr(" + campo(campos_cuerpo_criterio[cuerpo]) + ", 11, 1) = ? COLLATE NOCASE", {Value("R")}};
}

Conectores conectores_de_retrogrado() {
    Conectores c;
    // Set but empty: the visible first line loses its "(" while the SQL piece keeps it, so the
    // groups still balance.
    c.primero_linea = "";
    return c;
}

Conectores conectores_de_interceptados() {
    Conectores c;
    c.cola_and = " ";
    return c;
}

const char* campo_cuspide(int casa) {
    // Only six cusps are stored; houses 4 to 9 use the column of the opposite house, for instance
    // 4 reads C10 and 7 reads C1.
    static const char* const c[] = {"", "C1", "C2", "C3", "C10", "C11", "C12", "C1", "C2", "C3", "C10", "C11", "C12"};
    return doce(casa) ? c[casa] : "";
}

// Gives the sign to look for in the stored column. For houses 4 to 9 that is the opposite sign,
// brought back into 1 to 12: house 4 in sign 3 gives -3 and then 9, house 7 in sign 8 gives 14 and
// then 2.
int signo_de_cuspide(int casa, int signo) {
    int n = signo;
    if (casa >= 4 && casa <= 6) n -= 6;
    if (casa >= 7 && casa <= 9) n += 6;
    if (n < 1) n += 12;
    if (n > 12) n -= 12;
    return n;
}

std::optional<Criterio> criterio_cuspide_signo(int casa, int signo) {
    if (!doce(casa) || !doce(signo)) return std::nullopt;
    const EstadoInvestigacion& e = investigacion();
    // Compared as numbers: " 7" equals 7.
    return Criterio{e.nombres_casas_inv[casa] + " " + texto_criterio(1081) + " " + e.nombres_signos_inv[signo],
                    "CAST(substr(" + campo(campo_cuspide(casa)) + ", 1, 2) AS INTEGER) = ?",
                    {Value(signo_de_cuspide(casa, signo))}};
}

// A sign is intercepted when no cusp falls in it. Testing the six stored cusps against the sign
// and its opposite covers all twelve, since an unstored cusp lies in the sign exactly when its
// stored partner lies in the opposite one.
std::optional<Criterio> criterio_interceptados(int signo) {
    if (!doce(signo)) return std::nullopt;
    const int opuesto = signo + 6 > 12 ? signo - 6 : signo + 6;
    std::string c;
    std::vector<Value> v;
    for (int s : {signo, opuesto})
        for (const char* f : {"C1", "C10", "C2", "C3", "C11", "C12"}) {
            c += (c.empty() ? "" : " AND ") + std::string("substr(") + campo(f) + ", 1, 2) <> ?";
            // Added in the same pass as its "?", which keeps the twelve values and twelve tests in
            // step.
            v.emplace_back(dos(s));
        }
    return Criterio{data::recorta(investigacion().nombres_signos_inv[signo]) + " " + texto_criterio(1070), c, v};
}

double orbe_de_texto(const std::string& t) { return text::val(t); }

double angulo_aspecto(int aspecto) {
    static const double a[] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
    // Zero is a real angle, that of aspect 1, so an invalid number is marked by -1 and callers
    // must test for less than 0.
    return aspecto >= 1 && aspecto <= 15 ? a[aspecto] : -1;
}

std::optional<Criterio> criterio_aspecto_cuerpos(int primero, int aspecto, int segundo) {
    if (!cuerpo_valido(primero) || !cuerpo_valido(segundo) || angulo_aspecto(aspecto) < 0) return std::nullopt;
    registra_funciones_investigacion();
    const EstadoInvestigacion& e = investigacion();
    // The orb is taken from the row of the first body, so swapping the two bodies may give a
    // different orb for the same aspect.
    const double o = settings::ajustes_orbes().tabla_orbes[primero][aspecto];
    // Written only after the checks, so refused input leaves the shared orb unchanged.
    drawing::aspectos().orbe_actual = o;
    return condicion_angular(e.nombres_cuerpos_inv[primero] + " " + e.nombres_aspectos_inv[aspecto] + " " +
                       e.nombres_cuerpos_inv[segundo],
                   longitud(campos_cuerpo_criterio[primero]) + " - " + longitud(campos_cuerpo_criterio[segundo]),
                   angulo_aspecto(aspecto), o);
}

std::optional<Criterio> criterio_aspecto_cuspide(int cuerpo, int aspecto, int casa, const std::string& orbe) {
    if (!cuerpo_valido(cuerpo) || !doce(casa) || angulo_aspecto(aspecto) < 0) return std::nullopt;
    registra_funciones_investigacion();
    const EstadoInvestigacion& e = investigacion();
    const double o = orbe_de_texto(orbe);
    drawing::aspectos().orbe_actual = o;
    // A cusp of houses 4..9 is the opposite point of a stored one.
    const double a = casa >= 4 && casa <= 9 ? 180 - angulo_aspecto(aspecto) : angulo_aspecto(aspecto);
    return condicion_angular(e.nombres_cuerpos_inv[cuerpo] + " " + e.nombres_aspectos_inv[aspecto] + " " +
                       e.nombres_casas_inv[casa],
                   longitud(campos_cuerpo_criterio[cuerpo]) + " - " + longitud(campo_cuspide(casa)), a, o);
}

std::optional<Criterio> criterio_punto_casa(int casa, int cuerpo, int punto, const std::string& orbe) {
    if (!doce(casa) || !cuerpo_valido(cuerpo)) return std::nullopt;
    registra_funciones_investigacion();
    const EstadoInvestigacion& e = investigacion();
    const double o = orbe_de_texto(orbe);
    drawing::aspectos().orbe_actual = o;
    const double f = punto == 1 ? 0.618034 : 0.381966;
    static const char* const tamanos[] = {"", "Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6",
                                          "Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6"};
    // For houses 4 to 9 the point is found from the opposite stored cusp, so the body must stand
    // 180 degrees from it. With the stored cusp at 200, size 30 and factor 0.618034 the point is
    // 218.54; a body at 39 is 179.54 away, which leaves 0.46.
    const double v = casa >= 4 && casa <= 9 ? 180 : 0;
    // e = |body - (cusp + f * size)|; within the orb of the point P + V
    // taken modulo 360.
    const std::string d = "abs(abs(" + longitud(campos_cuerpo_criterio[cuerpo]) + " - (" + longitud(campo_cuspide(casa)) +
                          " + " + campo(tamanos[casa]) + " * ?)) - ?)";
    const std::string tipo = punto == 1 ? texto_criterio(649) : punto == 2 ? texto_criterio(650) : std::string();
    return Criterio{e.nombres_cuerpos_inv[cuerpo] + " " + tipo + " " + e.nombres_casas_inv[casa],
                    d + " < ? OR (" + d + " > ? AND " + d + " < ?)",
                    {Value(f), Value(v), Value(o), Value(f), Value(v), Value(360 - o), Value(f), Value(v),
                     Value(360 + o)}};
}

std::string item_figura(const std::string& nombre) {
    // The first two characters are the code and the name starts at the fourth. "12 Gran trigono"
    // becomes "GRAN TRIGONO", 28 blanks and "12". Names over 40 characters are not cut, so the
    // code is best read from the end.
    std::string n = nombre.size() > 3 ? data::recorta(text::to_upper(nombre.substr(3))) : std::string();
    if (n.size() < 40) n.append(40 - n.size(), ' ');
    return n + nombre.substr(0, std::min<std::size_t>(2, nombre.size()));
}

std::string entrada_lineal(int a, int b) {
    // The smaller number goes first, so a pair has one spelling whichever way it is given.
    if (a > b) std::swap(a, b);
    // Points 10 and 11 need a one-character form to keep the entry at three characters: 11 and 3
    // give "L3$".
    auto c = [](int p) { return p == 10 ? std::string("#") : p == 11 ? std::string("$") : std::to_string(p); };
    return "L" + c(a) + c(b);
}

std::string entrada_no_aspectado(int punto) { return "I" + dos(punto); }

std::optional<Criterio> criterio_figura(const std::string& entrada, const std::string& descripcion) {
    // figura_en_codigo compares blocks of three, so an entry of another length could never match
    // and is refused here.
    if (entrada.size() != 3) return std::nullopt;
    registra_funciones_investigacion();
    return Criterio{descripcion, "vt_figura(" + campo("figu") + ", ?) = 1", {Value(entrada)}};
}

std::optional<bool> falta_codigo_figura(const std::string& base) {
    platform::Database db = platform::Database::open(base, platform::Database::Access::ReadOnly);
    // EXISTS always yields one row, so the values can be read without testing for the end. An
    // empty table is reported as nullopt, apart from true for some row lacking its code and false
    // for none.
    auto r = db.query("SELECT EXISTS(SELECT 1 FROM \"TBTEM\") AS hay, "
                      "EXISTS(SELECT 1 FROM \"TBTEM\" WHERE \"figu\" IS NULL) AS falta");
    if (!r.value("hay").as_integer()) return std::nullopt;
    return r.value("falta").as_integer() != 0;
}

} // namespace vt::research

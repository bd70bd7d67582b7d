/*
 * Builds the research condition from single criteria. The criterio_ functions turn user input into
 * a text, an SQL condition and its bound values, or nothing when the input is unusable.
 * agrega_criterio stores these in EstadoInvestigacion, quita_criterio takes one out, and
 * arma_busqueda joins what is left. The lines count from 0 while the SQL pieces and values count
 * from 1, so line i - 1 belongs to piece i; the number of lines tells how many pieces are valid.
 */
#include "research/busqueda.hpp"

#include <algorithm>

#include "data/clientes_tabla.hpp"
#include "engine/tiempo.hpp"
#include "platform/text.hpp"
#include "settings/estado_textos.hpp"

namespace vt::research {

namespace {

const std::string& texto(int n) { return settings::ajustes_textos().textos[n]; }

// Each field array runs parallel to the label array below it, and `campo` indexes both without a
// check, so it must be 0 to 2.
const char* const campos_igual[] = {"Atributos", "Tipo", "Ciudad"};
const int etiquetas_igual[] = {1012, 1014, 355};
const char* const campos_prefijo[] = {"Nombre", "Apellido", "Comentarios"};
const int etiquetas_prefijo[] = {303, 304, 362};

bool empieza(const std::string& t, const std::string& p) { return t.rfind(p, 0) == 0; }

double juliano_de(const std::string& f) {
    // Reads fixed positions: day at 0, month at 3, year at 6. A part that starts past the end of
    // the text counts as 0.
    auto n = [&](std::size_t a, std::size_t l) { return a < f.size() ? text::val(f.substr(a, l)) : 0.0; };
    return engine::dia_juliano_0h(n(0, 2), n(3, 2), n(6, 4));
}

} // namespace

// Each piece opens groups that a later one closes. A, then And B, then Or C give "((A)", "And (B)"
// and ") Or ((C)"; with the final ")" this reads "((A)And (B)) Or ((C))", so And binds inside a
// group and Or separates groups.
bool agrega_criterio(EstadoInvestigacion& e, const Criterio& c, bool con_o, const Conectores& formas) {
    if (e.lineas_criterio.size() >= static_cast<std::size_t>(max_criterios)) return false;
    const bool primero = e.lineas_criterio.empty();
    const std::string conector = primero ? formas.primero : con_o ? formas.o : "And ";
    // Tests whether the optional is set, not whether it has text: an empty primero_linea does
    // replace the connector in the visible line.
    const std::string linea = primero && formas.primero_linea ? *formas.primero_linea : conector;
    e.lineas_criterio.push_back(linea + c.descripcion + (!primero && !con_o ? formas.cola_and : ""));
    const std::size_t n = e.lineas_criterio.size();
    e.criterios_sql[n] = conector + "(" + c.condicion + ")";
    e.valores_sql[n] = c.valores;
    return true;
}

void quita_criterio(EstadoInvestigacion& e, int k) {
    // Cleared before the range check, so even a call with k = 0 discards the condition built
    // earlier.
    e.condicion_busqueda.clear();
    const int n = static_cast<int>(e.lineas_criterio.size());
    if (k < 1 || k > n) return;
    std::vector<std::string> lineas, piezas;
    std::vector<std::vector<platform::Value>> valores;
    for (int i = 1; i <= n; ++i) {
        if (i == k) continue;
        lineas.push_back(e.lineas_criterio[static_cast<std::size_t>(i - 1)]);
        piezas.push_back(e.criterios_sql[i]);
        valores.push_back(e.valores_sql[i]);
    }
    // The new first piece still carries its joining connector, which would leave the condition
    // starting with "And " or a stray ")". It is exchanged for the opening one: ") Or ((C)"
    // becomes "((C)".
    if (k == 1 && !lineas.empty()) {
        // The form with the trailing blank is tried first, because the shorter one also matches it
        // and would leave the blank behind.
        for (const char* c : {") Or ( ", ") Or (", "And "}) {
            if (empieza(lineas[0], c)) lineas[0] = "(" + lineas[0].substr(std::string(c).size());
            if (empieza(piezas[0], c)) {
                piezas[0] = "(" + piezas[0].substr(std::string(c).size());
                break;
            }
        }
    }
    e.lineas_criterio = lineas;
    // Slots past the new count keep their old contents; arma_busqueda stops at the number of lines
    // and does not read them.
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        e.criterios_sql[i + 1] = piezas[i];
        e.valores_sql[i + 1] = valores[i];
    }
}

// The values are appended in the same order as the pieces, which keeps each one lined up with its
// "?". At least one criterion is needed, as an empty list gives a lone ")".
Busqueda arma_busqueda(const EstadoInvestigacion& e) {
    Busqueda b;
    for (std::size_t i = 1; i <= e.lineas_criterio.size(); ++i) {
        b.condicion += e.criterios_sql[i];
        b.valores.insert(b.valores.end(), e.valores_sql[i].begin(), e.valores_sql[i].end());
        b.texto += e.lineas_criterio[i - 1];
        b.panel += (b.panel.empty() ? "" : "\r") + e.lineas_criterio[i - 1];
    }
    b.condicion += ")";
    b.panel += ")";
    return b;
}

std::optional<Criterio> criterio_igual(int campo, const std::string& valor) {
    // An empty city is let through and searches for rows whose city is the empty text.
    if (valor.empty() && campo != 2) return std::nullopt;
    return Criterio{texto(etiquetas_igual[campo]) + " = " + valor,
                    platform::quote_identifier(campos_igual[campo]) + " = ? COLLATE VT_NOCASE", {platform::Value(valor)}};
}

std::optional<Criterio> criterio_prefijo(int campo, const std::string& x) {
    if (x.empty()) return std::nullopt;
    const std::string t = data::recorta(x);
    return Criterio{texto(etiquetas_prefijo[campo]) + " = " + x,
                    "substr(" + platform::quote_identifier(campos_prefijo[campo]) + ", 1, " +
                        std::to_string(t.size()) + ") = ? COLLATE VT_NOCASE",
                    {platform::Value(t)}};
}

std::optional<Criterio> criterio_fechas(const std::string& desde, const std::string& hasta) {
    if (desde.empty() || hasta.empty()) return std::nullopt;
    auto corta = [](const std::string& f) { return f.substr(0, std::min<std::size_t>(f.size(), 10)); };
    const std::string a = corta(desde), b = corta(hasta);
    const double j1 = juliano_de(a), j2 = juliano_de(b);
    // The upper bound is the day after the last one, exclusive, so births at any hour of the last
    // day are found. From 01/02/1980 to 03/02/1980 the range ends just before 04/02/1980.
    return Criterio{texto(1086) + " " + a + " " + texto(691) + " " + b, "\"Juliano\" >= ? AND \"Juliano\" < ?",
                    {platform::Value(j1), platform::Value(j2 + 1)}};
}

Conectores conectores_de_igual(int campo) {
    Conectores c;
    if (campo == 0) c.o = ") Or ( ";
    return c;
}

Conectores conectores_de_prefijo(int campo) {
    Conectores c;
    if (campo == 2) c.primero = "( ";
    return c;
}

std::vector<std::string> valores_distintos(const std::string& base, const std::string& campo) {
    // A column name cannot be bound as a value, so it goes into the SQL text by way of this fixed
    // list of fields.
    const std::string q = platform::quoted_from_list(campo, {"Atributos", "Tipo", "Ciudad", "Nombre", "Apellido", "Comentarios"});
    std::vector<std::string> r;
    platform::Database db = platform::Database::open(base, platform::Database::Access::ReadOnly);
    const std::string sql =
        "SELECT DISTINCT " + platform::in_text_order(q) + " AS v FROM \"TBTEM\" WHERE " + q + " IS NOT NULL";
    for (auto rs = db.query(sql); !rs.eof(); rs.move_next()) r.push_back(rs.text("v"));
    // Values that differ only in letter case compare equal here and keep the order the query gave
    // them.
    std::stable_sort(r.begin(), r.end(),
                     [](const std::string& a, const std::string& b) { return text::to_lower(a) < text::to_lower(b); });
    return r;
}

} // namespace vt::research

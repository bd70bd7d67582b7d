/*
 * Defines the single layout shared by client tables and the text rules that go with it. The
 * definition is built once and then serves both to create tables and to test whether an existing
 * one has every current field. The helpers below trim text, read record keys, compose the two
 * display names and decide which tables a list shows. Two things outlive a call: the definition
 * itself and the set of warnings already shown about table names that differ only in case.
 */
#include "data/clientes_tabla.hpp"

#include <cmath>

#include <charconv>

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/dialogs.hpp"
#include "platform/text.hpp"

namespace vt::data {

using platform::FieldDef;
using platform::FieldType;

namespace {

FieldDef texto(const char* nombre, int largo, bool vacio = true) {
    return FieldDef{nombre, FieldType::Text, largo, vacio, false};
}
FieldDef de_tipo(const char* nombre, FieldType tipo) { return FieldDef{nombre, tipo, 0, true, false}; }

platform::TableDef arma_registro() {
    platform::TableDef def;
    def.fields = {texto("Nombre", 25), texto("Apellido", 25), texto("Tipo", 1), texto("Fecha", 10, false),
                  texto("Cale", 1), de_tipo("Hora", FieldType::DateTime), texto("Gmt", 15),
                  texto("Latitud", 15), texto("Longitud", 15), texto("Ciudad", 25), texto("Pais", 25),
                  texto("Atributos", 50), texto("Comentarios", 150), texto("Evento", 50)};
    // Only UR gets false for accepting empty text. The string_view wrapper makes this compare
    // letters; comparing the bare pointers would compare addresses.
    for (const char* c : {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"})
        def.fields.push_back(texto(c, 11, std::string_view(c) != "UR"));
    def.fields.push_back(texto("SCasas", 20));
    for (const char* c : {"C1", "C10", "C2", "C3", "C11", "C12"}) def.fields.push_back(texto(c, 8));
    def.fields.push_back(texto("NOMAP", 50));
    def.fields.push_back(FieldDef{"Nro", FieldType::Long, 0, true, true});
    def.fields.push_back(texto("APNOM", 50));
    for (const char* c : {"Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6"})
        def.fields.push_back(de_tipo(c, FieldType::Single));
    def.fields.push_back(texto("figu", 250));
    def.fields.push_back(de_tipo("Juliano", FieldType::Double));
    def.indexes = {platform::IndexDef{"Ind_nro", {"nro"}, true, true, true}};
    return def;
}

// Trims before testing, so "", "   " and " * " all count as missing.
bool falta(const std::string& parte) {
    std::string r = recorta(parte);
    return r.empty() || r == "*";
}

bool tiene_campo(const platform::TableDef& def, std::string_view campo) {
    return std::any_of(def.fields.begin(), def.fields.end(),
                       [&](const FieldDef& f) { return text::to_lower(f.name) == text::to_lower(campo); });
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. It is
// const: a caller that needs a name in it takes a copy, as crea_tabla_clientes does.
const platform::TableDef& registro_cliente() {
    static const platform::TableDef def = arma_registro();
    return def;
}

void crea_tabla_clientes(const std::string& ruta, const std::string& tabla) {
    platform::Database db = platform::Database::open(ruta);
    platform::TableDef def = registro_cliente();
    def.name = tabla;
    db.create_table(def);
}

std::optional<long long> clave_de(std::string_view nro) {
    const std::string t = recorta(nro);
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (b != e && *b == '+') ++b;
    long long v = 0;
    auto [fin, err] = std::from_chars(b, e, v);
    // The whole text must be consumed: "12a" stops at the "a" and gives no key, and a value beyond
    // 64 bits fails through err.
    if (b == e || err != std::errc() || fin != e) return std::nullopt;
    return v;
}

std::optional<long long> clave_de(double nro) {
    // 2^63 is exact as a double: below it every whole value converts.
    if (!(nro >= -9223372036854775808.0 && nro < 9223372036854775808.0) || nro != std::floor(nro))
        return std::nullopt;
    return static_cast<long long>(nro);
}

void fija_clave(platform::Database& db, const std::string& tabla, long long asignada, long long deseada) {
    if (asignada == deseada) return;
    // Nro carries a unique index, so the wanted key must not belong to another record.
    db.execute("UPDATE " + db.quoted_table(tabla) + " SET \"Nro\" = ? WHERE \"Nro\" = ?", {deseada, asignada});
}

// "Ana" and "Ruiz" give "Ana Ruiz"; "*" and "Ruiz" give " Ruiz". The left part holds at least one
// blank, so pop_back has something to remove even when both parts are "*", which gives a single
// blank.
std::string compone_nomap(const std::string& n, const std::string& s) {
    std::string izquierda = falta(n) ? std::string(" ") : n + " ";
    std::string derecha = s;
    if (s == "*") {
        derecha = " ";
        izquierda.pop_back();
    }
    return izquierda + derecha;
}

std::string compone_apnom(const std::string& n, const std::string& s) {
    std::string izquierda = falta(s) ? std::string(" ") : s + ", ";
    std::string derecha = n;
    if (n == "*") {
        derecha = " ";
        // Takes off the ", " just added: "Ruiz, " becomes "Ruiz" and the result is "Ruiz ". With
        // both parts "*" the left is one blank, too short to lose two characters, so it is
        // emptied.
        izquierda.resize(izquierda.size() >= 2 ? izquierda.size() - 2 : 0);
    }
    return izquierda + derecha;
}

std::string nombre_propio(std::string_view texto) {
    std::string r = text::to_lower(texto);
    bool inicio = true;
    for (char& c : r) {
        // isspace needs a non-negative value, and accented letters can be negative as plain char,
        // hence the cast.
        bool blanco = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (inicio && !blanco) c = text::to_upper(std::string_view(&c, 1))[0];
        inicio = blanco;
    }
    return r;
}

std::string recorta(std::string_view texto) {
    std::size_t a = texto.find_first_not_of(' ');
    // Only the blank character is trimmed; tabs and line ends stay. Text made of blanks alone must
    // leave here, before npos enters the length.
    if (a == std::string_view::npos) return {};
    std::size_t b = texto.find_last_not_of(' ');
    return std::string(texto.substr(a, b - a + 1));
}

std::string sin_asterisco(const std::string& texto) { return texto == "*" ? std::string() : texto; }

bool tabla_de_sistema(std::string_view nombre) {
    return nombre.substr(0, 4) == "MSys" || text::to_upper(nombre) == "TBTEM";
}

std::vector<std::string> tablas_en_lista(const platform::Database& db, std::string (*forma)(std::string_view)) {
    std::vector<std::string> tablas = db.table_names();
    // Filtered before the twins are counted, so a hidden table cannot make a visible one count as
    // a twin.
    std::erase_if(tablas, [](const std::string& t) { return tabla_de_sistema(t); });
    std::vector<std::string> r, gemelas;
    for (const std::string& t : tablas) {
        // Written alike, twins would be one entry, and choosing it would
        // open only one of them.
        const bool gemela = std::count_if(tablas.begin(), tablas.end(), [&](const std::string& o) {
                                return text::to_lower(o) == text::to_lower(t);
                            }) > 1;
        // The count includes the table itself, so more than one means another spelling exists.
        if (gemela) gemelas.push_back(t);
        r.push_back(gemela ? t : forma(t));
    }
    if (gemelas.empty()) return r;
    static std::set<std::string> avisadas;
    std::string lista;
    for (const std::string& t : gemelas) lista += (lista.empty() ? "\"" : "\", \"") + t;
    lista += "\"";
    // insert reports true only for a new entry, so the message shows once per run for this path
    // and list. If the set of twins changes, the key changes and the message appears again.
    if (avisadas.insert(db.path() + '\n' + lista).second)
        platform::dialogs().message("These tables of the client database " + text::shown_path(db.path()) +
                                        " have names that differ only in the case of their letters: " + lista +
                                        ".\r\nVantorell takes such names for one, so they are listed as they are "
                                        "spelled: choose the one you mean by its spelling.",
                                    platform::Buttons::Ok, platform::Icon::Exclamation, "");
    return r;
}

bool es_tabla_clientes(const platform::TableDef& def) {
    return tiene_campo(def, "Nombre") && tiene_campo(def, "Apellido") && tiene_campo(def, "Fecha");
}

// Compares names only: field types, sizes and indexes are not looked at, and extra fields do no
// harm.
bool formato_actual(const platform::TableDef& def) {
    const auto& campos = registro_cliente().fields;
    return std::all_of(campos.begin(), campos.end(), [&](const FieldDef& f) { return tiene_campo(def, f.name); });
}

} // namespace vt::data

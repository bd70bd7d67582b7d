/*
 * Loads a client record into the editor's fields, lists the attribute words, deletes a record
 * after a question, and converts between the date box and the calendar picker. Each database
 * function opens its own connection and handles the database's exceptions itself: the readers
 * answer with an empty result, the delete with a message. The picker functions share the
 * date-of-interest variables of engine::fechas(), which forma_fecha overwrites on each call.
 */
#include "data/clientes_editor.hpp"

#include <algorithm>
#include <cstdlib>

#include "data/campos_fecha.hpp"
#include "data/clientes_lista.hpp"
#include "data/clientes_tabla.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/collation.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

using platform::Database;

namespace {

// A stored number is shown as a time or not at all, while a text that cannot be read as a time is
// shown as it stands, so the user can see and correct it.
std::string hora_texto(const platform::Recordset& r) {
    const platform::Value v = r.value("Hora");
    if (v.kind() != platform::Value::Kind::Text && !v.is_null()) {
        // A stored number no time can be (1e300, inf) shows as no time.
        std::optional<double> s = serial_de(v);
        return s ? hhmmss(*s) : std::string();
    }
    std::string t = r.text("Hora");
    if (std::optional<double> s = serial_de_texto(t)) return hhmmss(*s);
    return t;
}

// Puts one zero before a number below ten, so 7 gives "07"; larger numbers keep their digits.
std::string dos_cifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

std::optional<RegistroEditor> lee_registro(const std::string& ruta, const std::string& tabla,
                                           const std::string& nro) {
    if (nro.empty()) return std::nullopt;
    try {
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        platform::Recordset r = db.open_table(db.checked_table(tabla));
        r.set_index("Ind_nro");
        // The index is searched by number. A key text that clave_de cannot turn into one ends like
        // a record that is not there.
        const std::optional<long long> clave = clave_de(nro);
        if (!clave || !r.seek({platform::Value(*clave)})) return std::nullopt;
        RegistroEditor e;
        e.apellido = sin_asterisco(r.text("Apellido"));
        e.nombre = sin_asterisco(r.text("Nombre"));
        e.fecha = r.text("Fecha");
        // The year is the four characters from position 7, counted from 1: "05/03/1900" gives 1900
        // and sets the flag, "05/03/1899" does not.
        e.fija_calendario = engine::campo_numerico(e.fecha, 7, 4) >= 1900;
        // Only "G" and an empty letter (the event editor's default) are
        // Gregorian; "J", "*" and anything else load as Julian.
        const std::string cale = text::to_upper(recorta(r.text("Cale")));
        e.juliano = !cale.empty() && cale != "G";
        std::string tipo = text::to_upper(r.text("Tipo"));
        e.tipo = tipo == "F" ? 1 : tipo == "*" ? 2 : 0;
        e.hora = hora_texto(r);
        e.ciudad = sin_asterisco(r.text("Ciudad"));
        e.comentarios = sin_asterisco(r.text("Comentarios"));
        e.atributo = r.text("Atributos");
        e.gmt = r.text("Gmt");
        e.latitud = r.text("Latitud");
        e.longitud = r.text("Longitud");
        std::string pais = r.text("Pais");
        // Split at the first hyphen, so a name may hold further ones: "12-Guinea-Bissau" gives
        // code "12" and name "Guinea-Bissau". A lone "*" leaves both parts empty.
        if (std::size_t g = pais.find('-'); g != std::string::npos) {
            e.pais_codigo = pais.substr(0, g);
            e.pais_nombre = pais.substr(g + 1);
        } else if (pais != "*") {
            e.pais_nombre = pais;  // a country without atlas code is kept, not dropped on the next save
        }
        // Decided by the code alone: a country kept by its name without a code leaves this false.
        e.con_pais = !e.pais_codigo.empty();
        // The free texts are read a second time from the stored values, because r.text above gives
        // the form for the Windows-1252 fields.
        e.apellido8 = sin_asterisco(r.value("Apellido").as_utf8());
        e.nombre8 = sin_asterisco(r.value("Nombre").as_utf8());
        e.ciudad8 = sin_asterisco(r.value("Ciudad").as_utf8());
        e.comentarios8 = sin_asterisco(r.value("Comentarios").as_utf8());
        return e;
    } catch (const platform::DatabaseError&) {
        return std::nullopt;
    }
}

std::vector<std::string> lista_atributos(const std::string& ruta_idioma) {
    std::vector<std::string> r;
    try {
        Database db = Database::open(ruta_idioma, Database::Access::ReadOnly);
        for (platform::Recordset rs = db.open_table(db.checked_table("atributos")); !rs.eof(); rs.move_next())
            r.push_back(rs.text("en"));
    } catch (const platform::DatabaseError&) {
        // A failure halfway drops the words already read, so the caller gets the whole list or
        // none.
        r.clear();
    }
    std::stable_sort(r.begin(), r.end(),
                     [](const std::string& a, const std::string& b) {
                         // The words are held in Windows-1252 and converted for the comparison
                         // alone. The stable sort keeps words that differ only in case in their
                         // table order.
                         return platform::compare_nocase(text::cp1252_to_utf8(a), text::cp1252_to_utf8(b)) < 0;
                     });
    return r;
}

bool borra_cliente(const std::string& ruta, const std::string& tabla, const std::string& nro,
                   const std::string& clave) {
    // An empty list key means no client is highlighted, so no question is asked and no database is
    // opened.
    if (clave.empty()) return false;
    platform::Answer a = platform::dialogs().message(settings::ajustes_textos().textos[901] + " " + clave,
                                                     platform::Buttons::OkCancel, platform::Icon::Critical, "");
    if (a != platform::Answer::Ok) return false;
    try {
        Database db = Database::open(ruta);
        platform::Recordset r = db.open_table(db.checked_table(tabla));
        r.set_index("Ind_nro");
        // Inside the try block this number hides the parameter of the same name; the catch handler
        // sees the parameter again and can name the client in its message.
        const std::optional<long long> clave = clave_de(nro);
        if (clave && r.seek({platform::Value(*clave)})) r.delete_current();
    } catch (const platform::DatabaseError& e) {
        // The editor closes as after a delete and the list read again shows
        // the client still there; the user learns why.
        platform::dialogs().message("The client " + clave + " was not deleted: " + e.what(),
                                    platform::Buttons::Ok, platform::Icon::Exclamation, "");
    }
    return true;
}

void normaliza_fecha_caja(std::string& caja, bool juliano) {
    if (caja.empty()) return;
    std::string resultado;
    // The validator writes to resultado, not to the box, so the box changes in one step: to the
    // accepted text, or to empty when it returns false.
    caja = engine::verifica_fecha_en_calendario(caja, resultado, juliano) ? resultado : std::string();
}

platform::DateParts fecha_para_calendario(const std::string& caja, const std::string& fecha_hoy) {
    // A box of blanks counts as empty. The cut to ten characters below drops a calendar letter:
    // "05/03/1987J" is read as "05/03/1987".
    std::string t = recorta(caja).empty() ? fecha_hoy : caja;
    if (std::optional<double> s = serial_de_texto(t.substr(0, 10))) {
        platform::DateParts p = platform::date_parts(*s);
        // Year, month and day alone are copied, so a time of day in the serial does not reach the
        // calendar.
        return platform::DateParts{p.year, p.month, p.day};
    }
    return platform::DateParts{};
}

std::string forma_fecha(int dia, int mes, int anio) {
    // These variables are shared by the program: calling this for the text alone still changes the
    // date of interest.
    engine::EstadoFechas& f = engine::fechas();
    f.dia_interes = dia;
    f.mes_interes = mes;
    f.anio_interes = anio;
    f.fecha_interes = dos_cifras(dia) + "/" + dos_cifras(mes) + "/";
    return f.fecha_interes + " " + engine::con_ceros(std::abs(anio), 4);
}

std::optional<std::string> fecha_elegida(int dia, int mes, int anio) {
    // Tested before forma_fecha runs, so a refused year leaves the date of interest as it was.
    if (anio < 100 || anio > 9999) return std::nullopt;
    std::string t = forma_fecha(dia, mes, anio);
    // Takes out the blank at index 6: "05/03/ 1987" gives "05/03/" and "1987", joined as
    // "05/03/1987". This relies on two-digit days and months and a four-digit year.
    return t.substr(0, 6) + t.substr(7, 4);
}

} // namespace vt::data

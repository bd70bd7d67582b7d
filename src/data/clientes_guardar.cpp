/*
 * Checks the editor's form, turns it into a finished record, writes that record with its chart
 * cache, and makes the saved client the chart subject. guarda_cliente leads: Comprobacion corrects
 * the form's texts in place, arma_registro builds every stored value from them, and one
 * transaction writes the fields. The subject and the last birth time change only after the commit,
 * so a refused or failed save leaves them alone. The time helpers are shared by the checks and the
 * writing, so both read a typed time in the same way.
 */
#include "data/clientes_guardar.hpp"

#include <limits>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "data/cache_carta.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_tabla.hpp"
#include "data/zona_horaria.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "engine/tiempo.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

namespace {

// Fixed texts of the refusals the language table has no number for.
const char* const aviso_sin_cliente = "Choose the client to modify in the client list first.";
const char* const aviso_no_encontrado = "The chosen client is no longer in the table; nothing was saved.";
const char* const aviso_sin_tabla =
    "No client table is chosen in DATA ENTRY: choose one in its table box, or make one with File > New Table.";
const char* const aviso_nombres = "The given name and the surname together may have at most 48 characters.";
const char* const aviso_ciudad = "The city may have at most 25 characters.";
const char* const aviso_pais = "The country may have at most 25 characters, its code and the hyphen included.";
const char* const aviso_atributo = "The attribute may have at most 50 characters.";
const char* const aviso_comentarios = "The comments may have at most 150 characters.";

void avisa_guardar(const std::string& texto) {
    platform::dialogs().message(texto, platform::Buttons::Ok, platform::Icon::None, "");
}
std::string texto_idioma_guardar(int n) { return settings::ajustes_textos().textos[n]; }

bool vacio(const std::string& t) { return recorta(t).empty(); }

// Reads day, month and year at positions 1, 4 and 7, so the date must already have two-digit days
// and months; "5/3/1987" would be cut in the wrong places.
double juliano_de(const std::string& fecha, double hora) {
    return engine::dia_juliano(engine::campo_numerico(fecha, 1, 2), engine::campo_numerico(fecha, 4, 2),
                               engine::campo_numerico(fecha, 7, 5), hora);
}

engine::HoraNumeros partes_hora(const std::string& hora) {
    if (hora.find(':') == std::string::npos) return engine::lee_hora(hora);
    // Pieces between the colons: "9:35" is 9 hours 35 minutes, which the
    // positions would read as 9 hours 5 minutes.
    double v[3] = {};
    std::size_t desde = 0;
    // For "9:35" the first pass reads 9 and moves on to index 2, the second finds no further
    // colon, reads 35 and stops, and the seconds stay 0. Anything after a third colon is ignored.
    for (int i = 0; i < 3 && desde <= hora.size(); ++i) {
        std::size_t hasta = hora.find(':', desde);
        v[i] = text::val(hora.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde));
        if (hasta == std::string::npos) break;
        desde = hasta + 1;
    }
    return {v[0], v[1], v[2]};
}


// An empty mensaje sends the focus to the field without a message box.
struct Fallo {
    std::string mensaje;
    Campo foco;
};

// Runs the validators and checks of one save, in its order; the first
// failure ends them.
class Comprobacion {
public:
    // Holds a reference to the caller's form: the checks write accepted texts back and clear
    // refused ones, so the form may have changed even when the save is refused.
    Comprobacion(EntradaCliente& e, Guardado op) : e_(e), op_(op) {}

    // Each check gives nothing when it passes, so the assignment in the condition both keeps the
    // failure and tests for it. A copy asks for the time before the date, the other saves after
    // it, which decides the message when both are empty. The sizes come last.
    std::optional<Fallo> ejecuta() {
        const bool copia = op_ == Guardado::Copiar;
        std::optional<Fallo> f;
        if ((f = nombres())) return f;
        if (copia && (f = hora_presente())) return f;
        if ((f = fecha())) return f;
        if (!copia && (f = hora_presente())) return f;
        if ((f = hora_valida())) return f;
        if ((f = campo(e_.gmt, 378, Campo::Gmt, engine::verifica_gmt))) return f;
        // Rewritten after the validator has accepted the zone, because arma_registro may add the
        // extra difference to this text.
        e_.gmt = zona_escrita(e_.gmt);
        if ((f = campo(e_.latitud, 379, Campo::Latitud, engine::verifica_latitud))) return f;
        if ((f = campo(e_.longitud, 380, Campo::Longitud, engine::verifica_longitud))) return f;
        return tamanios();
    }

private:
    std::optional<Fallo> nombres() {
        // One of the two names is enough; the empty one is stored as "*".
        if (vacio(e_.apellido) && vacio(e_.nombre))
            return Fallo{texto_idioma_guardar(op_ == Guardado::Copiar ? 375 : 885), Campo::Nombre};
        return {};
    }
    std::optional<Fallo> hora_presente() {
        if (e_.hora.empty()) return Fallo{texto_idioma_guardar(376), Campo::Hora};
        return {};
    }
    std::optional<Fallo> fecha() {
        if (e_.fecha.empty()) return Fallo{texto_idioma_guardar(371), Campo::Fecha};
        std::string resultado;
        // The typed text may carry its own calendar letter; e_.juliano is the calendar for a date
        // without one.
        if (!engine::verifica_fecha_en_calendario(e_.fecha, resultado, e_.juliano)) {
            e_.fecha.clear();
            // No text here: the validator has already dealt with the user, so a second message
            // would repeat it.
            return Fallo{{}, Campo::Fecha};
        }
        e_.fecha = resultado;
        // Tested on the validator's result, not on the typed text, since the day is read by
        // position. The time takes part because the limits are exact to the moment.
        if (!fecha_en_rango(e_.fecha, e_.hora)) return Fallo{texto_idioma_guardar(377), Campo::Fecha};
        return {};
    }
    // A time that is no time of day cannot be stored, whichever save.
    std::optional<Fallo> hora_valida() {
        if (!hora_plausible(e_.hora)) return Fallo{texto_idioma_guardar(382), Campo::Hora};
        return {};
    }
    // Shared by zone, latitude and longitude. The validator may change its first argument, so it
    // gets a trimmed copy, and the box takes only the finished result. An empty box gives the
    // numbered message, a refused one is cleared without a message.
    std::optional<Fallo> campo(std::string& caja, int mensaje, Campo foco,
                               bool (*valida)(std::string&, std::string&)) {
        std::string t = recorta(caja);
        if (t.empty()) return Fallo{texto_idioma_guardar(mensaje), foco};
        std::string resultado;
        if (!valida(t, resultado)) {
            caja.clear();
            return Fallo{{}, foco};
        }
        caja = resultado;
        return {};
    }
    std::optional<Fallo> tamanios() {
        if (e_.apellido.size() > 25) return Fallo{aviso_nombres, Campo::Apellido};
        // The joint length needs its own test: two names of 25 characters each pass alone, but
        // with the separator they make 52, more than the 50 of a list key.
        if (e_.nombre.size() > 25 || !nombres_caben(e_.nombre, e_.apellido))
            return Fallo{aviso_nombres, Campo::Nombre};
        if (e_.ciudad.size() > 25) return Fallo{aviso_ciudad, Campo::Ciudad};
        // The hyphen counts only when there is a code: a code of 3 and a name of 21 make 25 and
        // still fit.
        const std::size_t pais = e_.pais_codigo.empty() ? e_.pais_nombre.size()
                                                         : e_.pais_codigo.size() + 1 + e_.pais_nombre.size();
        // A code without a name is not measured, because such a country is stored as "*".
        if (!e_.pais_nombre.empty() && pais > 25)
            return Fallo{aviso_pais, Campo::Pais};
        if (e_.atributo.size() > 50) return Fallo{aviso_atributo, Campo::Atributo};
        if (e_.comentarios.size() > 150) return Fallo{aviso_comentarios, Campo::Comentarios};
        return {};
    }

    EntradaCliente& e_;
    Guardado op_;
};

// The record as it will be written, with the subject it publishes.
struct Registro {
    std::string nombre, apellido, comentarios, ciudad, pais, atributos, tipo, cale, fecha, hora, gmt,
        latitud, longitud, nomap, apnom;
    // Holds the time of day too, unlike the day the format upgrade stores.
    double juliano = 0;
    // The free texts and list keys as stored: from the editor's UTF-8 when
    // it gave them (null values otherwise).
    platform::Value nombre8, apellido8, comentarios8, ciudad8, nomap8, apnom8;
};

// A free text stored from its UTF-8: "*" for an empty box, as above.
platform::Value libre8(const std::string& u8) { return u8.empty() ? platform::Value("*") : platform::Value::from_utf8(u8); }

// Builds every value before the database is opened, so that the record, its cache and the
// published subject all come from the same strings. It relies on texts that Comprobacion has
// passed, and marks empty names, comments, city and country with "*".
Registro arma_registro(const EntradaCliente& e, Guardado op) {
    Registro r;
    if (const auto& u = e.utf8) {
        r.nombre8 = libre8(u->nombre);
        r.apellido8 = libre8(u->apellido);
        r.comentarios8 = libre8(u->comentarios);
        r.ciudad8 = libre8(u->ciudad);
        // The keys are composed from the typed names, not from the values above, where an empty
        // name has already become "*".
        r.nomap8 = platform::Value::from_utf8(compone_nomap(u->nombre, u->apellido));
        r.apnom8 = platform::Value::from_utf8(compone_apnom(u->nombre, u->apellido));
    }
    r.nombre = e.nombre.empty() ? "*" : e.nombre;
    r.apellido = e.apellido.empty() ? "*" : e.apellido;
    r.comentarios = e.comentarios.empty() ? "*" : e.comentarios;
    r.ciudad = e.ciudad.empty() ? "*" : e.ciudad;
    // A country typed without its atlas code is stored by its name alone.
    r.pais = e.pais_nombre.empty()   ? "*"
             : e.pais_codigo.empty() ? e.pais_nombre
                                     : e.pais_codigo + "-" + e.pais_nombre;
    // A copy keeps the attribute only when one was chosen and otherwise stores "*"; the other
    // saves store the box as it stands, even empty.
    if (op == Guardado::Copiar)
        r.atributos = !e.atributo_elegido || e.atributo.empty() ? "*" : e.atributo;
    else
        r.atributos = e.atributo;
    // Any number but 1 and 2 is stored as 'M'.
    r.tipo.assign(1, e.tipo == 1 ? 'F' : e.tipo == 2 ? '*' : 'M');
    // A calendar letter typed after the date names the calendar.
    char letra = e.fecha.size() > 10 ? e.fecha[10] : ' ';
    // Only the capitals G and J in the eleventh place count; with anything else there, the form's
    // option decides.
    r.cale = letra == 'G' || letra == 'J' ? std::string(1, letra) : e.juliano ? "J" : "G";
    // Drops the letter: "05/03/1987J" is stored as "05/03/1987", with "J" in its own field.
    r.fecha = e.fecha.substr(0, 10);
    // The time is put in its stored form first, and the day number is then computed from that
    // form, so the two fields agree.
    r.hora = hora_escrita(e.hora);
    r.juliano = juliano_de(r.fecha, engine::hora_decimal(r.hora));
    // A copy keeps the zone as the form gives it; the other saves add e.extra to it.
    r.gmt = op == Guardado::Copiar ? e.gmt : suma_zona(e.gmt, e.extra);
    r.latitud = e.latitud;
    r.longitud = e.longitud;
    r.nomap = compone_nomap(e.nombre, e.apellido);
    r.apnom = compone_apnom(e.nombre, e.apellido);
    return r;
}

} // namespace

// Collects the characters not yet told and the texts they came from, and shows one message for all
// of them. The told characters live in the shared client state, so saving the same name again
// stays quiet.
void avisa_fuera_de_1252(const std::vector<std::string>& textos8) {
    std::string fuera, como;
    auto& avisados = clientes().caracteres_avisados;
    for (const std::string& t : textos8) {
        // The characters come as words parted by blanks, such as "U+0159", and the stream takes
        // them one by one.
        std::istringstream todos(text::outside_cp1252(t));
        bool nuevo = false;
        for (std::string uno; todos >> uno;)
            if (avisados.insert(uno).second) {
                fuera += (fuera.empty() ? "" : " ") + uno;
                nuevo = true;
            }
        // A text is quoted only when it brought a new character, and in its Windows-1252 form, as
        // the charts will show it.
        if (nuevo) como += (como.empty() ? "\"" : ", \"") + text::utf8_to_cp1252(t) + "\"";
    }
    if (fuera.empty()) return;
    avisa_guardar("Windows-1252, the character set of the chart files and pages, has no form for the characters " +
          fuera + " of " + como + ".\r\nThe client database keeps them as typed; the chart files and pages show "
          "\"?\" in their place.");
}

bool hora_plausible(const std::string& hora) {
    // Four characters is the shortest time taken, as in "9:35".
    if (hora.size() < 4) return false;
    // The two ends are tested first as plain text, then the pieces: "9:75" already fails here,
    // while "12:75:10" passes both ends and fails on its minutes below.
    if (text::val(hora.substr(hora.size() - 2)) > 59) return false;
    if (text::val(hora.substr(0, 2)) > 23) return false;
    engine::HoraNumeros h = partes_hora(hora);
    // Written as "a >= 0" so that a NaN fails too.
    return h.horas >= 0 && h.horas <= 23 && h.minutos >= 0 && h.minutos <= 59 && h.segundos >= 0 &&
           h.segundos <= 59;
}

bool nombres_caben(std::string_view nombre, std::string_view apellido) {
    // APNOM's ", " is the longer of the two keys' separators.
    constexpr std::size_t largo_clave = 50;
    // The 2 is the comma and blank: names of 24 and 24 make 50 and fit, 25 and 24 make 51 and do
    // not.
    return nombre.size() + 2 + apellido.size() <= largo_clave;
}

bool fecha_en_rango(const std::string& fecha, const std::string& hora) {
    const double j = juliano_de(fecha, engine::hora_decimal(hora_escrita(hora)));
    // Both limits are included. They end in .5 because Julian days begin at noon, so a half falls
    // on midnight.
    return j >= -251291.5 && j <= 3693368.5;
}

// The same sum as in fecha_en_rango, given out without the range test.
double juliano_registro(const std::string& fecha, const std::string& hora) {
    return juliano_de(fecha, engine::hora_decimal(hora_escrita(hora)));
}

// Gives "hh:mm:ss" from any form partes_hora can read: "9:35" becomes "09:35:00". Fractions are
// cut off, so a piece just above -1 becomes 0, and the test below is worded so that a NaN is
// refused as well. This checks width, not clock limits: 75 minutes pass here and are refused by
// hora_plausible.
std::string hora_escrita(const std::string& hora) {
    engine::HoraNumeros h = partes_hora(hora);
    // Two digits a piece; a piece outside them (or no number) has no form.
    for (double v : {h.horas, h.minutos, h.segundos})
        if (!(v > -1 && v < 100)) return {};
    std::string r;
    for (double v : {h.horas, h.minutos, h.segundos}) {
        // The first piece finds the text empty and gets no colon before it.
        if (!r.empty()) r += ':';
        vt::text::append_padded(r, static_cast<long>(v), 2);
    }
    return r;
}

// Saves the form as a new, copied or modified record. The result starts as not saved, and guardado
// is set only past the commit, so every early return reports a refusal. Failed checks also name
// the field to focus; refusals about the client or the table leave foco at its default.
ResultadoGuardado guarda_cliente(EntradaCliente& e, Guardado operacion, const std::string& ruta,
                                 const std::string& tabla, const std::string& nro) {
    ResultadoGuardado res;
    if (std::optional<Fallo> f = Comprobacion(e, operacion).ejecuta()) {
        if (!f->mensaje.empty()) avisa_guardar(f->mensaje);
        res.foco = f->foco;
        return res;
    }
    // Comes after the form checks, so the user corrects the fields before hearing that no client
    // is chosen.
    if (operacion == Guardado::Modificar && nro.empty()) {
        avisa_guardar(aviso_sin_cliente);
        return res;
    }
    if (tabla.empty()) {
        avisa_guardar(aviso_sin_tabla);
        return res;
    }
    const Registro r = arma_registro(e, operacion);
    // The profile's sort field decides which of the two list keys is handed back and used as the
    // subject's name.
    const bool por_nombre = text::to_upper(settings::ajustes_perfil().campo_orden) == "NOMAP";
    try {
        platform::Database db = platform::Database::open(ruta);
        platform::Recordset rs = db.open_table(db.checked_table(tabla));
        // Opened before any field is changed; the returns below leave it without a commit.
        platform::Transaction tx(db);
        if (operacion == Guardado::Modificar) {
            rs.set_index("Ind_nro");
            const std::optional<long long> clave = clave_de(nro);
            // The client may have been deleted since it was highlighted, so the key is looked up
            // again here.
            if (!clave || !rs.seek({platform::Value(*clave)})) {
                avisa_guardar(aviso_no_encontrado);
                return res;
            }
            rs.edit();
        } else {
            // The database gives the next key after the highest; at the
            // largest key there is none, and SQLite would only say "full".
            platform::Recordset alto = db.query("SELECT MAX(\"Nro\") AS alto FROM " + db.quoted_table(tabla));
            // MAX is null for a table without records, so the null test must come before the
            // number is read.
            if (!alto.eof() && !alto.is_null("alto") &&
                alto.integer("alto") == std::numeric_limits<long long>::max()) {
                avisa_guardar("No client can be added to the table " + tabla + ": its highest client number, " +
                      alto.text("alto") + ", is the largest a key can hold.\r\nStore the client in another table.");
                return res;
            }
            rs.add_new();
        }
        // A modified record gets only the texts the user changed: a text the
        // editor shows with "?" for characters Windows-1252 cannot hold keeps
        // its stored bytes when it is saved unchanged.
        // The editor's UTF-8 is stored as it stands.
        const bool modifica = operacion == Guardado::Modificar;
        // Three cases in order: a UTF-8 value is written as it is; in a modified record a text
        // equal to the stored one is left alone; anything else is written. The null test keeps a
        // null field from passing for an equal empty text.
        auto texto = [&](const char* campo, const std::string& valor, const platform::Value& valor8 = {}) {
            if (!valor8.is_null()) return rs.set(campo, valor8);
            if (modifica && !rs.is_null(campo) && rs.text(campo) == valor) return;
            rs.set(campo, valor);
        };
        texto("Nombre", r.nombre, r.nombre8);
        texto("Apellido", r.apellido, r.apellido8);
        texto("Comentarios", r.comentarios, r.comentarios8);
        texto("Ciudad", r.ciudad, r.ciudad8);
        texto("Pais", r.pais);
        texto("Atributos", r.atributos);
        rs.set("Evento", "*");
        rs.set("Tipo", r.tipo);
        rs.set("Cale", r.cale);
        rs.set("Fecha", r.fecha);
        rs.set("Juliano", r.juliano);
        rs.set("Hora", r.hora);
        rs.set("Gmt", r.gmt);
        rs.set("Latitud", r.latitud);
        rs.set("Longitud", r.longitud);
        // The list keys follow the same rule as the names they are made of, so names kept in UTF-8
        // get keys in UTF-8.
        texto("NOMAP", r.nomap, r.nomap8);
        texto("APNOM", r.apnom, r.apnom8);
        // Computed from the very strings just set, so the cached chart belongs to this record. A
        // change to one of these fields elsewhere needs the cache computed again.
        guarda_cache(rs, cache_de_nacimiento(r.fecha + r.cale, r.hora, r.gmt, " " + r.latitud, r.longitud));
        rs.update();
        // Read after update, when a new record has been given its number; for a modified one it is
        // the key it had.
        res.nro = rs.text("Nro");
        tx.commit();
    } catch (const platform::DatabaseError& err) {
        // Reached for any database error from opening to commit; neither the subject nor hora_aux
        // has been touched yet.
        avisa_guardar(std::string("The record could not be saved; the table was left as it was.\r\n") + err.what());
        return res;
    }

    res.guardado = true;
    // Told after the save has succeeded, since the characters are no reason to refuse it.
    if (const auto& u = e.utf8) avisa_fuera_de_1252({u->apellido, u->nombre, u->ciudad, u->comentarios});
    res.clave = por_nombre ? r.nomap : r.apnom;
    engine::SujetoCarta& s = engine::sujeto();
    // The subject takes the Windows-1252 key, even when the database holds the UTF-8 one.
    s.nombre_cli = res.clave;
    s.fecha_cli = r.fecha + r.cale;
    s.hora_cli = r.hora;
    s.gmt_cli = r.gmt;
    s.ciudad_cli = r.ciudad;
    s.pais_cli = r.pais;
    s.lat_cli = " " + r.latitud;
    s.lon_cli = r.longitud;
    // The results go back into fecha_cli and hora_cli, replacing the local date and time set
    // above. From here on the local time must be taken from r, as hora_aux does below.
    engine::hora_universal(s.fecha_cli, s.hora_cli, s.gmt_cli, s.fecha_cli, s.hora_cli);
    // The subject holds the key as a number, while the result hands it back as text.
    s.nro_natal = text::val(res.nro);
    clientes().hora_aux = r.hora;
    return res;
}

} // namespace vt::data

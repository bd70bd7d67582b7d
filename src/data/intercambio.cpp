#include "data/intercambio.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "data/aaf.hpp"
#include "data/bases_clientes.hpp"
#include "data/cache_carta.hpp"
#include "data/campos_fecha.hpp"
#include "data/clientes_formato.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ternivox.hpp"
#include "data/zona_horaria.hpp"
#include "engine/fechas_validacion.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_swap.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::data {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Database;
using platform::Icon;

namespace {

const char* const rechazo_aaf = "Vantorell could not Import properly the data selected, Verify the standard AAF of ";
const char* const rechazo_ternivox =
    "Vantorell could not Import properly the data selected, Verify the standard Ternivox of ";

// Fields the export reads; a table without them is no client table. The
// event came with a later layout: a table of an earlier one has none.
const char* const campos_exportados[] = {"Nombre", "Apellido", "Tipo",      "Fecha",       "Cale",
                                         "Hora",   "Gmt",      "Latitud",   "Longitud",    "Ciudad",
                                         "Pais",   "Comentarios", "Atributos"};

// The picker's progress panel and bar.
class Panel {
public:
    Panel(long maximo, const std::vector<std::string>& lineas) : maximo_(maximo) {
        barra();
        muestra(lineas);
    }
    ~Panel() { oculta(); }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void muestra(const std::vector<std::string>& lineas) {
        if (progreso_formato().muestra) progreso_formato().muestra(lineas);
    }
    // Before the command's last word: the message is not read over the panel.
    void oculta() {
        if (oculto_) return;
        oculto_ = true;
        if (progreso_formato().oculta) progreso_formato().oculta();
    }
    // Whether anything shows the lines: a record's lines are formed only then.
    bool visible() const { return static_cast<bool>(progreso_formato().muestra); }
    void avanza() {
        if (maximo_ > valor_) ++valor_;
        barra();
    }
    // The bar at the share of a file read so far, in thousandths: a count
    // of records guessed from the file's size runs out before its end.
    void en(std::size_t hecho, std::size_t total) {
        maximo_ = 1000;
        valor_ = total == 0 || hecho >= total ? maximo_ : static_cast<long>(hecho * 1000 / total);
        barra();
    }

private:
    void barra() {
        if (progreso_formato().barra)
            progreso_formato().barra(0, static_cast<int>(std::min<long>(maximo_, 1L << 30)), static_cast<int>(valor_));
    }
    long maximo_;
    long valor_ = 2;
    bool oculto_ = false;
};

class Reloj {
public:
    Reloj() { pon(true); }
    ~Reloj() { pon(false); }
    Reloj(const Reloj&) = delete;
    Reloj& operator=(const Reloj&) = delete;

private:
    static void pon(bool ocupado) {
        if (progreso_formato().reloj) progreso_formato().reloj(ocupado);
    }
};

long escala(const std::string& archivo, long bytes_por_registro) {
    std::error_code ec;
    const auto n = fs::file_size(archivo, ec);
    return ec ? 0 : static_cast<long>(n / static_cast<std::uintmax_t>(bytes_por_registro));
}

std::string numero(long n) { return " " + std::to_string(n); }
std::string con_linea(const std::string& texto, int linea) { return texto + " (line " + std::to_string(linea) + ")"; }

void aviso(const std::string& texto) { platform::dialogs().message(texto, Buttons::Ok, Icon::None, ""); }
void fallo(const std::string& texto) { platform::dialogs().message(texto, Buttons::Ok, Icon::Exclamation, ""); }

bool es_trabajo(const std::string& tabla) { return text::to_upper(tabla).rfind("TBTEM", 0) == 0; }

bool exportable(const platform::TableDef& def) {
    for (const char* c : campos_exportados) {
        bool hay = false;
        for (const auto& f : def.fields) hay = hay || text::to_lower(f.name) == text::to_lower(c);
        if (!hay) return false;
    }
    return true;
}

// A stored free text; "*" for a field with no value.
std::string libre(const platform::Recordset& r, const char* campo) {
    return r.is_null(campo) ? std::string("*") : r.value(campo).as_text();
}

aaf::FichaAaf ficha_de(const platform::Recordset& r) {
    aaf::FichaAaf f;
    f.apellido = libre(r, "Apellido");
    f.nombre = libre(r, "Nombre");
    f.tipo = r.text("Tipo");
    if (!r.is_null("Fecha")) {
        const std::string t = r.value("Fecha").as_text();
        std::optional<double> s = serial_de(r.value("Fecha"));
        f.fecha = s && t.size() != 10 ? ddmmyyyy(*s) : t;
    }
    f.cale = r.text("Cale");
    if (std::optional<double> s = serial_de(r.value("Hora"))) f.hora = hhmmss(*s);
    f.ciudad = libre(r, "Ciudad");
    f.pais = libre(r, "Pais");
    f.latitud = r.text("Latitud");
    f.longitud = r.text("Longitud");
    f.gmt = r.text("Gmt");
    f.atributos = libre(r, "Atributos");
    f.comentarios = libre(r, "Comentarios");
    f.evento = r.has_field("Evento") ? libre(r, "Evento") : std::string("*");
    return f;
}

// A free text cut to its field's size.
std::string_view corta(const std::string& t, std::size_t n) { return std::string_view(t).substr(0, n); }

// The size of the given name and of the surname fields.
constexpr std::size_t largo_nombre = 25;

// Who the record being read is, for its prompts and messages: first name,
// surname, the date as written and the line, as the record's messages name
// it ("Anna Keller 05.03.1950g (line 12)").
std::string nombra(const std::string& nombre, const std::string& apellido, const std::string& fecha, int linea) {
    return con_linea(nombre + " " + apellido + " " + fecha, linea);
}

// The record a check's prompt belongs to.
using Registro = std::function<std::string()>;

// A check of the validators as the reader wants it: in and out in one text.
// A text holding a character that is none of `admitidos` is refused at once:
// the validators read numbers leniently and would take "x9" as 0. A prompt
// names the record and what its file held for the field (`que`).
aaf::Comprobaciones::Prueba comprobacion(bool (*f)(std::string&, std::string&, const engine::Procedencia&),
                                         const char* admitidos, const char* que, const Registro& registro) {
    std::array<bool, 256> admitido{};
    for (const char* c = admitidos; *c; ++c) admitido[static_cast<unsigned char>(*c)] = true;
    return [f, admitido, que, &registro](std::string& t, const std::string& escrito) {
        for (char c : t)
            if (!admitido[static_cast<unsigned char>(c)]) return false;
        // Formed only when the user is asked; one reference, so that the
        // call keeps no room of its own.
        struct Origen {
            const Registro& registro;
            const char* que;
            const std::string& escrito;
        } origen{registro, que, escrito};
        const engine::Procedencia de = [&origen] {
            return "Importing " + origen.registro() + ":\rthe file holds the " + origen.que + " \"" + origen.escrito +
                   "\".";
        };
        std::string r;
        if (!f(t, r, de)) return false;
        t = std::move(r);
        return true;
    };
}

// The one set of checks both imports put a record's fields through;
// `registro` names the record being read. A Julian day outside the span the
// editor accepts refuses the record.
aaf::Comprobaciones comprobaciones_importacion(const Registro& registro) {
    aaf::Comprobaciones c;
    auto fecha = comprobacion(engine::verifica_fecha_de, "0123456789/- GJgj", "date", registro);
    c.fecha = [fecha](std::string& t, const std::string& escrito) {
        return fecha(t, escrito) && t.size() == 11 && fecha_en_rango(t.substr(0, 10));
    };
    // The check takes 24 hours and 60 minutes or seconds, which the stored
    // time of day cannot hold: such a record is refused, as the saves refuse it.
    auto hora = comprobacion(engine::verifica_hora_de, "0123456789: ", "time", registro);
    c.hora = [hora](std::string& t, const std::string& escrito) { return hora(t, escrito) && hora_plausible(t); };
    c.latitud = comprobacion(engine::verifica_latitud_de, "0123456789. NSns", "latitude", registro);
    c.longitud = comprobacion(engine::verifica_longitud_de, "0123456789. EWew", "longitude", registro);
    c.gmt = comprobacion(engine::verifica_gmt_de, "0123456789:+- ", "zone", registro);
    return c;
}

// The file as a whole: a UTF-16 text or binary data is no exchange file.
std::optional<std::string> no_es_texto(const std::string& bytes) {
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        return "it is a UTF-16 text, not a Windows-1252 one";
    std::size_t nulos = 0;
    for (const char* p = bytes.data(), *fin = p + bytes.size();
         (p = static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(fin - p)))) != nullptr; ++p)
        ++nulos;
    if (nulos * 10 > bytes.size()) return "it holds binary data or a UTF-16 text, not Windows-1252 text";
    return std::nullopt;
}

// What an import tells at its end: the records it refused, those it
// stored with a change and those it stored without a birth time, by line
// and name, and after the first few refusals a question whether to go on at
// all. The first few records are told in full, the others by their lines,
// so that the message stays on the screen.
class Informe {
public:
    static constexpr long preguntar_tras = 5;
    static constexpr int dichos_enteros = 10;
    static constexpr std::size_t lineas_dichas = 40;

    // `rechazo`: the refusal's sentence, which the records' names follow.
    Informe(std::string archivo, std::string rechazo) : archivo_(std::move(archivo)), rechazo_(std::move(rechazo)) {}

    // False when the user chose to stop the import.
    bool rechaza(int linea, std::string texto) {
        rechazados_.agrega(linea, std::move(texto));
        if (rechazados_.lineas.size() != static_cast<std::size_t>(preguntar_tras)) return true;
        return platform::dialogs().message(std::to_string(preguntar_tras) + " records of " + archivo_ +
                                               " could not be imported so far (lines " + rechazados_.numeros(0) +
                                               "). Go on with the import?\r\nNo stops it and keeps nothing of it.",
                                           Buttons::YesNo, Icon::Question, "") == Answer::Yes;
    }
    void cambia(int linea, std::string texto) { cambiados_.agrega(linea, std::move(texto)); }
    void sin_hora(int linea, std::string texto) { sin_hora_.agrega(linea, std::move(texto)); }
    long rechazados() const { return static_cast<long>(rechazados_.lineas.size()); }

    // The lists, each under its heading; empty when there is nothing to list.
    std::string listas() const {
        std::string r;
        int enteros = dichos_enteros;
        const std::size_t k = rechazados_.lineas.size();
        rechazados_.escribe(r, rechazo_ + (k == 1 ? std::string("this record:") : "these " + std::to_string(k) + " records:"),
                            enteros);
        const std::size_t c = cambiados_.lineas.size();
        cambiados_.escribe(r, std::to_string(c) + (c == 1 ? " record" : " records") + " imported with a change:", enteros);
        const std::size_t h = sin_hora_.lineas.size();
        sin_hora_.escribe(r, std::to_string(h) + (h == 1 ? " record" : " records") +
                                 " imported without a birth time (\"*\"; its chart is for 00:00):",
                          enteros);
        return r;
    }

private:
    struct Lista {
        std::vector<int> lineas;
        std::vector<std::string> textos;  // of the first records
        void agrega(int linea, std::string texto) {
            lineas.push_back(linea);
            if (textos.size() < static_cast<std::size_t>(dichos_enteros)) textos.push_back(std::move(texto));
        }
        // The line numbers from the `desde`th on, the first lineas_dichas of them.
        std::string numeros(std::size_t desde) const {
            std::string r;
            const std::size_t hasta = std::min(lineas.size(), desde + lineas_dichas);
            for (std::size_t i = desde; i < hasta; ++i) r += (i > desde ? ", " : "") + std::to_string(lineas[i]);
            if (lineas.size() > hasta) r += " and " + std::to_string(lineas.size() - hasta) + " more";
            return r;
        }
        void escribe(std::string& r, const std::string& titulo, int& enteros) const {
            if (lineas.empty()) return;
            r += "\r\n" + titulo;
            std::size_t i = 0;
            for (; i < textos.size() && enteros > 0; ++i, --enteros) r += "\r\n" + textos[i];
            if (i < lineas.size()) r += std::string(i ? "\r\nAlso at " : "\r\nAt ") + (lineas.size() - i == 1 ? "line " : "lines ") +
                                        numeros(i) + ".";
        }
    };
    std::string archivo_, rechazo_;
    Lista rechazados_, cambiados_, sin_hora_;
};

// Thrown when the user stops an import at the question of Informe.
struct Parada {};

// What an import body tells its frame.
struct Cuenta {
    long guardados = 0;
    int con_control = 0;   // lines that had control characters taken out
    std::string sin_forma;  // characters of a UTF-8 file that Windows-1252 cannot hold
};

// The table that receives an import, created when missing; an existing one
// must be a client table.
platform::Recordset tabla_destino(Database& db, const std::string& tabla) {
    if (std::optional<std::string> existe = db.find_table(tabla)) {
        if (!formato_actual(db.table_def(*existe)))
            throw platform::DatabaseError("the table " + *existe + " is not a client table");
        return db.open_table(*existe);
    }
    platform::TableDef def = registro_cliente();
    def.name = tabla;
    db.create_table(def);
    return db.open_table(tabla);
}

// A Ternivox record through the checks of the AAF import: the date's span,
// the coordinates and the zone, stored in the editor's forms. Why it is
// refused, or nullopt.
std::optional<std::string> comprobado(const aaf::Comprobaciones& c, ternivox::FichaTernivox& f) {
    std::string fecha = f.fecha + "G";
    if (!c.fecha(fecha, f.fecha)) return "the date \"" + f.fecha + "\" was not accepted";
    for (auto [campo, prueba, que] : {std::tuple{&f.latitud, &c.latitud, "latitude"},
                                      std::tuple{&f.longitud, &c.longitud, "longitude"},
                                      std::tuple{&f.gmt, &c.gmt, "zone"}}) {
        std::string t = *campo;
        if (!(*prueba)(t, *campo)) return std::string("the ") + que + " \"" + *campo + "\" was not accepted";
        *campo = t;
    }
    f.gmt = zona_escrita(f.gmt);
    return std::nullopt;
}

// The places of a client record's fields, found once for an import.
struct CamposFicha {
    explicit CamposFicha(const platform::Recordset& rs)
        : nombre(rs.field_index("Nombre")), apellido(rs.field_index("Apellido")), nomap(rs.field_index("NOMAP")),
          apnom(rs.field_index("APNOM")), tipo(rs.field_index("Tipo")), fecha(rs.field_index("Fecha")),
          cale(rs.field_index("Cale")), hora(rs.field_index("Hora")), gmt(rs.field_index("Gmt")),
          latitud(rs.field_index("Latitud")), longitud(rs.field_index("Longitud")), ciudad(rs.field_index("Ciudad")),
          pais(rs.field_index("Pais")), atributos(rs.field_index("Atributos")),
          comentarios(rs.field_index("Comentarios")), evento(rs.field_index("Evento")),
          juliano(rs.field_index("Juliano")), cache(campos_cache(rs)) {}
    int nombre, apellido, nomap, apnom, tipo, fecha, cale, hora, gmt, latitud, longitud, ciudad, pais, atributos,
        comentarios, evento, juliano;
    CamposCache cache;
};

void pon_nombres(platform::Recordset& rs, const CamposFicha& c, std::string_view nombre, std::string_view apellido) {
    // Letters turn upper case one by one: both names in one text at once.
    std::string nomap;
    nomap.reserve(nombre.size() + 1 + apellido.size());
    nomap.append(nombre).append(1, ' ').append(apellido);
    nomap = text::to_upper(nomap);
    const std::string_view n = std::string_view(nomap).substr(0, nombre.size()),
                           a = std::string_view(nomap).substr(nombre.size() + 1);
    std::string apnom;
    apnom.reserve(a.size() + 2 + n.size());
    apnom.append(a).append(", ").append(n);
    rs.set_text(c.nombre, nombre);
    rs.set_text(c.apellido, apellido);
    rs.set(c.nomap, std::move(nomap));
    rs.set(c.apnom, std::move(apnom));
}

// Runs an import inside one transaction; any failure undoes it and is told,
// and so does an import that stored nothing (a table it created is gone
// again). At the end one message counts the records stored and lists those
// refused or changed.
template <class Cuerpo>
bool en_transaccion(const std::string& ruta_base, const std::string& tabla, const std::string& archivo,
                    const char* formato, const char* rechazo, Cuerpo cuerpo) {
    std::string por_que;
    const std::string nombre = text::shown_path(archivo);
    Informe informe(nombre, rechazo);
    Cuenta cuenta;
    try {
        const std::string bytes = text::read_file(archivo);
        if (std::optional<std::string> mal = no_es_texto(bytes)) throw std::runtime_error(*mal);
        Database db = Database::open(ruta_base);
        platform::Transaction t(db);
        platform::Recordset rs = tabla_destino(db, tabla);
        cuenta = cuerpo(bytes, rs, informe);
        if (cuenta.guardados > 0) t.commit();
    } catch (const Parada&) {
        por_que = "the import was stopped";
    } catch (const std::exception& e) {
        por_que = e.what();
    }
    lista_tablas();
    std::string notas;
    if (cuenta.con_control > 0)
        notas += "\r\nControl characters were taken out of " + std::to_string(cuenta.con_control) +
                 (cuenta.con_control == 1 ? " line." : " lines.");
    if (!cuenta.sin_forma.empty())
        notas += "\r\nThese characters have no Windows-1252 form and were read as \"?\": " + cuenta.sin_forma + ".";
    if (por_que.empty() && cuenta.guardados > 0) {
        aviso(std::to_string(cuenta.guardados) + (cuenta.guardados == 1 ? " record was" : " records were") +
              " imported from " + nombre + " into the table " + tabla + "." + informe.listas() + notas);
        return true;
    }
    if (por_que.empty())
        por_que = informe.rechazados() > 0 ? std::string("no record could be imported.")
                                           : std::string("it holds no record of the ") + formato + " format.";
    fallo("Nothing was imported from " + nombre + " into the table " + tabla + ": " + por_que + informe.listas() +
          notas);
    return false;
}

// The table name typed for an import, after the blank rule; empty when the
// user gave up or it was refused (and told).
std::string nombre_de_importacion() {
    const std::string respuesta =
        platform::dialogs().input("Define a Name for the Table to Import", "", "");
    if (respuesta.empty()) return {};
    const std::string tabla = nombre_nueva_tabla(respuesta);
    if (auto mal = nombre_tabla_rechazado(tabla)) {
        fallo(*mal);
        return {};
    }
    return tabla;
}

void exporta() {
    const auto& a = settings::ajustes_perfil();
    const std::string archivo =
        platform::dialogs().save_file("Define Name of AAF File to EXPORT", platform::folders().databases_folder, "*.aaf", "aaf");
    if (archivo.empty() || archivo == "*.aaf") return;
    std::error_code ec;
    if (fs::exists(archivo, ec) &&
        platform::dialogs().message(text::shown_path(archivo) + " exists already. Replace it?", Buttons::YesNo,
                                    Icon::Question, "") != Answer::Yes)
        return;
    if (platform::dialogs().message("You decided to Export to " + text::shown_path(archivo), Buttons::OkCancel,
                                    Icon::Question, "") !=
        Answer::Ok)
        return;
    exporta_aaf(a.base_actual, archivo);
}

void importa() {
    const std::string tabla = nombre_de_importacion();
    if (tabla.empty()) return;
    const std::string archivo =
        platform::dialogs().open_file("Name of AAF File to IMPORT", platform::folders().databases_folder, "*.aaf");
    if (archivo.empty() || archivo == "*.aaf") return;
    if (platform::dialogs().message("You Have Decided to Import " + text::shown_path(archivo), Buttons::OkCancel, Icon::Question,
                                    "") != Answer::Ok ||
        !deja_editor())
        return;
    // DATA ENTRY goes to the table that received the clients.
    if (importa_aaf(settings::ajustes_perfil().base_actual, tabla, archivo)) muestra_tabla(tabla);
}

// The record's cached chart and Julian day from the texts it holds: an
// import passes those it has just set rather than reading them back (a
// time it stores reads back as it was written).
void calcula_ficha(platform::Recordset& r, const CamposCache& cache, int juliano, const std::string& fecha,
                   const std::string& cale, const std::string& hora, const std::string& gmt,
                   const std::string& latitud, const std::string& longitud) {
    guarda_cache(r, cache, cache_de_nacimiento(fecha.substr(0, 10) + cale, hora, gmt, " " + latitud, longitud));
    r.set(juliano, juliano_registro(fecha, hora));
}

// The time as the record stores it: the checked form " 5:19: 0" is
// "05:19:00" at once, any other text as hora_escrita() writes it.
std::string hora_guardada(const std::string& hora) {
    auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    bool forma = hora.size() == 8 && hora[2] == ':' && hora[5] == ':';
    for (std::size_t i = 0; forma && i < 8; i += 3)
        forma = (hora[i] == ' ' || cifra(hora[i])) && cifra(hora[i + 1]);
    if (!forma) return hora_escrita(hora);
    std::string r = hora;
    for (std::size_t i = 0; i < 8; i += 3)
        if (r[i] == ' ') r[i] = '0';
    return r;
}

} // namespace

void calcula_ficha_importada(platform::Recordset& r) {
    calcula_ficha(r, campos_cache(r), r.field_index("Juliano"), r.text("Fecha"), r.text("Cale"), r.text("Hora"),
                  r.text("Gmt"), r.text("Latitud"), r.text("Longitud"));
}

bool exporta_aaf(const std::string& ruta_base, const std::string& archivo) {
    Panel panel(escala(ruta_base, 460), {" Wait Please...", " Vantorell is Exporting to AAF Format"});
    std::string salida;
    long n = 0, cambiados = 0, tablas = 0;
    try {
        Database db = Database::open(ruta_base, Database::Access::ReadOnly);
        for (const std::string& tabla : db.table_names()) {
            if (tabla_de_sistema(tabla) || es_trabajo(tabla) || !exportable(db.table_def(tabla))) continue;
            ++tablas;
            for (platform::Recordset r = db.open_table(tabla); !r.eof(); r.move_next()) {
                const aaf::FichaAaf f = ficha_de(r);
                const aaf::Escrito e = aaf::escribe(f);
                salida += e.texto;
                if (e.cambiado) ++cambiados;
                panel.avanza();
                panel.muestra({"Vantorell is Exporting..... Please Wait", "", "Exported  Record " + numero(++n),
                               f.nombre + ", " + f.apellido});
            }
        }
        if (n == 0) {
            // An empty file would pass for an export that worked.
            panel.oculta();
            fallo("There is nothing to export: the client database " + text::shown_path(ruta_base) +
                  (tablas == 0 ? " holds no client table." : " holds no client record.") +
                  " No AAF file was written.");
            return false;
        }
        // What an export stopped midway left beside it goes first.
        platform::remove_side_files(fs::path(archivo).parent_path().string());
        text::write_file(archivo, salida);
    } catch (const std::exception& e) {
        panel.oculta();
        fallo(std::string("The AAF file was not written: ") + e.what());
        return false;
    }
    panel.oculta();
    if (cambiados > 0)
        aviso(std::to_string(cambiados) + (cambiados == 1 ? " record was" : " records were") +
              " written with a change: commas in the names, type or city became \";\" and line breaks blanks.");
    return true;
}

namespace {

// Why the reader refused a record, with what the file held.
std::string motivo(const aaf::LeidoAaf& l) {
    auto entre_comillas = [](const std::string& t) {
        return "\"" + (t.size() > 60 ? t.substr(0, 57) + "..." : t) + "\"";
    };
    const std::string e = entre_comillas(l.escrito);
    switch (l.rechazo) {
    case aaf::Rechazo::AntesDeCristo: return "the date lies before Christ";
    case aaf::Rechazo::AnioCorto:
        return "its year has two digits, which does not say the century: write it with four";
    case aaf::Rechazo::Cabecera: return "its head line has fewer than seven fields: " + e;
    case aaf::Rechazo::Coordenadas:
        return l.escrito.empty() ? std::string("its coordinates line (#B93) is missing")
                                 : "its coordinates line has fewer than four fields: " + e;
    case aaf::Rechazo::Nombres: return "the first name and the surname together have more than 48 characters";
    case aaf::Rechazo::Fecha: return "the date " + e + " was not accepted";
    case aaf::Rechazo::Hora: return "the time " + e + " was not accepted";
    case aaf::Rechazo::Latitud: return "the latitude " + e + " was not accepted";
    case aaf::Rechazo::Longitud: return "the longitude " + e + " was not accepted";
    case aaf::Rechazo::Zona: return "the zone " + e + " was not accepted";
    case aaf::Rechazo::HorarioVerano: return "the daylight saving " + e + " is not 0, 1 or 2 hours";
    case aaf::Rechazo::Ninguno: break;
    }
    return {};
}

std::string horas(int n) { return std::to_string(n) + (n == 1 ? " hour" : " hours"); }

} // namespace

bool importa_aaf(const std::string& ruta_base, const std::string& tabla, const std::string& archivo) {
    Panel panel(escala(archivo, 180), {" Wait Please...", " Vantorell is Importing to AAF Format"});
    return en_transaccion(ruta_base, tabla, archivo, "AAF", rechazo_aaf,
                          [&](const std::string& bytes, platform::Recordset& rs, Informe& informe) {
        long n = 0;
        const CamposFicha campos(rs);
        aaf::LeidoAaf l;
        // The reader fills `l` in place: while a record's fields are checked
        // it holds the record's names, date and line.
        const Registro registro = [&l] { return nombra(l.ficha.nombre, l.ficha.apellido, l.fecha_escrita, l.linea); };
        aaf::Comprobaciones c = comprobaciones_importacion(registro);
        c.cabecera = [&](const aaf::LeidoAaf& leido) {
            if (panel.visible())
                panel.muestra({"Vantorell is Importing..... Please Wait", "(Records with Date Before Christ ",
                               "will not be considered)", "", "Importing Record " + numero(n),
                               leido.ficha.nombre + ", " + leido.ficha.apellido});
        };
        c.nombres = [](const std::string& nombre, const std::string& apellido) {
            return nombres_caben(corta(nombre, largo_nombre), corta(apellido, largo_nombre));
        };
        aaf::LectorAaf lector(bytes, c);
        while (lector.siguiente(l)) {
            panel.en(lector.leido(), lector.total());
            const aaf::FichaAaf& f = l.ficha;
            if (l.rechazo != aaf::Rechazo::Ninguno) {
                if (!informe.rechaza(l.linea, registro() + ": " + motivo(l) + "."))
                    throw Parada{};
                continue;
            }
            rs.add_new();
            pon_nombres(rs, campos, corta(f.nombre, largo_nombre), corta(f.apellido, largo_nombre));
            const std::string hora = l.sin_hora ? std::string() : hora_guardada(f.hora);
            rs.set_text(campos.tipo, corta(f.tipo, 1));
            rs.set_text(campos.fecha, f.fecha);
            rs.set_text(campos.cale, f.cale);
            if (l.sin_hora) rs.set(campos.hora, platform::Value());
            else rs.set_text(campos.hora, hora);
            rs.set_text(campos.gmt, f.gmt);
            rs.set_text(campos.latitud, f.latitud);
            rs.set_text(campos.longitud, f.longitud);
            rs.set_text(campos.ciudad, corta(f.ciudad, 25));
            rs.set_text(campos.pais, corta(f.pais, 25));
            rs.set_text(campos.atributos, corta(f.atributos, 50));
            rs.set_text(campos.comentarios, corta(f.comentarios, 150));
            rs.set_text(campos.evento, corta(f.evento, 50));
            calcula_ficha(rs, campos.cache, campos.juliano, f.fecha, f.cale, hora, f.gmt, f.latitud, f.longitud);
            rs.update();
            ++n;
            if (l.horas_verano > 0 || !l.juliano_distinto.empty()) {
                std::string cambios;
                if (l.horas_verano > 0)
                    cambios = horas(l.horas_verano) + " of daylight saving taken off the zone \"" + l.escrito +
                              "\": stored as " + f.gmt;
                if (!l.juliano_distinto.empty())
                    cambios += (cambios.empty() ? "" : "; ") + std::string("the Julian day ") + l.juliano_distinto +
                               " does not match the date; the date was used";
                informe.cambia(l.linea, registro() + ": " + cambios + ".");
            }
            if (l.sin_hora) informe.sin_hora(l.linea, registro());
        }
        return Cuenta{n, lector.lineas_con_control(), lector.sin_forma_windows()};
    });
}

bool importa_ternivox(const std::string& ruta_base, const std::string& tabla, const std::string& archivo) {
    Panel panel(escala(archivo, 180), {" Please Wait...", " Importing File in ", " Ternivox Format"});
    return en_transaccion(ruta_base, tabla, archivo, "Ternivox", rechazo_ternivox,
                          [&](const std::string& bytes, platform::Recordset& rs, Informe& informe) {
        long n = 0;
        const CamposFicha campos(rs);
        ternivox::LectorTernivox lector(bytes);
        ternivox::LeidoTernivox l;
        const Registro registro = [&l] { return nombra(l.ficha.nombre, l.ficha.apellido, l.ficha.fecha, l.linea); };
        const aaf::Comprobaciones c = comprobaciones_importacion(registro);
        while (lector.siguiente(l)) {
            ternivox::FichaTernivox& f = l.ficha;
            if (panel.visible())
                panel.muestra({"Vantorell is Importing..... Please Wait",
                               "(Records with Date Before Christ will not be considered)", "",
                               "Importing Record " + numero(n), f.nombre + ", " + f.apellido});
            std::optional<std::string> por_que;
            switch (l.rechazo) {
            case ternivox::Rechazo::Ninguno: por_que = comprobado(c, f); break;
            case ternivox::Rechazo::AntesDeCristo: por_que = "the date lies before Christ"; break;
            case ternivox::Rechazo::Fecha: por_que = "the date is not a date"; break;
            case ternivox::Rechazo::Hora: por_que = "the time is not a time of day"; break;
            case ternivox::Rechazo::Zona: por_que = "the zone columns hold no zone"; break;
            }
            if (por_que) {
                if (!informe.rechaza(l.linea, registro() + ": " + *por_que + "."))
                    throw Parada{};
                continue;
            }
            rs.add_new();
            pon_nombres(rs, campos, f.nombre, f.apellido);
            const std::string hora = hora_escrita(f.hora);
            rs.set_text(campos.tipo, "*");
            rs.set_text(campos.fecha, f.fecha);
            rs.set_text(campos.cale, "G");
            rs.set_text(campos.hora, hora);
            rs.set_text(campos.gmt, f.gmt);
            rs.set_text(campos.latitud, f.latitud);
            rs.set_text(campos.longitud, f.longitud);
            rs.set_text(campos.ciudad, f.ciudad);
            rs.set_text(campos.pais, f.pais);
            rs.set_text(campos.atributos, f.atributos);
            rs.set_text(campos.comentarios, f.comentario);
            rs.set_text(campos.evento, f.evento);
            calcula_ficha(rs, campos.cache, campos.juliano, f.fecha, "G", hora, f.gmt, f.latitud, f.longitud);
            rs.update();
            panel.avanza();
            ++n;
        }
        return Cuenta{n, lector.lineas_con_control(), {}};
    });
}

void intercambio_aaf_Click(int indice) {
    Reloj reloj;
    if (indice == 0) exporta();
    else if (indice == 1) importa();
}

void importa_ternivox_Click() {
    Reloj reloj;
    const std::string tabla = nombre_de_importacion();
    if (tabla.empty()) return;
    const std::string archivo =
        platform::dialogs().open_file("Name of Ternivox File to IMPORT", platform::folders().databases_folder, "*.txt");
    if (archivo.empty() || archivo == "*.txt") return;
    if (platform::dialogs().message("You have decided to Import " + text::shown_path(archivo), Buttons::OkCancel, Icon::Question,
                                    "") != Answer::Ok ||
        !deja_editor())
        return;
    if (importa_ternivox(settings::ajustes_perfil().base_actual, tabla, archivo)) muestra_tabla(tabla);
}

} // namespace vt::data

#include "data/intercambio.hpp"

#include <filesystem>

#include "data/aaf.hpp"
#include "data/bases_clientes.hpp"
#include "data/cache_carta.hpp"
#include "data/campos_fecha.hpp"
#include "data/clientes_formato.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/ternivox.hpp"
#include "engine/fechas_validacion.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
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

const char* const rechazo_aaf = "Vantorell could not Import properly the data seelcted, Verify the standard AAF of ";
const char* const rechazo_ternivox =
    "Vantorell could not Import properly the data seelcted, Verify the standard Ternivox of ";

// Fields the export reads; a table without them is no client table.
const char* const campos_exportados[] = {"Nombre", "Apellido", "Tipo",      "Fecha",       "Cale",
                                         "Hora",   "Gmt",      "Latitud",   "Longitud",    "Ciudad",
                                         "Pais",   "Comentarios", "Atributos", "Evento"};

// The picker's progress panel and bar.
class Panel {
public:
    Panel(long maximo, const std::vector<std::string>& lineas) : maximo_(maximo) {
        barra();
        muestra(lineas);
    }
    ~Panel() {
        if (progreso_formato().oculta) progreso_formato().oculta();
    }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void muestra(const std::vector<std::string>& lineas) {
        if (progreso_formato().muestra) progreso_formato().muestra(lineas);
    }
    void avanza() {
        if (maximo_ > valor_) ++valor_;
        barra();
    }

private:
    void barra() {
        if (progreso_formato().barra)
            progreso_formato().barra(0, static_cast<int>(std::min<long>(maximo_, 1L << 30)), static_cast<int>(valor_));
    }
    long maximo_;
    long valor_ = 2;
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
std::string corta(std::string t, std::size_t n) {
    if (t.size() > n) t.resize(n);
    return t;
}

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
    f.evento = libre(r, "Evento");
    return f;
}

// A check of the validators as the reader wants it: in and out in one text.
std::function<bool(std::string&)> comprobacion(bool (*f)(std::string&, std::string&)) {
    return [f](std::string& t) {
        std::string r;
        if (!f(t, r)) return false;
        t = r;
        return true;
    };
}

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

void pon_nombres(platform::Recordset& rs, const std::string& nombre, const std::string& apellido) {
    rs.set("Nombre", nombre);
    rs.set("Apellido", apellido);
    rs.set("NOMAP", text::to_upper(nombre) + " " + text::to_upper(apellido));
    rs.set("APNOM", text::to_upper(apellido) + ", " + text::to_upper(nombre));
}

// Runs an import inside one transaction; any failure undoes it and is told.
template <class Cuerpo>
bool en_transaccion(const std::string& ruta_base, const std::string& tabla, const std::string& archivo,
                    Cuerpo cuerpo) {
    std::string por_que;
    try {
        const std::string bytes = text::read_file(archivo);
        Database db = Database::open(ruta_base);
        platform::Transaction t(db);
        platform::Recordset rs = tabla_destino(db, tabla);
        cuerpo(bytes, rs);
        t.commit();
    } catch (const std::exception& e) {
        por_que = e.what();
    }
    lista_tablas();
    if (por_que.empty()) return true;
    fallo("Nothing was imported from " + archivo + " into the table " + tabla + ": " + por_que);
    return false;
}

// The table name typed for an import, after the blank rule; empty when the
// user gave up or it was refused (and told).
std::string nombre_de_importacion() {
    const std::string respuesta =
        platform::dialogs().input("Define a Name for Table you attempts to Import", "", "");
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
        platform::dialogs().save_file("Define Name of AAF File to EXPORT", platform::folders().ruta_bases, "*.aaf", "aaf");
    if (archivo.empty() || archivo == "*.aaf") return;
    std::error_code ec;
    if (fs::exists(archivo, ec) && platform::dialogs().message(archivo + " exists already. Replace it?",
                                                               Buttons::YesNo, Icon::Question, "") != Answer::Yes)
        return;
    if (platform::dialogs().message("You decided to Export to " + archivo, Buttons::OkCancel, Icon::Question, "") !=
        Answer::Ok)
        return;
    exporta_aaf(a.base_actual, archivo);
}

void importa() {
    const std::string tabla = nombre_de_importacion();
    if (tabla.empty()) return;
    const std::string archivo =
        platform::dialogs().open_file("Name of AAF File to IMPORT", platform::folders().ruta_bases, "*.aaf");
    if (archivo.empty() || archivo == "*.aaf") return;
    if (platform::dialogs().message("You Have Decided to Import " + archivo, Buttons::OkCancel, Icon::Question,
                                    "") != Answer::Ok)
        return;
    importa_aaf(settings::ajustes_perfil().base_actual, tabla, archivo);
}

} // namespace

void calcula_ficha_importada(platform::Recordset& r) {
    const std::string fecha = r.text("Fecha");
    const std::string hora = r.text("Hora");
    guarda_cache(r, cache_de_nacimiento(fecha.substr(0, 10) + r.text("Cale"), hora, r.text("Gmt"),
                                        " " + r.text("Latitud"), r.text("Longitud")));
    r.set("Juliano", juliano_registro(fecha, hora));
}

bool exporta_aaf(const std::string& ruta_base, const std::string& archivo) {
    Panel panel(escala(ruta_base, 460), {" Wait Please...", " Vantorell is Exporting to AAF Format"});
    std::string salida;
    long n = 0, cambiados = 0;
    try {
        Database db = Database::open(ruta_base, Database::Access::ReadOnly);
        for (const std::string& tabla : db.table_names()) {
            if (tabla_de_sistema(tabla) || es_trabajo(tabla) || !exportable(db.table_def(tabla))) continue;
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
        text::write_file(archivo, salida);
    } catch (const std::exception& e) {
        fallo(std::string("The AAF file was not written: ") + e.what());
        return false;
    }
    if (cambiados > 0)
        aviso(std::to_string(cambiados) + (cambiados == 1 ? " record was" : " records were") +
              " written with a change: commas in the names, type or city became \";\" and line breaks blanks.");
    return true;
}

bool importa_aaf(const std::string& ruta_base, const std::string& tabla, const std::string& archivo) {
    Panel panel(escala(archivo, 180), {" Wait Please...", " Vantorell is Importing to AAF Format"});
    return en_transaccion(ruta_base, tabla, archivo, [&](const std::string& bytes, platform::Recordset& rs) {
        long n = 0;
        aaf::Comprobaciones c;
        c.fecha = comprobacion(engine::verifica_fecha);
        c.hora = comprobacion(engine::verifica_hora);
        c.latitud = comprobacion(engine::verifica_latitud);
        c.longitud = comprobacion(engine::verifica_longitud);
        c.gmt = comprobacion(engine::verifica_gmt);
        c.cabecera = [&](const std::string& nombre, const std::string& apellido) {
            panel.muestra({"Vantorell is Importing..... Please Wait", "(Records with Date Before Christ ",
                           "will not be considered)", "", "Importing Record " + numero(n), nombre + ", " + apellido});
        };
        aaf::LectorAaf lector(bytes, c);
        aaf::LeidoAaf l;
        while (lector.siguiente(l)) {
            const aaf::FichaAaf& f = l.ficha;
            if (l.rechazo != aaf::Rechazo::Ninguno) {
                aviso(con_linea(rechazo_aaf + f.nombre + " " + f.apellido + " " + l.fecha_escrita, l.linea));
                continue;
            }
            rs.add_new();
            pon_nombres(rs, corta(f.nombre, 25), corta(f.apellido, 25));
            rs.set("Tipo", corta(f.tipo, 1));
            rs.set("Comentarios", corta(f.comentarios, 150));
            rs.set("Ciudad", corta(f.ciudad, 25));
            rs.set("Pais", corta(f.pais, 25));
            rs.set("Fecha", f.fecha);
            rs.set("Cale", f.cale);
            rs.set("Hora", hora_escrita(f.hora));
            rs.set("Gmt", f.gmt);
            rs.set("Latitud", f.latitud);
            rs.set("Longitud", f.longitud);
            rs.set("Atributos", corta(f.atributos, 50));
            rs.set("Evento", corta(f.evento, 50));
            calcula_ficha_importada(rs);
            rs.update();
            panel.avanza();
            ++n;
        }
    });
}

bool importa_ternivox(const std::string& ruta_base, const std::string& tabla, const std::string& archivo) {
    Panel panel(escala(archivo, 180), {" Please Wait...", " Importing File in ", " Ternivox Format"});
    return en_transaccion(ruta_base, tabla, archivo, [&](const std::string& bytes, platform::Recordset& rs) {
        long n = 0;
        ternivox::LectorTernivox lector(bytes);
        ternivox::LeidoTernivox l;
        while (lector.siguiente(l)) {
            const ternivox::FichaTernivox& f = l.ficha;
            panel.muestra({"Vantorell is Importing..... Please Wait",
                           "(Records with Date Before Christ will not be considered)", "",
                           "Importing Record " + numero(n), f.nombre + ", " + f.apellido});
            if (l.rechazo != ternivox::Rechazo::Ninguno) {
                aviso(con_linea(rechazo_ternivox + f.nombre + " " + f.apellido + " " + f.fecha, l.linea));
                continue;
            }
            rs.add_new();
            pon_nombres(rs, f.nombre, f.apellido);
            rs.set("Tipo", "*");
            rs.set("Comentarios", f.comentario);
            rs.set("Ciudad", f.ciudad);
            rs.set("Pais", f.pais);
            rs.set("Fecha", f.fecha);
            rs.set("Cale", "G");
            rs.set("Hora", hora_escrita(f.hora));
            rs.set("Gmt", f.gmt);
            rs.set("Latitud", f.latitud);
            rs.set("Longitud", f.longitud);
            rs.set("Atributos", f.atributos);
            rs.set("Evento", f.evento);
            calcula_ficha_importada(rs);
            rs.update();
            panel.avanza();
            ++n;
        }
    });
}

void aa37_Click(int indice) {
    Reloj reloj;
    if (indice == 0) exporta();
    else if (indice == 1) importa();
}

void imas36_Click() {
    Reloj reloj;
    const std::string tabla = nombre_de_importacion();
    if (tabla.empty()) return;
    const std::string archivo =
        platform::dialogs().open_file("Name of Ternivox File to IMPORT", platform::folders().ruta_bases, "*.txt");
    if (archivo.empty() || archivo == "*.txt") return;
    if (platform::dialogs().message("You have decided to Import " + archivo, Buttons::OkCancel, Icon::Question,
                                    "") != Answer::Ok)
        return;
    importa_ternivox(settings::ajustes_perfil().base_actual, tabla, archivo);
}

} // namespace vt::data

#include "settings/arranque.hpp"

#include "engine/casas.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/errors.hpp"
#include "platform/file_swap.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/archivo_texto.hpp"
#include "settings/consejero.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/fuentes.hpp"
#include "settings/ganchos.hpp"
#include "settings/idioma.hpp"
#include "settings/orbes.hpp"
#include "settings/perfil.hpp"

namespace vt::settings {
namespace fs = std::filesystem;

namespace {

// Runs one step of the start; a failure is noted for the start's message of
// what the program goes on without, and the next step runs.
template <class F>
void paso(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        anota_archivo_danado(e.what(), "the program goes on without that step");
    } catch (...) {
        anota_archivo_danado("A step of the start failed", "the program goes on without it");
    }
}

// Runs one step whose failure is passed over: the stop's, the start's after its
// message, and one that says its own failures. The next step must still run.
template <class F>
void paso_sin_aviso(F&& f) {
    try {
        f();
    } catch (...) {
        // Each caller says above why its step may fail unseen.
    }
}

bool existe(const std::string& carpeta, const std::string& nombre) {
    return platform::find_in_folder(carpeta, nombre).has_value();
}

std::string en(const std::string& carpeta, const std::string& nombre) {
    return platform::file_in_folder(carpeta, nombre);
}

struct Semilla {
    std::string carpeta;
    std::string semilla;
    std::string viva;
};

std::vector<Semilla> semillas() {
    
    const std::string s = sufijo_semillas();
    return {{platform::folders().databases_folder, "clients_" + s + ".mdb", "clients.mdb"},
            {platform::folders().program_folder, "eventos_" + s + ".mdb", "eventos.mdb"},
            {platform::folders().program_folder, "default_" + s + ".ts", "default.ts"}};
}

std::tm ahora() {
    if (ganchos().hora_local) return ganchos().hora_local();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string dos(int n) {
    char b[12];  // room for any int
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// Working files of temp_folder that Quit deletes: "*.tmp", "*.d", "TEMP.MDB"
// and the preview pages "tmp_<n>.bmp".
bool archivo_de_trabajo(const std::string& nombre) {
    std::string n = text::to_lower(nombre);
    auto termina = [&](const std::string& ext) {
        return n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0;
    };
    if (termina(".tmp") || termina(".d") || n == "temp.mdb") return true;
    if (n.rfind("tmp_", 0) == 0 && termina(".bmp")) {
        std::string cifras = n.substr(4, n.size() - 8);
        return !cifras.empty() && std::all_of(cifras.begin(), cifras.end(),
                                              [](unsigned char c) { return std::isdigit(c); });
    }
    return false;
}

// A reason or a remedy as a sentence of its own: a capital, a stop.
std::string frase(std::string t) {
    if (!t.empty() && t.front() >= 'a' && t.front() <= 'z') t.front() = static_cast<char>(t.front() - 'a' + 'A');
    if (!t.empty() && t.back() != '.' && t.back() != '!' && t.back() != '?') t += '.';
    return t;
}

// Damaged files noted since the program began, told once at the end of the start.
std::vector<std::string>& archivos_danados() {
    static std::vector<std::string> v;
    return v;
}

// The file's name leads: a reader's reason that already names it is kept whole.
std::string con_nombre(const std::string& ruta, const std::string& motivo) {
    const std::string nombre = text::shown_path(ruta);
    return motivo.find(nombre) != std::string::npos ? motivo : nombre + ": " + motivo;
}

void avisa_archivos_danados() {
    std::vector<std::string>& v = archivos_danados();
    if (v.empty()) return;
    std::string t = "These files could not be read; the program goes on without them:";
    for (const std::string& l : v) t += "\r\n\r\n" + l;
    v.clear();
    platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::Exclamation, "Vantorell");
}

// What an interrupted update of the client database left in its folder:
// the original kept as "clients.mdb.bak<n>" (newest first), then the
// rebuilt "clients.mdb.nuevo<n>", perhaps half-made.
std::vector<std::string> restos_de_actualizacion(const std::string& carpeta) {
    std::vector<std::pair<int, fs::path>> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec)) {
        std::error_code ec2;
        if (!e.is_regular_file(ec2)) continue;
        const std::string n = text::to_lower(e.path().filename().string());
        if (n.rfind("clients.mdb.bak", 0) == 0) r.emplace_back(0, e.path());
        else if (n.rfind("clients.mdb.nuevo", 0) == 0) r.emplace_back(1, e.path());
    }
    auto hora = [](const fs::path& p) {
        std::error_code e;
        return fs::last_write_time(p, e);
    };
    std::sort(r.begin(), r.end(), [&](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : hora(x.second) > hora(y.second);
    });
    std::vector<std::string> out;
    for (const auto& [clase, p] : r) out.push_back(p.string());
    return out;
}

// A side file a stopped write left: a rebuild or a copy not yet renamed in,
// or the journal beside one.
bool resto_a_medias(const std::string& nombre) {
    if (platform::is_side_file(nombre)) return true;
    const std::string sufijo = ".vt-rebuild";
    const std::size_t i = nombre.rfind(sufijo);
    if (i == std::string::npos || i == 0) return false;
    const std::string cola = nombre.substr(i + sufijo.size());
    return cola.empty() || cola == "-journal" || cola == "-wal" || cola == "-shm";
}

// The newest original an earlier, interrupted events upgrade kept after
// taking eventos.mdb away: "eventos.mdb.old<n>" or "eventos_access<n>.mdb".
std::optional<fs::path> respaldo_eventos(const std::string& carpeta) {
    std::optional<fs::path> mejor;
    fs::file_time_type hora_mejor{};
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec)) {
        std::error_code ec2;
        if (!e.is_regular_file(ec2)) continue;
        const std::string n = text::to_lower(e.path().filename().string());
        const bool old = n.rfind("eventos.mdb.old", 0) == 0 && !resto_a_medias(n);
        const bool access = n.rfind("eventos_access", 0) == 0 && n.size() > 4 && n.substr(n.size() - 4) == ".mdb";
        if (!old && !access) continue;
        const fs::file_time_type h = fs::last_write_time(e.path(), ec2);
        if (!mejor || h > hora_mejor) {
            mejor = e.path();
            hora_mejor = h;
        }
    }
    return mejor;
}

// Fixes the folders; false, after saying so, when the program must end.
bool fija_carpetas(const std::string& raiz, const std::string& suministrados) {
    auto critico = [](const std::string& t) {
        platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::Critical, "Vantorell");
    };
    platform::Guard guarda = platform::Guard::Locked;
    for (;;) {
        try {
            platform::start_folders(raiz, suministrados, guarda);
            return true;
        } catch (const platform::FolderInUse& e) {
            // Two programs on one folder would take each other's working files.
            critico(e.what());
            return false;
        } catch (const platform::FolderNotLockable& e) {
            const platform::Answer r = platform::dialogs().message(
                std::string(e.what()) +
                    "\r\n\r\nTwo Vantorells working on one folder would spoil each other's databases and "
                    "working files.\r\n\r\nStart on this folder all the same?\r\n"
                    "(No: Vantorell does not start.)",
                platform::Buttons::YesNo, platform::Icon::Exclamation, "Vantorell");
            if (r != platform::Answer::Yes) return false;
            guarda = platform::Guard::Unguarded;
        } catch (const platform::FolderNotMade& e) {
            // Without its folders every path of the program would point elsewhere.
            const std::string carpeta = raiz.empty() ? platform::default_root() : raiz;
            critico(std::string(e.what()) + ".\r\n\r\nVantorell keeps its databases, settings and working files "
                    "in " + text::shown_path(carpeta) + " and cannot start without that folder. Move away a file that stands where the "
                    "folder must be, or make the folder above it one you can write to (or set XDG_DATA_HOME to a "
                    "folder you can write to), then start Vantorell again.");
            return false;
        } catch (const std::exception& e) {
            // With its folders fixed the start goes on without what was not
            // copied; without them it cannot.
            critico(e.what());
            return !platform::folders().program_folder.empty();
        }
    }
}

} // namespace

void recupera_restos() {
    const platform::Folders& f = platform::folders();
    // The program's folders and the sub-folders the supplied files fill
    // (barra/, help/), however deep.
    std::vector<std::string> recorridas;
    for (const std::string& carpeta : {f.program_folder, f.databases_folder, f.temp_folder, f.data_folder}) {
        if (carpeta.empty() || std::any_of(recorridas.begin(), recorridas.end(), [&](const std::string& r) {
                return carpeta.rfind(r, 0) == 0;
            }))
            continue;
        recorridas.push_back(carpeta);
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(carpeta, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            std::error_code ec2;
            if (it->is_regular_file(ec2) && resto_a_medias(it->path().filename().string())) fs::remove(it->path(), ec2);
        }
    }
    if (f.program_folder.empty() || existe(f.program_folder, "eventos.mdb")) return;
    const std::optional<fs::path> respaldo = respaldo_eventos(f.program_folder);
    if (!respaldo) return;
    const std::string viva = en(f.program_folder, "eventos.mdb");
    try {
        platform::install_copy(respaldo->string(), viva);
    } catch (const platform::FileError& e) {
        anota_archivo_danado(text::shown_path(viva) + " is missing after an interrupted update, and could not be "
                                 "restored from " + text::shown_path(respaldo->string()) + " (" + e.what() + ")",
                             "copy that file to " + text::shown_path(viva) + " to see the events again");
        return;
    }
    platform::dialogs().message("The events database " + text::shown_path(viva) +
                                    " was missing after an interrupted update; it has been restored from " +
                                    text::shown_path(respaldo->string()) + ".",
                                platform::Buttons::Ok, platform::Icon::Information, "Vantorell");
}

void anota_archivo_danado(const std::string& que, const std::string& en_su_lugar) {
    archivos_danados().push_back(frase(que) + "\r\n  " + frase(en_su_lugar));
}

bool restaura_base_clientes() {
    const std::string& carpeta = platform::folders().databases_folder;
    if (carpeta.empty()) return true;
    const std::string viva = en(carpeta, "clients.mdb");
    const bool hay = existe(carpeta, "clients.mdb");
    auto avisa = [](const std::string& t) {
        platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::Exclamation, "Vantorell");
    };
    // A log beside it that is not its own: a copy put in its place would
    // stand beside the same log, and only the user knows where it belongs.
    if (const std::optional<std::string> log = hay ? platform::Database::foreign_log(viva) : std::nullopt) {
        avisa("The client database cannot be used:\r\n" + frase(*log) + "\r\nBoth files have been left as they are.");
        return false;
    }
    const std::optional<std::string> dano = hay ? platform::Database::damage(viva) : std::nullopt;
    if (hay && !dano) return true;
    // Only a sound copy is offered: a half-made one would be no better.
    std::vector<std::string> restos = restos_de_actualizacion(carpeta);
    std::erase_if(restos, [](const std::string& r) { return platform::Database::damage(r).has_value(); });
    if (restos.empty()) {
        if (!hay) return true;
        std::error_code ec;
        if (fs::file_size(viva, ec) == 0 && !ec && fs::remove(viva, ec)) {
            // A copy that made it was stopped: it holds nothing, and the
            // start puts a new database in its place.
            anota_archivo_danado(text::shown_path(viva) + ": the client database was empty (0 bytes)",
                                 "a new, empty client database is put in its place");
            return true;
        }
        avisa("The client database cannot be used:\r\n" + frase(*dano) +
              "\r\nNo sound copy of it was found beside it. It has been left as it is.");
        return false;
    }
    const std::string& copia = restos.front();
    if (!hay) {
        const platform::Answer r = platform::dialogs().message(
            "The client database " + text::shown_path(viva) + " is missing, but " + text::shown_path(copia) +
                " is there: an update of the database was interrupted.\r\n\r\n"
                "Restore the client database from it?\r\n"
                "(No: the program starts without the client database and leaves the files as they are.)",
            platform::Buttons::YesNo, platform::Icon::Question, "Vantorell");
        if (r != platform::Answer::Yes) return false;
        try {
            platform::install_copy(copia, viva);
            return true;
        } catch (const platform::FileError& e) {
            avisa("The client database could not be restored from " + text::shown_path(copia) + ":\r\n" + e.what());
            return false;
        }
    }
    const std::string apartada = platform::free_name(viva, ".damaged");
    const platform::Answer r = platform::dialogs().message(
        "The client database cannot be used:\r\n" + frase(*dano) + "\r\n\r\n" +
            "A copy of it is there: " + text::shown_path(copia) + ".\r\n\r\n"
            "Restore the client database from that copy? The damaged file is kept as " + text::shown_path(apartada) +
            ".\r\n"
            "(No: the program starts with the client database as it is and leaves the files as they are.)",
        platform::Buttons::YesNo, platform::Icon::Question, "Vantorell");
    if (r != platform::Answer::Yes) return false;
    try {
        platform::replace_with_copy(viva, copia, apartada);
        return true;
    } catch (const platform::FileError& e) {
        avisa("The client database could not be restored from " + text::shown_path(copia) +
              "; it has been left as it was:\r\n" + e.what());
        return false;
    }
}

bool Main(const std::string& raiz, const std::string& suministrados) {
    auto& a = ajustes_perfil();
    auto& a_textos = ajustes_textos();
    auto& colores = ajustes_colores();
    auto& orbes = ajustes_orbes();
    paso([] {
        // Slot 13 is January again for the windows that step past December.
        static const int comun[14] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31};
        std::copy(std::begin(comun), std::end(comun), engine::fechas().dias_mes);
    });
    a.version_programa = "6.97E";
    // The angle constants and the fundamental-argument table of the engine
    // are compile-time tables (engine/angulos.hpp, engine/argumentos.hpp).
    static const int pesos[12] = {0, 12, 12, 8, 8, 8, 8, 12, 6, 6, 6, 4};
    std::copy(std::begin(pesos), std::end(pesos), orbes.peso_planetas);
    static const char* const nombres[26] = {
        "",            "SUN        ", "MOON       ", "MERCURY    ", "VENUS      ", "MARS       ",
        "JUPITER    ", "SATURN     ", "URANUS     ", "NEPTUNE    ", "PLUTO      ", "TNN T NOD N",
        "TNS T NOD S", "MNN M NOD N", "MNS M NOD S", " MC",         " AC",         " Vx",
        " FP",         " SP",         " MC",         " 11",         " 12",         " AS",
        "  2",         "  3"};
    for (int i = 1; i <= 25; ++i) a_textos.nombres_cuerpos[i] = nombres[i];

    if (!fija_carpetas(raiz, suministrados)) return false;

    paso([&] {
        const std::string ruta = en(platform::folders().data_folder, "idiomaVT.mdb");
        if (!carga_textos(ruta))
            anota_archivo_danado(text::shown_path(ruta) + ": the language database cannot be read",
                                 "the captions and messages it holds stay empty");
    });
    paso([&] { carga_nombres_figuras(en(platform::folders().data_folder, "idiomaVT.mdb")); });
    engine::fechas().texto_idioma = [](int n) {
        return n >= 0 && n <= 1800 ? ajustes_textos().textos[n] : std::string();
    };
    colores.color_negro = 0;
    colores.color_relleno = 255 + 256 * 255 + 65536 * 255;
    engine::sujeto().indice_evento = -1;
    a_textos.codigo_idioma = "EN";
    a.contacto_soporte = "your Vantorell supplier";
    return true;
}

std::string sufijo_semillas() {
    const std::string& v = ajustes_perfil().version_programa;
    std::string s = "R";
    for (std::size_t i : {0u, 2u, 3u})
        if (i < v.size()) s += v[i];
    return s;
}

void crea_semillas(bool base_clientes) {
    for (const Semilla& s : semillas()) {
        if (s.viva == "default.ts" || existe(s.carpeta, s.viva) || existe(s.carpeta, s.semilla)) continue;
        if (s.viva == "clients.mdb" && !base_clientes) continue;
        paso([&] {
            // Made whole under a side name: never a seed without its table.
            platform::Database::build(en(s.carpeta, s.semilla), [&](platform::Database& db) {
                if (s.viva == "clients.mdb" && ganchos().crea_tabla_clientes)
                    ganchos().crea_tabla_clientes(db.path(), "Clients");
            });
        });
    }
}

void instala_semillas(bool base_clientes) {
    const std::vector<Semilla> lista = semillas();
    std::string motivo;
    bool abre = false;
    try {
        // Only a look: a writable opening could change the file it tests.
        platform::Database::open(en(platform::folders().databases_folder, "clients.mdb"),
                                 platform::Database::Access::ReadOnly)
            .close();
        abre = true;
    } catch (const std::exception& e) {
        motivo = e.what();
    }
    if (!abre && base_clientes && existe(platform::folders().databases_folder, "clients.mdb")) {
        // Never overwrite the user's clients with an empty seed.
        platform::dialogs().message("The client database " +
                                        text::shown_path(en(platform::folders().databases_folder, "clients.mdb")) +
                                        " cannot be opened:\r\n" + motivo +
                                        "\r\nIt has been left as it is.",
                                    platform::Buttons::Ok, platform::Icon::Exclamation, "Vantorell");
    }
    // Each seed is copied where its live file is missing, whatever became of
    // the others (a first start stopped between two copies leaves the rest
    // to the next), and deleted once its live file is there: seeds beside
    // the live files came with an update. A seed is never copied over a
    // live file, nor deleted while its live file is missing.
    std::optional<platform::FileError> fallo;
    for (const Semilla& s : lista) {
        if (s.viva == "clients.mdb" && !base_clientes) continue;
        const auto ruta = platform::find_in_folder(s.carpeta, s.semilla);
        if (!ruta) continue;
        try {
            if (!existe(s.carpeta, s.viva)) platform::install_copy(*ruta, en(s.carpeta, s.viva));
        } catch (const platform::FileError& e) {
            // Kept for the next start, which copies it again.
            if (!fallo) fallo = e;
            continue;
        }
        std::error_code ec;
        fs::remove(*ruta, ec);
    }
    if (fallo) throw *fallo;
}

std::optional<std::string> aplica_reglas_perfil() {
    auto& a = ajustes_perfil();
    auto& orbes = ajustes_orbes();
    engine::EstadoMotor& m = engine::motor();
    a.con_relocacion = false;
    if (a.base_perfil == ".") a.base_perfil = platform::folders().databases_folder + "clients.mdb";
    if (a.razon_aspectos == 0 || a.razon_planetas == 0 || a.razon_signos == 0) {
        a.razon_aspectos = 0.615;
        a.razon_planetas = 0.655;
        a.razon_signos = 0.83;
    }
    const std::string z = archivo::sin_blancos(m.texto_zodiaco);
    if (z == "TROPIC") m.zodiaco = engine::Zodiaco::tropical;
    else if (z == "SIDERAL") m.zodiaco = engine::Zodiaco::sideral;
    else if (z == "DRACONIC") m.zodiaco = engine::Zodiaco::draconico;
    else {
        m.zodiaco = engine::Zodiaco::tropical;
        m.texto_zodiaco = " TROPIC  ";
    }
    // A house system the engine does not know would stop every computation.
    std::optional<std::string> nota;
    if (!engine::sistema_casas_conocido(a.sistema_casas_leido)) {
        if (!a.sistema_casas_leido.empty()) nota = nota_sistema_casas(a.sistema_casas_leido);
        m.sistema_casas = engine::SistemaCasas::koch;
        a.sistema_casas_leido = engine::nombre_sistema_casas(m.sistema_casas);  // said once
    }
    if (orbes.factor_orbe == 1 || orbes.factor_orbe == 1.1) {
        bool marcado = orbes.factor_orbe == 1.1;
        paso([&] {
            if (ganchos().marca_buena_voluntad) ganchos().marca_buena_voluntad(marcado);
        });
    }
    ajustes_fuentes().fuente_simbolos = "Zodgly";
    a.base_actual = a.base_perfil;
    return nota;
}

std::optional<std::string> falla_base_perfil(const std::string& ruta) {
    // The supplied one is mended or told by the start's own check.
    if (ruta.empty() || ruta == "." || ruta == platform::folders().databases_folder + "clients.mdb") return std::nullopt;
    std::error_code ec;
    if (!fs::exists(ruta, ec))
        return "The client database " + text::shown_path(ruta) + " that the user profile names is not there";
    if (fs::is_directory(ruta, ec)) return "The client database " + text::shown_path(ruta) + " that the user profile names is a folder";
    if (auto dano = platform::Database::damage(ruta))
        return "The client database that the user profile names cannot be used: " + *dano;
    return std::nullopt;
}

namespace {

// DATA ENTRY on the database `ruta` lists a table of it: the one the
// profile names where the database has it (any case), else its first.
void tabla_listada_en(const std::string& ruta) {
    if (!ganchos().tablas_clientes) return;
    std::string& tabla = ajustes_perfil().tabla_clientes;
    const std::vector<std::string> tablas = ganchos().tablas_clientes(ruta);
    for (const std::string& t : tablas)
        if (text::to_upper(t) == text::to_upper(tabla)) return;
    tabla = tablas.empty() ? std::string() : tablas.front();
}

} // namespace

std::string nota_sistema_casas(const std::string& sistema) {
    return sistema.empty() ? std::string("it names no house system")
                           : "its house system \"" + sistema + "\" is not one Vantorell computes";
}

bool arranca_programa() {
    auto& a = ajustes_perfil();
    auto& orbes = ajustes_orbes();
    auto& fuentes = ajustes_fuentes();
    a.archivo_atlas = "Lugar_MS.mdb";
    // The large supplied files the first start copied while the cover came up.
    paso([] { platform::finish_supplied_copies(); });
    paso([&] { lee_consejero(en(platform::folders().program_folder, "nombre.nom")); });
    paso([] { recupera_restos(); });
    bool base_clientes = true;
    paso([&] { base_clientes = restaura_base_clientes(); });
    paso([&] { crea_semillas(base_clientes); });
    paso([&] { instala_semillas(base_clientes); });
    paso([&] {
        // A profile CONFIG.TXT names that cannot be read is left as it is
        // and named at every start (see graba_config); Default.ts takes its
        // place for the run.
        a.perfil_sustituido.clear();
        if (!platform::same_file_name(a.archivo_perfil, "Default.ts")) {
            if (auto por_que = perfil_ilegible(a.archivo_perfil)) {
                const std::string& carpeta = platform::folders().program_folder;
                anota_archivo_danado("The profile " + text::shown_path(en(carpeta, a.archivo_perfil)) + " that " +
                                         text::shown_path(en(carpeta, "CONFIG.TXT")) + " names cannot be read: " +
                                         *por_que,
                                     "the profile Default.ts is used until another is chosen with Define User Profile");
                a.perfil_sustituido = a.archivo_perfil;
                a.archivo_perfil = "Default.ts";
            }
        }
        std::string dano;
        lee_perfil(a.archivo_perfil, &dano);
        if (!dano.empty())
            anota_archivo_danado(con_nombre(en(platform::folders().program_folder, a.archivo_perfil), dano),
                                 "the settings it does not give keep their defaults");
    });

    // The profile's database where it can be used, else the supplied one
    // (with a table of it to list): never a file that is not there, nor
    // none (a profile that names none).
    paso([&] {
        if (a.base_perfil.empty()) a.base_perfil = ".";
        if (auto falla = falla_base_perfil(a.base_perfil)) {
            const std::string clients = platform::folders().databases_folder + "clients.mdb";
            anota_archivo_danado(*falla, "the supplied client database " + text::shown_path(clients) + " is opened instead");
            a.base_perfil = ".";
        }
    });
    const bool suministrada = a.base_perfil == ".";
    std::tm t = ahora();
    engine::fechas().fecha_hoy = dos(t.tm_mday) + "/" + dos(t.tm_mon + 1) + "/" + std::to_string(t.tm_year + 1900);
    engine::fechas().hora_actual = dos(t.tm_hour) + ":" + dos(t.tm_min) + ":" + dos(t.tm_sec);

    if (auto nota = aplica_reglas_perfil())
        anota_archivo_danado(text::shown_path(en(platform::folders().program_folder, a.archivo_perfil)) + ": " + *nota,
                             "the house system KOCH is used");
    if (suministrada) paso([&] { tabla_listada_en(a.base_actual); });
    a.analisis_eventos = false;
    a.divisiones_trazo = 50;
    a.paso_trazo = 1.6;
    orbes.n_cuerpos = 19;
    orbes.n_aspectos = 15;
    fuentes.fuente_texto = "Lucida Sans Typewriter";

    paso([&] {
        if (auto viejo = platform::find_in_folder(platform::folders().temp_folder, "temp.mdb")) fs::remove(*viejo);
    });
    paso([&] {
        std::string ruta = en(platform::folders().temp_folder, "temp.mdb");
        platform::Database::create(ruta).close();
        if (ganchos().crea_tabla_clientes) ganchos().crea_tabla_clientes(ruta, "temp");
    });
    paso([&] {
        auto orb = platform::find_in_folder(platform::folders().program_folder, orbes.archivo_orbes + ".orb");
        // Byte for byte, read as every settings file is: nothing but a file
        // is taken, and one that cannot be read is named.
        if (orb)
            text::write_file(en(platform::folders().program_folder, "orbe.dm"),
                             text::read_file(*orb, text::settings_file_limit));
    });
    forza_formato_fecha();
    paso([&] { lee_orbes(en(platform::folders().program_folder, "orbe.dm")); });
    if (!instala_fuente_simbolos()) return false;
    // The maps say their damage as a FileError; anything else failing there
    // costs only glyphs, which the windows then show missing.
    paso_sin_aviso([] {
        try {
            if (ganchos().carga_glifos) ganchos().carga_glifos();
        } catch (const platform::FileError& e) {
            anota_archivo_danado(e.what(), "the glyphs it did not give are not drawn");
        }
    });
    // The start's message, and what follows it: nothing is left to tell a failure.
    paso_sin_aviso([] { avisa_archivos_danados(); });
    paso_sin_aviso([] {
        if (ganchos().muestra_ventana_principal) ganchos().muestra_ventana_principal();
    });
    return true;
}

void forza_formato_fecha() {}
void restaura_formato_fecha() {}

// The program is closing: a step that fails has no one left to tell.
void cierra_formularios() {
    paso_sin_aviso([] {
        if (ganchos().cierra_formularios) ganchos().cierra_formularios();
    });
}

void borra_archivos_trabajo() {
    // Closing too (see cierra_formularios).
    // Wildcard deletion only inside the private working folder.
    paso_sin_aviso([&] {
        if (platform::folders().temp_folder.empty()) return;
        for (const auto& e : fs::directory_iterator(platform::folders().temp_folder)) {
            std::error_code ec;
            if (e.is_regular_file(ec) && archivo_de_trabajo(e.path().filename().string()))
                fs::remove(e.path(), ec);
        }
    });
    paso_sin_aviso([&] {
        if (auto orbe = platform::find_in_folder(platform::folders().program_folder, "orbe.dm")) fs::remove(*orbe);
    });
}

} // namespace vt::settings

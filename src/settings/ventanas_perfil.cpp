/*
 * Loads and saves profiles and supplies the texts of the profile and counsellor windows. Loading
 * works on the live settings: acepta_perfil takes a snapshot, lets lee_perfil overwrite the
 * globals, and puts the snapshot back if the result is refused. Saving checks the name, writes the
 * file and only then makes it the profile in use.
 */
#include "settings/ventanas_perfil.hpp"

#include <stdexcept>

#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/archivo_texto.hpp"
#include "settings/arranque.hpp"
#include "settings/estado.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/perfil.hpp"
#include "settings/ventanas_nombres.hpp"

namespace vt::settings {

std::string texto_idioma(int numero, const char* propio) {
    const std::string& t = ajustes_textos().textos[numero];
    // An empty entry counts as not loaded, so the caption is used for it even when other texts are
    // present.
    return t.empty() ? std::string(propio) : t;
}

std::string etiqueta_perfil_en_uso() {
    const auto& a = ajustes_textos();
    const auto& perfil = ajustes_perfil();
    return text::to_upper(a.textos[268] + " " + perfil.archivo_perfil);
}

std::string etiqueta_perfil_elegido(const std::string& archivo) {
    return text::to_upper("Perfil en Uso " + archivo);
}

std::optional<std::string> acepta_perfil(const std::string& archivo) {
    const std::string nombre = text::to_upper(archivo);
    // A refused profile leaves every setting it would have read as it was.
    const EstadoAjustes antes = ajustes();
    // The copy of ajustes() does not cover the engine's state, so the house system, the zodiac
    // text and the subject are saved one by one. Anything more that reading a profile changes must
    // be added here and in restaura.
    engine::EstadoMotor& m = engine::motor();
    const engine::SistemaCasas sistema_antes = m.sistema_casas;
    const std::string zodiaco_antes = m.texto_zodiaco;
    const engine::SujetoCarta sujeto_antes = engine::sujeto();
    const auto restaura = [&] {
        ajustes() = antes;
        m.sistema_casas = sistema_antes;
        m.texto_zodiaco = zodiaco_antes;
        engine::sujeto() = sujeto_antes;
    };
    if (!lee_perfil(nombre)) {
        restaura();
        return "The profile " + nombre + " cannot be read.";
    }
    if (!engine::sistema_casas_conocido(ajustes_perfil().sistema_casas_leido)) {
        // The note describes the value just read, so it has to be built before restaura brings the
        // earlier settings back.
        const std::string nota = nota_sistema_casas(ajustes_perfil().sistema_casas_leido);
        restaura();
        return "The profile " + nombre + " is not loaded: " + nota + ".";
    }
    ajustes_perfil().archivo_perfil = nombre;
    // The rules are applied only once both refusals are past, because restaura undoes no more than
    // the values saved above.
    aplica_reglas_perfil();
    return std::nullopt;
}

std::optional<std::string> crea_perfil(const std::string& nombre) {
    if (auto rechazo = rechazo_nombre(nombre)) return rechazo;
    const std::string archivo = nombre + ".ts";
    try {
        // A failure derived from runtime_error becomes the returned message, and the assignment of
        // archivo_perfil below is then skipped; other exceptions pass on to the caller.
        graba_perfil(archivo);
    } catch (const std::runtime_error& e) {
        return std::string(e.what());
    }
    ajustes_perfil().archivo_perfil = archivo;
    return std::nullopt;
}

std::array<std::string, 4> lineas_para_astrologo() {
    
    std::array<std::string, 4> lineas;
    const auto bytes = archivo::lee(platform::file_in_folder(platform::folders().program_folder, "nombre.nom"));
    if (!bytes) return lineas;
    const std::vector<std::string> l = text::split_lines(*bytes);
    // Both limits are needed: a short file leaves the remaining strings empty, and lines after the
    // fourth are ignored.
    for (std::size_t k = 0; k < 4 && k < l.size(); ++k) lineas[k] = l[k];
    return lineas;
}

} // namespace vt::settings

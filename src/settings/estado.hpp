#pragma once
// All of the program-wide settings at once, for code that reads several
// concerns. Each concern has its own header, which is what new code should
// include, so that a change to one does not rebuild every reader:
//   estado_perfil.hpp    profile and chart options, cover and start values
//   estado_orbes.hpp     orb tables, orb settings, body weights
//   estado_colores.hpp   colours and line widths
//   estado_fuentes.hpp   fonts and glyph style
//   estado_textos.hpp    language texts and body labels
//   platform/folders.hpp the program's folders (platform::folders())
//   reinicio.hpp         reinicia_estado(), every concern back to its start
//
// Not here: the house system and zodiac (`sistema_casas`, `zodiaco`,
// `texto_zodiaco`) live in vt::engine::motor(), the kind of the chart on
// display in vt::drawing::carta_en_pantalla(); the chart
// subject with `nro_natal` and `indice_evento`, the home location and
// `fecha_hoy`, `hora_actual`, `dias_mes` in vt::engine::sujeto() and
// vt::engine::fechas().
#include "platform/folders.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <string>

namespace vt::settings {

struct EstadoAjustes : AjustesPerfil, AjustesOrbes, AjustesColores, AjustesFuentes, AjustesTextos {
    // The folders are platform::folders(); these names read and write them.
    std::string& program_folder = platform::folders().program_folder;
    std::string& databases_folder = platform::folders().databases_folder;  // program_folder + "cl_bases/"
    std::string& temp_folder = platform::folders().temp_folder;
    std::string& data_folder = platform::folders().data_folder;

    EstadoAjustes() = default;
    EstadoAjustes(const EstadoAjustes&) = default;
    // Copies every concern; the folders are one place and stay as they are.
    EstadoAjustes& operator=(const EstadoAjustes& o);
};

// The settings in force. ajustes_perfil(), ajustes_orbes() and the others
// are views of this same object.
EstadoAjustes& ajustes();

} // namespace vt::settings

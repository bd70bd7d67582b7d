/*
 * Keeps the group folder's slots in memory in step with the rows of grupo1 in grupo.MDB. Switching
 * the analysis on empties both, and including a client stores the row before it fills the slot, so
 * a failed write leaves the slots untouched. The calculation takes the members back through
 * miembros_grupo, which reads the table and not the slots. Changes to the group also raise
 * clientes().eleccion.
 */
#include "data/grupo.hpp"

#include <filesystem>

#include "data/base_ilegible.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_tabla.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"

namespace vt::data {

using platform::Database;

namespace {

// The order is binding: incluye_en_grupo pairs these names by index with its list of values, so a
// field added or moved here must be added or moved there too.
const char* const campos_grupo[] = {"nombre", "fecha", "cale", "hora", "ciudad",
                                    "pais", "gmt", "latitud", "longitud", "local"};

// grupo.MDB is not supplied on every installation: it is made on first use.
Database abre_grupo() {
    const std::string ruta = ruta_grupo();
    std::error_code ec;
    // Building the file and creating the table are separate steps, so a grupo.MDB that exists
    // without grupo1 gets the table as well.
    if (!std::filesystem::exists(ruta, ec)) Database::build(ruta);
    Database db = Database::open(ruta);
    if (!db.find_table("grupo1")) {
        platform::TableDef def;
        def.name = "grupo1";
        for (const char* c : campos_grupo) {
            // The widths match what incluye_en_grupo cuts: 25 for the name, 10 for the date and 1
            // for the calendar letter. The other fields get 50 and are stored uncut.
            int largo = std::string_view(c) == "nombre" ? 25 : std::string_view(c) == "fecha" ? 10
                        : std::string_view(c) == "cale" ? 1 : 50;
            def.fields.push_back(platform::FieldDef{c, platform::FieldType::Text, largo, true, false});
        }
        db.create_table(def);
    }
    return db;
}

// A write to grupo.MDB failed: the folder was left as it was.
void no_guardado(const std::string& que, const std::exception& e) {
    platform::dialogs().message(que + " The group could not be saved in " + text::shown_path(ruta_grupo()) + ":\r\n" + e.what(),
                                platform::Buttons::Ok, platform::Icon::Exclamation, "");
}

void borra_datos_do() {
    // The error code is ignored because a file that is already absent is the wanted result.
    std::error_code ec;
    std::filesystem::remove(platform::file_in_folder(platform::folders().temp_folder, "datos-do.tmp"), ec);
}

} // namespace

CarpetaGrupo& carpeta_grupo() {
    static CarpetaGrupo carpeta;
    return carpeta;
}

std::string ruta_grupo() { return platform::file_in_folder(platform::folders().program_folder, "grupo.MDB"); }

void cambia_analisis_grupo() {
    CarpetaGrupo& c = carpeta_grupo();
    if (clientes().analisis_grupo) {
        // Switching off touches neither the slots nor the rows of grupo1; they are cleared the
        // next time the analysis is switched on.
        clientes().analisis_grupo = false;
        ++clientes().eleccion;
        c.visible = false;
        c.boton = "Activate &Group Analysis";
        return;
    }
    // The folder shows empty only once grupo1 is: the calculation computes
    // the members grupo1 holds.
    try {
        // This comes before any change of state, so the early return below leaves the switch, the
        // counter and the slots as they were.
        abre_grupo().execute("DELETE FROM \"grupo1\"");
    } catch (const std::exception& e) {
        no_guardado("The group folder could not be emptied, so the group analysis stays off.", e);
        return;
    }
    clientes().analisis_grupo = true;
    ++clientes().eleccion;
    if (!platform::folders().temp_folder.empty()) borra_datos_do();
    c.visible = true;
    for (int i = 0; i < ranuras_grupo; ++i) {
        c.lleno[i] = false;
        c.titulo[i] = "Empty";
        c.etiqueta[i].clear();
        c.nombre[i].clear();
    }
    c.pestania = 0;
    c.boton = "&Deactivate Group Analysis";
}

void incluye_en_grupo(const std::string& resumen) {
    CarpetaGrupo& c = carpeta_grupo();
    const engine::SujetoCarta& s = engine::sujeto();
    // A blank stands for an empty city or country in the folder's row; the
    // subject itself stays as DATA ENTRY read it.
    const std::string ciudad = s.ciudad_cli.empty() ? " " : s.ciudad_cli;
    const std::string pais = s.pais_cli.empty() ? " " : s.pais_cli;
    for (int i = 0; i < ranuras_grupo; ++i) {
        // Slots fill from the lowest index, and both a stored row and a failed write return from
        // inside the loop. Only a full folder runs through to the end, which does nothing.
        if (c.lleno[i]) continue;
        // The slot is filled only once its row is stored: the calculation
        // computes the members grupo1 holds.
        try {
            Database db = abre_grupo();
            platform::Recordset r = db.open_table("grupo1");
            r.add_new();
            // The first ten characters of fecha_cli are the date and the eleventh is the calendar
            // letter. The length test matters because substr throws when its start lies beyond the
            // end, as it would for a date shorter than ten characters.
            const std::string valores[] = {s.nombre_cli.substr(0, 25), s.fecha_cli.substr(0, 10),
                                           s.fecha_cli.size() > 10 ? s.fecha_cli.substr(10, 1) : "",
                                           s.hora_cli, ciudad, pais, s.gmt_cli, s.lat_cli,
                                           s.lon_cli, s.rotulo_natal};
            for (int k = 0; k < 10; ++k) r.set(campos_grupo[k], valores[k]);
            r.update();
        } catch (const std::exception& e) {
            no_guardado(recorta(s.nombre_cli).empty()
                            ? std::string("The client could not be included in the group folder.")
                            : recorta(s.nombre_cli) + " could not be included in the group folder.",
                        e);
            return;
        }
        c.lleno[i] = true;
        c.etiqueta[i] = resumen;
        c.nombre[i] = s.nombre_cli;
        c.pestania = i;
        // The caption counts from 1 while the slots count from 0: a client "Ana" in slot 0 shows
        // as " 1-Ana".
        c.titulo[i] = " " + std::to_string(i + 1) + "-" + s.nombre_cli.substr(0, 25);
        ++clientes().eleccion;  // the group to compute has changed
        return;
    }
}

std::vector<MiembroGrupo> miembros_grupo() {
    std::vector<MiembroGrupo> r;
    const std::string ruta = ruta_grupo();
    try {
        // The file is opened directly and not through abre_grupo, so reading the members never
        // creates the file or the table.
        Database db = Database::open(ruta, Database::Access::ReadOnly);
        for (platform::Recordset rs = db.open_table("grupo1"); !rs.eof(); rs.move_next())
            r.push_back({rs.text("nombre"), rs.text("fecha"), rs.text("cale"), rs.text("hora"),
                         rs.text("ciudad"), rs.text("pais"), rs.text("gmt"), rs.text("latitud"),
                         rs.text("longitud"), rs.text("local")});
        base_leida(ruta);
    } catch (const std::exception& e) {
        // Rows read before the failure are dropped, so the caller gets the whole group or nothing,
        // never a part of it.
        r.clear();
        avisa_base_ilegible(ruta, "the members of the group folder", e.what());
    }
    return r;
}

} // namespace vt::data

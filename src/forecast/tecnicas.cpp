#include "forecast/tecnicas.hpp"

#include "app/estado.hpp"
#include "app/par_cartas.hpp"
#include "data/peticion.hpp"
#include "forecast/diaria.hpp"
#include "forecast/direcciones.hpp"
#include "forecast/retornos.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::forecast {

namespace {

template <class F>
data::ResultadoTecnica escribe(F&& escritura) {
    data::ResultadoTecnica r;
    try {
        escritura();
        r.hecho = true;
    } catch (const platform::FileError& e) {
        r.motivo = e.what();
    }
    return r;
}

data::ResultadoTecnica escribe_resultado(const ResultadoCarta& c) {
    if (!c.ok()) return {false, c.motivo};
    return escribe([&] { escribe_carta(c.carta); });
}

// The chart written also goes to the technique's own file, which the
// chart-pair menu pairs.
data::ResultadoTecnica con_archivo(data::ResultadoTecnica r, const char* archivo) {
    if (r.hecho) app::guarda_registro_tecnica(platform::folders().temp_folder, archivo);
    return r;
}

const char* segun_sentido(const char* directa, const char* conversa) {
    return settings::ajustes_perfil().modo_c ? conversa : directa;
}

} // namespace

data::ResultadoTecnica solar(int edad) {
    return con_archivo(escribe_resultado(calcula_solar(edad)), edad < 0 ? "datossc.tmp" : "datossd.tmp");
}

data::ResultadoTecnica lunar(const std::string& fechalun) {
    return con_archivo(escribe_resultado(calcula_lunar(fechalun)), segun_sentido("datosld.tmp", "datoslc.tmp"));
}

data::ResultadoTecnica revolucion(int m, const std::string& fecharev) {
    const data::ResultadoTecnica r = con_archivo(escribe_resultado(calcula_revolucion(m, fecharev)), "datosrv.tmp");
    // The planetary return pairs with the radix it was computed from.
    if (r.hecho) {
        try {
            const std::string c = platform::folders().temp_folder;
            text::write_lines(platform::file_in_folder(c, "datossn.tmp"),
                              text::read_lines(platform::file_in_folder(c, "datosn.tmp")));
        } catch (const std::exception&) {
            // The pair menu then leaves Radix-Return off; the return itself stands.
        }
    }
    return r;
}

data::ResultadoTecnica secundarias(int indice) {
    return escribe_resultado(calcula_secundarias(indice));
}

data::ResultadoTecnica dire(const std::string& fecha) {
    return escribe_resultado(calcula_dire(fecha));
}

data::ResultadoTecnica diaria_escrita(std::string& fecha, const std::string& hora,
                                      std::string& gmt, std::string& lat, std::string& lon) {
    return con_archivo(escribe([&] { diaria(fecha, hora, gmt, lat, lon); }), "datosdi.tmp");
}

data::ResultadoTecnica horaria_escrita(std::string& fecha, std::string& hora,
                                       const std::string& gmt, std::string& lat,
                                       std::string& lon) {
    return con_archivo(escribe([&] { horaria(fecha, hora, gmt, lat, lon); }), "datosho.tmp");
}

void instala_ganchos_tecnicas() {
    auto& g = data::ganchos_tecnicas();
    g.solar = solar;
    g.lunar = lunar;
    g.revolucion = revolucion;
    g.secundarias = secundarias;
    g.dire = dire;
    g.diaria = diaria_escrita;
    g.horaria = horaria_escrita;
    // The typed place of a relocated request becomes the relocation place.
    data::ganchos_peticion().reubica = [](const std::string& lat, const std::string& lon) {
        app::app().lat_local = lat;
        app::app().lon_local = lon;
    };
}

} // namespace vt::forecast

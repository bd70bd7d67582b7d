#include "forecast/tecnicas.hpp"

#include "app/estado.hpp"
#include "data/peticion.hpp"
#include "forecast/diaria.hpp"
#include "forecast/direcciones.hpp"
#include "forecast/retornos.hpp"
#include "platform/errors.hpp"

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

} // namespace

data::ResultadoTecnica solar(int edad) { return escribe_resultado(calcula_solar(edad)); }

data::ResultadoTecnica lunar(const std::string& fechalun) {
    return escribe_resultado(calcula_lunar(fechalun));
}

data::ResultadoTecnica revolucion(int m, const std::string& fecharev) {
    return escribe_resultado(calcula_revolucion(m, fecharev));
}

data::ResultadoTecnica secundarias(int indice) {
    return escribe_resultado(calcula_secundarias(indice));
}

data::ResultadoTecnica dire(const std::string& fecha) {
    return escribe_resultado(calcula_dire(fecha));
}

data::ResultadoTecnica diaria_escrita(std::string& fecha, const std::string& hora,
                                      std::string& gmt, std::string& lat, std::string& lon) {
    return escribe([&] { diaria(fecha, hora, gmt, lat, lon); });
}

data::ResultadoTecnica horaria_escrita(std::string& fecha, std::string& hora,
                                       const std::string& gmt, std::string& lat,
                                       std::string& lon) {
    return escribe([&] { horaria(fecha, hora, gmt, lat, lon); });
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

#pragma once
// A clean client-database state in a temporary program folder for each
// test: settings, engine and subject reset, scripted dialogs, numbered
// texts that name their number ("T885"), and a client database
// `clients.mdb` with the table "Clients".
#include <string>
#include <vector>

#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/grupo.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::data::prueba {

class Entorno : public vt::prueba::CarpetaTemporal {
protected:
    Entorno() : CarpetaTemporal("clientes") {}

    void SetUp() override {
        CarpetaTemporal::SetUp();
        clientes() = EstadoClientes{};
        carpeta_grupo() = CarpetaGrupo{};
        auto& a = settings::ajustes_perfil();
        auto& a_textos = settings::ajustes_textos();
        for (int n = 0; n <= 1800; ++n) a_textos.textos[n] = "T" + std::to_string(n);
        a.campo_orden = "APNOM";
        engine::fechas().fecha_hoy = "16/12/2026";
        engine::fechas().hora_actual = "10:00:00";
        base = raiz + "clients.mdb";
        platform::Database::create(base).close();
        crea_tabla_clientes(base, "Clients");
        a.base_actual = base;
    }

    // Messages shown, in order.
    std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& c : dialogos.calls)
            if (!c.is_input && !c.is_file) r.push_back(c.text);
        return r;
    }
    long filas(const std::string& tabla, const std::string& ruta = {}) {
        platform::Database db = platform::Database::open(ruta.empty() ? base : ruta);
        return db.open_table(tabla).record_count();
    }
    // The editor's entry for a birth in Buenos Aires, 15/03/1975 14:30:00.
    static EntradaCliente nacido_en_buenos_aires(const std::string& apellido, const std::string& nombre) {
        EntradaCliente e;
        e.apellido = apellido;
        e.nombre = nombre;
        e.fecha = "15/03/1975";
        e.hora = "14:30:00";
        e.gmt = "+03:00";
        e.latitud = "34.36.00 S";
        e.longitud = "058.27.00 W";
        e.ciudad = "BUENOS AIRES";
        e.pais_codigo = "AR";
        e.pais_nombre = "Argentina";
        return e;
    }

    std::string base;
};

} // namespace vt::data::prueba

#pragma once
// A small events database for the tests of the windows that read events:
// one group table with the fields the events store keeps, rows given out of
// their Juliano order.
#include "platform/database.hpp"

#include <string>
#include <vector>

namespace vt::data::prueba {

struct EventoPrueba {
    long nro;
    const char* nombre;
    const char* fecha;  // "dd/mm/yyyy"
    double hora;        // fraction of a day
    double juliano;
};

inline void crea_eventos(const std::string& archivo, const std::string& grupo,
                         const std::vector<EventoPrueba>& eventos) {
    using platform::FieldDef;
    using platform::FieldType;
    platform::Database db = platform::Database::create(archivo);
    db.create_table({grupo,
                     {FieldDef{"Nro", FieldType::Long}, FieldDef{"Nombre", FieldType::Text, 50},
                      FieldDef{"Fecha", FieldType::Text, 15}, FieldDef{"Hora", FieldType::DateTime},
                      FieldDef{"GMT", FieldType::Text, 6}, FieldDef{"Latitud", FieldType::Text, 15},
                      FieldDef{"Longitud", FieldType::Text, 15}, FieldDef{"Juliano", FieldType::Single}},
                     {}});
    auto rs = db.open_table(grupo);
    for (const auto& e : eventos) {
        rs.add_new();
        rs.set("Nro", e.nro);
        rs.set("Nombre", e.nombre);
        rs.set("Fecha", e.fecha);
        rs.set("Hora", e.hora);
        rs.set("GMT", "+00:00");
        rs.set("Latitud", "47.22.00 N");
        rs.set("Longitud", "008.33.00 E");
        rs.set("Juliano", e.juliano);
        rs.update();
    }
}

} // namespace vt::data::prueba

#pragma once
// What the File commands drive in the client picker, installed by the
// picker window (the commands are plain C++ and reach no window directly).
// Every hook may be missing: the commands then only change the databases
// and the shared values.
#include <functional>
#include <string>
#include <vector>

namespace vt::data {

struct Selector {
    // Points the client list away from the current database, so that the
    // database is not held open while it is copied or a table changes.
    std::function<void()> libera;
    // Refills the table box with these names (capitals).
    std::function<void(const std::vector<std::string>& tablas)> lista;
    // The text the table box shows, and setting it.
    std::function<std::string()> texto_tabla;
    std::function<void(const std::string&)> fija_texto_tabla;
    // The picker's activation: caption, table box and client list from
    // base_actual and tabla_clientes.
    std::function<void()> activa;
    // Reads the highlighted client into the chart subject unless the
    // subject holds it as read (see toma_sujeto_resaltado).
    std::function<void()> toma_resaltado;
    // Before a command moves the picker off its database or table: the
    // client editor's unsaved change asked about (saved or dropped); false
    // when the user keeps it, and the command then changes nothing.
    std::function<bool()> deja_editor;
};
Selector& selector();

} // namespace vt::data

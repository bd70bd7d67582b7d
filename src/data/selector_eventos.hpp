#pragma once
// The one stored-event selector: the events of the current group listed in
// list order (ascending Juliano, then Nro), the entry at indice_evento
// shown, and a choice that takes the record at that position of a freshly
// read copy into indice_evento and the selected-event values of
// engine::sujeto(), then runs the host's follow-up. The event window, the
// request window and the dated windows all choose through it, so one
// position gives one event everywhere.
#include <functional>
#include <string>
#include <vector>

#include "data/eventos_lectura.hpp"

namespace vt::data {

// How a host lists and names the events: in capitals (the dated windows),
// or as stored without outer blanks (the event window).
enum class FormaNombre { Mayusculas, Recortado };

struct ListaSelector {
    std::vector<std::string> entradas;
    std::string texto;  // the entry at indice_evento, empty when none
    bool leida = true;  // false: the database or the group could not be read
};

// Fills the list from `grupo` of the events database at `ruta` and sets
// n_eventos; a database or group that cannot be read gives an empty list.
ListaSelector llena_selector(const std::string& ruta, const std::string& grupo, FormaNombre forma);

// The choice of the entry at `posicion`. Past the end of the group nothing
// changes and the follow-up does not run; when the database cannot be read
// the values keep what they held and the follow-up runs with them. Returns
// whether an event was taken; `leido` then receives its record (the host
// needs its city and country text for the place part).
bool elige_evento(const std::string& ruta, const std::string& grupo, int posicion, FormaNombre forma,
                  const std::function<void()>& seguimiento = {}, EventoLeido* leido = nullptr);

// The selected-event values of one stored event: fecha_evento is its date
// "dd/mm/yyyy" with its calendar letter at position 11 (a date that does not
// read as one is kept as stored), lat_evento the latitude behind a blank.
void pon_evento_elegido(const EventoLeido& e, FormaNombre forma);

} // namespace vt::data

#pragma once
// The stored-event list of the transit windows: filled through the one
// selector from the current event group, the chosen event shown.
#include <QComboBox>

#include <string>

namespace vt::forecast::ui {

// Fills `lista` and returns the number of its entries.
int llena_lista_eventos(QComboBox* lista);
// Whether event analysis is on and an event of a list of `n_eventos` is chosen.
bool evento_elegido(int n_eventos);
// The events database of the program folder.
std::string ruta_eventos();

} // namespace vt::forecast::ui

#pragma once
// The time-table row editor of the client editor's second tab: Copy, Paste
// and Delete on the rows the place panel read last (Data3), and the change
// of one cell in place, each written through the places database. Paste and
// Delete read the rows again, so the grid shows them from the first. They
// ask nothing; a Paste or Delete the table refuses changes nothing and says
// why.
#include <array>
#include <string>

#include "data/panel_lugar.hpp"

namespace vt::data {

struct RegistroCopiado {
    bool lleno = false;                 // a Copy has run since the form was loaded
    std::array<std::string, 9> campos;  // continente, cod_pais, ttnr, intervalo, año, mes, dia, hora, zona
};

// The row at `fila` of the shown rows, read from its table; a field that
// holds no value gives an empty slot. No such row leaves the buffer as it
// was; a row the table cannot give (the atlas locked, the row gone) is told
// and empties the buffer.
bool copia_registro(PanelLugar& p, int fila, RegistroCopiado& r);
// A new row from the buffer. With nothing copied nothing is added, and the
// user is told: a row of blanks and zeros would be an undated link row that
// breaks the table.
bool pega_registro(PanelLugar& p, const RegistroCopiado& r);
bool borra_registro(PanelLugar& p, int fila);
// One cell typed in the grid: written at once and kept in the shown rows
// (no fresh read, so the grid stays where it is). Returns why the table
// refused it, empty when written.
std::string cambia_celda(PanelLugar& p, int fila, int columna, const std::string& texto);

// The nine cells of a row as the grid shows them.
std::array<std::string, 9> celdas_horario(const FilaHoraria& f);

} // namespace vt::data

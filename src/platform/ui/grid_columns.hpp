#pragma once
// Column widths of the grids: the design gives each column a width measured
// for the old faces; these widen a column (never narrow it) so that what it
// holds shows whole in the faces the program draws with.
#include <QTableView>

namespace vt::platform::ui {

// The column's heading shows whole.
void widen_to_heading(QTableView* grid, int column);

// The heading and the texts of the cells show whole.
void widen_to_cells(QTableView* grid, int column);

} // namespace vt::platform::ui

#include "platform/ui/grid_columns.hpp"

#include <QHeaderView>

#include <algorithm>

namespace vt::platform::ui {

void widen_to_heading(QTableView* grid, int column) {
    const int need = grid->horizontalHeader()->sectionSizeHint(column);
    if (need > grid->columnWidth(column)) grid->setColumnWidth(column, need);
}

void widen_to_cells(QTableView* grid, int column) {
    widen_to_heading(grid, column);
    const QAbstractItemModel* m = grid->model();
    if (!m) return;
    // Every row counts, shown or not: a code further down must not be cut
    // once the user scrolls to it.
    const QFontMetrics fm(grid->font());
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
                       (grid->showGrid() ? 1 : 0);
    int widest = 0;
    for (int r = 0; r < m->rowCount(); ++r)
        widest = std::max(widest, fm.horizontalAdvance(m->index(r, column).data().toString()));
    if (widest + margin > grid->columnWidth(column)) grid->setColumnWidth(column, widest + margin);
}

} // namespace vt::platform::ui

#include "platform/ui/grid_columns.hpp"

#include <QHeaderView>


namespace vt::platform::ui {

void widen_to_heading(QTableView* grid, int column) {
    const int need = grid->horizontalHeader()->sectionSizeHint(column);
    if (need > grid->columnWidth(column)) grid->setColumnWidth(column, need);
}

void widen_to_cells(QTableView* grid, int column) {
    // The view's own measure of heading and cells, as its delegate draws
    // them; the design's width stays the least.
    const int design = grid->columnWidth(column);
    grid->resizeColumnToContents(column);
    if (grid->columnWidth(column) < design) grid->setColumnWidth(column, design);
}

} // namespace vt::platform::ui

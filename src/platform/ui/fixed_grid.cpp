/*
 * Builds a table that the user can neither edit nor select, with row 0 and column 0 as ordinary
 * grey cells in place of Qt's own headers. The constructor gives each cell its item, so the text
 * methods only look items up and convert between Windows-1252 and Qt's strings.
 */
#include "platform/ui/fixed_grid.hpp"

#include "platform/text.hpp"
#include "platform/ui/image_surface.hpp"

#include <QHeaderView>

#include <cmath>

namespace vt::platform::ui {
namespace {

// Rounds to the nearest pixel: at 15 twips per pixel, 1000 twips is 66.67 and becomes 67.
int pixels(double twips) { return int(std::lround(twips / screen_twips_per_pixel())); }

} // namespace

FixedGrid::FixedGrid(int rows, int cols, QWidget* parent) : QTableWidget(rows, cols, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Qt's default minimum would otherwise hold narrow columns and rows wider than the size asked
    // for.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    const QColor fijo(192, 192, 192);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto* item = new QTableWidgetItem();
            if (r == 0 || c == 0) item->setBackground(fijo);
            setItem(r, c, item);
        }
}

void FixedGrid::set_column_width_twips(int col, double twips) { setColumnWidth(col, pixels(twips)); }

void FixedGrid::set_row_height_twips(int row, double twips) { setRowHeight(row, pixels(twips)); }

void FixedGrid::set_font_size(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

// A position with no item, such as one outside the grid, is ignored here and reads back as empty
// text.
void FixedGrid::set_text(int row, int col, const std::string& cp1252) {
    if (QTableWidgetItem* i = item(row, col)) i->setText(QString::fromStdString(vt::text::cp1252_to_utf8(cp1252)));
}

std::string FixedGrid::text(int row, int col) const {
    const QTableWidgetItem* i = item(row, col);
    return i ? vt::text::utf8_to_cp1252(i->text().toStdString()) : std::string();
}

} // namespace vt::platform::ui

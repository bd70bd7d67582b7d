#pragma once
// A small grid of text cells with one fixed heading row and one fixed
// heading column, as the detail tables of several windows use it. Sizes are
// given in twips; cells hold Windows-1252 text. Read only for the user.
#include <QTableWidget>

#include <string>

namespace vt::platform::ui {

class FixedGrid : public QTableWidget {
public:
    FixedGrid(int rows, int cols, QWidget* parent = nullptr);

    void set_column_width_twips(int col, double twips);
    void set_row_height_twips(int row, double twips);
    // The cells' font size in points.
    void set_font_size(double points);

    void set_text(int row, int col, const std::string& cp1252);
    std::string text(int row, int col) const;
};

} // namespace vt::platform::ui

#pragma once
// One orb grid of the window configura: the 23 x 21 texts of a section of
// the orb file, row 0 and column 0 shown as fixed headings (kept and saved,
// never current, never edited), every other cell edited key by key by the
// window through al_teclear.
#include <QLabel>
#include <QTableWidget>

#include <functional>
#include <string>

#include "settings/orbes.hpp"

namespace vt::settings::ui {

class RejillaOrbesVista : public QTableWidget {
public:
    explicit RejillaOrbesVista(QWidget* parent = nullptr);

    void carga(const RejillaOrbes& r);
    const RejillaOrbes& rejilla() const { return rejilla_; }

    // Text of the current cell (grid row and column, both from 1).
    std::string texto_actual() const;
    void pon_texto_actual(const std::string& cp1252);
    // Makes grid cell (fila, columna), both from 1, the current one.
    void elige(int fila, int columna);
    std::string texto(int fila, int columna) const;

    // Widths of grid columns 0..20 in twips, and the text font.
    void pon_anchos(const std::function<int(int)>& twips);
    void pon_fuente(const QFont& f);

    // A character (Windows-1252), Backspace (8) or Escape (27) typed in the
    // current cell.
    std::function<void(char)> al_teclear;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void coloca_esquina();
    RejillaOrbes rejilla_{};
    QLabel* esquina_;  // heading cell (0, 0)
};

} // namespace vt::settings::ui

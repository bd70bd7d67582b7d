/*
 * Shows a RejillaOrbes as a table and turns key presses into characters for its owner. Row 0 and
 * column 0 of the data are headings, so table cell (f, c) stands for rejilla_[f + 1][c + 1]. The
 * Windows-1252 texts in rejilla_ are what texto() returns and the table items only display them,
 * so a change has to be written to both. Qt's own cell editing is off: keys go out through
 * al_teclear, and new text comes in through pon_texto_actual.
 */
#include "settings/ui/configura_rejilla.hpp"

#include "platform/ui/grid_columns.hpp"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/text.hpp"
#include "settings/ui/controles_color.hpp"
#include "settings/ventanas_orbes.hpp"

namespace vt::settings::ui {

RejillaOrbesVista::RejillaOrbesVista(QWidget* parent)
    : QTableWidget(kFilasRejilla - 1, kColumnasRejilla - 1, parent), esquina_(new QLabel(this)) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultSectionSize(px(240));
    esquina_->setMargin(2);
    // Each cell gets its item now because item() returns null for a cell without one, and carga
    // and pon_texto_actual use the result directly.
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) setItem(f, c, new QTableWidgetItem);
    carga(rejilla_);
}

void RejillaOrbesVista::carga(const RejillaOrbes& r) {
    rejilla_ = r;
    // The table owns the heading items and deletes those they replace, so repeated loads need no
    // cleanup.
    for (int c = 1; c < kColumnasRejilla; ++c)
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(texto_qt(rejilla_[0][static_cast<std::size_t>(c)])));
    for (int f = 1; f < kFilasRejilla; ++f)
        setVerticalHeaderItem(f - 1, new QTableWidgetItem(texto_qt(rejilla_[static_cast<std::size_t>(f)][0])));
    for (int f = 1; f < kFilasRejilla; ++f)
        for (int c = 1; c < kColumnasRejilla; ++c) item(f - 1, c - 1)->setText(texto_qt(texto(f, c)));
    esquina_->setText(texto_qt(rejilla_[0][0]));
    for (int c = 0; c < columnCount(); ++c) platform::ui::widen_to_heading(this, c);
}

std::string RejillaOrbesVista::texto(int fila, int columna) const {
    return rejilla_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)];
}

std::string RejillaOrbesVista::texto_actual() const {
    // currentRow() is -1 when no cell is selected, which gives an empty text; table cell (0, 0)
    // reads rejilla_[1][1].
    return currentRow() < 0 ? std::string() : texto(currentRow() + 1, currentColumn() + 1);
}

void RejillaOrbesVista::pon_texto_actual(const std::string& cp1252) {
    const int f = currentRow(), c = currentColumn();
    if (f < 0 || c < 0) return;
    rejilla_[static_cast<std::size_t>(f + 1)][static_cast<std::size_t>(c + 1)] = cp1252;
    item(f, c)->setText(texto_qt(cp1252));
}

// Takes positions with the headings counted, so elige(1, 1) selects table cell (0, 0).
void RejillaOrbesVista::elige(int fila, int columna) { setCurrentCell(fila - 1, columna - 1); }

void RejillaOrbesVista::pon_anchos(const std::function<int(int)>& twips) {
    // Column 0 of the data is the table's vertical header, so its width is set there and data
    // column c becomes table column c - 1.
    verticalHeader()->setFixedWidth(px(twips(0)));
    for (int c = 1; c < kColumnasRejilla; ++c) {
        setColumnWidth(c - 1, px(twips(c)));
        platform::ui::widen_to_heading(this, c - 1);
    }
    coloca_esquina();
}

void RejillaOrbesVista::pon_fuente(const QFont& f) {
    setFont(f);
    horizontalHeader()->setFont(f);
    verticalHeader()->setFont(f);
    esquina_->setFont(f);
    for (int c = 0; c < columnCount(); ++c) platform::ui::widen_to_heading(this, c);
    coloca_esquina();
}

void RejillaOrbesVista::keyPressEvent(QKeyEvent* e) {
    char tecla = 0;
    // These two keys are passed on as control codes, which the printable test below would hold
    // back.
    if (e->key() == Qt::Key_Backspace) tecla = 8;
    else if (e->key() == Qt::Key_Escape) tecla = 27;
    if (tecla) {
        if (al_teclear) al_teclear(tecla);
        e->accept();
        return;
    }
    const std::string texto = text::utf8_to_cp1252(e->text().toStdString());
    // Compared as unsigned because a Windows-1252 letter such as 241 is negative where char is
    // signed and would fail the test against 32.
    const bool imprimible = !texto.empty() && static_cast<unsigned char>(texto[0]) >= 32 && texto[0] != 127;
    if (!imprimible) {
        // Arrows and Tab move between cells; Enter and other control keys
        // put nothing into a cell.
        if (!texto.empty() && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
            e->accept();
            return;
        }
        QTableWidget::keyPressEvent(e);
        return;
    }
    // One key event can carry several characters, while al_teclear takes one at a time.
    for (char c : texto)
        if (al_teclear) al_teclear(c);
    e->accept();
}

void RejillaOrbesVista::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    coloca_esquina();
}

// Covers the corner where the two headers meet with a label for heading [0][0]. It takes its size
// from the headers, so it is placed again after each change of font, width or window size.
void RejillaOrbesVista::coloca_esquina() {
    esquina_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    esquina_->raise();
}

} // namespace vt::settings::ui

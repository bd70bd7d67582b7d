/*
 * Shows the panel's time-table rows in a table view without holding a copy of them. Reads go to
 * p_.cajas.horario at the moment of asking, and a typed cell goes back through cambia_celda.
 * Editing depends on cambios_, which both flags and setData test. Whoever replaces the rows has to
 * call recarga afterwards, because the view learns of a new row count only from that reset.
 */
#include "data/ui/modelo_horario.hpp"

#include "data/horario_editor.hpp"
#include "data/ui/twips.hpp"
#include "platform/dialogs.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data::ui {

namespace {
// Numbers into the language texts, one per column in column order, so the length has to stay equal
// to the nine of columnCount.
const int captions[9] = {1413, 1414, 1415, 1416, 817, 816, 814, 813, 1410};
}

ModeloHorario::ModeloHorario(QObject* padre, PanelLugar& p) : QAbstractTableModel(padre), p_(p) {}

int ModeloHorario::rowCount(const QModelIndex& padre) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return padre.isValid() ? 0 : static_cast<int>(p_.cajas.horario.size());
}

int ModeloHorario::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 9; }

QVariant ModeloHorario::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount() || (rol != Qt::DisplayRole && rol != Qt::EditRole)) return {};
    return q(celdas_horario(p_.cajas.horario[static_cast<std::size_t>(i.row())])[static_cast<std::size_t>(i.column())]);
}

QVariant ModeloHorario::headerData(int seccion, Qt::Orientation o, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return seccion + 1;
    if (seccion < 0 || seccion >= 9) return {};
    return q(settings::ajustes_textos().textos[captions[seccion]]);
}

Qt::ItemFlags ModeloHorario::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (cambios_ && i.isValid()) f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloHorario::setData(const QModelIndex& i, const QVariant& v, int rol) {
    if (!cambios_ || rol != Qt::EditRole || !i.isValid() || i.row() >= rowCount()) return false;
    const std::string nuevo = cp(v.toString());
    // Unchanged text counts as accepted without a write, so opening a cell and leaving it does not
    // touch the database.
    if (nuevo == cp(data(i, Qt::EditRole).toString())) return true;
    const std::string fallo = cambia_celda(p_, i.row(), i.column(), nuevo);
    if (!fallo.empty()) {
        platform::dialogs().message(fallo, platform::Buttons::Ok, platform::Icon::Exclamation, "");
        return false;
    }
    // The whole row, columns 0 to 8, is announced so that a neighbouring cell that changed with
    // this one is redrawn too.
    emit dataChanged(index(i.row(), 0), index(i.row(), 8));
    return true;
}

void ModeloHorario::recarga() {
    // Nothing stands between the two calls because the panel has already replaced the rows. A
    // reset also drops the view's current cell, which escribe sets again.
    beginResetModel();
    endResetModel();
}

} // namespace vt::data::ui

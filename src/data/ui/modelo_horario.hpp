#pragma once
// DBGrid2's model: the time-table rows the place panel read last, nine
// columns in the table's order. With in-place changes allowed (the
// editor's AllowUpdate) a typed cell is written at once through the
// places database; a value the table refuses is told and the cell keeps
// the stored one.
#include <QAbstractTableModel>

#include "data/panel_lugar.hpp"

namespace vt::data::ui {

class ModeloHorario : public QAbstractTableModel {
public:
    ModeloHorario(QObject* padre, PanelLugar& p);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int rol) override;

    // The rows were read again.
    void recarga();
    void permite_cambios(bool si) { cambios_ = si; }
    bool permite_cambios() const { return cambios_; }

private:
    PanelLugar& p_;
    bool cambios_ = false;
};

} // namespace vt::data::ui

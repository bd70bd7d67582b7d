#pragma once
// A read-only table model over one table of the database layer, for grids
// that show large tables: the rowids of the rows to show are read once, in
// order; the rows themselves are fetched a page at a time as the view asks
// and only a few pages are kept.
#include <QAbstractTableModel>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/database.hpp"

namespace vt::platform::ui {

class DatabaseTableModel : public QAbstractTableModel {
public:
    explicit DatabaseTableModel(QObject* parent = nullptr);

    // Shows the rows of `table` (a real table of the file) that `condition`
    // selects (SQL with "?" placeholders bound to `params`; empty: every
    // row), ordered by `order_by` (SQL the caller checked, e.g. a quoted
    // field name), ties in stored order. Throws DatabaseError; the model is
    // then empty.
    void set_source(const std::string& path, const std::string& table, const std::string& condition,
                    const std::vector<Value>& params, const std::string& order_by);
    // Closes the file and shows nothing.
    void release();
    bool bound() const { return db_.is_open(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // Captions replacing the field names of some columns.
    void set_caption(int column, const QString& caption);
    // The value's text of a cell (as the grid shows it), Windows-1252.
    std::string text(int row, int column) const;
    const std::vector<FieldDef>& fields() const { return fields_; }
    // Pages read from the file so far (for tests of the paging).
    int pages_read() const { return pages_read_; }

    static constexpr int page_size = 200;
    static constexpr std::size_t pages_kept = 8;

private:
    const std::vector<std::string>& row(int r) const;

    Database db_;
    std::string table_;
    std::vector<FieldDef> fields_;
    std::vector<long long> rowids_;
    std::map<int, QString> captions_;
    // Page number -> its rows' texts; most recent first in `recent_`.
    mutable std::map<int, std::vector<std::vector<std::string>>> pages_;
    mutable std::list<int> recent_;
    mutable int pages_read_ = 0;
};

} // namespace vt::platform::ui

/*
 * Shows one database table to Qt views while keeping only part of its cells in memory. Loading a
 * source reads the rowids of the matching rows, in their sorted order, and that list fixes which
 * record each row shows. Cells are read later, a page of rows at a time, when a view asks for
 * them, and the pages used most recently are kept. Cell texts stay Windows-1252 until they are
 * handed to Qt.
 */
#include "platform/ui/database_table_model.hpp"

#include <algorithm>
#include <unordered_map>

#include "platform/date_serial.hpp"
#include "platform/text.hpp"

namespace vt::platform::ui {

DatabaseTableModel::DatabaseTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Pages are keyed by row position, so they mean nothing without the rowids they were read for:
// both go in the same reset. The captions stay.
void DatabaseTableModel::release() {
    beginResetModel();
    db_.close();
    table_.clear();
    fields_.clear();
    rowids_.clear();
    pages_.clear();
    recent_.clear();
    endResetModel();
}

void DatabaseTableModel::set_source(const std::string& path, const std::string& table,
                                    const std::string& condition, const std::vector<Value>& params,
                                    const std::string& order_by) {
    // The old source goes first, so a load that fails leaves an empty model.
    release();
    beginResetModel();
    try {
        Database db = Database::open(path, Database::Access::ReadOnly);
        const std::string quoted = db.quoted_table(table);
        std::vector<FieldDef> fields = db.table_def(table).fields;
        std::string sql = "SELECT rowid FROM " + quoted;
        if (!condition.empty()) sql += " WHERE " + condition;
        // The closing rowid settles ties, giving equal keys a fixed order: "Name" becomes "ORDER
        // BY Name, rowid", an empty order_by "ORDER BY rowid".
        sql += " ORDER BY " + (order_by.empty() ? std::string() : order_by + ", ") + "rowid";
        std::vector<long long> ids;
        for (Recordset r = db.query(sql, params); !r.eof(); r.move_next()) ids.push_back(r.value(0).as_integer());
        // Members are set only after the whole query has been read.
        db_ = std::move(db);
        table_ = quoted;
        fields_ = std::move(fields);
        rowids_ = std::move(ids);
    } catch (...) {
        // The reset begun above must be ended on failure too, before the caller gets the
        // exception.
        endResetModel();
        throw;
    }
    endResetModel();
}

int DatabaseTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rowids_.size());
}

int DatabaseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

// Expects a row in range, which text() checks. The reference points into the page cache, so a
// later call that drops the page ends it.
const std::vector<std::string>& DatabaseTableModel::row(int r) const {
    const int page = r / page_size;
    auto it = pages_.find(page);
    if (it == pages_.end()) {
        const int first = page * page_size;
        const int last = std::min<int>(first + page_size, static_cast<int>(rowids_.size()));
        std::string marks;
        std::vector<Value> ids;
        for (int i = first; i < last; ++i) {
            marks += marks.empty() ? "?" : ", ?";
            ids.emplace_back(rowids_[static_cast<std::size_t>(i)]);
        }
        // IN promises no order, so rows are gathered by rowid and then laid out as in rowids_.
        std::unordered_map<long long, std::vector<std::string>> by_id;
        Recordset rs = const_cast<Database&>(db_).query(
            "SELECT rowid AS vt_rowid, * FROM " + table_ + " WHERE rowid IN (" + marks + ")", ids);
        for (; !rs.eof(); rs.move_next()) {
            std::vector<std::string> cells;
            for (std::size_t c = 0; c < fields_.size(); ++c) {
                // Column 0 is vt_rowid, so field c is found at c + 1.
                const Value v = rs.value(static_cast<int>(c) + 1);
                if (v.is_null()) cells.emplace_back();
                else if (fields_[c].type == FieldType::DateTime) cells.push_back(date_text(v.as_real()));
                else cells.push_back(v.as_text());
            }
            by_id[rs.value(0).as_integer()] = std::move(cells);
        }
        std::vector<std::vector<std::string>> rows;
        // A rowid no longer in the table gets an empty row here, which text() shows as blank
        // cells.
        for (int i = first; i < last; ++i) rows.push_back(by_id[rowids_[static_cast<std::size_t>(i)]]);
        it = pages_.emplace(page, std::move(rows)).first;
        ++pages_read_;
        recent_.push_front(page);
        // The page just read is at the front, so the least recently used go first.
        while (recent_.size() > pages_kept) {
            pages_.erase(recent_.back());
            recent_.pop_back();
        }
    } else {
        recent_.remove(page);
        recent_.push_front(page);
    }
    return it->second[static_cast<std::size_t>(r - page * page_size)];
}

std::string DatabaseTableModel::text(int r, int column) const {
    if (r < 0 || r >= rowCount() || column < 0 || column >= columnCount()) return {};
    const auto& cells = row(r);
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string();
}

QVariant DatabaseTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return QString::fromStdString(text::cp1252_to_utf8(text(index.row(), index.column())));
}

QVariant DatabaseTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return section + 1;
    if (auto it = captions_.find(section); it != captions_.end()) return it->second;
    if (section >= 0 && section < columnCount())
        return QString::fromStdString(text::cp1252_to_utf8(fields_[static_cast<std::size_t>(section)].name));
    return {};
}

// Kept by column number and preferred to the field name, also after another source is set.
void DatabaseTableModel::set_caption(int column, const QString& caption) {
    captions_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

} // namespace vt::platform::ui

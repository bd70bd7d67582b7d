#pragma once
// The database layer: SQLite files in place of the old Access/Jet databases,
// with what the program uses of them (table definitions, table recordsets
// with an index and Seek, recordsets from SQL, transactions).
//
// Files. The databases keep their names (`idiomaVT.mdb`, `clients.mdb`,
// `temp.mdb`) but are SQLite files. A real Access file (its header reads
// "Standard Jet DB" or "Standard ACE DB") is refused with a DatabaseError
// saying so. The files are not encrypted: the password the old databases
// carried survives only as a setting, database_password().
//
// Text. Strings at this interface are Windows-1252 bytes like everywhere in
// the core; inside the file text is UTF-8, so the supplied .sql sources and
// any SQLite tool read it plainly. Text columns created here, and their
// indexes, are declared COLLATE NOCASE, SQLite's own order, so that any
// SQLite tool can check, change, VACUUM, dump and restore the files. The
// program's order (letters without regard to case, accented letters next to
// their base letter: "Alpha", "bravo", "Charlie", "\xC9" "cole", "Zulu";
// collation.hpp) is installed on every connection and given in the
// program's statements: in_text_order(), and the table recordsets' index
// order and Seek. A file is marked as being in this form (PRAGMA
// user_version 2); one without the mark (a dump restored by another tool)
// is told by the statements of its schema, every index term on text naming
// COLLATE NOCASE, and opened as it is. One of an earlier form (text columns
// in the program's order, VT_NOCASE; or in NOCASE while the program took
// that name over for its own order, so that their indexes, naming no
// collation, were built in it) is brought to this form when it is first
// opened, in one transaction, and marked, with its progress told through
// dialogs().progress(); one that cannot be written is read as it stands,
// its indexes in the order they were built in.
//
// Names. Table and field names are matched without regard to letter case;
// a table of the exact spelling comes first, and a name that fits two
// tables of no exact spelling ("M\xDCLLER" and "M\xFCller" made by another
// tool, both "m\xFCller" to the program) is refused with both named.
// A name that comes from data, a profile or typed input enters SQL only
// through checked_table() / quoted_table() (checked against the database's
// real tables) or quoted_from_list() (checked against a fixed list); anything
// else is refused before any SQL runs. Values always go in as bound
// parameters. A double-quoted name is always a name: one that is no column
// fails instead of being taken as a string.
//
// Field kinds and how they are stored (the declared column types, so a table
// created here reads back with the same definition):
//   Text(n)              TEXT(n), or TEXT NONEMPTY(n) when empty text is
//                        refused; at most n characters
//   Long                 INTEGER; with auto-increment it is the table's
//                        INTEGER PRIMARY KEY AUTOINCREMENT (one per table)
//   Single               FLOAT; values are rounded to single precision
//   Double               DOUBLE
//   DateTime             DATETIME, a day count (see date_serial.hpp)
//   Boolean              BOOLEAN, -1 for yes and 0 for no as the old engine
// Indexes keep their own names per table (stored as "<table>.<index>");
// a primary index is the table's PRIMARY KEY; a required index makes its
// fields NOT NULL.
//
// Rows. A table recordset without an index holds the rows in stored order
// (rowid, i.e. the order they were added in); with an index, in the order of
// the index fields, ties in stored order. The rows are listed when a move,
// a count or a position first needs them: a Seek and the reading of the row
// it found read that one row, whatever the table's size.
//
// Errors. Every failure throws DatabaseError with a sentence naming the file,
// table or field; nothing is passed over silently.
//
// Threads. A Database, and everything opened from it, is used by the thread
// that opened it: SQLite does not lock a connection on every call.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_serial.hpp"
#include "platform/errors.hpp"

struct sqlite3;

namespace vt::platform {

// The password the language and places databases were supplied with. A
// setting (environment variable VT_DATABASE_PASSWORD overrides the default);
// never logged or shown. SQLite files carry no password, so opening does
// not need it; it is kept for the code that names it.
const std::string& database_password();
void set_database_password(std::string password);

// A field or parameter value: null, whole number, real number or text
// (Windows-1252).
class Value {
public:
    enum class Kind { Null, Integer, Real, Text };
    Value() = default;
    Value(int v) : kind_(Kind::Integer), integer_(v) {}
    Value(long v) : kind_(Kind::Integer), integer_(v) {}
    Value(long long v) : kind_(Kind::Integer), integer_(v) {}
    Value(double v) : kind_(Kind::Real), real_(v) {}
    Value(const char* v) : kind_(Kind::Text), text_(v) {}
    Value(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    Value(std::string_view v) : kind_(Kind::Text), text_(v) {}

    // A text that Windows-1252 cannot hold (CJK, emoji, an r with caron):
    // as_text() gives its Windows-1252 form with "?" for each such character,
    // and the value keeps the UTF-8 bytes, which it writes back unchanged.
    // Texts read from the database come this way when they need to.
    static Value from_utf8(std::string utf8);
    // The same in place (a reused row keeps its text buffers).
    void assign_utf8(std::string_view utf8);
    // A text, or null, in place: the value keeps its storage for the next
    // text (a record written again and again).
    void assign_text(std::string_view text);
    void clear();
    // The UTF-8 bytes such a text keeps; nullptr for every other value.
    const std::string* utf8() const { return utf8_.empty() ? nullptr : &utf8_; }
    // The text in UTF-8: the kept bytes, else the Windows-1252 text converted.
    std::string as_utf8() const;

    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }
    // Conversions: null reads 0 or ""; text reads as a number leniently
    // (vt::text::val); numbers read as text in the plain form without a
    // leading blank ("12", "0.5", "-2.25").
    long long as_integer() const;  // reals round to nearest; DatabaseError beyond 64 bits
    double as_real() const;
    std::string as_text() const;
    // The Windows-1252 text of a text value without a copy (empty for the
    // other kinds).
    std::string_view text_view() const { return kind_ == Kind::Text ? std::string_view(text_) : std::string_view(); }

private:
    Kind kind_ = Kind::Null;
    long long integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::string utf8_;  // only for a text outside Windows-1252
};

enum class FieldType { Text, Long, Single, Double, DateTime, Boolean };

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 255;               // Text: maximum number of characters
    bool allow_empty = true;      // Text: whether "" is accepted
    bool auto_increment = false;  // Long: the database assigns 1, 2, 3...
    bool operator==(const FieldDef&) const = default;
};

struct IndexDef {
    std::string name;
    std::vector<std::string> fields;
    bool primary = false;   // implies unique and required
    bool unique = false;
    bool required = false;  // no null in the index fields
    bool operator==(const IndexDef&) const = default;
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;   // in creation order
    std::vector<IndexDef> indexes;  // in name order when read back
    bool operator==(const TableDef&) const = default;
};

// "name" with inner quotes doubled: an identifier for SQL. Use it only on
// names that were checked (see quoted_table, quoted_from_list).
std::string quote_identifier(std::string_view name);

// `expression` (a checked name, or SQL built only from such) compared and
// sorted in the program's text order: ORDER BY in_text_order("Nombre"),
// WHERE in_text_order("Pais") = ?. Text columns are declared in SQLite's
// own NOCASE, which other tools know; the program's statements give its
// order with this.
std::string in_text_order(std::string_view expression);

// The quoted spelling from `allowed` that equals `name` without regard to
// case; throws DatabaseError when the name is not in the list.
std::string quoted_from_list(std::string_view name, const std::vector<std::string>& allowed);

// A deterministic SQL function: the same arguments always give the same
// value. Arguments and result are Values (text in Windows-1252).
using SqlFunction = Value (*)(const Value* arguments, int count);

// Makes `name` with `arguments` arguments (-1: any number) known to every
// connection opened from now on, the grid models' own included. Registering
// a name again replaces its function for later connections.
void register_sql_function(const std::string& name, int arguments, SqlFunction function);

class Recordset;
struct Connection;
class PreparedStatement;

class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    Database();  // not open
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates a new, empty database file; fails when the file exists.
    static Database create(const std::string& path);
    // Creates the database file `path` whole or not at all: `fill` writes
    // the new database under "<path>.vt-part" (its path()), which takes the
    // name `path` only when `fill` returned; a failure, or the program
    // stopping, leaves no file under `path`. Fails when `path` exists.
    // The side files that copies stopped midway left in its folder are
    // removed first, as copy_to does.
    static void build(const std::string& path, const std::function<void(Database&)>& fill = {});
    // Opens an existing database file; fails when it is missing, is no
    // regular file (a FIFO, a device or a socket, refused without being
    // opened, so that nothing waits on it), is an old Access database or is
    // not a database at all. It fails too, either way, while a "<path>-wal"
    // stands beside a file whose header says it keeps a rollback journal
    // (SQLite would read that log as the file's and write it in on
    // closing); a file in WAL mode, which another tool left, opens with its
    // log as SQLite keeps it. A write that a stopped
    // program left half-done is undone first, for a read-only opening too;
    // when the file cannot be written for that, the opening fails and says
    // so.
    static Database open(const std::string& path, Access access = Access::ReadWrite);

    // What makes the file unusable as a database, if anything: missing,
    // unreadable or no regular file (as for open), empty (0 bytes), an old
    // Access file, no database at all, a "-wal" beside it that is not its
    // own (as for open), or failing SQLite's quick check. Only reads; a
    // write a stopped program left half-done is no damage (the next opening
    // undoes it).
    static std::optional<std::string> damage(const std::string& path);
    // What keeps open() from the file for the "-wal" beside it, if anything.
    static std::optional<std::string> foreign_log(const std::string& path);

    bool is_open() const;
    // Releases this handle; recordsets still open keep the file open until
    // they are destroyed. Closing a closed database does nothing.
    void close();
    const std::string& path() const;

    // The tables, without SQLite's own, ordered by name without regard to
    // case.
    std::vector<std::string> table_names() const;
    // The real spelling of the table called `name`: that exact one, else
    // the one in any case; throws DatabaseError naming them when several
    // tables are `name` in some case but none exactly.
    std::optional<std::string> find_table(std::string_view name) const;
    // As find_table, but throws DatabaseError ("Table 'x' is not in the
    // database ...") when there is none.
    std::string checked_table(std::string_view name) const;
    // quote_identifier(checked_table(name)): the only way a table name from
    // data enters SQL.
    std::string quoted_table(std::string_view name) const;

    TableDef table_def(std::string_view table) const;
    // Creates the table with its fields and indexes in one step; when a
    // table of that name exists (in any case) it fails and leaves that table
    // as it was.
    void create_table(const TableDef& def);
    void drop_table(std::string_view table);
    // Gives the table (any case) the new name, its indexes with it; fails
    // when the name is taken by another table.
    void rename_table(std::string_view table, const std::string& new_name);

    // Copies the whole open database into the file `path` (replacing it):
    // written to "<path>.vt-part" first and renamed only when complete, so
    // a failed copy leaves `path` as it was. The side files that copies
    // stopped midway left in the folder of `path` are removed first
    // (remove_side_files). Throws DatabaseError.
    void copy_to(const std::string& path) const;

    // A table recordset over every row of the table, in stored order,
    // positioned on the first row.
    Recordset open_table(std::string_view table);
    // A read-only recordset of the rows `sql` selects, read at once;
    // `params` are bound to its "?" placeholders in order (their number
    // must match). One statement only. SQL is SQLite's dialect.
    Recordset query(const std::string& sql, const std::vector<Value>& params = {});
    // The same for a reader that shows what it can: a read that fails
    // partway (a damaged page) keeps the rows it gave before, and `stopped`
    // gets why it ended there (empty when every row was read). A statement
    // that cannot be run at all throws, as query() does.
    Recordset query_until_failure(const std::string& sql, const std::vector<Value>& params, std::string& stopped);
    // What a reading past damaged pages did not read: why its first read
    // failed (empty when every row was read), and the number of keys
    // (rowids) in the parts it passed over, so at most that many rows;
    // `counted` is false when a part ran to the table's end and the table
    // keeps no record of its last key.
    struct Unread {
        std::string why;
        long long at_most = 0;
        bool counted = true;
    };
    // The values of `columns` of every row of `table` that SQLite can
    // read, in rowid order, for a reader that shows what it can: where a
    // read fails (a damaged page) the next key that reads is found by
    // probing ahead by rowid, and the reading goes on there. A table
    // without rowids is read up to its first failure.
    Recordset read_past_damage(std::string_view table, const std::vector<std::string>& columns, Unread& unread);
    // Runs one statement with bound parameters; returns the rows changed.
    long long execute(const std::string& sql, const std::vector<Value>& params = {});
    // One statement compiled once and run many times (a batch's UPDATE).
    PreparedStatement prepare(const std::string& sql);
    // Rewrites `outputs` of every row of `table` in one statement (an
    // UPDATE per row costs SQLite a statement run, and a rebuilt set of
    // registers, each time): for each row, in rowid order, `compute` gets
    // its rowid and values of `inputs` and either sets `outputs` (one value per
    // output column, holding what the row before left in them) and returns
    // true, or returns false to leave the row as it was. The columns'
    // constraints are checked as by an UPDATE. When a constraint fails or
    // `compute` throws, no row changes and the DatabaseError or the
    // exception comes out as it was. A table SQLite cannot update in one
    // pass (one with a trigger) is refused with a DatabaseError, its rows
    // unchanged. Returns the number of rows changed.
    using RowRewrite =
        std::function<bool(long long rowid, const std::vector<Value>& inputs, std::vector<Value>& outputs)>;
    long long rewrite_rows(std::string_view table, const std::vector<std::string>& inputs,
                           const std::vector<std::string>& outputs, const RowRewrite& compute);

    // For tests and diagnostics (e.g. tracing the statements run).
    sqlite3* native_handle() const;

private:
    friend class Transaction;
    // query(); a failing step ends the rows and is kept in `stopped` when given.
    Recordset run_query(const std::string& sql, const std::vector<Value>& params, std::string* stopped);
    std::shared_ptr<Connection> conn_;
};

// A statement of one database compiled once. run() binds the values,
// runs it to its end and returns the rows changed; rows() also returns the
// rows it gives. The statement keeps its database's connection alive.
class PreparedStatement {
public:
    PreparedStatement();
    ~PreparedStatement();
    PreparedStatement(PreparedStatement&&) noexcept;
    PreparedStatement& operator=(PreparedStatement&&) noexcept;
    long long run(const std::vector<Value>& params = {});
    std::vector<std::vector<Value>> rows(const std::vector<Value>& params = {});

private:
    friend class Database;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A multi-step change that either completes or leaves the file as it was:
// everything between construction and commit() is undone when the
// transaction is destroyed without commit() (an exception, an early return)
// or when the program stops before commit(). Transactions nest.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    std::shared_ptr<Connection> conn_;
    std::string name_;
    bool open_ = false;
    bool outermost_ = false;
};

// Rows of a table or of a query, with a current row. Moving past the last
// row sets eof(), before the first bof(); an empty recordset is both.
// Field names are matched without regard to case; an unknown name throws.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool is_table() const;  // a table recordset (updatable, with indexes)

    bool eof() const;
    bool bof() const;
    void move_first();
    void move_last();
    void move_next();
    void move_previous();
    long record_count() const;
    // 0-based position of the current row; -1 at bof, record_count() at eof.
    long position() const;
    void move_to(long position);

    // Table recordsets: orders the rows by the named index (of table_def())
    // and moves to the first; an empty name returns to stored order.
    void set_index(std::string_view index_name);
    // Seek "=": makes current the first row, in index order, whose index
    // fields equal `keys` (texts compared without regard to case); fewer
    // keys than index fields compare a leading part. Returns whether one was
    // found; when not, there is no current row (eof()) and no_match() holds.
    bool seek(const std::vector<Value>& keys);
    bool no_match() const;

    // Table recordsets: AddNew / Edit fill a buffer that set() changes and
    // update() writes (the added row then becomes the current row, last in
    // the recordset's order); cancel_update() drops it. update() checks text
    // sizes and empty texts first. delete_current() removes the current row;
    // there is then no current row until a move (move_next goes to the row
    // that followed it). A move drops a pending AddNew or Edit unsaved, as
    // the old engine did.
    void add_new();
    void edit();
    void update();
    void cancel_update();
    void delete_current();
    bool editing() const;

    int field_count() const;
    const FieldDef& field(int index) const;
    // Index of the field called `name` in any case; throws when unknown.
    int field_index(std::string_view name) const;
    bool has_field(std::string_view name) const;

    // The current row's value (or the edit buffer's while editing). Throws
    // when there is no current row.
    Value value(std::string_view field) const;
    Value value(int index) const;
    // value().as_text(), except that a DateTime field reads in the forms of
    // date_text(), a Single with its 7 significant digits ("23.456") and a
    // null reads "".
    std::string text(std::string_view field) const;
    double number(std::string_view field) const;
    long long integer(std::string_view field) const;
    bool is_null(std::string_view field) const;
    bool boolean(std::string_view field) const;

    // Sets a field of the edit buffer, converting to the field's kind (text
    // into a number reads leniently; text into a DateTime in the forms of
    // parse_date_text(); a Single is rounded to single precision). Throws
    // when not editing or when the value cannot be converted.
    void set(std::string_view field, const Value& v);
    // The same; a text for a text field is moved in, not copied.
    void set(std::string_view field, Value&& v);
    void set_null(std::string_view field);
    // The same by field_index(): a caller writing the same fields record
    // after record looks their names up once.
    void set(int field, const Value& v);
    void set(int field, Value&& v);
    // A text by index, written into the buffer's own storage: no value is
    // formed for it when the field is a text field.
    void set_text(int field, std::string_view text);

private:
    friend class Database;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vt::platform

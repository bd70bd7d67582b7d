// The database layer on the SQLite C library. Organised in: connection and
// statements; values; Database (files, tables, definitions); Transaction;
// Recordset (navigation, Seek, editing, fields).
#include "platform/database.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unordered_map>

#include "platform/collation.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_swap.hpp"
#include "platform/text.hpp"

namespace vt::platform {

// ---------------------------------------------------------------------------
// Connection and statements

struct Connection {
    sqlite3* db = nullptr;
    std::string path;
    int savepoints = 0;
    int rewrites = 0;  // rewrites run, for their functions' names
    ~Connection() {
        if (db) sqlite3_close_v2(db);
    }
};

namespace {

std::string utf8(std::string_view cp1252) { return text::cp1252_to_utf8(cp1252); }
std::string cp1252(const unsigned char* s, int n) {
    return s ? text::utf8_to_cp1252(std::string_view(reinterpret_cast<const char*>(s), n)) : std::string();
}

// Eight bytes at a time: every text read or written passes here.
bool is_ascii(std::string_view t) {
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, t.data() + i, 8);
        if (w & 0x8080808080808080ULL) return false;
    }
    for (; i < t.size(); ++i)
        if (t[i] & 0x80) return false;
    return true;
}

bool same_name(std::string_view a, std::string_view b) {
    return text::same_but_case(a, b);
}

[[noreturn]] void fail(const Connection& c, const std::string& what) {
    throw DatabaseError(text::shown_path(c.path) + ": " + what);
}

class Statement {
public:
    Statement(const Connection& c, const std::string& sql_cp1252) : conn_(c) {
        const std::string sql = utf8(sql_cp1252);
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(c.db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail) != SQLITE_OK) {
            // The statement is named for a fault in it; a lock or a damaged
            // file is the file's state, and the user reads no SQL for it.
            const bool in_sql = (sqlite3_extended_errcode(c.db) & 0xff) == SQLITE_ERROR;
            fail(c, std::string(sqlite3_errmsg(c.db)) + (in_sql ? " in \"" + sql_cp1252 + "\"" : ""));
        }
        // Only one statement at a time: nothing can ride along after a ";".
        // A refused statement is finalized here: the destructor does not run
        // for a constructor that throws, and a statement left open would keep
        // the connection alive after its close.
        for (; tail && *tail; ++tail)
            if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') {
                sqlite3_finalize(stmt_);
                stmt_ = nullptr;
                fail(c, "only one SQL statement may be run at a time");
            }
        if (!stmt_) fail(c, "empty SQL statement");
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // `in_place`: the values outlive every step until the next reset(), so
    // ASCII text is bound without SQLite's own copy.
    void bind(const std::vector<Value>& params, bool in_place = false) {
        if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt_))
            fail(conn_, "the statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt_)) +
                            " parameters, " + std::to_string(params.size()) + " given");
        for (size_t i = 0; i < params.size(); ++i) bind(static_cast<int>(i + 1), params[i], in_place);
    }

    void bind(int index, const Value& v, bool in_place = false) {
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case Value::Kind::Null: rc = sqlite3_bind_null(stmt_, index); break;
        case Value::Kind::Integer: rc = sqlite3_bind_int64(stmt_, index, v.as_integer()); break;
        case Value::Kind::Real: rc = sqlite3_bind_double(stmt_, index, v.as_real()); break;
        case Value::Kind::Text: {
            // ASCII text is its own UTF-8: no conversion. Bound as the
            // terminated string it is (a Value's text is a std::string), so
            // that SQLite need not copy it to terminate it for a function
            // such as the length() of the CHECK constraints.
            const std::string_view t = v.text_view();
            if (!v.utf8() && is_ascii(t)) {
                const bool terminated = t.find('\0') == std::string_view::npos;
                rc = sqlite3_bind_text(stmt_, index, t.data(), terminated ? -1 : static_cast<int>(t.size()),
                                       in_place ? SQLITE_STATIC : SQLITE_TRANSIENT);
                break;
            }
            const std::string s = v.utf8() ? *v.utf8() : utf8(t);
            rc = sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) fail(conn_, sqlite3_errmsg(conn_.db));
    }

    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

    // True while there is a row.
    bool step(const std::string& context = {}) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        fail(conn_, (context.empty() ? std::string() : context + ": ") + sqlite3_errmsg(conn_.db));
    }

    // step() for a statement that gives no row, its context (`what` and
    // `name` in quotes) written only when it fails.
    void step_for(const char* what, const std::string& name) {
        if (sqlite3_step(stmt_) != SQLITE_DONE) {
            const std::string why = sqlite3_errmsg(conn_.db);
            fail(conn_, what + name + "\": " + why);
        }
    }

    int columns() const { return sqlite3_column_count(stmt_); }
    std::string column_name(int i) const {
        const char* n = sqlite3_column_name(stmt_, i);
        return n ? text::utf8_to_cp1252(n) : std::string();
    }
    std::string column_decltype(int i) const {
        const char* t = sqlite3_column_decltype(stmt_, i);
        return t ? t : "";
    }

    Value column(int i) const {
        switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
        case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt_, i));
        case SQLITE_NULL: return Value();
        default: {
            const unsigned char* t = sqlite3_column_text(stmt_, i);
            return t ? Value::from_utf8(std::string(reinterpret_cast<const char*>(t),
                                                    static_cast<size_t>(sqlite3_column_bytes(stmt_, i))))
                     : Value(std::string());
        }
        }
    }

private:
    const Connection& conn_;
    sqlite3_stmt* stmt_ = nullptr;
};

void exec(const Connection& c, const std::string& sql, const std::vector<Value>& params = {}) {
    Statement s(c, sql);
    s.bind(params);
    while (s.step()) {
    }
}

// Field kind from a declared column type (ours, or a supplied file's).
FieldDef field_from_decl(const std::string& name, const std::string& decl) {
    FieldDef f;
    f.name = name;
    std::string up = text::to_upper(decl);
    auto has = [&](const char* w) { return up.find(w) != std::string::npos; };
    if (has("BOOL") || has("YESNO") || up == "BIT") f.type = FieldType::Boolean;
    else if (has("DATE") || has("TIME")) f.type = FieldType::DateTime;
    else if (has("CHAR") || has("TEXT") || has("CLOB") || up.empty()) f.type = FieldType::Text;
    else if (has("INT")) f.type = FieldType::Long;
    else if (has("FLOAT") || has("SINGLE")) f.type = FieldType::Single;
    else f.type = FieldType::Double;
    if (f.type == FieldType::Text) {
        const size_t open = up.find('(');
        if (open != std::string::npos) f.size = std::atoi(up.c_str() + open + 1);
        if (f.size <= 0) f.size = 255;
        f.allow_empty = !has("NONEMPTY");
    }
    return f;
}

const char* decl_type(FieldType t) {
    switch (t) {
    case FieldType::Text: return "TEXT";
    case FieldType::Long: return "INTEGER";
    case FieldType::Single: return "FLOAT";
    case FieldType::Double: return "DOUBLE";
    case FieldType::DateTime: return "DATETIME";
    case FieldType::Boolean: return "BOOLEAN";
    }
    return "TEXT";
}

// Stored index names carry their table: SQLite's index names are global.
std::string stored_index_name(const std::string& table, const std::string& index) {
    return table + "." + index;
}

std::string plain_number(double v, bool single = false) {
    std::string s = single ? text::str_single(v) : text::str_double(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    if (!s.empty() && s[0] == '.') s.insert(0, "0");
    else if (s.size() > 1 && s[0] == '-' && s[1] == '.') s.insert(1, "0");
    return s;
}

std::string list_names(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + quote_identifier(n);
    return out;
}

const char* kNoCurrent = "no current record";

} // namespace

// ---------------------------------------------------------------------------
// Settings and values

namespace {
std::string& password_setting() {
    static std::string p = [] {
        const char* env = std::getenv("VT_DATABASE_PASSWORD");
        return std::string(env && *env ? env : "58394615");
    }();
    return p;
}
} // namespace

const std::string& database_password() { return password_setting(); }
void set_database_password(std::string password) { password_setting() = std::move(password); }

namespace {

// A real as the whole number nearest to it; one beyond the 64-bit range (or
// no number at all) is refused rather than converted.
long long whole(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -9.2e18 && r <= 9.2e18))
        throw DatabaseError("The value " + text::str_double(v) + " is out of the range of whole numbers.");
    return static_cast<long long>(r);
}

} // namespace

long long Value::as_integer() const {
    switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Integer: return integer_;
    case Kind::Real: return whole(real_);
    case Kind::Text: return whole(text::val(text_));
    }
    return 0;
}

double Value::as_real() const {
    switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Integer: return static_cast<double>(integer_);
    case Kind::Real: return real_;
    case Kind::Text: return text::val(text_);
    }
    return 0;
}

Value Value::from_utf8(std::string utf8) {
    Value v;
    v.assign_utf8(utf8);
    return v;
}

void Value::assign_text(std::string_view text) {
    kind_ = Kind::Text;
    // Appended to the emptied text when it is no piece of it: the text's
    // storage is reused without the general replacement.
    const char* propio = text_.data();
    const std::less<const char*> antes;
    if (!antes(text.data(), propio) && !antes(propio + text_.size(), text.data())) {
        text_.assign(text);
    } else {
        text_.clear();
        text_.append(text);
    }
    utf8_.clear();
}

void Value::clear() {
    kind_ = Kind::Null;
    integer_ = 0;
    real_ = 0;
    text_.clear();
    utf8_.clear();
}

void Value::assign_utf8(std::string_view utf8) {
    kind_ = Kind::Text;
    utf8_.clear();
    // ASCII reads as itself; only a text that its Windows-1252 form would
    // not give back keeps its bytes.
    if (is_ascii(utf8)) {
        text_.assign(utf8);
        return;
    }
    text_ = text::utf8_to_cp1252(utf8);
    if (text::cp1252_to_utf8(text_) != utf8) utf8_.assign(utf8);
}

std::string Value::as_utf8() const { return utf8_.empty() ? text::cp1252_to_utf8(as_text()) : utf8_; }

std::string Value::as_text() const {
    switch (kind_) {
    case Kind::Null: return {};
    case Kind::Integer: return std::to_string(integer_);
    case Kind::Real: return plain_number(real_);
    case Kind::Text: return text_;
    }
    return {};
}

std::string quote_identifier(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

std::string in_text_order(std::string_view expression) {
    return std::string(expression) + " COLLATE " + kTextOrder;
}

std::string quoted_from_list(std::string_view name, const std::vector<std::string>& allowed) {
    for (const auto& a : allowed)
        if (same_name(a, name)) return quote_identifier(a);
    throw DatabaseError("\"" + std::string(name) + "\" is not one of the names allowed here");
}

// ---------------------------------------------------------------------------
// SQL functions

namespace {

struct RegisteredFunction {
    std::string name;
    int arguments;
    SqlFunction function;
};

// A deque: connections keep pointers to the entries.
std::deque<RegisteredFunction>& registered_functions() {
    static std::deque<RegisteredFunction> f;
    return f;
}

Value value_of(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(v));
    case SQLITE_NULL: return Value();
    default: return Value(cp1252(sqlite3_value_text(v), sqlite3_value_bytes(v)));
    }
}

// `lasting`: `r` outlives the statement's use of the result, so ASCII text
// goes in without SQLite's own copy (terminated, as for a bound text).
void set_result(sqlite3_context* ctx, const Value& r, bool lasting) {
    switch (r.kind()) {
    case Value::Kind::Null: sqlite3_result_null(ctx); break;
    case Value::Kind::Integer: sqlite3_result_int64(ctx, r.as_integer()); break;
    case Value::Kind::Real: sqlite3_result_double(ctx, r.as_real()); break;
    case Value::Kind::Text: {
        const std::string_view t = r.text_view();
        if (!r.utf8() && is_ascii(t)) {
            const bool terminated = t.find('\0') == std::string_view::npos;
            sqlite3_result_text(ctx, t.data(), terminated ? -1 : static_cast<int>(t.size()),
                                lasting ? SQLITE_STATIC : SQLITE_TRANSIENT);
            break;
        }
        const std::string u = r.utf8() ? *r.utf8() : utf8(t);
        sqlite3_result_text(ctx, u.c_str(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    }
    }
}

void call_function(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const SqlFunction f = static_cast<const RegisteredFunction*>(sqlite3_user_data(ctx))->function;
    Value fixed[8];
    std::vector<Value> more;
    Value* args = fixed;
    if (argc > 8) {
        more.resize(static_cast<std::size_t>(argc));
        args = more.data();
    }
    for (int i = 0; i < argc; ++i) args[i] = value_of(argv[i]);
    set_result(ctx, f(args, argc), false);
}

bool install_functions(sqlite3* db) {
    for (const RegisteredFunction& f : registered_functions())
        if (sqlite3_create_function_v2(db, f.name.c_str(), f.arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                       const_cast<RegisteredFunction*>(&f), call_function, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            return false;
    return true;
}

} // namespace

void register_sql_function(const std::string& name, int arguments, SqlFunction function) {
    auto& all = registered_functions();
    for (RegisteredFunction& f : all)
        if (same_name(f.name, name) && f.arguments == arguments) {
            f.function = function;
            return;
        }
    all.push_back({name, arguments, function});
}

// ---------------------------------------------------------------------------
// Database

namespace {

std::shared_ptr<Connection> connect(const std::string& path, int flags, bool old_text_order = false) {
    // Nothing reads SQLite's memory statistics; keeping them costs a lock
    // on every allocation. Only possible before SQLite first starts.
    static const bool no_statistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)no_statistics;
    auto c = std::make_shared<Connection>();
    c->path = path;
    // A connection is used by the thread that opened it only: SQLite need
    // not lock it on every call.
    if (sqlite3_open_v2(path.c_str(), &c->db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string why = c->db ? sqlite3_errmsg(c->db) : "out of memory";
        fail(*c, "cannot open the database: " + why);
    }
    sqlite3_extended_result_codes(c->db, 1);
    sqlite3_busy_timeout(c->db, 5000);
    // A quoted name that is no column must fail, not turn into a string:
    // otherwise ORDER BY "NOMAP" on a table without it sorts by a constant
    // and WHERE "x" = 'x' matches every row.
    sqlite3_db_config(c->db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    if (!install_nocase(c->db, old_text_order)) fail(*c, "cannot install the text order");
    if (!install_functions(c->db)) fail(*c, "cannot install the program's SQL functions");
    return c;
}

Connection& open_conn(const std::shared_ptr<Connection>& c) {
    if (!c) throw DatabaseError("the database is not open");
    return *c;
}

std::vector<std::string> tables_of(const Connection& c) {
    Statement s(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                   "ESCAPE '\\' ORDER BY name COLLATE VT_NOCASE, name");
    std::vector<std::string> names;
    while (s.step()) names.push_back(s.column(0).as_text());
    return names;
}

// The table of that exact spelling, else the one table whose name equals it
// without regard to case; two or more such tables are refused by name
// rather than one of them taken for the other.
std::optional<std::string> table_named(const Connection& c, std::string_view name) {
    std::vector<std::string> alike;
    for (auto& t : tables_of(c)) {
        if (t == name) return t;
        if (same_name(t, name)) alike.push_back(t);
    }
    if (alike.empty()) return std::nullopt;
    if (alike.size() == 1) return alike.front();
    std::string list;
    for (const std::string& t : alike) list += (list.empty() ? "\"" : "\", \"") + t;
    fail(c, "the name \"" + std::string(name) + "\" fits several tables (" + list +
                "\"), whose names differ only in the case of their letters: give the exact name");
}

std::string checked(const Connection& c, std::string_view name) {
    if (auto t = table_named(c, name)) return *t;
    fail(c, "table \"" + std::string(name) + "\" is not in the database");
}

TableDef definition(const Connection& c, const std::string& table) {
    TableDef def;
    def.name = table;
    const std::string q = quote_identifier(table);
    std::vector<std::string> pk;
    std::vector<std::pair<int, std::string>> pk_ordered;
    std::vector<std::string> not_null;
    {
        Statement s(c, "PRAGMA table_info(" + q + ")");
        while (s.step()) {
            const std::string name = s.column(1).as_text();
            FieldDef f = field_from_decl(name, s.column(2).as_text());
            if (s.column(3).as_integer()) not_null.push_back(name);
            if (const long long k = s.column(5).as_integer()) pk_ordered.emplace_back(static_cast<int>(k), name);
            int autoinc = 0;
            const std::string t8 = utf8(table), n8 = utf8(name);
            if (f.type == FieldType::Long &&
                sqlite3_table_column_metadata(c.db, nullptr, t8.c_str(), n8.c_str(), nullptr, nullptr,
                                              nullptr, nullptr, &autoinc) == SQLITE_OK)
                f.auto_increment = autoinc != 0;
            if (f.auto_increment) not_null.push_back(name);
            def.fields.push_back(std::move(f));
        }
    }
    std::sort(pk_ordered.begin(), pk_ordered.end());
    for (auto& [k, n] : pk_ordered) pk.push_back(n);

    std::vector<std::pair<std::string, bool>> indexes;
    {
        Statement s(c, "PRAGMA index_list(" + q + ")");
        while (s.step())
            if (s.column(3).as_text() == "c") indexes.emplace_back(s.column(1).as_text(), s.column(2).as_integer() != 0);
    }
    const std::string prefix = table + ".";
    for (auto& [stored, unique] : indexes) {
        IndexDef ix;
        ix.name = stored.size() > prefix.size() && same_name(stored.substr(0, prefix.size()), prefix)
                      ? stored.substr(prefix.size())
                      : stored;
        ix.unique = unique;
        Statement s(c, "PRAGMA index_info(" + quote_identifier(stored) + ")");
        while (s.step()) ix.fields.push_back(s.column(2).as_text());
        ix.primary = !pk.empty() && ix.fields == pk;
        ix.required = std::all_of(ix.fields.begin(), ix.fields.end(), [&](const std::string& f) {
            return std::find(not_null.begin(), not_null.end(), f) != not_null.end();
        });
        def.indexes.push_back(std::move(ix));
    }
    std::sort(def.indexes.begin(), def.indexes.end(), [](const IndexDef& a, const IndexDef& b) {
        return text::to_lower(a.name) < text::to_lower(b.name);
    });
    return def;
}

// An index's column list: text fields in SQLite's own NOCASE order, which
// every SQLite tool knows, so that another tool keeps such an index sound
// and can check it.
std::string index_columns(const std::vector<std::string>& fields, const std::vector<FieldDef>& defs) {
    std::string out;
    for (const auto& f : fields) {
        out += (out.empty() ? "" : ", ") + quote_identifier(f);
        for (const FieldDef& d : defs)
            if (same_name(d.name, f) && d.type == FieldType::Text) out += " COLLATE NOCASE";
    }
    return out;
}

// The form of the files: text columns and their indexes declared with
// SQLite's own NOCASE, and the program's order given in its statements.
// PRAGMA user_version holds kCurrentForm in a file known to be in it; a
// file without it is looked at when it is opened.
constexpr int kCurrentForm = 2;

int user_version(const Connection& c) {
    Statement s(c, "PRAGMA user_version");
    return s.step() ? static_cast<int>(s.column(0).as_integer()) : 0;
}

// The tables of earlier forms, to be made again in the current one:
//   ordered   a text column or index in kTextOrder, the order no other
//             SQLite tool has (the form before this one)
//   misplaced an index on NOCASE text while the program took NOCASE over
//             with its own order (the first form): its entries may be in an
//             order SQLite does not know
struct EarlierForm {
    std::vector<std::string> ordered, misplaced;
    bool empty() const { return ordered.empty() && misplaced.empty(); }
};

// A statement of the schema cut into its words, names, strings and signs,
// enough to tell which collation each indexed term names.
struct SqlToken {
    enum Kind { Word, Name, String, Sign } kind;
    std::string text;  // a name without its quotes
    int depth;         // parentheses around it
};

std::vector<SqlToken> sql_tokens(const std::string& sql) {
    std::vector<SqlToken> out;
    int depth = 0;
    for (std::size_t i = 0; i < sql.size();) {
        const char ch = sql[i];
        if (std::isspace(static_cast<unsigned char>(ch))) {
            ++i;
        } else if (ch == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            while (i < sql.size() && sql[i] != '\n') ++i;
        } else if (ch == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const std::size_t end = sql.find("*/", i + 2);
            i = end == std::string::npos ? sql.size() : end + 2;
        } else if (ch == '"' || ch == '`' || ch == '[' || ch == '\'') {
            const char close = ch == '[' ? ']' : ch;
            std::string text;
            std::size_t j = i + 1;
            for (; j < sql.size(); ++j) {
                if (sql[j] != close) {
                    text += sql[j];
                } else if (close != ']' && j + 1 < sql.size() && sql[j + 1] == close) {
                    text += close;
                    ++j;
                } else {
                    break;
                }
            }
            out.push_back({ch == '\'' ? SqlToken::String : SqlToken::Name, text, depth});
            i = j + 1;
        } else if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || static_cast<unsigned char>(ch) >= 0x80) {
            std::size_t j = i;
            while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_' || sql[j] == '$' ||
                                      static_cast<unsigned char>(sql[j]) >= 0x80))
                ++j;
            out.push_back({SqlToken::Word, sql.substr(i, j - i), depth});
            i = j;
        } else {
            if (ch == ')') --depth;
            out.push_back({SqlToken::Sign, std::string(1, ch), depth});
            if (ch == '(') ++depth;
            ++i;
        }
    }
    return out;
}

bool is_word(const SqlToken& t, const char* word) {
    return t.kind == SqlToken::Word && sqlite3_stricmp(t.text.c_str(), word) == 0;
}

// The collation a COLLATE at tokens[i] names (empty when tokens[i] is no
// COLLATE).
std::string collation_at(const std::vector<SqlToken>& tokens, std::size_t i) {
    if (!is_word(tokens[i], "COLLATE") || i + 1 >= tokens.size()) return {};
    const SqlToken& n = tokens[i + 1];
    return n.kind == SqlToken::Word || n.kind == SqlToken::Name ? n.text : std::string();
}

bool is_sign(const SqlToken& t, const char* sign) { return t.kind == SqlToken::Sign && t.text == sign; }

// One indexed term of an index or key clause, or one column: the column
// (empty for an expression) and the collation it names (empty: for a term,
// the column's own).
struct KeyTerm {
    std::string column;
    std::string collation;
};

// The terms of the parenthesised list that opens at tokens[open].
std::vector<KeyTerm> list_terms(const std::vector<SqlToken>& tokens, std::size_t open) {
    std::vector<KeyTerm> terms;
    const int inside = tokens[open].depth + 1;
    KeyTerm term;
    bool first = true;
    for (std::size_t i = open + 1; i < tokens.size(); ++i) {
        const SqlToken& t = tokens[i];
        if (t.depth < inside || (t.depth == inside && is_sign(t, ","))) {
            terms.push_back(term);
            term = {};
            first = true;
            if (t.depth < inside) break;
            continue;
        }
        if (first && (t.kind == SqlToken::Name || t.kind == SqlToken::Word)) term.column = t.text;
        if (t.depth == inside && term.collation.empty()) term.collation = collation_at(tokens, i);
        first = false;
    }
    return terms;
}

// What the schema says of one table: its columns' declared collations and
// the terms of every index on it (CREATE INDEX, PRIMARY KEY, UNIQUE).
struct TableSchema {
    std::vector<KeyTerm> columns;
    std::vector<KeyTerm> keys;
};

// The columns and key clauses of a CREATE TABLE.
void read_table(const std::vector<SqlToken>& tokens, TableSchema& t) {
    std::size_t body = 0;
    while (body < tokens.size() && !is_sign(tokens[body], "(")) ++body;
    for (std::size_t i = body + 1; i < tokens.size() && tokens[i].depth >= 1;) {
        std::size_t end = i;
        while (end < tokens.size() && tokens[end].depth >= 1 && !(tokens[end].depth == 1 && is_sign(tokens[end], ",")))
            ++end;
        const SqlToken& head = tokens[i];
        const bool clause = is_word(head, "CONSTRAINT") || is_word(head, "PRIMARY") || is_word(head, "UNIQUE") ||
                            is_word(head, "CHECK") || is_word(head, "FOREIGN");
        KeyTerm column{clause ? std::string() : head.text, {}};
        for (std::size_t k = i; k < end; ++k) {
            if (tokens[k].depth != 1) continue;
            if (!clause && column.collation.empty()) column.collation = collation_at(tokens, k);
            if (!is_word(tokens[k], "PRIMARY") && !is_word(tokens[k], "UNIQUE")) continue;
            std::size_t j = k + 1;
            if (j < end && is_word(tokens[j], "KEY")) ++j;
            if (clause && j < end && is_sign(tokens[j], "(")) {
                for (const KeyTerm& term : list_terms(tokens, j)) t.keys.push_back(term);
            } else if (!clause) {
                // A column's own key takes the column's collation.
                t.keys.push_back({column.column, {}});
            }
        }
        if (!clause) t.columns.push_back(column);
        i = end + 1;
    }
}

// The tables of earlier forms, from the statements of the schema alone: a
// file restored from a dump keeps them word for word, but not its
// user_version. The program declares every text column COLLATE NOCASE and
// names that collation in every index term on such a column; the form
// before declared kTextOrder; the first form left its indexes to take the
// collation from their columns.
EarlierForm earlier_form(const Connection& c) {
    EarlierForm f;
    if (user_version(c) == kCurrentForm) return f;
    std::vector<std::string> order;
    std::unordered_map<std::string, TableSchema> tables;
    {
        Statement s(c, "SELECT type, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL AND type IN "
                       "('table', 'index') AND tbl_name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY tbl_name");
        while (s.step()) {
            const std::string table = s.column(1).as_text();
            const std::vector<SqlToken> tokens = sql_tokens(s.column(2).as_text());
            auto [it, added] = tables.try_emplace(table);
            if (added) order.push_back(table);
            if (s.column(0).as_text() == "table") {
                read_table(tokens, it->second);
            } else {
                // CREATE [UNIQUE] INDEX name ON table ( terms ) [WHERE ...]
                std::size_t i = 0;
                while (i < tokens.size() && !is_word(tokens[i], "ON")) ++i;
                while (i < tokens.size() && !is_sign(tokens[i], "(")) ++i;
                if (i < tokens.size())
                    for (const KeyTerm& term : list_terms(tokens, i)) it->second.keys.push_back(term);
            }
        }
    }
    auto is = [](const std::string& collation, const char* name) {
        return sqlite3_stricmp(collation.c_str(), name) == 0;
    };
    for (const std::string& name : order) {
        const TableSchema& t = tables[name];
        bool ordered = false, misplaced = false;
        for (const KeyTerm& col : t.columns) ordered = ordered || is(col.collation, kTextOrder);
        for (const KeyTerm& key : t.keys) {
            if (is(key.collation, kTextOrder)) ordered = true;
            if (!key.collation.empty() || key.column.empty()) continue;
            for (const KeyTerm& col : t.columns)
                if (same_name(col.column, key.column) && is(col.collation, "NOCASE")) misplaced = true;
        }
        if (ordered) f.ordered.push_back(name);
        else if (misplaced) f.misplaced.push_back(name);
    }
    return f;
}

// A collation name of an earlier form in the current one.
std::string current_collation(const std::string& collation) {
    return sqlite3_stricmp(collation.c_str(), kTextOrder) == 0 ? std::string("NOCASE") : collation;
}

// A table's CREATE statement of an earlier form in the current one: its
// text columns COLLATE NOCASE, and an empty-text check made by length (a
// comparison would need the column's order to be checked).
std::string current_form(const std::string& sql) {
    std::string up = sql;
    for (char& ch : up)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    const std::string order = text::to_upper(kTextOrder);
    std::string out;
    std::size_t i = 0;
    while (i < sql.size()) {
        if (up.compare(i, 7, "COLLATE") == 0) {
            std::size_t j = i + 7;
            while (j < up.size() && (up[j] == ' ' || up[j] == '\t' || up[j] == '\r' || up[j] == '\n')) ++j;
            const bool quoted = j < up.size() && up[j] == '"';
            const std::size_t name = j + (quoted ? 1 : 0);
            bool replaced = false;
            for (const std::string& earlier : {order, std::string("NOCASE")}) {
                if (!(j > i + 7 || quoted) || up.compare(name, earlier.size(), earlier) != 0) continue;
                const std::size_t after = name + earlier.size();
                const bool ends = quoted ? up.compare(after, 1, "\"") == 0
                                         : after >= up.size() || !(std::isalnum(static_cast<unsigned char>(up[after])) ||
                                                                   up[after] == '_');
                if (ends) {
                    out += "COLLATE NOCASE";
                    i = after + (quoted ? 1 : 0);
                    replaced = true;
                    break;
                }
            }
            if (replaced) continue;
        }
        if (up.compare(i, 7, "CHECK(\"") == 0) {
            std::size_t j = i + 7;
            for (; j < sql.size(); ++j)
                if (sql[j] == '"') {
                    if (j + 1 < sql.size() && sql[j + 1] == '"') ++j;
                    else break;
                }
            const std::string tail = " <> '')";
            if (j < sql.size() && sql.compare(j + 1, tail.size(), tail) == 0) {
                out += "CHECK(length(" + sql.substr(i + 6, j + 1 - (i + 6)) + ") > 0)";
                i = j + 1 + tail.size();
                continue;
            }
        }
        out += sql[i++];
    }
    return out;
}

// Brings the tables of earlier forms to the current one in one
// transaction (stopped half-way, the journal undoes it), and marks the file:
// each table is made again with its text columns in NOCASE, its rows copied
// with their rowids, its indexes made again in SQLite's own NOCASE order.
// A large file takes a while (the atlas: seconds): the user sees how far it got.
void upgrade_earlier_form(Connection& c, const EarlierForm& form) {
    std::vector<std::string> tables = form.ordered;
    tables.insert(tables.end(), form.misplaced.begin(), form.misplaced.end());
    std::vector<long long> rows;
    long long total = 0, done = 0;
    for (const std::string& t : tables) {
        Statement s(c, "SELECT count(*) FROM " + quote_identifier(t));
        rows.push_back(1 + (s.step() ? s.column(0).as_integer() : 0));
        total += rows.back();
    }
    const std::string told = "Vantorell is bringing the database " + text::shown_path(c.path) +
                             " to the form of this version. This is done once.";
    struct Ends {
        const std::string& text;
        long long total;
        ~Ends() { dialogs().progress(text, total, total); }
    } ends{told, total};
    dialogs().progress(told, 0, total);
    exec(c, "PRAGMA legacy_alter_table = ON");  // the rename below leaves triggers as they are
    exec(c, "BEGIN IMMEDIATE");
    try {
        for (std::size_t n = 0; n < tables.size(); ++n) {
            const std::string& t = tables[n];
            if (n > 0) dialogs().progress(told, done, total);
            done += rows[n];
            const std::string q = quote_identifier(t);
            std::string table_sql;
            std::vector<std::string> triggers;
            struct Index {
                std::string name;
                bool unique = false;
                std::string columns;
            };
            std::vector<Index> indexes;
            {
                Statement s(c, "SELECT type, sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL");
                s.bind({Value(t)});
                while (s.step()) {
                    const std::string type = s.column(0).as_text();
                    if (type == "table") table_sql = s.column(1).as_text();
                    else if (type == "trigger") triggers.push_back(s.column(1).as_text());
                }
            }
            {
                Statement s(c, "PRAGMA index_list(" + q + ")");
                while (s.step())
                    if (s.column(3).as_text() == "c") indexes.push_back({s.column(1).as_text(), s.column(2).as_integer() != 0, {}});
            }
            for (Index& ix : indexes) {
                Statement s(c, "PRAGMA index_xinfo(" + quote_identifier(ix.name) + ")");
                while (s.step()) {
                    if (!s.column(5).as_integer() || s.column(1).as_integer() < 0) continue;  // not a key column
                    ix.columns += (ix.columns.empty() ? "" : ", ") + quote_identifier(s.column(2).as_text());
                    const std::string coll = s.column(4).as_text();
                    if (!coll.empty()) ix.columns += " COLLATE " + current_collation(coll);
                    if (s.column(3).as_integer()) ix.columns += " DESC";
                }
            }
            std::vector<std::string> columns;
            bool rowid_alias = false;
            {
                Statement s(c, "PRAGMA table_info(" + q + ")");
                int pk = 0;
                std::string pk_type;
                while (s.step()) {
                    columns.push_back(s.column(1).as_text());
                    if (s.column(5).as_integer()) {
                        ++pk;
                        pk_type = text::to_upper(s.column(2).as_text());
                    }
                }
                rowid_alias = pk == 1 && pk_type == "INTEGER";
            }
            std::optional<long long> sequence;
            bool autoincrement = false;
            {
                Statement s(c, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'");
                autoincrement = s.step();
            }
            if (autoincrement) {
                Statement s(c, "SELECT seq FROM sqlite_sequence WHERE name = ?");
                s.bind({Value(t)});
                if (s.step()) sequence = s.column(0).as_integer();
            }
            const std::string aside = quote_identifier("vt_upgrade_" + t);
            exec(c, "ALTER TABLE " + q + " RENAME TO " + aside);
            exec(c, current_form(table_sql));
            const std::string list = (rowid_alias ? std::string() : "rowid, ") + list_names(columns);
            exec(c, "INSERT INTO " + q + " (" + list + ") SELECT " + list + " FROM " + aside);
            exec(c, "DROP TABLE " + aside);
            for (const Index& ix : indexes)
                exec(c, std::string(ix.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quote_identifier(ix.name) +
                            " ON " + q + " (" + ix.columns + ")");
            for (const std::string& tr : triggers) exec(c, tr);
            if (sequence)
                exec(c, "UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?", {Value(*sequence), Value(t)});
        }
        exec(c, "PRAGMA user_version = " + std::to_string(kCurrentForm));
        exec(c, "COMMIT");
    } catch (...) {
        sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(c.db, "PRAGMA legacy_alter_table = OFF", nullptr, nullptr, nullptr);
        throw;
    }
    exec(c, "PRAGMA legacy_alter_table = OFF");
}

// Whether the file holds a write that a stopped program left half-done
// (a hot journal) which this read-only connection cannot roll back.
bool left_mid_write(const Connection& c) {
    if (!sqlite3_db_readonly(c.db, "main")) return false;
    const int rc = sqlite3_exec(c.db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    const int code = sqlite3_extended_errcode(c.db);
    return rc != SQLITE_OK && (code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY);
}

void roll_back_stopped_write(const std::string& path) {
    std::string why;
    try {
        auto w = connect(path, SQLITE_OPEN_READWRITE);
        if (sqlite3_exec(w->db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)
            why = sqlite3_errmsg(w->db);
        else if (sqlite3_db_readonly(w->db, "main"))
            why = "the file cannot be written";
    } catch (const DatabaseError& e) {
        why = e.what();
    }
    if (!why.empty())
        throw DatabaseError(text::shown_path(path) + ": a program stopped while writing this database, and its last change "
                                   "cannot be undone here (" + why + "). Open it once where the file and its "
                                   "folder can be written: that restores it as it was before the change.");
}

} // namespace

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

Database Database::create(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) throw DatabaseError(text::shown_path(path) + ": the database already exists");
    Database d;
    d.conn_ = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Writes the file header now, so that the new file is a database at once.
    exec(*d.conn_, "PRAGMA application_id = 1448366668");
    exec(*d.conn_, "PRAGMA user_version = " + std::to_string(kCurrentForm));
    return d;
}

void Database::build(const std::string& path, const std::function<void(Database&)>& fill) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) throw DatabaseError(text::shown_path(path) + ": the database already exists");
    const std::string partial = part_file(path);
    auto remove_partial = [&] {
        std::error_code e;
        std::filesystem::remove(partial, e);
        std::filesystem::remove(partial + "-journal", e);
    };
    remove_side_files(std::filesystem::path(path).parent_path().string());
    remove_partial();  // a stale one is never taken
    try {
        {
            Database d = create(partial);
            if (fill) fill(d);
        }
        // Not over a file that appeared meanwhile.
        bool placed = false;
        try {
            placed = put_in_place(partial, path);
        } catch (const FileError& e) {
            throw DatabaseError(text::shown_path(path) + ": the new database could not be put in place: " + e.what());
        }
        if (!placed) throw DatabaseError(text::shown_path(path) + ": the database already exists");
    } catch (...) {
        remove_partial();
        throw;
    }
    remove_partial();
}

namespace {

// Refuses what is no SQLite file: missing, unreadable, no regular file, an
// Access file, another kind of file. An empty file passes (SQLite takes it
// as empty).
void check_header(const std::string& path) {
    const std::string unreadable = text::shown_path(path) + ": the database file does not exist or cannot be read";
    // Looked at before anything opens it: opening a FIFO waits for a writer
    // that never comes, and a device or a socket holds no database either.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) throw DatabaseError(unreadable);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DatabaseError(unreadable);
    char header[32] = {};
    in.read(header, sizeof header);
    const std::string_view head(header, static_cast<size_t>(in.gcount()));
    if (head.find("Standard Jet DB") != std::string_view::npos ||
        head.find("Standard ACE DB") != std::string_view::npos)
        throw DatabaseError(text::shown_path(path) + ": this is an old Access database; it must be converted before "
                                   "Vantorell can open it");
    if (!head.empty() && head.substr(0, 16) != std::string_view("SQLite format 3\0", 16))
        throw DatabaseError(text::shown_path(path) + ": the file is not a Vantorell database");
}

// A "-wal" beside a file whose header says it keeps a rollback journal
// (bytes 18 and 19 not both 2) is no log of this file: SQLite would still
// read the file through it, and a writable connection's close would write
// it in. The program never keeps a log, so such a pair is left alone.
std::optional<std::string> log_not_its_own(const std::string& path) {
    const std::string log = path + "-wal";
    std::error_code ec;
    if (!std::filesystem::exists(log, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    char header[20] = {};
    in.read(header, sizeof header);
    if (in.gcount() == sizeof header && header[18] == 2 && header[19] == 2) return std::nullopt;
    return text::shown_path(path) + ": beside it stands " + text::shown_path(log) +
           ", a write-ahead log that is not this database's own (the database keeps a rollback journal, and "
           "opening it would write that log into it); move " +
           std::filesystem::path(log).filename().string() + " out of its folder to use the database";
}

} // namespace

std::optional<std::string> Database::damage(const std::string& path) {
    try {
        check_header(path);
    } catch (const DatabaseError& e) {
        return std::string(e.what());
    }
    if (std::optional<std::string> log = log_not_its_own(path)) return log;
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return text::shown_path(path) + ": the file is empty (0 bytes)";
    std::string found;
    try {
        auto c = connect(path, SQLITE_OPEN_READONLY);
        // What a stopped writer left is undone by the next opening.
        if (left_mid_write(*c)) return std::nullopt;
        Statement s(*c, "PRAGMA quick_check");
        while (s.step()) found += (found.empty() ? "" : "; ") + s.column(0).as_text();
    } catch (const DatabaseError& e) {
        found = e.what();
        if (const std::string shown = text::shown_path(path) + ": "; found.rfind(shown, 0) == 0)
            found.erase(0, shown.size());
    }
    if (found == "ok") return std::nullopt;
    return text::shown_path(path) + ": the file is damaged (" + found + ")";
}

std::optional<std::string> Database::foreign_log(const std::string& path) { return log_not_its_own(path); }

Database Database::open(const std::string& path, Access access) {
    check_header(path);
    if (std::optional<std::string> log = log_not_its_own(path)) throw DatabaseError(*log);
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    Database d;
    d.conn_ = connect(path, flags);
    if (left_mid_write(*d.conn_)) {
        // A read-only connection cannot roll back what a stopped writer left
        // in the journal: a writable one does, on its first read.
        d.conn_.reset();
        roll_back_stopped_write(path);
        d.conn_ = connect(path, flags);
    }
    tables_of(*d.conn_);  // reads the schema: a damaged file fails here
    const EarlierForm old = earlier_form(*d.conn_);
    if (old.empty()) return d;
    // A file of an earlier form is upgraded once, by a writable connection.
    try {
        if (access == Access::ReadWrite && !sqlite3_db_readonly(d.conn_->db, "main")) {
            upgrade_earlier_form(*d.conn_, old);
            return d;
        }
        d.conn_.reset();
        {
            auto w = connect(path, SQLITE_OPEN_READWRITE);
            if (!sqlite3_db_readonly(w->db, "main")) upgrade_earlier_form(*w, old);
        }
        d.conn_ = connect(path, flags);
        if (earlier_form(*d.conn_).empty()) return d;
    } catch (const DatabaseError&) {
        // The upgrade could not be written (read-only, locked): nothing was
        // changed, and the file is read as it stands below.
    }
    // Not writable here: read as it stands, an index the program built in
    // its own order under SQLite's name read in that order.
    d.conn_ = connect(path, flags);
    bool own_order = false;
    for (const std::string& t : earlier_form(*d.conn_).misplaced) {
        Statement s(*d.conn_, "PRAGMA integrity_check(" + quote_identifier(t) + ")");
        own_order = own_order || (s.step() && s.column(0).as_text() != "ok");
    }
    if (own_order) d.conn_ = connect(path, flags, true);
    return d;
}

bool Database::is_open() const { return conn_ != nullptr; }
void Database::close() { conn_.reset(); }

const std::string& Database::path() const { return open_conn(conn_).path; }

std::vector<std::string> Database::table_names() const { return tables_of(open_conn(conn_)); }

std::optional<std::string> Database::find_table(std::string_view name) const {
    return table_named(open_conn(conn_), name);
}

std::string Database::checked_table(std::string_view name) const { return checked(open_conn(conn_), name); }

std::string Database::quoted_table(std::string_view name) const { return quote_identifier(checked_table(name)); }

TableDef Database::table_def(std::string_view table) const {
    const Connection& c = open_conn(conn_);
    return definition(c, checked(c, table));
}

void Database::create_table(const TableDef& def) {
    Connection& c = open_conn(conn_);
    if (def.name.empty()) fail(c, "a table needs a name");
    if (table_named(c, def.name)) fail(c, "table \"" + def.name + "\" already exists");
    if (def.fields.empty()) fail(c, "table \"" + def.name + "\" needs at least one field");

    auto field_named = [&](std::string_view n) -> const FieldDef* {
        for (const auto& f : def.fields)
            if (same_name(f.name, n)) return &f;
        return nullptr;
    };
    const FieldDef* autoinc = nullptr;
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const FieldDef& f = def.fields[i];
        if (f.name.empty()) fail(c, "a field of table \"" + def.name + "\" has no name");
        if (field_named(f.name) != &f) fail(c, "field \"" + f.name + "\" is defined twice");
        if (f.type == FieldType::Text && (f.size < 1 || f.size > 255))
            fail(c, "field \"" + f.name + "\": a text holds 1 to 255 characters");
        if (f.auto_increment) {
            if (f.type != FieldType::Long || autoinc)
                fail(c, "table \"" + def.name + "\": one Long field at most can be auto-increment");
            autoinc = &f;
        }
    }

    // Index fields in their fields' own spelling; a required index makes
    // its fields NOT NULL.
    std::vector<std::vector<std::string>> index_fields;
    std::vector<std::string> not_null;
    const IndexDef* primary = nullptr;
    for (const auto& ix : def.indexes) {
        if (ix.name.empty() || ix.fields.empty()) fail(c, "an index of table \"" + def.name + "\" is incomplete");
        std::vector<std::string> names;
        for (const auto& n : ix.fields) {
            const FieldDef* f = field_named(n);
            if (!f) fail(c, "index \"" + ix.name + "\" names the unknown field \"" + n + "\"");
            names.push_back(f->name);
            if (ix.required || ix.primary) not_null.push_back(f->name);
        }
        if (ix.primary) {
            if (primary) fail(c, "table \"" + def.name + "\" can have one primary index only");
            if (autoinc && !(names.size() == 1 && names[0] == autoinc->name))
                fail(c, "table \"" + def.name + "\": the primary index must be on the auto-increment field");
            primary = &ix;
        }
        index_fields.push_back(std::move(names));
    }

    std::string sql = "CREATE TABLE " + quote_identifier(def.name) + " (";
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const FieldDef& f = def.fields[i];
        const std::string q = quote_identifier(f.name);
        sql += (i ? ", " : "") + q + " ";
        if (f.auto_increment) {
            sql += "INTEGER PRIMARY KEY AUTOINCREMENT";
            continue;
        }
        if (f.type == FieldType::Text) {
            const std::string n = std::to_string(f.size);
            sql += f.allow_empty ? "TEXT(" + n + ")" : "TEXT NONEMPTY(" + n + ")";
            sql += " COLLATE NOCASE CHECK(length(" + q + ") <= " + n + ")";
            // By length, not by a comparison, which would need the column's
            // order: any SQLite tool can then check the constraint.
            if (!f.allow_empty) sql += " CHECK(length(" + q + ") > 0)";
        } else {
            sql += decl_type(f.type);
        }
        if (std::find(not_null.begin(), not_null.end(), f.name) != not_null.end()) sql += " NOT NULL";
    }
    if (primary && !autoinc) {
        for (size_t i = 0; i < def.indexes.size(); ++i)
            if (&def.indexes[i] == primary) sql += ", PRIMARY KEY (" + index_columns(index_fields[i], def.fields) + ")";
    }
    sql += ")";

    Transaction t(*this);
    exec(c, sql);
    for (size_t i = 0; i < def.indexes.size(); ++i) {
        const IndexDef& ix = def.indexes[i];
        const bool unique = ix.unique || ix.primary;
        exec(c, std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                    quote_identifier(stored_index_name(def.name, ix.name)) + " ON " +
                    quote_identifier(def.name) + " (" + index_columns(index_fields[i], def.fields) + ")");
    }
    t.commit();
}

void Database::drop_table(std::string_view table) {
    const Connection& c = open_conn(conn_);
    exec(c, "DROP TABLE " + quote_identifier(checked(c, table)));
}

void Database::rename_table(std::string_view table, const std::string& new_name) {
    Connection& c = open_conn(conn_);
    const std::string old_name = checked(c, table);
    if (new_name.empty()) fail(c, "a table needs a name");
    if (auto other = table_named(c, new_name); other && *other != old_name)
        fail(c, "table \"" + new_name + "\" already exists");
    const TableDef def = definition(c, old_name);
    std::vector<std::string> stored;
    {
        Statement s(c, "PRAGMA index_list(" + quote_identifier(old_name) + ")");
        while (s.step())
            if (s.column(3).as_text() == "c") stored.push_back(s.column(1).as_text());
    }
    Transaction t(*this);
    exec(c, "ALTER TABLE " + quote_identifier(old_name) + " RENAME TO " + quote_identifier(new_name));
    // Index names carry their table's name: give them the new one.
    const std::string prefix = old_name + ".";
    for (const std::string& st : stored) {
        if (st.size() <= prefix.size() || !same_name(st.substr(0, prefix.size()), prefix)) continue;
        const std::string name = st.substr(prefix.size());
        auto ix = std::find_if(def.indexes.begin(), def.indexes.end(),
                               [&](const IndexDef& i) { return same_name(i.name, name); });
        if (ix == def.indexes.end()) continue;
        exec(c, "DROP INDEX " + quote_identifier(st));
        exec(c, std::string(ix->unique || ix->primary ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                    quote_identifier(stored_index_name(new_name, ix->name)) + " ON " +
                    quote_identifier(new_name) + " (" + index_columns(ix->fields, def.fields) + ")");
    }
    t.commit();
}

void Database::copy_to(const std::string& path) const {
    const Connection& c = open_conn(conn_);
    const std::string partial = part_file(path);
    std::error_code ec;
    auto remove_partial = [&] {
        std::filesystem::remove(partial, ec);
        std::filesystem::remove(partial + "-journal", ec);
    };
    // What copies stopped midway left beside it goes with this one's.
    remove_side_files(std::filesystem::path(path).parent_path().string());
    remove_partial();
    sqlite3* target = nullptr;
    // The path's own bytes: SQLite takes file names as the system has them.
    int rc = sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string why;
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(target, "main", c.db, "main");
        if (!b) {
            why = sqlite3_errmsg(target);
        } else {
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            if (rc != SQLITE_DONE) why = sqlite3_errstr(rc);
        }
    } else {
        why = target ? sqlite3_errmsg(target) : sqlite3_errstr(rc);
    }
    if (sqlite3_close(target) != SQLITE_OK && why.empty()) why = "the copy could not be closed";
    if (why.empty()) {
        std::filesystem::rename(partial, path, ec);
        if (!ec) return;
        why = ec.message();
    }
    remove_partial();
    throw DatabaseError("Cannot copy the database " + text::shown_path(c.path) + " to " + text::shown_path(path) +
                        ": " + why);
}

long long Database::execute(const std::string& sql, const std::vector<Value>& params) {
    const Connection& c = open_conn(conn_);
    Statement s(c, sql);
    s.bind(params);
    while (s.step()) {
    }
    return sqlite3_changes64(c.db);
}

struct PreparedStatement::Impl {
    std::shared_ptr<Connection> conn;
    std::unique_ptr<Statement> statement;
};

PreparedStatement::PreparedStatement() = default;
PreparedStatement::~PreparedStatement() = default;
PreparedStatement::PreparedStatement(PreparedStatement&&) noexcept = default;
PreparedStatement& PreparedStatement::operator=(PreparedStatement&&) noexcept = default;

PreparedStatement Database::prepare(const std::string& sql) {
    const Connection& c = open_conn(conn_);
    PreparedStatement p;
    p.impl_ = std::make_unique<PreparedStatement::Impl>();
    p.impl_->conn = conn_;
    p.impl_->statement = std::make_unique<Statement>(c, sql);
    return p;
}

long long PreparedStatement::run(const std::vector<Value>& params) {
    if (!impl_) throw DatabaseError("the statement is not prepared");
    Statement& s = *impl_->statement;
    s.reset();
    s.bind(params, true);
    while (s.step()) {
    }
    const long long n = sqlite3_changes64(impl_->conn->db);
    s.reset();
    return n;
}

std::vector<std::vector<Value>> PreparedStatement::rows(const std::vector<Value>& params) {
    if (!impl_) throw DatabaseError("the statement is not prepared");
    Statement& s = *impl_->statement;
    s.reset();
    s.bind(params, true);
    std::vector<std::vector<Value>> r;
    while (s.step()) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(s.columns()));
        for (int i = 0; i < s.columns(); ++i) row.push_back(s.column(i));
        r.push_back(std::move(row));
    }
    s.reset();
    return r;
}

// The rewrite is one UPDATE whose WHERE calls a function of its own with
// the row's inputs (it runs `compute` and keeps the outputs) and whose SET
// takes each output from the same function. SQLite updates such a table in
// one pass, each row's SET right after its WHERE; the rowid kept with the
// outputs makes sure of it.
namespace {

struct Rewrite {
    const Database::RowRewrite* compute = nullptr;
    std::vector<Value> inputs, outputs;
    long long rowid = 0;
    bool held = false;  // outputs of `rowid` waiting for its SET
    std::exception_ptr failure;

    static void call(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
        Rewrite& w = *static_cast<Rewrite*>(sqlite3_user_data(ctx));
        const long long rowid = sqlite3_value_int64(argv[0]);
        const int column = sqlite3_value_int(argv[1]);
        if (column >= 0) {
            if (!w.held || rowid != w.rowid || static_cast<std::size_t>(column) >= w.outputs.size()) {
                sqlite3_result_error(ctx, "the rewrite met its rows out of step", -1);
                return;
            }
            set_result(ctx, w.outputs[static_cast<std::size_t>(column)], true);
            return;
        }
        try {
            for (int i = 2; i < argc; ++i) {
                Value& v = w.inputs[static_cast<std::size_t>(i - 2)];
                const int type = sqlite3_value_type(argv[i]);
                if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
                    const unsigned char* t = sqlite3_value_text(argv[i]);
                    v.assign_utf8(t ? std::string_view(reinterpret_cast<const char*>(t),
                                                       static_cast<size_t>(sqlite3_value_bytes(argv[i])))
                                    : std::string_view());
                } else {
                    v = value_of(argv[i]);
                }
            }
            w.rowid = rowid;
            w.held = (*w.compute)(rowid, w.inputs, w.outputs);
            sqlite3_result_int(ctx, w.held);
        } catch (...) {
            w.failure = std::current_exception();
            w.held = false;
            sqlite3_result_error(ctx, "the rewrite was stopped", -1);
        }
    }
};

} // namespace

long long Database::rewrite_rows(std::string_view table, const std::vector<std::string>& inputs,
                                 const std::vector<std::string>& outputs, const RowRewrite& compute) {
    Connection& c = open_conn(conn_);
    const std::string name = checked(c, table);
    if (outputs.empty()) fail(c, "a rewrite of \"" + name + "\" needs a column to write");
    std::vector<std::string> known;
    for (const FieldDef& f : definition(c, name).fields) known.push_back(f.name);
    Rewrite w;
    w.compute = &compute;
    w.inputs.resize(inputs.size());
    w.outputs.resize(outputs.size());
    const std::string function = "vt_rewrite_" + std::to_string(++c.rewrites);
    // Walked along the table itself (an index on the rowid would cost a seek
    // for every row), in rowid order.
    std::string sql = "UPDATE " + quote_identifier(name) + " NOT INDEXED SET ";
    for (std::size_t i = 0; i < outputs.size(); ++i)
        sql += (i ? ", " : "") + quoted_from_list(outputs[i], known) + " = " + function + "(rowid, " +
               std::to_string(i) + ")";
    sql += " WHERE " + function + "(rowid, -1";
    for (const std::string& i : inputs) sql += ", " + quoted_from_list(i, known);
    sql += ")";
    // Direct only: no trigger or view can reach it.
    if (sqlite3_create_function_v2(c.db, function.c_str(), -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &w, Rewrite::call,
                                   nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(c, sqlite3_errmsg(c.db));
    struct Drop {
        sqlite3* db;
        const std::string& function;
        ~Drop() {
            sqlite3_create_function_v2(db, function.c_str(), -1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                                       nullptr);
        }
    } drop{c.db, function};
    // One statement: stopped half-way, SQLite undoes what it had changed.
    Statement s(c, sql);
    try {
        while (s.step()) {
        }
    } catch (const DatabaseError&) {
        if (w.failure) std::rethrow_exception(w.failure);
        throw;
    }
    return sqlite3_changes64(c.db);
}

sqlite3* Database::native_handle() const { return conn_ ? conn_->db : nullptr; }

// ---------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Database& db) : conn_(db.conn_) {
    Connection& c = open_conn(conn_);
    name_ = "vt_save_" + std::to_string(++c.savepoints);
    outermost_ = sqlite3_get_autocommit(c.db) != 0;
    exec(c, "SAVEPOINT " + name_);
    open_ = true;
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        rollback();
    } catch (const DatabaseError&) {
        // The connection itself rolls an unfinished transaction back when it
        // closes; nothing more can be done in a destructor.
    }
}

void Transaction::commit() {
    if (!open_) throw DatabaseError("the transaction is already finished");
    exec(*conn_, "RELEASE " + name_);
    open_ = false;
}

void Transaction::rollback() {
    if (!open_) throw DatabaseError("the transaction is already finished");
    open_ = false;
    // The outermost one ends the transaction without writing anything.
    if (outermost_) {
        exec(*conn_, "ROLLBACK");
        return;
    }
    exec(*conn_, "ROLLBACK TO " + name_);
    exec(*conn_, "RELEASE " + name_);
}

// ---------------------------------------------------------------------------
// Recordset

struct Recordset::Impl {
    enum class Mode { None, Adding, Editing };

    std::shared_ptr<Connection> conn;
    bool table = false;
    TableDef def;        // fields (and, for tables, indexes)
    std::string select;  // table: SELECT of every field by rowid
    std::vector<long long> rowids;          // table rows in the current order
    std::vector<std::vector<Value>> rows;   // query rows
    std::optional<IndexDef> index;
    long pos = 0;  // -1: before the first row; size(): after the last
    // A table's rowids are read only when a move, a count or a position
    // needs their order: a recordset opened to seek one key and read it
    // reads that one record, whatever the table's size. Until then the
    // current row is the first, the one a seek found, or none after a
    // seek that found none.
    bool listed = true;
    enum class Unlisted { First, Found, NoMatch } unlisted = Unlisted::First;
    long long found_rowid = 0;
    bool deleted = false;
    bool no_match = false;
    Mode mode = Mode::None;
    std::vector<Value> buffer;
    mutable long long cached_rowid = 0;
    mutable std::vector<Value> cached;
    // The statements run for every row read, added or changed, prepared
    // once for the recordset (an import adds a hundred thousand rows; the
    // preparing cost more than the inserting). Each is reset after its run,
    // so that none keeps a read open or a transaction from ending.
    mutable std::unique_ptr<Statement> reads, adds, changes;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view n) const { return std::hash<std::string_view>{}(n); }
    };
    // Field index by the definition's spelling.
    mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> spelled;
    mutable size_t next_field = 0;

    Statement& prepared(std::unique_ptr<Statement>& s, const std::string& sql) const {
        if (!s) s = std::make_unique<Statement>(*conn, sql);
        return *s;
    }
    struct ResetAfter {
        Statement& s;
        ~ResetAfter() { s.reset(); }
    };

    long size() const { return static_cast<long>(table ? rowids.size() : rows.size()); }
    bool has_current() const {
        if (!listed) return unlisted == Unlisted::Found;
        return !deleted && pos >= 0 && pos < size();
    }
    long long current_rowid() const { return listed ? rowids[static_cast<size_t>(pos)] : found_rowid; }

    // The rows in order, and the position of the current one among them.
    void list() {
        if (listed) return;
        load_rowids();
        listed = true;
        if (unlisted == Unlisted::First) {
            pos = 0;
        } else if (unlisted == Unlisted::NoMatch) {
            pos = size();
        } else {
            auto it = std::find(rowids.begin(), rowids.end(), found_rowid);
            if (it == rowids.end()) it = rowids.insert(rowids.end(), found_rowid);  // added by another handle
            pos = static_cast<long>(it - rowids.begin());
        }
    }
    // Listed when the current row is the first, known only by the order.
    void settle() {
        if (!listed && unlisted == Unlisted::First) list();
    }
    // Unlisted at `where`, any pending AddNew or Edit dropped as by a move.
    void unlist(Unlisted where, long long rowid = 0) {
        moved(0);
        listed = false;
        rowids.clear();
        cached.clear();
        unlisted = where;
        found_rowid = rowid;
        no_match = where == Unlisted::NoMatch;
    }

    [[noreturn]] void error(const std::string& what) const {
        throw DatabaseError(text::shown_path(conn->path) + (table ? ", table \"" + def.name + "\"" : std::string()) + ": " + what);
    }

    int field_index(std::string_view name) const {
        // A record's fields are named again and again as the table spells
        // them: those are looked up at once, others case-blind in turn.
        // They mostly come in the table's order: the field after the one
        // found last is tried first.
        if (next_field < def.fields.size() && def.fields[next_field].name == name)
            return static_cast<int>(next_field++);
        if (spelled.empty())
            for (size_t i = 0; i < def.fields.size(); ++i) spelled.emplace(def.fields[i].name, static_cast<int>(i));
        int found = -1;
        if (auto it = spelled.find(name); it != spelled.end()) found = it->second;
        for (size_t i = 0; i < def.fields.size() && found < 0; ++i)
            if (same_name(def.fields[i].name, name)) found = static_cast<int>(i);
        if (found < 0) error("no field \"" + std::string(name) + "\"");
        next_field = static_cast<size_t>(found) + 1;
        return found;
    }

    const std::vector<Value>& current() {
        if (mode != Mode::None) return buffer;
        settle();
        if (!has_current()) error(kNoCurrent);
        if (!table) return rows[static_cast<size_t>(pos)];
        const long long rowid = current_rowid();
        if (cached.empty() || cached_rowid != rowid) {
            Statement& s = prepared(reads, select);
            ResetAfter after{s};
            s.bind(1, Value(rowid));
            if (!s.step()) error("the current record was deleted by another user");
            cached.clear();
            for (int i = 0; i < s.columns(); ++i) cached.push_back(s.column(i));
            cached_rowid = rowid;
        }
        return cached;
    }

    // A move leaves a pending AddNew or Edit unsaved, as the old engine did.
    void moved(long to) {
        mode = Mode::None;
        buffer.clear();
        deleted = false;
        no_match = false;
        pos = std::clamp(to, -1L, size());
    }

    // An index field as the program orders and compares it.
    std::string key(const std::string& field) const {
        const FieldDef& f = def.fields[static_cast<size_t>(field_index(field))];
        return f.type == FieldType::Text ? in_text_order(quote_identifier(field)) : quote_identifier(field);
    }

    void load_rowids() {
        std::string sql = "SELECT rowid FROM " + quote_identifier(def.name) + " ORDER BY ";
        if (index)
            for (const auto& f : index->fields) sql += key(f) + ", ";
        sql += "rowid";
        Statement s(*conn, sql);
        rowids.clear();
        while (s.step()) rowids.push_back(s.column(0).as_integer());
        cached.clear();
    }

    Value coerce(const FieldDef& f, const Value& v) const {
        if (v.is_null()) return v;
        switch (f.type) {
        case FieldType::Text: return v.kind() == Value::Kind::Text ? v : Value(v.as_text());
        case FieldType::Long: return Value(v.as_integer());
        case FieldType::Single: return Value(static_cast<double>(static_cast<float>(v.as_real())));
        case FieldType::Double: return Value(v.as_real());
        case FieldType::Boolean: {
            if (v.kind() == Value::Kind::Text) {
                const std::string t = text::to_lower(v.as_text());
                if (t == "true" || t == "yes") return Value(-1);
                if (t == "false" || t == "no") return Value(0);
            }
            return Value(v.as_real() != 0 ? -1 : 0);
        }
        case FieldType::DateTime: {
            if (v.kind() != Value::Kind::Text) return Value(v.as_real());
            if (auto serial = parse_date_text(v.as_text())) return Value(*serial);
            error("\"" + v.as_text() + "\" is not a date or time for field \"" + f.name + "\"");
        }
        }
        return v;
    }

    // The buffer place of a field a set may write.
    size_t settable(std::string_view name) const {
        const int i = field_index(name);
        if (mode == Mode::None) error("set \"" + std::string(name) + "\" without AddNew or Edit");
        return settable(i);
    }
    // A record's fields are set some forty times a record: the tests are
    // kept apart from the messages, so that they cost next to nothing.
    size_t settable(int i) const {
        if (i < 0 || i >= static_cast<int>(def.fields.size()) || mode == Mode::None ||
            def.fields[static_cast<size_t>(i)].auto_increment)
            not_settable(i);
        return static_cast<size_t>(i);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void not_settable(int i) const {
        if (i < 0 || i >= static_cast<int>(def.fields.size())) error("no field number " + std::to_string(i));
        const FieldDef& f = def.fields[static_cast<size_t>(i)];
        if (mode == Mode::None) error("set \"" + f.name + "\" without AddNew or Edit");
        error("field \"" + f.name + "\" is numbered by the database and cannot be set");
    }

    void check_texts() const {
        for (size_t i = 0; i < def.fields.size(); ++i) {
            const FieldDef& f = def.fields[i];
            if (f.type != FieldType::Text || buffer[i].kind() != Value::Kind::Text) continue;
            const std::string_view t = buffer[i].text_view();
            if (t.empty() && !f.allow_empty) error("field \"" + f.name + "\" cannot be a zero-length string");
            if (static_cast<int>(t.size()) > f.size)
                error("the text for field \"" + f.name + "\" is longer than " + std::to_string(f.size) +
                      " characters");
        }
    }

    void write() {
        check_texts();
        const bool adding = mode == Mode::Adding;
        std::unique_ptr<Statement>& sentencia = adding ? adds : changes;
        if (!sentencia) {
            std::vector<std::string> names;
            for (const FieldDef& f : def.fields)
                if (!f.auto_increment) names.push_back(f.name);
            if (!adding && names.empty()) return;
            const std::string t = quote_identifier(def.name);
            std::string sql;
            if (adding && names.empty()) {
                sql = "INSERT INTO " + t + " DEFAULT VALUES";
            } else if (adding) {
                sql = "INSERT INTO " + t + " (" + list_names(names) + ") VALUES (?";
                for (size_t i = 1; i < names.size(); ++i) sql += ", ?";
                sql += ")";
            } else {
                sql = "UPDATE " + t + " SET ";
                for (size_t i = 0; i < names.size(); ++i) sql += (i ? ", " : "") + quote_identifier(names[i]) + " = ?";
                sql += " WHERE rowid = ?";
            }
            prepared(sentencia, sql);
        }
        Statement& s = *sentencia;
        ResetAfter after{s};
        // The buffer outlives the run: its texts are bound without a copy.
        int k = 0;
        for (size_t i = 0; i < def.fields.size(); ++i)
            if (!def.fields[i].auto_increment) s.bind(++k, buffer[i], true);
        if (!adding && k == 0) return;
        if (adding) {
            list();  // the row added goes last in the order, the rows before it listed without it
            s.step_for("cannot add the record to table \"", def.name);
            rowids.push_back(sqlite3_last_insert_rowid(conn->db));
            pos = size() - 1;
        } else {
            s.bind(++k, Value(current_rowid()));
            s.step_for("cannot change the record in table \"", def.name);
        }
        cached.clear();
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset Database::open_table(std::string_view table) {
    const Connection& c = open_conn(conn_);
    Recordset rs;
    rs.impl_ = std::make_unique<Recordset::Impl>();
    auto& r = *rs.impl_;
    r.conn = conn_;
    r.table = true;
    r.def = definition(c, checked(c, table));
    std::vector<std::string> names;
    for (const auto& f : r.def.fields) names.push_back(f.name);
    r.select = "SELECT " + list_names(names) + " FROM " + quote_identifier(r.def.name) + " WHERE rowid = ?";
    r.unlist(Recordset::Impl::Unlisted::First);
    return rs;
}

Recordset Database::query(const std::string& sql, const std::vector<Value>& params) {
    return run_query(sql, params, nullptr);
}

Recordset Database::query_until_failure(const std::string& sql, const std::vector<Value>& params,
                                        std::string& stopped) {
    stopped.clear();
    return run_query(sql, params, &stopped);
}

Recordset Database::read_past_damage(std::string_view table, const std::vector<std::string>& columns,
                                     Unread& unread) {
    const Connection& c = open_conn(conn_);
    unread = {};
    const std::string name = checked_table(table);
    std::string list;
    for (const std::string& col : columns) list += (list.empty() ? "" : ", ") + quote_identifier(col);
    const std::string quoted = quote_identifier(name);
    std::unique_ptr<Statement> s;
    try {
        s = std::make_unique<Statement>(c, "SELECT " + list + ", rowid FROM " + quoted + " WHERE rowid >= ? ORDER BY rowid");
    } catch (const DatabaseError&) {
        return run_query("SELECT " + list + " FROM " + quoted, {}, &unread.why);  // no rowids to go on by
    }
    Recordset rs;
    rs.impl_ = std::make_unique<Recordset::Impl>();
    auto& r = *rs.impl_;
    r.conn = conn_;
    const int n = static_cast<int>(columns.size());
    for (int i = 0; i < n; ++i) r.def.fields.push_back(field_from_decl(s->column_name(i), s->column_decltype(i)));
    // Whether a read from key `x` on gets its first row, or finds no more, without failing.
    const auto reads_from = [&](long long x) {
        s->reset();
        s->bind(1, Value(x));
        try {
            s->step();
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    };
    // The first key from `base` on where a read succeeds. A damaged leaf
    // holds some dozens of keys, tried one by one so that a readable page
    // between two damaged ones is not stepped over; farther on by doubling
    // steps, and back by halves to the first.
    const auto next_readable = [&](long long base) -> std::optional<long long> {
        constexpr long long near = 256;
        for (long long k = 0; k < near; ++k) {
            if (base > LLONG_MAX - k) return std::nullopt;
            if (reads_from(base + k)) return base + k;
        }
        long long failed = base + near - 1, step = near;
        for (;;) {
            const long long x = LLONG_MAX - failed < step ? LLONG_MAX : failed + step;
            if (reads_from(x)) {
                long long lo = failed, hi = x;
                while (hi - lo > 1) {
                    const long long mid = lo + (hi - lo) / 2;
                    (reads_from(mid) ? hi : lo) = mid;
                }
                return hi;
            }
            if (x == LLONG_MAX) return std::nullopt;
            failed = x;
            if (step < LLONG_MAX / 2) step *= 2;
        }
    };
    long long from = LLONG_MIN;
    for (;;) {
        s->reset();
        s->bind(1, Value(from));
        std::optional<long long> last;
        try {
            while (s->step()) {
                std::vector<Value> row;
                row.reserve(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i) row.push_back(s->column(i));
                r.rows.push_back(std::move(row));
                last = s->column(n).as_integer();
            }
            break;
        } catch (const DatabaseError& e) {
            if (unread.why.empty()) unread.why = e.what();
        }
        // Keys below 1 are another tool's: a failure before any row is read
        // is passed over from the first key the program gives. A garbled
        // page may give keys out of order: the reading only goes forward.
        const long long reached = last ? std::max(*last, from) : from;
        if (last && reached == LLONG_MAX) break;
        const long long base = last ? reached + 1 : from == LLONG_MIN ? 1 : from;
        const std::optional<long long> next = next_readable(base);
        if (!next) {
            // To the table's end: as far as the last key it gave.
            try {
                Statement q(c, "SELECT seq FROM sqlite_sequence WHERE name = ?");
                q.bind({Value(name)});
                if (q.step())
                    unread.at_most += std::max(0LL, q.column(0).as_integer() - base + 1);
                else
                    unread.counted = false;
            } catch (const DatabaseError&) {
                unread.counted = false;
            }
            break;
        }
        unread.at_most += *next - base;
        if (!last && *next == from) break;  // no progress: nothing more can be read
        from = *next;
    }
    s->reset();
    return rs;
}

Recordset Database::run_query(const std::string& sql, const std::vector<Value>& params, std::string* stopped) {
    const Connection& c = open_conn(conn_);
    Recordset rs;
    rs.impl_ = std::make_unique<Recordset::Impl>();
    auto& r = *rs.impl_;
    r.conn = conn_;
    Statement s(c, sql);
    s.bind(params);
    for (int i = 0; i < s.columns(); ++i) r.def.fields.push_back(field_from_decl(s.column_name(i), s.column_decltype(i)));
    try {
        while (s.step()) {
            std::vector<Value> row;
            for (int i = 0; i < s.columns(); ++i) row.push_back(s.column(i));
            r.rows.push_back(std::move(row));
        }
    } catch (const DatabaseError& e) {
        if (!stopped) throw;
        *stopped = e.what();
    }
    return rs;
}

namespace {
template <class Impl>
Impl& live(const std::unique_ptr<Impl>& impl) {
    if (!impl) throw DatabaseError("the recordset is not open");
    return *impl;
}
} // namespace

bool Recordset::is_table() const { return live(impl_).table; }
bool Recordset::eof() const {
    auto& r = live(impl_);
    if (!r.listed && r.unlisted != Impl::Unlisted::First) return r.unlisted == Impl::Unlisted::NoMatch;
    r.list();
    return r.size() == 0 || r.pos >= r.size();
}
bool Recordset::bof() const {
    auto& r = live(impl_);
    if (!r.listed && r.unlisted == Impl::Unlisted::Found) return false;
    r.list();
    return r.size() == 0 || r.pos < 0;
}

void Recordset::move_first() {
    auto& r = live(impl_);
    r.list();
    r.moved(0);
}
void Recordset::move_last() {
    auto& r = live(impl_);
    r.list();
    r.moved(r.size() - 1);
}
void Recordset::move_next() {
    auto& r = live(impl_);
    r.list();
    if (r.deleted) return r.moved(r.pos);  // the following row took the deleted one's place
    if (r.pos >= r.size()) r.error(kNoCurrent);
    r.moved(r.pos + 1);
}
void Recordset::move_previous() {
    auto& r = live(impl_);
    r.list();
    if (r.pos < 0 || (r.size() == 0)) r.error(kNoCurrent);
    r.moved(r.pos - 1);
}

long Recordset::record_count() const {
    auto& r = live(impl_);
    r.list();
    return r.size();
}
long Recordset::position() const {
    auto& r = live(impl_);
    r.list();
    return r.pos;
}
void Recordset::move_to(long position) {
    auto& r = live(impl_);
    r.list();
    r.moved(position);
}

void Recordset::set_index(std::string_view index_name) {
    auto& r = live(impl_);
    if (!r.table) r.error("only a table recordset has indexes");
    if (index_name.empty()) {
        r.index.reset();
    } else {
        auto it = std::find_if(r.def.indexes.begin(), r.def.indexes.end(),
                               [&](const IndexDef& ix) { return same_name(ix.name, index_name); });
        if (it == r.def.indexes.end()) r.error("no index \"" + std::string(index_name) + "\"");
        r.index = *it;
    }
    r.unlist(Impl::Unlisted::First);
}

bool Recordset::seek(const std::vector<Value>& keys) {
    auto& r = live(impl_);
    if (!r.index) r.error("Seek needs an index");
    if (keys.empty() || keys.size() > r.index->fields.size())
        r.error("Seek on index \"" + r.index->name + "\" takes 1 to " + std::to_string(r.index->fields.size()) +
                " keys");
    std::string sql = "SELECT rowid FROM " + quote_identifier(r.def.name) + " WHERE ";
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& field = r.index->fields[i];
        // An ASCII key equals in the program's order exactly the texts it
        // equals in SQLite's NOCASE, the index's order: the index finds them.
        const int f = r.field_index(field);
        const bool text = r.def.fields[static_cast<size_t>(f)].type == FieldType::Text;
        const bool plain = keys[i].kind() == Value::Kind::Text && !keys[i].utf8() && is_ascii(keys[i].text_view());
        sql += (i ? " AND " : "") + (text && !plain ? r.key(field) : quote_identifier(field)) + " = ?";
        if (text && plain) sql += " COLLATE NOCASE";
    }
    sql += " ORDER BY ";
    for (const auto& f : r.index->fields) sql += r.key(f) + ", ";
    sql += "rowid LIMIT 1";
    Statement s(*r.conn, sql);
    s.bind(keys);
    const bool hit = s.step();
    if (!r.listed) {
        r.unlist(hit ? Impl::Unlisted::Found : Impl::Unlisted::NoMatch, hit ? s.column(0).as_integer() : 0);
        return hit;
    }
    if (!hit) {
        r.moved(r.size());
        r.no_match = true;
        return false;
    }
    const long long rowid = s.column(0).as_integer();
    auto it = std::find(r.rowids.begin(), r.rowids.end(), rowid);
    if (it == r.rowids.end()) it = r.rowids.insert(r.rowids.end(), rowid);  // added by another handle
    r.moved(static_cast<long>(it - r.rowids.begin()));
    return true;
}

bool Recordset::no_match() const { return live(impl_).no_match; }

void Recordset::add_new() {
    auto& r = live(impl_);
    if (!r.table) r.error("a query's recordset cannot be changed");
    // The buffer of the record added before is emptied in place: its texts
    // keep their storage for this one.
    if (r.buffer.size() == r.def.fields.size())
        for (Value& v : r.buffer) v.clear();
    else
        r.buffer.assign(r.def.fields.size(), Value());
    r.mode = Impl::Mode::Adding;
}

void Recordset::edit() {
    auto& r = live(impl_);
    if (!r.table) r.error("a query's recordset cannot be changed");
    r.mode = Impl::Mode::None;
    std::vector<Value> values = r.current();
    r.buffer = std::move(values);
    r.mode = Impl::Mode::Editing;
}

void Recordset::update() {
    auto& r = live(impl_);
    if (r.mode == Impl::Mode::None) r.error("Update without AddNew or Edit");
    r.write();  // on failure the buffer stays, to be corrected or cancelled
    r.mode = Impl::Mode::None;  // the buffer is kept for the next AddNew
}

void Recordset::cancel_update() {
    auto& r = live(impl_);
    r.mode = Impl::Mode::None;
    r.buffer.clear();
}

void Recordset::delete_current() {
    auto& r = live(impl_);
    if (!r.table) r.error("a query's recordset cannot be changed");
    if (r.mode == Impl::Mode::None) r.list();
    if (r.mode != Impl::Mode::None || !r.has_current()) r.error(kNoCurrent);
    Statement s(*r.conn, "DELETE FROM " + quote_identifier(r.def.name) + " WHERE rowid = ?");
    s.bind(1, Value(r.rowids[static_cast<size_t>(r.pos)]));
    s.step("cannot delete the record");
    r.rowids.erase(r.rowids.begin() + r.pos);
    r.cached.clear();
    r.deleted = true;
}

bool Recordset::editing() const { return live(impl_).mode != Impl::Mode::None; }

int Recordset::field_count() const { return static_cast<int>(live(impl_).def.fields.size()); }
const FieldDef& Recordset::field(int index) const {
    const auto& r = live(impl_);
    if (index < 0 || index >= field_count()) r.error("no field number " + std::to_string(index));
    return r.def.fields[static_cast<size_t>(index)];
}
int Recordset::field_index(std::string_view name) const { return live(impl_).field_index(name); }
bool Recordset::has_field(std::string_view name) const {
    for (const auto& f : live(impl_).def.fields)
        if (same_name(f.name, name)) return true;
    return false;
}

Value Recordset::value(int index) const {
    field(index);
    return live(impl_).current()[static_cast<size_t>(index)];
}
Value Recordset::value(std::string_view field) const { return value(field_index(field)); }

std::string Recordset::text(std::string_view name) const {
    const int i = field_index(name);
    const Value v = value(i);
    if (v.is_null()) return {};
    switch (field(i).type) {
    case FieldType::DateTime:
        if (v.kind() != Value::Kind::Text) return date_text(v.as_real());
        break;
    case FieldType::Single:
        // A single holds 7 digits: 23.456 stored reads "23.456", not the
        // double it widens to (23.4559993743896).
        if (v.kind() == Value::Kind::Real) return plain_number(v.as_real(), true);
        break;
    case FieldType::Boolean:
        if (v.kind() != Value::Kind::Text) return v.as_real() != 0 ? "True" : "False";
        break;
    default:
        break;
    }
    return v.as_text();
}

double Recordset::number(std::string_view field) const { return value(field).as_real(); }
long long Recordset::integer(std::string_view field) const { return value(field).as_integer(); }
bool Recordset::is_null(std::string_view field) const { return value(field).is_null(); }
bool Recordset::boolean(std::string_view field) const { return value(field).as_real() != 0; }

void Recordset::set(std::string_view name, const Value& v) {
    auto& r = live(impl_);
    const size_t i = r.settable(name);
    r.buffer[i] = r.coerce(r.def.fields[i], v);
}

void Recordset::set(std::string_view name, Value&& v) {
    auto& r = live(impl_);
    const size_t i = r.settable(name);
    const FieldDef& f = r.def.fields[i];
    if (f.type == FieldType::Text && v.kind() == Value::Kind::Text) r.buffer[i] = std::move(v);
    else r.buffer[i] = r.coerce(f, v);
}

void Recordset::set_null(std::string_view field) { set(field, Value()); }

void Recordset::set(int field, const Value& v) {
    auto& r = live(impl_);
    const size_t i = r.settable(field);
    r.buffer[i] = r.coerce(r.def.fields[i], v);
}

void Recordset::set(int field, Value&& v) {
    auto& r = live(impl_);
    const size_t i = r.settable(field);
    const FieldDef& f = r.def.fields[i];
    if (f.type == FieldType::Text && v.kind() == Value::Kind::Text) r.buffer[i] = std::move(v);
    else r.buffer[i] = r.coerce(f, v);
}

void Recordset::set_text(int field, std::string_view text) {
    auto& r = live(impl_);
    const size_t i = r.settable(field);
    const FieldDef& f = r.def.fields[i];
    if (f.type == FieldType::Text) r.buffer[i].assign_text(text);
    else r.buffer[i] = r.coerce(f, Value(text));
}

} // namespace vt::platform

/*
 * Reads and writes whole files as bytes and cuts such bytes into lines, fields and columns.
 * read_file and write_file do the file access and report failures as FileError with the path in
 * shown form; the line functions build on them. FieldReader works on bytes already in memory, with
 * one position that text(), number() and line() move forward, so calls must follow the order of
 * the data. print_zones and zoned_record lay out records in fixed-width zones.
 */
#include "platform/textfile.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text.hpp"

namespace vt::text {
namespace {

using vt::platform::FileError;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

std::string trim_blanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && is_blank(s[b])) ++b;
    while (e > b && is_blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

constexpr size_t kZone = 14;

} // namespace

std::string read_file(const std::string& path, size_t limit) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        throw FileError("Cannot read the file " + text::shown_path(path) + ": " +
                        (ec ? ec.message() : std::string("No such file or directory")));
    // Folders, pipes and devices are turned away before the open, which on a pipe could wait for a
    // writer.
    if (!std::filesystem::is_regular_file(status))
        throw FileError("Cannot read the file " + text::shown_path(path) + ": it is not a file");
    const auto size = std::filesystem::file_size(path, ec);
    // An oversized file is refused before its bytes are loaded. If the size cannot be had, the
    // bound in the read loop still holds. A file of exactly `limit` bytes passes.
    if (!ec && limit != no_size_limit && size > limit)
        throw FileError("The file " + text::shown_path(path) + " is damaged: it is far larger than its format allows");
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw FileError("Cannot read the file " + text::shown_path(path) + ": " + std::strerror(errno));
        std::string bytes;
        char buffer[65536];
        // A short last block makes read() fail although bytes arrived, and gcount() keeps them:
        // 70000 bytes come as 65536 and then 4464.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            bytes.append(buffer, static_cast<size_t>(in.gcount()));
            // A file that grows while it is read is held to the same bound.
            if (limit != no_size_limit && bytes.size() > limit)
                throw FileError("The file " + text::shown_path(path) + " is damaged: it is far larger than its format allows");
        }
        if (in.bad()) throw FileError("Cannot read the file " + text::shown_path(path));
        return bytes;
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& e) {
        // Stream failures ("Is a directory" and the like) are file errors too.
        throw FileError("Cannot read the file " + text::shown_path(path) + ": " + e.what());
    }
}

namespace {

// CannotOpen is kept apart from Failed because write_file falls back to rewriting the target
// itself only when the file beside it could not be opened.
enum class Written { Ok, CannotOpen, Failed };

Written write_bytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return Written::CannotOpen;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the stream must be tested
    // after it.
    out.close();
    return out ? Written::Ok : Written::Failed;
}

} // namespace

// The bytes go to a file beside the target that then takes its place, so a
// write that fails half-way (a full disk) leaves the old file whole. A
// folder that takes no new file may still let the file itself be rewritten.
void write_file(const std::string& path, std::string_view bytes) {
    // In the same folder as the target, so the rename does not have to cross file systems.
    const std::string partial = path + ".vt-part";
    const Written w = write_bytes(partial, bytes);
    if (w == Written::CannotOpen) {
        if (write_bytes(path, bytes) == Written::Ok) return;
        throw FileError("Cannot write the file " + text::shown_path(path) + ": " + std::strerror(errno));
    }
    std::error_code ec;
    if (w == Written::Ok) std::filesystem::rename(partial, path, ec);
    if (w == Written::Ok && !ec) return;
    // The reason is taken before remove(), which may overwrite errno.
    const std::string why = w == Written::Ok ? ec.message() : std::strerror(errno);
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw FileError("Cannot write the file " + text::shown_path(path) + ": " + why);
}

std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        size_t end = lf;
        // Only LF ends a line here, and one CR before it is dropped; a lone CR stays in the text.
        // A final line end adds no empty line: "a\r\n\r\n" gives "a" and "".
        if (end > start && bytes[end - 1] == '\r') --end;
        lines.emplace_back(bytes.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    // The last line gets its CR LF too, so split_lines gives back the same list as long as no line
    // holds an LF.
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> read_lines(const std::string& path) { return split_lines(read_file(path)); }

std::vector<std::string> split_lines_cr(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t fin = bytes.find_first_of("\r\n", start);
        if (fin == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, fin - start));
        start = fin + 1;
        // CR LF is one line end but two CRs are two: "a\r\rb" gives "a", "" and "b".
        if (bytes[fin] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

std::vector<std::string> read_lines_cr(const std::string& path) { return split_lines_cr(read_file(path)); }

void write_lines(const std::string& path, const std::vector<std::string>& lines) {
    write_file(path, join_lines(lines));
}

FieldReader::FieldReader(std::string bytes) : data_(std::move(bytes)) {}

bool FieldReader::eof() const { return pos_ >= data_.size(); }

void FieldReader::skip_blanks() {
    while (pos_ < data_.size() && is_blank(data_[pos_])) ++pos_;
}

// Consumes the blanks after a field and its one delimiter (a comma or a line
// end, CR LF counting as one).
void FieldReader::end_field() {
    skip_blanks();
    if (pos_ >= data_.size()) return;
    // When no delimiter follows, nothing more is consumed: in "12 34" the blank alone parts the
    // numbers, and the next call starts at the 3.
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
    }
}

std::string FieldReader::text() {
    if (eof()) throw FileError("Input past end of file");
    skip_blanks();
    std::string field;
    if (pos_ < data_.size() && data_[pos_] == '"') {
        const size_t close = data_.find('"', pos_ + 1);
        // Commas, blanks and line ends inside the quotes belong to the field. Without a closing
        // quote the field runs to the end of the data.
        const size_t end = close == std::string::npos ? data_.size() : close;
        field = data_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? data_.size() : close + 1;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !is_line_end(data_[pos_])) ++pos_;
    } else {
        const size_t start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !is_line_end(data_[pos_])) ++pos_;
        field = trim_blanks(std::string_view(data_).substr(start, pos_ - start));
    }
    end_field();
    return field;
}

// Unlike text(), this crosses line ends to find its field and stops at a blank. A comma met first
// makes an empty field, which val() reads as 0, and end_field() then takes that comma.
double FieldReader::number() {
    while (pos_ < data_.size() && (is_blank(data_[pos_]) || is_line_end(data_[pos_]))) ++pos_;
    if (eof()) throw FileError("Input past end of file");
    const size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !is_blank(data_[pos_]) &&
           !is_line_end(data_[pos_]))
        ++pos_;
    const double v = val(std::string_view(data_).substr(start, pos_ - start));
    end_field();
    return v;
}

// Continues from the current position: after a field closed by a comma it returns the rest of that
// line, after one closed by a line end the whole next line.
std::string FieldReader::line() {
    if (eof()) throw FileError("Input past end of file");
    size_t lf = data_.find('\n', pos_);
    const size_t next = lf == std::string::npos ? data_.size() : lf + 1;
    size_t end = lf == std::string::npos ? data_.size() : lf;
    if (end > pos_ && data_[end - 1] == '\r') --end;
    std::string l = data_.substr(pos_, end - pos_);
    pos_ = next;
    return l;
}

std::string print_zones(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        // Rounds the length up to a multiple of 14: 4 gives 14 and 15 gives 28. A length of
        // exactly 14 stays, so the next item follows without a gap.
        const size_t zone_start = (out.size() + kZone - 1) / kZone * kZone;
        out.append(zone_start - out.size(), ' ');
        out += item;
    }
    return out;
}

std::string zoned_record(const std::vector<double>& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    // The blank that ends each field keeps neighbours apart even when a field fills its zone
    // exactly.
    for (double v : values) items.push_back(str_double_field(v));
    return print_zones(items);
}

std::vector<std::string> split_blanks(std::string_view line) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        // False only after blanks at the end of the line, which would otherwise add an empty
        // field.
        if (i > start) fields.emplace_back(line.substr(start, i - start));
    }
    return fields;
}

} // namespace vt::text

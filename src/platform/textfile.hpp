#pragma once
// Text files as every file format of the program keeps them: Windows-1252
// bytes, lines ending in CR LF, read whole and written whole.
//
// Readers follow the old runtime:
//   - Line Input: a whole line, without its CR LF (a bare LF ends a line too);
//   - Input # into a text: leading blanks skipped; a field starting with a
//     double quote runs to the next quote and is taken without the quotes;
//     any other field runs to the next comma or line end and is taken
//     without the blanks around it;
//   - Input # into a number: the field also ends at a blank; it reads
//     leniently (vt::text::val); line ends before it are skipped;
//   - after a field, blanks and one comma or one line end are consumed.
// The zoned records of the aspect-list files put field k at column
// 14 * (k - 1) + 1 (the old `Print #` with "," separators), and are read back
// by splitting at any run of blanks.
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.hpp"

namespace vt::text {

// Bytes no file of the program's own settings formats comes near (the
// largest, a glyph map, holds some 15 KB).
inline constexpr size_t settings_file_limit = 512 * 1024;
inline constexpr size_t no_size_limit = static_cast<size_t>(-1);

// The whole file as bytes; throws vt::platform::FileError naming the file
// and the reason when it cannot be read, is no regular file (a folder in
// its place) or holds more than `limit` bytes (a damaged file).
std::string read_file(const std::string& path, size_t limit = no_size_limit);
// Replaces the file with `bytes`; throws FileError when it cannot.
void write_file(const std::string& path, std::string_view bytes);

// Lines of `bytes` split at CR LF or LF; a last line without its line end
// counts, an empty text has no lines.
std::vector<std::string> split_lines(std::string_view bytes);
// Every line followed by CR LF.
std::string join_lines(const std::vector<std::string>& lines);

std::vector<std::string> read_lines(const std::string& path);
// The same where a lone CR also ends a line ("X\r\r\n" is "X" and "").
std::vector<std::string> split_lines_cr(std::string_view bytes);
std::vector<std::string> read_lines_cr(const std::string& path);
void write_lines(const std::string& path, const std::vector<std::string>& lines);

// Sequential reading of a file's bytes as `Input #` and `Line Input` did.
// Reading past the end throws FileError ("Input past end of file").
class FieldReader {
public:
    explicit FieldReader(std::string bytes);
    bool eof() const;
    std::string text();
    double number();
    std::string line();

private:
    void skip_blanks();
    void end_field();
    std::string data_;
    size_t pos_ = 0;
};

// Items laid out in 14-character print zones: each item starts at the next
// zone start at or after the end of the previous one (items already carry
// their own blanks). No line end.
std::string print_zones(const std::vector<std::string>& items);
// One zoned number record: every value in the list-output form with its
// trailing blank (str_double_field), laid out in print zones, no line end.
std::string zoned_record(const std::vector<double>& values);
// The fields of a line split at any run of blanks (and tabs).
std::vector<std::string> split_blanks(std::string_view line);

} // namespace vt::text

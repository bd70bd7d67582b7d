/*
 * Turns face names into installed font families and bytes into the characters to draw. Name
 * lookups ignore case and go through debian_face(), which the font builder and the availability
 * check share, so both speak of the same family. Text takes one of two paths: the symbol face maps
 * it byte by byte, other faces convert it whole from Windows-1252.
 */
#include "platform/ui/fonts.hpp"

#include "platform/text.hpp"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <array>
#include <cctype>

namespace vt::platform::ui {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 would be where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

struct FaceMap {
    const char* face;
    const char* debian;
};

// Keys must be in lower case, because the lookup lowers only the name it is given.
constexpr std::array<FaceMap, 8> kFaces{{
    {"arial", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"ms sans serif", "DejaVu Sans"},
    {"lucida sans typewriter", "DejaVu Sans Mono"},
    {"letter gothic", "DejaVu Sans Mono"},
    {"courier new", "DejaVu Sans Mono"},
    {"courier", "DejaVu Sans Mono"},
}};

// Signs Aries..Pisces, U+2648..U+2653.
QString sign(int s) { return QString(QChar(char16_t(0x2648 + s - 1))); }

// Bodies in the order of the body table.
const char16_t* const kBodies[19] = {
    u"\u2609", u"\u263D", u"\u263F", u"\u2640", u"\u2642",  // Sun Moon Mercury Venus Mars
    u"\u2643", u"\u2644", u"\u2645", u"\u2646", u"\u2647",  // Jupiter..Pluto
    u"\u260A", u"\u260B",                                   // true node north, south
    u"\u260A", u"\u260B",                                   // mean node north, south
    u"MC", u"AC",                                           // Midheaven, Ascendant
    u"\u2297", u"\u2295",                                   // Part of Fortune, of Spirit
    u"Vx",                                                  // Vertex
};

} // namespace

bool is_symbol_face(std::string_view face) { return lower(face) == lower(kSymbolFace); }

QString debian_face(std::string_view face) {
    if (is_symbol_face(face)) return QStringLiteral("DejaVu Sans");
    const std::string key = lower(face);
    for (const auto& m : kFaces)
        if (key == m.face) return QString::fromLatin1(m.debian);
    return QString::fromStdString(vt::text::cp1252_to_utf8(face));
}

QString resolved_face(std::string_view face) {
    QFont f(debian_face(face));
    // Without merging, Qt does not fill in missing characters from other fonts, so the answer
    // concerns this family alone.
    f.setStyleHint(QFont::AnyStyle, QFont::NoFontMerging);
    return QFontInfo(f).family();
}

bool face_available(std::string_view face) {
    const QString wanted = debian_face(face);
    // Both tests are needed: the family must be listed, and the matcher must really pick it rather
    // than a substitute.
    return QFontDatabase::hasFamily(wanted) &&
           resolved_face(face).compare(wanted, Qt::CaseInsensitive) == 0;
}

QString symbol_text(unsigned char code) {
    // Each range subtracts one less than its first code, so 144 gives sign 1 (U+2648) and 155
    // gives sign 12 (U+2653).
    if (code >= 144 && code <= 155) return sign(code - 143);
    if (code >= 240 && code <= 251) return sign(code - 239);
    if (code >= 180 && code <= 191) return sign(code - 179);
    if (code == 252) return sign(4);
    // The bounds match the 19 entries of the table: 192 reads index 0 and 210 reads index 18.
    if (code >= 192 && code <= 210) return QString::fromUtf16(kBodies[code - 192]);
    return {};
}

QString display_text(std::string_view bytes, std::string_view face) {
    if (!is_symbol_face(face)) return QString::fromStdString(vt::text::cp1252_to_utf8(bytes));
    QString out;
    for (char c : bytes) {
        const QString s = symbol_text(static_cast<unsigned char>(c));
        // A byte with no symbol, such as a blank, is drawn as its Windows-1252 character.
        out += s.isEmpty() ? QString::fromStdString(vt::text::cp1252_to_utf8(std::string(1, c))) : s;
    }
    return out;
}

QFont make_font(std::string_view face, int pixel_size, bool bold, bool italic) {
    QFont f(debian_face(face));
    // Qt rejects a pixel size of zero or less, so very small sizes become 1.
    f.setPixelSize(std::max(1, pixel_size));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace vt::platform::ui

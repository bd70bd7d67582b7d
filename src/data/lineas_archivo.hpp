#pragma once
// Lines of an exchange file: a line ends at CR LF, a lone CR or a lone LF
// (files come from many programs). Plain C++, no other dependency.
#include <cstddef>
#include <string>
#include <string_view>

namespace vt::data {

// The text without the control characters other than CR and LF: each is
// taken out, or becomes `en_lugar` when that is not NUL (a tab always
// becomes a blank). `lineas` counts the lines that held any.
inline std::string sin_control(std::string_view bytes, int& lineas, char en_lugar = '\0') {
    std::string r;
    r.reserve(bytes.size());
    bool en_esta = false;
    // Runs of kept characters are copied whole.
    std::size_t desde = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) continue;
        if (c == '\r' || c == '\n') {
            en_esta = false;
            continue;
        }
        r.append(bytes.data() + desde, i - desde);
        desde = i + 1;
        if (!en_esta) ++lineas;
        en_esta = true;
        if (c == '\t') r += ' ';
        else if (en_lugar) r += en_lugar;
    }
    r.append(bytes.data() + desde, bytes.size() - desde);
    return r;
}

class LineasArchivo {
public:
    explicit LineasArchivo(std::string_view bytes) : bytes_(bytes) {}
    // The next line without its end, and its 1-based number; false at the
    // end of the text.
    bool siguiente(std::string_view& linea, int& numero) {
        if (pos_ >= bytes_.size()) return false;
        std::size_t fin = pos_;
        while (fin < bytes_.size() && bytes_[fin] != '\r' && bytes_[fin] != '\n') ++fin;
        linea = bytes_.substr(pos_, fin - pos_);
        if (fin < bytes_.size()) {
            if (bytes_[fin] == '\r' && fin + 1 < bytes_.size() && bytes_[fin + 1] == '\n') ++fin;
            ++fin;
        }
        pos_ = fin;
        numero = ++numero_;
        return true;
    }
    // How much of the text the lines taken so far cover, and all of it.
    std::size_t leido() const { return pos_; }
    std::size_t total() const { return bytes_.size(); }
    // Looks at the next line without taking it.
    bool mira(std::string_view& linea) const {
        LineasArchivo copia = *this;
        int n = 0;
        return copia.siguiente(linea, n);
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int numero_ = 0;
};

} // namespace vt::data

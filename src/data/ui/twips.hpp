#pragma once
// Placing controls of the client windows by the twip positions of their
// layout, and the text conversion at the window boundary.
#include <QString>
#include <QWidget>

#include <cmath>
#include <string>

#include "platform/text.hpp"
#include "platform/ui/image_surface.hpp"

namespace vt::data::ui {

inline void coloca(QWidget* w, double izquierda, double arriba, double ancho, double alto) {
    const double t = platform::ui::screen_twips_per_pixel();
    w->setGeometry(static_cast<int>(std::lround(izquierda / t)), static_cast<int>(std::lround(arriba / t)),
                   static_cast<int>(std::lround(ancho / t)), static_cast<int>(std::lround(alto / t)));
}

inline QString q(const std::string& cp1252) { return QString::fromStdString(text::cp1252_to_utf8(cp1252)); }
inline std::string cp(const QString& s) { return text::utf8_to_cp1252(s.toStdString()); }

} // namespace vt::data::ui

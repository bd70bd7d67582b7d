#pragma once
// What a drawn picture must show at known places, rather than how much ink
// it holds: a circle's pixels where its centre and radius put them, a text
// recorded where it was drawn with its ink there. Places are given in the
// surface's scale units and turned into its pixels as the surface does.
#include "support/disposicion.hpp"

#include "platform/surface.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/preview_canvas.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::test {

// Whether a pixel within `holgura` pixels of (x, y) differs from `fondo`.
inline bool tinta_cerca(const QImage& img, double x, double y, int holgura = 1, QRgb fondo = 0xFFFFFF) {
    const int cx = int(std::lround(x)), cy = int(std::lround(y));
    for (int py = cy - holgura; py <= cy + holgura; ++py)
        for (int px = cx - holgura; px <= cx + holgura; ++px)
            if (img.valid(px, py) && (img.pixel(px, py) & 0xFFFFFF) != (fondo & 0xFFFFFF)) return true;
    return false;
}

// The points every 30 degrees of the circle of radius r about (cx, cy), in
// s's scale units, that show no ink on img (s's picture): one fault each.
inline Fallos circulo_sin_tinta(const QImage& img, const platform::Surface& s, double cx, double cy, double r,
                                QRgb fondo = 0xFFFFFF) {
    Fallos f;
    const double x0 = s.to_pixels_x(cx), y0 = s.to_pixels_y(cy), rp = std::fabs(s.width_to_pixels(r));
    if (rp < 4) f.push_back("circle of " + std::to_string(rp) + " px");
    for (int g = 0; g < 360; g += 30) {
        const double a = g * std::numbers::pi / 180;
        const double x = x0 + rp * std::cos(a), y = y0 - rp * std::sin(a);
        if (!tinta_cerca(img, x, y, 1, fondo))
            f.push_back("no ink on the circle at " + std::to_string(g) + " degrees (" + std::to_string(int(x)) + "," +
                        std::to_string(int(y)) + ")");
    }
    return f;
}

// The points of the line from (x1, y1) to (x2, y2), in s's scale units, at
// each tenth of its length, that show no ink on img: one fault each.
inline Fallos linea_sin_tinta(const QImage& img, const platform::Surface& s, double x1, double y1, double x2,
                              double y2, QRgb fondo = 0xFFFFFF) {
    Fallos f;
    for (int k = 0; k <= 10; ++k) {
        const double x = s.to_pixels_x(x1 + (x2 - x1) * k / 10), y = s.to_pixels_y(y1 + (y2 - y1) * k / 10);
        if (!tinta_cerca(img, x, y, 1, fondo))
            f.push_back("no ink on the line at (" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ")");
    }
    return f;
}

inline ::testing::AssertionResult sin_fallos(const Fallos& f) {
    if (f.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << junta(f);
}

// The outer circle of a wheel drawn on s, where its geometry g (centre and
// radius R in s's scale units) puts it.
template <class Geometria>
::testing::AssertionResult rueda_dibujada(platform::ui::ImageSurface& s, const Geometria& g) {
    const Fallos f = circulo_sin_tinta(s.area_image(), s, g.centro_x, g.centro_y, g.radio_carta);
    if (f.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "wheel at (" << g.centro_x << "," << g.centro_y << ") R " << g.radio_carta
                                         << ":\n" << junta(f);
}

// The primitives recorded on surface s whose text (or kind) is `que`.
inline std::vector<QRectF> trazos_de(const EscuchaDibujo& e, const platform::ui::PainterSurface& s,
                                     std::string_view que) {
    std::vector<QRectF> r;
    for (const auto& t : e.trazos)
        if (t.superficie == &s && t.que == que) r.push_back(t.extension);
    return r;
}

// The text recorded on s once at least, lying inside `dentro` (pixels),
// with ink in its extent on img: empty when so, else what is wrong.
inline Fallos texto_en(const EscuchaDibujo& e, const platform::ui::PainterSurface& s, const QImage& img,
                       std::string_view texto, const QRectF& dentro) {
    const std::vector<QRectF> donde = trazos_de(e, s, texto);
    if (donde.empty()) return {"\"" + std::string(texto) + "\" not drawn"};
    for (const QRectF& r : donde) {
        if (!dentro_de(dentro, r)) continue;
        const QRect p = r.toAlignedRect() & img.rect();
        for (int y = p.top(); y <= p.bottom(); ++y)
            for (int x = p.left(); x <= p.right(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return {};
    }
    return {"\"" + std::string(texto) + "\" at " + rect_texto(donde.front()) + ", not inked inside " +
            rect_texto(dentro)};
}

// Whether a recorded primitive is a text (the others tell their kind).
inline bool es_texto(const std::string& que) {
    if (que == "line" || que == "box" || que == "point" || que == "circle" || que == "arc") return false;
    return que.find_first_not_of(' ') != std::string::npos;
}

// Every primitive of that kind ("line", "box", ..., "text" for any text,
// "" for any primitive) recorded on s since the listener last forgot lies inside s's
// picture with ink in its extent, and there are `cuantos` of them at least:
// what a box shows is what was drawn on it, where it was drawn.
inline ::testing::AssertionResult dibujados(const EscuchaDibujo& e, platform::ui::ImageSurface& s,
                                            std::string_view clase, int cuantos = 1) {
    const QImage img = s.area_image();
    const QRectF hoja = QRectF(img.rect()).adjusted(-1, -1, 1, 1);
    Fallos f;
    int n = 0;
    for (const auto& t : e.trazos) {
        const bool de_la_clase = clase.empty() || (clase == "text" ? es_texto(t.que) : t.que == clase);
        if (t.superficie != &s || !de_la_clase) continue;
        ++n;
        const QRect p = t.extension.toAlignedRect().adjusted(-1, -1, 1, 1) & img.rect();
        bool tinta = false;
        for (int y = p.top(); y <= p.bottom() && !tinta; ++y)
            for (int x = p.left(); x <= p.right() && !tinta; ++x) tinta = (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        if ((!dentro_de(hoja, t.extension) || !tinta) && f.size() < 6)
            f.push_back("\"" + t.que + "\" at " + rect_texto(t.extension) + (tinta ? " outside " : " without ink, in ") +
                        rect_texto(hoja));
    }
    if (n < cuantos)
        f.push_back(std::to_string(n) + " " + std::string(clase) + " drawn, " + std::to_string(cuantos) + " wanted");
    return sin_fallos(f);
}

inline ::testing::AssertionResult textos_dibujados(const EscuchaDibujo& e, platform::ui::ImageSurface& s,
                                                   int cuantos = 1) {
    return dibujados(e, s, "text", cuantos);
}

// The page file holds the preview canvas's picture, whose texts (recorded
// since the listener last forgot) are drawn there, `cuantos` at least.
inline ::testing::AssertionResult pagina_dibujada(const EscuchaDibujo& e, const std::string& archivo, int cuantos) {
    platform::ui::PreviewCanvas& lienzo = platform::ui::preview_canvas();
    const QImage guardada = QImage(QString::fromStdString(archivo)).convertToFormat(QImage::Format_RGB32);
    if (guardada.isNull()) return ::testing::AssertionFailure() << "no page file " << archivo;
    if (guardada != lienzo.area_image().convertToFormat(QImage::Format_RGB32))
        return ::testing::AssertionFailure() << archivo << " is not the page drawn";
    return textos_dibujados(e, lienzo, cuantos);
}

} // namespace vt::test

#pragma once
// The surface primitives drawn with a QPainter, shared by the image-backed
// surfaces (windows, picture boxes, the preview canvas) and the printer.
// As on the old graphics interface, a styled pen wider than one pixel draws
// solid and lines have round ends. Slanted lines, circles and text are
// antialiased; boxes, points and lines along the pixel grid are not.
#include "platform/surface.hpp"

#include <QFont>
#include <QPainter>
#include <QRectF>

#include <functional>
#include <string_view>

namespace vt::platform::ui {

QColor to_qcolor(Color c);

class PainterSurface : public Surface {
public:
    // Told, for every primitive any painter surface draws, the surface, the
    // primitive's extent in the surface's pixels (those of its widget on a
    // screen of any pixel ratio) and its text or its kind ("line", "box",
    // ...): what checks the layout of windows and pages listens here.
    // Unset, nothing is told.
    using Listener = std::function<void(const PainterSurface& s, const QRectF& extent, std::string_view what)>;
    static Listener& listener();

protected:
    // The painter to draw with, begun on the target; nullptr when the target
    // cannot be drawn on (then the primitive is skipped).
    virtual QPainter* painter() = 0;
    // Device used for text metrics.
    virtual QPaintDevice* metrics_device() const = 0;

    QFont qfont(const Font& f) const;
    // What the painter's own transform does to the surface's pixels before
    // they reach the device (identity but on the printer, which fits the page
    // inside the paper's printable border).
    virtual QTransform base_transform() const { return {}; }

    void do_line(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void do_box(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) override;
    void do_point(double x, double y, const Pen& pen) override;
    void do_ellipse(const ArcShape& a, const Pen& pen) override;
    void do_text(double x, double y, std::string_view text, const Font& f, Color c) override;
    void do_text_pixels(int x, int y, std::string_view text, const DeviceFont& f, Color c) override;
    double measure_width(std::string_view text, const Font& f) const override;
    double measure_height(const Font& f) const override;
    double measure_average_width(const Font& f) const override;
    bool do_paint_picture(const std::string& file, double x, double y, double w, double h) override;

private:
    void tell(const QRectF& extent, std::string_view what, const Pen* pen = nullptr) const;
    QPen qpen(const Pen& p) const;
    QBrush fill_brush(const Pen& p) const;
};

} // namespace vt::platform::ui

/*
 * Draws the surface primitives with the QPainter that the derived class supplies. The line, box,
 * point, ellipse and text calls take a similar path: fetch the painter and give up if there is
 * none, save its state, turn the coordinates into pixels, report an extent to the shared listener,
 * then draw. The text measures use the same fonts and metrics device as do_text, so a width
 * measured beforehand fits what is drawn.
 */
#include "platform/ui/painter_surface.hpp"

#include <algorithm>

#include "platform/ui/fonts.hpp"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace vt::platform::ui {

QColor to_qcolor(Color c) { return QColor(red_of(c), green_of(c), blue_of(c)); }

namespace {

constexpr double kDeg = 180.0 / M_PI;

// Slanted lines, circles and glyph strokes are antialiased (the geometry
// is the same, only the edges are smooth); boxes, points and lines along the
// pixel grid stay crisp, as a grid or a frame should.
struct PainterState {
    // Saves the painter's state and restores it when the scope ends, so pen, brush, font and
    // transform changes are undone on early returns too.
    explicit PainterState(QPainter* p, bool suave = true) : p(p) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing, suave);
        p->setRenderHint(QPainter::TextAntialiasing, true);
    }
    ~PainterState() { p->restore(); }
    QPainter* p;
};

} // namespace

QPen PainterSurface::qpen(const Pen& p) const {
    if (p.style == DrawStyle::Transparent) return QPen(Qt::NoPen);
    Qt::PenStyle s = Qt::SolidLine;
    if (p.width <= 1) {
        switch (p.style) {
        case DrawStyle::Dash: s = Qt::DashLine; break;
        case DrawStyle::Dot: s = Qt::DotLine; break;
        case DrawStyle::DashDot: s = Qt::DashDotLine; break;
        case DrawStyle::DashDotDot: s = Qt::DashDotDotLine; break;
        default: break;
        }
    }
    QPen pen(to_qcolor(p.color), p.width, s, Qt::RoundCap, Qt::RoundJoin);
    // Round caps would lengthen each dash by half a pen at both ends and eat into the gaps of thin
    // styled lines.
    if (p.width <= 1) pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QBrush PainterSurface::fill_brush(const Pen& p) const {
    const QColor c = to_qcolor(p.fill_color);
    switch (p.fill_style) {
    case FillStyle::Solid: return QBrush(c);
    case FillStyle::HorizontalLine: return QBrush(c, Qt::HorPattern);
    case FillStyle::VerticalLine: return QBrush(c, Qt::VerPattern);
    case FillStyle::UpwardDiagonal: return QBrush(c, Qt::BDiagPattern);
    case FillStyle::DownwardDiagonal: return QBrush(c, Qt::FDiagPattern);
    case FillStyle::Cross: return QBrush(c, Qt::CrossPattern);
    case FillStyle::DiagonalCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
    }
}

QFont PainterSurface::qfont(const Font& f) const {
    // Points become device dots: size 12 at 96 dpi gives 16.
    return make_font(f.name, static_cast<int>(std::lround(f.size * dpi_y() / 72.0)), f.bold,
                     f.italic);
}

PainterSurface::Listener& PainterSurface::listener() {
    static Listener l;
    return l;
}

void PainterSurface::tell(const QRectF& extent, std::string_view what, const Pen* pen) const {
    if (!listener()) return;
    // A line's ink reaches half its pen beyond the geometry.
    const double m = pen && pen->width > 1 ? pen->width / 2.0 : 0;
    // Normalized before it grows: a line drawn from x 10 to x 4 has a negative width, and a margin
    // would shrink it. A pen of 3 adds 1.5 pixels on each side.
    listener()(*this, base_transform().mapRect(extent.normalized().adjusted(-m, -m, m, m)), what);
}

namespace {
// The ink of a text: blanks before or after it have none, though Qt's tight
// box counts them.
QRectF tinta_texto(const QFontMetricsF& fm, const QString& shown) {
    qsizetype i = 0;
    while (i < shown.size() && shown[i] == QLatin1Char(' ')) ++i;
    // Nothing but blanks, or an empty text: there is no ink to trim to, so Qt's own box stands.
    if (i == shown.size()) return fm.tightBoundingRect(shown);
    qsizetype j = shown.size();
    while (j > i && shown[j - 1] == QLatin1Char(' ')) --j;
    // The trimmed text is measured from its own origin, so its box moves right by the advance of
    // the leading blanks.
    return fm.tightBoundingRect(shown.mid(i, j - i)).translated(fm.horizontalAdvance(shown.left(i)), 0);
}
} // namespace

void PainterSurface::do_line(double x1, double y1, double x2, double y2, const Pen& pen) {
    QPainter* p = painter();
    if (!p) return;
    const QPointF a(to_pixels_x(x1), to_pixels_y(y1)), b(to_pixels_x(x2), to_pixels_y(y2));
    tell(QRectF(a, b), "line", &pen);
    // Smoothed only when the ends differ by half a pixel or more both ways: a line from (0, 0) to
    // (100, 0.3) stays crisp.
    PainterState st(p, std::fabs(a.x() - b.x()) >= 0.5 && std::fabs(a.y() - b.y()) >= 0.5);
    p->setPen(qpen(pen));
    p->drawLine(a, b);
}

void PainterSurface::do_box(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) {
    QPainter* p = painter();
    if (!p) return;
    PainterState st(p, false);
    const QRectF r = QRectF(QPointF(to_pixels_x(x1), to_pixels_y(y1)),
                            QPointF(to_pixels_x(x2), to_pixels_y(y2))).normalized();
    tell(r, "box", &pen);
    p->setPen(qpen(pen));
    // `filled` takes the pen's line colour and overrides the fill style and fill colour.
    p->setBrush(filled ? QBrush(to_qcolor(pen.color)) : fill_brush(pen));
    p->drawRect(r);
}

void PainterSurface::do_point(double x, double y, const Pen& pen) {
    QPainter* p = painter();
    if (!p) return;
    PainterState st(p, false);
    const QPointF c(to_pixels_x(x), to_pixels_y(y));
    tell(QRectF(c, c), "point", &pen);
    if (pen.width <= 1) {
        // A thin point is exactly one pixel, the one that holds it: x 10.7 fills column 10.
        p->fillRect(QRectF(std::floor(c.x()), std::floor(c.y()), 1, 1), to_qcolor(pen.color));
        return;
    }
    p->setPen(Qt::NoPen);
    p->setBrush(to_qcolor(pen.color));
    p->drawEllipse(c, pen.width / 2.0, pen.width / 2.0);
}

void PainterSurface::do_ellipse(const ArcShape& a, const Pen& pen) {
    QPainter* p = painter();
    if (!p) return;
    PainterState st(p);
    double rx, ry;
    device_radii(a.r, a.aspect, rx, ry);
    const QPointF c(to_pixels_x(a.cx), to_pixels_y(a.cy));
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    if (listener()) {
        if (a.full) {
            tell(box, "circle", &pen);
        } else {
            // The arc's own extent: its ends, the quadrant points it passes
            // and the centre when a radius edge is drawn.
            double fin = a.end;
            if (fin <= a.start) fin += 2 * M_PI;
            QRectF r(QPointF(c.x() + rx * std::cos(a.start), c.y() - ry * std::sin(a.start)), QSizeF(0, 0));
            const auto une = [&](double ang) {
                r = r.united(QRectF(QPointF(c.x() + rx * std::cos(ang), c.y() - ry * std::sin(ang)), QSizeF(0, 0)));
            };
            une(fin);
            for (double q = 0; q < 4 * M_PI; q += M_PI / 2)
                if (q > a.start && q < fin) une(q);
            if (a.pie_start || a.pie_end) r = r.united(QRectF(c, QSizeF(0, 0)));
            tell(r, "arc", &pen);
        }
    }
    p->setPen(qpen(pen));
    if (a.full) {
        p->setBrush(fill_brush(pen));
        p->drawEllipse(box);
        return;
    }
    double span = a.end - a.start;
    // An end at or before the start runs on through angle zero: from 3π/2 to π/2 the difference is
    // -π, and the span becomes π. Equal angles give a full turn.
    if (span <= 0) span += 2 * M_PI;
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock: π/2 becomes
    // 1440.
    const int start16 = static_cast<int>(std::lround(a.start * kDeg * 16));
    const int span16 = static_cast<int>(std::lround(span * kDeg * 16));
    // Only an arc with both radii is a closed sector that can be filled; with one radius or none,
    // the curve and its edge are drawn as plain lines.
    if (a.pie_start && a.pie_end) {
        p->setBrush(fill_brush(pen));
        p->drawPie(box, start16, span16);
        return;
    }
    p->drawArc(box, start16, span16);
    auto edge = [&](double ang) {
        // The sine is subtracted because pixel rows grow downward while the angles grow
        // counterclockwise.
        p->drawLine(c, QPointF(c.x() + rx * std::cos(ang), c.y() - ry * std::sin(ang)));
    };
    if (a.pie_start) edge(a.start);
    if (a.pie_end) edge(a.end);
}

void PainterSurface::do_text(double x, double y, std::string_view text, const Font& f, Color c) {
    QPainter* p = painter();
    if (!p) return;
    PainterState st(p);
    const QFont qf = qfont(f);
    p->setFont(qf);
    p->setPen(to_qcolor(c));
    const QFontMetricsF fm(qf, metrics_device());
    const QString shown = display_text(text, f.name);
    // y is the top of the text, but Qt draws from the baseline, so the ascent is added.
    const QPointF base(to_pixels_x(x), to_pixels_y(y) + fm.ascent());
    if (listener()) tell(tinta_texto(fm, shown).translated(base), text);
    p->drawText(base, shown);
}

void PainterSurface::do_text_pixels(int x, int y, std::string_view text, const DeviceFont& f, Color c) {
    QPainter* p = painter();
    if (!p) return;
    PainterState st(p);
    // A negative height is already the character height, so its magnitude is used as it is; the
    // two other cases replace the size below.
    QFont qf = make_font(f.face, std::abs(f.height), f.bold, f.italic);
    if (f.height > 0) {
        // A positive height is the whole cell: shrink to the character height.
        const QFontMetricsF fm(qf, metrics_device());
        // With a height of 20 and a font whose cell measures 25, the size becomes 20 * 20 / 25 =
        // 16.
        if (fm.height() > 0)
            qf.setPixelSize(std::max(1, static_cast<int>(std::lround(f.height * f.height / fm.height()))));
    } else if (f.height == 0) {
        // Height 0 stands for a default of 8.25 points, 11 pixels at 96 dpi.
        qf.setPixelSize(static_cast<int>(std::lround(8.25 * dpi_y() / 72.0)));
    }
    const QString shown = display_text(text, f.face);
    p->setPen(to_qcolor(c));
    QTransform local;
    local.translate(x, y);
    // The escapement is in tenths of a degree counterclockwise, while Qt turns clockwise: 900
    // becomes -90 and the text runs upward. Moving first makes the anchor the centre of the turn.
    local.rotate(-f.escapement / 10.0);
    // Combined with the painter's present transform, not put in its place, so a base transform
    // such as the printer's still applies.
    p->setTransform(local, true);
    if (is_symbol_face(f.face) && qf.pixelSize() > 0) {
        // The chart routines centre a sign on its anchor through a cell of
        // 0.85 x 1 character heights. The stand-in face draws its signs
        // larger and lower in the cell than the old symbol font did, so the
        // sign is scaled to 0.6 of the cell height and centred in the cell.
        const double n = qf.pixelSize();
        const QRectF bounds = QFontMetricsF(qf, metrics_device()).tightBoundingRect(shown);
        if (bounds.height() > 0 && bounds.width() > 0) {
            // The smaller factor keeps the sign inside both limits. With n = 20 and a sign 10 wide
            // and 15 high, the factors are 12 / 15 = 0.8 and 10.2 / 10 = 1.02, so the size becomes
            // 16.
            const double k = std::min(0.6 * n / bounds.height(), 0.6 * 0.85 * n / bounds.width());
            qf.setPixelSize(std::max(1, static_cast<int>(std::lround(n * k))));
            // Measured again because the rounded size moves the box; the offset then brings its
            // centre to the middle of the cell, (8.5, 10) for n = 20.
            const QRectF fitted = QFontMetricsF(qf, metrics_device()).tightBoundingRect(shown);
            const QPointF offset = QPointF(0.425 * n, 0.5 * n) - fitted.center();
            if (listener()) tell(local.mapRect(fitted.translated(offset)), text);
            p->setFont(qf);
            p->drawText(offset, shown);
            return;
        }
    }
    const QFontMetricsF fm(qf, metrics_device());
    // tell applies only the base transform, so the move and the turn are applied to the extent
    // here.
    if (listener()) tell(local.mapRect(tinta_texto(fm, shown).translated(0, fm.ascent())), text);
    p->setFont(qf);
    p->drawText(QPointF(0, fm.ascent()), shown);
}

double PainterSurface::measure_width(std::string_view text, const Font& f) const {
    return QFontMetricsF(qfont(f), metrics_device()).horizontalAdvance(display_text(text, f.name));
}

double PainterSurface::measure_height(const Font& f) const {
    return QFontMetricsF(qfont(f), metrics_device()).height();
}

double PainterSurface::measure_average_width(const Font& f) const {
    return QFontMetricsF(qfont(f), metrics_device()).averageCharWidth();
}

bool PainterSurface::do_paint_picture(const std::string& file, double x, double y, double w, double h) {
    QImage img;
    if (!img.load(QString::fromStdString(file))) return false;
    QPainter* p = painter();
    if (!p) return false;
    const QPointF tl(to_pixels_x(x), to_pixels_y(y));
    // Each side falls back to the image's own pixels by itself: giving only a width stretches the
    // picture, as the height does not follow in proportion.
    const double wpx = w > 0 ? width_to_pixels(w) : img.width();
    const double hpx = h > 0 ? height_to_pixels(h) : img.height();
    tell(QRectF(tl.x(), tl.y(), wpx, hpx), "picture");
    p->drawImage(QRectF(tl.x(), tl.y(), wpx, hpx), img);
    return true;
}

} // namespace vt::platform::ui

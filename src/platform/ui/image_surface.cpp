/*
 * Keeps a drawing in an image that outlives repaints, and shows it in a widget. Drawing opens one
 * painter on the image and leaves it open between strokes; reading, resizing, clearing or
 * rescaling closes it first. A resize records only the new area, and the image catches up when it
 * is next drawn on or read. Changes reach the widget through on_change, which schedules a repaint,
 * and the widget passes its size and screen ratio back before the surface is used.
 */
#include "platform/ui/image_surface.hpp"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>

#include <cmath>

namespace vt::platform::ui {

double screen_twips_per_pixel() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    // A twip is 1/1440 inch, so 96 dpi gives 15; the same value stands in when the dpi is not
    // positive.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

// The width and height are read from image_, which must stay declared before them in the class.
ImageSurface::ImageSurface(int pixel_width, int pixel_height)
    : image_(std::max(1, pixel_width), std::max(1, pixel_height), QImage::Format_RGB32),
      width_(image_.width()), height_(image_.height()), tpp_(screen_twips_per_pixel()) {
    image_.fill(to_qcolor(back_color()));
}

ImageSurface::~ImageSurface() { end_painting(); }

// The pointer is good only until the next end_painting(), so callers should ask again for each
// drawing step. The change is announced before the stroke is made, so a listener should schedule
// its repaint, not read the image at once.
QPainter* ImageSurface::painter() {
    if (!painter_) {
        grow();
        painter_ = std::make_unique<QPainter>(&image_);
    }
    if (on_change) on_change();
    return painter_.get();
}

// The image must not be replaced or copied while a painter is active on it.
void ImageSurface::end_painting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage& ImageSurface::image() {
    end_painting();
    grow();
    return image_;
}

QImage ImageSurface::area_image() { return image().copy(0, 0, device_width(), device_height()); }

// Rounded up so that a partly covered device pixel is included: 101 pixels at ratio 1.25 are
// 126.25 and take 127.
int ImageSurface::device_width() const { return static_cast<int>(std::ceil(width_ * ratio_)); }
int ImageSurface::device_height() const { return static_cast<int>(std::ceil(height_ * ratio_)); }

void ImageSurface::set_device_pixel_ratio(double ratio) {
    // Written as a negation so that NaN is turned away along with zero and negative ratios.
    if (!(ratio > 0) || ratio == ratio_) return;
    end_painting();
    const double k = ratio / ratio_;
    QImage scaled(std::max(1, static_cast<int>(std::ceil(image_.width() * k))),
                  std::max(1, static_cast<int>(std::ceil(image_.height() * k))), QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    scaled.fill(to_qcolor(back_color()));
    {
        QPainter p(&scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target is in surface pixels, since the painter applies the ratio of `scaled` itself.
        // The whole old image is scaled, including what lies outside the present area.
        p.drawImage(QRectF(0, 0, scaled.width() / ratio, scaled.height() / ratio), image_);
    }
    image_ = std::move(scaled);
    ratio_ = ratio;
    if (on_change) on_change();
}

void ImageSurface::resize(int pixel_width, int pixel_height) {
    end_painting();
    width_ = std::max(1, pixel_width);
    height_ = std::max(1, pixel_height);
    // A window being laid out resizes its areas several times before it
    // draws: the image grows once, when it is next drawn on or shown.
    if (device_width() > image_.width() || device_height() > image_.height()) grow_back_ = back_color();
    if (on_change) on_change();
}

void ImageSurface::grow() {
    if (device_width() <= image_.width() && device_height() <= image_.height()) return;
    // Each side takes the larger value, so an 800x600 image with a 900x500 area becomes 900x600
    // and loses no rows.
    QImage grown(std::max(device_width(), image_.width()), std::max(device_height(), image_.height()),
                 QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio_);
    grown.fill(to_qcolor(grow_back_));
    {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
}

void ImageSurface::do_clear(Color back) {
    end_painting();
    // Nothing drawn survives a clear, so a grown image needs no copy.
    if (device_width() > image_.width() || device_height() > image_.height()) {
        image_ = QImage(std::max(device_width(), image_.width()), std::max(device_height(), image_.height()),
                        QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio_);
    }
    // The fill also covers what lies beyond the area, so old drawing cannot reappear when the area
    // grows again.
    image_.fill(to_qcolor(back));
    if (on_change) on_change();
}

bool ImageSurface::do_save_picture(const std::string& file) {
    return area_image().save(QString::fromStdString(file), "BMP");
}

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so paintEvent() has to cover the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.on_change = [this] { update(); };
}

void SurfaceWidget::follow_screen() { surface_.set_device_pixel_ratio(devicePixelRatioF()); }

// Syncing here lets code draw before the first resize event arrives; an unchanged size skips the
// resize and its repaint.
ImageSurface& SurfaceWidget::surface() {
    follow_screen();
    if (surface_.pixel_width() != width() || surface_.pixel_height() != height())
        surface_.resize(width(), height());
    return surface_;
}

void SurfaceWidget::set_back_color(Color c) {
    surface_.set_back_color(c);
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    follow_screen();
    QPainter p(this);
    const QImage& img = surface_.image();
    p.fillRect(e->rect(), to_qcolor(surface_.back_color()));
    p.drawImage(0, 0, img);
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    follow_screen();
    surface_.resize(width(), height());
}

} // namespace vt::platform::ui

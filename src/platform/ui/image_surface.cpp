#include "platform/ui/image_surface.hpp"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>

namespace vt::platform::ui {

double screen_twips_per_pixel() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

ImageSurface::ImageSurface(int pixel_width, int pixel_height)
    : image_(std::max(1, pixel_width), std::max(1, pixel_height), QImage::Format_RGB32),
      width_(image_.width()), height_(image_.height()), tpp_(screen_twips_per_pixel()) {
    image_.fill(to_qcolor(back_color()));
}

ImageSurface::~ImageSurface() { end_painting(); }

QPainter* ImageSurface::painter() {
    if (!painter_) {
        grow();
        painter_ = std::make_unique<QPainter>(&image_);
    }
    if (on_change) on_change();
    return painter_.get();
}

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

QImage ImageSurface::area_image() { return image().copy(0, 0, width_, height_); }

void ImageSurface::resize(int pixel_width, int pixel_height) {
    end_painting();
    width_ = std::max(1, pixel_width);
    height_ = std::max(1, pixel_height);
    // A window being laid out resizes its areas several times before it
    // draws: the image grows once, when it is next drawn on or shown.
    if (width_ > image_.width() || height_ > image_.height()) grow_back_ = back_color();
    if (on_change) on_change();
}

void ImageSurface::grow() {
    if (width_ <= image_.width() && height_ <= image_.height()) return;
    QImage grown(std::max(width_, image_.width()), std::max(height_, image_.height()), QImage::Format_RGB32);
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
    if (width_ > image_.width() || height_ > image_.height())
        image_ = QImage(std::max(width_, image_.width()), std::max(height_, image_.height()), QImage::Format_RGB32);
    image_.fill(to_qcolor(back));
    if (on_change) on_change();
}

bool ImageSurface::do_save_picture(const std::string& file) {
    return area_image().save(QString::fromStdString(file), "BMP");
}

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.on_change = [this] { update(); };
}

ImageSurface& SurfaceWidget::surface() {
    if (surface_.pixel_width() != width() || surface_.pixel_height() != height())
        surface_.resize(width(), height());
    return surface_;
}

void SurfaceWidget::set_back_color(Color c) {
    surface_.set_back_color(c);
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& img = surface_.image();
    p.fillRect(e->rect(), to_qcolor(surface_.back_color()));
    p.drawImage(0, 0, img);
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    surface_.resize(width(), height());
}

} // namespace vt::platform::ui

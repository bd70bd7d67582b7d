#pragma once
// A child window that is itself a drawing surface, as the chart windows are:
// its whole inner area is a persistent drawing in pixels, and the labels and
// picture boxes placed on it sit above the drawing.
#include "platform/ui/child_window.hpp"
#include "platform/ui/image_surface.hpp"

namespace vt::platform::ui {

class SurfaceWindow : public ChildWindow {
public:
    explicit SurfaceWindow(QWidget* parent = nullptr);
    ImageSurface& surface() { return canvas_->surface(); }
    SurfaceWidget* canvas() const { return canvas_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    SurfaceWidget* canvas_;
};

} // namespace vt::platform::ui

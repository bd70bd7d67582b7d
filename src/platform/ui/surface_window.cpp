/*
 * Covers the window with one drawing widget, lowered beneath its siblings and refitted at each
 * resize event.
 */
#include "platform/ui/surface_window.hpp"

namespace vt::platform::ui {

SurfaceWindow::SurfaceWindow(QWidget* parent) : ChildWindow(parent), canvas_(new SurfaceWidget(this)) {
    canvas_->lower();
    canvas_->setGeometry(rect());
    set_follows_main_window(true);
}

void SurfaceWindow::resizeEvent(QResizeEvent* e) {
    ChildWindow::resizeEvent(e);
    canvas_->setGeometry(rect());
}

} // namespace vt::platform::ui

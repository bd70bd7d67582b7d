#include "platform/ui/child_window.hpp"

#include "platform/text.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/qt_dialogs.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vt::platform::ui {

namespace {

MainWindow* g_main = nullptr;
bool g_for_new_size = false;

int twips_to_px(double twips) {
    return static_cast<int>(std::lround(twips / screen_twips_per_pixel()));
}

} // namespace

MainWindow* main_window() { return g_main; }

bool activating_for_new_size() { return g_for_new_size; }

// --- ChildWindow -------------------------------------------------------------

ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent), menus_(this) {}

void ChildWindow::show_window() {
    if (g_main) {
        g_main->show_child(this);
    } else {
        show();
        Form_Activate();
    }
}

void ChildWindow::quit() {
    if (frame_) frame_->hide();
    else hide();
}

void ChildWindow::quit_back_as_left() {
    returns_as_left_ = true;
    quit();
    returns_as_left_ = false;
}

bool ChildWindow::shown() const { return frame_ ? frame_->isVisible() : isVisible(); }

void ChildWindow::place_twips(double top, double left, double width, double height) {
    const QRect r(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
    requested_ = r;
    const QSize area = g_main ? g_main->area()->viewport()->size() : QSize();
    fills_width_ = r.x() <= 0 && area.width() > 0 && r.width() >= area.width();
    fills_height_ = r.y() <= 0 && area.height() > 0 && r.height() >= area.height();
    const QRect fitted = g_main ? g_main->fit_in_client_area(r) : r;
    if (frame_) {
        frame_->setGeometry(fitted);
        if (frame_->isVisible()) hold_controls();
    } else {
        placed_ = fitted;
    }
}

void ChildWindow::hold_controls() {
    if (follows_main_ || borderless_ || !frame_ || !g_main) return;
    QRect controls;
    for (const QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisibleTo(this)) controls |= c->geometry();
    const QSize inner = frame_->contentsRect().size();
    const int dx = std::max(0, controls.right() + 1 - inner.width());
    const int dy = std::max(0, controls.bottom() + 1 - inner.height());
    if (dx == 0 && dy == 0) return;
    QRect r = frame_->geometry();
    r.setSize(r.size() + QSize(dx, dy));
    if (requested_.isValid()) requested_.setSize(requested_.size().expandedTo(r.size()));
    frame_->setGeometry(g_main->fit_in_client_area(r));
}

QSize ChildWindow::placed_size() const {
    if (frame_) return frame_->size();
    return placed_.isValid() ? placed_.size() : size();
}

double ChildWindow::inner_width_twips() const { return width() * screen_twips_per_pixel(); }
double ChildWindow::inner_height_twips() const { return height() * screen_twips_per_pixel(); }

void ChildWindow::set_caption(const std::string& cp1252) {
    caption_ = cp1252;
    const QString t = caption_text(cp1252);
    setWindowTitle(t);
    if (frame_) frame_->setWindowTitle(t);
}

void ChildWindow::set_caption(const std::string& cp1252, const std::string& path) {
    caption_ = cp1252 + text::shown_path(path);
    const QString t = caption_text(cp1252) + qt_path(path);
    setWindowTitle(t);
    if (frame_) frame_->setWindowTitle(t);
}

std::string ChildWindow::caption() const { return caption_; }

void ChildWindow::set_pointer(Pointer p, const std::string& icon_file) {
    QWidget* w = frame_ ? static_cast<QWidget*>(frame_) : this;
    switch (p) {
    case Pointer::Default: w->unsetCursor(); break;
    case Pointer::Hourglass: w->setCursor(Qt::WaitCursor); break;
    case Pointer::Icon: {
        QPixmap pm;
        if (!icon_file.empty() && pm.load(QString::fromStdString(icon_file))) w->setCursor(QCursor(pm));
        else w->setCursor(Qt::BusyCursor);
        break;
    }
    }
}

void ChildWindow::closeEvent(QCloseEvent* e) {
    if (!Form_Unload()) {
        e->ignore();
        return;
    }
    e->accept();
    if (g_main && frame_) g_main->child_unloading(frame_);
}

// --- MainWindow --------------------------------------------------------------

// Tells the main window when its client area changes size. The children are
// fitted once the resizing has settled (one pass for a burst of resizes).
class ClientAreaWatcher : public QObject {
public:
    explicit ClientAreaWatcher(MainWindow* main) : QObject(main), main_(main) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::Resize && !main_->closing_ && !main_->refit_pending_) {
            main_->refit_pending_ = true;
            QMetaObject::invokeMethod(
                main_,
                [m = main_] {
                    m->refit_pending_ = false;
                    if (!m->closing_) m->client_area_resized();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(obj, e);
    }

private:
    MainWindow* main_;
};

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)), menus_(this) {
    g_main = this;
    area_->setBackground(QColor(0xAB, 0xAB, 0xAB));  // application workspace
    setCentralWidget(area_);
    area_->viewport()->installEventFilter(new ClientAreaWatcher(this));
    connect(area_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* sub) { on_activated(sub); });
}

MainWindow::~MainWindow() {
    // The children go after this object: no more menu swaps or activations,
    // and no child's destroyed signal may reach this object once it is gone.
    closing_ = true;
    area_->disconnect(this);
    for (QMdiSubWindow* sub : area_->subWindowList()) sub->disconnect(this);
    if (g_main == this) g_main = nullptr;
}

void MainWindow::show_child(ChildWindow* w) {
    if (!w->frame_) {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        Qt::WindowFlags f = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
        if (!w->fixed_frame_) f |= Qt::WindowMinMaxButtonsHint;
        if (w->borderless_) f = Qt::SubWindow | Qt::FramelessWindowHint;
        sub->setWindowFlags(f);
        sub->setWindowTitle(w->windowTitle());
        area_->addSubWindow(sub);
        sub->installEventFilter(this);
        if (w->placed_.isValid()) sub->setGeometry(w->placed_);
        w->frame_ = sub;
        connect(sub, &QObject::destroyed, this, [this, sub] {
            if (closing_) return;
            if (last_active_ == sub) last_active_ = nullptr;
            if (leaving_ == sub) leaving_ = nullptr;
            refresh_menu_bar();
        });
    }
    if (!w->frame_->isVisible()) {
        // The client area may have changed size while the window was hidden.
        // Where it was left, at the size it asked for.
        QRect r = w->frame_->geometry();
        if (w->requested_.isValid()) r.setSize(w->requested_.size());
        w->frame_->setGeometry(fit_in_client_area(r));
    }
    activate_child(w->frame_, true, w);
    if (w->frame_->isVisible()) w->frame_->raise();
}

void MainWindow::activate_child(QMdiSubWindow* sub, bool run_activation, ChildWindow* show) {
    // The area's switch first (showing a frame or its window activates it
    // too), then the child's own activation: one that asks something in a
    // box, or hides the child again, then runs once the area is done.
    const bool was_requesting = requesting_;
    QMdiSubWindow* const was_held = held_;
    requesting_ = true;
    held_ = sub;
    held_run_ = false;
    if (show) {
        sub->show();
        show->show();
        show->hold_controls();
    }
    if (area_->activeSubWindow() == sub) {
        // Shown again while still the active one: it is activated anew.
        if (last_active_ != sub) on_activated(sub);
    } else {
        area_->setActiveSubWindow(sub);
    }
    const bool run = held_run_ && run_activation;
    held_ = was_held;
    requesting_ = was_requesting;
    if (run) run_activation_of(sub);
}

void MainWindow::run_activation_of(QMdiSubWindow* sub) {
    auto* w = dynamic_cast<ChildWindow*>(sub->widget());
    if (!w || !sub->isVisible()) return;
    QPointer<QMdiSubWindow> running = sub;
    QMdiSubWindow* const outer = activating_;
    activating_ = sub;
    w->Form_Activate();
    activating_ = outer;
    // Still shown and meant to be the active one: an area's own pick in
    // between is undone.
    if (running && running->isVisible() && last_active_ == running && area_->activeSubWindow() != running) {
        const bool was = requesting_;
        requesting_ = true;
        area_->setActiveSubWindow(running);
        requesting_ = was;
        refresh_menu_bar();
    }
}

ChildWindow* MainWindow::active_child() const {
    QMdiSubWindow* sub = area_->activeSubWindow();
    return sub ? dynamic_cast<ChildWindow*>(sub->widget()) : nullptr;
}

void MainWindow::on_activated(QMdiSubWindow* sub) {
    if (leaving_ && sub != leaving_) return;  // the area's own pick while a child closes
    // The area's own pick while a child's activation runs (a box it asks
    // takes the activation from the main window and gives it back, or gives
    // it to no one without a window manager): the child stays the active one.
    if (activating_ && sub != activating_ && !requesting_) return;
    QMdiSubWindow* before = last_active_;
    last_active_ = sub;
    refresh_menu_bar();
    if (!sub || sub == before || !sub->isVisible()) return;
    // The activation history, most recent last.
    history_.removeAll(QPointer<QMdiSubWindow>(sub));
    history_.removeAll(QPointer<QMdiSubWindow>());
    history_.append(sub);
    // Before its activation runs, which may ask something in a box.
    keep_focus_in(sub);
    if (sub == held_) {
        held_run_ = true;  // run by activate_child once the area's switch is over
        return;
    }
    run_activation_of(sub);
}

bool MainWindow::eventFilter(QObject* obj, QEvent* e) {
    auto* sub = qobject_cast<QMdiSubWindow*>(obj);
    if (sub && !closing_ && e->type() == QEvent::Hide && (sub == last_active_ || sub == leaving_)) {
        // A hidden child is no longer the active one: the next showing
        // activates it anew, and the window the user came from (the most
        // recent one still shown) comes back.
        leaving_ = nullptr;
        last_active_ = nullptr;
        if (QMdiSubWindow* back = previous_shown(sub)) {
            const auto* left = dynamic_cast<ChildWindow*>(sub->widget());
            activate_child(back, !(left && left->returns_as_left_));
            if (back->isVisible()) back->raise();
        }
        refresh_menu_bar();
    }
    return QMainWindow::eventFilter(obj, e);
}

void MainWindow::child_unloading(QMdiSubWindow* sub) {
    // Once the child has agreed to close, the area activates a window of its
    // own choosing before the child hides: that one is not where the user
    // came from, and its activation must not run.
    if (sub == last_active_ && !closing_) leaving_ = sub;
}

void MainWindow::keep_focus_in(QMdiSubWindow* sub) {
    // The keyboard focus the main window gives back when it is activated
    // again lies in this child: while the main window is not the active
    // window (a box has just closed and no window manager hands the
    // activation back) the focus it would restore otherwise is that of the
    // child before, which would then be activated over this one.
    if (!sub->isVisible()) return;  // left again while it was shown
    QWidget* f = focusWidget();
    if (f && (f == sub || sub->isAncestorOf(f))) return;
    QWidget* into = sub->focusWidget();
    if (!into || !into->isVisible() || !into->isEnabled()) into = sub;
    into->setFocus(Qt::OtherFocusReason);
}

QMdiSubWindow* MainWindow::previous_shown(const QMdiSubWindow* leaving) const {
    for (auto it = history_.crbegin(); it != history_.crend(); ++it)
        if (*it && *it != leaving && (*it)->isVisible()) return *it;
    return nullptr;
}

void MainWindow::refresh_menu_bar() {
    QMenuBar* bar = menuBar();
    const ChildWindow* w = active_child();
    const QList<QAction*>& wanted =
        (w && w->shown() && !w->menus_.empty()) ? w->menus_.actions() : menus_.actions();
    if (bar->actions() == wanted) return;
    bar->clear();
    bar->addActions(wanted);
}

double MainWindow::inner_height_twips() const {
    return area_->viewport()->height() * screen_twips_per_pixel();
}
double MainWindow::inner_width_twips() const {
    return area_->viewport()->width() * screen_twips_per_pixel();
}

QRect MainWindow::fit_in_client_area(QRect r) const {
    const QSize area = area_->viewport()->size();
    if (area.width() <= 0 || area.height() <= 0) return r;
    r.setWidth(std::min(r.width(), area.width()));
    r.setHeight(std::min(r.height(), area.height()));
    if (r.x() + r.width() > area.width()) r.moveLeft(area.width() - r.width());
    if (r.y() + r.height() > area.height()) r.moveTop(area.height() - r.height());
    if (r.x() < 0) r.moveLeft(0);
    if (r.y() < 0) r.moveTop(0);
    return r;
}

void MainWindow::client_area_resized() {
    const QSize area = area_->viewport()->size();
    if (area.width() <= 0 || area.height() <= 0) return;
    keep_boxes_in_view();
    // A window waiting on a box is not laid out under it (its activation
    // would run again inside its own): once the box is answered.
    if (QApplication::activeModalWidget()) {
        if (!refit_pending_) {
            refit_pending_ = true;
            QTimer::singleShot(100, this, [this] {
                refit_pending_ = false;
                if (!closing_) client_area_resized();
            });
        }
        return;
    }
    ChildWindow* again = nullptr;
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        auto* w = dynamic_cast<ChildWindow*>(sub->widget());
        if (!w || !sub->isVisible() || !w->requested_.isValid()) continue;
        QRect r = w->requested_;
        if (w->follows_main_) {
            // Given the whole area before, the whole area now.
            if (w->fills_width_) r.setWidth(std::max(r.width(), area.width()));
            if (w->fills_height_) r.setHeight(std::max(r.height(), area.height()));
        }
        const QRect before = sub->geometry();
        sub->setGeometry(fit_in_client_area(r));
        if (sub->geometry() == before) continue;
        // Drawn anew only when its size changed.
        if (w->follows_main_ && sub == area_->activeSubWindow()) again = w;
        else w->frame_resized();
    }
    if (again) {
        struct ForNewSize {
            ForNewSize() { g_for_new_size = true; }
            ~ForNewSize() { g_for_new_size = false; }
        } during;
        again->Form_Activate();
    }
}

void MainWindow::keep_boxes_in_view() {
    // Over the main window, and on its screen.
    QRect place = frameGeometry();
    if (const QScreen* s = screen()) place &= s->availableGeometry();
    for (QWidget* t : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(t);
        if (!box || !box->isVisible() || place.contains(box->frameGeometry())) continue;
        QRect r = box->frameGeometry();
        r.moveCenter(place.center());
        r.moveLeft(std::max(r.left(), place.left()));
        r.moveTop(std::max(r.top(), place.top()));
        box->move(r.topLeft());
    }
}

void MainWindow::set_caption(const std::string& cp1252) { setWindowTitle(caption_text(cp1252)); }

void MainWindow::set_caption(const std::string& cp1252, const std::string& path) {
    setWindowTitle(caption_text(cp1252) + qt_path(path));
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    refresh_menu_bar();
    if (first_show_) {
        first_show_ = false;
        MDIForm_Activate();
    }
}

} // namespace vt::platform::ui

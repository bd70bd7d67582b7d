#pragma once
// The frame of the application and its child windows.
//
// MainWindow: the one top-level window (QMainWindow over a QMdiArea). Its
// menu bar shows the active child's own menus while that child has any, and
// its own menus otherwise (Qt's MDI does not merge menus, so it swaps them).
//
// ChildWindow: the life every window of the program has:
//   - loaded once, on first use (load_window), then shown and hidden;
//   - Form_Activate on every activation, also on a return from another
//     child window;
//   - quit() hides it and keeps its state; the close box unloads it
//     (Form_Unload, then the window is destroyed), so the next use loads a
//     fresh one;
//   - placement and size in twips, run-time captions, the hourglass and
//     custom pointer icons.
#include "platform/ui/menus.hpp"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <string>
#include <utility>

namespace vt::platform::ui {

enum class Pointer { Default, Hourglass, Icon };

class MainWindow;

class ChildWindow : public QWidget {
public:
    explicit ChildWindow(QWidget* parent = nullptr);

    // Runs whenever the window is shown or becomes the active window again.
    virtual void Form_Activate() {}
    // Runs when the main window's client area changed the size of this
    // window without activating it: a window that places its controls from
    // its own size places them again, and one that draws for its size draws
    // anew what it showed. It asks nothing and leaves what the active
    // window relies on as it found it; it is no activation.
    virtual void frame_resized() {}
    // Runs when the close box unloads the window; false keeps it loaded.
    virtual bool Form_Unload() { return true; }

    // Shows the window in the main window and activates it.
    void show_window();
    // Hides the window, keeping its state.
    void quit();
    // Hides it too, and the window the user came from is made active again
    // as it was left, without a new activation (the preview's Go Back).
    void quit_back_as_left();
    bool shown() const;

    // Outer placement in twips within the main window's client area (kept
    // for the first showing when the window is not shown yet). The frame
    // never reaches past the client area: a size larger than it is cut to
    // it, and a place that would push the frame out moves it back in.
    void place_twips(double top, double left, double width, double height);
    // A window that follows the main window takes the new client area when
    // the main window changes size, and draws itself anew when it is the
    // active one (chart windows and the calculation window).
    // The frame's size in pixels as placed (fitted), also before it shows.
    QSize placed_size() const;
    void set_follows_main_window(bool follows) { follows_main_ = follows; }
    bool follows_main_window() const { return follows_main_; }
    // Inner size in twips.
    double inner_width_twips() const;
    double inner_height_twips() const;

    void set_caption(const std::string& cp1252);
    // A caption that ends in a path: the title shows the path with every
    // letter it has, caption() its Windows-1252 form.
    void set_caption(const std::string& cp1252, const std::string& path);
    std::string caption() const;

    // Hourglass, default arrow, or a pointer icon file (e.g. print.ico);
    // an icon that cannot be read shows the busy pointer.
    void set_pointer(Pointer p, const std::string& icon_file = {});

    // The window's own menu bar; left empty, the main window's menus show
    // while this window is active.
    MenuBar& menus() { return menus_; }

    // No minimise and maximise buttons.
    void set_fixed_frame(bool fixed) { fixed_frame_ = fixed; }
    // No border and no title bar (set before the first showing).
    void set_borderless(bool borderless) { borderless_ = borderless; }
    bool borderless() const { return borderless_; }

    QMdiSubWindow* frame() const { return frame_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class MainWindow;
    MenuBar menus_;
    QPointer<QMdiSubWindow> frame_;
    std::string caption_;
    bool fixed_frame_ = true;
    bool borderless_ = false;
    bool follows_main_ = false;
    bool returns_as_left_ = false;
    // A form's frame grows to hold the controls it places from its design:
    // the title bar here is thicker than the one the design sizes allowed for.
    void hold_controls();
    bool fills_width_ = false, fills_height_ = false;  // asked for the whole area
    QRect placed_;     // pixels, until the window has its frame
    QRect requested_;  // pixels, the placement asked for before it was fitted
};

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs when the main window is first shown. Message and input boxes
    // come and go without it; a window that hands the user back to the main
    // window calls it itself.
    virtual void MDIForm_Activate() {}

    MenuBar& menus() { return menus_; }
    QMdiArea* area() const { return area_; }

    // Adds (first time), shows and activates a child window.
    void show_child(ChildWindow* w);
    ChildWindow* active_child() const;

    // The client area's inner height and width in twips (ScaleHeight/Width).
    double inner_height_twips() const;
    double inner_width_twips() const;

    // Puts the menus of the active child (or the main window's) on the bar.
    void refresh_menu_bar();

    // A frame rectangle (pixels) moved and cut so that it lies inside the
    // client area; unchanged while the area has no size yet.
    QRect fit_in_client_area(QRect r) const;
    // The client area changed size: every shown child is fitted again, those
    // that follow the main window take the whole new area, and the active
    // one of them is activated anew so that it draws for its new size.
    // Overridden to renew the sizes the windows are given (then call this).
    virtual void client_area_resized();

    void set_caption(const std::string& cp1252);
    // The same, ending in a path shown with every letter it has.
    void set_caption(const std::string& cp1252, const std::string& path);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    friend class ChildWindow;
    void on_activated(QMdiSubWindow* sub);
    // Makes the child the active one (shown first when `show` is given);
    // its Form_Activate (unless not wanted) runs after the area's switch.
    void activate_child(QMdiSubWindow* sub, bool run_activation, ChildWindow* show = nullptr);
    void run_activation_of(QMdiSubWindow* sub);
    // A message or input box open while the main window changes size stays
    // where it can be seen and answered.
    void keep_boxes_in_view();
    // A child whose close box was accepted, before its frame goes.
    void child_unloading(QMdiSubWindow* sub);
    // The main window's focus put inside the child (when it is elsewhere).
    void keep_focus_in(QMdiSubWindow* sub);
    // The most recently activated child still shown, other than `leaving`.
    QMdiSubWindow* previous_shown(const QMdiSubWindow* leaving) const;
    QMdiArea* area_;
    MenuBar menus_;
    QMdiSubWindow* last_active_ = nullptr;
    QMdiSubWindow* leaving_ = nullptr;  // the active child while its close runs
    QMdiSubWindow* activating_ = nullptr;  // the child whose Form_Activate runs
    bool requesting_ = false;           // an activation this window asked for
    QMdiSubWindow* held_ = nullptr;     // its Form_Activate waits for the area's switch
    bool held_run_ = false;
    QList<QPointer<QMdiSubWindow>> history_;
    bool first_show_ = true;
    bool closing_ = false;
    bool refit_pending_ = false;
    friend class ClientAreaWatcher;
};

// The main window in force (set by its constructor; nullptr before).
MainWindow* main_window();

// True while the main window activates a window anew after the client area
// changed size, so that it draws for its new size. That is no return of the
// user: a window keeps what its activation asked before (a date, a period)
// instead of asking again.
bool activating_for_new_size();

// The loaded instance of a window, loading a new one (made from `args`) when
// there is none (or the last one was unloaded by its close box). Every window
// that exists once is reached through this, its slot its only pointer.
template <class T, class... Args>
T& load_window(QPointer<T>& slot, Args&&... args) {
    if (!slot) slot = new T(std::forward<Args>(args)...);
    return *slot;
}

} // namespace vt::platform::ui

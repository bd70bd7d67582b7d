#pragma once
// What a window's drawing reads from the state every window shares: the
// chart's subject, the date of interest, the engine's houses, the aspects,
// the listing, the profile and the window registered last; and, for a
// window that still draws from it, the chart on display with its kind. A
// window behind the active one that draws anew for a new size puts its own
// state in force for that drawing and the one before back afterwards: the
// active window's commands find what they left, and the files of the
// working folder are not touched. Its surface, boxes and geometry are its
// own drawing's, which it keeps itself; so is the chart of a window that
// holds its own (drawing::EstadoCarta), which this state then leaves out.
#include <functional>
#include <memory>

namespace vt::platform::ui {
class SurfaceWindow;
}

namespace vt::app::ui {

struct EstadoCompartido;

// A window's own state: kept as its activation has drawn, put in force for
// a drawing of the window behind the active one.
class EstadoPropio {
public:
    // Where the window's drawing reads its chart: the chart on display,
    // carta(), which the state kept then holds too, or a chart of its own.
    enum class Carta { en_pantalla, propia };
    explicit EstadoPropio(Carta carta = Carta::en_pantalla);
    ~EstadoPropio();
    EstadoPropio(const EstadoPropio&) = delete;
    EstadoPropio& operator=(const EstadoPropio&) = delete;

    void guarda();
    bool guardado() const { return estado_ != nullptr; }
    // Runs `dibuja` in the state kept; nothing when none was kept yet.
    void dibuja_en_el_suyo(const std::function<void()>& dibuja);
    // A window behind the active one, shown, drawn for its new size: its
    // drawing area takes the window's, then `dibuja` runs in the state kept.
    void dibuja_detras(platform::ui::SurfaceWindow& w, const std::function<void()>& dibuja);

private:
    Carta carta_;
    std::unique_ptr<EstadoCompartido> estado_;
};

} // namespace vt::app::ui

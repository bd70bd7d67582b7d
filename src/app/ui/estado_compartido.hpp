#pragma once
// What a window's drawing reads from the state every window shares, kept
// as its activation (or last command) left it: a window behind the active
// one that draws anew for a new size puts its own in force for that drawing
// and the one before back afterwards, so the active window's commands find
// what they left. Its surface, boxes and geometry are its own drawing's,
// which it keeps itself; so is its chart (drawing::EstadoCarta), which every
// window holds and draws from. No chart, kind or engine state
// is kept: what such a drawing needs of the subject, the dates or the
// engine's frame the window took at its load (its chart's year-ring date and
// horary question, the obliquity VentanaCarta keeps, the two-client records),
// and it writes none of it but the month lengths the engine's date routines
// work in (fechas().dias_mes_anio, which each of them sets before it reads).
//
// What is kept, and who reads it while such a window draws:
//   the aspect state         the Huber mode, the points searched, the trace
//                            colour, the Good Will label of the window drawing
//   the listing              the calculation window's listing
//   the profile              the aspect switches and drawing options
//   the window registered    form_activo and the surface its labels belong to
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
    EstadoPropio();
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
    std::unique_ptr<EstadoCompartido> estado_;
};

} // namespace vt::app::ui

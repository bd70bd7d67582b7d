// frmEfem: the ephemeris window
#pragma once
// The ephemeris window frmEfem: a start date asked at every activation, the
// positions grid of up to 49 days at a typed time, or the year's lunations
// from the same date in Picture1, and the printed page of what it shows.
#include "platform/ui/child_window.hpp"
#include "platform/ui/fixed_grid.hpp"
#include "platform/ui/image_surface.hpp"

#include <string>

namespace vt::tables::ui {

class FrmEfem : public platform::ui::ChildWindow {
public:
    FrmEfem();

    void Form_Activate() override;
    void kpos_Click();
    void klun_Click();
    void feci_Click();
    // Returns whether the page was sent (false when the prompt was cancelled).
    bool Aprint_Click();
    void ksalir_Click();

    void modo_posiciones();
    void lista_lunaciones();

    platform::ui::FixedGrid* Grid1() const { return Grid1_; }
    platform::ui::SurfaceWidget* Picture1() const { return Picture1_; }
    const std::string& fecha_inicio() const { return fecha_inicio_; }
    const std::string& hora_efemerides() const { return hora_efemerides_; }
    int cantidad_dias() const { return cantidad_dias_; }
    const std::string& modo_efemerides() const { return modo_efemerides_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void llena_efemerides();
    platform::ui::FixedGrid* Grid1_ = nullptr;
    platform::ui::SurfaceWidget* Picture1_ = nullptr;
    std::string fecha_inicio_;
    std::string hora_efemerides_;
    int cantidad_dias_ = 0;
    std::string modo_efemerides_;
};

// The loaded window (loaded on first use; the close box unloads it).
FrmEfem& frm_efem();
void instala_efemerides();

} // namespace vt::tables::ui

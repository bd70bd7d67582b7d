#pragma once
// The atlas window lugares and the home-location window ubicacion.
//
// lugares starts, at every activation, on the home window's place (home-place
// mode) or on the home location (relocation mode, "Change &Location" of the
// calculation window); its accept writes the chosen place back into the home
// window's boxes, or hands the relocation place to the calculation window
// through GanchosLugares, which the app layer installs.
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>

#include <array>
#include <functional>

#include "data/lugares_atlas.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "platform/ui/child_window.hpp"

namespace vt::data::ui {

struct GanchosLugares {
    std::function<bool()> en_reubicacion;                // modo_reubica is on
    std::function<void(const Reubicacion&)> reubica;     // lat_local, lon_local, lugar_actual, lo46(1); mode "N"
    std::function<void()> cancela_reubicacion;           // mode "N"
};
GanchosLugares& ganchos_lugares();

class Ubicacion;

class Lugares : public platform::ui::ChildWindow {
public:
    Lugares();
    void Form_Activate() override;
    bool Form_Unload() override;
    void acepta_Click();  // accept
    void cancela_Click();  // cancel
    void zonas_Click();  // zones

    PanelLugarUi& panel() { return *panel_; }
    QPushButton *Command7, *Command6, *Command9;

private:
    PanelLugarUi* panel_;
};

class Ubicacion : public platform::ui::ChildWindow {
public:
    Ubicacion();
    bool Form_Unload() override;
    void acepta_Click();  // accept
    void cancela_Click();  // cancel
    void atlas_Click();  // atlas

    QLineEdit* cajas[6] = {};  // 1..5
    QPushButton *Command3, *Command5, *Command6;
};

Lugares& lugares();
Ubicacion& ubicacion();
// The window that opened the atlas for a place choice (none until the home
// window's atlas button).
Ubicacion* form_origen();

} // namespace vt::data::ui

#pragma once
// The windows the main and calculation windows open by name, and the
// window registered last on activation (form_activo), which the preview
// window hands printing and paging back to.
//
// Each layer above installs the windows it builds at program start
// (instala_ventana("frmHuber", ...)); a menu entry whose window is not
// installed is disabled.
#include "platform/ui/child_window.hpp"

#include <functional>
#include <string>

namespace vt::platform { class PreviewClient; class Surface; }

namespace vt::app::ui {

void instala_ventana(const std::string& nombre, std::function<void()> muestra);
bool ventana_instalada(const std::string& nombre);
// Shows the window; false when none is installed under that name.
bool muestra_ventana(const std::string& nombre);

// Every chart and table window calls registra_activa(this) on activation.
void registra_activa(platform::ui::ChildWindow* w);
platform::ui::ChildWindow* form_activo();

// Registers w, whose surface s is the one its labels' hooks (the Good Will
// caption) belong to. suelta_destino, when a window closes, lets go of s if
// it is still the one registered (true then: the window clears its hooks).
void registra_destino(platform::ui::ChildWindow* w, const platform::Surface& s);
bool suelta_destino(const platform::Surface& s);
// The surface registered last, kept and put back with a window's own state.
const platform::Surface* destino_registrado();
void restablece_destino(const platform::Surface* s);
// form_activo as the preview window's client, when it prints.
platform::PreviewClient* cliente_previa();

// Points every preview window loaded at form_activo, gives its Save command
// a file dialog that asks before replacing a file, and places it as the
// main window places its children.
void prepara_vista_previa();

} // namespace vt::app::ui

/*
 * Keeps the table of show commands by name, and the window and surface registered last. Layers
 * fill the table at start; menus test it and run its entries. Each registration replaces the one
 * before, and printing looks the window up when it needs it.
 */
#include "app/ui/ventanas.hpp"

#include "app/estado.hpp"
#include "settings/estado_perfil.hpp"

#include "platform/print_target.hpp"
#include "platform/ui/preview_window.hpp"

#include <QPointer>

#include <map>

namespace vt::app::ui {

namespace {

// Created on first use, so it exists however early a layer installs its windows.
std::map<std::string, std::function<void()>>& tabla() {
    static std::map<std::string, std::function<void()>> t;
    return t;
}

QPointer<platform::ui::ChildWindow>& activa() {
    static QPointer<platform::ui::ChildWindow> w;
    return w;
}

const platform::Surface*& destino() {
    static const platform::Surface* s = nullptr;
    return s;
}

} // namespace

void instala_ventana(const std::string& nombre, std::function<void()> muestra) {
    tabla()[nombre] = std::move(muestra);
}

bool ventana_instalada(const std::string& nombre) { return tabla().count(nombre) > 0; }

bool muestra_ventana(const std::string& nombre) {
    auto it = tabla().find(nombre);
    // Calling an empty function would throw, so a name installed with one counts as not shown.
    if (it == tabla().end() || !it->second) return false;
    it->second();
    return true;
}

void registra_activa(platform::ui::ChildWindow* w) { activa() = w; }

void registra_destino(platform::ui::ChildWindow* w, const platform::Surface& s) {
    registra_activa(w);
    destino() = &s;
}

bool suelta_destino(const platform::Surface& s) {
    // If another window has registered since, its surface stays: a late close must not undo it.
    if (destino() != &s) return false;
    destino() = nullptr;
    return true;
}

const platform::Surface* destino_registrado() { return destino(); }
void restablece_destino(const platform::Surface* s) { destino() = s; }
platform::ui::ChildWindow* form_activo() { return activa(); }

platform::PreviewClient* cliente_previa() {
    // Null when no window is registered or it is not a PreviewClient.
    return dynamic_cast<platform::PreviewClient*>(form_activo());
}

void prepara_vista_previa() {
    // Also for a preview window loaded again after its close box: without
    // them its Print would do nothing and its page would not show.
    platform::ui::on_preview_loaded([](platform::ui::PreviewWindow& v) {
        // Stores the function, not its result, so the client follows the active window.
        v.client = cliente_previa;
        v.screen_width = settings::ajustes_perfil().screen_width;
        v.window_height = app().window_height;
    });
}

} // namespace vt::app::ui

// MDIBASE: the main window
#pragma once
// The main window MDIBASE: the frame of every other window, its menu tree
// (File with the database, table and exchange commands, Preferences,
// Counsellor, profile and printer entries, Quit; Calculation, Ephemeris,
// Research, Help and a second Quit on the bar) and the check marks that
// follow the settings.
#include "platform/ui/child_window.hpp"
#include "platform/ui/menus.hpp"

#include <QIcon>

#include <functional>
#include <memory>
#include <string>

namespace vt::app::ui {

class MDIBASE : public platform::ui::MainWindow {
public:
    MDIBASE();

    void MDIForm_Activate() override;
    // The main window's own title, "Vantorell" and the version: at its
    // activation, and when a window that set a title of its own is left.
    void pon_titulo_propio();
    // The child-window height follows the new client area.
    void client_area_resized() override;
    void calc_Click();
    void aviso_sin_cliente();
    void op_Click(int indice);
    void zodiaco_Click(int indice);
    void sistema_casas_Click(int indice);
    void tsim_Click(int indice);
    void inicio_Click();
    void consejero_Click(int indice);
    void perfil_usuario_Click();
    void configura_impresora_Click();
    void ayuda_Click(int indice);
    void salir_Click();

    // Mirrors marcas() on the menu entries.
    void refresca_marcas();

    platform::ui::MenuArray& op() { return *op_; }
    platform::ui::MenuArray& zod36() { return *menu_zodiaco_; }
    platform::ui::MenuArray& sicas36() { return *menu_sistema_casas_; }
    platform::ui::MenuArray& tsim() { return *tsim_; }
    platform::ui::MenuArray& ok7() { return *menu_consejero_; }
    platform::ui::MenuArray& ay36_menu() { return *menu_ayuda_; }

    // How Quit ends the program (tests replace it).
    std::function<void()> termina;
    // Opens a local file in the desktop's viewer; false when it could not
    // start, `falla` when the viewer fails afterwards.
    std::function<bool(const std::string& ruta, std::function<void()> falla)> abre_documento;
    // The desktop's viewer: what `abre_documento` does unless replaced.
    static bool abre_en_escritorio(const std::string& ruta, std::function<void()> falla);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void construye_menus();
    std::unique_ptr<platform::ui::MenuArray> menu_base_datos_, menu_tabla_, menu_intercambio_aaf_, op_, menu_zodiaco_, menu_sistema_casas_, tsim_,
        menu_consejero_, menu_ayuda_;
    bool saliendo_ = false;
};

MDIBASE* mdibase();

// The main window's own title, "Vantorell" and the version; a window that
// titles the main window while it shows begins with it.
std::string titulo_propio();

// The program's icon, from its pictures in the program folder (16, 32 and 64
// pixels); every window shows it once it is the application's icon.
QIcon icono_programa();

// Texts of the Help entries.
inline constexpr const char* aviso_tutorial = "Tutorial for Vantorell is not properly installed";

} // namespace vt::app::ui

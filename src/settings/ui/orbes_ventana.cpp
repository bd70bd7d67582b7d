/*
 * Lists the orb files of the program folder and switches to the one chosen. Construction builds
 * the menu entries and controls, fills the list, then places and shows the window. A click only
 * remembers the file name and shows it in the label; selecciona makes the switch.
 */
#include "settings/ui/orbes_ventana.hpp"

#include <stdexcept>

#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/ui/controles_color.hpp"
#include "settings/ventanas_nombres.hpp"
#include "settings/ventanas_orbes.hpp"

namespace vt::settings::ui {

ORBES::ORBES() {
    set_caption("ORBS");
    set_fixed_frame(true);
    seleccionar_ = menus().add_command("&Select and Quit", [this] { selecciona(); });
    cancelar_ = menus().add_command("&Cancel", [this] { descarga(); });
    lista_ = new QListWidget(this);
    lista_->setGeometry(px(120), px(120), px(3600), px(3300));
    etiqueta_ = new QLabel(this);
    etiqueta_->setGeometry(px(120), px(3500), px(3600), px(500));
    etiqueta_->setWordWrap(true);
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        elegido_ = text::utf8_to_cp1252(it->text().toStdString());
        etiqueta_->setText(texto_qt("Orbs File Selected = " + elegido_));
    });

    // The list is filled without a choice: the label names the file in use, but elegido_ stays
    // empty until a click.
    refresca();
    etiqueta_->setText(texto_qt("Orbs File IN USE = " + ajustes_orbes().archivo_orbes));
    place_twips(0, 0, 4000, 4500);
    if (!platform::ui::main_window()) resize(px(4000), px(4500));
    show_window();
}

// The choice is dropped with the old list, so a name that is no longer listed cannot be selected.
void ORBES::refresca() {
    lista_->clear();
    elegido_.clear();
    for (const std::string& n : archivos_con_extension(platform::folders().program_folder, ".orb")) lista_->addItem(texto_qt(n));
}

// With nothing chosen the window just closes. If the switch throws a runtime_error, its message is
// shown and the window stays open for another choice.
void ORBES::selecciona() {
    if (!elegido_.empty()) {
        try {
            selecciona_orbes(elegido_);
        } catch (const std::runtime_error& e) {
            platform::dialogs().message(e.what(), platform::Buttons::Ok, platform::Icon::Exclamation, "ORBS");
            return;
        }
    }
    descarga();
}

// When the window sits in a frame, the frame must be closed; otherwise the window closes itself.
void ORBES::descarga() {
    if (frame()) frame()->close();
    else close();
}

} // namespace vt::settings::ui

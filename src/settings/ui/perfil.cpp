/*
 * Lets the user change to another profile file or save a new one. prepara fills the list and sets
 * the starting choice, while Form_Activate places the window and writes its captions. A click
 * changes only the remembered name and the label; acepta acts on that name and leaves the window
 * on success. crea keeps the window open and reads the list again.
 */
#include "settings/ui/perfil.hpp"

#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/fonts.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/ui/controles_color.hpp"
#include "settings/ventanas_nombres.hpp"
#include "settings/ventanas_perfil.hpp"

namespace vt::settings::ui {

perfil_u::perfil_u() {
    set_fixed_frame(true);
    // A blank bar in place of the main window's menus, as the atlas has:
    // none of them (the counsellor and profile entries among them) is chosen
    // while the window waits for its buttons.
    menus().add_menu(" ");
    lista_ = new QListWidget(this);
    // Arial 9.75 points.
    lista_->setFont(platform::ui::make_font("Arial", 13, false, false));
    lista_->setGeometry(px(240), px(240), px(4200), px(3000));
    aceptar_ = new QPushButton("&Aceptar", this);
    cancelar_ = new QPushButton("&Cancelar", this);
    crear_ = new QPushButton("Crear &Perfil", this);
    aceptar_->setGeometry(px(240), px(3900), px(1300), px(420));
    cancelar_->setGeometry(px(1690), px(3900), px(1300), px(420));
    crear_->setGeometry(px(3140), px(3900), px(1300), px(420));
    etiqueta_ = new QLabel(this);
    etiqueta_->setGeometry(px(240), px(3350), px(4200), px(400));
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        elegido_ = text::utf8_to_cp1252(it->text().toStdString());
        etiqueta_->setText(texto_qt(etiqueta_perfil_elegido(elegido_)));
    });
    connect(aceptar_, &QPushButton::clicked, this, [this] { acepta(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { quit(); });
    connect(crear_, &QPushButton::clicked, this, [this] { crea(); });
}

// The choice starts at the profile in use, so accepting without a click passes that name to
// acepta_perfil, not an empty one.
void perfil_u::prepara() {
    refresca();
    elegido_ = ajustes_perfil().archivo_perfil;
    etiqueta_->setText(texto_qt(etiqueta_perfil_en_uso()));
}

// The left edge lies a third of the screen width in: a width of 15000 twips puts it at 5000.
// Captions are fetched again at each activation, replacing those given in the constructor.
void perfil_u::Form_Activate() {
    if (frame()) frame()->raise();
    const double tercio = ajustes_perfil().screen_width / 3;
    place_twips(0, tercio, 4800, 5300);
    // Without a frame the widget is a window of its own and takes the same place and size in
    // pixels.
    if (!frame()) setGeometry(px(tercio), 0, px(4800), px(5300));
    set_caption(texto_idioma(864, "User Profile"));
    crear_->setText(texto_qt(texto_idioma(865, "Crear &Perfil")));
    aceptar_->setText(texto_qt(texto_idioma(4, "&Aceptar")));
    cancelar_->setText(texto_qt(texto_idioma(5, "&Cancelar")));
}

void perfil_u::refresca() {
    // Items are appended below, so without clearing first each reading would list the files twice.
    lista_->clear();
    for (const std::string& n : archivos_con_extension(platform::folders().program_folder, ".ts")) lista_->addItem(texto_qt(n));
}

// A returned value is the error text: it is shown and the window stays open, so another profile
// can be chosen.
void perfil_u::acepta() {
    if (auto error = acepta_perfil(elegido_)) {
        platform::dialogs().message(*error, platform::Buttons::Ok, platform::Icon::Exclamation, "");
        return;
    }
    quit();
}

void perfil_u::crea() {
    const auto& a = ajustes_textos();
    const std::string escrito = platform::dialogs().input_name(a.textos[921], a.textos[922], "");
    // An empty answer ends the action with no message and no file.
    if (escrito.empty()) return;
    const NombreTecleado nombre = nombre_tecleado(escrito);
    // A refused name never reaches crea_perfil. Either way the result holds the message to show,
    // or nothing when the profile was created.
    if (auto error = nombre.rechazo ? nombre.rechazo : crea_perfil(nombre.nombre)) {
        platform::dialogs().message(*error, platform::Buttons::Ok, platform::Icon::Exclamation, a.textos[922]);
        return;
    }
    refresca();
}

} // namespace vt::settings::ui

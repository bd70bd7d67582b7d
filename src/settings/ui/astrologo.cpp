/*
 * Edits the counsellor's four lines. define() fills the boxes and shows the window; acepta() turns
 * the boxes into Windows-1252 and passes them to graba_consejero. Each box has its previous text
 * remembered in anteriores_, which the edit handler and pon_lineas keep in step so that typing
 * past the limit can be undone.
 */
#include "settings/ui/astrologo.hpp"

#include <stdexcept>

#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "settings/consejero.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ui/controles_color.hpp"
#include "settings/ventanas_perfil.hpp"

namespace vt::settings::ui {

namespace {

const char* const kEtiquetas[4] = {"Primera L\xED" "nea", "Segunda L\xED" "nea", "Tercera L\xED" "nea",
                                   "Cuarta L\xED" "nea"};

} // namespace

astrologo::astrologo() {
    set_fixed_frame(true);
    // A blank bar in place of the main window's menus, as the atlas has:
    // none of them (the counsellor and profile entries among them) is chosen
    // while the window waits for its buttons.
    menus().add_menu(" ");
    set_caption("Definici\xF3n de Datos del Astr\xF3logo");
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        etiquetas_[k] = new QLabel(texto_qt(kEtiquetas[i]), this);
        etiquetas_[k]->setGeometry(px(240), px(300 + 480 * i), px(1700), px(300));
        lineas_[k] = new QLineEdit(this);
        // At most 25 characters can be typed, but a longer line put there
        // whole stays whole (a length limit would cut it).
        connect(lineas_[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            // textEdited is emitted for the user's changes but not for setText, so putting the old
            // text back below does not call this handler again.
            QString& antes = anteriores_[k];
            // Only an edit that lengthens the text beyond 25 is undone: 25 to 26 is put back,
            // while a loaded line of 30 can still be shortened to 29.
            if (t.size() > 25 && t.size() > antes.size()) {
                // Worked out before setText, which moves the cursor to the end. One letter typed
                // at position 10 leaves the cursor at 11, and 11 - 1 returns it to 10.
                const int cursor = lineas_[k]->cursorPosition() - static_cast<int>(t.size() - antes.size());
                lineas_[k]->setText(antes);
                lineas_[k]->setCursorPosition(cursor);
                return;
            }
            antes = t;
        });
        lineas_[k]->setGeometry(px(2040), px(270 + 480 * i), px(3800), px(330));
    }
    aceptar_ = new QPushButton("&Aceptar", this);
    cancelar_ = new QPushButton("&Cancelar", this);
    aceptar_->setGeometry(px(2040), px(2350), px(1300), px(420));
    cancelar_->setGeometry(px(3540), px(2350), px(1300), px(420));
    connect(aceptar_, &QPushButton::clicked, this, [this] { acepta(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { quit(); });
}

void astrologo::Form_Activate() {
    set_caption(texto_idioma(601, "Definici\xF3n de Datos del Astr\xF3logo"));
    for (int i = 0; i < 4; ++i) etiquetas_[static_cast<std::size_t>(i)]->setText(texto_qt(texto_idioma(602 + i, kEtiquetas[i])));
    aceptar_->setText(texto_qt(texto_idioma(4, "&Aceptar")));
    cancelar_->setText(texto_qt(texto_idioma(5, "&Cancelar")));
    const double tercio = ajustes_perfil().screen_width / 3;
    // place_twips takes the top before the left, the reverse of setGeometry below; both put the
    // window a third of the screen from the left edge.
    place_twips(0, tercio, 6200, 3500);
    if (!frame()) setGeometry(px(tercio), 0, px(6200), px(3500));
}

void astrologo::define() {
    pon_lineas(lineas_para_astrologo());
    show_window();
}

void astrologo::pon_lineas(const std::array<std::string, 4>& lineas) {
    for (std::size_t i = 0; i < 4; ++i) {
        // setText emits no textEdited, so the remembered text is set here too; otherwise an
        // overlong edit would bring back a text from before this load.
        anteriores_[i] = texto_qt(lineas[i]);
        lineas_[i]->setText(anteriores_[i]);
    }
}

void astrologo::acepta() {
    std::array<std::string, 4> lineas;
    for (std::size_t i = 0; i < 4; ++i) lineas[i] = text::utf8_to_cp1252(lineas_[i]->text().toStdString());
    try {
        graba_consejero(lineas);
    } catch (const std::runtime_error& e) {
        // The early return keeps the window open with the typed lines, so the user can try again
        // after a failed write.
        platform::dialogs().message(e.what(), platform::Buttons::Ok, platform::Icon::Exclamation, "");
        return;
    }
    quit();
}

} // namespace vt::settings::ui

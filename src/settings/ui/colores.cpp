/*
 * Edits the colours, value boxes and drawing options, with the widgets as the working copy.
 * Form_Activate fills them from valores_confi_1(), and guarda() gathers them into a ValoresConfi1
 * and closes the window only when guarda_confi_1 accepts it. The six colour boxes share one mixer:
 * a click records which box is being edited, and the mixer's OK writes to that box.
 */
#include "settings/ui/colores.hpp"

#include "platform/dialogs.hpp"
#include "platform/text.hpp"

namespace vt::settings::ui {
namespace {

// The text may be empty: the six colour labels are made blank and receive their names on
// activation.
QLabel* etiqueta(QWidget* padre, const char* texto, double izq, double arriba, double ancho, double alto) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setGeometry(px(izq), px(arriba), px(ancho), px(alto));
    l->setWordWrap(true);
    return l;
}

} // namespace

confi_1::confi_1() {
    set_caption("Colours and Graphic Details");
    set_fixed_frame(true);
    guardar_ = menus().add_command("Save and Quit", [this] { guarda(); });
    cancelar_ = menus().add_command("Cancel", [this] { descarga(); });

    auto* dibujo = new QGroupBox("Drawing Parameters", this);
    dibujo->setGeometry(px(120), px(120), px(5300), px(8000));
    // The check boxes get no place here; Form_Activate sets their geometry inside the group.
    for (int i = 0; i < kCasillas; ++i) {
        casillas_[static_cast<std::size_t>(i)] =
            new QCheckBox(QString::fromUtf8(casillas_confi_1()[static_cast<std::size_t>(i)]), dibujo);
    }

    auto* signos = new QGroupBox("Colour Adjustment for Signs", this);
    signos->setGeometry(px(5600), px(120), px(4200), px(2300));
    auto* puntos = new QGroupBox("Colour For Invert Point and Low Point", this);
    puntos->setGeometry(px(5600), px(2550), px(4200), px(1350));
    // Boxes 0 to 3 go into the signs group, 4 and 5 into the points group, where rows start again
    // at 0. Index 5 is therefore row 1, its label 380 + 480 = 860 twips down.
    for (int i = 0; i < 6; ++i) {
        QGroupBox* marco = i < 4 ? signos : puntos;
        const int fila = i < 4 ? i : i - 4;
        const auto k = static_cast<std::size_t>(i);
        etiquetas_[k] = etiqueta(marco, "", 150, 380 + 480 * fila, 1500, 300);
        colores_[k] = new CajaColor(marco);
        colores_[k]->setGeometry(px(1800), px(350 + 480 * fila), px(2200), px(360));
        // The mixer hands back a colour but no box, so the index is kept before it opens.
        // mezclador_ is created further down; the lambda reads it through this at the time of the
        // click, when it is already set.
        colores_[k]->al_pulsar = [this, i] {
            editando_ = true;
            caja_editada_ = i;
            mezclador_->raise();
            mezclador_->abre(colores_[static_cast<std::size_t>(i)]->color());
        };
    }
    etiqueta(this, "Double Click on the Color Box to Modify it", 5600, 4000, 4200, 300);

    QFont negrita = font();
    negrita.setBold(true);
    for (int i = 0; i < kCajasValor; ++i) {
        const auto k = static_cast<std::size_t>(i);
        etiqueta(this, cajas_valor()[k].etiqueta, 10000, 120 + 1000 * i, 4800, 480);
        cajas_[k] = new QLineEdit(this);
        cajas_[k]->setGeometry(px(10000), px(620 + 1000 * i), px(1200), px(330));
        cajas_[k]->setAlignment(Qt::AlignCenter);
        cajas_[k]->setFont(negrita);
    }

    mezclador_ = new MezcladorColor(this, {"&OK", "&Cancel", "C&lose"});
    mezclador_->move(px(5600), px(4450));
    mezclador_->al_aceptar = [this](long c) {
        // editando_ is false until a colour box has been clicked, so an OK before that changes no
        // box.
        if (editando_) colores_[static_cast<std::size_t>(caja_editada_)]->pon_color(c);
    };
}

void confi_1::Form_Activate() {
    const double alto = alto_ventana_twips(), ancho = ancho_ventana_twips();
    place_twips(0, 0, ancho, alto);
    if (!frame()) setGeometry(0, 0, px(ancho), px(alto));

    for (int i = 0; i < kCasillas; ++i)
        casillas_[static_cast<std::size_t>(i)]->setGeometry(px(100), px(300 + 470 * i), px(5000), px(250));
    // Each activation fills the widgets from the stored values again, replacing what they held.
    const ValoresConfi1 v = valores_confi_1();
    for (std::size_t i = 0; i < 6; ++i) {
        etiquetas_[i]->setText(etiquetas_colores_confi_1()[i]);
        colores_[i]->pon_color(v.colores[i]);
        // Only the four sign labels are written in their own colour; the two point labels keep the
        // normal text colour.
        if (i < 4) {
            const ComponentesColor c = separa_color(v.colores[i]);
            QPalette p = etiquetas_[i]->palette();
            p.setColor(QPalette::WindowText, QColor(c.rojo, c.verde, c.azul));
            etiquetas_[i]->setPalette(p);
        }
    }
    for (std::size_t i = 0; i < cajas_.size(); ++i) cajas_[i]->setText(QString::fromStdString(v.cajas[i]));
    for (std::size_t i = 0; i < casillas_.size(); ++i) casillas_[i]->setChecked(v.casillas[i]);
}

void confi_1::guarda() {
    ValoresConfi1 v;
    for (std::size_t i = 0; i < 6; ++i) v.colores[i] = colores_[i]->color();
    for (std::size_t i = 0; i < cajas_.size(); ++i)
        v.cajas[i] = text::utf8_to_cp1252(cajas_[i]->text().toStdString());
    for (std::size_t i = 0; i < casillas_.size(); ++i) v.casillas[i] = casillas_[i]->isChecked();
    // A refusal carries a message and the index of the box that caused it. That box is emptied and
    // given the focus, the others keep what was typed, and the window stays open.
    if (auto fallo = guarda_confi_1(v)) {
        platform::dialogs().message(fallo->mensaje, platform::Buttons::Ok, platform::Icon::None, "");
        QLineEdit* caja = cajas_[static_cast<std::size_t>(fallo->caja)];
        caja->clear();
        caja->setFocus();
        return;
    }
    descarga();
}

// Both ways out end here. The mixer is hidden and the edit flag cleared first, so that the next
// showing starts with no colour edit pending.
void confi_1::descarga() {
    mezclador_->hide();
    editando_ = false;
    if (frame()) frame()->close();
    else close();
}

} // namespace vt::settings::ui

/*
 * Provides the colour box, the three-bar mixer and the twip and text conversions for the settings
 * windows. The mixer's colour lives in its three texts: the preview after a bar movement and the
 * value handed out by OK are both composed from them. Opening the mixer runs the other way,
 * splitting a colour into texts, preview and bars. Clicks and the accepted colour leave through
 * callbacks, which may stay empty.
 */
#include "settings/ui/controles_color.hpp"

#include <QMouseEvent>

#include <cmath>

#include "platform/text.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ventanas_colores.hpp"

namespace vt::settings::ui {

// Rounds to the nearest pixel: at 15 twips per pixel, 120 gives 8 and 250 gives 17.
int px(double twips) { return static_cast<int>(std::lround(twips / platform::ui::screen_twips_per_pixel())); }

QString texto_qt(const std::string& cp1252) { return QString::fromStdString(text::cp1252_to_utf8(cp1252)); }

// A stored width of zero or less counts as unknown, and 15000 twips takes its place.
double ancho_ventana_twips() {
    const double ancho = ajustes_perfil().screen_width;
    return ancho > 0 ? ancho : 15000;
}

double alto_ventana_twips() {
    const platform::ui::MainWindow* principal = platform::ui::main_window();
    return principal ? principal->inner_height_twips() : 9000;
}

CajaColor::CajaColor(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this a child label leaves its background to the parent, and the palette colour set
    // by pon_color would not show.
    setAutoFillBackground(true);
    pon_color(0);
}

// The number is kept beside the palette, so color() returns exactly what was given. For example,
// 33023 is 255 + 256 * 128 and paints red 255, green 128, blue 0.
void CajaColor::pon_color(long color) {
    color_ = color;
    const ComponentesColor c = separa_color(color);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(c.rojo, c.verde, c.azul));
    setPalette(p);
}

void CajaColor::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && al_pulsar) al_pulsar();
}

// Qt's default double-click handler calls mousePressEvent, so a left double click runs al_pulsar
// for the first press and again here, before al_doble_pulsar.
void CajaColor::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && al_doble_pulsar) al_doble_pulsar();
}

MezcladorColor::MezcladorColor(QWidget* parent, const std::array<const char*, 3>& botones)
    : QGroupBox("Colours", parent) {
    // It opens over other controls (the orb grid): a panel of its own.
    setAutoFillBackground(true);
    static const char* nombres[3] = {"Red", "Green", "Blue"};
    static const QColor tintas[3] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* etiqueta = new QLabel(nombres[i], this);
        QPalette p = etiqueta->palette();
        p.setColor(QPalette::WindowText, tintas[i]);
        etiqueta->setPalette(p);
        etiqueta->setGeometry(px(120), px(300 + 500 * i), px(600), px(250));

        barras_[k] = new QScrollBar(Qt::Horizontal, this);
        barras_[k]->setRange(0, 255);
        barras_[k]->setSingleStep(1);
        barras_[k]->setPageStep(10);
        barras_[k]->setGeometry(px(750), px(300 + 500 * i), px(2200), px(250));

        textos_[k] = new QLineEdit("0", this);
        textos_[k]->setGeometry(px(3050), px(280 + 500 * i), px(600), px(290));
        textos_[k]->setAlignment(Qt::AlignRight);

        // The preview is created after this loop, which is sound because no bar changes value
        // between this connection and that creation. The index is captured by value, so each bar
        // keeps writing to its own text.
        connect(barras_[k], &QScrollBar::valueChanged, this, [this, k](int v) {
            textos_[k]->setText(QString::number(v));
            muestra_->pon_color(color_de_textos());
        });
    }
    muestra_ = new CajaColor(this);
    muestra_->setGeometry(px(120), px(1800), px(3530), px(400));

    ok_ = new QPushButton(botones[0], this);
    cancelar_ = new QPushButton(botones[1], this);
    cerrar_ = new QPushButton(botones[2], this);
    ok_->setGeometry(px(120), px(2350), px(1100), px(380));
    cancelar_->setGeometry(px(1335), px(2350), px(1100), px(380));
    cerrar_->setGeometry(px(2550), px(2350), px(1100), px(380));
    // OK does not hide the frame itself, unlike the other two buttons; that is left to the
    // receiver of the colour.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (al_aceptar) al_aceptar(color_de_textos());
    });
    connect(cancelar_, &QPushButton::clicked, this, &QWidget::hide);
    connect(cerrar_, &QPushButton::clicked, this, &QWidget::hide);
    resize(px(3800), px(2850));
    hide();
}

void MezcladorColor::abre(long c) {
    show();
    const ComponentesColor partes = separa_color(c);
    const int v[3] = {partes.rojo, partes.verde, partes.azul};
    // All three texts are set before any bar moves. Each bar change recomposes the preview from
    // the three texts, so stale ones would show a mixture of the old and new colours.
    for (std::size_t i = 0; i < 3; ++i) textos_[i]->setText(QString::number(v[i]));
    muestra_->pon_color(c);
    // A bar already at its value sends no change: its text is set above.
    for (std::size_t i = 0; i < 3; ++i) barras_[i]->setValue(v[i]);
}

long MezcladorColor::color_de_textos() const {
    return compone_color(textos_[0]->text().toStdString(), textos_[1]->text().toStdString(),
                         textos_[2]->text().toStdString());
}

} // namespace vt::settings::ui

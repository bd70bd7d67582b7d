// confi_1, configura: the colour controls both colour windows share
#pragma once
// Controls the two colour windows share (confi_1 and the orb window
// configura): the colour box that shows one colour and answers clicks, and
// the colour mixer frame "Colours" with its three scroll bars. Also the two
// conversions every settings window uses: twips to pixels and core text to
// Qt text.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <functional>
#include <string>

namespace vt::settings::ui {

// Twips to screen pixels.
int px(double twips);

// Windows-1252 text of the core as Qt text.
QString texto_qt(const std::string& cp1252);

// The full-size settings windows (configura, confi_1) take the screen width
// and the height of the main window's client area (its window_height); shown
// without a main window, a fixed size stands in for what is missing.
double ancho_ventana_twips();
double alto_ventana_twips();

// A picture box filled with one colour (red + 256 green + 65536 blue).
class CajaColor : public QLabel {
public:
    explicit CajaColor(QWidget* parent = nullptr);
    void pon_color(long color);
    long color() const { return color_; }
    std::function<void()> al_pulsar;
    std::function<void()> al_doble_pulsar;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    long color_ = 0;
};

// The mixer: HScroll1..3 (red, green, blue, 0..255, steps 1 and 10) with
// their texts Text1..3, the preview Picture3 and the buttons Command1 (OK),
// Command2 (Cancel), Command4 (Close). A scroll bar change writes its text
// and repaints the preview from the three texts; typing into a text moves
// neither. OK hands the colour of the texts to al_aceptar; Cancel and Close
// hide the frame.
class MezcladorColor : public QGroupBox {
public:
    // Button captions: "&OK", "&Cancel", "C&lose" or "OK", "Cancel", "Close".
    MezcladorColor(QWidget* parent, const std::array<const char*, 3>& botones);

    // Shows the frame on colour c: texts, preview and scroll bars take it.
    void abre(long c);
    long color_de_textos() const;

    QScrollBar* HScroll(int i) { return barras_[static_cast<std::size_t>(i)]; }
    QLineEdit* Text(int i) { return textos_[static_cast<std::size_t>(i)]; }
    CajaColor* Picture3() { return muestra_; }
    QPushButton* Command1() { return ok_; }
    QPushButton* Command2() { return cancelar_; }
    QPushButton* Command4() { return cerrar_; }

    std::function<void(long)> al_aceptar;

private:
    std::array<QScrollBar*, 3> barras_{};
    std::array<QLineEdit*, 3> textos_{};
    CajaColor* muestra_;
    QPushButton* ok_;
    QPushButton* cancelar_;
    QPushButton* cerrar_;
};

} // namespace vt::settings::ui

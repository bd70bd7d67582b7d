/*
 * Paints the About text line by line into one pixmap when the window is built and hands it to a
 * label, so the layout is never computed again. Sizes are given in twips and turned into pixels at
 * 15 twips each.
 */
#include "settings/ui/acerca.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include "platform/text.hpp"
#include "platform/ui/fonts.hpp"
#include "settings/acerca.hpp"

namespace vt::settings::ui {
namespace {

constexpr double kPixelesPorTwip = 1.0 / 15;

// Rounds a non-negative size to the nearest pixel: 8685 twips give 579. The 0.5 also keeps an
// inexact product just under 579 from losing a pixel.
int px_acerca(double twips) { return static_cast<int>(twips * kPixelesPorTwip + 0.5); }

// The drawing is made once; the label keeps it across repaints.
QPixmap dibuja_texto(int ancho, int alto) {
    QPixmap p(ancho, alto);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(Qt::black);
    int y = 0;
    for (const LineaAcerca& l : texto_acerca()) {
        // Points to pixels at 96 dots per inch.
        QFont f = platform::ui::make_font("Arial", l.puntos * 4 / 3, l.negrita, true);
        g.setFont(f);
        QFontMetrics m(f);
        // drawText takes y as the baseline, so the ascent is added before drawing and the rest of
        // the line height after it.
        y += m.ascent();
        g.drawText(0, y, QString::fromStdString(text::cp1252_to_utf8(l.texto)));
        y += m.descent() + m.leading();
    }
    return p;
}

} // namespace

acerca::acerca() {
    set_caption("About Vantorell");
    salir_ = menus().add_command("Quit", [this] { quit(); });
    imagen_ = new QLabel(this);
    imagen_->setGeometry(px_acerca(90), px_acerca(150), px_acerca(8685), px_acerca(5445));
    imagen_->setPixmap(dibuja_texto(px_acerca(8685), px_acerca(5445)));
    place_twips(0, 0, 8000, 6000);
}

} // namespace vt::settings::ui

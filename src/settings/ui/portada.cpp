/*
 * Draws the cover picture, fits the cover window to the screen and starts the program from its
 * button. Construction makes the controls and ends in Form_Load, which measures the screen, passes
 * the measures to carga_portada and maximises the window. Showing the window, or resizing it while
 * visible, lays the controls out again through Form_Activate. The font hooks are installed
 * separately through the shared ganchos object.
 */
#include "settings/ui/portada.hpp"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "platform/text.hpp"
#include "platform/ui/fonts.hpp"
#include "settings/arranque.hpp"
#include "settings/ganchos.hpp"
#include "settings/portada.hpp"

namespace vt::settings::ui {
namespace {

QString q(const std::string& cp1252) { return QString::fromStdString(text::cp1252_to_utf8(cp1252)); }

// The rings are centred on (420, 240), half of this size, so a new size needs a new centre. The
// outer radius of 200 leaves 40 pixels above and below.
constexpr int kAnchoImagen = 840, kAltoImagen = 480;
// The cover's own colours: the ring and text colour reads on the ground.
const QColor kFondoPortada(255, 224, 192), kTintaPortada(128, 64, 0);

// The cover picture: the program's name on the cover colours.
QPixmap imagen_portada() {
    QPixmap p(kAnchoImagen, kAltoImagen);
    p.fill(kFondoPortada);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(kTintaPortada);
    g.drawEllipse(QPoint(420, 240), 200, 200);
    g.drawEllipse(QPoint(420, 240), 150, 150);
    g.setFont(platform::ui::make_font("Arial", 64, true, true));
    g.drawText(p.rect(), Qt::AlignCenter, "Vantorell");
    return p;
}

} // namespace

// CustomizeWindowHint drops the default window decorations, leaving the title bar and close button
// asked for here.
Frmportada::Frmportada(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFondoPortada);
    setPalette(pal);

    imagen_ = new QLabel(this);
    imagen_->setPixmap(imagen_portada());
    // The pixmap is stretched to the label's rectangle, so the label must keep the 840 to 480
    // proportion; Form_Activate sees to that.
    imagen_->setScaledContents(true);
    // Hidden until Form_Activate has given it a place.
    imagen_->hide();

    inicio_ = new QPushButton("Start", this);
    connect(inicio_, &QPushButton::clicked, this, [this] { inicio_Click(); });

    video_ = new QLabel(this);
    video_->setAttribute(Qt::WA_TranslucentBackground);
    video_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kTintaPortada.name()));
    video_->setFont(platform::ui::make_font("Arial", 16, true, false));

    // This comes last because Form_Load writes into video_, which must already exist.
    Form_Load();
}

void Frmportada::Form_Load() {
    setWindowTitle(q(titulo_portada()));
    QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // These values stand when Qt reports no screen, so the text and carga_portada still get usable
    // numbers.
    int ancho = 1024, alto = 768, bits = 32;
    double dpi_x = 96, dpi_y = 96;
    if (pantalla) {
        ancho = pantalla->geometry().width();
        alto = pantalla->geometry().height();
        bits = pantalla->depth();
        dpi_x = pantalla->logicalDotsPerInchX();
        dpi_y = pantalla->logicalDotsPerInchY();
    }
    video_->setText(q(texto_video(ancho, alto, bits)));
    // Form_Activate only moves this label, so its size has to follow the text here.
    video_->adjustSize();
    // There are 1440 twips to an inch: 1920 pixels at 96 dots per inch make 28800 twips, and one
    // pixel is 15 twips high.
    carga_portada(ancho, static_cast<float>(ancho * 1440.0 / dpi_x), 1440.0 / dpi_y);
    // Without a window manager (or before it acts) a maximised state alone
    // leaves the window at its minimum size: take the whole screen first.
    if (pantalla) setGeometry(pantalla->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void Frmportada::Form_Activate() {
    const float h = static_cast<float>(height()), w = static_cast<float>(width());
    // The picture fills as much of its place as its own proportions allow,
    // centred in it: its rings stay circles on any screen.
    const QRect sitio(static_cast<int>(0.08f * w), static_cast<int>(0.1f * h), static_cast<int>(0.84f * w),
                      static_cast<int>(0.8f * h));
    // In a 1000 by 800 window the place is 840 by 640 at (80, 80), so the picture stays 840 by 480
    // and is centred at (80, 160).
    const QSize tam = QSize(kAnchoImagen, kAltoImagen).scaled(sitio.size(), Qt::KeepAspectRatio);
    imagen_->setGeometry(QRect(QPoint(0, 0), tam).translated(sitio.center() - QRect(QPoint(0, 0), tam).center()));
    inicio_->move(static_cast<int>(0.82f * w), static_cast<int>(0.9f * h));
    video_->move(static_cast<int>(0.0925f * w), static_cast<int>(0.87f * h));
    imagen_->show();
}

void Frmportada::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Form_Activate();
}

void Frmportada::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Sizes set before the window is visible, as in Form_Load, need no layout, since showEvent
    // does it.
    if (isVisible()) Form_Activate();
}

// The start routine runs to its end inside this call, with the wait cursor shown meanwhile. The
// cover is hidden whatever the result, and a false result also ends the application.
void Frmportada::inicio_Click() {
    setCursor(Qt::WaitCursor);
    const bool sigue = arranca_programa();
    unsetCursor();
    hide();
    if (!sigue) QCoreApplication::exit(0);
}

// Adding a font file reports nothing back through its hook; whether a face can be used is asked
// through the second one, which goes by the face name alone and ignores the window font argument.
void instala_fuentes_ventanas() {
    ganchos().agrega_fuente = [](const std::string& archivo) {
        QFontDatabase::addApplicationFont(QString::fromStdString(archivo));
    };
    ganchos().fuente_utilizable = [](const std::string& cara, VentanaFuente) {
        return platform::ui::face_available(cara);
    };
}

} // namespace vt::settings::ui

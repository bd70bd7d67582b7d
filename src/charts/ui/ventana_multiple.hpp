#pragma once
// The base of the windows that show several wheels side by side (the double
// and triple presentations, the two-client windows): a white fixed window
// drawn in pixels, the labels laborbe, labelgood and Label10, Options with
// the two aspect switches and "Show &Years" (drawing option 8), Print with
// Printer and Preview of one landscape page, and Quit, which hides it.
//
// The window keeps what its opening command gave it (the wheels' centre
// fractions) and draws in the Huber mode with 11 points whatever another
// window left, putting the shared mode back afterwards. Its wheels are laid
// out on the design's area (4:3) centred in the window, so a wide screen
// never cuts a wheel. A chart that cannot be loaded shows one message and
// leaves the window, printer and preview empty. The wheels draw the
// window's own chart.
#include "app/ui/estado_compartido.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/destino.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/surface_window.hpp"

#include <QLabel>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace vt::charts::ui {

class VentanaMultiple : public platform::ui::SurfaceWindow, public platform::PreviewClient {
public:
    ~VentanaMultiple() override;

    void Form_Activate() override;
    // Behind another window, the wheels drawn last are drawn again for the
    // window's new size, in the state they were drawn in.
    void frame_resized() override;
    bool Form_Unload() override;
    void op_Click(int indice);
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void salir_Click();

    platform::ui::MenuArray& op() { return *op_; }
    QLabel* laborbe() const { return laborbe_; }
    QLabel* labelgood() const { return labelgood_; }
    QLabel* Label10() const { return Label10_; }
    // Whether the last activation found its chart(s).
    bool cargada() const { return cargada_; }

    // The part of a W x H area the wheels are laid out on.
    struct Area {
        double x, y, ancho, alto;
    };
    static Area area_de(double W, double H);

protected:
    explicit VentanaMultiple(const char* caption);

    // The chart the wheels draw: the window's own, or the chart on display
    // under the house system, zodiac and motion marks in force.
    drawing::EstadoCarta& carta_dibujada();
    // A window with its own chart puts it in force as the chart on display
    // after its activation and its commands.
    void publica_carta();

    // The window's caption at activation.
    virtual std::string titulo() const = 0;
    // Loads what the wheels show; false when it is missing (the message is
    // aviso()).
    virtual bool carga() = 0;
    virtual std::string aviso() const = 0;
    // The wheels on the window (cleared first) and the labels.
    virtual void grafica() = 0;
    // The wheels and header of the page on the print target.
    virtual void pagina(platform::Surface& s, drawing::Destino d) = 0;

    // Runs `dibuja` in the Huber mode with 11 points, the shared mode put back after.
    static void en_modo_huber(const std::function<void()>& dibuja);
    // A label over a wheel: its left and top as fractions of the area.
    void coloca_en_area(QLabel* l, double x, double y, double ancho, double alto);
    void cabecera(const std::string& encabezado);
    QLabel* etiqueta(bool negrita, bool centrada);
    double SW();
    double SH();

    bool anios() const;

private:
    void registra();
    void redibuja();
    void coloca_rotulo_orbes();

    std::unique_ptr<platform::ui::MenuArray> op_;
    QLabel* laborbe_;
    QLabel* labelgood_;
    QLabel* Label10_;
    bool cargada_ = false;
    drawing::EstadoCarta carta_;
    app::ui::EstadoPropio propio_;
};

// The multi-line header with line breaks for a label.
QString texto_etiqueta(std::string t);

// A header label placed in its box, fitted to its text by the header rule
// (platform/ui/header_fit): its lines break at blanks within the box's
// width, widened only for a word that cannot break; the box grows down to
// the lines it then needs, within its window and short of the labels
// beside and below it but those of `debajo`, which the window moves below it after.
void ajusta_rotulo(QLabel* l, std::initializer_list<const QWidget*> debajo = {});
// A label whose top lies inside `arriba` (a header that grew) moves down below it.
void pon_debajo(const QLabel* arriba, QLabel* l);

} // namespace vt::charts::ui

#pragma once
// The one frame of every text-table window: design picture boxes (white,
// pixels, persistent drawing) over the stretched background picture Image1,
// the menus "&Print" (Printer, Pre&view) and "&Quit", placement at the top
// left with the child-window size and registration as form_activo at load
// and at every activation. Each table window is a row of FilaVentanaTexto;
// muestra_tabla shows the window and writes its table into one of its boxes.
// Printer and Preview lay out the page of the window's own table, under the
// header of the chart on display when the table was shown (the client's
// radix, which the calculation window that opens the tables shows), whatever
// chart another window put on display since.
#include "platform/print_target.hpp"
#include "platform/ui/child_window.hpp"
#include "platform/ui/image_surface.hpp"

#include <QLabel>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vt::platform::ui { class MenuArray; }

namespace vt::tables::ui {

struct CajaTexto {
    const char* nombre = nullptr;  // none: no such box
    double ancho = 0, alto = 0, izquierda = 0, arriba = 0;  // twips
};

struct FilaVentanaTexto {
    const char* nombre;    // the window's name ("Valor_texto")
    const char* caption;   // design caption
    bool dialogo;          // fixed dialog border (else fixed single)
    double tamanio_fuente; // design font, Arial
    CajaTexto cajas[2];
    bool muestra_calculo_al_cerrar;  // the close box shows the calculation window
    // The box grows with the window (keeping its shape and left margin) and
    // its table is written again at the box's new size.
    bool caja_crece = false;
};

// The rows of the tables built so far.
extern const FilaVentanaTexto fila_valor_texto;
extern const FilaVentanaTexto fila_especulo;
extern const FilaVentanaTexto fila_armonica;
extern const FilaVentanaTexto fila_puntos_med;
extern const FilaVentanaTexto fila_partes_ar;
extern const FilaVentanaTexto fila_lunaciones;
extern const FilaVentanaTexto fila_mensaje_lu;
extern const FilaVentanaTexto fila_sabianos;
extern const FilaVentanaTexto fila_estrellas;

class VentanaTexto : public platform::ui::ChildWindow, public platform::PreviewClient {
public:
    // `antes_de_imprimir` adds the window's own menus before "&Print".
    explicit VentanaTexto(const FilaVentanaTexto& fila,
                          const std::function<void(VentanaTexto&)>& antes_de_imprimir = {});
    ~VentanaTexto() override;

    void Form_Activate() override;
    bool Form_Unload() override;
    // Printer and Preview of the page of the table shown last here.
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void salir_Click();

    // Shows the window, shows box `caja` (hiding the other), makes `codigo`
    // the window's table, sets the caption of the table and writes the table
    // with `escribe` into the box.
    void muestra_tabla(int caja, const std::string& codigo,
                       const std::function<void(platform::Surface&)>& escribe);

    // The table the window's Printer and Preview lay out (a window without
    // boxes writes its table into controls of its own), under the header
    // of the chart on display now.
    void fija_codigo(const std::string& codigo);

    // An entry of the window's own menus that opens the window installed as
    // `nombre`: enabled whenever that window is installed, as it is at each
    // activation (however late it was installed).
    void sigue_ventana(QAction* entrada, std::string nombre);

    platform::ui::SurfaceWidget* caja(int i) const { return cajas_[i]; }
    const std::string& codigo() const { return codigo_; }
    QLabel* Image1() const { return Image1_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void coloca_ventana();
    // The boxes that grow with the window take its size; the table shown
    // is written again when its box changed size.
    void coloca_cajas();
    const FilaVentanaTexto& fila_;
    std::function<void(platform::Surface&)> reescribe_;  // the table shown, for a box that grows
    QLabel* Image1_;
    platform::ui::SurfaceWidget* cajas_[2] = {nullptr, nullptr};
    std::string codigo_;
    std::string encabezado_;
    std::vector<std::pair<QAction*, std::string>> con_ventana_;
};

// The loaded window of a row (loaded on first use).
VentanaTexto& ventana_texto(const FilaVentanaTexto& fila);

// The calculation window's "&Fixed Stars" entries: 1 positions for a typed
// date, 2 aspects to the radix for the birth date.
void estrellas_Click(int indice);
void instala_ventana_estrellas();

// Installs the table windows of the calculation window's menus.
void instala_ventanas_tablas();

} // namespace vt::tables::ui

#pragma once
// The technique aspect listing: the direct and converse lists side by
// side, 40 lines to a page, with the next-page button com_sigue. Show
// Aspects to Radix computes the technique chart on show for its date in
// both forms, lists it against the radix and opens the listing. The window
// has its own menus, "&Print" (Printer: every page; Preview: the page on
// display) and "&Quit", which brings back the window the user came from.
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "platform/print_target.hpp"
#include "platform/ui/child_window.hpp"

namespace vt::forecast::ui {

class ListadoAspectos : public platform::ui::ChildWindow, public platform::PreviewClient {
public:
    ListadoAspectos();

    void Form_Activate() override;
    // The first page of `lineas` (junta_listas), listed for `cliente`.
    void fine_aspe(const std::vector<std::string>& lineas, const std::string& cliente = {});
    // The next page.
    void com_si();
    void print_Click(int indice = 0) override;
    void preview_Click(int indice = 0) override;
    void salir_Click();

    int pagina() const { return pagina_; }

    QPlainTextEdit* pictexto_asp;
    QPushButton* com_sigue;

private:
    void muestra_pagina();
    std::vector<std::string> lineas_;
    std::string cliente_;
    int pagina_ = 0;
};

ListadoAspectos& listado_aspectos();

// "&Show Aspects to Radix": false (and told) when no technique chart is on
// show or its technique cannot be computed; the lists are those of the
// request the chart was computed for, and datos.tmp and tipo_carta are left
// as they were.
bool muestra_aspectos_tecnica();
// "&Orb": asks the orb in whole arc minutes; anything else keeps it.
void pide_orbe();

} // namespace vt::forecast::ui

#pragma once
// The world map of a place panel: the viewport Pic_ex1 showing the plane
// Pic_in2 (the drawn world picture pic_in3) at its scroll offset, with the
// marker dot Shape1 and ring Shape2, and the two scroll bars beside it. It
// draws the EstadoMapa of its panel: the part of the world picture in view,
// from the supplied land outlines (land.txt) laid out once per plane size
// in the marker's geometry, over nominal 15-degree zone bands.
#include <QScrollBar>
#include <QWidget>

#include <functional>

#include "data/panel_lugar.hpp"

namespace vt::data::ui {

class MapaMundo : public QWidget {
public:
    MapaMundo(QWidget* padre, EstadoMapa& mapa, double k);

    // Lays the viewport and the bars out from the state and repaints.
    void refresca();
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    EstadoMapa& m_;
    double k_;
    bool sincronizando_ = false;
};

} // namespace vt::data::ui

#include "data/ui/mapa_mundo.hpp"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "data/ui/twips.hpp"
#include "platform/folders.hpp"

namespace vt::data::ui {

namespace {

using Anillo = std::vector<QPointF>;  // longitude, latitude

const std::vector<Anillo>& tierra() {
    static const std::vector<Anillo> anillos = [] {
        std::vector<Anillo> r;
        std::ifstream in(platform::supplied_dir() + "/land.txt");
        std::string linea;
        while (std::getline(in, linea)) {
            if (linea.rfind("ring ", 0) != 0) continue;
            const int n = std::stoi(linea.substr(5));
            Anillo a;
            a.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n && std::getline(in, linea); ++i) {
                std::istringstream s(linea);
                double lon = 0, lat = 0;
                s >> lon >> lat;
                a.emplace_back(lon, lat);
            }
            r.push_back(std::move(a));
        }
        return r;
    }();
    return anillos;
}

// The world picture at a plane of w x h pixels, drawn with the marker's
// own geometry so a place's dot lands on its coast.
QPixmap dibuja_plano(int w, int h, double k_pixeles) {
    QPixmap p(w, h);
    p.fill(QColor(170, 205, 235));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    auto punto = [&](double lon, double lat, double desplaza) {
        const PuntoMapa m = punto_mapa(lat, lon, w, h, k_pixeles);
        return QPointF(m.x + desplaza, m.y);
    };
    // Nominal zone bands, 15 degrees wide and centred on the hour meridians.
    for (int i = -12; i <= 12; ++i) {
        const double izq = punto(i * 15 - 7.5, 0, 0).x(), der = punto(i * 15 + 7.5, 0, 0).x();
        if (i % 2 != 0) continue;
        for (double d : {0.0, static_cast<double>(w)}) g.fillRect(QRectF(izq + d, 0, der - izq, h), QColor(155, 192, 228));
    }
    // Land, drawn three times so what lies past either edge of the picture
    // shows at the other. A coast that crosses the date line (the east of
    // Asia) goes on past 180 degrees rather than jumping back across the
    // whole picture, which would lay a strip of land over the Arctic.
    g.setPen(QPen(QColor(90, 110, 60), 1));
    g.setBrush(QColor(222, 214, 170));
    for (double desplaza : {-static_cast<double>(w), 0.0, static_cast<double>(w)}) {
        QPainterPath camino;
        camino.setFillRule(Qt::WindingFill);
        for (const Anillo& a : tierra()) {
            QPolygonF poligono;
            poligono.reserve(static_cast<int>(a.size()));
            double vuelta = 0, antes = a.empty() ? 0 : a.front().x();
            for (const QPointF& q : a) {
                if (q.x() - antes > 180) vuelta -= 360;
                else if (antes - q.x() > 180) vuelta += 360;
                antes = q.x();
                poligono << punto(q.x() + vuelta, q.y(), desplaza);
            }
            camino.addPolygon(poligono);
            camino.closeSubpath();
        }
        g.drawPath(camino);
    }
    // Equator and the hour meridians.
    g.setPen(QPen(QColor(60, 80, 140, 120), 1, Qt::DotLine));
    g.drawLine(QPointF(0, punto(0, 0, 0).y()), QPointF(w, punto(0, 0, 0).y()));
    for (int i = -12; i <= 12; ++i)
        for (double d : {0.0, static_cast<double>(w)}) {
            const double x = punto(i * 15, 0, d).x();
            if (x >= 0 && x <= w) g.drawLine(QPointF(x, 0), QPointF(x, h));
        }
    return p;
}

} // namespace

MapaMundo::MapaMundo(QWidget* padre, EstadoMapa& mapa, double k) : QWidget(padre), m_(mapa), k_(k) {
    HScroll1 = new QScrollBar(Qt::Horizontal, padre);
    VScroll1 = new QScrollBar(Qt::Vertical, padre);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (sincronizando_) return;
        cambia_barra_h(m_, v);
        update();
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (sincronizando_) return;
        cambia_barra_v(m_, v);
        update();
    });
    // The old bars report a dragged box only when it is let go.
    HScroll1->setTracking(false);
    VScroll1->setTracking(false);
    refresca();
}

void MapaMundo::refresca() {
    coloca(this, m_.vista_x, m_.vista_y, m_.vista_w, m_.vista_h);
    coloca(VScroll1, m_.vista_x + m_.vista_w, m_.vista_y, 252, m_.vista_h);
    coloca(HScroll1, m_.vista_x, m_.vista_y + m_.vista_h, m_.vista_w, 240);
    sincronizando_ = true;
    for (auto [barra, b] : {std::pair{HScroll1, &m_.h}, std::pair{VScroll1, &m_.v}}) {
        barra->setRange(b->min, b->max);
        barra->setPageStep(b->large);
        barra->setSingleStep(b->small);
        barra->setValue(b->value);
    }
    sincronizando_ = false;
    setVisible(m_.visible);
    HScroll1->setVisible(m_.visible);
    VScroll1->setVisible(m_.visible);
    update();
}

void MapaMundo::paintEvent(QPaintEvent*) {
    const double t = platform::ui::screen_twips_per_pixel();
    const QSize tam(static_cast<int>(std::lround(m_.plano_w / t)), static_cast<int>(std::lround(m_.plano_h / t)));
    if (tam.width() <= 0 || tam.height() <= 0) return;
    if (tam != tam_plano_) {
        plano_ = dibuja_plano(tam.width(), tam.height(), k_ / t);
        tam_plano_ = tam;
    }
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    const QPointF origen(m_.plano_x / t, m_.plano_y / t);
    g.drawPixmap(origen, plano_);
    if (!m_.marcador) return;
    g.setRenderHint(QPainter::Antialiasing);
    auto caja = [&](double x, double y, double w, double h) {
        const double lado = std::min(w, h);  // the circle takes the smaller side, centred
        return QRectF(origen.x() + (x + (w - lado) / 2) / t, origen.y() + (y + (h - lado) / 2) / t, lado / t, lado / t);
    };
    g.setPen(QPen(QColor(128, 0, 0), 2));
    g.setBrush(QColor(255, 0, 0));
    g.drawEllipse(caja(m_.punto_x, m_.punto_y, EstadoMapa::punto_w, EstadoMapa::punto_h));
    g.setPen(QPen(QColor(255, 0, 0), 2));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(caja(m_.anillo_x, m_.anillo_y, EstadoMapa::anillo_w, EstadoMapa::anillo_h));
}

} // namespace vt::data::ui

#include "data/ui/mapa_mundo.hpp"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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

// The world picture of a plane of w x h pixels, in the marker's own
// geometry so a place's dot lands on its coast: the zone bands, the land
// and the hour lines, ready to be drawn where the viewport shows the plane.
struct Plano {
    int w = 0, h = 0;
    double k = 0;
    std::vector<QRectF> bandas;
    // A coast with the rings inside it (the Caspian in Asia) as one path,
    // so that a ring turned against its coast stays water, as in one
    // winding fill of the whole land; a ring alone as its polygon, which
    // fills far faster with smoothing than a path of the whole world does.
    struct Costa {
        QPolygonF anillo;
        QPainterPath con_interiores;
        QRectF caja;
    };
    std::vector<Costa> costas;
    double ecuador = 0;
    std::vector<double> meridianos;
};

Plano arma_plano(int w, int h, double k_pixeles) {
    Plano p;
    p.w = w;
    p.h = h;
    p.k = k_pixeles;
    auto punto = [&](double lon, double lat) {
        const PuntoMapa m = punto_mapa(lat, lon, w, h, k_pixeles);
        return QPointF(m.x, m.y);
    };
    // Nominal zone bands, 15 degrees wide and centred on the hour meridians.
    for (int i = -12; i <= 12; i += 2) {
        const double izq = punto(i * 15 - 7.5, 0).x(), der = punto(i * 15 + 7.5, 0).x();
        for (double d : {0.0, static_cast<double>(w)}) p.bandas.emplace_back(izq + d, 0, der - izq, h);
    }
    // A coast that crosses the date line (the east of Asia) goes on past 180
    // degrees rather than jumping back across the whole picture, which would
    // lay a strip of land over the Arctic. Each coast then starts within
    // -180..180, so that a sea inside it (the Caspian) lies where it does.
    std::vector<QPolygonF> anillos;
    for (const Anillo& a : tierra()) {
        std::vector<double> lon;
        lon.reserve(a.size());
        double vuelta = 0, antes = a.empty() ? 0 : a.front().x(), oeste = 1e9;
        for (const QPointF& q : a) {
            if (q.x() - antes > 180) vuelta -= 360;
            else if (antes - q.x() > 180) vuelta += 360;
            antes = q.x();
            lon.push_back(q.x() + vuelta);
            oeste = std::min(oeste, lon.back());
        }
        const double vueltas = -360 * std::floor((oeste + 180) / 360);
        QPolygonF poligono;
        poligono.reserve(static_cast<int>(a.size()));
        for (std::size_t i = 0; i < a.size(); ++i) poligono << punto(lon[i] + vueltas, a[i].y());
        anillos.push_back(std::move(poligono));
    }
    // A ring turned against most coasts may be a sea within one: it goes
    // with the coast that holds it. A ring turned as its coast fills where
    // the coast does, on its own or not.
    std::vector<QRectF> cajas;
    std::vector<bool> a_derechas;
    int derechas = 0;
    for (const QPolygonF& a : anillos) {
        cajas.push_back(a.boundingRect());
        double area = 0;
        for (int i = 0, n = static_cast<int>(a.size()); i < n; ++i) {
            const QPointF& p0 = a[i];
            const QPointF& p1 = a[(i + 1) % n];
            area += p0.x() * p1.y() - p1.x() * p0.y();
        }
        a_derechas.push_back(area > 0);
        derechas += area > 0;
    }
    const bool mayoria = 2 * derechas > static_cast<int>(anillos.size());
    std::vector<int> dentro_de(anillos.size(), -1);
    for (std::size_t i = 0; i < anillos.size(); ++i)
        for (std::size_t j = 0; j < anillos.size() && !anillos[i].isEmpty() && a_derechas[i] != mayoria; ++j)
            if (j != i && a_derechas[j] == mayoria && cajas[j].contains(cajas[i]) && cajas[j] != cajas[i] &&
                anillos[j].containsPoint(anillos[i].front(), Qt::OddEvenFill)) {
                dentro_de[i] = static_cast<int>(j);
                break;
            }
    std::vector<std::vector<std::size_t>> interiores(anillos.size());
    for (std::size_t i = 0; i < anillos.size(); ++i)
        if (dentro_de[i] >= 0) interiores[static_cast<std::size_t>(dentro_de[i])].push_back(i);
    for (std::size_t i = 0; i < anillos.size(); ++i) {
        if (dentro_de[i] >= 0) continue;
        Plano::Costa c;
        c.caja = cajas[i];
        if (interiores[i].empty()) {
            c.anillo = std::move(anillos[i]);
        } else {
            c.con_interiores.setFillRule(Qt::WindingFill);
            c.con_interiores.addPolygon(anillos[i]);
            c.con_interiores.closeSubpath();
            for (std::size_t j : interiores[i]) {
                c.con_interiores.addPolygon(anillos[j]);
                c.con_interiores.closeSubpath();
            }
        }
        p.costas.push_back(std::move(c));
    }
    p.ecuador = punto(0, 0).y();
    for (int i = -12; i <= 12; ++i)
        for (double d : {0.0, static_cast<double>(w)}) {
            const double x = punto(i * 15, 0).x() + d;
            if (x >= 0 && x <= w) p.meridianos.push_back(x);
        }
    return p;
}

// The plane of that size, laid out once for every map of the program.
const Plano& plano_de(int w, int h, double k_pixeles) {
    static Plano p;
    if (p.w != w || p.h != h || p.k != k_pixeles) p = arma_plano(w, h, k_pixeles);
    return p;
}

// Draws what of the plane lies within `vista` (plane pixels); only the
// coasts that reach it are drawn.
void dibuja_plano(QPainter& g, const Plano& p, const QRectF& vista) {
    g.save();
    g.setClipRect(vista.intersected(QRectF(0, 0, p.w, p.h)));
    g.fillRect(QRectF(0, 0, p.w, p.h), QColor(170, 205, 235));
    for (const QRectF& b : p.bandas) g.fillRect(b, QColor(155, 192, 228));
    g.setRenderHint(QPainter::Antialiasing);
    // Land three times over, so that what lies past either edge of the
    // picture shows at the other.
    g.setPen(QPen(QColor(90, 110, 60), 1));
    g.setBrush(QColor(222, 214, 170));
    for (double desplaza : {-static_cast<double>(p.w), 0.0, static_cast<double>(p.w)}) {
        const QRectF vista_aqui = vista.translated(-desplaza, 0);
        g.translate(desplaza, 0);
        for (const Plano::Costa& c : p.costas) {
            if (!c.caja.adjusted(-1, -1, 1, 1).intersects(vista_aqui)) continue;
            if (c.con_interiores.isEmpty()) g.drawPolygon(c.anillo, Qt::WindingFill);
            else g.drawPath(c.con_interiores);
        }
        g.translate(-desplaza, 0);
    }
    // Equator and the hour meridians.
    g.setPen(QPen(QColor(60, 80, 140, 120), 1, Qt::DotLine));
    g.drawLine(QPointF(0, p.ecuador), QPointF(p.w, p.ecuador));
    for (double x : p.meridianos) g.drawLine(QPointF(x, 0), QPointF(x, p.h));
    g.restore();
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
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    const QPointF origen(m_.plano_x / t, m_.plano_y / t);
    // The plane at whole pixels, as a picture of it would be placed.
    const QPoint esquina(qRound(origen.x()), qRound(origen.y()));
    g.translate(esquina);
    dibuja_plano(g, plano_de(tam.width(), tam.height(), k_ / t), QRectF(rect()).translated(-esquina));
    g.translate(-esquina);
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

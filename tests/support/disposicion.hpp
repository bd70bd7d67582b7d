#pragma once
// What a shown window and a drawn page must look like, checked on the real
// widgets and on what the surfaces draw:
//   - the child window's frame inside the main window's client area;
//   - every primitive drawn on a window's surfaces inside the part of that
//     surface the user sees (a panel that scrolls counts whole);
//   - every label, button, option, frame title and column header shows its
//     whole text at its font, and no two visible texts lie over each other;
//   - every primitive of a page inside the page;
//   - no stroke of a page through the texts a test names (its name, header
//     and titles), on a printer that keeps each stroke's path.
// Each check returns the faults it found, one line each, empty when none.
#include "platform/ui/child_window.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/painter_surface.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vt::test {

using Fallos = std::vector<std::string>;

inline std::string junta(const Fallos& f) {
    std::string s;
    for (const std::string& l : f) s += "  " + l + "\n";
    return s;
}

inline std::string rect_texto(const QRectF& r) {
    return "(" + std::to_string(int(r.left())) + "," + std::to_string(int(r.top())) + ")-(" +
           std::to_string(int(r.right())) + "," + std::to_string(int(r.bottom())) + ")";
}

inline std::string nombre_de(const QWidget* w) {
    std::string n = w->metaObject()->className();
    if (!w->objectName().isEmpty()) n += " " + w->objectName().toStdString();
    return n;
}

// Whether r lies inside a (also a line or a point: Qt's own test says no for
// those).
inline bool dentro_de(const QRectF& a, const QRectF& r) {
    return r.left() >= a.left() && r.right() <= a.right() && r.top() >= a.top() && r.bottom() <= a.bottom();
}

// Every primitive drawn on any window or page surface while it lives.
class EscuchaDibujo {
public:
    struct Trazo {
        const platform::ui::PainterSurface* superficie;
        QRectF extension;
        std::string que;
    };
    EscuchaDibujo() {
        platform::ui::PainterSurface::listener() = [this](const platform::ui::PainterSurface& s, const QRectF& r,
                                                          std::string_view que) {
            trazos.push_back({&s, r, std::string(que)});
        };
    }
    ~EscuchaDibujo() { platform::ui::PainterSurface::listener() = nullptr; }
    EscuchaDibujo(const EscuchaDibujo&) = delete;
    EscuchaDibujo& operator=(const EscuchaDibujo&) = delete;
    void olvida() { trazos.clear(); }
    // Whether a drawn text (or primitive) holds `texto`.
    bool dibujado(const std::string& texto) const {
        for (const auto& t : trazos)
            if (t.que.find(texto) != std::string::npos) return true;
        return false;
    }
    std::vector<Trazo> trazos;
};

// The frame lies inside the main window's client area.
inline Fallos marco_fuera(const platform::ui::MainWindow& principal, const platform::ui::ChildWindow& w) {
    Fallos f;
    const QRect area(QPoint(0, 0), principal.area()->viewport()->size());
    const QWidget* marco = w.frame() ? static_cast<const QWidget*>(w.frame()) : &w;
    if (!area.contains(marco->geometry()))
        f.push_back("frame " + rect_texto(marco->geometry()) + " outside the client area " + rect_texto(area));
    return f;
}

// The part of w (in w's own pixels) that shows inside the main window's
// client area, cut by every parent on the way. A scrolled panel does not
// cut what it holds: inside a panel whose frame is wholly in view, all of
// its content can be scrolled to.
inline QRect parte_visible(const QWidget* w) {
    const QWidget* fin = platform::ui::main_window() ? platform::ui::main_window()->area()->viewport() : nullptr;
    QRect r(QPoint(0, 0), w->size());
    QPoint origen(0, 0);
    const QWidget* c = w;
    while (c && c != fin && c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        r.translate(c->pos());
        origen += c->pos();
        const auto* sa = p->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) : nullptr;
        const bool desplaza = sa && sa->viewport() == p && fin != p;
        if (desplaza && parte_visible(sa) == sa->rect()) return r.translated(-origen);
        if (!desplaza) r &= p->rect();
        c = p;
    }
    return r.translated(-origen);
}

inline bool se_ve(const QWidget* w, const QWidget* ventana) {
    return w->isVisibleTo(ventana->window()) && w->isVisible() && !parte_visible(w).isEmpty();
}

// The window's surfaces that show (the window's own among them).
inline std::vector<const platform::ui::SurfaceWidget*> superficies_visibles(const QWidget* ventana) {
    std::vector<const platform::ui::SurfaceWidget*> cajas;
    if (auto* s = dynamic_cast<const platform::ui::SurfaceWidget*>(ventana)) cajas.push_back(s);
    for (const QWidget* h : ventana->findChildren<QWidget*>())
        if (auto* s = dynamic_cast<const platform::ui::SurfaceWidget*>(h)) cajas.push_back(s);
    std::erase_if(cajas, [](const QWidget* c) { return !c->isVisible(); });
    return cajas;
}

// Every control the window shows lies whole inside the part of the window
// the main window's client area shows: a control cut by the screen's edge
// (a grid's last rows, its scroll bar) cannot be reached. What a scrolled
// panel holds is looked at through the panel; a drawing surface larger than
// the box that holds it (scrolled by hand) by what it draws (dibujo_fuera).
// `controles` counts the controls looked at.
inline Fallos controles_fuera(const platform::ui::ChildWindow& w, int* controles = nullptr) {
    Fallos f;
    const QWidget* fin = platform::ui::main_window() ? platform::ui::main_window()->area()->viewport() : w.window();
    const QRect area = QRect(w.mapTo(fin, QPoint(0, 0)), w.size()) & fin->rect();
    int fuera = 0;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisible()) continue;
        bool desplazado = false;
        for (const QWidget* p = c->parentWidget(); p && p != &w && !desplazado; p = p->parentWidget()) {
            const auto* sa = p->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) : nullptr;
            desplazado = sa && sa->viewport() == p;
        }
        const QWidget* caja = c->parentWidget();
        if (caja != &w && dynamic_cast<const platform::ui::SurfaceWidget*>(c) && !caja->rect().contains(c->geometry()))
            desplazado = true;
        if (desplazado) continue;
        if (controles) ++*controles;
        const QRect r(c->mapTo(fin, QPoint(0, 0)), c->size());
        if (dentro_de(QRectF(area).adjusted(-1, -1, 1, 1), QRectF(r))) continue;
        if (++fuera <= 6)
            f.push_back(nombre_de(c) + " " + rect_texto(r) + " outside the window's visible " + rect_texto(area));
    }
    if (fuera > 6) f.push_back(std::to_string(fuera - 6) + " more controls outside");
    return f;
}

// The part of a surface that can be brought into view: what shows of it,
// and, for a surface larger than the box that holds it, all of it along a
// scroll bar shown beside that box (the window scrolls it by hand).
inline QRect parte_alcanzable(const platform::ui::SurfaceWidget* caja) {
    QRect r = parte_visible(caja);
    const QWidget* marco = caja->parentWidget();
    if (!marco || !marco->parentWidget() || marco->rect().contains(caja->geometry())) return r;
    for (const QScrollBar* b : marco->parentWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (!b->isVisible()) continue;
        if (b->orientation() == Qt::Vertical) r.setTop(0), r.setBottom(caja->height() - 1);
        else r.setLeft(0), r.setRight(caja->width() - 1);
    }
    return r;
}

// Every primitive drawn on the window's surfaces lies where it is seen.
inline Fallos dibujo_fuera(const EscuchaDibujo& e, const QWidget* ventana, double holgura = 1.0) {
    Fallos f;
    for (const platform::ui::SurfaceWidget* caja : superficies_visibles(ventana)) {
        auto& sup = const_cast<platform::ui::SurfaceWidget*>(caja)->surface();
        const QRectF vis = QRectF(parte_alcanzable(caja)).adjusted(-holgura, -holgura, holgura, holgura);
        int fuera = 0;
        for (const auto& t : e.trazos) {
            if (t.superficie != &sup || (t.extension.isNull() && t.que.empty())) continue;
            const QRectF r = t.extension;
            if (dentro_de(vis, r)) continue;
            if (++fuera <= 6)
                f.push_back(nombre_de(caja) + ": \"" + t.que + "\" at " + rect_texto(r) + " outside the visible " +
                            rect_texto(vis));
        }
        if (fuera > 6) f.push_back(nombre_de(caja) + ": " + std::to_string(fuera - 6) + " more outside");
    }
    return f;
}

// Every primitive of a page lies inside the page.
inline Fallos pagina_fuera(const EscuchaDibujo& e, const platform::ui::PainterSurface& pagina, double holgura = 1.0) {
    Fallos f;
    const QRectF hoja = QRectF(0, 0, pagina.pixel_width(), pagina.pixel_height()).adjusted(-holgura, -holgura, holgura, holgura);
    int fuera = 0, dentro = 0;
    for (const auto& t : e.trazos) {
        if (t.superficie != &pagina) continue;
        if (dentro_de(hoja, t.extension)) {
            ++dentro;
            continue;
        }
        if (++fuera <= 6) f.push_back("page: \"" + t.que + "\" at " + rect_texto(t.extension) + " outside " + rect_texto(hoja));
    }
    if (fuera > 6) f.push_back("page: " + std::to_string(fuera - 6) + " more outside");
    if (dentro == 0) f.push_back("page: nothing drawn");
    return f;
}

// Whether a primitive the surfaces tell of is a text (their shapes carry
// these names).
inline bool es_texto(const EscuchaDibujo::Trazo& t) {
    static const std::vector<std::string> formas{"line", "box", "point", "circle", "arc", "picture"};
    return !t.que.empty() && std::find(formas.begin(), formas.end(), t.que) == formas.end() &&
           t.extension.width() > 0 && t.extension.height() > 0;
}

// Texts of one surface that share ink: two texts whose tight boxes overlap
// by more than `holgura` pixels both ways (one text drawn twice at one spot
// is not a fault).
inline Fallos textos_encima(const EscuchaDibujo& e, const platform::ui::PainterSurface& sup, double holgura = 0.0) {
    Fallos f;
    std::vector<const EscuchaDibujo::Trazo*> textos;
    for (const auto& t : e.trazos)
        if (t.superficie == &sup && es_texto(t)) textos.push_back(&t);
    int encima = 0;
    for (std::size_t i = 0; i < textos.size(); ++i)
        for (std::size_t j = i + 1; j < textos.size(); ++j) {
            const auto &a = *textos[i], &b = *textos[j];
            if (a.extension == b.extension) continue;
            const QRectF comun = a.extension & b.extension;
            if (comun.width() <= holgura || comun.height() <= holgura) continue;
            if (++encima <= 8)
                f.push_back("\"" + a.que + "\" at " + rect_texto(a.extension) + " over \"" + b.que + "\" at " +
                            rect_texto(b.extension));
        }
    if (encima > 8) f.push_back(std::to_string(encima - 8) + " more texts over texts");
    return f;
}

// Whether x falls on a blank inside the text, taking its characters as one
// pitch across its ink (the tables are set in a fixed-pitch face): an
// upright rule between two words of one line crosses no letter.
inline bool entre_palabras(const EscuchaDibujo::Trazo& t, double x) {
    const std::string& s = t.que;
    const std::size_t i = s.find_first_not_of(' '), j = s.find_last_not_of(' ');
    if (i == std::string::npos || j <= i) return false;
    const double paso = t.extension.width() / double(j - i + 1);
    const double k = std::max(0.0, (x - t.extension.left()) / paso);
    const std::size_t c = i + std::size_t(k);
    const double f = k - std::floor(k);
    const auto blanco = [&](std::size_t n) { return n >= i && n <= j && s[n] == ' '; };
    // A rule at a cell's edge may sit against a blank on either side.
    return blanco(c) || (f < 0.25 && c > 0 && blanco(c - 1)) || (f > 0.75 && blanco(c + 1));
}

// Rules of one surface that run through a text: a level or upright line at
// least `largo` pixels long (a table's rule) that passes inside a text's ink
// box by more than `holgura` pixels from one side to the other, rather than
// along its edge. Slanted
// lines and short strokes (a wheel's aspects, cusps and graduation) are
// left alone.
inline Fallos rayas_sobre_textos(const EscuchaDibujo& e, const platform::ui::PainterSurface& sup, double largo,
                                 double holgura = 2.0) {
    Fallos f;
    std::vector<const EscuchaDibujo::Trazo*> textos, rayas;
    for (const auto& t : e.trazos) {
        if (t.superficie != &sup) continue;
        if (es_texto(t)) textos.push_back(&t);
        else if (t.que == "line" && std::max(t.extension.width(), t.extension.height()) >= largo &&
                 std::max(t.extension.width(), t.extension.height()) >=
                     40 * std::max(1.0, std::min(t.extension.width(), t.extension.height())))
            rayas.push_back(&t);
    }
    int cruces = 0;
    for (const auto* r : rayas) {
        const QRectF l = r->extension;
        const bool horizontal = l.width() > l.height();
        const QPointF medio = l.center();
        for (const auto* t : textos) {
            const QRectF x = t->extension.adjusted(holgura, holgura, -holgura, -holgura);
            if (x.isEmpty()) continue;
            // Through it from one side to the other: a stroke that ends on a
            // glyph (a wheel's axis and its end mark) does not count.
            const bool cruza = horizontal
                                   ? medio.y() > x.top() && medio.y() < x.bottom() && l.left() < x.left() && l.right() > x.right()
                                   : medio.x() > x.left() && medio.x() < x.right() && l.top() < x.top() && l.bottom() > x.bottom();
            if (!cruza) continue;
            if (!horizontal && entre_palabras(*t, medio.x())) continue;
            if (++cruces <= 8)
                f.push_back("a rule at " + rect_texto(l) + " through \"" + t->que + "\" at " + rect_texto(t->extension));
        }
    }
    if (cruces > 8) f.push_back(std::to_string(cruces - 8) + " more rules through texts");
    return f;
}

// Whether the segment a-b passes inside r (Liang-Barsky clipping).
inline bool segmento_en(const QRectF& r, QPointF a, QPointF b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

inline QString sin_atajo(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Where a widget's text stands (in the window's pixels) and whether it has
// room for the whole text; empty text rect: no text.
struct TextoVisible {
    const QWidget* w;
    QString texto;
    QRect donde;  // in the main window's client-area pixels
};

inline QRect en_area(const QWidget* w, QRect r) {
    const QWidget* fin = platform::ui::main_window() ? platform::ui::main_window()->area()->viewport() : w->window();
    return r.translated(w->mapTo(fin, QPoint(0, 0)));
}

// Every label, button, option, frame title and column header shows its
// whole text; no two texts overlap. `textos` counts the texts looked at.
inline Fallos textos_cortados(const QWidget* ventana, int* textos = nullptr) {
    Fallos f;
    std::vector<TextoVisible> vistos;
    const auto mira = [&](const QWidget* w, const QString& t, QRect donde, bool cabe, const std::string& por) {
        if (textos) ++*textos;
        if (!cabe) f.push_back(nombre_de(w) + " \"" + t.toStdString() + "\" cut: " + por);
        vistos.push_back({w, t, en_area(w, donde)});
    };
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        if (!se_ve(l, ventana) || l->text().isEmpty() || l->text().trimmed().isEmpty()) continue;
        const QString t = l->textFormat() == Qt::RichText ? l->text() : sin_atajo(l->text());
        const QRect cr = l->contentsRect();
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            const int alto = l->heightForWidth(l->width());
            mira(l, t, QRect(cr.topLeft(), QSize(cr.width(), std::min(cr.height(), alto))),
                 alto <= l->height(), "needs " + std::to_string(alto) + " px of height, has " + std::to_string(l->height()));
        } else {
            const QSize s = l->sizeHint();
            const QSize bloque = fm.size(Qt::TextExpandTabs, t);  // all its lines
            const QRect texto = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                    QSize(std::min(bloque.width(), cr.width()),
                                                          std::min(bloque.height(), cr.height())), cr);
            mira(l, t, texto, s.width() <= l->width() + 1 && bloque.height() <= cr.height() + 1,
                 "needs " + std::to_string(s.width()) + "x" + std::to_string(bloque.height()) + " px, has " +
                     std::to_string(l->width()) + "x" + std::to_string(cr.height()));
        }
    }
    for (const QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
        if (!se_ve(b, ventana) || b->text().isEmpty()) continue;
        const QString t = sin_atajo(b->text());
        const QFontMetrics fm(b->font());
        int necesita = 0;
        if (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b)) {
            necesita = b->sizeHint().width();
        } else if (qobject_cast<const QPushButton*>(b)) {
            if (t.contains(QLatin1Char('\n')) || b->sizeHint().height() > b->height() + 1) {
                necesita = 0;  // buttons that wrap their caption say so in their size hint
            } else {
                necesita = fm.horizontalAdvance(t) + 4;
            }
        } else {
            continue;
        }
        const bool alto = b->sizeHint().height() <= b->height() + 2 || fm.height() <= b->height();
        mira(b, t, QRect(QPoint(0, 0), b->size()), necesita <= b->width() && alto,
             "needs " + std::to_string(necesita) + " px, has " + std::to_string(b->width()) + "x" +
                 std::to_string(b->height()));
    }
    for (const QGroupBox* g : ventana->findChildren<QGroupBox*>()) {
        if (!se_ve(g, ventana) || g->title().isEmpty()) continue;
        const QString t = sin_atajo(g->title());
        const QFontMetrics fm(g->font());
        const int necesita = fm.horizontalAdvance(t) + 8;
        mira(g, t, QRect(8, 0, std::min(necesita, g->width()), fm.height()), necesita <= g->width(),
             "needs " + std::to_string(necesita) + " px, has " + std::to_string(g->width()));
    }
    for (const QTableView* v : ventana->findChildren<QTableView*>()) {
        if (!se_ve(v, ventana) || !v->model()) continue;
        const QHeaderView* h = v->horizontalHeader();
        if (!h || !h->isVisible()) continue;
        const QFontMetrics fm(h->font());
        const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
            const QString t = v->model()->headerData(c, Qt::Horizontal).toString();
            if (t.trimmed().isEmpty()) continue;
            if (textos) ++*textos;
            const int necesita = fm.horizontalAdvance(t) + margen;
            if (necesita > h->sectionSize(c))
                f.push_back(nombre_de(v) + " header \"" + t.toStdString() + "\" cut: needs " + std::to_string(necesita) +
                            " px, has " + std::to_string(h->sectionSize(c)));
        }
    }
    // Texts over texts: two widgets' texts that share pixels, neither inside the other.
    for (std::size_t i = 0; i < vistos.size(); ++i)
        for (std::size_t j = i + 1; j < vistos.size(); ++j) {
            const TextoVisible &a = vistos[i], &b = vistos[j];
            if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w)) continue;
            const QRect comun = a.donde & b.donde;
            if (comun.width() > 1 && comun.height() > 1)
                f.push_back("\"" + a.texto.toStdString() + "\" (" + nombre_de(a.w) + ") over \"" + b.texto.toStdString() +
                            "\" (" + nombre_de(b.w) + ")");
        }
    return f;
}

} // namespace vt::test

// --- the printer's page -------------------------------------------------------
#include "platform/print_target.hpp"
#include "platform/ui/printer_surface.hpp"

namespace vt::test {

// The printer the pages draw on while it lives, in its place among the
// print targets: a printer surface of its own (the same metrics, the same
// PDF), in the orientation the Printer command gives the program's, that
// keeps each stroke's path as well, which the listener gives only as a box:
// a line's ends, a box's edges, a circle's or arc's points, in the page's
// pixels as the listener's boxes are.
class ImpresoraTrazada : public platform::ui::PrinterSurface {
public:
    struct Trazo {
        std::vector<QPointF> puntos;  // a polyline
        std::string que;
    };
    explicit ImpresoraTrazada(const std::string& carpeta) : PrinterSurface(carpeta) {
        antes_ = platform::print_state().printer;
        platform::print_state().printer = [this]() -> platform::Surface& {
            set_orientation(platform::ui::printer_surface().orientation());
            return *this;
        };
    }
    ~ImpresoraTrazada() override { platform::print_state().printer = antes_; }
    ImpresoraTrazada(const ImpresoraTrazada&) = delete;
    ImpresoraTrazada& operator=(const ImpresoraTrazada&) = delete;
    std::vector<Trazo> trazos;

protected:
    void do_line(double x1, double y1, double x2, double y2, const platform::Pen& pen) override {
        guarda({en_hoja(x1, y1), en_hoja(x2, y2)}, "line");
        PrinterSurface::do_line(x1, y1, x2, y2, pen);
    }
    void do_box(double x1, double y1, double x2, double y2, const platform::Pen& pen, bool filled) override {
        guarda({en_hoja(x1, y1), en_hoja(x2, y1), en_hoja(x2, y2), en_hoja(x1, y2), en_hoja(x1, y1)}, "box");
        PrinterSurface::do_box(x1, y1, x2, y2, pen, filled);
    }
    void do_point(double x, double y, const platform::Pen& pen) override {
        guarda({en_hoja(x, y), en_hoja(x, y)}, "point");
        PrinterSurface::do_point(x, y, pen);
    }
    void do_ellipse(const ArcShape& a, const platform::Pen& pen) override {
        double rx = 0, ry = 0;
        device_radii(a.r, a.aspect, rx, ry);
        const QPointF c(to_pixels_x(a.cx), to_pixels_y(a.cy));
        double inicio = a.full ? 0 : a.start, fin = a.full ? 2 * M_PI : a.end;
        if (fin <= inicio) fin += 2 * M_PI;
        // Chords of a few pixels: a ring passing a text's corner shows.
        const int n = std::max(8, int(std::ceil((fin - inicio) * std::max(rx, ry) / 4)));
        std::vector<QPointF> p;
        if (a.pie_start) p.push_back(base_transform().map(c));
        for (int k = 0; k <= n; ++k) {
            const double t = inicio + (fin - inicio) * k / n;
            p.push_back(base_transform().map(QPointF(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t))));
        }
        if (a.pie_end) p.push_back(base_transform().map(c));
        guarda(std::move(p), a.full ? "circle" : "arc");
        PrinterSurface::do_ellipse(a, pen);
    }

private:
    QPointF en_hoja(double x, double y) const { return base_transform().map(QPointF(to_pixels_x(x), to_pixels_y(y))); }
    void guarda(std::vector<QPointF> p, const char* que) { trazos.push_back({std::move(p), que}); }
    std::function<platform::Surface&()> antes_;
};

// The strokes of the page that pass through one of `textos` (its ink box,
// `holgura` pixels inside its edges).
inline Fallos trazos_sobre(const ImpresoraTrazada& hoja, const std::vector<EscuchaDibujo::Trazo>& textos,
                           double holgura = 1.0) {
    Fallos f;
    int cruces = 0;
    for (const EscuchaDibujo::Trazo& t : textos) {
        const QRectF x = t.extension.adjusted(holgura, holgura, -holgura, -holgura);
        if (x.isEmpty()) continue;
        for (const ImpresoraTrazada::Trazo& d : hoja.trazos) {
            bool cruza = false;
            for (std::size_t k = 0; k + 1 < d.puntos.size() && !cruza; ++k)
                cruza = segmento_en(x, d.puntos[k], d.puntos[k + 1]);
            if (!cruza) continue;
            QRectF caja(d.puntos.front(), QSizeF(0, 0));
            for (const QPointF& p : d.puntos) caja = caja.united(QRectF(p, QSizeF(0, 0)));
            if (++cruces <= 8)
                f.push_back("a " + d.que + " at " + rect_texto(caja) + " through \"" + t.que + "\" at " +
                            rect_texto(t.extension));
        }
    }
    if (cruces > 8) f.push_back(std::to_string(cruces - 8) + " more strokes through texts");
    return f;
}

} // namespace vt::test

// --- picture tests ------------------------------------------------------------
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/preview_window.hpp"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

namespace vt::test {

// Pixels of an image that are not white.
inline int tinta_de(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

// Whether every pixel of the image has the same colour (an empty image too).
inline bool de_un_color(const QImage& img) {
    if (img.isNull()) return true;
    const QRgb primero = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != primero) return false;
    return true;
}

// What the window shows is not blank: its part of the main window's picture
// has more than one colour, and so has one of its surfaces at least (when
// it has any), in the part of it that is seen.
inline Fallos en_blanco(const QImage& principal, const platform::ui::ChildWindow& w) {
    Fallos f;
    const QRect donde(w.mapTo(w.window(), QPoint(0, 0)), w.size());
    if (de_un_color(principal.copy(donde)))
        f.push_back("\"" + w.caption() + "\" " + rect_texto(donde) + " is blank");
    const auto cajas = superficies_visibles(&w);
    const bool alguna = std::any_of(cajas.begin(), cajas.end(), [](const platform::ui::SurfaceWidget* c) {
        auto& sup = const_cast<platform::ui::SurfaceWidget*>(c)->surface();
        return !de_un_color(sup.area_image().copy(parte_visible(c)));
    });
    if (!cajas.empty() && !alguna) f.push_back("nothing drawn on its " + std::to_string(cajas.size()) + " surfaces");
    return f;
}

// A picture's name as a file name in the pictures folder: a '/' of a
// window's name ("w/click") would name a folder.
inline std::string archivo_de(const std::string& nombre) {
    std::string a = nombre;
    for (char& c : a)
        if (c == '/') c = '-';
    return a;
}

// What a picture test asserts of each picture it takes: the active child
// window inside the main window, all it drew since the last picture where
// it is seen, and not blank; a page file written, not blank, every
// primitive inside the page.
// The pictures themselves are saved only when VT_CAPTURAS names a folder.
class Capturas {
public:
    Capturas() {
        if (const char* c = std::getenv("VT_CAPTURAS")) carpeta_ = std::string(c) + "/";
    }
    bool guarda() const { return !carpeta_.empty(); }
    const std::string& carpeta() const { return carpeta_; }

    // The window in front (or w), as it stands now.
    void ventana(const std::string& nombre, const platform::ui::ChildWindow* w = nullptr) {
        ventana_en(carpeta_ + archivo_de(nombre) + ".png", w);
    }
    // The same, with the picture's whole file name (saved only when VT_CAPTURAS is set).
    void ventana_en(const std::string& archivo, const platform::ui::ChildWindow* w = nullptr) {
        const std::string& nombre = archivo;
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        platform::ui::MainWindow* principal = platform::ui::main_window();
        ASSERT_NE(principal, nullptr) << nombre;
        if (!w) {
            // The topmost child shown but a page's preview, which pagina()
            // looks at (and which these tests leave open, unsized).
            const auto subs = principal->area()->subWindowList(QMdiArea::StackingOrder);
            for (auto it = subs.rbegin(); it != subs.rend() && !w; ++it)
                if ((*it)->isVisible() && !dynamic_cast<const platform::ui::PreviewWindow*>((*it)->widget()))
                    w = dynamic_cast<const platform::ui::ChildWindow*>((*it)->widget());
        }
        ASSERT_NE(w, nullptr) << nombre << ": no window in front";
        Fallos f = marco_fuera(*principal, *w);
        const Fallos fuera = dibujo_fuera(dibujo_, w);
        if (abierto_.empty()) f.insert(f.end(), fuera.begin(), fuera.end());
        else if (!fuera.empty()) std::cout << "open fault, " << abierto_ << ", " << nombre << ":\n" << junta(fuera);
        const QImage img = principal->grab().toImage();
        const Fallos blanco = en_blanco(img, *w);
        f.insert(f.end(), blanco.begin(), blanco.end());
        EXPECT_TRUE(f.empty()) << nombre << ":\n" << junta(f);
        if (guarda()) img.save(QString::fromStdString(archivo));
        dibujo_.olvida();
    }

    // The page the last Preview command stored.
    void pagina(const std::string& nombre) { pagina_en(carpeta_ + archivo_de(nombre) + ".png"); }
    void pagina_en(const std::string& archivo) {
        const std::string& nombre = archivo;
        const platform::ui::PreviewCanvas& lienzo = platform::ui::preview_canvas();
        const Fallos f = pagina_fuera(dibujo_, lienzo);
        EXPECT_TRUE(f.empty()) << nombre << ":\n" << junta(f);
        const std::string bmp = platform::page_file_name(platform::folders().temp_folder, platform::print_state().page_file_number);
        const QImage img(QString::fromStdString(bmp));
        EXPECT_FALSE(img.isNull()) << nombre << ": no page file " << bmp;
        EXPECT_GT(tinta_de(img), 0) << nombre << ": blank page";
        if (guarda() && !img.isNull()) img.save(QString::fromStdString(archivo));
        dibujo_.olvida();
    }

    EscuchaDibujo& dibujo() { return dibujo_; }

    // An open fault the windows of this test still have: what they draw past
    // their edges is printed from now on, not failed (the frame and the
    // blank checks still hold).
    void dibujo_abierto(const std::string& falla) { abierto_ = falla; }

private:
    std::string carpeta_, abierto_;
    EscuchaDibujo dibujo_;
};

} // namespace vt::test

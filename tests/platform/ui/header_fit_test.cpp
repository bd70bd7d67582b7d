// A header box fitted to its room: a word wider than all the room is cut
// inside it with "…" and the header reads on below it; a centred box that
// widens for a long word stays clear of the label on its left.
#include "platform/ui/header_fit.hpp"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

using vt::platform::ui::fit_header;

namespace {

const QString kDots(QChar(0x2026));

} // namespace

TEST(HeaderFit, AWordWiderThanTheRoomIsCutInsideItAndTheHeaderReadsOn) {
    QWidget w;
    w.resize(400, 300);
    auto* l = new QLabel(&w);
    l->setGeometry(5, 0, 100, 40);
    // A box on its right ends its room: the long word cannot widen it.
    auto* orbe = new QLabel(QStringLiteral("Orb"), &w);
    orbe->setGeometry(110, 0, 80, 20);
    w.show();
    const QString texto = QStringLiteral("OBERHOLLENZER-WINTERSTEIN, MATHILDE\n 3/11/1972   GMT 20:40:00");
    EXPECT_TRUE(fit_header(l, texto, {-1, 200}));
    const QStringList filas = l->text().split(QChar('\n'));
    ASSERT_GE(filas.size(), 3) << l->text().toStdString();
    EXPECT_TRUE(filas[0].startsWith(QStringLiteral("OBERH")) && filas[0].endsWith(kDots)) << filas[0].toStdString();
    EXPECT_EQ(filas[1], QStringLiteral("MATHILDE"));
    const QFontMetrics fm(l->font());
    for (const QString& f : filas) EXPECT_LE(fm.horizontalAdvance(f), l->contentsRect().width()) << f.toStdString();
    EXPECT_LE(l->geometry().right(), orbe->x());
    EXPECT_EQ(l->toolTip(), texto);
}

TEST(HeaderFit, ACentredBoxWidensClearOfTheLabelOnItsLeft) {
    QWidget w;
    w.resize(600, 300);
    auto* izquierda = new QLabel(QStringLiteral("RADIX / TROPIC"), &w);
    izquierda->setGeometry(5, 5, 100, 20);
    auto* l = new QLabel(&w);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setGeometry(100, 0, 120, 40);
    w.show();
    fit_header(l, QStringLiteral("OBERHOLLENZER-WINTERSTEIN, MATHILDE"));
    const QFontMetrics fm(l->font());
    EXPECT_GT(l->width(), 120) << "widened for the long word";
    EXPECT_GE(l->x(), 100) << "over the label on its left";
    EXPECT_TRUE(l->text().startsWith(QStringLiteral("OBERHOLLENZER-WINTERSTEIN,"))) << l->text().toStdString();
}

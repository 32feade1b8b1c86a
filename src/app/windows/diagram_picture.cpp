#include "app/windows/diagram_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <array>

namespace zkr {

namespace {

struct Branch {
    int parent;  // index into the node list, -1 for the root
    const char *caption;
    const char *numerator;
    const char *denominator;  // nullptr for a decimal
};

// Level order, like the document's node table.
constexpr std::array<Branch, 6> kCoinTree{{
    {-1, "Heads", "1", "2"},
    {-1, "Tails", "1", "2"},
    {0, "Heads", "0.5", nullptr},
    {0, "Tails", "0.5", nullptr},
    {1, "Heads", "0.5", nullptr},
    {1, "Tails", "0.5", nullptr},
}};

void paintProbability(QPainter &painter, const QPointF &centre, const Branch &b, const QFont &font)
{
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const auto box = [&](const QString &text, double dy) {
        const double w = metrics.horizontalAdvance(text) + 4;
        return QRectF(centre.x() - w / 2, centre.y() + dy, w, metrics.height());
    };
    if (!b.denominator) {
        const QString text = QString::fromLatin1(b.numerator);
        const QRectF r = box(text, -metrics.height() / 2);
        painter.fillRect(r, Qt::white);
        painter.drawText(r, Qt::AlignCenter, text);
        return;
    }
    const QString top = QString::fromLatin1(b.numerator);
    const QString bottom = QString::fromLatin1(b.denominator);
    const QRectF t = box(top, -metrics.height() - 1);
    const QRectF d = box(bottom, 1);
    const QRectF all = t.united(d);
    painter.fillRect(all, Qt::white);
    painter.drawText(t, Qt::AlignCenter, top);
    painter.drawText(d, Qt::AlignCenter, bottom);
    painter.drawLine(QPointF(all.left() + 1, centre.y()), QPointF(all.right() - 1, centre.y()));
}

void paintCoinTree(QPainter &painter, const QRectF &target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Columns spread evenly over the width, the deepest level evenly over the height, every
    // other node at the mean height of its children: the program's own layout rules.
    const double captionRoom = target.width() * 0.22;
    const double columnWidth = (target.width() - captionRoom) / 2.0;
    std::array<QPointF, kCoinTree.size()> at;
    for (int i = 2; i < 6; ++i)
        at[i] = QPointF(target.left() + 2 * columnWidth, target.top() + target.height() * (i - 2 + 0.5) / 4.0);
    at[0] = QPointF(target.left() + columnWidth, (at[2].y() + at[3].y()) / 2);
    at[1] = QPointF(target.left() + columnWidth, (at[4].y() + at[5].y()) / 2);
    const QPointF root(target.left() + 4, target.center().y());

    QFont captionFont(QStringLiteral("Verdana"));
    captionFont.setPixelSize(qMax(8, static_cast<int>(target.height() / 15)));
    QFont probabilityFont(QStringLiteral("MS Sans Serif"));
    probabilityFont.setPixelSize(qMax(7, static_cast<int>(target.height() / 17)));

    painter.setPen(QPen(Qt::black, 1.2));
    for (std::size_t i = 0; i < kCoinTree.size(); ++i) {
        const QPointF from = kCoinTree[i].parent < 0 ? root : at[kCoinTree[i].parent];
        painter.drawLine(from, at[i]);
    }
    for (std::size_t i = 0; i < kCoinTree.size(); ++i) {
        const QPointF from = kCoinTree[i].parent < 0 ? root : at[kCoinTree[i].parent];
        paintProbability(painter, (from + at[i]) / 2, kCoinTree[i], probabilityFont);
    }

    painter.setBrush(Qt::black);
    painter.drawEllipse(root, 3.5, 3.5);
    painter.setFont(captionFont);
    const QFontMetricsF metrics(captionFont);
    for (std::size_t i = 0; i < kCoinTree.size(); ++i) {
        const QString caption = QString::fromLatin1(kCoinTree[i].caption);
        const double w = metrics.horizontalAdvance(caption) + 6;
        const QRectF r(at[i].x() - (i < 2 ? w / 2 : 2), at[i].y() - metrics.height() / 2, w, metrics.height());
        painter.fillRect(r, Qt::white);
        painter.drawText(r, Qt::AlignCenter, caption);
    }
    painter.restore();
}

}  // namespace

DiagramPicturePainter exampleDiagramPainter()
{
    return paintCoinTree;
}

}  // namespace zkr

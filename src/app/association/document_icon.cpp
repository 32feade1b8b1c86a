/*
 * Draws the document icon in code, back to front: page, folded corner, branches, then dots, so
 * that the dots cover the line ends.
 */
#include "app/association/document_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace zkr {

QImage documentIcon()
{
    // Painting is done in 32-bit colour because QPainter cannot draw on an indexed image; the
    // reduction to a palette comes last.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The page, with its top-right corner folded down.
    QPainterPath page;
    // The half coordinates centre the 1-wide pen on a pixel: the edge at x = 5.5 covers exactly 5
    // to 6 and stays sharp under antialiasing.
    page.moveTo(5.5, 1.5);
    page.lineTo(20.5, 1.5);
    page.lineTo(27.5, 8.5);
    page.lineTo(27.5, 30.5);
    page.lineTo(5.5, 30.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // Left open: the fill closes it anyway, and the page's outline already drew the diagonal.
    QPainterPath fold;
    fold.moveTo(20.5, 1.5);
    fold.lineTo(20.5, 8.5);
    fold.lineTo(27.5, 8.5);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawPath(fold);

    // The tree: a root dot, two branches and four leaves.
    const QColor green(0x2e, 0x6b, 0x3f);
    const QPointF root(9, 17), upper(16, 12), lower(16, 23);
    const QPointF leaves[] = {{23, 10}, {23, 15}, {23, 20}, {23, 26}};
    p.setPen(QPen(green, 1.3));
    p.drawLine(root, upper);
    p.drawLine(root, lower);
    p.drawLine(upper, leaves[0]);
    p.drawLine(upper, leaves[1]);
    p.drawLine(lower, leaves[2]);
    p.drawLine(lower, leaves[3]);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(root, 2.2, 2.2);
    p.setBrush(green);
    p.drawEllipse(upper, 1.6, 1.6);
    p.drawEllipse(lower, 1.6, 1.6);
    for (const QPointF &leaf : leaves)
        p.drawEllipse(leaf, 1.6, 1.6);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8);
}

}  // namespace zkr

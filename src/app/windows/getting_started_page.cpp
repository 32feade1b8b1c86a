/*
 * Draws the whole page into an image with a single painter: first the titles and rules, then the
 * example diagram with its callouts, then the three notes. Coordinates are in logical pixels of
 * the page, and the image's device pixel ratio scales them. The painter carries the list of texts
 * that did not fit, so the helpers need not pass it along. They set the pen and brush they need
 * and leave them changed, so new drawing code must set its own.
 */
#include "app/windows/getting_started_page.h"

#include "app/windows/fitted_text.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace zkr {

namespace {

const QColor kInk(0x22, 0x22, 0x22);
const QColor kAccent(0x2e, 0x6b, 0x3f);
const QColor kCallout(0x1f, 0x5f, 0xa8);
const QColor kSilver(0xc0, 0xc0, 0xc0);

// The page's painter, which also collects the texts that do not fit their boxes.
struct Sheet : QPainter {
    using QPainter::QPainter;
    // May stay null; drawFittedText() then reports nothing.
    QStringList *clipped = nullptr;
};

QFont font(int pixels, bool bold = false, bool italic = false)
{
    // The size is set in pixels because drawFittedText() shrinks by pixelSize(); a font set in
    // points would not shrink.
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The default flags wrap the words, so a longer translation mostly grows in height. Callers that
// pass their own flags get no wrapping, and there the width decides.
void text(Sheet &p, const QRectF &box, const QString &s, const QFont &f, const QColor &colour,
          int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
{
    p.setPen(colour);
    drawFittedText(p, box, flags, s, f, p.clipped);
}

// A callout: its text, and a thin line with a dot from the text to the part it names.
void callout(Sheet &p, const QRectF &box, const QString &s, const QPointF &from, const QPointF &to)
{
    p.setPen(QPen(kCallout, 1));
    // The line goes first so that the dot covers its end.
    p.drawLine(from, to);
    p.setBrush(kCallout);
    p.drawEllipse(to, 2.2, 2.2);
    text(p, box, s, font(11), kCallout);
}

void captionBox(Sheet &p, const QRectF &box, const QString &caption, bool withArrow)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    text(p, box.adjusted(4, 0, 0, 0), caption, font(11), kInk, Qt::AlignLeft | Qt::AlignVCenter);
    if (withArrow) {
        // Leaves 2 pixels free at the right, top and bottom of the box. For the box at (290, 287),
        // 66 by 18, the button spans x 343 to 354 and y 289 to 303.
        const QRectF button(box.right() - 13, box.top() + 2, 11, box.height() - 4);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.setBrush(QColor(0xec, 0xec, 0xec));
        p.drawRect(button);
        text(p, button, QStringLiteral("\u00bb"), font(11, true), kInk, Qt::AlignCenter);
    }
}

void probabilityBox(Sheet &p, const QRectF &box, const QString &value)
{
    p.setPen(QPen(kSilver, 1, Qt::DotLine));
    // The fill hides the branch that runs beneath the box, which keeps the number readable.
    p.setBrush(Qt::white);
    p.drawRect(box);
    text(p, box, value, font(10), kInk, Qt::AlignCenter);
}

void paintExample(Sheet &p)
{
    const QRectF frame(160, 152, 204, 188);
    p.setPen(QPen(kSilver, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);

    // The frame's middle is 152 + 188 / 2 = 246, so the root lies at (166, 246).
    const QPointF root(frame.left() + 6, frame.center().y());
    const QRectF upper(290, 184, 66, 18);
    const QRectF lower(290, 287, 66, 18);
    const QPointF upperIn(upper.left(), upper.center().y());
    const QPointF lowerIn(lower.left(), lower.center().y());
    p.setPen(QPen(Qt::black, 1));
    // The branches come before the boxes and the root dot, which cover parts of them.
    p.drawLine(root, upperIn);
    p.drawLine(root, lowerIn);

    // The upper branch runs from (166, 246) to (290, 193). Its middle is (228, 219.5), and the box
    // centred there spans x 212 to 244 and y 211.5 to 227.5.
    const QPointF upperMid = (root + upperIn) / 2;
    const QPointF lowerMid = (root + lowerIn) / 2;
    probabilityBox(p, QRectF(upperMid.x() - 16, upperMid.y() - 8, 32, 16), QStringLiteral("0.7"));
    probabilityBox(p, QRectF(lowerMid.x() - 16, lowerMid.y() - 8, 32, 16), QStringLiteral("0.3"));
    captionBox(p, upper, QCoreApplication::translate("zkr::GettingStartedPage", "Rain"), false);
    captionBox(p, lower, QCoreApplication::translate("zkr::GettingStartedPage", "Dry"), true);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(root, 4, 4);

    // The resize grip: a hollow square on the bottom-right corner.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // Centred on the corner at (364, 340), so half of its width and height lies outside the frame.
    p.drawRect(QRectF(frame.right() - 4, frame.bottom() - 4, 8, 8));

    // Most end points are computed from the shapes above and follow when these move. The text
    // boxes, the starts of the lines and the 310 here are fixed numbers and have to be moved by
    // hand.
    callout(p, QRectF(176, 114, 196, 30),
            QCoreApplication::translate("zkr::GettingStartedPage", "Text boxes for event labels or captions"),
            QPointF(300, 142), QPointF(310, upper.top()));
    callout(p, QRectF(16, 168, 132, 34),
            QCoreApplication::translate("zkr::GettingStartedPage", "Text boxes for event probabilities"),
            QPointF(120, 197), QPointF(upperMid.x() - 16, upperMid.y()));
    callout(
        p, QRectF(16, 226, 132, 64),
        QCoreApplication::translate("zkr::GettingStartedPage",
                                    "The initial node: click it to add a new node at the very start of the diagram"),
        QPointF(138, 244), QPointF(root.x() - 4, root.y()));
    // The dot lands at (349, 304), just below the middle of the arrow button in the lower box.
    callout(p, QRectF(16, 352, 300, 48),
            QCoreApplication::translate("zkr::GettingStartedPage",
                                        "The arrow » appears when the pointer rests on a text box; click it for the "
                                        "node menu with Add Node and Remove Node"),
            QPointF(318, 362), QPointF(lower.right() - 7, lower.bottom() - 1));
}

// A note takes 94 pixels in height, 20 for the heading and 74 for the body. The callers space
// their tops by the same 94 (114, 208, 302), so a taller body would run into the next note; the
// last one ends at 396.
void note(Sheet &p, int number, double top, const QString &heading, const QString &body)
{
    const QRectF badge(392, top + 1, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(badge);
    text(p, badge, QString::number(number), font(12, true), Qt::white, Qt::AlignCenter);
    text(p, QRectF(420, top, 256, 20), heading, font(13, true), kAccent);
    text(p, QRectF(420, top + 20, 256, 74), body, font(11), kInk);
}

}  // namespace

QImage gettingStartedPage(qreal devicePixelRatio, QStringList *clipped)
{
    // The size is rounded to whole device pixels: at a ratio of 1.5 the page becomes 1034 by 624.
    QImage image(QSize(kGettingStartedWidth, kGettingStartedHeight) * devicePixelRatio, QImage::Format_RGB32);
    // Has to come before the painter is opened, which takes its scale from the image.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised pixels, so the background must be filled before anything is
    // drawn.
    image.fill(Qt::white);
    Sheet p(&image);
    p.clipped = clipped;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    text(p, QRectF(20, 8, 400, 34), QCoreApplication::translate("zkr::GettingStartedPage", "Getting Started"),
         font(26, true), kAccent);
    text(p, QRectF(22, 42, 400, 20), QCoreApplication::translate("zkr::GettingStartedPage", "with Zelkora"),
         font(15, false, true), kInk);
    text(p, QRectF(22, 66, 650, 32),
         QCoreApplication::translate("zkr::GettingStartedPage",
                                     "Learn the first steps of working with a tree diagram: grow the tree, name its "
                                     "events and give every branch its probability."),
         font(12), kInk);
    p.setPen(QPen(kSilver, 1));
    p.drawLine(QPointF(16, 102), QPointF(673, 102));
    // Divides the example, whose frame ends at x 364, from the notes, which start at x 392.
    p.drawLine(QPointF(380, 112), QPointF(380, 404));

    paintExample(p);

    note(p, 1, 114, QCoreApplication::translate("zkr::GettingStartedPage", "Decimals and fractions"),
         QCoreApplication::translate("zkr::GettingStartedPage",
                                     "Type \"/\" in a probability box to switch it to a fraction: a second box "
                                     "appears for the denominator. Type \".\" to switch back to a decimal."));
    note(p, 2, 208, QCoreApplication::translate("zkr::GettingStartedPage", "The size of the diagram"),
         QCoreApplication::translate("zkr::GettingStartedPage",
                                     "A new diagram is 500 x 500 pixels. Drag the hollow square at its bottom-right "
                                     "corner to make it larger or smaller."));
    note(p, 3, 302, QCoreApplication::translate("zkr::GettingStartedPage", "Nodes"),
         QCoreApplication::translate("zkr::GettingStartedPage",
                                     "The black dot on the left is the starting node; it cannot be removed. The two "
                                     "right-most text boxes are ordinary nodes, and you can add more. Each node is "
                                     "joined to its parent by a straight line."));
    return image;
}

}  // namespace zkr
